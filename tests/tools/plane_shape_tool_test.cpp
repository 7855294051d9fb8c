#include "projection/face_transform.h"
#include "projection/projection_builders.h"
#include "shell/globals.h"
#include "tests/support/near.h"
#include "tests/support/tool_host.h"
#include "tools/plane_code.h"
#include "tools/plane_shape.h"

#include "host/action_manager.h"
#include "host/bezier.h"
#include "host/served_suites.h"
#include "kit/artboard_point.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using hdi::core::ArtboardPoint;
using host::Vec2;
using kyn::FaceCode;
using kyn::Plugin;
using kyn::ShapeKind;
using kyn::test::isNear;

ArtboardPoint toPoint(Vec2 v) {
    return {v.x, v.y};
}

Vec2 toVec(ArtboardPoint p) {
    return {p.x, p.y};
}

class PlaneShapeToolTest : public kyn::test::ToolHostTest {
protected:
    void SetUp() override {
        ToolHostTest::SetUp();
        // Ellipses keep their own axes when projected, so that their anchors are comparable.
        gGlobals.rotateEllipses = false;
        gGlobals.useHelpText = true;
    }

    // The help text the last annotation pass drew.
    std::string drawnHelpText() const {
        std::string text;
        for (const host::DrawRecord& r : app->lastDrawList()) {
            if (r.primitive == host::DrawPrimitive::Text) {
                text += r.text + "\n";
            }
        }
        return text;
    }

    // The cursor point whose flat image in the plane's orthographic view is press + flat.
    Vec2 cursorFor(Vec2 press, Vec2 flat, std::int32_t plane) const {
        const kyn::ProjectionRecord& p = gGlobals.currentProjection;
        const FaceCode face = kyn::planeToolFace(plane, p.yInclination);
        const auto at = kyn::projectPoint(toPoint(press) + toPoint(flat), toPoint(press), face, p);
        return toVec(*at);
    }

    // A path's anchors taken back into the plane's flat view, relative to press.
    std::vector<Vec2> flatAnchors(host::ArtHandle path, Vec2 press, std::int32_t plane) {
        const kyn::ProjectionRecord& p = gGlobals.currentProjection;
        const FaceCode face = kyn::planeFlattenFace(plane, p.yInclination);
        std::vector<Vec2> out;
        for (const Vec2 a : anchors(path)) {
            const auto flat = kyn::projectPoint(toPoint(a), toPoint(press), face, p);
            out.push_back({flat->x - press.x, flat->y - press.y});
        }
        return out;
    }

    // The one path the document holds.
    host::ArtHandle onlyPath() {
        const std::vector<host::ArtHandle> paths = document().pathArt();
        return paths.size() == 1 ? paths.front() : host::ArtHandle{};
    }
};

struct FlatBox {
    double left, top, right, bottom;
};

FlatBox boxOf(const std::vector<Vec2>& points) {
    FlatBox b{1e9, 1e9, -1e9, -1e9};
    for (const Vec2 p : points) {
        b.left = std::min(b.left, p.x);
        b.top = std::min(b.top, p.y);
        b.right = std::max(b.right, p.x);
        b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

// Each drag builds the shape in the plane's flat view: the spanned rectangle (a square with
// Shift in the quadrant of the drag, centred on the press with Alt), projected onto the plane.
TEST_F(PlaneShapeToolTest, DragSpansTheShapeInThePlanesFlatView) {
    struct Row {
        const char* name;
        Vec2 flatCursor;
        int modifiers;
        FlatBox box; // relative to the press, in the flat view
    };
    const Row rows[] = {
        {"down right", {40, 25}, 0, {0, 0, 40, 25}},
        {"Shift up and to the left", {-30, -50}, host::kShiftKey, {-50, -50, 0, 0}},
        {"Shift down and to the left", {-30, 10}, host::kShiftKey, {-30, 0, 0, 30}},
        {"Alt centred", {40, -25}, host::kAltKey, {-40, -25, 40, 25}},
    };
    const kyn::ProjectionRecord below = kyn::projectionFromTiltTurnSpin(-30.0, 40.0, 0.0);
    const kyn::ProjectionRecord projections[] = {gGlobals.currentProjection, below};
    const Vec2 press{300, 300};
    for (const ShapeKind kind : {ShapeKind::Rectangle, ShapeKind::Ellipse}) {
        ASSERT_TRUE(
            selectTool(kind == ShapeKind::Rectangle ? Plugin::kRectTool : Plugin::kEllipseTool));
        for (const kyn::ProjectionRecord& projection : projections) {
            gGlobals.currentProjection = projection;
            for (const std::int32_t plane : {1, 4, 7}) {
                for (const Row& row : rows) {
                    SCOPED_TRACE(std::string(row.name) + ", plane " + std::to_string(plane) +
                                 ", tilt " + std::to_string(projection.tilt) +
                                 (kind == ShapeKind::Rectangle ? ", rectangle" : ", ellipse"));
                    plugin().currentPlane = plane;
                    const Vec2 cursor = cursorFor(press, row.flatCursor, plane);
                    ASSERT_TRUE(drag(press, {cursor, cursor}, row.modifiers));
                    const host::ArtHandle path = onlyPath();
                    ASSERT_FALSE(path.isNull());
                    const std::vector<Vec2> flat = flatAnchors(path, press, plane);
                    ASSERT_EQ(flat.size(), 4u);
                    const FlatBox box = boxOf(flat);
                    EXPECT_TRUE(isNear(box.left, row.box.left, 1e-6));
                    EXPECT_TRUE(isNear(box.top, row.box.top, 1e-6));
                    EXPECT_TRUE(isNear(box.right, row.box.right, 1e-6));
                    EXPECT_TRUE(isNear(box.bottom, row.box.bottom, 1e-6));
                    // An Alt drag steps the plane back; the Alt release advances it again.
                    EXPECT_TRUE(app->trackCursor({0, 0}, row.modifiers & host::kAltKey));
                    EXPECT_TRUE(app->trackCursor({0, 0}, 0));
                    EXPECT_EQ(plugin().currentPlane, plane);
                    document().dispose(path);
                }
            }
        }
    }
}

TEST_F(PlaneShapeToolTest, DragShowsTheCaptionAndSignedSizes) {
    ASSERT_TRUE(selectTool(Plugin::kRectTool));
    gGlobals.scaleUnits = "pt";
    plugin().currentPlane = 1;
    const Vec2 press{300, 300};
    ASSERT_TRUE(app->mouseDown(press, 0));
    ASSERT_TRUE(app->mouseDrag(cursorFor(press, {-40, -25}, 1), 0));
    EXPECT_NE(drawnHelpText().find("Creating right face\n-40 ptW x -25 ptH"), std::string::npos)
        << drawnHelpText();
    ASSERT_TRUE(app->mouseUp(cursorFor(press, {-40, -25}, 1), 0));
    ASSERT_FALSE(document().undo().steps().empty());
    EXPECT_EQ(document().undo().steps().back().undoText, "Undo Kyn Rectangle");
    EXPECT_TRUE(isNear(plugin().lastRectSize[0], 40.0, 1e-9));
    EXPECT_TRUE(isNear(plugin().lastRectSize[1], 25.0, 1e-9));
    EXPECT_EQ(plugin().lastRectSize[2], 0.0);
}

TEST_F(PlaneShapeToolTest, BottomPlaneCaptionsDifferBetweenTheTools) {
    gGlobals.currentProjection = kyn::projectionFromTiltTurnSpin(-30.0, 40.0, 0.0);
    const Vec2 press{300, 300};
    for (const auto& [tool, caption] : {std::pair{Plugin::kRectTool, "Creating Bottom face"},
                                        std::pair{Plugin::kEllipseTool, "Creating bottom face"}}) {
        ASSERT_TRUE(selectTool(tool));
        plugin().currentPlane = 7;
        ASSERT_TRUE(app->mouseDown(press, 0));
        ASSERT_TRUE(app->mouseDrag(cursorFor(press, {20, 20}, 7), 0));
        EXPECT_NE(drawnHelpText().find(caption), std::string::npos) << drawnHelpText();
        const host::DrawList& list = app->lastDrawList();
        EXPECT_TRUE(std::any_of(list.begin(), list.end(), [](const host::DrawRecord& r) {
            return r.primitive == host::DrawPrimitive::Image && r.imageId == kyn::annoCubeBottom;
        }));
        ASSERT_TRUE(app->mouseUp(cursorFor(press, {20, 20}, 7), 0));
    }
}

// A drag on a locked layer makes nothing, so there is nothing to undo, record or style.
TEST_F(PlaneShapeToolTest, DragOnALockedLayerMakesNoStep) {
    for (const Plugin::ToolIndex tool : {Plugin::kRectTool, Plugin::kEllipseTool}) {
        ASSERT_TRUE(selectTool(tool));
        ASSERT_TRUE(document().setLayerLocked(document().currentLayer(), true));
        const std::size_t steps = document().undo().steps().size();
        const Vec2 press{300, 300};
        ASSERT_TRUE(drag(press, {{340, 330}, {350, 340}}));
        EXPECT_EQ(document().artCount(), 0u);
        EXPECT_EQ(document().undo().steps().size(), steps);
        ASSERT_TRUE(document().setLayerLocked(document().currentLayer(), false));
    }
}

} // namespace

namespace {

// A shape drawn while the host records is one action step (kind 7 or 8) whose playback builds
// the same shape again, on the recorded plane about the recorded centre.
TEST_F(PlaneShapeToolTest, DrawnShapesAreRecordedAndPlayBackTheSameShape) {
    for (const auto& [tool, kind] :
         {std::pair{Plugin::kRectTool, 7}, std::pair{Plugin::kEllipseTool, 8}}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(selectTool(tool));
        host::ActionManagerSuiteImpl& actions = app->servedSuites().actionManager;
        actions.recorded.clear();
        actions.recording = true;
        plugin().currentPlane = 4;
        const Vec2 press{300, 300};
        const Vec2 cursor = cursorFor(press, {60, 40}, 4);
        ASSERT_TRUE(drag(press, {cursor, cursor}));
        actions.recording = false;
        ASSERT_EQ(actions.recorded.size(), 1u);
        const host::ArtHandle drawn = onlyPath();
        ASSERT_FALSE(drawn.isNull());
        const std::vector<Vec2> expected = anchors(drawn);
        document().dispose(drawn);

        plugin().currentPlane = 1;
        std::string error;
        ASSERT_TRUE(
            app->playAction(actions.recorded[0].event, actions.recorded[0].values, false, error))
            << error;
        EXPECT_EQ(plugin().currentPlane, 4);
        const host::ArtHandle played = onlyPath();
        ASSERT_FALSE(played.isNull());
        const std::vector<Vec2> points = anchors(played);
        ASSERT_EQ(points.size(), expected.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_TRUE(isNear(points[i], expected[i], 1e-9)) << i;
        }
        document().dispose(played);
    }
}

} // namespace

namespace {

using Step = host::ModalStep;

class ShapeDialogTest : public PlaneShapeToolTest {
protected:
    void answer(const std::string& dialog, Step::Action action, const std::string& widget = "",
                const std::string& text = "") {
        app->windows().modalSteps.push_back({dialog, action, widget, text, ""});
    }
    std::string field(const std::string& dialog, const std::string& caption) {
        host::WindowModel& m = app->windows();
        return m.findWidget(*m.findWindow(dialog), caption)->text;
    }
};

// A click opens the dialog; OK builds the typed shape centred on the clicked point, in the
// plane's flat view, projected onto the plane.
TEST_F(ShapeDialogTest, OkBuildsTheTypedSquareCentredAtTheClick) {
    gGlobals.scaleUnits = "pt";
    const Vec2 at{400, 300};
    for (const auto& [tool, title] : {std::pair{Plugin::kRectTool, "Create Rectangle/Box"},
                                      std::pair{Plugin::kEllipseTool, "Create Ellipse/Cylinder"}}) {
        for (const std::int32_t plane : {1, 4, 7}) {
            SCOPED_TRACE(std::string(title) + " " + std::to_string(plane));
            ASSERT_TRUE(selectTool(tool));
            plugin().currentPlane = plane;
            answer(title, Step::Action::Type, "Horizontal size:", "100");
            answer(title, Step::Action::Type, "Vertical size:", "100");
            answer(title, Step::Action::Type, "Extrude depth:", "0");
            answer(title, Step::Action::Ok);
            ASSERT_TRUE(click(at));
            const host::ArtHandle path = onlyPath();
            ASSERT_FALSE(path.isNull());
            const FlatBox box = boxOf(flatAnchors(path, at, plane));
            EXPECT_TRUE(isNear(box.left, -50, 1e-6));
            EXPECT_TRUE(isNear(box.top, -50, 1e-6));
            EXPECT_TRUE(isNear(box.right, 50, 1e-6));
            EXPECT_TRUE(isNear(box.bottom, 50, 1e-6));
            EXPECT_EQ(plugin().lastFaceCode, kyn::planeDialogFace(plane));
            ASSERT_FALSE(document().undo().steps().empty());
            EXPECT_EQ(document().undo().steps().back().undoText,
                      tool == Plugin::kRectTool ? "Undo Kyn Rectangle" : "Undo Kyn Ellipse");
            document().dispose(path);
        }
    }
}

// With "Rotate ellipses when projecting" on, an ellipse drawn on a plane is still the ellipse
// inscribed in its rectangle: taken back into the plane's flat view, points along its curves
// lie on that ellipse. Only a circle is turned, so that its anchors land on the axes of the
// projected ellipse (two perpendicular diameters).
TEST_F(ShapeDialogTest, ProjectedEllipsesStayInscribedAndOnlyCirclesTurn) {
    gGlobals.rotateEllipses = true;
    gGlobals.scaleUnits = "pt";
    const kyn::ProjectionRecord below = kyn::projectionFromTiltTurnSpin(-30.0, 40.0, 0.0);
    const kyn::ProjectionRecord projections[] = {gGlobals.currentProjection, below};
    const Vec2 at{300, 300};
    struct Row {
        const char* name;
        Vec2 flatCursor; // a drag's far corner in the flat view; {0, 0} clicks for the dialog
        int modifiers;
        Vec2 centre; // the inscribed ellipse's, relative to the press, and its half sizes
        double a, b;
    };
    const Row rows[] = {
        {"drag", {80, 30}, 0, {40, 15}, 40, 15},
        {"tall drag, up and to the left", {-20, -70}, 0, {-10, -35}, 10, 35},
        {"Shift drag, a circle", {60, 20}, host::kShiftKey, {30, 30}, 30, 30},
        {"dialog", {0, 0}, 0, {0, 0}, 45, 20},
    };
    ASSERT_TRUE(selectTool(Plugin::kEllipseTool));
    for (const kyn::ProjectionRecord& projection : projections) {
        gGlobals.currentProjection = projection;
        for (const std::int32_t plane : {1, 4, 7}) {
            for (const Row& row : rows) {
                SCOPED_TRACE(std::string(row.name) + ", plane " + std::to_string(plane) +
                             ", tilt " + std::to_string(projection.tilt));
                plugin().currentPlane = plane;
                if (row.flatCursor.x == 0.0) {
                    const char* title = "Create Ellipse/Cylinder";
                    answer(title, Step::Action::Type, "Horizontal size:", "90");
                    answer(title, Step::Action::Type, "Vertical size:", "40");
                    answer(title, Step::Action::Type, "Extrude depth:", "0");
                    answer(title, Step::Action::Ok);
                    ASSERT_TRUE(click(at));
                } else {
                    const Vec2 cursor = cursorFor(at, row.flatCursor, plane);
                    ASSERT_TRUE(drag(at, {cursor, cursor}, row.modifiers));
                }
                const host::ArtHandle path = onlyPath();
                ASSERT_EQ(document().bezierCount(path), 4u);
                const kyn::ProjectionRecord& p = gGlobals.currentProjection;
                const FaceCode flatten = kyn::planeFlattenFace(plane, p.yInclination);
                double worst = 0.0;
                for (std::size_t k = 0; k < 4; ++k) {
                    for (const double t : {0.0, 0.25, 0.5, 0.75}) {
                        const Vec2 q = host::pointAt(*document().bezier(path, k), t);
                        const ArtboardPoint f =
                            *kyn::projectPoint(toPoint(q), toPoint(at), flatten, p);
                        const double x = (f.x - at.x - row.centre.x) / row.a;
                        const double y = (f.y - at.y - row.centre.y) / row.b;
                        worst = std::max(worst, std::fabs(std::hypot(x, y) - 1.0));
                    }
                }
                // The four-curve drawing of an ellipse is off it by under 0.03%.
                EXPECT_LT(worst, 1e-3);
                if (row.a == row.b) {
                    const std::vector<Vec2> a = anchors(path);
                    const Vec2 d1{a[2].x - a[0].x, a[2].y - a[0].y};
                    const Vec2 d2{a[3].x - a[1].x, a[3].y - a[1].y};
                    EXPECT_NEAR((d1.x * d2.x + d1.y * d2.y) / (row.a * row.b), 0.0, 1e-9);
                }
                document().dispose(path);
            }
        }
    }
}

// Fields that do not read, and sizes of 0 or less, are refused with a message; nothing is made
// and the fields keep what was typed.
TEST_F(ShapeDialogTest, UnreadableOrEmptySizesAreRefusedAndKept) {
    ASSERT_TRUE(selectTool(Plugin::kRectTool));
    for (const auto& [width, message] :
         {std::pair{"wide", "The horizontal size \"wide\" is not a number or length."},
          std::pair{"-3", "The horizontal and vertical sizes must be greater than 0."}}) {
        answer("Create Rectangle/Box", Step::Action::Type, "Horizontal size:", width);
        answer("Create Rectangle/Box", Step::Action::Ok);
        const std::size_t steps = document().undo().steps().size();
        ASSERT_TRUE(click({200, 200}));
        EXPECT_EQ(document().artCount(), 0u);
        EXPECT_EQ(document().undo().steps().size(), steps);
        ASSERT_FALSE(app->alerts().records().empty());
        EXPECT_EQ(app->alerts().records().back().text, message);
        EXPECT_EQ(field("Create Rectangle/Box", "Horizontal size:"), width);
    }
}

TEST_F(ShapeDialogTest, ALockedLayerGetsEachToolsWarningAndNoStep) {
    ASSERT_TRUE(document().setLayerLocked(document().currentLayer(), true));
    for (const auto& [tool, title, warning] :
         {std::tuple{Plugin::kRectTool, "Create Rectangle/Box",
                     "Cannot create art \xE2\x80\x94 perhaps the current layer is locked."},
          std::tuple{Plugin::kEllipseTool, "Create Ellipse/Cylinder",
                     "Cannot create art \xE2\x80\x94 perhaps the layer is locked."}}) {
        ASSERT_TRUE(selectTool(tool));
        answer(title, Step::Action::Ok);
        ASSERT_TRUE(click({200, 200}));
        EXPECT_EQ(document().artCount(), 0u);
        for (const host::UndoStep& step : document().undo().steps()) {
            EXPECT_EQ(step.undoText, "");
        }
        EXPECT_EQ(app->alerts().records().back().text, warning);
    }
}

// A face radio or the plane icon brings the ellipse dialog's stored sizes back over what was
// typed; the rectangle dialog keeps what was typed.
TEST_F(ShapeDialogTest, PlaneClicksRewriteTheEllipseFieldsButNotTheRectangles) {
    for (const auto& [tool, title, kept] :
         {std::tuple{Plugin::kRectTool, "Create Rectangle/Box", "55"},
          std::tuple{Plugin::kEllipseTool, "Create Ellipse/Cylinder", "100 pt"}}) {
        SCOPED_TRACE(title);
        gGlobals.scaleUnits = "pt";
        ASSERT_TRUE(selectTool(tool));
        plugin().currentPlane = 1;
        answer(title, Step::Action::Type, "Horizontal size:", "55");
        answer(title, Step::Action::Click, "Top");
        answer(title, Step::Action::Cancel);
        ASSERT_TRUE(click({200, 200}));
        EXPECT_EQ(field(title, "Horizontal size:"), kept);
        EXPECT_EQ(plugin().currentPlane, 7);
        EXPECT_EQ(document().artCount(), 0u);
    }
}

} // namespace

namespace {

// A positive depth sweeps the shape along the plane's own depth axis into a solid: the right
// plane's depth is the x axis, the left plane's the z axis and the horizontal plane's the y
// axis, each foreshortened by its scaler. The solid spans the projected face and the face moved
// by that vector (one way or the other).
TEST_F(ShapeDialogTest, ADepthExtrudesBoxesAndCylindersAlongThePlanesAxis) {
    gGlobals.scaleUnits = "pt";
    const double depth = 50.0;
    const Vec2 at{400, 300};
    for (const auto& [tool, title] : {std::pair{Plugin::kRectTool, "Create Rectangle/Box"},
                                      std::pair{Plugin::kEllipseTool, "Create Ellipse/Cylinder"}}) {
        for (const std::int32_t plane : {1, 4, 7}) {
            SCOPED_TRACE(std::string(title) + " " + std::to_string(plane));
            ASSERT_TRUE(selectTool(tool));
            plugin().currentPlane = plane;

            // The flat face first, to know where it lies.
            answer(title, Step::Action::Type, "Extrude depth:", "0");
            answer(title, Step::Action::Ok);
            ASSERT_TRUE(click(at));
            const host::ArtHandle face = onlyPath();
            ASSERT_FALSE(face.isNull());
            const host::Rect faceBox = *document().bounds(face);
            document().dispose(face);

            answer(title, Step::Action::Type, "Extrude depth:", "50");
            answer(title, Step::Action::Ok);
            ASSERT_TRUE(click(at));
            const host::ArtHandle solid = document().artNamed("Kyn Extrusion");
            ASSERT_FALSE(solid.isNull());
            EXPECT_TRUE(document().selected(solid));

            const kyn::ProjectionRecord& p = gGlobals.currentProjection;
            const auto [angle, scaler] = plane == 1   ? std::pair{p.xAxisAngle, p.xScaler}
                                         : plane == 4 ? std::pair{p.zAxisAngle, p.zScaler}
                                                      : std::pair{p.yAxisAngle, p.yScaler};
            const Vec2 v{depth * scaler * std::cos(angle.asRadians()),
                         -depth * scaler * std::sin(angle.asRadians())};
            const host::Rect box = *document().bounds(solid);
            // An ellipse's curves are split where they turn level, which moves its tight bounds
            // by a little.
            const double tolerance = tool == Plugin::kRectTool ? 1e-6 : 1e-2;
            bool matched = false;
            for (const double sense : {1.0, -1.0}) {
                const host::Rect want{std::min(faceBox.left, faceBox.left + sense * v.x),
                                      std::min(faceBox.top, faceBox.top + sense * v.y),
                                      std::max(faceBox.right, faceBox.right + sense * v.x),
                                      std::max(faceBox.bottom, faceBox.bottom + sense * v.y)};
                matched = matched || (isNear(box.left, want.left, tolerance) &&
                                      isNear(box.top, want.top, tolerance) &&
                                      isNear(box.right, want.right, tolerance) &&
                                      isNear(box.bottom, want.bottom, tolerance));
            }
            EXPECT_TRUE(matched) << box.left << " " << box.top << " " << box.right << " "
                                 << box.bottom;
            document().dispose(solid);
        }
    }
}

// With the draw settings applied to projected art, a closed shape drawn on a plane becomes a
// "Kyn Projection" group holding it as its base; with the option off it stands for itself.
TEST_F(PlaneShapeToolTest, StylizedShapesAreGroupedWithTheirBase) {
    for (const bool stylize : {false, true}) {
        SCOPED_TRACE(stylize);
        gGlobals.stylizeProjection = stylize;
        ASSERT_TRUE(selectTool(Plugin::kRectTool));
        plugin().currentPlane = 1;
        ASSERT_TRUE(drag({300, 300}, {{340, 320}, {380, 360}}));
        const host::ArtHandle group = document().artNamed("Kyn Projection");
        EXPECT_EQ(group.isNull(), !stylize);
        if (stylize) {
            EXPECT_TRUE(document().selected(group));
            EXPECT_FALSE(document().artNamed("Kyn base").isNull());
        }
        for (const host::ArtHandle top : document().selection()) {
            document().dispose(top);
        }
    }
}

// In the shaded fill mode a shape without a fill, dragged or made by its dialog, takes the shade
// of its plane: the isometric projection lights its three faces differently under the default
// light.
TEST_F(ShapeDialogTest, StylizedShapesTakeTheShadeOfTheirPlane) {
    gGlobals.scaleUnits = "pt";
    gGlobals.stylizeProjection = true;
    gGlobals.extrudeFillMode = 3;
    plugin().setProjectionFromTiltTurn(35.26439, 45.0);
    host::PathStyle strokeOnly = document().currentStyle();
    strokeOnly.fill.painted = false;
    document().setCurrentStyle(strokeOnly);
    struct Row {
        std::int32_t plane;
        double shade;
    };
    const Row rows[] = {{1, 0.715941}, {7, 0.934739}, {4, 0.9}};
    for (const auto& [tool, title] : {std::pair{Plugin::kRectTool, "Create Rectangle/Box"},
                                      std::pair{Plugin::kEllipseTool, "Create Ellipse/Cylinder"}}) {
        for (const bool byDialog : {false, true}) {
            for (const Row& row : rows) {
                SCOPED_TRACE(std::string(title) + " " + std::to_string(row.plane) +
                             (byDialog ? " by dialog" : " by drag"));
                ASSERT_TRUE(selectTool(tool));
                plugin().currentPlane = row.plane;
                if (byDialog) {
                    answer(title, Step::Action::Type, "Extrude depth:", "0");
                    answer(title, Step::Action::Ok);
                    ASSERT_TRUE(click({400, 300}));
                } else {
                    ASSERT_TRUE(drag({300, 300}, {{340, 320}, {380, 360}}));
                }
                const host::ArtHandle base = document().artNamed("Kyn base");
                ASSERT_FALSE(base.isNull());
                const host::Color fill = document().style(base)->fill.color;
                ASSERT_EQ(fill.kind, host::ColorKind::Rgb);
                for (const double channel :
                     {fill.channels[0], fill.channels[1], fill.channels[2]}) {
                    EXPECT_TRUE(isNear(channel, row.shade, 1e-6));
                }
                document().dispose(document().parent(base));
            }
        }
    }
}

} // namespace
