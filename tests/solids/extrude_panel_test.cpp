/*
 * Tests drive the Extrude panel through a panel host: they type into and commit its fields, click
 * its icons, boxes and buttons, and read results back from the plug-in's last face code, direction
 * angle and distance, from the document's art and undo steps, and from queued alerts. SetUp shows
 * the panel before each test, so every widget can be found by name and starts from its start-up
 * value. Settings in gGlobals, such as scale units, copy settings and the current projection, are
 * set by the tests before they act, because the panel reads them when a field is committed or a
 * button is pressed. solids() counts the extrusion groups in the document by name, so a test can
 * tell whether a click made a solid.
 */
#include "projection/numeric_entry.h"
#include "projection/projection_builders.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "solids/extrude_panel_model.h"
#include "solids/extrusion.h"
#include "tests/support/panel_host.h"
#include "tests/support/projections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using hdi::core::Angle;
using kyn::FaceCode;
using kyn::Plugin;

class ExtrudePanelTest : public kyn::test::PanelHostTest {
protected:
    void SetUp() override {
        PanelHostTest::SetUp();
        // Showing the panel here lets every test find its widgets by name and start from the
        // panel's initial field values.
        showPanel("Kynetra Extrude");
    }

    // Counts the art in the current document named as an extrusion, so a test can check whether a
    // button press made a solid or, for a zero distance, made none.
    std::size_t solids() const {
        return app->currentDocument()->artsNamed(kyn::kExtrusionName).size();
    }
};

TEST_F(ExtrudePanelTest, WidgetsStandWhereTheLayoutPutsThem) {
    // The rectangles read as left, top, width, height: icon 2 starts at x 32 = 6 + 26, where icon
    // 1 ends, and the second row of icons starts at y 114 = 90 + 24.
    expectLayout({{"extrudeDistanceField", {6, 3, 90, 22}},
                  {"distanceCaption", {102, 6, 132, 16}},
                  {"extrudeForeshortenBox", {6, 30, 228, 18}},
                  {"extrudeScaleLabel", {6, 48, 228, 40}},
                  {"extrudeCompassIcon1", {6, 90, 26, 24}},
                  {"extrudeCompassIcon2", {32, 90, 26, 24}},
                  {"extrudeCompassIcon3", {58, 90, 26, 24}},
                  {"extrudeCompassIcon4", {6, 114, 26, 24}},
                  {"extrudeCompassIcon5", {32, 114, 26, 24}},
                  {"extrudeCompassIcon6", {58, 114, 26, 24}},
                  {"extrudeAngleField", {94, 104, 64, 22}},
                  {"angleCaption", {164, 106, 48, 16}},
                  {"extrudeProjectOrthoBox", {6, 146, 228, 18}},
                  {"extrudeMoveButton", {6, 170, 106, 21}},
                  {"extrudeExtrudeButton", {118, 170, 106, 21}}},
                 240, 201);
    // Only the two numeric fields are in the tab order; the boxes, icons and buttons are not.
    EXPECT_EQ(tabOrder(), (std::vector<std::string>{"extrudeDistanceField", "extrudeAngleField"}));
    // Right after start-up the angle shows the z axis, and its icon is highlighted.
    EXPECT_EQ(text("extrudeAngleField"), "30°");
    // compassImageSet(n, true) is icon n's highlighted image set; at start-up icon 3 is
    // highlighted and the others, such as icon 1, show their plain sets.
    EXPECT_EQ(widget("extrudeCompassIcon3").images, kyn::compassImageSet(3, true).ids);
    EXPECT_EQ(widget("extrudeCompassIcon1").images, kyn::compassImageSet(1, false).ids);
    EXPECT_FALSE(text("extrudeScaleLabel").empty());
}

// Seen from above and from below the icons swap the x and z directions and the top and bottom
// faces; clicking one sets its face and shows its direction highlighted.
TEST_F(ExtrudePanelTest, CompassIconsFollowTheTiltSign) {
    struct Row {
        double tilt;
        int icon;
        double direction; // degrees, in the isometric turn 45
        FaceCode face;
    };
    // The two projections differ only in the sign of the tilt, so their x and z axis angles give
    // the expected direction for each icon on either side.
    const kyn::ProjectionRecord above = kyn::projectionFromTiltTurnSpin(35.26439, 45.0, 0.0);
    const kyn::ProjectionRecord below = kyn::projectionFromTiltTurnSpin(-35.26439, 45.0, 0.0);
    // Icons 2 and 5 give 90 and -90 for either sign, but their faces swap between top and bottom.
    // Icons 1 and 6, and 3 and 4, are opposite ends of one axis, 180 degrees apart. Changing the
    // sign swaps the x and z roles: icon 1 is x + 180 on the right face above, but z + 180 on the
    // left face below.
    const Row rows[] = {
        {35.26439, 1, above.xAxisAngle.asDegrees() + 180, FaceCode::ProjectRight},
        {35.26439, 2, 90, FaceCode::ProjectBottomRight},
        {35.26439, 3, above.zAxisAngle.asDegrees(), FaceCode::ProjectLeft},
        {35.26439, 4, above.zAxisAngle.asDegrees() + 180, FaceCode::ProjectLeft},
        {35.26439, 5, -90, FaceCode::ProjectTopRight},
        {35.26439, 6, above.xAxisAngle.asDegrees(), FaceCode::ProjectRight},
        {-35.26439, 1, below.zAxisAngle.asDegrees() + 180, FaceCode::ProjectLeft},
        {-35.26439, 2, 90, FaceCode::ProjectTopRight},
        {-35.26439, 3, below.xAxisAngle.asDegrees(), FaceCode::ProjectRight},
        {-35.26439, 4, below.xAxisAngle.asDegrees() + 180, FaceCode::ProjectRight},
        {-35.26439, 5, -90, FaceCode::ProjectBottomRight},
        {-35.26439, 6, below.zAxisAngle.asDegrees(), FaceCode::ProjectLeft},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("tilt " + std::to_string(row.tilt) + " icon " + std::to_string(row.icon));
        // The projection is set before the click, because the direction an icon gives is read from
        // the current projection.
        plugin().setProjectionFromTiltTurn(row.tilt, 45.0);
        click("extrudeCompassIcon" + std::to_string(row.icon));
        EXPECT_EQ(plugin().lastFaceCode, row.face);
        EXPECT_TRUE(plugin().lastDirectionAngle.equalWithin(Angle::fromDegrees(row.direction),
                                                            Angle::fromDegrees(1e-6)));
        double shown = 0.0;
        ASSERT_TRUE(kyn::evaluateEntry(text("extrudeAngleField"), shown, ""));
        // The field may show the same direction in another turn, so std::remainder by 360 brings
        // the difference to zero first; for example, 330 against -30 gives 0.
        EXPECT_NEAR(std::remainder(shown - row.direction, 360.0), 0.0, 1e-4);
        EXPECT_EQ(widget("extrudeCompassIcon" + std::to_string(row.icon)).images,
                  kyn::compassImageSet(row.icon, true).ids)
            << "the clicked icon is highlighted";
    }
}

TEST_F(ExtrudePanelTest, FieldCommitsRewriteTheirValues) {
    // With inch units the distance field echoes its value with " in".
    gGlobals.scaleUnits = "in";
    type("extrudeAngleField", "-90");
    // Committing a negative distance flips its sign and turns the angle round by 180 degrees: -2
    // in becomes 2 in, and -90 becomes 90.
    type("extrudeDistanceField", "-2 in");
    EXPECT_EQ(text("extrudeDistanceField"), "2 in");
    EXPECT_EQ(text("extrudeAngleField"), "90°") << "a negative distance turns the angle round";

    type("extrudeDistanceField", "0");
    EXPECT_EQ(text("extrudeDistanceField"), "0") << "a zero distance is left as typed";

    // Half a degree is kept as typed, but a difference of 0.0004 is dropped, so -45.0004 shows as
    // -45°.
    type("extrudeAngleField", "-45.5");
    EXPECT_EQ(text("extrudeAngleField"), "-45.5°");
    type("extrudeAngleField", "-45.0004");
    EXPECT_EQ(text("extrudeAngleField"), "-45°");
    // Text that is not a number gives this one alert.
    type("extrudeAngleField", "north");
    EXPECT_EQ(alerts(), std::vector<std::string>{"Please enter a valid angle to extrude."});
}

// "Extrude" matches the angle against the axes: x + 180 extrudes on the right face; an angle
// on no axis in the lower half turns round with a negative distance.
TEST_F(ExtrudePanelTest, ExtrudeMatchesTheAngleToAnAxis) {
    addSelectedSquare();
    const kyn::ProjectionRecord& p = gGlobals.currentProjection;
    type("extrudeDistanceField", "20");
    // The angle is 0.005 degrees past x + 180, written with four decimals, so the match to the
    // axis has to allow at least that much.
    type("extrudeAngleField", kyn::formatNumber(p.xAxisAngle.asDegrees() + 180.005, 4));
    click("extrudeExtrudeButton");
    EXPECT_EQ(plugin().lastFaceCode, FaceCode::ProjectRight);
    EXPECT_DOUBLE_EQ(plugin().lastExtrudeDistance, 20.0);
    EXPECT_EQ(solids(), 1U);

    // -100 lies on no axis and is in the lower half, so it turns round to -100 + 180 = 80 degrees
    // with distance -20, and the face code is Freeform.
    type("extrudeAngleField", "-100");
    click("extrudeExtrudeButton");
    EXPECT_EQ(plugin().lastFaceCode, FaceCode::Freeform);
    EXPECT_DOUBLE_EQ(plugin().lastExtrudeDistance, -20.0);
    EXPECT_NEAR(plugin().lastDirectionAngle.normalized().asDegrees(), 80.0, 1e-9);
}

TEST_F(ExtrudePanelTest, ZeroDistanceExtrudesAndMovesNothing) {
    const host::ArtHandle square = addSelectedSquare();
    const auto before = anchors(square);
    // The undo step count is taken first, so the test can show that the zero-distance presses add
    // no step.
    const std::size_t steps = document().undo().steps().size();
    type("extrudeDistanceField", "0");
    click("extrudeExtrudeButton");
    // With distance 0 neither button makes a solid, moves an anchor, adds an undo step or raises
    // an alert.
    click("extrudeMoveButton");
    EXPECT_EQ(solids(), 0U);
    EXPECT_EQ(anchors(square), before);
    EXPECT_EQ(document().undo().steps().size(), steps);
    EXPECT_TRUE(alerts().empty());
}

// Alt inverts "Always copy" for one extrusion only: projected first, the art leaves no
// unprojected copy, and the setting is on again afterwards.
TEST_F(ExtrudePanelTest, AltExtrudeRestoresCopyArt) {
    gGlobals.copyArt = true;
    gGlobals.useRefPts = true;
    // The box is a toggle; clicking it here sets the panel to project the art orthographically
    // before it extrudes.
    click("extrudeProjectOrthoBox");
    addSelectedSquare();
    click("extrudeExtrudeButton");
    // With copyArt on, projecting leaves one unprojected copy named "square".
    EXPECT_EQ(document().artsNamed("square").size(), 1U) << "the copy left by projecting";

    // The copy is deselected, so the second extrusion takes only the new square.
    document().setSelected(document().artNamed("square"), false);
    addSelectedSquare();
    // Alt inverts copyArt for this click only, so no second copy is left; the next lines check
    // that both settings are on again.
    click("extrudeExtrudeButton", host::kAltKey);
    EXPECT_EQ(document().artsNamed("square").size(), 1U) << "no second copy";
    EXPECT_TRUE(gGlobals.copyArt);
    EXPECT_TRUE(gGlobals.useRefPts);
}

TEST_F(ExtrudePanelTest, MoveForeshortensByTheAngle) {
    const kyn::ProjectionRecord p = kyn::test::isometricRecord();
    // At ±90 degrees the factor is the projection's yScaler, and at 0 it is 1, so a vertical move
    // is scaled and a horizontal one is not.
    EXPECT_DOUBLE_EQ(kyn::moveForeshortening(90.0, p), p.yScaler);
    EXPECT_DOUBLE_EQ(kyn::moveForeshortening(-90.0, p), p.yScaler);
    EXPECT_NEAR(kyn::moveForeshortening(0.0, p), 1.0, 1e-12);

    const host::ArtHandle square = addSelectedSquare();
    type("extrudeDistanceField", "10");
    type("extrudeAngleField", "90");
    // The box is a toggle; clicking it here turns foreshortening on for the move.
    click("extrudeForeshortenBox");
    click("extrudeMoveButton");
    const double yScaler = gGlobals.currentProjection.yScaler;
    // The square's first anchor starts at y 100. Moving 10 at 90 degrees lowers y by 10 × yScaler,
    // because y decreases upward on the artboard.
    EXPECT_NEAR(anchors(square).front().y, 100.0 - 10.0 * yScaler, 1e-9);
    EXPECT_EQ(plugin().lastFaceCode, FaceCode::Freeform);
    // The move is one undo step with the label "Undo Kyn Move".
    EXPECT_EQ(document().undo().steps().back().undoText, "Undo Kyn Move");
}

} // namespace
