/*
 * Wraps the host's windows in value types that hold only a window id and look up the host record
 * on every call. Lookups go through internal::windowRecord and internal::widgetRecord, which
 * answer null when there is no host application, for id 0, or when the model has no such id, so
 * calls on empty windows fall back to defaults. Callbacks live in connection().ui, keyed by window
 * or widget id and by event index: bindUi stores them, runUi fires them, and destroy erases them
 * for the window and its widgets before the window is removed. Panels run their WindowState
 * callback on show and hide, while modal dialogs hand their record to the host's widget driver.
 */
#include "kit/window.h"

#include "host/application.h"
#include "host/widget_driver.h"
#include "kit/callback.h"
#include "kit/kit_p.h"
#include "kit/widgets_p.h"

namespace hdi::core {

namespace internal {

// Ignores id 0 and any event outside the event table, whose size is read from a default-built
// UiCallbacks. A clone is stored, replacing any earlier binding for that id and event, so the
// caller's Callback may go away afterwards. The boundEvents bit is set only when widgetRecord
// finds a record for the id.
void bindUi(std::uint64_t id, std::int64_t event, const Callback& callback) {
    if (id == 0 || event < 0 || static_cast<std::size_t>(event) >= UiCallbacks{}.byEvent.size()) {
        return;
    }
    connection().ui[id].byEvent[static_cast<std::size_t>(event)] = callback.clone();
    if (host::WidgetRecord* record = widgetRecord(id)) {
        record->boundEvents |= 1U << event;
    }
}

// Returns false for an unknown id, an out-of-range event or an unbound event, and true once the
// bound callback has run through runCallback.
bool runUi(std::uint64_t id, std::int64_t event) noexcept {
    const auto it = connection().ui.find(id);
    if (it == connection().ui.end() || event < 0 ||
        static_cast<std::size_t>(event) >= it->second.byEvent.size()) {
        return false;
    }
    // A copy keeps the callback alive while it runs, even if it rebinds itself.
    const std::shared_ptr<const Callback> callback =
        it->second.byEvent[static_cast<std::size_t>(event)];
    // A Draw event empties the widget's drawing before any callback runs, even when nothing is
    // bound, so each draw starts from an empty list.
    if (event == static_cast<std::int64_t>(host::UiEvent::Draw)) {
        if (host::WidgetRecord* record = widgetRecord(id)) {
            record->drawing.clear();
        }
    }
    if (callback == nullptr) {
        return false;
    }
    runCallback(*callback, "widget event");
    return true;
}

host::WindowModel* windowModel() noexcept {
    host::Application* app = hostApp();
    // Null while hostApp() has no application, which makes every lookup below null as well.
    return app != nullptr ? &app->windows() : nullptr;
}

host::WidgetRecord* widgetRecord(std::uint64_t id) noexcept {
    host::WindowModel* model = windowModel();
    // Id 0 stands for an empty wrapper and is never looked up.
    return model != nullptr && id != 0 ? model->widget(id) : nullptr;
}

host::WindowRecord* windowRecord(std::uint64_t id) noexcept {
    host::WindowModel* model = windowModel();
    return model != nullptr && id != 0 ? model->window(id) : nullptr;
}

} // namespace internal

namespace {

std::uint64_t makeWindow(host::WindowKind kind, std::string_view title, Size size) {
    host::WindowModel* model = internal::windowModel();
    // Answers 0 when there is no model, which leaves the new wrapper empty.
    return model != nullptr ? model->addWindow(kind, std::string(title), size.width, size.height)
                            : 0;
}

// The kit's panel state callback runs on every show and hide.
void setPanelVisible(std::uint64_t id, bool visible) {
    host::WindowRecord* record = internal::windowRecord(id);
    if (record == nullptr) {
        return;
    }
    // The flag is set before the callback runs, so the callback reads the new visibility. A
    // missing record skips both steps.
    record->visible = visible;
    internal::runUi(id, static_cast<std::int64_t>(host::UiEvent::WindowState));
}

} // namespace

bool Window::isEmpty() const noexcept {
    return internal::windowRecord(windowId) == nullptr;
}

void Window::addWidget(const Widget& widget) {
    if (host::WindowModel* model = internal::windowModel()) {
        model->addToWindow(windowId, widget.id());
    }
}

Size Window::size() const {
    const host::WindowRecord* record = internal::windowRecord(windowId);
    // An empty window answers a default Size.
    return record != nullptr ? Size{record->width, record->height} : Size{};
}

void Window::setSize(Size size) {
    if (host::WindowRecord* record = internal::windowRecord(windowId)) {
        record->width = size.width;
        record->height = size.height;
    }
}

bool Window::isVisible() const {
    const host::WindowRecord* record = internal::windowRecord(windowId);
    return record != nullptr && record->visible;
}

double Window::scaleFactor() const {
    const host::WindowRecord* record = internal::windowRecord(windowId);
    return record != nullptr ? record->scaleFactor : 1.0;
}

void Window::destroy() noexcept {
    host::WindowModel* model = internal::windowModel();
    host::WindowRecord* record = internal::windowRecord(windowId);
    if (model != nullptr && record != nullptr) {
        // The callbacks of the window and of every widget listed in its record are erased before
        // removeWindow, while the record's widget list is still read from the model.
        auto& callbacks = internal::connection().ui;
        callbacks.erase(windowId);
        for (const std::uint64_t widget : record->widgets) {
            callbacks.erase(widget);
        }
        model->removeWindow(windowId);
    }
    // Cleared even when nothing was found, so later calls look up id 0 and find nothing, and a
    // second destroy does nothing.
    windowId = 0;
}

Panel::Panel(std::string_view title, Size size, void* /*reserved*/, bool /*resizable*/,
             const ImageIDs& icon) {
    // The reserved pointer and the resizable flag are not used. The icon is stored only when the
    // model made the window.
    windowId = makeWindow(host::WindowKind::Panel, title, size);
    if (host::WindowRecord* record = internal::windowRecord(windowId)) {
        record->icon = icon.ids;
    }
}

void Panel::setStateCallback(const Callback& callback) {
    internal::bindUi(windowId, static_cast<std::int64_t>(host::UiEvent::WindowState), callback);
}

void Panel::setResizeCallback(const Callback& callback) {
    internal::bindUi(windowId, static_cast<std::int64_t>(host::UiEvent::Resize), callback);
}

void Panel::setMinimumSize(Size size) {
    if (host::WindowRecord* record = internal::windowRecord(windowId)) {
        record->minWidth = size.width;
        record->minHeight = size.height;
    }
}

void Panel::setFlyout(const Flyout& flyout) {
    if (host::WindowRecord* record = internal::windowRecord(windowId)) {
        record->flyout = flyout.id();
    }
}

void Panel::show() {
    setPanelVisible(windowId, true);
}

void Panel::hide() {
    setPanelVisible(windowId, false);
}

// flagB is dropped, and the callback is cloned so the options hold their own copy.
ModalDialog::ButtonOptions::ButtonOptions(bool flagA, const Callback& callback, bool /*flagB*/,
                                          std::string_view title)
    : enabled(flagA)
    , action(callback.clone())
    , caption(title) {}

ModalDialog::ModalDialog(std::string_view name, Size size) {
    windowId = makeWindow(host::WindowKind::ModalDialog, name, size);
}

ModalDialog::ModalDialog(std::string_view name, Size size, const ButtonOptions& defaultButton,
                         const ButtonOptions& cancelButton)
    : ModalDialog(name, size) {
    host::WindowRecord* record = internal::windowRecord(windowId);
    if (record == nullptr) {
        return;
    }
    // The kit's buttons stand at the bottom right, Cancel left of OK.
    const double width = 70.0;
    // For a 400-wide dialog, OK starts at 400 - 70 - 10 = 320 and Cancel at 400 - 140 - 18 = 242,
    // so Cancel ends at 312, 8 points short of OK. Both buttons end 10 points above the bottom
    // edge.
    const double top = size.height - kButtonHeight - 10.0;
    Button ok(Point{size.width - width - 10.0, top},
              defaultButton.caption.empty() ? "OK" : defaultButton.caption, width);
    Button cancel(Point{size.width - 2.0 * width - 18.0, top},
                  cancelButton.caption.empty() ? "Cancel" : cancelButton.caption, width);
    addWidget(cancel);
    addWidget(ok);
    record = internal::windowRecord(windowId);
    record->defaultButton = ok.id();
    record->cancelButton = cancel.id();
    // Clicking the kit's buttons answers the dialog as Enter and Escape do.
    if (defaultButton.action) {
        internal::bindUi(windowId, static_cast<std::int64_t>(host::UiEvent::DialogDefault),
                         *defaultButton.action);
    }
    if (cancelButton.action) {
        internal::bindUi(windowId, static_cast<std::int64_t>(host::UiEvent::DialogCancel),
                         *cancelButton.action);
    }
    if (host::WidgetRecord* okRecord = internal::widgetRecord(ok.id())) {
        // The widget names stay "OK" and "Cancel" whatever captions were given.
        okRecord->name = "OK";
    }
    if (host::WidgetRecord* cancelRecord = internal::widgetRecord(cancel.id())) {
        cancelRecord->name = "Cancel";
    }
}

void ModalDialog::show() {
    host::Application* app = internal::hostApp();
    host::WindowRecord* record = internal::windowRecord(windowId);
    // A dialog that is already open, or one with no host, is not run again. runModal is given the
    // record itself.
    if (app == nullptr || record == nullptr || record->modalOpen) {
        return;
    }
    host::WidgetDriver(*app).runModal(*record);
}

void ModalDialog::close() {
    if (host::WindowRecord* record = internal::windowRecord(windowId)) {
        // Clearing modalOpen lets a later show() pass its check and run the dialog again.
        record->modalOpen = false;
        record->visible = false;
    }
}

FloatingDialog::FloatingDialog(std::string_view name, Size size) {
    windowId = makeWindow(host::WindowKind::FloatingDialog, name, size);
}

void FloatingDialog::show() {
    // Unlike Panel::show, this only sets the flag and runs no state callback.
    if (host::WindowRecord* record = internal::windowRecord(windowId)) {
        record->visible = true;
    }
}

void FloatingDialog::hide() {
    if (host::WindowRecord* record = internal::windowRecord(windowId)) {
        record->visible = false;
    }
}

} // namespace hdi::core
