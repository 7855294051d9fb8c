#include "tests/support/plugin_host.h"

#include "host/application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The module as the host finds it on disk: its exported entry point runs the whole life cycle.
TEST(PluginModuleTest, LoadsThroughItsExportedEntryPointAndRunsItsLifeCycle) {
    kyn::test::TempDir dir;
    host::Application app(dir.path() / "host-preferences.json");
    app.setUserDataFolder(dir.path() / "userdata");
    ASSERT_TRUE(app.loadPlugin(std::filesystem::path(KYN_PLUGIN_PATH)))
        << (app.errors().empty() ? "" : app.errors().back());
    EXPECT_TRUE(app.startup());
    EXPECT_TRUE(app.postStartup());
    EXPECT_EQ(app.suites().holdCount("AI Undo Suite"), 1) << "start-up acquired the suites";
    EXPECT_TRUE(app.preShutdown());
    EXPECT_TRUE(app.shutdown());
    EXPECT_EQ(app.suites().holdCount("AI Undo Suite"), 0) << "shut-down released them";
    app.unload();
    EXPECT_TRUE(app.errors().empty()) << app.errors().front();
    EXPECT_EQ(app.sentMessages(), (std::vector<std::string>{"Load", "Startup", "PostStartup",
                                                            "PreShutdown", "Shutdown", "Unload"}));
    // Its preferences went to the host's user data folder, not the user's own.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "userdata/Brevond/Kynetra 23/Preferences"));
}

} // namespace
