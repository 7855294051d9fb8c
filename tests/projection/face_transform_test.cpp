/*
 * Checks the face transforms that move flat art onto the faces of a projection and back.
 * projectPoint is tested on six projections: project faces 7 to 12 put a unit square on the
 * plane's axes, and the inverse flatten face restores it. Further tests cover the isometric
 * numbers, angle wrapping, edge-on planes, the flattenAllowed limits, the pivots and shifts
 * between views' common points, FaceMap applied to segment points, and the ellipse helpers. The
 * helpers project, dot, cross, axisAngle and axisScaler keep the assertions short.
 */
#include "projection/face_transform.h"
#include "projection/projection_builders.h"
#include "projection/unset_point.h"
#include "tests/support/near.h"
#include "tests/support/projections.h"

#include "kit/artboard_seg_point.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using hdi::core::Angle;
using hdi::core::ArtboardPoint;
using hdi::core::ArtboardSegPoint;
using kyn::FaceCode;
using kyn::ProjectionRecord;
using kyn::test::isNear;

constexpr double kExact = 1e-9;

::testing::AssertionResult pointsNear(ArtboardPoint got, ArtboardPoint want, double tol) {
    // The result is an AssertionResult, so a failure prints both points and the tolerance.
    if (isNear(got.x, want.x, tol) && isNear(got.y, want.y, tol)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ") is not within "
                                         << tol << " of (" << want.x << ", " << want.y << ")";
}

FaceCode face(int code) {
    // The optional is dereferenced unchecked, so only codes from -1 to 12 may be passed; code 13
    // below is made with static_cast instead.
    return *kyn::faceCodeFromInt(code);
}

ArtboardPoint project(ArtboardPoint p, ArtboardPoint r, int code, const ProjectionRecord& rec) {
    const std::optional<ArtboardPoint> q = kyn::projectPoint(p, r, face(code), rec);
    // On failure the face is reported and p is returned, so the test can carry on.
    EXPECT_TRUE(q.has_value()) << "face " << code;
    return q.value_or(p);
}

double dot(ArtboardPoint a, ArtboardPoint b) {
    return a.x * b.x + a.y * b.y;
}

double cross(ArtboardPoint a, ArtboardPoint b) {
    // A zero cross product means the two vectors are parallel.
    return a.x * b.y - a.y * b.x;
}

struct NamedProjection {
    const char* name;
    ProjectionRecord record;
    double tolerance; // the literal isometric record rounds its angles and scalers
};

// Arguments are tilt, turn and spin; the last two entries use negative tilts so the bottom planes
// face the viewer.
std::vector<NamedProjection> projections() {
    return {
        {"isometric, literal", kyn::test::isometricRecord(), 1e-4},
        {"isometric", kyn::projectionFromTiltTurnSpin(35.26439, 45, 0), kExact},
        {"dimetric", kyn::projectionFromTiltTurnSpin(20, 45, 0), kExact},
        {"trimetric with spin", kyn::projectionFromTiltTurnSpin(20, 30, 10), kExact},
        {"from below", kyn::projectionFromTiltTurnSpin(-30, 40, 0), kExact},
        {"trimetric from below with spin", kyn::projectionFromTiltTurnSpin(-25, 60, -15), kExact},
    };
}

enum class Axis { X, Y, Z };

Angle axisAngle(const ProjectionRecord& r, Axis a) {
    return a == Axis::X ? r.xAxisAngle : (a == Axis::Y ? r.yAxisAngle : r.zAxisAngle);
}

double axisScaler(const ProjectionRecord& r, Axis a) {
    return a == Axis::X ? r.xScaler : (a == Axis::Y ? r.yScaler : r.zScaler);
}

TEST(FaceTransform, UnitSquaresLandOnThePlaneAxesAndFlattenBack) {
    struct Plane {
        int project;
        Axis horizontal;
        Axis vertical;
        bool seenFromBelow; // the bottom planes face the viewer only when the tilt is negative
    };
    const Plane planes[] = {
        {7, Axis::X, Axis::Z, false},  {8, Axis::Z, Axis::X, false}, {9, Axis::X, Axis::Y, false},
        {10, Axis::Z, Axis::Y, false}, {11, Axis::X, Axis::Z, true}, {12, Axis::Z, Axis::X, true},
    };
    const ArtboardPoint pivot{3, -4};
    // The corners run from the origin corner to +x, then the diagonal, then y - 1, which is up on
    // screen.
    const std::array<ArtboardPoint, 4> square = {{{10, 20}, {11, 20}, {11, 19}, {10, 19}}};

    for (const NamedProjection& proj : projections()) {
        for (const Plane& plane : planes) {
            SCOPED_TRACE(testing::Message() << proj.name << ", face " << plane.project);
            const ProjectionRecord& rec = proj.record;
            std::array<ArtboardPoint, 4> projected;
            for (std::size_t i = 0; i < square.size(); ++i) {
                projected[i] = project(square[i], pivot, plane.project, rec);
            }
            // The axis checks are skipped for bottom planes unless the tilt is negative, but the
            // flatten round trip below runs for every plane.
            if (!plane.seenFromBelow || rec.tilt < 0) {
                const ArtboardPoint right = projected[1] - projected[0];
                const ArtboardPoint up = projected[3] - projected[0];
                const ArtboardPoint h =
                    ArtboardPoint{}.movedPolar(1, axisAngle(rec, plane.horizontal));
                const ArtboardPoint v =
                    ArtboardPoint{}.movedPolar(1, axisAngle(rec, plane.vertical));
                EXPECT_TRUE(isNear(cross(right, h), 0, proj.tolerance));
                // The absolute value of the dot product is used so that an edge running against
                // the axis direction still measures the axis scaler as its length.
                EXPECT_TRUE(isNear(std::abs(dot(right, h)), axisScaler(rec, plane.horizontal),
                                   proj.tolerance));
                EXPECT_TRUE(isNear(cross(up, v), 0, proj.tolerance));
                EXPECT_TRUE(
                    isNear(std::abs(dot(up, v)), axisScaler(rec, plane.vertical), proj.tolerance));
                // The fourth corner must equal the second plus the up edge, so the square maps to
                // a parallelogram.
                EXPECT_TRUE(pointsNear(projected[2], projected[1] + up, kExact));
            }
            // The inverse of project face k is flatten face k - 6.
            const int flatten = static_cast<int>(*kyn::inverseFace(face(plane.project)));
            for (std::size_t i = 0; i < square.size(); ++i) {
                EXPECT_TRUE(
                    pointsNear(project(projected[i], pivot, flatten, rec), square[i], kExact));
            }
        }
    }
}

TEST(FaceTransform, IsometricNumbers) {
    const ProjectionRecord iso = kyn::projectionFromTiltTurnSpin(35.26439, 45, 0);
    // s = sin 35.26439°, about 0.577, so 1/s is about 1.732.
    const double s = std::sin(35.26439 * M_PI / 180);
    struct Row {
        int code;
        kyn::FaceTransform want;
    };
    // The fields are angle1, scaleX, scaleY, angle2. Each flatten row undoes its project row: the
    // angles are swapped and negated and the scales inverted, so 9 = (-45, s, 1, 30) and 3 = (-30,
    // 1/s, 1, 45).
    const Row rows[] = {
        {1, {0, 1, 1 / s, 45}},   {2, {0, 1, 1 / s, -45}}, {3, {-30, 1 / s, 1, 45}},
        {4, {30, 1 / s, 1, -45}}, {5, {0, 1, 1 / s, -45}}, {6, {0, 1, 1 / s, 45}},
        {7, {-45, 1, s, 0}},      {8, {45, 1, s, 0}},      {9, {-45, s, 1, 30}},
        {10, {45, s, 1, -30}},    {11, {45, 1, s, 0}},     {12, {-45, 1, s, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        const std::optional<kyn::FaceTransform> t = kyn::faceTransform(iso, face(row.code));
        ASSERT_TRUE(t.has_value());
        EXPECT_TRUE(isNear(t->angle1, row.want.angle1, 1e-6));
        EXPECT_TRUE(isNear(t->scaleX, row.want.scaleX, 1e-6));
        EXPECT_TRUE(isNear(t->scaleY, row.want.scaleY, 1e-6));
        EXPECT_TRUE(isNear(t->angle2, row.want.angle2, 1e-6));
    }
}

TEST(FaceTransform, BottomFlattenUndoesBottomProjectionAtAnyTurn) {
    // A plain reading of the bottom rows would leave the art turned by 90 - 2 * turn: 30
    // degrees at turn 30.
    const ArtboardPoint pivot{0, 0};
    const ArtboardPoint p{10, 0};
    for (double turn : {30.0, 45.0, 70.0}) {
        for (double tilt : {25.0, -25.0}) {
            SCOPED_TRACE(testing::Message() << "turn " << turn << ", tilt " << tilt);
            const ProjectionRecord rec = kyn::projectionFromTiltTurnSpin(tilt, turn, 0);
            // Projecting with face 11 and flattening with face 5 (and likewise 12 and 6) must
            // return p at each turn and for either sign of tilt.
            EXPECT_TRUE(pointsNear(project(project(p, pivot, 11, rec), pivot, 5, rec), p, kExact));
            EXPECT_TRUE(pointsNear(project(project(p, pivot, 12, rec), pivot, 6, rec), p, kExact));
        }
    }
}

TEST(FaceTransform, AnglesWrapOnceOnly) {
    ProjectionRecord rec = kyn::test::isometricRecord();
    // 380 loses one 360 to become 20, and flattening turns back by -20.
    rec.pageSpin = 350; // face 9's second turn is zDirection + spin = 380
    EXPECT_TRUE(isNear(kyn::faceTransform(rec, FaceCode::ProjectLeft)->angle2, 20, kExact));
    EXPECT_TRUE(isNear(kyn::faceTransform(rec, FaceCode::FlattenLeft)->angle1, -20, kExact));
    // 30 + 720 = 750, from which 360 is taken once, giving 390.
    rec.pageSpin = 720; // 750 wraps to 390, not further
    EXPECT_TRUE(isNear(kyn::faceTransform(rec, FaceCode::ProjectLeft)->angle2, 390, kExact));
}

TEST(FaceTransform, EdgeOnPlanesAndUnknownCodes) {
    const ProjectionRecord front = kyn::projectionFromTiltTurnSpin(0, 30, 0);
    // At tilt 0 the top and bottom planes are edge-on and flattening them is refused by default;
    // EdgeOn::Collapse gives a transform with scaleY 0 instead.
    for (int code : {1, 2, 5, 6}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(kyn::faceTransform(front, face(code)));
        EXPECT_FALSE(kyn::projectPoint({1, 1}, {0, 0}, face(code), front));
        const auto collapsed = kyn::faceTransform(front, face(code), kyn::EdgeOn::Collapse);
        ASSERT_TRUE(collapsed.has_value());
        EXPECT_EQ(collapsed->scaleY, 0.0);
    }
    // Projecting onto an edge-on plane is well defined: the art becomes a line.
    const auto onto = kyn::faceTransform(front, FaceCode::ProjectTopLeft);
    ASSERT_TRUE(onto.has_value());
    EXPECT_EQ(onto->scaleY, 0.0);
    // The left and right planes stay flattenable at tilt 0.
    EXPECT_TRUE(kyn::faceTransform(front, FaceCode::FlattenLeft));
    EXPECT_TRUE(kyn::faceTransform(front, FaceCode::FlattenRight));
    // Turn 0: the left plane is edge-on.
    EXPECT_FALSE(
        kyn::faceTransform(kyn::projectionFromTiltTurnSpin(20, 0, 0), FaceCode::FlattenLeft));

    // Freeform (-1) and Axonometric (0) have no transform, and neither does a value past the last
    // code.
    for (int code : {-1, 0}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(kyn::faceTransform(front, face(code)));
    }
    EXPECT_FALSE(kyn::faceTransform(front, static_cast<FaceCode>(13)));
}

TEST(FaceTransform, FlattenAllowed) {
    struct Row {
        const char* name;
        double tilt, turn;
        int code;
        bool want;
    };
    // Left and right faces pass between turn 1.001 and 89 and fail at 0.5 and 89.5. Top faces pass
    // from tilt 1 to 89 and fail at 0.99 and 90; bottom faces mirror this with negative tilt.
    // Project faces pass even at tilt 0 and turn 0.
    const Row rows[] = {
        {"left at turn 0.5", 30, 0.5, 3, false},
        {"right at turn 0.5", 30, 0.5, 4, false},
        {"left just above turn 1", 30, 1.001, 3, true},
        {"left at turn 89 and tilt 89", 89, 89, 3, true},
        {"left at turn 89.5", 30, 89.5, 3, false},
        {"right at tilt 89.5", 89.5, 45, 4, false},
        {"left from below", -60, 45, 3, true},
        {"left from straight below: edge-on", -90, 45, 3, false},
        {"top at tilt 90", 90, 45, 1, false},
        {"top at tilt -90", -90, 45, 2, false},
        {"top at tilt 89", 89, 45, 1, true},
        {"top at tilt 0: edge-on", 0, 45, 1, false},
        {"top at tilt 0.99", 0.99, 45, 2, false},
        {"bottom at tilt -0.5", -0.5, 45, 5, false},
        {"top at tilt 1", 1, 45, 1, true},
        {"bottom at tilt -1", -1, 45, 6, true},
        {"bottom at tilt -89", -89, 45, 5, true},
        {"projections always pass", 0, 0, 7, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ProjectionRecord rec = kyn::projectionFromTiltTurnSpin(row.tilt, row.turn, 0);
        EXPECT_EQ(kyn::flattenAllowed(rec, face(row.code)), row.want);
    }
}

TEST(FaceTransform, CommonPointPivot) {
    using Points = std::array<ArtboardPoint, kyn::kViewCount>;
    Points unset;
    // kUnsetPoint marks a view that has no common point.
    unset.fill(kyn::kUnsetPoint);
    Points set = unset;
    set[0] = {500, 500}; // axonometric
    set[3] = {100, 100}; // left
    Points axoOnly = unset;
    axoOnly[0] = {500, 500};
    Points leftOnly = unset;
    leftOnly[3] = {100, 100};

    const ArtboardPoint ref{7, 8};
    struct Row {
        const char* name;
        int code;
        bool useRefPts;
        Points points;
        kyn::FacePivot want;
    };
    // FacePivot is {pivot, shift}. Projecting left into axonometric pivots on the left point
    // (100,100) and shifts to (500,500) by (400,400); with the source unset it pivots on ref (7,8)
    // and shifts by (493,492). Flattening reverses this: (500,500) with a shift of (-400,-400), or
    // ref with a shift of (93,92). Without a target, or for another face, the shift is zero.
    const Row rows[] = {
        {"common points off", 9, false, set, {ref, {}}},
        {"project, both set", 9, true, set, {{100, 100}, {400, 400}}},
        {"project, source unset", 9, true, axoOnly, {ref, {493, 492}}},
        {"project, target unset", 9, true, leftOnly, {{100, 100}, {}}},
        {"flatten, both set", 3, true, set, {{500, 500}, {-400, -400}}},
        {"flatten, target unset", 3, true, axoOnly, {{500, 500}, {}}},
        {"flatten, source unset", 3, true, leftOnly, {ref, {93, 92}}},
        {"another view's points", 10, true, leftOnly, {ref, {}}},
        {"axonometric face", 0, true, set, {ref, {}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(kyn::commonPointPivot(face(row.code), ref, row.useRefPts, row.points), row.want);
    }
}

TEST(FaceTransform, CommonPointsCarryArtBetweenViews) {
    std::array<ArtboardPoint, kyn::kViewCount> points;
    points.fill(kyn::kUnsetPoint);
    points[0] = {500, 450};
    points[1] = {100, 120};
    const ProjectionRecord rec = kyn::projectionFromTiltTurnSpin(20, 30, 10);
    const ArtboardPoint ref{40, 60}; // the centre of the selection: used by neither map

    const kyn::FacePivot in = kyn::commonPointPivot(FaceCode::ProjectTopLeft, ref, true, points);
    const kyn::FaceMap project =
        kyn::faceMap(*kyn::faceTransform(rec, FaceCode::ProjectTopLeft), in.pivot, in.shift);
    // A point on the top view's common point lands exactly on the axonometric one.
    EXPECT_TRUE(pointsNear(project.apply(points[1]), points[0], kExact));

    const kyn::FacePivot out = kyn::commonPointPivot(FaceCode::FlattenTopLeft, ref, true, points);
    const kyn::FaceMap flatten =
        kyn::faceMap(*kyn::faceTransform(rec, FaceCode::FlattenTopLeft), out.pivot, out.shift);
    for (const ArtboardPoint p : {ArtboardPoint{0, 0}, ArtboardPoint{130, -70}}) {
        // Both maps use the common points, so flattening after projecting returns any point, not
        // only the pivots.
        EXPECT_TRUE(pointsNear(flatten.apply(project.apply(p)), p, kExact));
    }
}

TEST(FaceTransform, SegPointsFollowTheirPoints) {
    const ProjectionRecord rec = kyn::projectionFromTiltTurnSpin(20, 30, 10);
    const ArtboardPoint pivot{12, 34};
    std::vector<ArtboardSegPoint> path = {
        {{0, 0}, {-5, 1}, {5, -1}, false},
        {{50, 20}, {45, 10}, {60, 30}, true},
    };
    const std::vector<ArtboardSegPoint> original = path;
    // faceMap is given only a pivot here, so no shift is applied.
    kyn::mapSegPoints(path, kyn::faceMap(*kyn::faceTransform(rec, FaceCode::ProjectRight), pivot));
    for (std::size_t i = 0; i < path.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(pointsNear(path[i].p, project(original[i].p, pivot, 10, rec), kExact));
        EXPECT_TRUE(pointsNear(path[i].in, project(original[i].in, pivot, 10, rec), kExact));
        EXPECT_TRUE(pointsNear(path[i].out, project(original[i].out, pivot, 10, rec), kExact));
        // p, in and out are each moved by the same map as a lone point would be, and the corner
        // flag stays unchanged.
        EXPECT_EQ(path[i].corner, original[i].corner);
    }
}

TEST(FaceTransform, CircleAnchorsLandOnTheEllipseAxes) {
    // Turned first by the pre-turn, the four anchors of a circle map to the ends of the
    // projected ellipse's axes: the images of two neighbouring anchors are perpendicular.
    for (const NamedProjection& proj : projections()) {
        for (int code = 7; code <= 12; ++code) {
            SCOPED_TRACE(testing::Message() << proj.name << ", face " << code);
            // Every project face must give a pre-turn; flatten faces give none, as the last check
            // shows.
            const std::optional<double> pre = kyn::ellipsePreTurn(proj.record, face(code));
            ASSERT_TRUE(pre.has_value());
            const ArtboardPoint centre{0, 0};
            const ArtboardPoint a0 = ArtboardPoint{10, 0}.rotated(centre, Angle::fromDegrees(*pre));
            const ArtboardPoint a1 =
                ArtboardPoint{0, -10}.rotated(centre, Angle::fromDegrees(*pre));
            const ArtboardPoint v0 = project(a0, centre, code, proj.record);
            const ArtboardPoint v1 = project(a1, centre, code, proj.record);
            EXPECT_TRUE(isNear(dot(v0, v1), 0, 1e-9));
        }
    }
    EXPECT_FALSE(kyn::ellipsePreTurn(kyn::test::isometricRecord(), FaceCode::FlattenLeft));
}

// The four anchors of an ellipse of width w and height h turned by turn degrees about the
// origin and then sheared along x by shear (moving the anchors off its axes), handles omitted.
std::vector<ArtboardSegPoint> ellipseAnchors(double w, double h, double turn, double shear) {
    // The anchors run right, top (negative y), left, bottom, each with its handles on the anchor.
    std::vector<ArtboardSegPoint> out;
    for (const ArtboardPoint a : {ArtboardPoint{w / 2, 0}, ArtboardPoint{0, -h / 2},
                                  ArtboardPoint{-w / 2, 0}, ArtboardPoint{0, h / 2}}) {
        const ArtboardPoint t = a.rotated({0, 0}, Angle::fromDegrees(turn));
        const ArtboardPoint p{t.x + shear * t.y, t.y};
        out.push_back({p, p, p, false});
    }
    return out;
}

TEST(FaceTransform, OnlyEllipsesOfEqualWidthAndHeightAreCircles) {
    struct Row {
        const char* name;
        std::vector<ArtboardSegPoint> points;
        bool circle;
    };
    // A height short by exactly kCircleTolerance still counts as a circle, while 0.01 more does
    // not.
    const double h = 100.0 - kyn::kCircleTolerance;
    // An upright 100 by 40 ellipse sheared so that its anchors end two diameters of equal
    // length: not a circle, though anchors alone might suggest one.
    Row rows[] = {
        {"circle", ellipseAnchors(100, 100, 0, 0), true},
        {"circle with turned anchors", ellipseAnchors(100, 100, 37, 0), true},
        {"ellipse within the tolerance", ellipseAnchors(100, h, 0, 0), true},
        {"ellipse just beyond it", ellipseAnchors(100, h - 0.01, 0, 0), false},
        {"ellipse turned 45 degrees, square bounds", ellipseAnchors(100, 60, 45, 0), false},
        {"sheared, equal diameters", ellipseAnchors(100, 40, 0, 2.2913), false},
        {"three points", ellipseAnchors(100, 100, 0, 0), false},
    };
    // The last row drops its fourth anchor, and three anchors are never taken as a circle.
    rows[std::size(rows) - 1].points.pop_back();
    for (const Row& row : rows) {
        EXPECT_EQ(kyn::isCircle(row.points), row.circle) << row.name;
    }
}

TEST(FaceTransform, LevelingTurnPutsTheFirstAnchorRightOfTheThird) {
    const ArtboardPoint centre{20, 30};
    for (double start : {0.0, 37.0, 135.0, -100.0, 180.0}) {
        SCOPED_TRACE(start);
        std::vector<ArtboardSegPoint> ellipse;
        for (int k = 0; k < 4; ++k) {
            // The anchors alternate between radius 9 and radius 4 at 90-degree steps, starting
            // from the start angle.
            const ArtboardPoint p = ArtboardPoint{centre.x + (k % 2 ? 4.0 : 9.0), centre.y}.rotated(
                centre, Angle::fromDegrees(start + 90.0 * k));
            ellipse.push_back({p, p, p, false});
        }
        const std::optional<Angle> turn = kyn::ellipseLevelingTurn(ellipse);
        ASSERT_TRUE(turn.has_value());
        const ArtboardPoint first = ellipse[0].p.rotated(centre, *turn);
        const ArtboardPoint third = ellipse[2].p.rotated(centre, *turn);
        // After the turn the first and third anchors are level and the first one lies to their
        // right.
        EXPECT_TRUE(isNear(first.y, third.y, kExact));
        EXPECT_GT(first.x, third.x);
    }
    const std::vector<ArtboardSegPoint> two(2);
    // Two segment points are too few to give a turn.
    EXPECT_FALSE(kyn::ellipseLevelingTurn(two));
}

} // namespace
