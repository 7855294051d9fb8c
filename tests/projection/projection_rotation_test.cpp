/*
 * Checks the projection rotation math: the azimuth solvers' quadrant edge cases, rotateProjection
 * against a table of known results, and how determineSpin changes the page spin. Each rotation
 * test also checks what every result must keep: the three inclinations' sines squared summing to
 * one, the tilt, turn, spin and scaler fields derived from the others, the start's values carried
 * into the base group, and the reference point it was given. Axis codes 1, 2 and 3 are X, Y and Z,
 * as the rows' names show. Any other code leaves the inclinations and azimuths as they were.
 */
#include "projection/degree_trig.h"
#include "projection/projection_builders.h"
#include "projection/projection_rotation.h"
#include "tests/support/near.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace kyn {
namespace {

using test::isNear;

// Marks a field that a row does not check; the check lambda skips any expectation that is NaN.
constexpr double kSkip = std::numeric_limits<double>::quiet_NaN();

// A tilt of asin(1/√3) ≈ 35.26439° with a turn of 45 gives all three axes the same inclination,
// the value that s stands for below.
ProjectionRecord isometric() {
    return projectionFromTiltTurnSpin(asinDeg(1.0 / std::sqrt(3.0)), 45, 0);
}

TEST(AngleSolver, SpecialCases) {
    EXPECT_EQ(determineZAzimuth(0, 0), 0.0);
    EXPECT_EQ(determineZAzimuth(0, -30), 180.0);
    EXPECT_EQ(determineZAzimuth(30, 0), 90.0);
    EXPECT_EQ(determineZAzimuth(-30, 0), -90.0);
    EXPECT_EQ(determineXAzimuth(0, 45, 0), -90.0);
    EXPECT_EQ(determineXAzimuth(0, -45, 0), 0.0);
    EXPECT_EQ(determineXAzimuth(-20, 45, 0), 180.0);
    EXPECT_EQ(determineYAzimuth(90, 0), 90.0);
    // The X solver includes 90 in its first quadrant, the Z and Y solvers do not.
    const double atanHalf = 26.565051177077990;
    EXPECT_TRUE(isNear(determineXAzimuth(90, 0, 30), atanHalf, 1e-12));
    EXPECT_TRUE(isNear(determineZAzimuth(30, 90), atanHalf + 180.0, 1e-12));
}

TEST(RotateProjection, KnownRotations) {
    struct Row {
        const char* name;
        ProjectionRecord start;
        int axis;
        double angle;
        double a, b, c;
        double zDirection, xDirection, zAzimuth, xAzimuth, yAzimuth, spin;
        double xAngle, yAngle, zAngle;
        double tol;
    };
    const ProjectionRecord iso = isometric();
    const ProjectionRecord trimetric = projectionFromTiltTurnSpin(20, 30, 0);
    // The isometric inclination rounded to five decimals, which is why the isometric rows use a
    // tolerance of 1e-5.
    const double s = 35.26439;
    // Fields a, b and c hold the z, x and y inclinations. The first 20/30 row gives its values to
    // four or five places and so uses 5e-4. The Y-turn row's values are exact and use 1e-9.
    const std::array rows{
        Row{"isometric about X by -90", iso, 1, -90, s, s, -s, -30, 30, 135, -45, 45, -60, -30,
            -150, -90, 1e-5},
        Row{"isometric about Y by 90", iso, 2, 90, kSkip, -s, kSkip, 150, 30, kSkip, kSkip, 135, 0,
            30, -90, 150, 1e-5},
        Row{"isometric about X by 90", iso, 1, 90, -s, kSkip, kSkip, kSkip, 210, kSkip, kSkip, -45,
            -240, kSkip, 30, -270, 1e-5},
        Row{"20/30 about Z by 30", trimetric, 3, 30, kSkip, kSkip, -6.3557, kSkip, kSkip, kSkip,
            kSkip, 28.2131, 14.569, kSkip, kSkip, 11.1702, 5e-4},
        Row{"20/30 about Y by 30", trimetric, 2, 30, kSkip, kSkip, 20, kSkip, kSkip, kSkip, kSkip,
            60, 0, kSkip, kSkip, kSkip, 1e-9},
    };
    const hdi::core::ArtboardPoint pin{12, 34};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ProjectionRecord p = rotateProjection(row.start, row.axis, row.angle, pin);
        // Uses the row's own tolerance and names the field on failure, so a row can check just the
        // fields it knows.
        const auto check = [&row](const char* field, double actual, double expected) {
            if (!std::isnan(expected)) {
                EXPECT_TRUE(isNear(actual, expected, row.tol)) << field;
            }
        };
        check("a", p.zInclination, row.a);
        check("b", p.xInclination, row.b);
        check("c", p.yInclination, row.c);
        check("zDirection", p.zDirection, row.zDirection);
        check("xDirection", p.xDirection, row.xDirection);
        check("zAzimuth", p.zAzimuth, row.zAzimuth);
        check("xAzimuth", p.xAzimuth, row.xAzimuth);
        check("yAzimuth", p.yAzimuth, row.yAzimuth);
        check("spin", p.pageSpin, row.spin);
        check("xAxisAngle", p.xAxisAngle.asDegrees(), row.xAngle);
        check("yAxisAngle", p.yAxisAngle.asDegrees(), row.yAngle);
        check("zAxisAngle", p.zAxisAngle.asDegrees(), row.zAngle);

        // What every rotation keeps: the invariant, the derived fields, the previous
        // current group as the base group, and the reference point given.
        const double sa = sinDeg(p.zInclination);
        const double sb = sinDeg(p.xInclination);
        const double sc = sinDeg(p.yInclination);
        EXPECT_TRUE(isNear(sa * sa + sb * sb + sc * sc, 1.0, 1e-12));
        EXPECT_EQ(p.tilt, p.yInclination);
        EXPECT_EQ(p.turn, p.yAzimuth);
        EXPECT_EQ(p.spin, p.pageSpin);
        EXPECT_EQ(p.lastRotation, row.angle);
        EXPECT_EQ(p.baseXDirection, row.start.xDirection);
        EXPECT_EQ(p.baseYAzimuth, row.start.yAzimuth);
        EXPECT_EQ(p.refPoint, pin);
        // A tolerance of 0 means the scalers must equal the cosines exactly, not merely come
        // close.
        EXPECT_TRUE(isNear(p.xScaler, cosDeg(p.xInclination), 0.0));
        EXPECT_TRUE(isNear(p.zScaler, cosDeg(p.zInclination), 0.0));
    }
}

TEST(RotateProjection, TheAxisTurnedAboutKeepsItsPageDirection) {
    const std::array starts{isometric(), projectionFromTiltTurnSpin(20, 30, 0),
                            projectionFromTiltTurnSpin(-40, 70, 25)};
    for (const ProjectionRecord& start : starts) {
        for (const double angle : {-135.0, -30.0, 15.0, 90.0, 200.0}) {
            SCOPED_TRACE(::testing::Message() << "tilt " << start.tilt << " angle " << angle);
            // Turning about an axis must leave that axis's page angle where it was. This must hold
            // for every start and for angles both below and beyond ±180.
            EXPECT_TRUE(test::isNearDegrees(rotateProjection(start, 1, angle, {}).xAxisAngle,
                                            start.xAxisAngle.asDegrees(), 1e-9));
            EXPECT_TRUE(test::isNearDegrees(rotateProjection(start, 2, angle, {}).yAxisAngle,
                                            start.yAxisAngle.asDegrees(), 1e-9));
            EXPECT_TRUE(test::isNearDegrees(rotateProjection(start, 3, angle, {}).zAxisAngle,
                                            start.zAxisAngle.asDegrees(), 1e-9));
        }
    }
}

TEST(RotateProjection, AngleIsBroughtIntoRangeOnce) {
    const ProjectionRecord iso = isometric();
    // 400 comes back as 40 and rotates exactly like 40. -720, however, becomes only -360, so the
    // angle is shifted by 360 a single time rather than reduced fully.
    const ProjectionRecord by400 = rotateProjection(iso, 2, 400, {});
    const ProjectionRecord by40 = rotateProjection(iso, 2, 40, {});
    EXPECT_EQ(by400.lastRotation, 40.0);
    EXPECT_TRUE(isNear(by400.yAzimuth, by40.yAzimuth, 1e-12));
    EXPECT_TRUE(isNear(by400.zDirection, by40.zDirection, 1e-12));
    EXPECT_EQ(rotateProjection(iso, 2, -720, {}).lastRotation, -360.0);
}

TEST(RotateProjection, OtherAxisValuesOnlyDeriveAgain) {
    // Start from a turned record, so that its base group differs from its current group.
    const ProjectionRecord start = rotateProjection(isometric(), 1, -90, {});
    // 0 and 4 fall outside 1..3. The inclinations and azimuths stay unchanged, yet the base group,
    // lastRotation and refPoint are still rewritten and the directions are derived again.
    for (const int axis : {0, 4}) {
        SCOPED_TRACE(axis);
        const hdi::core::ArtboardPoint pin{5, 6};
        const ProjectionRecord p = rotateProjection(start, axis, 30, pin);
        EXPECT_EQ(p.zInclination, start.zInclination);
        EXPECT_EQ(p.xInclination, start.xInclination);
        EXPECT_EQ(p.yInclination, start.yInclination);
        EXPECT_EQ(p.zAzimuth, start.zAzimuth);
        EXPECT_EQ(p.xAzimuth, start.xAzimuth);
        EXPECT_EQ(p.yAzimuth, start.yAzimuth);
        EXPECT_EQ(p.baseZDirection, start.zDirection);
        EXPECT_EQ(p.baseXDirection, start.xDirection);
        EXPECT_EQ(p.baseZAzimuth, start.zAzimuth);
        EXPECT_EQ(p.lastRotation, 30.0);
        EXPECT_EQ(p.refPoint, pin);
        EXPECT_EQ(p.pageSpin, start.pageSpin);
        EXPECT_TRUE(isNear(p.zDirection, start.zDirection, 1e-12));
        EXPECT_TRUE(isNear(p.xDirection, start.xDirection, 1e-12));
        // -150 is the Y axis angle that the "isometric about X by -90" row expects. Deriving again
        // reproduces the start's own angle.
        EXPECT_TRUE(isNear(p.yAxisAngle.asDegrees(), -150.0, 1e-12));
    }
}

TEST(DetermineSpin, AxisPointingAtTheViewerTurnsThePage) {
    ProjectionRecord p = flatProjection();
    p.pageSpin = 10;
    p.lastRotation = 25;
    // For axis 3, with the inclination flatProjection gives, lastRotation is added to pageSpin: 10
    // + 25 = 35.
    EXPECT_EQ(determineSpin(p, 3), 35.0);
    p.zInclination = -90;
    // With zInclination at -90 the Z turn counts the other way: 10 - 25 = -15. Axis 2, and the
    // out-of-range 7, leave pageSpin at 10.
    EXPECT_EQ(determineSpin(p, 3), -15.0);
    EXPECT_EQ(determineSpin(p, 2), 10.0);
    EXPECT_EQ(determineSpin(p, 7), 10.0);
}

} // namespace
} // namespace kyn
