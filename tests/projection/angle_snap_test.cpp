/*
 * Table tests for the angle helpers: snapping to an angle grid, matching one direction's sense to
 * another, snapping to the isometric axes or to right angles, and a side-of-ray test. Each row
 * runs under SCOPED_TRACE so that a failure names it. Most results go through isNearDegrees, while
 * the grid-snap rows use isNear and so compare raw values.
 */
#include "projection/angle_snap.h"
#include "tests/support/near.h"
#include "tests/support/projections.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using hdi::core::Angle;
using hdi::core::ArtboardPoint;
using kyn::test::isNearDegrees;

Angle deg(double d) {
    return Angle::fromDegrees(d);
}

// The rows read tolerance as a window around each grid angle base + k × increment. For example,
// 452 normalises to 92, which is within 5 of 90, so the result is 90; with base 5 and step 90, 179
// is within 20 of 185, which wraps to -175. A zero or negative tolerance or increment returns the
// value as given, without normalising it.
TEST(AngleSnap, SnapAngleToIncrement) {
    struct Row {
        const char* name;
        double value, base, increment, tolerance, want;
    };
    const Row rows[] = {
        {"up to the next grid angle", 44, 0, 45, 45, 45},
        {"down to the base", 22.4, 0, 45, 45, 0},
        {"window edge belongs to the lower angle", 22.5, 0, 45, 45, 0},
        {"-180 comes back as 180", -170, 0, 45, 45, 180},
        {"outside every window, negative", -50, 0, 90, 5, -50},
        {"outside every window, positive", 50, 0, 90, 5, 50},
        {"inside a narrow window", 88, 0, 90, 5, 90},
        {"value normalised first", 370, 0, 90, 5, 10},
        {"value normalised and snapped", 452, 0, 90, 5, 90},
        {"grid around an offset base", 47, 10, 30, 30, 40},
        {"base normalised", 47, 370, 30, 30, 40},
        {"grid angle above 180 wraps", 179, 5, 90, 20, -175},
        {"tolerance 0 keeps even 370", 370, 0, 90, 0, 370},
        {"increment 0 keeps the value", 370, 0, 0, 5, 370},
        {"negative increment keeps the value", 44, 0, -45, 45, 44},
        {"negative tolerance snaps nothing", 44, 0, 45, -45, 44},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(kyn::test::isNear(
            kyn::snapAngleToIncrement(row.value, row.base, row.increment, row.tolerance), row.want,
            1e-9));
    }
}

TEST(AngleSnap, SnapAngleToIncrementEndsOnExtremeInput) {
    // A grid step of 1e-12 would take centuries to walk; a value of 1e300 has no 360 steps
    // to take off. Both answer at once and stay near the value.
    EXPECT_TRUE(kyn::test::isNear(kyn::snapAngleToIncrement(10.0, 0.0, 1e-12, 1e-12), 10.0, 1e-9));
    const double huge = kyn::snapAngleToIncrement(1e300, 0.0, 45.0, 1.0);
    EXPECT_GE(huge, -180.0);
    EXPECT_LE(huge, 180.0);
    // A NaN value comes back as NaN, while a NaN base or an infinite increment returns the value
    // unchanged.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(kyn::snapAngleToIncrement(nan, 0.0, 45.0, 45.0)));
    EXPECT_EQ(kyn::snapAngleToIncrement(30.0, nan, 45.0, 45.0), 30.0);
    EXPECT_EQ(kyn::snapAngleToIncrement(30.0, 0.0, std::numeric_limits<double>::infinity(), 5.0),
              30.0);
}

// alignDirection returns b, turned half a turn when a and b are 90 degrees or more apart: 10 and
// 200 give 380, which reads as 20.
TEST(AngleSnap, AlignDirection) {
    struct Row {
        double a, b, want;
    };
    const Row rows[] = {
        {10, 200, 20}, // 190 apart: the opposite sense
        {10, 60, 60},  // within 90
        {0, 90, 270},  // exactly 90 is not within
        {350, 20, 20}, // within 90 across 360
        {0, -89.9, -89.9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.a << " " << row.b);
        EXPECT_TRUE(isNearDegrees(kyn::alignDirection(deg(row.a), deg(row.b)), row.want, 1e-9));
    }
}

TEST(AngleSnap, SnapToProjectionAxisWithIsometric) {
    const kyn::ProjectionRecord iso = kyn::test::isometricRecord();
    struct Row {
        double d, want;
    };
    // The rows read the isometric axes as X along -30/150, Z along 30 and Y along ±90; at equal
    // distance X beats Z, and Z beats Y.
    const Row rows[] = {
        {160, 150}, // X in the opposite sense
        {35, 30},   // Z
        {-80, -90}, // Y
        {100, 90},  // Y upward
        {-31, -30}, // X
        {0, -30},   // X and Z tie at 30 degrees: X wins
        {180, 150}, // X and Z tie again, opposite senses: X wins
        {-60, -30}, // X and Y tie: X wins
        {60, 30},   // Z and Y tie: Z wins
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.d);
        EXPECT_TRUE(isNearDegrees(kyn::snapToProjectionAxis(deg(row.d), iso), row.want, 1e-9));
    }
}

TEST(AngleSnap, SnapToRightAngle) {
    struct Row {
        double a, want;
    };
    // Off a diagonal, the nearer right angle wins (46 gives 90, 134.9 gives 90, -46 gives 270);
    // every exact diagonal, 45, 135, 225 and 315, is expected to give 0.
    const Row rows[] = {{44, 0},  {46, 90},    {45, 0},   {-30, 0}, {200, 180},
                        {135, 0}, {134.9, 90}, {225, 0},  {-44, 0}, {-46, 270},
                        {315, 0}, {720, 0},    {269, 270}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.a);
        EXPECT_TRUE(isNearDegrees(kyn::snapToRightAngle(deg(row.a)), row.want, 1e-12));
    }
}

TEST(AngleSnap, LiesClockwiseOf) {
    struct Row {
        const char* name;
        ArtboardPoint p2;
        double a;
        bool want;
    };
    // Points are relative to the origin with y growing downward, so a direction of 90 points
    // toward negative y. A point straight behind the ray counts as clockwise, and one straight
    // ahead does not.
    const Row rows[] = {
        {"below a rightward ray", {10, 10}, 0, true},
        {"above a rightward ray", {10, -10}, 0, false},
        {"straight ahead", {10, 0}, 0, false},
        {"straight behind", {-10, 0}, 0, true},
        {"left of an upward ray", {-10, -10}, 90, false},
        {"right of an upward ray", {10, -10}, 90, true},
        {"direction given past a full turn", {10, 10}, 360, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(kyn::liesClockwiseOf(row.p2, {0, 0}, deg(row.a)), row.want);
    }
}

} // namespace
