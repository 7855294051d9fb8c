/*
 * Checks the script commands that draw paths, rectangles, ellipses, groups and gradients, lock and
 * unlock layers, select art, and save, open, export, switch and close documents. Each test runs
 * script text through the fixture and compares what it reports. The session keeps its documents
 * from one run call to the next, so a later call works on art made by an earlier one, with line
 * numbers starting at 1 again. Refusal tables close their document after each row, so every row
 * starts from the same state.
 */
#include "app/script_runner.h"
#include "app/session.h"
#include "tests/support/script_session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

class DocumentCommandsTest : public kyn::test::ScriptSessionTest {};

// A point is written x,y<in>out, and either handle may be left out. An empty handle reads back as
// the anchor itself: 0,0<>5,5 becomes 0,0<0,0>5,5. The ellipse at 50,50 that is 40 by 20 has radii
// 20 and 10. Its handles sit 0.5522847498 of a radius from each anchor, the usual constant for
// drawing a circle with Bézier curves: 50 + 10 × 0.5523 = 55.5228 and 50 + 20 × 0.5523 = 61.0457.
// The newest undo step comes from the last path drawn.
TEST_F(DocumentCommandsTest, DrawsAndChecksShapes) {
    EXPECT_EQ(run("new d\n"
                  "path zig 0,0 10,10>15,10 20,0\n"
                  "path curve closed 0,0<-5,0>5,0 10,10<10,5>10,15 0,20\n"
                  "rect box 10,20 30 40\n"
                  "ellipse egg 50,50 40 20\n"
                  "path half 0,0<>5,5 10,0<5,0> 20,0\n"
                  "expect art box points 10,20 40,20 40,60 10,60\n"
                  "expect art box closed yes\n"
                  "expect art zig closed no\n"
                  "expect art zig points 0,0 10,10>15,10 20,0\n"
                  "expect art curve points 0,0<-5,0>5,0 10,10<10,5>10,15 0,20\n"
                  "expect art egg kind path\n"
                  "expect art egg points 70,50<70,55.5228474983>70,44.4771525017 "
                  "50,40<61.0456949966,40>38.9543050034,40 "
                  "30,50<30,44.4771525017>30,55.5228474983 "
                  "50,60<38.9543050034,60>61.0456949966,60\n"
                  "expect art half points 0,0<0,0>5,5 10,0<5,0>10,0 20,0\n"
                  "expect art-count 5\n"
                  "expect undo \"Undo Path\"\n"),
              "");
}

TEST_F(DocumentCommandsTest, RefusalsNameWhatIsWrong) {
    struct Row {
        const char* name;
        const char* line;
        const char* error;
    };
    const Row rows[] = {
        {"bad point", "path p 0,0 1;1",
         "test.kyn:3: expected a point as x,y (with handles x,y<inx,iny>outx,outy), got "
         "\"1;1\"\n"},
        {"one point", "path p 0,0", "test.kyn:3: expected at least two points, got 1\n"},
        {"bad colour", "fill box rgb 1 2 0",
         "test.kyn:3: expected a green level from 0 to 1, got 2\n"},
        {"unknown gradient", "fill box gradient sky", "test.kyn:3: no gradient named \"sky\"\n"},
        {"unordered stops", "gradient g linear 50:1,0,0 10:0,0,0",
         "test.kyn:3: expected a stop POS:R,G,B (position 0 to 100 after the one before, "
         "channels 0 to 1), got \"10:0,0,0\"\n"},
        {"ruler", "ruler furlongs",
         "test.kyn:3: expected inches, cm, mm, picas, points, pixels or feet, got "
         "\"furlongs\"\n"},
        {"output outside", "save ../x.json",
         "test.kyn:3: expected a file name inside the output folder, got \"../x.json\"\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(run(std::string("new d\nrect box 10,20 30 40\n") + row.line + "\n"), row.error);
        session->app().closeDocument();
    }
    // The loop closed every document it opened, so drawing now finds none open.
    EXPECT_EQ(run("rect box 0,0 1 1\n"), "test.kyn:1: no document is open\n");
    // A file found nowhere names the places looked in.
    EXPECT_EQ(run("open plan.json\n"), "test.kyn:1: no file \"plan.json\": looked for " +
                                           (dir.path() / "out" / "plan.json").string() + " and " +
                                           (dir.path() / "plan.json").string() + "\n");
}

// The group takes a and c out of the layer, so the art count is 4: b, g, and the two paths inside
// it. lock-layer locks the current layer, Back.
TEST_F(DocumentCommandsTest, LockedLayersRefuseNewArtAndGroupsKeepTheirOrder) {
    EXPECT_EQ(run("new d\n"
                  "layer Back\n"
                  "path a 0,0 1,1\n"
                  "path b 0,0 2,2\n"
                  "path c 0,0 3,3\n"
                  "group g a c\n"
                  "expect art g count 2\n"
                  "expect art g kind group\n"
                  "expect art-count 4\n"
                  "lock-layer\n"),
              "");
    // The lock made by the earlier run still holds in this new run, and it refuses new art on the
    // layer.
    EXPECT_EQ(run("path d 0,0 4,4\n"), "test.kyn:1: the layer \"Back\" is locked\n");
    EXPECT_EQ(run("unlock-layer Back\npath d 0,0 4,4\nprint art\n"), "");
    // The newest art, d, is listed first. Inside g, a comes before c, the order the group command
    // named them, even though c was drawn later. The default Layer 1 is listed below Back.
    EXPECT_EQ(printed.str(), "layer \"Back\", current\n"
                             "  path \"d\" 2 points\n"
                             "  path \"b\" 2 points\n"
                             "  group \"g\"\n"
                             "    path \"a\" 2 points\n"
                             "    path \"c\" 2 points\n"
                             "layer \"Layer 1\"\n");
}

// Locking the layer also locks the art on it. Selecting it or painting it is refused, and the
// checks at the end show its selection and default paint unchanged: stroke black at width 1, fill
// white.
TEST_F(DocumentCommandsTest, LockedArtRefusesSelectionAndPaint) {
    EXPECT_EQ(run("new d\npath a 0,0 10,0\nlock-layer\n"), "");
    for (const char* line : {"select a", "stroke a rgb 1 0 0 2", "fill a none"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(run(std::string(line) + "\n"), "test.kyn:1: the art \"a\" is locked\n");
    }
    EXPECT_EQ(run("expect art a selected no\nexpect art a stroke rgb 0 0 0 1\n"
                  "expect art a fill rgb 1 1 1\n"),
              "");
}

// A select line replaces the whole selection rather than adding to it, and select none clears it.
TEST_F(DocumentCommandsTest, SelectionReplacesTheSelectedArt) {
    EXPECT_EQ(run("new d\n"
                  "rect a 0,0 1 1\n"
                  "rect b 0,0 2 2\n"
                  "select a b\n"
                  "expect art a selected yes\n"
                  "select b\n"
                  "expect art a selected no\n"
                  "expect art b selected yes\n"
                  "select none\n"
                  "expect art b selected no\n"),
              "");
}

// A transformation object made from the panel has no name, nor has the art it holds; copies
// share a name. Every command that takes art by name reaches it the same way: "" and NAME#N.
TEST_F(DocumentCommandsTest, EveryCommandReachesArtByOneRule) {
    const std::string unnamedObject = "new d\n"
                                      "rect w 0,0 10 10\n"
                                      "rect w 20,0 10 10\n"
                                      "rect v 40,0 10 10\n"
                                      "select w\n"
                                      "object create\n";
    // From the top: the object "", its edit group "" holding w#1, its result group "" holding
    // w#2, then v and the other w (w#3).
    EXPECT_EQ(run(unnamedObject + "expect art \"\" kind plugin-group\n"
                                  "object-op \"\" add move x 5\n"
                                  "expect object \"\" operations 1\n"
                                  "expect art \"#2\" kind group\n"
                                  "expect named \"\" 3\n"
                                  "expect named w 3\n"
                                  "edit-in-object w#1 0,5\n"
                                  "expect result \"\" 0 25,5 35,5 35,15 25,15\n"
                                  "fill w#3 gray 0.5\n"
                                  "expect fill w#3 gray 0.5\n"
                                  "compound c w#3 v\n"
                                  "expect art c count 2\n"
                                  "isolate \"\"\n"),
              "");
    // Every command that takes art by name refuses w#4 the same way, since there are only three
    // art objects named w. Commands that need a particular kind of art name the kind that is
    // missing.
    struct Row {
        const char* line;
        const char* error;
    };
    const Row rows[] = {
        {"object-op w#4 add rotate x 1", "no art \"w#4\": 3 art objects are named \"w\""},
        {"expect object w#4 operations 0", "no art \"w#4\": 3 art objects are named \"w\""},
        {"expect result w#4 0", "no art \"w#4\": 3 art objects are named \"w\""},
        {"edit-in-object w#4 1,1", "no art \"w#4\": 3 art objects are named \"w\""},
        {"isolate w#4", "no art \"w#4\": 3 art objects are named \"w\""},
        {"expect fill w#4 none", "no art \"w#4\": 3 art objects are named \"w\""},
        {"compound c v w#4", "no art \"w#4\": 3 art objects are named \"w\""},
        {"object-op \"#4\" add rotate x 1", "no art \"#4\": 3 art objects are named \"\""},
        {"expect object w#3 operations 0", "the art \"w\" is not a plug-in group"},
        {"compound c v \"\"", "the art \"\" is not a path"},
        {"expect fill \"\" none", "the art \"\" is not a path"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(run(unnamedObject + row.line + "\n"),
                  "test.kyn:7: " + std::string(row.error) + "\n");
        // Each row builds the unnamed object again in a new document, so closing keeps the rows
        // apart.
        session->app().closeDocument();
    }
}

// The two close lines close second and then first, because switch made first current. Opening the
// saved file must then bring back the art, the paint and the view.
TEST_F(DocumentCommandsTest, DocumentsSaveOpenSwitchAndClose) {
    EXPECT_EQ(run("new first\n"
                  "ruler mm\n"
                  "gradient sky radial 0:1,1,1 40:0.5,0.5,1 100:0,0,1\n"
                  "ellipse sun 50,50 40 40\n"
                  "fill sun gradient sky\n"
                  "stroke sun rgb 1 0.5 0 2\n"
                  "save first.json\n"
                  "export-svg pictures/first.svg\n"
                  "new second\n"
                  "expect art-count 0\n"
                  "switch first\n"
                  "expect art-count 1\n"
                  "close\n"
                  "close\n"
                  "open first.json\n"
                  "expect art sun kind path\n"
                  "zoom 2\n"),
              "");
    // The gradient fill with its three stops, the stroke width and the zoom all survived the save
    // and the open.
    EXPECT_EQ(session->app().documentCount(), 1u);
    const host::Document& doc = *session->app().currentDocument();
    const auto style = doc.style(doc.artNamed("sun"));
    ASSERT_TRUE(style);
    EXPECT_EQ(style->fill.color.kind, host::ColorKind::Gradient);
    EXPECT_EQ(doc.gradient(style->fill.color.gradient.gradient)->stops.size(), 3u);
    EXPECT_EQ(style->stroke.width, 2.0);
    EXPECT_EQ(doc.view().zoom(), 2.0);
    // export-svg wrote into the pictures subfolder of the output folder, and the file holds the
    // radial gradient.
    std::ifstream svg(dir.path() / "out" / "pictures" / "first.svg");
    std::stringstream svgText;
    svgText << svg.rdbuf();
    EXPECT_NE(svgText.str().find("<radialGradient"), std::string::npos);

    EXPECT_EQ(run("switch first\nswitch nowhere\n"), "test.kyn:2: no document named \"nowhere\"\n");
    EXPECT_NE(run("open missing.json\n").find("test.kyn:1: "), std::string::npos);
    EXPECT_EQ(session->app().documentCount(), 1u) << "a failed open changes nothing";
}

} // namespace
