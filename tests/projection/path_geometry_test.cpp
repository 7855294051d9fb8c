#include "projection/path_geometry.h"
#include "tests/support/near.h"

#include <gtest/gtest.h>

namespace {

using hdi::core::ArtboardPoint;
using hdi::core::ArtboardSegPoint;
using kyn::test::isNear;

ArtboardSegPoint corner(ArtboardPoint p) {
    return {p, p, p, true};
}

TEST(PathGeometry, SegPointFromHandlesRetractsOnlyWhereNeitherHadAHandle) {
    struct Row {
        const char* name;
        ArtboardSegPoint a, b, want;
    };
    const Row rows[] = {
        {"both retracted", corner({0, 0}), corner({2, 4}), {{1, 2}, {1, 2}, {1, 2}, false}},
        {"b's in-handle, a's out-handle",
         {{0, 0}, {-5, 0}, {5, 1}, true},
         {{2, 0}, {-3, 3}, {7, 0}, true},
         {{1, 0}, {-3, 3}, {5, 1}, false}},
        {"only a has an in-handle: b's retracted in-handle is taken",
         {{0, 0}, {-5, 0}, {0, 0}, true},
         corner({2, 0}),
         {{1, 0}, {2, 0}, {1, 0}, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(kyn::segPointFromHandles(row.a, row.b), row.want);
    }
}

TEST(PathGeometry, JoinTangentAnglesSmoothsANearlyStraightJoint) {
    // Arriving at 0 degrees, leaving at -26.57 degrees (down and right): k = 6.64 degrees.
    const ArtboardSegPoint bent{{0, 0}, {-10, 0}, {10, 5}, true};

    ArtboardSegPoint p = bent;
    kyn::joinTangentAngles(p, 35.0);
    EXPECT_FALSE(p.corner);
    EXPECT_EQ(p.p, bent.p);
    EXPECT_TRUE(isNear(p.p.distanceTo(p.in), 10.0, 1e-9));
    EXPECT_TRUE(isNear(p.p.distanceTo(p.out), bent.p.distanceTo(bent.out), 1e-9));
    // Both handles on the line in -> out of the bent point, on opposite sides.
    EXPECT_TRUE(
        kyn::test::isNearDegrees(p.in.angleTo(p.out), bent.in.angleTo(bent.out).asDegrees(), 1e-9));
    EXPECT_TRUE(
        kyn::test::isNearDegrees(p.in.angleTo(p.p), bent.in.angleTo(bent.out).asDegrees(), 1e-9));

    ArtboardSegPoint tight = bent;
    kyn::joinTangentAngles(tight, 5.0);
    EXPECT_EQ(tight, bent);

    ArtboardSegPoint retracted{{0, 0}, {0, 0}, {10, 5}, true};
    const ArtboardSegPoint before = retracted;
    kyn::joinTangentAngles(retracted, 35.0);
    EXPECT_EQ(retracted, before);
}

} // namespace
