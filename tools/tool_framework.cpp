/*
 * Provides the steps shared by every tool: selecting and deselecting, hit testing at the cursor,
 * and the mouse-down, drag and mouse-up handling. State is kept in gGlobals (drag flags, down,
 * start and current points, click count, anchor point) and in the plugin's current plane, tool
 * number and last click time. A press runs mouseDownCommon, which registers the drag hot keys and
 * fixes downPoint. Each drag runs dragCommon. The release runs mouseUpCommon, which unregisters
 * the hot keys and classifies the gesture, and then mouseUpEnd, which ends tracking and clears the
 * flags.
 */
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tools/click_rules.h"
#include "tools/plane_code.h"
#include "tools/track_angles_p.h"

#include "kit/annotation.h"
#include "kit/host_app.h"
#include "kit/time.h"

namespace kyn {

// The fifteen flag bytes of the drag state, from mouseDown to the end of the modifier flags.
void Plugin::clearDragFlags() {
    // Called by selectTool, mouseUpEnd and the dialog OK handlers, so the next gesture starts with
    // every flag false.
    ToolDragState& s = gGlobals;
    s.mouseDown = false;
    s.dragFlag2 = false;
    s.dragged = false;
    s.dragFlag4 = false;
    s.dragFlag5 = false;
    s.dragFlag6 = false;
    s.dragFlag7 = false;
    s.ctrlAtTrack = false;
    s.altKey = false;
    s.ctrlKey = false;
    s.shiftKey = false;
    s.dragFlag12 = false;
    s.dragFlag13 = false;
    s.dragFlag14 = false;
    s.dragFlag15 = false;
}

std::uint16_t Plugin::toolNumber(ToolIndex tool) const {
    return tools[tool].number();
}

// Scans in index order and returns the first tool that is both non-empty and selected; nullopt
// when there is none.
std::optional<Plugin::ToolIndex> Plugin::selectedTool() const {
    for (std::size_t i = 0; i < tools.size(); ++i) {
        if (!tools[i].isEmpty() && tools[i].isSelected()) {
            return static_cast<ToolIndex>(i);
        }
    }
    return std::nullopt;
}

void Plugin::selectTool(ToolIndex tool, SelectVariant variant) {
    // The two crosshair variants get the crosshair cursor; every other variant gets the kCursIso
    // cursor.
    const bool crosshair =
        variant == SelectVariant::CrosshairClearingClicks || variant == SelectVariant::Crosshair;
    cursors[crosshair ? kCursorCrosshair : kCursIso].apply();
    annotator.activate();
    // deselectTool puts this back to 0 for every variant except ArcEnd.
    currentToolNumber = toolNumber(tool);
    switch (variant) {
    case SelectVariant::ToolCursor:
    case SelectVariant::Crosshair:
        break;
    // Both reset variants drop the click count and anchor point and set planeToggled. They then
    // derive the new plane from the current one, through the base-plane rule or the anchor-tool
    // rule.
    case SelectVariant::ResetOnBasePlane:
    case SelectVariant::ResetOnAnchorPlane:
        gGlobals.clickCount = 0;
        gGlobals.anchorPoint = kUnsetPoint;
        planeToggled = true;
        currentPlane = variant == SelectVariant::ResetOnBasePlane
                           ? basePlaneAtSelect(currentPlane)
                           : anchorToolPlaneAtSelect(currentPlane);
        break;
    // Forgets the last art and resets the drag's working start direction to a default-constructed
    // Angle.
    case SelectVariant::ForgetLastArc:
        gGlobals.lastArtHandle = hdi::core::kNoArt;
        gGlobals.trackAngles[kTrackAngle5] = hdi::core::Angle();
        break;
    case SelectVariant::CrosshairClearingClicks:
        gGlobals.clickCount = 0;
        break;
    }
    // ForgetLastArc is the only variant that leaves the drag flags as they were.
    if (variant != SelectVariant::ForgetLastArc) {
        clearDragFlags();
    }
    gGlobals.loadHelpColor();
}

void Plugin::deselectTool(DeselectVariant variant) {
    // ArcEnd switches to the arrow cursor and forgets the last art, but leaves currentToolNumber
    // and the drag hot keys untouched.
    if (variant == DeselectVariant::ArcEnd) {
        hdi::core::invalidateAllAnnotations();
        cursors[kCursorArrow].apply();
        gGlobals.lastArtHandle = hdi::core::kNoArt;
        annotator.deactivate();
        return;
    }
    annotator.deactivate();
    currentToolNumber = 0;
    cursors[kCursorCrosshair].apply();
    // KeepHotKeys skips only the unregistering and KeepAnnotations skips only the invalidation;
    // any other variant does both.
    if (variant != DeselectVariant::KeepHotKeys) {
        unregisterDragHotKeys();
    }
    if (variant != DeselectVariant::KeepAnnotations) {
        hdi::core::invalidateAllAnnotations();
    }
}

void Plugin::trackPlaneTool(ToolIndex /*tool*/) {
    cursors[kCursIso].apply();
    readModifierKeys();
    // Modifier keys are read first so that the toggle sees the current Alt state. Annotations are
    // redrawn only when the toggle returns true.
    if (trackPlaneToggle(currentPlane, planeToggled, gGlobals.altKey)) {
        hdi::core::invalidateAllAnnotations();
    }
    // The indicator is recomputed on every call from the plane, the aux flag and the projection's
    // y inclination.
    planeIndicatorImage = trackPlaneIndicator(currentPlane, gGlobals.useAuxForTools,
                                              gGlobals.currentProjection.yInclination);
}

std::optional<ToolHit> Plugin::toolHitTest(ToolIndex tool, std::int32_t requestCode) const {
    // Without a document there is no hit; callers then fall back to the tool's cursor location.
    if (hdi::core::app->currentDocument() == nullptr) {
        return std::nullopt;
    }
    const hdi::core::Tool& kitTool = tools[tool];
    ToolHit hit;
    // The snap distance serves as the reach; with no record, the default HitData stays in place
    // and is not a hit.
    if (const auto record = kitTool.hitTest(requestCode, gGlobals.snapDist)) {
        hit.record = *record;
    }
    hit.point = hit.record.isHit() ? hit.record.point() : kitTool.cursorLocation();
    return hit;
}

void Plugin::mouseDownCommon(ToolIndex tool) {
    const hdi::core::ArtboardPoint cursor = tools[tool].cursorLocation();
    const std::optional<ToolHit> hit = toolHitTest(tool, hdi::core::Tool::kHitAll);
    // The down, drag-start and current points all start at the same place, with dragged false, so
    // mouseUpCommon measures from a fresh start.
    gGlobals.downPoint = hit ? hit->point : cursor;
    gGlobals.dragStartPoint = gGlobals.downPoint;
    gGlobals.currentPoint = gGlobals.dragStartPoint;
    gGlobals.dragged = false;
    gGlobals.mouseDown = true;
    registerDragHotKeys();
}

void Plugin::dragCommon() {
    // Clearing mouseDown while setting dragged lets the flags tell a press that has not moved
    // apart from a drag.
    readModifierKeys();
    gGlobals.dragged = true;
    gGlobals.mouseDown = false;
}

ReleaseKind Plugin::mouseUpCommon(ToolIndex tool, hdi::core::ArtboardPoint& releasePoint) {
    // Undoes the registration made in mouseDownCommon.
    unregisterDragHotKeys();
    const std::optional<ToolHit> hit = toolHitTest(tool, hdi::core::Tool::kHitAll);
    releasePoint = hit ? hit->point : tools[tool].cursorLocation();
    // Zoom stays 0.0 when there is no document.
    double zoom = 0.0;
    if (const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument()) {
        zoom = doc->currentView().zoom();
    }
    // The release is classified from downPoint and currentPoint; releasePoint is only handed back
    // to the caller.
    return classifyRelease(gGlobals.downPoint, gGlobals.currentPoint, gGlobals.snapDist, zoom,
                           gGlobals.dragged);
}

bool Plugin::takeDoubleClick(ToolIndex tool) {
    // Every call measures the interval from the previous call, even when that call was itself a
    // double, and then replaces lastClickTime.
    const hdi::core::Time now = hdi::core::Time::current(true);
    const bool isDouble = isDoubleClick(now - lastClickTime, tools[tool].altKeyDown());
    lastClickTime = now;
    return isDouble;
}

void Plugin::mouseUpEnd(ToolIndex tool, CursorIndex endCursor) {
    cursors[endCursor].apply();
    tools[tool].endTracking();
    // Sets planeToggled, as the reset select variants do.
    planeToggled = true;
    clearDragFlags();
}

} // namespace kyn
