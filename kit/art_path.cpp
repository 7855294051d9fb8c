/*
 * Implements ArtPath over the host document. Every method resolves the stored art handle afresh,
 * checks that it names a path (or, for style reads and writes, a path or compound path), and
 * forwards to the document's call, converting points between artboard and host values. A handle
 * that no longer resolves, or that names other art, makes each call answer false, 0, empty or a
 * default style. Curve operations are expressed as segment-point operations using the count of n -
 * 1 curves when open and n when closed.
 */
#include "kit/art_path.h"

#include "kit/host_values_p.h"

#include <algorithm>

namespace hdi::core {

namespace {

using internal::fromHost;
using internal::ResolvedArt;
using internal::toHost;

// The art when it is a valid path.
std::optional<ResolvedArt> resolvePath(const Art& art) {
    auto r = internal::resolveArt(art.artHandle());
    if (!r || r->doc().kind(r->art) != host::ArtKind::Path) {
        return std::nullopt;
    }
    return r;
}

// Paths and compound paths carry a style of their own.
std::optional<ResolvedArt> resolvePainted(const Art& art) {
    auto r = internal::resolveArt(art.artHandle());
    // Compound paths are accepted here because they carry a style of their own, which style,
    // fillStyle and setStyle use; point operations go through resolvePath and reject them.
    if (!r || (r->doc().kind(r->art) != host::ArtKind::Path &&
               r->doc().kind(r->art) != host::ArtKind::CompoundPath)) {
        return std::nullopt;
    }
    return r;
}

std::vector<host::SegPoint> toHostPoints(std::span<const ArtboardSegPoint> points) {
    std::vector<host::SegPoint> out;
    out.reserve(points.size());
    for (const ArtboardSegPoint& s : points) {
        out.push_back(toHost(s));
    }
    return out;
}

std::vector<ArtboardSegPoint> fromHostPoints(const std::vector<host::SegPoint>& points) {
    std::vector<ArtboardSegPoint> out;
    out.reserve(points.size());
    for (const host::SegPoint& s : points) {
        out.push_back(fromHost(s));
    }
    return out;
}

} // namespace

bool ArtPath::closed() const {
    const auto r = resolvePath(art);
    return r && r->doc().closed(r->art);
}

bool ArtPath::setClosed(bool value) {
    const auto r = resolvePath(art);
    return r && r->doc().setClosed(r->art, value);
}

std::size_t ArtPath::segPointCount() const {
    const auto r = resolvePath(art);
    return r ? r->doc().segPointCount(r->art) : 0;
}

bool ArtPath::setSegPointCount(std::size_t count) {
    const auto r = resolvePath(art);
    return r && r->doc().setSegPointCount(r->art, count);
}

std::vector<ArtboardSegPoint> ArtPath::segPointsRange(std::size_t start, std::size_t count) const {
    const auto r = resolvePath(art);
    return r ? fromHostPoints(r->doc().segPointsRange(r->art, start, count))
             : std::vector<ArtboardSegPoint>{};
}

std::vector<ArtboardSegPoint> ArtPath::segPointsRangeWrapped(std::size_t start,
                                                             std::size_t count) const {
    const auto r = resolvePath(art);
    if (!r) {
        return {};
    }
    const std::vector<host::SegPoint> all = r->doc().segPoints(r->art);
    if (all.empty()) {
        return {};
    }
    // Clamping to the path size keeps a large count from repeating points. A 5-point path read
    // from 3 with count 4 gives points 3, 4, 0, 1, and count 32000 gives each point once.
    const std::size_t n = std::min(count, all.size());
    std::vector<ArtboardSegPoint> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(fromHost(all[(start + i) % all.size()]));
    }
    return out;
}

bool ArtPath::setSegPoints(std::size_t start, std::span<const ArtboardSegPoint> points) {
    const auto r = resolvePath(art);
    return r && r->doc().setSegPoints(r->art, start, toHostPoints(points));
}

bool ArtPath::insertSegPoints(std::size_t at, std::span<const ArtboardSegPoint> points) {
    const auto r = resolvePath(art);
    return r && r->doc().insertSegPoints(r->art, at, toHostPoints(points));
}

bool ArtPath::appendSegPoints(std::span<const ArtboardSegPoint> points) {
    // Resolves twice. On art that is not a path the count is 0 and the insert then fails, so the
    // call still answers false.
    return insertSegPoints(segPointCount(), points);
}

bool ArtPath::removeSegPoints(std::size_t start, std::size_t count) {
    const auto r = resolvePath(art);
    return r && r->doc().removeSegPoints(r->art, start, count);
}

std::size_t ArtPath::bezierCount() const {
    const auto r = resolvePath(art);
    return r ? r->doc().bezierCount(r->art) : 0;
}

bool ArtPath::setBezierCount(std::size_t n) {
    const auto r = resolvePath(art);
    // An open path needs one more point than curves; a closed one needs as many points as curves,
    // since its closing curve returns to point 0.
    return r && r->doc().setSegPointCount(r->art, r->doc().closed(r->art) ? n : n + 1);
}

Bezier ArtPath::bezier(std::size_t k) const {
    const auto r = resolvePath(art);
    const auto c = r ? r->doc().bezier(r->art, k) : std::nullopt;
    if (!c) {
        return {};
    }
    return {fromHost(c->p0), fromHost(c->p1), fromHost(c->p2), fromHost(c->p3)};
}

bool ArtPath::removeBeziers(std::size_t start, std::size_t count) {
    const auto r = resolvePath(art);
    if (!r) {
        return false;
    }
    const std::size_t curves = r->doc().bezierCount(r->art);
    // Tested as count > curves - start rather than start + count > curves so the sum cannot
    // overflow.
    if (start > curves || count > curves - start) {
        return false;
    }
    // Checked before the point count is read, so an empty path never reaches points - 1.
    if (count == 0) {
        return true;
    }
    const std::size_t points = r->doc().segPointCount(r->art);
    // Removing the first count points of an open path makes old point count the new start: with 5
    // points, (0, 2) keeps points 2 to 4.
    if (start == 0 && !r->doc().closed(r->art)) {
        return r->doc().removeSegPoints(r->art, 0, count);
    }
    // Point start + count may be the closing curve's end, point 0: it stays.
    const std::size_t last = std::min(start + count, points - 1);
    // On an open 5-point path (4 curves), start 1 count 2 removes points 2 and 3, so point 1 joins
    // point 4. Start 3 count 1 gives last = min(4, 4) = 4 and trims point 4.
    return r->doc().removeSegPoints(r->art, start + 1, last - start);
}

bool ArtPath::setBezierSegPoints(std::size_t start, std::span<const ArtboardSegPoint> points) {
    return setSegPoints(start, points);
}

std::optional<std::size_t> ArtPath::splitSegment(std::size_t k, double t) {
    const auto r = resolvePath(art);
    return r ? r->doc().splitSegment(r->art, k, t) : std::nullopt;
}

bool ArtPath::reverse() {
    const auto r = resolvePath(art);
    return r && r->doc().reversePath(r->art);
}

double ArtPath::length() const {
    const auto r = resolvePath(art);
    return r ? r->doc().pathLength(r->art) : 0.0;
}

std::optional<std::pair<ArtboardPoint, ArtboardPoint>> ArtPath::endPoints() const {
    const auto r = resolvePath(art);
    const auto ends = r ? r->doc().endPoints(r->art) : std::nullopt;
    if (!ends) {
        return std::nullopt;
    }
    return std::pair{fromHost(ends->first), fromHost(ends->second)};
}

bool ArtPath::containsPoint(ArtboardPoint p) const {
    const auto r = resolvePath(art);
    return r && r->doc().containsPoint(r->art, toHost(p));
}

bool ArtPath::isFourCurveRound() const {
    const auto r = resolvePath(art);
    return r && r->doc().isFourCurveRound(r->art);
}

bool ArtPath::allSegPointsSelected() const {
    const auto r = resolvePath(art);
    return r && r->doc().allSegPointsSelected(r->art);
}

std::uint8_t ArtPath::segPointSelection(std::size_t i) const {
    const auto r = resolvePath(art);
    return r ? r->doc().segPointSelection(r->art, i) : 0;
}

PathStyle ArtPath::style() const {
    const auto r = resolvePainted(art);
    // When no style is found, a default PathStyle is returned rather than a failure.
    const host::PathStyle* s = r ? r->doc().findStyle(r->art) : nullptr;
    return s != nullptr ? fromHost(*s) : PathStyle();
}

FillStyle ArtPath::fillStyle() const {
    const auto r = resolvePainted(art);
    const host::PathStyle* s = r ? r->doc().findStyle(r->art) : nullptr;
    // Only painted and color are copied, so the stroke is never converted.
    FillStyle fill;
    if (s != nullptr) {
        fill.painted = s->fill.painted;
        fill.color = fromHost(s->fill.color);
    } else {
        fill = PathStyle().fill;
    }
    return fill;
}

bool ArtPath::setStyle(const PathStyle& value) {
    const auto r = resolvePainted(art);
    return r && r->doc().setStyle(r->art, toHost(value));
}

bool ArtPath::setWinding(int value) {
    // Winding goes through resolvePath, so compound paths are refused here even though setStyle
    // accepts them.
    const auto r = resolvePath(art);
    return r && r->doc().setWinding(r->art, value);
}

bool ArtPath::setStartSegPoint(std::size_t i) {
    const auto r = resolvePath(art);
    return r && r->doc().setStartSegPoint(r->art, i);
}

} // namespace hdi::core
