/*
 * Checks the kyn path helpers against art built with the host kit in a running plug-in. Each test
 * creates paths, groups or compound paths, calls one helper, then compares anchors, returned
 * handles and the shared gGlobals fields the helpers read or write (arcState, stepDist) with
 * values worked out by hand. The fixture starts the plug-in and opens a document before every
 * test, so new art lands in that document's current layer. Anchors are read through the anchors
 * support helper and compared with isNear tolerances.
 */
#include "projection/path_geometry.h"
#include "projection/path_operations.h"
#include "shell/globals.h"
#include "tests/support/art_anchors.h"
#include "tests/support/near.h"
#include "tests/support/plugin_host.h"

#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/art_path.h"
#include "kit/host_app.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using hdi::core::Angle;
using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtboardRect;
using hdi::core::ArtHandle;
using hdi::core::ArtType;
using hdi::core::PaintOrder;
using kyn::test::isNear;

// Tolerance for results that follow from exact arithmetic; checks that pass through arc building,
// curve fitting or a search use 1e-6 or looser instead.
constexpr double kExact = 1e-9;

using kyn::test::anchors;

// The plug-in started with one open document.
class PathOperationsTest : public kyn::test::PluginHostTest {
protected:
    // Starting the plug-in must succeed before a document can be opened; a failed ASSERT here
    // stops the test before its body runs.
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(start());
        app->newDocument("t");
    }
};

// Positive angles move up the screen, so y falls: (10, 20) moved 5 at 90 degrees gives (10, 15),
// and moved 4 at 180 degrees gives (6, 20).
TEST_F(PathOperationsTest, OffsetViewPointMovesUpTheScreenForPositiveAngles) {
    const hdi::core::Point p = kyn::offsetViewPoint({10, 20}, 5, Angle::fromDegrees(90));
    EXPECT_TRUE(isNear(p.x, 10, kExact));
    EXPECT_TRUE(isNear(p.y, 15, kExact));
    const hdi::core::Point q = kyn::offsetViewPoint({10, 20}, 4, Angle::fromDegrees(180));
    EXPECT_TRUE(isNear(q.x, 6, kExact));
    EXPECT_TRUE(isNear(q.y, 20, kExact));
}

// Leaving (0, 0) heading right at 0 degrees and ending at (100, -100), which is up and to the
// right on screen, the only circle tangent to that heading has its centre at (0, -100) and radius
// 100, so the arc sweeps 90 degrees counter-clockwise.
TEST_F(PathOperationsTest, AnArcLeavingRightAndEndingUpRightIsACounterClockwiseQuarterCircle) {
    const ArtHandle h = kyn::computeArcAngles(Angle::fromDegrees(0), {0, 0}, {100, -100}, 0, 0);
    ASSERT_NE(h, hdi::core::kNoArt);
    const Art arc = Art::Art_handle(h);
    EXPECT_EQ(arc.artType(), ArtType::Path);
    // The new arc must sit in the current document's current layer, not in some other container.
    EXPECT_EQ(arc.parent(), hdi::core::app->currentDocument()->currentLayer());
    // Every anchor lies on the circle about (0, -100) with radius 100, up to the tolerance of the
    // curve fit.
    for (const ArtboardPoint p : anchors(arc)) {
        EXPECT_TRUE(isNear(p.distanceTo({0, -100}), 100, 1e-6));
    }
    // The call also records the arc in gGlobals.arcState, which is read here before any later call
    // can overwrite it.
    const kyn::ArcState& s = gGlobals.arcState;
    EXPECT_EQ(s.art, h);
    EXPECT_FALSE(s.clockwise);
    EXPECT_TRUE(isNear(s.center, {0, -100}, kExact));
    EXPECT_TRUE(isNear(s.radius, 100, kExact));
    EXPECT_TRUE(isNear(s.sweep, 90, 1e-6));
    EXPECT_TRUE(isNear(s.startPoint, {0, 0}, 1e-6));
    EXPECT_TRUE(isNear(s.endPoint, {100, -100}, 1e-6));
    EXPECT_TRUE(isNear(s.startDirection.asDegrees(), 0, kExact));
    EXPECT_TRUE(isNear(s.endDirection.asDegrees(), 90, 1e-6));
    // The label point is expected directly above the end point, 72 view units away once that
    // length is converted to artboard units.
    const double label = kyn::viewToArtboardLength(72);
    EXPECT_TRUE(isNear(s.labelPoint, {100, -100 - label}, 1e-6));
}

// Both cases start at (0, 0) heading right and aim at (100, 100), below and to the right, so the
// arc turns clockwise; only the radius argument differs.
TEST_F(PathOperationsTest, AClockwiseArcRunsFromItsStartPointAtTheGivenRadius) {
    struct Case {
        const char* name;
        double radius;
        ArtboardPoint center;
        ArtboardPoint end;
        double sweep;
    };
    // Used to place the given-radius end point: the direction from the centre (0, 50) to (100,
    // 100) is (100, 50), whose unit vector is (2, 1)/root5, and 50 times that plus the centre
    // gives the expected end.
    const double root5 = std::sqrt(5.0);
    const Case cases[] = {
        {"derived radius", 0, {0, 100}, {100, 100}, 90},
        // The end point lies off the circle of a given radius: the arc ends in its direction.
        {"given radius",
         50,
         {0, 50},
         {100 / root5, 50 + 50 / root5},
         90 + std::atan(0.5) * 180 / std::numbers::pi},
    };
    // Derived radius: with radius 0 the centre comes from the heading and the end point, giving
    // (0, 100), radius 100 and a 90 degree sweep. Given radius 50: the centre is (0, 50) and the
    // sweep is 90 plus atan(0.5), about 116.57 degrees.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ArtHandle h =
            kyn::computeArcAngles(Angle::fromDegrees(0), {0, 0}, {100, 100}, 0, c.radius);
        ASSERT_NE(h, hdi::core::kNoArt);
        const std::vector<ArtboardPoint> points = anchors(Art::Art_handle(h));
        ASSERT_GE(points.size(), 2U);
        EXPECT_TRUE(isNear(points.front(), {0, 0}, 1e-6));
        EXPECT_TRUE(isNear(points.back(), c.end, 1e-6));
        // The start point always lies on the circle, so its distance from the centre is the radius
        // every anchor must keep.
        const double radius = c.center.distanceTo({0, 0});
        for (const ArtboardPoint p : points) {
            EXPECT_TRUE(isNear(p.distanceTo(c.center), radius, 1e-6));
        }
        EXPECT_TRUE(isNear(gGlobals.arcState.radius, radius, kExact));
        EXPECT_TRUE(gGlobals.arcState.clockwise);
        EXPECT_TRUE(isNear(gGlobals.arcState.sweep, c.sweep, 1e-6));
        // A clockwise arc ends heading the negative of its sweep, so -90 degrees in the first
        // case.
        EXPECT_TRUE(isNear(gGlobals.arcState.endDirection.asDegrees(), -c.sweep, 1e-6));
    }
}

// An end point straight along the start heading admits no tangent circle: kNoArt comes back and
// the document's art count stays the same.
TEST_F(PathOperationsTest, NoArcWithoutADocumentOrAlongTheDirection) {
    const std::size_t before = app->currentDocument()->artCount();
    EXPECT_EQ(kyn::computeArcAngles(Angle::fromDegrees(0), {0, 0}, {100, 0}, 0, 0),
              hdi::core::kNoArt);
    EXPECT_EQ(app->currentDocument()->artCount(), before);
    // With no document open, an arc that succeeded in the earlier test now returns kNoArt.
    ASSERT_TRUE(app->closeDocument());
    EXPECT_EQ(kyn::computeArcAngles(Angle::fromDegrees(0), {0, 0}, {100, -100}, 0, 0),
              hdi::core::kNoArt);
}

// The tangent from an outside point is found on the curve of a hit; the returned point must lie on
// the circle and be square to the radius there.
TEST_F(PathOperationsTest, TheTangentFromAPointToACircleIsSquareToItsRadius) {
    // A circle of radius 50 about the origin, hit a little past its right end.
    const Art circle = hdi::core::newEllipseArt({0, 0}, 100, 100, true);
    // The hit uses the first Bezier segment of the circle, at parameter 0.1, with that segment's
    // point and curve.
    const auto curve = circle.path().bezier(0);
    const double t = 0.1;
    const hdi::core::HitData hit(hdi::core::HitData::kSegmentHit, circle, 0, t, curve.pointAt(t),
                                 curve);
    double location = -1;
    ArtboardPoint tangent;
    const ArtboardPoint p{200, -40};
    // A step beyond the setting's range is searched with as the largest step, and stays set.
    gGlobals.stepDist = 1.0;
    ASSERT_TRUE(kyn::findTangentPoint(p, hit, location, tangent));
    // The location found at stepDist 1.0 is kept and compared exactly with the one found at 7.0,
    // so both settings must lead to the same search.
    const double atLargestStep = location;
    gGlobals.stepDist = 7.0;
    ASSERT_TRUE(kyn::findTangentPoint(p, hit, location, tangent));
    EXPECT_EQ(location, atLargestStep);
    EXPECT_EQ(gGlobals.stepDist, 7.0) << "a search changes no setting";
    // Tolerances are loose because the tangent point comes from a stepped search along the curve.
    EXPECT_TRUE(isNear(tangent.distanceTo({0, 0}), 50, 0.05));
    // The dot product of the radius vector with the vector from the tangent point to p is zero at
    // a true tangent; dividing by both lengths turns it into a cosine near 0.
    const double dot = tangent.x * (p.x - tangent.x) + tangent.y * (p.y - tangent.y);
    EXPECT_TRUE(isNear(dot / (50 * tangent.distanceTo(p)), 0, 0.01));
    EXPECT_GT(location, 0.0);

    // A point within the snap distance of the hit point, and a hit on no path.
    EXPECT_FALSE(
        kyn::findTangentPoint(curve.pointAt(t) + ArtboardPoint{0.5, 0}, hit, location, tangent));
    EXPECT_TRUE(isNear(location, t, kExact));
    // A default HitData hits no path: the call returns false and location is reset to 0.
    EXPECT_FALSE(kyn::findTangentPoint(p, hdi::core::HitData(), location, tangent));
    EXPECT_EQ(location, 0.0);
}

// Selects a compound path, a group and a gradient-filled rectangle, leaves one line unselected,
// then turns the selection a quarter turn about the origin.
TEST_F(PathOperationsTest, AFlatTurnTurnsEachObjectOnceAndGradientFillsWithIt) {
    Art compound = Art::Art_new(ArtType::CompoundPath, PaintOrder::InsideOnTop);
    Art outer = hdi::core::newRectArt(ArtboardPoint{0, 0}, 40, 40);
    Art inner = hdi::core::newRectArt(ArtboardPoint{10, 10}, 5, 5);
    ASSERT_TRUE(outer.reorder(PaintOrder::InsideOnTop, compound));
    ASSERT_TRUE(inner.reorder(PaintOrder::InsideOnBottom, compound));
    Art group = Art::Art_new(ArtType::Group, PaintOrder::InsideOnTop);
    Art member = hdi::core::newLineArt({100, 0}, {110, 0});
    ASSERT_TRUE(member.reorder(PaintOrder::InsideOnTop, group));
    Art filled = hdi::core::newRectArt(ArtboardPoint{-50, 0}, 20, 10);
    hdi::core::PathStyle style = filled.path().style();
    style.fill.painted = true;
    // Filling with a gradient gives the path a gradient matrix, which the turn must update along
    // with the anchors.
    style.fill.color = hdi::core::ArtColor::fromGradient({});
    ASSERT_TRUE(filled.path().setStyle(style));
    const hdi::core::TransformMatrix fillBefore =
        filled.path().style().fill.color.gradient().matrix;
    Art unselected = hdi::core::newLineArt({0, 100}, {10, 100});
    compound.select();
    group.select();
    filled.select();

    const Angle quarter = Angle::fromDegrees(90);
    const ArtboardPoint pivot{0, 0};
    const std::vector<ArtboardPoint> outerBefore = anchors(outer);
    const std::vector<ArtboardPoint> filledBefore = anchors(filled);
    const std::vector<ArtboardPoint> unselectedBefore = anchors(unselected);
    kyn::rotateSelectionFlat(quarter, pivot);

    // A quarter turn counter-clockwise on screen takes (x, y) to (y, -x).
    const auto turned = [](ArtboardPoint p) { return ArtboardPoint{p.y, -p.x}; };
    const std::vector<ArtboardPoint> outerAfter = anchors(outer);
    ASSERT_EQ(outerAfter.size(), outerBefore.size());
    for (std::size_t i = 0; i < outerBefore.size(); ++i) {
        EXPECT_TRUE(isNear(outerAfter[i], turned(outerBefore[i]), kExact)) << "compound member";
    }
    EXPECT_TRUE(isNear(anchors(member).back(), {0, -110}, kExact)) << "group member";
    EXPECT_TRUE(isNear(anchors(filled).front(), turned(filledBefore.front()), kExact));
    // Exact equality: art outside the selection must not move at all.
    EXPECT_EQ(anchors(unselected), unselectedBefore);
    // The expected gradient matrix is the old one followed by the turn about the pivot; only a, b,
    // tx and ty are compared.
    const hdi::core::TransformMatrix want = fillBefore * kyn::turnAboutMatrix(quarter, pivot);
    const hdi::core::TransformMatrix got = filled.path().style().fill.color.gradient().matrix;
    EXPECT_TRUE(isNear(got.a, want.a, kExact));
    EXPECT_TRUE(isNear(got.b, want.b, kExact));
    EXPECT_TRUE(isNear(got.tx, want.tx, kExact));
    EXPECT_TRUE(isNear(got.ty, want.ty, kExact));
}

// a, b and c are rectangles at different positions; b and c share x = 10, and an empty group is
// placed among them in the input.
TEST_F(PathOperationsTest, ObjectsSortByPositionKeepingTheOrderOfEqualKeys) {
    Art a = hdi::core::newRectArt(ArtboardPoint{30, 0}, 10, 10);
    Art b = hdi::core::newRectArt(ArtboardPoint{10, 50}, 10, 10);
    Art c = hdi::core::newRectArt(ArtboardPoint{10, 20}, 10, 10);
    Art emptyGroup = Art::Art_new(ArtType::Group, PaintOrder::InsideOnTop);
    const std::vector<ArtHandle> input{a.artHandle(), emptyGroup.artHandle(), b.artHandle(),
                                       c.artHandle()};

    struct Case {
        int key;
        std::vector<ArtHandle> want;
    };
    // Each key gives the order it must produce; the empty group appears in none of these results,
    // and key 99 gives the same order as key 2.
    const Case cases[] = {
        {2, {b.artHandle(), c.artHandle(), a.artHandle()}},
        {1, {a.artHandle(), c.artHandle(), b.artHandle()}},
        {4, {b.artHandle(), c.artHandle(), a.artHandle()}},
        {6, {a.artHandle(), c.artHandle(), b.artHandle()}},
        {99, {b.artHandle(), c.artHandle(), a.artHandle()}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(kyn::collectArtOfType(input, k.key, false, false), k.want);
    }

    // One handle comes back as given, stale or not.
    EXPECT_EQ(kyn::collectArtOfType({emptyGroup.artHandle()}, 2, false, false),
              (std::vector<ArtHandle>{emptyGroup.artHandle()}));

    // Restacking puts each object directly above the one before it.
    EXPECT_EQ(kyn::collectArtOfType(input, 2, true, true),
              (std::vector<ArtHandle>{b.artHandle(), c.artHandle(), a.artHandle()}));
    EXPECT_EQ(a.nextSibling(), c);
    EXPECT_EQ(c.nextSibling(), b);
}

// small's first anchor falls on big, so big matches; apart matches nothing, and the group is
// skipped as it is not a path.
TEST_F(PathOperationsTest, MatchingPathsAreFoundByTheirFirstAnchor) {
    Art big = hdi::core::newRectArt(ArtboardPoint{0, 0}, 100, 100);
    Art small = hdi::core::newRectArt(ArtboardPoint{10, 10}, 10, 10);
    Art apart = hdi::core::newRectArt(ArtboardPoint{200, 0}, 10, 10);
    Art group = Art::Art_new(ArtType::Group, PaintOrder::InsideOnTop);
    const std::vector<ArtHandle> list{small.artHandle(), group.artHandle(), apart.artHandle(),
                                      big.artHandle()};

    // small itself stands at index 0 of the list but is not what comes back.
    EXPECT_EQ(kyn::findMatchingPath(small.artHandle(), list), big.artHandle());
    // The index counts every entry, the group included, so big is at 3.
    EXPECT_EQ(kyn::indexOfMatchingPath(small.artHandle(), list), 3);

    EXPECT_EQ(kyn::findMatchingPath(apart.artHandle(), list), hdi::core::kNoArt);
    EXPECT_EQ(kyn::indexOfMatchingPath(apart.artHandle(), list), -1);
    EXPECT_EQ(kyn::indexOfMatchingPath(group.artHandle(), list), -1) << "not a path";
}

// A 100 by 50 rectangle has a level first edge and an upright second edge; the test accepts either
// sign for the upright one.
TEST_F(PathOperationsTest, EdgeAnglesOfARectangleAreLevelAndUpright) {
    Art rect = hdi::core::newRectArt(ArtboardPoint{0, 0}, 100, 50);
    Angle first;
    Angle second;
    ASSERT_TRUE(kyn::measureEdgeAngles(rect.artHandle(), first, second, 1.0));
    EXPECT_TRUE(isNear(first.asDegrees(), 0, kExact));
    EXPECT_TRUE(isNear(std::fabs(second.asDegrees()), 90, kExact));

    Art group = Art::Art_new(ArtType::Group, PaintOrder::InsideOnTop);
    // A group or no art gives false.
    EXPECT_FALSE(kyn::measureEdgeAngles(group.artHandle(), first, second, 1.0));
    EXPECT_FALSE(kyn::measureEdgeAngles(hdi::core::kNoArt, first, second, 1.0));
}

// A single line from (0, 0) to (10, -10) runs up and to the right on screen, so both its ends head
// 45 degrees.
TEST_F(PathOperationsTest, PathEndsReadTheDirectionsOfTheFirstAndLastCurves) {
    Art line = hdi::core::newLineArt({0, 0}, {10, -10});
    Angle start;
    Angle end;
    kyn::pathEndSegments(line.artHandle(), start, end);
    EXPECT_TRUE(isNear(start.asDegrees(), 45, kExact));
    EXPECT_TRUE(isNear(end.asDegrees(), 45, kExact));
    EXPECT_TRUE(isNear(kyn::pathEndDirection(line.path()).asDegrees(), 45, kExact));

    // Passing kNoArt must leave both outputs as they were; the same variable is passed for both so
    // that a write to either would show.
    Angle untouched = Angle::fromDegrees(7);
    kyn::pathEndSegments(hdi::core::kNoArt, untouched, untouched);
    EXPECT_EQ(untouched, Angle::fromDegrees(7));
}

} // namespace
