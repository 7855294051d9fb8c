/*
 * Handles the extrude tool's events. Tracking sets the cursor and help text, and mouse down fixes
 * the press point, snapping it to a nearby common point. Each drag step reads the pointer and
 * passes the offset to decideExtrudeDrag, then stores the decision in the plugin's last* fields,
 * the panel and the preview. Mouse up extrudes the selection from downPoint. The handlers share
 * state through gGlobals (downPoint, dragged, mouseDown, dragStartPoint, dragEndPoint), and the
 * drag hot keys registered at mouse down are removed again at mouse up.
 */
#include "projection/angle_snap.h"
#include "projection/face_projection.h"
#include "projection/numeric_entry.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "shell/setting_guard.h"
#include "solids/extrusion.h"
#include "solids/fill_mode.h"
#include "tools/extrude_drag.h"
#include "tools/plane_code.h"

#include "kit/annotation.h"
#include "kit/art_builders.h"
#include "kit/current_document.h"
#include "kit/cursor.h"
#include "kit/host_app.h"
#include "kit/input.h"

#include <cmath>
#include <string>

namespace kyn {

namespace {

using hdi::core::Angle;
using hdi::core::ArtboardPoint;

// The kit's built-in cursor shown while extruding.
constexpr std::int32_t kMoveCursor = 140;
constexpr std::string_view kCtrlKeyName = "Ctrl";
// Half the length of the axis guide drawn through the press point.
constexpr double kGuideHalfLength = 7200.0;

// False when no document is open as well as when nothing in it is selected.
bool documentHasSelection() {
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    return doc != nullptr && doc->anyLayerHas(hdi::core::ArtAttribute::Selected);
}

// The help lines of the fill mode and of the line weights.
std::string drawSettingsLines() {
    std::string text;
    // A fill mode out of range gets no line, as None does.
    switch (fillModeFromInt(gGlobals.extrudeFillMode).value_or(FillMode::None)) {
    case FillMode::None:
        break;
    case FillMode::White:
        text = "\nFilled with white";
        break;
    case FillMode::ObjectColor:
        text = "\nFilled with color";
        break;
    case FillMode::ShadedObjectColor:
        text = "\nFilled with shaded color";
        break;
    }
    if (gGlobals.extrudeApplyWt) {
        text += "\nWith multiple line weights";
    }
    return text;
}

// Hit view 0, 7 and any other value outside 1 to 6 all read as the kyn view.
std::string viewLine(std::int32_t view) {
    switch (view) {
    case 1:
        return "Top-Left view\n";
    case 2:
        return "Top-Right view\n";
    case 3:
        return "Left view\n";
    case 4:
        return "Right view\n";
    case 5:
        return "Bottom-Left view\n";
    case 6:
        return "Bottom-Right view\n";
    default:
        return "Kyn view\n";
    }
}

// Called only for hit views 1 to 6, so the default line stands for view 6.
std::string referenceDragLine(std::int32_t view) {
    switch (view) {
    case 1:
        return "Top-Left view, extruding by reference";
    case 2:
        return "Top-Right view, extruding by reference";
    case 3:
        return "Left view, extruding by reference";
    case 4:
        return "Right view, extruding by reference";
    case 5:
        return "Bottom-Left view, extruding by reference";
    default:
        return "Bottom-Right view, extruding by reference";
    }
}

std::string referenceHelpLine(std::int32_t view) {
    // Views 1 and 2 both read as the top view.
    const char* name = view == 3 ? "left" : view == 4 ? "right" : "top";
    return std::string("\nDrag in this ") + name +
           " view to extrude artwork \nalong an axonometric axis";
}

} // namespace

void Plugin::extrudeToolSelect() {
    selectTool(kExtrudeTool, SelectVariant::ToolCursor);
}

void Plugin::extrudeToolTrack() {
    cursors[kCursIso].apply();
    if (const std::optional<ToolHit> hit = toolHitTest(kExtrudeTool, hdi::core::Tool::kHitSegments);
        hit && hit->record.isHit()) {
        cursors[kCursIsoHit].apply();
    }
    helpText.clear();
    // hitView is read right after the hit test, so the view line matches the pointer's view.
    if (gGlobals.useRefPts) {
        hitTestView(kUnsetPoint);
        helpText = viewLine(hitView);
    }
    // Without a selection the help ends at the prompt, with no drag or draw-settings lines.
    if (!documentHasSelection()) {
        helpText += "Select art to extrude";
        return;
    }
    helpText += "Drag to extrude artwork along an axis\n" + std::string(kAltKeyName) +
                " drag to project art before extruding" + drawSettingsLines();
}

void Plugin::extrudeToolMouseDown() {
    const std::optional<ToolHit> hit = toolHitTest(kExtrudeTool, hdi::core::Tool::kHitSegments);
    if (hit && hit->record.isHit()) {
        gGlobals.downPoint = hit->point;
    } else {
        gGlobals.downPoint = tools[kExtrudeTool].cursorLocation();
        // Snapped onto the first common point within reach: left, right, the two top views,
        // then the axonometric view.
        const double reach = viewToArtboardLength(gGlobals.snapDist);
        for (const std::size_t view : {3U, 4U, 1U, 2U, 0U}) {
            const ArtboardPoint common = gGlobals.commonPoints[view];
            if (!isUnset(common) && gGlobals.downPoint.distanceTo(common) <= reach) {
                gGlobals.downPoint = common;
                break;
            }
        }
    }
    // The current point and the drag start both begin at the press, and the later handlers measure
    // from these.
    gGlobals.currentPoint = gGlobals.downPoint;
    gGlobals.dragStartPoint = gGlobals.downPoint;
    clearDragFlags();
    gGlobals.mouseDown = true;
    hitTestView(kUnsetPoint);
    // These keys stay registered until extrudeToolMouseUp removes them.
    registerDragHotKeys();
}

void Plugin::extrudeToolDrag() {
    if (!gGlobals.dragged) {
        // The first event of a press only marks the drag.
        gGlobals.dragged = true;
        // The second and later events of the press do the work; mouseDown is cleared once the drag
        // has started.
        gGlobals.mouseDown = false;
        return;
    }
    if (!documentHasSelection()) {
        return;
    }
    hdi::core::Cursor(kMoveCursor).apply();
    // The step runs with reference points off; the user's choice is given back at its end.
    const SettingGuard<bool> refPoints(gGlobals.useRefPts, false);
    const ArtboardPoint down = gGlobals.downPoint;
    const ProjectionRecord working = gGlobals.toolProjection();
    readModifierKeys();
    helpText.clear();
    // The guard holds the user's choice, so view-specific help appears only when reference points
    // were on.
    if (refPoints.original()) {
        if (hitView >= 1 && hitView <= 6) {
            // No projecting first over a reference view.
            helpText = referenceDragLine(hitView);
            gGlobals.altKey = false;
        } else if (hitView == 7) {
            helpText = "Kyn view";
        }
    }
    // Ctrl at tracking or Shift gives a free direction, and Shift also snaps that direction to a
    // right angle below.
    const bool free = gGlobals.ctrlAtTrack || gGlobals.shiftKey;

    ArtboardPoint p = tools[kExtrudeTool].cursorLocation();
    // A hit on artwork overrides the raw cursor location as the drag's end.
    if (const std::optional<ToolHit> hit = toolHitTest(kExtrudeTool, hdi::core::Tool::kHitAll);
        hit && hit->record.isHit()) {
        p = hit->point;
    }
    gGlobals.currentPoint = p;
    const double dist = down.distanceTo(p);
    Angle direction = down.angleTo(p);
    if (gGlobals.shiftKey) {
        direction = snapToRightAngle(direction);
        // The end point is rebuilt at the same length along the snapped direction.
        p = down.movedPolar(dist, direction);
    }
    const bool axonometric = hitView == 0 || hitView == 7;
    // The guide line is drawn 7200 points to each side of the drag start, along the auxiliary z
    // axis or the projection axis nearest the drag.
    if (!free && axonometric) {
        const Angle guide =
            gGlobals.useAuxForTools ? working.zAxisAngle : snapToProjectionAxis(direction, working);
        const ArtboardPoint end = gGlobals.dragStartPoint.movedPolar(kGuideHalfLength, guide);
        (void)hdi::core::newLineArtObject(end, end.rotated(gGlobals.dragStartPoint, Angle::pi()));
    }
    if (hitView >= 1 && hitView <= 4) {
        helpText += referenceHelpLine(hitView);
    }
    gGlobals.dragStartPoint = down;
    gGlobals.dragEndPoint = p;
    if (axonometric) {
        helpText += gGlobals.useAuxForTools
                        ? "\nDrag to extrude artwork constrained along the\nauxiliary projection "
                          "depth axis."
                        : "\nDrag to extrude artwork constrained along an axis.\nPress " +
                              std::string(kCtrlKeyName) + " while dragging for free-form angle.";
        helpText += "\n" + std::string(kAltKeyName) + " drag to project artwork before extruding";
    }
    helpText += drawSettingsLines();

    ExtrudeDragInput in;
    in.hitView = hitView;
    in.free = free;
    in.useAux = gGlobals.useAuxForTools;
    in.alt = gGlobals.altKey;
    in.direction = direction;
    in.distance = dist;
    in.working = working;
    in.current = gGlobals.currentProjection;
    const ExtrudeDragDecision step = decideExtrudeDrag(in);
    // Over the axonometric view the end point follows the decided axis, while over other views it
    // stays at p.
    if (axonometric) {
        gGlobals.dragEndPoint = down.movedPolar(dist, step.direction);
    }
    // Alt projects the selection before the extrusion preview is built.
    if (step.projectFace) {
        projectSelection(*step.projectFace, false, down, step.projectRecord);
    }
    if (step.face) {
        lastFaceCode = *step.face;
    }
    gGlobals.activeFaceProjection = step.faceRecord;
    // A drag always leaves foreshortening on, so the panel shows the stored length.
    lastForeshorten = true;
    lastExtrudeDistance = step.storedDistance;
    lastDirectionAngle = step.direction;
    extrudeProjectFirst = step.projectFirst;

    showExtrudeDragInPanel(step.pageDistance, step.shownAngle);
    (void)extrudeArtList(step.pageDistance, false, lastExtrudeDistance, lastForeshorten);
}

void Plugin::extrudeToolMouseUp() {
    unregisterDragHotKeys();
    clearDragFlags();
    gGlobals.currentPoint = tools[kExtrudeTool].cursorLocation();
    cursors[kCursIso].apply();
    {
        // The extrusion runs with copyArt off. The reference-point setting is restored when this
        // block ends, even though Alt turns it off for this extrusion.
        const SettingGuard<bool> copyArt(gGlobals.copyArt, false);
        const SettingGuard<bool> refPoints(gGlobals.useRefPts);
        if (tools[kExtrudeTool].altKeyDown()) {
            gGlobals.useRefPts = false;
        }
        extrudeSelection(gGlobals.downPoint);
    }
    // Tracking ends only after the extrusion; the annotations, including the guide line, are then
    // redrawn.
    tools[kExtrudeTool].endTracking();
    hdi::core::invalidateAllAnnotations();
}

// The Extrude panel follows the drag: the project-first box, the distance without its sign
// and the direction.
void Plugin::showExtrudeDragInPanel(double pageDistance, hdi::core::Angle shown) {
    extrudeProjectOrthoBox.setChecked(extrudeProjectFirst);
    // With the foreshorten box checked the field shows the stored length, otherwise the page
    // length, in both cases unsigned.
    const double length = extrudeForeshortenBox.isChecked() ? std::fabs(lastExtrudeDistance)
                                                            : std::fabs(pageDistance);
    // A scale factor of zero or less counts as 1. For example, length 100 with factor 2 shows 50
    // in the scale units.
    const double scale = gGlobals.scaleFactor > 0.0 ? gGlobals.scaleFactor : 1.0;
    extrudeDistanceField.setText(formatLength(length / scale, gGlobals.scaleUnits));
    extrudeAngleField.setText(formatFieldAngle(shown.asDegrees()));
    refreshExtrudePanel();
}

} // namespace kyn
