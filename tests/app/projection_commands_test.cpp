/*
 * Checks the projection, light, ruler, draw-setting, style and clock commands, and how the line
 * tool follows the projection that is set. Values are checked for range before the command looks
 * for an open document, and setting the projection adds no undo step.
 */
#include "app/script_runner.h"
#include "app/session.h"
#include "tests/support/script_session.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

class ProjectionCommandsTest : public kyn::test::ScriptSessionTest {};

// The drag to 100,-5 is 100.1249220 long, because √(100² + 5²) = √10025. With tilt and turn at 0
// the line is laid along the level X axis at that length, so it ends at y 0.
TEST_F(ProjectionCommandsTest, TheLineToolFollowsTheProjectionSet) {
    // Tilt 0 and turn 0 put the X axis level: a drag just below it is drawn along it.
    EXPECT_EQ(run("new d\n"
                  "projection 0 0\n"
                  "tool \"Kyn Line Tool\"\n"
                  "press 0,0\n"
                  "drag 100,-5\n"
                  "release 100,-5\n"
                  "expect art \"Kyn Line\" points 0,0 100.1249220,0\n"),
              "");
}

// The projection does change the document, yet the rectangle's step is still the newest undo step,
// and the only one.
TEST_F(ProjectionCommandsTest, SettingTheProjectionLeavesNoUndoStep) {
    EXPECT_EQ(run("new d\nrect r 0,0 10 10\nprojection 20 45\nexpect undo \"Undo Rectangle\"\n"),
              "");
    EXPECT_EQ(session->app().currentDocument()->undo().steps().size(), 1U);
}

TEST_F(ProjectionCommandsTest, BadValuesAndNoDocumentAreRefused) {
    // A value out of range is named before a missing document.
    struct Row {
        const char* line;
        const char* error;
    };
    const Row rows[] = {
        {"projection 20 45", "no document is open"},
        {"projection 95 45", "expected a tilt in degrees from -90 to 90, got 95"},
        {"projection 20 -90.5", "expected a turn in degrees from -90 to 90, got -90.5"},
        {"projection 20", "expected a turn in degrees, got the end of the line"},
        {"light 10 20 1.5 0.2 0.1", "expected a light intensity from 0 to 1, got 1.5"},
        {"light 10 20 1 0.2 -1", "expected a backlight intensity from 0 to 1, got -1"},
        {"light 95 20 1 0.2 0.1", "expected a light tilt in degrees from -90 to 90, got 95"},
        {"draw-setting extrudeOutlineWt 2000",
         "expected a width in points from 0 to 1000, got 2000"},
        {"ruler furlongs",
         "expected inches, cm, mm, picas, points, pixels or feet, got \"furlongs\""},
        {"ruler mm", "no document is open"},
        {"current-style fill 0 2 0", "expected a colour channel from 0 to 1, got 2"},
        {"clock -1", "expected seconds to advance the clock by (0 or more), got -1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(run(std::string(row.line) + "\n"),
                  "test.kyn:1: " + std::string(row.error) + "\n");
    }
}

} // namespace
