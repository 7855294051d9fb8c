#pragma once

#include "kit/date.h"

#include <functional>

namespace hdi::core::detail {

/// Where Date::current() reads today. An empty provider restores the system's local date.
using TodayProvider = std::function<Date()>;
void setTodayProvider(TodayProvider provider);

} // namespace hdi::core::detail
