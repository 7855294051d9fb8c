#include "projection/project_selection.h"

#include "projection/project_art.h"
#include "projection/selection.h"
#include "projection/selection_rules.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "shell/host_suites.h"
#include "shell/plugin.h"

#include "host/sdk/undo_suite.h"
#include "kit/current_document.h"
#include "kit/host_app.h"

#include <unordered_map>

namespace kyn {

namespace {

using hdi::core::Art;
using hdi::core::ArtType;
using hdi::core::PaintOrder;

// The depths below their layers (as depthBelowLayer counts them) of the objects of a selection
// visited in tree order: an object's parent comes before it, so its depth is the parent's plus
// one, and a deep selection costs no walk up from each object. Only containers are kept, as
// only they are anyone's parent.
class SelectionDepths {
public:
    // The depth of the object, whose art type the caller has read.
    int of(const Art& object, ArtType type) {
        const Art parent = object.parent();
        int depth = 0;
        if (!parent.isEmpty() && parent.isLayerGroup()) {
            depth = 1;
        } else if (const auto known = depths.find(parent.artHandle());
                   known != depths.end() && known->second > 0) {
            depth = known->second < kMaxLayerDepth ? known->second + 1 : 0;
        } else {
            depth = kyn::depthBelowLayer(object.artHandle());
        }
        if (holdsArt(type)) {
            depths[object.artHandle()] = depth;
        }
        return depth;
    }

private:
    static bool holdsArt(ArtType type) {
        return type == ArtType::Group || type == ArtType::CompoundPath ||
               type == ArtType::PluginGroup;
    }

    std::unordered_map<hdi::core::ArtHandle, int> depths;
};

// Leaves an unprojected copy of a transformation object: a new plug-in group above it holding
// the source object's own record and a copy of every art of its edit group.
void copyTransformationObject(const Art& object) {
    Art copy = Art::Art_new(ArtType::PluginGroup, PaintOrder::Above, object);
    if (copy.isEmpty()) {
        return;
    }
    hdi::core::ai::Dictionary record;
    if (object.dictionary().getDictionary(kTransformationObjectDictKey, record)) {
        copy.dictionary().setDictionary(kTransformationObjectDictKey, record);
    }
    const Art into = copy.pluginGroup().editArt();
    for (hdi::core::ArtIterator it(object.pluginGroup().editArt().firstChild()); !it.atEnd();
         ++it) {
        Art member = (*it).duplicate(PaintOrder::InsideOnBottom, into);
        member.deselect();
    }
    copy.deselect();
}

// Leaves an unprojected copy of the object in place, deselected.
void leaveCopy(const Art& object, bool transformationObject) {
    if (transformationObject) {
        copyTransformationObject(object);
        return;
    }
    Art copy = object.duplicate(PaintOrder::Below);
    copy.deselect();
}

} // namespace

void Plugin::projectSelection(FaceCode face, bool copy, hdi::core::ArtboardPoint reference,
                              ProjectionRecord record) {
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    if (doc == nullptr || !doc->anyLayerHas(hdi::core::ArtAttribute::Selected)) {
        return;
    }
    projectSelection(doc->selectedArt(), face, copy, reference, record);
}

void projectSelectedArt(const std::vector<Art>& selection, FaceCode face, ProjectionRecord record,
                        hdi::core::ArtboardPoint reference, bool copying,
                        const ProjectSettings& settings) {
    FaceCode faceUsed = face;
    if (face == FaceCode::Freeform) {
        faceUsed = FaceCode::ProjectLeft;
        record = settings.activeFaceProjection;
    }
    // One pivot for the whole selection keeps the objects' arrangement.
    const hdi::core::ArtboardPoint pivot = isUnset(reference) ? selectionBounds() : reference;
    // The face's trig, the record written and, about the one pivot, the map are the same for
    // every object.
    const std::optional<FaceProjection> projection = prepareFace(record, faceUsed);
    const FaceMap map = projection ? projectionMapAbout(*projection, pivot, settings) : FaceMap{};

    // While positive, objects nested deeper than this lie inside a container that is
    // transformed as a whole.
    int depthLimit = 0;
    SelectionDepths depths;
    for (const Art& object : selection) {
        if (!object.valid() || !object.selected() || object.isLayerGroup()) {
            continue;
        }
        const ArtType type = object.artType();
        const int depth = depths.of(object, type);
        if (depthLimit > 0) {
            if (depth > depthLimit) {
                continue;
            }
            depthLimit = 0;
        }
        bool children = false;
        bool transformationObject = false;
        switch (type) {
        case ArtType::Group:
            if (!object.fullySelected()) {
                continue;
            }
            depthLimit = depth;
            children = true;
            break;
        case ArtType::CompoundPath:
            // Without a copy the member paths, listed after it, are transformed one by one.
            if (!copying) {
                continue;
            }
            children = true;
            break;
        case ArtType::PluginGroup:
            transformationObject = carriesTransformationObject(object);
            if (transformationObject) {
                depthLimit = depth;
            }
            break;
        default:
            break;
        }
        if (copying) {
            // The compound path holding it is copied and transformed as a whole.
            if (object.parent().artType() == ArtType::CompoundPath) {
                continue;
            }
            leaveCopy(object, transformationObject);
        }
        if (projection) {
            projectArtWithMap(object, type, *projection, pivot, map, children, settings);
        }
    }
}

void Plugin::projectSelection(const std::vector<Art>& selection, FaceCode face, bool copy,
                              hdi::core::ArtboardPoint reference, ProjectionRecord record) {
    if (selection.empty()) {
        return;
    }
    projectSelectedArt(selection, face, record, reference, copy || gGlobals.copyArt,
                       projectSettingsFromGlobals());

    lastCopyFlag = copy;
    lastFaceCode = face;
    if (sUndo != nullptr) {
        sUndo->setUndoText("Undo Kyn Project", "Redo Kyn Project");
    }
}

} // namespace kyn
