#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "projection/face_code.h"
#include "projection/projection_record.h"

#include "kit/artboard_point.h"

namespace kyn {

// The operations that move, turn, shear and scale the selection along the projection's axes.
// Each sets its undo and redo texts, claims the host's next Transform Again and tells whether
// it changed anything; the plug-in's handlers keep the values of an operation done for
// recording and Transform Again.

/// Moves the selection by end - start, each object once, leaving a copy of each below it when
/// copy is set; partly selected paths move only their whole selected points. False, and nothing
/// at all, without a document or selected art.
bool moveSelectionBy(hdi::core::ArtboardPoint start, hdi::core::ArtboardPoint end, bool copy);

/// Turns the selection by angle degrees within the plane of face (8, 9, 10 or 12) about anchor
/// (the selection's centre when unset): flattened from the plane, turned, projected back, with
/// neither the common points nor the always-copy option; an untransformed copy stays below
/// when copy is set. False, and nothing at all, when the plane is seen edge-on, so that it
/// cannot be flattened.
bool rotateSelectionInPlane(FaceCode face, double angle, bool copy, const ProjectionRecord& record,
                            hdi::core::ArtboardPoint anchor);

/// Shears the selection by amount degrees along the direction axis degrees within the plane of
/// face about anchor, as rotateSelectionInPlane turns it. False, and nothing at all, for an
/// amount outside (-90, 90) or 0, or an edge-on plane.
bool shearSelectionInPlane(FaceCode face, double amount, double axis, bool copy,
                           const ProjectionRecord& record, hdi::core::ArtboardPoint anchor);

/// Scales the selection by (horizontal, vertical) within the plane of face (8, 9, 10 or 12)
/// about anchor, as rotateSelectionInPlane turns it. False, and nothing at all, for any other
/// face or an edge-on plane.
bool scaleSelectionInPlane(FaceCode face, double horizontal, double vertical, bool copy,
                           const ProjectionRecord& record, hdi::core::ArtboardPoint anchor);

} // namespace kyn
