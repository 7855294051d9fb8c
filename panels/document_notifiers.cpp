#include "projection/projection_builders.h"
#include "shell/document_data.h"
#include "shell/globals.h"
#include "shell/plugin.h"

#include "kit/current_document.h"
#include "kit/dictionary.h"
#include "kit/illustrator.h"

namespace kyn {

// A shading ramp belongs to the document it was made in.
void Plugin::documentClosed() {
    endObjectEditing();
    gGlobals.shadingGradient = 0;
}

// The document in front brings its own projection, scale, zones and common points; the
// projection is rebuilt from the document's tilt and turn.
void Plugin::documentChanged() {
    endObjectEditing();
    gGlobals.resetToolDragState();
    gGlobals.shadingGradient = 0;
    readDocumentData();
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    if (doc != nullptr && doc->dictionary().containsKey(kDocumentDataKey)) {
        const ProjectionRecord& read = gGlobals.currentProjection;
        gGlobals.currentProjection =
            projectionFromTiltTurnSpin(read.yInclination, read.baseYAzimuth, 0.0);
    }
}

void Plugin::documentAboutToClose() {}

void Plugin::rulerUnitChanged() {}

void Plugin::artSelectionChanged() {
    loadSelectedTransformationObject();
}

void Plugin::toolSuspendedBySpacebar() {}

void Plugin::toolResumedBySpacebar() {}

} // namespace kyn
