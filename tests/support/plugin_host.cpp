/*
 * Gives each test a fresh host whose preferences file and user data folder live in that test's own
 * temporary folder, and destroys the host in TearDown.
 */
#include "tests/support/plugin_host.h"

#include "kit/plugin_main.h"

#include <string>

namespace kyn::test {

void PluginHostTest::SetUp() {
    app = std::make_unique<host::Application>(hostPrefsFile());
    app->setUserDataFolder(dir.path() / "userdata");
}

void PluginHostTest::TearDown() {
    app.reset();
}

std::filesystem::path PluginHostTest::hostPrefsFile() const {
    return dir.path() / "host-preferences.json";
}

void PluginHostTest::restartHost() {
    app.reset();
    app = std::make_unique<host::Application>(hostPrefsFile());
    app->setUserDataFolder(dir.path() / "userdata");
}

bool PluginHostTest::load() {
    return app->loadPlugin(&PluginMain);
}

bool PluginHostTest::start() {
    // Short-circuits, so startup is not tried after a failed load and postStartup is not tried
    // after a failed startup.
    return load() && app->startup() && app->postStartup();
}

} // namespace kyn::test
