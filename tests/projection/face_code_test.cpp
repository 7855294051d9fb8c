/*
 * Checks the FaceCode conversions for every stored integer from -1 to 12: the view each code
 * belongs to, its inverse, its name and whether reading that name back gives the code again. Codes
 * 1 to 6 count as flatten faces and 7 to 12 as project faces. Integers outside the codes are
 * refused, and any name that is not matched exactly reads back as Freeform.
 */
#include "projection/face_code.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using kyn::FaceCode;
using kyn::ViewIndex;

TEST(FaceCode, ViewsInversesAndRecordedNames) {
    struct Row {
        int code;
        std::optional<ViewIndex> view;
        std::optional<int> inverse;
        const char* name;
        int readBack;
    };
    // Flatten face k and project face k + 6 are each other's inverse. The bottom faces (5, 6, 11,
    // 12) are named "Freeform", so reading their name back gives Freeform (-1) rather than the
    // code.
    const Row rows[] = {
        {-1, std::nullopt, std::nullopt, "Freeform", -1},
        {0, ViewIndex::Axonometric, std::nullopt, "Axonometric", -1},
        {1, ViewIndex::TopLeft, 7, "Ortho Top (Left)", 1},
        {2, ViewIndex::TopRight, 8, "Ortho Top (Right)", 2},
        {3, ViewIndex::Left, 9, "Ortho Left", 3},
        {4, ViewIndex::Right, 10, "Ortho Right", 4},
        {5, ViewIndex::BottomLeft, 11, "Freeform", -1},
        {6, ViewIndex::BottomRight, 12, "Freeform", -1},
        {7, ViewIndex::TopLeft, 1, "Kyn Top (Left)", 7},
        {8, ViewIndex::TopRight, 2, "Kyn Top (Right)", 8},
        {9, ViewIndex::Left, 3, "Kyn Left", 9},
        {10, ViewIndex::Right, 4, "Kyn Right", 10},
        {11, ViewIndex::BottomLeft, 5, "Freeform", -1},
        {12, ViewIndex::BottomRight, 6, "Freeform", -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        const std::optional<FaceCode> face = kyn::faceCodeFromInt(row.code);
        ASSERT_TRUE(face.has_value());
        EXPECT_EQ(kyn::flatViewOf(*face), row.view);
        const std::optional<FaceCode> inverse = kyn::inverseFace(*face);
        EXPECT_EQ(inverse.has_value(), row.inverse.has_value());
        if (inverse && row.inverse) {
            EXPECT_EQ(static_cast<int>(*inverse), *row.inverse);
        }
        EXPECT_EQ(kyn::faceName(*face), row.name);
        // Freeform converts to -1, which is why readBack is -1 for every face that shares its
        // name.
        EXPECT_EQ(static_cast<int>(kyn::faceCodeFromName(kyn::faceName(*face))), row.readBack);
        EXPECT_EQ(kyn::isFlattenFace(*face), row.code >= 1 && row.code <= 6);
        EXPECT_EQ(kyn::isProjectFace(*face), row.code >= 7 && row.code <= 12);
    }
}

TEST(FaceCode, StoredIntegersOutsideTheCodesAreRefused) {
    for (int bad : {-2, 13, 1000, -1000}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(kyn::faceCodeFromInt(bad));
    }
    for (int bad : {-1, 7, 42}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(kyn::viewIndexFromInt(bad));
    }
    // A value outside the enumerators still gets a name, the same one Freeform has.
    EXPECT_EQ(kyn::faceName(static_cast<FaceCode>(99)), "Freeform");
    // Name matching is exact: a case change, a trailing space or an unknown bottom name all give
    // Freeform.
    for (const char* text : {"", "kyn left", "Kyn Left ", "Freeform", "Kyn Bottom (Left)"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(kyn::faceCodeFromName(text), FaceCode::Freeform);
    }
}

} // namespace
