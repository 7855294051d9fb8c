#include "app/script_runner.h"
#include "app/session.h"
#include "shell/preference_keys.h"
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
#include <utility>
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

// A question of yes, no or cancel takes whichever answer is queued next: ok as Yes, and cancel
// as its Cancel, which leaves the document's settings in use.
TEST_F(SessionCommandsTest, AYesNoCancelQuestionTakesOkAsYesAndEachOtherAnswerAsItsButton) {
    struct Row {
        const char* answer;
        int code;
        const char* source;
    };
    const Row rows[] = {
        {"ok", host::kAlertYes, "Using default draw settings"},
        {"yes", host::kAlertYes, "Using default draw settings"},
        {"no", host::kAlertNo, "Using default draw settings"},
        {"cancel", host::kAlertYesNoCancelCancel, "Using document draw settings"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        EXPECT_EQ(run(std::string("new d\n"
                                  "menu \"Tool Palettes/Kynetra/Kynetra Draw Settings\"\n"
                                  "flyout \"Kynetra Draw Settings\" useLocalDrawSettings\n"
                                  "answer ") +
                      row.answer +
                      "\n"
                      "flyout \"Kynetra Draw Settings\" useGlobalDrawSettings\n"
                      "expect widget \"Kynetra Draw Settings\" drawSourceLabel text \"" +
                      row.source + "\"\n"),
                  "");
        EXPECT_EQ(session->app().alerts().records().back().answer, row.code);
    }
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

// Kinds of preference values by name, from the plug-in's table and from a preferences file.
std::string kindName(qv::PreferenceKind kind) {
    switch (kind) {
    case qv::PreferenceKind::Number:
        return "number";
    case qv::PreferenceKind::Bool:
        return "true or false";
    case qv::PreferenceKind::Text:
        return "text";
    }
    return "unknown kind";
}

std::string kindName(const nlohmann::json& value) {
    return value.is_number()    ? kindName(qv::PreferenceKind::Number)
           : value.is_boolean() ? kindName(qv::PreferenceKind::Bool)
           : value.is_string()  ? kindName(qv::PreferenceKind::Text)
                                : value.type_name();
}

// The plug-in's table of keys is what a first run writes: the same keys with the same kinds,
// less the store's own counters. A key it does not keep is refused with the ones it does, and
// the file stays as it was.
TEST_F(SessionCommandsTest, AnUnknownPreferenceIsRefusedWithThePluginsKeys) {
    std::string text = preferencesText();
    // Texts in the file hold tabs and line breaks as they are; as blanks the file reads as JSON.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    ASSERT_TRUE(file.is_object() && file.contains("Prefs")) << text;
    std::vector<std::pair<std::string, std::string>> written;
    for (const auto& [key, value] : file["Prefs"].items()) {
        if (key != "__vn" && key != "__vs" && key != "SaveCount") {
            written.emplace_back(key, kindName(value));
        }
    }
    std::sort(written.begin(), written.end());
    std::vector<std::pair<std::string, std::string>> table;
    for (const qv::PreferenceKey& entry : qv::kPreferenceKeys) {
        table.emplace_back(entry.key, kindName(entry.kind));
    }
    EXPECT_EQ(table, written);

    std::string listed;
    for (std::size_t i = 0; i < written.size(); ++i) {
        listed += (i == 0 ? "" : i + 1 == written.size() ? " and " : ", ") + written[i].first;
    }
    ASSERT_EQ(run("stop\n"), "");
    const std::string before = preferencesText();
    EXPECT_EQ(run("preference scaleUnitz in\n"),
              "test.kyn:1: unknown preference \"scaleUnitz\": the plug-in's preferences are " +
                  listed + "\n");
    EXPECT_EQ(run("preference SaveCount 7\n").rfind("test.kyn:1: unknown preference ", 0), 0U);
    EXPECT_EQ(preferencesText(), before);
}

// A value takes the kind the plug-in keeps its key as, whether the file holds the key or not,
// or holds it with another kind: a value the plug-in would drop at start is refused, on a first
// run as on any other, and nothing is written.
TEST_F(SessionCommandsTest, APreferenceTakesThePluginsKind) {
    struct Row {
        const char* name;
        const char* file; // the preferences file before the line; nullptr for none
        const char* line;
        const char* error; // empty when the line is taken
        const char* key;
        nlohmann::json stored; // the value the file holds after a line that is taken
    };
    const Row rows[] = {
        {"first run, number",
         nullptr,
         "preference snapDist 5pt",
         "test.kyn:1: expected a number for snapDist, got \"5pt\"\n",
         "snapDist",
         {}},
        {"first run, true or false",
         nullptr,
         "preference copyArt maybe",
         "test.kyn:1: expected true or false for copyArt, got \"maybe\"\n",
         "copyArt",
         {}},
        {"first run, a number for true or false",
         nullptr,
         "preference copyArt 1",
         "test.kyn:1: expected true or false for copyArt, got \"1\"\n",
         "copyArt",
         {}},
        {"first run, a number as text", nullptr, "preference scaleUnits 5", "", "scaleUnits", "5"},
        {"first run, true as text", nullptr, "preference projectionMenuData true", "",
         "projectionMenuData", "true"},
        {"first run, a number", nullptr, "preference snapDist 4.5", "", "snapDist", 4.5},
        {"first run, true", nullptr, "preference copyArt true", "", "copyArt", true},
        {"a file without the key",
         R"({"Prefs":{"scaleUnits":"mm"}})",
         "preference snapDist 5pt",
         "test.kyn:1: expected a number for snapDist, got \"5pt\"\n",
         "snapDist",
         {}},
        {"a file with the key as null",
         R"({"Prefs":{"copyArt":null}})",
         "preference copyArt maybe",
         "test.kyn:1: expected true or false for copyArt, got \"maybe\"\n",
         "copyArt",
         {}},
        {"a file with a number key as text", R"({"Prefs":{"snapDist":"5pt"}})",
         "preference snapDist 7", "", "snapDist", 7},
        {"a file with a true-or-false key as a number",
         R"({"Prefs":{"copyArt":0}})",
         "preference copyArt 1",
         "test.kyn:1: expected true or false for copyArt, got \"1\"\n",
         "copyArt",
         {}},
    };
    ASSERT_EQ(run("stop\n"), "");
    const std::filesystem::path prefsFile = session->pluginPreferencesFile();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(prefsFile);
        if (row.file != nullptr) {
            std::ofstream(prefsFile, std::ios::binary) << row.file;
        }
        EXPECT_EQ(run(std::string(row.line) + "\n"), row.error);
        if (*row.error != '\0') {
            EXPECT_NE(exitCode, 0);
            if (row.file == nullptr) {
                EXPECT_FALSE(std::filesystem::exists(prefsFile));
            } else {
                EXPECT_EQ(preferencesText(), row.file);
            }
            continue;
        }
        const nlohmann::json file = nlohmann::json::parse(preferencesText(), nullptr, false);
        ASSERT_TRUE(file.is_object() && file.contains("Prefs"));
        EXPECT_EQ(file["Prefs"].value(row.key, nlohmann::json()), row.stored);
    }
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
    // The set-up lines run while stopped; the host-version notice at start takes the answer
    // queued ahead of it.
    EXPECT_EQ(run("# set up first\npreference copyArt true\nhost-version 24\nanswer ok\nnew d\n"
                  "expect preference copyArt true\n"),
              "");
    EXPECT_TRUE(session->running());
    EXPECT_FALSE(session->startPending);
    // A script of set-up lines alone starts it after its last line.
    session->stop();
    session->startPending = true;
    EXPECT_EQ(run("preference copyArt false\n# nothing else\n"), "");
    EXPECT_TRUE(session->running());
    EXPECT_EQ(run("expect preference copyArt false\n"), "");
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
