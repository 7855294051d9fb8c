#pragma once

// Widget coordinates are points from the window's top left, y down.

#include "kit/color.h"
#include "kit/view_geometry.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hdi::core {

class Callback;

/// Image resource ids in the kit's order: light theme 1x, 1.5x, 2x, 3x, 4x, then the dark
/// theme; a set with rollover images adds them after, light then dark. Ids are opaque.
struct ImageIDs {
    std::vector<int> ids;

    ImageIDs() = default;
    ImageIDs(std::initializer_list<int> list)
        : ids(list) {}
    explicit ImageIDs(std::vector<int> list)
        : ids(std::move(list)) {}
    bool operator==(const ImageIDs&) const = default;
};
using ImageWithRolloverIDs = ImageIDs;

/// Justification codes of labels, fields and buttons.
inline constexpr int kJustifyLeft = 10;
inline constexpr int kJustifyCenter = 20;
inline constexpr int kJustifyRight = 30;

/// Default heights the kit gives a widget built from a point and a width.
inline constexpr double kLabelHeight = 16.0;
inline constexpr double kTextFieldHeight = 22.0;
inline constexpr double kButtonHeight = 21.0;
inline constexpr double kCheckboxHeight = 18.0;
inline constexpr double kPopupHeight = 22.0;
inline constexpr double kSliderHeight = 20.0;
inline constexpr double kDividerHeight = 1.0;

/// The base of every widget: a value wrapper whose copies share one widget of the host. An
/// empty widget (default-built, or its window destroyed) ignores every call and answers
/// zeros. Setters never fire the widget's callbacks; only a user's action does.
///
/// For scripts and tests the kit lets the plug-in name a widget (setName); the user addresses
/// it by that name, by its text, or through the caption label linked to it.
class Widget {
public:
    Widget() = default;

    [[nodiscard]] bool isEmpty() const noexcept;
    /// The host's id of the widget, 0 when empty.
    [[nodiscard]] std::uint64_t id() const noexcept { return widgetId; }
    void setName(std::string_view name);

    [[nodiscard]] Rect frame() const;
    void setFrame(const Rect& frame);
    void setOrigin(Point origin);
    void setHeight(double height);

    [[nodiscard]] std::string text() const;
    void setText(std::string_view text);
    void setTooltip(std::string_view tip);
    [[nodiscard]] std::string tooltip() const;
    void setJustification(int code);

    [[nodiscard]] bool isVisible() const;
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    [[nodiscard]] bool isEnabled() const;
    void setEnabled(bool enabled);
    void enable() { setEnabled(true); }
    void disable() { setEnabled(false); }

    [[nodiscard]] bool hasFocus() const;
    void setFocus();
    /// Gives the keyboard focus back to the host; without the focus, nothing happens.
    void giveUpFocus();
    /// Paints a custom widget again now; nothing for other kinds.
    void redraw();

    bool operator==(const Widget& other) const noexcept { return widgetId == other.widgetId; }

protected:
    /// Binds one event (a host::UiEvent code) of this widget; a copy of callback is kept.
    void bind(std::int64_t event, const Callback& callback);
    std::uint64_t widgetId = 0;
};

/// A static text, or a clickable image (built from a Rect and an image set).
class Label : public Widget {
public:
    Label() = default;
    Label(Point origin, std::string_view text, double width);
    Label(const Rect& frame, const ImageWithRolloverIDs& images);

    void setItalic(bool italic);
    void setBold(bool bold);
    /// On shows the images; off shows nothing.
    void setImageState(bool on);
    void setImageIDs(const ImageWithRolloverIDs& images);
    /// Makes this label the caption of field: clicking it focuses the field.
    void linkTextField(const Widget& field);
    void setClickCallback(const Callback& callback);
    void setDoubleClickCallback(const Callback& callback);
};

/// A one-line entry. Commit fires on Enter and on losing the focus after an edit; the
/// each-edit callback fires per keystroke; lastInput is the last typed text ("\r" for Enter).
class TextField : public Widget {
public:
    TextField() = default;
    TextField(Point origin, std::string_view text, double width);

    [[nodiscard]] std::string lastInput() const;
    void setSelection(int start, int length);
    void setValueChangedCallback(const Callback& callback);
    void setValueChangingCallback(const Callback& callback);
};

/// A push button with a title, or an image button (built from a Rect and an image set).
class Button : public Widget {
public:
    Button() = default;
    Button(Point origin, std::string_view title, double width);
    Button(const Rect& frame, const ImageIDs& images);

    void setImageIDs(const ImageIDs& images);
    /// The kit's button option; the stand-in only records it.
    void setOptionFlag(bool on);
    void setClickCallback(const Callback& callback);
    void setDoubleClickCallback(const Callback& callback);
};

enum class CheckState : int { Unchecked = 0, Checked = 1, Mixed = 2 };

/// A check box. A user's click toggles it, then runs the click callback.
class Checkbox : public Widget {
public:
    Checkbox() = default;
    Checkbox(Point origin, std::string_view title, double width, int options);

    [[nodiscard]] CheckState state() const;
    void setState(CheckState state);
    [[nodiscard]] bool isChecked() const { return state() == CheckState::Checked; }
    void setChecked(bool checked) {
        setState(checked ? CheckState::Checked : CheckState::Unchecked);
    }
    void setClickCallback(const Callback& callback);
};

/// A radio button. A user's click checks it (unchecking its group's others), then runs the
/// click callback.
class RadioButton : public Widget {
public:
    RadioButton() = default;
    RadioButton(Point origin, std::string_view title, double width, int options);

    [[nodiscard]] bool isChecked() const;
    void setChecked(bool checked);
    void setOptionFlag(bool on);
    void setClickCallback(const Callback& callback);
};

/// Radio buttons of which at most one is checked.
class RadioButtonGroup {
public:
    RadioButtonGroup();
    void addRadioButton(const RadioButton& button);
    void setChosenButton(const RadioButton& button);
    /// The checked member, or an empty button.
    [[nodiscard]] RadioButton chosenButton() const;

private:
    struct State {
        std::uint64_t id = 0;
        std::vector<RadioButton> members;
    };
    std::shared_ptr<State> group;
};

/// A titled frame drawn around other widgets; they are not its children.
class Box : public Widget {
public:
    Box() = default;
    Box(const Rect& frame, std::string_view title);
};

/// A horizontal line.
class Divider : public Widget {
public:
    Divider() = default;
    Divider(Point origin, double length);
};

/// A colour swatch the user picks a colour in.
class ColorWell : public Widget {
public:
    ColorWell() = default;
    ColorWell(const Rect& frame, const Color& initial);

    [[nodiscard]] Color color() const;
    void setColor(const Color& color);
    void setValueChangedCallback(const Callback& callback);
};

/// A slider from 0 to 1; its callback runs on every move.
class Slider : public Widget {
public:
    Slider() = default;
    Slider(Point origin, double width);

    [[nodiscard]] double value() const;
    void setValue(double value);
    void setValueChangedCallback(const Callback& callback);
};

/// A multi-line text.
class TextView : public Widget {
public:
    TextView() = default;
    TextView(const Rect& frame, std::string_view text, bool readOnly);
};

/// An embedded web browser with a history of the pages it showed. The host only records the
/// addresses; what a page shows is the host's business.
class WebView : public Widget {
public:
    WebView() = default;
    WebView(const Rect& frame, std::string_view address);

    /// Shows address; pages after the current one leave the history.
    void loadURL(std::string_view address);
    [[nodiscard]] std::string currentURL() const;
    void goBack();
    void goForward();
    void reload() {}
};

/// A list of entries of which the user selects one.
class ListView : public Widget {
public:
    ListView() = default;
    explicit ListView(const Rect& frame);

    void clear();
    void appendEntry(std::string_view text, std::string_view idText);
    [[nodiscard]] std::size_t entryCount() const;
    /// -1 when none is selected.
    [[nodiscard]] int selectedIndex() const;
    /// Refused (false) for an index out of range.
    bool selectIndex(int index);
    void selectNone();
    [[nodiscard]] std::string entryText(int index) const;
    void setValueChangedCallback(const Callback& callback);
};

/// An entry of a popup menu or a flyout: an id, the text shown and whether it can be chosen.
class PopupEntry {
public:
    PopupEntry() = default;
    PopupEntry(std::string_view id, std::string_view text, void* userData = nullptr,
               bool enabled = true);

    [[nodiscard]] const std::string& id() const noexcept { return entryId; }
    [[nodiscard]] const std::string& value() const noexcept { return entryText; }
    [[nodiscard]] bool isEnabled() const noexcept { return entryEnabled; }
    [[nodiscard]] void* userData() const noexcept { return data; }
    bool operator==(const PopupEntry& other) const noexcept {
        return entryId == other.entryId && entryText == other.entryText &&
               entryEnabled == other.entryEnabled;
    }

private:
    std::string entryId;
    std::string entryText;
    void* data = nullptr;
    bool entryEnabled = true;
};

/// A drop-down list. Ids are unique and never empty; the blank placeholder shows no entry and
/// is not one.
class PopupMenu : public Widget {
public:
    PopupMenu() = default;
    PopupMenu(Point origin, double width, const std::vector<PopupEntry>& entries, int initialIndex);

    [[nodiscard]] std::vector<PopupEntry> entries() const;
    /// Negative when none is current.
    [[nodiscard]] int currentIndex() const;
    void setCurrentIndex(int index);
    /// The current entry, or an empty one.
    [[nodiscard]] PopupEntry currentEntry() const;
    bool setCurrentEntryByID(std::string_view id);
    /// Refuses an empty or duplicate id.
    bool appendEntry(const PopupEntry& entry);
    bool removeEntry(std::string_view id);
    void removeAll();
    void showBlankPlaceholder();
    void removeBlankPlaceholder();
    void update() {}
    void setValueChangedCallback(const Callback& callback);
};

/// An owner-drawn area. Its draw callback paints with the drawing calls below, which work only
/// inside it (widget points, origin at the widget's top left); the host records them.
class CustomWidget : public Widget {
public:
    CustomWidget() = default;
    explicit CustomWidget(const Rect& frame);

    void setDrawCallback(const Callback& callback);
    void setMouseDownCallback(const Callback& callback);
    void setMouseDragCallback(const Callback& callback);
    void setMouseUpCallback(const Callback& callback);
    void setMouseMoveCallback(const Callback& callback);
    void setMouseLeaveCallback(const Callback& callback);

    void setColor(const Color& color, double opacity);
    void drawLine(Point from, Point to);
    void drawRect(const Rect& rect, bool filled);
    void drawPolygon(const std::vector<Point>& points, bool filled);
    void drawImage(Point topLeft, int imageId, double scale);
    /// Fills the widget with the host's interface colour.
    void fillWithInterfaceColor();

    [[nodiscard]] bool isMouseOver() const;
    /// The mouse-down point and the current point of the drag under way; false when none is.
    [[nodiscard]] bool dragPoints(Point& down, Point& current) const;
};

/// A panel's menu. Ids need not be unique; a separator is an entry with text "-". Copies
/// share one menu, so the copy a panel holds shows every change.
class Flyout {
public:
    Flyout();

    [[nodiscard]] std::uint64_t id() const noexcept { return flyoutId; }
    void append(const PopupEntry& entry);
    void setChosenCallback(const Callback& callback);
    /// Runs before each opening.
    void setBeforeShowCallback(const Callback& callback);
    /// The id of the entry chosen last, empty before any.
    [[nodiscard]] std::string chosenEntry() const;
    [[nodiscard]] std::vector<PopupEntry> entries() const;
    void setEntryEnabled(std::size_t index, bool enabled);
    /// Every entry with that id.
    void setEntryEnabled(std::string_view id, bool enabled);
    void setChecked(std::string_view id, bool checked);
    [[nodiscard]] bool isChecked(std::string_view id) const;
    void update() {}

private:
    std::uint64_t flyoutId = 0;
};

/// Widgets enabled, shown and moved together. A widget may be in several groups; copies share
/// the member list.
class WidgetGroup {
public:
    WidgetGroup();
    void add(const Widget& widget);
    void setEnabled(bool enabled);
    void enable() { setEnabled(true); }
    void disable() { setEnabled(false); }
    [[nodiscard]] bool isEnabled() const;
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    [[nodiscard]] bool isVisible() const;
    /// The smallest left and top of the members' frames.
    [[nodiscard]] Point topLeft() const;
    /// Shifts every member by (to - topLeft()).
    void moveTo(Point to);

private:
    struct State {
        std::vector<Widget> members;
        bool enabled = true;
        bool visible = true;
    };
    std::shared_ptr<State> group;
};

/// The order Tab follows through a window's fields: the append order.
class TabOrder {
public:
    void append(const Widget& widget);

private:
    std::vector<std::uint64_t> order;
};

} // namespace hdi::core
