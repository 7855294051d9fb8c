/*
 * Session owns one headless host Application for a script run and holds the state shared by
 * commands and the runner. The constructor makes the data folder, builds the host on a preferences
 * file inside it and turns off network access. start and stop drive the plug-in through the host's
 * life-cycle stages. The path helpers resolve file names a script gives: names to write must stay
 * inside the output folder, and names to read are looked for in the output folder and beside the
 * script.
 */
#include "app/session.h"

#include <system_error>

namespace app {

Session::Session(SessionOptions sessionOptions, std::ostream& out)
    : options(std::move(sessionOptions))
    , printer(out) {
    // The error code is filled instead of an exception being thrown, so a folder that cannot be
    // made does not stop the host from being built.
    std::error_code ec;
    std::filesystem::create_directories(options.dataFolder, ec);
    application = std::make_unique<host::Application>(options.dataFolder / "HostPreferences.json");
    application->setUserDataFolder(options.dataFolder);
    // A script run never reaches the network: every request fails as on a machine without one.
    application->background().http().offline = true;
}

Session::~Session() {
    stop();
}

bool Session::start(std::string& error) {
    // The flag is cleared before trying, so a start that fails is not tried again on the runner's
    // own account.
    startPending = false;
    auto& a = *application;
    const std::size_t errorsBefore = a.errors().size();
    // The stages short-circuit: start-up runs only once the module loaded, and post-start-up only
    // after start-up succeeded; the reason given is the newest host error added during these
    // calls.
    const bool ok = a.loadPlugin(options.pluginModule) && a.startup() && a.postStartup();
    if (!ok) {
        error = a.errors().size() > errorsBefore ? a.errors().back() : "the plug-in did not start";
    }
    return ok;
}

void Session::stop() {
    startPending = false;
    auto& a = *application;
    // The held gesture ends before any shut-down stage, so the plug-in sees its mouse up while
    // still running.
    if (a.mouseButtonDown()) {
        a.mouseUp(a.cursorLocation(), a.eventModifiers());
    }
    if (a.state() == host::LifeCycleState::Running) {
        a.preShutdown();
    }
    // The state is read again after pre-shut-down, so a stop from Running goes on to shut-down
    // when pre-shut-down leaves the host Started or ShuttingDown.
    if (a.state() == host::LifeCycleState::Started ||
        a.state() == host::LifeCycleState::ShuttingDown) {
        a.shutdown();
    }
    a.unload();
}

bool Session::running() const noexcept {
    return application->state() == host::LifeCycleState::Running;
}

bool Session::stopped() const noexcept {
    return application->state() == host::LifeCycleState::NotLoaded;
}

std::optional<std::filesystem::path> Session::outputPath(std::string_view name,
                                                         std::string& error) const {
    const std::filesystem::path relative(name);
    // Any ".." part is refused even when the path would end inside the folder: "a/../b.txt" fails
    // like "../b.txt".
    if (name.empty() || relative.is_absolute()) {
        error = "expected a file name inside the output folder, got \"" + std::string(name) + "\"";
        return std::nullopt;
    }
    for (const auto& part : relative) {
        if (part == "..") {
            error =
                "expected a file name inside the output folder, got \"" + std::string(name) + "\"";
            return std::nullopt;
        }
    }
    std::error_code ec;
    const auto path = options.outputFolder / relative;
    // Parent folders are made so the file can be written; a failure here is left to surface when
    // writing.
    std::filesystem::create_directories(path.parent_path(), ec);
    return path;
}

std::filesystem::path Session::pluginPreferencesFile() const {
    return options.dataFolder / "Brevond" / "Kynetra 23" / "Preferences";
}

std::filesystem::path Session::inputPath(std::string_view name) const {
    const std::filesystem::path path(name);
    return path.is_absolute() ? path : options.scriptFolder / path;
}

std::optional<std::filesystem::path> Session::documentPath(std::string_view name,
                                                           std::string& error) const {
    const std::filesystem::path path(name);
    std::error_code ec;
    if (path.is_absolute()) {
        if (!std::filesystem::exists(path, ec)) {
            error = "no file " + path.string();
            return std::nullopt;
        }
        return path;
    }
    const auto saved = options.outputFolder / path;
    // A saved file wins over one of the same name beside the script.
    if (std::filesystem::is_regular_file(saved, ec)) {
        return saved;
    }
    // Anything else there is found beside the script, or read to say why it cannot be.
    const auto beside = inputPath(name);
    // When the output folder holds something that is not a regular file (a folder, say) and
    // nothing is beside the script, the path beside the script is still returned, so opening it
    // reports the reason.
    if (!std::filesystem::exists(beside, ec) && !std::filesystem::exists(saved, ec)) {
        error = "no file \"" + std::string(name) + "\": looked for " + saved.string() + " and " +
                beside.string();
        return std::nullopt;
    }
    return beside;
}

} // namespace app
