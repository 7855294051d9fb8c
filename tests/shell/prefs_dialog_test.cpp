#include "shell/about.h"
#include "shell/cadtools_blocks.h"
#include "shell/globals.h"
#include "shell/prefs.h"
#include "tests/support/https_server.h"
#include "tests/support/settings_windows.h"

#include "host/application.h"
#include "kit/callback.h"
#include "kit/date.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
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

// The update check against an HTTPS server on the loopback address that presents a
// certificate of the test authority for the maker's host.
class UpdateCheckTest : public SettingsWindowsTest {
protected:
    void SetUp() override {
        SettingsWindowsTest::SetUp();
        ASSERT_TRUE(server.running()) << "the test certificates could not be made";
        host::HttpSettings& http = app->background().http();
        http.connectTo = {server.connectTo()};
        http.authorityFile = kyn::test::testCertificates().authority;
        http.timeoutSeconds = 5.0;
        qv::gPrefs->showQueuedMessages();
        alerts();
    }
    // Lets the request in flight finish and delivers its reply on this thread.
    void settle() {
        ASSERT_TRUE(app->background().waitIdle(10.0));
        app->deliverBackgroundReplies();
    }
    void check(bool manual) {
        qv::gPrefs->checkForUpdate(manual);
        settle();
    }

    kyn::test::TestHttpsServer server;
};

// The reply table, automatic and manual, over a real request.
TEST_F(UpdateCheckTest, Replies) {
    struct Case {
        const char* reply;
        bool manual;
        const char* shown;   // the dialog's message, empty when it does not open
        const char* queued;  // the queued message, empty when none
    };
    const Case cases[] = {
        {"23.3", false, "Kynetra update available: 23.3", ""},
        {"23.3", true, "Kynetra update available: 23.3", ""},
        {"23.274", false, "", ""},
        {"23.274", true, "Your Kynetra plugin is up to date.", ""},
        {"  23.2741 <html>", false, "Kynetra update available: 23.2741", ""},
        {"-1", false, "", "This version of Kynetra is not currently supported."},
        {"-1", true, "Your Kynetra plugin is up to date.", ""},
        {"0", false, "", "The plugin Kynetra is not currently listed. Please contact "
                         "support@brevond.example."},
        {"<html>", false, "", "The plugin Kynetra is not currently listed. Please contact "
                              "support@brevond.example."},
        {"", false, "", ""},
        {"", true, "", "Software update check for Kynetra plugin failed. Please check "
                       "www.brevond.example web site for a product update, then contact "
                       "support@brevond.example if this problem persists."},
    };
    host::WindowRecord* dialog = app->windows().findWindow("Update Kynetra");
    ASSERT_NE(dialog, nullptr);
    for (const Case& c : cases) {
        server.reply(c.reply);
        const int shownBefore = dialog->timesShown;
        check(c.manual);
        EXPECT_EQ(server.lastRequestLine(), "GET /check/currentversion.php?p=KYNT23 HTTP/1.1");
        EXPECT_EQ(dialog->timesShown - shownBefore, *c.shown != '\0' ? 1 : 0) << c.reply;
        if (*c.shown != '\0') {
            EXPECT_EQ(widget("Update Kynetra", "updateMessage")->text, c.shown);
        }
        EXPECT_EQ(alerts(), *c.queued != '\0' ? std::vector<std::string>{c.queued}
                                               : std::vector<std::string>{})
            << c.reply;
    }
    EXPECT_EQ(server.requestCount(), static_cast<int>(std::size(cases)));
}

// Every failure of the request: a manual check says why, an automatic one stays silent.
TEST_F(UpdateCheckTest, FailuresAreReportedOnManualChecksOnly) {
    const std::string prefix =
        "Unable to establish internet connection to check for Kynetra plugin update: ";
    kyn::test::TestHttpsServer stranger(false);
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* said;
    };
    host::HttpSettings& http = app->background().http();
    const std::string trusted = server.connectTo();
    const Case cases[] = {
        {"server error", [&] { server.status(500); }, "status 500"},
        // A redirection with nowhere to go is no reply, whatever its body says.
        {"moved, no place", [&] { server.status(301, "99.9"); }, "status 301"},
        {"found, no place", [&] { server.status(302, "99.9"); }, "status 302"},
        {"refused", [&] {
             http.connectTo = {std::string(kyn::test::kMakerHost) + ":443:127.0.0.1:" +
                               std::to_string(kyn::test::closedLoopbackPort())};
         }, "Internet appears to be offline."},
        {"slow", [&] { server.slow(); http.timeoutSeconds = 0.3; }, "did not answer in time"},
        {"huge", [&] { server.huge(1U << 20U); http.maxReplyBytes = 4096; }, "larger than 4096"},
        {"unverified", [&] { http.connectTo = {stranger.connectTo()}; }, "certificate"},
    };
    for (const Case& c : cases) {
        for (const bool manual : {false, true}) {
            http = host::HttpSettings{};
            http.connectTo = {trusted};
            http.authorityFile = kyn::test::testCertificates().authority;
            server.reply("23.9");
            c.arrange();
            check(manual);
            const std::vector<std::string> said = alerts();
            if (!manual) {
                EXPECT_TRUE(said.empty()) << c.what;
                continue;
            }
            ASSERT_EQ(said.size(), 1U) << c.what;
            EXPECT_EQ(said[0].rfind(prefix, 0), 0U) << said[0];
            EXPECT_NE(said[0].find(c.said), std::string::npos) << said[0];
        }
        EXPECT_FALSE(qv::gPrefs->pendingRequest) << c.what;
    }
    EXPECT_EQ(app->windows().findWindow("Update Kynetra")->timesShown, 0);
}

// One check at a time: a second start while one is in flight is not made, the first one's
// reply is handled as its own (reported when either start was manual), and a plug-in that goes
// while a request hangs hears nothing.
TEST_F(UpdateCheckTest, OneCheckAtATime) {
    server.reply("23.3");
    qv::qvPrefs& prefs = *qv::gPrefs;
    prefs.checkForUpdate(true);
    prefs.checkForUpdate(false);
    settle();
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_EQ(widget("Update Kynetra", "updateMessage")->text, "Kynetra update available: 23.3");
    EXPECT_FALSE(prefs.manualCheck);

    server.status(500);
    prefs.checkForUpdate(false);
    prefs.checkForUpdate(true);
    settle();
    EXPECT_EQ(server.requestCount(), 2);
    const std::vector<std::string> said = alerts();
    ASSERT_EQ(said.size(), 1U) << "the pending automatic check was made manual";
    EXPECT_NE(said[0].find("status 500"), std::string::npos) << said[0];
    EXPECT_FALSE(prefs.manualCheck);

    server.slow();
    prefs.checkForUpdate(true);
    ASSERT_TRUE(prefs.pendingRequest);
    app.reset();  // shuts the plug-in down with the request in flight
}

// The automatic check asks 90 seconds after start-up when checks are on and due, once.
TEST_F(UpdateCheckTest, AutomaticCheckRunsOnTheHostClock) {
    server.reply("23.3");
    qv::qvPrefs& prefs = *qv::gPrefs;
    for (const bool on : {false, true}) {
        prefs.autoCheckDone = false;
        prefs.autoVCheck = on;
        prefs.vCheckIsDue = true;
        prefs.scheduleCallback(
            hdi::core::__Callback<qv::qvBasePrefs>(&prefs, &qv::qvBasePrefs::autoUpdateCheck),
            qv::kAutoUpdateCheckDelay);
        app->advanceClock(89.0);
        settle();
        EXPECT_EQ(server.requestCount(), 0);
        app->advanceClock(1.0);
        settle();
        EXPECT_EQ(server.requestCount(), on ? 1 : 0);
    }
    EXPECT_EQ(app->windows().findWindow("Update Kynetra")->timesShown, 1);
    EXPECT_EQ(prefs.vCheckDue,
              (hdi::core::Date::current() + hdi::core::Duration::fromDays(prefs.vCheckFreq))
                  .format("Y-m-d"));
}

// The frequency field: held to 1 to 180 before it is cut, a letter refused; the download asks
// for the file's address and then opens it in the browser, with "_beta" twice under Alt.
TEST_F(UpdateCheckTest, FrequencyAndDownload) {
    struct Case {
        const char* typed;
        int frequency;
        bool warned;
    };
    const Case cases[] = {{"200", 180, true}, {"0", 1, false}, {"45.9", 45, true},
                          {"1e999", 30, false}, {"soon", 30, false}};
    qv::qvPrefs& prefs = *qv::gPrefs;
    for (const Case& c : cases) {
        prefs.freqField.setText(c.typed);
        prefs.notNowClicked();
        EXPECT_EQ(prefs.vCheckFreq, c.frequency) << c.typed;
        EXPECT_EQ(!alerts().empty(), c.warned) << c.typed;
    }
    // A letter typed into the field is refused.
    step("Update Kynetra", ModalStep::Action::Type, "vCheckFreq", "x");
    server.reply("23.3");
    check(true);
    EXPECT_EQ(widget("Update Kynetra", "vCheckFreq")->text, prefs.freqText);
    EXPECT_NE(prefs.freqText, "x");

    const std::string site = "https://www.brevond.example/software/plugins/";
    struct Download {
        int keys;
        const char* path;
    };
    for (const Download d : {Download{0, "win/Kynetra23-27x64.zip"},
                             Download{2, "win_beta/Kynetra23-27x64_beta.zip"}}) {
        app->setMajorVersion(27);
        app->setModifierKeys(d.keys);
        server.reply("PK\x03\x04 not to be run");
        prefs.getUpdateClicked();
        app->setModifierKeys(0);
        settle();
        EXPECT_EQ(server.lastRequestLine(),
                  "GET /software/plugins/" + std::string(d.path) + " HTTP/1.1");
        ASSERT_FALSE(app->openedAddresses().empty());
        EXPECT_EQ(app->openedAddresses().back(), site + d.path);
        EXPECT_FALSE(prefs.downloadRequest);
    }
    drawWindow("Update Kynetra", "update.svg");
}

// The help panel's layout at 400 x 300, its history, and which pages go to the browser.
TEST_F(SettingsWindowsTest, HelpPanel) {
    qv::About& about = *qv::gAbout;
    about.helpPanel.setSize(hdi::core::Size{400.0, 300.0});
    about.helpPanelResized();
    const host::WidgetRecord* view = widget("Kynetra Help", "helpWebView");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->frame.width, 400.0);
    EXPECT_EQ(view->frame.height, 264.0);
    EXPECT_EQ(widget("Kynetra Help", "helpOpenInBrowser")->frame.x, 176.0);
    EXPECT_EQ(widget("Kynetra Help", "helpClose")->frame.x, 314.0);
    EXPECT_EQ(widget("Kynetra Help", "helpBack")->frame.y, 270.0);
    drawWindow("Kynetra Help", "help.svg");

    about.logoClicked();
    EXPECT_EQ(about.helpWebView.currentURL(), qv::About::kGettingStartedAddress);
    about.helpWebView.loadURL("https://www.brevond.example/documentation/kynetra-docs/tools/");
    about.backClicked();
    EXPECT_EQ(about.helpWebView.currentURL(), qv::About::kGettingStartedAddress);
    about.forwardClicked();
    about.openInBrowserClicked();
    ASSERT_EQ(app->openedAddresses().size(), 1U);
    EXPECT_EQ(app->openedAddresses()[0],
              "https://www.brevond.example/documentation/kynetra-docs/tools/");
    about.helpWebView.loadURL("file:///etc/passwd");
    about.openInBrowserClicked();
    EXPECT_EQ(app->openedAddresses().size(), 1U);
    drawWindow("About Kynetra", "about.svg");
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
