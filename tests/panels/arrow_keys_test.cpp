/*
 * Tests how the arrow keys step the projection panel's fields. The first two tests call the pure
 * helpers directly: the tilt, turn and axis steppers round to whole degrees and hold their limits,
 * and the caption fold gives the acute angle with the horizontal. The fixture tests focus a field,
 * press a key through the test host, and read the committed result from the global current
 * projection. SetUp registers the key watch that the Measure tool's deselect gives up, so one test
 * registers it again. Caption clicks share one double-click timer, which the tests drive with the
 * host's fake clock.
 */
#include "panels/arrow_key_steps.h"
#include "projection/projection_builders.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tests/support/tool_host.h"

#include "host/application.h"
#include "host/widget_driver.h"
#include "kit/current_document.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

using kyn::StepDirection;
// The step helpers take only a direction, so the Left and Right cases below pass kDown and kUp to
// slidTurn.
constexpr auto kUp = StepDirection::Up;
constexpr auto kDown = StepDirection::Down;

// Key codes handed to the test host's pressKey; the tests refer to keys only through these names.
constexpr std::int64_t kUpKey = 300;
constexpr std::int64_t kDownKey = 310;
constexpr std::int64_t kLeftKey = 320;
constexpr std::int64_t kRightKey = 330;

TEST(ProjectionSteps, RoundWholeDegreesAndHoldTheLimits) {
    struct Case {
        const char* what;
        double got;
        double want;
    };
    const Case cases[] = {
        {"tilt up at 88.6", kyn::steppedTilt(88.6, kUp, false), 89},
        {"tilt up at 89", kyn::steppedTilt(89, kUp, false), 89},
        {"tilt shift down at -86", kyn::steppedTilt(-86, kDown, true), -89},
        {"tilt down at 10.5", kyn::steppedTilt(10.5, kDown, false), 10}, // 9.5 away from zero
        {"turn down at 0.4", kyn::steppedTurn(0.4, kDown, false), 0},
        {"turn shift up at 42", kyn::steppedTurn(42, kUp, true), 47},
        {"turn up at 89.7", kyn::steppedTurn(89.7, kUp, false), 90},
        {"turn left at 0.4", kyn::slidTurn(0.4, kDown, false), 0},
        {"turn right at 42.5", kyn::slidTurn(42.5, kUp, false), 43.5},
        {"turn right at 89.5", kyn::slidTurn(89.5, kUp, false), 90},
        {"axis down at 1.2", kyn::steppedAxis(1.2, kDown, false), 1},
        {"axis up at 30.4", kyn::steppedAxis(30.4, kUp, false), 31},
        // From below: the magnitude moves as the key says and the sign stays.
        {"axis up at -30", kyn::steppedAxis(-30, kUp, false), -31},
        {"axis shift down at -30", kyn::steppedAxis(-30, kDown, true), -25},
        {"axis down at -1.2", kyn::steppedAxis(-1.2, kDown, false), -1},
        {"axis down at -0", kyn::steppedAxis(-0.0, kDown, false), 1},
    };
    // An exact comparison is used because every expected result is a whole degree or an exact
    // half; c.what names the case that fails.
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.want) << c.what;
    }
}

// Traces: 150 folds to 180 - 150 = 30; 510 is 150 + 360 and also gives 30; -150 and -210 give 30
// as well. A measure along an axis (0, 90, 180, 270, -90) has no fold and gives nullopt.
TEST(CaptionFold, TakesTheAcuteAngleWithTheHorizontalInEveryQuadrant) {
    struct Case {
        double measured;
        std::optional<double> want;
    };
    const Case cases[] = {
        {150, 30},
        {210, 30},
        {-30, 30},
        {330, 30},
        {45, 45},
        {510, 30},
        {-150, 30},
        {-210, 30},
        {90, std::nullopt},
        {0, std::nullopt},
        {180, std::nullopt},
        {270, std::nullopt},
        {-90, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> got = kyn::foldedAxisAngle(c.measured);
        // This is an ASSERT so that *c.want is only dereferenced when both sides hold a value.
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.measured;
        if (got) {
            EXPECT_NEAR(*got, *c.want, 1e-9) << c.measured;
        }
    }
}

class ArrowKeysTest : public kyn::test::ToolHostTest {
protected:
    // The keys are watched as after start-up; a tool's mouse up or deselect gives them up.
    void SetUp() override {
        ToolHostTest::SetUp();
        // Registers the key watch as start-up would, so each test begins with the keys watched.
        plugin().registerArrowKeys();
    }
    void focus(hdi::core::TextField& field) { field.setFocus(); }
    // Modifiers are set for this one press and then cleared, so a later press without them is not
    // read as shifted.
    void press(std::int64_t key, int modifiers = 0) {
        app->setModifierKeys(modifiers);
        app->pressKey(key);
        app->setModifierKeys(0);
    }
    // Reads the plug-in's global record, so a step shows here only once the field has committed it
    // to the projection.
    const kyn::ProjectionRecord& projection() { return gGlobals.currentProjection; }
};

// The host's own number and length formatting, so these run with the plug-in started.
TEST_F(ArrowKeysTest, TransformationAmountsWrapAndLengthsStepInTheRulerUnits) {
    using kyn::steppedLength;
    using kyn::steppedRotation;
    // Rotation strings wrap: 355 Shift Up gives 5°, which means a step of 10 taken modulo 360;
    // -355 Shift Down gives 355°. Empty text reads as 0, fractions are kept, and text that is not
    // a number gives nullopt.
    EXPECT_EQ(steppedRotation("355", kUp, true), "5\u00b0");
    EXPECT_EQ(steppedRotation("-355\u00b0", kDown, true), "355\u00b0");
    EXPECT_EQ(steppedRotation("", kUp, false), "1\u00b0");
    EXPECT_EQ(steppedRotation("12.5", kDown, false), "11.5\u00b0");
    EXPECT_EQ(steppedRotation("abc", kUp, false), std::nullopt);

    // In inches a step is 1/8 in and a Shift step is 1 in. In millimetres the steps are 1 mm and
    // 10 mm, so 5 Shift Down gives -5. Empty text starts from 0.
    constexpr int kInches = hdi::core::kRulerInches;
    constexpr int kMillimetres = hdi::core::kRulerMillimeters;
    EXPECT_EQ(steppedLength("1 in", kUp, false, kInches), "1.125 in");
    EXPECT_EQ(steppedLength("1", kUp, true, kInches), "2 in");
    EXPECT_EQ(steppedLength("", kDown, false, kInches), "-0.125 in");
    EXPECT_EQ(steppedLength("5 mm", kUp, false, kMillimetres), "6 mm");
    EXPECT_EQ(steppedLength("5", kDown, true, kMillimetres), "-5 mm");
    // A typed unit is read as such and the result comes back in the ruler units.
    EXPECT_EQ(steppedLength("1 in", kUp, false, kMillimetres), "26.4 mm");
    EXPECT_EQ(steppedLength("7 pt", kUp, true, hdi::core::kRulerPoints), "17 pt");
    EXPECT_EQ(steppedLength("many", kUp, false, kInches), std::nullopt);
}

TEST_F(ArrowKeysTest, TiltAndTurnFieldsStepTheProjection) {
    // Up from 88.6 reaches 89, and a second Up stays at the tilt limit of 89.
    plugin().setProjectionFromTiltTurn(88.6, 30);
    focus(plugin().projTiltField);
    press(kUpKey);
    EXPECT_EQ(projection().tilt, 89);
    press(kUpKey);
    EXPECT_EQ(projection().tilt, 89);
    // The projection is replaced while the tilt field keeps focus, so the next press steps from
    // -86. The field's text is refreshed with the degree sign.
    plugin().setProjectionFromTiltTurn(-86, 30);
    press(kDownKey, host::kShiftKey);
    EXPECT_EQ(projection().tilt, -89);
    EXPECT_EQ(plugin().projTiltField.text(), "-89\u00b0");
    // Left and Right leave the tilt alone.
    press(kRightKey);
    EXPECT_NEAR(projection().turn, 30, 1e-9);

    focus(plugin().projTurnField);
    // The turn field steps from the projection record's value, set here after focus, and not from
    // any earlier text.
    plugin().setProjectionFromTiltTurn(20, 0.4);
    press(kLeftKey);
    EXPECT_EQ(projection().turn, 0);
    plugin().setProjectionFromTiltTurn(20, 0.4);
    press(kDownKey);
    EXPECT_EQ(projection().turn, 0);
    plugin().setProjectionFromTiltTurn(20, 42.5);
    press(kRightKey);
    EXPECT_EQ(projection().turn, 43.5);
    plugin().setProjectionFromTiltTurn(20, 42);
    press(kUpKey, host::kShiftKey);
    EXPECT_EQ(projection().turn, 47);
    // Stepping the turn leaves the tilt as it was.
    EXPECT_EQ(projection().tilt, 20);
}

TEST_F(ArrowKeysTest, AFieldThatWasUsedWatchesTheKeys) {
    plugin().panels[kyn::Plugin::kProjPanel].show();
    // With the watch removed, the Up press below is ignored and the tilt stays at 20.
    plugin().unregisterArrowKeys();
    plugin().setProjectionFromTiltTurn(20, 30);
    focus(plugin().projTiltField);
    press(kUpKey);
    EXPECT_EQ(projection().tilt, 20);
    std::string error;
    // Typing into the field through the widget driver commits 25 and makes the field watch the
    // keys again, so Up then gives 26.
    ASSERT_TRUE(host::WidgetDriver(*app).type(*app->windows().widget(plugin().projTiltField.id()),
                                              "25", error))
        << error;
    focus(plugin().projTiltField);
    press(kUpKey);
    EXPECT_EQ(projection().tilt, 26);
}

TEST_F(ArrowKeysTest, AxisFieldsStepTheMagnitudeAndKeepTheViewFromBelow) {
    plugin().setProjectionFromAxisAngles(1.2, 30);
    focus(plugin().projLeftAxisField);
    press(kDownKey);
    // The field shows 1.2 and Down steps it to 1. The stored X axis angle reads -1 degrees, and
    // the positive tilt shows the view is still from above.
    EXPECT_NEAR(projection().xAxisAngle.asDegrees(), -1.0, 1e-6);
    EXPECT_GT(projection().tilt, 0.0);

    plugin().setProjectionFromAxisAngles(30, 20);
    focus(plugin().projRightAxisField);
    // Shift Up widens the right axis from 20 to 25.
    press(kUpKey, host::kShiftKey);
    EXPECT_NEAR(projection().zAxisAngle.asDegrees(), 25.0, 1e-6);

    // The same pair seen from below: Up still widens the axis and the view stays below.
    const kyn::ProjectionRecord above = kyn::projectionRecordFromAxes(30, 20);
    // Negating the tilt gives the same axis pair seen from below, which the right field shows as
    // -20°.
    plugin().setProjectionFromTiltTurn(-above.tilt, above.turn);
    ASSERT_EQ(plugin().projRightAxisField.text(), "-20\u00b0");
    press(kUpKey);
    EXPECT_LT(projection().tilt, 0.0);
    // Only the magnitude is compared, because the view from below carries the sign.
    EXPECT_NEAR(std::fabs(projection().zAxisAngle.asDegrees()), 21.0, 1e-6);
    focus(plugin().projLeftAxisField);
    press(kDownKey);
    EXPECT_LT(projection().tilt, 0.0);
    EXPECT_NEAR(std::fabs(projection().xAxisAngle.asDegrees()), 29.0, 1e-6);
}

// While the Measure tool is selected, Up, Down, Left and Right set the face to 2, 0, 1 and 3, and
// the projection does not change at all.
TEST_F(ArrowKeysTest, WithTheMeasureToolTheKeysChooseItsFaceOnly) {
    ASSERT_TRUE(selectTool(kyn::Plugin::kMeasureTool));
    const kyn::ProjectionRecord before = projection();
    const std::pair<std::int64_t, std::int32_t> keys[] = {
        {kUpKey, 2}, {kDownKey, 0}, {kLeftKey, 1}, {kRightKey, 3}};
    for (const auto& [key, face] : keys) {
        press(key);
        EXPECT_EQ(plugin().measureFace, face) << key;
    }
    EXPECT_EQ(projection(), before);

    // Another tool keeps the face; the focused field still steps.
    ASSERT_TRUE(selectTool(kyn::Plugin::kLineTool));
    plugin().registerArrowKeys(); // the Measure tool's deselect gave them up
    focus(plugin().projTurnField);
    const double turn = projection().turn;
    press(kUpKey);
    // The face stays 3, from the last Right press made under the Measure tool.
    EXPECT_EQ(plugin().measureFace, 3);
    // The turn field rounds to a whole degree and then adds 1.
    EXPECT_EQ(projection().turn, std::round(turn) + 1);
}

TEST_F(ArrowKeysTest, CaptionsSelectOnOneClickAndFillOnTwoWithinTheirTime) {
    kyn::Plugin& p = plugin();
    const kyn::ProjectionRecord before = projection();
    hdi::core::TextField& field = p.projLeftAxisField;
    const std::string shown = field.text();
    // A gap of one second puts any earlier caption click out of time, so this click counts as a
    // single click.
    app->advanceClock(1.0);
    p.fillFromCaption(field, "150\u00b0", true);
    EXPECT_EQ(field.text(), shown);
    host::WidgetRecord* record = app->windows().widget(field.id());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->selectionStart, 0);
    // A single click leaves the text alone and selects from 0 with length 64.
    EXPECT_EQ(record->selectionLength, 64);

    app->advanceClock(0.25);
    p.fillFromCaption(field, "150\u00b0", true);
    // The second click, 0.25 s later, counts as a double click and fills the field with the fold
    // of 150, which is 30°.
    EXPECT_EQ(field.text(), "30\u00b0");
    // The time is shared: a click on the other caption soon after is a double click there.
    app->advanceClock(0.1);
    p.fillFromCaption(p.projRightAxisField, "210", true);
    EXPECT_EQ(p.projRightAxisField.text(), "30\u00b0");
    // Along an axis, or with nothing measured, the field stays.
    app->advanceClock(0.1);
    p.fillFromCaption(field, "90", true);
    EXPECT_EQ(field.text(), "30\u00b0");
    app->advanceClock(0.1);
    p.fillFromCaption(field, "", true);
    EXPECT_EQ(field.text(), "30\u00b0");
    // Too slow: a single click again.
    app->advanceClock(0.31);
    // After a 0.31 s gap this is a single click again, so 45 is not filled in.
    p.fillFromCaption(field, "45", true);
    EXPECT_EQ(field.text(), "30\u00b0");
    // Distances are copied as they are.
    app->advanceClock(0.1);
    // Passing false marks a distance: it is copied as written, with its unit and without folding.
    p.fillFromCaption(field, "3.5 in", false);
    EXPECT_EQ(field.text(), "3.5 in");
    // Nothing was committed.
    EXPECT_EQ(projection(), before);
}

TEST_F(ArrowKeysTest, DoubleClickedAxisCaptionsFillFromTheInformationPanel) {
    plugin().panels[kyn::Plugin::kProjPanel].show();
    host::WindowRecord* panel = app->windows().findWindow("Kynetra Projection");
    ASSERT_NE(panel, nullptr);
    const auto doubleClick = [&](const char* caption) {
        // Each double click is spaced a second after the last, so it never pairs with an earlier
        // click.
        app->advanceClock(1.0);
        std::string error;
        EXPECT_TRUE(host::WidgetDriver(*app).doubleClick(
            *app->windows().findWidget(*panel, caption), error))
            << error;
    };
    // An empty Information panel changes nothing.
    plugin().infoAngleFields[kyn::kMeasureOrtho].setText("");
    const std::string shown = plugin().projLeftAxisField.text();
    doubleClick("leftAxisCaption");
    EXPECT_EQ(plugin().projLeftAxisField.text(), shown);

    // The ortho angle in the Information panel is the measured value, so 150° folds to 30° and
    // 210° also gives 30°.
    plugin().infoAngleFields[kyn::kMeasureOrtho].setText("150°");
    doubleClick("leftAxisCaption");
    EXPECT_EQ(plugin().projLeftAxisField.text(), "30°");
    plugin().infoAngleFields[kyn::kMeasureOrtho].setText("210°");
    doubleClick("rightAxisCaption");
    EXPECT_EQ(plugin().projRightAxisField.text(), "30°");
}

} // namespace
