/*
 * Registers the session-level commands: starting and stopping the plug-in, advancing the host
 * clock, queuing and checking alerts, reading and setting the plug-in's preferences file, setting
 * the host version, and loading a second plug-in. Each command reads its words from the WordReader
 * and calls finish to refuse leftovers. A failure is recorded with fail, which returns false so
 * that it can end a condition. The alert checks share the session's checkedAlerts cursor: only
 * expect alert moves it. answer queues its word with the host and also records it, with its line,
 * in session.alertAnswers, which the runner uses to name answers that were never used. Commands
 * registered with a final true run while the plug-in is stopped, so they do not make a script
 * start it first.
 */
#include "app/app_p.h"
#include "app/script_runner.h"
#include "app/session.h"
#include "shell/preference_keys.h"

#include "host/atomic_file.h"
#include "host/read_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace app {

namespace {

using Json = nlohmann::json;

// The member of the preferences file that holds the plug-in's values.
constexpr const char* kPrefsMember = "Prefs";
// Numbers in expect preference lines match within this fraction (of 1 at least).
constexpr double kPreferenceTolerance = 1e-9;

bool startCommand(Session& session, WordReader& words) {
    if (!words.finish()) {
        return false;
    }
    // Because this command is registered to run while stopped, the runner never starts the plug-in
    // before it; a second start is refused here instead.
    if (session.running()) {
        return words.fail("the plug-in is running already");
    }
    std::string error;
    // When start fails, fail records the host's reason and returns false, so the command fails
    // with that message.
    return session.start(error) || words.fail(error);
}

bool stopCommand(Session& session, WordReader& words) {
    if (!words.finish()) {
        return false;
    }
    session.stop();
    return true;
}

bool clockCommand(Session& session, WordReader& words) {
    const auto seconds = words.number("seconds to advance the clock by");
    if (!seconds || !words.finish()) {
        return false;
    }
    // Zero is accepted and advances nothing; only negative amounts are refused.
    if (*seconds < 0) {
        return words.fail("expected seconds to advance the clock by (0 or more), got " +
                          formatScriptNumber(*seconds));
    }
    session.app().advanceClock(*seconds);
    return true;
}

bool answerCommand(Session& session, WordReader& words) {
    const auto answer = words.text("ok, cancel, yes or no");
    if (!answer || !words.finish()) {
        return false;
    }
    host::AlertAnswer queued = host::AlertAnswer::Ok;
    if (*answer == "ok") {
        queued = host::AlertAnswer::Ok;
    } else if (*answer == "cancel") {
        queued = host::AlertAnswer::Cancel;
    } else if (*answer == "yes") {
        queued = host::AlertAnswer::Yes;
    } else if (*answer == "no") {
        queued = host::AlertAnswer::No;
    } else {
        // An unknown word is refused before anything is queued, so the host's queue and
        // session.alertAnswers stay the same length.
        return words.fail("expected ok, cancel, yes or no, got \"" + *answer + "\"");
    }
    // The host takes answers in the order they were queued, and the runner matches the ones it
    // still holds to the last entries of alertAnswers; pushing to both here keeps that pairing.
    session.app().alerts().queueAnswer(queued);
    session.alertAnswers.push_back({*answer, session.currentLine});
    return true;
}

// Alerts are checked in the order they were shown: each expect alert checks the whole text of
// the next alert not checked yet.
bool expectAlertCommand(Session& session, WordReader& words) {
    const auto text = words.text("the alert's text");
    if (!text || !words.finish()) {
        return false;
    }
    const auto& records = session.app().alerts().records();
    if (session.checkedAlerts >= records.size()) {
        return words.fail("expected the alert " + inQuotes(*text) + ", got no alert");
    }
    const std::string& shown = records[session.checkedAlerts].text;
    if (shown != *text) {
        return words.fail("expected the alert " + inQuotes(*text) + ", got " + inQuotes(shown));
    }
    // The cursor moves only on a match, so after a failed check the same alert is still next.
    ++session.checkedAlerts;
    return true;
}

bool expectNoAlertCommand(Session& session, WordReader& words) {
    if (!words.finish()) {
        return false;
    }
    const auto& records = session.app().alerts().records();
    // An unchecked alert fails the check without moving the cursor.
    return records.size() <= session.checkedAlerts ||
           words.fail("expected no alert, got \"" + records[session.checkedAlerts].text + "\"");
}

bool printAlertsCommand(Session& session, WordReader& words) {
    if (!words.finish()) {
        return false;
    }
    const auto& records = session.app().alerts().records();
    // Printing does not mark the alerts as checked; a later expect alert still starts at the same
    // one.
    for (std::size_t i = session.checkedAlerts; i < records.size(); ++i) {
        session.out() << "alert: " << records[i].text << '\n';
    }
    return true;
}

// Returns true when the plug-in is not loaded; otherwise records the refusal and returns false.
bool requireStopped(Session& session, WordReader& words) {
    return session.stopped() || words.fail("the plug-in is running (stop it first)");
}

// The kit writes tabs and line breaks inside texts as they are, which JSON readers refuse:
// they are escaped before reading.
std::string escapeControlsInTexts(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    bool inText = false;
    bool escaped = false;
    for (const char c : bytes) {
        if (!inText) {
            // An opening quote falls through and is copied like any other byte.
            inText = c == '"';
        } else if (escaped) {
            // The byte after a backslash is copied as it is, so an escaped quote does not end the
            // text.
            escaped = false;
        } else if (c == '\\') {
            escaped = true;
        } else if (c == '"') {
            inText = false;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // Inside texts, a tab, line break or carriage return becomes its JSON escape and any
            // other control byte becomes a blank: "x<tab>y" is written "x\ty". Outside texts,
            // control bytes are copied unchanged.
            out += c == '\t' ? "\\t" : c == '\n' ? "\\n" : c == '\r' ? "\\r" : " ";
            continue;
        }
        out += c;
    }
    return out;
}

// The plug-in's preferences file as JSON: nullopt (with the reason) when it cannot be read;
// an empty object when it does not exist yet and missing is allowed.
std::optional<Json> readPreferences(const std::filesystem::path& file, bool missingAllowed,
                                    WordReader& words) {
    std::string bytes;
    std::string error;
    // The read is capped at the host's size limit for preferences files; an oversized or
    // unreadable file comes back as Failed with its reason.
    switch (host::readRegularFile(file, host::kMaxPreferencesFileBytes, bytes, error)) {
    case host::ReadOutcome::Missing:
        if (missingAllowed) {
            return Json::object();
        }
        words.fail("expected the preferences file " + file.string() + ", but there is none");
        return std::nullopt;
    case host::ReadOutcome::Failed:
        words.fail(error);
        return std::nullopt;
    case host::ReadOutcome::Read:
        break;
    }
    // With exceptions turned off, bad JSON yields a discarded value, which is checked next.
    Json root = Json::parse(escapeControlsInTexts(bytes), nullptr, false);
    // The root must be an object, and Prefs, where present, an object too; a file without Prefs is
    // still accepted.
    if (root.is_discarded() || !root.is_object() ||
        (root.contains(kPrefsMember) && !root[kPrefsMember].is_object())) {
        words.fail("the preferences file " + file.string() + " cannot be read as preferences");
        return std::nullopt;
    }
    return root;
}

// A preference value as scripts write it: numbers as numbers, true and false, and other
// text as it is (no JSON quotes).
std::string preferenceText(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number()) {
        return formatScriptNumber(value.get<double>());
    }
    return value.dump();
}

bool expectPreferenceCommand(Session& session, WordReader& words) {
    const auto key = words.text("a preference key");
    // The value is read only after a key, so a missing key is reported rather than a missing
    // value.
    const auto expected = key ? words.text("its value") : std::nullopt;
    if (!expected || !words.finish()) {
        return false;
    }
    const auto file = session.pluginPreferencesFile();
    const auto root = readPreferences(file, false, words);
    if (!root) {
        return false;
    }
    // A file without Prefs gives an empty object, so every key reads as "got none".
    const Json prefs = root->value(kPrefsMember, Json::object());
    if (!prefs.contains(*key)) {
        return words.fail("expected the preference " + *key + " " + *expected + ", got none");
    }
    const Json& actual = prefs[*key];
    const auto number = parseScriptNumber(*expected);
    // A stored number matches when the expected text parses as a number within the tolerance times
    // the larger of 1 and its size: for 1000 the gap may be 1e-6, for 0.5 it may be 1e-9. Text
    // that is not a number never matches a stored number. Other values compare as script text: a
    // stored true matches "true", and a stored string abc matches abc without quotes.
    const bool same = actual.is_number()
                          ? number && std::fabs(actual.get<double>() - *number) <=
                                          kPreferenceTolerance * std::max(1.0, std::fabs(*number))
                          : preferenceText(actual) == *expected;
    return same || words.fail("expected the preference " + *key + " " + *expected + ", got " +
                              preferenceText(actual));
}

// Sets one of the plug-in's preferences in its file while the plug-in is stopped, as a value of
// the kind the plug-in keeps it as.
bool preferenceCommand(Session& session, WordReader& words) {
    const auto key = words.text("a preference key");
    const auto text = key ? words.text("its value") : std::nullopt;
    if (!text || !words.finish()) {
        return false;
    }
    // The key is checked against the plug-in's known keys before the stopped check, so a misspelt
    // key is reported even while the plug-in runs.
    const auto pluginKind = qv::preferenceKind(*key);
    if (!pluginKind) {
        std::vector<std::string> keys;
        for (const qv::PreferenceKey& entry : qv::kPreferenceKeys) {
            keys.emplace_back(entry.key);
        }
        return words.fail("unknown preference " + inQuotes(*key) +
                          ": the plug-in's preferences are " + listed(keys));
    }
    if (!requireStopped(session, words)) {
        return false;
    }
    const auto file = session.pluginPreferencesFile();
    // A missing file starts as an empty object and is written below.
    auto root = readPreferences(file, true, words);
    if (!root) {
        return false;
    }
    // readPreferences refuses a Prefs member that is not an object, so this reset only turns a
    // member just created by operator[] into an object.
    Json& prefs = (*root)[kPrefsMember];
    if (!prefs.is_object()) {
        prefs = Json::object();
    }
    // The value takes the kind the plug-in reads: it replaces a value of another kind, one that
    // the file held already too, with its default as it starts.
    Json value;
    switch (*pluginKind) {
    case qv::PreferenceKind::Bool:
        if (*text != "true" && *text != "false") {
            return words.fail("expected true or false for " + *key + ", got " + inQuotes(*text));
        }
        value = *text == "true";
        break;
    case qv::PreferenceKind::Number: {
        const auto number = parseScriptNumber(*text);
        if (!number) {
            return words.fail("expected a number for " + *key + ", got " + inQuotes(*text));
        }
        value = *number;
        break;
    }
    case qv::PreferenceKind::Text:
        value = *text;
        break;
    }
    // Any earlier value for the key, of any kind, is replaced.
    prefs[*key] = std::move(value);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // Written with tab indents and without escaping non-ASCII text; invalid UTF-8 is replaced
    // rather than thrown on, and the file ends with a line break.
    const std::string bytes = root->dump(1, '\t', false, Json::error_handler_t::replace) + '\n';
    std::string error;
    return host::writeFileAtomically(file, bytes, error) || words.fail(error);
}

bool hostVersionCommand(Session& session, WordReader& words) {
    const auto major = words.integer("the host's major version");
    if (!major || !words.finish() || !requireStopped(session, words)) {
        return false;
    }
    // The range is checked after the stopped check; keeping the value from 1 to 999 also makes the
    // cast to int exact.
    if (*major < 1 || *major > 999) {
        return words.fail("expected a major version from 1 to 999, got " + std::to_string(*major));
    }
    session.app().setMajorVersion(static_cast<int>(*major));
    return true;
}

// Loads another plug-in beside this one: the partner stand-in, or a module file.
bool partnerCommand(Session& session, WordReader& words) {
    std::filesystem::path file = session.partnerModule();
    if (!words.atEnd()) {
        const auto given = words.text("a plug-in module file");
        if (!given) {
            return false;
        }
        file = session.inputPath(*given);
    }
    if (!words.finish()) {
        return false;
    }
    std::string error;
    return session.app().partners().load(file, error) || words.fail(error);
}

} // namespace

// Two-word names such as "expect alert" are found by the runner from a line's first two words. The
// entries ending in true (start, answer, preference, host-version and partner) run while the
// plug-in is stopped and do not make a script start it first.
void addSessionCommands(CommandTable& table) {
    table.add("start", {"start                      load and start the plug-in (a script "
                        "starts it by itself before its first other command)",
                        startCommand, true});
    table.add("stop",
              {"stop                       shut the plug-in down and unload it (a drag ends first)",
               stopCommand});
    table.add("clock", {"clock SECONDS              advance the host's clock", clockCommand});
    table.add("answer", {"answer ok|cancel|yes|no    answer the next alert (ok also the next "
                         "message or warning)",
                         answerCommand, true});
    table.add("expect alert", {"expect alert TEXT          the next alert not checked yet has "
                               "exactly this text",
                               expectAlertCommand});
    table.add("expect no-alert", {"expect no-alert            no alert is waiting to be checked",
                                  expectNoAlertCommand});
    table.add("expect preference",
              {"expect preference KEY VALUE  the plug-in's preferences file holds this value "
               "(numbers compare as numbers, text without quotes)",
               expectPreferenceCommand});
    table.add("preference", {"preference KEY VALUE       set one of the plug-in's "
                             "preferences in its file while the plug-in is stopped",
                             preferenceCommand, true});
    table.add("host-version", {"host-version MAJOR         the host's major version, set while "
                               "the plug-in is stopped",
                               hostVersionCommand, true});
    table.add("partner", {"partner [FILE]             load another plug-in beside this one (the "
                          "stand-in for the partner plug-in without FILE)",
                          partnerCommand, true});
    table.add("print alerts",
              {"print alerts               print the alerts not yet checked", printAlertsCommand});
}

} // namespace app
