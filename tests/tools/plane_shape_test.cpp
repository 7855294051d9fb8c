/*
 * Tests for the shared rectangle and ellipse tool logic. shapeToolTraits holds the per-tool
 * strings and choices, and the plane helpers pick captions, faces and dialog steps from the plane
 * code and tilt. shapeDragCorners turns a drag into two corners under Shift and Alt,
 * readShapeFields parses the three dialog fields into sizes, and shapeSizeText formats the size
 * readout.
 */
#include "tests/support/near.h"
#include "tests/support/projections.h"
#include "tools/plane_shape.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using hdi::core::ArtboardPoint;
using kyn::FaceCode;
using kyn::ShapeKind;
using kyn::test::isNear;

// The rectangle and the ellipse tool are twins; these are the places where they differ.
TEST(PlaneShape, TheTwoToolsDifferOnlyWhereTheirDescriptorsSay) {
    struct Row {
        ShapeKind kind;
        const char* bottomCaption;
        const char* warning;
        const char* title;
        bool keepsFields;
        FaceCode bottomStylingFace;
        int actionKind;
        const char* undo;
        const char* help;
    };
    // Beyond these fields both tools share the top-face caption and the top and left styling
    // faces; only the caption and styling face used below the plane differ.
    const Row rows[] = {
        {ShapeKind::Rectangle, "Creating Bottom face",
         "Cannot create art \xE2\x80\x94 perhaps the current layer is locked.",
         "Create Rectangle/Box", true, FaceCode::ProjectTopRight, 7, "Undo Kyn Rectangle",
         "Drag to draw a rectangle on the indicated plane\nPress Alt to toggle axonometric "
         "planes\nClick to create rectangle or box numerically"},
        {ShapeKind::Ellipse, "Creating bottom face",
         "Cannot create art \xE2\x80\x94 perhaps the layer is locked.", "Create Ellipse/Cylinder",
         false, FaceCode::ProjectBottomRight, 8, "Undo Kyn Ellipse",
         "Drag to draw an ellipse on the indicated plane\nPress Alt to toggle axonometric "
         "planes\nClick to create ellipse or cylinder numerically"},
    };
    for (const Row& row : rows) {
        const kyn::ShapeToolTraits& t = kyn::shapeToolTraits(row.kind);
        SCOPED_TRACE(std::string(t.dialogTitle));
        EXPECT_EQ(t.kind, row.kind);
        EXPECT_EQ(t.bottomCaption, row.bottomCaption);
        // Plane 7 at negative tilt takes the tool's own bottomCaption, at positive tilt the common
        // top caption.
        EXPECT_EQ(kyn::planeDragCaption(t, 7, -10.0), row.bottomCaption);
        EXPECT_EQ(kyn::planeDragCaption(t, 7, 10.0), "Creating top face");
        EXPECT_EQ(t.noArtWarning, row.warning);
        EXPECT_EQ(t.dialogTitle, row.title);
        EXPECT_EQ(t.refreshKeepsFields, row.keepsFields);
        EXPECT_EQ(kyn::planeStylingFace(t, 7, -10.0), row.bottomStylingFace);
        EXPECT_EQ(kyn::planeStylingFace(t, 7, 10.0), FaceCode::ProjectTopRight);
        EXPECT_EQ(kyn::planeStylingFace(t, 4, -10.0), FaceCode::ProjectLeft);
        EXPECT_EQ(t.actionKind, row.actionKind);
        EXPECT_EQ(t.undoText, row.undo);
        EXPECT_EQ(t.trackHelp, row.help);
    }
}

TEST(PlaneShape, FacesByPlaneGroupAndTilt) {
    struct Row {
        std::int32_t plane;
        double tilt;
        FaceCode flatten, tool, dialog;
    };
    // Flatten and tool faces follow the plane group and, for top codes, the tilt sign, with tilt 0
    // still counting as top. Right code 3 keeps its faces at -30, and code 10 behaves as top. The
    // dialog face ignores tilt, so plane 7 at -30 still gets the top-right face there.
    const Row rows[] = {
        {1, 30, FaceCode::FlattenRight, FaceCode::ProjectRight, FaceCode::ProjectRight},
        {3, -30, FaceCode::FlattenRight, FaceCode::ProjectRight, FaceCode::ProjectRight},
        {4, 30, FaceCode::FlattenLeft, FaceCode::ProjectLeft, FaceCode::ProjectLeft},
        {7, 0, FaceCode::FlattenTopRight, FaceCode::ProjectTopRight, FaceCode::ProjectTopRight},
        {7, -30, FaceCode::FlattenBottomRight, FaceCode::ProjectBottomRight,
         FaceCode::ProjectTopRight},
        {10, 30, FaceCode::FlattenTopRight, FaceCode::ProjectTopRight, FaceCode::ProjectTopRight},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.plane) + " at tilt " + std::to_string(row.tilt));
        EXPECT_EQ(kyn::planeFlattenFace(row.plane, row.tilt), row.flatten);
        EXPECT_EQ(kyn::planeToolFace(row.plane, row.tilt), row.tool);
        EXPECT_EQ(kyn::planeDialogFace(row.plane), row.dialog);
    }
}

TEST(PlaneShape, ShiftMakesASquareInTheQuadrantOfTheDragAndAltCentresIt) {
    struct Row {
        const char* name;
        ArtboardPoint end;
        bool shift, alt;
        ArtboardPoint first, second;
    };
    // Shift squares the drag on the larger offset, keeping both signs: from (100, 100) to (130,
    // 80) the offsets 30 and -20 become 30 and -30, giving (130, 70). Alt makes the start the
    // centre, so the first corner is the end mirrored through it, 2 * (100, 100) - (130, 80) =
    // (70, 120). With both keys the mirror is taken of the squared corner.
    const ArtboardPoint s{100, 100};
    const Row rows[] = {
        {"plain", {130, 80}, false, false, s, {130, 80}},
        {"Shift up right", {130, 80}, true, false, s, {130, 70}},
        {"Shift up left", {90, 60}, true, false, s, {60, 60}},
        {"Shift down left", {70, 110}, true, false, s, {70, 130}},
        {"Shift down right", {110, 140}, true, false, s, {140, 140}},
        {"Alt", {130, 80}, false, true, {70, 120}, {130, 80}},
        {"Shift and Alt", {90, 60}, true, true, {140, 140}, {60, 60}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const kyn::ShapeCorners c = kyn::shapeDragCorners(s, row.end, row.shift, row.alt);
        EXPECT_TRUE(isNear(c.first, row.first, 1e-12));
        EXPECT_TRUE(isNear(c.second, row.second, 1e-12));
    }
}

TEST(PlaneShape, PlaneStepsOfTheDialogsAndTheAltDrag) {
    // The dialog icon steps forward 1, 4, 7, planeBackStep goes the other way, and faceRadioOf and
    // planeOfFaceRadio undo each other on the three base codes.
    for (const auto& [plane, icon, back, radio] :
         {std::tuple{1, 4, 7, kyn::FaceRadio::Right}, std::tuple{4, 7, 1, kyn::FaceRadio::Left},
          std::tuple{7, 1, 4, kyn::FaceRadio::Top}}) {
        SCOPED_TRACE(plane);
        EXPECT_EQ(kyn::dialogIconPlane(plane), icon);
        EXPECT_EQ(kyn::planeBackStep(plane), back);
        EXPECT_EQ(kyn::faceRadioOf(plane), radio);
        EXPECT_EQ(kyn::planeOfFaceRadio(radio), plane);
    }
    // The title reads Bottom only for a negative tilt; 0 counts as Top.
    EXPECT_EQ(kyn::topRadioTitle(0.0), "Top");
    EXPECT_EQ(kyn::topRadioTitle(-1.0), "Bottom");
}

TEST(PlaneShape, DialogFieldsAreReadInUnitsAtDrawingScaleOrRefused) {
    struct Row {
        std::array<std::string, 3> texts;
        const char* units;
        double scaleFactor;
        std::optional<kyn::ShapeSize> size;
        const char* message;
    };
    // Plain numbers are read in the field units and multiplied by scaleFactor: 1 in at factor 2
    // gives 144 points and 0.5 in gives 72. A unit in the text overrides the field units, as with
    // 10 mm, and 1/2 reads as 0.5. Depth may be 0 or negative but not empty, while both sizes must
    // be above 0; a refusal quotes the offending text.
    const Row rows[] = {
        {{"100", "100", "0"}, "pt", 1.0, kyn::ShapeSize{100, 100, 0}, ""},
        {{"1", "2", "0.5"}, "in", 2.0, kyn::ShapeSize{144, 288, 72}, ""},
        {{"10 mm", "1/2", "-4"}, "pt", 1.0, kyn::ShapeSize{72.0 / 25.4 * 10, 0.5, -4}, ""},
        {{"abc", "100", "0"},
         "pt",
         1.0,
         std::nullopt,
         "The horizontal size \"abc\" is not a number or length."},
        {{"100", "100", ""},
         "pt",
         1.0,
         std::nullopt,
         "The extrude depth \"\" is not a number or length."},
        {{"0", "100", "0"},
         "pt",
         1.0,
         std::nullopt,
         "The horizontal and vertical sizes must be greater than 0."},
        {{"100", "-5", "0"},
         "pt",
         1.0,
         std::nullopt,
         "The horizontal and vertical sizes must be greater than 0."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.texts[0] + " " + row.texts[1] + " " + row.texts[2]);
        const kyn::ShapeFields read = kyn::readShapeFields(row.texts, row.units, row.scaleFactor);
        EXPECT_EQ(read.message, row.message);
        // Asserting first means the size is unwrapped below only when both sides hold one; a
        // failed read leaves size empty.
        ASSERT_EQ(read.size.has_value(), row.size.has_value());
        if (row.size) {
            for (std::size_t i = 0; i < 3; ++i) {
                EXPECT_TRUE(isNear((*read.size)[i], (*row.size)[i], 1e-9));
            }
        }
    }
}

TEST(PlaneShape, SizeTextKeepsTheSignOfTheDrag) {
    // The text starts with a newline, the negative width keeps its sign, and the whole value 30
    // prints without decimals.
    EXPECT_EQ(kyn::shapeSizeText(-12.5, 30.0, "pt"), "\n-12.5 ptW x 30 ptH");
}

} // namespace
