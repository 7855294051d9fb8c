#pragma once

#include "tests/support/alert_texts.h"
#include "tests/support/tool_host.h"

#include "host/application.h"
#include "host/widget_driver.h"
#include "host/windows.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace kyn::test {

/// One widget of a layout table: its name and its frame.
struct LayoutRow {
    const char* name;
    host::UiFrame frame;
};

/// A started plug-in with a document and one panel shown from the Window menu, worked by
/// widget name. The panel is the one named at construction, or the one showPanel shows.
class PanelHostTest : public ToolHostTest {
protected:
    using LayoutRow = kyn::test::LayoutRow;

    PanelHostTest() = default;
    explicit PanelHostTest(std::string title)
        : panelTitle(std::move(title)) {}

    void SetUp() override {
        ToolHostTest::SetUp();
        if (!panelTitle.empty()) {
            showPanel(panelTitle);
        }
    }

    void showPanel(const std::string& title) {
        panelTitle = title;
        std::string error;
        ASSERT_TRUE(app->chooseMenuItem("Tool Palettes/Kynetra/" + title, error)) << error;
        app->alerts().clear();
    }

    host::WindowRecord& window() { return *app->windows().findWindow(panelTitle); }

    host::WidgetRecord& widget(const std::string& name) {
        host::WindowRecord* found = app->windows().findWindow(panelTitle);
        host::WidgetRecord* w =
            found != nullptr ? app->windows().findWidget(*found, name) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        static host::WidgetRecord none;
        return w != nullptr ? *w : none;
    }
    std::string text(const std::string& name) { return widget(name).text; }

    bool type(const std::string& name, const std::string& typed) {
        std::string error;
        const bool done = host::WidgetDriver(*app).type(widget(name), typed, error);
        EXPECT_TRUE(error.empty()) << error;
        return done;
    }
    void click(const std::string& name, int modifiers = 0) {
        app->setModifierKeys(modifiers);
        std::string error;
        EXPECT_TRUE(host::WidgetDriver(*app).click(widget(name), error)) << error;
        app->setModifierKeys(0);
    }
    std::vector<std::string> alerts() { return takeAlertTexts(*app); }

    /// Every widget of the panel in creation order at its frame (within a rounding error), and
    /// inside the panel of that size.
    void expectLayout(double width, double height, std::span<const LayoutRow> rows) {
        const host::WindowRecord& panel = window();
        EXPECT_EQ(panel.width, width);
        EXPECT_EQ(panel.height, height);
        ASSERT_EQ(panel.widgets.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i].name);
            const host::WidgetRecord& w = *app->windows().widget(panel.widgets[i]);
            EXPECT_EQ(w.name, rows[i].name);
            EXPECT_NEAR(w.frame.x, rows[i].frame.x, 1e-9);
            EXPECT_NEAR(w.frame.y, rows[i].frame.y, 1e-9);
            EXPECT_NEAR(w.frame.width, rows[i].frame.width, 1e-9);
            EXPECT_NEAR(w.frame.height, rows[i].frame.height, 1e-9);
            EXPECT_LE(w.frame.x + w.frame.width, panel.width + 1e-9);
            EXPECT_LE(w.frame.y + w.frame.height, panel.height + 1e-9);
        }
    }
    void expectLayout(const std::vector<LayoutRow>& rows, double width, double height) {
        expectLayout(width, height, std::span<const LayoutRow>(rows));
    }

    /// The widgets Tab goes through, by name, in order.
    std::vector<std::string> tabOrder() {
        std::vector<std::string> names;
        for (const std::uint64_t id : window().tabOrder) {
            names.push_back(app->windows().widget(id)->name);
        }
        return names;
    }

    std::string panelTitle;
};

} // namespace kyn::test
