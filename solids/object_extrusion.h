#pragma once

// Lengths are points. Artboard x grows right, y grows down.

#include "solids/extrusion.h"

#include "kit/art.h"

namespace kyn {

// The two extrusions a transformation object asks of the extrusion builder.

/// The live object's wireframe of one path or compound path of its result: a copy placed
/// below it (above it when the z axis inclination is 0 or less) turned into the wireframe of
/// the extrusion by distance in the settings' working projection (the object's).
void extrudeObjectWireframe(const hdi::core::Art& path, double distance,
                            const WireframeSettings& settings);

/// Expand's solids, in the projection gGlobals.activeFaceProjection holds (the caller sets it
/// first): the selection extruded by distance, selected groups recording depth (the
/// object's extrusion before foreshortening); the first solid made, or empty art when none was.
[[nodiscard]] hdi::core::Art extrudeObjectSolids(double distance, double depth);

} // namespace kyn
