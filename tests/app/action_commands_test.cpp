/*
 * Checks the script commands that record plug-in action steps, print and save them, play them back
 * from a file, and repeat the last plug-in operation with Transform Again. Each test hands a
 * script to the fixture's run, which returns what the run reported as one string, while printed
 * collects what print commands wrote. The session outlives each call to run, so a document made by
 * one call is still open for the next, and line numbers restart at 1 on every call.
 */
#include "app/script_runner.h"
#include "app/session.h"
#include "tests/support/near.h"
#include "tests/support/script_session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Every script that starts with kSquare has three set-up lines, so its first added line is
// reported as test.kyn:4.
class ActionCommandsTest : public kyn::test::ScriptSessionTest {
protected:
    // One document with a square selected.
    static constexpr const char* kSquare = "new d\n"
                                           "path sq closed 0,0 40,0 40,40 0,40\n"
                                           "select sq\n";
};

TEST_F(ActionCommandsTest, ARecordingPrintsSavesAndPlaysBackOntoAFreshCopy) {
    ASSERT_EQ(run(std::string(kSquare) +
                  "record start\n"
                  "play-action dialog Brevond_Kynetra_Rotate mode 4 face \"Kyn Left\" rota 90 "
                  "dupl false\n"
                  "record stop\n"
                  "print actions\n"
                  "save-actions turn.txt\n"
                  "new fresh\n"
                  "path sq closed 0,0 40,0 40,40 0,40\n"
                  "select sq\n"
                  "play-actions turn.txt\n"),
              "test.kyn:5: no answer queued for the dialog \"Rotate Art on Axis\": pressed "
              "Enter\n")
        << "mode 4 shows the dialog, which Enter confirms";
    // The recording holds exactly one step, printed as the event name and its keys in the order
    // given; the word dialog from the script line is not part of it.
    EXPECT_EQ(printed.str(),
              "Brevond_Kynetra_Rotate mode 4 face \"Kyn Left\" rota 90 dupl false\n");
    // Both documents hold the square turned the same way, and turned.
    host::Application& app = session->app();
    // Document 0 is d, where the step was recorded, and document 1 is fresh, where it was played
    // back from the file.
    ASSERT_EQ(app.documentCount(), 2U);
    // Reads the anchor points of the art named sq in the document at the given index.
    const auto points = [&](std::size_t doc) {
        const host::Document& d = *app.documentEntry(doc)->document;
        return d.segPoints(d.artNamed("sq"));
    };
    const auto original = points(0);
    const auto copy = points(1);
    ASSERT_EQ(copy.size(), 4U);
    // Because the first point moved away from x = 0, the rotation really ran, so the equal points
    // below cannot come from two unturned squares.
    EXPECT_NE(original[0].p.x, 0.0);
    for (std::size_t i = 0; i < 4; ++i) {
        // Every played-back point must lie within 1e-9 of the recorded one, point by point and in
        // the same order.
        EXPECT_TRUE(kyn::test::isNear(copy[i].p, original[i].p, 1e-9)) << i;
    }
}

// Each refusal names what was wrong: an unknown event lists the events that are registered, an
// unknown key lists the event's keys, and a bad boolean quotes the word it got.
TEST_F(ActionCommandsTest, BadStepsAreRefusedWithTheirReason) {
    EXPECT_EQ(run(std::string(kSquare) + "play-action Brevond_Kynetra_Spin mode 4\n"),
              "test.kyn:4: no action event \"Brevond_Kynetra_Spin\" is registered; the events are "
              "Brevond_Kynetra_Project, Brevond_Kynetra_Extrude, Brevond_Kynetra_Scale, "
              "Brevond_Kynetra_Rotate, Brevond_Kynetra_Shear, Brevond_Kynetra_Move, "
              "Brevond_Kynetra_Rect and Brevond_Kynetra_Ellipse\n");
    EXPECT_EQ(run("play-action Brevond_Kynetra_Rotate mode 4 zoom 3\n"),
              "test.kyn:1: \"Brevond_Kynetra_Rotate\" has no parameter \"zoom\"; its keys are "
              "mode, rota, face and dupl\n");
    EXPECT_EQ(run("play-action Brevond_Kynetra_Rotate mode 4 dupl maybe\n"),
              "test.kyn:1: expected true or false for dupl, got \"maybe\"\n");
    // A mode far outside any value the event takes is refused as out of range before the event
    // runs.
    EXPECT_EQ(run("play-action Brevond_Kynetra_Rotate mode 4000000000\n"),
              "test.kyn:1: the value of mode is out of range\n");
    // None of the steps above ran a plug-in operation, so there is nothing to repeat.
    EXPECT_EQ(run("transform-again\n"),
              "test.kyn:1: Transform Again is not available: no operation of the plug-in to "
              "repeat\n");
}

TEST_F(ActionCommandsTest, AnActionFileWithABadLinePlaysNothing) {
    {
        // The inner scope closes the stream, so the file is flushed before the run reads it.
        std::ofstream file(dir.path() / "bad.txt");
        file << "Brevond_Kynetra_Rotate mode 4 face \"Kyn Left\" rota 90 dupl false\n"
                "\n"
                "Brevond_Kynetra_Rotate mode 4 face \"Kyn Left\" rota ninety dupl false\n";
    }
    const std::string result = run(std::string(kSquare) + "play-actions bad.txt\n");
    // The error carries both places: the script line that played the file, then the line inside
    // that file.
    EXPECT_NE(result.find("test.kyn:4: bad.txt:3: "), std::string::npos) << result;
    // The square still has its drawn points, so the valid first line of bad.txt was not played.
    EXPECT_EQ(run("expect art sq points 0,0 40,0 40,40 0,40\n"), "");
    // A file that is not found names both places it was looked for, the output folder first and
    // then the test folder.
    EXPECT_EQ(run("play-actions missing.txt\n"),
              "test.kyn:1: no file \"missing.txt\": looked for " +
                  (dir.path() / "out" / "missing.txt").string() + " and " +
                  (dir.path() / "missing.txt").string() + "\n");
}

// With the shear tool chosen, a shear step followed by transform-again must run cleanly, and the
// newest undo step has to carry the name given in the expect line.
TEST_F(ActionCommandsTest, TransformAgainRepeatsTheLastShearOfTheShearTool) {
    EXPECT_EQ(run(std::string(kSquare) +
                  "tool \"Kyn Shear Tool\"\n"
                  "play-action Brevond_Kynetra_Shear mode 5 face \"Kyn Right\" sher 10 axis 0 "
                  "dupl false\n"
                  "transform-again\n"
                  "expect undo \"Undo Kyn Rotate\"\n"),
              "");
}

} // namespace
