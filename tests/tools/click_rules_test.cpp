/*
 * Checks the rules that turn a mouse release into a click, a drag or nothing, and the timing rule
 * for a double click. The release is classified from the press point, the release point, a snap
 * distance in screen pixels, the zoom and whether drag events arrived; line tools use the drag
 * flag alone.
 */
#include "tools/click_rules.h"

#include <gtest/gtest.h>

namespace {

using hdi::core::ArtboardPoint;
using kyn::ReleaseKind;

TEST(ClickRules, ReleaseWithinSnapDistScreenPixelsIsAClick) {
    struct Row {
        const char* name;
        ArtboardPoint current;
        double snapDist, zoom;
        bool dragged;
        ReleaseKind want;
    };
    const ArtboardPoint down{100.0, 100.0};
    // The point distance times the zoom is compared with snapDist, and equality still counts: 0.7
    // points at zoom 4 is 2.8 px, a click, while 13 points at zoom 0.25 is 3.25 px, a drag. Past
    // the snap distance a release is a drag only if drag events arrived, otherwise nothing. A zoom
    // of 0 compares snapDist directly with the point distance.
    const Row rows[] = {
        {"same point", {100, 100}, 3, 1, false, ReleaseKind::Click},
        {"drag events arrived but within 3 px", {102.5, 99}, 3, 1, true, ReleaseKind::Click},
        {"exactly 3 px", {103, 100}, 3, 1, true, ReleaseKind::Click},
        {"10 px away is a drag", {110, 100}, 3, 1, true, ReleaseKind::Drag},
        {"10 px away without drag events", {110, 100}, 3, 1, false, ReleaseKind::Nothing},
        {"zoom 4: 1 point is 4 px", {101, 100}, 3, 4, true, ReleaseKind::Drag},
        {"zoom 4: 0.7 points is 2.8 px", {100, 100.7}, 3, 4, true, ReleaseKind::Click},
        {"zoom 0.25: 11 points is 2.75 px", {89, 100}, 3, 0.25, true, ReleaseKind::Click},
        {"zoom 0.25: 13 points is 3.25 px", {100, 113}, 3, 0.25, true, ReleaseKind::Drag},
        {"no zoom: snapDist taken as points", {102, 100}, 3, 0, true, ReleaseKind::Click},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(kyn::classifyRelease(down, row.current, row.snapDist, row.zoom, row.dragged),
                  row.want);
    }
}

TEST(ClickRules, LineToolsDecideByDraggedAlone) {
    EXPECT_EQ(kyn::classifyLineRelease(false), ReleaseKind::Click);
    EXPECT_EQ(kyn::classifyLineRelease(true), ReleaseKind::Drag);
}

// The interval must be strictly below 0.3, so 0.3 itself fails, and Alt makes any interval a
// double click.
TEST(ClickRules, DoubleClickBelowThreeTenthsOrWithAlt) {
    EXPECT_TRUE(kyn::isDoubleClick(0.29, false));
    EXPECT_FALSE(kyn::isDoubleClick(0.3, false));
    EXPECT_FALSE(kyn::isDoubleClick(0.31, false));
    EXPECT_TRUE(kyn::isDoubleClick(5.0, true));
    EXPECT_TRUE(kyn::isDoubleClick(0.0, false));
}

} // namespace
