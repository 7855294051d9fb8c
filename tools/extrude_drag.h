#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "projection/face_code.h"
#include "projection/projection_record.h"

#include "kit/angle.h"

#include <cstdint>
#include <optional>

namespace kyn {

/// What one extrude-tool drag step is given: the view under the press (0 none, 1 to 6 the
/// orthographic views, 7 the axonometric view), the modifier state, the drag from the press
/// point and the projections it is read in.
struct ExtrudeDragInput {
    std::int32_t hitView = 0;
    /// A free direction instead of an axis (Ctrl or Shift held).
    bool free = false;
    bool useAux = false;
    /// Project the selection onto the face first (Alt, never over a reference view).
    bool alt = false;
    /// The drag's page direction (already snapped to a right angle with Shift) and length.
    hdi::core::Angle direction;
    double distance = 0.0;
    /// The working projection (auxiliary with useAux, else current) and the current one.
    ProjectionRecord working;
    ProjectionRecord current;
};

/// The settings one drag step arrives at.
struct ExtrudeDragDecision {
    /// The face code to store; none keeps the stored one (free with the auxiliary projection,
    /// and the two bottom reference views).
    std::optional<FaceCode> face;
    /// The page direction of the extrusion, and the signed page distance along the face's
    /// depth axis.
    hdi::core::Angle direction;
    double pageDistance = 0.0;
    /// The projection the extrusion is built in.
    ProjectionRecord faceRecord;
    /// Projection made at once as part of the step: onto this face with this record.
    std::optional<FaceCode> projectFace;
    ProjectionRecord projectRecord;
    bool projectFirst = false;
    /// The true length stored for the extrusion: the page distance over the face's zScaler.
    double storedDistance = 0.0;
    /// The angle the Extrude panel shows: the drag direction when free, else direction.
    hdi::core::Angle shownAngle;
};

/// The face, sense and length of one drag step. In a top, left or right reference view (1 to
/// 4) the drag's right-angle direction picks the axonometric axis; elsewhere the drag snaps to
/// the nearest axis of the working projection (or to the auxiliary depth axis), or runs free.
[[nodiscard]] ExtrudeDragDecision decideExtrudeDrag(const ExtrudeDragInput& in) noexcept;

/// The true length of an extrusion shown as pageDistance along an axis of zScaler; an axis that
/// shows no length (zScaler 0) counts as 0.0001.
[[nodiscard]] double storedExtrudeDistance(double pageDistance, double zScaler) noexcept;

} // namespace kyn
