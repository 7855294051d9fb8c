#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "tools/path_join.h"

#include "kit/art_handle.h"

#include <cstddef>

namespace kyn {

// Joining two open paths of the document (the anchor work is tools/path_join.h).

/// Joins the open paths first and second when two of their ends meet: the paths are turned so
/// that first's end meets second's start, first takes the joined anchors, second is deleted and
/// set to none. False, with both paths' anchors as they were, for paths that are not two
/// distinct open paths, ends too far apart or turning too sharply; also false when the result
/// would exceed kMaxJoinedAnchors, after the alert kJoinTooManyPointsMessage (the turning of
/// the paths then stays).
bool joinPaths(hdi::core::ArtHandle& first, hdi::core::ArtHandle& second, double distance,
               double turnLimit, double smoothing, double collinear);

} // namespace kyn
