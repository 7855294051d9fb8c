#include "shell/plugin.h"
#include "tools/plane_code.h"

#include <string>

namespace kyn {

void Plugin::rectToolSelect() {
    selectTool(kRectTool, SelectVariant::S2);
}

void Plugin::rectToolDeselect() {
    deselectTool(DeselectVariant::D2);
}

void Plugin::rectToolTrack() {
    trackPlaneTool(kRectTool);
    helpText = std::string("Drag to draw a rectangle on the indicated plane\nPress ") +
               std::string(kAltKeyName) + " to toggle axonometric planes" +
               "\nClick to create rectangle or box numerically";
}

void Plugin::rectToolMouseDown() {}

void Plugin::rectToolDrag() {}

void Plugin::rectToolMouseUp() {}

} // namespace kyn
