#include "shell/globals.h"
#include "solids/extrusion.h"
#include "tests/support/tool_host.h"

#include "host/action_manager.h"
#include "host/application.h"
#include "host/served_suites.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using host::Vec2;
using kyn::FaceCode;
using kyn::Plugin;

class ExtrudeToolTest : public kyn::test::ToolHostTest {
protected:
    void SetUp() override {
        ToolHostTest::SetUp();
        ASSERT_TRUE(selectTool(Plugin::kExtrudeTool));
        actions().recording = true;
        actions().recorded.clear();
        app->servedSuites().transformAgain.claimedBy = 0;
    }

    host::ActionManagerSuiteImpl& actions() { return app->servedSuites().actionManager; }

    std::size_t solids() const {
        return app->currentDocument()->artsNamed(kyn::kExtrusionName).size();
    }
    std::size_t undoSteps() { return document().undo().steps().size(); }
};

// A press and release without a drag extrudes with the settings as they stand: after start-up
// 18 points along the left face, recorded, undoable and repeatable.
TEST_F(ExtrudeToolTest, ClickWithoutDragExtrudesWithTheStoredSettings) {
    addSelectedSquare();
    ASSERT_TRUE(click({300, 300}));
    EXPECT_EQ(solids(), 1U);
    EXPECT_EQ(plugin().lastFaceCode, FaceCode::ProjectLeft);
    EXPECT_DOUBLE_EQ(plugin().lastExtrudeDistance, 18.0);
    EXPECT_EQ(document().undo().steps().back().undoText, "Undo Extrude");
    ASSERT_EQ(actions().recorded.size(), 1U);
    EXPECT_EQ(app->servedSuites().transformAgain.claimedBy, app->pluginRef());
    // Transform Again extrudes the new selection (the solid's faces) once more, recording itself.
    ASSERT_TRUE(app->transformAgain());
    EXPECT_GT(solids(), 1U);
    EXPECT_EQ(actions().recorded.size(), 2U);
}

// A projection from the menu writes its own face, but Transform Again still repeats the
// extrusion as it was made, along the same axis, and records it as the extrusion was recorded.
TEST_F(ExtrudeToolTest, TransformAgainAfterAProjectionRepeatsTheExtrusion) {
    addSelectedSquare();
    const kyn::ProjectionRecord& p = gGlobals.currentProjection;
    const hdi::core::ArtboardPoint end =
        hdi::core::ArtboardPoint{300, 300}.movedPolar(100.0, p.zAxisAngle);
    ASSERT_TRUE(drag({300, 300}, {{end.x, end.y}, {end.x, end.y}}));
    ASSERT_EQ(actions().recorded.size(), 1U);
    const host::RecordedAction extrusion = actions().recorded.front();
    const kyn::ProjectionRecord along = gGlobals.activeFaceProjection;
    ASSERT_EQ(plugin().lastFaceCode, FaceCode::ProjectLeft);

    std::string error;
    ASSERT_TRUE(
        app->chooseMenuItem("Arrange Transform/Axonometric/Project to Bottom (Left)", error))
        << error;
    ASSERT_EQ(plugin().lastFaceCode, FaceCode::ProjectBottomLeft);
    actions().recorded.clear();
    const std::size_t before = solids();
    ASSERT_TRUE(app->transformAgain());
    EXPECT_GT(solids(), before);
    EXPECT_EQ(gGlobals.activeFaceProjection, along);
    EXPECT_EQ(plugin().lastFaceCode, FaceCode::ProjectLeft);
    ASSERT_EQ(actions().recorded.size(), 1U);
    EXPECT_EQ(actions().recorded.front(), extrusion);
}

// A release that extrudes nothing leaves no action, no undo text and no Transform Again.
TEST_F(ExtrudeToolTest, ReleaseThatExtrudesNothingClaimsNothing) {
    const std::size_t before = undoSteps();
    ASSERT_TRUE(drag({100, 100}, {{120, 90}, {160, 60}}));
    EXPECT_EQ(solids(), 0U);
    EXPECT_TRUE(actions().recorded.empty());
    EXPECT_EQ(undoSteps(), before);
    EXPECT_EQ(app->servedSuites().transformAgain.claimedBy, host::sdk::PluginRef{});
}

// The first drag event only marks the drag; later ones store the settings and show wireframes
// (no solids), and the release builds the solid along the dragged axis.
TEST_F(ExtrudeToolTest, DragPreviewsThenExtrudesAlongTheAxis) {
    addSelectedSquare();
    plugin().lastFaceCode = FaceCode::ProjectRight;
    // The panel shows lengths in the drawing scale.
    gGlobals.scaleFactor = 2.0;
    const kyn::ProjectionRecord& p = gGlobals.currentProjection;
    const hdi::core::ArtboardPoint press{300, 300};
    const hdi::core::ArtboardPoint end = press.movedPolar(100.0, p.zAxisAngle);
    const std::size_t artBefore = document().artCount();
    ASSERT_TRUE(app->mouseDown({press.x, press.y}, 0));
    ASSERT_TRUE(app->mouseDrag({end.x, end.y}, 0));
    EXPECT_EQ(plugin().lastFaceCode, FaceCode::ProjectRight)
        << "the first event changes no setting";
    EXPECT_EQ(document().artCount(), artBefore) << "and shows no preview";
    ASSERT_TRUE(app->mouseDrag({end.x, end.y}, 0));
    EXPECT_EQ(plugin().lastFaceCode, FaceCode::ProjectLeft);
    EXPECT_TRUE(plugin().lastForeshorten);
    EXPECT_NEAR(plugin().lastExtrudeDistance * gGlobals.activeFaceProjection.zScaler, 100.0, 1e-6);
    EXPECT_GT(document().artCount(), artBefore);
    EXPECT_EQ(solids(), 0U) << "a drag step shows wireframes only";
    EXPECT_EQ(plugin().extrudeDistanceField.text(), "50 pt");
    ASSERT_TRUE(app->mouseUp({end.x, end.y}, 0));
    EXPECT_EQ(solids(), 1U);
}

// A drag over the axonometric view runs with reference points off and gives the user's
// setting back; Alt at the release and copyArt are restored the same way.
TEST_F(ExtrudeToolTest, DragKeepsTheReferencePointAndCopySettings) {
    addSelectedSquare();
    gGlobals.useRefPts = true;
    gGlobals.copyArt = true;
    ASSERT_TRUE(drag({300, 300}, {{320, 280}, {340, 260}}));
    EXPECT_TRUE(gGlobals.useRefPts);
    EXPECT_TRUE(gGlobals.copyArt);
    ASSERT_TRUE(drag({300, 300}, {{320, 280}, {340, 260}}, host::kAltKey));
    EXPECT_TRUE(gGlobals.useRefPts);
    EXPECT_TRUE(gGlobals.copyArt);
}

} // namespace
