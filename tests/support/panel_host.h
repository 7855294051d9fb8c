#pragma once

#include "tests/support/tool_host.h"

#include "host/application.h"
#include "host/widget_driver.h"
#include "host/windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kyn::test {

/// A started plug-in with a document in front and one panel shown, worked by widget name.
class PanelHostTest : public ToolHostTest {
protected:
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
    std::vector<std::string> alerts() {
        std::vector<std::string> texts;
        for (const host::AlertRecord& record : app->alerts().records()) {
            texts.push_back(record.text);
        }
        app->alerts().clear();
        return texts;
    }

    struct LayoutRow {
        const char* name;
        host::UiFrame frame;
    };
    /// Every widget of the panel at its place, in creation order, inside the panel.
    void expectLayout(const std::vector<LayoutRow>& rows, double width, double height) {
        const host::WindowRecord& w = window();
        ASSERT_EQ(w.widgets.size(), rows.size());
        EXPECT_EQ(w.width, width);
        EXPECT_EQ(w.height, height);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i].name);
            const host::WidgetRecord& r = *app->windows().widget(w.widgets[i]);
            EXPECT_EQ(r.name, rows[i].name);
            EXPECT_EQ(r.frame, rows[i].frame);
            EXPECT_LE(r.frame.x + r.frame.width, w.width);
            EXPECT_LE(r.frame.y + r.frame.height, w.height);
        }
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
