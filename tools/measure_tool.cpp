/*
 * Handles the Measure tool's events on Plugin, driven by gGlobals.clickCount: a press right after
 * a centre was set starts an angle drag, any other press starts a distance drag, and a release
 * close to its press sets the centre instead of finishing. Each drag step fixes the current point,
 * constraining it for distance drags by Shift, Alt or the auxiliary depth axis, fills the
 * measurement texts, draws previews while mouseDown is set and chooses the annotated face. A
 * finished drag is added to the measure history and the state is reset for the next measurement.
 */
#include "projection/angle_snap.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tools/measurement.h"

#include "kit/annotation.h"
#include "kit/art.h"
#include "kit/art_builders.h"

namespace kyn {

namespace {

using hdi::core::Angle;
using hdi::core::ArtboardPoint;

// clickCount of the Measure tool: a centre set by a click, an angle drag about it, a distance
// drag.
constexpr std::int32_t kCentreSet = 1;
constexpr std::int32_t kAngleDrag = 2;
constexpr std::int32_t kDistanceDrag = 3;

constexpr double kAxisTolerance = 0.0001; // radians

MeasureSetting measureSetting() {
    return {gGlobals.currentProjection, gGlobals.auxProjection, gGlobals.scaleFactor,
            gGlobals.scaleUnits};
}

bool bottomFace() {
    // Any tilt not above zero, such as 0 or -30, counts as the bottom face; a tilt of 30 does not.
    return !(gGlobals.currentProjection.tilt > 0.0);
}

// The face an Alt drag along an axis reports: right for an axis running into the first or
// third quadrant, left otherwise.
std::int32_t axisDragFace(Angle a) {
    // Within tolerance of the default Angle the axis counts as right, whether or not the quadrant
    // tests include it.
    const bool atZero = a.absDifference(Angle()).asRadians() < kAxisTolerance;
    return atZero || a.isInFirstQuadrant() || a.isInThirdQuadrant() ? kMeasureRight : kMeasureLeft;
}

// The art point the hit test finds at the cursor, else the cursor itself.
ArtboardPoint pointUnderCursor(const Plugin& plugin) {
    if (const auto hit = plugin.toolHitTest(Plugin::kMeasureTool, hdi::core::Tool::kHitAll)) {
        return hit->point;
    }
    return plugin.tools[Plugin::kMeasureTool].cursorLocation();
}

} // namespace

void Plugin::measureToolSelect() {
    selectTool(kMeasureTool, SelectVariant::ToolCursor);
    // Selecting the tool forgets any centre, so the first press always starts a distance drag.
    gGlobals.clickCount = 0;
    gGlobals.anchorPoint = kUnsetPoint;
    measureFace = kMeasureOrtho;
    updateMeasurementText(false);
}

void Plugin::measureToolTrack() {
    if (!annotator.isActive()) {
        annotator.activate();
    }
    helpText = "Click and drag to measure a distance.\n"
               "Shift drag to constrain to nearest 45\u00b0.\n"
               "Alt drag to constrain to kyn angles.\n"
               "Click to define an arc center, then click and drag\n"
               "to measure the difference between two angles.";
    cursors[kCursorCrosshair].apply();
}

void Plugin::measureToolMouseDown() {
    mouseDownCommon(kMeasureTool);
    // Example: clickCount 1 becomes 2, an angle drag, while 0, 2 or 3 becomes 3, a distance drag.
    gGlobals.clickCount = gGlobals.clickCount == kCentreSet ? kAngleDrag : kDistanceDrag;
    registerArrowKeys();
}

void Plugin::measureToolDrag() {
    if (!annotator.isActive()) {
        annotator.activate();
    }
    panels[kInfoPanel].show();
    cursors[kCursorCrosshair].apply();
    const hdi::core::Tool& tool = tools[kMeasureTool];
    gGlobals.currentPoint = pointUnderCursor(*this);
    hitTestView(kUnsetPoint);

    const ArtboardPoint start = gGlobals.dragStartPoint;
    const MeasureSetting setting = measureSetting();
    if (gGlobals.clickCount == kDistanceDrag) {
        // The distance is taken before snapping, so a constrained point keeps the cursor's
        // distance from the start, as in the line tool.
        const double d = start.distanceTo(gGlobals.currentPoint);
        Angle a = start.angleTo(gGlobals.currentPoint);
        if (tool.shiftKeyDown()) {
            a = a.nearestOctant();
            gGlobals.currentPoint = start.movedPolar(d, a);
            measureFace = kMeasureOrtho;
            helpText = "Drag to measure a distance constrained to 45\u00b0\n"
                       "Press Alt to constrain to kyn axis.";
        } else if (tool.altKeyDown()) {
            a = snapToProjectionAxis(a, gGlobals.currentProjection);
            gGlobals.currentPoint = start.movedPolar(d, a);
            measureFace = axisDragFace(a);
            helpText = "Drag to measure a distance along an axis.\n"
                       "Press Shift to constrain to 45\u00b0.";
        } else if (gGlobals.useAuxForTools) {
            const Angle depth = gGlobals.auxProjection.zAxisAngle;
            // Example with the depth axis at 30 degrees: a drag at 100 degrees is 70 away and
            // snaps to 30, while one at 150 is 120 away and snaps to 210.
            a = depth.absDifference(a).asDegrees() <= 90.0 ? depth : depth + Angle::pi();
            gGlobals.currentPoint = start.movedPolar(d, a);
            measureFace = kMeasureAux;
            helpText = "Drag to measure a distance along the auxiliary depth axis.\n"
                       "Press Shift to constrain to 45\u00b0.\n"
                       "Press Alt to constrain to kyn settings.";
        } else {
            helpText = "Drag to measure a distance.\n"
                       "Press Shift to constrain to 45\u00b0.\n"
                       "Press Alt to constrain to kyn axis.";
        }
        setMeasurementTexts(measureDistance(start, gGlobals.currentPoint, setting));
        if (gGlobals.mouseDown) {
            // The preview runs from downPoint, while the measurement above starts at
            // dragStartPoint.
            static_cast<void>(
                hdi::core::newLineArtObject(gGlobals.downPoint, gGlobals.currentPoint));
        }
    } else if (gGlobals.clickCount == kAngleDrag) {
        const ArtboardPoint centre = gGlobals.anchorPoint;
        setMeasurementTexts(measureAngleDifference(centre, start, gGlobals.currentPoint, setting));
        helpText = "Drag to find the difference between two angles.\nAnnotation shows left or "
                   "right face\nShift drag to annotate ortho value.";
        if (gGlobals.mouseDown) {
            const double r = centre.distanceTo(start);
            // The second ray is cut to the first ray's length so that both arc ends lie on one
            // circle: centre (0, 0), start (10, 0) and a cursor at distance 20 give p at distance
            // 10 toward the cursor.
            const ArtboardPoint p = centre.movedPolar(r, centre.angleTo(gGlobals.currentPoint));
            static_cast<void>(hdi::core::newLineArtObject(centre, start));
            static_cast<void>(hdi::core::newLineArtObject(centre, p));
            // The arc runs counter-clockwise through the smaller turn between the two rays.
            const double turn =
                (centre.angleTo(start) - centre.angleTo(p)).normalized().asDegrees();
            hdi::core::Art arc = turn < 180.0 ? hdi::core::newArcArt(centre, p, start)
                                              : hdi::core::newArcArt(centre, start, p);
            if (!arc.isEmpty()) {
                arc.setCenterPointVisible(false);
            }
        }
        if (tool.shiftKeyDown()) {
            measureFace = kMeasureOrtho;
        } else {
            // Without Shift the face follows which side of the centre the start lies on: with
            // centre x 100, a start x of 150 gives right, and 100 or less gives left.
            measureFace = centre.x < start.x ? kMeasureRight : kMeasureLeft;
        }
    }
    updateMeasurementText(false);
    const MeasureTexts texts = measurementTexts();
    // The annotation names the top face as such whatever the tilt.
    annotationText = measurementSummary(measureFace, texts, false);
}

void Plugin::measureToolMouseUp() {
    unregisterDragHotKeys();
    unregisterArrowKeys();
    gGlobals.lastClickPoint = pointUnderCursor(*this);
    // A release within the snap distance, converted from view to artboard length, counts as a
    // click; it returns before endTracking and the resets below, keeping the new centre for the
    // next press.
    if (gGlobals.lastClickPoint.distanceTo(gGlobals.downPoint) <=
        viewToArtboardLength(gGlobals.snapDist)) {
        gGlobals.clickCount = kCentreSet;
        gGlobals.anchorPoint = gGlobals.lastClickPoint;
        return;
    }
    // The history block records whether the current tilt shows the bottom face.
    measureHistory.add(measureHistoryBlock(measurementTexts(), bottomFace()));
    tools[kMeasureTool].endTracking();
    clearDragFlags();
    cursors[kCursorCrosshair].apply();
    gGlobals.anchorPoint = kUnsetPoint;
    gGlobals.clickCount = 0;
    annotationText.clear();
    hdi::core::invalidateAllAnnotations();
    if (!annotator.isActive()) {
        annotator.activate();
    }
}

} // namespace kyn
