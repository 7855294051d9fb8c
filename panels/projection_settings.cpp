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

void Plugin::setProjectionMessage() {
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    if (doc == nullptr) {
        return;
    }
    hdi::core::ai::Dictionary data;
    if (!doc->dictionary().getDictionary(kDocumentDataKey, data)) {
        return;
    }
    double tilt = 0.0;
    double turn = 0.0;
    if (!data.getReal("tilt", tilt) || !data.getReal("turn", turn) || !std::isfinite(tilt) ||
        !std::isfinite(turn) || std::fabs(tilt) > 90.0 || std::fabs(turn) > 90.0) {
        return;
    }
    setProjectionFromTiltTurn(tilt, turn);
}

} // namespace kyn
