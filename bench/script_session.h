#pragma once

#include "app/script_runner.h"
#include "app/session.h"

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace kyn::bench {

/// A running kynetra session over a temporary folder of its own (scripts, output and user data
/// inside it) with one new document in front, for benchmarks that work through script lines.
/// The folder goes with the object.
class ScriptSession {
public:
    explicit ScriptSession(std::string_view name)
        : folder(std::filesystem::temp_directory_path() /
                 (std::string(name) + "-" + std::to_string(::getpid()))) {
        app::SessionOptions options;
        options.pluginModule = KYN_PLUGIN_PATH;
        options.scriptFolder = folder;
        options.outputFolder = folder / "out";
        options.dataFolder = folder / "data";
        session = std::make_unique<app::Session>(options, printed);
        std::string error;
        ready = session->start(error) && run("new drawing");
    }
    ~ScriptSession() {
        session.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    ScriptSession(const ScriptSession&) = delete;
    ScriptSession& operator=(const ScriptSession&) = delete;

    /// Runs script lines; false (with the message kept in failure) on the first failure.
    bool run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream err;
        if (app::runScript(in, "bench.kyn", *session, table, err) != 0) {
            failure = err.str();
            return false;
        }
        return true;
    }

    std::filesystem::path folder;
    bool ready = false;
    std::string failure;
    std::unique_ptr<app::Session> session;

private:
    std::ostringstream printed;
    app::CommandTable table = app::standardCommands();
};

} // namespace kyn::bench
