#include "app/script_runner.h"
#include "app/session.h"
#include "tests/support/alert_texts.h"
#include "tests/support/https_server.h"
#include "tests/support/script_session.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class SessionCommandsTest : public kyn::test::ScriptSessionTest {
protected:
    [[nodiscard]] std::string preferencesText() const {
        std::ifstream in(session->pluginPreferencesFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

constexpr const char* kDisplayNotice =
    "Some Windows display settings may not be compatible with Kynetra' Projection panel with "
    "system display scaling set at 125%. If you experience problems with it, please contact "
    "Support at https://www.brevond.example/support/";

TEST_F(SessionCommandsTest, AlertsAreCheckedInOrderByTheirWholeText) {
    // A fresh data folder is a first run: the welcome waits behind the display notice.
    const std::string welcome = "expect alert \"Welcome to Kynetra! \\n\\nPlease note that the "
                                "plugin's About Box has buttons for online documentation and "
                                "support.\"\n";
    EXPECT_EQ(run("clock 60\n" + welcome),
              "test.kyn:1: no answer queued for the alert \"Welcome to Kynetra! \\n\\nPlease note "
              "that the plugin's About Box has buttons for online documentation and support.\": "
              "pressed OK\n"
              "test.kyn:2: expected the alert \"Welcome to Kynetra! \n\nPlease note that the "
              "plugin's About Box has buttons for online documentation and support.\", got \"" +
                  std::string(kDisplayNotice) + "\"\n");
    EXPECT_EQ(
        run("expect alert \"Some Windows display settings\"\n")
            .rfind("test.kyn:1: expected the alert \"Some Windows display settings\", got \"", 0),
        0U)
        << "a part of the text is not enough";
    EXPECT_EQ(run(std::string("expect alert \"") + kDisplayNotice + "\"\n" + welcome +
                  "expect no-alert\n"),
              "");
    EXPECT_EQ(run("expect alert \"more\"\n"),
              "test.kyn:1: expected the alert \"more\", got no alert\n");
}

TEST_F(SessionCommandsTest, PreferencesAreSetWhileStoppedAndComparedByValue) {
    EXPECT_EQ(run("preference copyArt true\n"),
              "test.kyn:1: the plug-in is running (stop it first)\n");
    EXPECT_EQ(run("stop\n"
                  "preference copyArt true\n"
                  "preference snapDist 4.5\n"
                  "preference scaleUnits mm\n"
                  "start\n"
                  "expect preference copyArt true\n"
                  "expect preference snapDist 4.50\n"
                  "expect preference scaleUnits mm\n"
                  "expect preference autoConcatLines true\n"),
              "");
    // A key the file holds keeps its type.
    EXPECT_EQ(run("stop\npreference copyArt 1\n"),
              "test.kyn:2: expected true or false for copyArt, got \"1\"\n");
    EXPECT_EQ(run("preference snapDist near\n"),
              "test.kyn:1: expected a number for snapDist, got \"near\"\n");
    EXPECT_EQ(run("preference scaleUnits \"a\\tb\"\nexpect preference scaleUnits \"a\\tb\"\n"), "");
    EXPECT_EQ(run("preference odd \"a\xff\"\n"),
              "test.kyn:1: expected UTF-8 text, got the byte 0xFF at column 18\n")
        << "bytes that are no UTF-8 never reach the file";
    EXPECT_EQ(run("expect preference snapDist 4.6\n"),
              "test.kyn:1: expected the preference snapDist 4.6, got 4.5\n");
    EXPECT_EQ(run("expect preference nothing 1\n"),
              "test.kyn:1: expected the preference nothing 1, got none\n");

    // The projection menu's texts hold tabs as the plug-in writes them; they survive.
    EXPECT_NE(preferencesText().find("projectionMenuData"), std::string::npos);
    EXPECT_EQ(run("start\nstop\nexpect preference snapDist 4.5\n"), "");

    // A file that is no preferences is never written over.
    std::ofstream(session->pluginPreferencesFile(), std::ios::binary | std::ios::trunc) << "{oops";
    EXPECT_EQ(run("preference copyArt false\n").substr(0, 38),
              "test.kyn:1: the preferences file " +
                  session->pluginPreferencesFile().string().substr(0, 5));
    EXPECT_EQ(preferencesText(), "{oops");
}

// A key the plug-in does not keep is refused with the ones it does: those the first run wrote,
// less the store's own counters. The file stays as it was.
TEST_F(SessionCommandsTest, AnUnknownPreferenceIsRefusedWithThePluginsKeys) {
    std::string text = preferencesText();
    // Texts in the file hold tabs and line breaks as they are; as blanks the file reads as JSON.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    ASSERT_TRUE(file.is_object() && file.contains("Prefs")) << text;
    std::vector<std::string> keys;
    for (const auto& [key, value] : file["Prefs"].items()) {
        if (key != "__vn" && key != "__vs" && key != "SaveCount") {
            keys.push_back(key);
        }
    }
    std::sort(keys.begin(), keys.end());
    std::string listed;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        listed += (i == 0 ? "" : i + 1 == keys.size() ? " and " : ", ") + keys[i];
    }
    ASSERT_EQ(run("stop\n"), "");
    const std::string before = preferencesText();
    EXPECT_EQ(run("preference scaleUnitz in\n"),
              "test.kyn:1: unknown preference \"scaleUnitz\": the plug-in's preferences are " +
                  listed + "\n");
    EXPECT_EQ(run("preference SaveCount 7\n").rfind("test.kyn:1: unknown preference ", 0), 0U);
    EXPECT_EQ(preferencesText(), before);
}

TEST_F(SessionCommandsTest, TheHostVersionIsSetBeforeStart) {
    EXPECT_EQ(run("host-version 24\n"), "test.kyn:1: the plug-in is running (stop it first)\n");
    EXPECT_EQ(run("stop\nhost-version 0\n"),
              "test.kyn:2: expected a major version from 1 to 999, got 0\n");
    EXPECT_EQ(run("host-version 24\nanswer ok\nstart\n"), "");
    EXPECT_EQ(session->app().majorVersion(), 24);
    // Another host version brings its notice once.
    const auto& alerts = session->app().alerts().records();
    const auto notices = std::count_if(alerts.begin(), alerts.end(), [](const auto& a) {
        return a.text.find("you are running version 24") != std::string::npos;
    });
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(run("stop\nstart\n"), "");
    EXPECT_EQ(std::count_if(alerts.begin(), alerts.end(),
                            [](const auto& a) {
                                return a.text.find("you are running version 24") !=
                                       std::string::npos;
                            }),
              1);
}

TEST_F(SessionCommandsTest, StopDuringADragEndsTheGesture) {
    EXPECT_EQ(run("new d\n"
                  "tool \"Kyn Line Tool\"\n"
                  "press 100,100\n"
                  "drag 160,100 steps 2\n"
                  "stop\n"
                  "start\n"
                  "tool \"Kyn Line Tool\"\n"
                  "press 300,300\n"
                  "drag 360,300\n"
                  "release 360,300\n"
                  "expect art-count 2\n"),
              "");
}

TEST_F(SessionCommandsTest, AScriptStartsThePluginBeforeItsFirstCommandThatNeedsIt) {
    session->stop();
    session->startPending = true;
    EXPECT_EQ(run("# set up first\npreference copyArt true\nhost-version 24\n"), "");
    EXPECT_FALSE(session->running());
    // The host-version notice at start takes the answer queued ahead of it.
    EXPECT_EQ(run("answer ok\nnew d\nexpect preference copyArt true\n"), "");
    EXPECT_TRUE(session->running());
    EXPECT_FALSE(session->startPending);
}

// A script run sends nothing: the automatic check of a first run and a press of "Check for
// updates" get the answer of a machine without network, even with the maker's host reachable.
TEST_F(SessionCommandsTest, UpdateChecksNeverReachTheNetwork) {
    kyn::test::TestHttpsServer server;
    ASSERT_TRUE(server.running()) << "the test certificates could not be made";
    server.reply("99.9");
    host::HttpSettings& http = session->app().background().http();
    http.connectTo = {server.connectTo()};
    http.authorityFile = server.authority();
    EXPECT_EQ(run("answer ok\nclock 90\n"), "") << "the welcome takes the ok";
    kyn::test::takeAlertTexts(session->app());
    EXPECT_EQ(run("answer dialog \"About Kynetra\" click aboutCheckUpdates\n"
                  "menu \"About/About Brevond Plugins/Kynetra...\"\n"),
              "");
    ASSERT_TRUE(session->app().background().waitIdle(10.0));
    session->app().deliverBackgroundReplies();
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(kyn::test::takeAlertTexts(session->app()),
              std::vector<std::string>{
                  "Unable to establish internet connection to check for Kynetra plugin update: "
                  "Internet appears to be offline. (Couldn't resolve host name)"});
}

} // namespace
