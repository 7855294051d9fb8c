/*
 * Runs the arc tool's hover, press, drag and release, and builds an arc from the dialog's numbers.
 * The press fixes the start point and a seed direction: the tangent of a path pressed on, else the
 * plane's default axis. Each drag step flattens cursor and seed into the plane's flat view, picks
 * direction and radius, builds the arc there and projects it onto the plane. arcToolValue counts
 * drag steps, clickCount records whether the last step built an arc, arcState.art holds the arc to
 * finish and lastArtHandle the path to join it to. The release either opens the dialog or re-runs
 * one last drag step, then finishArc names, styles and joins the arc.
 */
#include "projection/angle_snap.h"
#include "projection/face_transform.h"
#include "projection/path_operations.h"
#include "projection/project_art.h"
#include "shell/globals.h"
#include "shell/host_suites.h"
#include "shell/plugin.h"
#include "tools/arc_geometry.h"
#include "tools/line_constraint.h"
#include "tools/path_join.h"
#include "tools/path_join_art.h"
#include "tools/plane_code.h"
#include "tools/plane_shape.h"
#include "tools/track_angles_p.h"
#include "tools/view_space.h"

#include "host/sdk/undo_suite.h"
#include "kit/annotation.h"
#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/art_path.h"
#include "kit/current_document.h"
#include "kit/host_app.h"
#include "kit/input.h"

namespace kyn {

namespace {

using hdi::core::Angle;
using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtType;

// The hit test the arc tool's track makes, in screen pixels.
constexpr double kTrackHitTolerance = 3.0;
// How far along the start direction the direction is sampled before flattening.
constexpr double kDirectionSample = 100.0;

constexpr std::string_view kArcName = "Kyn Arc";

// The direction the arc starts along by default on a plane: the projection's z axis on the
// right and top planes, its x axis on the left plane.
Angle planeSeedDirection(std::int32_t plane, const ProjectionRecord& projection) {
    // Left-group planes seed along the projection's x axis; every other group seeds along its z
    // axis.
    return planeGroupOf(plane) == PlaneGroup::Left ? projection.xAxisAngle : projection.zAxisAngle;
}

bool isPath(const Art& art) {
    return !art.isEmpty() && art.valid() && art.artType() == ArtType::Path;
}

// Preview art of a drag step, projected onto the plane about the press point.
void projectPreview(const Art& art, FaceCode face, const ProjectionRecord& projection) {
    if (!art.isEmpty()) {
        // Projected about gGlobals.dragStartPoint, the press point, so each preview stays pinned
        // to the arc's start.
        projectArt(art, face, projection, gGlobals.dragStartPoint, false);
    }
}

} // namespace

void Plugin::arcToolSelect() {
    selectTool(kArcTool, SelectVariant::ForgetLastArc);
}

void Plugin::arcToolDeselect() {
    deselectTool(DeselectVariant::ArcEnd);
}

void Plugin::arcToolTrack() {
    trackPlaneTool(kArcTool);
    const ProjectionRecord projection = gGlobals.toolProjection();
    // While the auxiliary projection is in use, the hover leaves the seed angle as it stands.
    if (!gGlobals.useAuxForTools) {
        trackAngle(kTrackAngle4) = planeSeedDirection(currentPlane, projection);
    }
    helpText = "Drag to draw an arc on the indicated plane";
    cursors[kCursIso].apply();

    const hdi::core::Tool& tool = tools[kArcTool];
    // With no document open there is nothing to hit, so the hover ends with the plain plane
    // cursor.
    const std::optional<hdi::core::HitData> hit =
        hdi::core::app->currentDocument() != nullptr
            ? tool.hitTest(hdi::core::Tool::kHitSegments, kTrackHitTolerance)
            : std::nullopt;
    if (!hit || !hit->isHit()) {
        return;
    }
    cursors[kCursIsoHit].apply();
    // Any hit clears both seed angles first, so a hit on art that is not a path leaves them at
    // zero.
    trackAngle(kTrackAngle5) = Angle();
    trackAngle(kTrackAngle4) = Angle();
    const Art art = hit->art();
    // A hit on art that is not a path also forgets the path to join to.
    if (!isPath(art)) {
        gGlobals.lastArtHandle = hdi::core::kNoArt;
        return;
    }
    cursors[kCursIsoHit2].apply();
    gGlobals.lastArtHandle = art.artHandle();
    const Angle tangent = hit->curve().tangentAt(hit->parameter());
    trackAngle(kTrackAngle4) = tangent;
    trackAngle(kTrackAngle5) = tangent;
    // The tangent line reaches the main screen's width on each side.
    const double length = viewToArtboardLength(hdi::core::mainScreenSize().width);
    // q1 lies length along the tangent, and q2 is q1 turned half a turn about the hit point, so
    // the overlay line is centred on the hit.
    const ArtboardPoint q1 = hit->point().movedPolar(length, tangent);
    const ArtboardPoint q2 = q1.rotated(hit->point(), Angle::pi());
    overlayPoints = {artboardToViewPoint(q1), artboardToViewPoint(q2)};
}

void Plugin::arcToolMouseDown() {
    cursors[kCursorArrow].apply();
    // Restarts the drag-step count, so the eighth drag step after this press is the first that
    // draws.
    gGlobals.arcToolValue = 0.0;
    gGlobals.lastArtHandle = hdi::core::kNoArt;
    // Only an arc made by this gesture is named and joined at its release.
    gGlobals.arcState.art = hdi::core::kNoArt;
    const ProjectionRecord projection = gGlobals.toolProjection();
    const std::optional<ToolHit> hit = toolHitTest(kArcTool, hdi::core::Tool::kHitSegments);
    // A press on a segment starts exactly on the hit point; otherwise the press starts at the
    // cursor.
    const ArtboardPoint p = hit ? hit->point : tools[kArcTool].cursorLocation();
    // All four points start equal, so a release with no drag step compares the press with itself
    // and reads as a click.
    gGlobals.currentPoint = gGlobals.dragEndPoint = gGlobals.downPoint = gGlobals.dragStartPoint =
        p;
    if (hit && hit->record.isHit()) {
        gGlobals.downHit = hit->record;
        const Art art = hit->record.art();
        // Only a path pressed on gives the seed direction and becomes the join target; a hit on
        // other art leaves kTrackAngle5 unchanged.
        if (isPath(art)) {
            gGlobals.lastArtHandle = art.artHandle();
            const Angle tangent = hit->record.curve().tangentAt(hit->record.parameter());
            trackAngle(kTrackAngle5) = tangent;
            trackAngle(kTrackAngle4) = tangent;
        }
    } else {
        gGlobals.downHit = hdi::core::HitData();
        trackAngle(kTrackAngle5) = planeSeedDirection(currentPlane, projection);
    }
    gGlobals.dragged = false;
    registerDragHotKeys();
    helpText = "Drag to draw an arc";
}

void Plugin::arcToolDrag() {
    gGlobals.arcToolValue += 1.0;
    // Steps 1 to 7 return at once; step kArcFirstDragStep is the first that draws.
    if (gGlobals.arcToolValue < kArcFirstDragStep) {
        return;
    }
    gGlobals.dragged = true;
    readModifierKeys();
    const ProjectionRecord projection = gGlobals.toolProjection();
    const hdi::core::Tool& tool = tools[kArcTool];
    gGlobals.currentPoint = tool.cursorLocation();
    const ArtboardPoint start = gGlobals.dragStartPoint;
    const double tilt = gGlobals.currentProjection.yInclination;

    // Flatten the cursor and the start direction into the plane's orthographic view. Codes
    // another tool left in currentPlane count by their plane group.
    const FaceCode flatten = planeFlattenFace(currentPlane, tilt);
    const FaceCode face = planeToolFace(currentPlane, tilt);
    planeIndicatorImage = gGlobals.useAuxForTools ? 0 : planeIndicatorImageFor(currentPlane, tilt);
    const std::optional<ArtboardPoint> flatEnd =
        projectPoint(gGlobals.currentPoint, start, flatten, projection);
    const std::optional<ArtboardPoint> flatSeed = projectPoint(
        start.movedPolar(kDirectionSample, trackAngle(kTrackAngle5)), start, flatten, projection);
    if (!flatEnd || !flatSeed) {
        // A plane seen edge-on has no flat view to draw in.
        gGlobals.clickCount = 0;
        return;
    }
    const ArtboardPoint end = *flatEnd;
    // The seed direction as it appears in the flat view, sampled kDirectionSample points out from
    // the start.
    Angle d = start.angleTo(*flatSeed);

    // Only on the first drawing step is the seed aligned with the drag's direction; the result is
    // kept in arcStartAngle for all later steps.
    if (gGlobals.arcToolValue == kArcFirstDragStep) {
        // The arc leaves the start in the direction of the drag.
        d = alignDirection(start.angleTo(end), d);
        arcStartAngle = d.asDegrees();
    }
    // Without Ctrl the start direction stays fixed. With Ctrl it follows the cursor, Shift snaps
    // it with nearestOctant, and the value is stored so letting go of Ctrl keeps it.
    if (!tool.ctrlKeyDown()) {
        d = Angle::fromDegrees(arcStartAngle);
    } else {
        d = start.angleTo(end);
        if (tool.shiftKeyDown()) {
            d = d.nearestOctant();
        }
        // clickCount 2 marks the last step run by the release, which draws no preview lines.
        if (gGlobals.clickCount != 2) {
            projectPreview(
                hdi::core::newLineArtObject(start, start.movedPolar(start.distanceTo(end), d)),
                face, projection);
        }
        arcStartAngle = d.asDegrees();
    }
    // r is measured in the flat view, from the start to the flattened cursor.
    const double r = start.distanceTo(end);
    // With Alt the radius comes from the cursor distance. Two circles of radius r, centred square
    // to the direction on either side, and the radius line are previewed, and arcRadius keeps r
    // for later steps.
    if (tool.altKeyDown() && gGlobals.clickCount != 2) {
        const Angle side = d + Angle::fromDegrees(90.0);
        projectPreview(hdi::core::newEllipseArt(start.movedPolar(r, side), 2.0 * r, 2.0 * r, true),
                       face, projection);
        projectPreview(hdi::core::newEllipseArt(start.movedPolar(-r, side), 2.0 * r, 2.0 * r, true),
                       face, projection);
        projectPreview(hdi::core::newLineArtObject(start, start.movedPolar(r, d)), face,
                       projection);
        arcRadius = r;
    }

    // While gGlobals.altKey or ctrlAtTrack is set no arc is built, and clickCount 0 keeps the
    // release from committing.
    if (gGlobals.altKey || gGlobals.ctrlAtTrack) {
        gGlobals.clickCount = 0;
        return;
    }
    // Shift passes a 45° step; the radius passed is the last arcRadius stored, not r.
    const Art arc = Art::Art_handle(
        computeArcAngles(d, start, end, tool.shiftKeyDown() ? 45.0 : 0.0, arcRadius));
    if (!arc.isEmpty()) {
        projectArt(arc, face, projection, start, false);
        // The feedback follows the arc onto the plane, through the projection it was drawn with.
        const ArcState& s = gGlobals.arcState;
        // Points are mapped onto the plane about the arc's start; a point that fails to project is
        // shown unprojected.
        const auto onPlane = [&](ArtboardPoint p) {
            return artboardToViewPoint(projectPoint(p, s.startPoint, face, projection).value_or(p));
        };
        const hdi::core::Point viewStart = onPlane(s.startPoint);
        const hdi::core::Point viewCenter = onPlane(s.center);
        const hdi::core::Point viewEnd = onPlane(s.endPoint);
        const hdi::core::Point viewLabel = onPlane(s.labelPoint);
        helpText = arcDragHelpText(s.sweep, s.radius, gGlobals.scaleFactor, gGlobals.scaleUnits);
        overlayPoints = {viewStart, viewCenter, viewCenter, viewEnd, viewEnd, viewLabel};
        arcCenterMarker = viewCenter;
    }
    // 3 records that this step reached the arc build, even when the arc came back empty; the
    // release commits only then.
    gGlobals.clickCount = 3;
}

void Plugin::arcToolMouseUp() {
    unregisterDragHotKeys();
    const hdi::core::Tool& tool = tools[kArcTool];
    const std::optional<ToolHit> hit = toolHitTest(kArcTool, hdi::core::Tool::kHitAll);
    gGlobals.lastClickPoint = hit ? hit->point : tool.cursorLocation();
    planeToggled = true;
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    // With no document the zoom is 0, which leaves snapDist unscaled in the click test.
    const double zoom = doc != nullptr ? doc->currentView().zoom() : 0.0;
    // A click leaves both the pointer of the last drag step and the release where the press
    // was; a drag of fewer than eight steps released elsewhere is neither click nor drag.
    const bool click =
        isClickRelease(gGlobals.downPoint, gGlobals.currentPoint, gGlobals.snapDist, zoom) &&
        isClickRelease(gGlobals.downPoint, gGlobals.lastClickPoint, gGlobals.snapDist, zoom);

    // A click opens the arc dialog; buildArcFromDialog starts its arc at lastClickPoint, set
    // above.
    if (click) {
        updateArcDialogPlaneText(false);
        showArcDialog();
    } else if (gGlobals.dragged) {
        gGlobals.dragged = false;
        gGlobals.mouseDown = false;
        // Only a drag whose last step built an arc is committed. clickCount 2 makes arcToolDrag
        // run once more without previews, and because arcToolValue then passes kArcFirstDragStep
        // again, the start direction is not re-aligned.
        if (gGlobals.clickCount == 3) {
            gGlobals.clickCount = 2;
            arcToolDrag();
            // The undo text is set only when that last pass left a path.
            if (isPath(Art::Art_handle(gGlobals.arcState.art)) && sUndo != nullptr) {
                sUndo->setUndoText("Undo Kyn Arc", "Redo Kyn Arc");
            }
        }
        if (gGlobals.altKey) {
            currentPlane = planeBackStep(currentPlane);
        }
    }
    // Runs after every release. It acts only when arcState.art holds a path, and the press cleared
    // that handle.
    finishArc();

    if (doc != nullptr) {
        doc->refresh();
    }
    tool.endTracking();
    clearDragFlags();
    hdi::core::invalidateAllAnnotations();
    cursors[kCursorArrow].apply();
    gGlobals.clickCount = 0;
}

void Plugin::finishArc() {
    Art arc = Art::Art_handle(gGlobals.arcState.art);
    if (!isPath(arc)) {
        return;
    }
    if (const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument()) {
        doc->updateAllLayers();
    }
    arc.select();
    // The arc's unique ID is kept in lastArcUID under the arc name.
    lastArcUID = arc.uniqueID();
    lastArcUID.setName(kArcName);
    // With extrudeApplyWt set, the arc gets no fill and a stroke of toolStrokeWeight.
    if (gGlobals.extrudeApplyWt) {
        hdi::core::ArtPath path = arc.path();
        hdi::core::PathStyle style = path.style();
        style.fill.painted = false;
        style.stroke.painted = true;
        style.stroke.width = toolStrokeWeight;
        path.setStyle(style);
    }
    // Joining needs autoConcatLines and a path pressed on at mouse down; the press resets
    // lastArtHandle otherwise.
    if (!gGlobals.autoConcatLines || gGlobals.lastArtHandle == hdi::core::kNoArt) {
        return;
    }
    hdi::core::ArtHandle arcHandle = arc.artHandle();
    if (joinPaths(gGlobals.lastArtHandle, arcHandle, kLineJoinTolerances.distance,
                  kLineJoinTolerances.turnLimit, kLineJoinTolerances.smoothing,
                  kLineJoinTolerances.collinear)) {
        // After a join the result is reached through lastArtHandle, and it takes over lastArcUID
        // under the path name instead of the arc name.
        Art joined = Art::Art_handle(gGlobals.lastArtHandle);
        joined.select();
        lastArcUID = joined.uniqueID();
        lastArcUID.setName(kKynPathName);
    }
}

bool Plugin::buildArcFromDialog(double startDegrees, double extentDegrees, double radius,
                                bool clockwise) {
    // Cleared first so that, when nothing is built, finishArc finds nothing to finish.
    gGlobals.arcState.art = hdi::core::kNoArt;
    arcRadius = radius;
    // A zero extent or radius builds nothing; arcRadius is already stored, but the two angles are
    // not.
    if (extentDegrees == 0.0 || radius == 0.0) {
        return false;
    }
    const ArtboardPoint p0 = gGlobals.lastClickPoint;
    // Example: start 0°, extent 90, radius 10 and counter-clockwise put the centre 10 points above
    // p0 and the end a quarter turn round it.
    const DialogArc geometry = dialogArc(p0, startDegrees, extentDegrees, radius, clockwise);
    const Art arc = Art::Art_handle(
        computeArcAngles(Angle::fromDegrees(startDegrees), p0, geometry.end, 0.0, radius));
    const bool made = isPath(arc);
    if (made) {
        // The flat arc, built with no angle snap, is projected about p0 on the dialog's face,
        // which is kept in lastFaceCode.
        const FaceCode face = planeDialogFace(currentPlane);
        projectArtWithCurrent(arc, face, p0);
        lastFaceCode = face;
        gGlobals.arcState.art = arc.artHandle();
        Art(arc).setCenterPointVisible(false);
        if (const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument()) {
            doc->updateAllLayers();
        }
        Art(arc).select();
    } else {
        gGlobals.arcState.art = hdi::core::kNoArt;
    }
    arcExtentAngle = extentDegrees;
    arcStartAngle = startDegrees;
    if (made && sUndo != nullptr) {
        sUndo->setUndoText("Undo Kyn Arc", "Redo Kyn Arc");
    }
    return made;
}

} // namespace kyn
