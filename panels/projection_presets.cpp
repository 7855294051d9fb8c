#include "shell/plugin.h"

namespace kyn {

// The preset popup's commands work on the presets, which the Projection panel's layout only
// wires up here.

void Plugin::projectionPresetChosen() {}

void Plugin::saveProjectionPresetClick() {}

void Plugin::deleteProjectionPresetClick() {}

} // namespace kyn
