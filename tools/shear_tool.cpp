/*
 * Handles the Shear tool's select, deselect, hover, press, drag and release events. Tracking keeps
 * currentPlane within 1 to 9 and shows help text and the anchor marker. A press without an anchor
 * uses the selection bounds instead. Each drag step holds the cursor to the nearest projection
 * axis from the press, flattens that onto the plane, and turns it into a shear amount and axis
 * that are applied to the selection. Release is handed to turnToolMouseUp together with this
 * file's drag and track handlers and the shear dialog.
 */
#include "projection/angle_snap.h"
#include "projection/axis_transforms.h"
#include "projection/face_transform.h"
#include "projection/numeric_entry.h"
#include "projection/selection.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tools/anchor_tool.h"
#include "tools/plane_code.h"

#include "kit/annotation.h"
#include "kit/art_builders.h"
#include "kit/cursor.h"

#include <string>

namespace kyn {

namespace {

// The kit's built-in cursor shown while shearing.
constexpr std::int32_t kShearingCursor = 230;

} // namespace

void Plugin::shearToolSelect() {
    selectTool(kShearTool, SelectVariant::ResetOnAnchorPlane);
}

void Plugin::shearToolDeselect() {
    deselectTool(DeselectVariant::KeepHotKeys);
}

void Plugin::shearToolTrack() {
    const bool toggledBefore = planeToggled;
    trackPlaneTool(kShearTool);
    const bool toggled = !toggledBefore && planeToggled;
    if (currentPlane < 1 || currentPlane > 9) {
        // A plane outside 1 to 9 is reset to 7 and the indicator cleared, and that call shows no
        // help text.
        currentPlane = 7;
        planeIndicatorImage = 0;
        return;
    }
    if (!anchorToolTrackStart(helpText, "shear", toggled)) {
        return;
    }
    helpText = "Drag to shear art on a plane\nPress " + std::string(kAltKeyName) +
               " to toggle axonometric planes" + "\nClick to set anchor point" +
               "\nDouble-click to shear numerically";
    overlayPoints = anchorMarker(currentPlane);
    if (toggled) {
        hdi::core::invalidateAllAnnotations();
    }
}

void Plugin::shearToolMouseDown() {
    if (!documentHasSelection()) {
        return;
    }
    mouseDownCommon(kShearTool);
    // An anchor set by a single click is kept; otherwise an unset anchor falls back to the
    // selection bounds.
    if (gGlobals.clickCount != 1 && isUnset(gGlobals.anchorPoint)) {
        gGlobals.anchorPoint = selectionBounds();
    }
}

void Plugin::shearToolDrag() {
    if (!documentHasSelection()) {
        return;
    }
    hdi::core::Cursor(kShearingCursor).apply();
    const ProjectionRecord projection = gGlobals.toolProjection();
    if (const std::optional<ToolHit> hit = toolHitTest(kShearTool, hdi::core::Tool::kHitAll)) {
        gGlobals.currentPoint = hit->point;
    }
    // Held to the nearest projection axis on the page first.
    const hdi::core::ArtboardPoint down = gGlobals.downPoint;
    // The drag keeps its length but takes the direction snapToProjectionAxis gives; a 50-point
    // drag ends 50 points from the press along that axis.
    const hdi::core::ArtboardPoint held =
        down.movedPolar(down.distanceTo(gGlobals.currentPoint),
                        snapToProjectionAxis(down.angleTo(gGlobals.currentPoint), projection));
    if (gGlobals.useAuxForTools) {
        // The auxiliary mode always shears on plane 4.
        currentPlane = 4;
    }
    if (currentPlane < 1 || currentPlane > 9) {
        return;
    }
    currentPlane = anchorBasePlane(currentPlane);
    const std::optional<FlatDrag> flat = flattenDrag(currentPlane, held, projection);
    readModifierKeys();
    if (flat) {
        ShearDragStep step = shearDragStep(flat->anchor, flat->start, flat->current);
        if (gGlobals.shiftKey) {
            // With Shift, the amount is rounded through roundToFifteen before it is shown and
            // applied.
            step.amount = roundToFifteen(step.amount);
        }
        helpText = "Shearing " + formatFieldAngle(step.amount);
        shearSelection(anchorApplyFace(currentPlane), step.amount, step.axis, gGlobals.altKey);
    }
    if (gGlobals.dragged) {
        // The guide line from the press to the cursor; gone again at the next step.
        static_cast<void>(hdi::core::newLineArtObject(down, gGlobals.currentPoint));
    }
    // Setting dragged only here means the guide line is first drawn on the second step.
    gGlobals.dragged = true;
    gGlobals.mouseDown = false;
}

void Plugin::shearToolMouseUp() {
    // turnToolMouseUp gets this tool's drag and track handlers, the shear dialog and its
    // plane-text update.
    turnToolMouseUp(kShearTool, ActionKind::Shear, &Plugin::shearToolDrag, &Plugin::shearToolTrack,
                    kDialogShear, &Plugin::updateShearDialogPlaneText);
}

} // namespace kyn
