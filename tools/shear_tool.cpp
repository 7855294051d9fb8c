#include "shell/plugin.h"

namespace kyn {

void Plugin::shearToolSelect() {
    selectTool(kShearTool, SelectVariant::S2NoPlane);
}

void Plugin::shearToolDeselect() {
    deselectTool(DeselectVariant::D5);
}

void Plugin::shearToolTrack() {
    trackPlaneTool(kShearTool);
}

void Plugin::shearToolMouseDown() {}

void Plugin::shearToolDrag() {}

void Plugin::shearToolMouseUp() {}

} // namespace kyn
