#pragma once

#include "host/geometry.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Widget coordinates are points from the window's top left, y down.

/// A widget's or window's rectangle: top-left corner and size in points.
struct UiFrame {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    constexpr bool operator==(const UiFrame&) const noexcept = default;
};

enum class WindowKind : int { Panel, ModalDialog, FloatingDialog };

enum class WidgetKind : int {
    Label,
    ImageLabel,
    TextField,
    Button,
    ImageButton,
    Checkbox,
    RadioButton,
    Box,
    Divider,
    ColorWell,
    Slider,
    TextView,
    ListView,
    PopupMenu,
    CustomWidget,
    /// An embedded browser: text is the page shown, entries the pages visited, currentIndex
    /// the one shown among them.
    WebView,
};

/// The kind's name as scripts and listings write it ("text field", "custom widget").
[[nodiscard]] std::string_view widgetKindName(WidgetKind kind) noexcept;

/// Events the host sends to the plug-in for a window, a widget or a flyout: the code of a
/// Widget message, whose id names the object.
enum class UiEvent : std::int64_t {
    Click = 1,
    DoubleClick,
    /// A text field's value changed (Enter, or focus lost after an edit).
    Commit,
    /// A text field's value changing: one keystroke.
    Edit,
    /// A popup's, slider's, colour well's or list's value changed by the user.
    ValueChanged,
    MouseDown,
    Drag,
    MouseUp,
    MouseMove,
    MouseLeave,
    /// Paint a custom widget: the host clears its drawing and records the calls made.
    Draw,
    /// A panel's state changed (shown, hidden, brought to front).
    WindowState,
    /// A modal dialog's default (OK) or cancel button, Escape or the close box.
    DialogDefault,
    DialogCancel,
    /// A panel was resized by the user.
    Resize,
    /// A flyout is about to open; an entry of it was chosen.
    FlyoutBeforeShow,
    FlyoutChosen,
};
inline constexpr std::size_t kUiEventCount = 17;

/// One drawing call of a custom widget's paint, in widget points.
struct UiDrawCall {
    enum class Kind : int { Color, Line, Rect, Polygon, Image, InterfaceFill };
    Kind kind = Kind::Color;
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double opacity = 1.0;
    std::vector<Vec2> points;
    bool filled = false;
    int imageId = 0;
    double scale = 1.0;
};

/// An entry of a popup menu or a flyout. A flyout separator is an entry with text "-".
struct UiEntry {
    std::string id;
    std::string text;
    bool enabled = true;
    bool checked = false;
};

/// One widget: every property a kind may use; a kind ignores the others. Checkbox states are
/// 0 unchecked, 1 checked, 2 mixed; radio buttons use 0 and 1.
struct WidgetRecord {
    std::uint64_t id = 0;
    std::uint64_t window = 0;
    WidgetKind kind = WidgetKind::Label;
    /// The name scripts address it by; empty unless the plug-in names it.
    std::string name;
    UiFrame frame;
    std::string text;
    std::string tooltip;
    bool enabled = true;
    bool visible = true;
    int justification = 10;
    bool italic = false;
    bool bold = false;
    bool optionFlag = false;
    int state = 0;
    double value = 0.0;
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    std::vector<int> images;
    bool imageState = false;
    std::vector<UiEntry> entries;
    int currentIndex = -1;
    bool blankPlaceholder = false;
    std::uint64_t linkedField = 0;
    std::uint64_t radioGroup = 0;
    std::string lastInput;
    int selectionStart = 0;
    int selectionLength = 0;
    /// Edited since the last commit: losing the focus commits.
    bool edited = false;
    std::vector<UiDrawCall> drawing;
    bool mouseOver = false;
    bool dragging = false;
    Vec2 dragDown;
    Vec2 dragCurrent;
    /// Bit (1 << event) for each UiEvent the plug-in bound a callback to.
    std::uint32_t boundEvents = 0;

    [[nodiscard]] bool binds(UiEvent event) const noexcept {
        return (boundEvents >> static_cast<int>(event) & 1U) != 0;
    }
};

/// One window. A modal dialog may carry the kit's own default and cancel buttons.
struct WindowRecord {
    std::uint64_t id = 0;
    WindowKind kind = WindowKind::Panel;
    std::string title;
    double width = 0.0;
    double height = 0.0;
    double minWidth = 0.0;
    double minHeight = 0.0;
    bool visible = false;
    double scaleFactor = 1.0;
    std::vector<int> icon;
    std::vector<std::uint64_t> widgets;
    std::vector<std::uint64_t> tabOrder;
    std::uint64_t flyout = 0;
    std::uint64_t defaultButton = 0;
    std::uint64_t cancelButton = 0;
    bool modalOpen = false;
    /// Times a modal dialog was shown.
    int timesShown = 0;
};

struct FlyoutRecord {
    std::uint64_t id = 0;
    std::vector<UiEntry> entries;
    std::string chosen;
    int timesShown = 0;
};

/// One step of a scripted answer to a modal dialog: what the user does once the dialog named
/// dialog opens. Type puts text into a field and commits it; Click clicks a button, radio
/// button or check box; Choose picks a popup entry by id or text; Ok and Cancel close it.
struct ModalStep {
    enum class Action : int { Type, Click, Choose, Ok, Cancel };
    std::string dialog;
    Action action = Action::Ok;
    std::string widget;
    std::string text;
    /// Where the step was written (a script's FILE:LINE), named when it fails; may be empty.
    std::string source;
};

/// A modal dialog the host answered for the user as no scripted step was next for it: it
/// pressed Enter, and Escape when the dialog stayed open after that.
struct UnansweredModal {
    std::string dialog;
    /// Scripted steps for the dialog ran before, none of which closed it.
    bool partlyAnswered = false;
    bool escaped = false;
};

/// The host's windows: the plug-in's panels, dialogs and floating windows with their widgets,
/// flyouts, all addressed by id (one id space; 0 is none). The model is plain
/// data; WidgetDriver plays the user's part on it and sends the plug-in its events.
class WindowModel {
public:
    std::uint64_t addWindow(WindowKind kind, std::string title, double width, double height);
    /// A widget in no window yet; addToWindow places it.
    std::uint64_t addWidget(WidgetKind kind, UiFrame frame, std::string text);
    bool addToWindow(std::uint64_t window, std::uint64_t widget);
    std::uint64_t addFlyout();
    /// A fresh id for an object the host keeps no record of (a radio button group).
    std::uint64_t newId() noexcept { return nextId++; }
    /// Forgets a window with its widgets; harmless for an unknown id.
    void removeWindow(std::uint64_t id);

    [[nodiscard]] WindowRecord* window(std::uint64_t id);
    [[nodiscard]] WidgetRecord* widget(std::uint64_t id);
    [[nodiscard]] FlyoutRecord* flyout(std::uint64_t id);
    /// Every window in creation order.
    [[nodiscard]] std::vector<const WindowRecord*> windows() const;

    /// The window whose title is title, or whose number is "#N" (creation order, from 1).
    [[nodiscard]] WindowRecord* findWindow(std::string_view title);
    /// A widget of window by its name; else by its text or title; else through the caption
    /// label linked to it; else "#N", its place in the window (from 1).
    [[nodiscard]] WidgetRecord* findWidget(const WindowRecord& window, std::string_view name);

    /// Checking a radio button unchecks the other members of its group.
    void checkRadio(WidgetRecord& radio);

    /// The host's interface theme flag: set for the dark theme.
    bool darkTheme = false;
    /// Depth of the plug-in's pushed application contexts.
    /// True while the user holds the mouse button down on a widget.
    bool mouseHeld = false;
    /// The widget with the keyboard focus, 0 when none.
    std::uint64_t focus = 0;

    /// Scripted answers to modal dialogs, consumed in order as dialogs open.
    std::deque<ModalStep> modalSteps;
    /// Told, once a showing, when the host pressed Enter on a modal dialog as no scripted step
    /// was for it.
    std::function<void(const UnansweredModal&)> pressedUnanswered;

private:
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, WindowRecord> windowRecords;
    std::map<std::uint64_t, WidgetRecord> widgetRecords;
    std::map<std::uint64_t, FlyoutRecord> flyoutRecords;
};

} // namespace host
