#include "shell/plugin.h"

namespace kyn {

void Plugin::beforeIsolationModeChanged() {}

void Plugin::isolationModeChanged() {}

void Plugin::pluginGroupUpdate() {}

void Plugin::pluginGroupNotifyEdits() {}

} // namespace kyn
