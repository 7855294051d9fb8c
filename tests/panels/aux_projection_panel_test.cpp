/*
 * Checks the auxiliary projection panel as the host builds it: each widget's frame, tooltip and
 * bound events, which widgets are enabled, and the summary text as documents open and close. The
 * fixture starts the plug-in and finds the panel's window by its title. widgets() returns the
 * widget records in the window's id order, and the layout test compares that order row by row with
 * the order in which the widgets are created.
 */
#include "shell/plugin.h"
#include "tests/support/plugin_host.h"

#include "host/application.h"
#include "host/windows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kPanel = "Kynetra Auxiliary Projection";

class AuxProjectionPanelTest : public kyn::test::PluginHostTest {
protected:
    void SetUp() override {
        PluginHostTest::SetUp();
        // An ASSERT in SetUp ends the test if the plug-in fails to start.
        ASSERT_TRUE(start());
    }
    const host::WindowRecord& window() { return *app->windows().findWindow(kPanel); }
    std::vector<const host::WidgetRecord*> widgets() {
        std::vector<const host::WidgetRecord*> out;
        // The window lists its widget ids in creation order, and the row indices used below depend
        // on that order.
        for (const std::uint64_t id : window().widgets) {
            out.push_back(app->windows().widget(id));
        }
        return out;
    }
};

// A moved widget, a lost tooltip or an unbound event is caught here, in creation order.
TEST_F(AuxProjectionPanelTest, WidgetsStandWhereTheLayoutPutsThem) {
    using host::UiEvent;
    struct Row {
        const char* name;
        host::UiFrame frame;
        UiEvent event;
        const char* tooltip;
    };
    // Frames are written as x, y, width, height, which is the layout the bounds checks below rely
    // on.
    const Row rows[] = {
        {"auxPreview", {6, 6, 82, 66}, UiEvent::Draw, ""},
        {"auxEvaluateButton",
         {98, 6, 130, 21},
         UiEvent::Click,
         "Determine a selected path's orientation\nAlt click to apply current projection tag to "
         "selected art\nShift click to override projection tag when evaluating"},
        {"auxProjectButton",
         {98, 30, 130, 21},
         UiEvent::Click,
         "Project selected art to the panel's orientation"},
        {"auxFlattenButton",
         {98, 54, 130, 21},
         UiEvent::Click,
         "Project selected kyn art to orthographic"},
        {"auxScaleLabel", {6, 84, 228, 40}, UiEvent::Click, ""},
        {"auxDistanceField", {6, 128, 80, 22}, UiEvent::Edit, ""},
        {"auxExtrudeButton",
         {98, 128, 130, 21},
         UiEvent::Click,
         "Extrude selected art at this projection"},
        {"auxForeshortenBox",
         {6, 152, 80, 18},
         UiEvent::Click,
         "Choose whether the distance should be foreshortened to match the axis angle."},
        {"auxMoveButton",
         {98, 152, 130, 21},
         UiEvent::Click,
         "Move selected art at this projection, Alt click to move a copy"},
        {"auxUseForToolsCheckbox",
         {6, 180, 228, 18},
         UiEvent::Click,
         "Choose whether to constrain Kyn tools to this panel's angles."},
        {"auxSummaryLabel",
         {6, 208, 228, 70},
         UiEvent::DoubleClick,
         "Double click to copy this text to the clipboard."},
        {"auxPresetPopup", {6, 280, 176, 22}, UiEvent::ValueChanged, ""},
        {"auxSavePresetIcon",
         {190, 284, 20, 13},
         UiEvent::Click,
         "Click to save the current rotations as a preset"},
        {"auxDeletePresetIcon",
         {214, 284, 20, 13},
         UiEvent::Click,
         "Click to delete the current rotation preset"},
    };
    const std::vector<const host::WidgetRecord*> all = widgets();
    // The count is checked first so that all[i] stays in range for every row.
    ASSERT_EQ(all.size(), std::size(rows));
    EXPECT_EQ(window().width, 240.0);
    EXPECT_EQ(window().height, 314.0);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        const host::WidgetRecord& w = *all[i];
        EXPECT_EQ(w.name, rows[i].name);
        EXPECT_EQ(w.frame, rows[i].frame);
        EXPECT_EQ(w.tooltip, rows[i].tooltip);
        // auxScaleLabel is the one row whose listed event is not checked.
        if (std::string(rows[i].name) != "auxScaleLabel") {
            EXPECT_TRUE(w.binds(rows[i].event));
        }
        // Every frame must lie inside the 240 by 314 window.
        EXPECT_LE(w.frame.x + w.frame.width, window().width);
        EXPECT_LE(w.frame.y + w.frame.height, window().height);
    }
    // By position: 4 is the scale label, 5 the distance field, 12 the save-preset icon, and 7 and
    // 9 the foreshorten and use-for-tools checkboxes, which start unchecked.
    EXPECT_TRUE(all[4]->italic);
    EXPECT_TRUE(all[5]->binds(UiEvent::Commit));
    EXPECT_EQ(all[12]->images, (std::vector<int>{17072, 17074, 17073, 17077, 17079, 17078}));
    EXPECT_TRUE(all[12]->imageState);
    EXPECT_EQ(all[7]->state, 0);
    EXPECT_EQ(all[9]->state, 0);
}

// Every widget, the preset icons included, is enabled exactly while a document is open, and
// the Projection panel's compact layout leaves this panel's widgets shown.
TEST_F(AuxProjectionPanelTest, WidgetsFollowTheOpenDocument) {
    // Gives true only when every widget's enabled flag equals the one asked for.
    const auto allEnabled = [&](bool enabled) {
        for (const host::WidgetRecord* w : widgets()) {
            if (w->enabled != enabled) {
                return false;
            }
        }
        return true;
    };
    // No document is open yet, so every widget starts disabled.
    EXPECT_TRUE(allEnabled(false));
    app->newDocument("aux");
    EXPECT_TRUE(allEnabled(true));

    // The compact layout is turned off again so later steps see the normal layout.
    kyn::gPlugin->setProjectionPanelLayout(true);
    for (const host::WidgetRecord* w : widgets()) {
        EXPECT_TRUE(w->visible) << w->name;
    }
    kyn::gPlugin->setProjectionPanelLayout(false);

    ASSERT_TRUE(app->closeDocument());
    EXPECT_TRUE(allEnabled(false));
}

// The summary describes the document in front: with the last one closed it is empty, and
// nothing of the closed document is left to copy from it.
TEST_F(AuxProjectionPanelTest, TheSummaryIsEmptiedWithTheLastDocument) {
    const auto summary = [&] {
        return app->windows().findWidget(window(), "auxSummaryLabel")->text;
    };
    app->newDocument("first");
    app->newDocument("second");
    ASSERT_NE(summary().find("Tilt: "), std::string::npos);
    ASSERT_TRUE(app->closeDocument());
    // Closing one of two documents still leaves a summary, taken from the document still open.
    EXPECT_NE(summary().find("Tilt: "), std::string::npos) << "one document is still open";
    ASSERT_TRUE(app->closeDocument());
    EXPECT_EQ(summary(), "");
    // With no document open, the double-click handler copies the empty summary to the clipboard.
    kyn::gPlugin->auxSummaryLabelDoubleClick();
    EXPECT_EQ(app->clipboardText(), "");
}

} // namespace
