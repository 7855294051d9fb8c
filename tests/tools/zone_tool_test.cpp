#include "projection/unset_point.h"
#include "projection/view_zone_table.h"
#include "shell/globals.h"
#include "tests/support/near.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tool_host.h"
#include "tools/zone_drag.h"

#include "host/shapes.h"
#include "kit/artboard_rect.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using hdi::core::ArtboardPoint;
using hdi::core::ArtboardRect;
using host::Vec2;
using kyn::Plugin;
using kyn::test::isNear;

constexpr double kTol = 1e-9;
constexpr std::size_t kLeft = 3;
constexpr std::size_t kRight = 4;
constexpr const char* kZoneDialog = "Define a projection zone";
// The default window: 800 by 600 pixels about (400, 300); its middle at zoom 1.
const ArtboardRect kVisibleMiddle = ArtboardRect::fromEdges(200.0, 150.0, 600.0, 450.0);
const ArtboardRect kLeftZone = ArtboardRect::fromEdges(100.0, 100.0, 300.0, 200.0);

void expectRect(const ArtboardRect& actual, const ArtboardRect& expected) {
    EXPECT_TRUE(isNear(actual.left(), expected.left(), kTol));
    EXPECT_TRUE(isNear(actual.top(), expected.top(), kTol));
    EXPECT_TRUE(isNear(actual.right(), expected.right(), kTol));
    EXPECT_TRUE(isNear(actual.bottom(), expected.bottom(), kTol));
}

// Each handle moves its own sides by the drag; the body moves all four; a side dragged past
// its opposite gives the normalised rectangle.
TEST(ZoneDragTest, HandlesMoveTheirSidesAndTheResultIsNormalised) {
    struct Row {
        int handle;
        ArtboardPoint delta;
        ArtboardRect expected;
    };
    const Row rows[] = {
        {1, {10, 20}, ArtboardRect::fromEdges(110, 120, 300, 200)},
        {2, {10, 20}, ArtboardRect::fromEdges(100, 120, 300, 200)},
        {3, {10, 20}, ArtboardRect::fromEdges(100, 120, 310, 200)},
        {4, {10, 20}, ArtboardRect::fromEdges(110, 100, 300, 200)},
        {6, {10, 20}, ArtboardRect::fromEdges(100, 100, 310, 200)},
        {7, {10, 20}, ArtboardRect::fromEdges(110, 100, 300, 220)},
        {8, {10, 20}, ArtboardRect::fromEdges(100, 100, 300, 220)},
        {9, {10, 20}, ArtboardRect::fromEdges(100, 100, 310, 220)},
        {kyn::kZoneBody, {10, 20}, ArtboardRect::fromEdges(110, 120, 310, 220)},
        {6, {-250, 0}, ArtboardRect::fromEdges(50, 100, 100, 200)},
        {2, {0, 150}, ArtboardRect::fromEdges(100, 200, 300, 250)},
        {7, {300, -300}, ArtboardRect::fromEdges(300, -100, 400, 100)},
        {0, {10, 20}, kLeftZone},
        {5, {10, 20}, kLeftZone},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.handle);
        expectRect(kyn::draggedZoneRect(kLeftZone, row.handle, row.delta), row.expected);
    }
}

// A document at zoom 1 with the Zone tool selected and the left zone defined at kLeftZone,
// whose common point is the zone's centre.
class ZoneToolTest : public kyn::test::ToolHostTest {
protected:
    void SetUp() override {
        ToolHostTest::SetUp();
        ASSERT_TRUE(selectTool(Plugin::kZoneTool));
        gGlobals.viewZones[kLeft] = kyn::definedZone(static_cast<int>(kLeft), kLeftZone, 1.0);
        gGlobals.commonPoints[kLeft] = kLeftZone.center();
    }

    // What the user does once the zone dialog opens.
    void answerZoneDialog(const std::string& button) {
        app->windows().modalSteps.push_back(
            host::ModalStep{kZoneDialog, host::ModalStep::Action::Click, button, "", ""});
    }

    // The pointer comes over from, presses, moves to to in two steps and lets go there.
    bool gesture(Vec2 from, Vec2 to, int modifiers = 0) {
        const Vec2 half{(from.x + to.x) / 2.0, (from.y + to.y) / 2.0};
        return app->trackCursor(from, modifiers) && drag(from, {half, to}, modifiers);
    }

    bool clickAt(Vec2 at, int modifiers = 0) {
        return app->trackCursor(at, modifiers) && click(at, modifiers);
    }

    host::ArtHandle selectedRect(double left, double top, double right, double bottom) {
        host::Document& d = document();
        const host::ArtHandle layer = d.layer(d.currentLayer())->group;
        const host::ArtHandle art =
            d.newArt(host::ArtKind::Path, host::PaintOrder::InsideOnTop, layer);
        d.setSegPoints(
            art, 0, host::rectanglePoints(host::Rect::fromCorners({left, top}, {right, bottom})));
        d.setClosed(art, true);
        d.setSelected(art, true);
        return art;
    }

    static const kyn::ViewZone& zone(std::size_t index) { return gGlobals.viewZones[index]; }
};

// A drag on empty canvas draws the zone that the dialog's button names, at zoom 1 and 2; the
// preview rectangle does not remain.
TEST_F(ZoneToolTest, ADragDefinesTheZoneTheDialogNames) {
    for (const double zoom : {1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        ASSERT_TRUE(document().view().setZoom(zoom));
        const std::size_t artBefore = document().artCount();
        answerZoneDialog("Right");
        ASSERT_TRUE(gesture({400, 260}, {340, 330}));
        ASSERT_FALSE(zone(kRight).isEmpty);
        expectRect(zone(kRight).bounds, ArtboardRect::fromEdges(340, 260, 400, 330));
        EXPECT_EQ(zone(kRight).name, "ortho right");
        // Released inside its new zone, the view's common point is where the drag ended.
        EXPECT_TRUE(isNear(gGlobals.commonPoints[kRight], ArtboardPoint{340, 330}, kTol));
        EXPECT_EQ(gGlobals.zoneIndex, static_cast<int>(kRight));
        EXPECT_EQ(document().artCount(), artBefore);
        EXPECT_EQ(gGlobals.clickCount, 0);
        EXPECT_EQ(gGlobals.zoneHandle, 0);
        EXPECT_TRUE(app->windows().modalSteps.empty());
        gGlobals.viewZones[kRight] = kyn::emptyViewZone(static_cast<int>(kRight));
    }
}

// A release within 3 screen pixels of the press is a click, which offers a zone around the
// selection; a longer one is a drag, whose small rectangle gives way to the window's middle.
TEST_F(ZoneToolTest, TheClickTestIsThreeScreenPixelsAtAnyZoom) {
    selectedRect(100, 300, 200, 380);
    const ArtboardRect aroundSelection = ArtboardRect::fromEdges(82, 282, 218, 398);
    struct Row {
        double zoom;
        double moved; // points
        bool click;
    };
    const Row rows[] = {{1.0, 2.0, true},
                        {1.0, 4.0, false},
                        {2.0, 1.0, true},
                        {2.0, 2.0, false},
                        {2.0, 4.0, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "zoom " << row.zoom << ", " << row.moved << " pt");
        ASSERT_TRUE(document().view().setZoom(row.zoom));
        ASSERT_TRUE(document().view().setCenter({400, 300}));
        gGlobals.viewZones[kRight] = kyn::emptyViewZone(static_cast<int>(kRight));
        answerZoneDialog("Right");
        ASSERT_TRUE(gesture({450, 400}, {450 + row.moved, 400}));
        ArtboardRect middle = kVisibleMiddle;
        if (row.zoom == 2.0) {
            middle = ArtboardRect::fromEdges(300, 225, 500, 375);
        }
        expectRect(zone(kRight).bounds, row.click ? aroundSelection : middle);
    }
}

// Each handle, grabbed where the zone shows it, resizes by its sides; the body moves the zone;
// the reference point follows the centre, and a common point left outside jumps to it.
TEST_F(ZoneToolTest, HandlesAndBodyResizeAndMoveTheZone) {
    struct Row {
        Vec2 grab;
        int handle;
        ArtboardRect expected;
    };
    const Row rows[] = {
        {{100, 100}, 1, ArtboardRect::fromEdges(110, 120, 300, 200)},
        {{200, 100}, 2, ArtboardRect::fromEdges(100, 120, 300, 200)},
        {{300, 100}, 3, ArtboardRect::fromEdges(100, 120, 310, 200)},
        {{100, 150}, 4, ArtboardRect::fromEdges(110, 100, 300, 200)},
        {{300, 150}, 6, ArtboardRect::fromEdges(100, 100, 310, 200)},
        {{100, 200}, 7, ArtboardRect::fromEdges(110, 100, 300, 220)},
        {{200, 200}, 8, ArtboardRect::fromEdges(100, 100, 300, 220)},
        {{300, 200}, 9, ArtboardRect::fromEdges(100, 100, 310, 220)},
        {{150, 130}, kyn::kZoneBody, ArtboardRect::fromEdges(110, 120, 310, 220)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.handle);
        gGlobals.viewZones[kLeft] = kyn::definedZone(static_cast<int>(kLeft), kLeftZone, 1.0);
        gGlobals.commonPoints[kLeft] = {105, 105};
        ASSERT_TRUE(app->trackCursor(row.grab, 0));
        EXPECT_EQ(gGlobals.zoneHandle, row.handle);
        ASSERT_TRUE(gesture(row.grab, {row.grab.x + 10, row.grab.y + 20}));
        expectRect(zone(kLeft).bounds, row.expected);
        EXPECT_TRUE(isNear(zone(kLeft).refPt, row.expected.center(), kTol));
        const ArtboardPoint expectedCommon = row.expected.containsPoint({105, 105})
                                                 ? ArtboardPoint{105, 105}
                                                 : row.expected.center();
        EXPECT_TRUE(isNear(gGlobals.commonPoints[kLeft], expectedCommon, kTol));
    }
    // A side dragged across the opposite one is stored normalised.
    gGlobals.viewZones[kLeft] = kyn::definedZone(static_cast<int>(kLeft), kLeftZone, 1.0);
    ASSERT_TRUE(gesture({300, 150}, {50, 150}));
    expectRect(zone(kLeft).bounds, ArtboardRect::fromEdges(50, 100, 100, 200));
    EXPECT_TRUE(isNear(gGlobals.commonPoints[kLeft], {75, 150}, kTol));
}

// The cursor shows what a drag would do; holding Alt over a zone shows the crosshair.
TEST_F(ZoneToolTest, TheTrackShowsTheHandlesCursorAndHelp) {
    struct Row {
        Vec2 at;
        int modifiers;
        int cursor;
        int handle;
        int zoneIndex;
    };
    gGlobals.useHelpText = true;
    gGlobals.useHelpTextPanel = false;
    const Row rows[] = {
        {{100, 100}, 0, 420, 1, 3},  {{300, 100}, 0, 440, 3, 3},
        {{300, 200}, 0, 420, 9, 3},  {{100, 200}, 0, 440, 7, 3},
        {{200, 100}, 0, 450, 2, 3},  {{300, 150}, 0, 430, 6, 3},
        {{150, 130}, 0, 220, 10, 3}, {{100, 100}, host::kAltKey, 20, 1, 3},
        {{500, 500}, 0, 20, 0, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.at.x << "," << row.at.y);
        ASSERT_TRUE(app->trackCursor(row.at, row.modifiers));
        ASSERT_TRUE(app->lastCursor().has_value());
        EXPECT_EQ(app->lastCursor()->builtinCode, row.cursor);
        EXPECT_EQ(gGlobals.zoneHandle, row.handle);
        EXPECT_EQ(gGlobals.zoneIndex, row.zoneIndex);
        std::string help;
        for (const host::DrawRecord& r : app->lastDrawList()) {
            if (r.primitive == host::DrawPrimitive::Text && help.empty()) {
                help = r.text;
            }
        }
        EXPECT_EQ(help, row.zoneIndex < 0
                            ? "Drag or click to define a zone\nfor an ortho or kyn view"
                            : "Move zones by dragging them, or\nResize by adjusting "
                              "the handles\nAlt-click to place a reference point");
    }
}

// An Alt-click inside a zone places its view's common point and leaves the zone alone.
TEST_F(ZoneToolTest, AnAltClickInAZonePlacesItsCommonPoint) {
    ASSERT_TRUE(clickAt({250, 170}, host::kAltKey));
    EXPECT_TRUE(isNear(gGlobals.commonPoints[kLeft], {250, 170}, kTol));
    expectRect(zone(kLeft).bounds, kLeftZone);
    EXPECT_TRUE(app->windows().modalSteps.empty());
    // Without Alt a click on the zone changes nothing.
    ASSERT_TRUE(clickAt({150, 120}));
    EXPECT_TRUE(isNear(gGlobals.commonPoints[kLeft], {250, 170}, kTol));
    expectRect(zone(kLeft).bounds, kLeftZone);
}

// A click on empty canvas with nothing selected offers the middle of the window; Cancel in the
// dialog defines nothing.
TEST_F(ZoneToolTest, AClickNamesAZoneAndCancelDefinesNothing) {
    answerZoneDialog("Top (L)");
    ASSERT_TRUE(clickAt({600, 500}));
    ASSERT_FALSE(zone(1).isEmpty);
    expectRect(zone(1).bounds, kVisibleMiddle);
    EXPECT_EQ(zone(1).name, "ortho top left");

    answerZoneDialog("Cancel");
    ASSERT_TRUE(gesture({400, 400}, {500, 500}));
    EXPECT_TRUE(zone(kRight).isEmpty);
    EXPECT_TRUE(zone(0).isEmpty);
}

// A press that no track found over a zone starts a new zone even while zoneIndex still names a
// zone from before: the drag leaves that zone where it is.
TEST_F(ZoneToolTest, AStaleZoneIndexIsNotMovedByANewZoneDrag) {
    ASSERT_TRUE(app->trackCursor({150, 130}, 0));
    ASSERT_EQ(gGlobals.zoneIndex, static_cast<int>(kLeft));
    ASSERT_TRUE(click({150, 130})); // ends with zoneHandle 0, zoneIndex kept
    ASSERT_EQ(gGlobals.zoneIndex, static_cast<int>(kLeft));
    answerZoneDialog("Cancel");
    ASSERT_TRUE(drag({500, 400}, {{520, 420}, {560, 460}}));
    expectRect(zone(kLeft).bounds, kLeftZone);
    EXPECT_TRUE(isNear(gGlobals.commonPoints[kLeft], kLeftZone.center(), kTol));

    // Once the zone is cleared, its old rectangle no longer pulls the common point in.
    gGlobals.viewZones[kLeft].isEmpty = true;
    gGlobals.commonPoints[kLeft] = {600, 500};
    answerZoneDialog("Cancel");
    ASSERT_TRUE(drag({500, 400}, {{520, 420}, {560, 460}}));
    EXPECT_TRUE(isNear(gGlobals.commonPoints[kLeft], {600, 500}, kTol));
}

// Zones the tool draws and moves are written into the document and come back with it.
TEST_F(ZoneToolTest, ZonesSurviveSaveAndOpen) {
    answerZoneDialog("Axonometric");
    ASSERT_TRUE(gesture({400, 300}, {700, 500}));
    ASSERT_TRUE(gesture({150, 130}, {170, 160}));
    EXPECT_TRUE(document().modified());
    kyn::test::TempDir folder;
    const std::filesystem::path file = folder.path() / "zones.json";
    std::string error;
    ASSERT_TRUE(app->saveDocument(file, error)) << error;
    ASSERT_TRUE(app->closeDocument());
    gGlobals.viewZones[0] = kyn::emptyViewZone(0);
    gGlobals.viewZones[kLeft] = kyn::emptyViewZone(static_cast<int>(kLeft));
    ASSERT_TRUE(app->openDocument(file, error)) << error;
    expectRect(zone(0).bounds, ArtboardRect::fromEdges(400, 300, 700, 500));
    EXPECT_EQ(zone(0).name, "kyn 3D");
    expectRect(zone(kLeft).bounds, ArtboardRect::fromEdges(120, 130, 320, 230));
    EXPECT_TRUE(isNear(gGlobals.commonPoints[kLeft], {200, 150}, kTol));
}

} // namespace
