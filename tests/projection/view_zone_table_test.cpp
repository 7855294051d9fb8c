/*
 * Tests the helpers behind view zones: where a zone's common point lands, when a working rectangle
 * replaces the fallback bounds, how a cursor maps to a zone, its handles or nothing, which part of
 * the window counts as its middle, and where a visit centres the view. The pure functions run in
 * plain tests. The ones that need a DocumentView use a fixture that starts the plug-in host and
 * opens a new document first.
 */
#include "projection/unset_point.h"
#include "projection/view_zone_table.h"
#include "tests/support/plugin_host.h"

#include "kit/current_document.h"
#include "kit/host_app.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using hdi::core::ArtboardPoint;
using hdi::core::ArtboardRect;
using kyn::kUnsetPoint;

// Each row gives the zone bounds, the stored point, a click and whether the zone tool is active.
// For example, an unset point in the 100 by 50 zone moves to its centre, (50, 25). A click
// replaces the point only when the tool is active.
TEST(ViewZoneTableTest, TheCommonPointFollowsItsZone) {
    const ArtboardRect zone = ArtboardRect::fromEdges(0.0, 0.0, 100.0, 50.0);
    // This rectangle encloses kUnsetPoint, so the unset point counts as inside it and is kept as
    // it is.
    const ArtboardRect aroundUnset = ArtboardRect::fromEdges(2000.0, 2000.0, 2100.0, 2100.0);
    struct Row {
        const char* name;
        ArtboardRect bounds;
        ArtboardPoint point;
        ArtboardPoint click;
        bool zoneTool;
        ArtboardPoint expected;
    };
    const Row rows[] = {
        {"on the edge stays", zone, {100.0, 50.0}, {1.0, 1.0}, false, {100.0, 50.0}},
        {"unset moves to the centre", zone, kUnsetPoint, {1.0, 1.0}, false, {50.0, 25.0}},
        {"unset inside the zone stays unset",
         aroundUnset,
         kUnsetPoint,
         {1.0, 1.0},
         false,
         kUnsetPoint},
        {"the click counts only under the zone tool",
         zone,
         {10.0, 10.0},
         {20.0, 20.0},
         false,
         {10.0, 10.0}},
        {"the click inside wins", zone, kUnsetPoint, {20.0, 20.0}, true, {20.0, 20.0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(kyn::commonPointInZone(row.point, row.bounds, row.click, row.zoneTool),
                  row.expected);
    }
}

// The first rectangle has its x edges reversed and zero height, yet it is used and normalised
// because it is 50 wide. The second is 900 high but only 49.9 wide, so the fallback comes back.
TEST(ViewZoneTableTest, WidthAloneDecidesWhetherTheWorkingRectangleIsUsed) {
    const ArtboardRect fallback = ArtboardRect::fromEdges(1.0, 2.0, 3.0, 4.0);
    EXPECT_EQ(kyn::zoneBounds(ArtboardRect::fromEdges(50.0, 10.0, 0.0, 10.0), fallback),
              ArtboardRect::fromEdges(0.0, 10.0, 50.0, 10.0))
        << "50 wide and flat, normalised";
    EXPECT_EQ(kyn::zoneBounds(ArtboardRect::fromEdges(0.0, 0.0, 49.9, 900.0), fallback), fallback);
}

class ViewZoneTableViewTest : public kyn::test::PluginHostTest {
protected:
    // The ASSERT stops the test if the host fails to start, before any document is made.
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(start());
        app->newDocument("v");
    }
    hdi::core::DocumentView view() { return hdi::core::app->currentDocument()->currentView(); }
};

// Only zones[1] is filled in; zones[0] stays a default record. A hit names the zone index and a
// handle number: 1 for top left, 8 for bottom middle, 0 for the body. The square about (100, 100)
// reaches 101.5, so 101.6 lands on the body. 99.5 lies in the square but outside the zone and hits
// nothing.
TEST_F(ViewZoneTableViewTest, HandlesKeepTheirSizeOnScreenAtAnyZoom) {
    std::vector<kyn::ViewZone> zones(2);
    zones[1].isEmpty = false;
    zones[1].bounds = ArtboardRect::fromEdges(100.0, 100.0, 200.0, 200.0);
    app->currentDocument()->view().setZoom(4.0);
    app->currentDocument()->view().setCenter({150.0, 150.0});
    // Tolerance 4 makes squares 12 pixels wide: 1.5 points about a corner at zoom 4.
    const struct {
        const char* name;
        ArtboardPoint cursor;
        std::optional<kyn::ZoneHit> expected;
    } rows[] = {
        {"top left handle", {101.4, 101.4}, kyn::ZoneHit{1, 1}},
        {"bottom middle handle", {150.0, 199.0}, kyn::ZoneHit{1, 8}},
        {"body beyond the square", {101.6, 101.6}, kyn::ZoneHit{1, 0}},
        {"outside, within a square", {99.5, 99.5}, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(kyn::hitTestViewZone(zones, row.cursor, view(), 4.0), row.expected);
    }
}

// The middle is half the shown width and height, so 800 by 600 points about the centre.
TEST_F(ViewZoneTableViewTest, TheVisibleMiddleIsTheCentralQuarterOfTheWindow) {
    app->currentDocument()->view().setZoom(0.5);
    app->currentDocument()->view().setCenter({0.0, 0.0});
    // 800 by 600 pixels show 1600 by 1200 points.
    EXPECT_EQ(kyn::visibleMiddle(view()), ArtboardRect::fromEdges(-400.0, -300.0, 400.0, 300.0));
}

// Face index 3 is named "ortho left". A set point visits the zone's centre, (5, 10), and an unset
// one gives no visit. An empty zone or a null zone hands back the common point unchanged.
TEST(ViewZoneTableTest, VisitingNeedsASetCommonPoint) {
    kyn::ViewZone zone = kyn::definedZone(3, ArtboardRect::fromEdges(0.0, 0.0, 10.0, 20.0), 2.0);
    EXPECT_EQ(zone.name, "ortho left");
    EXPECT_EQ(kyn::viewVisitCenter(&zone, {1.0, 1.0}), ArtboardPoint(5.0, 10.0));
    EXPECT_EQ(kyn::viewVisitCenter(&zone, kUnsetPoint), std::nullopt);
    zone.isEmpty = true;
    EXPECT_EQ(kyn::viewVisitCenter(&zone, {1.0, 1.0}), ArtboardPoint(1.0, 1.0));
    EXPECT_EQ(kyn::viewVisitCenter(nullptr, {1.0, 1.0}), ArtboardPoint(1.0, 1.0));
}

} // namespace
