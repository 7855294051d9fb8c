#include "projection/angle_snap.h"
#include "projection/path_operations.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tools/line_constraint.h"
#include "tools/path_join.h"
#include "tools/path_join_art.h"
#include "tools/tangent_cut.h"
#include "tools/track_angles_p.h"
#include "tools/view_space.h"

#include "kit/alerts.h"
#include "kit/annotation.h"
#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/art_path.h"
#include "kit/current_document.h"
#include "kit/host_app.h"
#include "kit/input.h"

#include <optional>
#include <vector>

namespace kyn {

namespace {

using hdi::core::Angle;
using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtboardSegPoint;
using hdi::core::ArtHandle;
using hdi::core::ArtPath;
using hdi::core::ArtType;

// An end within this many degrees of tangency is moved onto the touching point.
constexpr double kEndTangencyDegrees = 10.0;

// A join with this turn limit takes a joint however sharply it turns.
constexpr double kAnyJoinTurn = 180.0;

bool isPath(const Art& art) {
    return !art.isEmpty() && art.valid() && art.artType() == ArtType::Path;
}

std::vector<ArtboardSegPoint> allSegPoints(const ArtPath& path) {
    return path.segPointsRange(0, path.segPointCount());
}

void writeSegPoints(ArtPath path, const std::vector<ArtboardSegPoint>& points) {
    path.setSegPointCount(points.size());
    path.setSegPoints(0, points);
}

// The anchor at a point of a path, splitting its curve there when the point lies inside it.
std::size_t anchorAt(ArtPath path, CurveParameter at) {
    const std::size_t count = path.segPointCount();
    std::size_t index = at.curve;
    if (at.t >= 1.0) {
        index = at.curve + 1;
    } else if (at.t > 0.0) {
        index = path.splitSegment(at.curve, at.t).value_or(at.curve);
    }
    return count == 0 ? 0 : index % path.segPointCount();
}

// 1 when a point lies inside its curve, so that marking it splits the curve.
std::size_t splitsCurve(CurveParameter at) {
    return at.t > 0.0 && at.t < 1.0 ? 1 : 0;
}

// The index of the anchor at a point once its curve is split there.
std::size_t cutAnchorIndex(CurveParameter at) {
    return at.t > 0.0 ? at.curve + 1 : at.curve;
}

enum class PathEnd { First, Last };

// The end anchor of an open path that a touching point lies on; nothing for a closed path, a
// point inside a curve or an inner anchor.
std::optional<PathEnd> endAnchorAt(const ArtPath& path, CurveParameter at) {
    if (path.closed() || (at.t > 0.0 && at.t < 1.0)) {
        return std::nullopt;
    }
    const std::size_t anchor = cutAnchorIndex(at);
    if (anchor == 0) {
        return PathEnd::First;
    }
    if (anchor + 1 >= path.segPointCount()) {
        return PathEnd::Last;
    }
    return std::nullopt;
}

// True when an open path is cut at a touching point: inside a curved curve, or on one of the
// path's inner anchors, where there is no curve to split. Its end anchors leave nothing to cut.
bool cutsOpenPath(const ArtPath& path, CurveParameter at, const hdi::core::Bezier& curve) {
    if (at.t > 0.0 && at.t < 1.0) {
        return curve.isCurved();
    }
    return !endAnchorAt(path, at);
}

// A piece cut off a path while lines are drawn over it: unfilled, stroked with the detail
// weight while stroke widths are on.
void styleAsDetail(const Art& art) {
    if (!gGlobals.extrudeApplyWt || !isPath(art)) {
        return;
    }
    ArtPath path = art.path();
    hdi::core::PathStyle style = path.style();
    style.fill.painted = false;
    style.stroke.painted = true;
    style.stroke.width = gGlobals.extrudeDetailWt;
    path.setStyle(style);
}

// True when count anchors fit one path; otherwise the join's alert is shown.
bool fitsOnePath(std::size_t count) {
    if (count <= kMaxJoinedAnchors) {
        return true;
    }
    hdi::core::alerts::message(kJoinTooManyPointsMessage);
    return false;
}

// The piece of a path a tool leaves as part of the result.
void nameAsResult(Art art, hdi::core::UID& uid) {
    uid = art.uniqueID();
    uid.setName(kKynPathName);
}

} // namespace

void Plugin::tangentToolSelect() {
    selectTool(kTangentTool, SelectVariant::ToolCursor);
}

void Plugin::tangentToolDeselect() {
    deselectTool(DeselectVariant::KeepAnnotations);
}

void Plugin::tangentToolTrack() {
    if (!annotator.isActive()) {
        annotator.activate();
    }
    cursors[kCursIso].apply();
    const std::optional<ToolHit> hit = toolHitTest(kTangentTool, hdi::core::Tool::kHitSegments);
    if (!hit || !hit->record.isHit()) {
        helpText = "Find path art to draw from";
        return;
    }
    cursors[kCursIsoHit].apply();
    const Angle a = hit->record.curve().tangentAt(hit->record.parameter());
    const hdi::core::Point v = artboardToViewPoint(hit->record.point());
    // The tangent line reaches the main screen's width on each side.
    const double length = hdi::core::mainScreenSize().width;
    overlayPoints = {offsetViewPoint(v, length, a), offsetViewPoint(v, -length, a)};
    helpText = "Drag to draw a tangent line";
}

void Plugin::tangentToolMouseDown() {
    const std::optional<ToolHit> hit = toolHitTest(kTangentTool, hdi::core::Tool::kHitSegments);
    if (!hit) {
        return;
    }
    gGlobals.endHit = hit->record;
    gGlobals.downHit = gGlobals.endHit;
    if (!hit->record.isHit()) {
        return;
    }
    gGlobals.joinEndFound = false;
    gGlobals.downPoint = gGlobals.currentPoint = gGlobals.dragEndPoint = gGlobals.dragStartPoint =
        hit->point;
    gGlobals.joinStartFound = false;
    const Art art = hit->record.art();
    if (isPath(art)) {
        gGlobals.lastArtHandle = art.artHandle();
        trackAngle(kTrackAngle5) = hit->record.curve().tangentAt(hit->record.parameter());
        trackAngle(kTrackAngle4) = trackAngle(kTrackAngle5);
    } else {
        gGlobals.lastArtHandle = hdi::core::kNoArt;
    }
    gGlobals.dragged = false;
    gGlobals.mouseDown = true;
    registerDragHotKeys();
}

void Plugin::tangentToolDrag() {
    if (!gGlobals.downHit.isHit()) {
        return;
    }
    const std::optional<ToolHit> h = toolHitTest(kTangentTool, hdi::core::Tool::kHitSegments);
    if (!h) {
        return;
    }
    gGlobals.currentPoint = h->point;
    helpText = "Alt drag to adjust start of tangent line";
    readModifierKeys();

    gGlobals.endHit = gGlobals.downHit;
    gGlobals.tangentValue =
        static_cast<double>(gGlobals.endHit.segmentIndex()) + gGlobals.endHit.parameter();
    ArtboardPoint s = gGlobals.endHit.point();
    bool adjusted = false;
    if (gGlobals.altKey) {
        adjusted =
            findTangentPoint(gGlobals.currentPoint, gGlobals.endHit, gGlobals.tangentValue, s);
        if (adjusted) {
            helpText = "Start point tangent adjusted";
        }
    }
    const CurveParameter at = curveParameterOf(gGlobals.tangentValue);
    const hdi::core::Bezier startCurve =
        Art::Art_handle(gGlobals.lastArtHandle).path().bezier(at.curve);
    gGlobals.dragStartPoint = startCurve.pointAt(at.t);
    trackAngle(kTrackAngle5) = alignDirection(
        gGlobals.dragStartPoint.angleTo(gGlobals.currentPoint), startCurve.tangentAt(at.t));
    cursors[h->record.isHit() ? kCursIsoHit : kCursIso].apply();

    if (adjusted && h->record.isHit()) {
        gGlobals.dragEndPoint = h->point;
        const double d = lineAngleDegrees(h->record.curve().tangentAt(h->record.parameter()),
                                          gGlobals.dragStartPoint.angleTo(gGlobals.currentPoint));
        const std::vector<TangentMarker> markers = endTangencyMarkers(gGlobals.dragEndPoint, d);
        tangentMarkers.insert(tangentMarkers.end(), markers.begin(), markers.end());
        if (d < kEndTangencyDegrees) {
            helpText += "\nEnd point tangent adjusted";
        }
    } else {
        gGlobals.dragEndPoint = gGlobals.dragStartPoint.movedPolar(
            gGlobals.dragStartPoint.distanceTo(gGlobals.currentPoint), trackAngle(kTrackAngle5));
    }
    // The host takes the document back to its state at the press before every step.
    static_cast<void>(hdi::core::newLineArtObject(gGlobals.dragStartPoint, gGlobals.dragEndPoint));
    tangentMarkers.push_back(startMarker(gGlobals.dragStartPoint, gGlobals.altKey && !adjusted));
    gGlobals.dragged = true;
    gGlobals.mouseDown = false;
}

void Plugin::tangentToolMouseUp() {
    unregisterDragHotKeys();
    if (gGlobals.dragged) {
        tangentToolCommit();
    }
    tools[kTangentTool].endTracking();
    clearDragFlags();
    hdi::core::invalidateAllAnnotations();
    cursors[kCursorArrow].apply();
}

void Plugin::tangentToolCommit() {
    // The end: on a path nearly along the line, it moves to where the line touches that path,
    // and the start moves along its own path to match.
    Art endArt;
    bool endOK = false;
    double endValue = -1.0;
    const std::optional<ToolHit> h = toolHitTest(kTangentTool, hdi::core::Tool::kHitSegments);
    if (h && h->record.isHit()) {
        const Art art = h->record.art();
        const ArtType type = art.valid() ? art.artType() : ArtType::Unknown;
        if (type == ArtType::Path || type == ArtType::CompoundPath) {
            endArt = art;
            gGlobals.lastClickPoint = gGlobals.dragEndPoint = h->point;
            const double d = lineAngleDegrees(h->record.curve().tangentAt(h->record.parameter()),
                                              trackAngle(kTrackAngle5));
            if (d < kEndTangencyDegrees) {
                ArtboardPoint end = gGlobals.dragEndPoint;
                endOK = findTangentPoint(gGlobals.dragStartPoint, h->record, endValue, end);
                if (endOK) {
                    gGlobals.dragEndPoint = end;
                    double startValue = gGlobals.tangentValue;
                    ArtboardPoint start = gGlobals.dragStartPoint;
                    if (findTangentPoint(gGlobals.dragEndPoint, gGlobals.endHit, startValue,
                                         start)) {
                        gGlobals.tangentValue = startValue;
                        gGlobals.dragStartPoint = start;
                        endOK = findTangentPoint(gGlobals.dragStartPoint, h->record, endValue, end);
                        if (endOK) {
                            gGlobals.dragEndPoint = end;
                        }
                    }
                }
                trackAngle(kTrackAngle5) = gGlobals.dragStartPoint.angleTo(gGlobals.dragEndPoint);
            }
        }
    }

    const Art start = Art::Art_handle(gGlobals.lastArtHandle);
    if (!isPath(start)) {
        return;
    }
    Art line = hdi::core::newLineArtObject(gGlobals.dragStartPoint, gGlobals.dragEndPoint, start);
    if (line.isEmpty()) {
        return;
    }
    if (gGlobals.extrudeApplyWt) {
        line.path().setStyle(toolStrokeStyle);
    }
    if (const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument()) {
        doc->updateAllLayers();
    }
    line.select();
    lastArtUID = line.uniqueID();
    lastArtUID.setName(kTangentLineName);
    if (!gGlobals.autoConcatLines) {
        return;
    }
    if (endOK && endArt == start) {
        closeTangentOnOnePath(line, endValue);
    } else if (joinTangentToStart(line) && endOK && isPath(endArt)) {
        joinTangentToEnd(endArt, endValue);
    }
}

void Plugin::closeTangentOnOnePath(hdi::core::Art line, double endValue) {
    Art path = Art::Art_handle(gGlobals.lastArtHandle);
    ArtPath p = path.path();
    const bool closed = p.closed();
    CurveParameter startAt = curveParameterOf(gGlobals.tangentValue);
    CurveParameter endAt = curveParameterOf(endValue);
    startAt.t = snappedParameter(startAt.t);
    endAt.t = snappedParameter(endAt.t);
    const bool startFirst = endValue > gGlobals.tangentValue;
    CurveParameter earlier = startFirst ? startAt : endAt;
    const CurveParameter later = startFirst ? endAt : startAt;

    // Cut the later point first, so that the earlier one keeps its curve; on a shared curve the
    // earlier parameter is then one on the curve's first part.
    std::size_t laterIndex = anchorAt(p, later);
    if (earlier.curve == later.curve && later.t > 0.0 && later.t < 1.0) {
        earlier.t = snappedParameter(earlier.t / later.t);
    }
    const std::size_t before = p.segPointCount();
    const std::size_t earlierIndex = anchorAt(p, earlier);
    if (p.segPointCount() > before && earlierIndex <= laterIndex) {
        ++laterIndex;
    }
    if (earlierIndex == laterIndex) {
        return;
    }
    const std::vector<ArtboardSegPoint> points = allSegPoints(p);
    const std::vector<ArtboardSegPoint> middle = pathPiece(points, earlierIndex, laterIndex);
    std::vector<std::vector<ArtboardSegPoint>> others;
    if (closed) {
        others.push_back(pathPiece(points, laterIndex, earlierIndex));
    } else {
        if (earlierIndex > 0) {
            others.push_back(pathPiece(points, 0, earlierIndex));
        }
        if (laterIndex + 1 < points.size()) {
            others.push_back(pathPiece(points, laterIndex, points.size() - 1));
        }
    }
    for (const std::vector<ArtboardSegPoint>& piece : others) {
        Art other = path.duplicate(hdi::core::PaintOrder::Above, path);
        if (other.isEmpty()) {
            continue;
        }
        ArtPath otherPath = other.path();
        otherPath.setClosed(false);
        writeSegPoints(otherPath, piece);
        hdi::core::UID uid;
        nameAsResult(other, uid);
        styleAsDetail(other);
    }
    // The tangent line becomes the middle piece's closing side.
    writeSegPoints(p, middle);
    p.setClosed(true);
    line.dispose();
    nameAsResult(path, lastArtUID);
    gGlobals.lastArtHandle = path.artHandle();
    path.select();
}

bool Plugin::joinTangentToStart(hdi::core::Art line) {
    Art start = Art::Art_handle(gGlobals.lastArtHandle);
    ArtPath p = start.path();
    CurveParameter at = curveParameterOf(gGlobals.tangentValue);
    at.t = snappedParameter(at.t);
    const hdi::core::Bezier curve = p.bezier(at.curve);
    const bool turned = turnedAround(curve.tangentAt(at.t), trackAngle(kTrackAngle5));

    if (p.closed()) {
        // The path opens at the touching point and runs round to it, then along the line: its
        // anchors, one more where the curve is split, the touching point again and the end.
        if (!fitsOnePath(p.segPointCount() + splitsCurve(at) + 2)) {
            return false;
        }
        static_cast<void>(splitPathAtAnchor(start.artHandle(), anchorAt(p, at)));
        if (turned) {
            p.reverse();
        }
        std::vector<ArtboardSegPoint> points = allSegPoints(p);
        if (points.empty()) {
            return false;
        }
        points.back().out = points.back().p;
        const ArtboardPoint end = gGlobals.dragEndPoint;
        points.push_back({end, end, end, true});
        writeSegPoints(p, points);
        line.dispose();
        nameAsResult(start, lastArtUID);
        start.select();
        return true;
    }

    const std::optional<PathEnd> touchedEnd = endAnchorAt(p, at);
    Art kept = start;
    if (cutsOpenPath(p, at, curve)) {
        Art rest = Art::Art_handle(splitPathAtAnchor(start.artHandle(), anchorAt(p, at)));
        Art remainder = rest;
        if (turned && !rest.isEmpty()) {
            // The piece beyond the touching point leads into the line once reversed.
            kept = rest;
            remainder = start;
            rest.reorder(hdi::core::PaintOrder::Below, start);
        }
        styleAsDetail(remainder);
    }
    // The kept part runs into the touching point: from an end anchor the line leaves the path
    // whichever way it heads, elsewhere the start tangent tells which way the path runs.
    if (touchedEnd ? *touchedEnd == PathEnd::First : turned) {
        kept.path().reverse();
    }
    // From an end anchor the line may head back along the path: the two still join there, at a
    // corner that stays.
    const bool corner =
        touchedEnd && joinTurnAngle(allSegPoints(kept.path()), allSegPoints(line.path()),
                                    EndPair::EndStart) > kTangentJoinTurnLimit;
    ArtHandle keptHandle = kept.artHandle();
    ArtHandle lineHandle = line.artHandle();
    if (!joinPaths(keptHandle, lineHandle, kLineJoinTolerances.distance,
                   corner ? kAnyJoinTurn : kTangentJoinTurnLimit, kLineJoinTolerances.smoothing,
                   kLineJoinTolerances.collinear)) {
        return false;
    }
    Art joined = Art::Art_handle(keptHandle);
    ArtPath joinedPath = joined.path();
    std::vector<ArtboardSegPoint> points = allSegPoints(joinedPath);
    const std::size_t n = points.size();
    if (!corner && n >= 3 &&
        !hdi::core::Bezier(points[n - 3].p, points[n - 3].out, points[n - 2].in, points[n - 2].p)
             .isCurved() &&
        !hdi::core::Bezier(points[n - 2].p, points[n - 2].out, points[n - 1].in, points[n - 1].p)
             .isCurved()) {
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(n - 2));
        writeSegPoints(joinedPath, points);
    }
    nameAsResult(joined, lastArtUID);
    hdi::core::PathStyle style = joinedPath.style();
    if (style.fill.painted && style.stroke.painted) {
        style.fill.painted = false;
        joinedPath.setStyle(style);
    }
    gGlobals.lastArtHandle = keptHandle;
    joined.select();
    return true;
}

void Plugin::joinTangentToEnd(hdi::core::Art endArt, double endValue) {
    Art result = Art::Art_handle(gGlobals.lastArtHandle);
    Art end = endArt;
    ArtPath p = end.path();
    CurveParameter at = curveParameterOf(endValue);
    at.t = snappedParameter(at.t);
    const hdi::core::Bezier curve = p.bezier(at.curve);
    const bool turned = turnedAround(curve.tangentAt(at.t), trackAngle(kTrackAngle5));
    const bool closed = p.closed();
    const bool cutOpen = !closed && cutsOpenPath(p, at, curve);
    const std::optional<PathEnd> touchedEnd = endAnchorAt(p, at);
    // The anchors the end path brings, worked out before anything is cut.
    const std::size_t count = p.segPointCount();
    std::size_t tail = count;
    if (closed) {
        tail = count + splitsCurve(at) + 1;
    } else if (cutOpen) {
        const std::size_t anchor = cutAnchorIndex(at);
        tail = turned ? anchor + 1 : count + splitsCurve(at) - anchor;
    }
    const std::size_t resultCount = result.path().segPointCount();
    if (resultCount < 2 || tail == 0 || !fitsOnePath(resultCount - 1 + tail)) {
        return;
    }
    Art remainder;
    if (closed) {
        static_cast<void>(splitPathAtAnchor(end.artHandle(), anchorAt(p, at)));
    } else if (cutOpen) {
        Art rest = Art::Art_handle(splitPathAtAnchor(end.artHandle(), anchorAt(p, at)));
        if (!turned && !rest.isEmpty()) {
            // The line runs on into the piece beyond the touching point.
            remainder = end;
            end = rest;
            remainder.reorder(hdi::core::PaintOrder::Above, result);
        } else {
            remainder = rest;
        }
    }
    // The end path runs on from the touching point: from an end anchor whichever way its tangent
    // heads there, elsewhere the way the line arrives.
    ArtPath endPath = end.path();
    if (touchedEnd ? *touchedEnd == PathEnd::Last : turned) {
        endPath.reverse();
    }
    std::vector<ArtboardSegPoint> points = allSegPoints(result.path());
    std::vector<ArtboardSegPoint> tailPoints = allSegPoints(endPath);
    if (points.size() < 2 || tailPoints.empty()) {
        return;
    }
    // The result's last point is the line's end, where the end path now starts.
    points.pop_back();
    points.back().out = points.back().p;
    tailPoints.front().in = tailPoints.front().p;
    points.insert(points.end(), tailPoints.begin(), tailPoints.end());
    ArtPath resultPath = result.path();
    writeSegPoints(resultPath, points);
    end.dispose();
    result.select();
    if (!closed) {
        nameAsResult(result, lastArtUID);
        gGlobals.lastArtHandle = result.artHandle();
        styleAsDetail(remainder);
    }
}

} // namespace kyn
