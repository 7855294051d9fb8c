/*
 * Drives the Transformations panel through the test tool host: SetUp opens the panel from its menu
 * item, then helpers find widgets by name and type, send keys, click, choose list rows and drag
 * the rotation dial. The tests check widget layout, enabling, the plugin's globals and the
 * operations stored in the object record, read back through readTransformationObject. makeObject
 * must run before any test that edits, since it fills the fixture's object field that stored() and
 * the record reads use. runPendingUpdates is called after each edit, and its return value is
 * checked as the number of regenerations the edit caused.
 */
#include "projection/projection_builders.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "solids/operation_editor.h"
#include "tests/support/tool_host.h"

#include "host/application.h"
#include "host/widget_driver.h"
#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/dispatcher.h"
#include "kit/plugin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using hdi::core::Art;
using kyn::TransformationOp;

// Used both as the last part of the menu path and as the window name every widget lookup searches.
constexpr const char* kPanel = "Kynetra Transformations";
// Appended to rotation amounts in the expected list rows and field texts.
const std::string kDeg = "\xC2\xB0";

class TransformationsPanelTest : public kyn::test::ToolHostTest {
protected:
    // Opening the panel is asserted, since every later widget lookup needs its window.
    void SetUp() override {
        ToolHostTest::SetUp();
        std::string error;
        ASSERT_TRUE(app->chooseMenuItem(std::string("Tool Palettes/Kynetra/") + kPanel, error))
            << error;
    }

    // Records a failure and returns a shared static empty record when the window or widget is
    // missing, so callers can keep reading fields; writes to that fallback persist between calls.
    host::WidgetRecord& widget(const std::string& name) {
        host::WindowRecord* window = app->windows().findWindow(kPanel);
        host::WidgetRecord* found =
            window != nullptr ? app->windows().findWidget(*window, name) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        static host::WidgetRecord none;
        return found != nullptr ? *found : none;
    }
    std::string text(const std::string& name) { return widget(name).text; }
    void click(const std::string& name, int modifiers = 0) {
        clickPanelWidget(kPanel, name, modifiers);
    }
    // Types into a field and presses Enter.
    void type(const std::string& name, const std::string& typed) {
        std::string error;
        EXPECT_TRUE(host::WidgetDriver(*app).type(widget(name), typed, error)) << error;
    }
    // Keys typed into a field without Enter, each with its edit event.
    void keys(const std::string& name, const std::string& typed) {
        host::WidgetRecord& field = widget(name);
        app->windows().focus = field.id;
        for (const char c : typed) {
            host::WidgetRecord& f = widget(name);
            f.text.push_back(c);
            f.lastInput.assign(1, c);
            f.edited = true;
            app->sendUiEvent(f.id, host::UiEvent::Edit);
        }
    }
    // Chooses a list row by passing its index as text to the widget driver.
    void choose(int row) {
        std::string error;
        EXPECT_TRUE(
            host::WidgetDriver(*app).choose(widget("xformOpList"), std::to_string(row), error))
            << error;
    }
    // Modifiers are held only for the drag and reset to none afterwards; the drag runs
    // horizontally from (20, 5) by dx in the given number of steps.
    void dragDial(double dx, int modifiers = 0, int steps = 3) {
        app->setModifierKeys(modifiers);
        std::string error;
        EXPECT_TRUE(host::WidgetDriver(*app).drag(widget("xformRotationDial"), {20, 5},
                                                  {20 + dx, 5}, steps, false, error))
            << error;
        app->setModifierKeys(0);
    }
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (const host::UiEntry& e : widget("xformOpList").entries) {
            out.push_back(e.text);
        }
        return out;
    }
    // Reads -1 when no row is selected, as the editing test shows.
    int selectedRow() { return widget("xformOpList").currentIndex; }

    // A square wrapped into a new object from the panel, selected and brought up to date.
    Art makeObject() {
        Art square = hdi::core::newRectArt({100, 100}, 40, 40);
        document().deselectAll();
        square.select();
        app->runPendingUpdates();
        click("xformCreateButton");
        app->runPendingUpdates();
        object = Art::Art_handle(plugin().editedObject.art);
        EXPECT_FALSE(object.isEmpty());
        return object;
    }
    // Reads the record of the fixture's object, so makeObject must have run.
    std::vector<TransformationOp> stored() {
        return plugin().readTransformationObject(object).operations;
    }

    Art object;
};

// The panel as built: every widget at its place, with its tooltip, in creation order.
TEST_F(TransformationsPanelTest, WidgetsStandWhereTheLayoutPutsThem) {
    struct Row {
        const char* name;
        host::UiFrame frame;
        const char* tooltip;
    };
    // Three buttons of 220/3 px with two 4 px gaps span 228 px, the Create button's width: they
    // sit at x 6, about 83.33 and 160.67, and the last ends at 234.
    const double third = 220.0 / 3.0;
    const Row rows[] = {
        {"xformCreateButton",
         {6, 6, 228, 21},
         "Click to convert to object, Alt-click to copy to object"},
        {"xformEditOriginalButton",
         {6, 32, third, 21},
         "Click to edit original contents, Esc to exit"},
        {"xformExpandButton", {6 + third + 4, 32, third, 21}, ""},
        {"xformReleaseButton", {6 + 2 * (third + 4), 32, third, 21}, ""},
        {"xformOpList", {110, 64, 123, 108}, ""},
        {"xformUpButton", {110, 177, 38, 21}, ""},
        {"xformDownButton", {152, 177, 38, 21}, ""},
        {"xformDeleteButton", {194, 177, 39, 21}, ""},
        {"xformRotateIcon", {6, 64, 48, 20}, ""},
        {"xformMoveIcon", {52, 64, 48, 20}, ""},
        {"xformInfoCaption", {6, 94, 92, 14}, ""},
        {"xformXIcon", {6, 112, 32, 20}, ""},
        {"xformYIcon", {36, 112, 32, 20}, ""},
        {"xformZIcon", {66, 112, 32, 20}, ""},
        {"xformAmountField", {6, 138, 92, 22}, ""},
        {"xformRotationDial",
         {6, 162, 92, 10},
         "Drag this dial to adjust the rotation setting\nAlt-drag for fine control, Shift-drag "
         "constrains by 15"},
        {"xformAddUpdateButton", {6, 177, 92, 21}, ""},
        {"xformScaleLabel", {6, 210, 228, 16}, ""},
        {"xformExtrusionField", {110, 228, 110, 22}, ""},
        {"xformExtrusionCaption",
         {6, 230, 100, 16},
         "Set this distance to something other than 0 to extrude the rotated art\nDouble-click "
         "for last measured distance"},
        {"xformOrientationBox", {6, 256, 228, 86}, ""},
        {"xformOrientFrontRadio", {12, 270, 54, 18}, ""},
        {"xformOrientLeftRadio", {66, 270, 54, 18}, ""},
        {"xformOrientRightRadio", {120, 270, 54, 18}, ""},
        {"xformOrientTopRadio", {174, 270, 54, 18}, ""},
        {"xformOrientKynTopLeftRadio", {12, 288, 100, 18}, ""},
        {"xformOrientKynTopRightRadio", {120, 288, 100, 18}, ""},
        {"xformOrientKynLeftRadio", {12, 306, 100, 18}, ""},
        {"xformOrientKynRightRadio", {120, 306, 100, 18}, ""},
        {"xformOrientKynBottomLeftRadio", {12, 324, 100, 18}, ""},
        {"xformOrientKynBottomRightRadio", {120, 324, 100, 18}, ""},
        {"xformPresetPopup", {6, 354, 176, 22}, ""},
        {"xformSavePresetIcon",
         {190, 358, 20, 13},
         "Click to save the current rotations as a preset"},
        {"xformDeletePresetIcon",
         {214, 358, 20, 13},
         "Click to delete the current rotation preset"},
    };
    const host::WindowRecord& window = *app->windows().findWindow(kPanel);
    // Widgets are compared by index, so the table must match both the count and the creation
    // order.
    ASSERT_EQ(window.widgets.size(), std::size(rows));
    EXPECT_EQ(window.width, 240.0);
    EXPECT_EQ(window.height, 390.0);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        const host::WidgetRecord& w = *app->windows().widget(window.widgets[i]);
        EXPECT_EQ(w.name, rows[i].name);
        // X and width are compared with a tolerance because of the thirds; y and height must match
        // exactly.
        EXPECT_NEAR(w.frame.x, rows[i].frame.x, 1e-9);
        EXPECT_EQ(w.frame.y, rows[i].frame.y);
        EXPECT_NEAR(w.frame.width, rows[i].frame.width, 1e-9);
        EXPECT_EQ(w.frame.height, rows[i].frame.height);
        EXPECT_EQ(w.tooltip, rows[i].tooltip);
        // Every frame must lie inside the 240 by 390 window.
        EXPECT_LE(w.frame.x + w.frame.width, window.width);
        EXPECT_LE(w.frame.y + w.frame.height, window.height);
        // Nothing is selected or enabled until an object is.
        EXPECT_FALSE(w.enabled && w.kind != host::WidgetKind::Box &&
                     w.kind != host::WidgetKind::Label)
            << "enabled without an object";
    }
    // Front is the radio checked before any object exists.
    EXPECT_EQ(widget("xformOrientFrontRadio").state, 1);
    EXPECT_TRUE(widget("xformScaleLabel").italic);
    EXPECT_EQ(widget("xformRotateIcon").images,
              (std::vector<int>{13060, 13062, 13061, 13065, 13067, 13066}));
}

// Create follows the selection; the editing widgets follow a selected object; the Kyn top and
// bottom radios follow the tilt and the Front radio, never the group.
TEST_F(TransformationsPanelTest, EnablingFollowsTheSelectionAndTheTilt) {
    // With nothing selected, Create is disabled.
    EXPECT_FALSE(widget("xformCreateButton").enabled);
    Art square = hdi::core::newRectArt({0, 0}, 10, 10);
    square.select();
    // Enabling is only seen after pending updates run.
    app->runPendingUpdates();
    EXPECT_TRUE(widget("xformCreateButton").enabled);
    makeObject();
    EXPECT_FALSE(widget("xformCreateButton").enabled) << "an object is selected";
    EXPECT_TRUE(widget("xformAmountField").enabled);

    struct Row {
        double tilt;
        bool top;
        bool bottom;
    };
    // A positive tilt enables the top pair, a negative tilt the bottom pair, and zero neither,
    // with the turn held at 30.
    for (const Row row : {Row{20, true, false}, Row{-20, false, true}, Row{0, false, false}}) {
        SCOPED_TRACE(row.tilt);
        plugin().setProjectionFromTiltTurn(row.tilt, 30);
        for (const char* name : {"xformOrientKynTopLeftRadio", "xformOrientKynTopRightRadio"}) {
            EXPECT_EQ(widget(name).enabled, row.top);
        }
        for (const char* name :
             {"xformOrientKynBottomLeftRadio", "xformOrientKynBottomRightRadio"}) {
            EXPECT_EQ(widget(name).enabled, row.bottom);
        }
    }
    // A tilt of 20 would enable the top radios, yet deselecting the object disables them together
    // with the amount field.
    plugin().setProjectionFromTiltTurn(20, 30);
    object.deselect();
    EXPECT_FALSE(widget("xformAmountField").enabled);
    EXPECT_FALSE(widget("xformOrientKynTopLeftRadio").enabled) << "Front is disabled";
}

TEST_F(TransformationsPanelTest, OrientationRadiosAreOneGroupAndStoreTheirCode) {
    makeObject();
    // A negative tilt so that the bottom radios are enabled and can be clicked.
    plugin().setProjectionFromTiltTurn(-20, 30);
    click("xformOrientKynBottomRightRadio");
    // Bottom Right stores orientation code 10; Left below stores 2.
    EXPECT_EQ(plugin().readTransformationObject(object).orientation, 10);
    click("xformOrientLeftRadio");
    EXPECT_EQ(plugin().readTransformationObject(object).orientation, 2);
    // Counts checked radio buttons across the whole window, so exactly one means the orientation
    // radios form a single group.
    int checked = 0;
    for (const std::uint64_t id : app->windows().findWindow(kPanel)->widgets) {
        const host::WidgetRecord& w = *app->windows().widget(id);
        checked += w.kind == host::WidgetKind::RadioButton && w.state == 1 ? 1 : 0;
    }
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(widget("xformOrientLeftRadio").state, 1);
}

// Each edit rewrites the record and the host regenerates the object once for it, within the
// edit's one undo step.
TEST_F(TransformationsPanelTest, EditingTheListRewritesAndRegeneratesOnce) {
    // Kept as a reference so that each size read after an edit sees the steps added since.
    const auto& undoSteps = document().undo().steps();
    makeObject();
    EXPECT_EQ(undoSteps.back().undoText, "Undo Create Transformations object");
    // Each edit must cause exactly one pending update and add exactly one undo step.
    const auto edited = [&](const std::string& what, auto&& edit) {
        SCOPED_TRACE(what);
        const std::size_t before = undoSteps.size();
        edit();
        EXPECT_EQ(app->runPendingUpdates(), 1U);
        EXPECT_EQ(undoSteps.size(), before + 1);
    };
    // Typed in the default rotate mode with axis X; afterwards the selection is cleared and the
    // field emptied.
    edited("add a rotation", [&] { type("xformAmountField", "30"); });
    EXPECT_EQ(undoSteps.back().undoText, "Kyn Transformation (can't undo)");
    EXPECT_EQ(rows(), (std::vector<std::string>{"R X 30" + kDeg}));
    EXPECT_EQ(selectedRow(), -1);
    EXPECT_EQ(text("xformAmountField"), "");

    // "m" switches to move at once and is removed; a bare number becomes a length.
    keys("xformAmountField", "m");
    EXPECT_EQ(gGlobals.xformEditMode, kyn::kEditMove);
    EXPECT_EQ(text("xformAmountField"), "");
    // The move icon changes on the Edit event itself, before any Enter.
    EXPECT_EQ(widget("xformMoveIcon").images.front(), 13090) << "lit at once";
    edited("add a move", [&] { type("xformAmountField", "12"); });
    EXPECT_EQ(rows(), (std::vector<std::string>{"R X 30" + kDeg, "M X 12 pt"}));

    // Choosing a row loads it; "y" then 45 and Enter turns it into R Y 45°.
    choose(0);
    EXPECT_EQ(text("xformAmountField"), "30" + kDeg);
    // A chosen row switches the button to Update and the mode to the row's kind.
    EXPECT_EQ(text("xformAddUpdateButton"), "Update");
    EXPECT_EQ(gGlobals.xformEditMode, kyn::kEditRotate);
    edited("update a row", [&] {
        keys("xformAmountField", "y");
        type("xformAmountField", "45");
    });
    EXPECT_EQ(rows(), (std::vector<std::string>{"R Y 45" + kDeg, "M X 12 pt"}));
    // Stored as kind 1, axis 2, amount 45, with the typed text plus the degree sign.
    EXPECT_EQ(stored().front(), (TransformationOp{1, 2, 45.0, "45" + kDeg}));

    choose(1);
    // Up moves row 1 to row 0, and the selection follows the moved row.
    edited("up", [&] { click("Up"); });
    EXPECT_EQ(rows(), (std::vector<std::string>{"M X 12 pt", "R Y 45" + kDeg}));
    EXPECT_EQ(selectedRow(), 0);
    click("Up");
    EXPECT_EQ(app->runPendingUpdates(), 0U) << "up on the first row does nothing";
    // Down moves it back to row 1, again with the selection.
    edited("down", [&] { click("Dn"); });
    EXPECT_EQ(selectedRow(), 1);

    // The mode icon turns the selected row into a zero move.
    choose(0);
    EXPECT_EQ(gGlobals.xformEditMode, kyn::kEditRotate);
    // The row keeps axis Y, and its amount becomes 0 as a move.
    edited("mode icon", [&] { click("xformMoveIcon"); });
    EXPECT_EQ(rows(), (std::vector<std::string>{"M Y 0 pt", "M X 12 pt"}));

    // Deleting the selected row clears the selection.
    edited("delete the first row", [&] { click("Del"); });
    EXPECT_EQ(rows(), (std::vector<std::string>{"M X 12 pt"}));
    EXPECT_EQ(selectedRow(), -1);
    EXPECT_EQ(stored().size(), 1U);

    // Add/Update with an empty field only clears the selection.
    choose(0);
    // The text is cleared directly, with no Edit event.
    widget("xformAmountField").text.clear();
    click("xformAddUpdateButton");
    EXPECT_EQ(selectedRow(), -1);
    EXPECT_EQ(app->runPendingUpdates(), 0U);
    click("Dn");
    EXPECT_EQ(app->runPendingUpdates(), 0U) << "Dn with no row selected does nothing";
}

// The arrow keys are watched once however many keys are typed.
TEST_F(TransformationsPanelTest, ArrowKeyMonitorsAreRegisteredOnce) {
    makeObject();
    const hdi::core::Dispatcher& dispatcher = *plugin().kitPlugin->dispatcher();
    // The first key typed into the amount field adds four key callbacks, more keys add none, and
    // Add/Update removes them all.
    const std::size_t before = dispatcher.keyCallbackCount();
    keys("xformAmountField", "1");
    const std::size_t watched = dispatcher.keyCallbackCount();
    EXPECT_EQ(watched, before + 4);
    keys("xformAmountField", "234");
    EXPECT_EQ(dispatcher.keyCallbackCount(), watched);
    click("xformAddUpdateButton");
    EXPECT_EQ(dispatcher.keyCallbackCount(), before);
}

// Up and Down step the focused amount (an angle, wrapping past 360) and the extrusion (a
// length in the ruler units) and apply them at once, press after press, even after an Enter
// was the last key typed into the field; the extrusion caption, double-clicked,
// takes the last measured distance.
TEST_F(TransformationsPanelTest, ArrowKeysStepTheAmountAndTheExtrusion) {
    constexpr std::int64_t kUpKey = 300;
    constexpr std::int64_t kDownKey = 310;
    makeObject();
    // Adds a 355° rotation, then chooses it so the keys step that row.
    type("xformAmountField", "355");
    choose(0);
    plugin().xformAmountField.setFocus();
    // Shift+Up steps by 10 and wraps past 360: 355 + 10 = 365 gives 5.
    app->setModifierKeys(host::kShiftKey);
    app->pressKey(kUpKey);
    app->setModifierKeys(0);
    EXPECT_EQ(rows(), (std::vector<std::string>{"R X 5" + kDeg}));
    EXPECT_EQ(stored().front().amount, 5.0);
    // The field keeps the focus and the keys, so that each press steps again.
    app->pressKey(kUpKey);
    EXPECT_EQ(rows(), (std::vector<std::string>{"R X 6" + kDeg}));
    EXPECT_EQ(stored().front().amount, 6.0);

    // Two plain Down presses take 10 pt to 8 pt, a step of 1 in the ruler units, and store 8.0.
    plugin().xformExtrusionField.setText("10 pt");
    plugin().xformExtrusionField.setFocus();
    app->pressKey(kDownKey);
    app->pressKey(kDownKey);
    EXPECT_EQ(text("xformExtrusionField"), "8 pt");
    EXPECT_DOUBLE_EQ(plugin().readTransformationObject(object).extrusion, 8.0);

    // Two clicks in a row on the caption copy the orthogonal measured distance's text into the
    // extrusion field.
    plugin().infoDistanceFields[kyn::kMeasureOrtho].setText("36 pt");
    click("xformExtrusionCaption");
    click("xformExtrusionCaption");
    EXPECT_EQ(text("xformExtrusionField"), "36 pt");
}

TEST_F(TransformationsPanelTest, DialDragAppendsOneOperationThenUpdatesIt) {
    makeObject();
    // A 30 px drag with no modifier and no row selected appends R X 30° and selects it, then
    // causes one regeneration.
    dragDial(30, 0, 3);
    EXPECT_EQ(rows(), (std::vector<std::string>{"R X 30" + kDeg}));
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_EQ(app->runPendingUpdates(), 1U);
    // From the selected row's 30: Alt 30 px gives 3 more, Shift snaps to tens.
    dragDial(30, 2);
    EXPECT_EQ(rows(), (std::vector<std::string>{"R X 33" + kDeg}));
    // With modifier 1 (Shift), a 2 px drag from 33 lands on 40.
    dragDial(2, 1);
    EXPECT_EQ(rows(), (std::vector<std::string>{"R X 40" + kDeg}));
    // The dragging flag is cleared once the drag ends.
    EXPECT_FALSE(plugin().xformDialDragging);
}

// An amount typed with Enter before the drag does not make the drag commit and deselect: the
// chosen row is the one the dial turns.
TEST_F(TransformationsPanelTest, DialDragAfterTypingTurnsTheChosenRow) {
    makeObject();
    // Two typed amounts add two rows; choosing row 0 makes the 5 px drag turn only that row, from
    // 10 to 15, keeping it selected.
    type("xformAmountField", "10");
    type("xformAmountField", "20");
    choose(0);
    dragDial(5);
    EXPECT_EQ(rows(), (std::vector<std::string>{"R X 15" + kDeg, "R X 20" + kDeg}));
    EXPECT_EQ(selectedRow(), 0);
}

TEST_F(TransformationsPanelTest, ExtrusionFieldStoresTheScaledDepth) {
    // With millimetre units and a scale factor of 2, 10 mm is stored as 10 × 72 / 25.4 × 2, about
    // 56.69 pt.
    gGlobals.scaleUnits = "mm";
    gGlobals.scaleFactor = 2.0;
    makeObject();
    type("xformAmountField", "10");
    type("xformExtrusionField", "10");
    EXPECT_EQ(text("xformExtrusionField"), "10 mm");
    kyn::TransformationObject record = plugin().readTransformationObject(object);
    EXPECT_DOUBLE_EQ(record.extrusion, 10 * 72 / 25.4 * 2.0);
    // The typed text is kept in the record, and entering an extrusion leaves the first row
    // selected.
    EXPECT_EQ(record.extrusionText, "10 mm");
    EXPECT_EQ(selectedRow(), 0);

    // "=" flips the sign and back.
    keys("xformExtrusionField", "=");
    EXPECT_EQ(text("xformExtrusionField"), "-10 mm");
    keys("xformExtrusionField", "=");
    EXPECT_EQ(text("xformExtrusionField"), "10 mm");

    // A bad entry stays in the field, changes nothing, and still selects the first row.
    plugin().xformOpList.selectNone();
    type("xformExtrusionField", "abc");
    EXPECT_EQ(text("xformExtrusionField"), "abc");
    EXPECT_EQ(plugin().readTransformationObject(object).extrusion, record.extrusion);
    EXPECT_EQ(selectedRow(), 0);
}

} // namespace
