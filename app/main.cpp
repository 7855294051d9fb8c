#include "app/script_runner.h"
#include "app/session.h"

#include "host/read_file.h"
#include "host/user_suite.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

constexpr std::string_view kUsage =
    "usage: kynetra SCRIPT [--out FOLDER] [--data FOLDER] [--plugin MODULE]\n"
    "       kynetra --help\n"
    "Runs SCRIPT, one user action per line, against the headless host with the plug-in\n"
    "loaded. Files the script writes go into FOLDER (default: the current folder); the host\n"
    "and the plug-in keep their own files in the data folder (default: $KYN_USER_DATA, else\n"
    "FOLDER/data), the plug-in's preferences in \"DATA/Brevond/Kynetra 23/Preferences\". A\n"
    "data folder without them is a first run. The plug-in starts before the first line that\n"
    "needs it; preference and host-version lines before it set the host up.\n";

// The host's progress display as a bar on one line of the terminal, cleared when it closes.
void showProgress(const host::UserSuiteImpl& user) {
    constexpr long kBarWidth = 30;
    if (!user.progressShown()) {
        std::cerr << "\r\033[K" << std::flush;
        return;
    }
    const long total = user.progressTotal();
    const long done = total > 0 ? std::clamp(user.progressCurrent(), 0L, total) : 0;
    const long filled = total > 0 ? done * kBarWidth / total : 0;
    std::cerr << "\r\033[K" << user.progressText() << " [" << std::string(filled, '#')
              << std::string(kBarWidth - filled, ' ') << "] " << done << '/' << total << std::flush;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path script;
    app::SessionOptions options;
    options.pluginModule = KYN_PLUGIN_PATH;
    options.outputFolder = ".";
    bool dataGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            std::cout << kUsage << "\nCommands:\n";
            for (const auto& usage : app::standardCommands().usages()) {
                std::cout << "  " << usage << '\n';
            }
            return 0;
        }
        if (arg == "--out" && hasValue) {
            options.outputFolder = argv[++i];
        } else if (arg == "--data" && hasValue) {
            options.dataFolder = argv[++i];
            dataGiven = true;
        } else if (arg == "--plugin" && hasValue) {
            options.pluginModule = argv[++i];
        } else if (script.empty() && !arg.starts_with("--")) {
            script = arg;
        } else {
            std::cerr << kUsage;
            return 2;
        }
    }
    if (script.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    if (!dataGiven) {
        const char* env = std::getenv("KYN_USER_DATA");
        options.dataFolder =
            env && *env ? std::filesystem::path(env) : options.outputFolder / "data";
    }
    std::string text;
    std::string readError;
    switch (host::readRegularFile(script, host::kMaxDocumentFileBytes, text, readError)) {
    case host::ReadOutcome::Read:
        break;
    case host::ReadOutcome::Missing:
        std::cerr << script.string() << ": cannot be read (no such file)\n";
        return 1;
    case host::ReadOutcome::Failed:
        std::cerr << readError << '\n';
        return 1;
    }
    std::istringstream in(std::move(text));
    options.scriptFolder = script.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(options.outputFolder, ec);

    // Lines that set the host up (preference, host-version) run before the plug-in starts;
    // the first other line starts it.
    app::Session session(options, std::cout);
    session.setPartnerModule(KYN_PARTNER_PATH);
    session.startPending = true;
    if (::isatty(STDERR_FILENO) != 0) {
        session.app().servedSuites().user.progressChanged = showProgress;
    }
    int result = app::runScript(in, script.string(), session, app::standardCommands(), std::cerr);
    std::string error;
    if (result == 0 && session.startPending && !session.start(error)) {
        std::cerr << script.string() << ": the plug-in did not start: " << error << '\n';
        result = 1;
    }
    session.stop();
    return result;
}
