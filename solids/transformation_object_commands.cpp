/*
 * Button handlers for transformation objects, plug-in groups whose edit art holds the original
 * contents. Create moves the selected top-level art into a new plug-in group, or copies it when
 * Alt is held, and stores a default record on it. Edit Original moves the contents into a holder
 * group and enters isolation on it; notifier 0 and the annotator stay off until
 * resumeAfterObjectEditing runs. Expand replaces the object with projected, moved and optionally
 * extruded copies of its contents, and Release moves the contents out above the object. Each
 * handler works on editedObject.art, which loadSelectedTransformationObject fills only when a
 * single object is selected.
 */
#include "projection/art_dictionary_io.h"
#include "projection/project_art.h"
#include "projection/selection.h"
#include "shell/globals.h"
#include "shell/host_suites.h"
#include "shell/plugin.h"
#include "solids/object_extrusion.h"
#include "solids/object_placement.h"

#include "host/sdk/undo_suite.h"
#include "kit/callback.h"
#include "kit/current_document.h"
#include "kit/dispatcher.h"
#include "kit/host_app.h"
#include "kit/input.h"
#include "kit/plugin.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace kyn {

namespace {

using hdi::core::Art;
using hdi::core::ArtType;
using hdi::core::PaintOrder;

// True when art lies inside one of the art already taken (taken with its container).
bool insideTaken(const Art& art, const std::vector<Art>& taken) {
    // Walks up the ancestors and stops at the layer group, so a layer never counts as taken. Art
    // taken earlier in the selection causes its descendants to be skipped, because they already
    // moved with it.
    for (Art p = art.parent(); p.valid() && !p.isLayerGroup(); p = p.parent()) {
        if (std::ranges::find(taken, p) != taken.end()) {
            return true;
        }
    }
    return false;
}

// Moves every child of from into into, at the bottom, keeping their order; false when one
// could not be moved.
bool moveChildren(const Art& from, const Art& into) {
    // firstChild is read again on each pass because a moved child leaves from. A failed reorder
    // stops the loop and leaves the remaining children in from, so the loop cannot spin on one
    // child.
    for (Art child = from.firstChild(); child.valid(); child = from.firstChild()) {
        if (!child.reorder(PaintOrder::InsideOnBottom, into)) {
            return false;
        }
    }
    return true;
}

// Moves every child of from directly above target, keeping their order; false when one could
// not be moved.
bool moveChildrenAbove(const Art& from, const Art& target, bool select) {
    // Each child is placed directly above target, so the next child lands between target and the
    // previous one and the first child ends up highest. A failure leaves the rest in from.
    for (Art child = from.firstChild(); child.valid(); child = from.firstChild()) {
        if (!child.reorder(PaintOrder::Above, target)) {
            return false;
        }
        // Only children that have already moved get selected, so after a failure just those are
        // selected.
        if (select) {
            child.select();
        }
    }
    return true;
}

} // namespace

// The undo and redo labels are set before anything changes. Alt held at the click builds the
// object from copies and leaves the originals in place.
void Plugin::createTransformationObjectClick() {
    if (sUndo != nullptr) {
        sUndo->setUndoText("Undo Create Transformations object",
                           "Redo Create Transformations Object");
    }
    createTransformationObject((hdi::core::currentModifierKeys() & hdi::core::kAltModifier) != 0);
}

bool Plugin::createTransformationObject(bool copy) {
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    if (doc == nullptr || !doc->anyLayerHas(hdi::core::ArtAttribute::Selected)) {
        return false;
    }
    // The selection is captured before the object is created, so the loop sees only the art that
    // was selected at the click.
    const std::vector<Art> selection = doc->selectedArt();
    // Nothing moves unless the object can be made (a locked layer refuses it).
    Art object = Art::Art_new(ArtType::PluginGroup, PaintOrder::InsideOnTop, doc->currentLayer());
    if (object.isEmpty()) {
        return false;
    }
    Art edit = object.pluginGroup().editArt();
    std::vector<Art> taken;
    for (Art art : selection) {
        // Skips stale or unselected entries, layers, and art whose ancestor was already taken.
        if (!art.valid() || !art.selected() || art.isLayerGroup() || insideTaken(art, taken)) {
            continue;
        }
        const ArtType type = art.artType();
        // A group or compound path is taken whole only when it is fully selected, and it is
        // deselected before it moves. A partly selected group is passed over, so its selected
        // members are considered one by one.
        if (type == ArtType::Group || type == ArtType::CompoundPath) {
            if (!art.fullySelected()) {
                continue;
            }
            art.deselect();
        } else if (art.parent().artType() == ArtType::CompoundPath) {
            // A member goes with its compound path, never alone.
            continue;
        }
        // Both branches place the art at the bottom of the edit art, so the first art in selection
        // order ends up topmost inside the object.
        const bool placed = copy ? !art.duplicate(PaintOrder::InsideOnBottom, edit).isEmpty()
                                 : art.reorder(PaintOrder::InsideOnBottom, edit);
        // Only placed art is recorded, so the descendants of art that failed to move are still
        // tried.
        if (placed) {
            taken.push_back(art);
        }
    }

    object.select();
    // Starts from a default record: no operations, zero offsets and extrusion, and orientation 1.
    // Writing it marks the group dirty.
    editedObject = TransformationObject();
    editedObject.art = object.artHandle();
    writeTransformationObject(editedObject, editedObject.art);
    doc->update();
    edit.select();
    return true;
}

// Notifier 0 and the annotator are turned off before the contents move. isolationFlag is set
// before isolation is entered, which is how isolationModeChanged tells this entry apart from
// isolation entered another way.
void Plugin::editOriginalClick() {
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    const Art object = Art::Art_handle(editedObject.art);
    if (doc == nullptr || !object.valid()) {
        return;
    }
    notifiers[0].setEnabled(false);
    annotator.deactivate();
    doc->update();
    const Art edit = object.pluginGroup().editArt();
    // A plain group just above the object receives the contents, and isolation is entered on it.
    Art holder = Art::Art_new(ArtType::Group, PaintOrder::Above, object);
    if (holder.isEmpty()) {
        resumeAfterObjectEditing();
        return;
    }
    moveChildren(edit, holder);
    isolationFlag = true;
    if (!doc->enterIsolationMode(holder, true)) {
        // The host refused: the contents go back and the object stays live.
        moveChildren(holder, edit);
        holder.dispose();
        isolationFlag = false;
        resumeAfterObjectEditing();
        return;
    }
    // Once isolation holds, the contents move out to just above the holder, and the holder is
    // removed only if it has emptied.
    if (moveChildrenAbove(holder, holder, false)) {
        holder.dispose();
    }
}

// The record and the placement, taken from the current projection and the centre of the contents'
// bounds, are computed before the object is disposed, so both outlive it.
void Plugin::expandTransformationObjectClick() {
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    Art object = Art::Art_handle(editedObject.art);
    if (doc == nullptr || !object.valid()) {
        return;
    }
    const Art edit = object.pluginGroup().editArt();
    // An object with empty edit art is left untouched.
    if (!edit.firstChild().valid()) {
        return;
    }
    const TransformationObject record = readTransformationObject(object);
    const ObjectPlacement placement =
        placeObject(record, edit.bounds().center(), gGlobals.currentProjection);
    const ProjectionRecord& p = placement.projection;

    Art expanded = Art::Art_new(ArtType::Group, PaintOrder::Above, object);
    if (expanded.isEmpty()) {
        return;
    }
    std::vector<Art> copies;
    for (hdi::core::ArtIterator it(edit.firstChild()); !it.atEnd(); ++it) {
        copies.push_back((*it).duplicate(PaintOrder::InsideOnBottom, expanded));
    }
    doc->update();
    // With the object gone, editedObject no longer names it.
    object.dispose();
    editedObject.operations.clear();
    editedObject.art = hdi::core::kNoArt;

    // Both flags stay off for the projection and extrusion below and are restored at the end.
    const bool useRefPts = std::exchange(gGlobals.useRefPts, false);
    const bool copyArt = std::exchange(gGlobals.copyArt, false);
    for (Art& copy : copies) {
        // Each copy is expanded, then projected with the placement's projection about its anchor,
        // then offset between the summed moves and the origin, in that order.
        copy.expand(Art::kExpandPluginArt, 8);
        projectArt(copy, FaceCode::ProjectLeft, p, placement.anchor, true);
        copy.offsetFromTo(placement.moveSum, {});
    }
    expanded.select();
    // The active face projection is swapped in only for the extrusion. The depth passed is the
    // extrusion scaled by zScaler, while the dictionary records the unscaled value; for example,
    // extrusion 10 with zScaler 0.5 passes 5 and writes 10.
    if (record.extrusion != 0.0) {
        const ProjectionRecord saved = gGlobals.activeFaceProjection;
        gGlobals.activeFaceProjection = p;
        const Art first = extrudeObjectSolids(record.extrusion * p.zScaler, record.extrusion);
        if (!first.isEmpty()) {
            writeArtDict(first, p, record.extrusion, true);
        }
        gGlobals.activeFaceProjection = saved;
    }
    // Every selected path except a compound path's members gets the projection and extrusion
    // written into its dictionary.
    for (const hdi::core::ArtHandle handle : collectSelectedPaths(false)) {
        const Art path = Art::Art_handle(handle);
        if (path.parent().artType() != ArtType::CompoundPath) {
            writeArtDict(path, p, record.extrusion, true);
        }
    }
    // A group with a single child is unwrapped: the child moves below it, and the group is removed
    // only if that move worked.
    if (expanded.childCount() == 1) {
        Art only = expanded.firstChild();
        if (only.reorder(PaintOrder::Below, expanded)) {
            expanded.dispose();
        }
    }
    gGlobals.useRefPts = useRefPts;
    gGlobals.copyArt = copyArt;
}

// If a move fails, both the object and editedObject stay as they are.
void Plugin::releaseTransformationObjectClick() {
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    Art object = Art::Art_handle(editedObject.art);
    if (doc == nullptr || !object.valid()) {
        return;
    }
    doc->update();
    // The object goes only once all of its contents are out of it.
    if (moveChildrenAbove(object.pluginGroup().editArt(), object, true)) {
        object.dispose();
        editedObject.operations.clear();
        editedObject.art = hdi::core::kNoArt;
    }
}

// Four panel buttons, each bound to a handler on this plug-in instance.
void Plugin::registerObjectButtons() {
    using Button = hdi::core::__Callback<Plugin>;
    hdi::core::Dispatcher* dispatcher = kitPlugin->dispatcher();
    dispatcher->addButton("Create Transformation Object",
                          Button(this, &Plugin::createTransformationObjectClick));
    dispatcher->addButton("Edit Original", Button(this, &Plugin::editOriginalClick));
    dispatcher->addButton("Expand", Button(this, &Plugin::expandTransformationObjectClick));
    dispatcher->addButton("Release", Button(this, &Plugin::releaseTransformationObjectClick));
}

// Turns back on what editOriginalClick switched off.
void Plugin::resumeAfterObjectEditing() {
    notifiers[0].setEnabled(true);
    annotator.activate();
}

// Resumes only after an Edit Original session, and clears the flag first so a repeated call does
// nothing.
void Plugin::endObjectEditing() {
    if (isolationFlag) {
        isolationFlag = false;
        resumeAfterObjectEditing();
    }
}

// With none or several objects selected, the count call resets editedObject.art and the rest of
// the old record stays.
void Plugin::loadSelectedTransformationObject() {
    const hdi::core::ArtHandle selected = countSelectedTransformationObjects();
    if (selected != hdi::core::kNoArt) {
        editedObject = readTransformationObject(Art::Art_handle(selected));
    }
}

} // namespace kyn
