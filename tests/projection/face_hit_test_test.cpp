/*
 * Drives the plugin's view hit test inside a started plugin host. Each test sets view zones and
 * common points in gGlobals, then calls hitAt, which moves the host cursor before hitTestView runs
 * and reads the result from gPlugin->hitView. A zone under the cursor wins; outside every zone the
 * nearest set common point decides. The expected values are the view indices below, except that
 * the axonometric view is reported as 7 and the rows where nothing can be hit give 0.
 */
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tests/support/plugin_host.h"

#include "kit/artboard_rect.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

using hdi::core::ArtboardPoint;
using hdi::core::ArtboardRect;
using kyn::kUnsetPoint;

// View indices of the common points and zones.
constexpr std::size_t kAxo = 0;
constexpr std::size_t kTopLeft = 1;
constexpr std::size_t kLeft = 3;
constexpr std::size_t kRight = 4;
constexpr std::size_t kBottomLeft = 5;

class FaceHitTestTest : public kyn::test::PluginHostTest {
protected:
    // The setup opens a document, selects the tool and turns reference points on; tests that need
    // them off change gGlobals.useRefPts themselves.
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(start());
        app->newDocument("views");
        app->selectTool(app->tools().findByTitle("Kyn Tool")->number);
        gGlobals.useRefPts = true;
    }

    void defineZone(std::size_t view, const ArtboardRect& bounds) {
        gGlobals.viewZones[view].isEmpty = false;
        gGlobals.viewZones[view].bounds = bounds;
    }

    // hitView for a cursor at pointer, the tool event handing over point.
    std::int32_t hitAt(host::Vec2 pointer, ArtboardPoint point) {
        // The cursor must be set before the call, because the zone test reads the tool's cursor
        // rather than the point passed in.
        app->setCursorLocation(pointer);
        kyn::gPlugin->hitTestView(point);
        return kyn::gPlugin->hitView;
    }
};

TEST_F(FaceHitTestTest, AZoneUnderTheCursorWinsOverCommonPoints) {
    defineZone(kAxo, ArtboardRect::fromEdges(0.0, 0.0, 100.0, 100.0));
    defineZone(kRight, ArtboardRect::fromEdges(200.0, 0.0, 300.0, 100.0));
    gGlobals.commonPoints[kLeft] = {50.0, 50.0};
    gGlobals.commonPoints[kTopLeft] = {250.0, 50.0};

    // The cursor lies both inside the axonometric zone and exactly on the left common point, and
    // the zone wins.
    EXPECT_EQ(hitAt({50.0, 50.0}, {50.0, 50.0}), 7);
    EXPECT_EQ(hitAt({300.0, 100.0}, {300.0, 100.0}), 4) << "edges belong to the zone";
    // The zone test takes the tool's cursor, not the point handed over.
    EXPECT_EQ(hitAt({250.0, 50.0}, {50.0, 50.0}), 4);
    // Outside every zone the common points decide.
    EXPECT_EQ(hitAt({150.0, 40.0}, {150.0, 40.0}), 1);

    // Zoomed in and scrolled, the zone is found where the window shows it.
    app->currentDocument()->view().setZoom(4.0);
    app->currentDocument()->view().setCenter({250.0, 50.0});
    EXPECT_EQ(hitAt({201.0, 99.0}, {201.0, 99.0}), 4);
    // (199, 99) is sqrt(5002), about 70.7, from the top-left point at (250, 50) and about 157 from
    // the left point at (50, 50).
    EXPECT_EQ(hitAt({199.0, 99.0}, {199.0, 99.0}), 1) << "just outside: the nearest common point";
}

TEST_F(FaceHitTestTest, CommonPointsDecideOutsideTheZones) {
    struct Row {
        const char* name;
        bool useRefPts;
        std::vector<std::pair<std::size_t, ArtboardPoint>> points;
        ArtboardPoint cursor;
        std::int32_t expected;
    };
    // With reference points off, or only a bottom point set, nothing is hit; a bottom point
    // becomes a candidate once a top point is also set, and here it is the nearer one.
    const std::vector<Row> rows = {
        {"reference points off", false, {{kLeft, {0.0, 0.0}}}, {1.0, 1.0}, 0},
        {"no point set", true, {}, {1.0, 1.0}, 0},
        {"only a bottom point set", true, {{kBottomLeft, {0.0, 0.0}}}, {1.0, 1.0}, 0},
        {"a bottom point beside a top point",
         true,
         {{kBottomLeft, {0.0, 0.0}}, {kTopLeft, {500.0, 0.0}}},
         {1.0, 1.0},
         5},
        {"half-way between left and right goes left",
         true,
         {{kRight, {100.0, 0.0}}, {kLeft, {0.0, 0.0}}},
         {50.0, 30.0},
         3},
        {"axonometric", true, {{kAxo, {400.0, 400.0}}, {kLeft, {0.0, 0.0}}}, {390.0, 380.0}, 7},
        {"the unset point is never nearest", true, {{kLeft, {0.0, 0.0}}}, {2047.0, 2048.0}, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        gGlobals.useRefPts = row.useRefPts;
        // gGlobals persists across rows, so every common point is reset to unset before each row's
        // points are set.
        gGlobals.commonPoints.fill(kUnsetPoint);
        for (const auto& [view, p] : row.points) {
            gGlobals.commonPoints[view] = p;
        }
        EXPECT_EQ(hitAt({row.cursor.x, row.cursor.y}, row.cursor), row.expected);
    }
}

TEST_F(FaceHitTestTest, TheUnsetPointStandsForTheToolsCursor) {
    gGlobals.commonPoints[kLeft] = {0.0, 0.0};
    gGlobals.commonPoints[kRight] = {1000.0, 0.0};
    // Given the unset point, the hit test falls back to the cursor: (990, 5) is nearest the right
    // point and (10, 5) the left one.
    EXPECT_EQ(hitAt({990.0, 5.0}, kUnsetPoint), 4);
    EXPECT_EQ(hitAt({10.0, 5.0}, kUnsetPoint), 3);
}

} // namespace
