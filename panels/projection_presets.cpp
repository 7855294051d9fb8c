#include "shell/plugin.h"

namespace kyn {

// The preset popup's commands and the axis captions' double clicks work on the presets and the
// measurements, which the Projection panel's layout only wires up here.

void Plugin::projectionPresetChosen() {}

void Plugin::saveProjectionPresetClick() {}

void Plugin::deleteProjectionPresetClick() {}

void Plugin::leftAxisLabelClick() {}

void Plugin::rightAxisLabelClick() {}

} // namespace kyn
