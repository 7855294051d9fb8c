#include "panels/preset_popup.h"
#include "panels/preset_text.h"
#include "panels/projection_tag.h"
#include "projection/projection_builders.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "shell/prefs.h"

#include "kit/alerts.h"
#include "kit/callback.h"

#include <cmath>
#include <optional>
#include <string>

namespace kyn {

namespace {

// The on-page axis angles the Projection panel's axis fields show for projection: minus the X
// axis angle and the Z axis angle.
PresetAxes currentAxes(const ProjectionRecord& projection) {
    return PresetAxes{-projection.xAxisAngle.asDegrees(), projection.zAxisAngle.asDegrees()};
}

// The entry of popup whose id names the same projection as axes, or nothing.
std::optional<std::string> matchingPresetId(const hdi::core::PopupMenu& popup,
                                            const PresetAxes& axes) {
    for (const hdi::core::PopupEntry& entry : popup.entries()) {
        if (sameProjectionPreset(entry.id(), axes)) {
            return entry.id();
        }
    }
    return std::nullopt;
}

} // namespace

void Plugin::promptForName(std::string_view prompt, std::string_view initialName) {
    nameDialogPrompt.setText(prompt);
    nameDialogField.setText(initialName);
    dialogs[kDialogName].show();
}

bool Plugin::findProjectionPreset() {
    const auto id = matchingPresetId(projPresetPopup, currentAxes(gGlobals.currentProjection));
    if (id && projPresetPopup.setCurrentEntryByID(*id)) {
        projPresetPopup.removeBlankPlaceholder();
        projPresetPopup.setCurrentEntryByID(*id);
        projPresetPopup.giveUpFocus();
        return true;
    }
    projPresetPopup.showBlankPlaceholder();
    projPresetPopup.giveUpFocus();
    return false;
}

void Plugin::projectionPresetChosen() {
    if (!hasCurrentPreset(projPresetPopup)) {
        return;
    }
    const std::string id = projPresetPopup.currentEntry().id();
    const auto axes = projectionPresetAxes(id);
    if (!axes) {
        return;
    }
    if (axes->x < 0.0) {
        // A view from below: the same projection as from above, its tilt's sign inverted.
        const ProjectionRecord fromAbove = projectionRecordFromAxes(-axes->x, std::fabs(axes->z));
        gGlobals.currentProjection = fromAbove;
        setProjectionFromTiltTurn(-fromAbove.tilt, fromAbove.turn);
    } else {
        setProjectionFromAxisAngles(axes->x, axes->z);
    }
    projPresetPopup.setCurrentEntryByID(id);
    projPresetPopup.giveUpFocus();
}

void Plugin::saveProjectionPresetClick() {
    const PresetAxes axes = currentAxes(gGlobals.currentProjection);
    if (const auto existing = matchingPresetId(projPresetPopup, axes)) {
        projPresetPopup.setCurrentEntryByID(*existing);
        hdi::core::alerts::message("The menu item could not be added because there is already "
                                   "another preset with settings for this projection.");
        return;
    }
    promptForName("Name this projection preset:",
                  projLeftAxisField.text() + "/" + projRightAxisField.text());
    const std::string name = cleanPresetName(nameDialogField.text());
    if (name.empty()) {
        return;
    }
    const std::string id = projectionPresetId(axes.x, axes.z);
    // A projection outside the axis entry's limits would not be read back after a restart.
    if (!projectionPresetAxes(id) ||
        !projPresetPopup.appendEntry(hdi::core::PopupEntry(id, name, nullptr, true))) {
        hdi::core::alerts::message("The menu item could not be added.");
        return;
    }
    projPresetPopup.update();
    projPresetPopup.removeBlankPlaceholder();
    projPresetPopup.setCurrentEntryByID(id);
    saveProjectionPresets();
}

void Plugin::deleteProjectionPresetClick() {
    if (deleteCurrentPreset(projPresetPopup, false)) {
        saveProjectionPresets();
        findProjectionPreset();
    }
}

void Plugin::saveProjectionPresets() {
    std::vector<PresetEntry> list;
    for (const hdi::core::PopupEntry& entry : projPresetPopup.entries()) {
        if (!entry.id().empty()) {
            list.push_back(PresetEntry{entry.id(), entry.value()});
        }
    }
    if (prefs) {
        prefs->projectionMenuText = projectionPresetsText(list);
        prefs->storeFromGlobals();
    }
}

} // namespace kyn
