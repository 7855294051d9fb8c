/*
 * Checks ArtboardPoint geometry in screen coordinates where y grows downward, so "up" is a smaller
 * y and positive angles turn counter-clockwise as seen on screen. Table rows run under
 * SCOPED_TRACE so a failing row is named, and doubles are compared with isNear at kTol.
 * AngleToInvertsMovedPolar ties angleTo and movedPolar together, and the last tests check per-axis
 * tolerance and plain arithmetic.
 */
#include "tests/support/near.h"

#include "kit/artboard_point.h"

#include <gtest/gtest.h>

namespace {

using hdi::core::Angle;
using hdi::core::AngleUnit;
using hdi::core::ArtboardPoint;
using kyn::test::isNear;

constexpr double kTol = 1e-9;

Angle deg(double d) {
    return Angle(d, AngleUnit::Degrees);
}

// Screen directions with y down: up is a smaller y.
TEST(ArtboardPointTest, AngleToIsCounterClockwiseWithYDown) {
    struct Row {
        const char* name;
        ArtboardPoint to;
        double degrees;
    };
    // Worked case: {0,-10} has dy = -10, so with y down it lies straight up and reads 90.
    // Directions below the x axis come back negative, so down reads -90 rather than 270 and
    // down-left reads -135 rather than 225.
    const Row rows[] = {
        {"right", {10, 0}, 0},           {"up", {0, -10}, 90},
        {"left", {-10, 0}, 180},         {"down", {0, 10}, -90},
        {"up and right", {10, -10}, 45}, {"down and left", {-10, 10}, -135},
    };
    const ArtboardPoint origin{};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(isNear(origin.angleTo(row.to).asDegrees(), row.degrees, kTol));
    }
    EXPECT_TRUE(origin.angleTo({3, -4}).isInFirstQuadrant());
    EXPECT_TRUE(origin.angleTo({3, 4}).isInFourthQuadrant());
}

TEST(ArtboardPointTest, MovedPolar) {
    struct Row {
        const char* name;
        double length;
        double degrees;
        ArtboardPoint expected;
    };
    // From 100,200, length 2 at 30 degrees gives dx = 2cos30 = sqrt3 and dy = -2sin30 = -1, hence
    // 199. The angle -330 points the same way and gives the same result, so the angle is not
    // limited to a range before use.
    const Row rows[] = {
        {"right", 10, 0, {110, 200}},
        {"up decreases y", 10, 90, {100, 190}},
        {"left", 10, 180, {90, 200}},
        {"down", 10, 270, {100, 210}},
        {"negative length goes back", -10, 90, {100, 210}},
        {"30 degrees", 2, 30, {100 + std::sqrt(3.0), 199}},
        {"minus 330 is 30", 2, -330, {100 + std::sqrt(3.0), 199}},
    };
    const ArtboardPoint start{100, 200};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(isNear(start.movedPolar(row.length, deg(row.degrees)), row.expected, kTol));
    }
    // On an axis the tiny cosine or sine is zeroed, so the other coordinate is exact.
    EXPECT_EQ(start.movedPolar(1e6, deg(90)).x, 100.0);
    EXPECT_EQ(start.movedPolar(1e6, deg(180)).y, 200.0);
    EXPECT_EQ(start.movedPolar(1e6, deg(-90)).x, 100.0);
}

// angleTo reports directions below the axis as negative, so for 269 and 300 equalWithin must match
// deg(d) against the -91 or -60 that angleTo gives.
TEST(ArtboardPointTest, AngleToInvertsMovedPolar) {
    const ArtboardPoint start{-31.5, 12.25};
    for (double d : {0.0, 17.0, 89.0, 135.0, 181.0, 269.0, 300.0}) {
        SCOPED_TRACE(d);
        const ArtboardPoint end = start.movedPolar(42.0, deg(d));
        EXPECT_TRUE(start.angleTo(end).equalWithin(deg(d), deg(1e-9)));
        EXPECT_TRUE(isNear(start.distanceTo(end), 42.0, kTol));
    }
}

TEST(ArtboardPointTest, RotatedIsCounterClockwiseOnScreen) {
    struct Row {
        const char* name;
        ArtboardPoint p;
        double degrees;
        ArtboardPoint expected;
    };
    const ArtboardPoint pin{10, 20};
    // Pin at 10,20: a point 10 to the right, turned by 90, lands 10 above at 10,10. Positive
    // angles therefore rotate counter-clockwise on screen, matching angleTo.
    const Row rows[] = {
        {"right to up", {20, 20}, 90, {10, 10}},
        {"up to left", {10, 10}, 90, {0, 20}},
        {"right to down by minus 90", {20, 20}, -90, {10, 30}},
        {"half turn", {13, 24}, 180, {7, 16}},
        {"pin stays", {10, 20}, 37, {10, 20}},
        {"full turn", {13, 24}, 360, {13, 24}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(isNear(row.p.rotated(pin, deg(row.degrees)), row.expected, kTol));
    }
    // Rotation turns the direction from the pin by the same angle.
    const ArtboardPoint p{40, 5};
    const Angle before = pin.angleTo(p);
    const Angle after = pin.angleTo(p.rotated(pin, deg(25)));
    EXPECT_TRUE(after.equalWithin(before + deg(25), deg(1e-9)));
}

// Each axis is checked on its own and the bound is inclusive. Being 0.5 off on both axes passes,
// while 0.6 off on one axis fails.
TEST(ArtboardPointTest, EqualWithinIsPerAxisInclusive) {
    const ArtboardPoint a{1, 2};
    EXPECT_TRUE(a.equalWithin({1.5, 2.5}, 0.5));
    EXPECT_FALSE(a.equalWithin({1.5, 2.6}, 0.5));
    EXPECT_FALSE(a.equalWithin({0.4, 2}, 0.5));
    // Per axis, not by distance: the diagonal is farther than tol but each axis is within it.
    EXPECT_TRUE(a.equalWithin({1.4, 2.4}, 0.4));
}

TEST(ArtboardPointTest, UnsetPointIsOrdinary) {
    const ArtboardPoint unset{2048, 2048};
    EXPECT_EQ(unset.offset(1, -1), ArtboardPoint(2049, 2047));
    EXPECT_EQ(unset + ArtboardPoint(1, 2) - ArtboardPoint(1, 2), unset);
}

} // namespace
