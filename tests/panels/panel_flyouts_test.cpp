/*
 * Checks the flyout menus of every Kynetra panel through the test host. It covers their entries
 * and order, when each entry is enabled, and what choosing an entry does: layout switches,
 * rotating the selection to an axis and back, partner and help entries, and applying a
 * transformation object's tilt and turn to the main projection. The fixture chooses entries by
 * setting the flyout's chosen id and sending the host event, so separators can be chosen too. Its
 * makeObject wraps a square into a transformation object with a given orientation and projection.
 * The mainProjectionFromObject cases show, one number at a time, which object angles are brought
 * back into range and which are refused.
 */
#include "panels/panel_flyouts.h"
#include "projection/art_dictionary_io.h"
#include "projection/projection_builders.h"
#include "shell/about.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tests/support/tool_host.h"

#include "host/alerts.h"
#include "host/application.h"
#include "host/widget_driver.h"
#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/art_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace {

using hdi::core::Art;
using hdi::core::ArtboardPoint;

// An expected flyout entry, as id and label. Separators have "-" as their label.
struct Row {
    const char* id;
    const char* text;
};

// Separators here are named by runs of stars; the other flyouts name theirs by negative numbers.
const std::vector<Row> kProjectionRows{
    {"cube", "Create cube primitive"},
    {"cylinder", "Create cylinder primitive"},
    {"***", "-"},
    {"5", "Rotate selection to X"},
    {"6", "Rotate selection to Z"},
    {"7", "Unrotate selection from X"},
    {"8", "Unrotate selection from Z"},
    {"****", "-"},
    {"panelRegular", "Panel Normal View"},
    {"panelCompact", "Panel Compact View"},
    {"*****", "-"},
    {"loadCTKyn", "Load CADtools projection"},
    {"loadCTScale", "Load CADtools scale"},
    {"******", "-"},
    {"support", "Online Support"},
    {"docs", "Online Documentation"},
};

const std::vector<Row> kAuxRows{
    {"apply2projection", "Apply to Projection panel"},
    {"-1", "-"},
    {"auxFlipZ", "Reverse all axes"},
    {"-1", "-"},
    {"auxRotate90z", "Rotate 90\u00b0 on Z axis"},
    {"auxRotate-90z", "Rotate -90\u00b0 on Z axis"},
    {"auxRotate180z", "Rotate 180\u00b0 on Z axis"},
    {"-2", "-"},
    {"auxRotate90y", "Rotate 90\u00b0 on Y axis"},
    {"auxRotate-90y", "Rotate -90\u00b0 on Y axis"},
    {"auxRotate180y", "Rotate 180\u00b0 on Y axis"},
    {"-3", "-"},
    {"auxRotate90x", "Rotate 90\u00b0 on X axis"},
    {"auxRotate-90x", "Rotate -90\u00b0 on X axis"},
    {"auxRotate180x", "Rotate 180\u00b0 on X axis"},
};

const std::vector<Row> kLightingRows{
    {"useLocalLightSettings", "Use document light settings"},
    {"useGlobalLightSettings", "Use default light settings"},
    {"-1", "-"},
    {"overwriteGlobalSettings", "Save current settings as default settings"},
    {"resetDefaultValues", "Reset to plugin factory defaults"},
    {"-2", "-"},
    {"lightHelp", "Light panel help"},
};

const std::vector<Row> kDrawRows{
    {"useLocalDrawSettings", "Use document draw settings"},
    {"useGlobalDrawSettings", "Use default draw settings"},
    {"-1", "-"},
    {"overwriteGlobalSettings", "Save current draw settings as default settings"},
};

constexpr const char* kProjPanel = "Kynetra Projection";
constexpr const char* kXformPanel = "Kynetra Transformations";
constexpr const char* kAuxPanel = "Kynetra Auxiliary Projection";
constexpr const char* kInfoPanel = "Kynetra Information";
constexpr const char* kLightPanel = "Kynetra Lighting";
constexpr const char* kDrawPanel = "Kynetra Draw Settings";

class PanelFlyoutsTest : public kyn::test::ToolHostTest {
protected:
    // Alerts raised while the host starts are dropped, so each test sees only its own.
    void SetUp() override {
        ToolHostTest::SetUp();
        app->alerts().clear();
    }
    // Returns null for a missing window, so callers can assert or fall back to no entries.
    host::FlyoutRecord* flyout(const std::string& title) {
        host::WindowRecord* window = app->windows().findWindow(title);
        return window != nullptr ? app->windows().flyout(window->flyout) : nullptr;
    }
    std::vector<host::UiEntry> entries(const std::string& title) {
        host::FlyoutRecord* menu = flyout(title);
        return menu != nullptr ? menu->entries : std::vector<host::UiEntry>{};
    }
    // A missing id fails the test and reads as disabled.
    bool enabled(const std::string& title, const std::string& id) {
        for (const host::UiEntry& e : entries(title)) {
            if (e.id == id) {
                return e.enabled;
            }
        }
        ADD_FAILURE() << title << " has no " << id;
        return false;
    }
    // Chooses an entry the way the host delivers it, also a separator the menu would not offer.
    void choose(const std::string& title, const std::string& id) {
        host::FlyoutRecord* menu = flyout(title);
        ASSERT_NE(menu, nullptr) << title;
        // Writing chosen and sending the event directly skips the driver's check of whether the
        // entry is offered.
        menu->chosen = id;
        app->sendUiEvent(menu->id, host::UiEvent::FlyoutChosen);
    }
    // Drains the alerts. Beeps read as "<beep>" and the rest as their text. The store is cleared,
    // so the next call sees only new alerts.
    std::vector<std::string> alertTexts() {
        std::vector<std::string> texts;
        for (const host::AlertRecord& r : app->alerts().records()) {
            texts.push_back(r.kind == host::AlertKind::Beep ? "<beep>" : r.text);
        }
        app->alerts().clear();
        return texts;
    }
    // A square wrapped into a transformation object whose record and projection are given.
    Art makeObject(std::int64_t orientation, double tilt, double turn, double spin) {
        // A 40 by 40 square at 100,100 is made the only selection, so the Create button wraps just
        // it.
        Art square = hdi::core::newRectArt(ArtboardPoint{100, 100}, 40, 40);
        document().deselectAll();
        square.select();
        EXPECT_TRUE(clickPanelWidget("Kynetra Transformations", "Create Transformation Object"));
        // Pending updates run first, so the object and editedObject exist before the record is
        // read.
        app->runPendingUpdates();
        const Art object = Art::Art_handle(plugin().editedObject.art);
        kyn::TransformationObject record = plugin().readTransformationObject(object);
        // The orientation is set both in the art's stored record and in editedObject.
        record.orientation = orientation;
        EXPECT_TRUE(plugin().writeTransformationObject(record, object.artHandle()));
        app->runPendingUpdates();
        plugin().editedObject.orientation = orientation;
        // Tilt, turn and spin are stored as the object's projection. Alerts from creation are then
        // cleared.
        kyn::writeArtDict(object, kyn::projectionFromTiltTurnSpin(tilt, turn, spin), 0.0, true);
        app->alerts().clear();
        return object;
    }
};

void expectRows(const std::vector<host::UiEntry>& got, const std::vector<Row>& want) {
    // The size is asserted first so the indexed loop stays in range. The index is streamed with
    // each mismatch.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].id, want[i].id) << i;
        EXPECT_EQ(got[i].text, want[i].text) << i;
    }
}

TEST_F(PanelFlyoutsTest, EveryFlyoutHoldsItsEntriesInOrderAndTheExtrudePanelNone) {
    expectRows(entries(kProjPanel), kProjectionRows);
    expectRows(entries(kXformPanel), {{"apply2projection", "Apply to Projection panel"}});
    expectRows(entries(kAuxPanel), kAuxRows);
    expectRows(entries(kInfoPanel), {{"showMeasureHistory", "Show measurement history"}});
    expectRows(entries(kLightPanel), kLightingRows);
    expectRows(entries(kDrawPanel), kDrawRows);
    // The Extrude panel has a window but no flyout.
    host::WindowRecord* extrude = app->windows().findWindow("Kynetra Extrude");
    ASSERT_NE(extrude, nullptr);
    EXPECT_EQ(app->windows().flyout(extrude->flyout), nullptr);
}

TEST_F(PanelFlyoutsTest, EnablingFollowsTheDocumentTheObjectAndTheSeparatorRules) {
    // A document is open: the Projection and Auxiliary flyouts are enabled throughout, their
    // separators too; the Transformations entry waits for a selected object.
    for (const host::UiEntry& e : entries(kProjPanel)) {
        EXPECT_TRUE(e.enabled) << e.id;
    }
    for (const host::UiEntry& e : entries(kAuxPanel)) {
        EXPECT_TRUE(e.enabled) << e.id;
    }
    // With nothing selected, the Transformations entry is off, and so is the Information entry.
    EXPECT_FALSE(enabled(kXformPanel, "apply2projection"));
    EXPECT_FALSE(enabled(kInfoPanel, "showMeasureHistory"));
    // In the Lighting and Draw flyouts, every entry except a separator is enabled.
    for (const char* title : {kLightPanel, kDrawPanel}) {
        for (const host::UiEntry& e : entries(title)) {
            EXPECT_EQ(e.enabled, e.text != "-") << title << " " << e.id;
        }
    }

    // Selecting an object offers its entry, deselecting withdraws it.
    makeObject(1, 0, 0, 0);
    EXPECT_TRUE(enabled(kXformPanel, "apply2projection"));
    document().deselectAll();
    // Deselecting alone does not update the flyouts; the host must be told the selection changed.
    app->noteSelectionChanged();
    EXPECT_FALSE(enabled(kXformPanel, "apply2projection"));
    // An object is selected again before closing, so the closed document, not an empty selection,
    // is what disables the Transformations entry.
    makeObject(1, 0, 0, 0);

    ASSERT_TRUE(app->closeDocument());
    plugin().refreshPanels();
    for (const char* title : {kProjPanel, kXformPanel, kAuxPanel, kInfoPanel}) {
        for (const host::UiEntry& e : entries(title)) {
            EXPECT_FALSE(e.enabled) << title << " " << e.id;
        }
    }
}

TEST_F(PanelFlyoutsTest, LayoutEntriesSwitchThePanelAndCarryTheCheck) {
    host::WindowRecord* panel = app->windows().findWindow(kProjPanel);
    ASSERT_NE(panel, nullptr);
    // The regular height is read before switching, so the way back can be compared exactly.
    const double regularHeight = panel->height;
    std::string error;
    // An entry can be chosen by its label, as here, as well as by its id, as below.
    ASSERT_TRUE(host::WidgetDriver(*app).chooseFlyoutEntry(*panel, "Panel Compact View", error))
        << error;
    EXPECT_TRUE(gGlobals.compactProjPanel);
    EXPECT_TRUE(plugin().flyouts[kyn::Plugin::kProjFlyout].isChecked("panelCompact"));
    EXPECT_FALSE(plugin().flyouts[kyn::Plugin::kProjFlyout].isChecked("panelRegular"));
    EXPECT_LT(panel->height, regularHeight);

    ASSERT_TRUE(host::WidgetDriver(*app).chooseFlyoutEntry(*panel, "panelRegular", error)) << error;
    EXPECT_FALSE(gGlobals.compactProjPanel);
    EXPECT_TRUE(plugin().flyouts[kyn::Plugin::kProjFlyout].isChecked("panelRegular"));
    EXPECT_FALSE(plugin().flyouts[kyn::Plugin::kProjFlyout].isChecked("panelCompact"));
    EXPECT_EQ(panel->height, regularHeight);
}

TEST_F(PanelFlyoutsTest, RotateToAnAxisAndBackLeavesTheSelectionWhereItWas) {
    plugin().setProjectionFromTiltTurn(35.264, 45.0); // isometric: X axis at -30 degrees
    const host::ArtHandle line = addPolyline("bar", {{100, 100}, {200, 100}});
    document().setSelected(line, true);
    const auto ends = [&] { return anchors(line); };
    const std::vector<host::Vec2> before = ends();

    // Entry 5 turns to X and entry 7 undoes it. With the X axis at -30°, -100 * sin(-30°) gives
    // 50, the rise between the ends.
    choose(kProjPanel, "5");
    std::vector<host::Vec2> turned = ends();
    // Turned by the X axis direction, about -30 degrees: clockwise on screen, so y grows
    // towards the right end.
    const double xAxis = gGlobals.currentProjection.xAxisAngle.asRadians();
    EXPECT_NEAR(turned[1].y - turned[0].y, -100.0 * std::sin(xAxis), 1e-6);
    EXPECT_NEAR(turned[1].y - turned[0].y, 50.0, 0.01);
    choose(kProjPanel, "7");
    turned = ends();
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(turned[i].x, before[i].x, 1e-6);
        EXPECT_NEAR(turned[i].y, before[i].y, 1e-6);
    }
    // The Z turn and its undo are checked by the left end's x and the right end's y.
    choose(kProjPanel, "6");
    choose(kProjPanel, "8");
    turned = ends();
    EXPECT_NEAR(turned[0].x, before[0].x, 1e-6);
    EXPECT_NEAR(turned[1].y, before[1].y, 1e-6);
    // None of the four rotations raises an alert.
    EXPECT_TRUE(alertTexts().empty());
}

// The partner entries ask for the partner's settings and say so when they cannot be had (here
// the partner is missing, so the exchange also turns its preferences off); the support and
// documentation entries open their page in the help panel.
TEST_F(PanelFlyoutsTest, PartnerAndHelpEntries) {
    const std::string missing =
        "CADtools plugin cannot be found, preferences updated to not sync with CADtools.";
    // Each partner entry raises two alerts: the missing-partner notice, then the failure to get
    // that setting.
    choose(kProjPanel, "loadCTKyn");
    choose(kProjPanel, "loadCTScale");
    EXPECT_EQ(alertTexts(),
              (std::vector<std::string>{missing, "Could not get CADtools kyn settings.", missing,
                                        "Could not get CADtools scale settings."}));
    EXPECT_FALSE(gGlobals.useCADtoolsKyn);
    EXPECT_FALSE(gGlobals.useCADtoolsScale);

    // Support and docs load their address into the about object's help web view.
    choose(kProjPanel, "support");
    EXPECT_EQ(plugin().about->helpWebView.currentURL(), qv::About::kSupportPageAddress);
    choose(kProjPanel, "docs");
    EXPECT_EQ(plugin().about->helpWebView.currentURL(), qv::About::kDocumentationAddress);
}

TEST_F(PanelFlyoutsTest, SeparatorsBeepAndSharedIdsStayWithTheirOwnFlyout) {
    // The projection is saved first, to show that neither separators nor other flyouts' entries
    // with the same id change it.
    const kyn::ProjectionRecord before = gGlobals.currentProjection;
    for (const char* separator : {"***", "****", "*****", "******"}) {
        choose(kProjPanel, separator);
        EXPECT_EQ(alertTexts(), std::vector<std::string>{"<beep>"}) << separator;
    }
    // An object that would change the projection: only its own flyout applies it.
    makeObject(1, 20, 40, 0);
    choose(kAuxPanel, "apply2projection");
    choose(kDrawPanel, "overwriteGlobalSettings");
    choose(kLightPanel, "overwriteGlobalSettings");
    EXPECT_EQ(gGlobals.currentProjection, before);
    choose(kXformPanel, "apply2projection");
    EXPECT_NEAR(gGlobals.currentProjection.tilt, 20.0, 1e-9);
    EXPECT_NEAR(gGlobals.currentProjection.turn, 40.0, 1e-9);
}

TEST_F(PanelFlyoutsTest, ObjectTiltAndTurnAreBroughtBackOrRefused) {
    struct Case {
        double tilt, turn, spin;
        double wantTilt, wantTurn;
        const char* refusal;
    };
    // Traced: turn 135 comes back as 45, and tilt -100 as -10. Turn 200 would give 110 and tilt
    // 190 would give 100, both past 90, so each is refused with the value named; tilt -200 gives
    // -110. A spin of -0.5 is refused for the Y axis even with out-of-range angles, so that check
    // wins.
    const Case cases[] = {
        {20, 135, 0, 20, 45, nullptr},
        {20, 200, 0, 0, 0, "Cannot apply a main projection with Turn value 110"},
        {-100, 30, 0, -10, 30, nullptr},
        {190, 30, 0, 0, 0, "Cannot apply a main projection with Tilt value 100"},
        {-200, 30, 0, 0, 0, "Cannot apply a main projection with Tilt value -110"},
        {20, -5, 0, 0, 0, "Cannot apply a main projection with Turn value -5"},
        {90, 45, 0, 90, 45, nullptr},
        {20, 45, 0.5, 0, 0, "Cannot apply a main projection without a vertical Y axis"},
        {500, 500, -0.5, 0, 0, "Cannot apply a main projection without a vertical Y axis"},
    };
    for (const Case& c : cases) {
        // The result is either the brought-back tilt and turn or the refusal text.
        const auto got = kyn::mainProjectionFromObject(c.tilt, c.turn, c.spin);
        if (c.refusal != nullptr) {
            ASSERT_TRUE(std::holds_alternative<std::string>(got)) << c.tilt << " " << c.turn;
            EXPECT_EQ(std::get<std::string>(got), c.refusal);
        } else {
            ASSERT_TRUE(std::holds_alternative<kyn::TiltTurn>(got)) << c.tilt << " " << c.turn;
            EXPECT_EQ(std::get<kyn::TiltTurn>(got).tilt, c.wantTilt);
            EXPECT_EQ(std::get<kyn::TiltTurn>(got).turn, c.wantTurn);
        }
    }
}

TEST_F(PanelFlyoutsTest, ApplyAsksFirstForOrientationsThatFollowTheProjection) {
    const kyn::ProjectionRecord before = gGlobals.currentProjection;
    // Orientation 6 asks OK/Cancel before applying, and its turn of 135 is brought back to 45.
    makeObject(6, 20, 135, 0);
    app->alerts().queueAnswer(host::AlertAnswer::Cancel);
    choose(kXformPanel, "apply2projection");
    ASSERT_EQ(app->alerts().records().size(), 1U);
    EXPECT_EQ(app->alerts().records()[0].kind, host::AlertKind::OkCancel);
    EXPECT_EQ(gGlobals.currentProjection, before);
    app->alerts().clear();

    // With no answer queued the alert gets OK, and exactly one alert is raised.
    choose(kXformPanel, "apply2projection"); // OK by default
    EXPECT_EQ(app->alerts().records().size(), 1U);
    EXPECT_NEAR(gGlobals.currentProjection.tilt, 20.0, 1e-9);
    EXPECT_NEAR(gGlobals.currentProjection.turn, 45.0, 1e-9);

    // These orientations apply at once, with no alert.
    for (const std::int64_t orientation : {1, 2, 3, 4, 9, 10}) {
        makeObject(orientation, 10, 30, 0);
        choose(kXformPanel, "apply2projection");
        EXPECT_TRUE(alertTexts().empty()) << orientation;
        EXPECT_NEAR(gGlobals.currentProjection.turn, 30.0, 1e-9) << orientation;
    }

    // A refused object reports and leaves the projection.
    const kyn::ProjectionRecord kept = gGlobals.currentProjection;
    // A spin of 0.5 is refused, and the refusal is shown as an alert.
    makeObject(1, 20, 30, 0.5);
    choose(kXformPanel, "apply2projection");
    EXPECT_EQ(alertTexts(),
              std::vector<std::string>{"Cannot apply a main projection without a vertical Y axis"});
    EXPECT_EQ(gGlobals.currentProjection, kept);
}

} // namespace
