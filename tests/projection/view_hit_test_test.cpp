/*
 * Tests hit testing for view zones and common points, using plain arrays with one entry per view.
 * hitTestViewZone turns a cursor position into an optional zone index and part number, where 0 is
 * the body and the row names give the handle parts. hitViewOfZone maps a zone index to a view.
 * nearestCommonPointView picks the view whose set common point is nearest. hitTestView combines
 * these, and a zone hit wins over the common points.
 */
#include "projection/unset_point.h"
#include "projection/view_hit_test.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <optional>

namespace {

using hdi::core::ArtboardPoint;
using kyn::HitView;
using kyn::ZoneBox;
using kyn::ZoneHit;

using Zones = std::array<ZoneBox, kyn::kViewCount>;
using Points = std::array<ArtboardPoint, kyn::kViewCount>;

// Every view starts at kUnsetPoint, which the functions treat as not set.
Points allUnset() {
    Points p;
    p.fill(kyn::kUnsetPoint);
    return p;
}

TEST(ViewHitTest, ZoneAndHandleUnderTheCursor) {
    Zones zones;
    zones[0] = {false, 300, 0, 500, 200};  // axonometric
    zones[4] = {false, 0, 0, 200, 100};    // right
    zones[3] = {false, 100, 50, 250, 150}; // left, overlapping the right zone
    zones[5] = {true, 0, 300, 100, 400};   // empty: never hit
    struct Row {
        const char* name;
        double x, y, tolerance;
        std::optional<ZoneHit> want;
    };
    // (150, 80) lies in both the right zone (0..200 by 0..100) and the left zone (100..250 by
    // 50..150), and the lower index 3 wins. At tolerance 6 the top-middle handle of the right zone
    // at (100, 0) reaches 9 points sideways, so x = 109 is part 2 while x = 109.5 falls back to
    // the body. Points on the edges, such as (0, 0) and (500, 200), count as inside. A handle
    // square only counts inside the rectangle, so (100, -3), above the top edge, misses.
    const Row rows[] = {
        {"body of the axonometric zone", 400, 100, 4, ZoneHit{0, 0}},
        {"body of the right zone", 50, 60, 4, ZoneHit{4, 0}},
        {"overlap goes to the lower index", 150, 80, 4, ZoneHit{3, 0}},
        {"top middle within 9 px at tolerance 6", 100 + 9, 9, 6, ZoneHit{4, 2}},
        {"just beyond the top middle square", 100 + 9.5, 9, 6, ZoneHit{4, 0}},
        {"corner on the edge", 0, 0, 4, ZoneHit{4, 1}},
        {"top right", 199, 1, 4, ZoneHit{4, 3}},
        {"left middle", 2, 49, 4, ZoneHit{4, 4}},
        {"right middle", 500, 95, 4, ZoneHit{0, 6}},
        {"bottom left", 301, 199, 4, ZoneHit{0, 7}},
        {"bottom middle", 400, 197, 4, ZoneHit{0, 8}},
        {"bottom right", 500, 200, 4, ZoneHit{0, 9}},
        {"outside the rectangle but in a handle square", 100, -3, 6, std::nullopt},
        {"inside an empty zone", 50, 350, 4, std::nullopt},
        {"nowhere", 1000, 1000, 4, std::nullopt},
        {"cursor not a number", std::numeric_limits<double>::quiet_NaN(), 10, 4, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(kyn::hitTestViewZone(row.x, row.y, zones, row.tolerance), row.want);
    }
}

// Edges given right-to-left and bottom-to-top are put in order, so (50, 50) still lands in the
// body of zone 2.
TEST(ViewHitTest, ZoneGivenWithSwappedEdgesStillHolds) {
    Zones zones;
    zones[2] = {false, 200, 100, 0, 0};
    EXPECT_EQ(kyn::hitTestViewZone(50, 50, zones, 4), (ZoneHit{2, 0}));
}

// Zone indices 0 to 6 map to views in view-index order. Anything outside that range, negative
// values included, gives None.
TEST(ViewHitTest, HitViewOfZone) {
    EXPECT_EQ(kyn::hitViewOfZone(0), HitView::Axonometric);
    EXPECT_EQ(kyn::hitViewOfZone(1), HitView::TopLeft);
    EXPECT_EQ(kyn::hitViewOfZone(6), HitView::BottomRight);
    EXPECT_EQ(kyn::hitViewOfZone(7), HitView::None);
    EXPECT_EQ(kyn::hitViewOfZone(-1), HitView::None);
}

// Only set points compete for the nearest view; unset ones are skipped even when they are nearer.
TEST(ViewHitTest, NearestCommonPoint) {
    constexpr auto kAxo = static_cast<std::size_t>(kyn::ViewIndex::Axonometric);
    constexpr auto kTopLeft = static_cast<std::size_t>(kyn::ViewIndex::TopLeft);
    constexpr auto kLeft = static_cast<std::size_t>(kyn::ViewIndex::Left);
    constexpr auto kRight = static_cast<std::size_t>(kyn::ViewIndex::Right);
    constexpr auto kBottomLeft = static_cast<std::size_t>(kyn::ViewIndex::BottomLeft);

    Points onlyBottom = allUnset();
    onlyBottom[kBottomLeft] = {0, 500};

    Points bottomAndTop = onlyBottom;
    bottomAndTop[kTopLeft] = {0, 0};

    Points leftRight = allUnset();
    leftRight[kLeft] = {0, 0};
    leftRight[kRight] = {100, 0};

    Points axoFar = allUnset();
    axoFar[kAxo] = {0, 0};

    struct Row {
        const char* name;
        ArtboardPoint point;
        bool useRefPts;
        Points points;
        HitView want;
    };
    // A bottom point set alone gives None even at distance zero, while with the top point also set
    // it wins when nearer. Ties go to the earlier view: (50, 30) is equally far from Left and
    // Right and gives Left. Near (2048, 2048) the unset markers are ignored, and the set Right
    // point wins.
    const Row rows[] = {
        {"common points not in use", {0, 0}, false, leftRight, HitView::None},
        {"none set", {0, 0}, true, allUnset(), HitView::None},
        {"only a bottom point set", {0, 500}, true, onlyBottom, HitView::None},
        {"bottom point nearer than the top one", {0, 400}, true, bottomAndTop, HitView::BottomLeft},
        {"top point nearer", {0, 100}, true, bottomAndTop, HitView::TopLeft},
        {"halfway between left and right", {50, 30}, true, leftRight, HitView::Left},
        {"nearer to right", {51, 30}, true, leftRight, HitView::Right},
        // The unset points all sit at (2048, 2048); the only set point is far away and wins.
        {"on the unset marker", kyn::kUnsetPoint, true, axoFar, HitView::Axonometric},
        {"near the unset marker", {2040, 2050}, true, leftRight, HitView::Right},
        {"point not a number",
         {std::numeric_limits<double>::quiet_NaN(), 0},
         true,
         leftRight,
         HitView::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(kyn::nearestCommonPointView(row.point, row.useRefPts, row.points), row.want);
    }
}

// A zone hit decides the view from its zone index whatever its part, here part 5 of zone 0. Only
// without a zone hit are the common points consulted, and with them switched off the answer is
// None.
TEST(ViewHitTest, ZoneWinsOverCommonPoints) {
    Points points = allUnset();
    points[static_cast<std::size_t>(kyn::ViewIndex::Left)] = {0, 0};
    EXPECT_EQ(kyn::hitTestView(ZoneHit{0, 5}, {0, 0}, true, points), HitView::Axonometric);
    EXPECT_EQ(kyn::hitTestView(ZoneHit{4, 0}, {0, 0}, true, points), HitView::Right);
    EXPECT_EQ(kyn::hitTestView(std::nullopt, {0, 0}, true, points), HitView::Left);
    EXPECT_EQ(kyn::hitTestView(std::nullopt, {0, 0}, false, points), HitView::None);
}

} // namespace
