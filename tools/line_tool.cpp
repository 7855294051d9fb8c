/*
 * Handles the line tool's events on Plugin and applies to the document what line_constraint
 * decides. State passes between events through gGlobals: mouse down stores the press point, the
 * art hit, lastArtHandle and joinStartFound, reversing a path pressed at its first anchor; each
 * drag step computes dragEndPoint and draws a preview line; mouse up sends a release without a
 * drag to lineToolClick and a drag to lineToolCommit, then clears the drag state. A click toggles
 * the stroke weight, or with Alt picks up a path's style; a commit builds the real line, joins it
 * to the pressed path when allowed, and names and selects the result.
 */
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tools/line_constraint.h"
#include "tools/path_join.h"
#include "tools/path_join_art.h"

#include "kit/annotation.h"
#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/art_path.h"
#include "kit/current_document.h"
#include "kit/host_app.h"

#include <array>
#include <cstddef>
#include <vector>

namespace kyn {

namespace {

using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtboardSegPoint;
using hdi::core::ArtPath;
using hdi::core::ArtType;

bool isPathArt(const Art& art) {
    return art.valid() && art.artType() == ArtType::Path;
}

// The anchor a hit on an anchor names. The record gives the curve at the anchor and the
// parameter on it; the last anchor of an open path may come as the end (t = 1) of the curve
// before it.
std::size_t hitAnchorIndex(const hdi::core::HitData& hit, const ArtPath& path) {
    std::size_t index = hit.segmentIndex();
    const std::size_t count = path.segPointCount();
    // Example: on an open path of three points, a hit on curve 1 at t = 1 whose point equals point
    // 2 exactly becomes index 2, which lineStartOnPath reads as LastAnchor; the bound check keeps
    // the read inside the path.
    if (hit.parameter() >= 1.0 && index + 1 < count) {
        const std::vector<ArtboardSegPoint> next = path.segPointsRange(index + 1, 1);
        if (!next.empty() && next.front().p == hit.point()) {
            ++index;
        }
    }
    return index;
}

// What the style pick-up finds under the cursor.
PickUpHit pickUpHitOf(const std::optional<ToolHit>& hit, double& strokeWidth) {
    if (!hit || !hit->record.isHit()) {
        return PickUpHit::None;
    }
    const hdi::core::PathStyle style = hit->record.art().path().style();
    // An art hit whose stroke is not painted is Unstroked; strokeWidth is written only for
    // Stroked, so otherwise the caller's value stays.
    if (!style.stroke.painted) {
        return PickUpHit::Unstroked;
    }
    strokeWidth = style.stroke.width;
    return PickUpHit::Stroked;
}

std::vector<ArtboardSegPoint> allSegPoints(const ArtPath& path) {
    return path.segPointsRange(0, path.segPointCount());
}

void replaceSegPoints(ArtPath& path, const std::vector<ArtboardSegPoint>& points) {
    path.removeSegPoints(0, path.segPointCount());
    path.setSegPointCount(points.size());
    path.setSegPoints(0, points);
}

} // namespace

void Plugin::lineToolSelect() {
    selectTool(kLineTool, SelectVariant::ToolCursor);
}

void Plugin::lineToolDeselect() {
    deselectTool(DeselectVariant::KeepAnnotations);
    gGlobals.lastArtHandle = hdi::core::kNoArt;
}

void Plugin::lineToolTrack() {
    const hdi::core::Tool& tool = tools[kLineTool];
    hitTestView(kUnsetPoint);
    readModifierKeys();
    const std::optional<ToolHit> hit = toolHitTest(kLineTool, hdi::core::Tool::kHitSegments);
    const std::string_view unit = strokeUnit(gGlobals.useMetricStrokes);
    // Alt held while tracking switches to style pick-up: the eyedropper cursor is shown, and the
    // hit is classified only in this mode.
    const bool pickUp = tool.altKeyDown();
    double hitWidth = 0.0;
    const PickUpHit pickUpHit = pickUp ? pickUpHitOf(hit, hitWidth) : PickUpHit::None;
    cursors[pickUp ? kCursorEyedropper : kCursIso].apply();
    ToolTexts texts = lineToolTrackTexts(pickUp, gGlobals.extrudeApplyWt, toolStrokeWeight,
                                         toolStrokeStyle.stroke.width, pickUpHit, hitWidth, unit);
    // Only texts the builder set replace the shown ones; an unset text keeps its previous content.
    if (texts.helpText) {
        helpText = std::move(*texts.helpText);
    }
    if (texts.annotationText) {
        annotationText = std::move(*texts.annotationText);
    }
}

void Plugin::lineToolMouseDown() {
    cursors[kCursIso].apply();
    const std::optional<ToolHit> hit = toolHitTest(kLineTool, hdi::core::Tool::kHitSegments);
    if (!hit) {
        // Without a hit-test result the press records nothing, so mouseDown and the join flags
        // keep their old values.
        return;
    }
    gGlobals.joinEndFound = false;
    gGlobals.dragStartPoint = hit->point;
    gGlobals.joinStartFound = false;
    if (hit->record.isHit()) {
        const Art art = hit->record.art();
        gGlobals.lastArtHandle = art.artHandle();
        ArtPath path = art.path();
        const bool isPath = isPathArt(art);
        const LineStart start = lineStartOnPath(
            true, isPath, isPath && path.closed(), hit->record.hitType(),
            isPath ? static_cast<std::int32_t>(hitAnchorIndex(hit->record, path)) : -1,
            static_cast<std::int32_t>(path.segPointCount()));
        if (start == LineStart::FirstAnchor) {
            // The line continues from the path's last anchor.
            path.reverse();
        }
        gGlobals.joinStartFound = start != LineStart::Elsewhere;
    } else {
        // A press on empty canvas clears lastArtHandle, which stops shouldJoinLine from joining at
        // commit.
        gGlobals.lastArtHandle = hdi::core::kNoArt;
    }
    gGlobals.downHit = hit->record;
    // dragged stays false until the first drag step, and mouse up chooses between click and commit
    // by it.
    gGlobals.dragged = false;
    gGlobals.mouseDown = true;
    registerDragHotKeys();
}

void Plugin::lineToolDrag() {
    const ProjectionRecord projection = gGlobals.toolProjection();
    readModifierKeys();
    const std::optional<ToolHit> hit = toolHitTest(kLineTool, hdi::core::Tool::kHitSegments);
    if (!hit) {
        return;
    }
    // The end follows from the press point stored at mouse down, so every step recomputes the
    // whole line.
    gGlobals.dragEndPoint = constrainedLineEnd(gGlobals.dragStartPoint, hit->point, projection,
                                               gGlobals.shiftKey, gGlobals.altKey);
    // The host takes the document back to its state at the press before every step, so each
    // step draws its own preview.
    static_cast<void>(hdi::core::newLineArtObject(gGlobals.dragStartPoint, gGlobals.dragEndPoint));
    gGlobals.dragged = true;
    gGlobals.mouseDown = false;
    helpText = lineToolDragHelp(gGlobals.extrudeApplyWt, toolStrokeWeight,
                                strokeUnit(gGlobals.useMetricStrokes), gGlobals.autoConcatLines);
}

void Plugin::lineToolMouseUp() {
    unregisterDragHotKeys();
    if (classifyLineRelease(gGlobals.dragged) == ReleaseKind::Click) {
        lineToolClick();
    } else {
        lineToolCommit();
    }
    // Tracking ends and the join flags and both drag points are reset after either branch, so the
    // next press starts without a leftover line.
    tools[kLineTool].endTracking();
    cursors[kCursIso].apply();
    gGlobals.joinEndFound = false;
    gGlobals.joinStartFound = false;
    clearDragFlags();
    gGlobals.dragStartPoint = kUnsetPoint;
    gGlobals.dragEndPoint = kUnsetPoint;
}

void Plugin::lineToolClick() {
    const hdi::core::Tool& tool = tools[kLineTool];
    const std::optional<ToolHit> hit = toolHitTest(kLineTool, hdi::core::Tool::kHitSegments);
    const Art art = hit && hit->record.isHit() ? hit->record.art() : Art();
    // Without Alt a click toggles the tool weight; a selected path with a painted stroke takes the
    // new weight, while an unselected path is only selected and remembered in lastArtUID.
    if (!tool.altKeyDown()) {
        toolStrokeWeight = toggledStrokeWeight(toolStrokeWeight, gGlobals.extrudeDetailWt,
                                               gGlobals.extrudeOutlineWt);
        if (isPathArt(art)) {
            Art clicked = art;
            ArtPath path = clicked.path();
            if (clicked.selected()) {
                hdi::core::PathStyle style = path.style();
                if (style.stroke.painted) {
                    style.stroke.width = toolStrokeWeight;
                    path.setStyle(style);
                }
            } else {
                if (const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument()) {
                    doc->updateAllLayers();
                }
                clicked.select();
                lastArtUID = clicked.uniqueID();
            }
        }
        annotationText = strokeWeightText(toolStrokeWeight, strokeUnit(gGlobals.useMetricStrokes));
        return;
    }
    // Style pick-up.
    if (art.isEmpty()) {
        return;
    }
    hdi::core::PathStyle style = art.path().style();
    if (!style.stroke.painted) {
        return;
    }
    // The picked style loses its fill before becoming the tool style, and the last line or path,
    // if still selected, takes it too, with the tool weight when extrudeApplyWt is set.
    style.fill.painted = false;
    toolStrokeStyle = style;
    Art last = lastArtUID.art();
    if (last.valid() && last.selected()) {
        if (gGlobals.extrudeApplyWt) {
            style.stroke.width = toolStrokeWeight;
        }
        last.path().setStyle(style);
    }
}

void Plugin::lineToolCommit() {
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    // Without a document nothing is built, yet lineToolMouseUp still clears the drag state
    // afterwards.
    if (doc == nullptr) {
        return;
    }
    doc->updateAllLayers();
    const ArtboardPoint start = gGlobals.dragStartPoint;
    const ArtboardPoint end = gGlobals.dragEndPoint;
    // All three point fields of each seg point hold the same position, so the path is one straight
    // segment from the press to the constrained end.
    const std::array<ArtboardSegPoint, 2> points{
        {{start, start, start, true}, {end, end, end, true}}};
    Art line = Art::Art_new(ArtType::Path, hdi::core::PaintOrder::InsideOnTop, doc->currentLayer());
    if (line.isEmpty()) {
        return;
    }
    ArtPath linePath = line.path();
    linePath.setClosed(false);
    linePath.setSegPointCount(points.size());
    linePath.setSegPoints(0, points);

    // A line too short to keep is deleted wherever it starts, an end anchor included.
    bool joined = false;
    // lineCommit is asked with joined false so that here it checks only the length; a join is
    // attempted only for a line long enough to keep.
    if (lineCommit(false, linePath.length()) != LineCommit::Deleted &&
        shouldJoinLine(gGlobals.joinStartFound, gGlobals.autoConcatLines, gGlobals.ctrlAtTrack,
                       gGlobals.lastArtHandle)) {
        hdi::core::ArtHandle lineHandle = line.artHandle();
        joined = joinPaths(gGlobals.lastArtHandle, lineHandle, kLineJoinTolerances.distance,
                           kLineJoinTolerances.turnLimit, kLineJoinTolerances.smoothing,
                           kLineJoinTolerances.collinear);
    }
    if (joined) {
        Art path = Art::Art_handle(gGlobals.lastArtHandle);
        ArtPath joinedPath = path.path();
        std::vector<ArtboardSegPoint> anchors = allSegPoints(joinedPath);
        if (mergeStraightEnd(anchors)) {
            replaceSegPoints(joinedPath, anchors);
        }
        path.select();
        lastArtUID = path.uniqueID();
        lastArtUID.setName(kKynPathName);
    } else {
        // A refused join leaves the new line a line of its own, styled and named as one.
        hdi::core::PathStyle style = toolStrokeStyle;
        if (style.stroke.painted && gGlobals.extrudeApplyWt) {
            style.stroke.width = toolStrokeWeight;
        }
        linePath.setStyle(style);
        line.select();
        // Length is checked again because this branch is also reached by short lines: a 1.2-point
        // line gives Deleted, clears lastArtHandle and is disposed after being styled.
        const LineCommit commit = lineCommit(false, linePath.length());
        gGlobals.lastArtHandle = lastArtAfterCommit(commit, line.artHandle());
        if (commit == LineCommit::Deleted) {
            line.dispose();
        } else {
            lastArtUID = line.uniqueID();
            lastArtUID.setName(kKynLineName);
        }
    }
    hdi::core::invalidateAllAnnotations();
}

} // namespace kyn
