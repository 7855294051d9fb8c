#include "app/script_runner.h"

#include "app/app_p.h"
#include "app/session.h"

#include "host/utf8.h"

#include <algorithm>
#include <utility>

namespace app {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string hexByte(char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto b = static_cast<unsigned char>(c);
    return {kHex[b >> 4], kHex[b & 15]};
}

// What the second word of a two-word command names, by its first word.
std::string_view secondWordKind(std::string_view first) {
    if (first == "expect") {
        return "check";
    }
    if (first == "print") {
        return "listing";
    }
    if (first == "widget") {
        return "widget action";
    }
    return "word";
}

// Why a line names no command: a first word that opens two-word commands names what may
// follow it.
std::string unknownCommand(const CommandTable& table, const std::vector<Word>& words) {
    const std::string& first = words.front().text;
    const std::vector<std::string> seconds =
        words.front().quoted ? std::vector<std::string>() : table.secondWords(first);
    if (seconds.empty()) {
        return "unknown command \"" + first + "\"";
    }
    const std::string kind(secondWordKind(first));
    const std::string takes = first + " takes " + listed(seconds);
    return words.size() > 1
               ? "unknown " + kind + " \"" + words[1].text + "\": " + takes
               : "expected a " + kind + " after " + first + ", got the end of the line: " + takes;
}

// The answer the host's alerts take next, when the script queued it. An alert told unanswered
// while one waits is a message or warning that left it.
Session::QueuedAlertAnswer* nextAlertAnswer(Session& session) {
    std::vector<Session::QueuedAlertAnswer>& answers = session.alertAnswers;
    const std::size_t pending = session.app().alerts().pendingAnswers();
    return pending > 0 && pending <= answers.size() ? &answers[answers.size() - pending] : nullptr;
}

// Answers queued for alerts and dialogs that never came are as wrong as a failed check: each
// is reported with its line. Returns 1 when there was one.
int reportUnusedAnswers(Session& session, std::string_view scriptName, std::ostream& err) {
    const auto report = [&](int line, const std::string& message) {
        err << scriptName << ':' << line << ": " << message << '\n';
    };
    const std::vector<Session::QueuedAlertAnswer>& alertAnswers = session.alertAnswers;
    const std::size_t alertsLeft =
        std::min(session.app().alerts().pendingAnswers(), alertAnswers.size());
    for (std::size_t i = alertAnswers.size() - alertsLeft; i < alertAnswers.size(); ++i) {
        const Session::QueuedAlertAnswer& answer = alertAnswers[i];
        report(answer.line, answer.leftAt != 0
                                ? "the answer was never used: the alert at line " +
                                      std::to_string(answer.leftAt) + " takes only ok and left it"
                                : "the answer was never used: no alert asked for it");
    }
    // A dialog answer goes unused when its title is mistyped: the dialogs that got Enter for
    // want of an answer are the ones it was likely meant for.
    std::vector<std::string> unanswered;
    for (const Session::UnansweredDialog& d : session.unansweredDialogs) {
        unanswered.push_back(inQuotes(d.title) + " (line " + std::to_string(d.line) + ")");
    }
    const std::string gotEnter =
        unanswered.empty()
            ? ""
            : "; the dialogs that got Enter for want of an answer: " + listed(unanswered);
    const std::vector<int>& dialogLines = session.dialogAnswerLines;
    const auto& steps = session.app().windows().modalSteps;
    const std::size_t stepsLeft = std::min(steps.size(), dialogLines.size());
    for (std::size_t k = 0; k < stepsLeft; ++k) {
        report(dialogLines[dialogLines.size() - stepsLeft + k],
               "the answer was never used: the dialog " +
                   inQuotes(steps[steps.size() - stepsLeft + k].dialog) + " did not open" +
                   gotEnter);
    }
    return alertsLeft + stepsLeft > 0 ? 1 : 0;
}

// The button an alert takes when no answer is queued for it.
std::string_view defaultButton(host::AlertKind kind) {
    return kind == host::AlertKind::YesNoCancel ? "Yes" : "OK";
}

// While a script runs, a dialog the host answers with Enter for want of a queued answer is
// named with the line that opened it, and noted for the end of the run; an alert that takes
// its default button so is named with its text. A message or warning takes only ok: one that
// leaves the answer queued next for a later alert names that answer, and the answer notes it.
class UnansweredNotes {
public:
    UnansweredNotes(Session& runSession, std::string_view scriptName, const int& line,
                    std::ostream& err)
        : session(runSession) {
        session.unansweredDialogs.clear();
        session.app().windows().pressedUnanswered = [this, scriptName, &line,
                                                     &err](const host::UnansweredModal& dialog) {
            session.unansweredDialogs.push_back({dialog.dialog, line});
            err << scriptName << ':' << line << ": no "
                << (dialog.partlyAnswered ? "ok or cancel" : "answer") << " queued for the dialog "
                << inQuotes(dialog.dialog) << ": pressed Enter"
                << (dialog.escaped ? ", then Escape as it stayed open" : "") << '\n';
        };
        session.app().alerts().shownUnanswered = [this, scriptName, &line,
                                                  &err](const host::AlertRecord& alert) {
            err << scriptName << ':' << line << ": ";
            if (Session::QueuedAlertAnswer* left = nextAlertAnswer(session)) {
                if (left->leftAt == 0) {
                    left->leftAt = line;
                }
                err << "the alert " << quotedScriptWord(alert.text) << " takes only ok; the "
                    << left->word << " queued at line " << left->line << " is left";
            } else {
                err << "no answer queued for the alert " << quotedScriptWord(alert.text);
            }
            err << ": pressed " << defaultButton(alert.kind) << '\n';
        };
    }
    ~UnansweredNotes() {
        session.app().windows().pressedUnanswered = nullptr;
        session.app().alerts().shownUnanswered = nullptr;
    }
    UnansweredNotes(const UnansweredNotes&) = delete;
    UnansweredNotes& operator=(const UnansweredNotes&) = delete;

private:
    Session& session;
};

} // namespace

void CommandTable::add(std::string name, Command command) {
    commands.insert_or_assign(std::move(name), std::move(command));
}

const Command* CommandTable::find(std::string_view name) const {
    const auto it = commands.find(name);
    return it == commands.end() ? nullptr : &it->second;
}

std::vector<std::string> CommandTable::usages() const {
    std::vector<std::string> lines;
    lines.reserve(commands.size());
    for (const auto& [name, command] : commands) {
        lines.push_back(command.usage);
    }
    return lines;
}

std::vector<std::string> CommandTable::secondWords(std::string_view first) const {
    std::vector<std::string> words;
    for (const auto& [name, command] : commands) {
        if (name.size() > first.size() + 1 && name.starts_with(first) &&
            name[first.size()] == ' ') {
            words.push_back(name.substr(first.size() + 1));
        }
    }
    return words;
}

CommandTable standardCommands() {
    CommandTable table;
    addSessionCommands(table);
    addMenuCommands(table);
    addDocumentCommands(table);
    addDocumentChecks(table);
    addZoneCommands(table);
    addToolCommands(table);
    addProjectionCommands(table);
    addActionCommands(table);
    addWidgetCommands(table);
    addStyleCommands(table);
    addSolidsCommands(table);
    addObjectCommands(table);
    addClipboardCommands(table);
    return table;
}

int runScript(std::istream& in, std::string_view scriptName, Session& session,
              const CommandTable& table, std::ostream& err) {
    std::string line;
    int number = 0;
    const auto report = [&](const std::string& message) {
        err << scriptName << ':' << number << ": " << message << '\n';
        return 1;
    };
    session.scriptName = scriptName;
    session.alertAnswers.clear();
    session.dialogAnswerLines.clear();
    const UnansweredNotes notes(session, scriptName, number, err);
    while (std::getline(in, line)) {
        ++number;
        session.currentLine = number;
        // A byte-order mark at the start of the file is no part of the first line.
        if (number == 1 && line.starts_with(kByteOrderMark)) {
            line.erase(0, kByteOrderMark.size());
        }
        if (const auto bad = host::firstInvalidUtf8(line)) {
            return report("expected UTF-8 text, got the byte 0x" + hexByte(line[*bad]) +
                          " at column " + std::to_string(*bad + 1));
        }
        SplitLine split = splitScriptLine(line);
        if (!split.error.empty()) {
            return report(split.error);
        }
        if (split.words.empty()) {
            continue;
        }
        // A command is named by its first word, or by its first two ("expect alert").
        std::string name = split.words.front().text;
        const Command* command = nullptr;
        std::size_t nameWords = 1;
        if (split.words.size() > 1 && !split.words[1].quoted) {
            command = table.find(name + ' ' + split.words[1].text);
            if (command != nullptr) {
                name += ' ' + split.words[1].text;
                nameWords = 2;
            }
        }
        if (command == nullptr && !split.words.front().quoted) {
            command = table.find(name);
        }
        if (command == nullptr) {
            return report(unknownCommand(table, split.words));
        }
        if (session.startPending && !command->whileStopped) {
            std::string error;
            if (!session.start(error)) {
                return report("the plug-in did not start: " + error);
            }
        }
        const std::size_t errorsBefore = session.app().errors().size();
        WordReader words(std::move(split.words));
        for (std::size_t i = 0; i < nameWords; ++i) {
            words.text("command");
        }
        if (!command->run(session, words)) {
            return report(words.error().empty() ? "\"" + name + "\" failed" : words.error());
        }
        // The host's turn ends with the plug-in groups marked meanwhile brought up to date.
        session.app().runPendingUpdates();
        // An exception or refusal inside the plug-in stops the script at the line that caused it.
        if (session.app().errors().size() > errorsBefore) {
            return report("the host reported: " + session.app().errors().back());
        }
    }
    // A script of set-up lines alone starts the plug-in after its last line, so that the
    // alerts of the start are named like any other and take the answers queued for them. An
    // empty script names them at its line 1.
    if (session.startPending) {
        number = std::max(number, 1);
        session.currentLine = number;
        std::string error;
        if (!session.start(error)) {
            err << scriptName << ": the plug-in did not start: " << error << '\n';
            return 1;
        }
    }
    return reportUnusedAnswers(session, scriptName, err);
}

} // namespace app
