#include "app/script_runner.h"
#include "app/session.h"
#include "tests/support/script_session.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

class ZoneCommandsTest : public kyn::test::ScriptSessionTest {};

// A left zone around a 100 by 100 square, at zoom 1 about (400, 300).
constexpr const char* kLeftZone = "new d\n"
                                  "view center 400,300 zoom 1\n"
                                  "rect box 0,0 100 100\n"
                                  "select box\n"
                                  "menu \"Document Utilities/Kynetra/Define Ortho Left Zone\"\n";

// The zone bounds reach 18 points past each side of the 0 to 100 square, and common point 3 sits
// on the square's centre, 50,50.
TEST_F(ZoneCommandsTest, ChecksPassOnWhatTheDocumentHolds) {
    EXPECT_EQ(run(std::string(kLeftZone) + "expect zone 3 bounds -18,-18,118,118\n"
                                           "expect zone 3 name \"ortho left\"\n"
                                           "expect zone 4 empty\n"
                                           "expect common-point 3 50,50\n"
                                           "expect common-point 0 unset\n"
                                           "view center -5.5,7 zoom 3\n"
                                           "expect view center -5.5,7 zoom 3\n"),
              "");
}

TEST_F(ZoneCommandsTest, ChecksNameTheDifference) {
    struct Row {
        const char* name;
        const char* line;
        const char* error;
    };
    // The rows cover mismatched bounds, zone state, name, common points, view centre and zoom, and
    // the parse errors for a view index outside 0 to 6, bounds with three numbers, an unknown zone
    // state and a zoom of 0.
    const Row rows[] = {
        {"bounds", "expect zone 3 bounds -18,-18,118,119",
         "test.kyn:6: expected zone 3 bounds -18,-18,118,119, got -18,-18,118,118\n"},
        {"empty", "expect zone 3 empty", "test.kyn:6: expected zone 3 empty, but it is defined\n"},
        {"defined", "expect zone 2 name \"ortho top right\"",
         "test.kyn:6: expected zone 2 defined, but it is empty\n"},
        {"name", "expect zone 3 name \"ortho right\"",
         "test.kyn:6: expected zone 3 named \"ortho right\", got \"ortho left\"\n"},
        {"common point", "expect common-point 3 unset",
         "test.kyn:6: expected common point 3 unset, got 50,50\n"},
        {"unset common point", "expect common-point 2 1,2",
         "test.kyn:6: expected common point 2 1,2, got unset\n"},
        {"view", "expect view center 1,2",
         "test.kyn:6: expected the view centred on 1,2, got 400,300\n"},
        {"zoom", "expect view center 400,300 zoom 2", "test.kyn:6: expected zoom 2, got 1\n"},
        {"index", "expect zone 7 empty", "test.kyn:6: expected a view index from 0 to 6, got 7\n"},
        {"bounds text", "expect zone 3 bounds 1,2,3",
         "test.kyn:6: expected the bounds as left,top,right,bottom, got \"1,2,3\"\n"},
        {"zone state", "expect zone 3 wide",
         "test.kyn:6: expected empty, bounds or name, got \"wide\"\n"},
        {"zoom value", "view center 0,0 zoom 0", "test.kyn:6: expected a zoom above 0, got 0\n"},
    };
    // Each row replays kLeftZone together with its one check line.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(run(std::string(kLeftZone) + row.line + "\n"), row.error);
    }
}

// stop comes before new, so the document never receives the settings.
TEST_F(ZoneCommandsTest, ADocumentWithoutSettingsIsNamed) {
    // The plug-in writes its settings into every document that comes to the front while it
    // runs; one made after it stopped has none.
    EXPECT_EQ(run("stop\nnew d\nexpect zone 0 empty\n"),
              "test.kyn:3: the document holds no Kynetra settings\n");
    // After close no document is open, so the script's second line fails before any common point
    // is read.
    EXPECT_EQ(run("close\nexpect common-point 0 unset\n"), "test.kyn:2: no document is open\n");
}

} // namespace
