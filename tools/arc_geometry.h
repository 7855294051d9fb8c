#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/artboard_point.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kyn {

// What the arc tool and its dialog work out before any art is made.

/// The arc tool counts drag steps from the press and ignores the first seven.
inline constexpr double kArcFirstDragStep = 8.0;

/// The help text of an arc drag: its extent and radius (radius in page points, shown at drawing
/// scale in units) and the keys that change it.
[[nodiscard]] std::string arcDragHelpText(double sweepDegrees, double radius, double scaleFactor,
                                          std::string_view units);

/// The dialog's arc in the flat view: it leaves start in direction startDegrees with the given
/// radius and turns by extentDegrees, clockwise on screen or not. Its centre lies radius from
/// start square to the direction, on the side it turns to.
struct DialogArc {
    hdi::core::ArtboardPoint center;
    hdi::core::ArtboardPoint end;
};
[[nodiscard]] DialogArc dialogArc(hdi::core::ArtboardPoint start, double startDegrees,
                                  double extentDegrees, double radius, bool clockwise) noexcept;

/// The arc dialog's three fields: start angle and extent in degrees, radius in page points.
struct ArcFields {
    std::optional<std::array<double, 3>> values;
    std::string message;
};

/// Reads "Start angle:" and "Arc extent angle:" as degrees (a trailing degree sign is ignored)
/// and "Arc radius:" in units times scaleFactor. A field that does not read, or a negative
/// radius, is refused with a message.
[[nodiscard]] ArcFields readArcFields(const std::array<std::string, 3>& texts,
                                      std::string_view units, double scaleFactor);

} // namespace kyn
