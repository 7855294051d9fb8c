/*
 * Exercises the widget kit against the test host. Widgets are added to a shown panel or a modal
 * dialog. A WidgetDriver plays the user's clicks, typing, drags, key presses and menu choices on
 * their host records, and a Recorder logs which callbacks ran, in order. The tests pin down that
 * only user actions fire callbacks, never setters. They also cover how focus, double clicks and
 * drags end, what popups and flyouts refuse, and how a modal dialog is answered from steps queued
 * on the host before show returns.
 */
#include "tests/support/plugin_host.h"

#include "host/widget_driver.h"
#include "host/window_svg.h"
#include "kit/callback.h"
#include "kit/window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using hdi::core::Point;
using hdi::core::Rect;
using hdi::core::Size;

// Records which handler ran, in order, and what a custom widget saw.
struct Recorder {
    std::vector<std::string> events;
    // Kept here so that the drag and draw handlers can query and paint on the same widget the test
    // added.
    hdi::core::CustomWidget custom;
    hdi::core::TextField field;
    // closeDialog dereferences this pointer, so a test sets it before showing a dialog whose
    // button runs that handler.
    hdi::core::ModalDialog* dialog = nullptr;
    std::vector<std::pair<Point, Point>> drags;
    std::string committed;

    void click() { events.push_back("click"); }
    void doubleClick() { events.push_back("double"); }
    void commit() {
        events.push_back("commit");
        // Captures the text and the last input at commit time, writing a carriage return as CR.
        // Typing 12 and then Enter yields 12|CR.
        committed = field.text() + "|" + (field.lastInput() == "\r" ? "CR" : field.lastInput());
    }
    void edit() { events.push_back("edit"); }
    void changed() { events.push_back("changed"); }
    void state() { events.push_back("state"); }
    void ok() { events.push_back("ok"); }
    void cancel() { events.push_back("cancel"); }
    void closeDialog() {
        events.push_back("own ok");
        dialog->close();
    }
    void down() { events.push_back("down"); }
    void up() { events.push_back("up"); }
    void leave() { events.push_back("leave"); }
    void drag() {
        Point from;
        Point to;
        // dragPoints returns false once no drag is active, so only moves made during a drag are
        // stored.
        if (custom.dragPoints(from, to)) {
            drags.emplace_back(from, to);
        }
    }
    // Each paint sets one colour, one line and one image; the drawing test reads these back from
    // the host record and the SVG.
    void draw() {
        custom.setColor(hdi::core::Color{0.25, 0.25, 0.25, 1.0}, 0.6);
        custom.drawLine(Point{0, 0}, Point{10, 5});
        custom.drawImage(Point{0, 0}, 25000, 1.0);
    }
};

class WidgetsTest : public kyn::test::PluginHostTest {
protected:
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(start());
        // Every test starts with a 240 by 200 panel already shown, because the driver refuses
        // widgets whose panel is hidden.
        panel = hdi::core::Panel("Test Panel", Size{240, 200}, nullptr, false, {19000});
        panel.show();
    }

    template <class T>
    T& add(T& widget) {
        panel.addWidget(widget);
        return widget;
    }

    // The host's record for a widget is looked up by id and dereferenced without a check, so it is
    // only called for widgets already added to a window.
    host::WidgetRecord& record(const hdi::core::Widget& widget) {
        return *app->windows().widget(widget.id());
    }

    // Binds a Recorder method to the fixture's rec, so that each callback can be set with a short
    // call.
    hdi::core::__Callback<Recorder> on(void (Recorder::*method)()) { return {&rec, method}; }

    host::WidgetDriver driver() { return host::WidgetDriver(*app); }

    Recorder rec;
    hdi::core::Panel panel;
    std::string error;
};

TEST_F(WidgetsTest, SettersNeverFireCallbacksButUserActionsDo) {
    hdi::core::Checkbox box(Point{6, 6}, "Box", 100, 0);
    box.setClickCallback(on(&Recorder::click));
    hdi::core::PopupMenu popup(Point{6, 30}, 100, {{"a", "A"}, {"b", "B"}}, 0);
    popup.setValueChangedCallback(on(&Recorder::changed));
    hdi::core::Slider slider(Point{6, 60}, 100);
    slider.setValueChangedCallback(on(&Recorder::changed));
    add(box);
    add(popup);
    add(slider);

    // None of these setters may fire a callback, so events must still be empty before the driver
    // acts.
    box.setChecked(true);
    popup.setCurrentEntryByID("b");
    slider.setValue(0.5);
    rec.field = hdi::core::TextField(Point{6, 90}, "", 50);
    rec.field.setValueChangedCallback(on(&Recorder::commit));
    add(rec.field);
    rec.field.setText("typed by code");
    EXPECT_TRUE(rec.events.empty());

    // setChecked(true) left the box checked, so the user's click must leave it unchecked.
    ASSERT_TRUE(driver().click(record(box), error)) << error;
    EXPECT_FALSE(box.isChecked()) << "the user's click toggles before the callback";
    ASSERT_TRUE(driver().choose(record(popup), "A", error)) << error;
    EXPECT_EQ(popup.currentEntry().id(), "a");
    // The popup is chosen by its display text A, which selects id a; the slider is chosen by a
    // value string.
    ASSERT_TRUE(driver().choose(record(slider), "0.25", error)) << error;
    EXPECT_DOUBLE_EQ(slider.value(), 0.25);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"click", "changed", "changed"}));
}

TEST_F(WidgetsTest, TypingEditsPerKeyAndCommitsOnEnterOrOnLosingFocusAfterAnEdit) {
    rec.field = hdi::core::TextField(Point{6, 6}, "", 50);
    rec.field.setValueChangedCallback(on(&Recorder::commit));
    rec.field.setValueChangingCallback(on(&Recorder::edit));
    add(rec.field);
    hdi::core::Button other(Point{6, 40}, "Other", 60);
    add(other);

    // Two characters give one edit per key, then a commit whose last input is a carriage return,
    // so the driver ends typing with Enter. The field keeps focus afterwards.
    ASSERT_TRUE(driver().type(record(rec.field), "12", error)) << error;
    EXPECT_EQ(rec.events, (std::vector<std::string>{"edit", "edit", "commit"}));
    EXPECT_EQ(rec.committed, "12|CR");
    EXPECT_TRUE(rec.field.hasFocus());

    // An edit left uncommitted commits when the focus moves on; a committed one does not.
    rec.events.clear();
    // The edited flag is set directly on the host record to mimic an uncommitted edit, so clicking
    // Other must run the commit.
    record(rec.field).edited = true;
    ASSERT_TRUE(driver().click(record(other), error)) << error;
    EXPECT_EQ(rec.events, std::vector<std::string>{"commit"});
    rec.events.clear();
    ASSERT_TRUE(driver().type(record(rec.field), "3", error));
    // The Enter after typing 3 already committed, so losing focus and then clicking Other adds no
    // second commit.
    rec.field.giveUpFocus();
    ASSERT_TRUE(driver().click(record(other), error));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"edit", "commit"}));
}

TEST_F(WidgetsTest, ASecondQuickClickIsADoubleClickOnlyWhereOneIsBound) {
    hdi::core::Button button(Point{6, 6}, "Go", 60);
    button.setClickCallback(on(&Recorder::click));
    button.setDoubleClickCallback(on(&Recorder::doubleClick));
    hdi::core::Label caption(Point{6, 40}, "Left", 50);
    caption.setClickCallback(on(&Recorder::click));
    add(button);
    add(caption);

    // With a double-click callback bound, the second click runs it instead of click. The label has
    // only a click callback, so both of its clicks run click.
    ASSERT_TRUE(driver().doubleClick(record(button), error)) << error;
    EXPECT_EQ(rec.events, (std::vector<std::string>{"click", "double"}));
    rec.events.clear();
    ASSERT_TRUE(driver().doubleClick(record(caption), error)) << error;
    EXPECT_EQ(rec.events, (std::vector<std::string>{"click", "click"}));
}

TEST_F(WidgetsTest, UnreachableWidgetsRefuseTheUser) {
    hdi::core::Button button(Point{6, 6}, "Go", 60);
    button.setClickCallback(on(&Recorder::click));
    add(button);
    button.disable();
    // Disabled, hidden and panel-hidden widgets each make the driver return false with an error
    // and run no callback. The disabled message names the widget's number, its title and the
    // panel.
    EXPECT_FALSE(driver().click(record(button), error));
    EXPECT_EQ(error, "the button #1 \"Go\" of \"Test Panel\" is disabled");
    button.enable();
    button.hide();
    EXPECT_FALSE(driver().click(record(button), error));
    button.show();
    panel.hide();
    EXPECT_FALSE(driver().click(record(button), error));
    EXPECT_EQ(error, "\"Test Panel\" is not shown");
    EXPECT_TRUE(rec.events.empty());
}

TEST_F(WidgetsTest, RadioButtonsOfOneGroupExcludeEachOther) {
    hdi::core::RadioButton a(Point{6, 6}, "A", 50, 0);
    hdi::core::RadioButton b(Point{6, 30}, "B", 50, 0);
    add(a);
    add(b);
    hdi::core::RadioButtonGroup group;
    group.addRadioButton(a);
    group.addRadioButton(b);
    group.setChosenButton(a);
    EXPECT_TRUE(a.isChecked());
    // Clicking b unchecks a through their group and makes b the chosen button.
    ASSERT_TRUE(driver().click(record(b), error));
    EXPECT_FALSE(a.isChecked());
    EXPECT_EQ(group.chosenButton().id(), b.id());
}

TEST_F(WidgetsTest, PopupsRefuseEmptyAndDuplicateIdsAndThePlaceholderIsNoEntry) {
    // The entry with an empty id is dropped at construction, leaving one entry, and appending an
    // id that already exists is refused.
    hdi::core::PopupMenu popup(Point{6, 6}, 100, {{"30/30", "Isometric"}, {"", "blank"}}, 0);
    add(popup);
    EXPECT_EQ(popup.entries().size(), 1U);
    EXPECT_FALSE(popup.appendEntry({"30/30", "again"}));
    EXPECT_TRUE(popup.appendEntry({"42/7", "Dimetric"}));
    // The blank placeholder makes the current index -1 without being counted among the entries.
    popup.showBlankPlaceholder();
    EXPECT_EQ(popup.currentIndex(), -1);
    EXPECT_EQ(popup.entries().size(), 2U);
    EXPECT_TRUE(popup.setCurrentEntryByID("42/7"));
    EXPECT_EQ(popup.currentEntry().value(), "Dimetric");
    // Removing 30/30 moves 42/7 from index 1 to 0. Removing the same id again returns false.
    EXPECT_TRUE(popup.removeEntry("30/30"));
    EXPECT_EQ(popup.currentIndex(), 0) << "the current entry keeps its place after a removal";
    EXPECT_FALSE(popup.removeEntry("30/30"));

    hdi::core::ListView list(Rect{Point{6, 40}, Size{100, 50}});
    add(list);
    list.appendEntry("One", "1");
    // A list with one entry refuses index 1 and accepts index 0.
    EXPECT_FALSE(list.selectIndex(1));
    EXPECT_TRUE(list.selectIndex(0));
    EXPECT_EQ(list.entryText(0), "One");
}

TEST_F(WidgetsTest, CustomWidgetsReportDragPointsAndRecordTheirDrawing) {
    rec.custom = hdi::core::CustomWidget(Rect{Point{6, 67}, Size{62, 10}});
    rec.custom.setMouseDownCallback(on(&Recorder::down));
    rec.custom.setMouseDragCallback(on(&Recorder::drag));
    rec.custom.setMouseUpCallback(on(&Recorder::up));
    rec.custom.setDrawCallback(on(&Recorder::draw));
    add(rec.custom);

    // Three steps from (10, 5) to (40, 5) give three drag records, the first starting at the press
    // point and the last ending at the release point. Down and up are logged once each.
    ASSERT_TRUE(driver().drag(record(rec.custom), {10, 5}, {40, 5}, 3, false, error)) << error;
    ASSERT_EQ(rec.drags.size(), 3U);
    EXPECT_EQ(rec.drags.front().first, (Point{10, 5}));
    EXPECT_EQ(rec.drags.back().second, (Point{40, 5}));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"down", "up"}));
    Point from;
    Point to;
    EXPECT_FALSE(rec.custom.dragPoints(from, to)) << "no drag after the mouse up";

    // After one paint on showing and two redraws, the record holds just the three items of the
    // last paint, with the image last.
    rec.custom.redraw();
    rec.custom.redraw();
    const auto& drawing = record(rec.custom).drawing;
    ASSERT_EQ(drawing.size(), 3U) << "each paint replaces the last";
    EXPECT_EQ(drawing[2].imageId, 25000);
    // The panel is rendered to SVG, which must contain the painted line and the panel's size.
    const std::string svg = host::windowSvg(app->windows(), *app->windows().window(panel.id()));
    EXPECT_NE(svg.find("<line x1=\"0\" y1=\"0\" x2=\"10\" y2=\"5\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("width=\"240\" height=\"200\""), std::string::npos);
}

TEST_F(WidgetsTest, LeavingADialEndsItsDrag) {
    rec.custom = hdi::core::CustomWidget(Rect{Point{6, 67}, Size{62, 10}});
    rec.custom.setMouseLeaveCallback(on(&Recorder::leave));
    add(rec.custom);
    // With the last argument true, the drag stays active after the driver returns, as dragPoints
    // shows next.
    ASSERT_TRUE(driver().drag(record(rec.custom), {10, 5}, {20, 5}, 1, true, error));
    Point from;
    Point to;
    EXPECT_TRUE(rec.custom.dragPoints(from, to));
    // Leaving the widget ends the held drag and clears the mouse-over state.
    ASSERT_TRUE(driver().leave(record(rec.custom), error));
    EXPECT_FALSE(rec.custom.dragPoints(from, to));
    EXPECT_FALSE(rec.custom.isMouseOver());
}

TEST_F(WidgetsTest, FlyoutsRunBeforeShowThenTheChoiceAndRefuseDisabledEntries) {
    hdi::core::Flyout menu;
    menu.append({"panelRegular", "Panel Normal View"});
    menu.append({"-", "-"});
    menu.append({"panelCompact", "Panel Compact View"});
    menu.setBeforeShowCallback(on(&Recorder::state));
    menu.setChosenCallback(on(&Recorder::click));
    panel.setFlyout(menu);
    hdi::core::Flyout copy = menu;
    copy.setChecked("panelCompact", true);
    EXPECT_TRUE(menu.isChecked("panelCompact")) << "copies share one menu";

    auto& window = *app->windows().window(panel.id());
    // The driver picks an entry by its text. The before-show callback runs before the chosen
    // callback, and chosenEntry reports the entry's id.
    ASSERT_TRUE(driver().chooseFlyoutEntry(window, "Panel Compact View", error)) << error;
    EXPECT_EQ(menu.chosenEntry(), "panelCompact");
    EXPECT_EQ(rec.events, (std::vector<std::string>{"state", "click"}));
    // Entry 0 is disabled by index; the driver then refuses it when named by id and reports that
    // id in its error.
    menu.setEntryEnabled(std::size_t{0}, false);
    EXPECT_FALSE(driver().chooseFlyoutEntry(window, "panelRegular", error));
    EXPECT_EQ(error, "the flyout entry \"panelRegular\" is disabled");
}

TEST_F(WidgetsTest, AModalDialogAnswersFromScriptedStepsBeforeShowReturns) {
    hdi::core::ModalDialog dialog(
        "Axonometric Move", Size{260, 120},
        hdi::core::ModalDialog::ButtonOptions(true, on(&Recorder::ok), true, ""),
        hdi::core::ModalDialog::ButtonOptions(true, on(&Recorder::cancel), true, ""));
    rec.field = hdi::core::TextField(Point{10, 10}, "", 60);
    rec.field.setName("distance");
    rec.field.setValueChangedCallback(on(&Recorder::commit));
    dialog.addWidget(rec.field);

    using Action = host::ModalStep::Action;
    // Steps queued for a dialog title are played while show runs: typing 10 into the field named
    // distance, then OK. The commit therefore comes before ok, and show returns with the dialog
    // closed.
    app->windows().modalSteps.push_back({"Axonometric Move", Action::Type, "distance", "10", ""});
    app->windows().modalSteps.push_back({"Axonometric Move", Action::Ok, "", "", ""});
    dialog.show();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"commit", "ok"}));
    EXPECT_FALSE(dialog.isVisible());

    // Unscripted, the default button answers; Escape runs the cancel callback. Texts persist.
    rec.events.clear();
    // With no steps queued, the default button answers and runs ok. On the next showing the queued
    // Cancel step runs cancel, and the field still holds 10.
    dialog.show();
    app->windows().modalSteps.push_back({"Axonometric Move", Action::Cancel, "", "", ""});
    dialog.show();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"ok", "cancel"}));
    EXPECT_EQ(rec.field.text(), "10");
}

TEST_F(WidgetsTest, ADialogWithItsOwnButtonsClosesFromItsHandler) {
    hdi::core::ModalDialog dialog("Define a Common Point", Size{200, 100});
    rec.dialog = &dialog;
    hdi::core::Button cancel(Point{20, 60}, "Cancel", 70);
    cancel.setClickCallback(on(&Recorder::cancel));
    hdi::core::Button ok(Point{100, 60}, "OK", 70);
    ok.setClickCallback(on(&Recorder::closeDialog));
    dialog.addWidget(cancel);
    dialog.addWidget(ok);
    // With no steps queued, the host presses OK, and that button's handler closes the dialog
    // before show returns; cancel never runs.
    dialog.show();
    EXPECT_EQ(rec.events, std::vector<std::string>{"own ok"});
    EXPECT_FALSE(dialog.isVisible());
    // destroy may be called twice, and afterwards the dialog is empty.
    dialog.destroy();
    dialog.destroy();
    EXPECT_TRUE(dialog.isEmpty());
}

// The host tells once a showing that it pressed Enter for want of an answer: whether steps
// for the dialog ran first, and whether Escape had to follow as the dialog stayed open.
TEST_F(WidgetsTest, AnUnansweredDialogIsToldOnceWithWhatTheHostPressed) {
    hdi::core::ModalDialog dialog("Define a Common Point", Size{200, 100});
    rec.field = hdi::core::TextField(Point{10, 10}, "", 60);
    rec.field.setName("name");
    hdi::core::Button ok(Point{100, 60}, "OK", 70);
    ok.setClickCallback(on(&Recorder::ok));
    dialog.addWidget(rec.field);
    dialog.addWidget(ok);
    std::vector<host::UnansweredModal> told;
    // Gathers every report the host makes when it had to press keys for a dialog that was left
    // unanswered.
    app->windows().pressedUnanswered = [&](const host::UnansweredModal& u) { told.push_back(u); };

    using Action = host::ModalStep::Action;
    app->windows().modalSteps.push_back({"Define a Common Point", Action::Type, "name", "a", ""});
    // The misspelled name nmae matches no widget. That step fails and logs an error listing the
    // dialog's widgets, with an unnamed one given by number and title.
    app->windows().modalSteps.push_back({"Define a Common Point", Action::Type, "nmae", "b", ""});
    // Its OK button does not close it, so Escape follows Enter.
    dialog.show();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"ok"}));
    EXPECT_EQ(app->errors().back(),
              "answering \"Define a Common Point\": \"Define a Common Point\" has no widget "
              "\"nmae\"; its widgets are name and #2 (OK)");
    app->windows().modalSteps.push_back({"Define a Common Point", Action::Cancel, "", "", ""});
    // The queued Cancel answers the first of these showings, so nothing is reported for it. The
    // second showing has no steps and makes the second report, which is not partly answered.
    dialog.show();
    dialog.show();
    ASSERT_EQ(told.size(), 2U);
    EXPECT_TRUE(told[0].partlyAnswered);
    EXPECT_TRUE(told[0].escaped);
    EXPECT_FALSE(told[1].partlyAnswered) << "the second showing took nothing of the first's";
    EXPECT_EQ(told[1].dialog, "Define a Common Point");
}

TEST_F(WidgetsTest, TabFollowsTheAppendOrderAndGroupsMoveTogether) {
    hdi::core::TextField turn(Point{92, 34}, "", 65);
    hdi::core::TextField tilt(Point{162, 34}, "", 65);
    hdi::core::Label caption(Point{90, 20}, "Turn", 56);
    add(turn);
    add(tilt);
    add(caption);
    // Linking lets findWidget locate the field by the caption's text, Turn.
    caption.linkTextField(turn);
    hdi::core::TabOrder order;
    order.append(turn);
    order.append(tilt);

    auto& window = *app->windows().window(panel.id());
    EXPECT_EQ(app->windows().findWidget(window, "Turn"), &record(turn))
        << "a linked caption names its field";
    // Tab moves focus along the TabOrder and wraps from the last field back to the first.
    ASSERT_TRUE(driver().pressKey(&record(turn), "Tab", error)) << error;
    EXPECT_TRUE(tilt.hasFocus());
    ASSERT_TRUE(driver().pressKey(&record(tilt), "Tab", error));
    EXPECT_TRUE(turn.hasFocus());

    hdi::core::WidgetGroup group;
    group.add(turn);
    group.add(tilt);
    // The group's first widget lands on the target, and the others keep their offsets: tilt was 70
    // to the right of turn (162 minus 92), so it lands at x 76.
    group.moveTo(Point{6, 6});
    EXPECT_EQ(turn.frame().origin, (Point{6, 6}));
    EXPECT_EQ(tilt.frame().origin, (Point{76, 6}));
    // Disabling and hiding reach only the group's members, so the linked caption stays visible.
    group.disable();
    group.hide();
    EXPECT_FALSE(tilt.isEnabled());
    EXPECT_FALSE(tilt.isVisible());
    EXPECT_TRUE(caption.isVisible());
}

TEST_F(WidgetsTest, APanelsStateCallbackRunsOnShowAndHide) {
    // The state callback runs once on hide and once on show. The scale factor stays 1 and the size
    // stays as constructed.
    panel.setStateCallback(on(&Recorder::state));
    panel.hide();
    panel.show();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"state", "state"}));
    EXPECT_DOUBLE_EQ(panel.scaleFactor(), 1.0);
    EXPECT_EQ(panel.size(), (Size{240, 200}));
}

} // namespace
