#include "projection/path_operations.h"
#include "shell/globals.h"
#include "tests/support/near.h"
#include "tests/support/tool_host.h"
#include "tools/path_join.h"
#include "tools/path_join_art.h"
#include "tools/tangent_cut.h"

#include "host/shapes.h"
#include "kit/art.h"
#include "kit/art_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using hdi::core::Angle;
using host::SegPoint;
using host::Vec2;
using kyn::CurveParameter;
using kyn::Plugin;
using kyn::test::isNear;

TEST(TangentCut, PathParametersAndTheirRounding) {
    struct Row {
        double p;
        CurveParameter at;
    };
    const Row rows[] = {
        {0.0, {0, 0.0}}, {0.25, {0, 0.25}}, {2.5, {2, 0.5}},
        {3.0, {2, 1.0}}, {-1.0, {0, 0.0}},  {NAN, {0, 0.0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.p);
        EXPECT_EQ(kyn::curveParameterOf(row.p), row.at);
    }
    EXPECT_EQ(kyn::snappedParameter(0.99995), 1.0);
    EXPECT_EQ(kyn::snappedParameter(0.9999), 0.9999);
    EXPECT_EQ(kyn::snappedParameter(0.00005), 0.0);
    EXPECT_EQ(kyn::snappedParameter(0.5), 0.5);
}

TEST(TangentCut, AnglesBetweenLinesAndDirections) {
    const auto deg = [](double d) { return Angle::fromDegrees(d); };
    EXPECT_NEAR(kyn::lineAngleDegrees(deg(10), deg(190)), 0.0, 1e-9);
    EXPECT_NEAR(kyn::lineAngleDegrees(deg(10), deg(175)), 15.0, 1e-9);
    EXPECT_NEAR(kyn::lineAngleDegrees(deg(-80), deg(80)), 20.0, 1e-9);
    EXPECT_TRUE(kyn::turnedAround(deg(0), deg(91)));
    EXPECT_FALSE(kyn::turnedAround(deg(-170), deg(170)));
}

TEST(TangentCut, EndMarkersShrinkTowardsTangency) {
    EXPECT_TRUE(kyn::endTangencyMarkers({0, 0}, 10.0).empty());
    const std::vector<kyn::TangentMarker> near = kyn::endTangencyMarkers({0, 0}, 5.0);
    ASSERT_EQ(near.size(), 3u);
    EXPECT_EQ(near[0].size, 24.0);
    EXPECT_EQ(near[2].size, 48.0);
    EXPECT_NEAR(near[0].color.opacity, 0.25, 1e-12);
    const std::vector<kyn::TangentMarker> touching = kyn::endTangencyMarkers({0, 0}, 0.5);
    ASSERT_EQ(touching.size(), 4u);
    EXPECT_TRUE(touching[3].filled);
    EXPECT_EQ(touching[3].size, 6.0);
}

class TangentToolTest : public kyn::test::ToolHostTest {
protected:
    void SetUp() override {
        ToolHostTest::SetUp();
        ASSERT_TRUE(selectTool(Plugin::kTangentTool));
    }

    host::ArtHandle addPath(const std::string& name, const std::vector<SegPoint>& points,
                            bool closed) {
        host::Document& doc = document();
        const host::ArtHandle art = doc.newArt(host::ArtKind::Path, host::PaintOrder::AboveAll, {});
        doc.setSegPointCount(art, points.size());
        doc.setSegPoints(art, 0, points);
        doc.setClosed(art, closed);
        doc.setName(art, name);
        return art;
    }

    host::ArtHandle addCircle(const std::string& name, Vec2 center, double radius) {
        const auto points = host::ellipsePoints(center, 2 * radius, 2 * radius);
        return addPath(name, {points.begin(), points.end()}, true);
    }

    // Press at from, drag in a few steps along the line to to and release there.
    bool dragLine(Vec2 from, Vec2 to, int modifiers = 0) {
        bool ok = app->mouseDown(from, modifiers);
        for (int i = 1; i <= 4; ++i) {
            ok = app->mouseDrag(host::lerp(from, to, i / 4.0), modifiers) && ok;
        }
        return app->mouseUp(to, modifiers) && ok;
    }

    std::vector<host::ArtHandle> paths() { return document().pathArt(); }
};

// The common outer tangent of two circles of radius 50 at (100, 300) and 30 at (300, 300): its
// normal n has n.x = (50 - 30) / 200.
const Vec2 kNormal{0.1, -std::sqrt(0.99)};
const Vec2 kTouchA{100 + 50 * kNormal.x, 300 + 50 * kNormal.y};
const Vec2 kTouchB{300 + 30 * kNormal.x, 300 + 30 * kNormal.y};
// A release on circle B a little before its touching point: its top.
const Vec2 kNearB{300, 270};

TEST_F(TangentToolTest, LineFollowsTheTangentAtThePressTowardsTheCursor) {
    gGlobals.autoConcatLines = false;
    addCircle("circle", {100, 300}, 50);
    // At the circle's top the tangent is level; the cursor lies to the left.
    ASSERT_TRUE(dragLine({100, 250}, {20, 240}));
    const host::ArtHandle line = document().artNamed("Kyn Tangent Line");
    ASSERT_FALSE(line.isNull());
    const std::vector<Vec2> points = anchors(line);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(isNear(points[0], {100, 250}, 1e-6));
    const double length = std::hypot(80.0, 10.0);
    EXPECT_TRUE(isNear(points[1], {100 - length, 250}, 1e-6));
}

TEST_F(TangentToolTest, TangentBetweenTwoCirclesJoinsThemIntoOnePath) {
    gGlobals.autoConcatLines = true;
    addCircle("A", {100, 300}, 50);
    addCircle("B", {300, 300}, 30);
    ASSERT_TRUE(dragLine(kTouchA, kNearB));
    ASSERT_EQ(paths().size(), 1u);
    const host::ArtHandle path = paths().front();
    EXPECT_EQ(document().name(path), "Kyn Path");
    EXPECT_FALSE(document().closed(path));
    const std::vector<Vec2> points = anchors(path);
    // Round A from the touching point back to it, the line, round B.
    ASSERT_EQ(points.size(), 12u);
    EXPECT_TRUE(isNear(points.front(), kTouchA, 0.5));
    EXPECT_TRUE(isNear(points[5], kTouchA, 0.5));
    EXPECT_TRUE(isNear(points[6], kTouchB, 0.5));
    EXPECT_TRUE(isNear(points.back(), kTouchB, 0.5));
}

TEST_F(TangentToolTest, OpenPathsAreCutAtTheTouchingPointsAndTheirRestsThinned) {
    gGlobals.autoConcatLines = true;
    gGlobals.extrudeApplyWt = true;
    gGlobals.extrudeDetailWt = 0.25;
    // The upper halves of the two circles, each as an open path from its left end.
    for (const auto& [name, center, radius] :
         {std::tuple{"A", Vec2{100, 300}, 50.0}, std::tuple{"B", Vec2{300, 300}, 30.0}}) {
        const auto c = host::ellipsePoints(center, 2 * radius, 2 * radius);
        // Anchors run right, top, left, bottom: left -> top -> right is the upper half reversed.
        std::vector<SegPoint> half = {c[2], c[1], c[0]};
        for (SegPoint& s : half) {
            std::swap(s.in, s.out);
        }
        addPath(name, half, false);
    }
    ASSERT_TRUE(dragLine(kTouchA, kNearB));
    const host::ArtHandle result = document().artNamed("Kyn Path");
    ASSERT_FALSE(result.isNull());
    const std::vector<Vec2> points = anchors(result);
    EXPECT_TRUE(isNear(points.front(), {50, 300}, 1e-9));
    EXPECT_TRUE(isNear(points.back(), {330, 300}, 1e-9));
    // The rests: A beyond its touching point, B before it; the line runs along the tangent.
    EXPECT_EQ(points.size(), 5u);
    EXPECT_TRUE(isNear(points[2], kTouchA, 0.05));
    EXPECT_TRUE(isNear(points[3], kTouchB, 0.05));
    ASSERT_EQ(paths().size(), 3u);
    int thin = 0;
    for (const host::ArtHandle h : paths()) {
        if (h == result) {
            continue;
        }
        thin += document().style(h)->stroke.width == 0.25 ? 1 : 0;
    }
    EXPECT_EQ(thin, 2);
}

// A closed outline with two bumps on top: the line across their tops touches it twice.
TEST_F(TangentToolTest, BothEndsOnOnePathCloseThePieceBetweenThemWithTheLine) {
    gGlobals.autoConcatLines = true;
    const auto smooth = [](Vec2 p, double handle) {
        return SegPoint{p, {p.x - handle, p.y}, {p.x + handle, p.y}, false};
    };
    const std::vector<SegPoint> bean = {
        SegPoint{{0, 0}, {0, 0}, {0, -40}, true},
        smooth({50, -100}, 25),
        smooth({100, -50}, 20),
        smooth({150, -100}, 25),
        SegPoint{{200, 0}, {200, -40}, {200, 0}, true},
    };
    const host::ArtHandle outline = addPath("bean", bean, true);
    ASSERT_TRUE(dragLine({50, -100}, {150, -100}));
    ASSERT_EQ(document().name(outline), "Kyn Path");
    EXPECT_TRUE(document().closed(outline));
    const std::vector<Vec2> points = anchors(outline);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_TRUE(isNear(points[0], {50, -100}, 0.01));
    EXPECT_TRUE(isNear(points[1], {100, -50}, 1e-9));
    EXPECT_TRUE(isNear(points[2], {150, -100}, 0.01));
    // The rest of the outline is a piece of its own; the line itself is gone.
    ASSERT_EQ(paths().size(), 2u);
    EXPECT_TRUE(document().artNamed("Kyn Tangent Line").isNull());
}

// A start path too long to take the line: the join's alert, and the path stays as it was.
TEST_F(TangentToolTest, ClosedStartPathAtTheAnchorCapIsLeftAlone) {
    gGlobals.autoConcatLines = true;
    std::vector<SegPoint> ring;
    const std::size_t n = kyn::kMaxJoinedAnchors - 1;
    for (std::size_t i = 0; i < n; ++i) {
        const double a = 2.0 * 3.14159265358979 * double(i) / double(n);
        const Vec2 p{1000 + 400 * std::cos(a), 1000 + 400 * std::sin(a)};
        ring.push_back({p, p, p, true});
    }
    const host::ArtHandle path = addPath("ring", ring, true);
    ASSERT_TRUE(dragLine({1400, 1000}, {1400, 900}));
    EXPECT_TRUE(document().closed(path));
    EXPECT_EQ(document().segPointCount(path), n);
    EXPECT_FALSE(document().artNamed("Kyn Tangent Line").isNull());
    ASSERT_FALSE(app->alerts().records().empty());
    EXPECT_EQ(app->alerts().records().back().text, kyn::kJoinTooManyPointsMessage);
}

// An open arch from (350, 200) over a smooth top anchor at (400, 150) to (450, 200); a level
// line touches it at that inner anchor, where the path is cut without a curve to split.
TEST_F(TangentToolTest, OpenPathsAreCutAtAnInnerAnchorTheLineTouches) {
    struct Row {
        const char* name;
        bool circleFirst; // a circle at (200, 200), radius 50, to start the line from its top
        Vec2 press;
        Vec2 release;
        std::vector<Vec2> resultEnd; // the last anchors of "Kyn Path"
        std::vector<Vec2> rest;      // the arch's piece left out of it
    };
    const std::vector<Row> rows = {
        {"line ends on the anchor",
         true,
         {200, 150},
         {400, 150},
         {{200, 150}, {400, 150}, {450, 200}},
         {{350, 200}, {400, 150}}},
        {"line starts on the anchor",
         false,
         {400, 150},
         {500, 50},
         {{350, 200}, {400, 150}, {400 + 100 * std::sqrt(2.0), 150}},
         {{400, 150}, {450, 200}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        app->newDocument(row.name);
        gGlobals.autoConcatLines = true;
        if (row.circleFirst) {
            addCircle("A", {200, 200}, 50);
        }
        addPath("P",
                {SegPoint{{350, 200}, {350, 200}, {360, 170}, true},
                 SegPoint{{400, 150}, {375, 150}, {425, 150}, false},
                 SegPoint{{450, 200}, {440, 170}, {450, 200}, true}},
                false);
        ASSERT_TRUE(dragLine(row.press, row.release));
        const host::ArtHandle result = document().artNamed("Kyn Path");
        ASSERT_FALSE(result.isNull());
        EXPECT_TRUE(document().artNamed("Kyn Tangent Line").isNull());
        const std::vector<Vec2> points = anchors(result);
        ASSERT_GE(points.size(), row.resultEnd.size());
        const std::size_t first = points.size() - row.resultEnd.size();
        for (std::size_t i = 0; i < row.resultEnd.size(); ++i) {
            EXPECT_TRUE(isNear(points[first + i], row.resultEnd[i], 0.01)) << i;
        }
        // The arch's other piece is the one path beside the result.
        const std::vector<host::ArtHandle> all = paths();
        ASSERT_EQ(all.size(), 2u);
        const host::ArtHandle rest = all[0] == result ? all[1] : all[0];
        const std::vector<Vec2> restPoints = anchors(rest);
        ASSERT_EQ(restPoints.size(), row.rest.size());
        for (std::size_t i = 0; i < row.rest.size(); ++i) {
            EXPECT_TRUE(isNear(restPoints[i], row.rest[i], 0.01)) << i;
        }
    }
}

// A cylinder's silhouette: the bottom ellipse B, the top ellipse's front arc T from (250, 250)
// down through (300, 275) up to (350, 250), and for lines coming down onto T an ellipse A above.
// A line that touches an end anchor of T takes T on from that anchor, whichever way T's tangent
// heads there.
TEST_F(TangentToolTest, OpenPathsJoinFromTheEndAnchorTheLineTouches) {
    struct Row {
        const char* name;
        Vec2 press;
        Vec2 release;
        std::vector<Vec2> result; // the anchors of "Kyn Path"
    };
    const std::vector<Row> rows = {
        {"line ends on the first anchor",
         {250, 400},
         {250, 250},
         {{250, 400},
          {300, 375},
          {350, 400},
          {300, 425},
          {250, 400},
          {250, 250},
          {300, 275},
          {350, 250}}},
        {"line ends on the last anchor, heading as the arc arrives",
         {350, 400},
         {350, 250},
         {{350, 400},
          {300, 375},
          {250, 400},
          {300, 425},
          {350, 400},
          {350, 250},
          {300, 275},
          {250, 250}}},
        {"line ends on the last anchor, heading against the arc",
         {350, 100},
         {350, 250},
         {{350, 100},
          {300, 125},
          {250, 100},
          {300, 75},
          {350, 100},
          {350, 250},
          {300, 275},
          {250, 250}}},
        {"line starts on the first anchor, back along the arc",
         {250, 250},
         {250, 400},
         {{350, 250},
          {300, 275},
          {250, 250},
          {250, 400},
          {300, 425},
          {350, 400},
          {300, 375},
          {250, 400}}},
        {"line starts on the last anchor, back along the arc",
         {350, 250},
         {350, 400},
         {{250, 250},
          {300, 275},
          {350, 250},
          {350, 400},
          {300, 425},
          {250, 400},
          {300, 375},
          {350, 400}}},
        {"line starts on the first anchor, leading on from the arc",
         {250, 250},
         {250, 150},
         {{350, 250}, {300, 275}, {250, 250}, {250, 150}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        app->newDocument(row.name);
        gGlobals.autoConcatLines = true;
        for (const Vec2 center : {Vec2{300, 400}, Vec2{300, 100}}) {
            const auto e = host::ellipsePoints(center, 100, 50);
            addPath("ellipse", {e.begin(), e.end()}, true);
        }
        addPath("T",
                {SegPoint{{250, 250}, {250, 250}, {250, 263.807118745}, true},
                 SegPoint{{300, 275}, {272.385762508, 275}, {327.614237492, 275}, false},
                 SegPoint{{350, 250}, {350, 263.807118745}, {350, 250}, true}},
                false);
        EXPECT_TRUE(dragLine(row.press, row.release));
        const host::ArtHandle result = document().artNamed("Kyn Path");
        if (result.isNull()) {
            ADD_FAILURE() << "no Kyn Path";
            continue;
        }
        EXPECT_TRUE(document().artNamed("T").isNull());
        EXPECT_TRUE(document().artNamed("Kyn Tangent Line").isNull());
        const std::vector<Vec2> points = anchors(result);
        EXPECT_EQ(points.size(), row.result.size());
        for (std::size_t i = 0; i < std::min(points.size(), row.result.size()); ++i) {
            EXPECT_TRUE(isNear(points[i], row.result[i], 0.01)) << i;
        }
    }
}

// From the end of a straight path the line leaves at an angle to touch a circle: the two join at
// the path's end, which stays a corner.
TEST_F(TangentToolTest, ALineTurningAwayFromAStraightEndKeepsThatCorner) {
    gGlobals.autoConcatLines = true;
    addPath("P",
            {SegPoint{{0, 0}, {0, 0}, {0, 0}, true}, SegPoint{{100, 0}, {100, 0}, {100, 0}, true}},
            false);
    addCircle("C", {300, 100}, 50);
    ASSERT_TRUE(dragLine({100, 0}, {300, 50}));
    const host::ArtHandle result = document().artNamed("Kyn Path");
    ASSERT_FALSE(result.isNull());
    ASSERT_EQ(paths().size(), 1u);
    const std::vector<Vec2> points = anchors(result);
    ASSERT_GE(points.size(), 4u);
    EXPECT_TRUE(isNear(points[0], {0, 0}, 1e-9));
    EXPECT_TRUE(isNear(points[1], {100, 0}, 1e-9));
    // The line touches the circle: square to the radius there, and the circle closes on it.
    const Vec2 touch = points[2];
    const Vec2 radius{touch.x - 300, touch.y - 100};
    EXPECT_TRUE(isNear(std::hypot(radius.x, radius.y), 50, 0.05));
    const double cosine = (radius.x * (touch.x - 100) + radius.y * touch.y) /
                          (50 * std::hypot(touch.x - 100, touch.y));
    EXPECT_TRUE(isNear(cosine, 0, 0.01));
    EXPECT_TRUE(isNear(points.back(), touch, 0.01));
}

TEST_F(TangentToolTest, SplitPathAtAnchorOpensAClosedPathOrCutsAnOpenOne) {
    using hdi::core::ArtboardPoint;
    const std::vector<ArtboardPoint> square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const auto makePath = [&](bool closed) {
        hdi::core::Art art =
            hdi::core::Art::Art_new(hdi::core::ArtType::Path, hdi::core::PaintOrder::InsideOnTop);
        std::vector<hdi::core::ArtboardSegPoint> points;
        for (const ArtboardPoint p : square) {
            points.push_back({p, p, p, true});
        }
        art.path().setSegPoints(0, points);
        art.path().setClosed(closed);
        return art;
    };
    const auto anchorsOf = [](const hdi::core::Art& art) {
        std::vector<ArtboardPoint> out;
        for (const auto& s : art.path().segPointsRange(0, art.path().segPointCount())) {
            out.push_back(s.p);
        }
        return out;
    };
    const hdi::core::Art closed = makePath(true);
    EXPECT_EQ(kyn::splitPathAtAnchor(closed.artHandle(), 2), hdi::core::kNoArt);
    EXPECT_FALSE(closed.path().closed());
    EXPECT_EQ(anchorsOf(closed),
              (std::vector<ArtboardPoint>{{100, 100}, {0, 100}, {0, 0}, {100, 0}, {100, 100}}));

    const hdi::core::Art open = makePath(false);
    EXPECT_EQ(kyn::splitPathAtAnchor(open.artHandle(), 0), hdi::core::kNoArt);
    EXPECT_EQ(kyn::splitPathAtAnchor(open.artHandle(), 3), hdi::core::kNoArt);
    EXPECT_EQ(anchorsOf(open).size(), 4u);
    const hdi::core::Art rest =
        hdi::core::Art::Art_handle(kyn::splitPathAtAnchor(open.artHandle(), 1));
    ASSERT_FALSE(rest.isEmpty());
    EXPECT_EQ(anchorsOf(open), (std::vector<ArtboardPoint>{{0, 0}, {100, 0}}));
    EXPECT_EQ(anchorsOf(rest), (std::vector<ArtboardPoint>{{100, 0}, {100, 100}, {0, 100}}));
    EXPECT_EQ(rest.nextSibling(), open);
}

} // namespace
