/*
 * Sends the ellipse tool's select, track and mouse events to the shared plane-tool and shape-tool
 * handlers with the ellipse kind. Tracking also takes its help text from the ellipse traits.
 */
#include "shell/plugin.h"
#include "tools/plane_shape.h"

namespace kyn {

void Plugin::ellipseToolSelect() {
    selectTool(kEllipseTool, SelectVariant::ResetOnBasePlane);
}

void Plugin::ellipseToolTrack() {
    trackPlaneTool(kEllipseTool);
    helpText = std::string(shapeToolTraits(ShapeKind::Ellipse).trackHelp);
}

void Plugin::ellipseToolMouseDown() {
    shapeToolMouseDown(ShapeKind::Ellipse);
}

void Plugin::ellipseToolDrag() {
    static_cast<void>(shapeToolDrag(ShapeKind::Ellipse));
}

void Plugin::ellipseToolMouseUp() {
    shapeToolMouseUp(ShapeKind::Ellipse);
}

} // namespace kyn
