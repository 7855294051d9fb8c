/*
 * Checks Point and Rect helpers in screen coordinates, where y grows downward. It covers polar
 * moves, containment that includes the edges, and insets. A rect is given as an origin and a size
 * that may be negative.
 */
#include "kit/view_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using hdi::core::Angle;
using hdi::core::AngleUnit;
using hdi::core::Point;
using hdi::core::Rect;

// An angle of 90 degrees moves up, so y falls from 50 to 40, while -90 moves down to 60. At 45
// degrees a length of sqrt 2 steps by 1 on each axis, giving (51, 49).
TEST(ViewGeometryTest, MovedPolarMatchesScreenDirections) {
    const Point start{50, 50};
    EXPECT_EQ(start.movedPolar(10, Angle(90, AngleUnit::Degrees)), Point(50, 40));
    EXPECT_EQ(start.movedPolar(10, Angle(180, AngleUnit::Degrees)), Point(40, 50));
    EXPECT_EQ(start.movedPolar(10, Angle(-90, AngleUnit::Degrees)), Point(50, 60));
    const Point diagonal = start.movedPolar(std::sqrt(2.0), Angle(45, AngleUnit::Degrees));
    EXPECT_NEAR(diagonal.x, 51, 1e-12);
    EXPECT_NEAR(diagonal.y, 49, 1e-12);
}

TEST(ViewGeometryTest, RectContainsIncludesEdges) {
    struct Row {
        const char* name;
        Point p;
        bool inside;
    };
    const Row rows[] = {
        {"inside", {15, 25}, true},
        {"origin corner", {10, 20}, true},
        {"far corner", {40, 60}, true},
        {"right edge", {40, 30}, true},
        {"just outside right", {40.001, 30}, false},
        {"above", {15, 19.999}, false},
    };
    // spanningBack starts at the far corner with a negative size and covers the same area, x 10 to
    // 40 and y 20 to 60. Every row must therefore give the same answer for both rects.
    const Rect r{{10, 20}, {30, 40}};
    const Rect spanningBack{{40, 60}, {-30, -40}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(r.contains(row.p), row.inside);
        EXPECT_EQ(spanningBack.contains(row.p), row.inside);
    }
}

TEST(ViewGeometryTest, RectInset) {
    struct Row {
        const char* name;
        Rect in;
        double dx;
        double dy;
        Rect out;
    };
    // Shrink moves origin 10,20 to 12,25 and cuts size 30,40 to 26,30. A spanning-back rect comes
    // out in the same normalised form. Past the middle, the width drops to 0 at x 25, the centre
    // of 10 to 40.
    const Row rows[] = {
        {"shrink", {{10, 20}, {30, 40}}, 2, 5, {{12, 25}, {26, 30}}},
        {"negative grows", {{10, 20}, {30, 40}}, -2, -5, {{8, 15}, {34, 50}}},
        {"spanning back", {{40, 60}, {-30, -40}}, 2, 5, {{12, 25}, {26, 30}}},
        {"past the middle", {{10, 20}, {30, 40}}, 20, 5, {{25, 25}, {0, 30}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.in.inset(row.dx, row.dy), row.out);
    }
}

} // namespace
