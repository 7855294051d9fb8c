#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "projection/face_code.h"
#include "projection/projection_record.h"

namespace kyn {

// The operations that move, turn and shear the selection along the projection's axes. Each
// sets its undo and redo texts, claims the host's next Transform Again and leaves its values
// in the plug-in object's last-operation members, which recording and Transform Again read.

/// Moves the selection by dragEndPoint - dragStartPoint, each object once, leaving a copy of
/// each below it when copy is set; partly selected paths move only their whole selected points.
/// Nothing at all without a document or selected art.
void moveSelection(bool copy);

/// Turns the selection by angle degrees within the plane of face (8, 9, 10 or 12) about
/// anchorPoint (the selection's centre when unset): flattened from the plane, turned, projected
/// back. Nothing at all when the plane is seen edge-on, so that it cannot be flattened.
void rotateSelection(FaceCode face, double angle, bool copy, ProjectionRecord record);

/// Shears the selection by amount degrees along the direction axis degrees within the plane of
/// face, as rotateSelection turns it, with the current projection (the auxiliary one while
/// useAuxForTools is on). Nothing at all for an amount outside (-90, 90) or 0, or an edge-on
/// plane.
void shearSelection(FaceCode face, double amount, double axis, bool copy);

} // namespace kyn
