/*
 * Connects Tool handles to the host's toolbox. Construction registers a ToolRecord with the host
 * and gets back the tool's host number. It then creates one shared ToolState, which both the
 * handle and the kit's connection table hold, keyed by that number. Copies of a Tool share that
 * state, so destroy() empties them all by zeroing its number. Callbacks live in the state, one
 * slot per tool event. The remaining members forward to the host application and answer with empty
 * or false results when no host is running.
 */
#include "kit/tool.h"

#include "host/application.h"
#include "kit/host_values_p.h"
#include "kit/kit_p.h"
#include "kit/plugin.h"
#include "kit/window.h"

#include <string>

namespace hdi::core {

namespace {

// Gives null when there is no host or plug-in instance, or when the host refuses the record; the
// Tool then stays empty.
std::shared_ptr<internal::ToolState> makeTool(std::string_view title, std::string_view name,
                                              std::uint16_t groupOf, std::uint16_t toolsetOf,
                                              std::int32_t iconLight, std::int32_t iconDark,
                                              std::int32_t iconKind, std::int32_t optionBits) {
    host::Application* app = internal::hostApp();
    Plugin* plugin = Plugin::instance();
    if (app == nullptr || plugin == nullptr) {
        return nullptr;
    }
    host::ToolRecord record;
    record.title = title;
    record.name = name;
    record.iconLight = iconLight;
    record.iconDark = iconDark;
    record.iconKind = iconKind;
    record.optionBits = optionBits;
    record.owner = plugin->hostRef();
    // A returned number of 0 means the host did not add the tool.
    const std::uint16_t number = app->tools().add(std::move(record), groupOf, toolsetOf);
    if (number == 0) {
        return nullptr;
    }
    auto state = std::make_shared<internal::ToolState>();
    state->number = number;
    // The connection table keeps its own reference to the state, found by host number.
    internal::connection().tools[number] = state;
    return state;
}

// Tool event codes are one above their callback slot: an event of value 1 uses slot 0.
std::size_t slot(host::sdk::ToolEvent event) noexcept {
    return static_cast<std::size_t>(event) - 1;
}

} // namespace

Tool::Tool(std::string_view title, std::string_view name, std::uint16_t toolboxGroup,
           std::uint16_t toolset, std::int32_t iconLight, std::int32_t iconDark,
           std::int32_t iconKind, std::int32_t optionBits)
    : state(makeTool(title, name, toolboxGroup, toolset, iconLight, iconDark, iconKind,
                     optionBits)) {}

// An empty groupOf asks for a new toolbox group; an empty toolsetOf has number 0, which asks for a
// new toolset.
Tool::Tool(std::string_view title, std::string_view name, const Tool& groupOf,
           const Tool& toolsetOf, std::int32_t iconLight, std::int32_t iconDark,
           std::int32_t iconKind, std::int32_t optionBits)
    : state(makeTool(title, name, groupOf.isEmpty() ? kNewToolboxGroup : groupOf.number(),
                     toolsetOf.number(), iconLight, iconDark, iconKind, optionBits)) {}

bool Tool::isEmpty() const noexcept {
    return state == nullptr || state->number == 0;
}

std::uint16_t Tool::number() const noexcept {
    return state != nullptr ? state->number : 0;
}

void Tool::destroy() noexcept {
    if (isEmpty()) {
        state.reset();
        return;
    }
    // The number is zeroed before this reference is dropped, so every other copy sharing the state
    // reads as empty, and the callbacks are released even while copies live.
    const std::uint16_t number = state->number;
    state->number = 0;
    state->callbacks = {};
    state.reset();
    // The connection entry and the host's record are removed by the saved number, since the state
    // no longer holds it.
    internal::connection().tools.erase(number);
    if (host::Application* app = internal::hostApp()) {
        app->tools().remove(number);
    }
}

void Tool::setCallback(host::sdk::ToolEvent event, const Callback& callback) {
    if (!isEmpty()) {
        // The state keeps its own clone, so the caller's Callback can go away afterwards.
        state->callbacks[slot(event)] = callback.clone();
    }
}

void Tool::setOptionsDialog(const ModalDialog& dialog) {
    host::Application* app = internal::hostApp();
    if (app == nullptr || isEmpty()) {
        return;
    }
    // Nothing is set when the host no longer has a record under this number.
    if (host::ToolRecord* record = app->tools().find(number())) {
        record->optionsDialog = dialog.id();
    }
}

void Tool::setSelectCallback(const Callback& callback) {
    setCallback(host::sdk::ToolEvent::Select, callback);
}

void Tool::setReselectCallback(const Callback& callback) {
    setCallback(host::sdk::ToolEvent::Reselect, callback);
}

void Tool::setDeselectCallback(const Callback& callback) {
    setCallback(host::sdk::ToolEvent::Deselect, callback);
}

void Tool::setTrackCursorCallback(const Callback& callback) {
    setCallback(host::sdk::ToolEvent::TrackCursor, callback);
}

void Tool::setMouseDownCallback(const Callback& callback) {
    setCallback(host::sdk::ToolEvent::MouseDown, callback);
}

void Tool::setDragCallback(const Callback& callback) {
    setCallback(host::sdk::ToolEvent::Drag, callback);
}

void Tool::setMouseUpCallback(const Callback& callback) {
    setCallback(host::sdk::ToolEvent::MouseUp, callback);
}

const Callback* Tool::callback(host::sdk::ToolEvent event) const noexcept {
    const std::size_t i = slot(event);
    // An event of value 0 wraps to the largest size_t in slot() and fails the size check, giving
    // null.
    if (isEmpty() || i >= state->callbacks.size()) {
        return nullptr;
    }
    return state->callbacks[i].get();
}

bool Tool::isSelected() const noexcept {
    host::Application* app = internal::hostApp();
    return !isEmpty() && app != nullptr && app->tools().current() == state->number;
}

} // namespace hdi::core

namespace hdi::core {

bool Tool::select() const {
    host::Application* app = internal::hostApp();
    return !isEmpty() && app != nullptr && app->selectTool(state->number);
}

ArtboardPoint Tool::cursorLocation() const {
    const host::Application* app = internal::hostApp();
    if (app == nullptr) {
        return {};
    }
    const host::Vec2 at = app->cursorLocation();
    return {at.x, at.y};
}

std::optional<HitData> Tool::hitTest(std::int32_t requestCode, double tolerancePixels) const {
    host::Application* app = internal::hostApp();
    // Hit testing needs a document in front; without a host or a current entry there is nothing to
    // test.
    const host::OpenDocument* entry = app != nullptr ? app->currentEntry() : nullptr;
    if (entry == nullptr) {
        return std::nullopt;
    }
    const auto found = app->hitTest(requestCode, tolerancePixels);
    if (!found) {
        return std::nullopt;
    }
    const auto point = [](host::Vec2 v) { return ArtboardPoint(v.x, v.y); };
    const host::Cubic& c = found->curve;
    // The hit art is paired with the front document's serial to form the handle the HitData
    // carries.
    return HitData(found->type, Art::Art_handle(internal::rawHandle(entry->serial, found->art)),
                   found->segmentIndex, found->t, point(found->point),
                   Bezier(point(c.p0), point(c.p1), point(c.p2), point(c.p3)));
}

namespace {
// Tests one key bit in the host's modifier mask; false without a host.
bool eventModifier(int bit) noexcept {
    const host::Application* app = internal::hostApp();
    return app != nullptr && (app->eventModifiers() & bit) != 0;
}
} // namespace

bool Tool::shiftKeyDown() const noexcept {
    return eventModifier(host::kShiftKey);
}

bool Tool::altKeyDown() const noexcept {
    return eventModifier(host::kAltKey);
}

bool Tool::ctrlKeyDown() const noexcept {
    return eventModifier(host::kCtrlKey);
}

void Tool::endTracking() const noexcept {
    if (host::Application* app = internal::hostApp()) {
        app->endToolTracking();
    }
}

} // namespace hdi::core
