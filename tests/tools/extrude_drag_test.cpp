#include "projection/face_projection.h"
#include "projection/projection_builders.h"
#include "tests/support/projections.h"
#include "tools/extrude_drag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using hdi::core::Angle;
using kyn::ExtrudeDragDecision;
using kyn::ExtrudeDragInput;
using kyn::FaceCode;
using kyn::ProjectionRecord;

enum class Axis { X, Y, Z, Page };

Angle axisAngle(const ProjectionRecord& r, Axis axis) {
    switch (axis) {
    case Axis::X:
        return r.xAxisAngle;
    case Axis::Y:
        return r.yAxisAngle;
    case Axis::Z:
        return r.zAxisAngle;
    case Axis::Page:
        break;
    }
    return Angle();
}

double scalerOf(const ProjectionRecord& r, Axis axis) {
    return axis == Axis::X ? r.xScaler : axis == Axis::Y ? r.yScaler : r.zScaler;
}

ExtrudeDragDecision decide(const ProjectionRecord& r, std::int32_t view, Angle direction,
                           bool free = false, bool alt = false) {
    ExtrudeDragInput in;
    in.hitView = view;
    in.free = free;
    in.alt = alt;
    in.direction = direction;
    in.distance = 100.0;
    in.working = r;
    in.current = r;
    return decideExtrudeDrag(in);
}

void expectSameDirection(Angle got, Angle want) {
    EXPECT_TRUE(got.equalWithin(want, Angle::fromDegrees(1e-6)))
        << got.asDegrees() << " against " << want.asDegrees();
}

// A drag over the axonometric view snaps to the nearest axis; the face follows the axis and,
// on the vertical axis, the side the drag leans to; the sense follows the tilt's sign.
TEST(ExtrudeDragTest, AxonometricDragsPickFaceAndSenseByAxisAndTilt) {
    struct Row {
        double tilt;
        Axis axis;
        double offset; // degrees off the axis direction, the drag still snapping to it
        FaceCode face;
        double sign;
    };
    const Row rows[] = {
        // From above.
        {35.26439, Axis::Z, 0, FaceCode::ProjectLeft, 1},
        {35.26439, Axis::Z, 180, FaceCode::ProjectLeft, -1},
        {35.26439, Axis::X, 0, FaceCode::ProjectRight, -1},
        {35.26439, Axis::X, 180, FaceCode::ProjectRight, 1},
        {35.26439, Axis::Y, 5, FaceCode::ProjectTopRight, 1},
        {35.26439, Axis::Y, -5, FaceCode::ProjectTopLeft, 1},
        {35.26439, Axis::Y, 175, FaceCode::ProjectTopRight, -1},
        {35.26439, Axis::Y, 185, FaceCode::ProjectTopLeft, -1},
        // From below: the bottom faces, the senses mirrored.
        {-35.26439, Axis::Z, 0, FaceCode::ProjectLeft, 1},
        {-35.26439, Axis::Z, 180, FaceCode::ProjectLeft, -1},
        {-35.26439, Axis::X, 0, FaceCode::ProjectRight, -1},
        {-35.26439, Axis::X, 180, FaceCode::ProjectRight, 1},
        {-35.26439, Axis::Y, 5, FaceCode::ProjectBottomRight, -1},
        {-35.26439, Axis::Y, -5, FaceCode::ProjectBottomLeft, -1},
        {-35.26439, Axis::Y, 180, FaceCode::ProjectBottomLeft, 1},
    };
    for (const Row& row : rows) {
        const ProjectionRecord r = kyn::projectionFromTiltTurnSpin(row.tilt, 45.0, 0.0);
        const Angle drag = axisAngle(r, row.axis) + Angle::fromDegrees(row.offset);
        SCOPED_TRACE("tilt " + std::to_string(row.tilt) + " drag " +
                     std::to_string(drag.normalized().asDegrees()));
        for (const std::int32_t view : {0, 7}) {
            const ExtrudeDragDecision d = decide(r, view, drag);
            ASSERT_TRUE(d.face.has_value());
            EXPECT_EQ(*d.face, row.face);
            EXPECT_DOUBLE_EQ(d.pageDistance, 100.0 * row.sign);
            EXPECT_FALSE(d.projectFace.has_value());
            EXPECT_FALSE(d.projectFirst);
            EXPECT_EQ(d.faceRecord, kyn::faceProjection(r, row.face, Angle(), r));
            EXPECT_DOUBLE_EQ(d.storedDistance, d.pageDistance / d.faceRecord.zScaler);
            expectSameDirection(d.shownAngle, d.direction);
        }
    }
}

// The first quadrant starts at 0 exactly; a direction a hair below 360 is in the fourth, which
// turns the sense of an X-axis drag seen from above.
TEST(ExtrudeDragTest, QuadrantBoundariesAtZeroAndFullTurn) {
    const ProjectionRecord above = kyn::test::isometricRecord();
    EXPECT_DOUBLE_EQ(decide(above, 7, Angle::fromDegrees(0)).pageDistance, 100.0);
    EXPECT_DOUBLE_EQ(decide(above, 7, Angle::fromDegrees(-1e-5)).pageDistance, -100.0);
    EXPECT_DOUBLE_EQ(decide(above, 7, Angle::fromDegrees(360)).pageDistance, 100.0);

    // Level (tilt 0): an X-axis drag in the first quadrant or pointing into the fourth turns.
    const ProjectionRecord level = kyn::projectionFromTiltTurnSpin(0.0, 45.0, 0.0);
    const Angle x = level.xAxisAngle;
    for (const Angle drag : {x, x + Angle::pi()}) {
        const ExtrudeDragDecision d = decide(level, 7, drag);
        ASSERT_EQ(d.face, FaceCode::ProjectRight);
        const bool turns = d.direction.isInFirstQuadrant() || drag.isInFourthQuadrant();
        EXPECT_DOUBLE_EQ(d.pageDistance, turns ? -100.0 : 100.0) << drag.asDegrees();
    }
}

// In the top, left and right reference views the drag's right angle picks the axis, the
// factor on the length and the face.
TEST(ExtrudeDragTest, ReferenceViewsFollowTheirTable) {
    const ProjectionRecord r = kyn::test::isometricRecord();
    struct Row {
        std::int32_t view;
        double drag;
        Axis axis;
        double turn; // added to the axis direction
        double factorSign;
        FaceCode face;
    };
    const Row rows[] = {
        {1, 0, Axis::X, 0, -1, FaceCode::ProjectRight},
        {1, 90, Axis::Z, 0, 1, FaceCode::ProjectLeft},
        {1, 180, Axis::X, 0, 1, FaceCode::ProjectRight},
        {1, 270, Axis::Z, 0, -1, FaceCode::ProjectLeft},
        {2, 0, Axis::Z, 0, 1, FaceCode::ProjectLeft},
        {2, 90, Axis::X, 0, 1, FaceCode::ProjectRight},
        {2, 180, Axis::Z, 0, -1, FaceCode::ProjectLeft},
        {2, 270, Axis::X, 0, -1, FaceCode::ProjectRight},
        {3, 0, Axis::X, 0, -1, FaceCode::ProjectRight},
        {3, 90, Axis::Y, 180, -1, FaceCode::ProjectTopRight},
        {3, 180, Axis::X, 180, 1, FaceCode::ProjectRight},
        {3, 270, Axis::Y, 0, 1, FaceCode::ProjectTopRight},
        {4, 0, Axis::Z, 0, 1, FaceCode::ProjectLeft},
        {4, 90, Axis::Y, 180, -1, FaceCode::ProjectTopRight},
        {4, 180, Axis::Z, 180, -1, FaceCode::ProjectLeft},
        {4, 270, Axis::Y, 0, 1, FaceCode::ProjectTopRight},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("view " + std::to_string(row.view) + " drag " + std::to_string(row.drag));
        // A drag a little off the right angle still counts as it.
        const ExtrudeDragDecision d = decide(r, row.view, Angle::fromDegrees(row.drag + 20));
        EXPECT_EQ(d.face, row.face);
        expectSameDirection(d.direction, axisAngle(r, row.axis) + Angle::fromDegrees(row.turn));
        EXPECT_NEAR(d.pageDistance, 100.0 * row.factorSign * scalerOf(r, row.axis), 1e-9);
        EXPECT_EQ(d.faceRecord, kyn::faceProjection(r, row.face, Angle(), r));
        EXPECT_FALSE(d.projectFirst);
    }
    // The bottom views keep the stored face and the working projection.
    const ExtrudeDragDecision bottom = decide(r, 5, Angle::fromDegrees(40));
    EXPECT_FALSE(bottom.face.has_value());
    EXPECT_EQ(bottom.faceRecord, r);
}

// Ctrl or Shift: the drag direction itself, turned into the upper half with the sense, face -1
// and the selection projected first.
TEST(ExtrudeDragTest, FreeDirectionGivesFaceMinusOneAndProjectsFirst) {
    const ProjectionRecord r = kyn::test::isometricRecord();
    const ExtrudeDragDecision up = decide(r, 7, Angle::fromDegrees(70), true);
    EXPECT_EQ(up.face, FaceCode::Freeform);
    expectSameDirection(up.direction, Angle::fromDegrees(70));
    EXPECT_DOUBLE_EQ(up.pageDistance, 100.0);
    EXPECT_TRUE(up.projectFirst);
    EXPECT_EQ(up.projectFace, kyn::FaceCode::ProjectLeft);
    EXPECT_EQ(up.faceRecord,
              kyn::faceProjection(r, kyn::FaceCode::Freeform, Angle::fromDegrees(70), r));

    const ExtrudeDragDecision down = decide(r, 7, Angle::fromDegrees(-110), true);
    expectSameDirection(down.direction, Angle::fromDegrees(70));
    EXPECT_DOUBLE_EQ(down.pageDistance, -100.0);
    expectSameDirection(down.shownAngle, Angle::fromDegrees(-110));

    // Alt on an axis projects onto that face in the current projection.
    const ExtrudeDragDecision alt = decide(r, 7, r.zAxisAngle, false, true);
    EXPECT_EQ(alt.projectFace, kyn::FaceCode::ProjectLeft);
    EXPECT_EQ(alt.projectRecord, r);
    EXPECT_TRUE(alt.projectFirst);
}

TEST(ExtrudeDragTest, AuxiliaryProjectionRunsAlongItsDepthAxis) {
    const ProjectionRecord current = kyn::test::isometricRecord();
    const ProjectionRecord aux = kyn::projectionFromTiltTurnSpin(20.0, 30.0, 0.0);
    ExtrudeDragInput in;
    in.hitView = 7;
    in.useAux = true;
    in.distance = 100.0;
    in.working = aux;
    in.current = current;
    in.direction = aux.zAxisAngle + Angle::fromDegrees(10);
    ExtrudeDragDecision d = decideExtrudeDrag(in);
    EXPECT_EQ(d.face, FaceCode::ProjectLeft);
    expectSameDirection(d.direction, aux.zAxisAngle);
    EXPECT_DOUBLE_EQ(d.pageDistance, 100.0);
    in.direction = aux.zAxisAngle + Angle::fromDegrees(170);
    d = decideExtrudeDrag(in);
    expectSameDirection(d.direction, aux.zAxisAngle + Angle::pi());
    EXPECT_DOUBLE_EQ(d.pageDistance, -100.0);
}

TEST(ExtrudeDragTest, StoredDistanceIsTheTrueLength) {
    EXPECT_DOUBLE_EQ(kyn::storedExtrudeDistance(100.0, 0.5), 200.0);
    EXPECT_DOUBLE_EQ(kyn::storedExtrudeDistance(-100.0, 0.5), -200.0);
    EXPECT_DOUBLE_EQ(kyn::storedExtrudeDistance(1.0, 0.0), 10000.0);
}

} // namespace
