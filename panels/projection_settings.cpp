/*
 * Sets the current projection from a tilt and turn with spin 0, clears the useCADtoolsKyn flag,
 * then writes the change into the document data.
 */
#include "projection/projection_builders.h"
#include "shell/document_data.h"
#include "shell/globals.h"
#include "shell/plugin.h"

#include "kit/current_document.h"
#include "kit/dictionary.h"
#include "kit/illustrator.h"

#include <cmath>
#include <optional>

namespace kyn {

void Plugin::setProjectionFromTiltTurn(double tilt, double turn) {
    gGlobals.currentProjection = projectionFromTiltTurnSpin(tilt, turn, 0.0);
    gGlobals.useCADtoolsKyn = false;
    writeDocumentData();
}

} // namespace kyn
