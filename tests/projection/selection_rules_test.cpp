/*
 * Checks the host-free selection rules against an ArtTree built from ArtFacts records. Each
 * tree.add returns the node's index, and later records name that index as their parent, so parents
 * must be added before their children. Most tests start from the Layer fixture and pass lists of
 * node indices. Depending on the function, the rule functions answer with art handles, node
 * indices or positions in the list. The tests cover which entries a selection keeps, compound
 * parents of paths, depth and ancestry, bounds predicates, position sorting and enclosure
 * candidates.
 */
#include "projection/art_type.h"
#include "projection/selection_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using hdi::core::ArtboardRect;
using hdi::core::ArtHandle;
using kyn::ArtFacts;
using kyn::ArtTree;

// Builds one record. hasChildren comes from the type alone, so only groups and compound paths have
// it; the plug-in group T below reports no children even though t1 is added under it. selected and
// fullySelected default to true, so every record is fully selected unless told otherwise.
ArtFacts art(ArtHandle handle, int type, std::optional<std::size_t> parent, bool selected = true,
             bool fully = true) {
    ArtFacts f;
    f.handle = handle;
    f.type = type;
    f.parent = parent;
    f.selected = selected;
    f.fullySelected = fully;
    f.hasChildren = type == kyn::kArtTypeGroup || type == kyn::kArtTypeCompoundPath;
    return f;
}

// One layer holding: a fully selected group G (paths a, b), a compound path C (members m1, m2),
// a path p, a transformation object T (member t1), a partly selected group H (selected path
// h1, unselected path h2) and a raster R. The handles are the art's names as numbers.
struct Layer {
    ArtTree tree;
    // Node indices returned by tree.add. They serve as parents while the tree is built and as the
    // entries of the selection lists in the tests.
    std::size_t L, G, a, b, C, m1, m2, p, T, t1, H, h1, h2, R;

    Layer() {
        // The layer is a root group marked layerGroup and left unselected, so the rule functions
        // can recognise it and pass over it.
        ArtFacts layer = art(1, kyn::kArtTypeGroup, std::nullopt, false, false);
        layer.layerGroup = true;
        L = tree.add(layer);
        G = tree.add(art(10, kyn::kArtTypeGroup, L));
        a = tree.add(art(11, kyn::kArtTypePath, G));
        b = tree.add(art(12, kyn::kArtTypePath, G));
        C = tree.add(art(20, kyn::kArtTypeCompoundPath, L));
        m1 = tree.add(art(21, kyn::kArtTypePath, C));
        m2 = tree.add(art(22, kyn::kArtTypePath, C));
        p = tree.add(art(30, kyn::kArtTypePath, L));
        T = tree.add(art(40, kyn::kArtTypePluginGroup, L));
        t1 = tree.add(art(41, kyn::kArtTypePath, T));
        // H is selected but not fully, and its h2 is unselected. This gives a partly selected case
        // beside the fully selected G.
        H = tree.add(art(50, kyn::kArtTypeGroup, L, true, false));
        h1 = tree.add(art(51, kyn::kArtTypePath, H));
        h2 = tree.add(art(52, kyn::kArtTypePath, H, false, false));
        R = tree.add(art(60, kyn::kArtTypeRaster, L));
    }
};

// Everything but the layer and h2 is listed. G, C and T are fully selected containers, so they
// stand for their members and a, b, m1, m2 and t1 drop out. H is only partly selected, so H goes
// and its selected h1 (51) is taken instead. p and R stay as themselves, and the result keeps list
// order.
TEST(SelectionRules, SelectedArtTakesEachMovedObjectOnce) {
    Layer d;
    const std::vector<std::size_t> selected = {d.G, d.a, d.b,  d.C, d.m1, d.m2,
                                               d.p, d.T, d.t1, d.H, d.h1, d.R};
    EXPECT_EQ(kyn::selectedArtOf(d.tree, selected, false),
              (std::vector<ArtHandle>{10, 20, 30, 40, 51, 60}));
}

TEST(SelectionRules, SelectedArtRefusals) {
    Layer d;
    // A node is changed after it was added by indexing tree.nodes with the value tree.add
    // returned.
    d.tree.nodes[d.T].clipping = true;
    const std::size_t innerGroup = d.tree.add(art(23, kyn::kArtTypeGroup, d.C));
    const std::size_t partPlugin = d.tree.add(art(70, kyn::kArtTypePluginGroup, d.L, true, false));
    // C itself is not listed, yet m1 is still dropped, so a compound member is refused on its own
    // account and not only when its parent is listed.
    const std::vector<std::size_t> selected = {d.L, d.T, innerGroup, partPlugin, d.m1, d.p, d.p};
    // The layer, a clipping transformation object, a group in a fully selected compound path, a
    // partly selected plug-in group and a compound member go; the repeated path stays once.
    EXPECT_EQ(kyn::selectedArtOf(d.tree, selected, false), (std::vector<ArtHandle>{30}));
}

// With the isolation flag set and more than one entry, a layer and a container at the front of the
// list are dropped. The remaining entries are kept as listed: members of a fully selected
// container stay, and duplicates are not merged. Without the flag, as in the first test, G stood
// for a and b.
TEST(SelectionRules, SelectedArtInIsolationMode) {
    Layer d;
    struct Row {
        const char* name;
        std::vector<std::size_t> selected;
        std::vector<ArtHandle> want;
    };
    // The last row yields nothing. With a single entry the usual rules apply, and a path in the
    // fully selected group G is dropped even though G is not listed.
    const Row rows[] = {
        {"layer and isolated group dropped", {d.L, d.G, d.a, d.b}, {11, 12}},
        {"isolated compound path dropped", {d.C, d.m1, d.m2}, {21, 22}},
        {"no container in front: all kept as listed", {d.a, d.b, d.a}, {11, 12, 11}},
        {"a single entry follows the usual rules", {d.a}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(kyn::selectedArtOf(d.tree, row.selected, true), row.want);
    }
}

// With the flag false only the matched paths come back, in list order. With it true, each compound
// parent of a match is appended once after them. C is named by two matches but appears once. D
// (15) comes before C (20), although C's member is matched first and D was added later, so here
// the appended parents follow handle order.
TEST(SelectionRules, SelectedPathsWithCompoundParentsAfterThem) {
    Layer d;
    // A second compound path with a smaller handle, listed after the first.
    const std::size_t D = d.tree.add(art(15, kyn::kArtTypeCompoundPath, d.L));
    const std::size_t n1 = d.tree.add(art(16, kyn::kArtTypePath, D));
    const std::vector<std::size_t> matches = {d.m2, d.p, d.m1, n1};
    EXPECT_EQ(kyn::selectedPathsOf(d.tree, matches, false),
              (std::vector<ArtHandle>{22, 30, 21, 16}));
    EXPECT_EQ(kyn::selectedPathsOf(d.tree, matches, true),
              (std::vector<ArtHandle>{22, 30, 21, 16, 15, 20}));
}

// firstChildPathOf returns a node index, not a handle. A plain path gives nothing, and so does the
// plug-in group T, which has hasChildren false. For outer, the child group 81 is passed over and
// the path 82 after it is found. Once outer is marked invalid, the answer becomes nothing.
TEST(SelectionRules, FirstChildPath) {
    Layer d;
    EXPECT_EQ(kyn::firstChildPathOf(d.tree, d.G), d.a);
    EXPECT_EQ(kyn::firstChildPathOf(d.tree, d.C), d.m1);
    EXPECT_EQ(kyn::firstChildPathOf(d.tree, d.p), std::nullopt);
    EXPECT_EQ(kyn::firstChildPathOf(d.tree, d.T), std::nullopt);
    // A group whose first child is a group: its first path child is still found.
    const std::size_t outer = d.tree.add(art(80, kyn::kArtTypeGroup, d.L));
    d.tree.add(art(81, kyn::kArtTypeGroup, outer));
    const std::size_t path = d.tree.add(art(82, kyn::kArtTypePath, outer));
    EXPECT_EQ(kyn::firstChildPathOf(d.tree, outer), path);
    d.tree.nodes[outer].valid = false;
    EXPECT_EQ(kyn::firstChildPathOf(d.tree, outer), std::nullopt);
}

// Depth counts the levels between the art and its layer: p sits directly in L (1), a inside G (2),
// and deep inside inner inside G (3). The layer itself, no node, and an orphan with no layer above
// it all give 0. So 0 means both "is the layer" and "not under a layer".
TEST(SelectionRules, DepthAndAncestors) {
    Layer d;
    const std::size_t inner = d.tree.add(art(90, kyn::kArtTypeGroup, d.G));
    const std::size_t deep = d.tree.add(art(91, kyn::kArtTypePath, inner));
    const std::size_t orphan = d.tree.add(art(92, kyn::kArtTypePath, std::nullopt));
    EXPECT_EQ(kyn::depthBelowLayer(d.tree, d.p), 1);
    EXPECT_EQ(kyn::depthBelowLayer(d.tree, d.a), 2);
    EXPECT_EQ(kyn::depthBelowLayer(d.tree, deep), 3);
    EXPECT_EQ(kyn::depthBelowLayer(d.tree, d.L), 0);
    EXPECT_EQ(kyn::depthBelowLayer(d.tree, std::nullopt), 0);
    EXPECT_EQ(kyn::depthBelowLayer(d.tree, orphan), 0);

    // Only nodes above the given one are looked at. m1 has C above it, a has only G and the layer,
    // and deep has both inner and G.
    EXPECT_TRUE(kyn::hasAncestorOfType(d.tree, d.m1, kyn::kArtTypeCompoundPath));
    EXPECT_FALSE(kyn::hasAncestorOfType(d.tree, d.a, kyn::kArtTypeCompoundPath));
    EXPECT_TRUE(kyn::hasAncestorOfType(d.tree, deep, kyn::kArtTypeGroup));
    // The layer's own group does not count.
    EXPECT_FALSE(kyn::hasAncestorOfType(d.tree, d.p, kyn::kArtTypeGroup));
    EXPECT_FALSE(kyn::hasAncestorOfType(d.tree, d.L, kyn::kArtTypeGroup));
}

// The layer adds nothing to the centre. A group counts for the centre but not for the union, while
// a compound path counts for the union. The group G and the unselected h2 do not turn with the
// selection, while the selected path a does.
TEST(SelectionRules, WhatCountsForBoundsAndTurns) {
    Layer d;
    const auto& n = d.tree.nodes;
    EXPECT_FALSE(kyn::countsForSelectionCenter(n[d.L]));
    EXPECT_TRUE(kyn::countsForSelectionCenter(n[d.G]));
    EXPECT_FALSE(kyn::countsForSelectionUnion(n[d.G]));
    EXPECT_TRUE(kyn::countsForSelectionUnion(n[d.C]));
    EXPECT_FALSE(kyn::turnsWithSelection(n[d.G]));
    EXPECT_TRUE(kyn::turnsWithSelection(n[d.a]));
    EXPECT_FALSE(kyn::turnsWithSelection(n[d.h2]));
}

// positionOrder returns positions in the input list, sorted by the key the int selects. With two
// or more entries, those without bounds are left out; a single entry is returned as it is even
// with no bounds. left(x) is a 5 by 5 square with its left edge at x.
TEST(SelectionRules, PositionOrder) {
    const auto left = [](double x) { return ArtboardRect::fromEdges(x, 0, x + 5, 5); };
    struct Row {
        const char* name;
        std::vector<std::optional<ArtboardRect>> bounds;
        int key;
        std::vector<std::size_t> want;
    };
    // For key 3 the edges are put in order first, so the first rectangle runs from 10 to 50 and
    // the second from 0 to 40. Sorted by bottom, 40 comes before 50, giving {1, 0}. For key 9 the
    // horizontal centres are 50 and 30, and for key 6 the vertical centres are 50 and 30; both
    // give {1, 0}. Ties keep their input order, so the two squares at 10 stay as 1 then 2.
    const Row rows[] = {
        {"equal keys keep their order", {left(30), left(10), left(10)}, 2, {1, 2, 0}},
        {"entries without bounds left out", {left(30), std::nullopt, left(10)}, 2, {2, 0}},
        {"one survivor", {std::nullopt, left(4)}, 2, {1}},
        {"fewer than two entries unchanged", {std::nullopt}, 2, {0}},
        {"by bottom, edges given upside down",
         {ArtboardRect::fromEdges(0, 50, 5, 10), ArtboardRect::fromEdges(0, 0, 5, 40)},
         3,
         {1, 0}},
        {"any other key sorts by horizontal centre",
         {ArtboardRect::fromEdges(0, 0, 100, 5), ArtboardRect::fromEdges(20, 0, 40, 5)},
         9,
         {1, 0}},
        {"vertical centre",
         {ArtboardRect::fromEdges(0, 0, 5, 100), ArtboardRect::fromEdges(0, 20, 5, 40)},
         6,
         {1, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(kyn::positionOrder(row.bounds, kyn::positionKeyFromInt(row.key)), row.want);
    }

    // A group with hasChildren cleared, an invalid path and a record holding kNoArt are all
    // refused. A raster with no parent still takes part, so a layer above is not required.
    ArtFacts empty = art(5, kyn::kArtTypeGroup, std::nullopt);
    empty.hasChildren = false;
    EXPECT_FALSE(kyn::takesPartInPositionOrder(empty));
    ArtFacts stale = art(6, kyn::kArtTypePath, std::nullopt);
    stale.valid = false;
    EXPECT_FALSE(kyn::takesPartInPositionOrder(stale));
    EXPECT_FALSE(kyn::takesPartInPositionOrder(art(hdi::core::kNoArt, kyn::kArtTypePath, {})));
    EXPECT_TRUE(kyn::takesPartInPositionOrder(art(7, kyn::kArtTypeRaster, std::nullopt)));
}

// enclosureCandidates answers with positions in the list, not node indices. For the path p the
// candidates are a at position 2 and m1 at position 4. p itself, the group G and the invalid path
// are left out. A group target or an invalid target gets no candidates at all.
TEST(SelectionRules, EnclosureCandidates) {
    Layer d;
    const std::size_t stale = d.tree.add(art(95, kyn::kArtTypePath, d.L));
    d.tree.nodes[stale].valid = false;
    const std::vector<std::size_t> list = {d.p, d.G, d.a, stale, d.m1};
    EXPECT_EQ(kyn::enclosureCandidates(d.tree, d.p, list), (std::vector<std::size_t>{2, 4}));
    EXPECT_TRUE(kyn::enclosureCandidates(d.tree, d.G, list).empty());
    EXPECT_TRUE(kyn::enclosureCandidates(d.tree, stale, list).empty());
}

} // namespace
