#pragma once

#include "kit/callback.h"
#include "kit/menu.h"
#include "kit/window.h"

#include <cstdint>
#include <vector>

namespace qv {

/// The maker-wide preferences object: the preferences file, its dialog, its menu item and the
/// delayed callbacks it schedules. Every one-shot it schedules is remembered until
/// cancelPendingCallbacks, so that none can run against a deleted object.
class qvBasePrefs {
public:
    qvBasePrefs();
    qvBasePrefs(const qvBasePrefs&) = delete;
    qvBasePrefs& operator=(const qvBasePrefs&) = delete;
    virtual ~qvBasePrefs();

    /// Destroys the update dialog and the preferences dialog.
    virtual void shutdown();
    /// Removes the preferences menu item.
    virtual void removeMenu();

    /// Schedules a one-shot callback through the kit's dispatcher and keeps its id; 0 when
    /// nothing could be scheduled.
    std::uint64_t scheduleCallback(const hdi::core::Callback& callback, double delaySeconds);
    /// Withdraws every one-shot scheduled through scheduleCallback that has not run yet.
    void cancelPendingCallbacks();
    [[nodiscard]] const std::vector<std::uint64_t>& pendingCallbacks() const noexcept {
        return pendingCallbackIds;
    }

    /// Set when the preferences file did not exist before this start.
    bool newPrefsFile = false;
    hdi::core::MenuItem prefsMenuItem;
    hdi::core::ModalDialog updateDialog;
    hdi::core::ModalDialog prefsDialog;

private:
    std::vector<std::uint64_t> pendingCallbackIds;
};

/// Kynetra's preferences object.
class qvPrefs final : public qvBasePrefs {
public:
    /// Kynetra keeps its preferences item for the whole run: nothing to remove.
    void removeMenu() override;
    /// Writes the settings of gGlobals to the preferences items and the document.
    void storeFromGlobals();
};

/// The preferences object while the plug-in object lives; null before and after.
extern qvPrefs* gPrefs;

} // namespace qv
