/*
 * Implements the dialog widgets as thin handles over records kept in the host's window model. Each
 * handle holds only an id. Constructors ask the model to add a record of the right kind, frame and
 * text. Every accessor looks the record up again by that id, so a handle whose record is missing
 * returns defaults and ignores changes. Event callbacks are handed to the kit by widget id and
 * event code. CustomWidget drawing is queued as draw calls in the record rather than painted at
 * once. Radio groups and widget groups share their member lists through shared state, so copies
 * act on the same set.
 */
#include "kit/widgets.h"

#include "host/application.h"
#include "host/widget_driver.h"
#include "kit/callback.h"
#include "kit/kit_p.h"
#include "kit/widgets_p.h"

#include <algorithm>
#include <cmath>

namespace hdi::core {

namespace {

using host::UiEvent;
using host::WidgetKind;
using host::WidgetRecord;

// The event code that the kit's UI binding table is keyed on, as a plain integer.
constexpr std::int64_t code(UiEvent event) noexcept {
    return static_cast<std::int64_t>(event);
}

// Adds a record to the current window model and returns its id, or 0 when there is no model; the
// text is copied into the record.
std::uint64_t make(WidgetKind kind, double x, double y, double width, double height,
                   std::string_view text) {
    host::WindowModel* model = internal::windowModel();
    return model != nullptr
               ? model->addWidget(kind, host::UiFrame{x, y, width, height}, std::string(text))
               : 0;
}

// Every member below goes through this lookup, so each one copes with a record that is missing.
WidgetRecord* record(std::uint64_t id) noexcept {
    return internal::widgetRecord(id);
}

// A draw call with only its kind set; the caller fills the fields that kind uses.
host::UiDrawCall drawCall(host::UiDrawCall::Kind kind) {
    host::UiDrawCall call;
    call.kind = kind;
    return call;
}

// Queues the call on the widget's drawing list in call order; it is dropped when the widget has no
// record.
void record(std::uint64_t id, host::UiDrawCall call) {
    if (WidgetRecord* r = record(id)) {
        r->drawing.push_back(std::move(call));
    }
}

} // namespace

// Widget ---------------------------------------------------------------------------------

bool Widget::isEmpty() const noexcept {
    // Emptiness is whether the model still holds a record for the id, not whether the id is zero.
    return record(widgetId) == nullptr;
}

void Widget::setName(std::string_view name) {
    if (WidgetRecord* r = record(widgetId)) {
        r->name = std::string(name);
    }
}

Rect Widget::frame() const {
    const WidgetRecord* r = record(widgetId);
    // Converts the host frame to a Rect; a missing record gives the zero rectangle.
    return r != nullptr ? Rect{Point{r->frame.x, r->frame.y}, Size{r->frame.width, r->frame.height}}
                        : Rect{};
}

void Widget::setFrame(const Rect& frame) {
    if (WidgetRecord* r = record(widgetId)) {
        r->frame =
            host::UiFrame{frame.origin.x, frame.origin.y, frame.size.width, frame.size.height};
    }
}

// Moves the widget while keeping its width and height.
void Widget::setOrigin(Point origin) {
    if (WidgetRecord* r = record(widgetId)) {
        r->frame.x = origin.x;
        r->frame.y = origin.y;
    }
}

void Widget::setHeight(double height) {
    if (WidgetRecord* r = record(widgetId)) {
        r->frame.height = height;
    }
}

std::string Widget::text() const {
    const WidgetRecord* r = record(widgetId);
    return r != nullptr ? r->text : std::string();
}

// Text set from code also clears the record's edited flag, as giving up focus does.
void Widget::setText(std::string_view text) {
    if (WidgetRecord* r = record(widgetId)) {
        r->text = std::string(text);
        r->edited = false;
    }
}

void Widget::setTooltip(std::string_view tip) {
    if (WidgetRecord* r = record(widgetId)) {
        r->tooltip = std::string(tip);
    }
}

std::string Widget::tooltip() const {
    const WidgetRecord* r = record(widgetId);
    return r != nullptr ? r->tooltip : std::string();
}

void Widget::setJustification(int justification) {
    if (WidgetRecord* r = record(widgetId)) {
        r->justification = justification;
    }
}

bool Widget::isVisible() const {
    const WidgetRecord* r = record(widgetId);
    return r != nullptr && r->visible;
}

void Widget::setVisible(bool visible) {
    if (WidgetRecord* r = record(widgetId)) {
        r->visible = visible;
    }
}

bool Widget::isEnabled() const {
    const WidgetRecord* r = record(widgetId);
    return r != nullptr && r->enabled;
}

void Widget::setEnabled(bool enabled) {
    if (WidgetRecord* r = record(widgetId)) {
        r->enabled = enabled;
    }
}

bool Widget::hasFocus() const {
    const host::WindowModel* model = internal::windowModel();
    // An id of 0 is excluded because the model uses a focus of 0 for no widget, as giveUpFocus
    // shows.
    return model != nullptr && widgetId != 0 && model->focus == widgetId;
}

void Widget::setFocus() {
    host::WindowModel* model = internal::windowModel();
    // Only a widget with a record can take focus; the previous holder loses it, since the model
    // keeps a single focus id.
    if (model != nullptr && record(widgetId) != nullptr) {
        model->focus = widgetId;
    }
}

void Widget::giveUpFocus() {
    host::WindowModel* model = internal::windowModel();
    // Does nothing unless this widget holds focus, so it cannot take focus away from another
    // widget.
    if (model != nullptr && widgetId != 0 && model->focus == widgetId) {
        model->focus = 0;
        if (WidgetRecord* r = record(widgetId)) {
            r->edited = false;
        }
    }
}

void Widget::redraw() {
    // Only custom widgets react; the kit runs the Draw event bound to this widget straight away.
    if (const WidgetRecord* r = record(widgetId);
        r != nullptr && r->kind == WidgetKind::CustomWidget) {
        internal::runUi(widgetId, code(UiEvent::Draw));
    }
}

void Widget::bind(std::int64_t event, const Callback& callback) {
    internal::bindUi(widgetId, event, callback);
}

// Label ----------------------------------------------------------------------------------

Label::Label(Point origin, std::string_view text, double width) {
    // Text labels get the fixed label height; only the width comes from the caller.
    widgetId = make(WidgetKind::Label, origin.x, origin.y, width, kLabelHeight, text);
}

Label::Label(const Rect& frame, const ImageWithRolloverIDs& images) {
    widgetId = make(WidgetKind::ImageLabel, frame.origin.x, frame.origin.y, frame.size.width,
                    frame.size.height, "");
    // The images are set after the record exists; if make() failed, setImageIDs finds no record
    // and does nothing.
    setImageIDs(images);
}

void Label::setItalic(bool italic) {
    if (WidgetRecord* r = record(widgetId)) {
        r->italic = italic;
    }
}

void Label::setBold(bool bold) {
    if (WidgetRecord* r = record(widgetId)) {
        r->bold = bold;
    }
}

void Label::setImageState(bool on) {
    if (WidgetRecord* r = record(widgetId)) {
        r->imageState = on;
    }
}

void Label::setImageIDs(const ImageWithRolloverIDs& images) {
    if (WidgetRecord* r = record(widgetId)) {
        r->images = images.ids;
    }
}

void Label::linkTextField(const Widget& field) {
    if (WidgetRecord* r = record(widgetId)) {
        // Stores only the field's id; the field itself is not checked or kept.
        r->linkedField = field.id();
    }
}

void Label::setClickCallback(const Callback& callback) {
    bind(code(UiEvent::Click), callback);
}

void Label::setDoubleClickCallback(const Callback& callback) {
    bind(code(UiEvent::DoubleClick), callback);
}

// TextField ------------------------------------------------------------------------------

TextField::TextField(Point origin, std::string_view text, double width) {
    widgetId = make(WidgetKind::TextField, origin.x, origin.y, width, kTextFieldHeight, text);
}

std::string TextField::lastInput() const {
    const WidgetRecord* r = record(widgetId);
    return r != nullptr ? r->lastInput : std::string();
}

// Start and length are stored as given.
void TextField::setSelection(int start, int length) {
    if (WidgetRecord* r = record(widgetId)) {
        r->selectionStart = start;
        r->selectionLength = length;
    }
}

void TextField::setValueChangedCallback(const Callback& callback) {
    // The value-changed callback fires on the Commit event, and the changing callback below fires
    // on Edit.
    bind(code(UiEvent::Commit), callback);
}

void TextField::setValueChangingCallback(const Callback& callback) {
    bind(code(UiEvent::Edit), callback);
}

// Button ---------------------------------------------------------------------------------

Button::Button(Point origin, std::string_view title, double width) {
    widgetId = make(WidgetKind::Button, origin.x, origin.y, width, kButtonHeight, title);
}

Button::Button(const Rect& frame, const ImageIDs& images) {
    widgetId = make(WidgetKind::ImageButton, frame.origin.x, frame.origin.y, frame.size.width,
                    frame.size.height, "");
    setImageIDs(images);
}

void Button::setImageIDs(const ImageIDs& images) {
    if (WidgetRecord* r = record(widgetId)) {
        r->images = images.ids;
    }
}

void Button::setOptionFlag(bool on) {
    if (WidgetRecord* r = record(widgetId)) {
        r->optionFlag = on;
    }
}

void Button::setClickCallback(const Callback& callback) {
    bind(code(UiEvent::Click), callback);
}

void Button::setDoubleClickCallback(const Callback& callback) {
    bind(code(UiEvent::DoubleClick), callback);
}

// Checkbox and radio buttons -------------------------------------------------------------

Checkbox::Checkbox(Point origin, std::string_view title, double width, int /*options*/) {
    widgetId = make(WidgetKind::Checkbox, origin.x, origin.y, width, kCheckboxHeight, title);
}

CheckState Checkbox::state() const {
    const WidgetRecord* r = record(widgetId);
    // The record's integer state is read back as a CheckState; a missing record gives Unchecked.
    return r != nullptr ? static_cast<CheckState>(r->state) : CheckState::Unchecked;
}

void Checkbox::setState(CheckState state) {
    if (WidgetRecord* r = record(widgetId)) {
        r->state = static_cast<int>(state);
    }
}

void Checkbox::setClickCallback(const Callback& callback) {
    bind(code(UiEvent::Click), callback);
}

RadioButton::RadioButton(Point origin, std::string_view title, double width, int /*options*/) {
    widgetId = make(WidgetKind::RadioButton, origin.x, origin.y, width, kCheckboxHeight, title);
}

bool RadioButton::isChecked() const {
    const WidgetRecord* r = record(widgetId);
    // A radio button counts as checked only when its record's state is exactly 1.
    return r != nullptr && r->state == 1;
}

void RadioButton::setChecked(bool checked) {
    WidgetRecord* r = record(widgetId);
    host::WindowModel* model = internal::windowModel();
    if (r == nullptr || model == nullptr) {
        return;
    }
    // Checking is handed to the window model with the whole record, while unchecking only zeroes
    // this button's state.
    if (checked) {
        model->checkRadio(*r);
    } else {
        r->state = 0;
    }
}

void RadioButton::setOptionFlag(bool on) {
    if (WidgetRecord* r = record(widgetId)) {
        r->optionFlag = on;
    }
}

void RadioButton::setClickCallback(const Callback& callback) {
    bind(code(UiEvent::Click), callback);
}

RadioButtonGroup::RadioButtonGroup()
    : group(std::make_shared<State>()) {
    if (host::WindowModel* model = internal::windowModel()) {
        // Each group takes a fresh id from the window model; without a model the id keeps its
        // default.
        group->id = model->newId();
    }
}

void RadioButtonGroup::addRadioButton(const RadioButton& button) {
    // The group keeps a copy of the handle, and the button's record is tagged with the group id.
    group->members.push_back(button);
    if (WidgetRecord* r = record(button.id())) {
        r->radioGroup = group->id;
    }
}

void RadioButtonGroup::setChosenButton(const RadioButton& button) {
    // A copy is needed because setChecked is not const; the copy names the same record. Membership
    // in this group is not checked.
    RadioButton chosen = button;
    chosen.setChecked(true);
}

RadioButton RadioButtonGroup::chosenButton() const {
    // Returns the first checked member in the order they were added, or an empty RadioButton when
    // none is checked.
    for (const RadioButton& member : group->members) {
        if (member.isChecked()) {
            return member;
        }
    }
    return RadioButton();
}

// Boxes, dividers, colour wells, sliders, text views ---------------------------------------

Box::Box(const Rect& frame, std::string_view title) {
    widgetId = make(WidgetKind::Box, frame.origin.x, frame.origin.y, frame.size.width,
                    frame.size.height, title);
}

Divider::Divider(Point origin, double length) {
    // The length becomes the divider's width; its height is the fixed divider height.
    widgetId = make(WidgetKind::Divider, origin.x, origin.y, length, kDividerHeight, "");
}

ColorWell::ColorWell(const Rect& frame, const Color& initial) {
    widgetId = make(WidgetKind::ColorWell, frame.origin.x, frame.origin.y, frame.size.width,
                    frame.size.height, "");
    // The initial colour goes through setColor, so its alpha is not kept.
    setColor(initial);
}

Color ColorWell::color() const {
    const WidgetRecord* r = record(widgetId);
    // The record holds only red, green and blue, so alpha reads back as 1.0 whatever setColor was
    // given.
    return r != nullptr ? Color{r->red, r->green, r->blue, 1.0} : Color{};
}

void ColorWell::setColor(const Color& color) {
    if (WidgetRecord* r = record(widgetId)) {
        r->red = color.r;
        r->green = color.g;
        r->blue = color.b;
    }
}

void ColorWell::setValueChangedCallback(const Callback& callback) {
    bind(code(UiEvent::ValueChanged), callback);
}

Slider::Slider(Point origin, double width) {
    widgetId = make(WidgetKind::Slider, origin.x, origin.y, width, kSliderHeight, "");
}

double Slider::value() const {
    const WidgetRecord* r = record(widgetId);
    return r != nullptr ? r->value : 0.0;
}

void Slider::setValue(double value) {
    // Non-finite values are ignored and others are clamped to 0 through 1: 1.5 stores 1.0 and -0.2
    // stores 0.0.
    if (WidgetRecord* r = record(widgetId); r != nullptr && std::isfinite(value)) {
        r->value = std::clamp(value, 0.0, 1.0);
    }
}

void Slider::setValueChangedCallback(const Callback& callback) {
    bind(code(UiEvent::ValueChanged), callback);
}

TextView::TextView(const Rect& frame, std::string_view text, bool /*readOnly*/) {
    widgetId = make(WidgetKind::TextView, frame.origin.x, frame.origin.y, frame.size.width,
                    frame.size.height, text);
}

// WebView ----------------------------------------------------------------------------------

WebView::WebView(const Rect& frame, std::string_view address) {
    widgetId = make(WidgetKind::WebView, frame.origin.x, frame.origin.y, frame.size.width,
                    frame.size.height, "");
    loadURL(address);
}

void WebView::loadURL(std::string_view address) {
    if (WidgetRecord* r = record(widgetId)) {
        // Works like browser history: entries after the current one are dropped, and the address
        // is appended and becomes current. With entries [a, b, c] and current 0, loading d keeps
        // one entry and gives [a, d] with current 1; a current of -1 drops them all.
        const std::size_t keep = r->currentIndex < 0 ? 0 : std::size_t(r->currentIndex) + 1;
        r->entries.resize(std::min(keep, r->entries.size()));
        // The address is both the entry's id and its text; goBack and goForward read the id.
        r->entries.push_back(host::UiEntry{std::string(address), std::string(address)});
        r->currentIndex = static_cast<int>(r->entries.size()) - 1;
        // The record's text mirrors the current address, which currentURL returns.
        r->text = address;
    }
}

std::string WebView::currentURL() const {
    const WidgetRecord* r = record(widgetId);
    return r != nullptr ? r->text : std::string();
}

void WebView::goBack() {
    // Nothing happens at the first entry or when there is none.
    if (WidgetRecord* r = record(widgetId); r != nullptr && r->currentIndex > 0) {
        --r->currentIndex;
        r->text = r->entries[static_cast<std::size_t>(r->currentIndex)].id;
    }
}

void WebView::goForward() {
    // Nothing happens at the last entry.
    if (WidgetRecord* r = record(widgetId);
        r != nullptr && r->currentIndex + 1 < static_cast<int>(r->entries.size())) {
        ++r->currentIndex;
        r->text = r->entries[static_cast<std::size_t>(r->currentIndex)].id;
    }
}

// ListView -------------------------------------------------------------------------------

ListView::ListView(const Rect& frame) {
    widgetId = make(WidgetKind::ListView, frame.origin.x, frame.origin.y, frame.size.width,
                    frame.size.height, "");
}

void ListView::clear() {
    if (WidgetRecord* r = record(widgetId)) {
        r->entries.clear();
        // -1 is the list's index for no selection.
        r->currentIndex = -1;
    }
}

void ListView::appendEntry(std::string_view text, std::string_view idText) {
    if (WidgetRecord* r = record(widgetId)) {
        // UiEntry takes the id before the text, so the arguments swap places here; duplicate ids
        // are accepted.
        r->entries.push_back(host::UiEntry{std::string(idText), std::string(text)});
    }
}

std::size_t ListView::entryCount() const {
    const WidgetRecord* r = record(widgetId);
    return r != nullptr ? r->entries.size() : 0;
}

int ListView::selectedIndex() const {
    const WidgetRecord* r = record(widgetId);
    return r != nullptr ? r->currentIndex : -1;
}

bool ListView::selectIndex(int index) {
    WidgetRecord* r = record(widgetId);
    // An index out of range returns false and leaves the selection as it was.
    if (r == nullptr || index < 0 || static_cast<std::size_t>(index) >= r->entries.size()) {
        return false;
    }
    r->currentIndex = index;
    return true;
}

void ListView::selectNone() {
    if (WidgetRecord* r = record(widgetId)) {
        r->currentIndex = -1;
    }
}

std::string ListView::entryText(int index) const {
    const WidgetRecord* r = record(widgetId);
    if (r == nullptr || index < 0 || static_cast<std::size_t>(index) >= r->entries.size()) {
        return {};
    }
    return r->entries[static_cast<std::size_t>(index)].text;
}

void ListView::setValueChangedCallback(const Callback& callback) {
    bind(code(UiEvent::ValueChanged), callback);
}

// PopupMenu ------------------------------------------------------------------------------

PopupEntry::PopupEntry(std::string_view id, std::string_view text, void* userData, bool enabled)
    : entryId(id)
    , entryText(text)
    , data(userData)
    , entryEnabled(enabled) {}

namespace {

host::UiEntry toHost(const PopupEntry& entry) {
    // Checked is always false for an entry made here, and the user data pointer has no place in
    // the host entry.
    return host::UiEntry{entry.id(), entry.value(), entry.isEnabled(), false};
}

PopupEntry fromHost(const host::UiEntry& entry) {
    // Entries read back therefore carry a null user data pointer.
    return PopupEntry(entry.id, entry.text, nullptr, entry.enabled);
}

} // namespace

PopupMenu::PopupMenu(Point origin, double width, const std::vector<PopupEntry>& entries,
                     int initialIndex) {
    widgetId = make(WidgetKind::PopupMenu, origin.x, origin.y, width, kPopupHeight, "");
    // Entries go through appendEntry, so ones with an empty or repeated id are skipped; an initial
    // index out of range leaves no selection.
    for (const PopupEntry& entry : entries) {
        appendEntry(entry);
    }
    setCurrentIndex(initialIndex);
}

std::vector<PopupEntry> PopupMenu::entries() const {
    std::vector<PopupEntry> list;
    if (const WidgetRecord* r = record(widgetId)) {
        list.reserve(r->entries.size());
        for (const host::UiEntry& entry : r->entries) {
            list.push_back(fromHost(entry));
        }
    }
    return list;
}

int PopupMenu::currentIndex() const {
    const WidgetRecord* r = record(widgetId);
    // While the blank placeholder shows, the menu reports no selection, though the record keeps
    // its index.
    return r != nullptr && !r->blankPlaceholder ? r->currentIndex : -1;
}

void PopupMenu::setCurrentIndex(int index) {
    if (WidgetRecord* r = record(widgetId)) {
        // A valid index also copies the entry's text into the record and clears the placeholder;
        // anything else selects nothing and empties the text.
        const bool valid = index >= 0 && static_cast<std::size_t>(index) < r->entries.size();
        r->currentIndex = valid ? index : -1;
        r->text = valid ? r->entries[static_cast<std::size_t>(index)].text : std::string();
        if (valid) {
            r->blankPlaceholder = false;
        }
    }
}

PopupEntry PopupMenu::currentEntry() const {
    const WidgetRecord* r = record(widgetId);
    // Uses currentIndex(), so a showing placeholder gives an empty entry.
    const int index = currentIndex();
    if (r == nullptr || index < 0 || static_cast<std::size_t>(index) >= r->entries.size()) {
        return PopupEntry();
    }
    return fromHost(r->entries[static_cast<std::size_t>(index)]);
}

bool PopupMenu::setCurrentEntryByID(std::string_view id) {
    WidgetRecord* r = record(widgetId);
    if (r == nullptr) {
        return false;
    }
    // Selects the first entry with that id.
    for (std::size_t i = 0; i < r->entries.size(); ++i) {
        if (r->entries[i].id == id) {
            setCurrentIndex(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

bool PopupMenu::appendEntry(const PopupEntry& entry) {
    WidgetRecord* r = record(widgetId);
    // Rejects an empty id or one already present, keeping ids unique within the menu.
    if (r == nullptr || entry.id().empty() ||
        std::any_of(r->entries.begin(), r->entries.end(),
                    [&](const host::UiEntry& e) { return e.id == entry.id(); })) {
        return false;
    }
    r->entries.push_back(toHost(entry));
    return true;
}

bool PopupMenu::removeEntry(std::string_view id) {
    WidgetRecord* r = record(widgetId);
    if (r == nullptr) {
        return false;
    }
    const auto it = std::find_if(r->entries.begin(), r->entries.end(),
                                 [&](const host::UiEntry& e) { return e.id == id; });
    if (it == r->entries.end()) {
        return false;
    }
    // The position is taken before erase, which invalidates the iterator.
    const int removed = static_cast<int>(it - r->entries.begin());
    r->entries.erase(it);
    const int current = r->currentIndex;
    // The selection follows its entry: with current 3, removing index 1 gives 2, removing 3 gives
    // -1 and removing 5 keeps 3. Passing through setCurrentIndex refreshes the record's text too.
    setCurrentIndex(current == removed ? -1 : (current > removed ? current - 1 : current));
    return true;
}

void PopupMenu::removeAll() {
    // The placeholder flag is left as it was.
    if (WidgetRecord* r = record(widgetId)) {
        r->entries.clear();
        r->currentIndex = -1;
        r->text.clear();
    }
}

void PopupMenu::showBlankPlaceholder() {
    if (WidgetRecord* r = record(widgetId)) {
        r->blankPlaceholder = true;
    }
}

void PopupMenu::removeBlankPlaceholder() {
    if (WidgetRecord* r = record(widgetId)) {
        r->blankPlaceholder = false;
    }
}

void PopupMenu::setValueChangedCallback(const Callback& callback) {
    bind(code(UiEvent::ValueChanged), callback);
}

// CustomWidget ---------------------------------------------------------------------------

CustomWidget::CustomWidget(const Rect& frame) {
    widgetId = make(WidgetKind::CustomWidget, frame.origin.x, frame.origin.y, frame.size.width,
                    frame.size.height, "");
}

void CustomWidget::setDrawCallback(const Callback& callback) {
    bind(code(UiEvent::Draw), callback);
}

void CustomWidget::setMouseDownCallback(const Callback& callback) {
    bind(code(UiEvent::MouseDown), callback);
}

void CustomWidget::setMouseDragCallback(const Callback& callback) {
    bind(code(UiEvent::Drag), callback);
}

void CustomWidget::setMouseUpCallback(const Callback& callback) {
    bind(code(UiEvent::MouseUp), callback);
}

void CustomWidget::setMouseMoveCallback(const Callback& callback) {
    bind(code(UiEvent::MouseMove), callback);
}

void CustomWidget::setMouseLeaveCallback(const Callback& callback) {
    bind(code(UiEvent::MouseLeave), callback);
}

void CustomWidget::setColor(const Color& color, double opacity) {
    // The colour is queued as its own call, in order with the shape calls around it.
    host::UiDrawCall call = drawCall(host::UiDrawCall::Kind::Color);
    call.r = color.r;
    call.g = color.g;
    call.b = color.b;
    call.opacity = opacity;
    record(widgetId, std::move(call));
}

void CustomWidget::drawLine(Point from, Point to) {
    host::UiDrawCall call = drawCall(host::UiDrawCall::Kind::Line);
    call.points = {host::Vec2{from.x, from.y}, host::Vec2{to.x, to.y}};
    record(widgetId, std::move(call));
}

void CustomWidget::drawRect(const Rect& rect, bool filled) {
    host::UiDrawCall call = drawCall(host::UiDrawCall::Kind::Rect);
    // A rectangle is stored as the two corners (left, top) and (right, bottom) computed from its
    // origin and size.
    call.points = {host::Vec2{rect.left(), rect.top()}, host::Vec2{rect.right(), rect.bottom()}};
    call.filled = filled;
    record(widgetId, std::move(call));
}

void CustomWidget::drawPolygon(const std::vector<Point>& points, bool filled) {
    host::UiDrawCall call = drawCall(host::UiDrawCall::Kind::Polygon);
    call.points.reserve(points.size());
    for (const Point p : points) {
        call.points.push_back(host::Vec2{p.x, p.y});
    }
    call.filled = filled;
    record(widgetId, std::move(call));
}

void CustomWidget::drawImage(Point topLeft, int imageId, double scale) {
    host::UiDrawCall call = drawCall(host::UiDrawCall::Kind::Image);
    // The image is placed by its top-left point, stored as the only point of the call.
    call.points = {host::Vec2{topLeft.x, topLeft.y}};
    call.imageId = imageId;
    call.scale = scale;
    record(widgetId, std::move(call));
}

void CustomWidget::fillWithInterfaceColor() {
    record(widgetId, drawCall(host::UiDrawCall::Kind::InterfaceFill));
}

bool CustomWidget::isMouseOver() const {
    const WidgetRecord* r = record(widgetId);
    return r != nullptr && r->mouseOver;
}

bool CustomWidget::dragPoints(Point& down, Point& current) const {
    const WidgetRecord* r = record(widgetId);
    // Outside a drag the output points are left untouched and false is returned.
    if (r == nullptr || !r->dragging) {
        return false;
    }
    down = Point{r->dragDown.x, r->dragDown.y};
    current = Point{r->dragCurrent.x, r->dragCurrent.y};
    return true;
}

// Flyout ---------------------------------------------------------------------------------

Flyout::Flyout() {
    if (host::WindowModel* model = internal::windowModel()) {
        // Without a window model no flyout is added; flyoutRecord treats an id of 0 as no flyout.
        flyoutId = model->addFlyout();
    }
}

namespace {

host::FlyoutRecord* flyoutRecord(std::uint64_t id) {
    host::WindowModel* model = internal::windowModel();
    return model != nullptr && id != 0 ? model->flyout(id) : nullptr;
}

} // namespace

void Flyout::append(const PopupEntry& entry) {
    if (host::FlyoutRecord* r = flyoutRecord(flyoutId)) {
        r->entries.push_back(toHost(entry));
    }
}

void Flyout::setChosenCallback(const Callback& callback) {
    // Flyouts bind their callbacks through the same kit table as widgets, keyed by the flyout id.
    internal::bindUi(flyoutId, code(UiEvent::FlyoutChosen), callback);
}

void Flyout::setBeforeShowCallback(const Callback& callback) {
    internal::bindUi(flyoutId, code(UiEvent::FlyoutBeforeShow), callback);
}

std::string Flyout::chosenEntry() const {
    const host::FlyoutRecord* r = flyoutRecord(flyoutId);
    return r != nullptr ? r->chosen : std::string();
}

std::vector<PopupEntry> Flyout::entries() const {
    std::vector<PopupEntry> list;
    if (const host::FlyoutRecord* r = flyoutRecord(flyoutId)) {
        for (const host::UiEntry& entry : r->entries) {
            list.push_back(fromHost(entry));
        }
    }
    return list;
}

void Flyout::setEntryEnabled(std::size_t index, bool enabled) {
    // An index past the end is ignored.
    if (host::FlyoutRecord* r = flyoutRecord(flyoutId); r != nullptr && index < r->entries.size()) {
        r->entries[index].enabled = enabled;
    }
}

void Flyout::setEntryEnabled(std::string_view id, bool enabled) {
    if (host::FlyoutRecord* r = flyoutRecord(flyoutId)) {
        // Flyout ids are not kept unique, so every entry with the id changes.
        for (host::UiEntry& entry : r->entries) {
            if (entry.id == id) {
                entry.enabled = enabled;
            }
        }
    }
}

void Flyout::setChecked(std::string_view id, bool checked) {
    if (host::FlyoutRecord* r = flyoutRecord(flyoutId)) {
        for (host::UiEntry& entry : r->entries) {
            if (entry.id == id) {
                entry.checked = checked;
            }
        }
    }
}

bool Flyout::isChecked(std::string_view id) const {
    const host::FlyoutRecord* r = flyoutRecord(flyoutId);
    // True when any entry with the id is checked.
    return r != nullptr && std::any_of(r->entries.begin(), r->entries.end(),
                                       [&](const auto& e) { return e.id == id && e.checked; });
}

// WidgetGroup and TabOrder ---------------------------------------------------------------

WidgetGroup::WidgetGroup()
    : group(std::make_shared<State>()) {}

void WidgetGroup::add(const Widget& widget) {
    // Stores a copy of the handle; the group's flag values are not applied to widgets added later.
    group->members.push_back(widget);
}

void WidgetGroup::setEnabled(bool enabled) {
    // The group remembers the flag and pushes it to each member; isEnabled reports the remembered
    // flag, not the members' own.
    group->enabled = enabled;
    for (Widget& member : group->members) {
        member.setEnabled(enabled);
    }
}

bool WidgetGroup::isEnabled() const {
    return group->enabled;
}

void WidgetGroup::setVisible(bool visible) {
    group->visible = visible;
    for (Widget& member : group->members) {
        member.setVisible(visible);
    }
}

bool WidgetGroup::isVisible() const {
    return group->visible;
}

Point WidgetGroup::topLeft() const {
    // Gives the smallest left and top over members that have a record, or (0, 0) when none has
    // one. Frames at (10, 20) and (5, 30) give (5, 20).
    bool any = false;
    Point corner;
    for (const Widget& member : group->members) {
        if (member.isEmpty()) {
            continue;
        }
        const Rect f = member.frame();
        corner = any ? Point{std::min(corner.x, f.left()), std::min(corner.y, f.top())} : f.origin;
        any = true;
    }
    return corner;
}

void WidgetGroup::moveTo(Point to) {
    // Every member is shifted by the same offset, so their layout is kept: moving a top left of
    // (5, 20) to (0, 0) shifts each by (-5, -20).
    const Point from = topLeft();
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    for (Widget& member : group->members) {
        if (!member.isEmpty()) {
            const Rect f = member.frame();
            member.setOrigin(Point{f.left() + dx, f.top() + dy});
        }
    }
}

void TabOrder::append(const Widget& widget) {
    // The widget goes into this order and, when its record names a known window, into that
    // window's tab order as well.
    order.push_back(widget.id());
    const WidgetRecord* r = record(widget.id());
    if (host::WindowRecord* window = r != nullptr ? internal::windowRecord(r->window) : nullptr) {
        window->tabOrder.push_back(widget.id());
    }
}

} // namespace hdi::core
