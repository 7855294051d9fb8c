/*
 * Exercises the window widget commands on the projection and transformation panels that SetUp
 * opens: typing, clicking, double-clicking, choosing, dragging and keys, along with print widgets
 * and the expect widget and expect flyout checks. listed narrows a print widgets listing down to
 * one widget's line, so the listing and the expect checks can be compared for the same popup.
 * Refused lines must produce exact messages that name the window, the widget, and the choices that
 * would have been accepted.
 */
#include "app/script_runner.h"
#include "app/session.h"
#include "tests/support/script_session.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A session with a document open and the Projection and Transformations panels shown.
class WidgetCommandsTest : public kyn::test::ScriptSessionTest {
protected:
    // Both panels are opened by their menu commands before every test, so widget lines can address
    // them by title.
    void SetUp() override {
        ScriptSessionTest::SetUp();
        ASSERT_EQ(run("new d\nmenu \"Tool Palettes/Kynetra/Kynetra Projection\"\n"
                      "menu \"Tool Palettes/Kynetra/Kynetra Transformations\"\n"),
                  "");
    }

    // The line print widgets writes for one widget of the Projection panel.
    std::string listed(const std::string& name) {
        // printed is cleared first, so only this listing is searched.
        printed.str("");
        EXPECT_EQ(run("print widgets \"Kynetra Projection\"\n"), "");
        const std::string all = printed.str();
        // The spaces around the name stop a match inside a longer widget name. For "
        // projPresetPopup " the result runs from the name up to the end of its line, without the
        // leading space. A missing name gives an empty string, and a last line with no newline is
        // cut at the end of the text.
        const auto at = all.find(" " + name + " ");
        return at == std::string::npos ? "" : all.substr(at + 1, all.find('\n', at) - at - 1);
    }
};

// Before any change, the listing shows the popup's first preset text with current 0.
TEST_F(WidgetCommandsTest, TheListingAndTheChecksReadThePresetPopupAlike) {
    EXPECT_EQ(listed("projPresetPopup"),
              "projPresetPopup [6, 184, 176, 22] \"Isometric (30°/30°)\" entries 8 current 0");
    // Axis angles of no preset leave the popup on its blank placeholder.
    EXPECT_EQ(run("widget type \"Kynetra Projection\" projLeftAxisField \"20\"\n"
                  "expect widget \"Kynetra Projection\" projPresetPopup text \"\"\n"
                  "expect widget \"Kynetra Projection\" projPresetPopup value -1\n"),
              "");
    // Once no preset matches, the listing drops the quoted text and shows current -1, which agrees
    // with the value check above.
    EXPECT_EQ(listed("projPresetPopup"), "projPresetPopup [6, 184, 176, 22] entries 8 current -1");
}

// A double click on the Left caption brings in the angle measured last: two widget click
// lines are two single clicks, a widget double-click line is one double click.
TEST_F(WidgetCommandsTest, OnlyADoubleClickLineMakesACaptionsDoubleClick) {
    // The measured angle is written straight into the Information window's widget record, so the
    // double click below has a known value to bring in.
    host::WindowModel& windows = session->app().windows();
    host::WindowRecord* info = windows.findWindow("Kynetra Information");
    ASSERT_NE(info, nullptr);
    host::WidgetRecord* measured = windows.findWidget(*info, "infoOrthoAngleField");
    ASSERT_NE(measured, nullptr);
    measured->text = "140°";
    // The two single clicks leave the Left axis field at 30°; only the double-click line changes
    // it, and it becomes 40°.
    EXPECT_EQ(run("widget click \"Kynetra Projection\" Left\n"
                  "widget click \"Kynetra Projection\" Left\n"
                  "expect widget \"Kynetra Projection\" projLeftAxisField text \"30°\"\n"
                  "widget double-click \"Kynetra Projection\" Left\n"
                  "expect widget \"Kynetra Projection\" projLeftAxisField text \"40°\"\n"),
              "");
}

TEST_F(WidgetCommandsTest, RefusalsNameTheWindowTheWidgetAndTheChoices) {
    // error leaves out the "test.kyn:1: " prefix and the final newline, because the loop below
    // adds them.
    struct Row {
        const char* name;
        const char* line;
        std::string error;
    };
    // The messages print the window title inside quotes.
    const std::string panel = "\"Kynetra Projection\"";
    // Widgets can also be named by their caption: Left, Tilt and Release resolve to the widgets
    // that the messages name. An unquoted #5 starts a comment, so that line ends before any widget
    // name.
    const Row rows[] = {
        {"a label is no field", "widget type \"Kynetra Projection\" Left \"20\"",
         "the label leftAxisCaption \"Left\" of " + panel +
             " is no field; the fields there are projTurnField, projTiltField, "
             "projLeftAxisField and projRightAxisField"},
        {"unknown widget", "widget type \"Kynetra Projection\" projTitlField \"20\"",
         panel + " has no widget \"projTitlField\"; its widgets are projPreview, projTiltDial, "
                 "projTurnDial, faceBox, projTopLeftButton, projTopRightButton, projLeftButton, "
                 "projRightButton, spatialBox, turnCaption, tiltCaption, projTurnField, "
                 "projTiltField, axesBox, leftAxisCaption, rightAxisCaption, projLeftAxisField, "
                 "projRightAxisField, projCompactReadout, optionsBox, projRefPointsToggle, "
                 "projAlwaysCopyToggle, projRotateEllipsesToggle, projDrawSettingsToggle, "
                 "projPresetPopup, savePresetIcon and deletePresetIcon"},
        {"no such entry", "widget choose \"Kynetra Projection\" projPresetPopup Nope",
         "the popup menu projPresetPopup of " + panel +
             " has no entry \"Nope\"; its entries are \"Isometric (30°/30°)\", \"Dimetric "
             "(15°/15°)\", \"Dimetric (15°/45°)\", \"Trimetric (25°/35°)\", \"Off axis right\", "
             "\"Off axis left\", \"Tilt-turn 30/30\" and \"Isometric below (-30°/-30°)\""},
        {"only custom widgets drag", "widget drag \"Kynetra Projection\" Tilt 0,0 5,5",
         "the text field projTiltField of " + panel +
             " takes no drag; the custom widgets there do: projPreview, projTiltDial and "
             "projTurnDial"},
        {"disabled", "widget click \"Kynetra Transformations\" Release",
         "the button xformReleaseButton \"Release\" of \"Kynetra Transformations\" is disabled"},
        {"unknown key", "widget key \"Kynetra Projection\" Tilt Space",
         "not a key of the windows: \"Space\" (they take Tab, Enter and Escape)"},
        {"nothing to choose", "widget choose \"Kynetra Projection\" Tilt 3",
         "the text field projTiltField of " + panel +
             " has nothing to choose; popup menus, lists, sliders and colour wells do"},
        {"state", "expect widget \"Kynetra Projection\" Tilt disabled",
         "expected the widget disabled, but it is enabled (text field projTiltField [162, 34, "
         "65, 22] \"35.26439°\" tip \"Enter a vlue for the tilt setting\")"},
        {"flyout entry state", "expect flyout \"Kynetra Projection\" panelCompact checked",
         "expected the flyout entry \"panelCompact\" checked, but it is enabled and unchecked"},
        {"drag steps", "widget drag \"Kynetra Projection\" projTurnDial 0,0 5,5 0",
         "expected 1 to 10000 drag steps, got 0"},
        {"ui scale", "ui-scale 9", "expected a UI scale factor above 0 and at most 8, got 9"},
        {"#N unquoted starts a comment", "widget click \"Kynetra Projection\" #5",
         "expected a widget name, text or \"#N\", got the end of the line"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(run(std::string(row.line) + "\n"), "test.kyn:1: " + row.error + "\n");
    }
    // Projection alone matches no window title.
    const std::string missing = run("print widgets Projection\n");
    // Only the part before the first comma is compared exactly; after that, the projection panel
    // only has to appear somewhere in the comma-separated list of windows.
    EXPECT_EQ(missing.substr(0, missing.find(',')),
              "test.kyn:1: no panel or dialog \"Projection\"; the windows are \"Update Kynetra\"")
        << missing;
    EXPECT_NE(missing.find(", " + panel + ", "), std::string::npos) << missing;
}

} // namespace
