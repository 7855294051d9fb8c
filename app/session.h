#pragma once

#include "host/application.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// What a kynetra run is given: the plug-in module, where the script lives, where its output
/// goes, and the folder the host keeps its own and the plug-in's files in.
struct SessionOptions {
    std::filesystem::path pluginModule;
    std::filesystem::path scriptFolder;
    std::filesystem::path outputFolder;
    std::filesystem::path dataFolder;
};

/// One run of the headless host with the plug-in loaded: the state a script acts on. Files the
/// script writes go into the output folder and may not leave it; files it reads are found
/// beside the script.
class Session {
public:
    Session(SessionOptions options, std::ostream& out);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    [[nodiscard]] host::Application& app() noexcept { return *application; }
    [[nodiscard]] std::ostream& out() noexcept { return printer; }

    /// Loads the plug-in and runs start-up and post-start-up; false with the host's reason.
    bool start(std::string& error);
    /// Runs pre-shut-down, shut-down and unload, as quitting the host does. A gesture still
    /// held ends first with a mouse up where the pointer is.
    void stop();
    [[nodiscard]] bool running() const noexcept;
    /// The plug-in is not loaded (before start, or after stop).
    [[nodiscard]] bool stopped() const noexcept;

    /// Set until the first start or stop: a script starts the plug-in by itself before its
    /// first command that needs it (see Command::whileStopped), or at its end when none does.
    bool startPending = false;

    /// How many of the host's alerts the script has checked already.
    std::size_t checkedAlerts = 0;

    /// The script and its line being run, for commands that note where they were written.
    std::string scriptName;
    int currentLine = 0;
    /// An answer the script queued for an alert: its word and line, and the line of the first
    /// alert that left it for a later one (a message or warning takes only ok); 0 while none
    /// has.
    struct QueuedAlertAnswer {
        std::string word;
        int line = 0;
        int leftAt = 0;
    };
    /// The answers the script queued for alerts, and the lines of those it queued for modal
    /// dialogs, in order. The host takes answers from the front of its queues, so those it has
    /// not taken are the last ones.
    std::vector<QueuedAlertAnswer> alertAnswers;
    std::vector<int> dialogAnswerLines;
    /// The modal dialogs the host pressed Enter on as no answer was queued for them, each with
    /// the line that opened it, in the order they opened.
    struct UnansweredDialog {
        std::string title;
        int line = 0;
    };
    std::vector<UnansweredDialog> unansweredDialogs;

    /// The path of an output file named by a script: relative, inside the output folder.
    [[nodiscard]] std::optional<std::filesystem::path> outputPath(std::string_view name,
                                                                  std::string& error) const;
    /// The plug-in's own preferences file in the data folder.
    [[nodiscard]] std::filesystem::path pluginPreferencesFile() const;

    /// The path of an input file named by a script: relative paths are taken from the script's
    /// folder.
    [[nodiscard]] std::filesystem::path inputPath(std::string_view name) const;
    /// The module of the stand-in for the partner plug-in, which `partner` loads by default:
    /// the one set, else the one built beside the plug-in's module.
    [[nodiscard]] std::filesystem::path partnerModule() const {
        return partnerFile.empty() ? options.pluginModule.parent_path() / "libkyn_partner.so"
                                   : partnerFile;
    }
    void setPartnerModule(std::filesystem::path file) { partnerFile = std::move(file); }
    /// The path of a file to open (a document, saved actions): a relative name is looked for in
    /// the output folder first (where the script saves), then beside the script. Nothing, with
    /// the places looked in, when it is in neither.
    [[nodiscard]] std::optional<std::filesystem::path> documentPath(std::string_view name,
                                                                    std::string& error) const;

private:
    SessionOptions options;
    std::filesystem::path partnerFile;
    std::ostream& printer;
    std::unique_ptr<host::Application> application;
};

} // namespace app
