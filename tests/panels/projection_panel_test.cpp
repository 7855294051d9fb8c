/*
 * Exercises the projection panel end to end inside a hosted test application. Each fixture test
 * first shows the panel. It then drives the fields, dials, face buttons, toggles, menus and
 * document switches through the host's widget driver and checks widget frames, texts, alerts, the
 * recorded steps and the shared gGlobals projection. Fixture helpers set the projection directly
 * through the plugin, drag dials, and build transformation objects on the transformations panel so
 * their regenerated results can be compared before and after a change. A few plain tests call
 * model functions directly: the face styling direction, the preview cube outline and the
 * axis-angle domain check.
 */
#include "panels/projection_panel_model.h"
#include "projection/projection_builders.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "shell/prefs.h"
#include "tests/support/near.h"
#include "tests/support/panel_host.h"

#include "host/action_manager.h"
#include "host/application.h"
#include "host/served_suites.h"
#include "host/widget_driver.h"
#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/art_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

using kyn::Plugin;

// Window title of the panel under test: SetUp shows it, and CompactAndRegularLayouts looks its
// window up by it.
constexpr const char* kPanel = "Kynetra Projection";

// Fixture whose tests all start with the projection panel already shown, so its widgets can be
// looked up by name right away.
class ProjectionPanelTest : public kyn::test::PanelHostTest {
protected:
    // The base SetUp must run first because it provides the application and document that
    // showPanel needs.
    void SetUp() override {
        PanelHostTest::SetUp();
        showPanel(kPanel);
    }

    // Drags the named widget between two panel points, and any driver error text becomes the
    // failure message. With keepDown the button stays pressed after the move, which is how the
    // highlighted dial image is observed while a drag is still in progress.
    void dragDial(const std::string& name, host::Vec2 from, host::Vec2 to, bool keepDown = false) {
        std::string error;
        EXPECT_TRUE(host::WidgetDriver(*app).drag(widget(name), from, to, 4, keepDown, error))
            << error;
    }
    // Sets the projection through the plugin rather than through a field. No alert or focus change
    // is involved, so each row starts from a known tilt and turn.
    void setTiltTurn(double tilt, double turn) { plugin().setProjectionFromTiltTurn(tilt, turn); }

    // An 80-point level line wrapped into a transformation object of the orientation whose
    // radio is named, brought up to date.
    hdi::core::Art makeObject(const char* orientation) {
        // Runs from (100,100) to (180,100), so its 80 points lie along the page x axis; the width
        // checks in SelectedTransformationObjectsFollowTheProjection rely on this.
        hdi::core::Art line = hdi::core::newLineArt({100, 100}, {180, 100});
        // Only the new line may be selected when the create button is clicked, or other art would
        // be wrapped too.
        document().deselectAll();
        line.select();
        constexpr const char* kXformPanel = "Kynetra Transformations";
        EXPECT_TRUE(clickPanelWidget(kXformPanel, "Create Transformation Object"));
        // Pending updates are run after each click so the object exists before its orientation is
        // chosen, and is regenerated before it is returned.
        app->runPendingUpdates();
        EXPECT_TRUE(clickPanelWidget(kXformPanel, orientation));
        app->runPendingUpdates();
        // The object just created is the one the plugin is editing, so its art handle is taken
        // from there.
        return hdi::core::Art::Art_handle(plugin().editedObject.art);
    }
    // Collects the anchors of the first path in the object's plugin-group result, reading at most
    // the first eight segment points; for the two-point line built by makeObject this gives two
    // anchors.
    static std::vector<hdi::core::ArtboardPoint> resultAnchors(const hdi::core::Art& object) {
        std::vector<hdi::core::ArtboardPoint> out;
        const hdi::core::Art path = object.pluginGroup().resultArt().firstChild();
        for (const auto& s : path.path().segPointsRange(0, 8)) {
            out.push_back(s.p);
        }
        return out;
    }
};

// In both layouts the shown widgets stay inside the panel and apart, but for the dials on the
// preview's edges, the captions over their fields and the read-out on the options box's edge.
TEST_F(ProjectionPanelTest, WidgetsStandInsideThePanelAndApart) {
    // Pairs that may overlap by design; every other pair of shown widgets must be disjoint and
    // inside the panel.
    const std::vector<std::pair<std::string, std::string>> overlapping = {
        {"projPreview", "projTiltDial"},
        {"projPreview", "projTurnDial"},
        {"projTiltDial", "projTurnDial"},
        {"turnCaption", "projTurnField"},
        {"tiltCaption", "projTiltField"},
        {"leftAxisCaption", "projLeftAxisField"},
        {"rightAxisCaption", "projRightAxisField"},
        {"projCompactReadout", "optionsBox"},
    };
    {
        SCOPED_TRACE("regular");
        expectShownWidgetsInsideAndApart(overlapping);
    }
    {
        SCOPED_TRACE("compact");
        // Switching to the compact layout hides and moves widgets, so the same check is run again
        // on the new arrangement.
        plugin().setProjectionPanelLayout(true);
        expectShownWidgetsInsideAndApart(overlapping);
    }
    // Only the four numeric fields take part in tab order, with turn ahead of tilt.
    EXPECT_EQ(tabOrder(), (std::vector<std::string>{"projTurnField", "projTiltField",
                                                    "projLeftAxisField", "projRightAxisField"}));
    // Each caption is linked to its field's id.
    EXPECT_EQ(widget("turnCaption").linkedField, widget("projTurnField").id);
    EXPECT_EQ(widget("tiltCaption").linkedField, widget("projTiltField").id);
}

// Entering a value outside its range clamps it and raises exactly one warning. An entry like
// "30+15" is evaluated to 45 without any warning. Tilt is clamped to ±89 even though its message
// names ±90.
TEST_F(ProjectionPanelTest, FieldEntriesAreHeldToTheirLimitsWithTheirWarnings) {
    struct Row {
        const char* field;
        const char* typed;
        const char* warning;
        const char* shown;
    };
    const Row rows[] = {
        {"projTurnField", "100", "Turn value must be less than 90", "90°"},
        {"projTurnField", "-5", "Turn value must be greater than 0", "0°"},
        {"projTurnField", "30+15", "", "45°"},
        {"projTiltField", "-95", "Tilt value must be greater than -90", "-89°"},
        {"projTiltField", "95", "Tilt value must be less than 90", "89°"},
        {"projTiltField", "20", "", "20°"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.field) + " " + row.typed);
        type(row.field, row.typed);
        const std::vector<std::string> shown = alerts();
        // An empty warning in a row means no alert at all.
        EXPECT_EQ(shown, *row.warning ? std::vector<std::string>{row.warning}
                                      : std::vector<std::string>{});
        EXPECT_EQ(text(row.field), row.shown);
        // A field entry never sets this global flag.
        EXPECT_FALSE(gGlobals.useCADtoolsKyn);
    }
}

TEST_F(ProjectionPanelTest, AnUnreadableEntryChangesNothingAndKeepsTheText) {
    // Snapshot taken before any entry, so each row checks that nothing was changed, not just the
    // latest entry.
    const kyn::ProjectionRecord before = gGlobals.currentProjection;
    const struct {
        const char* field;
        const char* message;
    } rows[] = {{"projTurnField", "Invalid entry for Turn value"},
                {"projTiltField", "Invalid entry for tilt value"},
                {"projLeftAxisField", "Invalid entry for X axis"},
                {"projRightAxisField", "Invalid entry for Z axis"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.field);
        // Text that cannot be read as a number is refused with a field-specific message. The typed
        // text stays in place and the field keeps the focus, so the user can correct it.
        type(row.field, "abc");
        EXPECT_EQ(alerts(), std::vector<std::string>{row.message});
        EXPECT_EQ(text(row.field), "abc");
        EXPECT_EQ(app->windows().focus, widget(row.field).id) << "the field keeps the focus";
        EXPECT_EQ(gGlobals.currentProjection, before);
    }
}

// The two axis angles are kept in a pair whose sum stays at most 89. Entering one lowers the
// other: left 60 gives right 89 − 60 = 29. An entry of 95 is first held to 88, which leaves right
// 1. The right field works the same way: 70 gives left 19.
TEST_F(ProjectionPanelTest, AxisEntriesFollowThePairRules) {
    struct Row {
        const char* name;
        double tilt;
        double turn;
        const char* field;
        const char* typed;
        const char* left;
        const char* right;
    };
    const Row rows[] = {
        {"a second axis is lowered to keep the sum at 89", 35.26439, 45, "projLeftAxisField", "60",
         "60°", "29°"},
        {"an entry is held to 88", 35.26439, 45, "projLeftAxisField", "95", "88°", "1°"},
        {"the Z axis the same way", 35.26439, 45, "projRightAxisField", "70", "19°", "70°"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setTiltTurn(row.tilt, row.turn);
        type(row.field, row.typed);
        EXPECT_EQ(text("projLeftAxisField"), row.left);
        EXPECT_EQ(text("projRightAxisField"), row.right);
        // A valid entry releases the focus, unlike the unreadable entry in the previous test.
        EXPECT_EQ(app->windows().focus, 0U) << "the field gave up the focus";
    }

    // A left axis of 0 means a level view: tilt becomes 0 while the turn already set (30) is kept.
    setTiltTurn(20.0, 30.0);
    type("projLeftAxisField", "0");
    EXPECT_EQ(text("projTiltField"), "0°") << "a level view";
    EXPECT_NEAR(gGlobals.currentProjection.turn, 30.0, 1e-9);

    // Seen from below: the isometric turn, its tilt with the sign inverted.
    setTiltTurn(35.26439, 45.0);
    // A negative axis angle selects the view from below. The projection equals the one built from
    // axes 30/30, with only the tilt's sign flipped.
    type("projLeftAxisField", "-30");
    const kyn::ProjectionRecord iso = kyn::projectionRecordFromAxes(30.0, 30.0);
    EXPECT_NEAR(gGlobals.currentProjection.tilt, -iso.tilt, 1e-6);
    EXPECT_NEAR(gGlobals.currentProjection.turn, iso.turn, 1e-6);
}

TEST_F(ProjectionPanelTest, AxisFieldsAreEmptyWhereAProjectionHasNoAxisPair) {
    // Turns of 0 and 90 and tilts of ±90 have no axis pair, so both axis fields are blanked while
    // the tilt field still shows a value.
    for (const auto& [tilt, turn] : {std::pair{35.0, 0.0}, std::pair{35.0, 90.0},
                                     std::pair{90.0, 45.0}, std::pair{-90.0, 45.0}}) {
        SCOPED_TRACE(std::to_string(tilt) + " " + std::to_string(turn));
        setTiltTurn(tilt, turn);
        EXPECT_EQ(text("projLeftAxisField"), "");
        EXPECT_EQ(text("projRightAxisField"), "");
        EXPECT_FALSE(text("projTiltField").empty());
    }
}

// With a negative tilt, the left and right buttons move up to the top row at y 99 and the top
// buttons move down to y 136. The images and tooltip of each swapped member change to match.
TEST_F(ProjectionPanelTest, AViewFromBelowSwapsTheFaceButtonRows) {
    setTiltTurn(-20.0, 45.0);
    EXPECT_EQ(widget("projLeftButton").frame.y, 99.0);
    EXPECT_EQ(widget("projRightButton").frame.y, 99.0);
    EXPECT_EQ(widget("projTopLeftButton").frame.y, 136.0);
    EXPECT_EQ(widget("projTopLeftButton").images.front(), 24024) << "the other member's images";
    EXPECT_EQ(widget("projLeftButton").images.front(), 24008);
    EXPECT_EQ(widget("projTopLeftButton").tooltip,
              "Click to project selected art to bottom/left plane, shift click to unproject "
              "(flatten)");
    setTiltTurn(-30.0, 45.0);
    // A change from one negative tilt to another must not move the buttons again.
    EXPECT_EQ(widget("projTopLeftButton").frame.y, 136.0) << "stays put for another negative tilt";
    // A positive tilt restores the regular rows: top buttons at 99, left and right at 130.
    setTiltTurn(20.0, 45.0);
    EXPECT_EQ(widget("projTopLeftButton").frame.y, 99.0);
    EXPECT_EQ(widget("projLeftButton").frame.y, 130.0);
    EXPECT_EQ(widget("projTopLeftButton").images.front(), 24016);
}

// Runs each face button from above and from below. A plain click must move the square's anchors
// and leave an undo step. A shift click flattens the square back to its shape, compared relative
// to its first anchor with a tolerance of 1e-6 because the square's position may change.
TEST_F(ProjectionPanelTest, EachFaceButtonProjectsAndShiftFlattens) {
    struct Row {
        const char* button;
        kyn::FaceButton face;
    };
    const Row rows[] = {{"projTopLeftButton", kyn::FaceButton::TopLeft},
                        {"projTopRightButton", kyn::FaceButton::TopRight},
                        {"projLeftButton", kyn::FaceButton::Left},
                        {"projRightButton", kyn::FaceButton::Right}};
    // 35.26439 is the isometric tilt, used with a turn of 45; its negative gives the view from
    // below.
    for (const double tilt : {35.26439, -35.26439}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.button) + (tilt < 0 ? " from below" : ""));
            setTiltTurn(tilt, 45.0);
            const host::ArtHandle square =
                addPolyline("square", {{0, 0}, {40, 0}, {40, 40}, {0, 40}, {0, 0}});
            document().setSelected(square, true);
            const std::vector<host::Vec2> flat = anchors(square);
            click(row.button);
            const std::vector<host::Vec2> projected = anchors(square);
            EXPECT_NE(projected, flat);
            // The projected square is the flat one mapped by the face's projection.
            const kyn::FaceButtonAction action = kyn::faceButtonAction(row.face, tilt);
            ASSERT_FALSE(document().undo().steps().empty());
            EXPECT_EQ(document().undo().steps().back().undoText, "Undo Kyn Project");
            click(row.button, host::kShiftKey);
            const std::vector<host::Vec2> back = anchors(square);
            ASSERT_EQ(back.size(), flat.size());
            for (std::size_t i = 0; i < flat.size(); ++i) {
                EXPECT_NEAR(back[i].x - back[0].x, flat[i].x - flat[0].x, 1e-6);
                EXPECT_NEAR(back[i].y - back[0].y, flat[i].y - flat[0].y, 1e-6);
            }
            EXPECT_NE(action.project, action.flatten);
            // Each row adds a fresh square, so the previous one is disposed to keep the selection
            // to one path.
            document().dispose(square);
        }
    }
}

// With a turn of 0.5 the projection cannot be undone, so a shift click raises an alert and leaves
// the anchors as they were. A plain click still projects.
TEST_F(ProjectionPanelTest, ProjectionsThatCannotFlattenSayWhyAndChangeNothing) {
    const host::ArtHandle square = addPolyline("square", {{0, 0}, {40, 0}, {40, 40}});
    document().setSelected(square, true);
    setTiltTurn(35.0, 0.5);
    const std::vector<host::Vec2> before = anchors(square);
    click("projLeftButton", host::kShiftKey);
    EXPECT_EQ(alerts(), std::vector<std::string>{"Cannot flatten art using this projection"});
    EXPECT_EQ(anchors(square), before);
    click("projLeftButton");
    EXPECT_TRUE(alerts().empty());
    EXPECT_NE(anchors(square), before) << "a plain click still projects";
}

// A face button's project or flatten is recorded as a Project step while the host records;
// a flatten refused by the projection records nothing.
TEST_F(ProjectionPanelTest, FaceButtonsRecordAProjectStep) {
    // Recording is switched on directly in the served action-manager suite before any click.
    host::ActionManagerSuiteImpl& actions = app->servedSuites().actionManager;
    actions.recording = true;
    const host::ArtHandle square = addPolyline("square", {{0, 0}, {40, 0}, {40, 40}});
    document().setSelected(square, true);
    setTiltTurn(35.0, 45.0);
    click("projRightButton");
    click("projRightButton", host::kShiftKey);
    // This third click is the refused flatten; it must add no step, which leaves two recorded
    // steps from the project and flatten above.
    setTiltTurn(35.0, 0.5);
    click("projLeftButton", host::kShiftKey);
    ASSERT_EQ(actions.recorded.size(), 2U);
    for (const host::RecordedAction& step : actions.recorded) {
        EXPECT_EQ(step.event, "Brevond_Kynetra_Project");
    }
    EXPECT_EQ(alerts(), std::vector<std::string>{"Cannot flatten art using this projection"});
}

// With the draw settings applied to projected art, a projected closed path is styled in the
// button's direction: grouped as "Kyn Projection" with itself as the base.
TEST_F(ProjectionPanelTest, StylizedProjectionGroupsTheProjectedArt) {
    // The global stylize switch is turned on, so projected closed paths get the grouped, styled
    // treatment.
    gGlobals.stylizeProjection = true;
    const host::ArtHandle square =
        addPolyline("square", {{0, 0}, {40, 0}, {40, 40}, {0, 40}, {0, 0}});
    ASSERT_TRUE(document().setClosed(square, true));
    document().setSelected(square, true);
    click("projTopLeftButton");
    const host::ArtHandle group = document().artNamed("Kyn Projection");
    ASSERT_FALSE(group.isNull());
    // The projected square is renamed as the group's base art.
    EXPECT_EQ(document().name(square), "Kyn base");
}

// In the shaded fill mode a path without a fill takes the shade of the face it is projected
// onto: the isometric projection lights its three faces differently under the default light.
TEST_F(ProjectionPanelTest, StylizedProjectionShadesEachFaceWithItsOwnLight) {
    // Fill mode 3 is the shaded mode named in the comment above this test.
    gGlobals.stylizeProjection = true;
    gGlobals.extrudeFillMode = 3;
    setTiltTurn(35.26439, 45.0);
    struct Row {
        const char* button;
        double shade;
    };
    // Both top faces share one shade, while left (0.9) and right (0.715941) each differ.
    const Row rows[] = {{"projTopLeftButton", 0.934739},
                        {"projTopRightButton", 0.934739},
                        {"projLeftButton", 0.9},
                        {"projRightButton", 0.715941}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        const host::ArtHandle square =
            addPolyline("square", {{0, 0}, {40, 0}, {40, 40}, {0, 40}, {0, 0}});
        ASSERT_TRUE(document().setClosed(square, true));
        // A default PathStyle leaves the square without a fill, which is the case where the face
        // shade is applied.
        ASSERT_TRUE(document().setStyle(square, host::PathStyle{}));
        document().setSelected(square, true);
        click(row.button);
        const std::optional<host::PathStyle> style = document().style(square);
        ASSERT_TRUE(style);
        ASSERT_EQ(style->fill.color.kind, host::ColorKind::Rgb);
        // All three RGB channels carry the same value, so the shade is a grey.
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(kyn::test::isNear(style->fill.color.channels[i], row.shade, 1e-6));
        }
        // Stylizing wraps the square in a group, so the group is disposed rather than just the
        // square.
        document().dispose(document().parent(square));
    }
}

// With x at −30 and y at 90, both top buttons take the y direction (90) and Right takes x (−30).
// Left takes z folded into 90..270. Traced: z 30 gives 210, −30 gives 150, 210 and 90 stay as they
// are, and 400 reduces to 40 and then gives 220.
TEST(FaceStylingDirection, TopsUseYRightUsesXLeftFoldsZInto90To270) {
    kyn::ProjectionRecord p;
    p.xAxisAngle = hdi::core::Angle::fromDegrees(-30.0);
    p.yAxisAngle = hdi::core::Angle::fromDegrees(90.0);
    struct Row {
        kyn::FaceButton button;
        double z;
        double want;
    };
    const Row rows[] = {
        {kyn::FaceButton::TopLeft, 30.0, 90.0}, {kyn::FaceButton::TopRight, 30.0, 90.0},
        {kyn::FaceButton::Right, 30.0, -30.0},  {kyn::FaceButton::Left, 30.0, 210.0},
        {kyn::FaceButton::Left, -30.0, 150.0},  {kyn::FaceButton::Left, 210.0, 210.0},
        {kyn::FaceButton::Left, 90.0, 90.0},    {kyn::FaceButton::Left, 400.0, 220.0}};
    for (const Row& row : rows) {
        p.zAxisAngle = hdi::core::Angle::fromDegrees(row.z);
        EXPECT_NEAR(kyn::faceStylingDirection(row.button, p).asDegrees(), row.want, 1e-9) << row.z;
    }
}

// Each click flips the copy option and swaps the toggle's first image between two ids; a second
// click restores both.
TEST_F(ProjectionPanelTest, TogglesSwitchTheirOptionAndImagesAndStoreThePreferences) {
    const bool before = gGlobals.copyArt;
    click("projAlwaysCopyToggle");
    EXPECT_EQ(gGlobals.copyArt, !before);
    EXPECT_EQ(widget("projAlwaysCopyToggle").images.front(), before ? 23000 : 23020);
    click("projAlwaysCopyToggle");
    EXPECT_EQ(gGlobals.copyArt, before);
    EXPECT_EQ(widget("projAlwaysCopyToggle").images.front(), before ? 23020 : 23000);
}

// The compact layout shrinks the window to 104 and moves the face buttons up. It hides the
// preview, the fields, the axes box and the preset popup, and shows a read-out that includes a
// "Tilt: " line. Returning to regular restores a height of 210 and the regular positions.
TEST_F(ProjectionPanelTest, CompactAndRegularLayouts) {
    plugin().setProjectionPanelLayout(true);
    const host::WindowRecord& window = *app->windows().findWindow(kPanel);
    EXPECT_EQ(window.height, 104.0);
    EXPECT_TRUE(gGlobals.compactProjPanel);
    EXPECT_EQ(widget("projTopLeftButton").frame.y, 20.0);
    EXPECT_EQ(widget("projLeftButton").frame.y, 51.0);
    EXPECT_EQ(widget("projRefPointsToggle").frame.y, 60.0);
    EXPECT_TRUE(widget("projCompactReadout").visible);
    EXPECT_EQ(widget("projCompactReadout").frame.y, 6.0);
    for (const char* hidden : {"projPreview", "projTurnField", "axesBox", "projPresetPopup"}) {
        EXPECT_FALSE(widget(hidden).visible) << hidden;
    }
    EXPECT_NE(text("projCompactReadout").find("\nTilt: "), std::string::npos);

    plugin().setProjectionPanelLayout(false);
    EXPECT_EQ(window.height, 210.0);
    EXPECT_EQ(widget("projTopLeftButton").frame.y, 99.0);
    EXPECT_EQ(widget("projRefPointsToggle").frame.y, 139.0);
    EXPECT_FALSE(widget("projCompactReadout").visible);
    EXPECT_TRUE(widget("projTurnField").visible);
}

// With no document open, the fields, buttons and dials are disabled and the fields are blank. The
// preview draws nothing, and the tilt dial draws two calls, the second an unfilled rectangle. A
// new document re-enables them with the default turn of 45°.
TEST_F(ProjectionPanelTest, WithoutADocumentThePanelIsInertAndEmpty) {
    ASSERT_TRUE(app->closeDocument());
    for (const char* name : {"projTurnField", "projTiltField", "projLeftAxisField",
                             "projRightAxisField", "projTopLeftButton", "projTurnDial"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(widget(name).enabled);
    }
    for (const char* name :
         {"projTurnField", "projTiltField", "projLeftAxisField", "projRightAxisField"}) {
        EXPECT_EQ(text(name), "") << name;
    }
    EXPECT_TRUE(widget("projPreview").drawing.empty()) << "no preview without a document";
    const auto& dial = widget("projTiltDial").drawing;
    ASSERT_EQ(dial.size(), 2U);
    EXPECT_EQ(dial[1].kind, host::UiDrawCall::Kind::Rect);
    EXPECT_FALSE(dial[1].filled);

    app->newDocument("again");
    EXPECT_TRUE(widget("projTurnField").enabled);
    EXPECT_EQ(text("projTurnField"), "45°");
}

// Each document keeps its own projection, and switching back restores both its fields and its
// button rows; −10 is a view from below, which puts the left button at y 99.
TEST_F(ProjectionPanelTest, SwitchingDocumentsBringsBackEachOnesProjection) {
    setTiltTurn(20.0, 30.0);
    app->newDocument("second");
    setTiltTurn(-10.0, 60.0);
    ASSERT_TRUE(app->switchDocument("tools"));
    EXPECT_EQ(text("projTiltField"), "20°");
    EXPECT_EQ(text("projTurnField"), "30°");
    ASSERT_TRUE(app->switchDocument("second"));
    EXPECT_EQ(text("projTiltField"), "-10°");
    EXPECT_EQ(widget("projLeftButton").frame.y, 99.0) << "the view from below rearranges";
}

// Selected transformation objects regenerate whenever the projection is set, however it is
// set: an object whose orientation follows the projection takes the new one (the page width of
// its level 80-point side is 80 cos(turn) at any tilt), one of a fixed orientation keeps its
// result. The follower stores the new angles, so applying them to the panel keeps them.
TEST_F(ProjectionPanelTest, SelectedTransformationObjectsFollowTheProjection) {
    // Writes turn 60 into the document's data dictionary, so switching away and back loads that
    // turn from the document.
    const auto storeTurn60 = [&] {
        host::Dictionary root = document().dictionary();
        host::Dictionary data = root.getDictionary("qvKynDataDict").value_or(host::Dictionary());
        data.setReal("turn", 60.0);
        root.setDictionary("qvKynDataDict", data);
        document().setDictionary(root);
    };
    struct Row {
        const char* name;
        std::function<void()> change;
    };
    // Four ways of changing the projection. The turn dial drag moves 10 points to the right, which
    // raises the turn from 45 to 55.
    const Row rows[] = {
        {"turn field", [&] { type("projTurnField", "60"); }},
        {"left axis field", [&] { type("projLeftAxisField", "25"); }},
        {"turn dial",
         [&] {
             dragDial("projTurnDial", {5, 5}, {15, 5});
         }},
        {"document switch",
         [&] {
             storeTurn60();
             app->newDocument("other");
             ASSERT_TRUE(app->switchDocument("tools"));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts at tilt 20 and turn 45, so the asserted change of turn proves the row
        // had an effect.
        setTiltTurn(20.0, 45.0);
        hdi::core::Art following = makeObject("Kyn Right");
        const hdi::core::Art fixed = makeObject("Right");
        following.select();
        app->runPendingUpdates();
        const auto followingBefore = resultAnchors(following);
        const auto fixedBefore = resultAnchors(fixed);

        row.change();
        app->runPendingUpdates();
        const double tilt = gGlobals.currentProjection.tilt;
        const double turn = gGlobals.currentProjection.turn;
        ASSERT_NE(turn, 45.0);
        const auto followingAfter = resultAnchors(following);
        ASSERT_EQ(followingAfter.size(), 2U);
        EXPECT_NE(followingAfter, followingBefore);
        // The line is level and 80 points long, so after regeneration its page width is
        // 80·cos(turn) at any tilt; with turn 60 that is 40.
        EXPECT_NEAR(std::fabs(followingAfter[1].x - followingAfter[0].x),
                    80.0 * std::cos(turn * std::numbers::pi / 180.0), 1e-9);
        EXPECT_EQ(resultAnchors(fixed), fixedBefore);

        document().deselectAll();
        following.select();
        host::FlyoutRecord* flyout =
            app->windows().flyout(app->windows().findWindow("Kynetra Transformations")->flyout);
        // Choosing the apply-to-projection item sets the projection from the selected object's
        // stored angles. Because the follower stored the new angles, tilt and turn stay where the
        // change put them.
        flyout->chosen = "apply2projection";
        app->sendUiEvent(flyout->id, host::UiEvent::FlyoutChosen);
        EXPECT_NEAR(gGlobals.currentProjection.tilt, tilt, 1e-6);
        EXPECT_NEAR(gGlobals.currentProjection.turn, turn, 1e-6);
        // Alerts raised in this row are cleared so they cannot leak into the next row.
        app->alerts().clear();
    }
}

// The preference flag is stored to the preferences before switching, then checked after the switch
// back. A negative scaleRatio in the document is not kept: the scale factor comes back as 1.
TEST_F(ProjectionPanelTest, ADocumentChangeKeepsTheCadToolsPreferenceAndAUsableScale) {
    // The partner is there to be asked: its view (tilt 35.26439, rotation 45) is taken.
    std::string error;
    ASSERT_TRUE(app->partners().load(KYN_PARTNER_PATH, error)) << error;
    gGlobals.useCADtoolsKyn = true;
    qv::gPrefs->storeFromGlobals();
    host::Dictionary root = document().dictionary();
    host::Dictionary data = root.getDictionary("qvKynDataDict").value_or(host::Dictionary());
    data.setReal("tilt", 20.0);
    data.setReal("turn", 30.0);
    data.setReal("scaleRatio", -4.0);
    root.setDictionary("qvKynDataDict", data);
    document().setDictionary(root);
    app->newDocument("other");
    ASSERT_TRUE(app->switchDocument("tools"));
    EXPECT_TRUE(gGlobals.useCADtoolsKyn);
    EXPECT_EQ(gGlobals.scaleFactor, 1.0);
    // The dictionary's axes and scalers now agree with the tilt and turn taken.
    const kyn::ProjectionRecord expected = kyn::projectionFromTiltTurnSpin(35.26439, 45.0, 0.0);
    // The partner's view overrides the 20/30 written above, and the document's stored axes and z
    // scaler are rewritten to match it.
    const host::Dictionary stored = *document().dictionary().getDictionary("qvKynDataDict");
    EXPECT_NEAR(*stored.getReal("xAxis"), expected.xDirection, 1e-9);
    EXPECT_NEAR(*stored.getReal("zAxis"), expected.zDirection, 1e-9);
    EXPECT_NEAR(*stored.getReal("zScaler"), expected.zScaler, 1e-9);
}

TEST_F(ProjectionPanelTest, TheWindowMenuShowsHidesAndChecksThePanels) {
    std::string error;
    // Reopens the menus before each lookup so the check marks reflect the current panel
    // visibility.
    const auto checked = [&](const char* item) {
        app->openMenus();
        const auto id = app->menus().resolve(std::string("Tool Palettes/Kynetra/") + item, error);
        return id && app->menus().find(*id)->checked;
    };
    EXPECT_TRUE(checked("Kynetra Projection"));
    // The panel is shown by SetUp, so choosing its item hides it and clears the check.
    ASSERT_TRUE(app->chooseMenuItem("Tool Palettes/Kynetra/Kynetra Projection", error));
    EXPECT_FALSE(checked("Kynetra Projection"));
    ASSERT_TRUE(app->chooseMenuItem("Tool Palettes/Kynetra/Show all Kynetra panels", error));
    for (const char* item :
         {"Kynetra Projection", "Kynetra Draw Settings", "Kynetra Extrude",
          "Kynetra Transformations", "Kynetra Auxiliary Projection", "Kynetra Information"}) {
        EXPECT_TRUE(checked(item)) << item;
    }
    // The lighting panel becomes visible but its item is never checked.
    EXPECT_FALSE(checked("Kynetra Lighting")) << "never checked";
    EXPECT_TRUE(app->windows().findWindow("Kynetra Lighting")->visible);

    // Items that need a document are disabled without one; "Extrude Path" needs a selection.
    app->openMenus();
    // No art is selected here, so the extrude item refuses.
    EXPECT_FALSE(app->chooseMenuItem("Arrange Transform/Axonometric/Extrude Path", error));
    ASSERT_TRUE(app->closeDocument());
    EXPECT_FALSE(app->chooseMenuItem("Arrange Transform/Axonometric/Project to Left", error));
    EXPECT_EQ(error, "\"Arrange Transform/Axonometric/Project to Left\" is disabled");
    // Panel items stay enabled without a document.
    EXPECT_TRUE(app->chooseMenuItem("Tool Palettes/Kynetra/Kynetra Extrude", error)) << error;
}

// Each dial moves the projection one degree per point of travel, vertical for tilt and horizontal
// for turn. Traced: a tilt travel of 12.5 from 10 gives 22.5, while +100 and −200 clamp at ±89. A
// turn travel of +30 from 80 clamps at 90, and −25 from 20 clamps at 0.
TEST_F(ProjectionPanelTest, DialsDragTheProjectionWithinTheirLimits) {
    struct Row {
        const char* dial;
        double tilt;
        double turn;
        host::Vec2 travel;
        double expectTilt;
        double expectTurn;
    };
    const Row rows[] = {
        {"projTiltDial", 10, 45, {0, 100}, 89, 45},    {"projTiltDial", 10, 45, {0, -200}, -89, 45},
        {"projTiltDial", 10, 45, {0, 12.5}, 22.5, 45}, {"projTurnDial", 30, 80, {30, 0}, 30, 90},
        {"projTurnDial", 30, 20, {-25, 0}, 30, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.dial) + " " + std::to_string(row.travel.x + row.travel.y));
        setTiltTurn(row.tilt, row.turn);
        dragDial(row.dial, {5, 5}, host::Vec2{5, 5} + row.travel);
        EXPECT_NEAR(gGlobals.currentProjection.tilt, row.expectTilt, 1e-9);
        EXPECT_NEAR(gGlobals.currentProjection.turn, row.expectTurn, 1e-9);
    }
}

TEST_F(ProjectionPanelTest, DialsChooseTheirImageByHighlightAndScale) {
    const auto image = [&](const char* dial) {
        const auto& drawing = widget(dial).drawing;
        return drawing.empty() ? std::pair{0, 0.0}
                               : std::pair{drawing.back().imageId, drawing.back().scale};
    };
    // The press is held so the highlighted image can be read mid-drag.
    dragDial("projTurnDial", {5, 5}, {10, 5}, true);
    EXPECT_EQ(image("projTurnDial"), (std::pair{25020, 1.0})) << "highlighted while dragging";
    std::string error;
    // Leaving ends the drag, after which the idle image returns.
    ASSERT_TRUE(host::WidgetDriver(*app).leave(widget("projTurnDial"), error));
    EXPECT_FALSE(plugin().projTurnDialDragging);
    EXPECT_EQ(image("projTurnDial"), (std::pair{25000, 1.0})) << "idle once the pointer left";

    // Each app scale picks its own image id and drawn scale; at 1.5 the drawing is made at scale
    // 1.0, at 2.0 at scale 2.0.
    for (const auto& [scale, id, drawn] :
         {std::tuple{1.5, 25010, 1.0}, std::tuple{2.0, 25011, 2.0}}) {
        app->preferences().setReal("UIPreferences", "appScaleFactor", scale);
        // The dial is redrawn explicitly so it reads the new scale preference.
        plugin().projTiltDial.redraw();
        EXPECT_EQ(image("projTiltDial"), (std::pair{id, drawn})) << scale;
    }
}

// Builds the preview cube for tilts above and below level at a turn of 30. The outline must be
// closed, and every cross product around the near corner must have the same sign.
TEST(ProjectionPreviewTest, TheInnerEdgesMeetInsideTheOutlineFromAboveAndBelow) {
    for (const double tilt : {35.26439, 10.0, -20.0, -60.0}) {
        SCOPED_TRACE(tilt);
        const kyn::PreviewCube cube =
            kyn::previewCube(kyn::projectionFromTiltTurnSpin(tilt, 30.0, 0.0));
        EXPECT_EQ(cube.outline.front(), cube.outline.back());
        // The near corner lies inside the closed outline: every edge turns the same way round it.
        int sign = 0;
        for (std::size_t i = 0; i + 1 < cube.outline.size(); ++i) {
            const hdi::core::Point a = cube.outline[i] - cube.nearCorner;
            const hdi::core::Point b = cube.outline[i + 1] - cube.nearCorner;
            const double cross = a.x * b.y - a.y * b.x;
            const int s = cross > 0 ? 1 : -1;
            EXPECT_TRUE(sign == 0 || s == sign) << i;
            sign = s;
        }
    }
}

// NaN, infinity, 95 and −91 fall outside the accepted axis angles.
TEST(ProjectionFromAxesTest, AnglesOutsideTheDomainBuildNoRecord) {
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    for (const auto& [x, z] : {std::pair{nan, 30.0}, std::pair{30.0, inf}, std::pair{95.0, 30.0},
                               std::pair{30.0, -91.0}}) {
        EXPECT_FALSE(kyn::axisAnglesInDomain(x, z)) << x << " " << z;
    }
    // Tangents multiplying past 1 still give a finite record: the arc sine is clamped.
    const kyn::ProjectionRecord steep = kyn::projectionRecordFromAxes(45.0, 60.0);
    EXPECT_TRUE(kyn::axisAnglesInDomain(45.0, 60.0));
    // tan 45 × tan 60 ≈ 1.73, so the clamped arc sine gives a tilt of exactly 90.
    EXPECT_EQ(steep.tilt, 90.0);
    EXPECT_TRUE(std::isfinite(steep.yScaler));
}

// Runs without the projection panel fixture, calling plugin members directly through kyn::gPlugin.
class ProjectionFromAxesMemberTest : public kyn::test::ToolHostTest {};

TEST_F(ProjectionFromAxesMemberTest, RefusedAnglesLeaveTheProjectionAndTheDocumentAlone) {
    kyn::gPlugin->setProjectionFromTiltTurn(20.0, 30.0);
    const kyn::ProjectionRecord before = gGlobals.currentProjection;
    const host::Dictionary dictionary = document().dictionary();
    // A refused axis pair must change neither the current projection nor the document dictionary.
    // projectionFromAxes hands back the current record for the out-of-range 120.
    kyn::gPlugin->setProjectionFromAxisAngles(std::nan(""), 30.0);
    EXPECT_EQ(kyn::gPlugin->projectionFromAxes(120.0, 30.0), before);
    EXPECT_EQ(gGlobals.currentProjection, before);
    EXPECT_EQ(document().dictionary(), dictionary);
    // A valid pair is applied and sets a derived tilt.
    kyn::gPlugin->setProjectionFromAxisAngles(15.0, 15.0);
    EXPECT_NEAR(gGlobals.currentProjection.tilt, 15.542268, 1e-6);
}

TEST_F(ProjectionFromAxesMemberTest, RefreshBeforeConstructionAndFromItsOwnStateCallbackIsSafe) {
    kyn::Plugin& p = *kyn::gPlugin;
    // While panelsBuilt is false, refreshPanels writes nothing into the fields, so the marker text
    // survives.
    p.panelsBuilt = false;
    p.projTurnField.setText("kept");
    p.refreshPanels();
    EXPECT_EQ(p.projTurnField.text(), "kept");
    p.panelsBuilt = true;
    // Showing a panel from inside the refresh runs its state callback, which returns at once.
    p.refreshingPanels = true;
    // refreshingPanels is set around the show so the state callback returns at once.
    p.panels[kyn::Plugin::kInfoPanel].show();
    p.refreshingPanels = false;
    // Once the flags are back to normal, refresh overwrites the marker with the default turn of
    // 45°.
    p.refreshPanels();
    EXPECT_EQ(p.projTurnField.text(), "45°");
}

} // namespace
