/*
 * Connects the rectangle tool's host callbacks to the shared plane-tool and shape-tool routines,
 * passing ShapeKind::Rectangle so they use the rectangle traits.
 */
#include "shell/plugin.h"
#include "tools/plane_shape.h"

namespace kyn {

void Plugin::rectToolSelect() {
    selectTool(kRectTool, SelectVariant::ResetOnBasePlane);
}

void Plugin::rectToolDeselect() {
    deselectTool(DeselectVariant::ClearAnnotations);
}

void Plugin::rectToolTrack() {
    trackPlaneTool(kRectTool);
    // Every track event replaces helpText with the rectangle's text.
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
