/*
 * Two commands over the text the app holds for the system clipboard. One prints it after a
 * "clipboard: " label. The other compares it exactly with a script word and refuses the line when
 * they differ, quoting both texts.
 */
#include "app/app_p.h"
#include "app/script_runner.h"
#include "app/session.h"

#include <string>
#include <string_view>

namespace app {

namespace {

bool printClipboardCommand(Session& session, WordReader& words) {
    if (!words.finish()) {
        return false;
    }
    session.out() << "clipboard: " << session.app().clipboardText() << '\n';
    return true;
}

bool expectClipboardCommand(Session& session, WordReader& words) {
    const auto text = words.text("the clipboard's text");
    if (!text || !words.finish()) {
        return false;
    }
    const std::string& held = session.app().clipboardText();
    // The comparison is exact, so case, spaces and line breaks must all match. An empty expected
    // word matches only an empty clipboard.
    return held == *text || words.fail("expected the clipboard to hold " + inQuotes(*text) +
                                       ", got " + inQuotes(held));
}

} // namespace

void addClipboardCommands(CommandTable& table) {
    table.add("print clipboard",
              {"print clipboard            print the text on the system clipboard",
               printClipboardCommand});
    table.add("expect clipboard", {"expect clipboard TEXT      the system clipboard holds exactly "
                                   "this text",
                                   expectClipboardCommand});
}

} // namespace app
