#include "projection/art_dictionary_io.h"
#include "projection/project_art.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "solids/object_extrusion.h"
#include "solids/object_placement.h"
#include "solids/object_regeneration.h"
#include "solids/selected_objects.h"

#include "kit/current_document.h"
#include "kit/host_app.h"

namespace kyn {

namespace {

using hdi::core::Art;

// The host's application context, held for the life of one message handler.
class AppContext {
public:
    AppContext() { hdi::core::app->pushAppContext(); }
    ~AppContext() { hdi::core::app->popAppContext(); }
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;
};

} // namespace

void Plugin::pluginGroupUpdate() {
    const AppContext context;
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    // While Edit Original has the contents open the result stays as it is.
    if (doc == nullptr || doc->inIsolationMode()) {
        return;
    }
    const Art object = hdi::core::pluginGroupMessageArt();
    if (!object.valid()) {
        return;
    }
    TransformationObject record = readTransformationObject(object);
    const std::optional<ObjectPlacement> placement =
        regenerateObject(object, record, gGlobals.currentProjection);
    if (!placement || !object.selected()) {
        return;
    }
    // The selected object's values follow its last regeneration. The move offset is written
    // without marking the object changed again: that would ask for this update once more.
    workProjection = placement->projection;
    record.moveOffset = placement->moveSum;
    editedObject = record;
    setObjectMoveOffset(placement->moveSum, false);
    gGlobals.anchorPoint = placement->anchor + placement->moveSum;
    xformMarkerPoints = placement->markerPoints;
}

void Plugin::pluginGroupNotifyEdits() {
    // The host follows with "AI Update", which regenerates the object.
    (void)hdi::core::pluginGroupMessageArt();
}

void Plugin::beforeIsolationModeChanged() {
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    const Art object = Art::Art_handle(editedObject.art);
    if (doc == nullptr || object.isEmpty() || !doc->inIsolationMode() || !isolationFlag) {
        return;
    }
    doc->update();
    Art isolated = doc->isolatedArt();
    if (isolated.isEmpty()) {
        return;
    }
    const Art edit = object.pluginGroup().editArt();
    if (!edit.valid()) {
        return;
    }
    while (true) {
        Art child = isolated.firstChild();
        if (!child.valid() || !child.reorder(hdi::core::PaintOrder::InsideOnBottom, edit)) {
            break;
        }
    }
    // Whatever could not be moved stays where the host leaves it rather than be lost.
    if (!isolated.firstChild().valid()) {
        isolated.dispose();
    }
    resumeAfterObjectEditing();
    object.pluginGroup().markDirty();
}

void Plugin::isolationModeChanged() {
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    if (doc == nullptr) {
        return;
    }
    if (editedObject.art == hdi::core::kNoArt) {
        std::vector<hdi::core::ArtHandle> objects;
        selectedTransformationObjects(objects);
        return;
    }
    Art object = Art::Art_handle(editedObject.art);
    if (doc->inIsolationMode()) {
        enableObjectControls(false);
        if (!isolationFlag) {
            // Isolation entered another way ends as Edit Original would have it.
            doc->exitIsolationMode();
            editOriginalClick();
        }
        return;
    }
    if (!object.isEmpty()) {
        Art edit = object.pluginGroup().editArt();
        edit.select();
    }
    enableObjectControls(true);
    isolationFlag = false;
    object.pluginGroup().markDirty();
}

} // namespace kyn
