#include "projection/projection_builders.h"
#include "shell/document_data.h"
#include "shell/globals.h"
#include "shell/plugin.h"

namespace kyn {

// The record, then the Projection panel's refresh and the document's settings, for the callers
// that rely on them. Angles outside the builder's domain are refused: the current projection
// comes back and nothing else happens.
ProjectionRecord Plugin::projectionFromAxes(double xAxisDegrees, double zAxisDegrees) {
    if (!axisAnglesInDomain(xAxisDegrees, zAxisDegrees)) {
        return gGlobals.currentProjection;
    }
    const ProjectionRecord record = projectionRecordFromAxes(xAxisDegrees, zAxisDegrees);
    updateProjectionButtonTooltips();
    writeDocumentData();
    return record;
}

} // namespace kyn
