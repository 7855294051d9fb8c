#pragma once

#include "kit/widgets.h"

namespace kyn {

/// Enables or disables every entry of a flyout, then refreshes it.
void enableFlyoutEntries(hdi::core::Flyout& flyout, bool enabled);

} // namespace kyn
