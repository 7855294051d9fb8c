#include "projection/bezier_eval.h"
#include "projection/path_geometry.h"
#include "projection/projection_builders.h"
#include "tests/support/near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using hdi::core::Angle;
using hdi::core::ArtboardPoint;
using hdi::core::ArtboardRect;
using hdi::core::ArtboardSegPoint;
using kyn::test::isNear;
using kyn::test::isNearDegrees;

Angle deg(double d) {
    return Angle::fromDegrees(d);
}

ArtboardSegPoint corner(double x, double y) {
    return {{x, y}, {x, y}, {x, y}, true};
}

// A circle of four curves as the host draws one, starting at its rightmost point and running
// counter-clockwise on screen (up first).
std::vector<ArtboardSegPoint> circle(ArtboardPoint c, double r) {
    const double k = 0.5522847498 * r;
    return {
        {{c.x + r, c.y}, {c.x + r, c.y + k}, {c.x + r, c.y - k}, false},
        {{c.x, c.y - r}, {c.x + k, c.y - r}, {c.x - k, c.y - r}, false},
        {{c.x - r, c.y}, {c.x - r, c.y - k}, {c.x - r, c.y + k}, false},
        {{c.x, c.y + r}, {c.x - k, c.y + r}, {c.x + k, c.y + r}, false},
    };
}

TEST(PathGeometry, SegPointFromHandlesMergesTwoEnds) {
    ArtboardSegPoint a{{0, 0}, {0, 0}, {5, -5}, true};
    ArtboardSegPoint b{{2, 0}, {-3, 3}, {2, 0}, true};
    ArtboardSegPoint m = kyn::segPointFromHandles(a, b);
    EXPECT_EQ(m, (ArtboardSegPoint{{1, 0}, {-3, 3}, {5, -5}, false}));

    // Neither end has handles: both stay retracted on the merged anchor.
    m = kyn::segPointFromHandles(corner(0, 0), corner(4, 2));
    EXPECT_EQ(m, (ArtboardSegPoint{{2, 1}, {2, 1}, {2, 1}, false}));

    // Only a has an in-handle: b's (retracted) in-handle is still the one taken.
    a = {{0, 0}, {-4, 0}, {0, 0}, true};
    m = kyn::segPointFromHandles(a, corner(2, 0));
    EXPECT_EQ(m.in, (ArtboardPoint{2, 0}));
    EXPECT_EQ(m.out, (ArtboardPoint{1, 0}));
}

TEST(PathGeometry, JoinTangentAnglesSmoothsSlightBends) {
    struct Row {
        const char* name;
        double bendDegrees;
        double tolerance;
        bool smoothed;
    };
    const Row rows[] = {
        {"quarter bend within the tolerance", 7.6, 2.0, true},
        {"quarter bend above it", 10.0, 2.0, false},
        {"straight already", 0.0, 0.0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // In-handle 30 to the left, out-handle 20 along a direction bent up by the bend.
        const ArtboardPoint anchor{100, 100};
        ArtboardSegPoint p{anchor, anchor.movedPolar(30, deg(180)),
                           anchor.movedPolar(20, deg(row.bendDegrees)), true};
        const ArtboardSegPoint before = p;
        kyn::joinTangentAngles(p, row.tolerance);
        if (!row.smoothed) {
            EXPECT_EQ(p, before);
            continue;
        }
        EXPECT_FALSE(p.corner);
        EXPECT_EQ(p.p, anchor);
        EXPECT_TRUE(isNear(anchor.distanceTo(p.in), 30, 1e-9));
        EXPECT_TRUE(isNear(anchor.distanceTo(p.out), 20, 1e-9));
        // The handles now run in line through the anchor, in along the old in -> out line.
        EXPECT_TRUE(isNearDegrees(p.in.angleTo(anchor), anchor.angleTo(p.out).asDegrees(), 1e-9));
        EXPECT_TRUE(
            isNearDegrees(p.in.angleTo(p.out), before.in.angleTo(before.out).asDegrees(), 1e-9));
    }

    ArtboardSegPoint retracted{{0, 0}, {0, 0}, {10, 0.1}, true};
    const ArtboardSegPoint kept = retracted;
    kyn::joinTangentAngles(retracted, 45.0);
    EXPECT_EQ(retracted, kept);
}

TEST(PathGeometry, PathEndDirections) {
    // Right, then up the page.
    const std::vector<ArtboardSegPoint> open = {corner(0, 0), corner(100, 0), corner(100, -50)};
    auto ends = kyn::pathEndSegments(open, false);
    ASSERT_TRUE(ends.has_value());
    EXPECT_TRUE(isNearDegrees(ends->start, 0.0, 1e-9));
    EXPECT_TRUE(isNearDegrees(ends->end, 90.0, 1e-9));
    // Closed, the last curve is the closing one, back down-left to the start.
    const auto closedEnd = kyn::pathEndDirection(open, true);
    ASSERT_TRUE(closedEnd.has_value());
    EXPECT_TRUE(isNearDegrees(*closedEnd, open[2].p.angleTo(open[0].p).asDegrees(), 1e-9));
    // A circle leaves its first anchor straight up and comes back into it the same way.
    ends = kyn::pathEndSegments(circle({0, 0}, 50), true);
    ASSERT_TRUE(ends.has_value());
    EXPECT_TRUE(isNearDegrees(ends->start, 90.0, 1e-9));
    EXPECT_TRUE(isNearDegrees(ends->end, 90.0, 1e-9));

    EXPECT_FALSE(kyn::pathEndSegments({}, false).has_value());
    const std::vector<ArtboardSegPoint> single = {corner(1, 1)};
    EXPECT_FALSE(kyn::pathEndDirection(single, false).has_value());
}

TEST(PathGeometry, ClassifyRightAngle) {
    struct Row {
        double degrees;
        int want;
    };
    const Row rows[] = {
        {179.995, 0}, {0.0, 0},   {-0.009, 0}, {45.0, -1}, {90.005, -1}, {300.0, 1},
        {270.0, 1},   {-90.0, 1}, {0.02, -1},  {-0.02, 1}, {180.02, 1},  {179.98, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.degrees);
        EXPECT_EQ(kyn::classifyRightAngle(deg(row.degrees)), row.want);
    }
}

TEST(PathGeometry, MeasureEdgeAngles) {
    // 100 x 50 rectangle.
    const std::vector<ArtboardSegPoint> rect = {corner(0, 0), corner(100, 0), corner(100, 50),
                                                corner(0, 50)};
    auto edges = kyn::measureEdgeAngles(rect, true, 300.0, 1.0);
    ASSERT_TRUE(edges.has_value());
    EXPECT_TRUE(isNearDegrees(edges->first, 0.0, 1e-9));
    EXPECT_TRUE(std::fabs(std::fabs(edges->second.asDegrees()) - 90.0) < 1e-9);

    // A triangle whose 2-point edge is below a sixtieth of its length: the second direction is
    // that of the 100-point edge, not the short one.
    const std::vector<ArtboardSegPoint> tri = {corner(0, 0), corner(200, 0), corner(200, -2),
                                               corner(100, -100)};
    const double triLength = 200 + 2 + std::hypot(100, 98) + std::hypot(100, 100);
    edges = kyn::measureEdgeAngles(tri, true, triLength, 1.0);
    ASSERT_TRUE(edges.has_value());
    EXPECT_TRUE(isNearDegrees(edges->first, 0.0, 1e-9));
    EXPECT_TRUE(isNearDegrees(edges->second, 45.0, 1e-9));

    // An open L: legs of 100 and 50. Its ends are not joined by an edge, so the diagonal
    // between them (111.8) does not count.
    const std::vector<ArtboardSegPoint> ell = {corner(0, 0), corner(100, 0), corner(100, -50)};
    edges = kyn::measureEdgeAngles(ell, false, 150.0, 1.0);
    ASSERT_TRUE(edges.has_value());
    EXPECT_TRUE(isNearDegrees(edges->first, 0.0, 1e-9));
    EXPECT_TRUE(isNearDegrees(edges->second, 90.0, 1e-9));

    // Closed with a smooth first anchor: no closing edge either.
    std::vector<ArtboardSegPoint> smooth = ell;
    smooth.front().corner = false;
    edges = kyn::measureEdgeAngles(smooth, true, 261.8, 1.0);
    ASSERT_TRUE(edges.has_value());
    EXPECT_TRUE(isNearDegrees(edges->second, 90.0, 1e-9));
}

// A parallelogram drawn on two axes of a projection has two directions however it stands: its
// opposite edges run opposite ways along parallel lines, upright ones as well (+90 and -90
// degrees), and each pair is one direction.
TEST(PathGeometry, MeasureEdgeAnglesOfParallelograms) {
    enum Axis { X, Y, Z };
    struct Row {
        const char* name;
        double tilt, turn;
        Axis longAxis, shortAxis;
    };
    const Row rows[] = {
        {"upright, isometric", 35.26439, 45, Y, X},
        {"upright, turned 20", 35.26439, 20, Y, X},
        {"upright, dimetric", 20, 30, Y, Z},
        {"upright, seen from below", -30, 60, Y, Z},
        {"level, front", 0, 90, X, Y},
        {"level beside upright, front", 0, 90, Y, X},
        {"slanted, isometric", 35.26439, 45, X, Y},
        {"slanted, dimetric", 20, 30, Z, X},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const kyn::ProjectionRecord p = kyn::projectionFromTiltTurnSpin(row.tilt, row.turn, 0.0);
        const Angle axes[] = {p.xAxisAngle, p.yAxisAngle, p.zAxisAngle};
        const ArtboardPoint o{300, 300};
        const ArtboardPoint a = o.movedPolar(150, axes[row.longAxis]);
        const ArtboardPoint b = a.movedPolar(90, axes[row.shortAxis]);
        const ArtboardPoint c = o.movedPolar(90, axes[row.shortAxis]);
        const std::vector<ArtboardSegPoint> shape = {corner(o.x, o.y), corner(a.x, a.y),
                                                     corner(b.x, b.y), corner(c.x, c.y)};
        const auto edges = kyn::measureEdgeAngles(shape, true, 480.0, 10.0);
        ASSERT_TRUE(edges.has_value());
        // Directions of one line differ by a multiple of 180 degrees.
        const auto sameLine = [](Angle got, Angle want) {
            return std::fabs(std::remainder((got - want).asDegrees(), 180.0)) < 1e-9;
        };
        EXPECT_TRUE(sameLine(edges->first, axes[row.longAxis])) << edges->first.asDegrees();
        EXPECT_TRUE(sameLine(edges->second, axes[row.shortAxis])) << edges->second.asDegrees();
    }
}

TEST(PathGeometry, MeasureEdgeAnglesRefusals) {
    const std::vector<ArtboardSegPoint> line = {corner(0, 0), corner(100, 0)};
    EXPECT_FALSE(kyn::measureEdgeAngles(line, false, 100.0, 1.0).has_value());
    // Two parallel edges: no second direction beyond the tolerance.
    const std::vector<ArtboardSegPoint> zigzag = {corner(0, 0), corner(100, 0), corner(100.5, 0.5),
                                                  corner(200, 1)};
    EXPECT_FALSE(kyn::measureEdgeAngles(zigzag, false, 200.0, 1.0).has_value());
    EXPECT_FALSE(kyn::measureEdgeAngles({}, true, 0.0, 1.0).has_value());
}

TEST(PathGeometry, TangentArcQuarterCircle) {
    // Leaving (0, 0) to the right and ending up and to the right: counter-clockwise.
    const auto arc = kyn::tangentArc(deg(0), {0, 0}, {100, -100}, 0.0, 0.0);
    ASSERT_TRUE(arc.has_value());
    EXPECT_FALSE(arc->clockwise);
    EXPECT_TRUE(isNear(arc->center, {0, -100}, 1e-9));
    EXPECT_TRUE(isNear(arc->radius, 100.0, 1e-9));
    EXPECT_TRUE(isNear(arc->sweep, 90.0, 1e-9));
    EXPECT_EQ(arc->end, (ArtboardPoint{100, -100}));

    // The mirror image, down the page: clockwise about (0, 100).
    const auto mirror = kyn::tangentArc(deg(0), {0, 0}, {100, 100}, 0.0, 0.0);
    ASSERT_TRUE(mirror.has_value());
    EXPECT_TRUE(mirror->clockwise);
    EXPECT_TRUE(isNear(mirror->center, {0, 100}, 1e-9));
    EXPECT_TRUE(isNear(mirror->sweep, 90.0, 1e-9));
}

TEST(PathGeometry, TangentArcPropertiesAndSweep) {
    struct Row {
        const char* name;
        double direction;
        ArtboardPoint start, end;
        double sweep;
        bool clockwise;
    };
    // Each arc leaves start along the direction, touches both points and turns by sweep. The
    // nearly full circles turn by more than 180 degrees either way.
    const Row rows[] = {
        {"half circle on the left", 0, {0, 0}, {0, -100}, 180, false},
        {"three quarters", 0, {0, 0}, {-100, -100}, 270, false},
        {"nearly full, counter-clockwise", 0, {0, 0}, {-17.3648, -1.5192}, 350, false},
        {"nearly full, clockwise", 0, {0, 0}, {-17.3648, 1.5192}, 350, true},
        {"leaving up the page", 90, {10, 10}, {-90, -90}, 90, false},
        {"leaving to the left, clockwise", 180, {0, 0}, {-100, -100}, 90, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto arc = kyn::tangentArc(deg(row.direction), row.start, row.end, 0.0, 0.0);
        ASSERT_TRUE(arc.has_value());
        EXPECT_EQ(arc->clockwise, row.clockwise);
        EXPECT_TRUE(isNear(arc->sweep, row.sweep, 1e-3));
        EXPECT_TRUE(isNear(arc->center.distanceTo(row.start), arc->radius, 1e-9));
        EXPECT_TRUE(isNear(arc->center.distanceTo(row.end), arc->radius, 1e-6));
        // The radius to the start is square to the direction of departure.
        const double turn = row.clockwise ? -90.0 : 90.0;
        EXPECT_TRUE(isNearDegrees(row.start.angleTo(arc->center), row.direction + turn, 1e-9));
    }
}

TEST(PathGeometry, TangentArcSnapAndGivenRadius) {
    // About 80 degrees round a circle of radius 100, snapped in steps of 45 to 90.
    const ArtboardPoint near80 = ArtboardPoint{0, -100}.movedPolar(100, deg(-10));
    const auto snapped = kyn::tangentArc(deg(0), {0, 0}, near80, 45.0, 0.0);
    ASSERT_TRUE(snapped.has_value());
    EXPECT_TRUE(isNear(snapped->sweep, 90.0, 1e-9));
    EXPECT_TRUE(isNear(snapped->end, {100, -100}, 1e-9));

    // A given radius places the centre; the end stays where it was asked for.
    const auto given = kyn::tangentArc(deg(0), {0, 0}, {100, -100}, 0.0, 40.0);
    ASSERT_TRUE(given.has_value());
    EXPECT_TRUE(isNear(given->center, {0, -40}, 1e-9));
    EXPECT_EQ(given->radius, 40.0);
    EXPECT_EQ(given->end, (ArtboardPoint{100, -100}));
}

TEST(PathGeometry, TangentArcRefusals) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* name;
        ArtboardPoint end;
        double radius;
    };
    const Row rows[] = {
        {"chord along the direction", {100, 0}, 0},
        {"chord against the direction", {-100, 0}, 0},
        {"chord square to it on the clockwise side", {0, 100}, 0},
        {"no chord", {0, 0}, 0},
        {"negative radius", {100, -100}, -5},
        {"radius not a number", {100, -100}, nan},
        {"end not a number", {nan, 3}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(kyn::tangentArc(deg(0), {0, 0}, row.end, 0.0, row.radius).has_value());
    }
}

TEST(PathGeometry, ClampStepDist) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(kyn::clampStepDist(0.0), 0.001);
    EXPECT_EQ(kyn::clampStepDist(5.0), 1.0);
    EXPECT_EQ(kyn::clampStepDist(0.25), 0.25);
    EXPECT_EQ(kyn::clampStepDist(nan), 0.1);
}

// The angle between the path's tangent at a location and the line from there to p, as lines.
double lineAngleAt(const std::vector<ArtboardSegPoint>& path, double location, ArtboardPoint p) {
    auto curve = static_cast<std::size_t>(location);
    double t = location - static_cast<double>(curve);
    if (curve == kyn::bezierCount(path.size(), true)) {
        curve -= 1;
        t = 1.0;
    }
    const kyn::CubicBezier c = kyn::bezierOf(path, curve);
    const Angle d = kyn::bezierTangent(c, t).absDifference(kyn::bezierPoint(c, t).angleTo(p));
    return std::min(d.asDegrees(), 180.0 - d.asDegrees());
}

TEST(PathGeometry, FindTangentPointWalksBothWays) {
    // From (200, 0) the lines touching a circle of radius 100 about the origin meet it 60
    // degrees round from the x axis, at (50, -86.6) above and (50, 86.6) below.
    const auto path = circle({0, 0}, 100);
    const ArtboardPoint p{200, 0};
    struct Row {
        const char* name;
        std::size_t curve;
        double t;
        ArtboardPoint want;
    };
    const Row rows[] = {
        {"before the touch point: forward", 0, 0.2, {50, -86.6025}},
        {"beyond it: backward", 0, 0.9, {50, -86.6025}},
        {"across a curve join, backward", 1, 0.3, {50, -86.6025}},
        {"lower half, forward across the closing join", 3, 0.5, {50, 86.6025}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const kyn::CurveHit hit{row.curve, row.t,
                                kyn::bezierPoint(kyn::bezierOf(path, row.curve), row.t)};
        const kyn::TangentPoint found = kyn::findTangentPoint(p, path, true, hit, 3.0, 0.1);
        ASSERT_TRUE(found.found);
        EXPECT_TRUE(isNear(found.point, row.want, 0.2));
        EXPECT_LT(lineAngleAt(path, found.location, p), 0.1);
        // The point is the path's point at the location.
        const auto curve = static_cast<std::size_t>(found.location);
        EXPECT_TRUE(isNear(kyn::bezierPoint(kyn::bezierOf(path, curve),
                                            found.location - static_cast<double>(curve)),
                           found.point, 1e-9));
    }
}

TEST(PathGeometry, FindTangentPointStopsAtTheEndOfAnOpenPath) {
    // The upper right quarter of the circle only, from its rightmost point up to its top: the
    // touch points from (-200, 0) lie 120 and 240 degrees round, beyond the path's end.
    auto path = circle({0, 0}, 100);
    path.resize(2);
    const ArtboardPoint p{-200, 0};
    const kyn::CurveHit hit{0, 0.5, kyn::bezierPoint(kyn::bezierOf(path, 0), 0.5)};
    const kyn::TangentPoint found = kyn::findTangentPoint(p, path, false, hit, 3.0, 0.5);
    EXPECT_TRUE(found.found);
    EXPECT_EQ(found.location, 1.0);
    EXPECT_EQ(found.point, (ArtboardPoint{0, -100}));
}

TEST(PathGeometry, FindTangentPointRefusals) {
    const auto path = circle({0, 0}, 100);
    const kyn::CurveHit hit{0, 0.5, kyn::bezierPoint(kyn::bezierOf(path, 0), 0.5)};

    // Within the snap distance of the hit.
    kyn::TangentPoint r = kyn::findTangentPoint(hit.point.offset(2, 0), path, true, hit, 3.0, 0.1);
    EXPECT_EQ(r, (kyn::TangentPoint{false, 0.5, hit.point}));

    // A hit on no curve of the path.
    r = kyn::findTangentPoint({500, 0}, path, true, kyn::CurveHit{7, 0.5, {}}, 3.0, 0.1);
    EXPECT_EQ(r, (kyn::TangentPoint{false, 0.0, {}}));

    // A straight hit curve.
    const std::vector<ArtboardSegPoint> square = {corner(0, 0), corner(100, 0), corner(100, 100),
                                                  corner(0, 100)};
    const kyn::CurveHit onEdge{0, 0.5, {50, 0}};
    r = kyn::findTangentPoint({300, -300}, square, true, onEdge, 3.0, 0.1);
    EXPECT_FALSE(r.found);
    EXPECT_EQ(r.location, 0.5);

    // Already along the tangent at the hit: the hit itself.
    const kyn::CurveHit top{1, 0.0, {0, -100}};
    r = kyn::findTangentPoint({300, -100}, path, true, top, 3.0, 0.1);
    EXPECT_EQ(r, (kyn::TangentPoint{true, 1.0, {0, -100}}));
}

TEST(PathGeometry, SelectionBoundsUnions) {
    const ArtboardRect a = ArtboardRect::fromEdges(0, 0, 10, 10);
    const ArtboardRect b = ArtboardRect::fromEdges(20, 20, 30, 40);
    const ArtboardRect dot = ArtboardRect::fromEdges(100, 100, 100, 100);
    const ArtboardRect line = ArtboardRect::fromEdges(50, -10, 50, 10);

    struct Row {
        const char* name;
        std::vector<ArtboardRect> bounds;
        std::optional<ArtboardRect> united;
    };
    const Row rows[] = {
        {"nothing", {}, std::nullopt},
        {"one point-sized object", {dot}, std::nullopt},
        {"two objects", {a, b}, ArtboardRect::fromEdges(0, 0, 30, 40)},
        {"a point away from the origin before an area",
         {dot, a},
         ArtboardRect::fromEdges(0, 0, 100, 100)},
        {"a point after an area", {a, dot}, ArtboardRect::fromEdges(0, 0, 100, 100)},
        {"a line away from the origin", {line, a}, ArtboardRect::fromEdges(0, -10, 50, 10)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(kyn::selectionUnion(row.bounds), row.united);
    }
}

TEST(PathGeometry, TurnAboutMatrixAgreesWithTurningPoints) {
    const ArtboardPoint pivot{30, -20};
    const hdi::core::TransformMatrix m = kyn::turnAboutMatrix(deg(37), pivot);
    for (const ArtboardPoint q : {ArtboardPoint{0, 0}, ArtboardPoint{100, 50}, pivot}) {
        EXPECT_TRUE(isNear(m.apply(q), q.rotated(pivot, deg(37)), 1e-9));
    }
    EXPECT_TRUE(kyn::fillFollowsTransform(hdi::core::ColorType::Gradient));
    EXPECT_TRUE(kyn::fillFollowsTransform(hdi::core::ColorType::Pattern));
    EXPECT_FALSE(kyn::fillFollowsTransform(hdi::core::ColorType::Rgb));
}

} // namespace
