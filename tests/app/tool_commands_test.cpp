/*
 * Drives the scripted session's pointer, tool and draw-list commands through the fixture's run,
 * which returns the script's error text and an empty string on success, while print lines collect
 * in printed. Successful gestures are checked by how far annotationPassCount moves, by the cursor
 * location, by dialog and alert records, or by the files written into dir. Refused lines are
 * checked against exact messages. Each run is a script of its own, so every message cites
 * test.kyn:1 whatever lines came before it in the same test.
 */
#include "app/script_runner.h"
#include "app/session.h"
#include "tests/support/script_session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A session with a document open and the Kyn Line Tool chosen.
class ToolCommandsTest : public kyn::test::ScriptSessionTest {
protected:
    // Every test in this fixture starts with a fresh document and the line tool chosen; a fatal
    // failure here stops the test before its body runs.
    void SetUp() override {
        ScriptSessionTest::SetUp();
        ASSERT_EQ(run("new d\ntool \"Kyn Line Tool\"\n"), "");
    }
};

TEST_F(ToolCommandsTest, DrawsALineThroughDragSteps) {
    EXPECT_EQ(run("move 100,100\n"
                  "expect cursor image 16004\n"
                  "expect draw-list contains text \"Drag to draw\"\n"
                  "press 100,100 shift\n"
                  "drag 200,100 steps 3 shift\n"
                  "release 200,100 shift\n"
                  "expect art-count 1\n"),
              "");
    // The baseline is read after the drag and release, so only the double click's own events are
    // counted: two presses and two releases make four passes.
    const auto passes = session->app().annotationPassCount();
    EXPECT_EQ(run("double-click 50,50\n"), "");
    EXPECT_EQ(session->app().annotationPassCount(), passes + 4) << "two presses, two releases";
}

TEST_F(ToolCommandsTest, DragStepsAreSeparateEvents) {
    // Three steps on the way and the final one: four drag events, each with its pass.
    EXPECT_EQ(run("press 0,0\n"), "");
    // The baseline is read after the press so that its pass is left out. steps 3 adds three
    // intermediate positions to the final one, which makes four drag events.
    const auto passes = session->app().annotationPassCount();
    EXPECT_EQ(run("drag 40,0 steps 3\n"), "");
    EXPECT_EQ(session->app().annotationPassCount(), passes + 4);
    // Whatever the steps, the pointer ends on the drag's end point.
    EXPECT_EQ(session->app().cursorLocation(), (host::Vec2{40, 0}));
    EXPECT_EQ(run("release 40,0\n"), "");
}

// print draw-list writes into printed, and export-svg writes under dir/out; only the line with the
// overlay word adds the element whose id is overlay.
TEST_F(ToolCommandsTest, PrintsTheDrawListAndExportsItAsAnOverlay) {
    EXPECT_EQ(
        run("move 10,20\nprint draw-list\nexport-svg plain.svg\nexport-svg with.svg overlay\n"),
        "");
    EXPECT_NE(printed.str().find("draw list: "), std::string::npos);
    EXPECT_NE(printed.str().find("text \""), std::string::npos);
    // Reads a whole exported file into a string.
    const auto read = [&](const char* name) {
        std::ifstream in(dir.path() / "out" / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(read("plain.svg").find("id=\"overlay\""), std::string::npos);
    EXPECT_NE(read("with.svg").find("id=\"overlay\""), std::string::npos);
}

TEST_F(ToolCommandsTest, ChecksShapesAndExactTextsInTheDrawList) {
    // With the crosshair on, the zone tool over a zone draws lines, rectangles, ellipses and
    // the zone's name.
    ASSERT_EQ(run("stop\n"
                  "preference useXhairCursor true\n"
                  "start\n"
                  "rect plan 100,400 300 200\n"
                  "select plan\n"
                  "menu \"Document Utilities/Kynetra/Define Ortho Top (from left) Zone\"\n"
                  "tool \"Kyn Zone Tool\"\n"
                  "move 82,382\n"
                  "expect draw-list contains line 82,2302 82,-1538\n"
                  "expect draw-list contains rectangle 82,382 418,618\n"
                  "expect draw-list contains ellipse 78,378 86,386\n"
                  "expect draw-list contains text exactly \"Top (from left) view\"\n"
                  "expect draw-list contains text \"from left\"\n"),
              "");
    // A script line paired with the exact error text it must produce.
    struct Case {
        const char* line;
        const char* error;
    };
    // The rows cover a polygon with fewer than 3 points, a polygon missing from the draw list, a
    // line with 1 point where 2 are needed, and a shape kind the check does not know.
    const Case cases[] = {
        {"expect draw-list contains text exactly \"Top (from left)\"",
         "test.kyn:1: expected the draw list to contain text \"Top (from left)\", but no text is "
         "exactly that\n"},
        {"expect draw-list contains polygon 1,1 2,2",
         "test.kyn:1: expected 3 or more points for a polygon, got 2\n"},
        {"expect draw-list contains polygon 1,1 2,2 3,1",
         "test.kyn:1: expected the draw list to contain polygon 1,1 2,2 3,1, but it holds no "
         "polygon\n"},
        {"expect draw-list contains line 0,0", "test.kyn:1: expected 2 points for a line, got 1\n"},
        {"expect draw-list contains curve 0,0",
         "test.kyn:1: expected text, image, line, rectangle, ellipse or polygon, got \"curve\"\n"},
    };
    // Each row runs alone, so one failing check cannot hide the next; SCOPED_TRACE names the row
    // in any failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(run(std::string(c.line) + "\n"), c.error);
    }
    // A shape that is not there lists those of its kind that are.
    EXPECT_EQ(run("expect draw-list contains rectangle 82,382 418,619\n"),
              "test.kyn:1: expected the draw list to contain rectangle 82,382 418,619, but it "
              "holds only:\n"
              "  rectangle (82, 382) (418, 618) colour 0 0 1 opacity 0.5 width 3\n"
              "  rectangle (79, 379) (421, 621) colour 0.75 0.75 0.75 opacity 1 width 1\n");
}

// Each pointer line is a gesture of its own: only a double-click line makes a double click,
// which with the Rotate tool opens its dialog (one opened without an answer queued gets Enter
// and a note).
TEST_F(ToolCommandsTest, OnlyADoubleClickLineMakesADoubleClick) {
    // The plate is selected before the Rotate tool is chosen, so the tool has art to act on.
    ASSERT_EQ(run("rect plate 100,100 50 50\nselect plate\ntool \"Kyn Rotate Tool\"\n"), "");
    // -1 tells a dialog that has never been created apart from one that exists but has not been
    // shown (0).
    const auto timesShown = [&] {
        const host::WindowRecord* dialog =
            session->app().windows().findWindow("Rotate Art on Axis");
        return dialog != nullptr ? dialog->timesShown : -1;
    };
    // Two click lines and a press and release pair are four separate gestures, so none of them
    // opens the dialog.
    EXPECT_EQ(run("click 200,200\nclick 200,200\npress 200,200\nrelease 200,200\n"), "");
    EXPECT_EQ(timesShown(), 0);
    // Both answers are queued first, so each of the two dialog openings takes one cancel and
    // neither falls to the unanswered Enter path.
    EXPECT_EQ(run("answer dialog \"Rotate Art on Axis\" cancel\n"
                  "answer dialog \"Rotate Art on Axis\" cancel\n"
                  "double-click 200,200\n"
                  "double-click 200,200\n"),
              "");
    EXPECT_EQ(timesShown(), 2);
}

// A first start shows one notice at once and the welcome 60 s later on the clock, which
// pointer lines leave where it is.
TEST_F(ToolCommandsTest, PointerLinesLeaveTheClockAlone) {
    // shown refers to the live vector, so later size checks see the alerts added after this line.
    const std::vector<host::AlertRecord>& shown = session->app().alerts().records();
    const std::size_t atStart = shown.size();
    // 59.95 s keeps the clock just short of 60 s; if any pointer line moved the clock, the welcome
    // would appear and the size check would fail.
    EXPECT_EQ(run("clock 59.95\n"
                  "double-click 10,10\n"
                  "click 10,10\n"
                  "press 10,10\n"
                  "release 10,10\n"),
              "");
    EXPECT_EQ(shown.size(), atStart);
    // answer ok is queued before the clock passes 60 s, so the welcome alert that then appears is
    // answered.
    EXPECT_EQ(run("answer ok\n"
                  "clock 1\n"),
              "");
    ASSERT_EQ(shown.size(), atStart + 1);
    // rfind with position 0 matches only at the start, so this asserts that the text begins with
    // Welcome.
    EXPECT_EQ(shown.back().text.rfind("Welcome", 0), 0U);
}

// The rows cover gestures with no button held, an unknown tool title, extra words on a line, a
// step count outside 0 to 10000, and cursor and draw-list checks that do not match.
TEST_F(ToolCommandsTest, RefusesGesturesOutOfOrderAndBadChecks) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"drag 1,1", "test.kyn:1: no button is held (press first)\n"},
        {"release 1,1", "test.kyn:1: no button is held (press first)\n"},
        {"tool \"No Such Tool\"",
         "test.kyn:1: no tool is titled \"No Such Tool\"; the tools are \"Kyn Tool\", \"Kyn Line "
         "Tool\", \"Kyn Tangent Line Tool\", \"Kyn Extrude Tool\", \"Kyn Measure Tool\", \"Kyn "
         "Rectangle Tool\", \"Kyn Ellipse Tool\", \"Kyn Arc Tool\", \"Kyn Scale Tool\", \"Kyn "
         "Rotate Tool\", \"Kyn Shear Tool\", \"Auxiliary Axis Tool\" and \"Kyn Zone Tool\"\n"},
        {"move 1,1 hyper", "test.kyn:1: expected the end of the line, got \"hyper\"\n"},
        {"drag 1,1 steps -2", "test.kyn:1: expected 0 to 10000 steps, got -2\n"},
        {"expect cursor 230", "test.kyn:1: expected cursor 230, got image 16004\n"},
        {"expect draw-list contains image 99", "test.kyn:1: expected the draw list to contain "
                                               "image 99, but it does not\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(run(std::string(c.line) + "\n"), c.error);
    }
    // While the button is held, both move and click are refused; the final release leaves the
    // session with no button held.
    EXPECT_EQ(run("press 1,1\n"), "");
    EXPECT_EQ(run("move 2,2\n"),
              "test.kyn:1: the pointer moves only while no button is held (release first)\n");
    EXPECT_EQ(run("click 2,2\n"), "test.kyn:1: the button is held already (release first)\n");
    EXPECT_EQ(run("release 1,1\n"), "");
}

// A session with a document open and no tool chosen.
class NoToolTest : public kyn::test::ScriptSessionTest {};

// With no tool chosen, a pointer line says so; the button is held all the same after a press,
// as the user's finger is.
TEST_F(NoToolTest, PointerLinesSaySo) {
    // This fixture opens no document of its own, so the test opens one before its first pointer
    // line.
    ASSERT_EQ(run("new d\n"), "");
    // The rows run in order in one session and depend on each other: the first press is reported
    // but still holds the button, so the move, press and click after it are refused. The first
    // release then frees the button, the second finds none held, and the last click reaches no
    // tool.
    const char* const cases[][2] = {
        {"move 1,1", "test.kyn:1: no tool is chosen, so the move reached none\n"},
        {"press 1,1", "test.kyn:1: no tool is chosen, so the press reached none\n"},
        {"move 1,1",
         "test.kyn:1: the pointer moves only while no button is held (release first)\n"},
        {"press 1,1", "test.kyn:1: the button is held already (release first)\n"},
        {"click 1,1", "test.kyn:1: the button is held already (release first)\n"},
        {"release 1,1", "test.kyn:1: no tool is chosen, so the release reached none\n"},
        {"release 1,1", "test.kyn:1: no button is held (press first)\n"},
        {"click 1,1", "test.kyn:1: the click reached no tool\n"},
    };
    for (const auto& [line, error] : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(run(std::string(line) + "\n"), error);
    }
}

} // namespace
