#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "projection/face_code.h"
#include "projection/projection_record.h"

#include "kit/angle.h"

namespace kyn {

// The record of one plane: the projection turned about its model axes so that the plane takes
// the place of the model's X-Y plane, always about the unset point.
//
//   face 7 top (left)      X by -90            face 10 right          Y by +90
//   face 8 top (right)     X by -90, Z by +90  face 11 bottom (left)  X by +90
//   face 9 left            none                face 12 bottom (right) X by +90, Z by -90
//
// Any other code turns about Y by the direction that a step along `direction` takes when the
// top (right) view of `current` flattens it.

/// The record of face's plane built from base (the current or the auxiliary projection);
/// direction is read only for codes outside 7 to 12, through current.
[[nodiscard]] ProjectionRecord faceProjection(const ProjectionRecord& base, FaceCode face,
                                              hdi::core::Angle direction,
                                              const ProjectionRecord& current) noexcept;

/// The light projection of face's plane: the light direction (base's tilt raised by lightTilt,
/// its turn lowered by lightTurn, spin 0) turned as faceProjection turns base.
[[nodiscard]] ProjectionRecord lightFaceProjection(const ProjectionRecord& base, double lightTilt,
                                                   double lightTurn, FaceCode face,
                                                   hdi::core::Angle direction,
                                                   const ProjectionRecord& current) noexcept;

/// Makes face's record of base gGlobals' activeFaceProjection and turns gGlobals' light
/// projection onto the same face, so that art built or styled on the plane takes its shade.
void setActiveFaceProjection(const ProjectionRecord& base, FaceCode face,
                             hdi::core::Angle direction);

} // namespace kyn
