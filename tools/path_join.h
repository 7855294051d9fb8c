#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/angle.h"
#include "kit/artboard_seg_point.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kyn {

// Joining two open paths whose ends meet, over their anchor lists. A path here is the list of
// its segment points in order; curve k runs from point k to point k + 1, so a list of n points
// has n - 1 curves. The document side (reading the anchors, writing the joined list into the
// first path, deleting the second, the alert) belongs to the caller.

/// A joined path has at most this many anchors.
inline constexpr std::size_t kMaxJoinedAnchors = 32000;

/// The alert shown when a join would exceed kMaxJoinedAnchors.
inline constexpr std::string_view kJoinTooManyPointsMessage =
    "Joining paths would create too many points for one path object.";

/// The four tolerances of a join.
struct JoinTolerances {
    /// How close two ends must be, in points.
    double distance = 0.5;
    /// Largest change of direction at the joint, in degrees.
    double turnLimit = 155.0;
    /// Handed to joinTangentAngles, in degrees.
    double smoothing = 35.0;
    /// Two straight segments this nearly in line (degrees, strictly) lose the shared anchor.
    double collinear = 0.0;
};

/// The line and arc tools' tolerances.
inline constexpr JoinTolerances kLineJoinTolerances{0.5, 155.0, 35.0, 0.0};

/// Which ends meet: 1 first start / second start, 2 first end / second start, 3 first start /
/// second end, 4 first end / second end; 0 none.
enum class EndPair : std::uint16_t {
    None = 0,
    StartStart = 1,
    EndStart = 2,
    StartEnd = 3,
    EndEnd = 4
};

/// The path run backwards: the points in reverse order, each with its two handles swapped.
[[nodiscard]] std::vector<hdi::core::ArtboardSegPoint>
reversedSegPoints(std::span<const hdi::core::ArtboardSegPoint> points);

/// The absolute change of direction where the two paths meet once turned end to start, in whole
/// degrees (truncated); 360 for EndPair::None.
[[nodiscard]] double joinTurnAngle(std::span<const hdi::core::ArtboardSegPoint> first,
                                   std::span<const hdi::core::ArtboardSegPoint> second,
                                   EndPair pair) noexcept;

/// The nearest pair of ends (the earlier pair on ties), or None when they lie farther apart than
/// distance or the joint turns more than turnLimit degrees. Empty paths meet nowhere.
[[nodiscard]] EndPair findJoinEnds(std::span<const hdi::core::ArtboardSegPoint> first,
                                   std::span<const hdi::core::ArtboardSegPoint> second,
                                   double distance, double turnLimit) noexcept;

/// first followed by second, where first's end meets second's start. Ends within distance are
/// merged into one smooth-when-continuing anchor; two straight segments whose directions agree
/// strictly within collinear degrees lose that anchor too. Ends farther apart are simply
/// connected. Nothing when the result would exceed kMaxJoinedAnchors.
[[nodiscard]] std::optional<std::vector<hdi::core::ArtboardSegPoint>>
appendPathAnchors(std::span<const hdi::core::ArtboardSegPoint> first,
                  std::span<const hdi::core::ArtboardSegPoint> second, double smoothing,
                  double distance, double collinear);

/// The outcome of joining two paths.
enum class JoinStatus { Joined, NoMatch, TooManyPoints };

/// A join worked out on the two anchor lists: which ends met, which paths the caller reverses in
/// the document (also when the join is then refused for too many points) and, when joined, the
/// anchors that replace the first path's.
struct PathJoin {
    JoinStatus status = JoinStatus::NoMatch;
    EndPair pair = EndPair::None;
    bool reverseFirst = false;
    bool reverseSecond = false;
    std::vector<hdi::core::ArtboardSegPoint> points;
};

/// Finds the meeting ends, turns the paths so that first's end meets second's start (1 reverses
/// first, 3 both, 4 second) and appends their anchors.
[[nodiscard]] PathJoin joinPathPoints(std::span<const hdi::core::ArtboardSegPoint> first,
                                      std::span<const hdi::core::ArtboardSegPoint> second,
                                      const JoinTolerances& tolerances);

/// Directions of two joined straight segments agreeing within this many degrees make one.
inline constexpr double kStraightContinuationDegrees = 0.001;

/// After a line was joined onto a path's end: when the path has more than one curve, its
/// second-to-last curve is straight and the directions of its last two segments agree within
/// kStraightContinuationDegrees, the anchor between them is removed. True when removed.
bool mergeStraightEnd(std::vector<hdi::core::ArtboardSegPoint>& points);

} // namespace kyn
