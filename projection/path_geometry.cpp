/*
 * Answers geometry questions about segment-point paths for tools and projection operations:
 * joining and smoothing anchors, end directions, dominant edge directions, tangent arcs, tangent
 * points, selection bounds and fill turns. Most functions stand alone. The tangent-point search is
 * the involved one. findTangentPoint settles whether the hit already is a tangent and which sense
 * of the tangent to compare with, then runs walk forward and, failing that, backward. walk steps
 * along curves through bezierOf and bezierLength and passes each sample to judge, which shares the
 * best angle so far with it.
 */
#include "projection/path_geometry.h"

#include "projection/angle_snap.h"
#include "projection/bezier_eval.h"
#include "projection/degree_trig.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace kyn {

namespace {

using hdi::core::Angle;
using hdi::core::ArtboardPoint;
using hdi::core::ArtboardRect;
using hdi::core::ArtboardSegPoint;

const Angle kQuarterTurn = Angle::fromDegrees(90.0);
const Angle kHalfTurn = Angle::fromDegrees(180.0);

// Whether two directions lie along one line within tol: a line's two senses, such as the +90
// and -90 degrees of opposite upright edges, are one direction.
bool alongOneLine(Angle a, Angle b, Angle tol) noexcept {
    // The second test joins opposite senses: with tol 1 degree, folded directions 89.5 and -89.8
    // are 179.3 apart, 0.7 short of a half turn, so they count as one line.
    const Angle apart = a.absDifference(b);
    return apart < tol || kHalfTurn - apart < tol;
}

bool allFinite(std::initializer_list<double> values) noexcept {
    for (const double v : values) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

// Into [0, 360).
double wrapDegrees(double degrees) noexcept {
    // fmod keeps the sign of its input, so -30 stays -30 and is lifted to 330. Adding a full turn
    // to a tiny negative remainder can round to exactly 360, which the return maps to 0.
    double r = std::fmod(degrees, kFullTurn);
    if (r < 0.0) {
        r += kFullTurn;
    }
    return r >= kFullTurn ? 0.0 : r;
}

// The tangent walk. A walk starts at the hit and samples the path every `step` points in one
// sense, judging each sample X by the angle between the path's tangent at X and the line X -> p.
// A walk running against the path's sense compares with tangents turned by 180 degrees.
struct Walk {
    // points views the caller's segment points, which must outlive the walk. start bounds every
    // later sample: an angle above it ends the walk as not found.
    std::span<const ArtboardSegPoint> points;
    std::size_t curves = 0;
    bool closed = false;
    ArtboardPoint p;
    bool reversed = false;
    double step = 0.0;
    Angle tolerance;
    Angle start; // the angle at the hit
};

struct WalkEnd {
    bool found = false;
    std::size_t curve = 0;
    double t = 0.0;
    ArtboardPoint point;
};

enum class Sense { Forward, Backward };

// Judges the sample at (curve, t). Returns the end of the walk, or nothing to go on; best is
// the sample with the smallest angle so far.
std::optional<WalkEnd> judge(const Walk& w, const CubicBezier& c, std::size_t curve, double t,
                             Angle& best, WalkEnd& bestSample) noexcept {
    const ArtboardPoint x = bezierPoint(c, t);
    Angle tangent = bezierTangent(c, t);
    // This keeps the comparison in the sense findTangentPoint chose at the hit.
    if (w.reversed) {
        tangent += kHalfTurn;
    }
    const Angle delta = tangent.absDifference(x.angleTo(w.p));
    if (delta > w.start) {
        return WalkEnd{false, curve, t, x};
    }
    if (delta < w.tolerance) {
        return WalkEnd{true, curve, t, x};
    }
    if (delta > best) {
        return bestSample;
    }
    best = delta;
    bestSample = WalkEnd{true, curve, t, x};
    return std::nullopt;
}

WalkEnd walk(const Walk& w, const CurveHit& hit, Sense sense) noexcept {
    std::size_t s = hit.curve;
    double t = hit.t;
    CubicBezier c = bezierOf(w.points, s);
    double len = bezierLength(c);
    Angle best = w.start;
    WalkEnd bestSample{true, s, t, hit.point};
    const WalkEnd notFound{false, s, t, hit.point};

    for (int round = 0; round < kTangentWalkSamples; ++round) {
        bool changeCurve = !(w.step < len);
        if (!changeCurve) {
            // Each round moves about step points along the curve. With step 0.1 on a curve 50
            // long, t changes by 0.002.
            t += sense == Sense::Forward ? w.step / len : -w.step / len;
            changeCurve = sense == Sense::Forward ? t >= 1.0 : t < 0.0;
        }
        if (changeCurve) {
            // Curves of length 0 are passed over; each one passed costs a round, so a path of
            // nothing but points still ends.
            do {
                if (sense == Sense::Forward) {
                    // Running forward off the last curve ends an open path on its end anchor,
                    // found. A closed path wraps to curve 0.
                    if (s + 1 >= w.curves) {
                        if (!w.closed) {
                            return WalkEnd{true, s, 1.0, c.p3};
                        }
                        s = 0;
                    } else {
                        ++s;
                    }
                } else {
                    if (s == 0) {
                        if (!w.closed) {
                            return WalkEnd{true, 0, 0.0, w.points[0].p};
                        }
                        s = w.curves - 1;
                    } else {
                        --s;
                    }
                }
                c = bezierOf(w.points, s);
                len = bezierLength(c);
            } while (len == 0.0 && ++round < kTangentWalkSamples);
            // The walk ends not found on a straight curve, or on a zero-length one left when the
            // rounds ran out.
            if (len == 0.0 || isStraightBezier(c)) {
                return notFound;
            }
            // A backward walk enters one step before the curve's end. On a curve shorter than one
            // step it enters at 0, and the next round moves on.
            t = sense == Sense::Forward ? 0.0 : std::max(0.0, 1.0 - w.step / len);
        }
        if (const auto end = judge(w, c, s, t, best, bestSample)) {
            return *end;
        }
    }
    return notFound;
}

} // namespace

ArtboardPoint midpoint(ArtboardPoint a, ArtboardPoint b) noexcept {
    return (a + b) * 0.5;
}

ArtboardSegPoint segPointFromHandles(const ArtboardSegPoint& a,
                                     const ArtboardSegPoint& b) noexcept {
    ArtboardSegPoint out;
    out.p = midpoint(a.p, b.p);
    // A handle is treated as retracted only when both points have it retracted. Otherwise b's
    // in-handle and a's out-handle are taken as they are.
    const bool noIn = a.in == a.p && b.in == b.p;
    const bool noOut = a.out == a.p && b.out == b.p;
    out.in = noIn ? out.p : b.in;
    out.out = noOut ? out.p : a.out;
    out.corner = false;
    return out;
}

void joinTangentAngles(ArtboardSegPoint& point, double toleranceDegrees) noexcept {
    if (point.in == point.p || point.out == point.p) {
        return;
    }
    const Angle incoming = point.in.angleTo(point.p).normalized();
    const Angle outgoing = point.p.angleTo(point.out).normalized();
    // Example: an incoming direction of 0 and an outgoing one of 8 degrees bend 8, a quarter of
    // which is 2. With a tolerance of 2 the point is smoothed.
    const double quarterBend = incoming.absDifference(outgoing).asDegrees() / 2.0 / 2.0;
    if (std::fabs(quarterBend) > toleranceDegrees) {
        return;
    }
    const Angle line = point.in.angleTo(point.out);
    const double inLength = point.p.distanceTo(point.in);
    const double outLength = point.p.distanceTo(point.out);
    // The in-handle goes opposite the in -> out line and the out-handle along it, so both are
    // collinear through the anchor.
    point.in = point.p.movedPolar(inLength, line + kHalfTurn);
    point.out = point.p.movedPolar(outLength, line);
    point.corner = false;
}

std::optional<Angle> pathEndDirection(std::span<const ArtboardSegPoint> points,
                                      bool closed) noexcept {
    const std::size_t n = bezierCount(points.size(), closed);
    if (n == 0) {
        return std::nullopt;
    }
    // bezierCount gives 0 for too few points, and that case has returned above.
    return bezierTangent(bezierOf(points, n - 1), 1.0);
}

std::optional<PathEndDirections> pathEndSegments(std::span<const ArtboardSegPoint> points,
                                                 bool closed) noexcept {
    const std::optional<Angle> end = pathEndDirection(points, closed);
    if (!end) {
        return std::nullopt;
    }
    return PathEndDirections{bezierTangent(bezierOf(points, 0), 0.0), *end};
}

int classifyRightAngle(Angle a) noexcept {
    const auto near = [a](double degrees) {
        return a.absDifference(Angle::fromDegrees(degrees)).asDegrees() <= kRightAngleTolerance;
    };
    if (near(0.0) || near(180.0)) {
        return 0;
    }
    if (near(90.0)) {
        return -1;
    }
    if (near(270.0)) {
        return 1;
    }
    // The level test comes first. Past the tolerance, 45 degrees gives -1 and 200 gives 1.
    return a.isInFirstQuadrant() || a.isInSecondQuadrant() ? -1 : 1;
}

std::optional<EdgeAngles> measureEdgeAngles(std::span<const ArtboardSegPoint> points, bool closed,
                                            double pathLength, double toleranceDegrees) noexcept {
    if (points.size() > kEdgeMeasureMaxPoints) {
        points = points.first(kEdgeMeasureMaxPoints);
    }
    // Edges run anchor to anchor, ignoring handles. For a path 600 long, an edge must exceed 10.
    const double threshold = pathLength / kEdgeMeasureLengthDivisor;
    struct Edge {
        double length;
        Angle direction;
    };
    std::vector<Edge> edges;
    const auto add = [&](ArtboardPoint from, ArtboardPoint to) {
        const double length = from.distanceTo(to);
        if (length > threshold) {
            edges.push_back({length, from.angleTo(to).lineDirectionHalfPi()});
        }
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        add(points[i].p, points[i + 1].p);
    }
    // An open path has no edge from its last anchor back to its first.
    if (closed && points.size() > 1 && points.front().corner && points.back().corner) {
        add(points.back().p, points.front().p);
    }
    if (edges.size() < 2) {
        return std::nullopt;
    }

    const Edge* first = &edges.front();
    for (const Edge& e : edges) {
        // Strict comparison keeps the earliest of equal-length edges.
        if (e.length > first->length) {
            first = &e;
        }
    }
    const Angle tol = Angle::fromDegrees(toleranceDegrees);
    const Edge* second = nullptr;
    for (const Edge& e : edges) {
        // Edges along first's line, in either sense, are skipped, so second always has a different
        // direction.
        if (!alongOneLine(e.direction, first->direction, tol) &&
            (second == nullptr || e.length > second->length)) {
            second = &e;
        }
    }
    if (second == nullptr) {
        return std::nullopt;
    }
    return EdgeAngles{first->direction, second->direction};
}

std::optional<TangentArc> tangentArc(Angle direction, ArtboardPoint start, ArtboardPoint end,
                                     double snapDegrees, double radius) noexcept {
    if (!allFinite({direction.asRadians(), start.x, start.y, end.x, end.y, snapDegrees, radius}) ||
        radius < 0.0 || start == end) {
        return std::nullopt;
    }
    // N points to the clockwise side of the direction; g is the chord's angle from N.
    const Angle n = direction - kQuarterTurn;
    // g near 0 puts the chord square to the direction on the clockwise side. g near 90 puts it
    // along the direction. Neither fits a circle.
    const Angle g = start.angleTo(end).absDifference(n);
    if (g.asRadians() <= hdi::core::kTrigTolerance ||
        std::fabs((g - kQuarterTurn).asRadians()) <= hdi::core::kTrigTolerance) {
        return std::nullopt;
    }
    TangentArc arc;
    arc.radius = radius;
    if (radius == 0.0) {
        // The chord subtends 2 * theta at the centre, with theta = 90 - g.
        const Angle theta = (kHalfTurn - g * 2.0) / 2.0;
        arc.radius =
            std::fabs((start.distanceTo(end) / 2.0) / theta.sin(hdi::core::kTrigTolerance));
        if (!std::isfinite(arc.radius)) {
            return std::nullopt;
        }
    }
    arc.clockwise = liesClockwiseOf(end, start, direction);
    // The centre lies radius along n on the clockwise side and radius against n otherwise.
    arc.center = start.movedPolar(arc.clockwise ? arc.radius : -arc.radius, n);

    double turn = (arc.center.angleTo(end) - arc.center.angleTo(start)).asDegrees();
    arc.end = end;
    if (snapDegrees != 0.0) {
        turn = snapAngleToIncrement(turn, direction.asDegrees(), snapDegrees, snapDegrees);
        // Snapping changes the turn, so the end moves to start turned by the snapped turn about
        // the centre.
        arc.end = start.rotated(arc.center, Angle::fromDegrees(turn));
    }
    // The plain difference of two directions may be the arc's turn less or more one full turn;
    // the sweep is the turn in the arc's own sense.
    arc.sweep = wrapDegrees(arc.clockwise ? -turn : turn);
    return arc;
}

double clampStepDist(double stepDist) noexcept {
    // This check is needed because std::clamp would pass NaN through. Infinities clamp to the
    // bounds.
    if (std::isnan(stepDist)) {
        return kDefaultStepDist;
    }
    return std::clamp(stepDist, kMinStepDist, kMaxStepDist);
}

TangentPoint findTangentPoint(ArtboardPoint p, std::span<const ArtboardSegPoint> points,
                              bool closed, const CurveHit& hit, double snapDist,
                              double stepDist) noexcept {
    const std::size_t curves = bezierCount(points.size(), closed);
    // The negated test also rejects a NaN t.
    if (hit.curve >= curves || !(hit.t >= 0.0 && hit.t <= 1.0)) {
        return {false, 0.0, hit.point};
    }
    // Curve 2 at t 0.25 gives location 2.25.
    const TangentPoint notFound{false, static_cast<double>(hit.curve) + hit.t, hit.point};
    // The negated test also treats a NaN distance as too close.
    if (!(p.distanceTo(hit.point) >= snapDist)) {
        return notFound;
    }

    Walk w;
    w.points = points;
    w.curves = curves;
    w.closed = closed;
    w.p = p;
    w.step = clampStepDist(stepDist);
    // A step of 0.1 gives a tolerance of 0.01 degrees.
    w.tolerance = Angle::fromDegrees(w.step * kTangentToleranceDegreesPerStep);

    const CubicBezier c = bezierOf(points, hit.curve);
    const Angle toP = hit.point.angleTo(p);
    Angle tangent = bezierTangent(c, hit.t);
    // Comparing with the tangent sense that faces p keeps start at or below a quarter turn.
    if (toP.absDifference(tangent) > kQuarterTurn) {
        w.reversed = true;
        tangent += kHalfTurn;
    }
    w.start = toP.absDifference(tangent);
    if (toP.equalWithin(tangent, w.tolerance)) {
        return {true, notFound.location, hit.point};
    }
    if (isStraightBezier(c)) {
        return notFound;
    }

    WalkEnd end = walk(w, hit, Sense::Forward);
    if (!end.found) {
        end = walk(w, hit, Sense::Backward);
    }
    if (!end.found) {
        return notFound;
    }
    return {true, static_cast<double>(end.curve) + end.t, end.point};
}

std::optional<ArtboardRect> selectionUnion(std::span<const ArtboardRect> bounds) noexcept {
    ArtboardRect u;
    for (const ArtboardRect& b : bounds) {
        // While u has zero area and is centred on (0, 0), each bounds replaces it rather than
        // being united with it, so the union does not stretch to the origin.
        u = u.area() == 0.0 && u.center() == ArtboardPoint{} ? b : u.united(b);
    }
    if (u.area() == 0.0) {
        return std::nullopt;
    }
    return u.normalized();
}

bool fillFollowsTransform(hdi::core::ColorType fill) noexcept {
    return fill == hdi::core::ColorType::Pattern || fill == hdi::core::ColorType::Gradient;
}

hdi::core::TransformMatrix turnAboutMatrix(Angle angle, ArtboardPoint pivot) noexcept {
    // Moving the pivot to the origin, turning there and moving back leaves the pivot fixed.
    hdi::core::TransformMatrix m = hdi::core::TransformMatrix::translation(-pivot.x, -pivot.y);
    m.appendRotate(angle);
    m.appendTranslate(pivot.x, pivot.y);
    return m;
}

} // namespace kyn
