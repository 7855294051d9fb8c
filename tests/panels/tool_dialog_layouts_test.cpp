/*
 * Checks the seven modal tool dialogs against tables of their expected widgets, built from the
 * layoutAHead or layoutBHead header joined by operator+ to caption-and-field rows. The test reads
 * each dialog's widgets from the host's window model and sets aside the kit's default and cancel
 * buttons. It compares the rest in creation order by kind, origin, width and text, then applies
 * per-kind rules for fields, icons and check states. Finally it compares Tab order and checks that
 * the dialogs form one consecutive run among the modal dialogs.
 */
#include "tests/support/drawn_images.h"
#include "tests/support/plugin_host.h"

#include "host/windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::WidgetKind;

// One widget as the layout gives it: kind, origin, width, text.
struct Expected {
    WidgetKind kind;
    double x, y, width;
    std::string text;
};

// One dialog's expectations: an exact width, only a minimum height, its own widgets in creation
// order, and the texts of its Tab stops in order, where an empty list expects no Tab stops at all.
struct DialogRow {
    std::string title;
    double width;
    double givenHeight;
    std::vector<Expected> widgets;
    std::vector<std::string> tabOrder; // the fields' texts, in Tab order
};

// Header for the three create dialogs and Axonometric Move. Only the Left and Right radios take
// sideRadioWidth (66 for Create Rectangle/Box, 60 elsewhere); Top stays 66 wide at x 92.
std::vector<Expected> layoutAHead(double sideRadioWidth) {
    return {{WidgetKind::ImageLabel, 20, 20, 30, ""},
            {WidgetKind::Label, 56, 20, 238, ""},
            {WidgetKind::Label, 20, 74, 150, "Which axonometric face:"},
            {WidgetKind::RadioButton, 20, 98, sideRadioWidth, "Left"},
            {WidgetKind::RadioButton, 92, 98, 66, "Top"},
            {WidgetKind::RadioButton, 164, 98, sideRadioWidth, "Right"}};
}

// Header for the three art-on-axis dialogs: no blank label, the icon sits 3 points below the
// caption's y, and caption and radios start at x 64.
std::vector<Expected> layoutBHead() {
    return {{WidgetKind::ImageLabel, 20, 23, 30, ""},
            {WidgetKind::Label, 64, 20, 150, "Which axonometric face:"},
            {WidgetKind::RadioButton, 64, 44, 60, "Left"},
            {WidgetKind::RadioButton, 136, 44, 66, "Top"},
            {WidgetKind::RadioButton, 208, 44, 60, "Right"}};
}

// Takes the left table by value and appends the right one, so a chain like a + b + c builds a new
// table and leaves kShapeRows and the headers untouched.
std::vector<Expected> operator+(std::vector<Expected> a, const std::vector<Expected>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The caption comes first so that the field check can find it one entry back.
std::vector<Expected> row(double captionX, double y, double captionWidth, const char* caption,
                          double fieldX, double fieldWidth, const char* text) {
    return {{WidgetKind::Label, captionX, y, captionWidth, caption},
            {WidgetKind::TextField, fieldX, y, fieldWidth, text}};
}

// Three rows 24 points apart, shared by the rectangle and ellipse dialogs.
const std::vector<Expected> kShapeRows = row(20, 130, 110, "Horizontal size:", 130, 110, "100") +
                                         row(20, 154, 110, "Vertical size:", 130, 110, "100") +
                                         row(20, 178, 110, "Extrude depth:", 130, 110, "0");

class ToolDialogLayoutsTest : public kyn::test::PluginHostTest {
protected:
    // A failed start is a fatal failure in SetUp, so gtest skips the test body rather than letting
    // it read an empty window model.
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(start());
    }
};

// Strict comparisons, so frames that only share an edge do not overlap: x 0 width 10 against x 10
// gives 10 < 10, false.
bool overlaps(const host::UiFrame& a, const host::UiFrame& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Each dialog is built as its layout table gives it, in creation order, with its defaults;
// the dialogs grow below their widgets so that the kit's OK and Cancel buttons cover none.
TEST_F(ToolDialogLayoutsTest, EachDialogFollowsItsLayoutTable) {
    // The suffix the angle fields' default texts end with, so the expected Tab-order texts match
    // those fields.
    const std::string deg = "\xC2\xB0";
    const DialogRow dialogs[] = {
        {"Create Rectangle/Box", 300, 204, layoutAHead(66) + kShapeRows, {"100", "100", "0"}},
        {"Create Ellipse/Cylinder", 300, 204, layoutAHead(60) + kShapeRows, {"100", "100", "0"}},
        {"Create Arc",
         300,
         240,
         layoutAHead(60) + row(20, 130, 110, "Start angle:", 130, 110, "0\xC2\xB0") +
             row(20, 154, 110, "Arc extent angle:", 130, 110, "90\xC2\xB0") +
             row(20, 178, 110, "Arc radius:", 130, 110, "1 in") +
             std::vector<Expected>{{WidgetKind::Label, 20, 210, 260, "Direction of arc curvature:"},
                                   {WidgetKind::RadioButton, 20, 234, 100, "Clockwise"},
                                   {WidgetKind::RadioButton, 130, 234, 130, "Counterclockwise"}},
         {"0" + deg, "90" + deg, "1 in"}},
        {"Axonometric Move",
         300,
         264,
         layoutAHead(60) + row(20, 130, 110, "Horizontal:", 130, 110, "0") +
             row(20, 154, 110, "Vertical:", 130, 110, "0") +
             row(20, 186, 110, "Distance:", 130, 110, "0") +
             row(20, 210, 260, "Angle:", 130, 110, "0\xC2\xB0") +
             std::vector<Expected>{{WidgetKind::Checkbox, 20, 242, 120, "Move a copy"}},
         {"0", "0", "0", "0" + deg}},
        {"Scale Art on Axis",
         324,
         132,
         layoutBHead() + row(20, 76, 110, "Horizontal scale:", 130, 110, "100%") +
             row(20, 100, 110, "Vertical scale:", 130, 110, "100%") +
             std::vector<Expected>{{WidgetKind::Checkbox, 20, 132, 120, "Scale a copy"}},
         {}},
        {"Rotate Art on Axis",
         324,
         108,
         layoutBHead() + row(20, 76, 100, "Rotation angle:", 120, 60, "0\xC2\xB0") +
             std::vector<Expected>{{WidgetKind::Checkbox, 20, 108, 120, "Rotate a copy"}},
         {}},
        {"Shear Art on Axis",
         324,
         108,
         layoutBHead() + row(20, 76, 92, "Shear amount:", 112, 50, "0\xC2\xB0") +
             row(180, 76, 68, "Shear axis:", 252, 50, "0\xC2\xB0") +
             std::vector<Expected>{{WidgetKind::Checkbox, 20, 108, 120, "Shear a copy"}},
         {"0" + deg, "0" + deg}},
    };
    // Modal dialog titles in the order model.windows() lists them, used at the end for the run
    // check.
    host::WindowModel& model = app->windows();
    std::vector<std::string> order;
    for (const host::WindowRecord* w : model.windows()) {
        if (w->kind == host::WindowKind::ModalDialog) {
            order.push_back(w->title);
        }
    }
    for (const DialogRow& d : dialogs) {
        SCOPED_TRACE(d.title);
        host::WindowRecord* window = model.findWindow(d.title);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->width, d.width);
        // Only a minimum, because the host may lengthen a dialog to keep its widgets clear of the
        // kit's buttons.
        EXPECT_GE(window->height, d.givenHeight);
        EXPECT_FALSE(window->visible);

        std::vector<const host::WidgetRecord*> own;
        std::vector<const host::WidgetRecord*> kitButtons;
        // The kit buttons are told apart by id, not by position, so the remaining widgets keep
        // their creation order.
        for (const std::uint64_t id : window->widgets) {
            const host::WidgetRecord* r = model.widget(id);
            (id == window->defaultButton || id == window->cancelButton ? kitButtons : own)
                .push_back(r);
        }
        ASSERT_EQ(kitButtons.size(), 2u);
        ASSERT_EQ(own.size(), d.widgets.size());
        for (std::size_t i = 0; i < own.size(); ++i) {
            SCOPED_TRACE(i);
            const host::WidgetRecord& r = *own[i];
            const Expected& e = d.widgets[i];
            EXPECT_EQ(r.kind, e.kind);
            EXPECT_EQ(r.frame.x, e.x);
            EXPECT_EQ(r.frame.y, e.y);
            EXPECT_EQ(r.frame.width, e.width);
            EXPECT_EQ(r.text, e.text);
            if (r.kind == WidgetKind::TextField) {
                EXPECT_EQ(r.justification, 20);
                // A field's caption is the widget just before it, as row() lays them out, and must
                // name this field as linked.
                EXPECT_EQ(own[i - 1]->linkedField, r.id);
            }
            if (r.kind == WidgetKind::ImageLabel) {
                EXPECT_EQ(r.frame.height, 30);
                EXPECT_EQ(r.images, (std::vector<int>{22012, 22012, 22012, 22012}));
                EXPECT_EQ(r.tooltip, "Click to change kyn plane");
                EXPECT_TRUE(r.imageState) << "the plane icon is drawn";
            }
            if (r.kind == WidgetKind::RadioButton || r.kind == WidgetKind::Checkbox) {
                // Only Left and Counterclockwise start checked; every other radio and every
                // checkbox must be off.
                const bool checked = r.text == "Left" || r.text == "Counterclockwise";
                EXPECT_EQ(r.state != 0, checked);
            }
            // Every widget shows inside its dialog, clear of the kit's buttons.
            EXPECT_LE(r.frame.x + r.frame.width, window->width);
            EXPECT_LE(r.frame.y + r.frame.height, window->height);
            for (const host::WidgetRecord* b : kitButtons) {
                EXPECT_FALSE(overlaps(r.frame, b->frame)) << b->text;
            }
        }
        std::vector<std::string> tabs;
        for (const std::uint64_t id : window->tabOrder) {
            tabs.push_back(model.widget(id)->text);
        }
        // The Scale and Rotate rows expect no Tab stops even though they hold text fields.
        EXPECT_EQ(tabs, d.tabOrder);
        EXPECT_TRUE(kyn::test::drawsImage(model, *window, 22012));
    }
    // Built in this order, one after another.
    std::vector<std::string> titles;
    for (const DialogRow& d : dialogs) {
        titles.push_back(d.title);
    }
    // Starts at the first table title among the modal dialogs and takes up to seven titles; if
    // fewer than seven remain, the lengths differ and the check fails.
    const auto first = std::find(order.begin(), order.end(), titles.front());
    ASSERT_NE(first, order.end());
    EXPECT_EQ(
        std::vector<std::string>(first, first + std::min<std::ptrdiff_t>(7, order.end() - first)),
        titles);
}

} // namespace
