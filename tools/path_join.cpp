/*
 * Works out joins of two open paths on their anchor lists alone. findJoinEnds picks the nearest
 * pair of ends within the distance and refuses a joint that turns more than the limit.
 * joinPathPoints reverses the lists so that the first path's end meets the second path's start,
 * then appendPathAnchors merges the meeting anchors and caps the anchor count. mergeStraightEnd is
 * a separate step that drops an anchor left between two nearly aligned straight segments.
 */
#include "tools/path_join.h"

#include "projection/bezier_eval.h"
#include "projection/path_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kyn {

using hdi::core::Angle;
using hdi::core::ArtboardPoint;
using hdi::core::ArtboardSegPoint;

namespace {

// Curve k of an open path runs from point k to point k + 1; the straight test and the end
// directions are the projection core's, so that a retracted handle or a chord of length 0 is
// judged the same way everywhere.
bool isStraightCurve(const ArtboardSegPoint& a, const ArtboardSegPoint& b) noexcept {
    // The cubic's control points run from anchor a through its out handle and b's in handle to
    // anchor b.
    return isStraightBezier(CubicBezier{a.p, a.out, b.in, b.p});
}

// The start and end directions of an open path; both 0 for a path without curves.
PathEndDirections endDirections(std::span<const ArtboardSegPoint> points) noexcept {
    return pathEndSegments(points, false).value_or(PathEndDirections{});
}

} // namespace

std::vector<ArtboardSegPoint> reversedSegPoints(std::span<const ArtboardSegPoint> points) {
    std::vector<ArtboardSegPoint> out;
    out.reserve(points.size());
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        // Running backwards, each anchor's out handle becomes its in handle and the reverse; the
        // corner flag stays with the anchor.
        out.push_back({it->p, it->out, it->in, it->corner});
    }
    return out;
}

double joinTurnAngle(std::span<const ArtboardSegPoint> first,
                     std::span<const ArtboardSegPoint> second, EndPair pair) noexcept {
    const PathEndDirections a = endDirections(first);
    const PathEndDirections b = endDirections(second);
    const Angle as = a.start;
    const Angle ae = a.end;
    const Angle bs = b.start;
    const Angle be = b.end;
    Angle r;
    // Each case turns the paths so that the first path's end meets the second path's start.
    // Reversing a path adds pi to the direction at its end, which is why pi appears only when
    // exactly one path is reversed.
    switch (pair) {
    case EndPair::StartStart:
        r = (bs + Angle::pi()) - as;
        break;
    case EndPair::EndStart:
        r = bs - ae;
        break;
    case EndPair::StartEnd:
        r = be - as;
        break;
    case EndPair::EndEnd:
        r = (be + Angle::pi()) - ae;
        break;
    case EndPair::None:
        // 360 lies above every result of the other cases, which are at most 180 after normalising.
        return 360.0;
    }
    // Truncation goes toward zero before the absolute value, so -170.6 degrees gives 170.
    return std::fabs(std::trunc(r.normalizedPlusMinusPi().asDegrees()));
}

EndPair findJoinEnds(std::span<const ArtboardSegPoint> first,
                     std::span<const ArtboardSegPoint> second, double distance,
                     double turnLimit) noexcept {
    if (first.empty() || second.empty()) {
        return EndPair::None;
    }
    const ArtboardPoint a0 = first.front().p;
    const ArtboardPoint a1 = first.back().p;
    const ArtboardPoint b0 = second.front().p;
    const ArtboardPoint b1 = second.back().p;
    // The order of the distances matches EndPair codes 1 to 4.
    const std::array<double, 4> distances = {a0.distanceTo(b0), a1.distanceTo(b0),
                                             a0.distanceTo(b1), a1.distanceTo(b1)};
    // min_element keeps the first of equal values, so the earlier code wins a tie.
    const auto nearest = std::min_element(distances.begin(), distances.end());
    // Written as a negation so that a NaN distance is also refused.
    if (!(*nearest <= distance)) {
        return EndPair::None;
    }
    // Index 0 to 3 maps to codes 1 to 4; for example, the nearest at index 2 (first start to
    // second end) gives StartEnd.
    const auto pair = static_cast<EndPair>(1 + (nearest - distances.begin()));
    // Only the nearest pair is checked; a farther pair with a gentler turn is never tried.
    if (joinTurnAngle(first, second, pair) > turnLimit) {
        return EndPair::None;
    }
    return pair;
}

std::optional<std::vector<ArtboardSegPoint>>
appendPathAnchors(std::span<const ArtboardSegPoint> first, std::span<const ArtboardSegPoint> second,
                  double smoothing, double distance, double collinear) {
    std::vector<ArtboardSegPoint> a(first.begin(), first.end());
    std::vector<ArtboardSegPoint> b(second.begin(), second.end());

    bool isCollinear = false;
    // Each list needs two anchors to have a last or first curve to compare.
    if (a.size() >= 2 && b.size() >= 2) {
        const ArtboardSegPoint& a0 = a[a.size() - 2];
        const ArtboardSegPoint& a1 = a.back();
        const ArtboardSegPoint& b0 = b[0];
        const ArtboardSegPoint& b1 = b[1];
        if (isStraightCurve(a0, a1) && isStraightCurve(b0, b1) &&
            a1.p.equalWithin(b0.p, distance)) {
            isCollinear =
                a0.p.angleTo(a1.p).equalWithin(b0.p.angleTo(b1.p), Angle::fromDegrees(collinear));
        }
    }

    // Both meeting anchors take the first path's in handle and the second path's out handle before
    // being merged into one smooth anchor.
    if (!a.empty() && !b.empty() && a.back().p.distanceTo(b.front().p) <= distance) {
        ArtboardSegPoint& last = a.back();
        ArtboardSegPoint& firstOfB = b.front();
        last.out = firstOfB.out;
        firstOfB.in = last.in;
        last.corner = false;
        firstOfB.corner = false;
        ArtboardSegPoint merged = segPointFromHandles(last, firstOfB);
        joinTangentAngles(merged, smoothing);
        // The first path's last anchor is always dropped. The merged anchor takes the second's
        // first place, or in the collinear case the shared anchor goes entirely and the two
        // straight segments become one.
        a.pop_back();
        if (isCollinear) {
            b.erase(b.begin());
        } else {
            b.front() = merged;
        }
    }

    // Checked before inserting, so a refusal returns no partial list; for example, 20000 and 12001
    // anchors give 32001 and are refused.
    if (a.size() + b.size() > kMaxJoinedAnchors) {
        return std::nullopt;
    }
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

PathJoin joinPathPoints(std::span<const ArtboardSegPoint> first,
                        std::span<const ArtboardSegPoint> second,
                        const JoinTolerances& tolerances) {
    PathJoin join;
    join.pair = findJoinEnds(first, second, tolerances.distance, tolerances.turnLimit);
    if (join.pair == EndPair::None) {
        return join;
    }
    // The first path is reversed when it meets at its start (pairs 1 and 3), the second when it
    // meets at its end (pairs 3 and 4).
    join.reverseFirst = join.pair == EndPair::StartStart || join.pair == EndPair::StartEnd;
    join.reverseSecond = join.pair == EndPair::StartEnd || join.pair == EndPair::EndEnd;
    const std::vector<ArtboardSegPoint> a =
        join.reverseFirst ? reversedSegPoints(first)
                          : std::vector<ArtboardSegPoint>(first.begin(), first.end());
    const std::vector<ArtboardSegPoint> b =
        join.reverseSecond ? reversedSegPoints(second)
                           : std::vector<ArtboardSegPoint>(second.begin(), second.end());
    std::optional<std::vector<ArtboardSegPoint>> joined =
        appendPathAnchors(a, b, tolerances.smoothing, tolerances.distance, tolerances.collinear);
    // The pair and reverse flags stay set on refusal, so the caller still knows which paths to
    // reverse.
    if (!joined) {
        join.status = JoinStatus::TooManyPoints;
        return join;
    }
    join.status = JoinStatus::Joined;
    join.points = std::move(*joined);
    return join;
}

bool mergeStraightEnd(std::vector<ArtboardSegPoint>& points) {
    // More than one curve: at least three anchors.
    if (points.size() < 3) {
        return false;
    }
    // n is the last anchor's index; the curve from n - 2 to n - 1 is the second-to-last.
    const std::size_t n = points.size() - 1;
    if (!isStraightCurve(points[n - 2], points[n - 1])) {
        return false;
    }
    // The last curve's direction is taken anchor to anchor, ignoring its handles.
    const Angle before = points[n - 2].p.angleTo(points[n - 1].p);
    const Angle after = points[n - 1].p.angleTo(points[n].p);
    if (!before.equalWithin(after, Angle::fromDegrees(kStraightContinuationDegrees))) {
        return false;
    }
    // Only the middle anchor is removed; its neighbours keep their handles.
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(n - 1));
    return true;
}

} // namespace kyn
