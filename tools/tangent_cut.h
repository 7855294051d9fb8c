#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "tools/tangent_marker.h"

#include "kit/angle.h"
#include "kit/artboard_point.h"
#include "kit/artboard_seg_point.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace kyn {

// The tangent line tool's rules over path parameters, angles and anchor lists. A path parameter
// p = k + t names the point at parameter t (0 to 1) on curve k of a path.

inline constexpr std::string_view kTangentLineName = "Kyn Tangent Line";

/// The tangent line tool joins with a turn limit of this many degrees.
inline constexpr double kTangentJoinTurnLimit = 5.0;

/// A path parameter taken apart: the curve and the parameter on it.
struct CurveParameter {
    std::size_t curve = 0;
    double t = 0.0;

    constexpr bool operator==(const CurveParameter&) const noexcept = default;
};

/// The curve and parameter of p; a parameter 0 after the first curve is read as the end (1.0)
/// of the curve before. A negative or non-finite p is the start of curve 0.
[[nodiscard]] CurveParameter curveParameterOf(double p) noexcept;

/// A parameter above 0.9999 counts as the curve's end (1.0), one below 0.0001 as its start.
[[nodiscard]] double snappedParameter(double t) noexcept;

/// The angle between two directions folded into 0 to 90 degrees: how far a line in direction
/// b is from lying along a line in direction a.
[[nodiscard]] double lineAngleDegrees(hdi::core::Angle a, hdi::core::Angle b) noexcept;

/// True when two directions lie more than 90 degrees apart.
[[nodiscard]] bool turnedAround(hdi::core::Angle a, hdi::core::Angle b) noexcept;

/// The circles that show how nearly tangent the end of the line is, d degrees from it: three
/// shrinking open circles below 10 degrees and a dot below 1 degree; none from 10 degrees on.
[[nodiscard]] std::vector<TangentMarker> endTangencyMarkers(hdi::core::ArtboardPoint at, double d);

/// The start marker: a red square while Alt looks for a tangent start and finds none, else a
/// blue circle.
[[nodiscard]] TangentMarker startMarker(hdi::core::ArtboardPoint at, bool searching);

/// The anchors from first to last (indices into points, wrapping round a closed path when
/// last comes before first), the first in-handle and last out-handle pulled onto their anchors.
[[nodiscard]] std::vector<hdi::core::ArtboardSegPoint>
pathPiece(std::span<const hdi::core::ArtboardSegPoint> points, std::size_t first, std::size_t last);

} // namespace kyn
