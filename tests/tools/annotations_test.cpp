/*
 * Runs annotation drawing through the host. With a tool selected, a tracked cursor event produces
 * a draw list. The tests read that list, and the plug-in's text and feedback fields, afterwards.
 * The globals set at the start of a test decide which lines the line tool's help contains.
 */
#include "shell/globals.h"
#include "tests/support/near.h"
#include "tests/support/tool_host.h"
#include "tools/anchor_tool.h"

#include <gtest/gtest.h>

namespace {

using kyn::Plugin;
using kyn::test::isNear;

class AnnotationsTest : public kyn::test::ToolHostTest {};

TEST_F(AnnotationsTest, OneTrackEventOfTheLineToolDrawsItsHelpBesideTheCursor) {
    // These options decide which help lines the line tool writes; the expected text below depends
    // on them.
    gGlobals.useHelpText = true;
    gGlobals.useHelpTextPanel = false;
    gGlobals.autoConcatLines = true;
    gGlobals.copyArt = true;
    gGlobals.useRefPts = false;
    gGlobals.rotateEllipses = false;
    gGlobals.extrudeApplyWt = false;
    ASSERT_TRUE(selectTool(Plugin::kLineTool));
    gGlobals.helpTextColor = hdi::core::Color{0.0, 0.5, 1.0, 1.0};
    // At zoom 2, artboard and view positions differ, so the expected points come from
    // artboardToView of the tracked point.
    ASSERT_TRUE(document().view().setZoom(2.0));
    const host::Vec2 at{420, 310};
    ASSERT_TRUE(app->trackCursor(at, 0));

    const host::Vec2 cursor = document().view().artboardToView(at);
    const host::DrawList& list = app->lastDrawList();
    ASSERT_EQ(list.size(), 2u);
    const host::DrawRecord& help = list[0];
    EXPECT_EQ(help.primitive, host::DrawPrimitive::Text);
    EXPECT_EQ(help.text, "Stroke wt. 0.5 pt\n"
                         "Drag to draw axonometric constrained line\n"
                         "Alt-click on path to pick up path style\n");
    EXPECT_EQ(help.points, (std::vector<host::Vec2>{{cursor.x + 8, cursor.y + 8}}));
    EXPECT_EQ(help.fontPreset, 5);
    EXPECT_EQ(help.textSize, 9.0);
    EXPECT_EQ(help.color, (host::DrawColor{0.0, 0.5, 1.0, 1.0}));
    const host::DrawRecord& letters = list[1];
    EXPECT_EQ(letters.text, "C\nJ");
    const double m = host::annotationTextSize("M", 5, 9.0).x;
    // The letters start 8 plus the width of one "M", in the same font preset and size, left of the
    // cursor.
    EXPECT_EQ(letters.points, (std::vector<host::Vec2>{{cursor.x - (m + 8), cursor.y + 8}}));

    // Drawing empties the texts and letters, so each track event has to set them again.
    EXPECT_TRUE(plugin().helpText.empty());
    EXPECT_TRUE(plugin().annotationText.empty());
    EXPECT_TRUE(plugin().optionLetters.empty());
}

TEST_F(AnnotationsTest, FeedbackListsAreDrawnOnceAndUsedUp) {
    ASSERT_TRUE(selectTool(Plugin::kKynTool));
    plugin().overlayPoints = {{10, 10}, {50, 50}};
    plugin().overlayPoints.push_back({90, 90});
    ASSERT_TRUE(app->trackCursor({0, 0}, 0));
    // Three points form no figure and stay in the list for the tool; two points are drawn as one
    // line and the list is emptied.
    EXPECT_EQ(plugin().overlayPoints.size(), 3u) << "an odd count is left for the tool";
    plugin().overlayPoints = {{10, 10}, {50, 50}};
    ASSERT_TRUE(app->trackCursor({0, 0}, 0));
    EXPECT_TRUE(plugin().overlayPoints.empty());
    std::vector<host::DrawRecord> lines;
    for (const host::DrawRecord& r : app->lastDrawList()) {
        if (r.primitive == host::DrawPrimitive::Line) {
            lines.push_back(r);
        }
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].color, (host::DrawColor{0, 0, 1, 0.5}));
}

// The crosshair and the tangent line the arc and tangent tools show over a path reach the main
// screen's width on each side of the cursor; the anchor tools' marker arms a quarter of it.
TEST_F(AnnotationsTest, FeedbackLengthsFollowTheMainScreensWidth) {
    constexpr double kScreenWidth = 1280.0;
    app->setScreenSize({kScreenWidth, 800});
    gGlobals.useXhairCursor = true;
    addPolyline("level", {{100, 300}, {500, 300}});
    for (const Plugin::ToolIndex tool : {Plugin::kTangentTool, Plugin::kArcTool}) {
        SCOPED_TRACE(tool == Plugin::kTangentTool ? "tangent tool" : "arc tool");
        ASSERT_TRUE(selectTool(tool));
        ASSERT_TRUE(app->trackCursor({300, 300}, 0));
        std::size_t lines = 0;
        for (const host::DrawRecord& r : app->lastDrawList()) {
            if (r.primitive != host::DrawPrimitive::Line) {
                continue;
            }
            ++lines;
            ASSERT_EQ(r.points.size(), 2u);
            // Each line reaches the screen width on both sides of the cursor, so its length is
            // twice the width.
            EXPECT_TRUE(isNear(host::distance(r.points[0], r.points[1]), 2 * kScreenWidth, 1e-6));
        }
        EXPECT_EQ(lines, 4u) << "three crosshair axes and the tangent line";
    }
    EXPECT_TRUE(isNear(kyn::anchorMarkerLength(), kScreenWidth / 4, 1e-9));
}

TEST_F(AnnotationsTest, WithoutADocumentNothingIsDrawn) {
    ASSERT_TRUE(selectTool(Plugin::kLineTool));
    gGlobals.useHelpText = true;
    // The help text is set after the document is closed; invalidating still leaves the draw list
    // empty.
    ASSERT_TRUE(app->closeDocument());
    plugin().helpText = "text";
    app->invalidateAnnotations();
    EXPECT_TRUE(app->lastDrawList().empty());
}

} // namespace
