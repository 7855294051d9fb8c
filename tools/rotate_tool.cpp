#include "shell/plugin.h"

namespace kyn {

void Plugin::rotateToolSelect() {
    selectTool(kRotateTool, SelectVariant::S2NoPlane);
}

void Plugin::rotateToolDeselect() {
    deselectTool(DeselectVariant::D4);
}

void Plugin::rotateToolTrack() {
    trackPlaneTool(kRotateTool);
}

void Plugin::rotateToolMouseDown() {}

void Plugin::rotateToolDrag() {}

void Plugin::rotateToolMouseUp() {}

} // namespace kyn
