#include "shell/plugin.h"

namespace kyn {

void Plugin::ellipseToolSelect() {
    selectTool(kEllipseTool, SelectVariant::S2);
}

void Plugin::ellipseToolTrack() {
    trackPlaneTool(kEllipseTool);
}

void Plugin::ellipseToolMouseDown() {}

void Plugin::ellipseToolDrag() {}

void Plugin::ellipseToolMouseUp() {}

} // namespace kyn
