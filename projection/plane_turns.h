#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "projection/face_code.h"

#include "kit/artboard_point.h"
#include "kit/transform_matrix.h"

#include <optional>

namespace kyn {

// Turning and shearing art within one plane of the projection happens in the plane's flat
// view: the art is flattened from the plane, changed about a pivot there, and projected back.

/// The flatten code that brings art of a plane into its flat view before a turn or shear: 2
/// for face 8 (top, right-hand view), 3 for 9 (left), 4 for 10 (right), 6 for 12 (bottom,
/// right-hand view); nothing for any other face, whose art is changed as it lies.
[[nodiscard]] std::optional<FaceCode> flattenFaceBeforeTurn(FaceCode face) noexcept;

/// A shear amount the operation acts on: inside (-90, 90) degrees and not 0.
[[nodiscard]] bool shearAmountAccepted(double degrees) noexcept;

/// The shear of amount s degrees along the direction axis degrees, about pivot, built as the
/// kit builds it from turns and scales:
///   h = |s| / 2; turn -90 - axis (s > 0) or 90 - axis (s < 0);
///   scale ((cos h + sin h) / cos |s|, cos h + sin h); turn 45 (s > 0) or -45 (s < 0);
///   scale (1, tan(45 - h)); turn (45 - h) + axis (s > 0) or (h - 45) + axis (s < 0).
/// Points on the line through pivot along axis stay; lines square to it lean clockwise on
/// screen by s (counter-clockwise for negative s); areas are kept.
[[nodiscard]] hdi::core::TransformMatrix shearAboutMatrix(double s, double axis,
                                                          hdi::core::ArtboardPoint pivot) noexcept;

} // namespace kyn
