#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "projection/projection_record.h"

#include "kit/angle.h"
#include "kit/art.h"
#include "kit/art_handle.h"

#include <string_view>
#include <vector>

namespace kyn {

// The draw settings given to art just projected or drawn on a plane (with stylizeProjection
// on): the fill follows the fill mode and, with stroke widths applied, the outline is cut into
// edge lines, outline width where it faces away along the plane's depth direction a and
// detail width elsewhere. The outline is analysed as the extrusion analyses it, without the
// sweep. The record passed is the projection the art was made in; a equal to its y axis
// direction (within 0.01 degree) is turned by 180 degrees.

inline constexpr std::string_view kProjectionName = "Kyn Projection";
inline constexpr std::string_view kCompoundProjectionName = "Kyn Compound Projection";

/// Styles one path: a closed path becomes "Kyn base" in a "Kyn Projection" group ("Kyn
/// Inversion" when inverted) with its edge lines; an open path becomes a detail line. The
/// art's own handle when nothing is grouped (the option off, art that is not a path).
hdi::core::ArtHandle buildProjectedArt(const hdi::core::Art& art, hdi::core::Angle direction,
                                       bool inverted, ProjectionRecord record);

/// Styles every selected path and compound path; the styled art, restacked by left bound in the
/// frame of the direction and selected. Empty with the option off or without a selection.
std::vector<hdi::core::ArtHandle> buildCompoundProjection(hdi::core::Angle direction,
                                                          ProjectionRecord record);

} // namespace kyn
