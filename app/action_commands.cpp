/*
 * Commands that record, print, save and replay action steps through the action manager suite the
 * app serves, and one that repeats the plug-in's last operation. actionLine turns a recorded step
 * into the word form described below. readActionWords parses that form back, checking the event
 * and each key against the registered parameters so that every value gets its typed alternative.
 * `record start` clears the manager's recorded list and sets its recording flag; print-actions and
 * save-actions walk that list, while play-action and play-actions hand parsed steps to the app's
 * playAction. A refused line is reported through the reader's fail.
 */
#include "app/app_p.h"
#include "app/script_runner.h"
#include "app/session.h"

#include "host/action_manager.h"
#include "host/atomic_file.h"

#include <charconv>
#include <climits>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>

namespace app {

namespace {

// An action step is written as one line of words, the same in `print actions`, in a saved
// action file and after `play-action`:
//
//   EVENT KEY VALUE KEY VALUE ...
//
// Values are typed by the event's registered parameters: integers and reals as numbers (reals
// in the shortest form that reads back to the same double), booleans as true or false, texts
// always in double quotes, as a script line writes them.

std::string exactNumber(double value) {
    // std::to_chars with no format or precision writes the shortest text that reads back to the
    // same double, so 0.1 prints as "0.1". That form is far shorter than 64 characters, and
    // formatScriptNumber is used only when to_chars reports an error.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : formatScriptNumber(value);
}

// The alternatives are tried in turn. An integer prints in decimal, a real goes through
// exactNumber, and a text goes through quotedScriptWord so its spaces and quotes survive
// splitting. Whatever is left is read with std::get<bool>.
std::string valueText(const host::ActionValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        return std::to_string(*i);
    }
    if (const auto* r = std::get_if<double>(&value)) {
        return exactNumber(*r);
    }
    if (const auto* s = std::get_if<std::string>(&value)) {
        return quotedScriptWord(*s);
    }
    return std::get<bool>(value) ? "true" : "false";
}

// The event name, then each entry's key as four-character text and its value, separated by spaces
// and in entries() order. For example, an integer 5 under a key whose text is Wdth adds " Wdth 5".
std::string actionLine(const host::RecordedAction& action) {
    std::string line = action.event;
    for (const host::ActionValues::Entry& e : action.values.entries()) {
        line += ' ' + host::fourCharText(e.key) + ' ' + valueText(e.value);
    }
    return line;
}

// Reads the event name and its key and value pairs; on failure the reader holds why.
std::optional<host::RecordedAction> readActionWords(Session& session, WordReader& words) {
    // A missing event word leaves the reason in the reader, and the step is abandoned.
    const auto event = words.text("an action event name");
    if (!event) {
        return std::nullopt;
    }
    // A null result means no event of that name is registered. The message then lists every
    // registered name, so a typing slip shows the choices.
    const host::ActionEventRecord* known =
        session.app().servedSuites().actionManager.findEvent(*event);
    if (known == nullptr) {
        std::vector<std::string> names;
        for (const host::ActionEventRecord& e :
             session.app().servedSuites().actionManager.events()) {
            names.push_back(e.name);
        }
        words.fail("no action event \"" + *event + "\" is registered" +
                   (names.empty() ? "" : "; the events are " + listed(names)));
        return std::nullopt;
    }
    host::RecordedAction action{*event, 0, {}};
    // Every remaining word pair is one KEY VALUE, read until the line ends. A key with no value
    // after it fails in the value reader below.
    while (!words.atEnd()) {
        const auto key = words.text("a four-character parameter key");
        if (!key) {
            return std::nullopt;
        }
        const auto code = host::sdk::fourCharCode(*key);
        // typeOf is asked only for a key of exactly four characters. A shorter or longer word, or
        // a four-character key the event does not declare, is refused as an unknown parameter, and
        // the message lists the event's keys.
        const std::optional<host::sdk::FourCharCode> type =
            key->size() == 4 ? known->typeOf(code) : std::nullopt;
        if (!type) {
            std::vector<std::string> keys;
            for (const host::ActionParameterType& p : known->parameters) {
                keys.push_back(host::fourCharText(p.key));
            }
            words.fail("\"" + *event + "\" has no parameter \"" + *key + "\"" +
                       (keys.empty() ? "" : "; its keys are " + listed(keys)));
            return std::nullopt;
        }
        // The registered type picks the reader: string, boolean or integer. Any other type is read
        // as a real number and stored as a double.
        if (*type == host::sdk::kActionTypeString) {
            const auto text = words.text("a text for " + *key);
            if (!text) {
                return std::nullopt;
            }
            action.values.set(code, *text);
        } else if (*type == host::sdk::kActionTypeBoolean) {
            // accept consumes the word only on a match, so "false" is tried only when "true" did
            // not match. In that case on stays false.
            const bool on = words.accept("true");
            if (!on && !words.accept("false")) {
                words.fail("expected true or false for " + *key + ", got \"" +
                           std::string(words.peek()) + "\"");
                return std::nullopt;
            }
            action.values.set(code, on);
        } else if (*type == host::sdk::kActionTypeInteger) {
            const auto n = words.integer("a whole number for " + *key);
            if (!n) {
                return std::nullopt;
            }
            // The integer reader gives a wider value, and it is range-checked before the narrowing
            // cast. For example, 3000000000 is refused rather than wrapped into a negative int32.
            if (*n < INT32_MIN || *n > INT32_MAX) {
                words.fail("the value of " + *key + " is out of range");
                return std::nullopt;
            }
            action.values.set(code, static_cast<std::int32_t>(*n));
        } else {
            const auto n = words.number("a number for " + *key);
            if (!n) {
                return std::nullopt;
            }
            action.values.set(code, *n);
        }
    }
    return action;
}

bool play(Session& session, WordReader& words, const host::RecordedAction& action,
          bool showDialog) {
    std::string error;
    // playAction fills error only when it fails, and the || hands that text to fail only in that
    // case.
    return session.app().playAction(action.event, action.values, showDialog, error) ||
           words.fail(error);
}

bool recordCommand(Session& session, WordReader& words) {
    const bool start = words.accept("start");
    // Exactly one of start or stop must follow, and nothing after it.
    if (!start && !words.accept("stop")) {
        return words.fail("expected start or stop, got \"" + std::string(words.peek()) + "\"");
    }
    if (!words.finish()) {
        return false;
    }
    host::ActionManagerSuiteImpl& actions = session.app().servedSuites().actionManager;
    // Only start touches the list. Stop just clears the flag, so the steps stay for print actions
    // and save-actions.
    if (start) {
        // A new recording starts an empty action.
        actions.recorded.clear();
    }
    actions.recording = start;
    return true;
}

bool printActionsCommand(Session& session, WordReader& words) {
    if (!words.finish()) {
        return false;
    }
    for (const host::RecordedAction& a : session.app().servedSuites().actionManager.recorded) {
        session.out() << actionLine(a) << '\n';
    }
    return true;
}

bool playActionCommand(Session& session, WordReader& words) {
    // Here the optional dialog word comes before the event name, because everything after the
    // event is read as key and value pairs.
    const bool showDialog = words.accept("dialog");
    const auto action = readActionWords(session, words);
    return action && play(session, words, *action, showDialog);
}

bool saveActionsCommand(Session& session, WordReader& words) {
    const auto file = words.text("an action file");
    if (!file || !words.finish()) {
        return false;
    }
    // The whole file text is built in memory first, one actionLine per recorded step, each ending
    // with a newline. An empty recording writes an empty file.
    std::string text;
    for (const host::RecordedAction& a : session.app().servedSuites().actionManager.recorded) {
        text += actionLine(a) + '\n';
    }
    std::string error;
    // outputPath resolves the name into the output folder or fills error. A failure there or in
    // the write is reported with that error.
    const auto path = session.outputPath(*file, error);
    return (path && host::writeFileAtomically(*path, text, error)) || words.fail(error);
}

bool playActionsCommand(Session& session, WordReader& words) {
    const auto file = words.text("an action file");
    // Unlike play-action, dialog comes after the file name here.
    const bool showDialog = words.accept("dialog");
    if (!file || !words.finish()) {
        return false;
    }
    std::string error;
    // The file is located the same way as `open`, through documentPath, which fills error when it
    // finds nothing.
    const auto found = session.documentPath(*file, error);
    if (!found) {
        return words.fail(error);
    }
    const std::filesystem::path path = *found;
    std::ifstream in(path);
    if (!in) {
        return words.fail("cannot read the action file " + path.string());
    }
    // Every line is read before any plays, so that a bad line changes nothing.
    std::vector<host::RecordedAction> steps;
    std::string line;
    // number counts every line read, blank ones included, so a message such as "steps.txt:3: ..."
    // names the real line of the file.
    for (int number = 1; std::getline(in, line); ++number) {
        SplitLine split = splitScriptLine(line);
        const std::string where = path.filename().string() + ":" + std::to_string(number) + ": ";
        if (!split.error.empty()) {
            return words.fail(where + split.error);
        }
        // A line that splits into no words is skipped.
        if (split.words.empty()) {
            continue;
        }
        // Each line gets its own reader. Its error is taken from lineWords and reported through
        // the command's reader with the file:line prefix.
        WordReader lineWords(std::move(split.words));
        auto step = readActionWords(session, lineWords);
        if (!step) {
            return words.fail(where + lineWords.error());
        }
        steps.push_back(std::move(*step));
    }
    // Steps play in file order, and the first step that fails stops the rest. The steps already
    // played stay played.
    for (const host::RecordedAction& step : steps) {
        if (!play(session, words, step, showDialog)) {
            return false;
        }
    }
    return true;
}

bool transformAgainCommand(Session& session, WordReader& words) {
    if (!words.finish()) {
        return false;
    }
    // transformAgain returns false when the plug-in has no operation to repeat, and this message
    // says so.
    return session.app().transformAgain() ||
           words.fail("Transform Again is not available: no operation of the plug-in to repeat");
}

} // namespace

// Each entry maps the command words to its help line and handler. The help text shows each
// command's word order, such as dialog before EVENT but after FILE.
void addActionCommands(CommandTable& table) {
    table.add("record",
              {"record start|stop          start recording a new action, or stop", recordCommand});
    table.add("print actions",
              {"print actions              print the recorded action steps", printActionsCommand});
    table.add("play-action", {"play-action [dialog] EVENT KEY VALUE ...  play one action step "
                              "(with its dialog)",
                              playActionCommand});
    table.add("save-actions", {"save-actions FILE          save the recorded steps into the "
                               "output folder",
                               saveActionsCommand});
    table.add("play-actions", {"play-actions FILE [dialog]  play every step of a saved action "
                               "file",
                               playActionsCommand});
    table.add("transform-again", {"transform-again            choose Transform Again from the "
                                  "Object menu",
                                  transformAgainCommand});
}

} // namespace app
