/*
 * Drives the Draw Settings panel through the test host. Each test sets globals, pushes them into
 * the widgets with updateDrawSettingsLabel, then types, clicks or chooses flyout entries, and
 * checks both the globals and what the widgets show. The fixture starts every test from the same
 * stroke widths in points. Its helpers read flyout entries and the plug-in's document dictionary,
 * so the switch between document and default settings can be checked key by key.
 */
#include "projection/numeric_entry.h"
#include "shell/document_data.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tests/support/panel_host.h"

#include "host/alerts.h"
#include "host/dictionary.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using kyn::Plugin;

// Widths are held in points, as the "1.5 pt" case below shows. One millimetre is 72/25.4 points,
// so typing "2 mm" must store 2 * kMillimetre.
constexpr double kMillimetre = 2.8346456692913384;

class DrawSettingsPanelTest : public kyn::test::PanelHostTest {
protected:
    void SetUp() override {
        PanelHostTest::SetUp();
        showPanel("Kynetra Draw Settings");
        gGlobals.useMetricStrokes = false;
        gGlobals.extrudeOutlineWt = 0.75;
        gGlobals.extrudeDetailWt = 0.25;
        // The widths are fixed at 0.75 and 0.25 points and metric display is off. This call pushes
        // those globals into the widgets; without it the fields would still show whatever an
        // earlier state left there.
        plugin().updateDrawSettingsLabel();
    }

    // Returns whether the driver took the entry. Any error text also fails the test, so a caller
    // that ignores the result still sees a refused entry.
    bool choose(const std::string& entry) {
        std::string error;
        const bool done = host::WidgetDriver(*app).chooseFlyoutEntry(window(), entry, error);
        EXPECT_TRUE(error.empty()) << error;
        return done;
    }
    const host::UiEntry& flyoutEntry(const std::string& id) {
        host::FlyoutRecord& flyout = *app->windows().flyout(window().flyout);
        for (const host::UiEntry& e : flyout.entries) {
            if (e.id == id) {
                return e;
            }
        }
        // On a miss, a static blank entry keeps the returned reference valid. ADD_FAILURE marks
        // the missing id without stopping the test.
        static host::UiEntry none;
        ADD_FAILURE() << id;
        return none;
    }
    // Whether the plug-in's dictionary of the document holds key.
    bool documentHasKey(std::string_view key) {
        // When the dictionary is absent the optional is empty, and that reads as no key.
        const std::optional<host::Dictionary> data =
            document().dictionary().getDictionary("qvKynDataDict");
        return data && data->contains(key);
    }
};

// The widgets stay inside the panel and apart (the fill radios inside their box), one fill
// method is chosen, and Tab goes through the two width fields.
TEST_F(DrawSettingsPanelTest, WidgetsStandInsideThePanelAndApart) {
    expectShownWidgetsInsideAndApart();
    expectOneRadioChosenPerGroup();
    EXPECT_EQ(tabOrder(),
              (std::vector<std::string>{"drawOutlineWidthField", "drawDetailWidthField"}));
}

TEST_F(DrawSettingsPanelTest, WidthFieldsTakeTheirUnitAndKeepBadEntries) {
    // The mm unit converts the entry to points and also switches the panel to metric. The
    // untouched detail field is therefore redrawn in millimetres too, as 0.25 points.
    type("drawOutlineWidthField", "2 mm");
    EXPECT_DOUBLE_EQ(gGlobals.extrudeOutlineWt, 2 * kMillimetre);
    EXPECT_TRUE(gGlobals.useMetricStrokes);
    EXPECT_EQ(text("drawOutlineWidthField"), kyn::formatMillimetres(2 * kMillimetre));
    EXPECT_EQ(text("drawDetailWidthField"), kyn::formatMillimetres(0.25));

    // A comma decimal and an upper-case unit are both accepted. "1,5 PT" stores 1.5 points and
    // turns metric display off again.
    type("drawDetailWidthField", "1,5 PT");
    EXPECT_DOUBLE_EQ(gGlobals.extrudeDetailWt, 1.5);
    EXPECT_FALSE(gGlobals.useMetricStrokes);
    EXPECT_EQ(text("drawDetailWidthField"), "1.5 pt");

    // A unit in front is no unit; with no number before it, nothing changes.
    for (const char* bad : {"mm 3", "wide", "-1", "inf", "nan mm"}) {
        SCOPED_TRACE(bad);
        type("drawDetailWidthField", bad);
        EXPECT_DOUBLE_EQ(gGlobals.extrudeDetailWt, 1.5);
        EXPECT_FALSE(gGlobals.useMetricStrokes);
        EXPECT_EQ(text("drawDetailWidthField"), "1.5 pt");
    }
}

TEST_F(DrawSettingsPanelTest, DetailWidthCarriesTheToolWeightThatEqualsIt) {
    // The tool weight starts equal to the detail width of 0.25, so it follows that width to 0.5.
    // After that it holds 0.5, while the outline width is 0.75, so changing the outline leaves it
    // alone.
    plugin().toolStrokeWeight = 0.25;
    type("drawDetailWidthField", "0.5");
    EXPECT_DOUBLE_EQ(plugin().toolStrokeWeight, 0.5);
    type("drawOutlineWidthField", "3");
    EXPECT_DOUBLE_EQ(plugin().toolStrokeWeight, 0.5) << "the outline width was not the weight";
}

TEST_F(DrawSettingsPanelTest, RadiosAndBoxesSetTheirSettings) {
    // Shaded is fill mode 3. Choosing it unchecks the None radio of the same group.
    click("drawFillShadedRadio");
    EXPECT_EQ(gGlobals.extrudeFillMode, 3);
    EXPECT_EQ(widget("drawFillNoneRadio").state, 0);
    // Concatenation is set true and pushed to the box first, so the click can be seen to toggle it
    // off.
    gGlobals.autoConcatLines = true;
    plugin().updateDrawSettingsLabel();
    click("drawConcatenateBox");
    EXPECT_FALSE(gGlobals.autoConcatLines);
    click("drawHiddenFacesBox");
    EXPECT_TRUE(gGlobals.extrudeBackFaces);

    // A fill method the panel does not know shows as object colour and becomes it.
    gGlobals.extrudeFillMode = 7;
    // This refresh both shows the unknown mode as object colour and writes mode 2 back into the
    // globals.
    plugin().updateDrawSettingsLabel();
    EXPECT_EQ(gGlobals.extrudeFillMode, 2);
    EXPECT_EQ(widget("drawFillObjectColorRadio").state, 1);
    EXPECT_EQ(widget("drawFillShadedRadio").state, 0);
}

// The drag hot keys W and J change settings the panel shows: its boxes follow at once.
TEST_F(DrawSettingsPanelTest, BoxesFollowTheDragHotKeys) {
    gGlobals.extrudeApplyWt = false;
    gGlobals.autoConcatLines = false;
    plugin().updateDrawSettingsLabel();
    plugin().strokeWeightsHotKey();
    EXPECT_EQ(widget("drawApplyWidthsBox").state, 1);
    plugin().autoConcatHotKey();
    EXPECT_EQ(widget("drawConcatenateBox").state, 1);
    plugin().strokeWeightsHotKey();
    EXPECT_EQ(widget("drawApplyWidthsBox").state, 0);
}

// Switching to the default settings asks whether the document's copy goes too: Cancel changes
// nothing, No keeps the document's keys, Yes removes them.
TEST_F(DrawSettingsPanelTest, DocumentOrDefaultSettingsWithTheQuestion) {
    choose("useLocalDrawSettings");
    EXPECT_TRUE(gGlobals.useDocDrawSettings);
    EXPECT_EQ(text("drawSourceLabel"), "Using document draw settings");
    EXPECT_TRUE(flyoutEntry("useLocalDrawSettings").checked);
    EXPECT_TRUE(flyoutEntry("overwriteGlobalSettings").enabled);

    // Each queued answer is used by the next alert. Cancel leaves document settings in use, but
    // the question is still asked.
    app->alerts().queueAnswer(host::AlertAnswer::Cancel);
    choose("useGlobalDrawSettings");
    EXPECT_TRUE(gGlobals.useDocDrawSettings);
    EXPECT_EQ(alerts(), std::vector<std::string>{
                            "Do you want to also delete draw settings stored in the document?"});

    app->alerts().queueAnswer(host::AlertAnswer::No);
    choose("useGlobalDrawSettings");
    EXPECT_FALSE(gGlobals.useDocDrawSettings);
    EXPECT_EQ(text("drawSourceLabel"), "Using default draw settings");
    EXPECT_TRUE(documentHasKey("extrudeFillMode"));

    // Document settings are turned back on, so the Yes answer has a second switch to act on.
    choose("useLocalDrawSettings");
    app->alerts().queueAnswer(host::AlertAnswer::Yes);
    choose("useGlobalDrawSettings");
    EXPECT_FALSE(documentHasKey("extrudeFillMode"));
    // The flyout's checks and enabling are recomputed only before it shows, so this is called
    // before they are read.
    plugin().drawSettingsFlyoutBeforeShow();
    EXPECT_TRUE(flyoutEntry("useGlobalDrawSettings").checked);
    EXPECT_FALSE(flyoutEntry("overwriteGlobalSettings").enabled)
        << "saving as defaults needs document settings in use";
}

} // namespace
