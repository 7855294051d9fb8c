/*
 * Applies a join to the document. Both handles must name distinct open paths; their anchor lists
 * go through joinPathPoints, the paths are reversed as it says, and on success the first path's
 * anchors are rewritten and the second art is disposed of.
 */
#include "tools/path_join_art.h"

#include "kit/alerts.h"
#include "kit/art.h"
#include "kit/art_path.h"

#include <vector>

namespace kyn {

namespace {

using hdi::core::Art;
using hdi::core::ArtboardSegPoint;
using hdi::core::ArtPath;

bool isOpenPath(const Art& art) {
    return art.valid() && art.artType() == hdi::core::ArtType::Path && !art.path().closed();
}

std::vector<ArtboardSegPoint> allSegPoints(const ArtPath& path) {
    return path.segPointsRange(0, path.segPointCount());
}

} // namespace

bool joinPaths(hdi::core::ArtHandle& first, hdi::core::ArtHandle& second, double distance,
               double turnLimit, double smoothing, double collinear) {
    // One handle given twice would join a path to itself, so it is refused.
    if (first == second) {
        return false;
    }
    Art a = Art::Art_handle(first);
    Art b = Art::Art_handle(second);
    if (!isOpenPath(a) || !isOpenPath(b)) {
        return false;
    }
    ArtPath pathA = a.path();
    ArtPath pathB = b.path();
    const PathJoin join = joinPathPoints(allSegPoints(pathA), allSegPoints(pathB),
                                         JoinTolerances{distance, turnLimit, smoothing, collinear});
    if (join.status == JoinStatus::NoMatch) {
        return false;
    }
    // Reversal happens before the too-many-points check, so a refused join still leaves the paths
    // reversed.
    if (join.reverseFirst) {
        pathA.reverse();
    }
    if (join.reverseSecond) {
        pathB.reverse();
    }
    if (join.status == JoinStatus::TooManyPoints) {
        hdi::core::alerts::message(kJoinTooManyPointsMessage);
        return false;
    }
    // All anchors are removed first, then the count is set and the joined list written from index
    // 0.
    pathA.removeSegPoints(0, pathA.segPointCount());
    pathA.setSegPointCount(join.points.size());
    pathA.setSegPoints(0, join.points);
    b.dispose();
    // The caller's handle is cleared so it no longer names the disposed art.
    second = hdi::core::kNoArt;
    return true;
}

} // namespace kyn
