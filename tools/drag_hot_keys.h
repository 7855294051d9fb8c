#pragma once

#include "shell/globals.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace kyn {

// The letter keys that toggle draw options while a tool's mouse button is held, and the arrow
// keys watched by the same registration code. Registration itself belongs to the plug-in; this
// unit holds the key codes, what each letter does to the settings and the column of letters
// the annotator shows.

/// The seven drag-time hot keys, in registration order.
enum class DragHotKey {
    AuxProjection,
    RefPoints,
    AlwaysCopy,
    RotateEllipses,
    StrokeWeights,
    HelpText,
    AutoConcat
};

/// A hot key's kit key code (letters run from 2110 for A in steps of 10).
struct DragHotKeyBinding {
    DragHotKey key;
    std::int32_t keyCode;
};

/// A, R, C, E, W, H, J: the order of registration and of the plug-in's hotKeyIds.
inline constexpr std::array<DragHotKeyBinding, 7> kDragHotKeys = {{
    {DragHotKey::AuxProjection, 2110},
    {DragHotKey::RefPoints, 2280},
    {DragHotKey::AlwaysCopy, 2130},
    {DragHotKey::RotateEllipses, 2150},
    {DragHotKey::StrokeWeights, 2330},
    {DragHotKey::HelpText, 2180},
    {DragHotKey::AutoConcat, 2200},
}};

/// Up, Down, Right, Left: the order of registration and of the plug-in's arrowKeyIds.
inline constexpr std::array<std::int32_t, 4> kArrowKeyCodes = {300, 310, 330, 320};

/// The hot key of a kit key code, or nothing for any other key.
[[nodiscard]] std::optional<DragHotKey> dragHotKeyFromKeyCode(std::int32_t keyCode) noexcept;

/// The panel control a toggle must bring up to date afterwards.
enum class HotKeyRefresh {
    None,
    /// The Auxiliary Projection panel's check box, to the new useAuxForTools.
    AuxProjectionCheckBox,
    RefPointsIcon,
    AlwaysCopyIcon,
    RotateEllipsesIcon,
    /// The draw-settings icon, which shows stylizeProjection (not the toggled option).
    DrawSettingsIcon,
};

/// What a hot key changed: the control to refresh and the value it is to show.
struct HotKeyEffect {
    HotKeyRefresh refresh = HotKeyRefresh::None;
    bool value = false;
};

/// Applies one hot key to the settings: A, R, C, E, W and J flip their option, H steps the
/// help-text mode. The caller then refreshes the control and stores the preferences.
HotKeyEffect applyDragHotKey(qvGlobals& settings, DragHotKey key) noexcept;

/// The help-text mode cycle: off -> next to the cursor -> at the top of the screen -> off.
void cycleHelpTextMode(bool& useHelpText, bool& useHelpTextPanel) noexcept;

/// One line per option in force, in the order A, R, C, E, W, J ("A\n", ...); J only for the
/// line and tangent line tools.
[[nodiscard]] std::string optionLetters(const qvGlobals& settings, bool lineOrTangentTool);

} // namespace kyn
