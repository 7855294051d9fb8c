/*
 * Tests for the path join helpers. findJoinEnds picks which pair of ends lies within a distance
 * and a turn limit, and joinTurnAngle measures the direction change at a chosen pair.
 * joinPathPoints reverses the paths as needed and merges the meeting anchors, while
 * appendPathAnchors, reversedSegPoints and mergeStraightEnd are checked on their own. polyline and
 * towards build corner-only straight paths and polar offsets, and expectPoints compares results.
 * Most cases are tables of rows run under SCOPED_TRACE, so a failure names its row.
 */
#include "tests/support/near.h"
#include "tools/path_join.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using hdi::core::ArtboardPoint;
using hdi::core::ArtboardSegPoint;
using kyn::EndPair;
using kyn::JoinStatus;
using kyn::test::isNear;

using Points = std::vector<ArtboardSegPoint>;

// A straight polyline: every anchor a corner with retracted handles.
Points polyline(std::initializer_list<ArtboardPoint> anchors) {
    Points out;
    for (ArtboardPoint p : anchors) {
        // Each anchor becomes {p, in, out, corner} with both handles on the anchor itself, which
        // is how a straight segment is written throughout these tests.
        out.push_back({p, p, p, true});
    }
    return out;
}

// A point at distance length from p in direction degrees.
ArtboardPoint towards(ArtboardPoint p, double degrees, double length) {
    return p.movedPolar(length, hdi::core::Angle::fromDegrees(degrees));
}

// Positions and handles are compared within 1e-9 because joins compute midpoints, but the corner
// flag must match exactly; the ASSERT on size stops the loop before it indexes past the shorter
// vector.
void expectPoints(const Points& actual, const Points& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(isNear(actual[i].p, expected[i].p, 1e-9));
        EXPECT_TRUE(isNear(actual[i].in, expected[i].in, 1e-9));
        EXPECT_TRUE(isNear(actual[i].out, expected[i].out, 1e-9));
        EXPECT_EQ(actual[i].corner, expected[i].corner);
    }
}

TEST(PathJoin, EveryEndPairGivesItsResultingPoints) {
    struct Row {
        const char* name;
        Points first, second;
        EndPair pair;
        bool reverseFirst, reverseSecond;
        Points want;
    };
    // The merged anchor in rows 2 to 4: both old ends sit at (100, 0), so their midpoint and both
    // handles coincide there, and the anchor becomes smooth.
    const ArtboardSegPoint smooth0{{100, 0}, {100, 0}, {100, 0}, false};
    // In every row the expected points run from the first path's far end, through one merged
    // anchor, to the second path's far end, whichever paths had to be reversed to line up; row 1
    // turns 90 degrees at the shared anchor yet still marks it smooth.
    const Row rows[] = {
        {"1: start on start reverses the first path",
         polyline({{0, 0}, {100, 0}}),
         polyline({{0, 0}, {0, -100}}),
         EndPair::StartStart,
         true,
         false,
         {{{100, 0}, {100, 0}, {100, 0}, true},
          {{0, 0}, {0, 0}, {0, 0}, false},
          {{0, -100}, {0, -100}, {0, -100}, true}}},
        {"2: end on start keeps both",
         polyline({{0, 0}, {100, 0}}),
         polyline({{100, 0}, {200, 0}}),
         EndPair::EndStart,
         false,
         false,
         {polyline({{0, 0}})[0], smooth0, polyline({{200, 0}})[0]}},
        {"3: start on end reverses both",
         polyline({{100, 0}, {200, 0}}),
         polyline({{0, 0}, {100, 0}}),
         EndPair::StartEnd,
         true,
         true,
         {polyline({{200, 0}})[0], smooth0, polyline({{0, 0}})[0]}},
        {"4: end on end reverses the second path",
         polyline({{0, 0}, {100, 0}}),
         polyline({{200, 0}, {100, 0}}),
         EndPair::EndEnd,
         false,
         true,
         {polyline({{0, 0}})[0], smooth0, polyline({{200, 0}})[0]}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // kLineJoinTolerances is used throughout; the later rows show it joins ends up to 0.5
        // apart and turns of 150 but not 170 degrees.
        const kyn::PathJoin join =
            kyn::joinPathPoints(row.first, row.second, kyn::kLineJoinTolerances);
        EXPECT_EQ(join.status, JoinStatus::Joined);
        EXPECT_EQ(join.pair, row.pair);
        EXPECT_EQ(join.reverseFirst, row.reverseFirst);
        EXPECT_EQ(join.reverseSecond, row.reverseSecond);
        expectPoints(join.points, row.want);
    }
}

TEST(PathJoin, EndsWithinHalfAPointMergeAtTheirMidpoint) {
    // The ends (100, 0) and (100.3, 0) are 0.3 apart, inside 0.5, so they merge at (100.15, 0).
    const kyn::PathJoin join = kyn::joinPathPoints(
        polyline({{0, 0}, {100, 0}}), polyline({{100.3, 0}, {200, 0}}), kyn::kLineJoinTolerances);
    ASSERT_EQ(join.status, JoinStatus::Joined);
    // The collinear tolerance 0 keeps the shared anchor; its handles reach back to the two old
    // ends, on the line through them.
    expectPoints(join.points, {{{0, 0}, {0, 0}, {0, 0}, true},
                               {{100.15, 0}, {100, 0}, {100.3, 0}, false},
                               {{200, 0}, {200, 0}, {200, 0}, true}});
}

TEST(PathJoin, EndsTooFarApartOrTurningTooSharplyAreNotJoined) {
    struct Row {
        const char* name;
        Points second;
        kyn::JoinTolerances tolerances;
        EndPair pair;
    };
    const Points first = polyline({{0, 0}, {100, 0}});
    const ArtboardPoint end{100, 0};
    // A tighter set with a 5 degree turn limit; the rows below show fractions are dropped before
    // comparing, so 5.5 passes as 5 and 6.3 fails as 6.
    const kyn::JoinTolerances tangent{0.5, 5.0, 35.0, 0.0};
    // Distance is inclusive: 0.5 joins and 0.6 does not. A turn counts by size on either side, so
    // leaving at -150 degrees turns 150 and joins, while 170 is past the line limit.
    const Row rows[] = {
        {"0.6 points apart", polyline({{100.6, 0}, {200, 0}}), kyn::kLineJoinTolerances,
         EndPair::None},
        {"exactly 0.5 apart", polyline({{100, 0.5}, {200, 0}}), kyn::kLineJoinTolerances,
         EndPair::EndStart},
        {"turning back by 170 degrees", polyline({end, towards(end, 170, 50)}),
         kyn::kLineJoinTolerances, EndPair::None},
        {"turning by 150 degrees", polyline({end, towards(end, -150, 50)}),
         kyn::kLineJoinTolerances, EndPair::EndStart},
        {"6.3 degrees counts as 6, over the tangent tool's limit",
         polyline({end, towards(end, 6.3, 50)}), tangent, EndPair::None},
        {"5.5 degrees counts as 5", polyline({end, towards(end, -5.5, 50)}), tangent,
         EndPair::EndStart},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // findJoinEnds and joinPathPoints must agree: a pair of None means NoMatch, any other pair
        // means Joined.
        EXPECT_EQ(
            kyn::findJoinEnds(first, row.second, row.tolerances.distance, row.tolerances.turnLimit),
            row.pair);
        const kyn::PathJoin join = kyn::joinPathPoints(first, row.second, row.tolerances);
        EXPECT_EQ(join.status,
                  row.pair == EndPair::None ? JoinStatus::NoMatch : JoinStatus::Joined);
    }
}

TEST(PathJoin, TurnAngleIsTheWholeDegreesOfDirectionChange) {
    const Points a = polyline({{0, 0}, {100, 0}});
    const Points up = polyline({{100, 0}, {100, -50}});
    // The first path heads along +x and the second leaves along -y, a turn of 90.
    EXPECT_EQ(kyn::joinTurnAngle(a, up, EndPair::EndStart), 90.0);
    // None has no ends to compare and yields 360, which exceeds every turn limit used in these
    // tests.
    EXPECT_EQ(kyn::joinTurnAngle(a, up, EndPair::None), 360.0);
    // A curve leaving with a retracted handle turns by the direction to its far handle.
    const Points curve = {{{100, 0}, {100, 0}, {100, 0}, true},
                          {{200, 0}, {150, -50}, {200, 0}, true}};
    // From (100, 0) to the next in handle (150, -50) is 50 across and 50 up, so the turn from +x
    // is 45.
    EXPECT_EQ(kyn::joinTurnAngle(a, curve, EndPair::EndStart), 45.0);
    // Both handles retracted onto the start: the curve leaves along its chord.
    const Points chord = {{{100, 0}, {100, 0}, {100, 0}, true},
                          {{100, -50}, {100, 0}, {100, -50}, true}};
    // The chord from (100, 0) to (100, -50) points straight up, 90 degrees from +x.
    EXPECT_EQ(kyn::joinTurnAngle(a, chord, EndPair::EndStart), 90.0);
    // A path without curves has no direction: it counts as 0 degrees.
    EXPECT_EQ(kyn::joinTurnAngle(a, polyline({{100, 0}}), EndPair::EndStart), 0.0);
}

TEST(PathJoin, NearestEndsWinAndTiesGoToTheEarlierPair) {
    const Points a = polyline({{0, 0}, {10, 0}});
    // Starts and ends both coincide here, so StartStart and EndEnd tie at distance 0 and the
    // earlier pair wins.
    EXPECT_EQ(kyn::findJoinEnds(a, polyline({{0, 0}, {10, 0}}), 0.5, 180.0), EndPair::StartStart);
    // The start of a lies 0.1 from the end of the second path, nearer than the 0.4 between a's end
    // and the second's start, so StartEnd wins.
    EXPECT_EQ(kyn::findJoinEnds(a, polyline({{10.4, 0}, {0.1, 0}}), 0.5, 180.0), EndPair::StartEnd);
    EXPECT_EQ(kyn::findJoinEnds(a, {}, 0.5, 180.0), EndPair::None);
}

TEST(PathJoin, CollinearStraightSegmentsLoseTheSharedAnchor) {
    const Points a = polyline({{0, 0}, {100, 0}});
    const Points b = polyline({{100, 0}, {200, 0}});
    // Only the last argument differs between the two calls; at 0 the straight-through anchor at
    // (100, 0) is kept, giving 3 points, while at 1 it is removed, leaving one segment.
    const auto kept = kyn::appendPathAnchors(a, b, 35.0, 0.5, 0.0);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size(), 3u);
    const auto dropped = kyn::appendPathAnchors(a, b, 35.0, 0.5, 1.0);
    ASSERT_TRUE(dropped);
    expectPoints(*dropped, polyline({{0, 0}, {200, 0}}));
}

TEST(PathJoin, ThirtyTwoThousandAnchorsIsTheLimit) {
    // 31999 anchors plus the second path's 2, less the one merged anchor, make exactly 32000 and
    // are allowed; 32000 would make 32001 and is refused.
    for (const std::size_t firstCount : {std::size_t{31999}, std::size_t{32000}}) {
        SCOPED_TRACE(firstCount);
        Points first;
        for (std::size_t i = 0; i < firstCount; ++i) {
            const ArtboardPoint p{static_cast<double>(i), 0.0};
            first.push_back({p, p, p, true});
        }
        // Index of the first path's last anchor, which becomes the front point once the path is
        // reversed.
        const double end = static_cast<double>(firstCount - 1);
        // Meets the first path's start: the first path is reversed whether or not it joins.
        const Points second = polyline({{0, 0}, {0, 50}});
        const kyn::PathJoin join = kyn::joinPathPoints(first, second, kyn::kLineJoinTolerances);
        EXPECT_EQ(join.pair, EndPair::StartStart);
        EXPECT_TRUE(join.reverseFirst);
        if (firstCount == 31999) {
            ASSERT_EQ(join.status, JoinStatus::Joined);
            EXPECT_EQ(join.points.size(), 32000u);
            EXPECT_EQ(join.points.front().p, (ArtboardPoint{end, 0}));
            EXPECT_EQ(join.points.back().p, (ArtboardPoint{0, 50}));
        } else {
            // On TooManyPoints the point list stays empty, though pair and reverseFirst above are
            // still reported.
            EXPECT_EQ(join.status, JoinStatus::TooManyPoints);
            EXPECT_TRUE(join.points.empty());
        }
    }
}

TEST(PathJoin, ReversalSwapsHandles) {
    const Points curve = {{{0, 0}, {-1, 0}, {5, -5}, true}, {{10, 0}, {8, -4}, {12, 0}, false}};
    const Points back = kyn::reversedSegPoints(curve);
    ASSERT_EQ(back.size(), 2u);
    // The order flips and each anchor swaps its in and out handles, while its corner flag travels
    // with it.
    EXPECT_EQ(back[0], (ArtboardSegPoint{{10, 0}, {12, 0}, {8, -4}, false}));
    EXPECT_EQ(back[1], (ArtboardSegPoint{{0, 0}, {5, -5}, {-1, 0}, true}));
    // Reversing twice restores the original exactly.
    EXPECT_EQ(kyn::reversedSegPoints(back), curve);
}

TEST(PathJoin, StraightContinuationMakesOneSegment) {
    struct Row {
        const char* name;
        Points points;
        bool merged;
    };
    const ArtboardPoint mid{100, 0};
    // Three-point paths are merged only when both segments are straight along one line, within a
    // tolerance lying between 0.0005 and 0.01 degrees. Handles lying on the chord still count as
    // straight; a handle off the line, a zero-length chord or a lone segment do not.
    const Row rows[] = {
        {"same direction", polyline({{0, 0}, mid, {250, 0}}), true},
        {"0.0005 degrees apart", polyline({{0, 0}, mid, towards(mid, 0.0005, 100)}), true},
        {"0.01 degrees apart", polyline({{0, 0}, mid, towards(mid, 0.01, 100)}), false},
        {"one curve only", polyline({{0, 0}, mid}), false},
        {"curved segment before",
         {{{0, 0}, {0, 0}, {30, -20}, true}, polyline({mid})[0], polyline({{200, 0}})[0]},
         false},
        {"handles on the chord's line",
         {{{0, 0}, {0, 0}, {40, 0}, true}, {mid, {60, 0}, mid, true}, polyline({{200, 0}})[0]},
         true},
        {"chord of length 0 with a handle out",
         {{mid, mid, {110, -10}, true}, {mid, mid, mid, true}, polyline({{200, 0}})[0]},
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Works on a copy so the unmerged case can compare against the untouched row.
        Points points = row.points;
        EXPECT_EQ(kyn::mergeStraightEnd(points), row.merged);
        if (row.merged) {
            // A merge keeps just the outer two anchors with their own handles.
            expectPoints(points, {row.points.front(), row.points.back()});
        } else {
            // When nothing merges, the input must come back unchanged.
            EXPECT_EQ(points, row.points);
        }
    }
}

} // namespace
