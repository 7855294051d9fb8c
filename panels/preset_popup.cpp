/*
 * Helpers for a popup menu of presets. hasCurrentPreset checks the current index against the entry
 * list, and deleteCurrentPreset calls it both before and after removing the current entry
 * following an OK/Cancel alert.
 */
#include "panels/preset_popup.h"

#include "kit/alerts.h"

#include <string>

namespace kyn {

bool hasCurrentPreset(const hdi::core::PopupMenu& popup) {
    const int index = popup.currentIndex();
    // The sign test comes before the cast to size_t, so a negative index never wraps to a large
    // value.
    return index >= 0 && static_cast<std::size_t>(index) < popup.entries().size();
}

bool deleteCurrentPreset(hdi::core::PopupMenu& popup, bool warnFailure) {
    // With the blank placeholder current there is no preset to delete.
    if (!hasCurrentPreset(popup) || popup.currentEntry().id().empty()) {
        return false;
    }
    const hdi::core::PopupEntry entry = popup.currentEntry();
    // Any alert result below kOk counts as a cancel and leaves the popup untouched.
    if (hdi::core::alerts::okCancel("Are you sure you want to delete the menu item \u201C" +
                                    entry.value() + "\u201D ?") < hdi::core::alerts::kOk) {
        return false;
    }
    if (!popup.removeEntry(entry.id())) {
        constexpr char kFailed[] = "The menu item could not be deleted.";
        if (warnFailure) {
            hdi::core::alerts::warning(kFailed);
        } else {
            hdi::core::alerts::message(kFailed);
        }
        return false;
    }
    const std::size_t count = popup.entries().size();
    // If the index no longer names an entry, e.g. index 2 after the last of three entries went,
    // the new last entry (index 1) becomes current; an empty list keeps its index.
    if (count > 0 && !hasCurrentPreset(popup)) {
        popup.setCurrentIndex(static_cast<int>(count) - 1);
    }
    popup.update();
    return true;
}

} // namespace kyn
