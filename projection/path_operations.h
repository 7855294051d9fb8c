#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/angle.h"
#include "kit/art.h"
#include "kit/art_handle.h"
#include "kit/art_path.h"
#include "kit/artboard_point.h"
#include "kit/hit_data.h"
#include "kit/view_geometry.h"

#include <cstdint>
#include <vector>

namespace kyn {

// The path questions and constructions of the tools, the projection operations and the panels,
// put to the current document through the kit. Each reads the art, hands plain values to the
// geometry of projection/path_geometry.h and the rules of projection/selection_rules.h, and acts
// on their answers. Missing documents, empty or stale art and art of the wrong kind give the
// empty result (null, -1, false, an empty vector) and report nothing.

/// The view point p moved by length view units along a (x + length cos a, y - length sin a).
[[nodiscard]] hdi::core::Point offsetViewPoint(hdi::core::Point p, double length,
                                               hdi::core::Angle a) noexcept;

/// The direction of motion at the end of the path's last curve; 0 degrees for a path without
/// curves.
[[nodiscard]] hdi::core::Angle pathEndDirection(const hdi::core::ArtPath& path);

/// The direction in which a path leaves its first anchor and reaches the end of its last
/// curve. Nothing is written for no art or art without curves.
void pathEndSegments(hdi::core::ArtHandle path, hdi::core::Angle& start, hdi::core::Angle& end);

/// Where a line from p touches the path that was hit, searched along the path from the hit
/// point with the "Curve tangent precision" setting, clamped into its range, as step; the setting
/// itself is left as it is. location is the curve index plus parameter of the result and tangent
/// its point. A hit
/// on no path gives location 0 and false; a p within the snap distance of the hit point or a
/// straight hit curve give false.
bool findTangentPoint(hdi::core::ArtboardPoint p, const hdi::core::HitData& hit, double& location,
                      hdi::core::ArtboardPoint& tangent);

/// Turns the selection by angle about pivot: every selected object that is neither a layer nor
/// a group turns by its own geometry (the members of containers turn one by one, so none turns
/// twice), and a path's pattern or gradient fill turns with it.
void rotateSelectionFlat(hdi::core::Angle angle, hdi::core::ArtboardPoint pivot);
/// The same for selection, the document's selected art as selectedArt listed it.
void rotateSelectionFlat(const std::vector<hdi::core::Art>& selection, hdi::core::Angle angle,
                         hdi::core::ArtboardPoint pivot);

/// The objects ordered by the edge or centre line key names (1 top, 2 left, 3 bottom, 4 right,
/// 6 vertical centre, any other number the horizontal centre), equal keys in their given order.
/// Fewer than two handles come back unchanged; otherwise stale art and empty groups are left
/// out. With restack, each object after the first is moved directly above the one before it.
/// unusedFlag changes nothing.
[[nodiscard]] std::vector<hdi::core::ArtHandle>
collectArtOfType(std::vector<hdi::core::ArtHandle> handles, std::int32_t key, bool unusedFlag,
                 bool restack);

/// The first other path of the list that encloses the first anchor of path a; kNoArt when none
/// does or a is not a valid path.
[[nodiscard]] hdi::core::ArtHandle findMatchingPath(hdi::core::ArtHandle a,
                                                    std::vector<hdi::core::ArtHandle> paths);
/// Its position in the list, or -1.
[[nodiscard]] int indexOfMatchingPath(hdi::core::ArtHandle a,
                                      std::vector<hdi::core::ArtHandle> paths);

/// The two dominant straight directions of a path, each folded into [-90, 90] degrees (see
/// kyn::measureEdgeAngles over segment points); false for art that is not a path or when no two
/// directions toleranceDegrees apart are found.
bool measureEdgeAngles(hdi::core::ArtHandle path, hdi::core::Angle& first, hdi::core::Angle& second,
                       double toleranceDegrees);

/// Makes the arc of the arc tool on the current layer: leaving start in direction and ending at
/// end, or with snapDegrees > 0 at the sweep snapped to direction + k * snapDegrees. radius 0
/// derives the radius from the chord. The arc always runs from start; its centre point is
/// hidden. Fills gGlobals.arcState (the label kArcLabelOffsetPixels screen pixels beyond the
/// end) and returns the new path; kNoArt without a document, for a chord along the direction or
/// square to it, or when the host refuses the art.
hdi::core::ArtHandle computeArcAngles(hdi::core::Angle direction, hdi::core::ArtboardPoint start,
                                      hdi::core::ArtboardPoint end, double snapDegrees,
                                      double radius);

/// Cuts a path at an anchor. An open path keeps its curves before the anchor and a copy placed
/// directly above it takes the rest; both are selected and the copy's handle is returned. A
/// closed path is opened so that it runs from the anchor round to the anchor again, and nothing
/// is returned. Nothing changes, and nothing is returned, for art that is not a path or for an
/// end or a missing anchor of an open path.
hdi::core::ArtHandle splitPathAtAnchor(hdi::core::ArtHandle path, std::size_t anchor);

} // namespace kyn
