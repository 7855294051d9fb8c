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

/// Cuts a path at an anchor. An open path keeps its curves before the anchor and a copy placed
/// directly above it takes the rest; both are selected and the copy's handle is returned. A
/// closed path is opened so that it runs from the anchor round to the anchor again, and nothing
/// is returned. Nothing changes, and nothing is returned, for art that is not a path or for an
/// end or a missing anchor of an open path.
hdi::core::ArtHandle splitPathAtAnchor(hdi::core::ArtHandle path, std::size_t anchor);

} // namespace kyn
