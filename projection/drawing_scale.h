#pragma once

#include <string>

namespace kyn {

/// What the drawing-scale text describes: the plug-in's own ratio and unit, and the scale
/// taken from CADtools (used only when it was received and the user chose it). Filled from
/// the global settings by the caller.
struct DrawingScale {
    double scaleRatio = 1.0;
    /// Lengths in drawing units are multiplied by it; 1 / scaleRatio or the CADtools scale.
    double scaleFactor = 1.0;
    /// "x" for the document's ruler units, else a unit text such as "mm".
    std::string scaleUnits = "x";
    bool useCADtoolsScale = false;
    bool cadToolsValid = false;
    std::string scaleName;
    double scaleValue1 = 1.0;
    std::string scaleUnit1;
    char scaleSeparator = ':';
    double scaleValue2 = 1.0;
    std::string scaleUnit2;
};

/// The short text shown beside length fields: the scale in use, then the unit lengths are in.
[[nodiscard]] std::string scaleDescription(const DrawingScale& scale);

} // namespace kyn
