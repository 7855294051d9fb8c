#pragma once

// Internals of the kit's windows and widgets: only kit/ includes this header.

#include "host/windows.h"
#include "kit/widgets.h"

#include <cstdint>

namespace hdi::core::internal {

/// The host's window model, or null outside Load ... Unload.
[[nodiscard]] host::WindowModel* windowModel() noexcept;
/// The host's record of a widget or window, or null when it is gone.
[[nodiscard]] host::WidgetRecord* widgetRecord(std::uint64_t id) noexcept;
[[nodiscard]] host::WindowRecord* windowRecord(std::uint64_t id) noexcept;

} // namespace hdi::core::internal
