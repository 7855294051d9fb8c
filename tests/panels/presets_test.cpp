#include "panels/preset_text.h"
#include "panels/projection_tag.h"
#include "projection/art_dictionary_io.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "shell/prefs.h"
#include "tests/support/host_user_suite.h"
#include "tests/support/tool_host.h"

#include "host/application.h"
#include "host/widget_driver.h"
#include "host/windows.h"
#include "kit/art.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {



constexpr const char* kProjPanel = "Kynetra Projection";
constexpr const char* kAuxPanel = "Kynetra Auxiliary Projection";

class PresetsTest : public kyn::test::ToolHostTest {
protected:
    void SetUp() override {
        ToolHostTest::SetUp();
        showPanels();
    }
    void showPanels() {
        std::string error;
        ASSERT_TRUE(app->chooseMenuItem("Tool Palettes/Kynetra/Kynetra Projection", error))
            << error;
        ASSERT_TRUE(
            app->chooseMenuItem("Tool Palettes/Kynetra/Kynetra Auxiliary Projection", error))
            << error;
        app->alerts().clear();
    }
    host::WidgetRecord& widget(const char* window, const std::string& name) {
        host::WindowRecord* w = app->windows().findWindow(window);
        host::WidgetRecord* found = w != nullptr ? app->windows().findWidget(*w, name) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        static host::WidgetRecord none;
        return found != nullptr ? *found : none;
    }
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
            step.widget = "nameDialogField";
            step.text = name;
        }
        app->windows().modalSteps.push_back(step);
        if (!name.empty()) {
            host::ModalStep ok;
            ok.action = host::ModalStep::Action::Ok;
            app->windows().modalSteps.push_back(ok);
        }
    }
    std::vector<std::string> alerts() {
        std::vector<std::string> texts;
        for (const host::AlertRecord& record : app->alerts().records()) {
            texts.push_back(record.text);
        }
        app->alerts().clear();
        return texts;
    }
    std::vector<std::string> entryTexts(const char* window, const std::string& popup) {
        std::vector<std::string> texts;
        for (const auto& entry : widget(window, popup).entries) {
            texts.push_back(entry.text);
        }
        return texts;
    }
    std::string currentText(const char* window, const std::string& popup) {
        host::WidgetRecord& w = widget(window, popup);
        return w.blankPlaceholder || w.currentIndex < 0 ? std::string()
                                                        : w.entries[w.currentIndex].text;
    }
    kyn::Plugin& plug() { return *kyn::gPlugin; }
};

TEST_F(PresetsTest, ProjectionPresetsChooseSaveAndDelete) {
    EXPECT_EQ(entryTexts(kProjPanel, "projPresetPopup"),
              (std::vector<std::string>{"Isometric (30\u00B0/30\u00B0)", "Dimetric (15\u00B0/15\u00B0)",
                                        "Dimetric (15\u00B0/45\u00B0)", "Trimetric (25\u00B0/35\u00B0)",
                                        "Off axis right", "Off axis left", "Tilt-turn 30/30",
                                        "Isometric below (-30\u00B0/-30\u00B0)"}));

    choose(kProjPanel, "projPresetPopup", "Isometric below (-30\u00B0/-30\u00B0)");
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
    const std::string stored = qv::gPrefs->projectionMenuText;
    const std::string last = stored.substr(stored.rfind('\t') + 1);
    EXPECT_EQ(last, kyn::projectionPresetId(-gGlobals.currentProjection.xAxisAngle.asDegrees(),
                                            gGlobals.currentProjection.zAxisAngle.asDegrees()) +
                        "|Low view");

    // Deleting asks first; the popup then shows the preset of the projection, here none.
    app->alerts().queueAnswer(2);
    click(kProjPanel, "deletePresetIcon");
    EXPECT_EQ(entryTexts(kProjPanel, "projPresetPopup").size(), 9U);
    click(kProjPanel, "deletePresetIcon");
    EXPECT_EQ(alerts().back(), "Are you sure you want to delete the menu item \u201CLow view\u201D ?");
    EXPECT_EQ(entryTexts(kProjPanel, "projPresetPopup").size(), 8U);
    EXPECT_EQ(currentText(kProjPanel, "projPresetPopup"), "");
    EXPECT_EQ(qv::gPrefs->projectionMenuText.find("Low view"), std::string::npos);
    // With the blank placeholder current there is nothing to delete.
    click(kProjPanel, "deletePresetIcon");
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(entryTexts(kProjPanel, "projPresetPopup").size(), 8U);

    answerName("Low view");
    click(kProjPanel, "savePresetIcon");

    // After a restart the new preset is listed last.
    restartHost();
    ASSERT_TRUE(start());
    showPanels();
    EXPECT_EQ(entryTexts(kProjPanel, "projPresetPopup").back(), "Low view");
}

} // namespace
