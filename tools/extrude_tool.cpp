#include "shell/plugin.h"

namespace kyn {

void Plugin::extrudeToolSelect() {}

void Plugin::extrudeToolTrack() {}

void Plugin::extrudeToolMouseDown() {}

void Plugin::extrudeToolDrag() {}

void Plugin::extrudeToolMouseUp() {}

} // namespace kyn
