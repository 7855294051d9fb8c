#include "projection/drawing_scale.h"

#include "projection/numeric_entry.h"

#include <cmath>
#include <string_view>

namespace kyn {

namespace {

// The name a unit text is shown by; an unknown text has none.
std::string_view unitName(std::string_view unit) noexcept {
    if (unit == "mm") {
        return "millimeters";
    }
    if (unit == "cm") {
        return "centimeters";
    }
    if (unit == "m") {
        return "meters";
    }
    if (unit == "in") {
        return "inches";
    }
    if (unit == "ft") {
        return "feet";
    }
    if (unit == "fi") {
        return "feet/inches";
    }
    return {};
}

} // namespace

std::string scaleDescription(const DrawingScale& scale) {
    std::string text;
    if (scale.cadToolsValid && scale.useCADtoolsScale) {
        text = "CADscale: ";
        if (!scale.scaleName.empty()) {
            text += scale.scaleName + ", ";
        }
        text += formatNumber(scale.scaleValue1, -1) + scale.scaleUnit1;
        text += scale.scaleSeparator;
        text += formatNumber(scale.scaleValue2, -1) + scale.scaleUnit2;
        // A zero factor (or one so small that its ratio overflows) has no ratio to show.
        if (scale.scaleFactor != 0.0 && std::isfinite(1.0 / scale.scaleFactor)) {
            text += " (1:" + formatNumber(1.0 / scale.scaleFactor, 2) + ")";
        }
    } else {
        text = "Ratio 1:" + formatNumber(scale.scaleRatio, -1);
    }
    if (scale.scaleUnits == "x") {
        text += ", document ruler units";
    } else {
        text += "\nShown as ";
        text += unitName(scale.scaleUnits);
    }
    return text;
}

} // namespace kyn
