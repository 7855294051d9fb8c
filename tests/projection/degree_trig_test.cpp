/*
 * Checks the degree-based trig wrappers: ordinary values, results that snap to exactly 0,
 * reciprocal functions that return 0 where the divisor is 0, asin clamping input outside [-1, 1],
 * and tan at a right angle staying finite.
 */
#include "projection/degree_trig.h"
#include "tests/support/near.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace kyn {
namespace {

TEST(DegreeTrig, SnapsAndAvoidsDivisionByZero) {
    struct Row {
        const char* name;
        double (*function)(double);
        double argument;
        double expected;
    };
    const std::array rows{
        Row{"sin 30", sinDeg, 30, 0.5},
        Row{"sin 180 snaps to 0", sinDeg, 180, 0.0},
        Row{"cos 90 snaps to 0", cosDeg, 90, 0.0},
        Row{"tan 45", tanDeg, 45, 1.0},
        Row{"tan 180 snaps to 0", tanDeg, 180, 0.0},
        Row{"csc 30", cscDeg, 30, 2.0},
        Row{"csc 0", cscDeg, 0, 0.0},
        Row{"csc 180 (snapped sine 0)", cscDeg, 180, 0.0},
        Row{"cot 45", cotDeg, 45, 1.0},
        Row{"cot 0", cotDeg, 0, 0.0},
        Row{"cot 180 (snapped tangent 0)", cotDeg, 180, 0.0},
        Row{"asin 0.5", asinDeg, 0.5, 30.0},
        Row{"asin clamps above 1", asinDeg, 2.0, 90.0},
        Row{"asin clamps below -1", asinDeg, -7.0, -90.0},
        Row{"asin of a tiny value snaps to 0", asinDeg, 1e-11, 0.0},
        Row{"atan 1", atanDeg, 1.0, 45.0},
        Row{"atan of a tiny value snaps to 0", atanDeg, -5e-11, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const double actual = row.function(row.argument);
        // Zero results are compared exactly, so snapping must give 0.0 itself and not leave a tiny
        // rounding residue behind.
        if (row.expected == 0.0) {
            EXPECT_EQ(actual, 0.0);
        } else {
            EXPECT_TRUE(test::isNear(actual, row.expected, 1e-12));
        }
    }
}

TEST(DegreeTrig, TangentOfRightAngleIsLargeAndFinite) {
    // cosDeg(90) snaps to 0, yet tanDeg(90) must come back large and finite rather than infinite.
    const double t = tanDeg(90);
    EXPECT_TRUE(std::isfinite(t));
    EXPECT_GT(t, 1e15);
}

} // namespace
} // namespace kyn
