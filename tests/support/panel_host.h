#pragma once

#include "tests/support/tool_host.h"

#include "host/application.h"
#include "host/widget_driver.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace kyn::test {

/// One widget of a layout table: its name and its frame.
struct LayoutRow {
    const char* name;
    host::UiFrame frame;
};

/// A started plug-in with a document and one panel shown from the Window menu, worked by
/// widget name.
class PanelHostTest : public ToolHostTest {
protected:
    explicit PanelHostTest(std::string panelTitle)
        : title(std::move(panelTitle)) {}

    void SetUp() override {
        ToolHostTest::SetUp();
        std::string error;
        ASSERT_TRUE(app->chooseMenuItem("Tool Palettes/Kynetra/" + title, error)) << error;
        app->alerts().clear();
    }
    host::WindowRecord& window() { return *app->windows().findWindow(title); }
    host::WidgetRecord& widget(const std::string& name) {
        host::WidgetRecord* found = app->windows().findWidget(window(), name);
        EXPECT_NE(found, nullptr) << name;
        static host::WidgetRecord none;
        return found != nullptr ? *found : none;
    }
    void click(const std::string& name) {
        std::string error;
        EXPECT_TRUE(host::WidgetDriver(*app).click(widget(name), error)) << error;
    }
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

    std::string title;
};

} // namespace kyn::test
