/*
 * Checks the cubic Bézier helpers against values worked out by hand: the point, tangent direction,
 * arc length and straightness of single curves, and how an open or closed list of segment points
 * is cut into curves. Arc length is also compared with polylineLength, a dense chord sum computed
 * separately from bezierLength. The tests share no state and may run in any order.
 */
#include "projection/bezier_eval.h"
#include "tests/support/near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using hdi::core::ArtboardPoint;
using hdi::core::ArtboardSegPoint;
using kyn::CubicBezier;
using kyn::test::isNear;
using kyn::test::isNearDegrees;

// The length of a dense polyline through the curve, as an independent measure.
double polylineLength(const CubicBezier& c) {
    // Every chord is shorter than or equal to its arc, so the sum can only fall short of the true
    // length, and 20000 steps keep that gap inside the 1e-4 tolerance used below.
    constexpr int kSteps = 20000;
    double sum = 0.0;
    ArtboardPoint prev = c.p0;
    for (int i = 1; i <= kSteps; ++i) {
        // The last step divides 20000 by 20000, so the walk ends on the curve's end point at t =
        // 1.
        const ArtboardPoint next = kyn::bezierPoint(c, static_cast<double>(i) / kSteps);
        sum += prev.distanceTo(next);
        prev = next;
    }
    return sum;
}

TEST(BezierEval, StraightLineWithHandlesOnIt) {
    // The four control points are evenly spaced on one line, so the curve moves at a constant rate
    // and t = 0.5 lands on the midpoint (15, 15).
    const CubicBezier line{{0, 0}, {10, 10}, {20, 20}, {30, 30}};
    EXPECT_TRUE(isNear(kyn::bezierPoint(line, 0.5), {15, 15}, 1e-12));
    // Down-right on the artboard is -45 degrees on screen.
    EXPECT_TRUE(isNearDegrees(kyn::bezierTangent(line, 0.3), -45.0, 1e-12));
    // The length of a straight curve is its chord: sqrt(30² + 30²) = sqrt(1800), about 42.43.
    EXPECT_TRUE(isNear(kyn::bezierLength(line), std::sqrt(1800.0), 1e-9));
    EXPECT_TRUE(kyn::isStraightBezier(line));
}

TEST(BezierEval, StraightTest) {
    struct Row {
        const char* name;
        CubicBezier c;
        bool straight;
    };
    // Handles lying on the line count as straight even beyond the end points, while a handle only
    // 1e-6 off the chord already counts as curved.
    const Row rows[] = {
        {"retracted handles", {{0, 0}, {0, 0}, {50, 0}, {50, 0}}, true},
        {"handles on the line beyond the ends", {{0, 0}, {-20, 0}, {80, 0}, {50, 0}}, true},
        {"one point", {{5, 5}, {5, 5}, {5, 5}, {5, 5}}, true},
        {"handle a hair off the chord", {{0, 0}, {10, 1e-6}, {40, 0}, {50, 0}}, false},
        {"arc", {{0, 0}, {0, -30}, {50, -30}, {50, 0}}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(kyn::isStraightBezier(row.c), row.straight);
    }
}

TEST(BezierEval, LengthAgreesWithADensePolyline) {
    const CubicBezier curves[] = {
        {{0, 0}, {0, -55.228}, {44.772, -100}, {100, -100}},
        {{0, 0}, {200, 0}, {-100, 50}, {100, 50}}, // an S with a loop-like swing
        {{0, 0}, {0, 0}, {0, 0}, {100, 0}},
    };
    // The third curve has its first three control points at the origin, so a zero derivative at
    // the start must not upset the length.
    for (const CubicBezier& c : curves) {
        EXPECT_TRUE(isNear(kyn::bezierLength(c), polylineLength(c), 1e-4));
    }
}

TEST(BezierEval, TangentAtRetractedHandles) {
    // Both handles retracted: the motion at each end runs along the chord.
    const CubicBezier c{{0, 0}, {0, 0}, {100, -100}, {100, -100}};
    // Since down-right on the artboard is -45 degrees, up-right from (0, 0) to (100, -100) is 45
    // degrees, even where both handles sit on their anchors and the derivative is zero.
    EXPECT_TRUE(isNearDegrees(kyn::bezierTangent(c, 0.0), 45.0, 1e-9));
    EXPECT_TRUE(isNearDegrees(kyn::bezierTangent(c, 1.0), 45.0, 1e-9));
    // Only the start handle retracted: the curve leaves towards the end handle.
    const CubicBezier d{{0, 0}, {0, 0}, {0, -100}, {100, -100}};
    // With p1 on p0 the curve leaves towards p2 = (0, -100), which is straight up (90), and it
    // arrives at p3 from p2 moving right (0).
    EXPECT_TRUE(isNearDegrees(kyn::bezierTangent(d, 0.0), 90.0, 1e-9));
    EXPECT_TRUE(isNearDegrees(kyn::bezierTangent(d, 1.0), 0.0, 1e-9));
}

TEST(BezierEval, CurvesOfOpenAndClosedPaths) {
    const std::vector<ArtboardSegPoint> pts = {
        {{0, 0}, {0, 0}, {1, 0}, true},
        {{10, 0}, {9, 0}, {11, 0}, true},
        {{10, 10}, {10, 9}, {10, 11}, true},
    };
    // Three points give 2 curves on an open path and 3 on a closed one, and an empty closed path
    // gives 0 rather than a wrap-around curve.
    EXPECT_EQ(kyn::bezierCount(3, false), 2U);
    EXPECT_EQ(kyn::bezierCount(3, true), 3U);
    EXPECT_EQ(kyn::bezierCount(0, true), 0U);
    // Curve 1 is built from point 1's p and out, then point 2's in and p: (10,0), (11,0), (10,9),
    // (10,10).
    EXPECT_EQ(kyn::bezierOf(pts, 1), (CubicBezier{{10, 0}, {11, 0}, {10, 9}, {10, 10}}));
    // Curve 2 exists only because the path is closed and wraps back to point 0, taking its in and
    // p, both (0, 0).
    EXPECT_EQ(kyn::bezierOf(pts, 2), (CubicBezier{{10, 10}, {10, 11}, {0, 0}, {0, 0}}));
}

} // namespace
