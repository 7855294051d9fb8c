/*
 * Runs one script of user actions against the headless host with the plug-in loaded. It turns the
 * command line into session options and a data folder, refuses bad folders, reads the script,
 * creates the folders, and then hands the script text to runScript with the standard command
 * table. Folders are checked before the script is read but created only after it reads, so a
 * missing or unreadable script leaves nothing on disk. The exit status is 2 for a bad command line
 * or folder, 1 for a script that cannot be read, and otherwise whatever runScript returns. The
 * session is stopped after every run.
 */
#include "app/run_folders.h"
#include "app/script_runner.h"
#include "app/session.h"

#include "host/read_file.h"
#include "host/user_suite.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace {

// Printed on its own under any refusal, and as the first part of the --help answer.
constexpr std::string_view kUsage =
    "usage: kynetra SCRIPT [--out FOLDER] [--data FOLDER] [--plugin MODULE]\n"
    "       kynetra --help (or -h)\n"
    "Runs SCRIPT, one user action per line, against the headless host with the plug-in\n"
    "loaded. Files the script writes go into FOLDER (default: the current folder); the host\n"
    "and the plug-in keep their own files in the data folder (default: $KYN_USER_DATA, else\n"
    "FOLDER/data), the plug-in's preferences in \"DATA/Brevond/Kynetra 23/Preferences\". A\n"
    "data folder without them is a first run; the data folder stays between runs, so give\n"
    "--data a fresh folder for another first run. A preference line writes them before the\n"
    "start, so a script that sets one on a fresh data folder starts no first run, and shows\n"
    "neither first-run notice (host-version writes nothing). A FOLDER or data folder that\n"
    "cannot be one (a file, under a file, a link to nothing, empty, or where no folder can\n"
    "be made) is refused and nothing is written. The plug-in starts before the first line\n"
    "that needs it; preference and host-version lines before it set the host up, and answer\n"
    "lines answer the alerts it shows as it starts.\n";

// What --help adds to the usage: the points the commands share.
constexpr std::string_view kHelp =
    "\n"
    "Points are x,y in points, x to the right and y downward. Drawing, checks of art and the\n"
    "pointer (move, press, drag, release, click) take artboard points; print draw-list and\n"
    "expect draw-list show view pixels, which are the same numbers while the view stays as\n"
    "a new document opens it (zoom 1, centred on 400,300); widget drag and widget hover\n"
    "take points from the widget's top left corner.\n"
    "Commands that read or change a document (drawing, art checks, select, projection, light,\n"
    "fill-mode, draw-setting, ruler, zoom, view, export-svg, save, ...) need one open: new or\n"
    "open first. A WINDOW is a panel's or dialog's title or \"#N\"; a WIDGET is matched by\n"
    "its name, then its text (a caption linked to a field stands for the field), then\n"
    "\"#N\", as print widgets lists them; #N goes in quotes, as # starts a comment. A menu\n"
    "path with blanks in its titles goes in quotes too. play-action takes an action event\n"
    "and its KEY VALUE pairs as print actions lists the steps recorded between record start\n"
    "and record stop; an event or key it does not know is answered with the ones\n"
    "registered. Art is named as print art lists it: NAME is the first art of that name from\n"
    "the top, NAME#N the N-th, and \"\" and \"#N\" reach art without a name. A modal\n"
    "dialog that opens with no answer queued gets Enter, and a line names it. An alert\n"
    "that opens with no answer queued takes its default button (OK, or Yes for a\n"
    "question), and a line names it too; a message or warning takes a queued answer ok,\n"
    "and a line names any other answer it leaves queued. Answers queued with answer or\n"
    "answer dialog that no alert or dialog took fail the run at its end.\n";

// The host's progress display as a bar on one line of the terminal, cleared when it closes.
void showProgress(const host::UserSuiteImpl& user) {
    // The bar is always this many characters wide, filled or blank, so the line keeps its length
    // while progress advances.
    constexpr long kBarWidth = 30;
    // When the display closes, "\r" returns to the line start and "\033[K" erases to its end,
    // which leaves the terminal line empty.
    if (!user.progressShown()) {
        std::cerr << "\r\033[K" << std::flush;
        return;
    }
    const long total = user.progressTotal();
    // Clamping keeps the count between 0 and total, so the bar can never overfill or go negative;
    // a total of zero or less shows an empty bar and avoids a division by zero.
    const long done = total > 0 ? std::clamp(user.progressCurrent(), 0L, total) : 0;
    // Integer division rounds down; for example, 7 done of 20 gives 7 * 30 / 20 = 10 '#'
    // characters followed by 20 blanks.
    const long filled = total > 0 ? done * kBarWidth / total : 0;
    std::cerr << "\r\033[K" << user.progressText() << " [" << std::string(filled, '#')
              << std::string(kBarWidth - filled, ' ') << "] " << done << '/' << total << std::flush;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path script;
    app::SessionOptions options;
    // The plug-in path defaults to a value fixed at build time; --plugin replaces it.
    options.pluginModule = KYN_PLUGIN_PATH;
    options.outputFolder = ".";
    // This stays empty unless --data is given, and RunFolders then chooses between $KYN_USER_DATA
    // and a folder under the output folder.
    std::optional<std::filesystem::path> dataFolder;
    // A bad command line is named on the first line of the answer, above the usage.
    const auto refuse = [](const std::string& why) {
        std::cerr << "kynetra: " << why << '\n' << kUsage;
        // Status 2 separates command-line and folder problems from the status 1 of a script that
        // cannot be read.
        return 2;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // --help answers wherever it stands, but a bad argument earlier on the line is refused
        // first, because arguments are handled in order.
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage << kHelp << "\nCommands:\n";
            for (const auto& usage : app::standardCommands().usages()) {
                std::cout << "  " << usage << '\n';
            }
            return 0;
        }
        if (arg == "--out" || arg == "--data" || arg == "--plugin") {
            // An option that ends the line with no value after it is refused rather than left
            // empty.
            if (i + 1 >= argc) {
                return refuse(std::string(arg) + " needs a value after it");
            }
            // Advancing i consumes the value, so it is never taken as the script; a repeated
            // option keeps its last value.
            const std::filesystem::path value = argv[++i];
            if (arg == "--out") {
                options.outputFolder = value;
            } else if (arg == "--data") {
                dataFolder = value;
            } else {
                options.pluginModule = value;
            }
        } else if (arg.size() > 1 && arg.starts_with('-')) {
            return refuse("unknown option \"" + std::string(arg) + "\"");
        } else if (!script.empty()) {
            return refuse("one script at a time: got \"" + script.string() + "\" and \"" +
                          std::string(arg) + "\"");
        } else {
            script = arg;
        }
    }
    if (script.empty()) {
        return refuse("no script given");
    }
    // The environment variable is passed as getenv returns it, which is null when the variable is
    // unset.
    app::RunFolders folders(options.outputFolder, dataFolder, std::getenv("KYN_USER_DATA"));
    options.dataFolder = folders.data();
    // Output and data kept in a folder that is a file, or that cannot be made, would be lost:
    // the run is refused before anything is written.
    if (const std::string why = folders.refusal(); !why.empty()) {
        return refuse(why);
    }
    std::string text;
    std::string readError;
    // The read is capped at the host's document size limit; a missing file and any other failure
    // give different messages, and both exit with status 1.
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
    // Making the folders can still fail after the checks pass, for example when a folder cannot be
    // created; that is refused like a bad command line.
    if (const std::string why = folders.make(); !why.empty()) {
        return refuse(why);
    }
    std::istringstream in(std::move(text));
    // For a bare file name the parent path is empty.
    options.scriptFolder = script.parent_path();

    // Lines that set the host up (preference, host-version, answer) run before the plug-in
    // starts; the first other line starts it, or the end of a script that has none.
    app::Session session(options, std::cout);
    // The partner module path is also fixed at build time, and no option changes it.
    session.setPartnerModule(KYN_PARTNER_PATH);
    session.startPending = true;
    // The bar's escape codes are only wanted on a terminal, so output redirected to a file or pipe
    // gets no progress callback.
    if (::isatty(STDERR_FILENO) != 0) {
        session.app().servedSuites().user.progressChanged = showProgress;
    }
    // Script output goes to standard output, while errors and the progress bar go to standard
    // error.
    const int result =
        app::runScript(in, script.string(), session, app::standardCommands(), std::cerr);
    session.stop();
    return result;
}
