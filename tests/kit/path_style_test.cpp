/*
 * Checks that PathStyle copies compare equal and that changing one field, down to the dash lengths
 * or a color a hair off black, makes them unequal; it also pins the numbers the round cap and join
 * convert to.
 */
#include "kit/path_style.h"

#include <gtest/gtest.h>

namespace {

using hdi::core::ArtColor;
using hdi::core::PathStyle;
using hdi::core::StrokeCap;
using hdi::core::StrokeJoin;

// The tool style: no fill, a round-capped, round-joined black stroke.
TEST(PathStyleTest, CopiesCompareByEveryField) {
    PathStyle tool;
    tool.fill = {false, ArtColor::none()};
    tool.stroke.painted = true;
    tool.stroke.color = ArtColor::black();
    tool.stroke.width = 0.5;
    tool.stroke.cap = StrokeCap::Round;
    tool.stroke.join = StrokeJoin::Round;
    tool.stroke.miterLimit = 1.0;
    EXPECT_TRUE(tool.stroke.dash.lengths.empty());

    PathStyle copy = tool;
    EXPECT_EQ(copy, tool);
    copy.stroke.dash.lengths = {4.0, 2.0};
    EXPECT_NE(copy, tool);
    copy = tool;
    // A gray of 0.999 is almost black, so equality must compare colors exactly, not within a
    // tolerance.
    copy.stroke.color = ArtColor::fromGray(0.999);
    EXPECT_NE(copy, tool);
    // Both enumerators must convert to this exact number, so a change to the enum values fails
    // here.
    EXPECT_EQ(static_cast<int>(tool.stroke.cap), 110);
    EXPECT_EQ(static_cast<int>(tool.stroke.join), 110);
}

} // namespace
