#include "projection/face_code.h"
#include "projection/face_transform.h"
#include "projection/numeric_entry.h"
#include "shell/globals.h"
#include "tests/support/drawn_images.h"
#include "tests/support/near.h"
#include "tests/support/projections.h"
#include "tests/support/tool_host.h"

#include "host/action_manager.h"
#include "host/alerts.h"
#include "host/application.h"
#include "host/served_suites.h"
#include "host/windows.h"
#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/art_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using hdi::core::Art;
using hdi::core::ArtboardPoint;
using host::Vec2;
using kyn::Plugin;
using kyn::ViewIndex;
using kyn::test::isNear;
using Step = host::ModalStep;

constexpr double kExact = 1e-9;
constexpr const char* kMoveTitle = "Axonometric Move";

// The page vector of length l at degrees, counter-clockwise on screen.
ArtboardPoint polar(double l, double degrees) {
    const double r = degrees * std::numbers::pi / 180.0;
    return {l * std::cos(r), -l * std::sin(r)};
}

std::vector<ArtboardPoint> anchorsOf(const Art& art) {
    std::vector<ArtboardPoint> out;
    for (const auto& s : art.path().segPointsRange(0, art.path().segPointCount())) {
        out.push_back(s.p);
    }
    return out;
}

ArtboardPoint& marker(ViewIndex view) {
    return gGlobals.commonPoints[static_cast<std::size_t>(view)];
}

// The plug-in started in the isometric projection with one document holding one selected
// rectangle, the Kyn Tool chosen and the host recording.
class KynToolTest : public kyn::test::ToolHostTest {
protected:
    void SetUp() override {
        ToolHostTest::SetUp();
        gGlobals.currentProjection = kyn::test::isometricRecord();
        shape = hdi::core::newRectArt(ArtboardPoint{100, 100}, 60, 40);
        shape.select();
        start = anchorsOf(shape);
        actions().recording = true;
        ASSERT_TRUE(selectTool(Plugin::kKynTool));
    }

    host::ActionManagerSuiteImpl& actions() { return app->servedSuites().actionManager; }

    void expectMovedBy(ArtboardPoint v) {
        const std::vector<ArtboardPoint> got = anchorsOf(shape);
        ASSERT_EQ(got.size(), start.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_TRUE(isNear(got[i], start[i] + v, kExact))
                << "point " << i << " moved by (" << got[i].x - start[i].x << ", "
                << got[i].y - start[i].y << ")";
        }
    }

    std::string drawnText() const {
        std::string text;
        for (const host::DrawRecord& r : app->lastDrawList()) {
            if (r.primitive == host::DrawPrimitive::Text) {
                text += r.text + "\n";
            }
        }
        return text;
    }

    host::WidgetRecord& moveField(const std::string& caption) {
        host::WindowModel& m = app->windows();
        return *m.findWidget(*m.findWindow(kMoveTitle), caption);
    }

    void answer(Step::Action action, const std::string& widget = "", const std::string& text = "") {
        app->windows().modalSteps.push_back({kMoveTitle, action, widget, text, ""});
    }

    Art shape;
    std::vector<ArtboardPoint> start;
};

// In the axonometric view (no view recognised) a drag moves along the projection axis nearest
// to its direction, or with Shift along the nearest multiple of 45 degrees; the mouse up records
// the move.
TEST_F(KynToolTest, DragsMoveAlongTheNearestAxisOrWithShiftTheNearestOctant) {
    const Vec2 press{400, 400};
    const ArtboardPoint d = polar(100, 50);
    const Vec2 to{press.x + d.x, press.y + d.y};
    ASSERT_TRUE(drag(press, {{410, 395}, to}, host::kShiftKey));
    expectMovedBy(polar(100, 45));
    EXPECT_EQ(actions().recorded.size(), 1U);

    // Without Shift: the Z axis at 30 degrees is the nearest to 50.
    start = anchorsOf(shape);
    ASSERT_TRUE(drag(press, {{410, 395}, to}));
    expectMovedBy(polar(100, 30));
}

// A drag inside an orthographic view, recognised by its common point, moves by reference: (10, 0)
// in the top view (from left) is 10 along X, in the right view 10 along Z, each times its scaler.
TEST_F(KynToolTest, DragsInAnOrthographicViewMoveByReference) {
    gGlobals.useRefPts = true;
    marker(ViewIndex::TopLeft) = {600, 100};
    marker(ViewIndex::Right) = {600, 600};
    marker(ViewIndex::Axonometric) = {300, 300};
    ASSERT_TRUE(drag({610, 110}, {{615, 110}, {620, 110}}));
    expectMovedBy(polar(10 * 0.8165, -30));
    start = anchorsOf(shape);
    ASSERT_TRUE(drag({610, 610}, {{620, 610}}));
    expectMovedBy(polar(10 * 0.8165, 30));
}

// Ctrl drag of (5, -5) from the left view's marker, nothing selected: the markers of the four
// views move by that displacement as each view shows it, the axonometric one along X and Y;
// the bottom views' markers stay. The document keeps the moved markers.
TEST_F(KynToolTest, CtrlDragMovesTheMarkersAndTheDocumentKeepsThem) {
    shape.deselect();
    gGlobals.useRefPts = true;
    marker(ViewIndex::TopLeft) = {600, 100};
    marker(ViewIndex::TopRight) = {800, 100};
    marker(ViewIndex::Left) = {600, 400};
    marker(ViewIndex::Right) = {800, 400};
    marker(ViewIndex::BottomLeft) = {600, 800};
    marker(ViewIndex::BottomRight) = {800, 800};
    marker(ViewIndex::Axonometric) = {300, 300};
    document().setModified(false);
    ASSERT_TRUE(drag({600, 400}, {{603, 397}, {605, 395}}, host::kCtrlKey));

    EXPECT_TRUE(isNear(marker(ViewIndex::Left), {605, 395}, kExact));
    EXPECT_TRUE(isNear(marker(ViewIndex::Right), {800, 395}, kExact));
    EXPECT_TRUE(isNear(marker(ViewIndex::TopLeft), {605, 100}, kExact));
    EXPECT_TRUE(isNear(marker(ViewIndex::TopRight), {800, 105}, kExact));
    EXPECT_TRUE(isNear(marker(ViewIndex::BottomLeft), {600, 800}, 0));
    EXPECT_TRUE(isNear(marker(ViewIndex::BottomRight), {800, 800}, 0));
    const ArtboardPoint axonometric =
        ArtboardPoint{300, 300} + polar(5 * 0.8165, -30) + polar(-5 * 0.8165, -90);
    EXPECT_TRUE(isNear(marker(ViewIndex::Axonometric), axonometric, kExact));
    EXPECT_EQ(anchorsOf(shape), start);

    EXPECT_TRUE(document().modified());
    app->newDocument("other");
    ASSERT_TRUE(app->switchDocument("tools"));
    EXPECT_TRUE(isNear(marker(ViewIndex::Left), {605, 395}, kExact));
    EXPECT_TRUE(isNear(marker(ViewIndex::Axonometric), axonometric, kExact));
}

// Ctrl in the axonometric view moves nothing and says why; a drag in a bottom view with the
// common points in use moves nothing either, yet the mouse up records a move.
TEST_F(KynToolTest, DragsThatMoveNothing) {
    gGlobals.useRefPts = true;
    marker(ViewIndex::Axonometric) = {400, 400};
    marker(ViewIndex::BottomLeft) = {400, 800};
    ASSERT_TRUE(app->mouseDown({400, 400}, host::kCtrlKey));
    ASSERT_TRUE(app->mouseDrag({430, 400}, host::kCtrlKey));
    EXPECT_NE(drawnText().find("Cannot move reference points unless they are enabled"),
              std::string::npos)
        << drawnText();
    ASSERT_TRUE(app->mouseUp({430, 400}, host::kCtrlKey));
    EXPECT_EQ(anchorsOf(shape), start);
    EXPECT_TRUE(isNear(marker(ViewIndex::Axonometric), {400, 400}, 0));

    actions().recorded.clear();
    ASSERT_TRUE(drag({400, 800}, {{430, 800}}));
    EXPECT_EQ(anchorsOf(shape), start);
    EXPECT_EQ(actions().recorded.size(), 1U);
}

// Horizontal and vertical give distance and angle, and the other way round; an unreadable
// entry leaves every field as it was.
TEST_F(KynToolTest, MoveDialogKeepsItsTwoFormsInStep) {
    gGlobals.scaleUnits = "pt";
    answer(Step::Action::Type, "Horizontal:", "10");
    answer(Step::Action::Type, "Vertical:", "10");
    answer(Step::Action::Cancel);
    plugin().menuAxonometricMove();
    EXPECT_EQ(moveField("Distance:").text, kyn::formatLength(std::sqrt(200.0), "pt"));
    EXPECT_EQ(moveField("Angle:").text, "-45\xC2\xB0");

    answer(Step::Action::Type, "Distance:", "10");
    answer(Step::Action::Type, "Angle:", "90");
    answer(Step::Action::Type, "Horizontal:", "ten");
    answer(Step::Action::Cancel);
    plugin().menuAxonometricMove();
    EXPECT_EQ(moveField("Horizontal:").text, "ten");
    EXPECT_EQ(moveField("Vertical:").text, kyn::formatLength(-10, "pt"));
    EXPECT_EQ(moveField("Distance:").text, kyn::formatLength(10, "pt"));
    EXPECT_EQ(moveField("Angle:").text, "90\xC2\xB0");
}

// At a drawing scale of 1:4 the typed distance is a quarter on the page, projected onto the
// chosen plane. The recorded step, its playback and Transform Again move by the same vector.
TEST_F(KynToolTest, MoveDialogMovesByTheTypedDistanceAtTheDrawingScale) {
    gGlobals.scaleUnits = "pt";
    gGlobals.scaleRatio = 4;
    gGlobals.scaleFactor = 0.25;
    answer(Step::Action::Click, "Right");
    answer(Step::Action::Type, "Distance:", "20");
    answer(Step::Action::Type, "Angle:", "0");
    answer(Step::Action::Ok);
    plugin().menuAxonometricMove();
    EXPECT_EQ(plugin().currentPlane, 1);
    const kyn::ProjectionRecord& p = gGlobals.currentProjection;
    // The right face shows the flat X direction along the projection's Z axis.
    const ArtboardPoint v =
        *kyn::projectPoint({5, 0}, {0, 0}, kyn::FaceCode::ProjectRight, p) - ArtboardPoint{0, 0};
    expectMovedBy(v);
    EXPECT_NEAR(plugin().lastMoveDistance, std::hypot(v.x, v.y), kExact);
    ASSERT_EQ(actions().recorded.size(), 1U);
    const host::RecordedAction step = actions().recorded.front();

    ASSERT_TRUE(app->transformAgain());
    expectMovedBy(v * 2);

    Art copy = hdi::core::newRectArt(ArtboardPoint{300, 100}, 60, 40);
    shape.deselect();
    copy.select();
    std::string error;
    ASSERT_TRUE(app->playAction(step.event, step.values, false, error)) << error;
    const std::vector<ArtboardPoint> got = anchorsOf(copy);
    const std::vector<ArtboardPoint> fresh =
        anchorsOf(hdi::core::newRectArt(ArtboardPoint{300, 100}, 60, 40));
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_TRUE(isNear(got[i], fresh[i] + v, kExact)) << i;
    }
}

// An unreadable distance or angle stops OK with a message: nothing moved or recorded.
TEST_F(KynToolTest, MoveDialogRefusesUnreadableEntries) {
    for (const auto& [field, text] :
         std::vector<std::pair<std::string, std::string>>{{"Distance:", "far"}, {"Angle:", "up"}}) {
        SCOPED_TRACE(field);
        answer(Step::Action::Type, "Distance:", "20");
        answer(Step::Action::Type, "Angle:", "30");
        answer(Step::Action::Type, field, text);
        answer(Step::Action::Ok);
        plugin().menuAxonometricMove();
        ASSERT_FALSE(app->alerts().records().empty());
        EXPECT_EQ(anchorsOf(shape), start);
        EXPECT_TRUE(actions().recorded.empty());
        EXPECT_EQ(moveField(field).text, text);
    }
}

// The menu opens on the plane of the measure face (top for ortho or top); seen from below the
// top plane is shown as the bottom one, still moved on face 8.
TEST_F(KynToolTest, MoveDialogShowsThePlane) {
    gGlobals.currentProjection.yInclination = -30;
    for (const auto& [face, plane] :
         std::vector<std::pair<int, int>>{{0, 7}, {1, 4}, {2, 7}, {3, 1}}) {
        plugin().measureFace = face;
        answer(Step::Action::Cancel);
        plugin().menuAxonometricMove();
        EXPECT_EQ(plugin().currentPlane, plane) << face;
    }
    plugin().measureFace = 2;
    answer(Step::Action::Cancel);
    plugin().menuAxonometricMove();
    const kyn::ToolDialogWidgets& w = plugin().toolDialogWidgets[Plugin::kDialogMove];
    EXPECT_EQ(w.topRadio.text(), "Bottom");
    EXPECT_TRUE(w.topRadio.isChecked());
    EXPECT_TRUE(w.planeText.text().starts_with("Using Bottom kyn plane\n")) << w.planeText.text();
    EXPECT_EQ(moveField("Plane icon").images.front(), 22032);
    EXPECT_TRUE(kyn::test::drawsImage(app->windows(),
                                      *app->windows().findWindow("Axonometric Move"), 22032));
}

// A click with one transformation object selected places the object's anchor there, even
// outside the object's bounds: the offset is taken from the centre of the object's contents.
TEST_F(KynToolTest, AClickPlacesTheSelectedTransformationObjectsAnchor) {
    ASSERT_TRUE(plugin().createTransformationObject(false));
    ASSERT_NE(plugin().editedObject.art, hdi::core::kNoArt);
    ASSERT_TRUE(selectTool(Plugin::kKynTool));
    app->advanceClock(1.0);
    ASSERT_TRUE(click({400, 300}));
    EXPECT_TRUE(isNear(gGlobals.anchorPoint, {400, 300}, 0));
    EXPECT_TRUE(isNear(plugin().editedObject.anchorOffset,
                       ArtboardPoint{400, 300} - ArtboardPoint{130, 120}, kExact));
    EXPECT_EQ(app->windows().findWindow("Define a Common Point")->timesShown, 0);
}

} // namespace
