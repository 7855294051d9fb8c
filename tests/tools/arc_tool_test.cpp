/*
 * Tests the arc tool, first as pure geometry and dialog-field reading, then as whole gestures
 * through the host. The fixture selects the arc tool before each gesture test. onPlane and flatOf
 * convert between a point's flat-view offset from the press and its projected place on a plane
 * under currentProjection. This lets the tests state where an arc should end in flat terms.
 * dragArc presses, sends ten evenly spaced drag steps toward the projected end, and releases
 * there.
 */
#include "projection/face_transform.h"
#include "shell/globals.h"
#include "tests/support/near.h"
#include "tests/support/tool_host.h"
#include "tools/arc_geometry.h"
#include "tools/plane_shape.h"

#include "kit/angle.h"
#include "kit/art.h"
#include "kit/art_path.h"
#include "kit/artboard_point.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using hdi::core::Angle;
using hdi::core::ArtboardPoint;
using host::Vec2;
using kyn::FaceCode;
using kyn::Plugin;
using kyn::test::isNear;

ArtboardPoint toPoint(Vec2 v) {
    return {v.x, v.y};
}

Vec2 toVec(ArtboardPoint p) {
    return {p.x, p.y};
}

class ArcToolTest : public kyn::test::ToolHostTest {
protected:
    void SetUp() override {
        ToolHostTest::SetUp();
        ASSERT_TRUE(selectTool(Plugin::kArcTool));
        gGlobals.scaleUnits = "pt";
    }

    // The point of the plane whose flat image is press + flat.
    Vec2 onPlane(Vec2 press, Vec2 flat, std::int32_t plane) const {
        const kyn::ProjectionRecord& p = gGlobals.currentProjection;
        // planeToolFace picks the face from the plane and the projection's y inclination; the flat
        // point is taken relative to press.
        return toVec(*kyn::projectPoint(toPoint(press) + toPoint(flat), toPoint(press),
                                        kyn::planeToolFace(plane, p.yInclination), p));
    }

    // A point of the plane taken back into its flat view, relative to press.
    Vec2 flatOf(Vec2 p, Vec2 press, std::int32_t plane) const {
        const kyn::ProjectionRecord& r = gGlobals.currentProjection;
        const auto flat = kyn::projectPoint(toPoint(p), toPoint(press),
                                            kyn::planeFlattenFace(plane, r.yInclination), r);
        // Subtracting press gives an offset in the same terms as onPlane's flat argument.
        return {flat->x - press.x, flat->y - press.y};
    }

    // Press at from and drag in ten steps to the point whose flat image is from + flatEnd.
    bool dragArc(Vec2 from, Vec2 flatEnd, int modifiers = 0) {
        const Vec2 to = onPlane(from, flatEnd, plugin().currentPlane);
        bool ok = app->mouseDown(from, 0);
        for (int i = 1; i <= 10; ++i) {
            // i runs from 1 to 10, so the last step lands on to and the mouse up repeats it.
            ok = app->mouseDrag(host::lerp(from, to, i / 10.0), modifiers) && ok;
        }
        return app->mouseUp(to, modifiers) && ok;
    }
};

TEST(ArcGeometry, DialogArcCurvesToTheChosenSide) {
    const ArtboardPoint p0{200, 200};
    // From (200, 200), with start 0, extent 90 and radius 72, counter-clockwise puts the centre 72
    // above, at (200, 128), and the end at (272, 128). Clockwise mirrors both below.
    const kyn::DialogArc ccw = kyn::dialogArc(p0, 0.0, 90.0, 72.0, false);
    EXPECT_TRUE(isNear(ccw.center, {200, 128}, 1e-9));
    EXPECT_TRUE(isNear(ccw.end, {272, 128}, 1e-9));
    const kyn::DialogArc cw = kyn::dialogArc(p0, 0.0, 90.0, 72.0, true);
    EXPECT_TRUE(isNear(cw.center, {200, 272}, 1e-9));
    EXPECT_TRUE(isNear(cw.end, {272, 272}, 1e-9));
}

TEST(ArcGeometry, DialogFieldsAreReadOrRefused) {
    struct Row {
        std::array<std::string, 3> texts;
        double scaleFactor;
        std::optional<std::array<double, 3>> values;
        const char* message;
    };
    // Rows give the three texts, the scale factor, the values expected or nullopt, and the
    // message. The radius is multiplied by the factor, so "2" becomes 4, and "1 in" reads as 72
    // points. Angles are not scaled. The message names the first field that fails, and a negative
    // radius has its own message.
    const Row rows[] = {
        {{"0\xC2\xB0", "90\xC2\xB0", "1 in"}, 1.0, std::array<double, 3>{0, 90, 72}, ""},
        {{"-45", "30", "2"}, 2.0, std::array<double, 3>{-45, 30, 4}, ""},
        {{"x", "90", "1"}, 1.0, std::nullopt, "The start angle \"x\" is not a number of degrees."},
        {{"0", "", "1"},
         1.0,
         std::nullopt,
         "The arc extent angle \"\" is not a number of degrees."},
        {{"0", "90", "one"},
         1.0,
         std::nullopt,
         "The arc radius \"one\" is not a number or length."},
        {{"0", "90", "-3"}, 1.0, std::nullopt, "The arc radius cannot be negative."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.texts[0] + " " + row.texts[1] + " " + row.texts[2]);
        const kyn::ArcFields read = kyn::readArcFields(row.texts, "pt", row.scaleFactor);
        EXPECT_EQ(read.message, row.message);
        ASSERT_EQ(read.values.has_value(), row.values.has_value());
        if (row.values) {
            for (std::size_t i = 0; i < 3; ++i) {
                EXPECT_TRUE(isNear((*read.values)[i], (*row.values)[i], 1e-9));
            }
        }
    }
}

// Start 0, extent 90, radius 72: a quarter circle leaving the clicked point heading right, its
// centre above the point (counter-clockwise) or below it (clockwise), projected onto the plane.
TEST_F(ArcToolTest, DialogArcIsAQuarterCircleInTheFlatViewProjectedOntoThePlane) {
    const Vec2 click{300, 300};
    for (const std::int32_t plane : {1, 4, 7}) {
        for (const bool clockwise : {false, true}) {
            SCOPED_TRACE(std::to_string(plane) + (clockwise ? " clockwise" : " ccw"));
            plugin().currentPlane = plane;
            gGlobals.lastClickPoint = toPoint(click);
            // lastClickPoint is where the dialog arc starts.
            ASSERT_TRUE(plugin().buildArcFromDialog(0.0, 90.0, 72.0, clockwise));
            const hdi::core::Art arc = hdi::core::Art::Art_handle(gGlobals.arcState.art);
            std::vector<Vec2> points;
            for (const auto& s : arc.path().segPointsRange(0, arc.path().segPointCount())) {
                points.push_back(toVec(s.p));
            }
            ASSERT_GE(points.size(), 2u);
            const std::int32_t group = plane;
            EXPECT_TRUE(isNear(flatOf(points.front(), click, group), {0, 0}, 1e-9));
            // A clockwise arc ends at flat (72, 72) and a counter-clockwise one at (72, -72), the
            // same sides as dialogArc chooses.
            EXPECT_TRUE(
                isNear(flatOf(points.back(), click, group), {72, clockwise ? 72.0 : -72.0}, 1e-9));
            EXPECT_EQ(plugin().lastFaceCode, kyn::planeDialogFace(plane));
            // Each arc is disposed before the next iteration.
            EXPECT_TRUE(hdi::core::Art(arc).dispose());
        }
    }
    // No extent or no radius builds nothing.
    EXPECT_FALSE(plugin().buildArcFromDialog(0.0, 0.0, 72.0, false));
    EXPECT_FALSE(plugin().buildArcFromDialog(0.0, 90.0, 0.0, false));
    // A refused build leaves no arc in arcState.
    EXPECT_EQ(gGlobals.arcState.art, hdi::core::kNoArt);
}

// The eighth drag step turns the start direction round when the drag leaves the other way.
TEST_F(ArcToolTest, EighthStepTurnsTheStartDirectionTowardsTheDrag) {
    plugin().currentPlane = 1;
    const Vec2 press{300, 300};
    const double zFlat = [&] {
        const Vec2 along =
            toVec(toPoint(press).movedPolar(100.0, gGlobals.currentProjection.zAxisAngle));
        const Vec2 flat = flatOf(along, press, 1);
        // zFlat is the z axis direction as seen in plane 1's flat view, in degrees.
        return ArtboardPoint(0, 0).angleTo(toPoint(flat)).asDegrees();
    }();
    // Dragging against the flat z direction.
    const Vec2 flatEnd =
        toVec(ArtboardPoint(0, 0).movedPolar(60.0, Angle::fromDegrees(zFlat + 150)));
    // The end lies 150 degrees off z in the flat view, so the drag runs mostly against z.
    ASSERT_TRUE(dragArc(press, flatEnd));
    // The start angle ends up 180 degrees from z, turned round by the eighth step.
    EXPECT_TRUE(isNear(Angle::fromDegrees(plugin().arcStartAngle)
                           .absDifference(Angle::fromDegrees(zFlat + 180.0))
                           .asDegrees(),
                       0.0, 1e-6));
    const host::ArtHandle arc = document().artNamed("Kyn Arc");
    ASSERT_FALSE(arc.isNull());
    EXPECT_TRUE(isNear(anchors(arc).front(), press, 1e-9));
    EXPECT_TRUE(isNear(anchors(arc).back(), onPlane(press, flatEnd, 1), 1e-6));
    ASSERT_FALSE(document().undo().steps().empty());
    // The committed arc is one undo step named after the tool.
    EXPECT_EQ(document().undo().steps().back().undoText, "Undo Kyn Arc");
}

// Without a path under the press the arc starts along the axis of the plane it is drawn on: z
// on the right and top planes, x on the left, for the plug-in's first code 0 and for every code
// another tool may leave. The drag leaves 60 degrees off that axis, so the eighth step keeps it.
TEST_F(ArcToolTest, StartDirectionFollowsThePlaneTheArcIsDrawnOn) {
    struct Row {
        std::int32_t code;
        std::int32_t plane;
        bool alongX;
    };
    // Each row gives a code, the plane it draws on, and whether the start runs along x instead of
    // z. Codes 1 to 3 draw on plane 1, 4 to 6 on plane 4, and 0 and 7 to 10 on plane 7.
    const Row rows[] = {{0, 7, false}, {1, 1, false}, {2, 1, false}, {3, 1, false},
                        {4, 4, true},  {5, 4, true},  {6, 4, true},  {7, 7, false},
                        {8, 7, false}, {9, 7, false}, {10, 7, false}};
    const Vec2 press{300, 300};
    const kyn::ProjectionRecord& p = gGlobals.currentProjection;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        plugin().currentPlane = row.code;
        const Angle axis = row.alongX ? p.xAxisAngle : p.zAxisAngle;
        const Vec2 flatAxis =
            flatOf(toVec(toPoint(press).movedPolar(100.0, axis)), press, row.plane);
        const Angle seed = ArtboardPoint(0, 0).angleTo(toPoint(flatAxis));
        // seed is the axis direction in the flat view; the end lies 60 degrees off it.
        const Vec2 flatEnd =
            toVec(ArtboardPoint(0, 0).movedPolar(60.0, seed + Angle::fromDegrees(60.0)));
        const Vec2 to = onPlane(press, flatEnd, row.plane);
        ASSERT_TRUE(app->mouseDown(press, 0));
        for (int i = 1; i <= 10; ++i) {
            ASSERT_TRUE(app->mouseDrag(host::lerp(press, to, i / 10.0), 0));
        }
        ASSERT_TRUE(app->mouseUp(to, 0));
        EXPECT_TRUE(kyn::test::isNearDegrees(Angle::fromDegrees(plugin().arcStartAngle),
                                             seed.asDegrees(), 1e-6));
        // The arc is removed so that artNamed finds the next row's arc.
        document().dispose(document().artNamed("Kyn Arc"));
    }
}

// A plane code that another tool left (a scale along an axis) draws on its plane group.
TEST_F(ArcToolTest, StalePlaneCodesDrawOnTheirPlaneGroup) {
    for (const auto& [stale, group] :
         {std::pair{2, 1}, std::pair{6, 4}, std::pair{9, 7}, std::pair{10, 7}}) {
        SCOPED_TRACE(stale);
        plugin().currentPlane = stale;
        const Vec2 press{300, 300};
        const std::size_t before = document().artCount();
        const Vec2 flatEnd{50, -30};
        const Vec2 to = onPlane(press, flatEnd, group);
        ASSERT_TRUE(app->mouseDown(press, 0));
        for (int i = 1; i <= 10; ++i) {
            ASSERT_TRUE(app->mouseDrag(host::lerp(press, to, i / 10.0), 0));
        }
        // Checked before the mouse up: a drag with a stale code puts no error into the help text.
        EXPECT_EQ(plugin().helpText.find("Error"), std::string::npos);
        ASSERT_TRUE(app->mouseUp(to, 0));
        ASSERT_EQ(document().artCount(), before + 1);
        const host::ArtHandle arc = document().artNamed("Kyn Arc");
        // The end, flattened on the group's plane, lands on the chosen offset.
        EXPECT_TRUE(isNear(flatOf(anchors(arc).back(), press, group), flatEnd, 1e-6));
        document().dispose(arc);
    }
}

TEST_F(ArcToolTest, ArcStartedOnAnOpenPathIsJoinedIntoIt) {
    gGlobals.autoConcatLines = true;
    plugin().currentPlane = 1;
    const host::ArtHandle path = addPolyline("base", {{100, 300}, {300, 300}});
    // The press is on the polyline's last anchor, with automatic joining on.
    ASSERT_TRUE(dragArc({300, 300}, {60, -60}));
    EXPECT_EQ(document().artCount(), 1u);
    // The arc becomes part of the base path, which is renamed. One piece of art is left, and its
    // first anchor is still the polyline's start.
    EXPECT_EQ(document().name(path), "Kyn Path");
    const std::vector<Vec2> points = anchors(path);
    ASSERT_GE(points.size(), 3u);
    EXPECT_TRUE(isNear(points.front(), {100, 300}, 1e-9));
    EXPECT_TRUE(isNear(points.back(), onPlane({300, 300}, {60, -60}, 1), 1e-6));
}

TEST_F(ArcToolTest, ReleaseWithAltOrCtrlHeldCommitsNothing) {
    plugin().currentPlane = 4;
    for (const int keys : {host::kAltKey, host::kCtrlKey}) {
        SCOPED_TRACE(keys);
        // The keys are held during the drag steps and the release; the press itself uses none.
        ASSERT_TRUE(dragArc({300, 300}, {40, -40}, keys));
        EXPECT_EQ(document().artCount(), 0u);
        for (const host::UndoStep& step : document().undo().steps()) {
            EXPECT_NE(step.undoText, "Undo Kyn Arc");
        }
    }
}

// The mouse down forgets the arc of an earlier gesture, so a gesture that makes none (too few
// drag steps) cannot rename, restyle or join it.
TEST_F(ArcToolTest, AGestureThatMakesNoArcLeavesTheLastOneAlone) {
    plugin().currentPlane = 1;
    ASSERT_TRUE(dragArc({300, 300}, {40, -40}));
    const host::ArtHandle first = document().artNamed("Kyn Arc");
    ASSERT_FALSE(first.isNull());
    document().setName(first, "kept");
    const std::size_t steps = document().undo().steps().size();
    // Two drag steps are too few to make an arc.
    ASSERT_TRUE(drag({100, 100}, {{110, 100}, {120, 100}}));
    EXPECT_EQ(document().name(first), "kept");
    // No undo step is added, so nothing was committed against the first arc.
    EXPECT_EQ(document().undo().steps().size(), steps);
}

TEST_F(ArcToolTest, DragShowsTheExtentRadiusAndCentreMarker) {
    gGlobals.useHelpText = true;
    plugin().currentPlane = 7;
    const Vec2 press{300, 300};
    const Vec2 to = onPlane(press, {50, -50}, 7);
    ASSERT_TRUE(app->mouseDown(press, 0));
    for (int i = 1; i <= 10; ++i) {
        ASSERT_TRUE(app->mouseDrag(host::lerp(press, to, i / 10.0), 0));
    }
    // The texts are joined with newlines, so "\nRadius: " finds Radius at the start of a line.
    std::string text;
    int circles = 0;
    for (const host::DrawRecord& r : app->lastDrawList()) {
        if (r.primitive == host::DrawPrimitive::Text) {
            text += r.text + "\n";
        }
        circles += r.primitive == host::DrawPrimitive::Ellipse ? 1 : 0;
    }
    EXPECT_NE(text.find("Extent: "), std::string::npos) << text;
    EXPECT_NE(text.find("\nRadius: "), std::string::npos) << text;
    EXPECT_EQ(circles, 1);
    // The release comes only after the draw list is read, so the list still shows the drag's
    // feedback.
    ASSERT_TRUE(app->mouseUp(to, 0));
}

} // namespace

namespace {

using Step = host::ModalStep;

// A click opens "Create Arc"; its OK builds the arc from the clicked point, which the mouse up
// then names; Cancel or a refused field leaves nothing to name.
TEST_F(ArcToolTest, ClickOpensTheDialogWhoseArcTheMouseUpNames) {
    plugin().currentPlane = 4;
    const Vec2 at{300, 300};
    // Each step is queued for the "Create Arc" dialog and must be in place before the click opens
    // it.
    const auto answer = [&](Step::Action action, const std::string& widget = "",
                            const std::string& text = "") {
        app->windows().modalSteps.push_back({"Create Arc", action, widget, text, ""});
    };
    answer(Step::Action::Type, "Start angle:", "0");
    answer(Step::Action::Type, "Arc extent angle:", "90");
    answer(Step::Action::Type, "Arc radius:", "72");
    answer(Step::Action::Click, "Clockwise");
    answer(Step::Action::Ok);
    ASSERT_TRUE(click(at));
    const host::ArtHandle arc = document().artNamed("Kyn Arc");
    ASSERT_FALSE(arc.isNull());
    EXPECT_TRUE(isNear(flatOf(anchors(arc).front(), at, 4), {0, 0}, 1e-9));
    // A clockwise arc on plane 4 ends at flat (72, 72), as dialogArc gives.
    EXPECT_TRUE(isNear(flatOf(anchors(arc).back(), at, 4), {72, 72}, 1e-9));
    EXPECT_EQ(plugin().arcRadius, 72.0);
    EXPECT_EQ(document().undo().steps().back().undoText, "Undo Kyn Arc");
    document().dispose(arc);

    for (const std::string radius : {"-5", "72"}) {
        SCOPED_TRACE(radius);
        answer(Step::Action::Type, "Arc radius:", radius);
        // "-5" confirmed with OK is refused; "72" is cancelled. Neither leaves an arc.
        answer(radius == "72" ? Step::Action::Cancel : Step::Action::Ok);
        ASSERT_TRUE(click(at));
        EXPECT_EQ(document().artCount(), 0u);
        EXPECT_EQ(gGlobals.arcState.art, hdi::core::kNoArt);
    }
    // The last alert comes from the refused radius, since Cancel raises none.
    EXPECT_EQ(app->alerts().records().back().text, "The arc radius cannot be negative.");
}

} // namespace
