#include "tests/support/script_session.h"
#include "tests/support/temp_folder.h"

#include "host/document.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/stat.h>

namespace {

using kyn::test::ScriptSessionTest;

class ScriptInputTest : public ScriptSessionTest {};

TEST_F(ScriptInputTest, AByteOrderMarkIsSkippedAndInvalidUtf8Refused) {
    EXPECT_EQ(run("\xEF\xBB\xBFnew doc\nrect r 0,0 10 10\nexpect art r kind path\n"), "");
    EXPECT_EQ(run("rect \"caf\xE9\" 0,0 10 10\n"),
              "test.kyn:1: expected UTF-8 text, got the byte 0xE9 at column 10\n");
    EXPECT_EQ(run("new two\n\xEF\xBB\xBFrect r 0,0 10 10\n"),
              "test.kyn:2: unknown command \"\xEF\xBB\xBFrect\"\n")
        << "only the file's first bytes may be a mark";
}

TEST_F(ScriptInputTest, AnUnknownSecondWordIsNamedWithWhatTheCommandTakes) {
    struct Row {
        const char* line;
        const char* error;
    };
    const Row rows[] = {
        {"expect foo 1",
         "unknown check \"foo\": expect takes alert, art, art-count, clipboard, common-point, "
         "cursor, draw-list, fill, flyout, gradients, menu, named, no-alert, object, preference, "
         "result, swatch-group, undo, view, widget and zone"},
        {"print foo",
         "unknown listing \"foo\": print takes actions, alerts, art, clipboard, draw-list, menus, "
         "registrations, tools and widgets"},
        {"widget foo a b",
         "unknown widget action \"foo\": widget takes choose, click, double-click, drag, hover, "
         "key, leave and type"},
        {"expect",
         "expected a check after expect, got the end of the line: expect takes alert, art, "
         "art-count, clipboard, common-point, cursor, draw-list, fill, flyout, gradients, menu, "
         "named, no-alert, object, preference, result, swatch-group, undo, view, widget and zone"},
        {"frobnicate", "unknown command \"frobnicate\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(run(std::string(row.line) + "\n"),
                  "test.kyn:1: " + std::string(row.error) + "\n");
    }
}

TEST_F(ScriptInputTest, AnswersNoAlertOrDialogTookFailTheRunWithTheirLines) {
    // Deleting a preset asks to confirm: the first answer is taken, the later ones wait.
    EXPECT_EQ(run("new d\n"
                  "menu \"Tool Palettes/Kynetra/Kynetra Projection\"\n"
                  "answer cancel\n"
                  "widget click \"Kynetra Projection\" deletePresetIcon\n"
                  "answer dialog \"Create Arc\" ok\n"
                  "answer yes\n"
                  "answer no\n"),
              "test.kyn:6: the answer was never used: no alert asked for it\n"
              "test.kyn:7: the answer was never used: no alert asked for it\n"
              "test.kyn:5: the answer was never used: the dialog \"Create Arc\" did not open\n");
    EXPECT_EQ(session->app().alerts().records().back().answer, host::kAlertCancel);
}

// The host confirms a dialog that opens with no answer queued by pressing Enter, and the run
// says so; an answer whose dialog never opened names the dialogs that got Enter instead.
TEST_F(ScriptInputTest, ADialogThatOpensUnansweredIsNamedWithItsLine) {
    const std::string square = "new d\n"
                               "path sq closed 0,0 40,0 40,40 0,40\n"
                               "select sq\n";
    const std::string turn =
        "play-action dialog Brevond_Kynetra_Rotate mode 4 face \"Kyn Left\" rota 90 dupl false\n";
    EXPECT_EQ(run(square + turn),
              "test.kyn:4: no answer queued for the dialog \"Rotate Art on Axis\": pressed "
              "Enter\n");
    EXPECT_EQ(exitCode, 0) << "Enter is still pressed and the run goes on";
    EXPECT_EQ(session->app().currentDocument()->undo().steps().back().undoText, "Undo Kyn Rotate");

    EXPECT_EQ(run(square +
                  "answer dialog \"Axonometric Move\" type \"Distance:\" \"80\"\n"
                  "answer dialog \"Rotate Art on Axes\" ok\n"
                  "menu \"Arrange Transform/Axonometric/Axonometric Move...\"\n" +
                  turn),
              "test.kyn:6: no ok or cancel queued for the dialog \"Axonometric Move\": pressed "
              "Enter\n"
              "test.kyn:7: no answer queued for the dialog \"Rotate Art on Axis\": pressed "
              "Enter\n"
              "test.kyn:5: the answer was never used: the dialog \"Rotate Art on Axes\" did not "
              "open; the dialogs that got Enter for want of an answer: \"Axonometric Move\" "
              "(line 6) and \"Rotate Art on Axis\" (line 7)\n");
    EXPECT_EQ(exitCode, 1);
}

// An answer that names a widget the dialog lacks is named with its own line and the line that
// opened the dialog; the widgets without a name are listed with the text that reaches them.
TEST_F(ScriptInputTest, AnAnswerForAWidgetTheDialogLacksNamesBothLinesAndTheCaptions) {
    EXPECT_EQ(run("new d\n"
                  "tool \"Kyn Rectangle Tool\"\n"
                  "answer dialog \"Create Rectangle/Box\" type \"Width:\" \"60\"\n"
                  "answer dialog \"Create Rectangle/Box\" ok\n"
                  "click 200,200\n"),
              "test.kyn:5: the host reported: answering \"Create Rectangle/Box\" from test.kyn:3: "
              "\"Create Rectangle/Box\" has no widget \"Width:\"; its widgets are Cancel, OK, "
              "Plane icon, Plane text, #5 (Which axonometric face:), #6 (Left), #7 (Top), "
              "#8 (Right), #9, #10 (Horizontal size:), #11, #12 (Vertical size:), #13 and "
              "#14 (Extrude depth:)\n");
}

// An alert that takes its default button for want of an answer is named with its line and its
// text, written as a script writes it; an ok answered ahead silences a warning, while a yes or
// a cancel stays queued for a question, and the warning names the answer it left. Left unused,
// the answer names the first alert that left it.
TEST_F(ScriptInputTest, AnAlertThatOpensUnansweredIsNamedWithItsLine) {
    const std::string badWidth = "tool \"Kyn Rectangle Tool\"\n"
                                 "answer dialog \"Create Rectangle/Box\" type \"Horizontal "
                                 "size:\" \"ten\"\n"
                                 "answer dialog \"Create Rectangle/Box\" ok\n"
                                 "click 200,200\n";
    const std::string question = "menu \"Tool Palettes/Kynetra/Kynetra Draw Settings\"\n"
                                 "flyout \"Kynetra Draw Settings\" useGlobalDrawSettings\n";
    EXPECT_EQ(run("new d\n" + badWidth + question),
              "test.kyn:5: no answer queued for the alert \"The horizontal size \\\"ten\\\" is not "
              "a number or length.\": pressed OK\n"
              "test.kyn:7: no answer queued for the alert \"Do you want to also delete draw "
              "settings stored in the document?\": pressed Yes\n");
    EXPECT_EQ(exitCode, 0) << "the default button is pressed and the run goes on";
    EXPECT_EQ(run("answer ok\n" + badWidth), "");
    EXPECT_EQ(session->app().alerts().records().back().text,
              "The horizontal size \"ten\" is not a number or length.");
    const std::string warning = ": the alert \"The horizontal size \\\"ten\\\" is not a number or "
                                "length.\" takes only ok; the ";
    EXPECT_EQ(run("new d\nanswer yes\n" + badWidth + question),
              "test.kyn:6" + warning + "yes queued at line 2 is left: pressed OK\n");
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(session->app().alerts().records().back().answer, host::kAlertYes);
    EXPECT_EQ(run("answer cancel\n" + badWidth + badWidth),
              "test.kyn:5" + warning + "cancel queued at line 1 is left: pressed OK\n" +
                  "test.kyn:9" + warning + "cancel queued at line 1 is left: pressed OK\n" +
                  "test.kyn:1: the answer was never used: the alert at line 5 takes only ok and "
                  "left it\n");
    EXPECT_EQ(exitCode, 1);
}

TEST_F(ScriptInputTest, OpeningAnythingButARegularFileIsRefused) {
    ::mkfifo((dir.path() / "pipe.json").c_str(), 0600);
    const std::string folder = dir.path().string();
    struct Row {
        std::string line;
        std::string error;
    };
    const Row rows[] = {
        {"open .", "test.kyn:1: " + folder + "/.: cannot be read (it is a folder)\n"},
        {"open \"\"", "test.kyn:1: " + folder + "/: cannot be read (it is a folder)\n"},
        {"open pipe.json", "test.kyn:1: " + folder +
                               "/pipe.json: cannot be read (it is not a "
                               "regular file)\n"},
        {"open /dev/zero", "test.kyn:1: /dev/zero: cannot be read (it is not a regular file)\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(run(row.line + "\n"), row.error);
    }
}

TEST_F(ScriptInputTest, GroupingDeeperThanAFileHoldsIsRefusedClearly) {
    std::string script = "new deep\nrect g0 0,0 10 10\n";
    for (std::size_t i = 1; i <= host::Document::kMaxArtDepth - 1; ++i) {
        script += "group g" + std::to_string(i) + " g" + std::to_string(i - 1) + "\n";
    }
    ASSERT_EQ(run(script), "");
    const std::string top = "g" + std::to_string(host::Document::kMaxArtDepth - 1);
    EXPECT_EQ(run("group over " + top + "\n"), "test.kyn:1: grouping \"" + top +
                                                   "\" would nest art deeper than 200 levels, the "
                                                   "most a document file holds\n");
    // As deep as allowed, the document saves and opens again whole.
    EXPECT_EQ(run("save deep.json\nopen deep.json\nexpect art g0 kind path\n"
                  "expect art-count 200\n"),
              "");
}

// The stack a user-interface thread has. AddressSanitizer pads every frame with red zones
// several times the frame's own size, so a sanitized build gets four times as much.
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kUiStackKiB = "4096";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr const char* kUiStackKiB = "4096";
#else
constexpr const char* kUiStackKiB = "1024";
#endif
#else
constexpr const char* kUiStackKiB = "1024";
#endif

// Runs the kynetra program with these arguments (written as a shell would take them) and the
// stack a user-interface thread has; what it prints goes to out/stdout and out/stderr.
// environment is put before the program, as VAR=VALUE words.
int runKynetraWith(const std::string& arguments, const std::filesystem::path& out,
                   const std::string& stackKiB = kUiStackKiB, const std::string& environment = "") {
    const std::string command =
        "ulimit -s " + stackKiB + " && " + environment + " \"" KYN_KYNETRA_PATH "\" " + arguments +
        " >\"" + (out / "stdout").string() + "\" 2>\"" + (out / "stderr").string() + "\"";
    std::filesystem::create_directories(out);
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the kynetra program on a script file, writing into out.
int runKynetra(const std::filesystem::path& script, const std::filesystem::path& out) {
    return runKynetraWith("\"" + script.string() + "\" --out \"" + out.string() + "\"", out);
}

TEST(KynetraProgramTest, ABadCommandLineIsNamedAboveTheUsage) {
    kyn::test::TempDir dir;
    // A data folder that is a file would keep nothing the run saves.
    const std::string file = (dir.path() / "file").string();
    ASSERT_TRUE(kyn::test::writeFile(file, "x"));
    std::filesystem::create_directories(dir.path() / "out");
    ASSERT_TRUE(kyn::test::writeFile(dir.path() / "out" / "data", "x"));
    const std::string out = (dir.path() / "out").string();
    struct Row {
        std::string arguments;
        std::string error;
        std::string environment = "";
    };
    const Row rows[] = {
        {"s.kyn --ouy x", "unknown option \"--ouy\""},
        {"-x", "unknown option \"-x\""},
        {"s.kyn --out", "--out needs a value after it"},
        {"a.kyn b.kyn", "one script at a time: got \"a.kyn\" and \"b.kyn\""},
        {"--data d", "no script given"},
        {"s.kyn --data " + file, "--data \"" + file + "\" is not a folder"},
        {"s.kyn", "$KYN_USER_DATA \"" + file + "\" is not a folder", "KYN_USER_DATA=" + file},
        {"s.kyn --out " + out, "the data folder \"" + out + "/data\" is not a folder",
         "KYN_USER_DATA="},
        // Nor can a folder under a file, or one without a name, keep anything.
        {"s.kyn --data " + file + "/sub",
         "--data \"" + file + "/sub\" cannot be a folder: \"" + file + "\" is not a folder"},
        {"s.kyn --data \"\"", "--data \"\" names no folder"},
        {"s.kyn --out " + file, "--out \"" + file + "\" is not a folder"},
        {"s.kyn --out " + file + "/sub/deeper",
         "--out \"" + file + "/sub/deeper\" cannot be a folder: \"" + file + "\" is not a folder"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments);
        EXPECT_EQ(runKynetraWith(row.arguments, dir.path(), kUiStackKiB, row.environment), 2);
        const std::string err = kyn::test::readFile(dir.path() / "stderr");
        EXPECT_EQ(err.substr(0, err.find('\n')), "kynetra: " + row.error);
        EXPECT_NE(err.find("\nusage: kynetra SCRIPT"), std::string::npos);
    }
    // The refused runs wrote nothing: the folders hold what the test put there.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
        names.insert(std::filesystem::relative(entry.path(), dir.path()).string());
    }
    EXPECT_EQ(names, (std::set<std::string>{"file", "out", "out/data", "stderr", "stdout"}));
    // -h is --help: the usage and the commands, on standard output.
    EXPECT_EQ(runKynetraWith("-h", dir.path()), 0);
    const std::string help = kyn::test::readFile(dir.path() / "stdout");
    EXPECT_EQ(help.rfind("usage: kynetra SCRIPT", 0), 0U);
    EXPECT_NE(help.find("\n  play-action "), std::string::npos);
}

// A folder the system will not make is found by making it: the folders made before it are
// taken away again, so that the refused run leaves nothing.
TEST(KynetraProgramTest, AFolderThatCannotBeMadeIsRefusedAndNothingIsLeft) {
    kyn::test::TempDir dir;
    ASSERT_TRUE(kyn::test::writeFile(dir.path() / "s.kyn", "new d\n"));
    const std::filesystem::path made = dir.path() / "made";
    const std::filesystem::path log = dir.path() / "log";
    EXPECT_EQ(runKynetraWith("\"" + (dir.path() / "s.kyn").string() + "\" --out \"" +
                                 (made / "out").string() + "\" --data /proc/kyn/data",
                             log),
              2);
    const std::string err = kyn::test::readFile(log / "stderr");
    EXPECT_EQ(err.rfind("kynetra: --data \"/proc/kyn/data\" cannot be made: ", 0), 0U) << err;
    EXPECT_NE(err.find("\nusage: kynetra SCRIPT"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(made));
}

// A refused run takes away only the folders it made: an output folder reached through a
// folder it made, which was there before the run, stays, and so does a link to a folder.
TEST(KynetraProgramTest, ARefusedRunKeepsTheFoldersAndLinksThatWereThere) {
    kyn::test::TempDir dir;
    ASSERT_TRUE(kyn::test::writeFile(dir.path() / "s.kyn", "new d\n"));
    std::filesystem::create_directories(dir.path() / "mine");
    std::filesystem::create_directories(dir.path() / "target");
    std::filesystem::create_directory_symlink("target", dir.path() / "link");
    const std::filesystem::path log = dir.path() / "log";
    for (const char* out : {"nothere/../mine", "nothere/../link"}) {
        SCOPED_TRACE(out);
        EXPECT_EQ(runKynetraWith("\"" + (dir.path() / "s.kyn").string() + "\" --out \"" +
                                     (dir.path() / out).string() + "\" --data /proc/kyn/data",
                                 log),
                  2);
        EXPECT_EQ(kyn::test::readFile(log / "stderr")
                      .rfind("kynetra: --data \"/proc/kyn/data\" cannot be made: ", 0),
                  0U);
        EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "mine"));
        EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "link"));
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "nothere"));
    }
    // A link to nothing is named as one, with the folder the run made before it taken away.
    std::filesystem::create_symlink("nowhere", dir.path() / "dangling");
    const std::string dangling = (dir.path() / "dangling").string();
    for (const std::string& data : {dangling, dangling + "/data"}) {
        SCOPED_TRACE(data);
        EXPECT_EQ(runKynetraWith("\"" + (dir.path() / "s.kyn").string() + "\" --out \"" +
                                     (dir.path() / "nothere").string() + "\" --data \"" + data +
                                     "\"",
                                 log),
                  2);
        EXPECT_EQ(kyn::test::readFile(log / "stderr")
                      .rfind("kynetra: --data \"" + data + "\" cannot be made: \"" + dangling +
                                 "\" is a symbolic link to something that does not exist\n",
                             0),
                  0U);
        EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "dangling"));
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "nothere"));
    }
}

// A script of set-up lines alone starts the plug-in after its last line: the alerts of the
// start are named with that line, and take the answers queued before it, which are found
// unused only after it.
TEST(KynetraProgramTest, TheAlertsOfAStartAfterTheLastLineAreNamedAndAnswered) {
    const std::string versionNotice =
        "\"The Kynetra plugin was built for host application version 23; you are running "
        "version 24. You may remove it from the plugins folder if it fails to function "
        "properly. It is recommended that you download the correct version of this plugin "
        "at:\\nhttps://www.brevond.example/downloads/kynetra/\"";
    const std::string displayNotice =
        "\"Some Windows display settings may not be compatible with Kynetra' Projection panel "
        "with system display scaling set at 125%. If you experience problems with it, please "
        "contact Support at https://www.brevond.example/support/\"";
    const std::string badWidth = "\"The horizontal size \\\"ten\\\" is not a number or length.\"";
    const auto unanswered = [](const std::string& alert) {
        return ": no answer queued for the alert " + alert + ": pressed OK\n";
    };
    const std::string unused = ": the answer was never used: no alert asked for it\n";
    // A notice or warning takes only ok, and leaves another answer queued.
    const auto leaves = [](const std::string& alert, const std::string& word, int queued) {
        return ": the alert " + alert + " takes only ok; the " + word + " queued at line " +
               std::to_string(queued) + " is left: pressed OK\n";
    };
    const auto leftBy = [](int line) {
        return ": the answer was never used: the alert at line " + std::to_string(line) +
               " takes only ok and left it\n";
    };
    struct Row {
        std::string script;
        int exitCode;
        std::string err;
    };
    const Row rows[] = {
        {"host-version 24\n", 0,
         "s.kyn:1" + unanswered(versionNotice) + "s.kyn:1" + unanswered(displayNotice)},
        {"host-version 24\n\n# set up only\n", 0,
         "s.kyn:3" + unanswered(versionNotice) + "s.kyn:3" + unanswered(displayNotice)},
        {"host-version 24\nanswer ok\nanswer ok\n", 0, ""},
        {"host-version 24\nanswer ok\nanswer ok\nanswer yes\n", 1, "s.kyn:4" + unused},
        {"host-version 24\nanswer ok\nanswer yes\n", 1,
         "s.kyn:3" + leaves(displayNotice, "yes", 3) + "s.kyn:3" + leftBy(3)},
        {"answer yes\nnew d\n", 1,
         "s.kyn:2" + leaves(displayNotice, "yes", 1) + "s.kyn:1" + leftBy(2)},
        {"answer cancel\nnew d\n", 1,
         "s.kyn:2" + leaves(displayNotice, "cancel", 1) + "s.kyn:1" + leftBy(2)},
        // A warning leaves a yes for the question it was meant for.
        {"answer ok\n"
         "new d\n"
         "answer yes\n"
         "tool \"Kyn Rectangle Tool\"\n"
         "answer dialog \"Create Rectangle/Box\" type \"Horizontal size:\" \"ten\"\n"
         "answer dialog \"Create Rectangle/Box\" ok\n"
         "click 200,200\n",
         1, "s.kyn:7" + leaves(badWidth, "yes", 3) + "s.kyn:3" + leftBy(7)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.script);
        kyn::test::TempDir dir;
        ASSERT_TRUE(kyn::test::writeFile(dir.path() / "s.kyn", row.script));
        EXPECT_EQ(runKynetraWith("s.kyn --out out --data data", dir.path(), kUiStackKiB,
                                 "cd \"" + dir.path().string() + "\" &&"),
                  row.exitCode);
        EXPECT_EQ(kyn::test::readFile(dir.path() / "stderr"), row.err);
    }
    // A start that fails is named without a line.
    kyn::test::TempDir dir;
    ASSERT_TRUE(kyn::test::writeFile(dir.path() / "s.kyn", "host-version 24\n"));
    EXPECT_EQ(runKynetraWith("s.kyn --out out --data data --plugin none.so", dir.path(),
                             kUiStackKiB, "cd \"" + dir.path().string() + "\" &&"),
              1);
    EXPECT_EQ(kyn::test::readFile(dir.path() / "stderr")
                  .rfind("s.kyn: the plug-in did not start: none.so: cannot load", 0),
              0U);
}

TEST(KynetraProgramTest, AFolderAsTheScriptIsAnError) {
    kyn::test::TempDir dir;
    EXPECT_EQ(runKynetra(dir.path(), dir.path() / "out"), 1);
    EXPECT_EQ(kyn::test::readFile(dir.path() / "out" / "stderr"),
              dir.path().string() + ": cannot be read (it is a folder)\n");
}

TEST(KynetraProgramTest, TheDeepestDocumentIsWalkedSavedAndOpenedOnAOneMegabyteStack) {
    kyn::test::TempDir dir;
    std::string script = "\xEF\xBB\xBFnew deep\nrect g0 0,0 10 10\n";
    for (std::size_t i = 1; i <= host::Document::kMaxArtDepth - 1; ++i) {
        script += "group g" + std::to_string(i) + " g" + std::to_string(i - 1) + "\n";
    }
    const std::string top = "g" + std::to_string(host::Document::kMaxArtDepth - 1);
    script += "select " + top +
              "\n"
              "menu \"Arrange Transform/Axonometric/Project to Left\"\n"
              "expect art g0 selected yes\n"
              "save deep.json\nclose\nopen deep.json\nexpect art g0 kind path\n"
              "export-svg deep.svg\nprint art\n";
    ASSERT_TRUE(kyn::test::writeFile(dir.path() / "deep.kyn", script));
    EXPECT_EQ(runKynetra(dir.path() / "deep.kyn", dir.path() / "out"), 0)
        << kyn::test::readFile(dir.path() / "out" / "stderr");
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "out" / "deep.svg"));
}

} // namespace
