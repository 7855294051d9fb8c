#include "shell/cadtools_blocks.h"
#include "shell/globals.h"
#include "shell/prefs.h"
#include "tests/support/settings_windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using ::gGlobals;
using host::ModalStep;
using kyn::test::SettingsWindowsTest;

constexpr const char* kPrefs = "Kynetra Preferences";

// The dialog's widgets where its layout puts them, all inside the window.
TEST_F(SettingsWindowsTest, PreferencesDialogLayout) {
    struct Row {
        const char* name;
        double x, y, width;
    };
    const Row rows[] = {
        {"useRefPts", 16, 16, 308},       {"rotateEllipses", 16, 40, 308},
        {"copyArt", 16, 64, 308},         {"helpTextBox", 16, 88, 308},
        {"helpNone", 28, 112, 268},       {"helpTop", 28, 132, 268},
        {"helpCursor", 28, 152, 268},     {"helpColorLabel", 46, 173, 40},
        {"helpColor", 88, 172, 30},       {"helpDim", 140, 175, 60},
        {"snapLabel", 16, 212, 244},      {"snapDist", 166, 212, 60},
        {"stepDist", 166, 236, 60},       {"useXhairCursor", 16, 262, 308},
        {"useCADtoolsKyn", 16, 286, 308}, {"useCADtoolsScale", 16, 310, 308},
        {"scaleRatioLabel", 16, 334, 85}, {"scaleRatio", 101, 332, 60},
        {"scaleUnits", 101, 358, 180},    {"strokeWidthLabel", 16, 388, 130},
        {"defaultWt", 146, 386, 60},      {"useDocDrawSettings", 16, 412, 308},
        {"useDocLightSettings", 16, 436, 308}, {"useDraggingHotKeys", 16, 460, 308},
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
        gGlobals.defaultWt = 0.5;
        gGlobals.useMetricStrokes = c.metricBefore;
        step(kPrefs, ModalStep::Action::Type, "defaultWt", c.typed);
        step(kPrefs, ModalStep::Action::Ok);
        qv::gPrefs->showPrefsDialog();
        EXPECT_EQ(gGlobals.useMetricStrokes, c.metricAfter) << c.typed;
        EXPECT_DOUBLE_EQ(gGlobals.defaultWt, c.width) << c.typed;
    }
    gGlobals.useMetricStrokes = false;
    step(kPrefs, ModalStep::Action::Type, "defaultWt", "2 mm");
    step(kPrefs, ModalStep::Action::Ok);
    qv::gPrefs->showPrefsDialog();
    EXPECT_EQ(widget(kPrefs, "defaultWt")->text, "2 mm");
}

// An empty ratio is refused once and keeps its value while OK stores the rest; a negative snap
// distance and an endless precision keep theirs.
TEST_F(SettingsWindowsTest, RefusedEntriesKeepTheirSettings) {
    gGlobals.scaleRatio = 48.0;
    gGlobals.snapDist = 2.0;
    gGlobals.stepDist = 0.1;
    gGlobals.useXhairCursor = false;
    alerts();
    step(kPrefs, ModalStep::Action::Type, "scaleRatio", "");
    step(kPrefs, ModalStep::Action::Type, "snapDist", "-4");
    step(kPrefs, ModalStep::Action::Click, "useXhairCursor");
    step(kPrefs, ModalStep::Action::Ok);
    qv::gPrefs->showPrefsDialog();
    EXPECT_EQ(gGlobals.scaleRatio, 48.0);
    EXPECT_EQ(gGlobals.snapDist, 2.0);
    EXPECT_TRUE(gGlobals.useXhairCursor);
    EXPECT_EQ(alerts(), std::vector<std::string>{"The scale ratio must be a non-zero number."});

    step(kPrefs, ModalStep::Action::Type, "stepDist", "5");
    step(kPrefs, ModalStep::Action::Cancel);
    qv::gPrefs->showPrefsDialog();
    EXPECT_EQ(alerts(),
              std::vector<std::string>{"Curve tangent precision must be within 0.001 and 1"});
    step(kPrefs, ModalStep::Action::Type, "stepDist", "abc");
    step(kPrefs, ModalStep::Action::Ok);
    qv::gPrefs->showPrefsDialog();
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(gGlobals.stepDist, 0.1);
}

// The three reply blocks encoded and read back, and each way a reply is refused.
TEST(CadToolsBlocks, ReadWhatWasWrittenAndRefuseTheRest) {
    const kyn::CadToolsVersion version =
        kyn::decodeVersionBlock(kyn::encodeVersionBlock(true, 11, 1, 2));
    EXPECT_TRUE(version.canExport);
    EXPECT_EQ(version.number, 110102);
    EXPECT_FALSE(kyn::decodeVersionBlock(std::vector<std::uint8_t>(47, 1)).canExport);

    kyn::CadToolsSettings sent;
    sent.scaleName = "1/4\" = 1'";
    sent.cadScaleFactor = 1.0 / 48.0;
    sent.scaleUnit1 = "in";
    sent.scaleSeparator = "=";
    sent.scaleUnit2 = "ft";
    sent.viewName = "Dimetric";
    sent.viewRotation = 30.0;
    sent.viewTilt = 20.0;
    sent.viewScaler1 = 0.5;
    kyn::CadToolsSettings got;
    ASSERT_TRUE(kyn::decodeScaleBlock(kyn::encodeScaleBlock(sent), got));
    EXPECT_EQ(got.scaleName, sent.scaleName);
    EXPECT_EQ(got.cadScaleFactor, sent.cadScaleFactor);
    EXPECT_EQ(got.scaleSeparator, "=");
    EXPECT_EQ(got.scaleUnit2, "ft");
    // Version 11.1.5 sends no scalers: they stay as they were.
    ASSERT_TRUE(kyn::decodeViewBlock(kyn::encodeViewBlock(sent), 110105, got));
    EXPECT_EQ(got.viewName, "Dimetric");
    EXPECT_EQ(got.viewTilt, 20.0);
    EXPECT_EQ(got.viewScaler1, 0.8165);
    ASSERT_TRUE(kyn::decodeViewBlock(kyn::encodeViewBlock(sent), 110106, got));
    EXPECT_EQ(got.viewScaler1, 0.5);

    // An unterminated name is read up to the next field only.
    std::vector<std::uint8_t> view = kyn::encodeViewBlock(sent);
    std::fill(view.begin() + 41, view.begin() + 1072, std::uint8_t{'A'});
    ASSERT_TRUE(kyn::decodeViewBlock(view, 110106, got));
    EXPECT_EQ(got.viewName.size(), 1031U);

    struct Refused {
        const char* what;
        double factor;
        double tilt;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const Refused& r : {Refused{"zero factor", 0.0, 1.0}, Refused{"negative", -2.0, 1.0},
                             Refused{"nan factor", nan, 1.0}, Refused{"inf factor", inf, 1.0}}) {
        kyn::CadToolsSettings bad = sent;
        bad.cadScaleFactor = r.factor;
        kyn::CadToolsSettings kept;
        EXPECT_FALSE(kyn::decodeScaleBlock(kyn::encodeScaleBlock(bad), kept)) << r.what;
        EXPECT_EQ(kept.cadScaleFactor, 1.0) << r.what;
    }
    for (const double tilt : {nan, inf}) {
        kyn::CadToolsSettings bad = sent;
        bad.viewTilt = tilt;
        kyn::CadToolsSettings kept;
        EXPECT_FALSE(kyn::decodeViewBlock(kyn::encodeViewBlock(bad), 110106, kept));
        EXPECT_EQ(kept.viewTilt, 35.26439);
    }
    // A view is taken within the limits the Projection panel holds typed values to: tilt
    // -89..89, turn (90 - rotation) 0..90.
    struct Limit {
        double tilt;
        double rotation;
        bool taken;
    };
    for (const Limit l : {Limit{89.0, 0.0, true}, Limit{-89.0, 90.0, true},
                          Limit{89.5, 45.0, false}, Limit{-90.0, 45.0, false},
                          Limit{1e308, 45.0, false}, Limit{20.0, 90.5, false},
                          Limit{20.0, -1.0, false}, Limit{20.0, 1e308, false}}) {
        kyn::CadToolsSettings edge = sent;
        edge.viewTilt = l.tilt;
        edge.viewRotation = l.rotation;
        kyn::CadToolsSettings kept;
        EXPECT_EQ(kyn::decodeViewBlock(kyn::encodeViewBlock(edge), 110106, kept), l.taken)
            << l.tilt << ", " << l.rotation;
        EXPECT_EQ(kept.viewTilt, l.taken ? l.tilt : 35.26439) << l.tilt << ", " << l.rotation;
    }
    std::vector<std::uint8_t> noScale = kyn::encodeScaleBlock(sent);
    noScale[48] = 0;
    EXPECT_FALSE(kyn::decodeScaleBlock(noScale, got));
    EXPECT_FALSE(kyn::decodeViewBlock(std::vector<std::uint8_t>(100, 1), 110106, got));
}

} // namespace
