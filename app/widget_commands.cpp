/*
 * Implements the script commands that drive and inspect the host's panels and dialogs: clicking,
 * typing, choosing, dragging, hovering and pressing keys on widgets, queuing answers for modal
 * dialogs, checking widget and flyout state, listing widgets, exporting a window as SVG, and
 * setting the interface scale and theme. Every command first resolves its target through
 * readWindow or readWidget, which report a failed lookup through the WordReader and return null.
 * Each later parse step runs only when the previous one produced a value, so parsing stops at the
 * first failure. Actions go through a host::WidgetDriver built over the session's application, and
 * any error string it fills is passed to words.fail. addWidgetCommands registers each command
 * under its script words with a one-line usage text.
 */
#include "app/app_p.h"
#include "app/script_runner.h"
#include "app/session.h"

#include "host/atomic_file.h"
#include "host/widget_driver.h"
#include "host/window_svg.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace app {

namespace {

// Reads a window title word and looks it up in the session's window model; on a miss it reports
// the title together with every known window title, and still returns the null result.
host::WindowRecord* readWindow(Session& session, WordReader& words) {
    const auto title = words.text("a panel or dialog title (or \"#N\")");
    if (!title) {
        return nullptr;
    }
    host::WindowRecord* window = session.app().windows().findWindow(*title);
    if (window == nullptr) {
        std::vector<std::string> titles;
        // Each title is quoted so the failure message lists titles containing spaces
        // unambiguously; an application with no windows yields "none" instead of an empty list.
        for (const host::WindowRecord* w : session.app().windows().windows()) {
            titles.push_back(inQuotes(w->title));
        }
        words.fail("no panel or dialog " + inQuotes(*title) + "; the windows are " +
                   (titles.empty() ? std::string("none") : listed(titles)));
    }
    return window;
}

// A window and one of its widgets: by name, text, linked caption or #N.
host::WidgetRecord* readWidget(Session& session, WordReader& words) {
    // The window must resolve before the widget word is read, because the widget is looked up only
    // among that window's widgets.
    host::WindowRecord* window = readWindow(session, words);
    if (window == nullptr) {
        return nullptr;
    }
    const auto name = words.text("a widget name, text or \"#N\"");
    if (!name) {
        return nullptr;
    }
    host::WidgetRecord* widget = session.app().windows().findWidget(*window, *name);
    if (widget == nullptr) {
        // The driver builds the failure text for an unknown widget, so this message is phrased the
        // same way as the driver's own lookups.
        words.fail(host::WidgetDriver(session.app()).noWidget(*window, *name));
    }
    return widget;
}

// Modifier words after a click: shift, alt, ctrl. The keys are held for the one action.
std::optional<int> readModifiers(WordReader& words) {
    // Each modifier word sets one bit: shift 1, alt 2, ctrl 4, so "shift ctrl" gives 5. A repeated
    // word leaves the bits unchanged.
    int bits = 0;
    // The loop consumes every remaining word, so a click line needs no separate finish check; any
    // word other than the three modifiers fails the whole line.
    while (!words.atEnd()) {
        if (words.accept("shift")) {
            bits |= 1;
        } else if (words.accept("alt")) {
            bits |= 2;
        } else if (words.accept("ctrl")) {
            bits |= 4;
        } else {
            words.fail("expected shift, alt or ctrl, got \"" + std::string(words.peek()) + "\"");
            return std::nullopt;
        }
    }
    return bits;
}

// Serves both click and double-click; the flag selects which driver gesture runs.
bool clickCommand(Session& session, WordReader& words, bool twice) {
    host::WidgetRecord* widget = readWidget(session, words);
    // Modifiers are read only once a widget resolved, so an empty optional here covers both a
    // failed widget lookup and a bad modifier word.
    const auto modifiers = widget != nullptr ? readModifiers(words) : std::nullopt;
    if (!modifiers) {
        return false;
    }
    host::Application& app = session.app();
    // The keys already held are saved so the requested modifiers apply only to this one gesture.
    const int held = app.modifierKeys();
    app.setModifierKeys(*modifiers);
    // Pauses as a user would before acting, with the modifiers already set for the gesture.
    app.userPause(kGesturePauseSeconds);
    std::string error;
    host::WidgetDriver driver(app);
    const bool done = twice ? driver.doubleClick(*widget, error) : driver.click(*widget, error);
    // The saved keys are restored whether or not the click succeeded, so a failing click never
    // leaves modifiers held for later lines.
    app.setModifierKeys(held);
    // On failure the driver's error text goes to words.fail, whose result becomes the command's
    // result.
    return done || words.fail(error);
}

// Types the given text into the resolved widget through the driver; the usage text says Enter is
// pressed after typing.
bool typeCommand(Session& session, WordReader& words) {
    host::WidgetRecord* widget = readWidget(session, words);
    const auto content = widget != nullptr ? words.text("the text to type") : std::nullopt;
    if (!content || !words.finish()) {
        return false;
    }
    std::string error;
    return host::WidgetDriver(session.app()).type(*widget, *content, error) || words.fail(error);
}

// The entry word is handed unchanged to the driver, which interprets it by widget kind (per the
// usage text: a popup or list entry id or text, a slider value or a colour).
bool chooseCommand(Session& session, WordReader& words) {
    host::WidgetRecord* widget = readWidget(session, words);
    const auto entry = widget != nullptr ? words.text("an entry id or text") : std::nullopt;
    if (!entry || !words.finish()) {
        return false;
    }
    std::string error;
    return host::WidgetDriver(session.app()).choose(*widget, *entry, error) || words.fail(error);
}

// Reads a start and end point in widget coordinates and an optional step count, then has the
// driver perform the drag.
bool dragCommand(Session& session, WordReader& words) {
    host::WidgetRecord* widget = readWidget(session, words);
    const auto from = widget != nullptr ? words.point("the start point x,y") : std::nullopt;
    const auto to = from ? words.point("the end point x,y") : std::nullopt;
    if (!to) {
        return false;
    }
    // Without a count word the drag moves in a single step.
    long long steps = 1;
    if (!words.atEnd()) {
        const auto count = words.integer("a number of drag steps");
        if (!count) {
            return false;
        }
        // Counts outside 1 to 10000 are refused, which also keeps the value in range for the int
        // conversion below.
        if (*count < 1 || *count > 10000) {
            return words.fail("expected 1 to 10000 drag steps, got " + std::to_string(*count));
        }
        steps = *count;
    }
    if (!words.finish()) {
        return false;
    }
    std::string error;
    return host::WidgetDriver(session.app())
               .drag(*widget, {from->first, from->second}, {to->first, to->second},
                     static_cast<int>(steps), false, error) ||
           words.fail(error);
}

// Moves the pointer to one point over the widget; the point is read only after the widget
// resolved.
bool hoverCommand(Session& session, WordReader& words) {
    host::WidgetRecord* widget = readWidget(session, words);
    const auto at = widget != nullptr ? words.point("a point x,y") : std::nullopt;
    if (!at || !words.finish()) {
        return false;
    }
    std::string error;
    return host::WidgetDriver(session.app()).hover(*widget, {at->first, at->second}, error) ||
           words.fail(error);
}

// Takes no arguments beyond the window and widget and has the driver move the pointer out of it.
bool leaveCommand(Session& session, WordReader& words) {
    host::WidgetRecord* widget = readWidget(session, words);
    if (widget == nullptr || !words.finish()) {
        return false;
    }
    std::string error;
    return host::WidgetDriver(session.app()).leave(*widget, error) || words.fail(error);
}

// The key name is passed to the driver as written; per the usage text it is Tab, Enter or Escape.
bool keyCommand(Session& session, WordReader& words) {
    host::WidgetRecord* widget = readWidget(session, words);
    const auto key = widget != nullptr ? words.text("Tab, Enter or Escape") : std::nullopt;
    if (!key || !words.finish()) {
        return false;
    }
    std::string error;
    return host::WidgetDriver(session.app()).pressKey(widget, *key, error) || words.fail(error);
}

// Targets a window rather than a widget: the entry is looked up in that window's flyout menu by id
// or text.
bool flyoutCommand(Session& session, WordReader& words) {
    host::WindowRecord* window = readWindow(session, words);
    const auto entry = window != nullptr ? words.text("a flyout entry id or text") : std::nullopt;
    if (!entry || !words.finish()) {
        return false;
    }
    std::string error;
    return host::WidgetDriver(session.app()).chooseFlyoutEntry(*window, *entry, error) ||
           words.fail(error);
}

// Does not act at once: it queues a ModalStep in the window model, to be applied when a dialog
// with that title opens. The dialog title is a plain word and is not checked against open windows.
bool answerDialogCommand(Session& session, WordReader& words) {
    const auto dialog = words.text("a dialog title");
    const auto action = dialog ? words.text("type, click, choose, ok or cancel") : std::nullopt;
    if (!action) {
        return false;
    }
    host::ModalStep step;
    step.dialog = *dialog;
    // ok and cancel take no widget or text.
    if (*action == "ok" || *action == "cancel") {
        step.action =
            *action == "ok" ? host::ModalStep::Action::Ok : host::ModalStep::Action::Cancel;
    } else if (*action == "type" || *action == "click" || *action == "choose") {
        // type, click and choose all name a widget inside the dialog; type and choose also take a
        // text word. For example, answer dialog "Export" type Name "out" queues a Type step on
        // widget Name with text "out".
        const auto widget = words.text("a widget name, text or \"#N\"");
        if (!widget) {
            return false;
        }
        step.widget = *widget;
        step.action = *action == "click"  ? host::ModalStep::Action::Click
                      : *action == "type" ? host::ModalStep::Action::Type
                                          : host::ModalStep::Action::Choose;
        if (*action != "click") {
            const auto content = words.text(*action == "type" ? "the text to type" : "an entry");
            if (!content) {
                return false;
            }
            step.text = *content;
        }
    } else {
        return words.fail("expected type, click, choose, ok or cancel, got \"" + *action + "\"");
    }
    if (!words.finish()) {
        return false;
    }
    // The step records the script name and current line, such as "demo.kyn:12", so a later report
    // about the step can point back to the line that queued it.
    step.source = session.scriptName + ':' + std::to_string(session.currentLine);
    session.app().windows().modalSteps.push_back(std::move(step));
    // The line number is kept on the session as well, alongside the queued step.
    session.dialogAnswerLines.push_back(session.currentLine);
    return true;
}

// Popup menus and list views are the only kinds whose shown value comes from their entry list.
bool hasEntries(const host::WidgetRecord& w) {
    return w.kind == host::WidgetKind::PopupMenu || w.kind == host::WidgetKind::ListView;
}

// The entry a popup or list shows: none (-1) over its blank placeholder, as the plug-in reads
// the current index.
int shownIndex(const host::WidgetRecord& w) {
    return !w.blankPlaceholder && w.currentIndex >= 0 &&
                   static_cast<std::size_t>(w.currentIndex) < w.entries.size()
               ? w.currentIndex
               : -1;
}

// The text the user sees on a widget: a popup or list shows its current entry's text.
std::string shownText(const host::WidgetRecord& w) {
    // Widgets without entries show their own text field unchanged.
    if (!hasEntries(w)) {
        return w.text;
    }
    const int index = shownIndex(w);
    // With no shown entry (blank placeholder or out-of-range index) the shown text is empty.
    return index < 0 ? std::string() : w.entries[static_cast<std::size_t>(index)].text;
}

// Builds the one-line summary that print widgets and failed expect checks show: kind, optional
// name, frame, shown text, then only the state details that apply to this kind.
std::string describe(const host::WidgetRecord& w) {
    std::string line = std::string(host::widgetKindName(w.kind));
    line += w.name.empty() ? "" : " " + w.name;
    // The frame is written as [x, y, width, height] using the script number format.
    line += " [" + formatScriptNumber(w.frame.x) + ", " + formatScriptNumber(w.frame.y) + ", " +
            formatScriptNumber(w.frame.width) + ", " + formatScriptNumber(w.frame.height) + "]";
    if (const std::string shown = shownText(w); !shown.empty()) {
        line += " \"" + shown + "\"";
    }
    if (w.kind == host::WidgetKind::Checkbox || w.kind == host::WidgetKind::RadioButton) {
        // State 1 prints checked and 2 prints mixed; any other value prints unchecked.
        line += w.state == 1 ? " checked" : w.state == 2 ? " mixed" : " unchecked";
    }
    if (w.kind == host::WidgetKind::Slider) {
        line += " value " + formatScriptNumber(w.value);
    }
    if (!w.images.empty()) {
        // Only the first image id is printed; an image label also reports its on or off state.
        line += " image " + std::to_string(w.images.front());
        if (w.kind == host::WidgetKind::ImageLabel) {
            line += w.imageState ? " on" : " off";
        }
    }
    if (hasEntries(w)) {
        // The current index printed is the shown index, so a popup over its blank placeholder
        // reports -1.
        line += " entries " + std::to_string(w.entries.size()) + " current " +
                std::to_string(shownIndex(w));
    }
    line += w.enabled ? "" : " disabled";
    line += w.visible ? "" : " hidden";
    if (!w.tooltip.empty()) {
        line += " tip \"" + w.tooltip + "\"";
    }
    return line;
}

// Prints the window's title, size and visibility, then one described line per widget.
bool printWidgetsCommand(Session& session, WordReader& words) {
    host::WindowRecord* window = readWindow(session, words);
    if (window == nullptr || !words.finish()) {
        return false;
    }
    host::WindowModel& model = session.app().windows();
    session.out() << '"' << window->title << "\" " << formatScriptNumber(window->width) << " x "
                  << formatScriptNumber(window->height) << (window->visible ? " shown" : " hidden")
                  << '\n';
    // The place counter advances for every id in the window's list, including ids the model no
    // longer resolves, so the printed numbers always follow list positions.
    std::size_t place = 1;
    for (const std::uint64_t id : window->widgets) {
        if (const host::WidgetRecord* w = model.widget(id)) {
            session.out() << "  #" << place << ' ' << describe(*w) << '\n';
        }
        ++place;
    }
    return true;
}

// Checks one property of a widget against the script's expectation; the first word selects the
// property and text and value take one more word.
bool expectWidgetCommand(Session& session, WordReader& words) {
    host::WidgetRecord* widget = readWidget(session, words);
    const auto what = widget != nullptr
                          ? words.text("text, value, enabled, disabled, visible, hidden, "
                                       "checked or unchecked")
                          : std::nullopt;
    if (!what) {
        return false;
    }
    const host::WidgetRecord& w = *widget;
    if (*what == "text") {
        const auto expected = words.text("the expected text");
        if (!expected || !words.finish()) {
            return false;
        }
        // Compares against what the user sees, so for a popup or list this is the current entry's
        // text, not the widget's own text field.
        const std::string shown = shownText(w);
        return shown == *expected ||
               words.fail("expected text \"" + *expected + "\", got \"" + shown + "\"");
    }
    if (*what == "value") {
        const auto expected = words.number("the expected value");
        if (!expected || !words.finish()) {
            return false;
        }
        // The value is the slider value for sliders, the shown index for popups and lists (-1 over
        // a blank placeholder), and the raw state for other kinds.
        const double value = w.kind == host::WidgetKind::Slider ? w.value
                             : hasEntries(w)                    ? static_cast<double>(shownIndex(w))
                                                                : static_cast<double>(w.state);
        // Values match within 1e-9 so a slider value that went through arithmetic still compares
        // equal to the number written in the script.
        return std::fabs(value - *expected) <= 1e-9 ||
               words.fail("expected value " + formatScriptNumber(*expected) + ", got " +
                          formatScriptNumber(value));
    }
    // The line is finished before the property word is validated, so a trailing word is reported
    // even when the property word is unknown.
    if (!words.finish()) {
        return false;
    }
    // Image labels read checked from their image state; other kinds count only state 1, so a mixed
    // checkbox reads as unchecked.
    const bool checked = w.kind == host::WidgetKind::ImageLabel ? w.imageState : w.state == 1;
    // The state as the check reads it, in the words of the check.
    std::string_view actual;
    // The actual state is put into the same pair of words as the requested one, so asking for
    // disabled and for enabled are both answered by one comparison.
    if (*what == "enabled" || *what == "disabled") {
        actual = w.enabled ? "enabled" : "disabled";
    } else if (*what == "visible" || *what == "hidden") {
        actual = w.visible ? "visible" : "hidden";
    } else if (*what == "checked" || *what == "unchecked") {
        actual = checked ? "checked" : "unchecked";
    } else {
        return words.fail("expected text, value, enabled, disabled, visible, hidden, checked or "
                          "unchecked, got \"" +
                          *what + "\"");
    }
    // The failure message appends the widget's full description so the other state details are
    // visible.
    return actual == *what || words.fail("expected the widget " + *what + ", but it is " +
                                         std::string(actual) + " (" + describe(w) + ")");
}

// Finds the window's flyout menu, then the first entry whose id or text equals the given word, and
// checks one state of it.
bool expectFlyoutCommand(Session& session, WordReader& words) {
    host::WindowRecord* window = readWindow(session, words);
    const auto entry = window != nullptr ? words.text("a flyout entry id or text") : std::nullopt;
    const auto state = entry ? words.text("enabled, disabled, checked or unchecked") : std::nullopt;
    if (!state || !words.finish()) {
        return false;
    }
    // The window's flyout field is an id resolved through the window model; a window without a
    // flyout fails here.
    host::FlyoutRecord* menu = session.app().windows().flyout(window->flyout);
    if (menu == nullptr) {
        return words.fail("\"" + window->title + "\" has no flyout menu");
    }
    // Entries are scanned in order and the first matching entry decides the result, even if a
    // later entry shares the same text.
    for (const host::UiEntry& e : menu->entries) {
        if (e.id != *entry && e.text != *entry) {
            continue;
        }
        // A state word other than the four listed matches none of these cases, so the check fails
        // and reports the entry's actual state.
        const bool holds =
            (*state == "enabled" && e.enabled) || (*state == "disabled" && !e.enabled) ||
            (*state == "checked" && e.checked) || (*state == "unchecked" && !e.checked);
        return holds || words.fail("expected the flyout entry " + inQuotes(*entry) + " " + *state +
                                   ", but it is " + (e.enabled ? "enabled" : "disabled") + " and " +
                                   (e.checked ? "checked" : "unchecked"));
    }
    // Reached only when no entry matched by id or text.
    return words.fail("the flyout of \"" + window->title + "\" has no entry \"" + *entry + "\"");
}

// Resolves the output file before painting, so an invalid path fails without touching the window.
bool exportWindowCommand(Session& session, WordReader& words) {
    host::WindowRecord* window = readWindow(session, words);
    const auto name = window != nullptr ? words.text("an output file name") : std::nullopt;
    if (!name || !words.finish()) {
        return false;
    }
    std::string error;
    const auto file = session.outputPath(*name, error);
    if (!file) {
        return words.fail(error);
    }
    // The id is saved because painting may replace or remove the window record, so the pointer is
    // looked up again afterwards.
    const std::uint64_t id = window->id;
    host::WidgetDriver(session.app()).paintWindow(*window);
    host::WindowRecord* painted = session.app().windows().window(id);
    if (painted == nullptr) {
        return words.fail("the window went away while it was painted");
    }
    // The SVG is rendered from the freshly looked-up record and written through an atomic file
    // write, so a failed write reports its error.
    return host::writeFileAtomically(*file, host::windowSvg(session.app().windows(), *painted),
                                     error) ||
           words.fail(error);
}

// Accepts factors above 0 and up to 8; for example 0 or 9 fails while 0.5 and 8 pass.
bool uiScaleCommand(Session& session, WordReader& words) {
    const auto factor = words.number("a UI scale factor");
    if (!factor || !words.finish()) {
        return false;
    }
    if (*factor <= 0.0 || *factor > 8.0) {
        return words.fail("expected a UI scale factor above 0 and at most 8, got " +
                          formatScriptNumber(*factor));
    }
    // The factor is stored as a real-valued host preference rather than applied to any window
    // directly.
    session.app().preferences().setReal("UIPreferences", "appScaleFactor", *factor);
    return true;
}

// Only the words light and dark are accepted; the choice is kept as a single flag on the window
// model.
bool uiThemeCommand(Session& session, WordReader& words) {
    const auto theme = words.text("light or dark");
    if (!theme || !words.finish()) {
        return false;
    }
    if (*theme != "light" && *theme != "dark") {
        return words.fail("expected light or dark, got \"" + *theme + "\"");
    }
    session.app().windows().darkTheme = *theme == "dark";
    return true;
}

} // namespace

// Each entry maps the command's leading words to its usage text and handler; click and
// double-click share one handler and differ only in the flag their lambdas pass.
void addWidgetCommands(CommandTable& table) {
    table.add("widget click",
              {"widget click WINDOW WIDGET [shift] [alt] [ctrl]  click a panel or dialog widget",
               [](Session& s, WordReader& w) { return clickCommand(s, w, false); }});
    table.add("widget double-click",
              {"widget double-click WINDOW WIDGET [shift] [alt] [ctrl]  two quick clicks",
               [](Session& s, WordReader& w) { return clickCommand(s, w, true); }});
    table.add(
        "widget type",
        {"widget type WINDOW FIELD \"TEXT\"  type into a field and press Enter", typeCommand});
    table.add("widget choose",
              {"widget choose WINDOW WIDGET ENTRY  pick a popup or list entry (id or text), a "
               "slider value 0..1 or a colour r,g,b",
               chooseCommand});
    table.add("widget drag",
              {"widget drag WINDOW WIDGET X,Y X,Y [STEPS]  drag on a custom widget", dragCommand});
    table.add(
        "widget hover",
        {"widget hover WINDOW WIDGET X,Y  move the pointer over a custom widget", hoverCommand});
    table.add(
        "widget leave",
        {"widget leave WINDOW WIDGET  move the pointer out of a custom widget", leaveCommand});
    table.add("widget key", {"widget key WINDOW WIDGET Tab|Enter|Escape  press a key with the "
                             "widget focused",
                             keyCommand});
    table.add("flyout", {"flyout WINDOW ENTRY       open a panel's flyout menu and choose an entry",
                         flyoutCommand});
    table.add("answer dialog",
              {"answer dialog TITLE type|click|choose|ok|cancel [WIDGET] [TEXT]  queue what the "
               "user does when that modal dialog opens",
               answerDialogCommand});
    table.add("expect widget",
              {"expect widget WINDOW WIDGET text T|value N|enabled|disabled|visible|hidden|"
               "checked|unchecked",
               expectWidgetCommand});
    table.add("expect flyout", {"expect flyout WINDOW ENTRY enabled|disabled|checked|unchecked",
                                expectFlyoutCommand});
    table.add("export-window", {"export-window WINDOW FILE.svg  draw a panel or dialog as SVG",
                                exportWindowCommand});
    table.add("print widgets", {"print widgets WINDOW      list a panel's or dialog's widgets",
                                printWidgetsCommand});
    table.add("ui-scale",
              {"ui-scale FACTOR            set the host's interface scale factor", uiScaleCommand});
    table.add("ui-theme",
              {"ui-theme light|dark        set the host's interface theme", uiThemeCommand});
}

} // namespace app
