/*
 * Maps key codes to the drag-time toggles, applies each toggle to the settings and builds the
 * column of option letters in force. A caller looks a key up with dragHotKeyFromKeyCode, passes
 * the result to applyDragHotKey, then refreshes whatever control the returned effect names.
 */
#include "tools/drag_hot_keys.h"

namespace kyn {

std::optional<DragHotKey> dragHotKeyFromKeyCode(std::int32_t keyCode) noexcept {
    // Linear search of the seven bindings; the first equal code wins.
    for (const DragHotKeyBinding& binding : kDragHotKeys) {
        if (binding.keyCode == keyCode) {
            return binding.key;
        }
    }
    return std::nullopt;
}

void cycleHelpTextMode(bool& useHelpText, bool& useHelpTextPanel) noexcept {
    // Trace: off (false, false) becomes (true, false), that becomes (true, true), and (true, true)
    // returns to off. (false, true) also goes to (true, false).
    if (!useHelpText) {
        useHelpText = true;
        useHelpTextPanel = false;
    } else if (!useHelpTextPanel) {
        useHelpTextPanel = true;
    } else {
        useHelpText = false;
        useHelpTextPanel = false;
    }
}

HotKeyEffect applyDragHotKey(qvGlobals& settings, DragHotKey key) noexcept {
    switch (key) {
    case DragHotKey::AuxProjection:
        settings.useAuxForTools = !settings.useAuxForTools;
        return {HotKeyRefresh::AuxProjectionCheckBox, settings.useAuxForTools};
    case DragHotKey::RefPoints:
        settings.useRefPts = !settings.useRefPts;
        return {HotKeyRefresh::RefPointsIcon, settings.useRefPts};
    case DragHotKey::AlwaysCopy:
        settings.copyArt = !settings.copyArt;
        return {HotKeyRefresh::AlwaysCopyIcon, settings.copyArt};
    case DragHotKey::RotateEllipses:
        settings.rotateEllipses = !settings.rotateEllipses;
        return {HotKeyRefresh::RotateEllipsesIcon, settings.rotateEllipses};
    case DragHotKey::StrokeWeights:
        settings.extrudeApplyWt = !settings.extrudeApplyWt;
        return {HotKeyRefresh::DrawSettingsIcon, settings.stylizeProjection};
    case DragHotKey::HelpText:
        cycleHelpTextMode(settings.useHelpText, settings.useHelpTextPanel);
        // H and J return no control to refresh.
        return {};
    case DragHotKey::AutoConcat:
        settings.autoConcatLines = !settings.autoConcatLines;
        return {};
    }
    // Reached only for a value outside the enumerators.
    return {};
}

std::string optionLetters(const qvGlobals& settings, bool lineOrTangentTool) {
    std::string letters;
    const auto add = [&letters](bool inForce, const char* line) {
        if (inForce) {
            letters += line;
        }
    };
    // Example: with only useAuxForTools and extrudeApplyWt set, the result is A and then W, each
    // followed by a newline.
    add(settings.useAuxForTools, "A\n");
    add(settings.useRefPts, "R\n");
    add(settings.copyArt, "C\n");
    add(settings.rotateEllipses, "E\n");
    add(settings.extrudeApplyWt, "W\n");
    // J appears only for the line and tangent line tools, even when autoConcatLines is set.
    add(settings.autoConcatLines && lineOrTangentTool, "J\n");
    return letters;
}

} // namespace kyn
