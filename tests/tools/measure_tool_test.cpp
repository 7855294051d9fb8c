#include "projection/numeric_entry.h"
#include "projection/projection_builders.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tests/support/tool_host.h"
#include "tools/measurement.h"

#include "host/application.h"
#include "host/widget_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

using hdi::core::ArtboardPoint;
using kyn::MeasureSetting;
using kyn::MeasureTexts;
using kyn::ProjectionRecord;

// Modifier bits: 1 Shift, 2 Alt.
constexpr int kShift = 1;
constexpr int kAlt = 2;

// A segment in space by its true lengths along the projection's X, Y and Z axes.
struct Spatial {
    double x;
    double y;
    double z;
};

// Where the segment from start ends on the page: each axis drawn along its page direction,
// shortened by its scaler.
ArtboardPoint pageEnd(ArtboardPoint start, const ProjectionRecord& r, Spatial s) {
    const auto along = [](hdi::core::Angle a, double length) {
        return ArtboardPoint{length * std::cos(a.asRadians()), -length * std::sin(a.asRadians())};
    };
    const ArtboardPoint x = along(r.xAxisAngle, s.x * r.xScaler);
    const ArtboardPoint y = along(r.yAxisAngle, s.y * r.yScaler);
    const ArtboardPoint z = along(r.zAxisAngle, s.z * r.zScaler);
    return {start.x + x.x + y.x + z.x, start.y + x.y + y.y + z.y};
}

double degrees(double y, double x) {
    return std::atan2(y, x) * 180.0 / std::numbers::pi;
}

double number(const std::string& text) {
    double value = std::nan("");
    EXPECT_TRUE(kyn::parseNumber(text, value)) << text;
    return value;
}

MeasureSetting pointsSetting(const ProjectionRecord& r) {
    return {r, r, 1.0, "pt"};
}

// Each face's orthographic view shows a segment lying in its plane at its true length and at
// its true direction: the left view with X to the right and Y down the page, the top view with
// X to the right and Z up, the right view with Z to the right and Y down.
TEST(MeasureDistance, EachFaceShowsTheTrueLengthAndDirectionOfASegmentInItsPlane) {
    struct Projection {
        const char* name;
        ProjectionRecord record;
    };
    const Projection projections[] = {
        {"isometric", kyn::projectionFromTiltTurnSpin(35.26439, 45.0, 0.0)},
        {"dimetric", kyn::projectionFromTiltTurnSpin(20.7048, 20.7048, 0.0)},
    };
    struct Row {
        const char* name;
        kyn::MeasurePlane plane;
        Spatial segment;
        double length;
        double angle;
    };
    const Row rows[] = {
        {"left, along X", kyn::kMeasureLeft, {72, 0, 0}, 72, 0},
        {"left, along Y", kyn::kMeasureLeft, {0, 72, 0}, 72, -90},
        {"left, slanted", kyn::kMeasureLeft, {-30, 40, 0}, 50, degrees(-40, -30)},
        {"top, along X", kyn::kMeasureTop, {72, 0, 0}, 72, 0},
        {"top, along Z", kyn::kMeasureTop, {0, 0, 72}, 72, 90},
        {"top, slanted", kyn::kMeasureTop, {30, 0, -40}, 50, degrees(-40, 30)},
        {"right, along Z", kyn::kMeasureRight, {0, 0, 72}, 72, 0},
        {"right, along Y", kyn::kMeasureRight, {0, -72, 0}, 72, 90},
        {"right, slanted", kyn::kMeasureRight, {0, 40, 30}, 50, degrees(-40, 30)},
    };
    const ArtboardPoint start{200, 300};
    for (const Projection& p : projections) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(p.name) + ", " + row.name);
            const ArtboardPoint end = pageEnd(start, p.record, row.segment);
            const MeasureTexts texts = kyn::measureDistance(start, end, pointsSetting(p.record));
            const auto i = static_cast<std::size_t>(row.plane);
            EXPECT_NEAR(number(texts.distance[i]), row.length, 1e-3) << texts.distance[i];
            EXPECT_NEAR(number(texts.angle[i]), row.angle, 1e-3) << texts.angle[i];
            EXPECT_NEAR(number(texts.distance[kyn::kMeasureOrtho]), start.distanceTo(end), 1e-3);
            EXPECT_TRUE(texts.angle[kyn::kMeasureAux].empty());
            EXPECT_EQ(texts.distance[kyn::kMeasureAux], texts.distance[kyn::kMeasureRight])
                << "the auxiliary depth flattens like the right face";
        }
    }
}

TEST(MeasureDistance, LengthsAreInTheScaleUnitAtTheDrawingScale) {
    const ProjectionRecord iso = kyn::projectionFromTiltTurnSpin(35.26439, 45.0, 0.0);
    const MeasureTexts inches = kyn::measureDistance({100, 100}, {172, 100}, {iso, iso, 1.0, "in"});
    EXPECT_EQ(inches.distance[kyn::kMeasureOrtho], "1 in");
    EXPECT_EQ(inches.angle[kyn::kMeasureOrtho], "0\u00b0");
    // 1 : 2 draws half size: a page inch is two drawing inches.
    const MeasureTexts halfSize =
        kyn::measureDistance({100, 100}, {172, 100}, {iso, iso, 0.5, "in"});
    EXPECT_EQ(halfSize.distance[kyn::kMeasureOrtho], "2 in");
    // Feet and inches lose the blank after the foot mark.
    const MeasureTexts feet = kyn::measureDistance({0, 0}, {900, 0}, {iso, iso, 1.0, "fi"});
    EXPECT_EQ(feet.distance[kyn::kMeasureOrtho], "1'0.5\"");
}

// The unsigned difference of two directions from the centre, at most 180 degrees, on the page
// and on each face.
TEST(MeasureAngleDifference, TheUnsignedAngleAtTheCentre) {
    const ProjectionRecord iso = kyn::projectionFromTiltTurnSpin(35.26439, 45.0, 0.0);
    const ArtboardPoint centre{100, 100};
    struct Row {
        const char* name;
        ArtboardPoint start;
        ArtboardPoint end;
        double want;
    };
    const Row rows[] = {
        {"a right angle either way round", {200, 100}, {100, 0}, 90},
        {"the other way round", {100, 0}, {200, 100}, 90},
        {"across the zero direction, not 330", {200, 50}, {200, 150}, 2 * degrees(50, 100)},
        {"straight back", {200, 100}, {0, 100}, 180},
        {"ending on the press point", {150, 120}, {150, 120}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MeasureTexts texts =
            kyn::measureAngleDifference(centre, row.start, row.end, pointsSetting(iso));
        EXPECT_NEAR(number(texts.angle[kyn::kMeasureOrtho]), row.want, 1e-4);
        for (const std::string& d : texts.distance) {
            EXPECT_TRUE(d.empty());
        }
    }
    // On the left face, X and Y stand square to each other.
    const MeasureTexts onLeft =
        kyn::measureAngleDifference(centre, pageEnd(centre, iso, {50, 0, 0}),
                                    pageEnd(centre, iso, {0, 50, 0}), pointsSetting(iso));
    EXPECT_NEAR(number(onLeft.angle[kyn::kMeasureLeft]), 90, 1e-3);
}

TEST(MeasurementSummary, CompositionAndCaptions) {
    MeasureTexts texts;
    texts.distance = {"1 in", "2 in", "", "4 in", "5 in"};
    texts.angle = {"0\u00b0", "", "30\u00b0", "", "9\u00b0"};
    MeasureTexts empty;
    struct Row {
        const char* name;
        std::int32_t plane;
        const MeasureTexts& texts;
        bool bottom;
        const char* want;
    };
    const Row rows[] = {
        {"both values", kyn::kMeasureOrtho, texts, false, "Ortho face, 1 in at 0\u00b0"},
        {"only a distance", kyn::kMeasureLeft, texts, false, "2 in at "},
        {"only an angle", kyn::kMeasureTop, texts, false, "Top face, 30\u00b0"},
        {"from below", kyn::kMeasureTop, texts, true, "Bottom face, 30\u00b0"},
        {"neither", kyn::kMeasureRight, empty, false, ""},
        {"the depth leaves the angle out", kyn::kMeasureAux, texts, false, "Auxiliary depth 5 in"},
        {"no depth yet", kyn::kMeasureAux, empty, false, "Auxiliary depth "},
        {"no such plane", 5, texts, false, ""},
        {"nor this", -1, texts, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(kyn::measurementSummary(row.plane, row.texts, row.bottom), row.want);
    }
    EXPECT_EQ(kyn::measureHistoryBlock(texts, true), "Ortho  1 in @ 0\u00b0\n"
                                                     "Left   2 in @ \n"
                                                     "Right  4 in @ \n"
                                                     "Bottom  @ 30\u00b0\n"
                                                     "Auxiliary 5 in\n\n");
}

// Each block goes in front of the history, the last one measured first, and in front of the
// text the user kept from the history dialog; keeping an empty text empties the history.
TEST(MeasureHistory, TheNewestBlockComesFirstAboveTheKeptText) {
    kyn::MeasureHistory history;
    EXPECT_TRUE(history.empty());
    history.add("one\n\n");
    history.add("two\n\n");
    EXPECT_EQ(history.text(), "two\n\none\n\n");
    history.assign("kept\n");
    history.add("three\n\n");
    history.add("four\n\n");
    EXPECT_EQ(history.text(), "four\n\nthree\n\nkept\n");
    history.assign("");
    EXPECT_TRUE(history.empty());
    EXPECT_EQ(history.text(), "");
}

// The tool driven through the host, reading the Information panel it writes.
class MeasureToolTest : public kyn::test::ToolHostTest {
protected:
    void SetUp() override {
        ToolHostTest::SetUp();
        gGlobals.scaleUnits = "in";
        gGlobals.scaleFactor = 1.0;
        plugin().setProjectionFromTiltTurn(35.26439, 45.0);
        ASSERT_TRUE(selectTool(kyn::Plugin::kMeasureTool));
    }
    // The help text block the last annotation pass drew, which starts with the measurement line.
    std::string annotation() {
        for (const host::DrawRecord& r : app->lastDrawList()) {
            if (r.primitive == host::DrawPrimitive::Text &&
                r.text.find("\nDrag to") != std::string::npos) {
                return r.text;
            }
        }
        return {};
    }
    std::string field(const char* name) {
        host::WindowRecord* window = app->windows().findWindow("Kynetra Information");
        host::WidgetRecord* w = window ? app->windows().findWidget(*window, name) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w != nullptr ? w->text : std::string();
    }
};

TEST_F(MeasureToolTest, AHorizontalDragOfAnInchReadsOneInchAtZeroAndGoesIntoTheHistory) {
    ASSERT_TRUE(drag({100, 200}, {{140, 200}, {172, 200}}));
    EXPECT_EQ(field("infoOrthoDistanceField"), "1 in");
    EXPECT_EQ(field("infoOrthoAngleField"), "0\u00b0");
    EXPECT_EQ(field("infoTextLabel"), "Ortho face, 1 in at 0\u00b0") << "Auto after select";
    EXPECT_EQ(plugin().measureHistory.text().rfind("Ortho  1 in @ 0\u00b0\nLeft   ", 0), 0u);
    EXPECT_TRUE(document().artCount() == 0) << "the preview line goes with the drag";
    EXPECT_EQ(gGlobals.clickCount, 0);
}

// An Alt drag runs along the nearest axis; its quadrant picks the face the annotation shows.
TEST_F(MeasureToolTest, AnAltDragFollowsTheAxisAndItsQuadrantPicksTheFace) {
    const ProjectionRecord& r = gGlobals.currentProjection;
    struct Row {
        const char* name;
        hdi::core::Angle axis;
        double sign;
        std::int32_t face;
    };
    const Row rows[] = {
        {"X axis down to the right (fourth quadrant)", r.xAxisAngle, 1, kyn::kMeasureLeft},
        {"X axis up to the left (second quadrant)", r.xAxisAngle, -1, kyn::kMeasureLeft},
        {"Z axis up to the right (first quadrant)", r.zAxisAngle, 1, kyn::kMeasureRight},
        {"Z axis down to the left (third quadrant)", r.zAxisAngle, -1, kyn::kMeasureRight},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const double a = row.axis.asRadians();
        // A little off the axis, so that the snap has work to do.
        const host::Vec2 end{200 + row.sign * 100 * std::cos(a + 0.05),
                             200 - row.sign * 100 * std::sin(a + 0.05)};
        ASSERT_TRUE(app->mouseDown({200, 200}, 0));
        ASSERT_TRUE(app->mouseDrag(end, kAlt));
        EXPECT_EQ(plugin().measureFace, row.face);
        const std::string prefix = row.face == kyn::kMeasureLeft ? "Left face, " : "Right face, ";
        EXPECT_EQ(annotation().rfind(prefix, 0), 0u) << annotation();
        const double along =
            hdi::core::ArtboardPoint{200, 200}
                .angleTo(gGlobals.currentPoint)
                .absDifference(row.sign > 0 ? row.axis : row.axis + hdi::core::Angle::pi())
                .asDegrees();
        EXPECT_NEAR(along, 0.0, 1e-9);
        app->mouseUp(end, kAlt);
    }
}

TEST_F(MeasureToolTest, ShiftHoldsTheDragTo45DegreesOnThePage) {
    app->mouseDown({100, 100}, 0);
    app->mouseDrag({200, 10}, kShift);
    EXPECT_EQ(field("infoOrthoAngleField"), "45\u00b0");
    EXPECT_EQ(plugin().measureFace, kyn::kMeasureOrtho);
    app->mouseUp({200, 10}, kShift);
}

TEST_F(MeasureToolTest, ADownArrowDuringAFreeDragSwitchesTheAnnotationToTheOrthoLine) {
    app->mouseDown({100, 100}, 0);
    ASSERT_TRUE(app->pressKey(320)); // Left
    app->mouseDrag({150, 100}, 0);
    EXPECT_EQ(annotation().rfind("Left face, ", 0), 0u) << annotation();
    ASSERT_TRUE(app->pressKey(310)); // Down
    app->mouseDrag({172, 100}, 0);
    EXPECT_EQ(annotation().rfind("Ortho face, 1 in at 0\u00b0\n", 0), 0u) << annotation();
    app->mouseUp({172, 100}, 0);
    EXPECT_FALSE(app->pressKey(310)) << "the arrow keys are given up at the release";
}

// A click sets the centre; the next drag measures the unsigned angle at it, at most 180.
TEST_F(MeasureToolTest, AClickThenADragMeasuresTheAngleAtTheClickedCentre) {
    ASSERT_TRUE(click({100, 100}));
    EXPECT_EQ(gGlobals.clickCount, 1);
    EXPECT_EQ(gGlobals.anchorPoint, (ArtboardPoint{100, 100}));
    app->mouseDown({200, 100}, 0);
    app->mouseDrag({0, 99}, 0);
    EXPECT_NEAR(number(field("infoOrthoAngleField")), 180 - degrees(1, 100), 1e-4);
    EXPECT_EQ(field("infoOrthoDistanceField"), "");
    EXPECT_EQ(plugin().measureFace, kyn::kMeasureRight) << "the centre lies left of the press";
    app->mouseUp({0, 99}, 0);
    EXPECT_EQ(gGlobals.clickCount, 0);
    EXPECT_EQ(gGlobals.anchorPoint, kyn::kUnsetPoint);
    EXPECT_EQ(document().artCount(), 0u) << "the rays and the arc were a preview";
}

// While the tools use the auxiliary projection, a free drag runs along its depth axis, either
// way.
TEST_F(MeasureToolTest, WithTheAuxiliaryProjectionAFreeDragFollowsItsDepthAxis) {
    gGlobals.useAuxForTools = true;
    gGlobals.auxProjection = kyn::projectionFromTiltTurnSpin(20.0, 30.0, 0.0);
    const hdi::core::Angle depth = gGlobals.auxProjection.zAxisAngle;
    for (const double sign : {1.0, -1.0}) {
        SCOPED_TRACE(sign);
        const host::Vec2 end{200 + sign * 80 * std::cos(depth.asRadians() + 0.3),
                             200 - sign * 80 * std::sin(depth.asRadians() + 0.3)};
        ASSERT_TRUE(app->mouseDown({200, 200}, 0));
        ASSERT_TRUE(app->mouseDrag(end, 0));
        EXPECT_EQ(plugin().measureFace, kyn::kMeasureAux);
        const hdi::core::Angle measured = ArtboardPoint{200, 200}.angleTo(gGlobals.currentPoint);
        EXPECT_NEAR(
            measured.absDifference(sign > 0 ? depth : depth + hdi::core::Angle::pi()).asDegrees(),
            0.0, 1e-9);
        EXPECT_EQ(annotation().rfind("Auxiliary depth " + field("infoAuxDistanceField") + "\n", 0),
                  0u)
            << annotation();
        ASSERT_TRUE(app->mouseUp(end, 0));
    }
}

// With a tilt of exactly 0 the horizontal face is the bottom one, in the panel and the history.
TEST_F(MeasureToolTest, ATiltOfZeroReadsBottom) {
    plugin().setProjectionFromTiltTurn(0.0, 45.0);
    ASSERT_TRUE(drag({100, 100}, {{172, 100}}));
    EXPECT_EQ(field("infoTopLabel"), "Bottom");
    EXPECT_EQ(field("infoTopRadio"), "Bottom");
    EXPECT_NE(plugin().measureHistory.text().find("\nBottom "), std::string::npos);
    plugin().setProjectionFromTiltTurn(30.0, 45.0);
    plugin().updateMeasurementText(false);
    EXPECT_EQ(field("infoTopLabel"), "Top");
}

} // namespace
