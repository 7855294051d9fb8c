#include "shell/globals.h"
#include "shell/host_suites.h"
#include "shell/plugin.h"

namespace kyn {

void Plugin::startup() {
    gGlobals.loadAtStartup();
    acquireHostSuites();
}

} // namespace kyn
