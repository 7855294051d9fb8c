#include "shell/globals.h"
#include "shell/host_suites.h"
#include "shell/plugin.h"
#include "shell/prefs.h"

namespace kyn {

void Plugin::startup() {
    gGlobals.loadAtStartup();
    if (prefs) {
        prefs->startup();
    }
    acquireHostSuites();
}

} // namespace kyn
