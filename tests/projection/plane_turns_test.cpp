/*
 * Checks the shear and face helpers of plane_turns without a plug-in host. shearAboutMatrix is
 * compared point by point with the shearedDirectly reference and must keep areas;
 * shearAmountAccepted is probed at the edges of its range, and flattenFaceBeforeTurn is checked
 * for the faces it maps and those it refuses.
 */
#include "projection/plane_turns.h"
#include "tests/support/flat_transforms.h"
#include "tests/support/near.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using hdi::core::ArtboardPoint;
using kyn::FaceCode;
using kyn::test::isNear;
using kyn::test::shearedDirectly;

constexpr double kExact = 1e-9;

// Shoelace formula; the sign follows the vertex order, so the 10 by 10 square gives (100 + 100) /
// 2 = 100, and a shear that kept it must give 100 too.
double signedArea(const ArtboardPoint (&q)[4]) {
    double area = 0.0;
    for (int i = 0; i < 4; ++i) {
        const ArtboardPoint a = q[i];
        const ArtboardPoint b = q[(i + 1) % 4];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2.0;
}

TEST(PlaneTurns, TheShearMatrixIsTheShearAlongItsAxis) {
    struct Row {
        const char* name;
        double amount;
        double axis;
    };
    // Rows cover both signs, level, upright and oblique axes, a tiny amount and one close to 90
    // degrees.
    const Row rows[] = {
        {"30 about a horizontal axis", 30, 0}, {"-30 about a horizontal axis", -30, 0},
        {"45 about a vertical axis", 45, 270}, {"-60 about an oblique axis", -60, 37.5},
        {"a small shear", 0.25, 120},          {"almost 90", 89.5, 10},
    };
    const ArtboardPoint pivot{120, -40};
    // The first point is the pivot itself, which every shear must leave in place.
    const ArtboardPoint points[] = {{120, -40}, {150, -40}, {120, -90}, {-17.5, 33}, {400, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const hdi::core::TransformMatrix m = kyn::shearAboutMatrix(row.amount, row.axis, pivot);
        for (const ArtboardPoint p : points) {
            const ArtboardPoint want = shearedDirectly(p, row.amount, row.axis, pivot);
            // Lengths grow like tan s, so the tolerance grows with them near 90 degrees.
            EXPECT_TRUE(
                isNear(m.apply(p), want,
                       kExact * (1 + std::fabs(want.x - pivot.x) + std::fabs(want.y - pivot.y))));
        }
        // A shear keeps area, so the signed area of the sheared square must equal the original's.
        const ArtboardPoint square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        ArtboardPoint sheared[4];
        for (int i = 0; i < 4; ++i) {
            sheared[i] = m.apply(square[i]);
        }
        EXPECT_TRUE(isNear(signedArea(sheared), signedArea(square), 1e-7)) << "area kept";
    }
}

TEST(PlaneTurns, ShearAboutAHorizontalAxisLeansVerticalLinesClockwise) {
    // Worked example: (0, -10) lies 10 above the pivot and moves right by 10 tan 30, about 5.77,
    // while its y stays -10.
    const hdi::core::TransformMatrix m = kyn::shearAboutMatrix(30, 0, {0, 0});
    EXPECT_TRUE(isNear(m.apply({25, 0}), ArtboardPoint{25, 0}, kExact)) << "the axis stays";
    // A point straight above the pivot moves right: the vertical line leans clockwise.
    EXPECT_TRUE(isNear(m.apply({0, -10}),
                       ArtboardPoint{10 * std::tan(kyn::test::degreesToRadians(30)), -10}, kExact));
}

// Only amounts strictly between -90 and 90 pass, and 0 and NaN are refused as well.
TEST(PlaneTurns, OnlyAmountsInsideTheOpenRightAngleShear) {
    EXPECT_FALSE(kyn::shearAmountAccepted(90));
    EXPECT_FALSE(kyn::shearAmountAccepted(-90));
    EXPECT_FALSE(kyn::shearAmountAccepted(0));
    EXPECT_FALSE(kyn::shearAmountAccepted(std::nan("")));
    EXPECT_TRUE(kyn::shearAmountAccepted(89.999));
    EXPECT_TRUE(kyn::shearAmountAccepted(-0.001));
}

TEST(PlaneTurns, PlanesFlattenIntoTheirRightHandViews) {
    EXPECT_EQ(kyn::flattenFaceBeforeTurn(FaceCode::ProjectTopRight), FaceCode::FlattenTopRight);
    EXPECT_EQ(kyn::flattenFaceBeforeTurn(FaceCode::ProjectLeft), FaceCode::FlattenLeft);
    EXPECT_EQ(kyn::flattenFaceBeforeTurn(FaceCode::ProjectRight), FaceCode::FlattenRight);
    EXPECT_EQ(kyn::flattenFaceBeforeTurn(FaceCode::ProjectBottomRight),
              FaceCode::FlattenBottomRight);
    // Left-hand faces, non-plane faces and a face already flattened give no face.
    for (const FaceCode other :
         {FaceCode::ProjectTopLeft, FaceCode::ProjectBottomLeft, FaceCode::Axonometric,
          FaceCode::Freeform, FaceCode::FlattenLeft}) {
        EXPECT_EQ(kyn::flattenFaceBeforeTurn(other), std::nullopt);
    }
}

} // namespace
