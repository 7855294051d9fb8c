#include "app/script_runner.h"
#include "app/session.h"
#include "tests/support/host_paths.h"
#include "tests/support/script_session.h"

#include "host/document.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SolidsCommandsTest : public kyn::test::ScriptSessionTest {};

// Two circles made one compound path show the inner one as a hole whichever way round it was
// drawn: flat, projected onto each plane, and in the cap of the extrusion of it.
TEST_F(SolidsCommandsTest, NestedCirclesOfACompoundPathShowTheirHole) {
    const std::string planes[] = {"Left",        "Right",         "Top (Left)",
                                  "Top (Right)", "Bottom (Left)", "Bottom (Right)"};
    for (const char* inner : {"40 40", "40 -40"}) {
        for (const std::string& plane : planes) {
            SCOPED_TRACE(std::string(inner) + ", " + plane);
            // The outer circle, and the hole in it, as they stand: its centre is the centre of
            // the inner circle's bounds and its ring runs 20 to 50 points from there.
            const auto expectHole = [&](const std::string& name) {
                const host::Document& doc = *session->app().currentDocument();
                const host::ArtHandle compound = doc.artNamed(name);
                ASSERT_EQ(doc.childCount(compound), 2U);
                const host::ArtHandle outer = doc.firstChild(compound);
                const host::Rect box = *doc.bounds(doc.lastChild(compound));
                const host::Vec2 centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
                const host::Vec2 rim = doc.segPoints(outer).front().p;
                const host::Vec2 ring{centre.x + 0.7 * (rim.x - centre.x),
                                      centre.y + 0.7 * (rim.y - centre.y)};
                EXPECT_FALSE(kyn::test::filledAt(doc, compound, centre)) << name;
                EXPECT_TRUE(kyn::test::filledAt(doc, compound, ring)) << name;
            };
            ASSERT_EQ(run("new d\n"
                          "ellipse outer 200,200 100 100\n"
                          "ellipse inner 200,200 " +
                          std::string(inner) +
                          "\n"
                          "compound c outer inner\n"
                          "select c\n"),
                      "");
            expectHole("c");
            ASSERT_EQ(run("menu \"Arrange Transform/Axonometric/Project to " + plane + "\"\n"), "");
            expectHole("c");
            ASSERT_EQ(run("menu \"Arrange Transform/Axonometric/Extrude Path\"\n"
                          "expect named \"Kyn Inversion\" 1\n"),
                      "");
            expectHole("Kyn Compound");
            ASSERT_EQ(run("close\n"), "");
        }
    }
}

} // namespace
