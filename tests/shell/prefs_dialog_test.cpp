/*
 * Drives the modal preferences dialog in the test host. Each test queues steps that type into,
 * click or close the dialog by widget name, then calls showPrefsDialog. The dialog runs against
 * that queue, and afterwards the test reads gGlobals. The tests cover widget frames, how the
 * stroke width field reads units and bad entries, and which refused entries keep their settings
 * while the valid rest is stored.
 */
#include "shell/globals.h"
#include "shell/prefs.h"
#include "tests/support/settings_windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::gGlobals;
using host::ModalStep;
using kyn::test::SettingsWindowsTest;

// Title by which the dialog's window and widgets are found.
constexpr const char* kPrefs = "Kynetra Preferences";

// The dialog's widgets where its layout puts them, all inside the window.
TEST_F(SettingsWindowsTest, PreferencesDialogLayout) {
    struct Row {
        const char* name;
        double x, y, width;
    };
    // Frames are compared exactly, as x, y and width in window coordinates, with one row per named
    // widget.
    const Row rows[] = {
        {"useRefPts", 16, 16, 308},
        {"rotateEllipses", 16, 40, 308},
        {"copyArt", 16, 64, 308},
        {"helpTextBox", 16, 88, 308},
        {"helpNone", 28, 112, 268},
        {"helpTop", 28, 132, 268},
        {"helpCursor", 28, 152, 268},
        {"helpColorLabel", 46, 173, 40},
        {"helpColor", 88, 172, 30},
        {"helpDim", 140, 175, 60},
        {"snapLabel", 16, 212, 244},
        {"snapDist", 166, 212, 60},
        {"stepDist", 166, 236, 60},
        {"useXhairCursor", 16, 262, 308},
        {"useCADtoolsKyn", 16, 286, 308},
        {"useCADtoolsScale", 16, 310, 308},
        {"scaleRatioLabel", 16, 334, 85},
        {"scaleRatio", 101, 332, 60},
        {"scaleUnits", 101, 358, 180},
        {"strokeWidthLabel", 16, 388, 130},
        {"defaultWt", 146, 386, 60},
        {"useDocDrawSettings", 16, 412, 308},
        {"useDocLightSettings", 16, 436, 308},
        {"useDraggingHotKeys", 16, 460, 308},
    };
    host::WindowRecord* window = app->windows().findWindow(kPrefs);
    ASSERT_NE(window, nullptr);
    for (const Row& row : rows) {
        const host::WidgetRecord* found = widget(kPrefs, row.name);
        ASSERT_NE(found, nullptr) << row.name;
        EXPECT_EQ(found->frame.x, row.x) << row.name;
        EXPECT_EQ(found->frame.y, row.y) << row.name;
        EXPECT_EQ(found->frame.width, row.width) << row.name;
        // Inside the window and above its OK and Cancel buttons.
        EXPECT_LE(found->frame.y + found->frame.height, window->height - 31.0 + 2) << row.name;
    }
    // Renders the laid-out window to prefs.svg.
    drawWindow(kPrefs, "prefs.svg");
}

// The stroke width field: the unit written decides metric strokes, a bare number keeps it, and
// a negative or endless width keeps the previous one.
TEST_F(SettingsWindowsTest, StrokeWidthEntries) {
    struct Case {
        const char* typed;
        bool metricBefore;
        bool metricAfter;
        double width;
    };
    // 2 mm is 2 × 72 / 25.4 ≈ 5.6693 pt and turns metric on, while a pt unit turns it off. A bare
    // 3 keeps the mode, and in metric mode it is read as 3 mm, about 8.504 pt. Negative,
    // overflowing and non-numeric text all leave the width at 0.5.
    const Case cases[] = {
        {"2 mm", false, true, 5.669291338582677},
        {"1.5 pt", true, false, 1.5},
        {"3", false, false, 3.0},
        {"3", true, true, 3.0 * 2.8346456692913384},
        {"-1 pt", false, false, 0.5},
        {"1e999 pt", false, false, 0.5},
        {"wide", false, false, 0.5},
    };
    for (const Case& c : cases) {
        // Each case starts from 0.5, so a refused entry shows up as an unchanged width.
        gGlobals.defaultWt = 0.5;
        gGlobals.useMetricStrokes = c.metricBefore;
        step(kPrefs, ModalStep::Action::Type, "defaultWt", c.typed);
        // Steps must be queued before showPrefsDialog, which consumes them as the dialog runs.
        step(kPrefs, ModalStep::Action::Ok);
        qv::gPrefs->showPrefsDialog();
        EXPECT_EQ(gGlobals.useMetricStrokes, c.metricAfter) << c.typed;
        EXPECT_DOUBLE_EQ(gGlobals.defaultWt, c.width) << c.typed;
    }
    gGlobals.useMetricStrokes = false;
    step(kPrefs, ModalStep::Action::Type, "defaultWt", "2 mm");
    step(kPrefs, ModalStep::Action::Ok);
    qv::gPrefs->showPrefsDialog();
    // After a metric entry, the field's text is the width with its unit.
    EXPECT_EQ(widget(kPrefs, "defaultWt")->text, "2 mm");
}

// An empty ratio is refused once and keeps its value while OK stores the rest; a negative snap
// distance and an endless precision keep theirs.
TEST_F(SettingsWindowsTest, RefusedEntriesKeepTheirSettings) {
    gGlobals.scaleRatio = 48.0;
    gGlobals.snapDist = 2.0;
    gGlobals.stepDist = 0.1;
    gGlobals.useXhairCursor = false;
    // Earlier alerts are drained first so that only this run's messages are compared.
    alerts();
    step(kPrefs, ModalStep::Action::Type, "scaleRatio", "");
    step(kPrefs, ModalStep::Action::Type, "snapDist", "-4");
    step(kPrefs, ModalStep::Action::Click, "useXhairCursor");
    step(kPrefs, ModalStep::Action::Ok);
    qv::gPrefs->showPrefsDialog();
    EXPECT_EQ(gGlobals.scaleRatio, 48.0);
    EXPECT_EQ(gGlobals.snapDist, 2.0);
    EXPECT_TRUE(gGlobals.useXhairCursor);
    // Only the ratio alert appears; the negative snap distance is refused without one.
    EXPECT_EQ(alerts(), std::vector<std::string>{"The scale ratio must be a non-zero number."});

    step(kPrefs, ModalStep::Action::Type, "stepDist", "5");
    // The precision alert appears even though the dialog is cancelled.
    step(kPrefs, ModalStep::Action::Cancel);
    qv::gPrefs->showPrefsDialog();
    EXPECT_EQ(alerts(),
              std::vector<std::string>{"Curve tangent precision must be within 0.001 and 1"});
    // Text that is not a number gives no alert, yet the precision keeps 0.1.
    step(kPrefs, ModalStep::Action::Type, "stepDist", "abc");
    step(kPrefs, ModalStep::Action::Ok);
    qv::gPrefs->showPrefsDialog();
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(gGlobals.stepDist, 0.1);
}

} // namespace
