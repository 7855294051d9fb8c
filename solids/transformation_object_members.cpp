/*
 * Reads and writes the transformation record kept in a plug-in group's dictionary under
 * kTransformationObjectDictKey, and tracks which selected object is being edited. Reads return
 * defaults when the art is not a plug-in group of an open document or has no record. Writers
 * create the record dictionary when it is missing and mark the group dirty. The offset setters act
 * on editedObject.art and keep editedObject matching what they store.
 */
#include "projection/project_art.h"
#include "shell/plugin.h"
#include "solids/object_record.h"

#include "kit/annotation.h"
#include "kit/current_document.h"
#include "kit/host_app.h"

namespace kyn {

namespace {

using hdi::core::Art;
using hdi::core::ArtType;
using hdi::core::ai::Dictionary;

bool documentOpen() {
    return hdi::core::app->currentDocument() != nullptr;
}

// A plug-in group of an open document, or nothing.
bool isPluginGroup(const Art& art) {
    return documentOpen() && !art.isEmpty() && art.artType() == ArtType::PluginGroup;
}

// The object's record dictionary, made empty when it is missing.
bool recordOf(const Art& object, Dictionary& record) {
    // Fills record from the entry, creating the entry when absent; false when neither works.
    Dictionary own = object.dictionary();
    return own.getOrCreateDictionary(kTransformationObjectDictKey, record);
}

} // namespace

// The result always carries the art's handle. Other fields keep their defaults unless a stored
// record exists, so a missing record reads as a new object.
TransformationObject Plugin::readTransformationObject(const Art& art) {
    TransformationObject out;
    out.art = art.artHandle();
    Dictionary record;
    if (isPluginGroup(art) &&
        art.dictionary().getDictionary(kTransformationObjectDictKey, record)) {
        readObjectRecord(record, out);
    }
    return out;
}

// Fails without marking anything when the art is not a plug-in group or the record cannot be
// created or written.
bool Plugin::writeTransformationObject(TransformationObject record, hdi::core::ArtHandle handle) {
    const Art art = Art::Art_handle(handle);
    Dictionary stored;
    if (!isPluginGroup(art) || !recordOf(art, stored) || !writeObjectRecord(stored, record)) {
        return false;
    }
    art.pluginGroup().markDirty();
    return true;
}

void Plugin::setObjectAnchorOffset(hdi::core::ArtboardPoint offset) {
    const Art object = Art::Art_handle(editedObject.art);
    Dictionary record;
    if (!isPluginGroup(object) || !recordOf(object, record)) {
        return;
    }
    // The group is marked dirty and annotations are redrawn before editedObject takes the new
    // anchor.
    record.setReal("anchorPtOffsetX", offset.x);
    record.setReal("anchorPtOffsetY", offset.y);
    object.pluginGroup().markDirty();
    hdi::core::invalidateAllAnnotations();
    editedObject.anchorOffset = offset;
}

void Plugin::setObjectMoveOffset(hdi::core::ArtboardPoint offset, bool markChanged) {
    const Art object = Art::Art_handle(editedObject.art);
    Dictionary record;
    if (!isPluginGroup(object) || !recordOf(object, record)) {
        return;
    }
    // Writes only when the stored pair is missing or differs; for example, stored (3, 4) with
    // offset (3, 4) writes nothing. markChanged false skips markDirty, which pluginGroupUpdate
    // relies on.
    hdi::core::ArtboardPoint stored{-offset.x, -offset.y};
    const bool same = record.getReal("movePtOffsetX", stored.x) &&
                      record.getReal("movePtOffsetY", stored.y) && stored == offset;
    if (!same) {
        record.setReal("movePtOffsetX", offset.x);
        record.setReal("movePtOffsetY", offset.y);
        if (markChanged) {
            object.pluginGroup().markDirty();
        }
    }
    // Annotations and editedObject update even when nothing was written.
    hdi::core::invalidateAllAnnotations();
    editedObject.moveOffset = offset;
}

// Controls are enabled for one or more selected objects, but editedObject.art is set only when
// exactly one is selected. Two selected objects therefore enable the controls with no object to
// edit.
hdi::core::ArtHandle Plugin::countSelectedTransformationObjects() {
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    if (doc == nullptr || !doc->anyLayerHas(hdi::core::ArtAttribute::Selected)) {
        editedObject.art = hdi::core::kNoArt;
        return hdi::core::kNoArt;
    }
    std::size_t count = 0;
    hdi::core::ArtHandle found = hdi::core::kNoArt;
    for (const Art& art :
         doc->matchingArt({static_cast<std::int32_t>(ArtType::PluginGroup), 1, 0})) {
        if (art.selected() && carriesTransformationObject(art)) {
            ++count;
            found = art.artHandle();
        }
    }
    enableObjectControls(count >= 1);
    editedObject.art = count == 1 ? found : hdi::core::kNoArt;
    return editedObject.art;
}

void Plugin::enableObjectControls(bool enabled) {
    objectControlsEnabled = enabled;
}

} // namespace kyn
