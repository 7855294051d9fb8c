/*
 * Checks the scale, rotate and shear tools and the rotate and shear dialogs against a separate
 * recomputation of where every anchor should end up. The fixture makes one selected rectangle,
 * keeps its first anchors in start and turns on the action manager's recording.
 * expectChangedInPlane flattens each starting anchor onto the plane's face about the anchor with
 * projectPoint, applies the expected flat change, projects the result back and compares it with
 * the live path. flattenFaceOf and applyFaceOf choose that pair of face codes from the plane and
 * the tilt. Dialog tests queue scripted answers before showing the dialog, and every accepted
 * change must record exactly one action.
 */
#include "projection/face_transform.h"
#include "projection/numeric_entry.h"
#include "projection/plane_turns.h"
#include "projection/projection_builders.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "tests/support/flat_transforms.h"
#include "tests/support/near.h"
#include "tests/support/tool_host.h"
#include "tools/anchor_tool.h"

#include "host/action_manager.h"
#include "host/alerts.h"
#include "host/application.h"
#include "host/served_suites.h"
#include "host/windows.h"
#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/art_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

using hdi::core::Art;
using hdi::core::ArtboardPoint;
using host::Vec2;
using kyn::FaceCode;
using kyn::Plugin;
using kyn::test::isNear;
using Step = host::ModalStep;

// Tolerance for comparing the tools' anchors with the recomputed ones; it allows floating-point
// rounding and nothing more.
constexpr double kExact = 1e-9;

// The y difference is negated, so a point above on the artboard (smaller y) reads 90 and a point
// to the right reads 0. For example, (100, 100) to (100, 90) gives 90 degrees.
double directionDegrees(ArtboardPoint from, ArtboardPoint to) {
    return std::atan2(-(to.y - from.y), to.x - from.x) * 180.0 / std::numbers::pi;
}

ArtboardPoint toPoint(Vec2 v) {
    return {v.x, v.y};
}

// Collects only the anchor positions, without handles, of the whole path starting at segment 0.
std::vector<ArtboardPoint> anchorsOf(const Art& art) {
    std::vector<ArtboardPoint> out;
    for (const auto& s : art.path().segPointsRange(0, art.path().segPointCount())) {
        out.push_back(s.p);
    }
    return out;
}

// The plane's faces written out: flattened into 4, 3, 2 or 6, drawn on 10, 9, 8 or 12.
FaceCode flattenFaceOf(std::int32_t plane, double tilt) {
    // Only planes 1 and 4 have codes of their own. Any other plane, 7 included, is chosen by the
    // sign of the tilt: 7 at tilt -30 flattens with FlattenBottomRight, and at 30 with
    // FlattenTopRight.
    return plane == 1   ? FaceCode::FlattenRight
           : plane == 4 ? FaceCode::FlattenLeft
           : tilt < 0   ? FaceCode::FlattenBottomRight
                        : FaceCode::FlattenTopRight;
}

// Must stay paired case for case with flattenFaceOf, because expectChangedInPlane undoes one
// projection with the other.
FaceCode applyFaceOf(std::int32_t plane, double tilt) {
    return plane == 1   ? FaceCode::ProjectRight
           : plane == 4 ? FaceCode::ProjectLeft
           : tilt < 0   ? FaceCode::ProjectBottomRight
                        : FaceCode::ProjectTopRight;
}

// The plug-in started with one document holding one selected rectangle, the host recording.
class TransformToolsTest : public kyn::test::ToolHostTest {
protected:
    void SetUp() override {
        ToolHostTest::SetUp();
        // A rectangle made by newRectArt at (100, 100) with sizes 60 and 40, selected so that the
        // tools and dialogs act on it.
        shape = hdi::core::newRectArt(ArtboardPoint{100, 100}, 60, 40);
        shape.select();
        // The anchors before any change. Cases reset the path to these points and compare against
        // them.
        start = anchorsOf(shape);
        // Recording is on so that each test can count the actions a change records.
        actions().recording = true;
    }

    host::ActionManagerSuiteImpl& actions() { return app->servedSuites().actionManager; }

    void answer(const char* title, Step::Action action, const std::string& widget = "",
                const std::string& text = "") {
        // Appends one scripted answer for the modal window with this title; answers are queued in
        // order and must be in place before the dialog is shown.
        app->windows().modalSteps.push_back({title, action, widget, text, ""});
    }

    // Every anchor of the rectangle, as the flat-view change f maps it in the plane.
    void expectChangedInPlane(std::int32_t plane, ArtboardPoint anchor,
                              const std::function<ArtboardPoint(ArtboardPoint)>& f) {
        const kyn::ProjectionRecord& p = gGlobals.currentProjection;
        const double tilt = p.yInclination;
        const std::vector<ArtboardPoint> got = anchorsOf(shape);
        ASSERT_EQ(got.size(), start.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            // Flattening and applying both happen about the same anchor, so f only has to describe
            // the change as seen in the flat view.
            const ArtboardPoint flat =
                *kyn::projectPoint(start[i], anchor, flattenFaceOf(plane, tilt), p);
            const ArtboardPoint want =
                *kyn::projectPoint(f(flat), anchor, applyFaceOf(plane, tilt), p);
            EXPECT_TRUE(isNear(got[i], want, kExact)) << "point " << i;
        }
    }

    Art shape;
    std::vector<ArtboardPoint> start;
};

// A click places the anchor; a drag then changes the selection in the plane's flat view about
// it: scaled by the ratios of the distances from the anchor, turned by the change of direction
// seen from it, or sheared along the face's horizontal or vertical. Each plane, seen from above
// and from below.
TEST_F(TransformToolsTest, DragsChangeTheSelectionInThePlaneAboutTheClickedAnchor) {
    enum class Kind { Scale, Rotate, Shear };
    const Vec2 anchor{300, 300};
    const Vec2 press{350, 262};
    for (const double tilt : {35.26439, -30.0}) {
        for (const Kind kind : {Kind::Scale, Kind::Rotate, Kind::Shear}) {
            for (const std::int32_t plane : {1, 4, 7}) {
                SCOPED_TRACE(std::to_string(tilt) + " tool " + std::to_string(int(kind)) +
                             " plane " + std::to_string(plane));
                gGlobals.currentProjection = kyn::projectionFromTiltTurnSpin(tilt, 45, 0);
                const kyn::ProjectionRecord& p = gGlobals.currentProjection;
                // Every path point is reset to a corner taken from start, so each case begins from
                // the same rectangle whatever the previous case did to it.
                shape.path().setSegPoints(0, [&] {
                    std::vector<hdi::core::ArtboardSegPoint> pts;
                    for (const ArtboardPoint q : start) {
                        pts.push_back({q, q, q, true});
                    }
                    return pts;
                }());
                const Plugin::ToolIndex tool = kind == Kind::Scale    ? Plugin::kScaleTool
                                               : kind == Kind::Rotate ? Plugin::kRotateTool
                                                                      : Plugin::kShearTool;
                ASSERT_TRUE(selectTool(tool));
                plugin().currentPlane = plane;
                // One second after the previous case's click, so this click is not taken as a
                // double click, which needs a gap under a third of a second.
                app->advanceClock(1.0);
                ASSERT_TRUE(click(anchor));
                // The click has to set gGlobals.anchorPoint exactly to the clicked point.
                ASSERT_TRUE(isNear(gGlobals.anchorPoint, toPoint(anchor), 0));
                // The shear drag runs along an axis of the plane (the vertical one, or X on the
                // horizontal plane), so that holding it to the nearest axis changes nothing.
                const hdi::core::Angle x = p.xAxisAngle;
                // On plane 7 the drag runs 70 units along the projection's x-axis angle, with y
                // negated because the artboard's y grows down; on the other planes it runs 70
                // straight up.
                const Vec2 along =
                    plane == 7 ? Vec2{70 * std::cos(x.asRadians()), -70 * std::sin(x.asRadians())}
                               : Vec2{0, -70};
                const Vec2 to = kind == Kind::Shear ? Vec2{press.x + along.x, press.y + along.y}
                                                    : Vec2{392, 221};
                // The drag presses at (350, 262), passes (370, 240) and releases at to; the
                // expectations use only the press and release points.
                ASSERT_TRUE(drag(press, {{370, 240}, to}));

                const ArtboardPoint a = toPoint(anchor);
                const FaceCode flatten = flattenFaceOf(plane, tilt);
                // The press and release are flattened the same way as the shape, so the expected
                // change is worked out in the flat view about the anchor.
                const ArtboardPoint s = *kyn::projectPoint(toPoint(press), a, flatten, p);
                const ArtboardPoint c = *kyn::projectPoint(toPoint(to), a, flatten, p);
                switch (kind) {
                case Kind::Scale: {
                    // Each factor is the ratio of the release's distance from the anchor to the
                    // press's distance along one axis of the flat view.
                    const double h = std::fabs(c.x - a.x) / std::fabs(s.x - a.x);
                    const double v = std::fabs(c.y - a.y) / std::fabs(s.y - a.y);
                    expectChangedInPlane(plane, a, [&](ArtboardPoint q) {
                        return ArtboardPoint{a.x + (q.x - a.x) * h, a.y + (q.y - a.y) * v};
                    });
                    break;
                }
                case Kind::Rotate: {
                    // The turn is the change of direction seen from the anchor. A flat press at 0
                    // degrees and a release at 30 degrees expect every anchor turned by 30 degrees
                    // about the anchor.
                    const double turn = directionDegrees(a, c) - directionDegrees(a, s);
                    expectChangedInPlane(plane, a, [&](ArtboardPoint q) {
                        return kyn::test::turnedDirectly(q, turn, a);
                    });
                    break;
                }
                case Kind::Shear: {
                    // The larger flat component of the drag picks the axis; the drag is then held
                    // to that axis while keeping its full length d.
                    const bool vertical = std::fabs(c.y - s.y) > std::fabs(c.x - s.x);
                    const double d = std::hypot(c.x - s.x, c.y - s.y);
                    const ArtboardPoint held =
                        vertical ? ArtboardPoint{s.x, s.y + std::copysign(d, c.y - s.y)}
                                 : ArtboardPoint{s.x + std::copysign(d, c.x - s.x), s.y};
                    // The foot is the start's foot on the anchor's horizontal line (for a
                    // horizontal shear) or its vertical line. The amount is the turn from the
                    // start to the held point as seen from that foot.
                    const ArtboardPoint foot =
                        vertical ? ArtboardPoint{a.x, s.y} : ArtboardPoint{s.x, a.y};
                    double amount = directionDegrees(foot, s) - directionDegrees(foot, held);
                    // Folds the turn into -90..90 by half turns; 135, for example, becomes -45.
                    while (amount > 90) {
                        amount -= 180;
                    }
                    while (amount < -90) {
                        amount += 180;
                    }
                    // The axis is 0 for a horizontal shear and 270 for a vertical one, and the
                    // plug-in must keep it in lastShearAxisAngle.
                    const double axis = vertical ? 270 : 0;
                    expectChangedInPlane(plane, a, [&](ArtboardPoint q) {
                        return kyn::test::shearedDirectly(q, amount, axis, a);
                    });
                    EXPECT_DOUBLE_EQ(plugin().lastShearAxisAngle, axis);
                    break;
                }
                }
                // One recorded action per drag. The list is cleared so that the next case counts
                // from zero.
                EXPECT_EQ(actions().recorded.size(), 1U);
                actions().recorded.clear();
            }
        }
    }
}

// Shift rounds to multiples of 15 degrees, halves away from zero.
TEST(AnchorToolSteps, ShiftRoundsToFifteenDegrees) {
    // -200 / 15 is -13.33, so it rounds to -13 steps, which is -195. -7.5 is exactly half a step
    // and goes away from zero to -15.
    const std::pair<double, double> rows[] = {{22.4, 15}, {22.6, 30}, {-7.5, -15}, {7.5, 15},
                                              {52.4, 45}, {52.6, 60}, {-200, -195}};
    for (const auto& [degrees, want] : rows) {
        EXPECT_DOUBLE_EQ(kyn::roundToFifteen(degrees), want) << degrees;
    }
}

// A flat drag mostly across shears along 0 degrees about the start's foot on the anchor's
// horizontal; mostly up or down along 270 degrees about its foot on the anchor's vertical.
TEST(AnchorToolSteps, ShearDragPicksTheAxisAndTheTurnSeenFromTheFoot) {
    struct Row {
        const char* name;
        ArtboardPoint start;
        ArtboardPoint current;
        double amount;
        double axis;
    };
    const ArtboardPoint anchor{100, 100};
    // First row traced: the foot is (100, 100). The start (100, 90) lies at 90 degrees from it and
    // the current point (110, 90) at 45, giving 45 about axis 0. In the last row the current point
    // is held to (100 + hypot(10, 3), 90), so the amount is 90 minus atan2(10, 10.4403) in
    // degrees.
    const Row rows[] = {
        {"10 right from 10 above", {100, 90}, {110, 90}, 45, 0},
        {"10 left from 10 above", {100, 90}, {90, 90}, -45, 0},
        {"10 up from 10 right", {110, 100}, {110, 90}, -45, 270},
        {"10 down from 10 right", {110, 100}, {110, 110}, 45, 270},
        {"held to the horizontal",
         {100, 90},
         {110, 93},
         std::atan2(10.44030650891055, 10) * 180 / std::numbers::pi,
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const kyn::ShearDragStep step = kyn::shearDragStep(anchor, row.start, row.current);
        EXPECT_NEAR(step.amount, row.amount, 1e-9);
        EXPECT_DOUBLE_EQ(step.axis, row.axis);
    }
}

// With Shift a drag that turns the direction from the anchor by 22.4 degrees in the flat view
// turns by 15; the caption is written fresh at every step.
TEST_F(TransformToolsTest, RotateDragWithShiftTurnsByWholeStepsAndCaptionsEachStepAfresh) {
    const ArtboardPoint a{300, 300};
    const kyn::ProjectionRecord& p = gGlobals.currentProjection;
    // Turns the flat point (380, 300) about the anchor and projects it with ProjectRight. A drag
    // between two such cursors therefore turns by exactly the given flat degrees on plane 1.
    const auto cursorTurnedBy = [&](double degrees) {
        const ArtboardPoint flat = kyn::test::turnedDirectly({380, 300}, degrees, a);
        const ArtboardPoint page = *kyn::projectPoint(flat, a, FaceCode::ProjectRight, p);
        return Vec2{page.x, page.y};
    };
    const Vec2 press = cursorTurnedBy(0);
    for (const auto& [turn, want] :
         std::vector<std::pair<double, double>>{{22.4, 15}, {22.6, 30}, {-7.5, -15}}) {
        SCOPED_TRACE(turn);
        ASSERT_TRUE(selectTool(Plugin::kRotateTool));
        plugin().currentPlane = 1;
        // Set directly, without a click, so the only mouse events are those of the drag.
        gGlobals.anchorPoint = a;
        ASSERT_TRUE(app->mouseDown(press, host::kShiftKey));
        // The half-way step draws a caption of its own first. The last step's draw list must hold
        // only the last caption.
        ASSERT_TRUE(app->mouseDrag(cursorTurnedBy(turn / 2), host::kShiftKey));
        ASSERT_TRUE(app->mouseDrag(cursorTurnedBy(turn), host::kShiftKey));
        std::string drawn;
        for (const host::DrawRecord& r : app->lastDrawList()) {
            if (r.primitive == host::DrawPrimitive::Text) {
                drawn += r.text;
            }
        }
        // The caption of this step alone, then the drag option letters.
        EXPECT_TRUE(drawn.starts_with("Rotating " + kyn::formatAngle(want, 5, 0.0001))) << drawn;
        // An rfind of 0 means "Rotating" appears once, at the start, so no earlier step's caption
        // is left in the list.
        EXPECT_EQ(drawn.rfind("Rotating"), 0U) << drawn;
        ASSERT_TRUE(app->mouseUp(cursorTurnedBy(turn), host::kShiftKey));
        // The stored angle is the rounded one; a 22.4 degree drag is stored as 15.
        EXPECT_DOUBLE_EQ(plugin().lastRotateAngle, want);
    }
}

// The rotate and shear dialogs turn and shear on the checked face by the typed degrees and
// record the step; the rotate dialog's OK lets the anchor go, the shear dialog's keeps it.
TEST_F(TransformToolsTest, RotateAndShearDialogsChangeTheSelectionOnTheCheckedFace) {
    struct Row {
        const char* title;
        const char* radio;
        std::int32_t plane;
        double tilt;
    };
    const ArtboardPoint anchor{120, 110};
    for (const bool shear : {false, true}) {
        for (const Row& row : {Row{"Left", "Left", 4, 30}, Row{"Right", "Right", 1, 30},
                               Row{"Bottom", "Bottom", 7, -30}}) {
            SCOPED_TRACE(std::string(shear ? "shear " : "rotate ") + row.title);
            gGlobals.currentProjection = kyn::projectionFromTiltTurnSpin(row.tilt, 45, 0);
            shape.path().setSegPoints(0, [&] {
                std::vector<hdi::core::ArtboardSegPoint> pts;
                for (const ArtboardPoint q : start) {
                    pts.push_back({q, q, q, true});
                }
                return pts;
            }());
            // The current plane is always different from the row's plane, so the result shows that
            // the dialog works on the checked radio, not on currentPlane.
            plugin().currentPlane = row.plane == 1 ? 4 : 1;
            gGlobals.anchorPoint = anchor;
            // Cleared so that the one action expected below belongs to this row.
            actions().recorded.clear();
            const char* title = shear ? "Shear Art on Axis" : "Rotate Art on Axis";
            // Answers go in the dialog's order: the radio first, then the typed fields, then OK.
            answer(title, Step::Action::Click, row.radio);
            if (shear) {
                answer(title, Step::Action::Type, "Shear amount:", "30");
                answer(title, Step::Action::Type, "Shear axis:", "270\xC2\xB0");
            } else {
                answer(title, Step::Action::Type, "Rotation angle:", "-40\xC2\xB0");
            }
            answer(title, Step::Action::Ok);
            if (shear) {
                plugin().updateShearDialogPlaneText(false);
                plugin().dialogs[Plugin::kDialogShear].show();
            } else {
                plugin().updateRotateDialogPlaneText(false);
                plugin().dialogs[Plugin::kDialogRotate].show();
            }
            // The face the dialog works on is the top face even while its radio reads "Bottom".
            const std::int32_t facePlane = row.plane;
            // For the Bottom row the expected faces use tilt 30, so plane 7 gets the top-right
            // codes.
            const double faceTilt = row.plane == 7 ? 30 : row.tilt;
            const kyn::ProjectionRecord& p = gGlobals.currentProjection;
            const std::vector<ArtboardPoint> got = anchorsOf(shape);
            for (std::size_t i = 0; i < got.size(); ++i) {
                const ArtboardPoint flat =
                    *kyn::projectPoint(start[i], anchor, flattenFaceOf(facePlane, faceTilt), p);
                // The expected flat change is a 30 degree shear about axis 270, or a -40 degree
                // turn, both about the anchor.
                const ArtboardPoint changed =
                    shear ? kyn::test::shearedDirectly(flat, 30, 270, anchor)
                          : kyn::test::turnedDirectly(flat, -40, anchor);
                EXPECT_TRUE(
                    isNear(got[i],
                           *kyn::projectPoint(changed, anchor, applyFaceOf(facePlane, faceTilt), p),
                           kExact))
                    << i;
            }
            EXPECT_EQ(actions().recorded.size(), 1U);
            // After OK the rotate dialog leaves the anchor unset, while the shear dialog keeps it
            // set.
            EXPECT_EQ(kyn::isUnset(gGlobals.anchorPoint), !shear);
        }
    }
}

// No face radio on, an unreadable angle or a shear amount at or beyond 90 degrees stops OK
// after its message: nothing changed or recorded, the anchor and the fields kept.
TEST_F(TransformToolsTest, RotateAndShearDialogsRefuseWhatTheyCannotDo) {
    struct Row {
        const char* name;
        const char* title;
        std::int32_t plane;
        const char* field;
        const char* text;
        const char* message;
    };
    // Plane 10 is the case with no face radio on; every other row uses plane 1, so only the typed
    // text fails. Both 90 and -90 are refused, and an unreadable amount gets the same range
    // message.
    const Row rows[] = {
        {"rotate, no radio", "Rotate Art on Axis", 10, "Rotation angle:", "30",
         "Cannot determine which axis to rotate on."},
        {"rotate, unreadable", "Rotate Art on Axis", 1, "Rotation angle:", "steep",
         "Cannot determine an angle to rotate by."},
        {"shear, no radio", "Shear Art on Axis", 10, "Shear amount:", "30",
         "Cannot determine which axis to shear on."},
        {"shear, 90", "Shear Art on Axis", 1, "Shear amount:", "90",
         "Shear Amout must be between -90 and 90."},
        {"shear, -90", "Shear Art on Axis", 1, "Shear amount:", "-90",
         "Shear Amout must be between -90 and 90."},
        {"shear, unreadable amount", "Shear Art on Axis", 1, "Shear amount:", "lots",
         "Shear Amout must be between -90 and 90."},
        {"shear, unreadable axis", "Shear Art on Axis", 1, "Shear axis:", "up",
         "Cannot determine an angle for the shear axis."},
    };
    const ArtboardPoint anchor{120, 110};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const bool shear = std::string(row.title) == "Shear Art on Axis";
        plugin().currentPlane = row.plane;
        gGlobals.anchorPoint = anchor;
        actions().recorded.clear();
        // Axis rows first type a valid amount, so the refusal can only come from the axis field.
        if (std::string(row.field) == "Shear axis:") {
            answer(row.title, Step::Action::Type, "Shear amount:", "30");
        }
        answer(row.title, Step::Action::Type, row.field, row.text);
        answer(row.title, Step::Action::Ok);
        if (shear) {
            plugin().updateShearDialogPlaneText(true);
            plugin().dialogs[Plugin::kDialogShear].show();
        } else {
            plugin().updateRotateDialogPlaneText(true);
            plugin().dialogs[Plugin::kDialogRotate].show();
        }
        // Each refusal must raise an alert with the row's exact message, while the shape, the
        // recording and the anchor stay as they were.
        ASSERT_FALSE(app->alerts().records().empty());
        EXPECT_EQ(app->alerts().records().back().text, row.message);
        EXPECT_EQ(anchorsOf(shape), start);
        EXPECT_TRUE(actions().recorded.empty());
        EXPECT_TRUE(isNear(gGlobals.anchorPoint, anchor, 0));
        host::WindowModel& m = app->windows();
        // The field still holds the refused text, so OK leaves what was typed in place.
        EXPECT_EQ(m.findWidget(*m.findWindow(row.title), row.field)->text, row.text);
    }
    // Just inside the range is a shear.
    plugin().currentPlane = 1;
    // 89.9 with axis 0 on plane 1 is accepted: the shape changes and one action is recorded.
    answer("Shear Art on Axis", Step::Action::Type, "Shear amount:", "89.9");
    answer("Shear Art on Axis", Step::Action::Type, "Shear axis:", "0");
    answer("Shear Art on Axis", Step::Action::Ok);
    plugin().updateShearDialogPlaneText(true);
    plugin().dialogs[Plugin::kDialogShear].show();
    EXPECT_NE(anchorsOf(shape), start);
    EXPECT_EQ(actions().recorded.size(), 1U);
}

} // namespace
