#pragma once

#include "host/windows.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace host {

class Application;

/// The user's hand on the plug-in's windows: each action changes the widget as the user would
/// (a check box toggles, a radio button checks, a field takes the typed text) and then sends
/// the plug-in the events the action causes. Actions on a disabled or hidden widget, or one in
/// a hidden window, are refused with a reason, as the user cannot reach it.
class WidgetDriver {
public:
    explicit WidgetDriver(Application& application) noexcept
        : app(application) {}

    /// One click. Buttons, labels, check boxes (toggling), radio buttons (checking) and custom
    /// widgets (mouse down then up at their centre) take clicks; a click elsewhere only moves
    /// the focus.
    bool click(WidgetRecord& widget, std::string& error);
    /// Two quick clicks: the second arrives as a double click where one is bound, as a second
    /// click otherwise (a label's click fires on every click).
    bool doubleClick(WidgetRecord& widget, std::string& error);
    /// Focuses a text field, types text one character at a time (each one an edit event) and
    /// presses Enter, which commits.
    bool type(WidgetRecord& field, std::string_view text, std::string& error);
    /// Picks a popup menu or list entry by its id or its text, or sets a slider (a number from
    /// 0 to 1) or a colour well ("r,g,b" from 0 to 1).
    bool choose(WidgetRecord& widget, std::string_view entry, std::string& error);
    /// A drag on a custom widget from one point to another (widget points) in steps drag
    /// events; the mouse goes up at the end unless keepDown.
    bool drag(WidgetRecord& widget, Vec2 from, Vec2 to, int steps, bool keepDown,
              std::string& error);
    /// The pointer moves over a custom widget without a button held, or leaves it.
    bool hover(WidgetRecord& widget, Vec2 at, std::string& error);
    bool leave(WidgetRecord& widget, std::string& error);
    /// Opens the window's flyout (its before-show callback runs) and chooses the entry with
    /// that id or text.
    bool chooseFlyoutEntry(WindowRecord& window, std::string_view entry, std::string& error);
    /// A key with the focus on widget (or on nothing): Tab moves along the window's tab order,
    /// Enter commits a field (or answers a modal dialog's default button), Escape cancels a
    /// modal dialog. Other keys go to the host's key monitors.
    bool pressKey(WidgetRecord* widget, std::string_view key, std::string& error);
    /// Moves the keyboard focus; a field edited since its last commit commits on losing it.
    void setFocus(std::uint64_t widgetId);
    /// Runs a custom widget's paint: its drawing is replaced by the calls it makes.
    void paint(WidgetRecord& widget);
    /// Paints every custom widget of a window.
    void paintWindow(WindowRecord& window);
    /// Shows a modal dialog and answers it from the window model's scripted steps for it;
    /// without steps the default button answers. Returns when the dialog is closed.
    void runModal(WindowRecord& dialog);
    /// Closes a modal dialog with its default (ok) or cancel button: the kit's buttons run
    /// their callback, then close.
    void answerModal(WindowRecord& dialog, bool ok);
    /// Why a word reaches no widget of window, with the widgets it has by name (or by #N, with
    /// the caption or text that reaches it).
    std::string noWidget(const WindowRecord& window, std::string_view word);

private:
    /// How messages name a widget: its kind, name (or #N) and text, and its window's title.
    std::string named(const WidgetRecord& widget);
    /// The names (or #N) of the widgets of these kinds in the widget's window.
    std::string widgetsOfKind(const WidgetRecord& widget, std::initializer_list<WidgetKind> kinds);
    /// The names (or #N with the text that reaches it) of the window's widgets of these kinds,
    /// of every kind for no kinds.
    std::string widgetNames(const WindowRecord* window, std::initializer_list<WidgetKind> kinds);
    bool reachable(const WidgetRecord& widget, std::string& error);
    /// Reaches and focuses widget: nothing (with error) when the user cannot, else the widget
    /// as it stands after the focus change (null when a commit that caused removed it).
    std::optional<WidgetRecord*> focusOn(WidgetRecord& widget, std::string& error);
    bool performStep(WindowRecord& dialog, const ModalStep& step, std::string& error);

    Application& app;
};

} // namespace host
