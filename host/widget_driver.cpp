/*
 * Plays the part of a user on the window model: actions check that a widget can be reached, move
 * focus, write the user's input into the widget record and send the matching UI events through the
 * application. A sent event can run plug-in code that removes or changes widgets, so methods keep
 * the id and look the record up again after each send. Failures come back as sentences that name
 * the widget and what the window offers instead. runModal shows a modal dialog and answers it from
 * the queue of scripted steps, pressing Enter and then Escape when nothing is scripted.
 */
#include "host/widget_driver.h"

#include "host/application.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace host {

namespace {

// Enough rounds for any dialog whose buttons work; a dialog that refuses to close after its
// default button and Escape is closed by the host.
constexpr int kModalRoundLimit = 64;

// The whole text must be a number: from_chars stops short of the end on "1.5x", fails on empty
// text and on a leading '+' or space, and isfinite turns away "inf" and "nan".
std::optional<double> readNumber(std::string_view text) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Texts joined for a message: "a", "b" and "c".
std::string listed(const std::vector<std::string>& items) {
    // Three items give "a, b and c", two give "a and b", one stands alone.
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    }
    return out;
}

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// An unnamed widget as lists show it: "#N", with the text that reaches it beside it (a
// field's linked caption, another widget's own text) when there is one: "#5 (Width:)".
std::string placeName(WindowModel& model, const WindowRecord& window, const WidgetRecord& widget,
                      std::size_t index) {
    // index is the zero-based place in the window's list, shown one-based.
    const std::string place = "#" + std::to_string(index + 1);
    const bool field = widget.kind == WidgetKind::TextField || widget.kind == WidgetKind::TextView;
    std::string_view caption = field ? std::string_view() : std::string_view(widget.text);
    // Only fields look for a caption among the window's widgets: the first label linked to the
    // field with non-empty text wins.
    for (std::size_t i = 0; field && caption.empty() && i < window.widgets.size(); ++i) {
        const WidgetRecord* label = model.widget(window.widgets[i]);
        if (label != nullptr && label->linkedField == widget.id) {
            caption = label->text;
        }
    }
    // The caption is shown only if findWidget on it leads back to this very widget, so the text
    // beside the number can be used to find it.
    return !caption.empty() && model.findWidget(window, caption) == &widget
               ? place + " (" + std::string(caption) + ")"
               : place;
}

} // namespace

std::string WidgetDriver::named(const WidgetRecord& widget) {
    WindowModel& model = app.windows();
    const WindowRecord* window = model.window(widget.window);
    // Without a name, the one-based position in the window's widget list stands in, as in
    // placeName.
    std::string name = widget.name;
    if (name.empty() && window != nullptr) {
        const auto at = std::find(window->widgets.begin(), window->widgets.end(), widget.id);
        name = "#" + std::to_string(at - window->widgets.begin() + 1);
    }
    std::string text = "the " + std::string(widgetKindName(widget.kind)) + " " + name;
    // Fields and lists hold what the user typed or chose; other widgets show their own text.
    const bool ownText =
        widget.kind != WidgetKind::TextField && widget.kind != WidgetKind::TextView &&
        widget.kind != WidgetKind::PopupMenu && widget.kind != WidgetKind::ListView;
    if (ownText && !widget.text.empty()) {
        text += " " + inQuotes(widget.text);
    }
    return window != nullptr ? text + " of " + inQuotes(window->title) : text;
}

std::string WidgetDriver::widgetsOfKind(const WidgetRecord& widget,
                                        std::initializer_list<WidgetKind> kinds) {
    return widgetNames(app.windows().window(widget.window), kinds);
}

std::string WidgetDriver::widgetNames(const WindowRecord* window,
                                      std::initializer_list<WidgetKind> kinds) {
    WindowModel& model = app.windows();
    std::vector<std::string> names;
    // An empty kinds list accepts every kind; a null window or no match gives "none".
    for (std::size_t i = 0; window != nullptr && i < window->widgets.size(); ++i) {
        const WidgetRecord* w = model.widget(window->widgets[i]);
        if (w != nullptr &&
            (kinds.size() == 0 || std::find(kinds.begin(), kinds.end(), w->kind) != kinds.end())) {
            names.push_back(w->name.empty() ? placeName(model, *window, *w, i) : w->name);
        }
    }
    return names.empty() ? "none" : listed(names);
}

std::string WidgetDriver::noWidget(const WindowRecord& window, std::string_view word) {
    return inQuotes(window.title) + " has no widget " + inQuotes(word) + "; its widgets are " +
           widgetNames(&window, {});
}

bool WidgetDriver::reachable(const WidgetRecord& widget, std::string& error) {
    // The checks run from window to widget and the first failure sets error, so a hidden widget in
    // a hidden window reports the window.
    const WindowRecord* window = app.windows().window(widget.window);
    if (window == nullptr) {
        error = "the widget is in no window";
        return false;
    }
    if (!window->visible) {
        error = "\"" + window->title + "\" is not shown";
        return false;
    }
    if (!widget.visible) {
        error = named(widget) + " is hidden";
        return false;
    }
    if (!widget.enabled) {
        error = named(widget) + " is disabled";
        return false;
    }
    return true;
}

void WidgetDriver::setFocus(std::uint64_t widgetId) {
    WindowModel& model = app.windows();
    const std::uint64_t old = model.focus;
    if (old == widgetId) {
        return;
    }
    // Focus moves before the Commit is sent, so its handler already sees the new focus, and edited
    // is cleared first so the field counts as committed. Only a text field commits on losing
    // focus; a text view does not.
    model.focus = widgetId;
    if (WidgetRecord* previous = model.widget(old);
        previous != nullptr && previous->kind == WidgetKind::TextField && previous->edited) {
        previous->edited = false;
        app.sendUiEvent(previous->id, UiEvent::Commit);
    }
}

std::optional<WidgetRecord*> WidgetDriver::focusOn(WidgetRecord& widget, std::string& error) {
    if (!reachable(widget, error)) {
        return std::nullopt;
    }
    // A present optional holding null means the commit on leaving the old focus removed this
    // widget; callers then stop and report success.
    const std::uint64_t id = widget.id;
    setFocus(id);
    return app.windows().widget(id);
}

bool WidgetDriver::click(WidgetRecord& widget, std::string& error) {
    const auto reached = focusOn(widget, error);
    if (!reached || *reached == nullptr) {
        return reached.has_value();
    }
    WidgetRecord* w = *reached;
    const std::uint64_t id = w->id;
    switch (w->kind) {
    case WidgetKind::Checkbox:
        // State 1 becomes 0; any other state becomes 1.
        w->state = w->state == 1 ? 0 : 1;
        break;
    case WidgetKind::RadioButton:
        app.windows().checkRadio(*w);
        break;
    case WidgetKind::CustomWidget: {
        // A custom widget is clicked as a zero-step drag at the middle of its frame size:
        // MouseDown then MouseUp, and no Click event.
        const Vec2 centre{w->frame.width / 2.0, w->frame.height / 2.0};
        return drag(*w, centre, centre, 0, false, error);
    }
    default:
        break;
    }
    app.sendUiEvent(id, UiEvent::Click);
    return true;
}

bool WidgetDriver::doubleClick(WidgetRecord& widget, std::string& error) {
    const std::uint64_t id = widget.id;
    if (!click(widget, error)) {
        return false;
    }
    // The first click may have removed or changed the widget, so it is looked up again; a removed
    // widget ends the double click as done.
    WidgetRecord* w = app.windows().widget(id);
    if (w == nullptr) {
        return true;
    }
    if (w->binds(UiEvent::DoubleClick)) {
        // Checked again because the first click's handlers may have hidden or disabled the widget.
        if (!reachable(*w, error)) {
            return false;
        }
        app.sendUiEvent(id, UiEvent::DoubleClick);
        return true;
    }
    // Widgets without a double-click binding get a second plain click.
    return click(*w, error);
}

bool WidgetDriver::type(WidgetRecord& field, std::string_view text, std::string& error) {
    if (field.kind != WidgetKind::TextField && field.kind != WidgetKind::TextView) {
        error = named(field) + " is no field; the fields there are " +
                widgetsOfKind(field, {WidgetKind::TextField, WidgetKind::TextView});
        return false;
    }
    if (!reachable(field, error)) {
        return false;
    }
    const std::uint64_t id = field.id;
    setFocus(id);
    WindowModel& model = app.windows();
    // Typing replaces the text: it is emptied once before the first character.
    if (WidgetRecord* f = model.widget(id)) {
        f->text.clear();
        f->edited = true;
    }
    // One Edit event per byte, so a multi-byte character sends one event for each of its bytes;
    // lastInput holds just that byte when the handler runs.
    for (const char c : text) {
        WidgetRecord* f = model.widget(id);
        if (f == nullptr) {
            return true;
        }
        f->text.push_back(c);
        f->lastInput.assign(1, c);
        f->edited = true;
        app.sendUiEvent(id, UiEvent::Edit);
    }
    // A text field commits with a carriage return at the end; a text view gets no Commit.
    if (WidgetRecord* f = model.widget(id); f != nullptr && f->kind == WidgetKind::TextField) {
        f->lastInput = "\r";
        f->edited = false;
        app.sendUiEvent(id, UiEvent::Commit);
    }
    return true;
}

bool WidgetDriver::choose(WidgetRecord& widget, std::string_view entry, std::string& error) {
    const auto reached = focusOn(widget, error);
    if (!reached || *reached == nullptr) {
        return reached.has_value();
    }
    WidgetRecord* w = *reached;
    const std::uint64_t id = w->id;
    if (w->kind == WidgetKind::PopupMenu || w->kind == WidgetKind::ListView) {
        // An entry matches by id or by visible text; the first match in list order wins.
        const auto found = std::find_if(w->entries.begin(), w->entries.end(), [&](const auto& e) {
            return e.id == entry || e.text == entry;
        });
        if (found == w->entries.end()) {
            std::vector<std::string> texts;
            for (const UiEntry& e : w->entries) {
                texts.push_back(inQuotes(e.text));
            }
            error = named(*w) + " has no entry " + inQuotes(entry) + "; its entries are " +
                    (texts.empty() ? std::string("none") : listed(texts));
            return false;
        }
        if (!found->enabled) {
            error = "the entry \"" + std::string(entry) + "\" is disabled";
            return false;
        }
        w->currentIndex = static_cast<int>(found - w->entries.begin());
        w->blankPlaceholder = false;
    } else if (w->kind == WidgetKind::Slider) {
        const auto value = readNumber(entry);
        // Both ends count: "0" and "1" are accepted, "1.5" is not.
        if (!value || *value < 0.0 || *value > 1.0) {
            error = "a slider takes a number from 0 to 1, not \"" + std::string(entry) + "\"";
            return false;
        }
        w->value = *value;
    } else if (w->kind == WidgetKind::ColorWell) {
        double channels[3] = {};
        std::string_view rest = entry;
        for (int i = 0; i < 3; ++i) {
            // The first two parts end at a comma, the last runs to the end: "0.2,0.4,1" reads 0.2,
            // then 0.4 from "0.4,1", then 1. A missing comma leaves npos and fails; a fourth part
            // leaves "1,0" for the last, which readNumber refuses.
            const std::size_t comma = i < 2 ? rest.find(',') : rest.size();
            const auto value = readNumber(rest.substr(0, comma));
            if (comma == std::string_view::npos || !value || *value < 0.0 || *value > 1.0) {
                error = "a colour is \"r,g,b\" from 0 to 1, not \"" + std::string(entry) + "\"";
                return false;
            }
            channels[i] = *value;
            rest = comma < rest.size() ? rest.substr(comma + 1) : std::string_view();
        }
        w->red = channels[0];
        w->green = channels[1];
        w->blue = channels[2];
    } else {
        error = named(*w) + " has nothing to choose; popup menus, lists, sliders and colour "
                            "wells do";
        return false;
    }
    // ValueChanged is sent only after the new value is stored, and only for a valid choice.
    app.sendUiEvent(id, UiEvent::ValueChanged);
    return true;
}

bool WidgetDriver::drag(WidgetRecord& widget, Vec2 from, Vec2 to, int steps, bool keepDown,
                        std::string& error) {
    if (widget.kind != WidgetKind::CustomWidget) {
        error = named(widget) + " takes no drag; the custom widgets there do: " +
                widgetsOfKind(widget, {WidgetKind::CustomWidget});
        return false;
    }
    if (!reachable(widget, error)) {
        return false;
    }
    const std::uint64_t id = widget.id;
    WindowModel& model = app.windows();
    // The state is written before MouseDown so the handler already sees the press point.
    widget.mouseOver = true;
    widget.dragging = true;
    widget.dragDown = from;
    widget.dragCurrent = from;
    model.mouseHeld = true;
    app.sendUiEvent(id, UiEvent::MouseDown);
    // steps = 4 from (0, 0) to (8, 4) sends Drag at (2, 1), (4, 2), (6, 3) and (8, 4); steps = 0
    // sends none and never divides.
    for (int i = 1; i <= steps; ++i) {
        WidgetRecord* w = model.widget(id);
        // A handler that removed the widget or ended its drag stops the gesture early, with the
        // mouse released and no MouseUp.
        if (w == nullptr || !w->dragging) {
            model.mouseHeld = false;
            return true;
        }
        const double t = static_cast<double>(i) / steps;
        w->dragCurrent = from + (to - from) * t;
        app.sendUiEvent(id, UiEvent::Drag);
    }
    // keepDown leaves the button held and the drag open, so the gesture can be ended by a later
    // call, leave for one.
    if (!keepDown) {
        model.mouseHeld = false;
        if (WidgetRecord* w = model.widget(id); w != nullptr && w->dragging) {
            w->dragCurrent = to;
            w->dragging = false;
            app.sendUiEvent(id, UiEvent::MouseUp);
        }
    }
    return true;
}

bool WidgetDriver::hover(WidgetRecord& widget, Vec2 at, std::string& error) {
    if (widget.kind != WidgetKind::CustomWidget) {
        error = named(widget) + " does not follow the pointer; the custom widgets there do: " +
                widgetsOfKind(widget, {WidgetKind::CustomWidget});
        return false;
    }
    if (!reachable(widget, error)) {
        return false;
    }
    // A hover moves the pointer without pressing, so dragging and mouseHeld stay as they were.
    widget.mouseOver = true;
    widget.dragCurrent = at;
    app.sendUiEvent(widget.id, UiEvent::MouseMove);
    return true;
}

bool WidgetDriver::leave(WidgetRecord& widget, std::string& error) {
    if (widget.kind != WidgetKind::CustomWidget) {
        error = named(widget) + " does not follow the pointer; the custom widgets there do: " +
                widgetsOfKind(widget, {WidgetKind::CustomWidget});
        return false;
    }
    // Unlike the other pointer actions, leaving checks no reachability, so it also works on a
    // hidden or disabled widget.
    widget.mouseOver = false;
    app.sendUiEvent(widget.id, UiEvent::MouseLeave);
    // Leaving ends the drag whether or not the plug-in listens.
    if (WidgetRecord* w = app.windows().widget(widget.id)) {
        w->dragging = false;
    }
    app.windows().mouseHeld = false;
    return true;
}

bool WidgetDriver::chooseFlyoutEntry(WindowRecord& window, std::string_view entry,
                                     std::string& error) {
    WindowModel& model = app.windows();
    FlyoutRecord* menu = model.flyout(window.flyout);
    if (menu == nullptr) {
        error = "\"" + window.title + "\" has no flyout menu";
        return false;
    }
    const std::uint64_t id = menu->id;
    // The menu is counted as shown and FlyoutBeforeShow goes out before the search, so a handler
    // can rebuild the entries first; the menu is then looked up again by id.
    ++menu->timesShown;
    app.sendUiEvent(id, UiEvent::FlyoutBeforeShow);
    menu = model.flyout(id);
    if (menu == nullptr) {
        return true;
    }
    const auto found = std::find_if(menu->entries.begin(), menu->entries.end(), [&](const auto& e) {
        // Entries whose text is "-" never match, by id or by text.
        return e.text != "-" && (e.id == entry || e.text == entry);
    });
    if (found == menu->entries.end()) {
        error =
            "the flyout of \"" + window.title + "\" has no entry \"" + std::string(entry) + "\"";
        return false;
    }
    if (!found->enabled) {
        error = "the flyout entry \"" + std::string(entry) + "\" is disabled";
        return false;
    }
    // chosen is stored before FlyoutChosen so the handler can read which entry it was.
    menu->chosen = found->id;
    app.sendUiEvent(id, UiEvent::FlyoutChosen);
    return true;
}

bool WidgetDriver::pressKey(WidgetRecord* widget, std::string_view key, std::string& error) {
    WindowModel& model = app.windows();
    // widget may be null for a key pressed with no widget in focus; each key then ends in an
    // error, since each needs a window or a text field.
    WindowRecord* window = widget != nullptr ? model.window(widget->window) : nullptr;
    if (widget != nullptr && !reachable(*widget, error)) {
        return false;
    }
    if (widget != nullptr) {
        setFocus(widget->id);
    }
    if (key == "Tab") {
        if (window == nullptr || window->tabOrder.empty()) {
            error = "no tab order to follow";
            return false;
        }
        // From the widget's place in the tab order to the next, wrapping: in [a, b, c] Tab from c
        // goes to a; a widget not in the order goes to the first. window is non-null only when
        // widget is, so widget->id is valid here.
        const auto at = std::find(window->tabOrder.begin(), window->tabOrder.end(), widget->id);
        const std::size_t next =
            at == window->tabOrder.end()
                ? 0
                : (static_cast<std::size_t>(at - window->tabOrder.begin()) + 1) %
                      window->tabOrder.size();
        setFocus(window->tabOrder[next]);
        return true;
    }
    if (key == "Enter" || key == "Return") {
        // Enter in a text field commits it even inside a modal dialog; otherwise an open modal
        // dialog takes its default answer.
        if (widget != nullptr && widget->kind == WidgetKind::TextField) {
            const std::uint64_t id = widget->id;
            widget->lastInput = "\r";
            widget->edited = false;
            app.sendUiEvent(id, UiEvent::Commit);
            return true;
        }
        if (window != nullptr && window->kind == WindowKind::ModalDialog && window->modalOpen) {
            answerModal(*window, true);
            return true;
        }
        error = "Enter does nothing here";
        return false;
    }
    if (key == "Escape") {
        if (window != nullptr && window->kind == WindowKind::ModalDialog && window->modalOpen) {
            answerModal(*window, false);
            return true;
        }
        error = "Escape does nothing here";
        return false;
    }
    error = "not a key of the windows: " + inQuotes(key) + " (they take Tab, Enter and Escape)";
    return false;
}

void WidgetDriver::paint(WidgetRecord& widget) {
    if (widget.kind == WidgetKind::CustomWidget) {
        app.sendUiEvent(widget.id, UiEvent::Draw);
    }
}

void WidgetDriver::paintWindow(WindowRecord& window) {
    // The ids are copied because Draw handlers may add or remove widgets of the window while the
    // loop runs.
    const std::vector<std::uint64_t> ids = window.widgets;
    for (const std::uint64_t id : ids) {
        if (WidgetRecord* w = app.windows().widget(id)) {
            paint(*w);
        }
    }
}

void WidgetDriver::answerModal(WindowRecord& dialog, bool ok) {
    const std::uint64_t id = dialog.id;
    WindowModel& model = app.windows();
    // A dialog with the kit's default or cancel button is answered by its event and then closed
    // whatever the handler did.
    const std::uint64_t kitButton = ok ? dialog.defaultButton : dialog.cancelButton;
    if (kitButton != 0) {
        app.sendUiEvent(id, ok ? UiEvent::DialogDefault : UiEvent::DialogCancel);
        if (WindowRecord* d = model.window(id)) {
            d->modalOpen = false;
            d->visible = false;
        }
        return;
    }
    // A dialog with buttons of its own: the user clicks the one with that title.
    WindowRecord* d = model.window(id);
    WidgetRecord* button = d != nullptr ? model.findWidget(*d, ok ? "OK" : "Cancel") : nullptr;
    std::string ignored;
    // The click's error is dropped: an unclickable button just leaves the dialog as it was.
    if (button != nullptr && button->kind == WidgetKind::Button) {
        click(*button, ignored);
    }
    // Cancel closes the dialog in every case; OK leaves it open unless the button's handler closed
    // it.
    if (!ok) {
        if (WindowRecord* still = model.window(id)) {
            still->modalOpen = false;
            still->visible = false;
        }
    }
}

bool WidgetDriver::performStep(WindowRecord& dialog, const ModalStep& step, std::string& error) {
    using Action = ModalStep::Action;
    // Ok and Cancel need no widget; the other actions look theirs up in the dialog first.
    if (step.action == Action::Ok || step.action == Action::Cancel) {
        answerModal(dialog, step.action == Action::Ok);
        return true;
    }
    WidgetRecord* widget = app.windows().findWidget(dialog, step.widget);
    if (widget == nullptr) {
        error = noWidget(dialog, step.widget);
        return false;
    }
    switch (step.action) {
    case Action::Type:
        return type(*widget, step.text, error);
    case Action::Click:
        return click(*widget, error);
    case Action::Choose:
        return choose(*widget, step.text, error);
    default:
        return false;
    }
}

void WidgetDriver::runModal(WindowRecord& dialog) {
    const std::uint64_t id = dialog.id;
    WindowModel& model = app.windows();
    dialog.visible = true;
    dialog.modalOpen = true;
    ++dialog.timesShown;
    int stepsTaken = 0;
    // Each round performs at most one scripted step, so the limit also bounds a long script kept
    // running against one dialog.
    for (int round = 0; round < kModalRoundLimit; ++round) {
        WindowRecord* d = model.window(id);
        if (d == nullptr || !d->modalOpen) {
            return;
        }
        // Only the front step is considered: a step for another dialog blocks the queue, and this
        // dialog is answered as unscripted.
        if (!model.modalSteps.empty() && model.modalSteps.front().dialog == d->title) {
            const ModalStep step = model.modalSteps.front();
            model.modalSteps.pop_front();
            ++stepsTaken;
            std::string error;
            // A failed step is reported and the next round carries on.
            if (!performStep(*d, step, error)) {
                app.reportError("answering " + inQuotes(step.dialog) +
                                (step.source.empty() ? "" : " from " + step.source) + ": " + error);
            }
            continue;
        }
        // Nothing scripted for it: Enter takes the default button; a dialog that stays open
        // after that is dismissed with Escape.
        UnansweredModal unanswered{d->title, stepsTaken > 0, false};
        answerModal(*d, true);
        if (WindowRecord* still = model.window(id); still != nullptr && still->modalOpen) {
            unanswered.escaped = true;
            // Escape always closes the dialog, so the next round ends the loop.
            answerModal(*still, false);
        }
        if (model.pressedUnanswered) {
            model.pressedUnanswered(unanswered);
        }
    }
    // Reached only after the round limit: the host closes the dialog itself.
    if (WindowRecord* d = model.window(id)) {
        d->modalOpen = false;
        d->visible = false;
    }
}

} // namespace host
