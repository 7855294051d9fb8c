#pragma once

#include "app/script_runner.h"
#include "app/session.h"
#include "tests/support/plugin_host.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace kyn::test {

/// A kynetra session over a temporary folder, with the plug-in module loaded from disk, that
/// runs script text as if it were a file "test.kyn".
class ScriptSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::SessionOptions options;
        options.pluginModule = KYN_PLUGIN_PATH;
        options.scriptFolder = dir.path();
        options.outputFolder = dir.path() / "out";
        options.dataFolder = dir.path() / "data";
        session = std::make_unique<app::Session>(options, printed);
        std::string error;
        ASSERT_TRUE(session->start(error)) << error;
    }

    /// What the script wrote to its error output: empty when every line ran without a note,
    /// else the notes and the first error. The exit code is left in exitCode.
    std::string run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream err;
        exitCode = app::runScript(in, "test.kyn", *session, app::standardCommands(), err);
        return err.str();
    }

    TempDir dir;
    int exitCode = 0;
    std::ostringstream printed;
    std::unique_ptr<app::Session> session;
};

} // namespace kyn::test
