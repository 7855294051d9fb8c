#include "shell/plugin.h"
#include "shell/prefs.h"
#include "shell/toolbox_position.h"

namespace kyn {

void Plugin::postStartup() {
    if (prefs) {
        prefs->postStartup();
    }
    // A remembered toolbox group lasts from one start-up to the next post-start-up only.
    resetToolboxPosition();
    buildToolDialogs();
}

} // namespace kyn
