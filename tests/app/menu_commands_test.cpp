/*
 * Checks menu commands, key presses and the listing of plug-in registrations. Unlike the other
 * files, it builds its own session for each script. That way each test sees the run's status, its
 * standard output and its error text separately, and no two scripts share a document or a queued
 * answer.
 */
#include "app/script_runner.h"
#include "app/session.h"
#include "tests/support/plugin_host.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// status is what the script run returned, out is what the session printed, and err is the refusals
// and reports.
struct ScriptRun {
    int status = 0;
    std::string out;
    std::string err;
};

// Makes a new temporary folder and session for each call. The session is given the plug-in path,
// the folder, its out subfolder as the output folder and its data subfolder as the data folder.
// start must succeed before the script is read, and the script is named s.kyn in every report.
ScriptRun runLines(const std::string& script) {
    kyn::test::TempDir dir;
    std::ostringstream out;
    std::ostringstream err;
    app::Session session({KYN_PLUGIN_PATH, dir.path(), dir.path() / "out", dir.path() / "data"},
                         out);
    std::string why;
    EXPECT_TRUE(session.start(why)) << why;
    std::istringstream in(script);
    const int status = app::runScript(in, "s.kyn", session, app::standardCommands(), err);
    return {status, out.str(), err.str()};
}

// The registration listing must include a notifier, a message and an inactive annotator, and must
// list no key monitor.
TEST(MenuCommandsTest, ChecksAndChoosesMenusAndPrintsRegistrations) {
    const ScriptRun run =
        runLines("new Doc\n"
                 "menu \"View/Go to Axonometric View/Left View\"\n"
                 "expect menu \"Tool Palettes/Kynetra/Kynetra Lighting\" enabled\n"
                 "expect menu \"Tool Palettes/Kynetra/Kynetra Lighting\" unchecked\n"
                 "expect menu \"Tool Palettes/Kynetra/Lighting\" absent\n"
                 "key Up\n"
                 "key 2110\n"
                 "print registrations\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("notifier 210\n"), std::string::npos);
    EXPECT_NE(run.out.find("message 390\n"), std::string::npos);
    EXPECT_NE(run.out.find("annotator \"kynAnnotatorID\" inactive\n"), std::string::npos);
    EXPECT_EQ(run.out.find("key monitor"), std::string::npos);
}

// Every refused script ends with status 1, and its first line is the only line reported. A path
// with blanks that is not in quotes is split into words, so the refusal shows the same path
// quoted.
TEST(MenuCommandsTest, RefusalsNameTheLine) {
    const struct {
        const char* name;
        const char* script;
        const char* error;
    } cases[] = {
        {"missing item", "menu \"Help Menu/Nothing\"\n",
         "s.kyn:1: no \"Nothing\" in \"Help Menu\", which has \"Kynetra Documentation...\"\n"},
        {"wrong state", "expect menu \"Help Menu/Kynetra Documentation...\" checked\n",
         "s.kyn:1: expected \"Help Menu/Kynetra Documentation...\" checked, but it is enabled "
         "and unchecked\n"},
        {"unknown key", "key Escape\n",
         "s.kyn:1: expected a key name (A to Z, Up, Down, Left, Right) or a key code, got "
         "\"Escape\"\n"},
        // Blanks cut an unquoted path into words.
        {"unquoted path", "menu Tool Palettes/Kynetra/Kynetra Projection\n",
         "s.kyn:1: a menu path whose titles hold blanks is written in quotes: \"Tool "
         "Palettes/Kynetra/Kynetra Projection\"\n"},
        {"unquoted path checked", "expect menu Tool Palettes/Kynetra/Kynetra Lighting enabled\n",
         "s.kyn:1: a menu path whose titles hold blanks is written in quotes: \"Tool "
         "Palettes/Kynetra/Kynetra Lighting\"\n"},
        {"quoted path, a word too many", "menu \"Help Menu/Kynetra Documentation...\" now\n",
         "s.kyn:1: expected the end of the line, got \"now\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScriptRun run = runLines(c.script);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, c.error);
    }
}

} // namespace
