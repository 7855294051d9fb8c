#include "shell/plugin.h"
#include "tools/plane_shape.h"

namespace kyn {

void Plugin::rectToolSelect() {
    selectTool(kRectTool, SelectVariant::S2);
}

void Plugin::rectToolDeselect() {
    deselectTool(DeselectVariant::D2);
}

void Plugin::rectToolTrack() {
    trackPlaneTool(kRectTool);
    helpText = std::string(shapeToolTraits(ShapeKind::Rectangle).trackHelp);
}

void Plugin::rectToolMouseDown() {
    shapeToolMouseDown(ShapeKind::Rectangle);
}

void Plugin::rectToolDrag() {
    static_cast<void>(shapeToolDrag(ShapeKind::Rectangle));
}

void Plugin::rectToolMouseUp() {
    shapeToolMouseUp(ShapeKind::Rectangle);
}

} // namespace kyn
