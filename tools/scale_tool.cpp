/*
 * Handles the Scale tool's select, hover, press, drag and release events, sharing currentPlane,
 * helpText, planeToggled and gGlobals between them. Each drag step flattens the press-to-cursor
 * drag onto currentPlane, turns it into a ScaleDragStep, stores the chosen plane code back into
 * currentPlane, adds the factors to the caption and scales the selection. On release, a drag is
 * recorded and replayed once more, a double-click opens the numeric dialog, and a single click
 * moves the anchor to the press point and re-runs tracking.
 */
#include "projection/face_code.h"
#include "projection/face_transform.h"
#include "projection/numeric_entry.h"
#include "projection/selection.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tools/anchor_tool.h"
#include "tools/click_rules.h"
#include "tools/current_tilt_p.h"
#include "tools/plane_code.h"
#include "tools/scale_drag.h"
#include "tools/view_space.h"

#include "kit/alerts.h"
#include "kit/annotation.h"
#include "kit/current_document.h"
#include "kit/cursor.h"
#include "kit/host_app.h"
#include "kit/window.h"

#include <string>

namespace kyn {

namespace {

// The kit's built-in cursor shown while scaling.
constexpr std::int32_t kScalingCursor = 230;

std::string dragCaption(std::int32_t plane) {
    switch (planeGroupOf(plane)) {
    case PlaneGroup::Right:
        return "Scaling right face";
    case PlaneGroup::Left:
        return "Scaling left face";
    case PlaneGroup::Top:
        break;
    }
    // The top group's caption follows the tilt's sign: a negative tilt is seen from below.
    return currentTilt() < 0 ? "Scaling bottom face" : "Scaling top face";
}

// The factor lines of the drag caption.
std::string factorLines(std::int32_t plane, double h, double v) {
    // The top face labels its factors X and Z instead of H and V; a single-axis code shows only
    // the line of the factor it scales.
    const bool top = planeGroupOf(plane) == PlaneGroup::Top;
    const std::string hLine = (top ? "\nScale X: " : "\nScale H: ") + formatPercent(h, -1);
    const std::string vLine = (top ? "\nScale Z: " : "\nScale V: ") + formatPercent(v, -1);
    switch (plane) {
    case 2:
    case 5:
    case 8:
        return hLine;
    case 3:
    case 6:
    case 9:
        return vLine;
    default:
        return hLine + vLine;
    }
}

} // namespace

void Plugin::scaleToolSelect() {
    selectTool(kScaleTool, SelectVariant::ResetOnBasePlane);
}

void Plugin::scaleToolTrack() {
    const bool toggledBefore = planeToggled;
    trackPlaneTool(kScaleTool);
    // True only when trackPlaneTool turned planeToggled on during this call, which is what makes
    // the annotations redraw below.
    const bool toggled = !toggledBefore && planeToggled;
    if (!anchorToolTrackStart(helpText, "scale", toggled)) {
        return;
    }
    helpText = "Drag to scale art on the indicated plane\n" + std::string(kAltKeyName) +
               " to toggle axonometric planes" + "\nShift drag to constrain scaling" +
               "\nClick to set anchor point" + "\nDouble-click to scale numerically";
    // A drag may have left a single-axis code in currentPlane; this maps it through
    // anchorBasePlane before the marker is drawn.
    currentPlane = anchorBasePlane(currentPlane);
    overlayPoints = anchorMarker(currentPlane);
    if (toggled) {
        hdi::core::invalidateAllAnnotations();
    }
}

void Plugin::scaleToolMouseDown() {
    if (documentHasSelection()) {
        mouseDownCommon(kScaleTool);
    }
}

void Plugin::scaleToolDrag() {
    if (!documentHasSelection()) {
        return;
    }
    hdi::core::Cursor(kScalingCursor).apply();
    // Without a hit, currentPoint keeps its last value and the step reuses it.
    if (const std::optional<ToolHit> hit = toolHitTest(kScaleTool, hdi::core::Tool::kHitAll)) {
        gGlobals.currentPoint = hit->point;
    }
    dragCommon();
    const ProjectionRecord projection = gGlobals.toolProjection();
    // A plane outside 1 to 9 clears the indicator, warns and scales nothing.
    if (currentPlane < 1 || currentPlane > 9) {
        planeIndicatorImage = 0;
        hdi::core::alerts::warning("Can't define txMode.");
        return;
    }
    const std::optional<FlatDrag> flat =
        flattenDrag(currentPlane, gGlobals.currentPoint, projection);
    planeIndicatorImage = planeIndicatorImageFor(currentPlane, currentTilt());
    helpText = dragCaption(currentPlane);
    if (flat) {
        const ScaleDragStep step = scaleDragStep(currentPlane, flat->anchor, flat->start,
                                                 flat->current, gGlobals.shiftKey);
        // Later steps of the same drag pass this code back into scaleDragStep; its group is
        // unchanged because the base is derived from the code.
        currentPlane = step.plane;
        helpText += factorLines(step.plane, step.horizontal, step.vertical);
        scaleSelection(anchorApplyFace(step.plane), step.horizontal, step.vertical, gGlobals.altKey,
                       ProjectionSource::Tools);
    }
    if (gGlobals.useAuxForTools) {
        planeIndicatorImage = 0;
    }
}

void Plugin::scaleToolMouseUp() {
    if (!documentHasSelection()) {
        return;
    }
    const ReleaseKind release = mouseUpCommon(kScaleTool, gGlobals.currentPoint);
    // Any release other than a plain click resets the click count, so a later click starts
    // counting again.
    if (release != ReleaseKind::Click) {
        gGlobals.clickCount = 0;
        gGlobals.lastClickPoint = gGlobals.currentPoint;
        if (gGlobals.dragged) {
            // Recorded before the final step, while neither flag is set.
            gGlobals.dragged = false;
            gGlobals.mouseDown = false;
            recordAction(ActionKind::Scale);
            scaleToolDrag();
        }
        mouseUpEnd(kScaleTool, kCursIso);
        return;
    }
    // A double-click puts the anchor at the press point, ends tracking and opens the scale dialog
    // with its plane text refreshed.
    if (takeDoubleClick(kScaleTool)) {
        gGlobals.anchorPoint = gGlobals.downPoint;
        cursors[kCursIso].apply();
        tools[kScaleTool].endTracking();
        gGlobals.clickCount = 0;
        planeToggled = true;
        updateScaleDialogPlaneText(false);
        dialogs[kDialogScale].show();
        clearDragFlags();
        return;
    }
    // A single click only moves the anchor; re-running track redraws the marker there.
    gGlobals.clickCount = 1;
    gGlobals.anchorPoint = gGlobals.downPoint;
    hdi::core::invalidateAllAnnotations();
    scaleToolTrack();
    hdi::core::Cursor(kScalingCursor).apply();
}

} // namespace kyn
