/*
 * Exercises the host-backed selection functions through a running plugin host. Art is built with
 * the kit wrappers, and the tests check what the functions collect from the current document. The
 * fixture starts the host and opens a fresh document before each test; the first test closes it to
 * check the empty answers. The expectations follow the pure rules: containers stand for their
 * members, compound parents can be appended to the path list, and the centre falls back to the
 * view when nothing is selected.
 */
#include "projection/selection.h"
#include "tests/support/near.h"
#include "tests/support/plugin_host.h"

#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/host_app.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtHandle;
using hdi::core::ArtType;
using hdi::core::PaintOrder;
using kyn::test::isNear;

class SelectionTest : public kyn::test::PluginHostTest {
protected:
    void SetUp() override {
        PluginHostTest::SetUp();
        // An ASSERT inside SetUp stops the test when the host fails to start, so no test body runs
        // without a host.
        ASSERT_TRUE(start());
        app->newDocument("t");
    }
};

// With no document every function answers empty: no art, no paths, the origin as centre, and
// kNoArt as the first path.
TEST_F(SelectionTest, NoDocumentGivesEmptyResults) {
    ASSERT_TRUE(app->closeDocument());
    EXPECT_TRUE(kyn::collectSelectedArt().empty());
    EXPECT_TRUE(kyn::collectSelectedPaths(true).empty());
    EXPECT_EQ(kyn::selectionBounds(), (ArtboardPoint{0, 0}));
    EXPECT_EQ(kyn::firstSelectedPath(), hdi::core::kNoArt);
}

TEST_F(SelectionTest, CompoundPathsAndGroupsStandForTheirMembers) {
    Art compound = Art::Art_new(ArtType::CompoundPath, PaintOrder::InsideOnTop);
    Art a = hdi::core::newRectArt(ArtboardPoint{0, 0}, 40, 40);
    Art b = hdi::core::newRectArt(ArtboardPoint{10, 10}, 5, 5);
    // a goes in on top and b at the bottom, so a is the compound path's first member and
    // firstChildPath returns it.
    ASSERT_TRUE(a.reorder(PaintOrder::InsideOnTop, compound));
    ASSERT_TRUE(b.reorder(PaintOrder::InsideOnBottom, compound));
    Art group = Art::Art_new(ArtType::Group, PaintOrder::InsideOnTop);
    Art c = hdi::core::newLineArt({100, 100}, {140, 120});
    ASSERT_TRUE(c.reorder(PaintOrder::InsideOnTop, group));
    // Only the two containers are selected. The path lists still name c, a and b, while the art
    // list names just the containers.
    compound.select();
    group.select();

    EXPECT_EQ(kyn::collectSelectedPaths(false),
              (std::vector<ArtHandle>{c.artHandle(), a.artHandle(), b.artHandle()}));
    EXPECT_EQ(kyn::collectSelectedPaths(true),
              (std::vector<ArtHandle>{c.artHandle(), a.artHandle(), b.artHandle(),
                                      compound.artHandle()}));
    EXPECT_EQ(kyn::collectSelectedArt(),
              (std::vector<ArtHandle>{group.artHandle(), compound.artHandle()}));
    EXPECT_EQ(kyn::firstChildPath(compound), a.artHandle());
    // c lies in the group, which lies in the layer, hence depth 2; the group itself is one level
    // down.
    EXPECT_EQ(kyn::depthBelowLayer(c.artHandle()), 2);
    EXPECT_EQ(kyn::depthBelowLayer(group.artHandle()), 1);
    EXPECT_TRUE(kyn::hasAncestorOfType(a, 120));
    EXPECT_FALSE(kyn::hasAncestorOfType(c, 120));

    // The union runs from a's corner (0, 0) to the far end of c at (140, 120). b lies inside a, so
    // the centre is (70, 60).
    EXPECT_TRUE(isNear(kyn::selectionBounds(), ArtboardPoint{70, 60}, 1e-12));
    const hdi::core::ArtboardRect rect = kyn::selectionBoundsRect();
    EXPECT_EQ(rect, hdi::core::ArtboardRect::fromEdges(0, 0, 140, 120));
}

// Nothing is selected at first, so the centre is the current view's. A line from (10, 10) to
// itself has no area, yet its point is the centre while the rectangle form is empty. The two
// horizontal lines stay selected together: x runs from 1000 to 1100 and y from 1000 to 1200,
// giving (1050, 1100).
TEST_F(SelectionTest, SelectionCentreFallsBackToTheViewAndHoldsWithoutArea) {
    Art line = hdi::core::newLineArt({10, 10}, {10, 10});
    EXPECT_TRUE(isNear(kyn::selectionBounds(),
                       hdi::core::app->currentDocument()->currentView().center(), 1e-12));
    line.select();
    EXPECT_EQ(kyn::selectionBounds(), (ArtboardPoint{10, 10})) << "a point-sized selection";
    EXPECT_EQ(kyn::selectionBoundsRect(), hdi::core::ArtboardRect());
    // Bounds without area have their centre as well, alone or together.
    line.deselect();
    Art wall = hdi::core::newLineArt({1000, 1000}, {1100, 1000});
    wall.select();
    EXPECT_EQ(kyn::selectionBounds(), (ArtboardPoint{1050, 1000}));
    Art other = hdi::core::newLineArt({1000, 1200}, {1100, 1200});
    other.select();
    EXPECT_EQ(kyn::selectionBounds(), (ArtboardPoint{1050, 1100}));
}

// After isolation is entered on the group, selecting the outside line leaves the host's list at
// four entries, with the layer first and the group second. collectSelectedArt drops both and
// returns the group's two lines.
TEST_F(SelectionTest, InIsolationTheIsolatedGroupsMembersAreTheSelection) {
    Art group = Art::Art_new(ArtType::Group, PaintOrder::InsideOnTop);
    Art a = hdi::core::newLineArt({0, 0}, {10, 0});
    Art b = hdi::core::newLineArt({0, 5}, {10, 5});
    ASSERT_TRUE(a.reorder(PaintOrder::InsideOnTop, group));
    ASSERT_TRUE(b.reorder(PaintOrder::InsideOnBottom, group));
    Art outside = hdi::core::newLineArt({50, 50}, {60, 60});
    group.select();
    // The host's own list names the group second, after its layer.
    const std::vector<host::ArtHandle> hostList = app->currentDocument()->selection();
    ASSERT_EQ(hostList.size(), 4U);
    ASSERT_TRUE(app->enterIsolation(hostList[1]));
    outside.select();

    const std::vector<Art> listed = hdi::core::app->currentDocument()->selectedArt();
    ASSERT_EQ(listed.size(), 4U);
    EXPECT_TRUE(listed[0].isLayerGroup());
    EXPECT_EQ(listed[1], group);
    EXPECT_EQ(kyn::collectSelectedArt(), (std::vector<ArtHandle>{a.artHandle(), b.artHandle()}));
}

} // namespace
