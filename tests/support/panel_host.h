/*
 * Drives one plug-in panel in a headless host by widget name, for tests built on ToolHostTest.
 * SetUp runs the base fixture first and then, when a title was given, opens the panel through its
 * menu path. Every later helper finds the panel again by panelTitle, so that title must name an
 * open window. The expect helpers check layout tables, overlaps, radio groups and tab order
 * against the window's widget id lists.
 */
#pragma once

#include "tests/support/alert_texts.h"
#include "tests/support/tool_host.h"

#include "host/application.h"
#include "host/widget_driver.h"
#include "host/windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <span>
#include <sstream>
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
        // Runs the base setup before anything here touches app.
        ToolHostTest::SetUp();
        if (!panelTitle.empty()) {
            showPanel(panelTitle);
        }
    }

    void showPanel(const std::string& title) {
        panelTitle = title;
        std::string error;
        // A failing ASSERT_TRUE leaves only this helper, not the calling test. The alerts raised
        // while opening are cleared, so later alerts() calls see only what the test caused.
        ASSERT_TRUE(app->chooseMenuItem("Tool Palettes/Kynetra/" + title, error)) << error;
        app->alerts().clear();
    }

    // Assumes the panel is open, because findWindow's result is dereferenced as it is.
    host::WindowRecord& window() { return *app->windows().findWindow(panelTitle); }

    host::WidgetRecord& widget(const std::string& name) {
        host::WindowRecord* found = app->windows().findWindow(panelTitle);
        host::WidgetRecord* w =
            found != nullptr ? app->windows().findWidget(*found, name) : nullptr;
        // A missing widget fails the test without stopping it. The shared blank record returned
        // instead lets the caller carry on, and anything written to it is seen by every later
        // miss.
        EXPECT_NE(w, nullptr) << name;
        static host::WidgetRecord none;
        return w != nullptr ? *w : none;
    }
    std::string text(const std::string& name) { return widget(name).text; }

    bool type(const std::string& name, const std::string& typed) {
        std::string error;
        // The driver's result is returned for the test to check, while any error text it reported
        // fails the test here.
        const bool done = host::WidgetDriver(*app).type(widget(name), typed, error);
        EXPECT_TRUE(error.empty()) << error;
        return done;
    }
    void click(const std::string& name, int modifiers = 0) {
        // The modifiers apply only to this click and are reset to none afterwards, even when the
        // click fails, so later clicks are plain.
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
        // ASSERT stops here when the counts differ, so the loop below can index rows and
        // panel.widgets side by side by position.
        ASSERT_EQ(panel.widgets.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i].name);
            const host::WidgetRecord& w = *app->windows().widget(panel.widgets[i]);
            EXPECT_EQ(w.name, rows[i].name);
            EXPECT_NEAR(w.frame.x, rows[i].frame.x, 1e-9);
            EXPECT_NEAR(w.frame.y, rows[i].frame.y, 1e-9);
            EXPECT_NEAR(w.frame.width, rows[i].frame.width, 1e-9);
            EXPECT_NEAR(w.frame.height, rows[i].frame.height, 1e-9);
            // Besides matching the table, each frame must end within the panel, with the same 1e-9
            // tolerance for rounding.
            EXPECT_LE(w.frame.x + w.frame.width, panel.width + 1e-9);
            EXPECT_LE(w.frame.y + w.frame.height, panel.height + 1e-9);
        }
    }
    // Runs the same check with the sizes after the table, for callers that build the rows as a
    // vector.
    void expectLayout(const std::vector<LayoutRow>& rows, double width, double height) {
        expectLayout(width, height, std::span<const LayoutRow>(rows));
    }

    /// The panel's shown widgets lie inside it, and no two of them overlap unless one is a box
    /// holding the other whole or the pair is named in overlapping (either way round).
    void expectShownWidgetsInsideAndApart(
        const std::vector<std::pair<std::string, std::string>>& overlapping = {}) {
        const host::WindowRecord& panel = window();
        std::vector<const host::WidgetRecord*> shown;
        // Hidden widgets are left out of both the bounds check and the overlap check.
        for (const std::uint64_t id : panel.widgets) {
            const host::WidgetRecord& w = *app->windows().widget(id);
            if (w.visible) {
                shown.push_back(&w);
            }
        }
        const auto describe = [](const host::WidgetRecord& w) {
            std::ostringstream text;
            text << w.name << " [" << w.frame.x << ", " << w.frame.y << ", " << w.frame.width
                 << ", " << w.frame.height << "]";
            return text.str();
        };
        // Containment is inclusive, so a widget flush with a box's edge still counts as inside it;
        // only widgets of kind Box can hold others.
        const auto holds = [](const host::WidgetRecord& box, const host::WidgetRecord& w) {
            return box.kind == host::WidgetKind::Box && w.frame.x >= box.frame.x &&
                   w.frame.y >= box.frame.y &&
                   w.frame.x + w.frame.width <= box.frame.x + box.frame.width &&
                   w.frame.y + w.frame.height <= box.frame.y + box.frame.height;
        };
        const auto listed = [&](const std::string& a, const std::string& b) {
            return std::find_if(overlapping.begin(), overlapping.end(), [&](const auto& pair) {
                       return (pair.first == a && pair.second == b) ||
                              (pair.first == b && pair.second == a);
                   }) != overlapping.end();
        };
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const host::WidgetRecord& a = *shown[i];
            EXPECT_TRUE(a.frame.x >= 0 && a.frame.y >= 0 &&
                        a.frame.x + a.frame.width <= panel.width &&
                        a.frame.y + a.frame.height <= panel.height)
                << describe(a) << " outside the panel of " << panel.width << " x " << panel.height;
            // Starting j after i checks each unordered pair once.
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const host::WidgetRecord& b = *shown[j];
                // The strict comparisons mean frames that only share an edge do not overlap: with
                // a at x 0 and width 10 and b at x 10, the test 10 < 10 is false.
                const bool overlap = a.frame.x < b.frame.x + b.frame.width &&
                                     b.frame.x < a.frame.x + a.frame.width &&
                                     a.frame.y < b.frame.y + b.frame.height &&
                                     b.frame.y < a.frame.y + a.frame.height;
                EXPECT_TRUE(!overlap || holds(a, b) || holds(b, a) || listed(a.name, b.name))
                    << describe(a) << " overlaps " << describe(b);
            }
        }
    }

    /// Every radio button of the panel is in a group, and each group has one chosen.
    void expectOneRadioChosenPerGroup() {
        std::map<std::uint64_t, int> chosen;
        for (const std::uint64_t id : window().widgets) {
            const host::WidgetRecord& w = *app->windows().widget(id);
            if (w.kind == host::WidgetKind::RadioButton) {
                // A radio button with group 0 fails here and is kept out of the count.
                EXPECT_NE(w.radioGroup, 0U) << w.name << " is in no group";
                if (w.radioGroup != 0) {
                    // Adding 0 still creates the group's entry, so a group with no button chosen
                    // reaches the check below with a count of 0 and fails, as does a group with
                    // two chosen.
                    chosen[w.radioGroup] += w.state == 1 ? 1 : 0;
                }
            }
        }
        for (const auto& [group, count] : chosen) {
            EXPECT_EQ(count, 1) << "radio group " << group;
        }
    }

    /// The widgets Tab goes through, by name, in order.
    std::vector<std::string> tabOrder() {
        std::vector<std::string> names;
        // Follows the window's own tabOrder id list rather than the creation order in widgets.
        for (const std::uint64_t id : window().tabOrder) {
            names.push_back(app->windows().widget(id)->name);
        }
        return names;
    }

    std::string panelTitle;
};

} // namespace kyn::test
