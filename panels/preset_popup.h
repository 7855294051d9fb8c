#pragma once

#include "kit/widgets.h"

namespace kyn {

/// Whether the popup's current index names one of its entries (not the blank placeholder).
[[nodiscard]] bool hasCurrentPreset(const hdi::core::PopupMenu& popup);

/// Deletes the popup's current entry once the user confirms it; then the last entry becomes
/// current when the current index no longer names one, unless the list is empty. A failed
/// removal is reported as a warning (warnFailure) or a message. True when an entry went.
bool deleteCurrentPreset(hdi::core::PopupMenu& popup, bool warnFailure);

} // namespace kyn
