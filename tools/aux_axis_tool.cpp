/*
 * Lets a drag on projected art set the depth axis of the auxiliary projection. A press that hits a
 * segment copies gGlobals.auxProjection into auxToolProjection and sets auxToolPressed. Each drag
 * step asks auxAxisDragStep for a projection from the start, the cursor and the still unchanged
 * gGlobals.auxProjection, so steps do not build on one another. It draws the step's guide lines
 * and, when the step is accepted, a circle and a square projected with it. The release writes
 * auxToolProjection back, and auxToolPressed gates both drag and release.
 */
#include "panels/aux_projection_model.h"
#include "projection/face_code.h"
#include "projection/project_art.h"
#include "shell/globals.h"
#include "shell/plugin.h"

#include "kit/annotation.h"
#include "kit/art_builders.h"
#include "kit/artboard_rect.h"

namespace kyn {

namespace {

constexpr char kTrackHelp[] =
    "Click in projected auxiliary art\nand drag to establish its depth axis";
/// Shorter drags (screen pixels) show nothing.
constexpr double kMinDragPixels = 10.0;

} // namespace

void Plugin::auxAxisToolSelect() {
    selectTool(kAuxAxisTool, SelectVariant::CrosshairClearingClicks);
}

void Plugin::auxAxisToolTrack() {
    const auto hit = toolHitTest(kAuxAxisTool, hdi::core::Tool::kHitSegments);
    helpText = kTrackHelp;
    cursors[hit && hit->record.isHit() ? kCursIso : kCursorCrosshair].apply();
}

// A press on projected art starts the gesture from the auxiliary projection; a press that hits
// nothing starts none, so its drag shows nothing and its release changes nothing.
void Plugin::auxAxisToolMouseDown() {
    helpText.clear();
    cursors[kCursIso].apply();
    clearDragFlags();
    auxToolPressed = false;
    const auto hit = toolHitTest(kAuxAxisTool, hdi::core::Tool::kHitSegments);
    if (hit && hit->record.isHit()) {
        gGlobals.downPoint = hit->point;
        gGlobals.dragStartPoint = gGlobals.downPoint;
        auxToolProjection = gGlobals.auxProjection;
        auxToolPressed = true;
    }
}

void Plugin::auxAxisToolDrag() {
    if (!auxToolPressed) {
        return;
    }
    const auto hit = toolHitTest(kAuxAxisTool, hdi::core::Tool::kHitSegments);
    // The cursor snaps to the point of a hit segment.
    gGlobals.currentPoint =
        hit && hit->record.isHit() ? hit->point : tools[kAuxAxisTool].cursorLocation();
    const hdi::core::ArtboardPoint start = gGlobals.dragStartPoint;
    const double len = start.distanceTo(gGlobals.currentPoint);
    // Drags shorter than kMinDragPixels on screen stop before any step, so auxToolProjection keeps
    // its last value.
    if (artboardToViewLength(len) < kMinDragPixels) {
        return;
    }
    const AuxAxisStep step = auxAxisDragStep(start, gGlobals.currentPoint, gGlobals.auxProjection);
    gGlobals.currentPoint = step.current;
    static_cast<void>(hdi::core::newLineArtObject(step.draggedLine[0], step.draggedLine[1]));
    static_cast<void>(hdi::core::newLineArtObject(step.zAxisLine[0], step.zAxisLine[1]));
    auxToolProjection = step.projection;
    helpText = step.helpText;
    if (!step.accepted) {
        return;
    }
    // A circle and a square lying on the left face of the new projection.
    const hdi::core::Art circle = hdi::core::newEllipseArt(start, len / 2.0, len / 2.0, true);
    const hdi::core::Art square = hdi::core::newRectArt(hdi::core::ArtboardRect::fromEdges(
        start.x - len / 4.0, start.y - len / 4.0, start.x + len / 4.0, start.y + len / 4.0));
    for (const hdi::core::Art& art : {circle, square}) {
        if (!art.isEmpty()) {
            projectArt(art, FaceCode::ProjectLeft, step.projection, start, false);
        }
    }
}

void Plugin::auxAxisToolMouseUp() {
    cursors[kCursorCrosshair].apply();
    hdi::core::invalidateAllAnnotations();
    tools[kAuxAxisTool].endTracking();
    // This cleanup runs even after a press that hit nothing, before the early return.
    gGlobals.resetToolDragState();
    if (!auxToolPressed) {
        return;
    }
    auxToolPressed = false;
    gGlobals.auxProjection = auxToolProjection;
    refreshAuxProjectionSummary();
}

} // namespace kyn
