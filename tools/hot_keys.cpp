#include "shell/document_data.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "shell/prefs.h"
#include "tools/drag_hot_keys.h"

#include "kit/callback.h"
#include "kit/dispatcher.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace kyn {

namespace {

using Handler = void (Plugin::*)();

struct KeyBinding {
    std::int32_t keyCode;
    Handler handler;
};

// The kit's key codes: letters from 2110 for A in steps of 10, arrows 300 Up, 310 Down,
// 320 Left, 330 Right. The orders match hotKeyIds and arrowKeyIds.
constexpr std::array<KeyBinding, 7> kDragHotKeyHandlers{{
    {2110, &Plugin::auxProjectionHotKey},  // A
    {2280, &Plugin::refPointsHotKey},      // R
    {2130, &Plugin::alwaysCopyHotKey},     // C
    {2150, &Plugin::rotateEllipsesHotKey}, // E
    {2330, &Plugin::strokeWeightsHotKey},  // W
    {2180, &Plugin::helpTextHotKey},       // H
    {2200, &Plugin::autoConcatHotKey},     // J
}};

constexpr std::array<KeyBinding, 4> kArrowKeys{{
    {300, &Plugin::upArrowKey},    // Up
    {310, &Plugin::downArrowKey},  // Down
    {330, &Plugin::rightArrowKey}, // Right
    {320, &Plugin::leftArrowKey},  // Left
}};

// Removes every held registration and forgets its id, so that none is removed twice.
void removeKeys(hdi::core::Dispatcher& dispatcher, std::span<std::uint32_t> ids) {
    for (std::uint32_t& id : ids) {
        if (id != 0) {
            dispatcher.removeKeyCallback(id);
            id = 0;
        }
    }
}

// Registers the bindings in order after removing what is held, so that no key is watched twice.
template <std::size_t N>
void addKeys(Plugin& plugin, hdi::core::Dispatcher& dispatcher,
             const std::array<KeyBinding, N>& bindings, std::array<std::uint32_t, N>& ids) {
    removeKeys(dispatcher, ids);
    for (std::size_t i = 0; i < N; ++i) {
        ids[i] = dispatcher.addKeyDownCallback(
            bindings[i].keyCode, hdi::core::__Callback<Plugin>(&plugin, bindings[i].handler));
    }
}

} // namespace

void Plugin::registerDragHotKeys() {
    if (!gGlobals.useDraggingHotKeys) {
        unregisterDragHotKeys();
        return;
    }
    addKeys(*this, *kitPlugin->dispatcher(), kDragHotKeyHandlers, hotKeyIds);
}

void Plugin::unregisterDragHotKeys() {
    removeKeys(*kitPlugin->dispatcher(), hotKeyIds);
    unregisterArrowKeys();
    if (dragSettingsChanged) {
        dragSettingsChanged = false;
        writeDocumentData();
    }
}

void Plugin::registerArrowKeys() {
    addKeys(*this, *kitPlugin->dispatcher(), kArrowKeys, arrowKeyIds);
}

void Plugin::unregisterArrowKeys() {
    removeKeys(*kitPlugin->dispatcher(), arrowKeyIds);
}

void Plugin::toggleDragOption(DragHotKey key) {
    const HotKeyEffect effect = applyDragHotKey(gGlobals, key);
    switch (effect.refresh) {
    case HotKeyRefresh::None:
        break;
    case HotKeyRefresh::AuxProjectionCheckBox:
        setAuxForToolsCheckBox(effect.value);
        break;
    case HotKeyRefresh::RefPointsIcon:
        setRefPointsIcon(effect.value);
        break;
    case HotKeyRefresh::AlwaysCopyIcon:
        setAlwaysCopyIcon(effect.value);
        break;
    case HotKeyRefresh::RotateEllipsesIcon:
        setRotateEllipsesIcon(effect.value);
        break;
    case HotKeyRefresh::DrawSettingsIcon:
        setDrawSettingsIcon(effect.value);
        break;
    }
    // The Draw Settings panel shows the stroke-weight and joining options as check boxes.
    if (key == DragHotKey::StrokeWeights || key == DragHotKey::AutoConcat) {
        updateDrawSettingsLabel();
    }
    if (qv::gPrefs != nullptr) {
        qv::gPrefs->storeFromGlobals();
    }
    dragSettingsChanged = true;
}

void Plugin::auxProjectionHotKey() {
    toggleDragOption(DragHotKey::AuxProjection);
}

void Plugin::refPointsHotKey() {
    toggleDragOption(DragHotKey::RefPoints);
}

void Plugin::alwaysCopyHotKey() {
    toggleDragOption(DragHotKey::AlwaysCopy);
}

void Plugin::rotateEllipsesHotKey() {
    toggleDragOption(DragHotKey::RotateEllipses);
}

void Plugin::strokeWeightsHotKey() {
    toggleDragOption(DragHotKey::StrokeWeights);
}

void Plugin::helpTextHotKey() {
    toggleDragOption(DragHotKey::HelpText);
}

void Plugin::autoConcatHotKey() {
    toggleDragOption(DragHotKey::AutoConcat);
}

} // namespace kyn
