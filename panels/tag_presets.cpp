#include "panels/preset_popup.h"
#include "panels/preset_text.h"
#include "panels/projection_tag.h"
#include "projection/art_dictionary_io.h"
#include "projection/projection_builders.h"
#include "shell/document_data.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "shell/prefs.h"

#include "kit/alerts.h"
#include "kit/art.h"

#include <optional>
#include <string>
#include <vector>

namespace kyn {

namespace {

using hdi::core::Art;

constexpr char kXformRefused[] =
    "The preset could not be added to the Transformations panel menu \u2014 this may be caused "
    "by an item with the same settings already saved under a different name.";
constexpr char kAuxRefused[] =
    "The preset could not be added to the Auxiliary Projection panel menu \u2014 this may be "
    "caused by an item with the same settings already saved under a different name.";

// The popup's entries in their stored form.
std::string storageText(const hdi::core::PopupMenu& popup) {
    std::vector<PresetEntry> list;
    for (const hdi::core::PopupEntry& entry : popup.entries()) {
        list.push_back(PresetEntry{entry.id(), entry.value()});
    }
    return documentPresetsText(list);
}

void fill(hdi::core::PopupMenu& popup, const std::string& stored) {
    popup.removeAll();
    for (const PresetEntry& entry : parseDocumentPresets(stored)) {
        popup.appendEntry(hdi::core::PopupEntry(entry.id, entry.text, nullptr, true));
    }
    popup.showBlankPlaceholder();
}

// Appends (tag, name) as the popup's last entry and makes it current; false when refused.
bool appendPreset(hdi::core::PopupMenu& popup, const std::string& tag, const std::string& name) {
    if (tag.size() > kMaxTagLength || popup.entries().size() >= kMaxPresetCount ||
        !popup.appendEntry(hdi::core::PopupEntry(tag, name, nullptr, true))) {
        return false;
    }
    popup.update();
    popup.setCurrentIndex(static_cast<int>(popup.entries().size()) - 1);
    return true;
}

// Asks for a preset name; empty when none was given. Separators become blanks.
std::string askName(Plugin& plugin, std::string_view prompt) {
    plugin.promptForName(prompt, "");
    return cleanPresetName(plugin.nameDialogField.text());
}

// The tag of the popup's chosen preset, its entry made current again without the blank
// placeholder; nothing (the placeholder shown) when no preset is chosen or its tag is unreadable.
std::optional<ParsedTag> chosenPresetTag(hdi::core::PopupMenu& popup) {
    const int index = popup.currentIndex();
    const auto tag =
        hasCurrentPreset(popup) ? parseProjectionTag(popup.currentEntry().id()) : std::nullopt;
    if (!tag) {
        popup.showBlankPlaceholder();
        popup.giveUpFocus();
        return std::nullopt;
    }
    popup.setCurrentIndex(index);
    popup.removeBlankPlaceholder();
    popup.giveUpFocus();
    return tag;
}

} // namespace

void Plugin::loadDocumentPresets() {
    if (!prefs) {
        return;
    }
    fill(xformPresetPopup, prefs->xformPopMenuData);
    fill(auxPresetPopup, prefs->auxPopMenuData);
}

void Plugin::saveTransformationPresetClick() {
    const std::string name = askName(*this, "Name of transformation preset:");
    if (name.empty() || editedObject.art == hdi::core::kNoArt) {
        return;
    }
    const Art object = Art::Art_handle(editedObject.art);
    if (!object.isValid()) {
        return;
    }
    double tilt = gGlobals.currentProjection.tilt;
    double turn = gGlobals.currentProjection.turn;
    double spin = gGlobals.currentProjection.spin;
    double depth = 0.0;
    bool foreshorten = false;
    static_cast<void>(readArtDict(object, tilt, turn, spin, depth, foreshorten));
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < xformOpList.entryCount(); ++i) {
        rows.push_back(xformOpList.entryText(static_cast<int>(i)));
    }
    const std::string tag =
        transformationTag(tilt, turn, spin, editedObject, xformExtrusionField.text(), rows);
    if (!appendPreset(xformPresetPopup, tag, name)) {
        hdi::core::alerts::warning(kXformRefused);
        return;
    }
    if (prefs) {
        prefs->xformPopMenuData = storageText(xformPresetPopup);
    }
    // The transformation preset is kept in the document whether or not the auxiliary popup
    // takes it too.
    if (appendPreset(auxPresetPopup, tag, name)) {
        if (prefs) {
            prefs->auxPopMenuData = storageText(auxPresetPopup);
        }
        auxPresetPopup.showBlankPlaceholder();
    } else {
        hdi::core::alerts::warning(kAuxRefused);
    }
    writeDocumentData();
}

void Plugin::saveAuxPresetClick() {
    const std::string name = askName(*this, "Name of projection preset:");
    if (name.empty()) {
        return;
    }
    // Without the Transformations panel built there is no popup to offer the derived tag to.
    if (!auxEvaluatedTag.empty() && !xformPresetPopup.isEmpty()) {
        if (appendPreset(xformPresetPopup, auxEvaluatedTag, name)) {
            if (prefs) {
                prefs->xformPopMenuData = storageText(xformPresetPopup);
            }
            xformPresetPopup.showBlankPlaceholder();
        } else {
            hdi::core::alerts::warning(kXformRefused);
        }
    }
    const ProjectionRecord& aux = gGlobals.auxProjection;
    if (!appendPreset(auxPresetPopup, auxPresetTag(aux.tilt, aux.turn, aux.spin), name)) {
        hdi::core::alerts::warning(kAuxRefused);
        writeDocumentData();
        return;
    }
    if (prefs) {
        prefs->auxPopMenuData = storageText(auxPresetPopup);
    }
    writeDocumentData();
}

void Plugin::deleteTransformationPresetClick() {
    if (deleteCurrentPreset(xformPresetPopup, true)) {
        if (prefs) {
            prefs->xformPopMenuData = storageText(xformPresetPopup);
        }
        writeDocumentData();
    }
}

void Plugin::deleteAuxPresetClick() {
    if (deleteCurrentPreset(auxPresetPopup, true)) {
        if (prefs) {
            prefs->auxPopMenuData = storageText(auxPresetPopup);
        }
        writeDocumentData();
    }
}

void Plugin::auxPresetChosen() {
    if (const auto tag = chosenPresetTag(auxPresetPopup)) {
        gGlobals.auxProjection = projectionFromTiltTurnSpin(tag->tilt, tag->turn, tag->spin);
        refreshAuxProjectionSummary();
    }
}

// Applies the chosen preset's placement and operations to the selected object; the object
// keeps its own projection. The extrusion is taken as stored, without the drawing scale.
void Plugin::transformationPresetChosen() {
    if (editedObject.art == hdi::core::kNoArt) {
        return;
    }
    if (const auto tag = chosenPresetTag(xformPresetPopup)) {
        editedObject = transformationFromTag(*tag, editedObject.art);
        writeTransformationObject(editedObject, editedObject.art);
        refreshOperationList();
    }
}

} // namespace kyn
