#include "shell/plugin.h"

namespace kyn {

void Plugin::zoneToolSelect() {
    selectTool(kZoneTool, SelectVariant::S5);
}

void Plugin::zoneToolTrack() {}

void Plugin::zoneToolMouseDown() {}

void Plugin::zoneToolDrag() {}

void Plugin::zoneToolMouseUp() {}

} // namespace kyn
