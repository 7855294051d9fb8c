/*
 * Handles the Zone tool from hover to release. Tracking hit-tests the zones under the cursor and
 * stores the zone's index and the hit part in gGlobals. Mouse down reads those to choose between
 * drawing a new zone and reshaping an existing one, records that mode in clickCount and keeps the
 * zone's bounds at the press in zoneRect. Each drag step previews the new rectangle or recomputes
 * the existing zone from zoneRect. Mouse up opens the zone dialog or sets a common point, then
 * clears the press state and saves the document data.
 */
#include "projection/selection.h"
#include "projection/view_zone_table.h"
#include "shell/document_data.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tools/click_rules.h"
#include "tools/zone_drag.h"

#include "kit/annotation.h"
#include "kit/art_builders.h"
#include "kit/current_document.h"
#include "kit/host_app.h"

#include <cstddef>

namespace kyn {

namespace {

using hdi::core::ArtboardPoint;
using hdi::core::ArtboardRect;

// Tolerance handed to hitTestViewZone when finding the zone or handle under the cursor.
constexpr double kZoneHitTolerance = 6.0;
// Screen pixels a release may lie from its press and still count as a click.
constexpr double kZoneClickPixels = 3.0;
// The Zone tool's modes between mouse down and mouse up, kept in clickCount.
constexpr std::int32_t kNewZoneMode = 2;
// Mouse up sets clickCount back to 0, so 0 means no press is in progress.
constexpr std::int32_t kExistingZoneMode = 3;

constexpr std::string_view kOverZoneHelp = "Move zones by dragging them, or\n"
                                           "Resize by adjusting the handles\n"
                                           "Alt-click to place a reference point";
constexpr std::string_view kEmptyCanvasHelp =
    "Drag or click to define a zone\nfor an ortho or kyn view";

// Returns null when there is no host app, so callers check the result before using the document.
hdi::core::CurrentDocument* currentDocument() {
    return hdi::core::app != nullptr ? hdi::core::app->currentDocument() : nullptr;
}

// Corner handles get diagonal resize cursors and edge handles get vertical or horizontal ones.
// kZoneBody and any other value get the open hand.
Plugin::CursorIndex handleCursor(int handle) {
    switch (handle) {
    case 1:
    case 9:
        return Plugin::kCursorResizeAntiDiag;
    case 3:
    case 7:
        return Plugin::kCursorResizeDiagonal;
    case 2:
    case 8:
        return Plugin::kCursorResizeVertical;
    case 4:
    case 6:
        return Plugin::kCursorResizeHorizontal;
    default:
        return Plugin::kCursorOpenHand;
    }
}

// The defined zone of a view index, or none.
ViewZone* zoneOfIndex(std::int32_t index) {
    std::vector<ViewZone>& zones = gGlobals.viewZones;
    // Checking both kViewCount and the table's size makes -1 (no zone hit) and a table shorter
    // than kViewCount both give null.
    if (index < 0 || index >= kViewCount || static_cast<std::size_t>(index) >= zones.size()) {
        return nullptr;
    }
    ViewZone& zone = zones[static_cast<std::size_t>(index)];
    return zone.isEmpty ? nullptr : &zone;
}

} // namespace

void Plugin::zoneToolSelect() {
    selectTool(kZoneTool, SelectVariant::Crosshair);
}

void Plugin::zoneToolTrack() {
    cursors[kCursorCrosshair].apply();
    readModifierKeys();
    std::optional<ZoneHit> hit;
    if (hdi::core::CurrentDocument* doc = currentDocument()) {
        hit = hitTestViewZone(gGlobals.viewZones, tools[kZoneTool].cursorLocation(),
                              doc->currentView(), kZoneHitTolerance);
    }
    if (hit) {
        gGlobals.zoneIndex = hit->zoneIndex;
        helpText = std::string(kOverZoneHelp);
        // A hit with handle 0 means the body, which is stored as kZoneBody because a zoneHandle of
        // 0 means there is nothing to drag.
        gGlobals.zoneHandle = hit->handle == 0 ? kZoneBody : hit->handle;
        cursors[handleCursor(gGlobals.zoneHandle)].apply();
        // With Alt held, the crosshair signals reference-point placement, though zoneHandle still
        // names the hit part.
        if (tools[kZoneTool].altKeyDown()) {
            cursors[kCursorCrosshair].apply();
        }
        return;
    }
    helpText = std::string(kEmptyCanvasHelp);
    cursors[kCursorCrosshair].apply();
    // Clearing both values makes the next press start a new zone.
    gGlobals.zoneHandle = 0;
    gGlobals.zoneIndex = -1;
}

void Plugin::zoneToolMouseDown() {
    gGlobals.dragged = false;
    gGlobals.mouseDown = true;
    gGlobals.dragStartPoint = tools[kZoneTool].cursorLocation();
    gGlobals.downPoint = gGlobals.dragStartPoint;
    gGlobals.currentPoint = gGlobals.dragStartPoint;
    const ViewZone* zone = zoneOfIndex(gGlobals.zoneIndex);
    // The press reshapes a zone only if a part was hit and that zone is still defined. zoneRect
    // then keeps the bounds from the press, which every drag step is measured from.
    if (gGlobals.zoneHandle != 0 && zone != nullptr) {
        cursors[kCursorClosedHand].apply();
        gGlobals.clickCount = kExistingZoneMode;
        zoneRect = zone->bounds;
    } else {
        gGlobals.clickCount = kNewZoneMode;
    }
}

void Plugin::zoneToolDrag() {
    if (currentDocument() == nullptr) {
        return;
    }
    gGlobals.dragEndPoint = tools[kZoneTool].cursorLocation();
    gGlobals.currentPoint = gGlobals.dragEndPoint;
    // The first drag step only sets dragged, so the preview starts from the second step.
    if (gGlobals.clickCount == kNewZoneMode && gGlobals.dragged) {
        // The host takes the document back to its state at the press before every step, so
        // the preview lasts one step.
        zoneRect = ArtboardRect::fromEdges(gGlobals.dragStartPoint.x, gGlobals.dragStartPoint.y,
                                           gGlobals.currentPoint.x, gGlobals.currentPoint.y);
        static_cast<void>(hdi::core::newRectArt(zoneRect));
    }
    if (gGlobals.clickCount == kExistingZoneMode) {
        if (ViewZone* zone = zoneOfIndex(gGlobals.zoneIndex)) {
            // The offset runs from the press, not from the last step, and is applied to zoneRect,
            // so steps do not add up. For example, a press at (10, 10) and the cursor at (25, 4)
            // give a delta of (15, -6).
            const ArtboardPoint delta{gGlobals.dragEndPoint.x - gGlobals.dragStartPoint.x,
                                      gGlobals.dragEndPoint.y - gGlobals.dragStartPoint.y};
            zone->bounds = draggedZoneRect(zoneRect, gGlobals.zoneHandle, delta);
            zone->refPt = zone->bounds.center();
        }
    }
    gGlobals.dragged = true;
    gGlobals.mouseDown = false;
}

void Plugin::zoneToolMouseUp() {
    cursors[kCursorCrosshair].apply();
    hdi::core::Tool& tool = tools[kZoneTool];
    gGlobals.lastClickPoint = tool.cursorLocation();
    gGlobals.dragEndPoint = gGlobals.lastClickPoint;

    hdi::core::CurrentDocument* doc = currentDocument();
    const double zoom = doc != nullptr ? doc->currentView().zoom() : 0.0;
    const bool click =
        isClickRelease(gGlobals.downPoint, gGlobals.lastClickPoint, kZoneClickPixels, zoom);
    if (gGlobals.clickCount == kNewZoneMode) {
        if (click) {
            // A click with no drag takes the selection's bounds, grown on every side by
            // kZoneSelectionMargin through a negative inset.
            zoneRect = selectionBoundsRect().inset(-kZoneSelectionMargin, -kZoneSelectionMargin);
        } else {
            zoneRect = ArtboardRect::fromEdges(gGlobals.dragStartPoint.x, gGlobals.dragStartPoint.y,
                                               gGlobals.currentPoint.x, gGlobals.currentPoint.y);
        }
        // Its view buttons define the zone and make it zoneIndex.
        dialogs[kDialogZone].show();
    } else if (gGlobals.clickCount == kExistingZoneMode && click && tool.altKeyDown() &&
               gGlobals.zoneIndex >= 0 && gGlobals.zoneIndex < kViewCount) {
        gGlobals.commonPoints[static_cast<std::size_t>(gGlobals.zoneIndex)] =
            gGlobals.lastClickPoint;
    }
    // A common point left outside its zone by a move or resize goes to the zone's centre.
    if (const ViewZone* zone = zoneOfIndex(gGlobals.zoneIndex)) {
        ArtboardPoint& common = gGlobals.commonPoints[static_cast<std::size_t>(gGlobals.zoneIndex)];
        if (!zone->bounds.containsPoint(common)) {
            common = zone->refPt;
        }
    }

    // Annotations are redrawn, the press state is cleared so the next track starts afresh, and the
    // zones and points are written to the document.
    hdi::core::invalidateAllAnnotations();
    tool.endTracking();
    clearDragFlags();
    gGlobals.clickCount = 0;
    gGlobals.zoneHandle = 0;
    writeDocumentData();
    if (doc != nullptr) {
        doc->setModified();
    }
}

} // namespace kyn
