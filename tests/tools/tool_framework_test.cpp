/*
 * Drives the plug-in's shared tool machinery through the ToolHostTest fixture, which selects tools
 * and feeds cursor, mouse, clock and notifier events into the host app. The tests read back
 * plugin() state (currentPlane, currentToolNumber, the annotator, planeIndicatorImage) and what
 * the host recorded (draw lists, key monitors, cursors). They check how selecting a tool and
 * pressing Alt set the plane, which plane indicator is drawn, how releases and repeated clicks are
 * classified, and what each deselect ends. gGlobals is written by the tests and read by the
 * plug-in, so each test sets the globals it depends on before acting.
 */
#include "projection/projection_builders.h"
#include "shell/globals.h"
#include "tests/support/tool_host.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using host::Vec2;
using kyn::Plugin;
using kyn::ReleaseKind;

// Adds to the host fixture only a reader for the images of the last annotation pass.
class ToolFrameworkTest : public kyn::test::ToolHostTest {
protected:
    // The plane indicator images the last annotation pass drew.
    std::vector<std::int32_t> drawnImages() const {
        // Keeps the image ids in draw order, so a test can compare the whole list, including an
        // empty one, against what it expects.
        std::vector<std::int32_t> ids;
        for (const host::DrawRecord& r : app->lastDrawList()) {
            if (r.primitive == host::DrawPrimitive::Image) {
                ids.push_back(r.imageId);
            }
        }
        return ids;
    }
};

TEST_F(ToolFrameworkTest, SelectFoldsThePlaneByTool) {
    struct Row {
        const char* name;
        Plugin::ToolIndex tool;
        std::int32_t before;
        std::int32_t after;
    };
    // Each row gives the plane before and after selecting the tool. Rectangle turns 8 into 7 and
    // scale turns 10 into 1. Rotate leaves 4 alone but turns 8 into 10. The line tool keeps
    // whatever plane it finds.
    const Row rows[] = {
        {"rectangle at 8", Plugin::kRectTool, 8, 7}, {"ellipse at 5", Plugin::kEllipseTool, 5, 4},
        {"scale at 10", Plugin::kScaleTool, 10, 1},  {"rotate at 8", Plugin::kRotateTool, 8, 10},
        {"rotate at 4", Plugin::kRotateTool, 4, 4},  {"shear at 2", Plugin::kShearTool, 2, 10},
        {"line keeps it", Plugin::kLineTool, 8, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The zone tool is selected first and currentPlane is written only after that, so each
        // row's select is a switch from another tool and sees exactly the row's starting plane.
        ASSERT_TRUE(selectTool(Plugin::kZoneTool));
        plugin().currentPlane = row.before;
        ASSERT_TRUE(selectTool(row.tool));
        EXPECT_EQ(plugin().currentPlane, row.after);
        // After the select, the current tool number is the selected tool's number and the
        // annotator is running.
        EXPECT_EQ(plugin().currentToolNumber, plugin().tools[row.tool].number());
        EXPECT_TRUE(plugin().annotator.isActive());
    }
}

TEST_F(ToolFrameworkTest, EachAltPressAndReleaseMovesToTheNextPlane) {
    ASSERT_TRUE(selectTool(Plugin::kRectTool));
    plugin().currentPlane = 1;
    const Vec2 at{200, 200};
    std::vector<std::int32_t> planes;
    // Two Alt events in a row count as one press. Starting from plane 1, the three rounds
    // therefore give 4, then 7, then back to 1.
    for (int press = 0; press < 3; ++press) {
        // Alt held through several track events, then released.
        ASSERT_TRUE(app->trackCursor(at, host::kAltKey));
        ASSERT_TRUE(app->trackCursor(at, host::kAltKey));
        ASSERT_TRUE(app->trackCursor(at, 0));
        ASSERT_TRUE(app->trackCursor(at, 0));
        planes.push_back(plugin().currentPlane);
    }
    EXPECT_EQ(planes, (std::vector<std::int32_t>{4, 7, 1}));
}

TEST_F(ToolFrameworkTest, ThePlaneIndicatorFollowsThePlaneAndTheTilt) {
    struct Row {
        const char* name;
        std::int32_t plane;
        double tilt;
        bool aux;
        std::vector<std::int32_t> images;
        std::int32_t planeAfter;
    };
    // The same plane at tilt 30 and at -30 draws different images. With useAuxForTools on, no
    // image is drawn and plane 7 comes back as 4.
    const Row rows[] = {
        {"right", 1, 30.0, false, {22012}, 1},   {"left", 4, 30.0, false, {22016}, 4},
        {"top", 7, 30.0, false, {22020}, 7},     {"bottom right", 2, -30.0, false, {22024}, 2},
        {"bottom", 9, -30.0, false, {22032}, 9}, {"auxiliary projection", 7, 30.0, true, {}, 4},
    };
    ASSERT_TRUE(selectTool(Plugin::kEllipseTool));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        plugin().currentPlane = row.plane;
        // Turn 45 and spin 0 stay fixed; only the tilt and the plane vary from row to row.
        gGlobals.currentProjection = kyn::projectionFromTiltTurnSpin(row.tilt, 45.0, 0.0);
        gGlobals.useAuxForTools = row.aux;
        // One track event runs one annotation pass, and drawnImages reads that pass's draw list.
        ASSERT_TRUE(app->trackCursor({100, 100}, 0));
        EXPECT_EQ(drawnImages(), row.images);
        EXPECT_EQ(plugin().currentPlane, row.planeAfter);
        EXPECT_EQ(plugin().planeIndicatorImage, 0) << "the annotator used it up";
    }
}

TEST_F(ToolFrameworkTest, AReleaseWithinSnapDistScreenPixelsIsAClickAtAnyZoom) {
    struct Row {
        double zoom;
        double pixels;
        bool dragged;
        ReleaseKind kind;
    };
    // At zoom 4 a 2.9 px move is 0.725 artboard units, under the 3 px snapDist, so it is a click.
    // At zoom 0.25 a 10 px move is 40 units. Without a drag that release is Nothing rather than
    // Drag.
    const Row rows[] = {
        {1.0, 2.0, true, ReleaseKind::Click},   {1.0, 10.0, true, ReleaseKind::Drag},
        {4.0, 2.9, true, ReleaseKind::Click},   {4.0, 10.0, true, ReleaseKind::Drag},
        {0.25, 3.0, false, ReleaseKind::Click}, {0.25, 10.0, false, ReleaseKind::Nothing},
    };
    gGlobals.snapDist = 3.0;
    ASSERT_TRUE(selectTool(Plugin::kScaleTool));
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "zoom " << row.zoom << ", " << row.pixels << " px");
        ASSERT_TRUE(document().view().setZoom(row.zoom));
        ASSERT_TRUE(app->trackCursor({500, 500}, 0));
        // mouseDownCommon has to raise gGlobals.mouseDown; currentPoint is then placed relative to
        // the down point it recorded.
        plugin().mouseDownCommon(Plugin::kScaleTool);
        EXPECT_TRUE(gGlobals.mouseDown);
        // Dividing the pixels by the zoom turns the row's screen distance into artboard units, so
        // the threshold is checked in screen pixels at every zoom.
        gGlobals.currentPoint = gGlobals.downPoint.offset(row.pixels / row.zoom, 0.0);
        gGlobals.dragged = row.dragged;
        hdi::core::ArtboardPoint release;
        EXPECT_EQ(plugin().mouseUpCommon(Plugin::kScaleTool, release), row.kind);
        // In every row, drag or not, the release point written back is the tracked cursor (500,
        // 500), and no key monitor is left registered.
        EXPECT_EQ(release, hdi::core::ArtboardPoint(500, 500));
        EXPECT_TRUE(app->registrations().keyMonitors.empty());
    }
}

TEST_F(ToolFrameworkTest, ASecondClickWithinAThirdOfASecondOrWithAltIsADoubleClick) {
    ASSERT_TRUE(selectTool(Plugin::kScaleTool));
    // No earlier click time exists yet, so with no time passed the first call still reports a
    // single click.
    ASSERT_TRUE(app->trackCursor({10, 10}, 0));
    // The first click of a session is a single click, however soon after the host started.
    EXPECT_FALSE(plugin().takeDoubleClick(Plugin::kScaleTool));
    // Each takeDoubleClick call counts as a click. A gap of 10 s gives a single click. A gap of
    // 0.29 s is under a third of a second, so it is a double click. The following gap of 0.31 s is
    // single again.
    app->advanceClock(10.0);
    EXPECT_FALSE(plugin().takeDoubleClick(Plugin::kScaleTool));
    app->advanceClock(0.29);
    EXPECT_TRUE(plugin().takeDoubleClick(Plugin::kScaleTool));
    app->advanceClock(0.31);
    EXPECT_FALSE(plugin().takeDoubleClick(Plugin::kScaleTool));
    app->advanceClock(5.0);
    // Five seconds later, a click with Alt held is a double click regardless of the gap.
    ASSERT_TRUE(app->trackCursor({10, 10}, host::kAltKey));
    EXPECT_TRUE(plugin().takeDoubleClick(Plugin::kScaleTool));
}

TEST_F(ToolFrameworkTest, DeselectVariantsEndWhatTheyShould) {
    ASSERT_TRUE(selectTool(Plugin::kRectTool));
    // registerDragHotKeys adds key monitors, so each following select shows whether the previous
    // tool's deselect removes them: the rectangle's deselect does, the shear's does not.
    plugin().registerDragHotKeys();
    ASSERT_TRUE(selectTool(Plugin::kShearTool));
    EXPECT_TRUE(app->registrations().keyMonitors.empty()) << "the rectangle's deselect";
    plugin().registerDragHotKeys();
    ASSERT_TRUE(selectTool(Plugin::kArcTool));
    EXPECT_FALSE(app->registrations().keyMonitors.empty()) << "the shear deselect keeps them";
    ASSERT_TRUE(selectTool(Plugin::kKynTool));
    EXPECT_EQ(plugin().currentToolNumber, plugin().tools[Plugin::kKynTool].number());
    // KeepAnnotations still clears the tool number, stops the annotator, sets the host's builtin
    // cursor 20 and drops the monitors that the shear deselect left behind.
    plugin().deselectTool(Plugin::DeselectVariant::KeepAnnotations);
    EXPECT_EQ(plugin().currentToolNumber, 0);
    EXPECT_FALSE(plugin().annotator.isActive());
    EXPECT_EQ(app->lastCursor()->builtinCode, 20);
    EXPECT_TRUE(app->registrations().keyMonitors.empty());
}

} // namespace

namespace {

// While the spacebar lends the host's hand tool, the overlays go away and come back after;
// the zone tool keeps its zones in view, and the tangent line tool draws none to bring back.
TEST_F(ToolFrameworkTest, OverlaysPauseWhileTheSpacebarLendsTheHandTool) {
    struct Row {
        Plugin::ToolIndex tool;
        bool activeWhileLent;
        bool activeAfter;
    };
    // Notifier 600 starts the lent state and 610 ends it. The line tool pauses and resumes, the
    // zone tool stays active throughout, and the tangent tool is inactive after 610 as well.
    const Row rows[] = {{Plugin::kLineTool, false, true},
                        {Plugin::kZoneTool, true, true},
                        {Plugin::kTangentTool, false, false}};
    // Each row selects its tool afresh, so the annotator is active before 600 fires, whatever
    // state the previous row left behind.
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.tool));
        ASSERT_TRUE(selectTool(row.tool));
        ASSERT_TRUE(plugin().annotator.isActive());
        ASSERT_TRUE(app->fireNotifier(600));
        EXPECT_EQ(plugin().annotator.isActive(), row.activeWhileLent);
        ASSERT_TRUE(app->fireNotifier(610));
        EXPECT_EQ(plugin().annotator.isActive(), row.activeAfter);
    }
}

} // namespace
