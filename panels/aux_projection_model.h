#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "projection/projection_record.h"

#include "kit/angle.h"
#include "kit/artboard_point.h"
#include "kit/view_geometry.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kyn {

/// The reference point the auxiliary projection's rotations use.
inline constexpr hdi::core::ArtboardPoint kAuxReference{2048.0, 2048.0};

/// What Evaluate reads from two dominant edge directions of a path.
enum class EdgeCase { AlongZ, AlongX, AlongY, Undetermined };
struct EdgeDerivation {
    EdgeCase edgeCase = EdgeCase::Undetermined;
    /// The new auxiliary projection.
    ProjectionRecord projection;
    /// The first summary line.
    std::string status;
    /// The transformation tag of the rotation found; empty in the undetermined case.
    std::string tag;
};

/// The auxiliary projection of a path whose two dominant edges run along first and second,
/// relative to current: when one edge lies along an axis of current (within 1 degree; Z before
/// X before Y, the first edge before the second), current turned about that axis so that the
/// other edge falls into place; otherwise a symmetric projection whose X and Z axes meet at
/// the obtuse angle between the edges. Nothing when the other edge cannot be flattened.
[[nodiscard]] std::optional<EdgeDerivation>
deriveFromEdges(hdi::core::Angle first, hdi::core::Angle second, const ProjectionRecord& current);

/// The auxiliary summary: the status line, the three axis directions and the tilt, turn and
/// spin, angles with 5 decimals.
[[nodiscard]] std::string auxSummaryText(const std::string& status, const ProjectionRecord& aux);

/// The tilt and turn "Apply to Projection panel" gives the main projection, or the message
/// refusing it.
struct MainProjectionFromAux {
    double tilt = 0.0;
    double turn = 0.0;
    std::string refusal;
};
[[nodiscard]] MainProjectionFromAux mainProjectionFromAux(const ProjectionRecord& aux);

/// "Reverse all axes": the spin grown by 180, less 360 only when the sum exceeds 360.
[[nodiscard]] double flippedSpin(double spin) noexcept;

/// One drag step of the Auxiliary Axis Tool from the press point start to the cursor point, in
/// the auxiliary projection aux.
struct AuxAxisStep {
    /// The cursor point, mirrored through start when it lay below it.
    hdi::core::ArtboardPoint current;
    /// The dragged line (from the mirror of current to current) and aux's Z axis through start.
    std::array<hdi::core::ArtboardPoint, 2> draggedLine;
    std::array<hdi::core::ArtboardPoint, 2> zAxisLine;
    /// Signed deviation of the dragged line from aux's Z axis line, degrees in -90..90.
    double deviation = 0.0;
    /// The derived projection, or aux itself when the direction is refused.
    ProjectionRecord projection;
    bool accepted = false;
    std::string helpText;
};
[[nodiscard]] AuxAxisStep auxAxisDragStep(hdi::core::ArtboardPoint start,
                                          hdi::core::ArtboardPoint cursor,
                                          const ProjectionRecord& aux);

/// The preview of the auxiliary projection in its 82 x 66 widget, centre (40, 32): the face
/// spanned by X and Y, the two pieces of the Z axis (the front one with a gap at the centre),
/// the X and Y axes and the three arrow heads.
struct AuxPreviewShapes {
    std::vector<hdi::core::Point> face;
    std::array<hdi::core::Point, 2> zBack;
    std::array<hdi::core::Point, 2> zFront;
    std::array<hdi::core::Point, 2> xAxis;
    std::array<hdi::core::Point, 2> yAxis;
    std::array<hdi::core::Point, 3> zHead;
    std::array<hdi::core::Point, 3> xHead;
    std::array<hdi::core::Point, 3> yHead;
};
[[nodiscard]] AuxPreviewShapes auxPreviewShapes(const ProjectionRecord& aux);

} // namespace kyn
