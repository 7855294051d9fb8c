/*
 * Exercises the axis scale dialog: each test queues modal answers, opens the dialog as the tool
 * does, then checks the selected rectangle's anchors, the plug-in's stored plane, face and
 * factors, the anchor point global and how many action steps were recorded. The fixture starts the
 * plug-in, makes one document with a selected 60 by 40 rectangle and turns action recording on, so
 * every test starts from that state. Answers must be queued before openDialog, because the dialog
 * takes them from the queue while it runs.
 */
#include "projection/face_transform.h"
#include "projection/plane_turns.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tests/support/art_anchors.h"
#include "tests/support/near.h"
#include "tests/support/plugin_host.h"

#include "host/action_manager.h"
#include "host/served_suites.h"
#include "host/windows.h"
#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/art_path.h"
#include "kit/host_app.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using hdi::core::Art;
using hdi::core::ArtboardPoint;
using kyn::FaceCode;
using kyn::Plugin;
using kyn::test::isNear;
using Step = host::ModalStep;

// Every queued answer and widget lookup is matched on this title, so it has to equal the dialog
// window's caption.
constexpr const char* kTitle = "Scale Art on Axis";

using kyn::test::anchors;

// The plug-in started, one document with one selected rectangle, the host recording actions.
class ScaleDialogTest : public kyn::test::PluginHostTest {
protected:
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(start());
        app->newDocument("t");
        shape = hdi::core::newRectArt(ArtboardPoint{100, 100}, 60, 40);
        shape.select();
        // Recording is on from the start so that an accepted OK can be counted as exactly one step
        // and a refusal as none.
        app->servedSuites().actionManager.recording = true;
    }

    Plugin& plugin() { return *kyn::gPlugin; }

    void answer(Step::Action action, const std::string& widget = "", const std::string& text = "") {
        app->windows().modalSteps.push_back({kTitle, action, widget, text, ""});
    }

    // Opens the dialog as the tool's double click does, answering it with the steps queued.
    void openDialog() {
        // The dialog's plane text and radios are refreshed from the plug-in's state before it is
        // shown, so the checked radio follows currentPlane.
        plugin().updateScaleDialogPlaneText(false);
        plugin().dialogs[Plugin::kDialogScale].show();
    }

    const host::WidgetRecord& widget(const std::string& caption) {
        host::WindowModel& m = app->windows();
        return *m.findWidget(*m.findWindow(kTitle), caption);
    }

    std::size_t recorded() { return app->servedSuites().actionManager.recorded.size(); }

    Art shape;
};

// Each radio scales on its own face; "50" and "50%" both read as a half, and the third radio
// takes the top face even while it reads "Bottom".
TEST_F(ScaleDialogTest, OkScalesOnTheCheckedFaceByTheTypedPercentages) {
    struct Row {
        const char* radio;
        FaceCode face;
        std::int32_t plane;
        double tilt;
    };
    const ArtboardPoint anchor{120, 110};
    const std::vector<ArtboardPoint> start = anchors(shape);
    for (const Row& row :
         {Row{"Left", FaceCode::ProjectLeft, 4, 30}, Row{"Right", FaceCode::ProjectRight, 1, 30},
          Row{"Top", FaceCode::ProjectTopRight, 7, 30},
          Row{"Bottom", FaceCode::ProjectTopRight, 7, -30}}) {
        SCOPED_TRACE(row.radio);
        gGlobals.currentProjection.yInclination = row.tilt;
        // The path is reset to the starting anchors on each row, with both handles on the anchor,
        // so every row scales the same rectangle rather than the previous row's result.
        shape.path().setSegPoints(0, [&] {
            std::vector<hdi::core::ArtboardSegPoint> pts;
            for (const ArtboardPoint p : start) {
                pts.push_back({p, p, p, true});
            }
            return pts;
        }());
        // The plane starts on a different plane than the row expects, so the later currentPlane
        // check shows that the radio click moved it.
        plugin().currentPlane = row.plane == 1 ? 4 : 1;
        gGlobals.anchorPoint = anchor;
        app->servedSuites().actionManager.recorded.clear();
        answer(Step::Action::Click, row.radio);
        answer(Step::Action::Type, "Horizontal scale:", "50");
        answer(Step::Action::Type, "Vertical scale:", "250%");
        answer(Step::Action::Ok);
        openDialog();

        const kyn::ProjectionRecord& r = gGlobals.currentProjection;
        const std::vector<ArtboardPoint> got = anchors(shape);
        for (std::size_t i = 0; i < got.size(); ++i) {
            // The expected anchor is found by flattening each start anchor into the face's flat
            // view about the anchor, scaling it there, then projecting it back. For example, a
            // flat point 20 right of and 10 below the anchor ends up 10 right of and 25 below it.
            const ArtboardPoint flat =
                *kyn::projectPoint(start[i], anchor, *kyn::flattenFaceBeforeTurn(row.face), r);
            const ArtboardPoint scaled =
                anchor + ArtboardPoint{(flat.x - anchor.x) * 0.5, (flat.y - anchor.y) * 2.5};
            EXPECT_TRUE(isNear(got[i], *kyn::projectPoint(scaled, anchor, row.face, r), 1e-9)) << i;
        }
        EXPECT_EQ(plugin().currentPlane, row.plane);
        EXPECT_EQ(plugin().lastFaceCode, row.face);
        EXPECT_DOUBLE_EQ(plugin().lastScaleH, 0.5);
        EXPECT_DOUBLE_EQ(plugin().lastScaleV, 2.5);
        // A successful scale uses the anchor point once and leaves it unset for the next
        // operation.
        EXPECT_TRUE(kyn::isUnset(gGlobals.anchorPoint));
        EXPECT_EQ(recorded(), 1U);
    }
}

// OK with no radio on, an unreadable percentage or a factor of 0 warns and stops: nothing
// scaled or recorded, the anchor and the fields kept.
TEST_F(ScaleDialogTest, RefusedEntriesChangeNothing) {
    struct Row {
        const char* name;
        std::int32_t plane;
        const char* horizontal;
        const char* warning;
    };
    const std::vector<ArtboardPoint> start = anchors(shape);
    const ArtboardPoint anchor{120, 110};
    // Plane 2 is none of the planes 1, 4 and 7 that the radios stand for, so the dialog opens with
    // no radio checked.
    for (const Row& row :
         {Row{"no radio", 2, "50%", "Cannot determine which axis to scale on."},
          Row{"unreadable", 1, "half", "Enter the scale as a percentage other than 0%."},
          Row{"zero", 1, "0%", "Enter the scale as a percentage other than 0%."}}) {
        SCOPED_TRACE(row.name);
        plugin().currentPlane = row.plane;
        gGlobals.anchorPoint = anchor;
        answer(Step::Action::Type, "Horizontal scale:", row.horizontal);
        answer(Step::Action::Ok);
        openDialog();
        ASSERT_FALSE(app->alerts().records().empty());
        EXPECT_EQ(app->alerts().records().back().text, row.warning);
        EXPECT_EQ(anchors(shape), start);
        EXPECT_EQ(recorded(), 0U);
        // A tolerance of 0 requires the refused dialog to leave the anchor exactly as it was.
        EXPECT_TRUE(isNear(gGlobals.anchorPoint, anchor, 0));
        EXPECT_EQ(widget("Horizontal scale:").text, row.horizontal);
    }
}

// The refresh shows the last factors and copy flag; the shared radios and the plane image
// move the plane of all three dialogs.
TEST_F(ScaleDialogTest, RefreshAndTheSharedFaceRadios) {
    plugin().lastScaleH = 0.125;
    plugin().lastScaleV = 3;
    plugin().lastCopyFlag = true;
    plugin().currentPlane = 4;
    plugin().updateScaleDialogPlaneText(false);
    // The stored factors are shown multiplied by 100 with a percent sign: 0.125 becomes "12.5%"
    // and 3 becomes "300%".
    EXPECT_EQ(widget("Horizontal scale:").text, "12.5%");
    EXPECT_EQ(widget("Vertical scale:").text, "300%");
    EXPECT_TRUE(plugin().toolDialogWidgets[Plugin::kDialogScale].copyBox.isChecked());
    EXPECT_TRUE(plugin().toolDialogWidgets[Plugin::kDialogScale].leftRadio.isChecked());

    // The top radio is shared, so one click moves the plane to 7 and switches the radios in all
    // three transform dialogs.
    plugin().transformDialogTopRadio();
    EXPECT_EQ(plugin().currentPlane, 7);
    for (const Plugin::DialogIndex d :
         {Plugin::kDialogScale, Plugin::kDialogRotate, Plugin::kDialogShear}) {
        EXPECT_TRUE(plugin().toolDialogWidgets[d].topRadio.isChecked()) << d;
        EXPECT_FALSE(plugin().toolDialogWidgets[d].leftRadio.isChecked()) << d;
    }
    // Here the plane icon moves plane 7 on to plane 1 and leaves the typed factors as they are.
    plugin().scaleDialogPlaneIconClick();
    EXPECT_EQ(plugin().currentPlane, 1);
    EXPECT_TRUE(plugin().toolDialogWidgets[Plugin::kDialogScale].rightRadio.isChecked());
    EXPECT_EQ(widget("Horizontal scale:").text, "12.5%") << "the plane image keeps the values";
}

} // namespace
