#include "app/script_runner.h"
#include "app/session.h"

#include "host/read_file.h"

#include <sstream>
#include <string>

namespace app {

namespace {

bool startCommand(Session& session, WordReader& words) {
    if (!words.finish()) {
        return false;
    }
    if (session.running()) {
        return words.fail("the plug-in is running already");
    }
    std::string error;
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
    if (*seconds < 0) {
        return words.fail("expected seconds to advance the clock by, got a negative number");
    }
    session.app().advanceClock(*seconds);
    return true;
}

bool answerCommand(Session& session, WordReader& words) {
    const auto answer = words.text("ok, cancel, yes or no");
    if (!answer || !words.finish()) {
        return false;
    }
    int code = 0;
    if (*answer == "ok") {
        code = host::kAlertOk;
    } else if (*answer == "cancel") {
        code = host::kAlertCancel;
    } else if (*answer == "yes") {
        code = host::kAlertYes;
    } else if (*answer == "no") {
        code = host::kAlertNo;
    } else {
        return words.fail("expected ok, cancel, yes or no, got \"" + *answer + "\"");
    }
    session.app().alerts().queueAnswer(code);
    return true;
}

// Alerts are checked in the order they were shown; each expect alert passes over every alert up
// to the one it names.
bool expectAlertCommand(Session& session, WordReader& words) {
    const auto text = words.text("the alert's text");
    if (!text || !words.finish()) {
        return false;
    }
    const auto& records = session.app().alerts().records();
    for (std::size_t i = session.checkedAlerts; i < records.size(); ++i) {
        if (records[i].text == *text) {
            session.checkedAlerts = i + 1;
            return true;
        }
    }
    const std::string shown = records.size() > session.checkedAlerts
                                  ? "\"" + records.back().text + "\""
                                  : std::string("no alert");
    return words.fail("expected the alert \"" + *text + "\", got " + shown);
}

bool expectNoAlertCommand(Session& session, WordReader& words) {
    if (!words.finish()) {
        return false;
    }
    const auto& records = session.app().alerts().records();
    return records.size() <= session.checkedAlerts ||
           words.fail("expected no alert, got \"" + records[session.checkedAlerts].text + "\"");
}

bool printAlertsCommand(Session& session, WordReader& words) {
    if (!words.finish()) {
        return false;
    }
    const auto& records = session.app().alerts().records();
    for (std::size_t i = session.checkedAlerts; i < records.size(); ++i) {
        session.out() << "alert: " << records[i].text << '\n';
    }
    return true;
}

// The value text of key in the plug-in's preferences file, as written: one member per line,
// "key":value, with a comma after every member but the last.
std::optional<std::string> preferenceText(const std::filesystem::path& file, std::string_view key) {
    std::string text;
    std::string error;
    if (host::readRegularFile(file, host::kMaxPreferencesFileBytes, text, error) !=
        host::ReadOutcome::Read) {
        return std::nullopt;
    }
    std::istringstream in(text);
    const std::string member = "\"" + std::string(key) + "\":";
    std::string line;
    while (std::getline(in, line)) {
        const auto at = line.find(member);
        if (at == std::string::npos) {
            continue;
        }
        std::string value = line.substr(at + member.size());
        while (!value.empty() && (value.back() == '\r' || value.back() == ',')) {
            value.pop_back();
        }
        return value;
    }
    return std::nullopt;
}

bool expectPreferenceCommand(Session& session, WordReader& words) {
    const auto key = words.text("a preference key");
    const auto expected = key ? words.text("its value as the file writes it") : std::nullopt;
    if (!expected || !words.finish()) {
        return false;
    }
    const auto file = session.pluginPreferencesFile();
    const std::optional<std::string> actual = preferenceText(file, *key);
    if (!actual) {
        return words.fail("expected the preference \"" + *key + "\" in " + file.string() +
                          ", got none");
    }
    return *actual == *expected ||
           words.fail("expected the preference " + *key + " " + *expected + ", got " + *actual);
}

} // namespace

void addSessionCommands(CommandTable& table) {
    table.add("start", {"start                      load and start the plug-in", startCommand});
    table.add("stop",
              {"stop                       shut the plug-in down and unload it", stopCommand});
    table.add("clock", {"clock SECONDS              advance the host's clock", clockCommand});
    table.add("answer", {"answer ok|cancel|yes|no    answer the next alert", answerCommand});
    table.add("expect alert",
              {"expect alert TEXT          an alert with this text was shown", expectAlertCommand});
    table.add("expect no-alert", {"expect no-alert            no alert is waiting to be checked",
                                  expectNoAlertCommand});
    table.add("expect preference",
              {"expect preference KEY VALUE the plug-in's preferences file holds this value",
               expectPreferenceCommand});
    table.add("print alerts",
              {"print alerts               print the alerts not yet checked", printAlertsCommand});
}

} // namespace app
