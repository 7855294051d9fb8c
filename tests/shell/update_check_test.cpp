#include "shell/prefs.h"
#include "tests/support/https_server.h"
#include "tests/support/settings_windows.h"

#include "host/application.h"
#include "kit/callback.h"
#include "kit/date.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using host::ModalStep;
using kyn::test::SettingsWindowsTest;

// The update check against an HTTPS server on the loopback address that presents a
// certificate of the test authority for the maker's host.
class UpdateCheckTest : public SettingsWindowsTest {
protected:
    void SetUp() override {
        SettingsWindowsTest::SetUp();
        ASSERT_TRUE(server.running()) << "the test certificates could not be made";
        host::HttpSettings& http = app->background().http();
        http.connectTo = {server.connectTo()};
        http.authorityFile = server.authority();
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
        const char* shown;  // the dialog's message, empty when it does not open
        const char* queued; // the queued message, empty when none
    };
    const Case cases[] = {
        {"23.3", false, "Kynetra update available: 23.3", ""},
        {"23.3", true, "Kynetra update available: 23.3", ""},
        {"23.274", false, "", ""},
        {"23.274", true, "Your Kynetra plugin is up to date.", ""},
        {"  23.2741 <html>", false, "Kynetra update available: 23.2741", ""},
        {"-1", false, "", "This version of Kynetra is not currently supported."},
        {"-1", true, "Your Kynetra plugin is up to date.", ""},
        {"0", false, "",
         "The plugin Kynetra is not currently listed. Please contact "
         "support@brevond.example."},
        {"<html>", false, "",
         "The plugin Kynetra is not currently listed. Please contact "
         "support@brevond.example."},
        {"", false, "", ""},
        {"", true, "",
         "Software update check for Kynetra plugin failed. Please check "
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
        {"refused",
         [&] {
             http.connectTo = {std::string(kyn::test::kMakerHost) +
                               ":443:127.0.0.1:" + std::to_string(kyn::test::closedLoopbackPort())};
         },
         "Internet appears to be offline."},
        {"slow",
         [&] {
             server.slow();
             http.timeoutSeconds = 0.3;
         },
         "did not answer in time"},
        {"huge",
         [&] {
             server.huge(1U << 20U);
             http.maxReplyBytes = 4096;
         },
         "larger than 4096"},
        {"unverified", [&] { http.connectTo = {stranger.connectTo()}; }, "certificate"},
    };
    for (const Case& c : cases) {
        for (const bool manual : {false, true}) {
            http = host::HttpSettings{};
            http.connectTo = {trusted};
            http.authorityFile = server.authority();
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
    app.reset(); // shuts the plug-in down with the request in flight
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
    const Case cases[] = {{"200", 180, true},
                          {"0", 1, false},
                          {"45.9", 45, true},
                          {"1e999", 30, false},
                          {"soon", 30, false}};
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

} // namespace
