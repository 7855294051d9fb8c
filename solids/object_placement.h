#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "projection/projection_record.h"
#include "solids/transformation_object.h"

#include "kit/artboard_point.h"

#include <cstdint>
#include <vector>

namespace kyn {

// Where a transformation object's operations take its contents: the projection its copies are
// mapped through, the anchor they are mapped about and the sum of its moves.

/// The projection an orientation code starts from (codes outside 1 to 10 start like 1); the
/// Kyn orientations turn current, the others the flat front projection. Rotations are about
/// the unset reference point.
[[nodiscard]] ProjectionRecord startProjection(std::int64_t orientation,
                                               const ProjectionRecord& current) noexcept;

/// The orientation code an object projected onto a face gets: 7 and 8 keep their code, 9
/// gives 5, 10 gives 6, every other face 1.
[[nodiscard]] std::int64_t orientationForFace(std::int32_t faceCode) noexcept;

/// One regeneration's working values.
struct ObjectPlacement {
    /// The start projection turned by every rotation of the list.
    ProjectionRecord projection;
    /// The centre of the contents' bounds plus the anchor offset.
    hdi::core::ArtboardPoint anchor;
    /// The sum of the moves, each along its axis of the projection as it stood at its place
    /// in the list.
    hdi::core::ArtboardPoint moveSum;
    /// The anchor, then the anchor moved by the running sum after each move.
    std::vector<hdi::core::ArtboardPoint> markerPoints;
};

/// Runs the object's operations from its orientation. Moves and rotations with another axis,
/// and operations of other kinds, do nothing; a move that would leave the sum not finite is
/// skipped.
[[nodiscard]] ObjectPlacement placeObject(const TransformationObject& object,
                                          hdi::core::ArtboardPoint contentsCentre,
                                          const ProjectionRecord& current);

/// B (the z axis inclination, 90 in the flat front projection) so near +-90 degrees that a
/// wireframe of the object would have no depth on the page.
[[nodiscard]] bool seenEdgeOn(const ProjectionRecord& projection) noexcept;

} // namespace kyn
