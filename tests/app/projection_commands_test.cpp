#include "app/script_runner.h"
#include "app/session.h"
#include "tests/support/script_session.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

class ProjectionCommandsTest : public kyn::test::ScriptSessionTest {};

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

TEST_F(ProjectionCommandsTest, SettingTheProjectionLeavesNoUndoStep) {
    EXPECT_EQ(run("new d\nrect r 0,0 10 10\nprojection 20 45\nexpect undo \"Undo Rectangle\"\n"),
              "");
    EXPECT_EQ(session->app().currentDocument()->undo().steps().size(), 1U);
}

TEST_F(ProjectionCommandsTest, BadValuesAndNoDocumentAreRefused) {
    EXPECT_EQ(run("projection 20 45\n"), "test.kyn:1: no document is open\n");
    EXPECT_EQ(run("new d\nprojection 95 45\n"),
              "test.kyn:2: tilt and turn must lie between -90 and 90 degrees\n");
    EXPECT_EQ(run("projection 20\n").substr(0, 12), "test.kyn:1: ");
}

} // namespace
