/*
 * Checks the messages expect lines give when a document differs from what they state, each naming
 * the art and the first difference it found. Art that shares a name is reached as NAME#N, counting
 * copies from 1 starting at the top; a plain name reaches the topmost copy. Paint checks compare
 * fill and stroke, gradients included.
 */
#include "tests/support/script_session.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DocumentChecksTest : public kyn::test::ScriptSessionTest {};

TEST_F(DocumentChecksTest, ChecksNameTheDifference) {
    struct Row {
        const char* name;
        const char* line;
        const char* error;
    };
    // The rectangle at 10,20 that is 30 wide and 40 high has the points 10,20 40,20 40,60 10,60.
    // Points are counted from 0, so the wrong third point is reported as point 2.
    const Row rows[] = {
        {"point", "expect art box points 10,20 40,20 40,61 10,60",
         "test.kyn:3: the art \"box\": point 2: expected 40,61, got 40,60\n"},
        {"point count", "expect art box points 10,20",
         "test.kyn:3: the art \"box\": expected 1 points, got 4\n"},
        {"missing art", "expect art nothing kind path", "test.kyn:3: no art named \"nothing\"\n"},
        {"kind", "expect art box kind group",
         "test.kyn:3: the art \"box\": expected kind group, got path\n"},
        {"selected", "expect art box selected yes",
         "test.kyn:3: the art \"box\": expected selected yes, got no\n"},
        {"count", "expect art-count 3", "test.kyn:3: expected 3 art objects, got 1\n"},
        {"undo", "expect undo \"Undo Path\"",
         "test.kyn:3: expected the undo step \"Undo Path\", got \"Undo Rectangle\"\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(run(std::string("new d\nrect box 10,20 30 40\n") + row.line + "\n"), row.error);
        // Closing each row's document keeps the next row's new d from adding to a growing set of
        // open documents.
        session->app().closeDocument();
    }
}

TEST_F(DocumentChecksTest, CopiesAreNamedByTheirPlaceAndPaintIsChecked) {
    // w is drawn twice, and the later copy is on top, so plain w and w#1 both reach the copy at y
    // 5, and w#2 reaches the first one. A gray level is an amount of ink, so gray 0.25 reads back
    // as rgb 0.75 0.75 0.75, because 1 − 0.25 = 0.75.
    EXPECT_EQ(run("new d\n"
                  "layer Top\n"
                  "path \"two\\nlines\" 0,0 1,0\n"
                  "path w 0,0 10,0\n"
                  "path w 0,5 10,5\n"
                  "gradient dusk linear 0:0,0,0 100:1,1,1\n"
                  "stroke w#2 rgb 1 0 0 2.5\n"
                  "fill w gradient dusk\n"
                  "fill w#2 gray 0.25\n"
                  "expect art w points 0,5 10,5\n"
                  "expect art w#1 fill gradient dusk\n"
                  "expect art w#2 points 0,0 10,0\n"
                  "expect art w#2 stroke rgb 1 0 0 2.5\n"
                  "expect art w#2 fill rgb 0.75 0.75 0.75\n"
                  "expect art w#2 fill gray 0.25\n"
                  "expect art \"two\\nlines\" kind path\n"),
              "");
    struct Case {
        const char* line;
        const char* error;
    };
    // Copies are numbered 1 and 2, so both w#0 and w#3 are refused with the count of art named w.
    // A name that no art has is reported without the count.
    const Case cases[] = {
        {"expect art w#3 kind path", "test.kyn:1: no art \"w#3\": 2 art objects are named \"w\"\n"},
        {"expect art w#0 kind path", "test.kyn:1: no art \"w#0\": 2 art objects are named \"w\"\n"},
        {"expect art v#1 kind path", "test.kyn:1: no art named \"v\"\n"},
        {"expect art w#2 stroke rgb 1 0 0 2",
         "test.kyn:1: the art \"w#2\": expected stroke rgb 1 0 0 2, got stroke rgb 1 0 0 2.5\n"},
        {"expect art w#2 stroke none",
         "test.kyn:1: the art \"w#2\": expected stroke none, got stroke rgb 1 0 0 2.5\n"},
        {"expect art w fill none", "test.kyn:1: the art \"w\": expected fill none, got fill "
                                   "gradient dusk\n"},
        {"expect art w fill rgb 0 0 2", "test.kyn:1: expected a blue level from 0 to 1, got 2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(run(std::string(c.line) + "\n"), c.error);
    }
}

} // namespace
