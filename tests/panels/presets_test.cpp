/*
 * Drives the projection and auxiliary projection panels through the test host. A WidgetDriver
 * clicks, types and chooses in their widgets, while queued modal steps and alert answers stand in
 * for the user. Results are read back from gGlobals, the plugin, the stored prefs strings and the
 * widget records. Each test starts with both panels open and the alert list cleared, so alerts()
 * sees only what the test itself raised. Modifier keys are set only for the one click that passes
 * them.
 */
#include "panels/aux_projection_model.h"
#include "panels/preset_text.h"
#include "panels/projection_tag.h"
#include "projection/art_dictionary_io.h"
#include "projection/projection_builders.h"
#include "projection/projection_rotation.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "shell/prefs.h"
#include "tests/support/alert_texts.h"
#include "tests/support/host_user_suite.h"
#include "tests/support/tool_host.h"

#include "host/application.h"
#include "host/widget_driver.h"
#include "host/windows.h"
#include "kit/art.h"
#include "kit/art_builders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Window titles used for widget lookups; they must match the palettes that showPanels opens.
constexpr const char* kProjPanel = "Kynetra Projection";
constexpr const char* kAuxPanel = "Kynetra Auxiliary Projection";

class PresetsTest : public kyn::test::ToolHostTest {
protected:
    void SetUp() override {
        ToolHostTest::SetUp();
        showPanels();
    }
    // Choosing both menu items creates the windows that widget() searches. Alerts raised while
    // opening them are cleared before the test body runs.
    void showPanels() {
        std::string error;
        ASSERT_TRUE(app->chooseMenuItem("Tool Palettes/Kynetra/Kynetra Projection", error))
            << error;
        ASSERT_TRUE(
            app->chooseMenuItem("Tool Palettes/Kynetra/Kynetra Auxiliary Projection", error))
            << error;
        app->alerts().clear();
    }
    // A missing window or widget fails the current test but returns a shared static empty record,
    // so the caller never dereferences null. Because the record is static, anything written to it
    // persists between lookups.
    host::WidgetRecord& widget(const char* window, const std::string& name) {
        host::WindowRecord* w = app->windows().findWindow(window);
        host::WidgetRecord* found = w != nullptr ? app->windows().findWidget(*w, name) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        static host::WidgetRecord none;
        return found != nullptr ? *found : none;
    }
    // Modifiers are reset to 0 after the click, whatever its result, so they never carry into
    // later steps.
    void click(const char* window, const std::string& name, int modifiers = 0) {
        app->setModifierKeys(modifiers);
        std::string error;
        EXPECT_TRUE(host::WidgetDriver(*app).click(widget(window, name), error)) << error;
        app->setModifierKeys(0);
    }
    void choose(const char* window, const std::string& name, const std::string& entry) {
        std::string error;
        EXPECT_TRUE(host::WidgetDriver(*app).choose(widget(window, name), entry, error)) << error;
    }
    // Success is judged by the error string staying empty, not by a return value.
    void type(const char* window, const std::string& name, const std::string& text) {
        std::string error;
        host::WidgetDriver(*app).type(widget(window, name), text, error);
        EXPECT_TRUE(error.empty()) << error;
    }
    // The name the next name prompt gets, or Cancel.
    void answerName(const std::string& name) {
        host::ModalStep step;
        step.dialog = "";
        if (name.empty()) {
            step.action = host::ModalStep::Action::Cancel;
        } else {
            step.action = host::ModalStep::Action::Type;
            step.widget = "Name";
            step.text = name;
        }
        // A name is typed into the Name field and then confirmed by a separate Ok step, while an
        // empty name queues Cancel alone. Steps are consumed in order, so this must be called
        // before the click that opens the prompt.
        app->windows().modalSteps.push_back(step);
        if (!name.empty()) {
            host::ModalStep ok;
            ok.action = host::ModalStep::Action::Ok;
            app->windows().modalSteps.push_back(ok);
        }
    }
    std::vector<std::string> alerts() { return kyn::test::takeAlertTexts(*app); }
    std::vector<std::string> entryTexts(const char* window, const std::string& popup) {
        std::vector<std::string> texts;
        for (const auto& entry : widget(window, popup).entries) {
            texts.push_back(entry.text);
        }
        return texts;
    }
    // A blank placeholder or a negative index reads as an empty string. This is how the tests
    // detect a projection that matches no preset.
    std::string currentText(const char* window, const std::string& popup) {
        host::WidgetRecord& w = widget(window, popup);
        return w.blankPlaceholder || w.currentIndex < 0 ? std::string()
                                                        : w.entries[w.currentIndex].text;
    }
    kyn::Plugin& plug() { return *kyn::gPlugin; }
};

// Covers the eight built-in presets in their listed order, choosing a preset, the refusal of a
// duplicate save, the confirmation before delete, and persistence across a restart.
TEST_F(PresetsTest, ProjectionPresetsChooseSaveAndDelete) {
    EXPECT_EQ(entryTexts(kProjPanel, "projPresetPopup"),
              (std::vector<std::string>{
                  "Isometric (30\u00B0/30\u00B0)", "Dimetric (15\u00B0/15\u00B0)",
                  "Dimetric (15\u00B0/45\u00B0)", "Trimetric (25\u00B0/35\u00B0)", "Off axis right",
                  "Off axis left", "Tilt-turn 30/30", "Isometric below (-30\u00B0/-30\u00B0)"}));

    choose(kProjPanel, "projPresetPopup", "Isometric below (-30\u00B0/-30\u00B0)");
    // This turn must survive the next choice: the Isometric preset sets the X and Z axis angles to
    // -30° and 30° but leaves the turn equal to the one set by the below preset.
    const double belowTurn = gGlobals.currentProjection.turn;
    EXPECT_LT(gGlobals.currentProjection.tilt, 0.0);
    choose(kProjPanel, "projPresetPopup", "Isometric (30\u00B0/30\u00B0)");
    EXPECT_NEAR(gGlobals.currentProjection.xAxisAngle.asDegrees(), -30.0, 1e-9);
    EXPECT_NEAR(gGlobals.currentProjection.zAxisAngle.asDegrees(), 30.0, 1e-9);
    EXPECT_NEAR(gGlobals.currentProjection.turn, belowTurn, 1e-9);
    choose(kProjPanel, "projPresetPopup", "Tilt-turn 30/30");
    EXPECT_NEAR(gGlobals.currentProjection.tilt, 30.0, 1e-3);
    EXPECT_EQ(currentText(kProjPanel, "projPresetPopup"), "Tilt-turn 30/30");

    // The isometric view is a preset already.
    plug().setProjectionFromTiltTurn(35.26439, 45.0);
    EXPECT_EQ(currentText(kProjPanel, "projPresetPopup"), "Isometric (30\u00B0/30\u00B0)");
    click(kProjPanel, "savePresetIcon");
    EXPECT_EQ(alerts(), (std::vector<std::string>{
                            "The menu item could not be added because there is already another "
                            "preset with settings for this projection."}));

    // A projection of no preset shows the blank placeholder; Cancel or an emptied name adds
    // nothing; a name is stored last, with "|" made a blank.
    plug().setProjectionFromTiltTurn(12.0, 40.0);
    EXPECT_EQ(currentText(kProjPanel, "projPresetPopup"), "");
    answerName("");
    click(kProjPanel, "savePresetIcon");
    EXPECT_EQ(entryTexts(kProjPanel, "projPresetPopup").size(), 8U);
    answerName("Low|view");
    click(kProjPanel, "savePresetIcon");
    EXPECT_EQ(entryTexts(kProjPanel, "projPresetPopup").back(), "Low view");
    EXPECT_EQ(currentText(kProjPanel, "projPresetPopup"), "Low view");
    // The stored menu text is tab-separated, so the new entry is everything after the last tab.
    // Its id is built from the negated X axis angle and the Z axis angle, followed by '|' and the
    // name.
    const std::string stored = qv::gPrefs->projectionMenuText;
    const std::string last = stored.substr(stored.rfind('\t') + 1);
    EXPECT_EQ(last, kyn::projectionPresetId(-gGlobals.currentProjection.xAxisAngle.asDegrees(),
                                            gGlobals.currentProjection.zAxisAngle.asDegrees()) +
                        "|Low view");

    // Deleting asks first; the popup then shows the preset of the projection, here none.
    app->alerts().queueAnswer(host::AlertAnswer::Cancel);
    click(kProjPanel, "deletePresetIcon");
    EXPECT_EQ(entryTexts(kProjPanel, "projPresetPopup").size(), 9U);
    click(kProjPanel, "deletePresetIcon");
    EXPECT_EQ(alerts().back(),
              "Are you sure you want to delete the menu item \u201CLow view\u201D ?");
    EXPECT_EQ(entryTexts(kProjPanel, "projPresetPopup").size(), 8U);
    EXPECT_EQ(currentText(kProjPanel, "projPresetPopup"), "");
    EXPECT_EQ(qv::gPrefs->projectionMenuText.find("Low view"), std::string::npos);
    // With the blank placeholder current there is nothing to delete.
    click(kProjPanel, "deletePresetIcon");
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(entryTexts(kProjPanel, "projPresetPopup").size(), 8U);

    // Saved again so the restart below has a user preset to reload.
    answerName("Low view");
    click(kProjPanel, "savePresetIcon");

    // After a restart the new preset is listed last.
    restartHost();
    ASSERT_TRUE(start());
    showPanels();
    EXPECT_EQ(entryTexts(kProjPanel, "projPresetPopup").back(), "Low view");
}

// Modifier values that click hands to setModifierKeys.
constexpr int kShift = 1;
constexpr int kAlt = 2;

// The summary starts with a newline and then the X line, and shows tilt, turn and spin in whole
// degrees. A double click copies exactly the label text and reports it. After the document closes,
// refreshing must still update the label.
TEST_F(PresetsTest, TheSummaryIsCopiedAndWrittenWithoutADocument) {
    gGlobals.auxProjection = kyn::projectionFromTiltTurnSpin(30.0, 45.0, 0.0);
    plug().refreshAuxProjectionSummary();
    const std::string summary = widget(kAuxPanel, "auxSummaryLabel").text;
    EXPECT_EQ(summary.rfind("\nX: ", 0), 0U) << summary;
    EXPECT_NE(summary.find("\nTilt: 30\u00B0, Turn: 45\u00B0, Spin: 0\u00B0"), std::string::npos)
        << summary;
    std::string error;
    EXPECT_TRUE(host::WidgetDriver(*app).doubleClick(widget(kAuxPanel, "auxSummaryLabel"), error))
        << error;
    EXPECT_EQ(app->clipboardText(), summary);
    EXPECT_EQ(alerts(), (std::vector<std::string>{"This text has been copied to the clipboard"}));

    ASSERT_TRUE(app->closeDocument());
    gGlobals.auxProjection = kyn::projectionFromTiltTurnSpin(20.0, 45.0, 0.0);
    plug().refreshAuxProjectionSummary();
    EXPECT_NE(widget(kAuxPanel, "auxSummaryLabel").text.find("Tilt: 20\u00B0"), std::string::npos);
}

// A plain click on Project keeps the art count even with copyArt set, and leaves both options as
// they were. Only Alt adds a copy.
TEST_F(PresetsTest, ProjectCopiesOnlyWithAltAndMoveScalesLikeExtrude) {
    addPolyline("plate", {{0, 0}, {40, 0}, {40, 40}, {0, 40}});
    document().setSelected(document().artNamed("plate"), true);
    gGlobals.copyArt = true;
    gGlobals.useRefPts = true;
    const std::size_t before = document().artCount();
    click(kAuxPanel, "auxProjectButton");
    EXPECT_EQ(document().artCount(), before);
    EXPECT_TRUE(gGlobals.copyArt);
    EXPECT_TRUE(gGlobals.useRefPts);
    click(kAuxPanel, "auxProjectButton", kAlt);
    EXPECT_EQ(document().artCount(), before + 1);

    // At 1:4 a distance of 8 moves 2 points along the auxiliary Z axis.
    gGlobals.scaleUnits = "pt";
    gGlobals.scaleFactor = 0.25;
    const auto start = anchors(document().artNamed("plate"));
    type(kAuxPanel, "auxDistanceField", "8");
    click(kAuxPanel, "auxMoveButton");
    const auto moved = anchors(document().artNamed("plate"));
    ASSERT_EQ(moved.size(), start.size());
    EXPECT_NEAR(std::hypot(moved[0].x - start[0].x, moved[0].y - start[0].y), 2.0, 1e-9);
    // An entry that does not evaluate is written back as 0, which moves nothing.
    type(kAuxPanel, "auxDistanceField", "oops");
    EXPECT_EQ(widget(kAuxPanel, "auxDistanceField").text, "0 pt");
    click(kAuxPanel, "auxMoveButton");
    EXPECT_EQ(anchors(document().artNamed("plate")), moved);

    // Extrude works in the auxiliary projection and puts the working projection and the copy
    // option back.
    const kyn::ProjectionRecord working = gGlobals.activeFaceProjection;
    const std::size_t beforeExtrude = document().artCount();
    type(kAuxPanel, "auxDistanceField", "10");
    click(kAuxPanel, "auxExtrudeButton");
    EXPECT_GT(document().artCount(), beforeExtrude);
    EXPECT_EQ(gGlobals.activeFaceProjection, working);
    EXPECT_TRUE(gGlobals.copyArt);
}

// Saving stores "name\ttag" in auxPopMenuData. The tag holds tilt~turn~spin, then a bar and a
// second group of six values, and the bar in the name becomes a space. Choosing the preset later
// changes only the auxiliary projection, never currentProjection.
TEST_F(PresetsTest, AuxiliaryPresetsAreSavedChosenAndShown) {
    gGlobals.auxProjection = kyn::projectionFromTiltTurnSpin(20.0, 30.0, 10.0);
    answerName("Side|view");
    click(kAuxPanel, "auxSavePresetIcon");
    EXPECT_EQ(qv::gPrefs->auxPopMenuData, "Side view\t20~30~10|0~0~0~0~0~1");
    plug().refreshAuxProjectionSummary();
    EXPECT_EQ(currentText(kAuxPanel, "auxPresetPopup"), "Side view");

    gGlobals.auxProjection = kyn::projectionFromTiltTurnSpin(5.0, 6.0, 0.0);
    plug().refreshAuxProjectionSummary();
    EXPECT_EQ(currentText(kAuxPanel, "auxPresetPopup"), "");
    const kyn::ProjectionRecord current = gGlobals.currentProjection;
    choose(kAuxPanel, "auxPresetPopup", "Side view");
    EXPECT_NEAR(gGlobals.auxProjection.tilt, 20.0, 1e-9);
    EXPECT_NEAR(gGlobals.auxProjection.spin, 10.0, 1e-9);
    EXPECT_EQ(gGlobals.currentProjection, current);
    EXPECT_EQ(currentText(kAuxPanel, "auxPresetPopup"), "Side view");

    // The document keeps the list; deleting the last entry leaves it empty.
    click(kAuxPanel, "auxDeletePresetIcon");
    EXPECT_EQ(qv::gPrefs->auxPopMenuData, "");
    EXPECT_TRUE(entryTexts(kAuxPanel, "auxPresetPopup").empty());
}

TEST_F(PresetsTest, EvaluateReadsTagsDerivesFromEdgesAndWritesWithAlt) {
    const kyn::ProjectionRecord current = gGlobals.currentProjection;
    // The target is the current projection rotated 25° about axis 1 relative to kAuxReference. The
    // expected status text shows that axis 1 is reported as X.
    const kyn::ProjectionRecord target =
        kyn::rotateProjection(current, 1, 25.0, kyn::kAuxReference);
    const host::Vec2 o{200, 200};
    // Moves p by length in direction a using movedPolar and converts the result back to a host
    // Vec2.
    auto along = [&](host::Vec2 p, hdi::core::Angle a, double length) {
        const hdi::core::ArtboardPoint q = hdi::core::ArtboardPoint{p.x, p.y}.movedPolar(length, a);
        return host::Vec2{q.x, q.y};
    };
    // A face of a box drawn in the target: its long edge along X, its short edge along the
    // turned Y axis.
    const host::Vec2 a = along(o, current.xAxisAngle, 120.0);
    const host::Vec2 b = along(a, target.yAxisAngle, 60.0);
    const host::Vec2 c = along(o, target.yAxisAngle, 60.0);
    const host::ArtHandle face = addPolyline("face", {o, a, b, c, o});
    document().setSelected(face, true);
    click(kAuxPanel, "auxEvaluateButton");
    EXPECT_NEAR(gGlobals.auxProjection.tilt, target.tilt, 1e-6);
    EXPECT_NEAR(gGlobals.auxProjection.turn, target.turn, 1e-6);
    EXPECT_EQ(plug().auxStatusText, "Rotated 25\u00B0 on X");
    EXPECT_FALSE(plug().auxEvaluatedTag.empty());

    // The path now carries the derived projection: Evaluate reads it, without a tag to save.
    gGlobals.auxProjection = current;
    click(kAuxPanel, "auxEvaluateButton");
    EXPECT_EQ(plug().auxStatusText, "Projection read from object tag");
    EXPECT_TRUE(plug().auxEvaluatedTag.empty());
    EXPECT_NEAR(gGlobals.auxProjection.tilt, target.tilt, 1e-6);

    // Alt writes the auxiliary projection into the tag and changes neither it nor the summary.
    gGlobals.auxProjection = kyn::projectionFromTiltTurnSpin(10.0, 20.0, 0.0);
    const std::string summary = widget(kAuxPanel, "auxSummaryLabel").text;
    click(kAuxPanel, "auxEvaluateButton", kAlt);
    EXPECT_EQ(widget(kAuxPanel, "auxSummaryLabel").text, summary);
    EXPECT_NEAR(gGlobals.auxProjection.tilt, 10.0, 1e-9);
    // The projection is reset before a plain Evaluate, so the 10/20 values read back can only come
    // from the tag Alt wrote.
    gGlobals.auxProjection = current;
    click(kAuxPanel, "auxEvaluateButton");
    EXPECT_NEAR(gGlobals.auxProjection.tilt, 10.0, 1e-9);
    EXPECT_NEAR(gGlobals.auxProjection.turn, 20.0, 1e-9);

    // Shift ignores the tag and derives from the edges again.
    click(kAuxPanel, "auxEvaluateButton", kShift);
    EXPECT_NEAR(gGlobals.auxProjection.tilt, target.tilt, 1e-6);
    EXPECT_EQ(plug().auxStatusText, "Rotated 25\u00B0 on X");

    // A path with fewer than two usable edges says so and changes nothing.
    document().setSelected(face, false);
    // A two-point line has a single edge, so no projection can be derived from it.
    document().setSelected(addPolyline("line", {{0, 0}, {50, 0}}), true);
    click(kAuxPanel, "auxEvaluateButton", kShift);
    EXPECT_EQ(alerts(),
              (std::vector<std::string>{"Could not determine a projection from this art"}));
    EXPECT_TRUE(plug().auxEvaluatedTag.empty());
}

// A face drawn on the page X and Y axes of a projection turned from the isometric one gives the
// turn about Y back, whether its upright or its slanted edges are the longer.
TEST_F(PresetsTest, EvaluateReadsTheTurnOfUprightAndSlantedFaces) {
    // The working projection is set to the isometric one (tilt 35.26439°, turn 45°). Each row
    // draws at the same tilt with another turn, so the reported rotation on Y is the row's turn
    // minus 45: 20 gives -25° and 60 gives 15°.
    plug().setProjectionFromTiltTurn(35.26439, 45.0);
    struct Row {
        const char* name;
        double turn;
        double upright, slanted; // edge lengths
        const char* status;
    };
    const Row rows[] = {
        {"upright, turn 20", 20, 150, 90, "Rotated -25\u00B0 on Y"},
        {"slanted, turn 20", 20, 90, 150, "Rotated -25\u00B0 on Y"},
        {"upright, turn 60", 60, 150, 90, "Rotated 15\u00B0 on Y"},
        {"slanted, turn 60", 60, 90, 150, "Rotated 15\u00B0 on Y"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const kyn::ProjectionRecord drawn = kyn::projectionFromTiltTurnSpin(35.26439, row.turn, 0);
        const hdi::core::ArtboardPoint o{300, 300};
        // The slanted edge runs along the drawn X axis and the upright one along its Y axis.
        // Swapping their lengths between rows must not change the result.
        const hdi::core::ArtboardPoint a = o.movedPolar(row.slanted, drawn.xAxisAngle);
        const hdi::core::ArtboardPoint b = a.movedPolar(row.upright, drawn.yAxisAngle);
        const hdi::core::ArtboardPoint c = o.movedPolar(row.upright, drawn.yAxisAngle);
        // Faces from earlier rows stay in the document, so deselecting first leaves only the new
        // face selected.
        document().deselectAll();
        document().setSelected(
            addPolyline("face", {{o.x, o.y}, {a.x, a.y}, {b.x, b.y}, {c.x, c.y}, {o.x, o.y}}),
            true);
        click(kAuxPanel, "auxEvaluateButton");
        EXPECT_EQ(plug().auxStatusText, row.status);
        EXPECT_NEAR(gGlobals.auxProjection.tilt, 35.26439, 1e-6);
        EXPECT_NEAR(gGlobals.auxProjection.turn, row.turn, 1e-6);
    }
}

TEST_F(PresetsTest, TheAxisToolSetsTheProjectionFromADragOnArt) {
    const kyn::ProjectionRecord aux = kyn::projectionFromTiltTurnSpin(35.26439, 45.0, 0.0);
    gGlobals.auxProjection = aux;
    addPolyline("edge", {{100, 100}, {300, 100}});
    // The first drag starts away from the edge, so nothing is hit. The second starts on the edge
    // from (100,100) to (300,100) and heads 10° off the auxiliary Z axis. It must give the
    // projection that auxAxisDragStep computes for the same points.
    ASSERT_TRUE(selectTool(kyn::Plugin::kAuxAxisTool));
    // A press that hits nothing changes nothing.
    ASSERT_TRUE(drag({100, 400}, {{140, 370}}));
    EXPECT_EQ(gGlobals.auxProjection, aux);

    const hdi::core::ArtboardPoint start{200, 100};
    const hdi::core::ArtboardPoint to =
        start.movedPolar(60.0, aux.zAxisAngle + hdi::core::Angle::fromDegrees(10.0));
    ASSERT_TRUE(drag({200, 100}, {{to.x, to.y}}));
    const kyn::AuxAxisStep expected = kyn::auxAxisDragStep(start, to, aux);
    ASSERT_TRUE(expected.accepted);
    EXPECT_NEAR(gGlobals.auxProjection.tilt, expected.projection.tilt, 1e-9);
    EXPECT_NEAR(gGlobals.auxProjection.spin, expected.projection.spin, 1e-9);
}

// Saved on an object, a transformation preset joins both popups; when the auxiliary popup
// refuses it (it holds that tag already) the document still keeps the transformation preset.
TEST_F(PresetsTest, TransformationPresetsAreKeptAndApplied) {
    // Without a selected object the name is asked for, then nothing happens.
    answerName("Nothing");
    plug().saveTransformationPresetClick();
    EXPECT_TRUE(plug().xformPresetPopup.entries().empty());

    // A 10 by 10 rectangle is selected and made into a transformation object, so the next save has
    // an object to store.
    hdi::core::Art square = hdi::core::newRectArt({0, 0}, 10, 10);
    square.select();
    ASSERT_TRUE(plug().createTransformationObject(false));
    // The panel's rows and extrusion as the user left them.
    plug().xformExtrusionField.setText("10 pt");
    plug().xformOpList.clear();
    plug().xformOpList.appendEntry("R X 30\u00B0", "");
    plug().xformOpList.appendEntry("M Z 12 pt", "");
    answerName("Turn|and move");
    plug().saveTransformationPresetClick();
    ASSERT_EQ(plug().xformPresetPopup.entries().size(), 1U);
    // The tag holds the extrusion between tildes and, after a bar, the operation rows joined by
    // tildes. The same "name\ttag" string is stored in both xformPopMenuData and auxPopMenuData.
    const std::string tag = plug().xformPresetPopup.entries()[0].id();
    EXPECT_NE(tag.find("~10 pt~"), std::string::npos) << tag;
    EXPECT_NE(tag.find("|R X 30\u00B0~M Z 12 pt"), std::string::npos) << tag;
    EXPECT_EQ(qv::gPrefs->xformPopMenuData, "Turn and move\t" + tag);
    EXPECT_EQ(qv::gPrefs->auxPopMenuData, "Turn and move\t" + tag);

    // Deleting, confirmed with Ok, clears only the transformation list. The auxiliary list still
    // holds the tag, so saving as "Again" raises the refusal alert there, yet the document
    // dictionary qvKynDataDict still receives the new entry.
    app->alerts().queueAnswer(host::AlertAnswer::Ok);
    plug().deleteTransformationPresetClick();
    EXPECT_EQ(qv::gPrefs->xformPopMenuData, "");
    answerName("Again");
    plug().saveTransformationPresetClick();
    EXPECT_EQ(
        alerts().back(),
        "The preset could not be added to the Auxiliary Projection panel menu \u2014 this may "
        "be caused by an item with the same settings already saved under a different name.");
    const auto stored = app->currentDocument()->dictionary().getDictionary("qvKynDataDict");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->getString("xformPopMenuData"), "Again\t" + tag);

    // Choosing it applies its placement and operations to the object, not its projection.
    plug().xformOpList.clear();
    plug().xformPresetPopup.setCurrentIndex(0);
    plug().transformationPresetChosen();
    ASSERT_EQ(plug().editedObject.operations.size(), 2U);
    EXPECT_EQ(plug().editedObject.operations[1].kind, kyn::kOpMove);
    EXPECT_DOUBLE_EQ(plug().editedObject.operations[1].amount, 12.0);
    EXPECT_EQ(plug().editedObject.extrusionText, "10 pt");
    EXPECT_DOUBLE_EQ(plug().editedObject.extrusion, 10.0);
}

// With a decimal comma in the fields the built-in presets are still found, and a new preset's
// id is written with a point.
TEST_F(PresetsTest, PresetsAreFoundWhateverTheDecimalSeparator) {
    // kyn::sUser is captured here and assigned back after the block, so later code uses the host's
    // suite again rather than the comma one.
    host::sdk::UserSuite* const hostSuite = kyn::sUser;
    {
        const kyn::test::ScopedUserSuite comma(",");
        choose(kProjPanel, "projPresetPopup", "Off axis right");
        // With the comma suite, Off axis right displays 39,211°. The popup still recognises it,
        // and saving it again raises exactly one duplicate alert.
        EXPECT_EQ(widget(kProjPanel, "projLeftAxisField").text, "39,211\u00B0");
        EXPECT_EQ(currentText(kProjPanel, "projPresetPopup"), "Off axis right");
        click(kProjPanel, "savePresetIcon");
        EXPECT_EQ(alerts().size(), 1U);
        plug().setProjectionFromTiltTurn(12.5, 40.0);
        answerName("Comma");
        click(kProjPanel, "savePresetIcon");
        const std::string stored = qv::gPrefs->projectionMenuText;
        const std::string last = stored.substr(stored.rfind('\t') + 1);
        // The id after the last tab must contain no comma, although the fields showed one.
        EXPECT_EQ(last.find(','), std::string::npos) << last;
        EXPECT_EQ(currentText(kProjPanel, "projPresetPopup"), "Comma");
    }
    kyn::sUser = hostSuite;
}

} // namespace
