/*
 * Checks the plug-in's smaller dialogs: six windows against layout tables, the primitive dialog's
 * radios, images and field wiring, and the OK and Cancel handlers of the name prompt and
 * Measurement History. window() finds dialogs by title while skipping panels. Each table row is
 * compared in creation order once the kit's default and cancel buttons are set aside. Geometry is
 * checked against the window's bounds and between every pair of widgets, kit buttons included,
 * with a 2-point tolerance.
 */
#include "shell/plugin.h"
#include "tests/support/plugin_host.h"

#include "host/windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using host::UiEvent;
using host::WidgetKind;
using host::WindowKind;

// One widget as the layout gives it; a height of 0 takes the kit's default for its kind.
struct Expected {
    WidgetKind kind;
    double x, y, width, height;
    std::string text;
};

// kitButtons says whether the window must carry the kit's default and cancel buttons; their ids
// are 0 when they are absent, and the buttons never appear in widgets.
struct DialogRow {
    const char* title;
    WindowKind kind;
    double width;
    double height;
    bool kitButtons;
    std::vector<Expected> widgets;
};

// Nine buttons in two 80-wide columns at x 6 and 92, with rows 26 apart from y 6 to 110;
// Axonometric spans both columns, 80 + 6 + 80 = 166. Shared by the common-point and
// projection-zone dialogs.
std::vector<Expected> viewButtons() {
    return {{WidgetKind::Button, 6, 6, 80, 21, "Top (L)"},
            {WidgetKind::Button, 92, 6, 80, 21, "Top (R)"},
            {WidgetKind::Button, 6, 32, 80, 21, "Left"},
            {WidgetKind::Button, 92, 32, 80, 21, "Right"},
            {WidgetKind::Button, 6, 58, 80, 21, "Bottom (L)"},
            {WidgetKind::Button, 92, 58, 80, 21, "Bottom (R)"},
            {WidgetKind::Button, 6, 84, 166, 21, "Axonometric"},
            {WidgetKind::Button, 6, 110, 80, 21, "Clear All"},
            {WidgetKind::Button, 92, 110, 80, 21, "Cancel"}};
}

// Overlap of two frames, in points along each axis.
double overlapX(const host::UiFrame& a, const host::UiFrame& b) {
    // Positive when the spans share length, zero when they touch, negative when apart: x 90 width
    // 80 against x 180 gives min(170, 260) - max(90, 180) = -10.
    return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
}
double overlapY(const host::UiFrame& a, const host::UiFrame& b) {
    return std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
}

class UtilityDialogsTest : public kyn::test::PluginHostTest {
protected:
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(start());
    }

    // Returns the first window with this title that is not a Panel, so a panel with the same title
    // cannot stand in for the dialog; the record comes back mutable through window(id).
    host::WindowRecord* window(const std::string& title) {
        for (const host::WindowRecord* w : app->windows().windows()) {
            if (w->title == title && w->kind != WindowKind::Panel) {
                return app->windows().window(w->id);
            }
        }
        return nullptr;
    }
};

// Each dialog holds its table's widgets in creation order, every one inside the window and
// clear of the others; the windows that the table leaves too small for their widgets and the
// kit's buttons grow below them.
TEST_F(UtilityDialogsTest, EachDialogFollowsItsLayoutTable) {
    const DialogRow rows[] = {
        {"",
         WindowKind::ModalDialog,
         300,
         101,
         true,
         {{WidgetKind::Label, 20, 10, 260, 16, ""}, {WidgetKind::TextField, 20, 40, 260, 22, ""}}},
        {"Measurement History",
         WindowKind::ModalDialog,
         300,
         309,
         true,
         {{WidgetKind::TextView, 20, 10, 260, 260, ""}}},
        {"Define a Common Point", WindowKind::ModalDialog, 178, 142, false, viewButtons()},
        {"Define a projection zone", WindowKind::ModalDialog, 178, 142, false, viewButtons()},
        {"CADtools",
         WindowKind::FloatingDialog,
         200,
         100,
         false,
         {{WidgetKind::Label, 10, 10, 180, 16, ""}}},
        {"Create Primitive Object",
         WindowKind::ModalDialog,
         280,
         213,
         false,
         {{WidgetKind::Label, 20, 20, 216, 32,
           "Primitive size reflects the document scale set in preferences."},
          {WidgetKind::ImageLabel, 20, 80, 48, 48, ""},
          {WidgetKind::ImageLabel, 80, 80, 48, 48, ""},
          {WidgetKind::ImageLabel, 140, 80, 48, 48, ""},
          {WidgetKind::ImageLabel, 200, 80, 48, 48, ""},
          {WidgetKind::RadioButton, 38, 132, 24, 18, ""},
          {WidgetKind::RadioButton, 98, 132, 24, 18, ""},
          {WidgetKind::RadioButton, 158, 132, 24, 18, ""},
          {WidgetKind::RadioButton, 218, 132, 24, 18, ""},
          {WidgetKind::Label, 20, 157, 90, 16, "Primitive size:"},
          {WidgetKind::TextField, 110, 156, 90, 22, ""},
          {WidgetKind::Button, 90, 186, 80, 21, "Cancel"},
          {WidgetKind::Button, 180, 186, 80, 21, "OK"}}},
    };
    host::WindowModel& model = app->windows();
    for (const DialogRow& row : rows) {
        SCOPED_TRACE(row.title);
        const host::WindowRecord* w = window(row.title);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->kind, row.kind);
        EXPECT_EQ(w->width, row.width);
        // Exact here, unlike the tool dialogs, because the table gives each window's final size.
        EXPECT_EQ(w->height, row.height);
        EXPECT_FALSE(w->visible);
        // Only the first two rows carry kit buttons; Create Primitive Object lists its Cancel and
        // OK as ordinary buttons in its table.
        EXPECT_EQ(w->defaultButton != 0, row.kitButtons);
        EXPECT_EQ(w->cancelButton != 0, row.kitButtons);

        std::vector<const host::WidgetRecord*> own;
        std::vector<const host::WidgetRecord*> all;
        for (const std::uint64_t id : w->widgets) {
            const host::WidgetRecord* r = model.widget(id);
            all.push_back(r);
            if (id != w->defaultButton && id != w->cancelButton) {
                own.push_back(r);
            }
        }
        ASSERT_EQ(own.size(), row.widgets.size());
        for (std::size_t i = 0; i < own.size(); ++i) {
            SCOPED_TRACE(i);
            const Expected& e = row.widgets[i];
            const host::WidgetRecord& r = *own[i];
            EXPECT_EQ(r.kind, e.kind);
            EXPECT_EQ(r.frame.x, e.x);
            EXPECT_EQ(r.frame.y, e.y);
            EXPECT_EQ(r.frame.width, e.width);
            EXPECT_EQ(r.frame.height, e.height);
            EXPECT_EQ(r.text, e.text);
            if (r.kind == WidgetKind::Button) {
                EXPECT_TRUE(r.binds(UiEvent::Click));
                // Every table button must bind Click; OK expects justification 20 and every other
                // button 10.
                EXPECT_EQ(r.justification, r.text == "OK" ? 20 : 10);
            }
        }
        // Covers all widgets, kit buttons included, and each unordered pair once, since j starts
        // at i + 1. A pair is clear when it overlaps by at most 2 points along either axis, so
        // frames that share an edge or cross by up to 2 points still pass.
        for (std::size_t i = 0; i < all.size(); ++i) {
            const host::UiFrame& f = all[i]->frame;
            EXPECT_LE(f.x + f.width, w->width) << all[i]->text;
            EXPECT_LE(f.y + f.height, w->height) << all[i]->text;
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                const bool clear =
                    overlapX(f, all[j]->frame) <= 2.0 || overlapY(f, all[j]->frame) <= 2.0;
                EXPECT_TRUE(clear) << i << " and " << j;
            }
        }
    }
}

// The primitive dialog: the cube is chosen at first, each icon shows its five-resolution image
// set, the caption is linked to the size field, which alone is in the Tab order.
TEST_F(UtilityDialogsTest, ThePrimitiveDialogStartsWithTheCubeChosen) {
    host::WindowModel& model = app->windows();
    const host::WindowRecord* w = window("Create Primitive Object");
    ASSERT_NE(w, nullptr);
    std::vector<const host::WidgetRecord*> radios;
    std::vector<std::vector<int>> images;
    const host::WidgetRecord* caption = nullptr;
    const host::WidgetRecord* field = nullptr;
    // Sorted by kind in creation order. The caption is matched by its text before the TextField
    // branch, and only the last field found is kept.
    for (const std::uint64_t id : w->widgets) {
        const host::WidgetRecord* r = model.widget(id);
        if (r->kind == WidgetKind::RadioButton) {
            radios.push_back(r);
        } else if (r->kind == WidgetKind::ImageLabel) {
            EXPECT_TRUE(r->binds(UiEvent::Click));
            images.push_back(r->images);
        } else if (r->text == "Primitive size:") {
            caption = r;
        } else if (r->kind == WidgetKind::TextField) {
            field = r;
        }
    }
    ASSERT_EQ(radios.size(), 4u);
    // The first radio in creation order is the only one on; all four must share its radio group
    // and bind Click.
    EXPECT_NE(radios[0]->state, 0);
    for (const host::WidgetRecord* radio : radios) {
        EXPECT_EQ(radio->radioGroup, radios[0]->radioGroup);
        EXPECT_TRUE(radio->binds(UiEvent::Click));
        if (radio != radios[0]) {
            EXPECT_EQ(radio->state, 0);
        }
    }
    const std::vector<std::vector<int>> expected = {
        {28150, 28152, 28151, 28153, 28154, 28155, 28157, 28156, 28158, 28159},
        {28120, 28122, 28121, 28123, 28124, 28125, 28127, 28126, 28128, 28129},
        {28130, 28132, 28131, 28133, 28134, 28135, 28137, 28136, 28138, 28139},
        {28140, 28142, 28141, 28143, 28144, 28145, 28147, 28146, 28148, 28149}};
    // One list of ten ids per icon, in icon creation order, and compared element by element, so
    // the order inside each list matters too.
    EXPECT_EQ(images, expected);
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(caption->linkedField, field->id);
    // The size field must be the dialog's only Tab stop, so neither the radios nor the icons take
    // Tab focus.
    EXPECT_EQ(w->tabOrder, std::vector<std::uint64_t>{field->id});
    // Plug-in defaults read before any click in the dialog.
    EXPECT_EQ(kyn::gPlugin->primitiveSize, 72.0);
    EXPECT_EQ(kyn::gPlugin->primitiveType, 0);
}

// The name prompt's Cancel empties the name; Measurement History keeps an edited text on OK
// only, and leaves its view empty either way.
TEST_F(UtilityDialogsTest, NamePromptAndHistoryButtons) {
    kyn::Plugin& plugin = *kyn::gPlugin;
    plugin.nameDialogField.setText("Mine");
    // Cancel clears the field rather than restoring an earlier text.
    plugin.namePromptCancel();
    EXPECT_EQ(plugin.nameDialogField.text(), "");

    // measureHistory holds the kept text and historyTextView the edit. Cancel drops the edit and
    // OK copies it into measureHistory, and both clear the view, which is why the text is set
    // again before OK.
    plugin.measureHistory.assign("old");
    plugin.historyTextView.setText("edited");
    plugin.measureHistoryCancel();
    EXPECT_EQ(plugin.measureHistory.text(), "old");
    EXPECT_EQ(plugin.historyTextView.text(), "");
    plugin.historyTextView.setText("edited");
    plugin.measureHistoryOk();
    EXPECT_EQ(plugin.measureHistory.text(), "edited");
    EXPECT_EQ(plugin.historyTextView.text(), "");
}

} // namespace
