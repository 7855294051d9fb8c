/*
 * Drives the plugin's view-zone features end to end, checking the shared gGlobals state and the
 * document's dictionary afterwards. It goes through the host's menus, the zone and common-point
 * dialog handlers, and document save and open. kViews lists, in view-index order, each view's menu
 * items, its two dialog handlers as member pointers, and the name its zone gets. A loop index
 * therefore serves both as a table row and as an index into gGlobals.viewZones and
 * gGlobals.commonPoints. Each test starts the host with a fresh document, but gGlobals and the
 * plugin object are shared, so rows within a test see what earlier rows left behind.
 */
#include "projection/unset_point.h"
#include "shell/document_data.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tests/support/near.h"
#include "tests/support/plugin_host.h"

#include "host/dictionary.h"
#include "host/shapes.h"
#include "kit/artboard_rect.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using hdi::core::ArtboardPoint;
using hdi::core::ArtboardRect;
using kyn::kUnsetPoint;
using kyn::test::isNear;

constexpr double kTol = 1e-9;

// The zone and view menu items in view-index order.
struct ViewRow {
    const char* defineItem;
    const char* visitItem;
    void (kyn::Plugin::*zoneButton)();
    void (kyn::Plugin::*commonPointButton)();
    const char* zoneName;
};
const std::array<ViewRow, 7> kViews{{
    {"Define Axonometric Zone", "Axonometric View", &kyn::Plugin::zoneAxonometricClick,
     &kyn::Plugin::commonPointAxonometricClick, "kyn 3D"},
    {"Define Ortho Top (from left) Zone", "Top (Left) View", &kyn::Plugin::zoneTopLeftClick,
     &kyn::Plugin::commonPointTopLeftClick, "ortho top left"},
    {"Define Ortho Top (from right) Zone", "Top (Right) View", &kyn::Plugin::zoneTopRightClick,
     &kyn::Plugin::commonPointTopRightClick, "ortho top right"},
    {"Define Ortho Left Zone", "Left View", &kyn::Plugin::zoneLeftClick,
     &kyn::Plugin::commonPointLeftClick, "ortho left"},
    {"Define Ortho Right Zone", "Right View", &kyn::Plugin::zoneRightClick,
     &kyn::Plugin::commonPointRightClick, "ortho right"},
    {"Define Ortho Bottom (from left) Zone", "Bottom (Left) View",
     &kyn::Plugin::zoneBottomLeftClick, &kyn::Plugin::commonPointBottomLeftClick,
     "ortho bottom left"},
    {"Define Ortho Bottom (from right) Zone", "Bottom (Right) View",
     &kyn::Plugin::zoneBottomRightClick, &kyn::Plugin::commonPointBottomRightClick,
     "ortho bottom right"},
}};

// Index of the left view, matching the fourth kViews row.
constexpr std::size_t kLeft = 3;
// The default window: 800 by 600 pixels at zoom 1 about (400, 300).
const ArtboardRect kVisibleMiddle = ArtboardRect::fromEdges(200.0, 150.0, 600.0, 450.0);

class ViewZoneMenusTest : public kyn::test::PluginHostTest {
protected:
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(start());
        app->newDocument("zones");
    }

    // Dereferences the current document, so it is valid only while one is open.
    host::Document& doc() { return *app->currentDocument(); }
    kyn::Plugin& plugin() { return *kyn::gPlugin; }

    // A selected rectangle from its top-left corner.
    host::ArtHandle selectedRect(double x, double y, double width, double height) {
        host::Document& d = doc();
        const host::ArtHandle layer = d.layer(d.currentLayer())->group;
        const host::ArtHandle art =
            d.newArt(host::ArtKind::Path, host::PaintOrder::InsideOnTop, layer);
        const auto points =
            host::rectanglePoints(host::Rect::fromCorners({x, y}, {x + width, y + height}));
        d.setSegPoints(art, 0, points);
        d.setClosed(art, true);
        d.setSelected(art, true);
        return art;
    }

    // Uses EXPECT rather than ASSERT, so a failing menu item is reported with the host's error
    // text and the test carries on.
    void choose(const std::string& path) {
        std::string error;
        EXPECT_TRUE(app->chooseMenuItem(path, error)) << path << ": " << error;
    }
    void define(std::size_t view) {
        choose(std::string("Document Utilities/Kynetra/") + kViews[view].defineItem);
    }
    void visit(std::size_t view) {
        choose(std::string("View/Go to Axonometric View/") + kViews[view].visitItem);
    }

    [[nodiscard]] host::Vec2 viewCenter() { return doc().view().center(); }
    // The tool is looked up by title and dereferenced directly, so the host must have it
    // registered.
    [[nodiscard]] std::uint16_t zoneToolNumber() const {
        return app->tools().findByTitle("Kyn Zone Tool")->number;
    }
};

// Checks a defined zone: not empty, the face type and name of its view, bounds within kTol, and
// all three reference points at the centre of those bounds.
void expectZone(const kyn::ViewZone& zone, std::size_t view, const ArtboardRect& bounds) {
    EXPECT_FALSE(zone.isEmpty);
    EXPECT_EQ(zone.faceType, static_cast<int>(view));
    EXPECT_EQ(zone.name, kViews[view].zoneName);
    EXPECT_TRUE(isNear(zone.bounds.left(), bounds.left(), kTol));
    EXPECT_TRUE(isNear(zone.bounds.top(), bounds.top(), kTol));
    EXPECT_TRUE(isNear(zone.bounds.right(), bounds.right(), kTol));
    EXPECT_TRUE(isNear(zone.bounds.bottom(), bounds.bottom(), kTol));
    EXPECT_TRUE(isNear(zone.refPt, bounds.center(), kTol));
    EXPECT_EQ(zone.auxRefPt, zone.refPt);
    EXPECT_EQ(zone.thirdRefPt, zone.refPt);
}

// The 300 by 40 rectangle grows by 18 points on every side, turning 100..400 by 100..140 into
// 82..418 by 82..158. The unset common point takes its centre, (250, 120). Before each item the
// line tool is chosen and the modified flag cleared, so the switch to the zone tool and the
// modified flag can only come from the define item. The zone also records the view's zoom of 1.5.
TEST_F(ViewZoneMenusTest, EachDefineItemPutsItsZoneAroundTheSelection) {
    selectedRect(100.0, 100.0, 300.0, 40.0);
    const ArtboardRect grown = ArtboardRect::fromEdges(82.0, 82.0, 418.0, 158.0);
    doc().view().setZoom(1.5);
    for (std::size_t view = 0; view < kViews.size(); ++view) {
        SCOPED_TRACE(kViews[view].defineItem);
        app->selectTool(app->tools().findByTitle("Kyn Line Tool")->number);
        doc().setModified(false);
        define(view);
        const kyn::ViewZone& zone = gGlobals.viewZones[view];
        expectZone(zone, view, grown);
        EXPECT_EQ(zone.zoom, 1.5);
        EXPECT_EQ(gGlobals.commonPoints[view], grown.center()) << "an unset point moves in";
        EXPECT_EQ(gGlobals.zoneIndex, static_cast<int>(view));
        EXPECT_EQ(app->tools().current(), zoneToolNumber());
        EXPECT_TRUE(doc().modified());
    }
}

// A selection that is under 50 points wide after growing is replaced by kVisibleMiddle. A 10-point
// rectangle grows to 46 and a 13-point one to 49, even with 236 points of height. The rectangle at
// x = 700 lies outside the middle, so the result does not follow its position.
TEST_F(ViewZoneMenusTest, ASmallOrMissingSelectionGivesTheMiddleOfTheWindow) {
    struct Row {
        const char* name;
        double width; // of the selected rectangle; 0 for nothing selected
    };
    const Row rows[] = {
        {"nothing selected", 0.0},
        {"10 points wide grows to 46", 10.0},
        {"a 200-point-high sliver 13 points wide", 13.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        doc().deselectAll();
        if (row.width > 0.0) {
            selectedRect(700.0, 0.0, row.width, 200.0);
        }
        define(0);
        expectZone(gGlobals.viewZones[0], 0, kVisibleMiddle);
    }
    // At zoom 2 the window shows half as much about the same centre.
    doc().view().setZoom(2.0);
    define(kLeft);
    expectZone(gGlobals.viewZones[kLeft], kLeft,
               ArtboardRect::fromEdges(300.0, 225.0, 500.0, 375.0));
}

// The grown zone is 82..418 by 82..158, with centre (250, 120). A common point inside it, like
// (90, 150), is kept, and one outside, like (10, 10), moves to the centre. The last click counts
// only when the zone tool was current before the item was chosen, and then only if it lies inside
// the zone. The first row shows an inside click ignored under the line tool.
TEST_F(ViewZoneMenusTest, ACommonPointInsideTheNewZoneStaysAndTheLastClickWinsUnderTheZoneTool) {
    selectedRect(100.0, 100.0, 300.0, 40.0);
    struct Row {
        const char* name;
        ArtboardPoint before;
        ArtboardPoint lastClick;
        bool zoneToolFirst;
        ArtboardPoint after;
    };
    const Row rows[] = {
        {"inside stays", {90.0, 150.0}, {120.0, 120.0}, false, {90.0, 150.0}},
        {"outside moves to the centre", {10.0, 10.0}, {120.0, 120.0}, false, {250.0, 120.0}},
        {"the zone tool's click inside wins", {90.0, 150.0}, {120.0, 121.0}, true, {120.0, 121.0}},
        {"the zone tool's click outside is passed over",
         {90.0, 150.0},
         {5.0, 5.0},
         true,
         {90.0, 150.0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        app->selectTool(row.zoneToolFirst ? zoneToolNumber()
                                          : app->tools().findByTitle("Kyn Line Tool")->number);
        gGlobals.commonPoints[kLeft] = row.before;
        gGlobals.lastClickPoint = row.lastClick;
        define(kLeft);
        EXPECT_EQ(gGlobals.commonPoints[kLeft], row.after);
    }
}

// With no document, both menu items of every view are refused with the host's disabled message.
// The zone table and common points must still match a copy taken beforehand.
TEST_F(ViewZoneMenusTest, WithoutADocumentTheItemsAreDisabled) {
    app->closeDocument();
    const qvGlobals before = gGlobals;
    for (std::size_t view = 0; view < kViews.size(); ++view) {
        SCOPED_TRACE(kViews[view].defineItem);
        for (const std::string& path :
             {std::string("Document Utilities/Kynetra/") + kViews[view].defineItem,
              std::string("View/Go to Axonometric View/") + kViews[view].visitItem}) {
            std::string error;
            EXPECT_FALSE(app->chooseMenuItem(path, error));
            EXPECT_EQ(error, "\"" + path + "\" is disabled");
        }
    }
    EXPECT_EQ(gGlobals.viewZones, before.viewZones);
    EXPECT_EQ(gGlobals.commonPoints, before.commonPoints);
}

// Clearing only sets isEmpty on each record, keeping bounds, names and reference points. It leaves
// the common points alone and writes the emptied table to the document dictionary.
TEST_F(ViewZoneMenusTest, ClearingEmptiesEveryZoneAndKeepsTheRest) {
    selectedRect(100.0, 100.0, 300.0, 40.0);
    define(0);
    define(kLeft);
    const qvGlobals before = gGlobals;
    choose("Document Utilities/Kynetra/Clear View Zones");
    for (std::size_t view = 0; view < kViews.size(); ++view) {
        SCOPED_TRACE(view);
        kyn::ViewZone expected = before.viewZones[view];
        expected.isEmpty = true;
        EXPECT_EQ(gGlobals.viewZones[view], expected);
    }
    EXPECT_EQ(gGlobals.commonPoints, before.commonPoints);

    // The document holds the cleared table.
    const auto views = doc().dictionary().getDictionary("qvKynDataDict")->getArray("qvKynViews");
    ASSERT_TRUE(views);
    for (std::size_t view = 0; view < kViews.size(); ++view) {
        EXPECT_EQ(views->getDictionary(view)->getBool("isEmpty"), true) << view;
    }

    // The left common point still takes the window there.
    visit(kLeft);
    // (250, 120) is where define(kLeft) put the left common point: the centre of the grown
    // rectangle.
    EXPECT_TRUE(isNear(viewCenter(), {250.0, 120.0}, kTol));
}

// Visiting follows this order. An unset common point means no move at all. Otherwise a defined
// zone's reference point is used, and a view with no record in the table uses its common point.
// Resizing the table to four records leaves the right view (index 4) without one, so visiting it
// falls back to its common point. The zoom of 3 is left unchanged throughout.
TEST_F(ViewZoneMenusTest, VisitingAViewCentresOnItsZoneOrCommonPointAndKeepsTheZoom) {
    doc().view().setZoom(3.0);
    gGlobals.viewZones[kLeft] = kyn::ViewZone();
    gGlobals.viewZones[kLeft].isEmpty = false;
    gGlobals.viewZones[kLeft].bounds = ArtboardRect::fromEdges(0.0, 0.0, 100.0, 100.0);
    gGlobals.viewZones[kLeft].refPt = {50.0, 60.0};
    gGlobals.commonPoints[kLeft] = {10.0, 20.0};
    gGlobals.commonPoints[4] = {700.0, 800.0}; // the right view has no zone
    gGlobals.viewZones.resize(4);              // a table read from a document with four records

    visit(kLeft);
    EXPECT_TRUE(isNear(viewCenter(), {50.0, 60.0}, kTol)) << "the zone's reference point";
    visit(4);
    EXPECT_TRUE(isNear(viewCenter(), {700.0, 800.0}, kTol)) << "the common point";
    EXPECT_EQ(doc().view().zoom(), 3.0);

    // An unset common point leaves the window where it is, even with the zone defined.
    gGlobals.commonPoints[kLeft] = kUnsetPoint;
    visit(kLeft);
    EXPECT_TRUE(isNear(viewCenter(), {700.0, 800.0}, kTol));
}

TEST_F(ViewZoneMenusTest, EachVisitItemGoesToItsOwnView) {
    // Each view's zone around a rectangle of its own, 110 points further right than the last.
    const auto centreOf = [](std::size_t view) {
        // Each rectangle is 100 by 100, centred at (60 + 110 × view, 150). No two zones share a
        // centre, so a visit that went to the wrong view would land elsewhere.
        return host::Vec2{60.0 + 110.0 * static_cast<double>(view), 150.0};
    };
    for (std::size_t view = 0; view < kViews.size(); ++view) {
        doc().deselectAll();
        selectedRect(centreOf(view).x - 50.0, 100.0, 100.0, 100.0);
        define(view);
    }
    for (std::size_t view = 0; view < kViews.size(); ++view) {
        SCOPED_TRACE(kViews[view].visitItem);
        visit(view);
        EXPECT_TRUE(isNear(viewCenter(), centreOf(view), kTol));
    }
}

// The buttons take plugin().zoneRect as it stands: reversed edges are put in order (240..300 by
// 10..90) but the rectangle is not grown. The zone's name is written to the document dictionary. A
// 49-point-wide rectangle falls below the 50-point minimum and gives the middle of the window.
// Cancelling the dialog leaves the zones unchanged.
TEST_F(ViewZoneMenusTest, ZoneDialogButtonsDefineFromTheWorkingRectangle) {
    selectedRect(0.0, 0.0, 500.0, 500.0); // ignored: the buttons use zoneRect
    for (std::size_t view = 0; view < kViews.size(); ++view) {
        SCOPED_TRACE(kViews[view].zoneName);
        plugin().zoneRect = ArtboardRect::fromEdges(300.0, 90.0, 240.0, 10.0); // drawn backwards
        (plugin().*kViews[view].zoneButton)();
        expectZone(gGlobals.viewZones[view], view,
                   ArtboardRect::fromEdges(240.0, 10.0, 300.0, 90.0));
        const auto stored = doc().dictionary().getDictionary("qvKynDataDict");
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->getArray("qvKynViews")->getDictionary(view)->getString("name"),
                  kViews[view].zoneName);
    }
    // Narrower than 50 points: the middle of the window.
    plugin().zoneRect = ArtboardRect::fromEdges(0.0, 0.0, 49.0, 400.0);
    plugin().zoneLeftClick();
    expectZone(gGlobals.viewZones[kLeft], kLeft, kVisibleMiddle);

    const qvGlobals before = gGlobals;
    plugin().zoneDialogCancel();
    EXPECT_EQ(gGlobals.viewZones, before.viewZones);
}

// Each button copies gGlobals.lastClickPoint into its view's common point. The left view (index 3)
// therefore stores x 30, and the bottom-right view (index 6) x 60, under keys named after the
// point plus " x". Cancelling keeps the points even though the last click changed. Clearing sets
// every point to kUnsetPoint and stores 2048 for both coordinates of each.
TEST_F(ViewZoneMenusTest, CommonPointButtonsSetTheLastClickAndClearAllUnsetsEveryPoint) {
    for (std::size_t view = 0; view < kViews.size(); ++view) {
        SCOPED_TRACE(kViews[view].zoneName);
        const ArtboardPoint click{10.0 * static_cast<double>(view), 5.0};
        gGlobals.lastClickPoint = click;
        (plugin().*kViews[view].commonPointButton)();
        EXPECT_EQ(gGlobals.commonPoints[view], click);
    }
    const auto stored = [&] { return *doc().dictionary().getDictionary("qvKynDataDict"); };
    EXPECT_EQ(stored().getReal("commonLeftPt x"), 30.0);
    EXPECT_EQ(stored().getReal("commonBottomRightPt x"), 60.0);

    gGlobals.lastClickPoint = {1.0, 1.0};
    const auto points = gGlobals.commonPoints;
    plugin().commonPointDialogCancel();
    EXPECT_EQ(gGlobals.commonPoints, points);

    plugin().clearCommonPointsClick();
    for (const ArtboardPoint& p : gGlobals.commonPoints) {
        EXPECT_EQ(p, kUnsetPoint);
    }
    for (const char* key : {"commonKynPt", "commonTopLeftPt", "commonTopRightPt", "commonLeftPt",
                            "commonRightPt", "commonBottomLeftPt", "commonBottomRightPt"}) {
        EXPECT_EQ(stored().getReal(std::string(key) + " x"), 2048.0) << key;
        EXPECT_EQ(stored().getReal(std::string(key) + " y"), 2048.0) << key;
    }
}

// Builds a mixed state to save: left and axonometric zones defined then cleared, the right zone
// defined again, and the top-left common point set from a click. After saving to JSON and closing,
// gGlobals.loadAtStartup() runs before the file is opened again. The common points and every zone
// record must then match the snapshot, apart from thirdRefPt.
TEST_F(ViewZoneMenusTest, ZonesAndCommonPointsComeBackFromTheSavedDocument) {
    selectedRect(100.0, 100.0, 300.0, 40.0);
    define(kLeft);
    define(0);
    choose("Document Utilities/Kynetra/Clear View Zones");
    define(4);
    gGlobals.lastClickPoint = {33.0, 44.0};
    plugin().commonPointTopLeftClick();
    const qvGlobals saved = gGlobals;

    std::string error;
    const auto file = dir.path() / "zones.json";
    ASSERT_TRUE(app->saveDocument(file, error)) << error;
    app->closeDocument();
    gGlobals.loadAtStartup();
    // Opening the document brings it to the front: "Document Changed" reads its settings.
    ASSERT_TRUE(app->openDocument(file, error)) << error;

    EXPECT_EQ(gGlobals.commonPoints, saved.commonPoints);
    ASSERT_EQ(gGlobals.viewZones.size(), saved.viewZones.size());
    for (std::size_t view = 0; view < kViews.size(); ++view) {
        SCOPED_TRACE(view);
        kyn::ViewZone expected = saved.viewZones[view];
        expected.thirdRefPt = {}; // not kept with the document
        EXPECT_EQ(gGlobals.viewZones[view], expected);
    }
}

} // namespace
