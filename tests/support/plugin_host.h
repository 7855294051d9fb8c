#pragma once

#include "tests/support/temp_folder.h"

#include "host/application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace kyn::test {

/// A TempFolder seen as a std::filesystem::path.
class TempDir {
public:
    TempDir()
        : dir(folder.path()) {}

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return dir; }

private:
    TempFolder folder;
    std::filesystem::path dir;
};

/// A headless host with its preferences in a per-test folder, loading the plug-in linked into
/// the test binary through its in-process PluginMain. Tearing down runs the rest of the life
/// cycle, so every test leaves the plug-in unloaded.
class PluginHostTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The host's preferences file of this test.
    [[nodiscard]] std::filesystem::path hostPrefsFile() const;
    /// A fresh host over the same preferences file (the previous one is shut down first).
    void restartHost();

    bool load();
    /// load, startup and postStartup.
    bool start();

    TempDir dir;
    std::unique_ptr<host::Application> app;
};

} // namespace kyn::test
