/*
 * Checks the projection builders by comparing the ProjectionRecord fields they produce against
 * tabled values, shared invariants and an independent rotation model. Each table row fills an
 * Expected, and expectRecord checks only the fields the row sets, within that row's tolerance.
 * expectBuilderInvariants then checks the relations between fields that the two main builders'
 * records keep. The last test sweeps a grid of tilts and turns against rotated unit axes instead
 * of fixed numbers.
 */
#include "projection/degree_trig.h"
#include "projection/projection_builders.h"
#include "projection/unset_point.h"
#include "tests/support/near.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace kyn {
namespace {

using test::isNear;

// A quiet NaN marks a field as unchecked because std::isnan can detect it and no real expected
// value is NaN; designated initializers leave every field they don't name at this value.
constexpr double kSkip = std::numeric_limits<double>::quiet_NaN();

// Expected values of a record; kSkip leaves a field unchecked.
struct Expected {
    // Field order matters: the isometric rows use positional initialization in exactly this order,
    // so reordering fields would silently move those expected values onto other fields.
    double zInclination = kSkip;
    double xInclination = kSkip;
    double yInclination = kSkip;
    double zDirection = kSkip;
    double xDirection = kSkip;
    double zAzimuth = kSkip;
    double xAzimuth = kSkip;
    double yAzimuth = kSkip;
    double xScaler = kSkip;
    double yScaler = kSkip;
    double zScaler = kSkip;
    double xAngle = kSkip;
    double yAngle = kSkip;
    double zAngle = kSkip;
    double tilt = kSkip;
    double turn = kSkip;
};

// Each comparison streams its field name into the failure message, and axis angles are compared in
// degrees through asDegrees.
void expectRecord(const ProjectionRecord& p, const Expected& e, double tol) {
    const auto check = [tol](const char* field, double actual, double expected) {
        if (!std::isnan(expected)) {
            EXPECT_TRUE(isNear(actual, expected, tol)) << field;
        }
    };
    check("zInclination", p.zInclination, e.zInclination);
    check("xInclination", p.xInclination, e.xInclination);
    check("yInclination", p.yInclination, e.yInclination);
    check("zDirection", p.zDirection, e.zDirection);
    check("xDirection", p.xDirection, e.xDirection);
    check("zAzimuth", p.zAzimuth, e.zAzimuth);
    check("xAzimuth", p.xAzimuth, e.xAzimuth);
    check("yAzimuth", p.yAzimuth, e.yAzimuth);
    check("xScaler", p.xScaler, e.xScaler);
    check("yScaler", p.yScaler, e.yScaler);
    check("zScaler", p.zScaler, e.zScaler);
    check("xAxisAngle", p.xAxisAngle.asDegrees(), e.xAngle);
    check("yAxisAngle", p.yAxisAngle.asDegrees(), e.yAngle);
    check("zAxisAngle", p.zAxisAngle.asDegrees(), e.zAngle);
    check("tilt", p.tilt, e.tilt);
    check("turn", p.turn, e.turn);
}

// For three orthonormal axes, the components along the line of sight square-sum to 1. Isometric
// example: sin(35.26439) = 1/sqrt(3), so each term is 1/3 and the sum is 1.
double sumOfSquaredSines(const ProjectionRecord& p) {
    const double a = sinDeg(p.zInclination);
    const double b = sinDeg(p.xInclination);
    const double c = sinDeg(p.yInclination);
    return a * a + b * b + c * c;
}

// What every builder promises beyond its numbers.
void expectBuilderInvariants(const ProjectionRecord& p) {
    // The remaining checks use exact equality: tilt and turn are the Y inclination and azimuth,
    // the base fields mirror the current ones, and no rotation or reference offset is recorded.
    EXPECT_TRUE(isNear(sumOfSquaredSines(p), 1.0, 1e-12));
    EXPECT_EQ(p.tilt, p.yInclination);
    EXPECT_EQ(p.turn, p.yAzimuth);
    EXPECT_EQ(p.spin, p.pageSpin);
    EXPECT_EQ(p.baseZDirection, p.zDirection);
    EXPECT_EQ(p.baseXDirection, p.xDirection);
    EXPECT_EQ(p.baseZAzimuth, p.zAzimuth);
    EXPECT_EQ(p.baseXAzimuth, p.xAzimuth);
    EXPECT_EQ(p.baseYAzimuth, p.yAzimuth);
    EXPECT_EQ(p.lastRotation, 0.0);
    EXPECT_EQ(p.refPoint, hdi::core::ArtboardPoint(0.0, 0.0));
}

// asin(1/sqrt(3)) is about 35.26439 degrees, the tilt at which all three axes incline equally.
const double kIsoTilt = asinDeg(1.0 / std::sqrt(3.0));

TEST(ProjectionFromTiltTurnSpin, KnownRecords) {
    struct Row {
        const char* name;
        double tilt, turn, spin;
        Expected expected;
        double tol;
    };
    // The isometric row is positional and checks all 16 fields; 0.8164966 is sqrt(2/3), the cosine
    // of the isometric tilt. The other rows set only the fields they name.
    const std::array rows{
        Row{"isometric",
            35.26439,
            45,
            0,
            {35.26439, 35.26439, 35.26439, 30, -30, 45, 45, 45, 0.8164966, 0.8164966, 0.8164966,
             -30, -90, 30, 35.26439, 45},
            1e-5},
        Row{"tilt 30 turn 45 spin 10",
            30,
            45,
            10,
            {.zDirection = 26.565051,
             .xDirection = -26.565051,
             .xScaler = 0.790569,
             .yScaler = 0.866025,
             .zScaler = 0.790569,
             .xAngle = -16.565051,
             .yAngle = -80,
             .zAngle = 36.565051},
            1e-6},
        Row{"tilt 20 turn 30",
            20,
            30,
            0,
            {.zInclination = 28.0243,
             .xInclination = 54.4687,
             .yInclination = 20,
             .zDirection = 11.1702,
             .xDirection = -30.6423,
             .zAzimuth = 67.2041,
             .xAzimuth = 36.0524,
             .yAzimuth = 30,
             .xScaler = 0.5811,
             .yScaler = 0.9397,
             .zScaler = 0.8827},
            5e-5},
        Row{"flat front",
            0,
            90,
            0,
            {.zInclination = 90,
             .xInclination = 0,
             .yInclination = 0,
             .zDirection = 90,
             .xDirection = 0,
             .xScaler = 1,
             .yScaler = 1,
             .zScaler = 0},
            1e-12},
    };
    // SCOPED_TRACE attaches the row name to any failure inside the loop body.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ProjectionRecord p = projectionFromTiltTurnSpin(row.tilt, row.turn, row.spin);
        expectRecord(p, row.expected, row.tol);
        expectBuilderInvariants(p);
        // Tilt and spin must come back bit-for-bit as passed, not recomputed.
        EXPECT_EQ(p.tilt, row.tilt);
        EXPECT_EQ(p.spin, row.spin);
    }
}

TEST(ProjectionFromTiltTurnSpin, TurnIsTheDerivedAzimuth) {
    // A turn beyond 90 describes the same view direction as its derived azimuth, and the
    // scalers follow the derived value.
    const ProjectionRecord p = projectionFromTiltTurnSpin(30, 450, 0);
    // Turn 450 reduces to 90, and at turn 90 the X axis lies fully in the screen plane, so its
    // scaler is 1.
    EXPECT_TRUE(isNear(p.turn, 90, 1e-9));
    EXPECT_TRUE(isNear(p.xScaler, 1.0, 1e-9));
    expectBuilderInvariants(p);
}

TEST(ProjectionRecordFromAxes, KnownRecords) {
    struct Row {
        const char* name;
        double x, z;
        Expected expected;
        double tol;
    };
    const Expected isometric{35.26439,  35.26439,  35.26439,  30,  -30, 45, 45,       45,
                             0.8164966, 0.8164966, 0.8164966, -30, -90, 30, 35.26439, 45};
    // Both the isometric row and the -30 row expect the full isometric record, so the sign of x
    // does not change the result. The x = 0 row expects X pointing straight at the viewer
    // (inclination 90, scaler 0). The 45/60 row expects the degenerate yScaler 0 and tilt 90
    // rather than NaN.
    const std::array rows{
        Row{"isometric", 30, 30, isometric, 1e-5},
        Row{"X given above the horizontal", -30, 30, isometric, 1e-5},
        Row{"15 15", 15, 15, {.tilt = 15.542268, .turn = 45}, 1e-6},
        Row{"7 42",
            7,
            42,
            {.xScaler = 0.945127,
             .yScaler = 0.943104,
             .zScaler = 0.466145,
             .xAngle = -7,
             .zAngle = 42,
             .tilt = 19.420537,
             .turn = 69.731933},
            1e-6},
        Row{"X horizontal",
            0,
            30,
            {.zInclination = 0, .xInclination = 90, .xScaler = 0, .tilt = 0, .turn = 0},
            1e-12},
        Row{"tangents beyond 1", 45, 60, {.yScaler = 0, .tilt = 90}, 1e-12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ProjectionRecord p = projectionRecordFromAxes(row.x, row.z);
        expectRecord(p, row.expected, row.tol);
        expectBuilderInvariants(p);
        // This builder takes no spin, so the record's spin is 0.
        EXPECT_EQ(p.spin, 0.0);
    }
}

TEST(ProjectionBuilders, LightProjectionTurnsTheLightWithTheRecord) {
    // Tilt grows by the second argument, while turn moves by minus the third: 45 - (-30) = 75.
    // Spin 15 and the origin refPoint carry over from the base record.
    const ProjectionRecord light =
        lightProjection(projectionFromTiltTurnSpin(kIsoTilt, 45, 15), 20, -30);
    EXPECT_TRUE(isNear(light.tilt, kIsoTilt + 20, 1e-12));
    EXPECT_TRUE(isNear(light.turn, 75, 1e-9));
    EXPECT_EQ(light.spin, 15.0);
    EXPECT_EQ(light.refPoint, hdi::core::ArtboardPoint(0.0, 0.0));
}

TEST(ProjectionBuilders, FlatProjectionIsTheFrontViewWithoutZAngle) {
    const ProjectionRecord flat = flatProjection();
    const ProjectionRecord front = projectionFromTiltTurnSpin(0, 90, 0);
    // Copies every checked field of the front view except zAngle, which is replaced by 0, so only
    // that field may differ.
    const Expected fromBuilder{front.zInclination,
                               front.xInclination,
                               front.yInclination,
                               front.zDirection,
                               front.xDirection,
                               front.zAzimuth,
                               front.xAzimuth,
                               front.yAzimuth,
                               front.xScaler,
                               front.yScaler,
                               front.zScaler,
                               front.xAxisAngle.asDegrees(),
                               front.yAxisAngle.asDegrees(),
                               0.0,
                               front.tilt,
                               front.turn};
    expectRecord(flat, fromBuilder, 1e-12);
    EXPECT_EQ(front.zAxisAngle.asDegrees(), 90.0);
    // Unlike the builder records, the flat record leaves refPoint unset instead of at the origin.
    EXPECT_TRUE(isUnset(flat.refPoint));
}

// The record against an independent model: the three unit axes are turned by turn about the
// vertical, then by tilt about the horizontal screen axis, and projected orthographically.
// Screen coordinates are (right, up, towards the viewer); before the turn X points at the
// viewer and Z to the right. The record's Y axis is drawn at -90 by convention, so only its
// foreshortening is compared.
TEST(ProjectionFromTiltTurnSpin, AgreesWithRotationMatrices) {
    // Components are measured along the screen's right, up and toward-viewer directions.
    struct Vec {
        double right, up, toward;
    };
    // Rotates about the up axis by turn, mixing right and toward. It then rotates about the right
    // axis by tilt, mixing up and toward. The order matters because the two rotations do not
    // commute.
    const auto turnThenTilt = [](Vec v, double turn, double tilt) {
        const double ct = std::cos(turn * std::numbers::pi / 180.0);
        const double st = std::sin(turn * std::numbers::pi / 180.0);
        const Vec turned{v.right * ct + v.toward * st, v.up, -v.right * st + v.toward * ct};
        const double cl = std::cos(tilt * std::numbers::pi / 180.0);
        const double sl = std::sin(tilt * std::numbers::pi / 180.0);
        return Vec{turned.right, turned.up * cl - turned.toward * sl,
                   turned.up * sl + turned.toward * cl};
    };
    // Screen angle of the projected axis in degrees, measured counterclockwise from the right, via
    // atan2 on the right and up components.
    const auto direction = [](Vec v) {
        return std::atan2(v.up, v.right) * 180.0 / std::numbers::pi;
    };
    // Under orthographic projection, the projected length of a unit axis is its scaler.
    const auto length = [](Vec v) { return std::hypot(v.right, v.up); };

    // The -89..89 step-4 grid never hits 0, so -0.5 and 0.5 are added to test both sides of zero
    // tilt. Turns run 1..89, avoiding exactly 0 and 90.
    std::vector<double> tilts;
    for (double t = -89.0; t <= 89.0; t += 4.0) {
        tilts.push_back(t);
    }
    tilts.push_back(-0.5);
    tilts.push_back(0.5);
    for (const double tilt : tilts) {
        for (double turn = 1.0; turn < 90.0; turn += 4.0) {
            SCOPED_TRACE(::testing::Message() << "tilt " << tilt << " turn " << turn);
            const ProjectionRecord p = projectionFromTiltTurnSpin(tilt, turn, 0);
            // The input vectors follow the model's starting layout: X along toward, Y along up, Z
            // along right.
            const Vec x = turnThenTilt({0, 0, 1}, turn, tilt);
            const Vec y = turnThenTilt({0, 1, 0}, turn, tilt);
            const Vec z = turnThenTilt({1, 0, 0}, turn, tilt);

            EXPECT_TRUE(test::isNearDegrees(p.xAxisAngle, direction(x), 1e-7));
            EXPECT_TRUE(test::isNearDegrees(p.zAxisAngle, direction(z), 1e-7));
            EXPECT_TRUE(isNear(p.xScaler, length(x), 1e-7));
            EXPECT_TRUE(isNear(p.yScaler, length(y), 1e-7));
            EXPECT_TRUE(isNear(p.zScaler, length(z), 1e-7));
            // Each inclination's sine is its axis's component along the line of sight.
            EXPECT_TRUE(isNear(std::fabs(sinDeg(p.xInclination)), std::fabs(x.toward), 1e-7));
            EXPECT_TRUE(isNear(std::fabs(sinDeg(p.yInclination)), std::fabs(y.toward), 1e-7));
            EXPECT_TRUE(isNear(std::fabs(sinDeg(p.zInclination)), std::fabs(z.toward), 1e-7));
            // The model's rotations keep the axes orthonormal, so this sum must hold at every grid
            // point too.
            EXPECT_TRUE(isNear(sumOfSquaredSines(p), 1.0, 1e-12));
        }
    }
}

} // namespace
} // namespace kyn
