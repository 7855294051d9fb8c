/*
 * Lists the selected transformation objects of the current document, and marks every editable,
 * visible one dirty, whether selected or not, so the host regenerates it.
 */
#include "solids/selected_objects.h"

#include "projection/project_art.h"

#include "kit/current_document.h"
#include "kit/host_app.h"

namespace kyn {

std::vector<hdi::core::ArtHandle>&
selectedTransformationObjects(std::vector<hdi::core::ArtHandle>& out) {
    out.clear();
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    if (doc == nullptr) {
        return out;
    }
    for (const hdi::core::Art& art :
         doc->matchingArt({static_cast<std::int32_t>(hdi::core::ArtType::PluginGroup), 1, 0})) {
        if (!carriesTransformationObject(art)) {
            continue;
        }
        if (art.selected()) {
            out.push_back(art.artHandle());
        }
        // Marking does not depend on selection, so unselected carriers are dirtied too.
        if (art.editable() && !art.hidden()) {
            art.pluginGroup().markDirty();
        }
    }
    return out;
}

void regenerateSelectedObjects() {
    // The list is discarded; only the marking matters here.
    std::vector<hdi::core::ArtHandle> objects;
    (void)selectedTransformationObjects(objects);
}

} // namespace kyn
