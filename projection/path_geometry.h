#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/angle.h"
#include "kit/artboard_point.h"
#include "kit/artboard_rect.h"
#include "kit/artboard_seg_point.h"
#include "kit/color.h"
#include "kit/transform_matrix.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace kyn {

// Geometry the tools and the projection operations ask of paths and selections, over segment
// points and plain values. A path is its segment points and its closed flag; curve k of it is
// bezierOf(points, k) (projection/bezier_eval.h).

// --- Points and segment points -----------------------------------------------------------

/// (a + b) / 2.
[[nodiscard]] hdi::core::ArtboardPoint midpoint(hdi::core::ArtboardPoint a,
                                                hdi::core::ArtboardPoint b) noexcept;

/// The one segment point that replaces the end points a and b of two paths that meet: the
/// anchor halfway between theirs, b's in-handle and a's out-handle (a handle that neither has
/// stays retracted on the new anchor), a smooth point.
[[nodiscard]] hdi::core::ArtboardSegPoint
segPointFromHandles(const hdi::core::ArtboardSegPoint& a,
                    const hdi::core::ArtboardSegPoint& b) noexcept;

/// Makes a corner smooth when a quarter of its bend (the angle between in-handle -> anchor and
/// anchor -> out-handle) is at most toleranceDegrees: both handles go on the line in-handle ->
/// out-handle through the anchor, each keeping its distance. A retracted handle leaves it alone.
void joinTangentAngles(hdi::core::ArtboardSegPoint& point, double toleranceDegrees) noexcept;

// --- Path ends ---------------------------------------------------------------------------

/// The direction of motion at the end of a path's last curve (for a closed path, the closing
/// curve); nothing for a path without curves.
[[nodiscard]] std::optional<hdi::core::Angle>
pathEndDirection(std::span<const hdi::core::ArtboardSegPoint> points, bool closed) noexcept;

/// The direction in which a path leaves its first anchor and reaches the end of its last curve.
struct PathEndDirections {
    hdi::core::Angle start;
    hdi::core::Angle end;

    constexpr bool operator==(const PathEndDirections&) const noexcept = default;
};

/// Both end directions; nothing for a path without curves.
[[nodiscard]] std::optional<PathEndDirections>
pathEndSegments(std::span<const hdi::core::ArtboardSegPoint> points, bool closed) noexcept;

// --- Directions --------------------------------------------------------------------------

/// How far from a right angle a direction may lie and still count as on it, in degrees.
inline constexpr double kRightAngleTolerance = 0.01;

/// Whether a direction points up the page (-1), down (1) or is level (0): level within
/// kRightAngleTolerance of 0 or 180 degrees, -1 near 90, 1 near 270; otherwise -1 for the
/// first and second quadrants and 1 for the third and fourth.
[[nodiscard]] int classifyRightAngle(hdi::core::Angle a) noexcept;

/// The edge measure reads at most this many segment points of a path.
inline constexpr std::size_t kEdgeMeasureMaxPoints = 32000;
/// An edge counts when it is longer than the path's length divided by this.
inline constexpr double kEdgeMeasureLengthDivisor = 60.0;

/// The two dominant straight directions of a path, each folded into [-90, 90] degrees.
struct EdgeAngles {
    hdi::core::Angle first;
    hdi::core::Angle second;

    constexpr bool operator==(const EdgeAngles&) const noexcept = default;
};

/// The directions of the longest edge between consecutive anchors and of the longest edge whose
/// line lies toleranceDegrees or more from its line (the first among equal lengths); edges
/// running opposite ways along parallel lines share one direction. Only edges
/// longer than pathLength / kEdgeMeasureLengthDivisor count; a closed path whose first and last
/// anchors are both corners adds its closing edge. pathLength is the path's length as the kit
/// measures it. Nothing with fewer than two edges or no second direction.
[[nodiscard]] std::optional<EdgeAngles>
measureEdgeAngles(std::span<const hdi::core::ArtboardSegPoint> points, bool closed,
                  double pathLength, double toleranceDegrees) noexcept;

// --- Tangent arc -------------------------------------------------------------------------

/// The arc tool's label sits this many screen pixels beyond the arc's end along its end
/// direction (divided by the view's zoom on the artboard).
inline constexpr double kArcLabelOffsetPixels = 72.0;

/// A circular arc that leaves start in a given direction: its centre and radius, where it ends,
/// how far it turns (degrees, in [0, 360), in its own sense) and whether that sense is
/// clockwise on screen.
struct TangentArc {
    hdi::core::ArtboardPoint center;
    hdi::core::ArtboardPoint end;
    double radius = 0.0;
    double sweep = 0.0;
    bool clockwise = false;

    constexpr bool operator==(const TangentArc&) const noexcept = default;
};

/// The arc that leaves start in direction and ends at end, or with snapDegrees > 0 at the
/// sweep snapped to the grid direction + k * snapDegrees. radius 0 derives the radius from the
/// chord; a given radius puts the centre at that distance. Nothing for a chord of length 0,
/// a chord along the direction (no circle) or square to it on the clockwise side, a negative
/// radius or a non-finite argument.
[[nodiscard]] std::optional<TangentArc> tangentArc(hdi::core::Angle direction,
                                                   hdi::core::ArtboardPoint start,
                                                   hdi::core::ArtboardPoint end, double snapDegrees,
                                                   double radius) noexcept;

// --- Tangent point search ----------------------------------------------------------------

/// Bounds and fallback of the "Curve tangent precision" setting (points walked per sample).
inline constexpr double kMinStepDist = 0.001;
inline constexpr double kMaxStepDist = 1.0;
inline constexpr double kDefaultStepDist = 0.1;
/// Each direction of the tangent walk takes at most this many samples.
inline constexpr int kTangentWalkSamples = 10000;
/// The walk accepts a direction within stepDist times this many degrees of the tangent.
inline constexpr double kTangentToleranceDegreesPerStep = 0.1;

/// stepDist brought into [kMinStepDist, kMaxStepDist]; kDefaultStepDist when not a number.
[[nodiscard]] double clampStepDist(double stepDist) noexcept;

/// Where a tool's hit test met a path: the curve index, its parameter and the point.
struct CurveHit {
    std::size_t curve = 0;
    double t = 0.0;
    hdi::core::ArtboardPoint point;
};

/// The outcome of a tangent-point search: whether a point was found, its location on the path
/// (curve index + parameter) and the point.
struct TangentPoint {
    bool found = false;
    double location = 0.0;
    hdi::core::ArtboardPoint point;

    constexpr bool operator==(const TangentPoint&) const noexcept = default;
};

/// Where a line from p touches the path near the hit, walking along the path from the hit in
/// steps of clampStepDist(stepDist) points, first forward, then backward. Not found for a hit
/// outside the path (location 0), a p closer than snapDist to the hit point, a straight hit
/// curve, or walks that end on a straight curve or without the angle between the line and the
/// tangent shrinking. An open path's end anchor counts as found when the walk runs off the end.
/// Where the angle passes its smallest value between two samples, the sample with the smallest
/// angle is the result. A result that is not found carries the hit's location and point.
[[nodiscard]] TangentPoint findTangentPoint(hdi::core::ArtboardPoint p,
                                            std::span<const hdi::core::ArtboardSegPoint> points,
                                            bool closed, const CurveHit& hit, double snapDist,
                                            double stepDist) noexcept;

// --- Bounds ------------------------------------------------------------------------------

/// The union rectangle of the bounds of the selected objects, where a bounds replaces the union
/// only while the union has zero area and its centre at (0, 0); nothing when the union's area is
/// 0.
[[nodiscard]] std::optional<hdi::core::ArtboardRect>
selectionUnion(std::span<const hdi::core::ArtboardRect> bounds) noexcept;

// --- Fills -------------------------------------------------------------------------------

/// The kit's transform options that move only a path's gradient and pattern fill.
inline constexpr std::int32_t kFillTransformOptions = 2 | 4;

/// True for the fill kinds that do not follow a path's geometry by themselves (pattern and
/// gradient) and are transformed along with it.
[[nodiscard]] bool fillFollowsTransform(hdi::core::ColorType fill) noexcept;

/// The matrix that turns by angle about pivot, for turning a fill with its art.
[[nodiscard]] hdi::core::TransformMatrix turnAboutMatrix(hdi::core::Angle angle,
                                                         hdi::core::ArtboardPoint pivot) noexcept;

} // namespace kyn
