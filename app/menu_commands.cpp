/*
 * Adds commands that choose and check menu items, list the host's menus, toolbox and plug-in
 * registrations, and press keys. Each handler reads its arguments from a WordReader, calls finish
 * to reject extra words before it acts, and reports a problem through words.fail, whose result the
 * handler returns. The two menu commands share menuPathIn, which reads a path and refuses an
 * unquoted path whose titles contain blanks. The commands that read or print menu state call
 * openMenus first, so they see the state the plug-in's update callback leaves.
 */
#include "app/app_p.h"
#include "app/script_runner.h"
#include "app/session.h"

#include <optional>
#include <string>
#include <string_view>

namespace app {

namespace {

// Prints depth first and indents two spaces per level; a nested group is printed at its parent's
// depth and then recurses one level deeper for its entries.
void printGroup(Session& session, const host::MenuModel& menus, host::MenuModel::Id group,
                int depth) {
    for (const host::MenuEntry* entry : menus.children(group)) {
        session.out() << std::string(static_cast<std::size_t>(depth) * 2, ' ');
        if (entry->kind == host::MenuEntry::Kind::Separator) {
            session.out() << "----\n";
            continue;
        }
        session.out() << entry->text;
        if (!entry->enabled) {
            session.out() << " [disabled]";
        }
        if (entry->checked) {
            session.out() << " [checked]";
        }
        session.out() << '\n';
        if (entry->kind == host::MenuEntry::Kind::Group) {
            printGroup(session, menus, entry->id, depth + 1);
        }
    }
}

// Named in the error when no path word is present.
constexpr std::string_view kMenuPathWhat = "a menu path \"Group/Sub group/Item\"";

// A menu path is one word, so titles that hold blanks need quotes. Left unquoted, such a path
// arrives as more words than the command takes (wordsAfter after the path); the refusal shows
// it quoted.
std::optional<std::string> menuPathIn(WordReader& words, std::size_t wordsAfter) {
    // The path words are what is left once the words the command still needs are held back; for
    // example, the unquoted line "expect menu File/New Document enabled" leaves 3 words, 1 is held
    // back, and 2 path words means a blank was split.
    const std::size_t pathWords =
        words.wordsLeft() > wordsAfter ? words.wordsLeft() - wordsAfter : 0;
    // A quoted path, a single word, or no word at all is read as one word, so a missing path is
    // reported by text itself.
    if (words.nextQuoted() || pathWords < 2) {
        return words.text(kMenuPathWhat);
    }
    std::string joined;
    for (std::size_t i = 0; i < pathWords; ++i) {
        // Each text call consumes a word, so the pieces are joined back with single blanks for the
        // quoted form shown in the refusal.
        joined += (i == 0 ? "" : " ") + words.text(kMenuPathWhat).value_or("");
    }
    words.fail("a menu path whose titles hold blanks is written in quotes: " + inQuotes(joined));
    return std::nullopt;
}

bool menuCommand(Session& session, WordReader& words) {
    const auto path = menuPathIn(words, 0);
    if (!path || !words.finish()) {
        return false;
    }
    std::string error;
    // chooseMenuItem fills error only when it fails, and that error becomes the command's failure.
    return session.app().chooseMenuItem(*path, error) || words.fail(error);
}

bool expectMenuCommand(Session& session, WordReader& words) {
    const auto path = menuPathIn(words, 1);
    // The state is read even after a failed path, so every problem on the line is reported.
    const auto state = words.text("enabled, disabled, checked, unchecked or absent");
    if (!path || !state || !words.finish()) {
        return false;
    }
    if (*state != "enabled" && *state != "disabled" && *state != "checked" &&
        *state != "unchecked" && *state != "absent") {
        return words.fail("expected enabled, disabled, checked, unchecked or absent, got \"" +
                          *state + "\"");
    }
    // The user sees the menus as the update callback leaves them.
    session.app().openMenus();
    const host::MenuModel& menus = session.app().menus();
    std::string error;
    const auto id = menus.resolve(*path, error);
    // Absent holds whenever resolve finds no entry, whatever error it gave.
    if (*state == "absent") {
        return !id || words.fail("expected \"" + *path + "\" to be absent, but it exists");
    }
    if (!id) {
        return words.fail(error);
    }
    const host::MenuEntry* entry = menus.find(*id);
    // Each state checks one flag, so "enabled" passes whether or not the item is checked.
    const bool holds =
        (*state == "enabled" && entry->enabled) || (*state == "disabled" && !entry->enabled) ||
        (*state == "checked" && entry->checked) || (*state == "unchecked" && !entry->checked);
    return holds || words.fail("expected " + inQuotes(*path) + " " + *state + ", but it is " +
                               (entry->enabled ? "enabled" : "disabled") + " and " +
                               (entry->checked ? "checked" : "unchecked"));
}

bool printMenusCommand(Session& session, WordReader& words) {
    if (!words.finish()) {
        return false;
    }
    session.app().openMenus();
    const host::MenuModel& menus = session.app().menus();
    // Id 0 lists the top-level groups, which print unindented with their entries one level in.
    for (const host::MenuEntry* group : menus.children(0)) {
        session.out() << group->text << '\n';
        printGroup(session, menus, group->id, 1);
    }
    return true;
}

bool printToolsCommand(Session& session, WordReader& words) {
    if (!words.finish()) {
        return false;
    }
    const host::ToolRegistry& tools = session.app().tools();
    for (const host::ToolRecord& tool : tools.tools()) {
        session.out() << "tool " << tool.number << " \"" << tool.title << "\" " << tool.name
                      << " group " << tool.group << " toolset " << tool.toolset << " icons "
                      << tool.iconLight << ' ' << tool.iconDark
                      << (tools.current() == tool.number ? " current" : "") << '\n';
    }
    return true;
}

bool printRegistrationsCommand(Session& session, WordReader& words) {
    if (!words.finish()) {
        return false;
    }
    const host::PluginRegistrations& record = session.app().registrations();
    // Each list prints in the order the registration record holds it.
    for (const std::int32_t code : record.notifiers) {
        session.out() << "notifier " << code << '\n';
    }
    for (const std::int32_t code : record.messages) {
        session.out() << "message " << code << '\n';
    }
    if (record.annotator) {
        session.out() << "annotator \"" << record.annotator->name << "\" "
                      << (record.annotator->active ? "active" : "inactive") << '\n';
    }
    for (const host::KeyMonitor& monitor : record.keyMonitors) {
        session.out() << "key monitor " << monitor.keyCode << '\n';
    }
    return true;
}

// Letters from 2110 for A in steps of 10; arrows 300 Up, 310 Down, 320 Left, 330 Right.
std::optional<long long> keyCode(std::string_view name) {
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        // Only one uppercase letter counts as a name; for example, "C" gives 2110 + 10 * 2 = 2130.
        return 2110 + 10 * (name[0] - 'A');
    }
    if (name == "Up") {
        return 300;
    }
    if (name == "Down") {
        return 310;
    }
    if (name == "Left") {
        return 320;
    }
    if (name == "Right") {
        return 330;
    }
    return std::nullopt;
}

bool keyCommand(Session& session, WordReader& words) {
    // peek leaves the word in place, so a known name is consumed with text and anything else is
    // read as a number.
    std::optional<long long> code = keyCode(words.peek());
    if (code) {
        words.text("key");
    } else {
        code = words.integer("a key name (A to Z, Up, Down, Left, Right) or a key code");
    }
    // Shift may be held for the one key.
    const bool shift = code && words.accept("shift");
    if (!code || !words.finish()) {
        return false;
    }
    host::Application& app = session.app();
    // Restoring the saved modifiers afterwards makes shift apply to this one key, while modifiers
    // that were already held stay held.
    const int held = app.modifierKeys();
    if (shift) {
        app.setModifierKeys(held | host::kShiftKey);
    }
    // A key no monitor watches reaches the host unchanged; that is no error.
    app.pressKey(*code);
    app.setModifierKeys(held);
    return true;
}

} // namespace

// The keys can be several words long, such as "expect menu", and the usage strings are the lines
// that --help lists under Commands.
void addMenuCommands(CommandTable& table) {
    table.add("menu",
              {"menu \"GROUP/SUB GROUP/ITEM\" choose a menu item by its titles", menuCommand});
    table.add("expect menu", {"expect menu PATH STATE     the item is enabled, disabled, checked, "
                              "unchecked or absent",
                              expectMenuCommand});
    table.add("print menus",
              {"print menus                print the host's menus", printMenusCommand});
    table.add("print tools",
              {"print tools                print the host's toolbox", printToolsCommand});
    table.add("print registrations",
              {"print registrations        print the plug-in's notifiers, messages, annotator "
               "and key monitors",
               printRegistrationsCommand});
    table.add("key", {"key NAME|CODE [shift]      press a key (A to Z, Up, Down, Left, Right)",
                      keyCommand});
}

} // namespace app
