/*
 * Exercises hdi::core::Angle: unit codes, arithmetic that keeps values unwrapped, the
 * normalisation and line-direction folds with their range ends, circular comparison and
 * difference, quadrants, octants, and trigonometry that snaps results under kTrigTolerance to
 * zero. Most tests are row tables run under SCOPED_TRACE and compare degrees with isNear at kTol.
 * The last test records a move's direction through ArtboardPoint and matches it to an axis with
 * equalWithin.
 */
#include "tests/support/near.h"

#include "kit/angle.h"
#include "kit/artboard_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using hdi::core::Angle;
using hdi::core::AngleUnit;
using hdi::core::ArtboardPoint;
using hdi::core::kTrigTolerance;
using kyn::test::isNear;

// Absolute tolerance in degrees for the isNear comparisons, apart from the tighter trig checks.
constexpr double kTol = 1e-9;

// Shorthand for an angle given in degrees.
Angle deg(double d) {
    return Angle(d, AngleUnit::Degrees);
}

TEST(AngleTest, UnitCodes) {
    struct Row {
        const char* name;
        double value;
        int code;
        double degrees;
    };
    // Codes 1 to 4 select radians, degrees, gradians and turns. For example, 100 gradians is a
    // quarter of 400, so 90 degrees, and 1.5 turns is 540 degrees.
    const Row rows[] = {
        {"radians", Angle::kPi / 2.0, 1, 90.0},
        {"degrees", -330.0, 2, -330.0},
        {"gradians", 100.0, 3, 90.0},
        {"turns", 1.5, 4, 540.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto unit = hdi::core::angleUnitFromInt(row.code);
        ASSERT_TRUE(unit.has_value());
        EXPECT_TRUE(isNear(Angle(row.value, *unit).asDegrees(), row.degrees, kTol));
    }
    // Codes outside 1 to 4, including 0 and negatives, give no unit.
    for (int code : {0, 5, -1, 1000}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(hdi::core::angleUnitFromInt(code).has_value());
    }
}

TEST(AngleTest, ArithmeticNeverNormalises) {
    // -300 minus 30 stays -330 rather than wrapping to 30.
    EXPECT_TRUE(isNear((deg(-300) - deg(30)).asDegrees(), -330.0, kTol));
    EXPECT_TRUE(isNear((deg(-180) - deg(90)).asDegrees(), -270.0, kTol));
    EXPECT_TRUE(isNear((deg(200) + deg(180)).asDegrees(), 380.0, kTol));
    // Where a wrap is expected, the result is the same direction modulo 360.
    EXPECT_TRUE((deg(200) + deg(180)).equalWithin(deg(20), deg(1e-9)));
    // Unary minus, multiplication and division also keep the sign: minus 30, times 2, over 4 is
    // -15.
    EXPECT_TRUE(isNear((-deg(30) * 2.0 / 4.0).asDegrees(), -15.0, kTol));
}

TEST(AngleTest, Normalisations) {
    struct Row {
        const char* name;
        double in;
        double zeroTo360;
        double plusMinus180;
    };
    // normalized maps into [0, 360) and normalizedPlusMinusPi maps into (-180, 180]. So -180 comes
    // out as 180 in both, and 190 stays 190 in the first but becomes 190 - 360 = -170 in the
    // second.
    const Row rows[] = {
        {"zero", 0, 0, 0},
        {"full turn", 360, 0, 0},
        {"minus full turn", -360, 0, 0},
        {"minus 330", -330, 30, 30},
        {"180 stays", 180, 180, 180},
        {"minus 180 maps to 180", -180, 180, 180},
        {"540", 540, 180, 180},
        {"190", 190, 190, -170},
        {"minus 90", -90, 270, -90},
        {"725", 725, 5, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Angle n = deg(row.in).normalized();
        EXPECT_GE(n.asDegrees(), 0.0);
        EXPECT_LT(n.asDegrees(), 360.0);
        EXPECT_TRUE(isNear(n.asDegrees(), row.zeroTo360, kTol));
        const Angle p = deg(row.in).normalizedPlusMinusPi();
        EXPECT_GT(p.asDegrees(), -180.0);
        EXPECT_LE(p.asDegrees(), 180.0);
        EXPECT_TRUE(isNear(p.asDegrees(), row.plusMinus180, kTol));
    }
}

// Adding a full turn to a value this close below zero rounds to exactly 2 pi in doubles, yet the
// half-open range excludes it; the result must still land in [0, 2 pi).
TEST(AngleTest, NormalisedStaysBelowFullTurnJustUnderZero) {
    const Angle tiny = Angle::fromRadians(-1e-20);
    EXPECT_LT(tiny.normalized().asRadians(), 2.0 * Angle::kPi);
    EXPECT_GE(tiny.normalized().asRadians(), 0.0);
    const Angle justUnder = Angle::fromRadians(std::nextafter(0.0, -1.0));
    EXPECT_LT(justUnder.normalized().asRadians(), 2.0 * Angle::kPi);
}

// The three folds treat a line and its reverse as one direction. lineDirectionHalfPi gives -90 to
// 90 (120 becomes -60, 270 becomes -90), lineDirection0ToPi gives [0, 180) and
// lineDirectionPiTo2Pi gives [180, 360). So 359 gives -1, 179 and 359.
TEST(AngleTest, LineDirectionFolds) {
    struct Row {
        const char* name;
        double in;
        double halfPi;
        double zeroToPi;
        double piTo2Pi;
    };
    const Row rows[] = {
        {"zero", 0, 0, 0, 180},           {"30", 30, 30, 30, 210},
        {"90", 90, 90, 90, 270},          {"minus 90", -90, -90, 90, 270},
        {"120", 120, -60, 120, 300},      {"180", 180, 0, 0, 180},
        {"210", 210, 30, 30, 210},        {"270", 270, -90, 90, 270},
        {"minus 330", -330, 30, 30, 210}, {"359", 359, -1, 179, 359},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(isNear(deg(row.in).lineDirectionHalfPi().asDegrees(), row.halfPi, kTol));
        EXPECT_TRUE(isNear(deg(row.in).lineDirection0ToPi().asDegrees(), row.zeroToPi, kTol));
        EXPECT_TRUE(isNear(deg(row.in).lineDirectionPiTo2Pi().asDegrees(), row.piTo2Pi, kTol));
    }
    // Just below pi the fold to [180, 360) must not reach a full turn.
    const Angle nearPi = Angle::fromRadians(std::nextafter(Angle::kPi, 0.0));
    EXPECT_LT(nearPi.lineDirectionPiTo2Pi().asRadians(), 2.0 * Angle::kPi);
    EXPECT_GE(nearPi.lineDirectionPiTo2Pi().asRadians(), Angle::kPi);
}

TEST(AngleTest, EqualWithinIsStrictAndCircular) {
    struct Row {
        const char* name;
        double a;
        double b;
        double tol;
        bool equal;
    };
    // equalWithin needs the circular gap to be strictly below the tolerance. So a zero tolerance
    // never matches, 45 against 0 at tolerance 45 fails, and 359 against 1 matches because they
    // are 2 apart across 360.
    const Row rows[] = {
        {"tolerance zero never matches", 30, 30, 0, false},
        {"identical", 30, 30, 0.01, true},
        {"inside", 30, 30.005, 0.01, true},
        {"exactly tol apart is not equal", 45, 0, 45, false},
        {"halfway between right angles", 135, 90, 45, false},
        {"across 360", 359, 1, 3, true},
        {"across 360 reversed", 1, 359, 3, true},
        {"minus 330 and 30", -330, 30, 0.01, true},
        {"opposite", 0, 180, 90, false},
        {"within 90", 10, 95, 90, true},
        {"315 and 0 at 45", 315, 0, 45, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(deg(row.a).equalWithin(deg(row.b), deg(row.tol)), row.equal);
    }
}

TEST(AngleTest, AbsDifferenceIsCircularAndAtMost180) {
    struct Row {
        const char* name;
        double a;
        double b;
        double diff;
    };
    // absDifference takes the shorter way round. 725 reduces to 5 and -5 to 355, so they are 10
    // apart; 0 and 190 are 170 apart.
    const Row rows[] = {
        {"same", 10, 10, 0},         {"simple", 10, 50, 40},
        {"reversed", 50, 10, 40},    {"across 360", 350, 10, 20},
        {"opposite", 0, 180, 180},   {"opposite negative", -90, 90, 180},
        {"many turns", 725, -5, 10}, {"190 apart", 0, 190, 170},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const double d = deg(row.a).absDifference(deg(row.b)).asDegrees();
        EXPECT_GE(d, 0.0);
        EXPECT_LE(d, 180.0);
        EXPECT_TRUE(isNear(d, row.diff, kTol));
    }
}

TEST(AngleTest, QuadrantsAreHalfOpen) {
    struct Row {
        const char* name;
        double a;
        int quadrant;
    };
    // After reduction into [0, 360), each quadrant includes its lower edge and excludes its upper
    // one. So 90 is in the second, 360 is in the first, and -90 becomes 270, in the fourth.
    const Row rows[] = {
        {"0", 0, 1},          {"45", 45, 1},          {"90", 90, 2},          {"179", 179, 2},
        {"180", 180, 3},      {"270", 270, 4},        {"359.99", 359.99, 4},  {"360", 360, 1},
        {"minus 90", -90, 4}, {"minus 180", -180, 3}, {"minus 330", -330, 1}, {"450", 450, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Angle a = deg(row.a);
        EXPECT_EQ(a.quadrant(), row.quadrant);
        EXPECT_EQ(a.isInFirstQuadrant(), row.quadrant == 1);
        EXPECT_EQ(a.isInSecondQuadrant(), row.quadrant == 2);
        EXPECT_EQ(a.isInThirdQuadrant(), row.quadrant == 3);
        EXPECT_EQ(a.isInFourthQuadrant(), row.quadrant == 4);
    }
    // NaN has no real quadrant, yet the result must still be one of 1 to 4.
    const Angle nan = Angle::fromRadians(std::numeric_limits<double>::quiet_NaN());
    const int q = nan.quadrant();
    EXPECT_GE(q, 1);
    EXPECT_LE(q, 4);
}

TEST(AngleTest, NearestOctant) {
    struct Row {
        const char* name;
        double a;
        double octant;
    };
    // Gives the nearest multiple of 45, reduced into [0, 360). So 22.5 ties upward to 45, 350
    // gives 0 rather than 360, -50 gives 315, and -330 (that is, 30) gives 45.
    const Row rows[] = {
        {"zero", 0, 0},          {"small", 10, 0},           {"tie goes up", 22.5, 45},
        {"100", 100, 90},        {"just below 360", 350, 0}, {"negative", -50, 315},
        {"minus 330", -330, 45},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(isNear(deg(row.a).nearestOctant().asDegrees(), row.octant, kTol));
    }
}

// Results whose magnitude falls under the tolerance snap to exactly 0.0, so cos 90 compares equal
// to zero.
TEST(AngleTest, TrigonometryZeroesBelowTolerance) {
    EXPECT_EQ(deg(90).cos(kTrigTolerance), 0.0);
    EXPECT_EQ(deg(180).sin(kTrigTolerance), 0.0);
    EXPECT_EQ(deg(270).cos(kTrigTolerance), 0.0);
    EXPECT_EQ(deg(-360).sin(kTrigTolerance), 0.0);
    EXPECT_EQ(deg(180).tan(kTrigTolerance), 0.0);
    // Without the tolerance the raw results are tiny but not zero.
    EXPECT_NE(deg(90).cos(0.0), 0.0);
    EXPECT_TRUE(isNear(deg(30).sin(kTrigTolerance), 0.5, 1e-15));
    EXPECT_TRUE(isNear(deg(-45).tan(kTrigTolerance), -1.0, 1e-15));
}

TEST(AngleTest, TangentOfRightAngleIsLargeAndFinite) {
    // The double nearest pi/2 is not exact, so tan at 90 degrees is huge but finite and is not
    // snapped.
    const double t = deg(90).tan(kTrigTolerance);
    EXPECT_TRUE(std::isfinite(t));
    EXPECT_GT(t, 1e15);
}

TEST(AngleTest, ArcFunctions) {
    struct Row {
        const char* name;
        bool sine;
        double v;
        double degrees;
    };
    // Arc sine inputs outside [-1, 1] are clamped, so 1.5 gives 90 and -7 gives -90. Arc tangent
    // of infinity gives 90, and inputs under the tolerance give 0.
    const Row rows[] = {
        {"asin half", true, 0.5, 30},
        {"asin clamps above", true, 1.5, 90},
        {"asin clamps below", true, -7.0, -90},
        {"asin tiny is zero", true, 1e-12, 0},
        {"atan one", false, 1.0, 45},
        {"atan negative", false, -1.0, -45},
        {"atan tiny is zero", false, -1e-12, 0},
        {"atan infinity", false, std::numeric_limits<double>::infinity(), 90},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Angle a = row.sine ? Angle::fromArcSine(row.v, kTrigTolerance)
                                 : Angle::fromArcTangent(row.v, kTrigTolerance);
        EXPECT_TRUE(isNear(a.asDegrees(), row.degrees, kTol));
    }
    EXPECT_EQ(Angle::fromArcSine(1e-12, kTrigTolerance).asRadians(), 0.0);
    EXPECT_EQ(Angle::fromArcTangent(1e-12, kTrigTolerance).asRadians(), 0.0);
    // With a zero tolerance the tiny input is not snapped, and a small nonzero angle comes back.
    EXPECT_NE(Angle::fromArcTangent(1e-12, 0.0).asRadians(), 0.0);
}

// A move is recorded as the direction from its start to its end and then matched against the
// projection's axis directions. The computed direction rarely equals the axis bit for bit, so
// the match goes through equalWithin; == stays exact.
TEST(AngleTest, RecordedMoveDirectionMatchesAxisWithinTolerance) {
    const ArtboardPoint start{123.456, 789.012};
    for (double axisDegrees : {30.0, 150.0, 210.0, 330.0, -330.0, 90.0, 7.3}) {
        SCOPED_TRACE(axisDegrees);
        const Angle axis = deg(axisDegrees);
        // Moving 87.65 along the axis with movedPolar and measuring back with angleTo should
        // recover the axis. A negative distance moves the opposite way, so that direction is the
        // axis plus pi.
        const Angle forward = start.angleTo(start.movedPolar(87.65, axis));
        EXPECT_TRUE(forward.equalWithin(axis, deg(0.01)));
        const Angle backward = start.angleTo(start.movedPolar(-87.65, axis));
        EXPECT_FALSE(backward.equalWithin(axis, deg(0.01)));
        EXPECT_TRUE(backward.equalWithin(axis + Angle::pi(), deg(0.01)));
    }
    // Exact equality distinguishes values that are the same direction.
    EXPECT_FALSE(deg(-330) == deg(30));
    EXPECT_TRUE(deg(30) == deg(30));
}

} // namespace
