/*
 * Handles the kyn tool. It moves selected artwork, moves the reference markers when Ctrl is held,
 * and places a transformation object's anchor on a click. Mouse down fixes downPoint, picks a
 * start marker and copies the five markers into refPointCopies. Each drag step either moves by
 * reference, turning an offset in view 1 to 4 into an axis displacement, or moves along a snapped
 * axis. Marker positions are always rebuilt from the copies, so steps never add up. Mouse up
 * treats a short press as a click; otherwise it reruns the last drag step, records the move and
 * saves the markers if any changed.
 */
#include "projection/angle_snap.h"
#include "projection/axis_transforms.h"
#include "projection/face_code.h"
#include "projection/unset_point.h"
#include "projection/view_hit_test.h"
#include "shell/document_data.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tools/anchor_tool.h"
#include "tools/kyn_move.h"
#include "tools/plane_code.h"

#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/current_document.h"
#include "kit/cursor.h"
#include "kit/host_app.h"
#include "kit/window.h"

#include <string>

namespace kyn {

namespace {

using hdi::core::Angle;
using hdi::core::ArtboardPoint;

// The kit's built-in cursors of a drag: moving, moving a copy, moving the markers.
constexpr std::int32_t kMoveCursor = 140;
constexpr std::int32_t kCopyMoveCursor = 150;
constexpr std::int32_t kMarkerCursor = 230;
// The bounds option that takes an object's bounds as drawn.
constexpr std::int32_t kVisibleBounds = 4;
// Half the length of the guide line of a move along an axis.
constexpr double kGuideHalfLength = 7200.0;

// Each use appends a phrase after the Alt key name on a new line.
const std::string kAltCopyLine = "\n" + std::string(kAltKeyName);

// The selected transformation object, when it is still there.
std::optional<hdi::core::Art> editedObjectArt(hdi::core::ArtHandle handle) {
    if (handle == hdi::core::kNoArt) {
        return std::nullopt;
    }
    const hdi::core::Art art = hdi::core::Art::Art_handle(handle);
    // Empty, invalid or non-plugin-group art all count as no transformation object.
    if (art.isEmpty() || !art.valid() || art.artType() != hdi::core::ArtType::PluginGroup) {
        return std::nullopt;
    }
    return art;
}

// Markers are read by this value, and pageOffsetInView is handed the same value as a hit view, so
// TopLeft, TopRight, Left and Right are taken to match hit views 1 to 4.
std::size_t viewSlot(ViewIndex view) {
    return static_cast<std::size_t>(view);
}

// The markers the tool moves, in the order of refPointCopies: top (from left), top (from
// right), left, right, axonometric.
constexpr std::array<ViewIndex, 5> kCopiedMarkers{ViewIndex::TopLeft, ViewIndex::TopRight,
                                                  ViewIndex::Left, ViewIndex::Right,
                                                  ViewIndex::Axonometric};

} // namespace

void Plugin::kynToolSelect() {
    selectTool(kKynTool, SelectVariant::ToolCursor);
}

void Plugin::kynToolDeselect() {
    deselectTool(DeselectVariant::KeepAnnotations);
}

void Plugin::kynToolTrack() {
    const hdi::core::Tool& tool = tools[kKynTool];
    const std::optional<ToolHit> hit = toolHitTest(kKynTool, hdi::core::Tool::kHitSegments);
    cursors[hit && hit->record.isHit() ? kCursIsoHit2 : kCursIso].apply();
    // While a transformation object is selected, the cursor shows whether a click would land
    // inside its drawn bounds, and no view is hit-tested.
    if (const std::optional<hdi::core::Art> object = editedObjectArt(editedObject.art)) {
        helpText = "Click somewhere within the selection bounds to\nplace the transformation "
                   "object's anchor point";
        const bool inside =
            object->boundsWithOptions(kVisibleBounds).containsPoint(tool.cursorLocation());
        cursors[inside ? kCursIsoHit2 : kCursIso].apply();
        return;
    }
    helpText = "Click to define a view marker\nDrag to move a marker\nDrag to move artwork in "
               "kyn view\nDrag in ortho view to move by reference in kyn view";
    if (!gGlobals.copyArt) {
        helpText += kAltCopyLine + " drag to copy artwork";
    }
    hitTestView(tool.cursorLocation());
}

void Plugin::kynToolMouseDown() {
    const hdi::core::Tool& tool = tools[kKynTool];
    const std::optional<ToolHit> hit = toolHitTest(kKynTool, hdi::core::Tool::kHitAll);
    // A hit point takes precedence over the cursor, as in the drag step.
    gGlobals.downPoint = hit ? hit->point : tool.cursorLocation();
    gGlobals.dragStartPoint = gGlobals.downPoint;
    hitTestView(tool.cursorLocation());
    const auto& markers = gGlobals.commonPoints;
    const ArtboardPoint axonometric = markers[viewSlot(ViewIndex::Axonometric)];
    if (documentHasSelection()) {
        // A marker at (0, 0) counts as unset too, leaving the press point as the start.
        if (!isUnset(axonometric) && axonometric != ArtboardPoint{0.0, 0.0}) {
            gGlobals.dragStartPoint = axonometric;
        }
    } else if (hitView >= 1 && hitView <= 4) {
        gGlobals.dragStartPoint = markers[static_cast<std::size_t>(hitView)];
    } else if (hitView == static_cast<std::int32_t>(HitView::Axonometric)) {
        gGlobals.dragStartPoint = axonometric;
    }
    for (std::size_t i = 0; i < kCopiedMarkers.size(); ++i) {
        // The copies are the fixed base that every marker move in this press is recomputed from.
        gGlobals.refPointCopies[i] = markers[viewSlot(kCopiedMarkers[i])];
    }
    gGlobals.dragged = false;
    gGlobals.mouseDown = true;
    cursors[kCursIso].apply();
    registerDragHotKeys();
}

void Plugin::kynToolDrag() {
    readModifierKeys();
    const hdi::core::Tool& tool = tools[kKynTool];
    const bool hasSelection = documentHasSelection();
    ArtboardPoint start = gGlobals.downPoint;
    ArtboardPoint point = tool.cursorLocation();
    const bool ctrl = tool.ctrlKeyDown();
    // Ctrl doubles the hit tolerance; for example, a snapDist of 3 becomes 6.
    const double tolerance = ctrl ? 2.0 * gGlobals.snapDist : gGlobals.snapDist;
    if (ctrl && !hasSelection) {
        // The start chosen at mouse down is used only when Ctrl is held without a selection;
        // otherwise the drag runs from the press point.
        start = gGlobals.dragStartPoint;
    }
    if (hdi::core::app->currentDocument() != nullptr) {
        if (const auto record = tool.hitTest(hdi::core::Tool::kHitAll, tolerance);
            record && record->isHit()) {
            point = record->point();
        }
    }
    const double distance = start.distanceTo(point);
    const Angle direction = start.angleTo(point);
    // Shift snaps to the nearest multiple of 45 degrees, otherwise to the nearest projection axis;
    // the end point and guide line follow this direction.
    const Angle held = gGlobals.shiftKey
                           ? direction.nearestOctant()
                           : snapToProjectionAxis(direction, gGlobals.currentProjection);
    gGlobals.dragStartPoint = start;
    gGlobals.dragEndPoint = start.movedPolar(distance, held);
    const ProjectionRecord projection = gGlobals.toolProjection();

    // The reference branch below is chosen by hitView alone, before alongAxis is consulted.
    const bool alongAxis = hitView == 0 ||
                           hitView == static_cast<std::int32_t>(HitView::Axonometric) ||
                           !gGlobals.useRefPts;
    if (alongAxis) {
        helpText = "Drag to move artwork along axis";
        if (!gGlobals.copyArt) {
            helpText += kAltCopyLine + " drag to copy artwork along axis";
        }
    } else {
        helpText = "Press Ctrl to move a reference marker\nDrag to move artwork by reference in "
                   "kyn view";
        if (!gGlobals.copyArt) {
            helpText += kAltCopyLine + " drag to copy artwork by reference";
        }
    }
    if (!gGlobals.ctrlAtTrack) {
        if (!hasSelection) {
            cursors[kCursIso].apply();
        } else {
            hdi::core::Cursor(gGlobals.altKey ? kCopyMoveCursor : kMoveCursor).apply();
        }
    } else {
        // With Ctrl at tracking the drag moves markers, not artwork, and the help only warns when
        // reference points are off.
        hdi::core::Cursor(kMarkerCursor).apply();
        helpText = gGlobals.useRefPts
                       ? std::string()
                       : std::string("You must enable reference points in order to move them\n");
    }

    const ArtboardPoint offset = point - start;
    if (const std::optional<AxisDisplacement> along = displacementInView(hitView, offset)) {
        // By reference from an orthographic view.
        gGlobals.dragEndPoint = axonometricTarget(gGlobals.dragStartPoint, *along, projection);
        if (!gGlobals.ctrlAtTrack) {
            moveSelection(gGlobals.altKey);
        } else {
            auto& markers = gGlobals.commonPoints;
            for (std::size_t i = 0; i < kCopiedMarkers.size(); ++i) {
                ArtboardPoint& marker = markers[viewSlot(kCopiedMarkers[i])];
                if (isUnset(marker)) {
                    continue;
                }
                const ArtboardPoint copy = gGlobals.refPointCopies[i];
                // The axonometric marker moves in the projection, and each view marker moves by
                // the page offset for its own view. For example, displacement (10, 0, -5) gives
                // (10, 5) in view 1 but (-5, 10) in view 2.
                marker = kCopiedMarkers[i] == ViewIndex::Axonometric
                             ? axonometricTarget(copy, *along, projection)
                             : copy + pageOffsetInView(static_cast<std::int32_t>(kCopiedMarkers[i]),
                                                       *along);
            }
        }
    } else if (alongAxis) {
        if (gGlobals.ctrlAtTrack) {
            helpText = "Cannot move reference points unless they are enabled";
        } else if (hasSelection) {
            // dragged is still false on the first step and on the step rerun at mouse up, so
            // neither draws a guide.
            if (gGlobals.dragged) {
                // The guide line through the start along the axis; gone again at the next step.
                const ArtboardPoint end = start.movedPolar(kGuideHalfLength, held);
                // back mirrors end through the start, making the guide symmetric.
                const ArtboardPoint back = start + (start - end);
                static_cast<void>(hdi::core::newLineArtObject(end, back));
            }
            moveSelection(gGlobals.altKey);
        }
    }
    // Set last, so the guide test above sees the previous step's state.
    gGlobals.dragged = true;
}

void Plugin::kynToolMouseUp() {
    unregisterDragHotKeys();
    cursors[kCursIso].apply();
    const hdi::core::Tool& tool = tools[kKynTool];
    const std::optional<ToolHit> hit = toolHitTest(kKynTool, hdi::core::Tool::kHitAll);
    gGlobals.lastClickPoint = hit ? hit->point : tool.cursorLocation();
    // With Ctrl the release point is hit-tested at twice the snap distance, as in the drag.
    if (tool.ctrlKeyDown() && hdi::core::app->currentDocument() != nullptr) {
        const auto record = tool.hitTest(hdi::core::Tool::kHitAll, 2.0 * gGlobals.snapDist);
        gGlobals.lastClickPoint =
            record && record->isHit() ? record->point() : tool.cursorLocation();
    }
    const double slop = viewToArtboardLength(gGlobals.snapDist);
    // A release within the snap distance of the press is a click, not a move.
    if (gGlobals.lastClickPoint.equalWithin(gGlobals.downPoint, slop)) {
        if (const std::optional<hdi::core::Art> object = editedObjectArt(editedObject.art)) {
            gGlobals.anchorPoint = gGlobals.lastClickPoint;
            const ArtboardPoint centre = object->pluginGroup().editArt().bounds().center();
            // The anchor is stored as an offset from the centre of the object's edit art bounds.
            setObjectAnchorOffset(gGlobals.lastClickPoint - centre);
        } else if (!tool.altKeyDown()) {
            // A plain click opens the common-point dialog; Alt-click runs the axonometric move
            // instead.
            dialogs[kDialogCommonPoint].show();
        } else {
            menuAxonometricMove();
        }
        return;
    }
    readModifierKeys();
    if (gGlobals.shiftKey) {
        const ArtboardPoint down = gGlobals.downPoint;
        gGlobals.lastClickPoint =
            down.movedPolar(down.distanceTo(gGlobals.lastClickPoint),
                            down.angleTo(gGlobals.lastClickPoint).nearestOctant());
    }
    if (!gGlobals.dragged) {
        return;
    }
    // Both flags are cleared before the final step so it draws no guide, and cleared again after
    // because kynToolDrag sets dragged.
    gGlobals.dragged = false;
    gGlobals.mouseDown = false;
    kynToolDrag();
    gGlobals.dragged = false;
    gGlobals.mouseDown = false;
    recordAction(ActionKind::Move);
    // Markers moved with Ctrl are kept with the document, which is marked changed.
    bool markersMoved = false;
    for (std::size_t i = 0; i < kCopiedMarkers.size(); ++i) {
        // Any marker differing from its copy means Ctrl moved the markers in this press.
        markersMoved = markersMoved || gGlobals.commonPoints[viewSlot(kCopiedMarkers[i])] !=
                                           gGlobals.refPointCopies[i];
    }
    if (markersMoved) {
        writeDocumentData();
        if (const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument()) {
            doc->setModified();
        }
    }
}

} // namespace kyn
