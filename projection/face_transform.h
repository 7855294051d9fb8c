#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "projection/face_code.h"
#include "projection/projection_record.h"

#include "kit/angle.h"
#include "kit/artboard_point.h"
#include "kit/artboard_seg_point.h"

#include <cstdint>
#include <optional>
#include <span>

namespace kyn {

// Projecting onto a plane and flattening from it are one affine map per face, about a pivot r:
//
//   p' = r + Rot(angle2) * Scale(scaleX, scaleY) * Rot(angle1) * (p - r) + shift
//
// Rot(a) turns by a degrees counter-clockwise on screen; with y down it maps the difference
// vector (x, y) to (x*cos a + y*sin a, -x*sin a + y*cos a). Scale multiplies x and y. shift is
// the move from one view's common reference point to the other's (zero without common points).
// Flatten face f (1 to 6) is the exact inverse of projection face f + 6 about the same pivot.

/// The four numbers of a face's map: first turn and second turn in degrees, the page scales.
struct FaceTransform {
    double angle1 = 0.0;
    double scaleX = 1.0;
    double scaleY = 1.0;
    double angle2 = 0.0;

    constexpr bool operator==(const FaceTransform&) const noexcept = default;
};

/// What faceTransform does with a flatten from a plane seen edge-on, whose map would divide by
/// a zero sine: Refuse gives nothing, Collapse gives the scale 0 that squashes art to a line.
enum class EdgeOn : std::uint8_t { Refuse, Collapse };

/// The face transform of a record for face codes 1 to 12; nothing for any other code, and
/// nothing for a flatten from an edge-on plane unless Collapse is asked for.
[[nodiscard]] std::optional<FaceTransform> faceTransform(const ProjectionRecord& record,
                                                         FaceCode face,
                                                         EdgeOn edgeOn = EdgeOn::Refuse) noexcept;

/// An affine map of artboard points acting on column vectors:
///   x' = xx*x + xy*y + tx,   y' = yx*x + yy*y + ty
/// The face transform about its pivot, compiled once so that a run of points costs no trig.
struct FaceMap {
    double xx = 1.0;
    double xy = 0.0;
    double yx = 0.0;
    double yy = 1.0;
    double tx = 0.0;
    double ty = 0.0;

    [[nodiscard]] constexpr hdi::core::ArtboardPoint
    apply(hdi::core::ArtboardPoint p) const noexcept {
        return {xx * p.x + xy * p.y + tx, yx * p.x + yy * p.y + ty};
    }
};

/// The map p -> pivot + Rot(angle2) Scale Rot(angle1) (p - pivot) + shift.
[[nodiscard]] FaceMap faceMap(const FaceTransform& t, hdi::core::ArtboardPoint pivot,
                              hdi::core::ArtboardPoint shift = {}) noexcept;

/// faceMap in two steps for a run of pivots, with the same result bit for bit: the trig once
/// (the map about the origin), then each pivot and shift.
[[nodiscard]] FaceMap faceMapAtOrigin(const FaceTransform& t) noexcept;
[[nodiscard]] FaceMap faceMapAbout(const FaceMap& atOrigin, hdi::core::ArtboardPoint pivot,
                                   hdi::core::ArtboardPoint shift = {}) noexcept;

/// Where a face's map turns about, and how far its result then moves between common points.
struct FacePivot {
    hdi::core::ArtboardPoint pivot;
    hdi::core::ArtboardPoint shift;

    constexpr bool operator==(const FacePivot&) const noexcept = default;
};

/// The pivot and shift of one projected or flattened object. reference is the operation's
/// reference point, already resolved (an unset one replaced by the centre of the art). With
/// useRefPts, a projection turns about the source view's common point and lands on the
/// axonometric one; a flatten turns about the axonometric common point and lands on the target
/// view's. Unset common points (kUnsetPoint) leave the reference and add no shift. commonPoints
/// is indexed by ViewIndex.
[[nodiscard]] FacePivot
commonPointPivot(FaceCode face, hdi::core::ArtboardPoint reference, bool useRefPts,
                 std::span<const hdi::core::ArtboardPoint, kViewCount> commonPoints) noexcept;

/// The face's map of p about r; nothing where faceTransform gives nothing.
[[nodiscard]] std::optional<hdi::core::ArtboardPoint>
projectPoint(hdi::core::ArtboardPoint p, hdi::core::ArtboardPoint r, FaceCode face,
             const ProjectionRecord& record) noexcept;

/// Applies the map to every anchor and both handles, in place; corner flags are kept.
void mapSegPoints(std::span<hdi::core::ArtboardSegPoint> points, const FaceMap& map) noexcept;

/// Whether the flatten commands may flatten from this face with this projection: the left and
/// right planes need 1 <= turn <= 89 and tilt <= 89; the top and bottom planes need
/// 1 <= |tilt| <= 89, since near tilt 0 they are seen edge-on and the art would collapse. A
/// projection whose flatten map is singular is refused too. Codes other than 1 to 6 pass.
[[nodiscard]] bool flattenAllowed(const ProjectionRecord& record, FaceCode face) noexcept;

/// The turn, in degrees, that puts the four anchors of a circle where its projection onto face
/// 7 to 12 has its axes: the opposite of the face's first turn, taken from the record's azimuths
/// before its last rotation. Nothing for other codes.
[[nodiscard]] std::optional<double> ellipsePreTurn(const ProjectionRecord& record,
                                                   FaceCode face) noexcept;

/// Largest difference, in points, between the width and the height of a four-curve ellipse
/// that still counts as a circle: the tolerance of the host's four-curve round test.
inline constexpr double kCircleTolerance = 1.0;

/// Whether the four-curve ellipse through these segment points (a four-curve round path's
/// four points) is a circle: its width and height, along its own axes wherever its anchors
/// lie, differ by at most kCircleTolerance. Only a circle may be turned in its plane before a
/// projection or after a flatten: the turn moves its anchors and leaves its shape, where it
/// would turn an ellipse of unequal sides. False for fewer than four points.
[[nodiscard]] bool isCircle(std::span<const hdi::core::ArtboardSegPoint> points) noexcept;

/// The turn that levels a flattened four-curve ellipse so that its first and third anchors lie
/// on a horizontal line with the first on the right; nothing with fewer than three points.
[[nodiscard]] std::optional<hdi::core::Angle>
ellipseLevelingTurn(std::span<const hdi::core::ArtboardSegPoint> points) noexcept;

} // namespace kyn
