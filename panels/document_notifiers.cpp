#include "shell/document_data.h"
#include "shell/globals.h"
#include "shell/plugin.h"

namespace kyn {

void Plugin::documentClosed() {}

// The document in front brings its own projection, scale, zones and common points.
void Plugin::documentChanged() {
    gGlobals.resetToolDragState();
    readDocumentData();
}

void Plugin::documentAboutToClose() {}

void Plugin::rulerUnitChanged() {}

void Plugin::artSelectionChanged() {}

void Plugin::toolSuspendedBySpacebar() {}

void Plugin::toolResumedBySpacebar() {}

} // namespace kyn
