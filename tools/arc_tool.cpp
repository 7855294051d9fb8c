#include "shell/plugin.h"

namespace kyn {

void Plugin::arcToolSelect() {
    selectTool(kArcTool, SelectVariant::S3);
}

void Plugin::arcToolDeselect() {
    deselectTool(DeselectVariant::D3);
}

void Plugin::arcToolTrack() {
    trackPlaneTool(kArcTool);
}

void Plugin::arcToolMouseDown() {}

void Plugin::arcToolDrag() {}

void Plugin::arcToolMouseUp() {}

} // namespace kyn
