/*
 * Checks the cubic Bézier and path helpers in host against values that can be worked out
 * separately. Single curves come from small builders: a constant-speed line, a quarter circle, and
 * a line that doubles back. Their arc lengths are compared with a fine polyline, a long-double
 * Gauss-Legendre sum, or exact sums of straight runs. The path tests take segment-point lists from
 * kyn::test::polyline and kyn::test::circle and check curve counting with wrap-around, path
 * length, signed area and odd-crossing containment.
 */
#include "tests/support/host_paths.h"
#include "tests/support/near.h"

#include "host/bezier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using host::Cubic;
using host::SegPoint;
using host::Vec2;
using kyn::test::isNear;

// Used for the quarter-circle length and the circle's enclosed area, each compared within a
// tolerance.
constexpr double kPi = 3.14159265358979323846;

// A straight segment with handles on the thirds, so that t runs at constant speed.
Cubic line(Vec2 a, Vec2 b) {
    // With handles at a third and two thirds, the control values along the chord are 0, 1, 2 and 3
    // thirds, so B(t) = a + t(b - a) exactly. For a = (0, 0) and b = (3, 0), B(0.5).x = 3 * 0.5 =
    // 1.5.
    return {a, host::lerp(a, b, 1.0 / 3.0), host::lerp(a, b, 2.0 / 3.0), b};
}

// Quarter circle of radius r about the origin from (r, 0) to (0, r).
Cubic quarter(double r) {
    // The first handle lies straight past the start in +y and the second straight past the end in
    // +x, so the end tangents are +y and -x, as a circle's are.
    return {{r, 0.0}, {r, host::kCircleKappa * r}, {host::kCircleKappa * r, r}, {0.0, r}};
}

// Arc length by a fine polyline: an independent estimate.
double polylineLength(const Cubic& c, int steps) {
    double sum = 0.0;
    Vec2 prev = host::pointAt(c, 0.0);
    for (int i = 1; i <= steps; ++i) {
        const Vec2 p = host::pointAt(c, double(i) / steps);
        sum += host::distance(prev, p);
        prev = p;
    }
    return sum;
}

TEST(Bezier, StraightSegmentLengthIsTheChordWhateverTheHandles) {
    const Vec2 a{10.0, 20.0};
    const Vec2 b{13.0, 24.0};
    // The chord from (10, 20) to (13, 24) is (3, 4), of length 5. With handles on the anchors the
    // speed falls to zero at both ends, so that form gets the looser 1e-9.
    EXPECT_TRUE(isNear(host::arcLength(line(a, b)), 5.0, 1e-12));
    EXPECT_TRUE(isNear(host::arcLength(Cubic{a, a, b, b}), 5.0, 1e-9));
}

// Arc length by composite 3-point Gauss-Legendre on 20000 equal spans in long double: an
// independent reference far finer than any length rule. A cusp at t = 1/2 falls on a span end.
double fineLength(const Cubic& c) {
    // With an even span count, span 10000 starts exactly at t = 1/2, and Gauss nodes lie strictly
    // inside each span. The speed is therefore never sampled at the cusp, where it is zero and not
    // smooth.
    constexpr int kSpans = 20000;
    // sqrt(0.6) is the outer node of 3-point Gauss-Legendre on [-1, 1]; the outer nodes weigh 5/9
    // and the centre 8/9.
    const long double node = std::sqrt(0.6L);
    auto speed = [&](long double t) {
        const long double s = 1.0L - t;
        long double v[2];
        const double p[4][2] = {
            {c.p0.x, c.p0.y}, {c.p1.x, c.p1.y}, {c.p2.x, c.p2.y}, {c.p3.x, c.p3.y}};
        for (int k = 0; k < 2; ++k) {
            // The derivative of the cubic per coordinate, 3[(1 - t)^2 (p1 - p0) + 2(1 - t)t (p2 -
            // p1) + t^2 (p3 - p2)], with each control point widened to long double before
            // subtracting.
            v[k] = 3.0L * (s * s * ((long double)p[1][k] - p[0][k]) +
                           2.0L * s * t * ((long double)p[2][k] - p[1][k]) +
                           t * t * ((long double)p[3][k] - p[2][k]));
        }
        return std::sqrt(v[0] * v[0] + v[1] * v[1]);
    };
    long double sum = 0.0L;
    for (int i = 0; i < kSpans; ++i) {
        // Half the span width maps [-1, 1] onto the span, so it scales both the node offsets and
        // the weighted sum.
        const long double half = 0.5L / kSpans;
        const long double mid = (i + 0.5L) / kSpans;
        sum += half *
               (8.0L * speed(mid) + 5.0L * speed(mid - half * node) +
                5.0L * speed(mid + half * node)) /
               9.0L;
    }
    return static_cast<double>(sum);
}

// A straight segment whose handles run past its anchors, so that it turns back twice on its
// line (at t = 1/4 and 3/4): its length is the sum of the three runs.
Cubic backAndForth(Vec2 origin, Vec2 direction) {
    // Along direction the control values are 0, 6, -4 and 2. The speed 3(32t^2 - 32t + 6) vanishes
    // at t = 1/4 and t = 3/4, where the position is 2 and 0. The curve therefore runs from 0 to 2,
    // back to 0, then out to 2 again, a length of 6 for a unit direction.
    return {origin, origin + direction * 6.0, origin + direction * -4.0, origin + direction * 2.0};
}
double backAndForthLength(const Cubic& c) {
    const Vec2 q1 = host::pointAt(c, 0.25);
    const Vec2 q3 = host::pointAt(c, 0.75);
    return host::distance(c.p0, q1) + host::distance(q1, q3) + host::distance(q3, c.p3);
}

TEST(Bezier, ArcLengthMatchesAFineReference) {
    const Vec2 slant{0.6, 0.8};
    const struct {
        const char* name;
        Cubic curve;
        double expected; // negative: take the fine reference
    } rows[] = {
        {"quarter circle", quarter(100.0), -1},
        {"shallow arc", Cubic{{0, 0}, {1, 0.2}, {2, 0.2}, {3, 0}}, -1},
        {"S-curve", Cubic{{0, 0}, {50, -40}, {50, 140}, {100, 100}}, -1},
        {"loop", Cubic{{0, 0}, {100, 100}, {0, 100}, {100, 0}}, -1},
        {"crossed handles", Cubic{{0, 0}, {3, -1}, {-1.5, 3.5}, {1.5, 2.5}}, -1},
        {"cusp at t = 1/2", Cubic{{0, 0}, {2, 2}, {-2, 2}, {4, 0}}, -1},
        {"near-cusp", Cubic{{0, 0}, {2, 2}, {-2, 2}, {4, 1e-3}}, -1},
        {"nearer cusp", Cubic{{0, 0}, {2, 2}, {-2, 2}, {4, 1e-8}}, -1},
        {"handles on the anchors", Cubic{{1, 2}, {1, 2}, {4, 6}, {4, 6}}, 5.0},
        {"one handle on its anchor", Cubic{{0, 0}, {0, 0}, {10, 5}, {20, 0}}, -1},
        {"back and forth on a line", backAndForth({5, 5}, slant),
         backAndForthLength(backAndForth({5, 5}, slant))},
        {"all four points equal", Cubic{{7, 7}, {7, 7}, {7, 7}, {7, 7}}, 0.0},
        {"huge", Cubic{{1e7, 1e7}, {3e7, -1e7}, {-1.5e7, 4.5e7}, {2.5e7, 3.5e7}}, -1},
        {"tiny", Cubic{{1e-7, 1e-7}, {3e-7, -1e-7}, {-1.5e-7, 4.5e-7}, {2.5e-7, 3.5e-7}}, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A negative expected value selects the fine reference. The tolerance is 1e-9 of the
        // expected length, so for the row whose four points are equal it is 0 as well.
        const double expected = row.expected < 0 ? fineLength(row.curve) : row.expected;
        EXPECT_TRUE(isNear(host::arcLength(row.curve), expected, 1e-9 * expected));
    }
}

TEST(Bezier, QuarterCircleLengthAndBounds) {
    const Cubic q = quarter(100.0);
    const double len = host::arcLength(q);
    EXPECT_TRUE(isNear(len, polylineLength(q, 200000), 1e-6));
    // pi * 50 is a true quarter circle of radius 100; the tolerance of 0.03 is measured against
    // about 157.08.
    EXPECT_TRUE(isNear(len, kPi * 50.0, 0.03)); // the approximation is within 0.03% of a circle
    EXPECT_EQ(host::arcLength(q), len);         // deterministic to the bit

    const host::Rect r = host::bounds(q);
    EXPECT_TRUE(isNear(r.left, 0.0, 1e-12));
    EXPECT_TRUE(isNear(r.top, 0.0, 1e-12));
    EXPECT_TRUE(isNear(r.right, 100.0, 1e-12));
    EXPECT_TRUE(isNear(r.bottom, 100.0, 1e-12));
}

TEST(Bezier, BoundsAreTightNotTheControlPolygon) {
    // Symmetric bump: the top is B(0.5).y = 0.75 * -100, not the handles' -100.
    const Cubic bump{{0.0, 0.0}, {0.0, -100.0}, {100.0, -100.0}, {100.0, 0.0}};
    const host::Rect r = host::bounds(bump);
    // Left and right come from the anchors, because x runs 0, 0, 100, 100 and never leaves [0,
    // 100].
    EXPECT_TRUE(isNear(r.top, -75.0, 1e-12));
    EXPECT_TRUE(isNear(r.bottom, 0.0, 1e-12));
    EXPECT_TRUE(isNear(r.left, 0.0, 1e-12));
    EXPECT_TRUE(isNear(r.right, 100.0, 1e-12));
}

TEST(Bezier, SplitHalvesJoinExactlyAndFollowTheCurve) {
    const Cubic c{{0.0, 0.0}, {30.0, -80.0}, {90.0, 60.0}, {120.0, 10.0}};
    for (double t : {0.1, 0.37, 0.5, 0.9}) {
        SCOPED_TRACE(t);
        // The first half covers [0, t] and the second [t, 1], so their own parameter 0.5 lands at
        // t / 2 and at t + (1 - t) / 2 on the original. The joint and end anchors are compared
        // exactly.
        const auto [first, second] = host::split(c, t);
        EXPECT_EQ(first.p3, second.p0);
        EXPECT_EQ(first.p0, c.p0);
        EXPECT_EQ(second.p3, c.p3);
        EXPECT_TRUE(isNear(host::pointAt(first, 0.5), host::pointAt(c, t * 0.5), 1e-9));
        EXPECT_TRUE(isNear(host::pointAt(second, 0.5), host::pointAt(c, t + (1 - t) * 0.5), 1e-9));
        EXPECT_TRUE(
            isNear(host::arcLength(first) + host::arcLength(second), host::arcLength(c), 1e-9));
    }
}

TEST(Bezier, NearestPointOnALine) {
    const struct {
        const char* name;
        Cubic curve;
        Vec2 p;
        Vec2 point;
        double distance;
    } rows[] = {
        {"above the middle", line({0, 0}, {10, 0}), {3, 4}, {3, 0}, 4.0},
        {"retracted handles", Cubic{{0, 0}, {0, 0}, {10, 0}, {10, 0}}, {3, -4}, {3, 0}, 4.0},
        {"beyond the end", line({0, 0}, {10, 0}), {13, 4}, {10, 0}, 5.0},
        {"on the line", line({0, 0}, {10, 10}), {5, 5}, {5, 5}, 0.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The returned t must also reproduce the point through pointAt. For example, (13, 4)
        // projects past the end, so the nearest point is the anchor (10, 0), at distance sqrt(9 +
        // 16) = 5.
        const host::NearestPoint n = host::nearestPoint(row.curve, row.p);
        EXPECT_TRUE(isNear(n.point, row.point, 1e-9));
        EXPECT_TRUE(isNear(n.distance, row.distance, 1e-9));
        EXPECT_TRUE(isNear(host::pointAt(row.curve, n.t), n.point, 1e-12));
    }
}

TEST(Bezier, TangentIsTheDirectionOfMotionEvenWithRetractedHandles) {
    // With the handles on the anchors the derivative at t = 0 and t = 1 is zero, yet the tangent
    // must still point along +x with a y of exactly 0.
    const Cubic c{{0, 0}, {0, 0}, {10, 0}, {10, 0}};
    const Vec2 start = host::tangentAt(c, 0.0);
    const Vec2 end = host::tangentAt(c, 1.0);
    EXPECT_GT(start.x, 0.0);
    EXPECT_EQ(start.y, 0.0);
    EXPECT_GT(end.x, 0.0);
    EXPECT_EQ(end.y, 0.0);
    // Quarter circle from (r, 0) turning towards (0, r): moving down (+y) at the start.
    const Vec2 q = host::tangentAt(quarter(1.0), 0.0);
    // At t = 0 the direction is p1 - p0 = (0, kCircleKappa), so x is exactly 0.
    EXPECT_EQ(q.x, 0.0);
    EXPECT_GT(q.y, 0.0);
}

TEST(Bezier, StraightTest) {
    const struct {
        const char* name;
        Cubic curve;
        bool straight;
    } rows[] = {
        {"retracted handles", Cubic{{0, 0}, {0, 0}, {5, 5}, {5, 5}}, true},
        {"handles on the chord", line({0, 0}, {7, 3}), true},
        {"handle beyond the anchor on the line", Cubic{{0, 0}, {-2, 0}, {5, 0}, {10, 0}}, true},
        {"handle off by 1e-6", Cubic{{0, 0}, {3, 1e-6}, {6, 0}, {10, 0}}, false},
        {"quarter circle", quarter(1.0), false},
        {"point curve with a handle out", Cubic{{1, 1}, {2, 2}, {1, 1}, {1, 1}}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A handle lifted by 1e-6 must make the curve not straight. A handle behind its anchor on
        // the line still counts as straight. Coinciding anchors with one handle out count as not
        // straight.
        EXPECT_EQ(host::isStraight(row.curve), row.straight);
    }
}

TEST(Bezier, PathCurvesCountAndWrap) {
    const auto square = kyn::test::polyline({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    // An open path has one curve fewer than it has points, and a closed one adds a curve from the
    // last point back to the first. An empty path has none either way.
    EXPECT_EQ(host::curveCount(4, false), 3u);
    EXPECT_EQ(host::curveCount(4, true), 4u);
    EXPECT_EQ(host::curveCount(0, true), 0u);
    EXPECT_EQ(host::curveAt(square, 3).p3, (Vec2{0, 0}));
    // The square's sides are 10 each: three of them when open make 30, and four when closed make
    // 40.
    EXPECT_TRUE(isNear(host::pathLength(square, false), 30.0, 1e-9));
    EXPECT_TRUE(isNear(host::pathLength(square, true), 40.0, 1e-9));
}

TEST(Bezier, SignedAreaIsPositiveCounterClockwiseOnScreen) {
    // Down, right, up on screen (y grows down): counter-clockwise.
    const auto ccw = kyn::test::polyline({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    EXPECT_TRUE(isNear(host::signedArea(ccw), 100.0, 1e-9));
    const auto cw = kyn::test::polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_TRUE(isNear(host::signedArea(cw), -100.0, 1e-9));
    // The four-curve circle encloses a little more than pi r^2 (its radius overshoots by
    // at most 0.03%).
    const double a = host::signedArea(kyn::test::circle({50, 50}, 10.0));
    // A circle of radius 10 has area 100 pi. Either sign passes, and the tolerance is 0.1% of that
    // area.
    EXPECT_TRUE(isNear(std::abs(a), kPi * 100.0, kPi * 100.0 * 1e-3));
}

TEST(Bezier, PointInPathByOddCrossings) {
    const auto square = kyn::test::polyline({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    const auto round = kyn::test::circle({0, 0}, 10.0);
    // A notch: the ray from (1, 5) passes through the reflex vertex (5, 5) of this shape.
    const auto notch = kyn::test::polyline({{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}});
    const struct {
        const char* name;
        const std::vector<SegPoint>& path;
        Vec2 p;
        bool inside;
    } rows[] = {
        {"square centre", square, {5, 5}, true},
        {"square outside", square, {15, 5}, false},
        {"square left of it", square, {-5, 5}, false},
        {"ray through a vertex", square, {-5, 0}, false},
        {"circle centre", round, {0, 0}, true},
        {"circle corner of its box", round, {9, 9}, false},
        {"circle near the rim", round, {0, 9.9}, true},
        {"ray through a reflex vertex", notch, {1, 5}, true},
        {"inside the notch", notch, {8, 5}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(host::containsPoint(row.path, row.p), row.inside);
    }
}

} // namespace
