#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

// Shared by the extrusion and the draw settings of solids/: only solids/ includes this header.

#include "kit/angle.h"
#include "kit/art.h"
#include "kit/bezier.h"
#include "kit/path_style.h"
#include "kit/transform_matrix.h"

#include <cstdint>

namespace kyn {

/// The draw settings one extrusion or styling reads once from gGlobals.
struct DrawSettings {
    int fillMode = 2;
    bool backFaces = false;
    bool separateSegments = false;
    bool applyWidths = false;
    double outlineWidth = 0.75;
    double detailWidth = 0.25;
    bool variedWidth = true;
};
[[nodiscard]] DrawSettings settingsFromGlobals();

/// A black line of that width with round caps and joins, unfilled.
[[nodiscard]] hdi::core::PathStyle lineStyle(double width);

/// The styles every part of one solid is painted with: detail and outline lines, the base
/// (the source's style with the fill of the fill mode) and blank (nothing painted).
struct Styles {
    hdi::core::PathStyle detail;
    hdi::core::PathStyle outline;
    hdi::core::PathStyle base;
    hdi::core::PathStyle blank;
};
/// The styles of a source style; the shaded mode makes the ramp of its fill first.
[[nodiscard]] Styles buildStyles(const hdi::core::PathStyle& source, const DrawSettings& settings);

/// The start tangent of a curve, taken at nudge instead where it is exactly 180 degrees.
[[nodiscard]] hdi::core::Angle startTangent(const hdi::core::Bezier& c, double nudge);
/// A tangent in the first or second quadrant: the segment climbs the page.
[[nodiscard]] bool isUpper(hdi::core::Angle tangent);

/// The matrix that turns by a about the artboard origin.
[[nodiscard]] hdi::core::TransformMatrix rotation(hdi::core::Angle a);
/// The art or one of its containers is a plug-in group.
[[nodiscard]] bool insidePluginGroup(const hdi::core::Art& art);

/// The kit's transform options that carry art into the extrusion frame, and back out of it.
inline constexpr std::uint32_t kToFrameOptions =
    hdi::core::kTransformObjects | hdi::core::kTransformFillGradients |
    hdi::core::kTransformFillPatterns | hdi::core::kTransformChildren;
inline constexpr std::uint32_t kFromFrameOptions =
    kToFrameOptions | hdi::core::kTransformLinkedMasks;

} // namespace kyn
