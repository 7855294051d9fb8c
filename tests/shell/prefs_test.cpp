/*
 * Checks the preferences file that the plugin keeps under the host's user data folder. It covers
 * the defaults written on a first start in their exact text layout, how stored members are read
 * back and forced into their ranges, the welcome and queued messages, and where the preferences
 * menu item goes. It also covers a file that is unreadable, one that cannot be copied, and a
 * missing folder. The fixture fixes the host's start date, writes hand-made files before start,
 * and stop() finishes the life cycle so the shut-down saves run. fileWith rebuilds the bytes the
 * plugin writes, so whole files can be compared.
 */
#include "shell/globals.h"
#include "shell/prefs.h"
#include "tests/support/near.h"
#include "tests/support/plugin_host.h"
#include "tests/support/temp_folder.h"

#include "host/application.h"
#include "host/menu_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using kyn::test::isNear;
using kyn::test::readFile;
using kyn::test::writeFile;

// Text of the welcome alert shown sixty seconds after a first start.
constexpr const char* kWelcome = "Welcome to Kynetra! \n\nPlease note that the plugin's About Box "
                                 "has buttons for online documentation and support.";

// Every key of the preferences file with its default as the file writes it, in the order the
// keys are registered; vCheckDue defaults to the host's today, 2023-08-25 in these tests.
const std::vector<std::pair<std::string, std::string>> kDefaults = {
    {"vCheckDue", "\"2023-08-25\""},
    {"vCheckFreq", "30"},
    {"autoVCheck", "true"},
    {"useHelpText", "true"},
    {"useHelpTextPanel", "false"},
    {"snapDist", "3"},
    {"stepDist", "0.1"},
    {"useDraggingHotKeys", "true"},
    {"useRefPts", "true"},
    {"rotateEllipses", "true"},
    {"copyArt", "false"},
    {"compactProjPanel", "false"},
    {"useXhairCursor", "false"},
    {"projectionMenuData", "\"\""},
    {"useMetricStrokes", "false"},
    {"stylizeProjection", "false"},
    {"infoPanelMode", "0"},
    {"showLightOptions", "true"},
    {"useCADtoolsKyn", "false"},
    {"useCADtoolsScale", "false"},
    {"useClockwiseTurn", "false"},
    {"useDocDrawSettings", "true"},
    {"useDocLightSettings", "true"},
    {"scaleUnits", "\"\""},
    {"scaleRatio", "1"},
    {"lightTilt", "20"},
    {"lightTurn", "-30"},
    {"lightIntensity", "0.9"},
    {"ambientIntensity", "0.75"},
    {"backLightIntensity", "0.15"},
    {"extrudeFillMode", "2"},
    {"extrudeBackFaces", "false"},
    {"extrudeSeparateSegments", "false"},
    {"defaultWt", "0.5"},
    {"extrudeApplyWt", "false"},
    {"extrudeOutlineWt", "0.75"},
    {"extrudeDetailWt", "0.25"},
    {"useVariedWidth", "true"},
    {"autoConcatLines", "true"},
};

// The file in its binding layout: members in byte order of their keys, CR LF, TABs.
std::string fileWith(std::vector<std::pair<std::string, std::string>> members, int saveCount) {
    // Every saved file carries these three bookkeeping members besides the settings.
    members.emplace_back("SaveCount", std::to_string(saveCount));
    members.emplace_back("__vn", "0");
    members.emplace_back("__vs", "\"\"");
    // std::sort on pairs orders them by key compared as bytes. SaveCount sorts first, then __vn
    // and __vs, because '_' falls between upper and lower case letters, and then the lowercase
    // keys.
    std::sort(members.begin(), members.end());
    // Tabs nest Prefs one level deep and its members two. Each line ends in CR LF, and there is no
    // space after a colon.
    std::string text = "{\r\n\t\"Prefs\":\r\n\t{\r\n";
    for (std::size_t i = 0; i < members.size(); ++i) {
        text += "\t\t\"" + members[i].first + "\":" + members[i].second;
        // Every member but the last ends with a comma.
        text += i + 1 < members.size() ? ",\r\n" : "\r\n";
    }
    // The closing brace has no line end after it.
    return text + "\t}\r\n}";
}

// A hand-written file holding only the given members of "Prefs".
std::string handFile(const std::string& members) {
    // Compact, with no line breaks; reading accepts this form as well as the written layout.
    return "{\"Prefs\":{" + members + "}}";
}

class PrefsTest : public kyn::test::PluginHostTest {
protected:
    void SetUp() override {
        PluginHostTest::SetUp();
        // A fixed start date makes the default vCheckDue, taken from the host's today,
        // predictable.
        app->setStartDate({2023, 8, 25});
    }

    [[nodiscard]] std::filesystem::path folder() const {
        // The plugin's folder under the test's user data folder.
        return dir.path() / "userdata" / "Brevond" / "Kynetra 23";
    }
    [[nodiscard]] std::string prefsFile() const { return (folder() / "Preferences").string(); }

    void putFile(const std::string& bytes) {
        std::filesystem::create_directories(folder());
        ASSERT_TRUE(writeFile(prefsFile(), bytes));
    }

    // The rest of the life cycle, as the host runs it when the user quits.
    void stop() {
        ASSERT_TRUE(app->preShutdown());
        ASSERT_TRUE(app->shutdown());
        app->unload();
    }

    // Collects the text of every alert the host has shown so far, in order.
    [[nodiscard]] std::vector<std::string> alertTexts() {
        std::vector<std::string> texts;
        for (const host::AlertRecord& record : app->alerts().records()) {
            texts.push_back(record.text);
        }
        return texts;
    }
};

TEST_F(PrefsTest, FirstStartWritesEveryDefaultInTheBindingLayout) {
    ASSERT_TRUE(start());
    // The file is compared byte for byte, with SaveCount 1 from the single save at start.
    EXPECT_EQ(readFile(prefsFile()), fileWith(kDefaults, 1));
    ASSERT_NE(qv::gPrefs, nullptr);
    EXPECT_TRUE(qv::gPrefs->newPrefsFile);
    EXPECT_TRUE(qv::gPrefs->vCheckIsDue);
    // An empty stored list gives the built-in projection menu text.
    EXPECT_EQ(qv::gPrefs->projectionMenuText, qv::builtinProjectionMenuText());

    // The globals carry the preferences' defaults, not the settings object's own.
    EXPECT_EQ(gGlobals.snapDist, 3.0);
    EXPECT_TRUE(gGlobals.useRefPts);
    EXPECT_TRUE(gGlobals.useHelpText);
    EXPECT_EQ(gGlobals.extrudeFillMode, 2);
    // The stored empty scaleUnits default is read as x.
    EXPECT_EQ(gGlobals.scaleUnits, "x");
    EXPECT_TRUE(gGlobals.useVariedWidth);
    EXPECT_EQ(app->errors().size(), 0U);
}

TEST_F(PrefsTest, BuiltinProjectionListIsOneTabSeparatedText) {
    const std::string text = qv::builtinProjectionMenuText();
    // The list is one string of entries of the form "a/b|label" joined by tabs: 7 tabs for 8
    // entries.
    EXPECT_EQ(text.rfind("30/30|Isometric (30\xC2\xB0/30\xC2\xB0)\t15/15|Dimetric (", 0), 0U);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 7);
    EXPECT_NE(text.find("\t39.211/11.54|Off axis right\t11.54/39.211|Off axis left\t"
                        "16.1021/40.8934|Tilt-turn 30/30\t"),
              std::string::npos);
    // The last entry is whatever follows the last tab.
    EXPECT_EQ(text.substr(text.rfind('\t') + 1),
              "-30/-30|Isometric below (-30\xC2\xB0/-30\xC2\xB0)");
}

TEST_F(PrefsTest, WelcomeWaitsSixtySecondsAndLaterMessagesShowAtOnce) {
    ASSERT_TRUE(start());
    // Start-up's own first-run notice is shown at once; only the queue is watched here.
    app->alerts().clear();
    qv::gPrefs->queueMessage("first");
    qv::gPrefs->queueMessage("second");
    // Nothing shows at 59 seconds; at 60 the welcome shows first, then the queued messages in the
    // order they were queued.
    app->advanceClock(59.0);
    EXPECT_TRUE(alertTexts().empty());
    app->advanceClock(1.0);
    EXPECT_EQ(alertTexts(), (std::vector<std::string>{kWelcome, "first", "second"}));
    EXPECT_TRUE(qv::gPrefs->messagesShown);

    // Once messagesShown is set, a new message is shown at once instead of being queued, so the
    // fourth alert appears without the clock moving.
    app->advanceClock(60.0);
    qv::gPrefs->queueMessage("at two minutes");
    EXPECT_EQ(alertTexts().size(), 4U);
    EXPECT_EQ(alertTexts().back(), "at two minutes");
}

TEST_F(PrefsTest, PreferencesItemGoesIntoTheMakersSharedSubmenu) {
    // The test runs once with no existing submenu and once with a submenu of that name already
    // made by another plugin, so start must reuse that submenu rather than add a second.
    for (const bool siblingFirst : {false, true}) {
        SCOPED_TRACE(siblingFirst);
        restartHost();
        host::MenuModel& menus = app->menus();
        if (siblingFirst) {
            // The sibling submenu is made with the same flags that the check below expects.
            const auto sibling = menus.addGroup(*menus.builtinGroup(270), "Brevond Plugins",
                                                {true, false, false, false}, 0);
            menus.addItem(sibling, "Sibling...", 0);
        }
        ASSERT_TRUE(start());
        std::size_t named = 0;
        for (const host::MenuEntry* group : menus.groups()) {
            named += group->text == "Brevond Plugins" ? 1 : 0;
        }
        // Exactly one group of that name must exist in both runs.
        EXPECT_EQ(named, 1U);
        std::string error;
        const auto group = menus.resolve("Preferences/Brevond Plugins", error);
        ASSERT_TRUE(group) << error;
        EXPECT_EQ(menus.find(*group)->flags, (std::array<bool, 4>{true, false, false, false}));
        EXPECT_TRUE(menus.resolve("Preferences/Brevond Plugins/Kynetra...", error)) << error;
        // The item must have a callback attached.
        EXPECT_NE(qv::gPrefs->prefsMenuItem.callback(), nullptr);
        stop();
    }
}

TEST_F(PrefsTest, SecondStartReadsTheFileAndEachSaveCountsOne) {
    ASSERT_TRUE(start());
    stop();
    // The file is read after stop so that the shut-down saves are counted.
    const std::string afterFirst = readFile(prefsFile());

    restartHost();
    app->setStartDate({2023, 8, 25});
    ASSERT_TRUE(start());
    EXPECT_FALSE(qv::gPrefs->newPrefsFile);
    // The first run saved at start-up, at shut-down and when storing at pre-shut-down; the
    // second start saves once more.
    EXPECT_NE(afterFirst.find("\"SaveCount\":3,"), std::string::npos) << afterFirst;
    EXPECT_NE(readFile(prefsFile()).find("\"SaveCount\":4,"), std::string::npos);
    // Each storeFromGlobals is a save of its own and raises the count by one.
    qv::gPrefs->storeFromGlobals();
    EXPECT_NE(readFile(prefsFile()).find("\"SaveCount\":5,"), std::string::npos);
    app->advanceClock(60.0);
    // newPrefsFile is false, so no welcome is queued.
    EXPECT_TRUE(alertTexts().empty()) << "no welcome on a second start";
}

TEST_F(PrefsTest, AChangedSettingSurvivesStopAndStart) {
    ASSERT_TRUE(start());
    gGlobals.compactProjPanel = true;
    gGlobals.snapDist = 5.5;
    gGlobals.useClockwiseTurn = true;
    // Quotes and backslashes must survive the JSON escaping on the way out and back in.
    qv::gPrefs->projectionMenuText = "10/20|Say \"hi\" C:\\dir\\";
    stop();

    restartHost();
    ASSERT_TRUE(start());
    EXPECT_TRUE(gGlobals.compactProjPanel);
    EXPECT_EQ(gGlobals.snapDist, 5.5);
    EXPECT_EQ(qv::gPrefs->projectionMenuText, "10/20|Say \"hi\" C:\\dir\\");
    EXPECT_FALSE(gGlobals.useClockwiseTurn) << "lasts one session";
    EXPECT_NE(readFile(prefsFile()).find("\"useClockwiseTurn\":true"), std::string::npos)
        << "stored, though never read back";
}

TEST_F(PrefsTest, MissingKeysAreAddedAndPresentOnesKept) {
    // A file with only some of the keys, one key the plugin does not know, and a save count of 7.
    putFile(handFile("\"SaveCount\":7,\"copyArt\":true,\"lightTilt\":12.5,\"vCheckDue\":"
                     "\"2023-09-01\",\"custom\":\"kept\""));
    ASSERT_TRUE(start());
    EXPECT_TRUE(gGlobals.copyArt);
    EXPECT_EQ(gGlobals.lightTilt, 12.5);
    EXPECT_FALSE(qv::gPrefs->vCheckIsDue) << "due only from 2023-09-01";

    // The rewritten file keeps the three stored values and the unknown member, and adds every
    // missing default. SaveCount rises from 7 to 8 with the start-up save.
    std::vector<std::pair<std::string, std::string>> expected = kDefaults;
    for (auto& [key, value] : expected) {
        if (key == "copyArt") {
            value = "true";
        } else if (key == "lightTilt") {
            value = "12.5";
        } else if (key == "vCheckDue") {
            value = "\"2023-09-01\"";
        }
    }
    expected.emplace_back("custom", "\"kept\"");
    EXPECT_EQ(readFile(prefsFile()), fileWith(expected, 8));
}

TEST_F(PrefsTest, StoredValuesAreReadIntoTheirRanges) {
    struct Row {
        const char* name;
        std::string members;
        std::function<void()> check;
    };
    // Each row starts a fresh host on a file holding only these members, and its checks run right
    // after start.
    const std::vector<Row> rows = {
        {"whole numbers round halves away from zero",
         "\"infoPanelMode\":4.7,\"extrudeFillMode\":2.5,\"vCheckFreq\":45.5",
         [] {
             // 4.7 rounds to 5, 2.5 to 3 and 45.5 to 46.
             EXPECT_EQ(gGlobals.infoPanelMode, 5);
             EXPECT_EQ(gGlobals.extrudeFillMode, 3);
             EXPECT_EQ(qv::gPrefs->vCheckFreq, 46);
         }},
        {"choices above their range",
         "\"infoPanelMode\":9,\"extrudeFillMode\":7,\"vCheckFreq\":1e12",
         [] {
             // extrudeFillMode is capped at 3 and vCheckFreq at 180, while an out-of-range
             // infoPanelMode falls back to 0 instead of being capped.
             EXPECT_EQ(gGlobals.infoPanelMode, 0) << "an unknown mode is Auto";
             EXPECT_EQ(gGlobals.extrudeFillMode, 3);
             EXPECT_EQ(qv::gPrefs->vCheckFreq, 180);
         }},
        {"choices below their range",
         "\"infoPanelMode\":-3,\"extrudeFillMode\":-1,\"vCheckFreq\":-0.5",
         [] {
             // Below their ranges, the fill mode is raised to 0 and vCheckFreq to 1.
             EXPECT_EQ(gGlobals.infoPanelMode, 0);
             EXPECT_EQ(gGlobals.extrudeFillMode, 0);
             EXPECT_EQ(qv::gPrefs->vCheckFreq, 1);
         }},
        {"distances above", "\"stepDist\":5,\"snapDist\":40",
         [] {
             // stepDist is capped at 1, while a snapDist of 40 is kept as it is.
             EXPECT_EQ(gGlobals.stepDist, 1.0);
             EXPECT_EQ(gGlobals.snapDist, 40.0);
         }},
        {"distances below", "\"stepDist\":0,\"snapDist\":-2",
         [] {
             // stepDist is raised to 0.001 and snapDist to 0.
             EXPECT_EQ(gGlobals.stepDist, 0.001);
             EXPECT_EQ(gGlobals.snapDist, 0.0);
         }},
        {"zero scale ratio", "\"scaleRatio\":0,\"scaleUnits\":\"\"",
         [] {
             // A zero ratio becomes 1 with a factor of 1, and empty units become x.
             EXPECT_EQ(gGlobals.scaleRatio, 1.0);
             EXPECT_EQ(gGlobals.scaleFactor, 1.0);
             EXPECT_EQ(gGlobals.scaleUnits, "x");
         }},
        {"scale ratio too small to invert", "\"scaleRatio\":1e-320",
         [] {
             // A ratio of 1e-320 is replaced by 1, since its inverse, 1e320, is beyond the largest
             // double.
             EXPECT_EQ(gGlobals.scaleRatio, 1.0);
             EXPECT_EQ(gGlobals.scaleFactor, 1.0);
         }},
        {"ordinary scale", "\"scaleRatio\":48,\"scaleUnits\":\"ft\"",
         [] {
             EXPECT_EQ(gGlobals.scaleRatio, 48.0);
             // The factor is the inverse of the ratio, 1/48.
             EXPECT_TRUE(isNear(gGlobals.scaleFactor, 1.0 / 48.0, 1e-15));
             EXPECT_EQ(gGlobals.scaleUnits, "ft");
         }},
        {"scale from CADtools keeps its factor", "\"scaleRatio\":4,\"useCADtoolsScale\":true",
         [] {
             EXPECT_EQ(gGlobals.scaleRatio, 4.0);
             // With useCADtoolsScale set, the factor stays 1 although the ratio is 4.
             EXPECT_EQ(gGlobals.scaleFactor, 1.0);
         }},
        {"unreadable check date is due today", "\"vCheckDue\":\"soon\"",
         [] {
             EXPECT_TRUE(qv::gPrefs->vCheckIsDue);
             // An unreadable date is replaced by the start date, and the check is then due.
             EXPECT_EQ(qv::gPrefs->vCheckDue, "2023-08-25");
         }},
        {"a member of another kind gives the default", "\"copyArt\":1,\"snapDist\":\"far\"",
         [] {
             // A number where a boolean belongs, or a string where a number belongs, gives that
             // key's default.
             EXPECT_FALSE(gGlobals.copyArt);
             EXPECT_EQ(gGlobals.snapDist, 3.0);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        restartHost();
        app->setStartDate({2023, 8, 25});
        putFile(handFile(row.members));
        ASSERT_TRUE(start());
        row.check();
    }
}

TEST_F(PrefsTest, AnUnreadableFileIsKeptAsBakAndReportedOnce) {
    const std::string golden = fileWith(kDefaults, 1);
    // Three kinds of unreadable file: one that is not JSON at all, a truncated copy of a valid
    // file, and a Prefs member that is not an object.
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"not JSON", "Brevond preferences\r\n"},
        {"cut off halfway", golden.substr(0, golden.size() / 2)},
        {"no Prefs object", "{\"Prefs\":[1,2]}"},
    };
    for (const auto& [name, bytes] : rows) {
        SCOPED_TRACE(name);
        restartHost();
        app->setStartDate({2023, 8, 25});
        putFile(bytes);
        ASSERT_TRUE(start());
        // An existing file, even an unreadable one, is not a new file, so no welcome is shown.
        EXPECT_FALSE(qv::gPrefs->newPrefsFile);
        EXPECT_EQ(gGlobals.snapDist, 3.0);
        // The unreadable bytes are kept unchanged in Preferences.bak, and the file itself is
        // rewritten with the defaults at SaveCount 1.
        EXPECT_EQ(readFile(prefsFile() + ".bak"), bytes);
        EXPECT_EQ(readFile(prefsFile()), golden) << "replaced by the defaults";

        // The report is a queued message, so it shows only once the 60 second delay has passed.
        app->advanceClock(60.0);
        const std::vector<std::string> texts = alertTexts();
        ASSERT_EQ(texts.size(), 1U) << "one message, no welcome";
        EXPECT_EQ(texts[0].rfind("Kynetra: The preferences file could not be read", 0), 0U);
        EXPECT_NE(texts[0].find("Preferences.bak"), std::string::npos);
        EXPECT_NE(texts[0].find(prefsFile() + ":"), std::string::npos) << "names the file";
        EXPECT_EQ(texts[0].find('\\'), std::string::npos) << "a path of this system";
        stop();
        // The backup is removed so that the next row starts without one, which would otherwise
        // change the new backup's name.
        std::filesystem::remove(prefsFile() + ".bak");
    }
}

TEST_F(PrefsTest, AnEarlierBakIsKeptAndTheNewCopyTakesANewName) {
    putFile("first unreadable file");
    ASSERT_TRUE(start());
    stop();
    restartHost();
    putFile("second unreadable file");
    ASSERT_TRUE(start());
    // The first backup is left as it was, the second copy gets " 2" before .bak, and the message
    // names that new file.
    EXPECT_EQ(readFile(prefsFile() + ".bak"), "first unreadable file");
    EXPECT_EQ(readFile(prefsFile() + " 2.bak"), "second unreadable file");
    app->advanceClock(60.0);
    const std::vector<std::string> texts = alertTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(texts.back().find("as \"Preferences 2.bak\"."), std::string::npos) << texts.back();
}

TEST_F(PrefsTest, AMemberOfAnotherKindIsRewrittenWithTheUsersChange) {
    // copyArt stored as a string reads as false; once the user sets it, the save writes a boolean
    // over the string.
    putFile(handFile("\"copyArt\":\"no\""));
    ASSERT_TRUE(start());
    EXPECT_FALSE(gGlobals.copyArt);
    gGlobals.copyArt = true;
    qv::gPrefs->storeFromGlobals();
    stop();
    EXPECT_NE(readFile(prefsFile()).find("\"copyArt\":true"), std::string::npos)
        << readFile(prefsFile());
}

TEST_F(PrefsTest, AFileThatCannotBeCopiedIsNeverSavedOver) {
    // A folder where the file belongs can be neither read nor copied.
    std::filesystem::create_directories(folder() / "Preferences" / "inside");
    ASSERT_TRUE(start());
    EXPECT_EQ(gGlobals.snapDist, 3.0);
    gGlobals.snapDist = 9.0;
    // No save may replace the folder, and no backup is made because the copy fails.
    qv::gPrefs->storeFromGlobals();
    app->advanceClock(60.0);
    stop();
    EXPECT_TRUE(std::filesystem::is_directory(folder() / "Preferences" / "inside"));
    EXPECT_FALSE(std::filesystem::exists(prefsFile() + ".bak"));
    const std::vector<std::string> texts = alertTexts();
    // Only the one report shows, with no welcome.
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_NE(texts[0].find("nothing will be saved over it"), std::string::npos) << texts[0];
}

TEST_F(PrefsTest, MissingDataFolderRunsSilentlyWithoutWriting) {
    // The data folder is a file, so the maker folder can be neither found nor made.
    ASSERT_TRUE(writeFile((dir.path() / "userdata").string(), "not a folder"));
    ASSERT_TRUE(start());
    EXPECT_FALSE(qv::gPrefs->newPrefsFile);
    EXPECT_EQ(gGlobals.snapDist, 3.0) << "the preferences' defaults";
    qv::gPrefs->storeFromGlobals();
    app->advanceClock(60.0);
    stop();
    EXPECT_TRUE(alertTexts().empty());
    EXPECT_EQ(readFile((dir.path() / "userdata").string()), "not a folder");
}

TEST_F(PrefsTest, LightAndDrawValuesGoToTheFileWithoutADocument) {
    ASSERT_TRUE(start());
    gGlobals.lightTilt = 44.0;
    gGlobals.extrudeFillMode = 1;
    gGlobals.defaultWt = 2.0;
    // With no document open, the light and draw values are taken from the globals and written to
    // the file.
    qv::gPrefs->storeFromGlobals();
    const std::string text = readFile(prefsFile());
    // Whole numbers are written without a decimal point, so 44 rather than 44.0.
    EXPECT_NE(text.find("\"lightTilt\":44,"), std::string::npos);
    EXPECT_NE(text.find("\"extrudeFillMode\":1,"), std::string::npos);
    EXPECT_NE(text.find("\"defaultWt\":2,"), std::string::npos);
    EXPECT_NE(text.find("\"projectionMenuData\":\"30/30|Isometric"), std::string::npos)
        << "an empty list is stored as the built-in one";
}

} // namespace
