/*
 * Checks faceProjection, which derives the projection record of a single face from a reference
 * record, and lightFaceProjection. Results are compared with the literal isometric record and with
 * records built by projectionFromTiltTurnSpin and rotateProjection. Checks against the literal
 * record use the looser kLiteral tolerance, because that record carries rounded angles.
 */
#include "projection/face_projection.h"
#include "projection/projection_builders.h"
#include "projection/projection_rotation.h"
#include "projection/unset_point.h"
#include "tests/support/near.h"
#include "tests/support/projections.h"

#include <gtest/gtest.h>

namespace {

using hdi::core::Angle;
using kyn::FaceCode;
using kyn::ProjectionRecord;
using kyn::test::isNear;
using kyn::test::isNearDegrees;

// The literal isometric record carries rounded angles.
constexpr double kLiteral = 1e-3;

TEST(FaceProjection, IsometricFaceAxes) {
    const ProjectionRecord iso = kyn::test::isometricRecord();
    struct Row {
        int code;
        double x, y, z; // axis Angles as stored, not normalised
    };
    // Angles are kept as stored, outside the usual range: face 8's x axis is -330 rather than 30,
    // and face 11's z axis is -270.
    const Row rows[] = {
        {7, -30, -150, -90}, {8, -330, -30, -90}, {9, -30, -90, 30},
        {10, 30, -90, 150},  {11, -30, 30, -270}, {12, 30, 150, 90},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        const ProjectionRecord r =
            kyn::faceProjection(iso, *kyn::faceCodeFromInt(row.code), Angle::zero(), iso);
        EXPECT_TRUE(isNear(r.xAxisAngle.asDegrees(), row.x, kLiteral));
        EXPECT_TRUE(isNear(r.yAxisAngle.asDegrees(), row.y, kLiteral));
        EXPECT_TRUE(isNear(r.zAxisAngle.asDegrees(), row.z, kLiteral));
        // Face 9 returns the reference record unchanged, its reference point included; every other
        // face gets the unset point.
        if (row.code == 9) {
            EXPECT_EQ(r, iso); // itself, reference point included
        } else {
            EXPECT_EQ(r.refPoint, kyn::kUnsetPoint);
        }
    }
}

TEST(FaceProjection, FreeFaceTurnsAboutYByTheFlattenedDirection) {
    const ProjectionRecord iso = kyn::test::isometricRecord();
    // A horizontal step flattened into the isometric top (right) view runs at -45 degrees.
    const ProjectionRecord want = kyn::rotateProjection(iso, 2, -45.0, kyn::kUnsetPoint);
    const ProjectionRecord got = kyn::faceProjection(iso, FaceCode::Freeform, Angle::zero(), iso);
    // With direction 0 the free face's turn comes out at exactly 0, the same as the turn obtained
    // by rotating about axis 2 by -45.
    EXPECT_TRUE(isNear(got.turn, want.turn, 1e-9));
    EXPECT_TRUE(isNear(got.turn, 0.0, 1e-9));
    EXPECT_TRUE(isNearDegrees(got.xAxisAngle, want.xAxisAngle.asDegrees(), 1e-9));

    // The direction goes through current even when another record is turned.
    const ProjectionRecord aux = kyn::projectionFromTiltTurnSpin(20, 30, 0);
    const ProjectionRecord turned =
        kyn::faceProjection(aux, FaceCode::Freeform, Angle::fromDegrees(90), iso);
    // aux's turn of 30 plus 45 gives 75: the 90-degree direction is flattened through iso, the
    // last argument, and not through aux.
    EXPECT_TRUE(isNear(turned.turn, 30 + 45, 1e-9));
}

TEST(FaceProjection, FreeFaceWithAnEdgeOnTopPlaneStillGivesARecord) {
    const ProjectionRecord front = kyn::projectionFromTiltTurnSpin(0, 30, 0);
    // At tilt 0 the top plane is seen edge-on; every direction, including one past 180, must still
    // give a finite turn and scaler.
    for (double direction : {0.0, 90.0, 200.0}) {
        SCOPED_TRACE(direction);
        const ProjectionRecord r =
            kyn::faceProjection(front, FaceCode::Freeform, Angle::fromDegrees(direction), front);
        EXPECT_TRUE(std::isfinite(r.turn));
        EXPECT_TRUE(std::isfinite(r.xScaler));
    }
}

TEST(FaceProjection, LightOfTheLeftFace) {
    const ProjectionRecord iso = kyn::test::isometricRecord();
    const ProjectionRecord want = kyn::projectionFromTiltTurnSpin(55.26439, 75, 0);
    const ProjectionRecord got =
        kyn::lightFaceProjection(iso, 20, -30, FaceCode::ProjectLeft, Angle::zero(), iso);
    // This is EXPECT_EQ rather than a tolerance, so the face's light must match the builder's
    // record exactly.
    EXPECT_EQ(got, want);

    // The light turns with the face.
    const ProjectionRecord top =
        kyn::lightFaceProjection(iso, 20, -30, FaceCode::ProjectTopLeft, Angle::zero(), iso);
    // The top-left face's light is the left face's light rotated about axis 1 by -90.
    EXPECT_EQ(top, kyn::rotateProjection(want, 1, -90, kyn::kUnsetPoint));
}

} // namespace
