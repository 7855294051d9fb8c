#include "tests/support/plugin_host.h"

#include "kit/plugin_main.h"

#include <atomic>
#include <string>
#include <unistd.h>

namespace kyn::test {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "kyn-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    if (info != nullptr) {
        name += std::string("-") + info->name();
    }
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(dir);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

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
    return load() && app->startup() && app->postStartup();
}

} // namespace kyn::test
