#include "projection/object_markers.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tools/view_space.h"

#include "kit/annotation.h"

namespace kyn {

namespace {

// The markers are a tenth of the main screen's height across.
constexpr double kMainScreenHeight = 1080.0;
constexpr double kMarkerSizeOfScreen = 0.1;

} // namespace

void Plugin::rebuildObjectMarkers() {
    objectMarkers.clear();
    if (editedObject.art == hdi::core::kNoArt) {
        hdi::core::invalidateAllAnnotations();
        return;
    }
    const hdi::core::Art object = hdi::core::Art::Art_handle(editedObject.art);
    if (!object.valid() || object.artType() != hdi::core::ArtType::PluginGroup) {
        return;
    }
    const hdi::core::ArtboardPoint anchor = object.pluginGroup().editArt().bounds().center() +
                                            editedObject.anchorOffset + editedObject.moveOffset;
    // The Scale, Rotate and Shear tools then work about the object's anchor.
    gGlobals.anchorPoint = anchor;
    objectMarkers =
        kyn::objectMarkers(workProjection, gGlobals.selectedOperation, artboardToViewPoint(anchor),
                           kMarkerSizeOfScreen * kMainScreenHeight);
    annotator.activate();
}

} // namespace kyn
