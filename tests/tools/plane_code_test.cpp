/*
 * Tests for the plane code helpers, which treat codes 1 to 3 as the right group, 4 to 6 as left, 7
 * to 9 as top, and 10 as NotChosen. Negative tilt switches each group's indicator image to a below
 * variant, and for top also the text. Selection folds codes onto the bases 1, 4 and 7, and Alt
 * releases cycle through them.
 */
#include "tools/plane_code.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace {

TEST(PlaneCode, FromIntAcceptsOneToTen) {
    // The valid range is 1 to 10 inclusive; 0, 11 and negatives give an empty result.
    EXPECT_FALSE(kyn::planeCodeFromInt(0));
    EXPECT_EQ(kyn::planeCodeFromInt(1), kyn::PlaneCode::Right);
    EXPECT_EQ(kyn::planeCodeFromInt(8), kyn::PlaneCode::TopAxisA);
    EXPECT_EQ(kyn::planeCodeFromInt(10), kyn::PlaneCode::NotChosen);
    EXPECT_FALSE(kyn::planeCodeFromInt(11));
    EXPECT_FALSE(kyn::planeCodeFromInt(-1));
}

TEST(PlaneCode, ImageAndTextByGroupAndTilt) {
    struct Row {
        const char* name;
        std::int32_t code;
        double tilt;
        std::int32_t image;
        std::string_view text;
    };
    // Right and left keep their text when tilted below and change only the image, while top
    // switches both to bottom at negative tilt. Tilt 0 counts as above, and 10 and 0 are both read
    // as top.
    const Row rows[] = {
        {"right", 1, 35.0, 22012, "Using right kyn plane\n"},
        {"right scale axis", 3, 35.0, 22012, "Using right kyn plane\n"},
        {"right below", 2, -10.0, 22024, "Using right kyn plane\n"},
        {"left", 4, 0.0, 22016, "Using left kyn plane\n"},
        {"left below", 6, -0.5, 22028, "Using left kyn plane\n"},
        {"top", 7, 35.0, 22020, "Using top kyn plane\n"},
        {"top at tilt 0 is still top", 9, 0.0, 22020, "Using top kyn plane\n"},
        {"bottom", 8, -35.0, 22032, "Using bottom kyn plane\n"},
        {"not chosen counts as top", 10, 35.0, 22020, "Using top kyn plane\n"},
        {"zero counts as top", 0, -1.0, 22032, "Using bottom kyn plane\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(kyn::planeIndicatorImageFor(row.code, row.tilt), row.image);
        EXPECT_EQ(kyn::planeText(row.code, row.tilt), row.text);
    }
}

TEST(PlaneCode, SelectFoldsOntoBaseCodes) {
    struct Row {
        std::int32_t code, plane, anchorTool;
    };
    // Select folds each group onto its first code, with 0, 10 and negatives going to 1; the anchor
    // tool keeps only the codes 1, 4 and 7 and turns every other code into 10.
    const Row rows[] = {
        {0, 1, 10}, {1, 1, 1}, {2, 1, 10}, {3, 1, 10}, {4, 4, 4},   {5, 4, 10},
        {6, 4, 10}, {7, 7, 7}, {8, 7, 10}, {9, 7, 10}, {10, 1, 10}, {-3, 1, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(kyn::basePlaneAtSelect(row.code), row.plane);
        EXPECT_EQ(kyn::anchorToolPlaneAtSelect(row.code), row.anchorTool);
    }
}

TEST(PlaneCode, NextPlaneCyclesRightLeftTop) {
    // Stepping works by group, so any right code goes to 4, any left code to 7, and top, 10 or 0
    // go to 1.
    EXPECT_EQ(kyn::nextPlane(1), 4);
    EXPECT_EQ(kyn::nextPlane(3), 4);
    EXPECT_EQ(kyn::nextPlane(5), 7);
    EXPECT_EQ(kyn::nextPlane(7), 1);
    EXPECT_EQ(kyn::nextPlane(9), 1);
    EXPECT_EQ(kyn::nextPlane(10), 1);
    EXPECT_EQ(kyn::nextPlane(0), 1);
}

TEST(PlaneCode, EachAltReleaseAdvancesOnePlane) {
    std::int32_t plane = 1;
    bool toggled = true;
    // Track events: Alt held through three events, released, held again once, released twice.
    const bool alt[] = {false, true, true, true, false, false, true, false, false, true, false};
    const std::int32_t wantPlane[] = {1, 1, 1, 1, 4, 4, 4, 7, 7, 7, 1};
    // An advance happens only on the first Alt-up event after Alt was held, and toggled always
    // ends as the inverse of Alt; the first event starts with toggled true, so it does not
    // advance.
    const bool wantAdvance[] = {false, false, false, false, true, false,
                                false, true,  false, false, true};
    for (std::size_t i = 0; i < std::size(alt); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kyn::trackPlaneToggle(plane, toggled, alt[i]), wantAdvance[i]);
        EXPECT_EQ(plane, wantPlane[i]);
        EXPECT_EQ(toggled, !alt[i]);
    }
}

TEST(PlaneCode, AuxiliaryProjectionWorksOnTheLeftPlaneWithoutIndicator) {
    std::int32_t plane = 7;
    // With the auxiliary flag the plane is forced to 4 and no image (0) is returned; without it
    // the plane stays and the image matches the one given for a top code tilted below.
    EXPECT_EQ(kyn::trackPlaneIndicator(plane, true, 35.0), 0);
    EXPECT_EQ(plane, 4);
    plane = 8;
    EXPECT_EQ(kyn::trackPlaneIndicator(plane, false, -20.0), 22032);
    EXPECT_EQ(plane, 8);
}

} // namespace
