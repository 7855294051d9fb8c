#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "projection/face_code.h"
#include "projection/project_art.h"
#include "projection/projection_record.h"

#include "kit/art.h"
#include "kit/artboard_point.h"

#include <vector>

namespace kyn {

/// Projects (faces 7 to 12) or flattens (1 to 6) every selected object of selection, the
/// document's selected art as selectedArt listed it, about reference (the selection's centre
/// when unset), leaving an unprojected copy of each when copying; face -1 projects onto the
/// left plane with the settings' activeFaceProjection. A selected group or transformation
/// object is transformed as a whole with what it holds.
void projectSelectedArt(const std::vector<hdi::core::Art>& selection, FaceCode face,
                        ProjectionRecord record, hdi::core::ArtboardPoint reference, bool copying,
                        const ProjectSettings& settings);

} // namespace kyn
