/*
 * Builds a DrawingScale snapshot from the global scale fields and the CAD-tools settings, and
 * passes that snapshot to the DrawingScale overload of scaleDescription to fill a string.
 */
#include "shell/scale_settings.h"

#include "shell/globals.h"

namespace kyn {

DrawingScale currentDrawingScale() {
    const CadToolsSettings& cad = gGlobals.cadToolsSettings;
    DrawingScale scale;
    scale.scaleRatio = gGlobals.scaleRatio;
    scale.scaleFactor = gGlobals.scaleFactor;
    scale.scaleUnits = gGlobals.scaleUnits;
    scale.useCADtoolsScale = gGlobals.useCADtoolsScale;
    scale.cadToolsValid = cad.valid;
    scale.scaleName = cad.scaleName;
    scale.scaleValue1 = cad.scaleValue1;
    scale.scaleUnit1 = cad.scaleUnit1;
    // An empty separator falls back to ':'. Otherwise only the first character counts, so "/ "
    // gives '/'.
    scale.scaleSeparator = cad.scaleSeparator.empty() ? ':' : cad.scaleSeparator.front();
    scale.scaleValue2 = cad.scaleValue2;
    scale.scaleUnit2 = cad.scaleUnit2;
    return scale;
}

void scaleDescription(std::string& text) {
    text = scaleDescription(currentDrawingScale());
}

} // namespace kyn
