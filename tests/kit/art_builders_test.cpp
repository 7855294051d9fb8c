/*
 * Checks the kit's art builders against exact geometry in a fresh document. Ellipses and arcs are
 * built from cubic curves and measured through ArtPath's curves, bounds, length and angles, and
 * the last test splits and trims a path's curves. Artboard y grows downwards, so counter-clockwise
 * on screen heads towards smaller y, and a 90 degree tangent points up.
 */
#include "tests/support/near.h"
#include "tests/support/plugin_host.h"

#include "kit/art_builders.h"
#include "kit/art_path.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using hdi::core::ArtboardPoint;
using kyn::test::isNear;
using kyn::test::isNearDegrees;

class ArtBuildersTest : public kyn::test::PluginHostTest {
protected:
    // Every test needs a started plug-in and an open document before any art can be made.
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(start());
        app->newDocument("t");
    }
};

TEST_F(ArtBuildersTest, EllipsesAreFourCurveRoundWhateverTheSignOfTheirSize) {
    struct Row {
        const char* name;
        double width;
        double height;
    };
    const Row rows[] = {
        {"circle", 40, 40}, {"wide", 80, 20}, {"dragged left", -60, 30}, {"dragged up", 50, -30}};
    const ArtboardPoint c{100, 200};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Negative widths or heights still give the same four-curve ellipse, with bounds sized by
        // the absolute values.
        const hdi::core::Art art = hdi::core::newEllipseArt(c, row.width, row.height, true);
        const hdi::core::ArtPath path = art.path();
        ASSERT_EQ(path.segPointCount(), 4u);
        EXPECT_TRUE(path.closed());
        EXPECT_TRUE(path.isFourCurveRound());
        const auto b = art.bounds();
        EXPECT_TRUE(isNear(b.width(), std::fabs(row.width), 1e-9));
        EXPECT_TRUE(isNear(b.height(), std::fabs(row.height), 1e-9));
        EXPECT_TRUE(isNear(b.center(), c, 1e-9));
        // Each curve's midpoint lies on the ellipse within the cubic's known error (0.03%).
        for (std::size_t k = 0; k < 4; ++k) {
            const ArtboardPoint m = path.bezier(k).pointAt(0.5);
            // Dividing by the half-axes maps the ellipse onto the unit circle, so a point on it
            // has hypot(u, v) equal to 1.
            const double u = (m.x - c.x) / (row.width / 2);
            const double v = (m.y - c.y) / (row.height / 2);
            EXPECT_TRUE(isNear(std::hypot(u, v), 1.0, 3e-4));
        }
    }
}

TEST_F(ArtBuildersTest, AnEllipseWithPositiveSizeRunsCounterClockwiseFromItsRightEnd) {
    const hdi::core::ArtPath path = hdi::core::newEllipseArt({0, 0}, 20, 10, true).path();
    // Width 20 and height 10 put the right end at (10, 0) and the first curve's end at the top,
    // (0, -5).
    EXPECT_TRUE(isNear(path.bezier(0).start(), {10, 0}, 1e-12));
    EXPECT_TRUE(isNear(path.bezier(0).end(), {0, -5}, 1e-12)) << "the top has the smaller y";
    EXPECT_TRUE(isNearDegrees(path.bezier(0).tangentAt(0.0), 90.0, 1e-9));
}

TEST_F(ArtBuildersTest, ArcsRunCounterClockwiseFromTheFirstPoint) {
    struct Row {
        const char* name;
        ArtboardPoint to;
        double sweepDegrees;
        std::size_t curves;
    };
    const ArtboardPoint c{50, 50};
    const ArtboardPoint from{60, 50}; // radius 10, direction 0
    // The short row's end (60, 49) lies atan(1/10), about 5.7106 degrees, round from the start.
    // The whole-turn row's end (80, 50) has the start's direction, which gives 360. The ends are
    // checked at the first point's radius 10, not at their own distance from the centre.
    const Row rows[] = {
        {"quarter up", {50, 0}, 90, 1},       {"half", {0, 50}, 180, 2},
        {"three quarters", {50, 70}, 270, 3}, {"short", {60, 49}, 5.7105931374996, 1},
        {"whole turn", {80, 50}, 360, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const hdi::core::Art art = hdi::core::newArcArt(c, from, row.to);
        const hdi::core::ArtPath path = art.path();
        ASSERT_EQ(path.bezierCount(), row.curves);
        EXPECT_FALSE(path.closed());
        EXPECT_TRUE(isNear(path.bezier(0).start(), from, 1e-12));
        const ArtboardPoint end = path.bezier(row.curves - 1).end();
        EXPECT_TRUE(isNear(c.distanceTo(end), 10.0, 1e-9));
        EXPECT_TRUE(isNearDegrees(c.angleTo(end), row.sweepDegrees, 1e-9));
        // A quarter circle as one cubic is 0.03% too far out at worst.
        const double arcLength = 10.0 * row.sweepDegrees * M_PI / 180.0;
        EXPECT_TRUE(isNear(path.length(), arcLength, 3e-4 * arcLength));
        EXPECT_TRUE(isNearDegrees(path.bezier(0).tangentAt(0.0), 90.0, 1e-9))
            << "leaves upwards on screen";
    }
    // A first point at the centre gives radius 0, and no art is made.
    EXPECT_TRUE(hdi::core::newArcArt(c, c, from).isEmpty()) << "no radius";
}

TEST_F(ArtBuildersTest, PathCurvesCanBeCountedTrimmedAndReadRound) {
    const hdi::core::Art art = hdi::core::newLineArtObject({0, 0}, {10, 0});
    hdi::core::ArtPath path = art.path();
    // Three corner points extend the line from (10, 0) to (40, 0), giving four straight curves.
    const hdi::core::ArtboardSegPoint more[] = {{{20, 0}, {20, 0}, {20, 0}, true},
                                                {{30, 0}, {30, 0}, {30, 0}, true},
                                                {{40, 0}, {40, 0}, {40, 0}, true}};
    ASSERT_TRUE(path.appendSegPoints(more));
    ASSERT_EQ(path.bezierCount(), 4u);
    // The copy is taken before any trimming, so it still holds all four curves.
    hdi::core::Art copy = art.duplicate(hdi::core::PaintOrder::Above);
    // Split after curve 1: the path keeps curves 0-1, the copy curves 2-3.
    ASSERT_TRUE(path.setBezierCount(2));
    // Removing two curves from index 0 leaves the copy with points at x 20, 30 and 40.
    ASSERT_TRUE(copy.path().removeBeziers(0, 2));
    EXPECT_EQ(path.endPoints()->second, (ArtboardPoint{20, 0}));
    EXPECT_EQ(copy.path().endPoints()->first, (ArtboardPoint{20, 0}));
    EXPECT_EQ(copy.path().segPointCount(), 3u);
    ASSERT_TRUE(copy.path().removeBeziers(1, 1));
    EXPECT_EQ(copy.path().endPoints()->second, (ArtboardPoint{30, 0})) << "trimmed at the end";
    // The copy now has one curve, and this second removal at index 1 is refused.
    EXPECT_FALSE(copy.path().removeBeziers(1, 1)) << "only one curve is left";

    const hdi::core::ArtPath square =
        hdi::core::newRectArt(hdi::core::ArtboardRect::fromEdges(0, 0, 10, 10)).path();
    // Starting at point 2, the range wraps past the end back to the start. The count of 32000
    // comes back as just the path's four points: 2, 3, 0, 1.
    const auto round = square.segPointsRangeWrapped(2, 32000);
    ASSERT_EQ(round.size(), 4u);
    EXPECT_EQ(round[0].p, (ArtboardPoint{10, 10}));
    EXPECT_EQ(round[3].p, (ArtboardPoint{10, 0}));
    EXPECT_FALSE(square.bezier(0).isCurved());
}

} // namespace
