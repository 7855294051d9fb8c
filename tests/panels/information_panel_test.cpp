/*
 * Checks the Information panel through the test host. It covers where each widget sits, how the
 * radios pick between a one-plane summary and a five-column grid, and how the read-out follows the
 * projection, the ruler unit and the open document. It also covers the measurement history dialog,
 * using modal steps queued before the flyout entry opens it. The fixture fixes a projection and
 * five distance/angle pairs, so every read-out can be told apart by its numbers. A second fixture
 * restarts the host with a written preferences file, to see which radio the stored mode checks at
 * construction.
 */
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tests/support/panel_host.h"
#include "tools/measurement.h"

#include "host/application.h"
#include "host/atomic_file.h"
#include "host/widget_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using kyn::Plugin;

constexpr const char* kPanel = "Kynetra Information";

class InformationPanelTest : public kyn::test::PanelHostTest {
protected:
    InformationPanelTest()
        : PanelHostTest(kPanel) {}
    void SetUp() override {
        PanelHostTest::SetUp();
        // The texts go in the order ortho, left, top, right, aux; the summaries below depend on
        // that. For example, Top reads the third pair: "3 in" and 30°.
        plugin().setProjectionFromTiltTurn(35.26439, 45.0);
        kyn::MeasureTexts texts;
        texts.distance = {"1 in", "2 in", "3 in", "4 in", "5 in"};
        texts.angle = {"10\u00b0", "20\u00b0", "30\u00b0", "40\u00b0", "50\u00b0"};
        plugin().setMeasurementTexts(texts);
    }
    // The summary label and the ortho distance field stand in for the two read-outs, the one-plane
    // summary and the grid.
    std::string summary() { return widget("infoTextLabel").text; }
    bool gridShown() { return widget("infoOrthoDistanceField").visible; }
    bool summaryShown() { return widget("infoTextLabel").visible; }
};

// A moved widget is caught here: every widget of the panel at its place, in creation order.
TEST_F(InformationPanelTest, WidgetsStandWhereTheLayoutPutsThem) {
    // There are five columns of width w, each 4 apart. So 6 + 42.4 + 4 = 52.4, and the last column
    // ends at 191.6 + 42.4 = 234, which leaves a 6 margin in the 240-wide panel.
    const double w = 42.4;
    // Rows follow creation order. The summary label lies over the grid's rows; the radio tests
    // show that only one of the two is visible at a time.
    const kyn::test::LayoutRow rows[] = {
        {"infoHeading", {6, 6, 228, 16}},
        {"infoLeftRadio", {6, 24, 54, 18}},
        {"infoTopRadio", {58, 24, 66, 18}},
        {"infoRightRadio", {122, 24, 54, 18}},
        {"infoAuxRadio", {180, 24, 54, 18}},
        {"infoAutoRadio", {6, 42, 54, 18}},
        {"infoOrthoRadio", {58, 42, 54, 18}},
        {"infoAllRadio", {122, 42, 54, 18}},
        {"infoOrthoLabel", {6, 72, w, 16}},
        {"infoOrthoDistanceField", {6, 88, w, 22}},
        {"infoOrthoAngleField", {6, 112, w, 22}},
        {"infoLeftLabel", {52.4, 72, w, 16}},
        {"infoLeftDistanceField", {52.4, 88, w, 22}},
        {"infoLeftAngleField", {52.4, 112, w, 22}},
        {"infoTopLabel", {98.8, 72, w, 16}},
        {"infoTopDistanceField", {98.8, 88, w, 22}},
        {"infoTopAngleField", {98.8, 112, w, 22}},
        {"infoRightLabel", {145.2, 72, w, 16}},
        {"infoRightDistanceField", {145.2, 88, w, 22}},
        {"infoRightAngleField", {145.2, 112, w, 22}},
        {"infoAuxLabel", {191.6, 72, w, 16}},
        {"infoAuxDistanceField", {191.6, 88, w, 22}},
        {"infoAuxAngleField", {191.6, 112, w, 22}},
        {"infoNoteLabel", {6, 140, 228, 28}},
        {"infoTextLabel", {6, 70, 228, 72}},
    };
    // The panel size of 240 by 170 is checked along with the rows.
    expectLayout(240, 170, rows);
    EXPECT_EQ(widget("infoLeftAngleField").tooltip, "This is the angle measured on the left plane");
    EXPECT_TRUE(widget("infoNoteLabel").italic);
}

// Each radio picks the read-out: the grid for All, otherwise one plane's summary.
TEST_F(InformationPanelTest, RadiosChooseTheReadOutAndTheMode) {
    struct Row {
        const char* radio;
        std::int32_t mode;
        const char* summary;
    };
    // The modes are those stored in the globals: Left 2, Top 4, Right 3, Aux 5, Ortho 6. The aux
    // summary names a depth only, with no angle.
    const Row rows[] = {
        {"infoLeftRadio", 2, "Left face, 2 in at 20\u00b0"},
        {"infoTopRadio", 4, "Top face, 3 in at 30\u00b0"},
        {"infoRightRadio", 3, "Right face, 4 in at 40\u00b0"},
        {"infoAuxRadio", 5, "Auxiliary depth 5 in"},
        {"infoOrthoRadio", 6, "Ortho face, 1 in at 10\u00b0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.radio);
        click(row.radio);
        EXPECT_EQ(gGlobals.infoPanelMode, row.mode);
        EXPECT_EQ(summary(), row.summary);
        EXPECT_TRUE(summaryShown());
        EXPECT_FALSE(gridShown());
    }
    // All is mode 1 and swaps the grid in for the summary.
    click("infoAllRadio");
    EXPECT_EQ(gGlobals.infoPanelMode, 1);
    EXPECT_TRUE(gridShown());
    EXPECT_FALSE(summaryShown());
    EXPECT_EQ(summary(), "Ortho face, 1 in at 10\u00b0") << "the hidden summary keeps its text";

    // In Auto the summary follows measureFace. Setting it to the aux face and refreshing gives the
    // aux summary, shown again.
    click("infoAutoRadio");
    plugin().measureFace = kyn::kMeasureAux;
    plugin().updateMeasurementText(false);
    EXPECT_EQ(summary(), "Auxiliary depth 5 in");
    EXPECT_TRUE(summaryShown());
}

TEST_F(InformationPanelTest, ATiltOfZeroNamesTheBottomFace) {
    click("infoTopRadio");
    // With a tilt of 0, the radio, the column caption and the summary all read Bottom, while
    // keeping the top face's values of 3 in at 30°.
    plugin().setProjectionFromTiltTurn(0.0, 45.0);
    plugin().updateMeasurementText(false);
    EXPECT_EQ(widget("infoTopRadio").text, "Bottom");
    EXPECT_EQ(widget("infoTopLabel").text, "Bottom");
    EXPECT_EQ(summary(), "Bottom face, 3 in at 30\u00b0");
}

TEST_F(InformationPanelTest, ARulerChangeRewritesTheDistancesInTheNewUnit) {
    // These fields are set directly to text with no number and to empty text, to see how the ruler
    // conversion treats each.
    plugin().infoDistanceFields[kyn::kMeasureLeft].setText("half");
    plugin().infoDistanceFields[kyn::kMeasureTop].setText("");
    // After the change, distances are rewritten in centimetres: 1 in becomes 2.54 cm and 5 in
    // becomes 12.7 cm. Angle fields keep their text.
    ASSERT_TRUE(app->setRulerUnits(20));
    EXPECT_EQ(widget("infoOrthoDistanceField").text, "2.54 cm");
    EXPECT_EQ(widget("infoLeftDistanceField").text, "0 cm") << "no number counts as 0";
    EXPECT_EQ(widget("infoTopDistanceField").text, "") << "no value stays no value";
    EXPECT_EQ(widget("infoAuxDistanceField").text, "12.7 cm");
    EXPECT_EQ(widget("infoOrthoAngleField").text, "10\u00b0");
}

// The Information widgets follow the document, not the Projection panel's layout.
TEST_F(InformationPanelTest, CompactProjectionLayoutLeavesThePanelAndNoDocumentEmptiesIt) {
    // Compact layout leaves the Information widgets visible with the summary shown.
    plugin().setProjectionPanelLayout(true);
    EXPECT_TRUE(widget("infoAutoRadio").visible);
    EXPECT_TRUE(summaryShown());
    plugin().setProjectionPanelLayout(false);
    EXPECT_FALSE(gridShown()) << "the regular layout does not bring the grid back";

    // Closing the document disables the radios and blanks the ortho-to-right columns, and the
    // history entry turns off.
    ASSERT_TRUE(app->closeDocument());
    EXPECT_FALSE(widget("infoAutoRadio").enabled);
    EXPECT_EQ(widget("infoOrthoDistanceField").text, "");
    EXPECT_EQ(widget("infoRightAngleField").text, "");
    EXPECT_EQ(widget("infoAuxDistanceField").text, "5 in") << "the aux column keeps its text";
    EXPECT_FALSE(plugin().flyouts[Plugin::kInfoFlyout].entries().front().isEnabled());
}

TEST_F(InformationPanelTest, TheHistoryDialogKeepsOrReplacesTheHistory) {
    // The text view and the kit's buttons below it all lie inside the dialog.
    host::WindowRecord& dialog = *app->windows().findWindow("Measurement History");
    const host::WidgetRecord& view = *app->windows().findWidget(dialog, "historyTextView");
    EXPECT_EQ(view.frame, (host::UiFrame{20, 10, 260, 260}));
    for (const std::uint64_t id : dialog.widgets) {
        const host::UiFrame f = app->windows().widget(id)->frame;
        EXPECT_LE(f.y + f.height, dialog.height);
        if (id != view.id) {
            EXPECT_GE(f.y, view.frame.y + view.frame.height) << "a button under the text";
        }
    }
    // One history line is enough to enable the flyout entry once the panels are refreshed.
    plugin().measureHistory.assign("Ortho  1 in @ 0\u00b0\n");
    plugin().refreshPanels();
    ASSERT_TRUE(plugin().flyouts[Plugin::kInfoFlyout].entries().front().isEnabled());
    std::string error;
    // Steps are queued before the dialog opens, and the host plays them once it runs modally:
    // first type into the view, then Cancel.
    app->windows().modalSteps.push_back(
        {"Measurement History", host::ModalStep::Action::Type, "historyTextView", "edited", ""});
    app->windows().modalSteps.push_back(
        {"Measurement History", host::ModalStep::Action::Cancel, "", "", ""});
    ASSERT_TRUE(host::WidgetDriver(*app).chooseFlyoutEntry(window(), "showMeasureHistory", error))
        << error;
    // Cancel keeps the history even though the view was edited, and the view is emptied
    // afterwards.
    EXPECT_EQ(plugin().measureHistory.text(), "Ortho  1 in @ 0\u00b0\n");
    EXPECT_EQ(plugin().historyTextView.text(), "");

    // OK with an empty view replaces the history with nothing. The next refresh then disables the
    // entry.
    app->windows().modalSteps.push_back(
        {"Measurement History", host::ModalStep::Action::Type, "historyTextView", "", ""});
    app->windows().modalSteps.push_back(
        {"Measurement History", host::ModalStep::Action::Ok, "", "", ""});
    ASSERT_TRUE(host::WidgetDriver(*app).chooseFlyoutEntry(window(), "showMeasureHistory", error))
        << error;
    EXPECT_EQ(plugin().measureHistory.text(), "");
    plugin().refreshPanels();
    EXPECT_FALSE(plugin().flyouts[Plugin::kInfoFlyout].entries().front().isEnabled());
}

// The radio of the stored mode is checked at construction; a mode the panel does not know
// leaves Auto.
class InformationPanelStartTest : public kyn::test::PluginHostTest {};

TEST_F(InformationPanelStartTest, TheStoredModeIsCheckedAndAnUnknownOneGivesAuto) {
    struct Row {
        const char* stored;
        const char* checked;
    };
    const Row rows[] = {{"6", "infoOrthoRadio"},
                        {"4", "infoTopRadio"},
                        {"9", "infoAutoRadio"},
                        {"1", "infoAllRadio"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        // Each row restarts the host so that start() reads the preferences file afresh.
        restartHost();
        const std::filesystem::path folder = dir.path() / "userdata" / "Brevond" / "Kynetra 23";
        std::filesystem::create_directories(folder);
        std::string error;
        // The file holds only infoPanelMode. A stored 9 matches no radio and falls back to Auto.
        ASSERT_TRUE(host::writeFileAtomically(
            folder / "Preferences",
            std::string("{\"Prefs\":{\"infoPanelMode\":") + row.stored + "}}", error))
            << error;
        ASSERT_TRUE(start());
        host::WindowRecord* panel = app->windows().findWindow(kPanel);
        ASSERT_NE(panel, nullptr);
        // Counting the checked radios makes sure the stored mode does not leave Auto checked as
        // well.
        int checked = 0;
        for (const std::uint64_t id : panel->widgets) {
            const host::WidgetRecord& w = *app->windows().widget(id);
            if (w.kind == host::WidgetKind::RadioButton && w.state == 1) {
                ++checked;
                EXPECT_EQ(w.name, row.checked);
            }
        }
        EXPECT_EQ(checked, 1);
    }
}

} // namespace
