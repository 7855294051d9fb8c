#include "shell/prefs.h"

#include "kit/dispatcher.h"
#include "kit/plugin.h"

namespace qv {

qvPrefs* gPrefs = nullptr;

qvBasePrefs::qvBasePrefs() = default;
qvBasePrefs::~qvBasePrefs() = default;

void qvBasePrefs::shutdown() {
    updateDialog.destroy();
    prefsDialog.destroy();
}

void qvBasePrefs::removeMenu() {
    prefsMenuItem.destroy();
}

std::uint64_t qvBasePrefs::scheduleCallback(const hdi::core::Callback& callback,
                                            double delaySeconds) {
    hdi::core::Plugin* plugin = hdi::core::Plugin::instance();
    if (plugin == nullptr) {
        return 0;
    }
    const std::uint64_t id = plugin->dispatcher()->scheduleCallback(callback, delaySeconds);
    if (id != 0) {
        pendingCallbackIds.push_back(id);
    }
    return id;
}

void qvBasePrefs::cancelPendingCallbacks() {
    if (hdi::core::Plugin* plugin = hdi::core::Plugin::instance()) {
        for (const std::uint64_t id : pendingCallbackIds) {
            plugin->dispatcher()->cancelScheduledCallback(id);
        }
    }
    pendingCallbackIds.clear();
}

void qvPrefs::removeMenu() {}

void qvPrefs::storeFromGlobals() {}

} // namespace qv
