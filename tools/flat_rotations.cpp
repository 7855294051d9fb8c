#include "projection/path_operations.h"
#include "projection/selection.h"
#include "shell/globals.h"
#include "shell/plugin.h"

#include "kit/current_document.h"
#include "kit/host_app.h"

namespace kyn {

namespace {

// No undo text, recorded action or Transform Again: the turn is a plain rotation on the page.
void rotateSelectionFlatBy(hdi::core::Angle axis, bool forward) {
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    if (hdi::core::app->documentCount() == 0 || doc == nullptr || doc->selectedArt().empty()) {
        return;
    }
    const hdi::core::ArtboardPoint centre = selectionBounds();
    rotateSelectionFlat(forward ? axis : hdi::core::Angle::zero() - axis, centre);
}

} // namespace

void Plugin::rotateSelectionByXAxisAngle(bool forward) {
    rotateSelectionFlatBy(gGlobals.currentProjection.xAxisAngle, forward);
}

void Plugin::rotateSelectionByZAxisAngle(bool forward) {
    rotateSelectionFlatBy(gGlobals.currentProjection.zAxisAngle, forward);
}

} // namespace kyn
