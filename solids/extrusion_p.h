#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

// Shared by the extrusion and the draw settings of solids/: only solids/ includes this header.

#include "projection/projection_record.h"
#include "solids/fill_mode.h"
#include "solids/shading.h"

#include "kit/angle.h"
#include "kit/art.h"
#include "kit/bezier.h"
#include "kit/path_style.h"
#include "kit/transform_matrix.h"

#include <cstdint>
#include <string_view>

namespace kyn {

/// The draw settings one extrusion or styling reads once from gGlobals, with the step distance
/// its outline is prepared with, the working projection and the light its shaded fill mode
/// shades by.
struct DrawSettings {
    FillMode fillMode = FillMode::ObjectColor;
    bool backFaces = false;
    bool separateSegments = false;
    bool applyWidths = false;
    double outlineWidth = 0.75;
    double detailWidth = 0.25;
    bool variedWidth = true;
    /// The length up to which a curve merges into its neighbours.
    double stepDist = 0.1;
    /// The working projection (activeFaceProjection).
    ProjectionRecord working;
    LightSettings light;
    ProjectionRecord lightProjection;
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
    /// The shading ramp of the source's fill in the shaded mode, else 0.
    std::uint64_t ramp = 0;
};
/// The styles of a source style; the shaded mode makes the ramp of its fill first.
[[nodiscard]] Styles buildStyles(const hdi::core::PathStyle& source, const DrawSettings& settings);

/// Fills a panel with the surface gradient of its run (through a temporary swatch of the
/// gradient name in the named group), shaded from ramp in the working projection, and gives
/// back the panel's new style.
hdi::core::PathStyle applyPanelShading(const hdi::core::Art& run, std::string_view groupName,
                                       std::string_view gradientName, const hdi::core::Art& panel,
                                       const DrawSettings& settings, std::uint64_t ramp);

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
