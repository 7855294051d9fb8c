/*
 * Implements the rotate tool. A track event draws a dial of spokes around the anchor on the
 * current plane. A drag turns the selection by the angle swept about the anchor in the plane's
 * flat view. The mouse up finishes a drag, opens the numeric dialog on a double click, or moves
 * the anchor on a single click. turnToolMouseUp receives the tool's drag, track and refresh
 * members as pointers and calls them back. Two commands turn the selection flat by the
 * projection's x or z axis angle about the selection bounds.
 */
#include "projection/axis_transforms.h"
#include "projection/face_transform.h"
#include "projection/numeric_entry.h"
#include "projection/path_operations.h"
#include "projection/selection.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tools/anchor_tool.h"
#include "tools/click_rules.h"
#include "tools/plane_code.h"
#include "tools/view_space.h"

#include "kit/annotation.h"
#include "kit/cursor.h"
#include "kit/host_app.h"
#include "kit/window.h"

#include <string>
#include <vector>

namespace kyn {

namespace {

// The kit's built-in cursor shown while turning.
constexpr std::int32_t kTurningCursor = 230;

// The dial around the anchor: 24 spokes 15 degrees apart, full length on the axes, half on the
// diagonals, a quarter between.
std::vector<AnchorArm> dialArms(double length) {
    std::vector<AnchorArm> arms;
    for (int k = 0; k < 24; ++k) {
        const int degrees = 15 * k;
        // Multiples of 90 get full length, other multiples of 45 half, the rest a quarter: with
        // length 20, the 30-degree spoke is 5 long.
        const double l = degrees % 90 == 0 ? length : degrees % 45 == 0 ? length / 2 : length / 4;
        arms.push_back({static_cast<double>(degrees), l});
    }
    return arms;
}

bool isTurnPlane(std::int32_t plane) {
    // Only the base codes can turn; axis codes and 10 give no rotation.
    return plane == 1 || plane == 4 || plane == 7;
}

} // namespace

void Plugin::rotateToolSelect() {
    selectTool(kRotateTool, SelectVariant::ResetOnAnchorPlane);
}

void Plugin::rotateToolDeselect() {
    deselectTool(DeselectVariant::ClearAnnotations);
}

void Plugin::rotateToolTrack() {
    const bool toggledBefore = planeToggled;
    trackPlaneTool(kRotateTool);
    // This is true only when the call just made turned planeToggled from false to true.
    const bool toggled = !toggledBefore && planeToggled;
    // When this returns false, the help text it wrote stays and no dial is built.
    if (!anchorToolTrackStart(helpText, "rotate", toggled)) {
        return;
    }
    helpText = "Drag to rotate art on a plane\nPress " + std::string(kAltKeyName) +
               " to toggle axonometric planes" +
               "\nShift drag to constrain rotation by 15\xC2\xB0" + "\nClick to set anchor point" +
               "\nDouble-click to rotate numerically";
    // Any code other than 1 and 4 becomes 7, so the dial and a later drag always see a turn plane.
    if (currentPlane != 1 && currentPlane != 4) {
        currentPlane = 7;
    }
    const hdi::core::ArtboardPoint anchor = gGlobals.anchorPoint;
    const std::vector<hdi::core::Point> ends =
        anchorArmEnds(anchor, dialArms(anchorMarkerLength()), anchorApplyFace(currentPlane),
                      gGlobals.toolProjection());
    const hdi::core::Point centre = artboardToViewPoint(anchor);
    overlayPoints.clear();
    // Each spoke end is followed by the anchor's view point, so overlayPoints holds the dial as
    // point pairs.
    for (const hdi::core::Point end : ends) {
        overlayPoints.push_back(end);
        overlayPoints.push_back(centre);
    }
    // Annotations are invalidated only on a plane change.
    if (toggled) {
        hdi::core::invalidateAllAnnotations();
    }
}

void Plugin::rotateToolMouseDown() {
    if (!documentHasSelection()) {
        return;
    }
    mouseDownCommon(kRotateTool);
    // When clickCount is not 1 and no anchor has been set, the anchor is taken from
    // selectionBounds().
    if (gGlobals.clickCount != 1 && isUnset(gGlobals.anchorPoint)) {
        gGlobals.anchorPoint = selectionBounds();
    }
}

void Plugin::rotateToolDrag() {
    if (!documentHasSelection()) {
        return;
    }
    hdi::core::Cursor(kTurningCursor).apply();
    // Without a hit, currentPoint keeps its previous value, unlike the shape tools' drag.
    if (const std::optional<ToolHit> hit = toolHitTest(kRotateTool, hdi::core::Tool::kHitAll)) {
        gGlobals.currentPoint = hit->point;
    }
    const ProjectionRecord projection = gGlobals.toolProjection();
    // This returns before dragged is set, so a drag on a non-base plane is neither recorded nor
    // replayed on mouse up.
    if (!isTurnPlane(currentPlane)) {
        return;
    }
    const std::optional<FlatDrag> flat =
        flattenDrag(currentPlane, gGlobals.currentPoint, projection);
    readModifierKeys();
    if (flat) {
        // The plain difference of the two directions, not folded into a range.
        double turn =
            (flat->anchor.angleTo(flat->current) - flat->anchor.angleTo(flat->start)).asDegrees();
        if (gGlobals.shiftKey) {
            turn = roundToFifteen(turn);
        }
        helpText = "Rotating " + formatFieldAngle(turn);
        rotateSelection(anchorApplyFace(currentPlane), turn, gGlobals.altKey,
                        ProjectionSource::Tools);
    }
    // This is set even when flat is empty, so the mouse up still records and replays the drag.
    gGlobals.dragged = true;
    gGlobals.mouseDown = false;
}

void Plugin::rotateToolMouseUp() {
    turnToolMouseUp(kRotateTool, ActionKind::Rotate, &Plugin::rotateToolDrag,
                    &Plugin::rotateToolTrack, kDialogRotate, &Plugin::updateRotateDialogPlaneText);
}

void Plugin::turnToolMouseUp(ToolIndex tool, ActionKind kind, void (Plugin::*drag)(),
                             void (Plugin::*track)(), std::size_t dialog,
                             void (Plugin::*refresh)(bool)) {
    if (!documentHasSelection()) {
        return;
    }
    // The release is read at the cursor as it is; only the click point is hit-tested.
    gGlobals.currentPoint = tools[tool].cursorLocation();
    hdi::core::ArtboardPoint released;
    const ReleaseKind release = mouseUpCommon(tool, released);
    if (release != ReleaseKind::Click) {
        gGlobals.clickCount = 0;
        gGlobals.lastClickPoint = released;
        // Only a drag that reached a drag step is recorded and replayed; otherwise only the
        // release point is stored.
        if (gGlobals.dragged) {
            // Recorded before the final step, while neither flag is set.
            gGlobals.dragged = false;
            gGlobals.mouseDown = false;
            recordAction(kind);
            (this->*drag)();
        }
    } else if (takeDoubleClick(tool)) {
        gGlobals.anchorPoint = gGlobals.downPoint;
        cursors[kCursIso].apply();
        tools[tool].endTracking();
        gGlobals.clickCount = 0;
        planeToggled = true;
        (this->*refresh)(false);
        dialogs[dialog].show();
    } else {
        // A single click moves the anchor and redraws the dial at once through the track member.
        gGlobals.clickCount = 1;
        gGlobals.anchorPoint = gGlobals.downPoint;
        planeToggled = true;
        hdi::core::invalidateAllAnnotations();
        (this->*track)();
    }
    mouseUpEnd(tool, kCursIso);
}

void Plugin::rotateSelectionByXAxisAngle(bool forward) {
    if (!documentHasSelection()) {
        return;
    }
    const hdi::core::Angle a = gGlobals.currentProjection.xAxisAngle;
    // The backward turn is zero minus the axis angle, and the turn is about selectionBounds().
    rotateSelectionFlat(forward ? a : hdi::core::Angle() - a, selectionBounds());
}

void Plugin::rotateSelectionByZAxisAngle(bool forward) {
    if (!documentHasSelection()) {
        return;
    }
    const hdi::core::Angle a = gGlobals.currentProjection.zAxisAngle;
    rotateSelectionFlat(forward ? a : hdi::core::Angle() - a, selectionBounds());
}

} // namespace kyn
