/*
 * Table tests for scaleDragStep. It takes a plane, an anchor, the drag's start and current points
 * and Shift, and returns a plane together with horizontal and vertical factors. The start's
 * direction from the anchor and Shift decide which plane comes back and which factors may change.
 * Where a factor changes, the rows expect the ratio of the current distance from the anchor to the
 * start distance along that axis; every other factor stays 1.
 */
#include "tools/scale_drag.h"

#include <gtest/gtest.h>

namespace {

using hdi::core::ArtboardPoint;
using kyn::scaleDragStep;

// Artboard y grows down: (100, 100) is straight above the anchor at (100, 200).
TEST(ScaleDragStep, TheStartAndShiftPickTheFactorsThatChange) {
    // One case: the plane passed in, the start and current points, Shift, then the expected plane
    // and the two factors.
    struct Row {
        const char* name;
        std::int32_t plane;
        ArtboardPoint start;
        ArtboardPoint current;
        bool shift;
        std::int32_t want;
        double h;
        double v;
    };
    const ArtboardPoint anchor{100, 200};
    // In "right, free" the start lies 50 right of the anchor and 50 above it, and the current
    // point lies 100 right and 100 above, so both factors are 100 / 50 = 2. In "left, 2 degrees
    // off level" the start is only 3.49 above the anchor's level, so a current point 100 above
    // gives 100 / 3.49.
    const Row rows[] = {
        {"right, free", 1, {150, 150}, {200, 100}, false, 1, 2, 2},
        {"right, 2 degrees off level", 1, {200, 200 - 100 * 0.0349}, {300, 150}, false, 2, 2, 1},
        {"right, straight above", 1, {100, 100}, {150, 50}, false, 3, 1, 1.5},
        {"left, 2 degrees off level stays free",
         4,
         {200, 200 - 100 * 0.0349},
         {300, 100},
         false,
         4,
         2,
         100 / 3.49},
        {"left, level", 4, {50, 200}, {25, 150}, false, 5, 1.5, 1},
        {"top, level scales the vertical factor", 7, {50, 200}, {25, 150}, false, 9, 1, 1},
        {"top, straight below", 7, {100, 250}, {140, 300}, false, 8, 1, 1},
        {"right, Shift drag mostly across", 1, {150, 150}, {250, 140}, true, 2, 3, 1},
        {"left, Shift drag mostly up", 4, {150, 150}, {160, 100}, true, 6, 1, 2},
        {"top, Shift drag mostly across", 7, {150, 150}, {250, 140}, true, 9, 1, 1.2},
        {"top, Shift drag mostly up", 7, {150, 150}, {160, 100}, true, 8, 1.2, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const kyn::ScaleDragStep step =
            scaleDragStep(row.plane, anchor, row.start, row.current, row.shift);
        EXPECT_EQ(step.plane, row.want);
        EXPECT_NEAR(step.horizontal, row.h, 1e-9);
        EXPECT_NEAR(step.vertical, row.v, 1e-9);
    }
}

// A distance of 0 on either side of a ratio leaves that factor at 1.
TEST(ScaleDragStep, AZeroDistanceGivesTheFactorOne) {
    const ArtboardPoint anchor{0, 0};
    // Start (0, 30) lies on the anchor's vertical line, so the horizontal start distance is 0 and
    // the horizontal factor stays 1 whatever the current x is.
    const kyn::ScaleDragStep fromAnchorLine = scaleDragStep(1, anchor, {0, 30}, {40, 60}, false);
    EXPECT_EQ(fromAnchorLine.horizontal, 1.0);
    // With the current point on the anchor both current distances are 0, yet both factors come
    // back as 1, not 0.
    const kyn::ScaleDragStep ontoAnchor = scaleDragStep(1, anchor, {20, 30}, {0, 0}, false);
    EXPECT_EQ(ontoAnchor.horizontal, 1.0);
    EXPECT_EQ(ontoAnchor.vertical, 1.0);
}

} // namespace
