#include "shell/plugin.h"

namespace kyn {

void Plugin::extrudeToolSelect() {
    selectTool(kExtrudeTool, SelectVariant::S1);
}

void Plugin::extrudeToolTrack() {}

void Plugin::extrudeToolMouseDown() {}

void Plugin::extrudeToolDrag() {}

void Plugin::extrudeToolMouseUp() {}

} // namespace kyn
