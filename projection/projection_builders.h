#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "projection/projection_record.h"

namespace kyn {

// Builders of projection records. With a, b and c the inclinations of Z, X and Y:
//   a = asin(cos tilt * sin turn)   b = asin(cos tilt * cos turn)   c = tilt
// and each scaler is the cosine of its axis's inclination. Every record they make satisfies
// sin^2 a + sin^2 b + sin^2 c = 1, has equal base and current groups and lastRotation 0.

/// The projection seen from tilt (degrees above the horizon), turned by turn about the vertical
/// axis and spun by spin on the page. Its turn is the azimuth derived again from a and b.
[[nodiscard]] ProjectionRecord projectionFromTiltTurnSpin(double tilt, double turn,
                                                          double spin) noexcept;

/// The projection whose X and Z axes run at the given on-page angles (degrees, spin 0). The X
/// axis always runs below the horizontal; tangents multiplying to more than 1 give tilt 90.
/// This is the pure computation; the plug-in's member of that name adds its side effects.
[[nodiscard]] ProjectionRecord projectionRecordFromAxes(double xAxisDegrees,
                                                        double zAxisDegrees) noexcept;

/// Whether projectionRecordFromAxes gives a usable record for the two on-page angles: both
/// finite and at most 90 degrees in magnitude.
[[nodiscard]] bool axisAnglesInDomain(double xAxisDegrees, double zAxisDegrees) noexcept;

/// The projection of the light direction for record: its tilt raised by lightTilt and its
/// turn lowered by lightTurn (the global light settings, degrees), with the record's spin.
[[nodiscard]] ProjectionRecord lightProjection(const ProjectionRecord& record, double lightTilt,
                                               double lightTurn) noexcept;

/// The fixed flat front record: X to the right, Y down the page, Z pointing at the viewer (its
/// Angle 0), and the unset reference point.
[[nodiscard]] ProjectionRecord flatProjection() noexcept;

} // namespace kyn
