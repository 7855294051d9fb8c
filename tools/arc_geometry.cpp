/*
 * Turns arc tool numbers into text and flat geometry: the drag help text, the dialog arc's centre
 * and end, and the three dialog fields read into numbers or an error message. Nothing here touches
 * the document.
 */
#include "tools/arc_geometry.h"

#include "projection/numeric_entry.h"

#include "kit/angle.h"

#include <cmath>

namespace kyn {

std::string arcDragHelpText(double sweepDegrees, double radius, double scaleFactor,
                            std::string_view units) {
    // The radius is divided by scaleFactor so it shows at drawing scale: 50 points at scaleFactor
    // 2 shows as 25 in units.
    return "Extent: " + formatFieldAngle(sweepDegrees) +
           "\nRadius: " + formatLength(radius / scaleFactor, units) +
           "\nPress Alt to adjust radius\nCtl to adjust angle"
           "\nShift to constrain to 45\xC2\xB0 increments";
}

DialogArc dialogArc(hdi::core::ArtboardPoint start, double startDegrees, double extentDegrees,
                    double radius, bool clockwise) noexcept {
    using hdi::core::Angle;
    // The centre sits a quarter turn off the start direction, toward the turn. For example, start
    // direction 0°, radius 10 and counter-clockwise put the centre 10 points above start, because
    // screen y shrinks upward.
    const double side = clockwise ? -90.0 : 90.0;
    const double sweep = clockwise ? -extentDegrees : extentDegrees;
    const hdi::core::ArtboardPoint center =
        start.movedPolar(radius, Angle::fromDegrees(startDegrees + side));
    return {center, start.rotated(center, Angle::fromDegrees(sweep))};
}

ArcFields readArcFields(const std::array<std::string, 3>& texts, std::string_view units,
                        double scaleFactor) {
    ArcFields out;
    std::array<double, 3> values{};
    constexpr std::array<std::string_view, 2> angleNames = {"start angle", "arc extent angle"};
    for (std::size_t i = 0; i < angleNames.size(); ++i) {
        // Fields 0 and 1 are the angles; the first one that fails returns with values left empty.
        if (!parsePoints(texts[i], values[i]) || !std::isfinite(values[i])) {
            out.message = "The " + std::string(angleNames[i]) + " \"" + texts[i] +
                          "\" is not a number of degrees.";
            return out;
        }
    }
    double radius = 0.0;
    // Finiteness is checked on the scaled radius, the value that is stored.
    if (!evaluateEntry(texts[2], radius, units) || !std::isfinite(radius * scaleFactor)) {
        out.message = "The arc radius \"" + texts[2] + "\" is not a number or length.";
        return out;
    }
    if (radius < 0.0) {
        out.message = "The arc radius cannot be negative.";
        return out;
    }
    values[2] = radius * scaleFactor;
    out.values = values;
    return out;
}

} // namespace kyn
