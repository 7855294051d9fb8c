/*
 * Exercises Document from end to end: the art tree and paint orders, locking, finite-coordinate
 * checks, disposal, plug-in groups, selection, duplication, reordering, snapshots and restore,
 * path editing, compound paths, transforms, gradients and swatches, tags, undo steps, layers and
 * the name index. Small helpers make named paths and list a container's children, so the expected
 * trees can be written as lists of names. selectedByWalk works out the selection afresh by walking
 * every layer. Tests that run a list of edits compare it, after each edit, against the list the
 * document keeps up itself. That is how they check that the document's counts and indexes follow
 * each change.
 */
#include "tests/support/host_paths.h"
#include "tests/support/near.h"

#include "host/document.h"
#include "host/shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using host::ArtHandle;
using host::ArtId;
using host::ArtKind;
using host::Document;
using host::PaintOrder;
using host::SegPoint;
using host::Vec2;
using kyn::test::isNear;

// Expects i to name an existing layer: the layer pointer is dereferenced without a check.
ArtHandle layerGroup(const Document& doc, std::size_t i = 0) {
    return doc.layer(i)->group;
}

// A named path on top of the prep container (the current layer by default).
ArtHandle addPath(Document& doc, const char* name, std::vector<SegPoint> points = {},
                  ArtHandle container = {}) {
    // A null container stands for the group of the current layer, so the new path lands on top of
    // that layer.
    const ArtHandle prep = container.isNull() ? layerGroup(doc, doc.currentLayer()) : container;
    const ArtHandle h = doc.newArt(ArtKind::Path, PaintOrder::InsideOnTop, prep);
    doc.setName(h, name);
    // The points are written from index 0. An empty list leaves the path with no points.
    doc.setSegPoints(h, 0, points);
    return h;
}

std::vector<std::string> childNames(const Document& doc, ArtHandle container) {
    std::vector<std::string> out;
    // Walks from the top child down through next-sibling links, so the names come out top to
    // bottom.
    for (ArtHandle c = doc.firstChild(container); !c.isNull(); c = doc.nextSibling(c)) {
        out.push_back(doc.name(c));
    }
    return out;
}

std::vector<std::string> names(const Document& doc, const std::vector<ArtHandle>& list) {
    std::vector<std::string> out;
    for (ArtHandle h : list) {
        // Layer groups are listed as "<layer>" rather than by name, so that expected lists can
        // show where a layer enters the selection.
        out.push_back(doc.isLayerGroup(h) ? "<layer>" : doc.name(h));
    }
    return out;
}

using Names = std::vector<std::string>;

// What the selection should be, found by a walk of every object of every layer from the top
// in pre-order: the art with the selected flag or with a selected point.
Names selectedByWalk(const Document& doc) {
    // Uses an explicit stack and goes layer by layer from the top. A layer's art all comes before
    // the art of the layer below.
    std::vector<ArtHandle> out;
    for (std::size_t i = 0; i < doc.layerCount(); ++i) {
        std::vector<ArtHandle> pending{layerGroup(doc, i)};
        while (!pending.empty()) {
            const ArtHandle at = pending.back();
            pending.pop_back();
            bool pointSelected = false;
            for (std::size_t k = 0; k < doc.segPointCount(at); ++k) {
                // Art counts as selected when any of its points has a nonzero selection value,
                // even if the art's own flag is clear.
                pointSelected = pointSelected || doc.segPointSelection(at, k) != 0;
            }
            if (doc.selected(at) || pointSelected) {
                out.push_back(at);
            }
            std::vector<ArtHandle> children;
            for (ArtHandle c = doc.firstChild(at); !c.isNull(); c = doc.nextSibling(c)) {
                children.push_back(c);
            }
            // Children are pushed in reverse so the top child is popped first. The result is
            // pre-order: a container, then its children top to bottom, each child followed by its
            // own subtree.
            pending.insert(pending.end(), children.rbegin(), children.rend());
        }
    }
    return names(doc, out);
}

TEST(Document, PaintOrdersPlaceArtRelativeToThePrep) {
    const struct {
        const char* name;
        PaintOrder order;
        // Names in the order childNames gives them, the top child first.
        Names layer; // top to bottom
        Names group;
    } rows[] = {
        {"above", PaintOrder::Above, {"top", "new", "group", "bottom"}, {"a", "b"}},
        {"below", PaintOrder::Below, {"top", "group", "new", "bottom"}, {"a", "b"}},
        {"inside on top", PaintOrder::InsideOnTop, {"top", "group", "bottom"}, {"new", "a", "b"}},
        {"inside at the bottom",
         PaintOrder::InsideOnBottom,
         {"top", "group", "bottom"},
         {"a", "b", "new"}},
        {"above all", PaintOrder::AboveAll, {"new", "top", "group", "bottom"}, {"a", "b"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Document doc;
        const ArtHandle layer = layerGroup(doc);
        // Each path goes InsideOnTop, so the layer reads top, group, bottom, and the group reads
        // a, b. Every row then places "new" relative to the group.
        addPath(doc, "bottom");
        const ArtHandle group = doc.newArt(ArtKind::Group, PaintOrder::InsideOnTop, layer);
        doc.setName(group, "group");
        addPath(doc, "top");
        addPath(doc, "b", {}, group);
        addPath(doc, "a", {}, group);

        // With Above and Below the group is the neighbour. With the Inside orders it is the
        // container. AboveAll sets the art above everything on the layer, whatever the prep is.
        const ArtHandle made = doc.newArt(ArtKind::Path, row.order, group);
        ASSERT_FALSE(made.isNull());
        doc.setName(made, "new");
        EXPECT_EQ(childNames(doc, layer), row.layer);
        EXPECT_EQ(childNames(doc, group), row.group);
        // The child count kept by the document must match the number of art reached by the walk.
        EXPECT_EQ(doc.childCount(layer), row.layer.size());
        EXPECT_EQ(doc.childCount(group), row.group.size());
        // The links agree in both directions.
        Names backwards;
        // Walking back from the last child through previous-sibling links and prepending each name
        // should rebuild the same top-to-bottom list.
        for (ArtHandle c = doc.lastChild(layer); !c.isNull(); c = doc.previousSibling(c)) {
            backwards.insert(backwards.begin(), doc.name(c));
        }
        EXPECT_EQ(backwards, row.layer);
    }
}

TEST(Document, CreationIntoALockedLayerIsRefused) {
    Document doc;
    const ArtHandle existing = addPath(doc, "p");
    ASSERT_TRUE(doc.setLayerLocked(0, true));
    const std::size_t before = doc.artCount();
    // Three ways into the locked layer are refused: inside its group, beside art on it, and
    // AboveAll with no prep. In the AboveAll case the layer is the locked top layer.
    EXPECT_TRUE(doc.newArt(ArtKind::Path, PaintOrder::InsideOnTop, layerGroup(doc)).isNull());
    EXPECT_TRUE(doc.newArt(ArtKind::Group, PaintOrder::Above, existing).isNull());
    EXPECT_TRUE(doc.newArt(ArtKind::Path, PaintOrder::AboveAll, {}).isNull());
    // Duplicating next to art on the locked layer is refused too. The unchanged art count confirms
    // that no art was made along the way.
    EXPECT_TRUE(doc.duplicate(existing, PaintOrder::Above, existing).isNull());
    EXPECT_EQ(doc.artCount(), before);

    // Another, unlocked layer still takes art.
    ASSERT_EQ(doc.insertLayer(1, "Layer 2"), 1u);
    EXPECT_FALSE(doc.newArt(ArtKind::Path, PaintOrder::InsideOnTop, layerGroup(doc, 1)).isNull());
}

TEST(Document, ArtOnALockedLayerTakesNoChange) {
    Document doc;
    const SegPoint a{{0, 0}, {0, 0}, {0, 0}, true};
    const SegPoint b{{10, 0}, {10, 0}, {10, 0}, true};
    const ArtHandle path = addPath(doc, "p", {a, b});
    const ArtHandle group = doc.newArt(ArtKind::Group, PaintOrder::InsideOnTop, layerGroup(doc));
    // The path is selected before the lock, so the later checks show that deselecting still works
    // on a locked layer.
    ASSERT_TRUE(doc.setSelected(path, true));
    ASSERT_TRUE(doc.setLayerLocked(0, true));
    EXPECT_FALSE(doc.editable(path));
    // The snapshot marks the state before the refused edits.
    const auto before = doc.snapshot();
    std::vector<ArtId> changed;

    // Each of the following calls would change art on the locked layer, and each returns false or
    // null instead.
    EXPECT_FALSE(doc.setSegPoints(path, 0, std::vector<SegPoint>{b, a}));
    EXPECT_FALSE(doc.reversePath(path));
    EXPECT_FALSE(doc.setClosed(path, true));
    EXPECT_FALSE(doc.setName(path, "q"));
    EXPECT_FALSE(doc.setStyle(path, host::PathStyle{}));
    EXPECT_FALSE(doc.transform(path, host::Affine::translation(5, 5), host::kTransformObjects));
    EXPECT_FALSE(doc.setTag(path, "k", "v"));
    EXPECT_EQ(doc.editArtDictionary(path), nullptr);
    EXPECT_FALSE(doc.reorder(path, PaintOrder::InsideOnTop, group));
    EXPECT_FALSE(doc.dispose(group));
    // The comparison with the snapshot itself succeeds (true) and lists no changed art, so the
    // refused calls left nothing behind.
    EXPECT_TRUE(doc.changedArtSince(before, 64, changed));
    EXPECT_TRUE(changed.empty()) << "nothing changed";

    // Deselecting still works; selecting again does not.
    EXPECT_TRUE(doc.setSelected(path, false));
    // Selecting counts as an edit and is refused, while deselecting is allowed.
    EXPECT_FALSE(doc.setSelected(path, true));
    EXPECT_FALSE(doc.selected(path));

    ASSERT_TRUE(doc.setLayerLocked(0, false));
    // Unlocking the layer makes the art editable again.
    EXPECT_TRUE(doc.editable(path));
    EXPECT_TRUE(doc.setName(path, "q"));
    // Locked art, or art in a locked group, is not editable on an open layer either.
    ASSERT_TRUE(doc.reorder(path, PaintOrder::InsideOnTop, group));
    ASSERT_TRUE(doc.setLocked(group, true));
    EXPECT_FALSE(doc.editable(path));
}

TEST(Document, ChangesThatLeaveCoordinatesNotFiniteAreRefused) {
    Document doc;
    const SegPoint a{{0, 0}, {0, 0}, {0, 0}, true};
    // 1e308 is close to the largest finite double, which is about 1.8e308. Scaling it by 2 gives
    // infinity.
    const SegPoint far{{1e308, -1e308}, {1e308, -1e308}, {1e308, -1e308}, true};
    const ArtHandle path = addPath(doc, "p", {a, far});
    ASSERT_EQ(doc.segPointCount(path), 2u);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // One point is infinite in every part. The other is finite except for a NaN in its incoming
    // handle, so a single bad coordinate is enough to refuse.
    const SegPoint bad[] = {{{inf, 0}, {inf, 0}, {inf, 0}, true},
                            {{0, 0}, {0, nan}, {0, 0}, false}};
    for (const SegPoint& s : bad) {
        EXPECT_FALSE(doc.setSegPoints(path, 0, std::vector<SegPoint>{s}));
        // Inserting a bad point is refused in the same way as overwriting with one.
        EXPECT_FALSE(doc.insertSegPoints(path, 1, std::vector<SegPoint>{s}));
    }
    // Doubling 1e308 overflows: the whole transform is refused, the finite point included.
    EXPECT_FALSE(doc.transform(path, host::Affine::scaling(2, 2), host::kTransformObjects));
    // A NaN in the transform makes every result NaN, so this transform is refused too.
    EXPECT_FALSE(doc.transform(path, host::Affine::translation(nan, 0), host::kTransformObjects));
    // Both refused transforms left the stored points exactly as they were.
    EXPECT_EQ(doc.segPoints(path), (std::vector<SegPoint>{a, far}));
    // Halving 1e308 stays finite, so this transform is accepted.
    EXPECT_TRUE(doc.transform(path, host::Affine::scaling(0.5, 0.5), host::kTransformObjects));

    // In a group, a member that would overflow refuses the members met before it as well.
    const ArtHandle group = doc.newArt(ArtKind::Group, PaintOrder::InsideOnTop, layerGroup(doc));
    // below is made first and top goes InsideOnTop, so top is the upper child of the group.
    const ArtHandle below = addPath(doc, "below", {far}, group);
    const ArtHandle top = addPath(doc, "top", {a, a}, group);
    const unsigned withChildren = host::kTransformObjects | host::kTransformChildren;
    const host::Affine doubleAndMove =
        host::Affine::scaling(2, 2) * host::Affine::translation(1, 1);
    EXPECT_FALSE(doc.transform(group, doubleAndMove, withChildren));
    // top's points would have stayed finite, yet they are left as they were because the whole
    // group transform failed.
    EXPECT_EQ(doc.segPoints(top), (std::vector<SegPoint>{a, a}));
    EXPECT_EQ(doc.segPoints(below), (std::vector<SegPoint>{far}));
    ASSERT_TRUE(doc.dispose(below));
    // With the overflowing member gone, the same transform goes through for the group's remaining
    // path.
    EXPECT_TRUE(doc.transform(group, doubleAndMove, withChildren));
    EXPECT_EQ(doc.segPoints(top)[1].p, (Vec2{1, 1}));
}

TEST(Document, UnsuitablePrepArtIsRefused) {
    Document doc;
    const ArtHandle path = addPath(doc, "p");
    // A path cannot act as a container.
    EXPECT_TRUE(doc.newArt(ArtKind::Path, PaintOrder::InsideOnTop, path).isNull());
    // A layer group has no siblings, so art cannot be placed beside it.
    EXPECT_TRUE(doc.newArt(ArtKind::Path, PaintOrder::Above, layerGroup(doc)).isNull());
    // Id 999 refers to no art in this fresh document.
    EXPECT_TRUE(doc.newArt(ArtKind::Path, PaintOrder::Above, ArtHandle{999}).isNull());
    // A kind value outside the enum is refused rather than made.
    EXPECT_TRUE(doc.newArt(static_cast<ArtKind>(111), PaintOrder::Above, path).isNull());
}

TEST(Document, DisposedArtIsInvalidOnEveryCopyAndOperationsAreHarmless) {
    Document doc;
    const ArtHandle group = doc.newArt(ArtKind::Group, PaintOrder::InsideOnTop, layerGroup(doc));
    const ArtHandle inner = addPath(doc, "inner", kyn::test::polyline({{0, 0}, {10, 0}}), group);
    // A plain copy of the handle, to show that invalidity is tracked by id and not by the handle
    // object.
    const ArtHandle copy = inner;
    // Disposing the group takes its member with it.
    ASSERT_TRUE(doc.dispose(group));

    for (ArtHandle h : {group, inner, copy}) {
        EXPECT_FALSE(doc.isValid(h));
        // kind returns an empty optional for disposed art.
        EXPECT_FALSE(doc.kind(h));
        EXPECT_TRUE(doc.parent(h).isNull());
        EXPECT_FALSE(doc.setName(h, "x"));
        EXPECT_FALSE(doc.setSelected(h, true));
        EXPECT_FALSE(doc.transform(h, host::Affine::translation(1, 1), host::kTransformObjects));
        EXPECT_FALSE(doc.dispose(h));
        EXPECT_TRUE(doc.segPoints(h).empty());
        EXPECT_FALSE(doc.bounds(h));
        EXPECT_TRUE(doc.duplicate(h, PaintOrder::AboveAll, {}).isNull());
    }
    // The count does not include the layer group, so it drops to 0 once both art are gone.
    EXPECT_EQ(doc.artCount(), 0u);
    EXPECT_EQ(doc.childCount(layerGroup(doc)), 0u);
    // Ids are never reused.
    const ArtHandle next = addPath(doc, "next");
    EXPECT_NE(next, group);
    EXPECT_NE(next, inner);
    EXPECT_FALSE(doc.isValid(inner));
}

TEST(Document, LayerGroupsAndPluginGroupPartsCannotBeDisposedAlone) {
    Document doc;
    const ArtHandle pg = doc.newArt(ArtKind::PluginGroup, PaintOrder::InsideOnTop, layerGroup(doc));
    // A plug-in group is made with two child groups, an edit group and a result group, reached
    // through these accessors.
    const ArtHandle edit = doc.pluginGroupEditArt(pg);
    const ArtHandle result = doc.pluginGroupResultArt(pg);
    ASSERT_FALSE(edit.isNull());
    ASSERT_FALSE(result.isNull());
    EXPECT_NE(edit, result);
    EXPECT_EQ(doc.childCount(pg), 2u);
    EXPECT_EQ(doc.kind(edit), ArtKind::Group);

    // Neither the edit group nor a layer group can be disposed on its own.
    EXPECT_FALSE(doc.dispose(edit));
    EXPECT_FALSE(doc.dispose(layerGroup(doc)));
    // The edit group cannot take a sibling, but it can take art inside it.
    EXPECT_TRUE(doc.newArt(ArtKind::Path, PaintOrder::Above, edit).isNull());
    // Art goes inside the edit group.
    EXPECT_FALSE(doc.newArt(ArtKind::Path, PaintOrder::InsideOnTop, edit).isNull());
    // Disposing the plug-in group removes both of its parts with it.
    EXPECT_TRUE(doc.dispose(pg));
    EXPECT_FALSE(doc.isValid(edit));
}

TEST(Document, SelectionIsInTreePreOrderWithMembersOfSelectedGroups) {
    Document doc;
    const ArtHandle layer = layerGroup(doc);
    // Every path goes InsideOnTop, so the layer reads: unselected, group (holding g2, then
    // compound with member), lone.
    const ArtHandle lone = addPath(doc, "lone", kyn::test::polyline({{0, 0}, {1, 1}}));
    const ArtHandle group = doc.newArt(ArtKind::Group, PaintOrder::InsideOnTop, layer);
    doc.setName(group, "group");
    const ArtHandle compound = doc.newArt(ArtKind::CompoundPath, PaintOrder::InsideOnTop, group);
    doc.setName(compound, "compound");
    addPath(doc, "member", kyn::test::polyline({{0, 0}, {1, 0}}), compound);
    addPath(doc, "g2", kyn::test::polyline({{0, 0}, {2, 0}}), group);
    addPath(doc, "unselected", {}, layer);

    doc.setSelected(lone, true);
    // Selecting a group selects everything in it. Pre-order then gives the layer group, group, g2,
    // compound, member, and finally lone further down the layer.
    doc.setSelected(group, true);
    EXPECT_EQ(names(doc, doc.selection()),
              (Names{"<layer>", "group", "g2", "compound", "member", "lone"}));
    EXPECT_TRUE(doc.hasSelection());
    EXPECT_TRUE(doc.fullySelected(group));
    // The layer group holds the unselected path, so it is selected but not fully selected.
    EXPECT_FALSE(doc.fullySelected(layer));

    // One point off: the path and its ancestors stay selected but are no longer full.
    const ArtHandle g2 = doc.firstChild(group);
    // A selection value of 0 clears point 1 of g2 while point 0 stays selected.
    ASSERT_TRUE(doc.setSegPointSelection(g2, 1, 0));
    EXPECT_TRUE(doc.selected(g2));
    EXPECT_FALSE(doc.fullySelected(g2));
    EXPECT_FALSE(doc.fullySelected(group));
    // compound's subtree is untouched, so it stays fully selected.
    EXPECT_TRUE(doc.fullySelected(compound));

    // Deselecting everything below a container unmarks it and, in turn, its ancestors.
    doc.setSelected(group, false);
    EXPECT_EQ(names(doc, doc.selection()), (Names{"<layer>", "lone"}));
    // Clearing the last selected points of lone deselects it, and with it the layer group.
    doc.setSegPointSelection(lone, 0, 0);
    doc.setSegPointSelection(lone, 1, 0);
    EXPECT_FALSE(doc.selected(lone));
    EXPECT_FALSE(doc.hasSelection());
    EXPECT_TRUE(doc.selection().empty());
}

// The selection walk stops in each container once it has met the selected children that
// container counts: each edit below must keep the counts right, so the list stays the one a
// walk of every object, filtered by the selected flag, gives.
TEST(Document, SelectionFollowsEditsAmongUnselectedSiblings) {
    Document doc;
    const ArtHandle layer = layerGroup(doc);
    const ArtHandle group = doc.newArt(ArtKind::Group, PaintOrder::InsideOnTop, layer);
    doc.setName(group, "group");
    std::vector<ArtHandle> paths;
    for (const char* name : {"p0", "p1", "p2", "p3", "p4", "p5"}) {
        paths.push_back(addPath(doc, name, kyn::test::polyline({{0, 0}, {1, 1}}), group));
    }
    // Taken before any selection, so "restore the start" goes back to a state with nothing
    // selected.
    const auto snap = doc.snapshot();
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"select two apart",
         [&] {
             doc.setSelected(paths[1], true);
             doc.setSelected(paths[4], true);
         }},
        {"move one to the top", [&] { doc.reorder(paths[4], PaintOrder::InsideOnTop, group); }},
        {"move one out", [&] { doc.reorder(paths[1], PaintOrder::Above, group); }},
        {"duplicate a selected one", [&] { doc.duplicate(paths[4], PaintOrder::Below, paths[0]); }},
        {"select a point", [&] { doc.setSegPointSelection(paths[5], 0, host::kSegPointSelected); }},
        {"dispose a selected one", [&] { doc.dispose(paths[4]); }},
        {"add unselected on top", [&] { addPath(doc, "new", {}, group); }},
        {"restore the start", [&] { doc.restore(snap); }},
        {"select the group", [&] { doc.setSelected(group, true); }},
        {"deselect one", [&] { doc.setSelected(paths[2], false); }},
    };
    for (const auto& [what, edit] : edits) {
        // The edits build on each other, each starting from the state the previous one left.
        edit();
        EXPECT_EQ(names(doc, doc.selection()), selectedByWalk(doc)) << what;
    }
}

// The document keeps each layer's place and the layers holding selected art as layers come
// and go at either end and in between, as art is selected, deselected and moved between
// layers, and as restore brings back another list: after each change every layer and its art
// are found at the layer's place, and the selection is the one a walk of every layer gives.
TEST(Document, LayerPlacesAndSelectionFollowEveryLayerChange) {
    Document doc;
    doc.setLayerName(0, "a");
    addPath(doc, "a", kyn::test::polyline({{0, 0}, {1, 1}}));
    const auto addLayer = [&](std::size_t at, const char* name) {
        // insertLayer returns the index it was given. The new layer gets one path named after it,
        // so artNamed can find that layer's art.
        ASSERT_EQ(doc.insertLayer(at, name), at);
        addPath(doc, name, kyn::test::polyline({{0, 0}, {1, 1}}), layerGroup(doc, at));
    };
    for (const char* name : {"b", "c", "d", "e", "f"}) {
        // Inserting at layerCount appends a layer at the bottom, giving the order a, b, c, d, e, f
        // from the top.
        addLayer(doc.layerCount(), name);
    }
    // Finds a layer's current index by name. If no layer has that name it records a failure and
    // returns 0.
    const auto placeOf = [&](const char* name) {
        for (std::size_t i = 0; i < doc.layerCount(); ++i) {
            if (doc.layer(i)->name == name) {
                return i;
            }
        }
        ADD_FAILURE() << "no layer " << name;
        return std::size_t{0};
    };
    const auto select = [&](const char* name, bool selected) {
        // Works because each layer's path bears the layer's name.
        ASSERT_TRUE(doc.setSelected(doc.artNamed(name), selected)) << name;
    };
    Document::Snapshot sixLayers;
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"select on two layers apart",
         [&] {
             select("e", true);
             select("b", true);
             // The snapshot holds the six starting layers with b and e selected. The restore step
             // later brings this list back over a different one.
             sixLayers = doc.snapshot();
         }},
        {"a layer on top", [&] { addLayer(0, "top"); }},
        {"a layer at the bottom", [&] { addLayer(doc.layerCount(), "bottom"); }},
        {"a layer second from the top", [&] { addLayer(1, "second"); }},
        {"a layer second from the bottom", [&] { addLayer(doc.layerCount() - 1, "next"); }},
        {"select on the top and bottom layers",
         [&] {
             select("top", true);
             select("bottom", true);
         }},
        {"remove a selected layer near the top", [&] { doc.removeLayer(placeOf("b")); }},
        {"remove a layer near the bottom", [&] { doc.removeLayer(placeOf("f")); }},
        {"remove the selected top layer", [&] { doc.removeLayer(0); }},
        {"remove the selected bottom layer", [&] { doc.removeLayer(doc.layerCount() - 1); }},
        {"deselect the last of a layer", [&] { select("e", false); }},
        {"restore another list", [&] { ASSERT_TRUE(doc.restore(sixLayers)); }},
        {"a layer on top after the restore", [&] { addLayer(0, "again"); }},
        {"move selected art to the top layer",
         [&] { doc.reorder(doc.artNamed("e"), PaintOrder::InsideOnTop, layerGroup(doc, 0)); }},
        {"select a whole layer of three",
         [&] {
             const ArtHandle layer = layerGroup(doc, placeOf("d"));
             addPath(doc, "d2", kyn::test::polyline({{0, 0}, {2, 2}}), layer);
             addPath(doc, "d3", kyn::test::polyline({{0, 0}, {3, 3}}), layer);
             // Selecting the layer group selects all three of its paths at once.
             ASSERT_TRUE(doc.setSelected(layer, true));
         }},
        {"deselect the middle one of three", [&] { select("d2", false); }},
        {"deselect all", [&] { ASSERT_TRUE(doc.deselectAll()); }},
        {"select a point on the bottom layer",
         [&] {
             const ArtHandle path = doc.artNamed("f");
             // Only the point is selected, yet the path and its layer enter the selection.
             ASSERT_TRUE(doc.setSegPointSelection(path, 1, host::kSegPointSelected));
         }},
    };
    for (const auto& [what, edit] : edits) {
        SCOPED_TRACE(what);
        edit();
        // Every layer group and each of its direct children must report the layer's current index.
        for (std::size_t i = 0; i < doc.layerCount(); ++i) {
            const ArtHandle group = layerGroup(doc, i);
            EXPECT_EQ(doc.layerOf(group), i) << doc.layer(i)->name;
            for (ArtHandle c = doc.firstChild(group); !c.isNull(); c = doc.nextSibling(c)) {
                EXPECT_EQ(doc.layerOf(c), i) << doc.name(c);
            }
        }
        const Names walked = selectedByWalk(doc);
        EXPECT_EQ(names(doc, doc.selection()), walked);
        EXPECT_EQ(doc.hasSelection(), !walked.empty());
    }
    // deselectAll cleared everything, so the last step leaves only f's point selected, under f's
    // layer group.
    EXPECT_EQ(names(doc, doc.selection()), (Names{"<layer>", "f"}));
}

TEST(Document, SelectionListStaysWalkableAfterDisposingMembers) {
    Document doc;
    const ArtHandle a = addPath(doc, "a");
    const ArtHandle b = addPath(doc, "b");
    doc.setSelected(a, true);
    doc.setSelected(b, true);
    // b went on top of a, so the list reads layer group, b, a. The list is a copy, and it keeps
    // its handles after the art changes.
    const auto list = doc.selection();
    ASSERT_EQ(list.size(), 3u);
    doc.dispose(b);
    // The copied list still holds b's handle, which now tests invalid. a's entry stays valid.
    EXPECT_FALSE(doc.isValid(list[1]));
    EXPECT_TRUE(doc.isValid(list[2]));
    EXPECT_EQ(names(doc, doc.selection()), (Names{"<layer>", "a"}));
    doc.dispose(a);
    // With both paths disposed, the layer has no selected child, so nothing is left selected.
    EXPECT_FALSE(doc.hasSelection()); // the layer lost its last selected child
}

TEST(Document, DuplicateCopiesTheSubtreeAndDictionaries) {
    Document doc;
    const ArtHandle group = doc.newArt(ArtKind::Group, PaintOrder::InsideOnTop, layerGroup(doc));
    doc.setName(group, "Kyn Extrusion");
    const ArtHandle path = addPath(doc, "face", kyn::test::polyline({{0, 0}, {5, 5}}), group);
    host::Dictionary d;
    d.setInteger("kind", 3);
    doc.setArtDictionary(group, d);
    doc.setArtDictionary(path, d);
    doc.setTag(path, "BBAccumRotation", "0.5");
    doc.setSelected(group, true);

    // Below places the copy under the source, making it the source's next sibling.
    const ArtHandle copy = doc.duplicate(group, PaintOrder::Below, group);
    ASSERT_FALSE(copy.isNull());
    EXPECT_NE(copy, group);
    EXPECT_EQ(doc.nextSibling(group), copy);
    EXPECT_EQ(doc.name(copy), "Kyn Extrusion");
    // The copy carries the dictionaries and tags of the group and of its members.
    EXPECT_EQ(doc.artDictionary(copy), d);
    const ArtHandle copiedPath = doc.firstChild(copy);
    ASSERT_FALSE(copiedPath.isNull());
    EXPECT_NE(copiedPath, path);
    EXPECT_EQ(doc.segPoints(copiedPath), doc.segPoints(path));
    EXPECT_EQ(doc.artDictionary(copiedPath), d);
    EXPECT_EQ(doc.tag(copiedPath, "BBAccumRotation"), "0.5");
    // Selection is not copied: the source was selected, but neither the copy nor its member is.
    EXPECT_FALSE(doc.selected(copy));
    EXPECT_FALSE(doc.selected(copiedPath));

    // Changing the copy leaves the source alone.
    doc.setSegPoints(copiedPath, 0, kyn::test::polyline({{9, 9}}));
    EXPECT_EQ(doc.segPoints(path)[0].p, (Vec2{0, 0}));
}

TEST(Document, ReorderMovesArtButNotIntoItself) {
    Document doc;
    const ArtHandle layer = layerGroup(doc);
    addPath(doc, "c");
    addPath(doc, "b");
    const ArtHandle a = addPath(doc, "a");
    // a, b and c went on top in turn, so the layer reads a, b, c. InsideOnBottom puts g under
    // them.
    const ArtHandle group = doc.newArt(ArtKind::Group, PaintOrder::InsideOnBottom, layer);
    doc.setName(group, "g");
    const ArtHandle inner = addPath(doc, "inner", {}, group);

    // The next sibling's next sibling of a is c, so a moves just below c.
    EXPECT_TRUE(doc.reorder(a, PaintOrder::Below, doc.nextSibling(doc.nextSibling(a))));
    EXPECT_EQ(childNames(doc, layer), (Names{"b", "c", "a", "g"}));
    EXPECT_TRUE(doc.reorder(a, PaintOrder::InsideOnTop, group));
    EXPECT_EQ(childNames(doc, layer), (Names{"b", "c", "g"}));
    EXPECT_EQ(childNames(doc, group), (Names{"a", "inner"}));
    // A group cannot be placed beside, or inside, art within its own subtree.
    EXPECT_FALSE(doc.reorder(group, PaintOrder::Above, inner));
    EXPECT_FALSE(doc.reorder(group, PaintOrder::InsideOnTop, group));
    // Placing art relative to itself succeeds and leaves the order unchanged.
    EXPECT_TRUE(doc.reorder(inner, PaintOrder::Above, inner));
    EXPECT_EQ(childNames(doc, group), (Names{"a", "inner"}));
}

// Transforms change a path's points where they are stored; a duplicate sharing them and a
// snapshot taken before must keep theirs, and a second transform must see the first.
TEST(Document, TransformsInPlaceLeaveSharersAlone) {
    Document doc;
    const ArtHandle path = addPath(doc, "path", kyn::test::polyline({{0, 0}, {10, 0}}));
    // The twin is made right after the path and before the snapshot.
    const ArtHandle twin = doc.duplicate(path, PaintOrder::Above, path);
    ASSERT_FALSE(twin.isNull());
    const auto snap = doc.snapshot();

    doc.transform(path, host::Affine::translation(5, 5), host::kTransformObjects);
    doc.transform(path, host::Affine::translation(1, 0), host::kTransformObjects);
    // The second transform works on the result of the first: (10, 0) + (5, 5) + (1, 0) = (16, 5).
    EXPECT_EQ(doc.segPoints(path)[1].p, (Vec2{16, 5}));
    EXPECT_EQ(doc.segPoints(twin)[1].p, (Vec2{10, 0}));

    ASSERT_TRUE(doc.restore(snap));
    // The snapshot still holds the points from before both transforms.
    EXPECT_EQ(doc.segPoints(path)[1].p, (Vec2{10, 0}));
}

TEST(Document, RestoreIsInPlace) {
    Document doc;
    const ArtHandle kept = addPath(doc, "kept", kyn::test::polyline({{0, 0}, {10, 0}}));
    const ArtHandle doomed = addPath(doc, "doomed", kyn::test::polyline({{0, 5}, {10, 5}}));
    doc.setSelected(kept, true);
    host::Dictionary d;
    d.setString("qvKynDataDict", "before");
    doc.setDictionary(d);
    const auto uid = doc.uid(kept);
    const auto snap = doc.snapshot();

    // A drag step: preview art, a move, a disposal, a deselection, document data.
    const ArtHandle preview = addPath(doc, "preview", kyn::test::polyline({{1, 1}, {2, 2}}));
    doc.transform(kept, host::Affine::translation(5, 5), host::kTransformObjects);
    doc.dispose(doomed);
    doc.setSelected(kept, false);
    host::Dictionary changed;
    changed.setString("qvKynDataDict", "after");
    doc.setDictionary(changed);
    const auto gradient = doc.newGradient();
    doc.newSwatchGroup("Kyn Gradients");

    ASSERT_TRUE(doc.restore(snap));
    EXPECT_TRUE(doc.isValid(kept));
    // The restore reuses the same art, so handles and uids taken before stay valid.
    EXPECT_EQ(doc.uid(kept), uid);
    EXPECT_EQ(doc.artByUid(*uid), kept);
    EXPECT_EQ(doc.segPoints(kept)[1].p, (Vec2{10, 0}));
    // The deselection is undone, and the art is fully selected again.
    EXPECT_TRUE(doc.fullySelected(kept));
    // The disposed art comes back valid, under the handle it had before.
    EXPECT_TRUE(doc.isValid(doomed));
    EXPECT_EQ(doc.name(doomed), "doomed");
    // Art made after the snapshot is gone after the restore.
    EXPECT_FALSE(doc.isValid(preview));
    EXPECT_EQ(doc.dictionary(), d);
    EXPECT_FALSE(doc.gradient(gradient));
    EXPECT_EQ(doc.swatchGroupCount(), 0u);
    // doomed was made after kept, so it is back on top of it.
    EXPECT_EQ(childNames(doc, layerGroup(doc)), (Names{"doomed", "kept"}));

    // The next step starts from the same state; new art never takes an old id.
    const ArtHandle again = addPath(doc, "preview");
    // Even after a restore, new art gets an id not used before.
    EXPECT_NE(again, preview);
    ASSERT_TRUE(doc.restore(snap));
    EXPECT_FALSE(doc.isValid(again));
    EXPECT_EQ(doc.artCount(), 2u);

    Document other;
    // A snapshot is accepted only by the document that took it. A default-built snapshot is
    // refused as well.
    EXPECT_FALSE(other.restore(snap));
    EXPECT_FALSE(doc.restore(Document::Snapshot{}));
}

TEST(Document, PathEditing) {
    Document doc;
    // Three points give two straight curves of length 10 each, 20 in all.
    const ArtHandle p = addPath(doc, "p", kyn::test::polyline({{0, 0}, {10, 0}, {10, 10}}));
    EXPECT_EQ(doc.bezierCount(p), 2u);
    EXPECT_TRUE(isNear(doc.pathLength(p), 20.0, 1e-9));
    doc.setClosed(p, true);
    // Closing adds a third curve from (10, 10) back to (0, 0).
    EXPECT_EQ(doc.bezierCount(p), 3u);

    // Splitting the closing curve appends the new point.
    const auto at = doc.splitSegment(p, 2, 0.5);
    ASSERT_EQ(at, 3u);
    EXPECT_TRUE(isNear(doc.segPoints(p)[3].p, Vec2{5, 5}, 1e-12));
    // Splitting leaves the length as it was: 20 plus the closing curve's 10√2, which is √200.
    EXPECT_TRUE(isNear(doc.pathLength(p), 20.0 + std::sqrt(200.0), 1e-9));
    // Four points on a closed path give curves 0 to 3, so index 4 is out of range.
    EXPECT_FALSE(doc.splitSegment(p, 4, 0.5));
    // A split at parameter 1.0 on curve 0 is refused.
    EXPECT_FALSE(doc.splitSegment(p, 0, 1.0));

    const auto before = doc.segPoints(p);
    doc.reversePath(p);
    const auto reversed = doc.segPoints(p);
    EXPECT_EQ(reversed.front().p, before.back().p);
    // After reversing, the old first point becomes the end point.
    EXPECT_EQ(doc.endPoints(p)->second, before.front().p);
    EXPECT_TRUE(isNear(doc.pathLength(p), 20.0 + std::sqrt(200.0), 1e-9));

    // Makes the point at index 2 the first one, keeping the cyclic order.
    EXPECT_TRUE(doc.setStartSegPoint(p, 2));
    EXPECT_EQ(doc.segPoints(p)[0].p, reversed[2].p);

    // Removing two points from index 1 leaves two of the four points.
    EXPECT_TRUE(doc.removeSegPoints(p, 1, 2));
    EXPECT_EQ(doc.segPointCount(p), 2u);
    // With two points, there are not two points from index 1 to remove, so nothing is removed.
    EXPECT_FALSE(doc.removeSegPoints(p, 1, 2));
    // Writing at index 3 is past the end of a two-point path.
    EXPECT_FALSE(doc.setSegPoints(p, 3, kyn::test::polyline({{1, 1}})));
    EXPECT_TRUE(doc.insertSegPoints(p, 0, kyn::test::polyline({{7, 7}})));
    EXPECT_EQ(doc.segPoints(p)[0].p, (Vec2{7, 7}));
    // The range is cut to the points that exist: three points, starting at 1, gives two.
    EXPECT_EQ(doc.segPointsRange(p, 1, 10).size(), 2u);
}

TEST(Document, FourCurveRoundPaths) {
    Document doc;
    const auto round = [&](std::vector<SegPoint> pts, bool closed = true) {
        const ArtHandle h = addPath(doc, "r", std::move(pts));
        doc.setClosed(h, closed);
        return doc.isFourCurveRound(h);
    };
    EXPECT_TRUE(round(kyn::test::circle({100, 100}, 50)));
    // An ellipse sheared by a projection is still round.
    auto sheared = kyn::test::circle({0, 0}, 40);
    // A general affine map with shear and translation turns the circle's points and handles into
    // those of a sheared ellipse.
    const host::Affine m{1.0, 0.3, 0.5, 0.8, 10, 20};
    for (SegPoint& s : sheared) {
        s = SegPoint{m.apply(s.p), m.apply(s.in), m.apply(s.out), s.corner};
    }
    EXPECT_TRUE(round(sheared));
    // The same circle is not counted as round while it is open.
    EXPECT_FALSE(round(kyn::test::circle({0, 0}, 10), false));
    EXPECT_FALSE(round(kyn::test::polyline({{0, 0}, {0, 10}, {10, 10}, {10, 0}})));
    auto bulged = kyn::test::circle({0, 0}, 40);
    // Pushing two handles of neighbouring curves outward breaks the symmetry between opposite
    // curves.
    bulged[0].out.y += 10; // one curve bulges further than its opposite
    bulged[1].in.x += 10;
    EXPECT_FALSE(round(bulged));
}

TEST(Document, MakingACompoundPathTurnsNestedPathsIntoHoles) {
    struct Circle {
        Vec2 centre;
        double radius;
        bool clockwise;
    };
    struct Probe {
        Vec2 at;
        bool filled;
    };
    struct Row {
        const char* name;
        std::vector<Circle> circles; // in the order given, the first on top
        std::vector<Probe> probes;
    };
    const Row rows[] = {
        {"nested, the same way round",
         {{{0, 0}, 50, true}, {{0, 0}, 20, true}},
         {{{0, 0}, false}, {{35, 0}, true}}},
        {"nested, opposite ways round",
         {{{0, 0}, 50, true}, {{0, 0}, 20, false}},
         {{{0, 0}, false}, {{35, 0}, true}}},
        {"the inner one given first",
         {{{0, 0}, 20, false}, {{0, 0}, 50, false}},
         {{{0, 0}, false}, {{35, 0}, true}}},
        {"an island in a hole",
         {{{0, 0}, 50, false}, {{0, 0}, 30, false}, {{0, 0}, 10, false}},
         {{{0, 0}, true}, {{20, 0}, false}, {{40, 0}, true}}},
        {"side by side",
         {{{0, 0}, 20, true}, {{60, 0}, 20, true}},
         {{{0, 0}, true}, {{60, 0}, true}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Document doc;
        std::vector<ArtHandle> paths;
        for (const Circle& c : row.circles) {
            // The points from ellipsePoints give the way round opposite to the one
            // kyn::test::circle gives. The flag picks between the two sources.
            const auto ccw = host::ellipsePoints(c.centre, 2 * c.radius, 2 * c.radius);
            paths.push_back(addPath(doc, "circle",
                                    c.clockwise ? kyn::test::circle(c.centre, c.radius)
                                                : std::vector<SegPoint>(ccw.begin(), ccw.end())));
            doc.setClosed(paths.back(), true);
        }
        // The largest circle, never a hole, keeps the way it runs.
        const auto largest =
            std::max_element(row.circles.begin(), row.circles.end(),
                             [](const Circle& a, const Circle& b) { return a.radius < b.radius; });
        // The largest circle's index in the row is also its index in paths.
        const ArtHandle outermost = paths[static_cast<std::size_t>(largest - row.circles.begin())];
        const std::vector<SegPoint> outermostPoints = doc.segPoints(outermost);
        // The compound path takes the first path's place in the layer, and the given paths become
        // its children, the first one on top.
        const ArtHandle compound = doc.makeCompoundPath(paths);
        ASSERT_FALSE(compound.isNull());
        EXPECT_EQ(doc.parent(compound), layerGroup(doc));
        EXPECT_EQ(doc.firstChild(compound), paths.front());
        EXPECT_EQ(doc.childCount(compound), paths.size());
        for (const Probe& probe : row.probes) {
            // The probes check the fill: with three nested circles the rings fill, empty and fill
            // again, at radii 40, 20 and 0.
            EXPECT_EQ(kyn::test::filledAt(doc, compound, probe.at), probe.filled)
                << probe.at.x << ", " << probe.at.y;
        }
        // Only the outermost circle's points are compared. Holes may have their direction flipped.
        EXPECT_EQ(doc.segPoints(outermost), outermostPoints);
    }
}

TEST(Document, AnUnsuitableCompoundPathChangesNothing) {
    Document doc;
    const ArtHandle a = addPath(doc, "a", kyn::test::circle({0, 0}, 50));
    const ArtHandle b = addPath(doc, "b", kyn::test::circle({0, 0}, 20));
    const ArtHandle group = doc.newArt(ArtKind::Group, PaintOrder::InsideOnTop, layerGroup(doc));
    const std::size_t count = doc.artCount();
    // An empty list and a list holding a group are both refused.
    EXPECT_TRUE(doc.makeCompoundPath({}).isNull());
    EXPECT_TRUE(doc.makeCompoundPath(std::vector<ArtHandle>{a, group}).isNull());
    // A path on a locked layer cannot join: not even the compound path is left behind.
    ASSERT_TRUE(doc.insertLayer(1, "locked").has_value());
    const ArtHandle locked = addPath(doc, "c", kyn::test::circle({0, 0}, 5), layerGroup(doc, 1));
    ASSERT_TRUE(doc.setLayerLocked(1, true));
    EXPECT_TRUE(doc.makeCompoundPath(std::vector<ArtHandle>{a, b, locked}).isNull());
    // The only art added since count is the locked path. A failed attempt leaves no compound path
    // behind.
    EXPECT_EQ(doc.artCount(), count + 1);
    EXPECT_EQ(doc.parent(b), layerGroup(doc));
    // b keeps its parent and its points, so nothing of the failed attempt touched it.
    EXPECT_EQ(doc.segPoints(b), kyn::test::circle({0, 0}, 20));
}

TEST(Document, TransformOptions) {
    Document doc;
    const ArtHandle group = doc.newArt(ArtKind::Group, PaintOrder::InsideOnTop, layerGroup(doc));
    const ArtHandle path = addPath(doc, "p", kyn::test::polyline({{0, 0}, {10, 0}}), group);
    host::PathStyle style = *doc.style(path);
    style.fill.painted = true;
    host::GradientRef ref;
    // The fill is given a gradient, so the gradient-bit cases below have a matrix to move.
    ref.gradient = doc.newGradient();
    style.fill.color = host::Color::fromGradient(ref);
    doc.setStyle(path, style);
    const auto move = host::Affine::translation(3, 4);
    const auto gradientMatrix = [&] { return doc.style(path)->fill.color.gradient.matrix; };

    // Without the children bit a group transform leaves its members alone.
    doc.transform(group, move, host::kTransformObjects | host::kTransformFillGradients);
    EXPECT_EQ(doc.segPoints(path)[0].p, (Vec2{0, 0}));
    EXPECT_EQ(gradientMatrix(), host::Affine{});

    // Gradient bit only: the gradient moves, the geometry does not.
    doc.transform(path, move, host::kTransformFillGradients);
    EXPECT_EQ(doc.segPoints(path)[0].p, (Vec2{0, 0}));
    // With only the gradient bit, the fill's gradient matrix takes the move while the points stay
    // put.
    EXPECT_EQ(gradientMatrix(), move);

    // Objects and children without the gradient bit move the points, (10, 0) + (3, 4) = (13, 4),
    // and leave the matrix as it was.
    doc.transform(group, move, host::kTransformObjects | host::kTransformChildren);
    EXPECT_EQ(doc.segPoints(path)[1].p, (Vec2{13, 4}));
    EXPECT_EQ(gradientMatrix(), move);
    // The line is horizontal, so its bounds have zero height at y = 4.
    EXPECT_EQ(doc.bounds(group), (host::Rect{3, 4, 13, 4}));
}

TEST(Document, GradientsAndSwatches) {
    Document doc;
    const auto g1 = doc.newGradient("extruded gradient");
    // The second gradient asking for a taken name gets " 2" added.
    const auto g2 = doc.newGradient("extruded gradient");
    EXPECT_EQ(doc.gradient(g1)->name, "extruded gradient");
    EXPECT_EQ(doc.gradient(g2)->name, "extruded gradient 2");
    EXPECT_FALSE(doc.setGradientName(g2, "extruded gradient"));
    EXPECT_EQ(doc.findGradient("extruded gradient 2"), g2);

    const auto stops = doc.gradient(g1)->stops;
    // A new gradient starts with two stops, at ramp positions 0 and 100.
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[0].rampPosition, 0.0);
    EXPECT_EQ(stops[1].rampPosition, 100.0);

    host::GradientStop first = stops[0];
    first.midpoint = 30.0;
    first.opacity = 0.5;
    first.color = host::Color::rgb(1, 0, 0);
    ASSERT_TRUE(doc.setGradientStop(g1, 0, first));
    host::GradientStop added{40.0, 80.0, host::Color::rgb(0, 0, 1), 1.0};
    // The new stop is given its own position and colour. Its midpoint and opacity are taken from
    // the stop before it (30 and 0.5), not from the stop passed in (80 and 1.0).
    ASSERT_TRUE(doc.insertGradientStop(g1, 1, added));
    const auto inserted = doc.gradient(g1)->stops[1];
    EXPECT_EQ(inserted.midpoint, 30.0); // copied from the neighbour
    EXPECT_EQ(inserted.opacity, 0.5);
    EXPECT_EQ(inserted.color, added.color);
    host::GradientStop late = added;
    late.rampPosition = 60.0;
    // Position 60 at index 1 would come after the stop at 40, so stops would be out of order.
    EXPECT_FALSE(doc.insertGradientStop(g1, 1, late)); // out of order
    late.rampPosition = 100.0;
    EXPECT_FALSE(doc.insertGradientStop(g1, 9, late)); // out of range

    // At the midpoint (30% of the way from 0 to 40) the colours mix half and half.
    const auto mixed = doc.gradientColorAt(g1, 12.0);
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->kind, host::ColorKind::Rgb);
    EXPECT_TRUE(isNear(mixed->channels[0], 0.5, 1e-12));
    EXPECT_TRUE(isNear(mixed->channels[2], 0.5, 1e-12));
    // A position before the first stop gives that stop's colour.
    EXPECT_EQ(doc.gradientColorAt(g1, -5.0), first.color);

    const auto group = doc.newSwatchGroup("Kyn Gradients");
    // A swatch appended without a name has an empty optional name.
    ASSERT_EQ(doc.appendSwatch(group, host::Color::gray(0.5)), 0u);
    ASSERT_EQ(doc.appendSwatch(group, host::Color::gray(1.0), "Black"), 1u);
    EXPECT_FALSE(doc.swatchGroup(group)->swatches[0].name); // unnamed
    EXPECT_EQ(doc.findSwatch(group, "Black"), 1u);
    EXPECT_TRUE(doc.removeSwatch(group, 0));
    // Removing swatch 0 shifts the later swatch down to index 0.
    EXPECT_EQ(doc.findSwatch(group, "Black"), 0u);
    // Group 5 does not exist, so the append is refused.
    EXPECT_FALSE(doc.appendSwatch(5, host::Color::none()));
}

TEST(Document, TagRemovalsAreRecorded) {
    Document doc;
    const ArtHandle p = addPath(doc, "p");
    doc.setTag(p, "BBAccumRotation", "0.25");
    EXPECT_TRUE(doc.removeTag(p, "BBAccumRotation"));
    // A second removal of the same key fails and is not recorded.
    EXPECT_FALSE(doc.removeTag(p, "BBAccumRotation"));
    EXPECT_FALSE(doc.tag(p, "BBAccumRotation"));
    // Only the successful removal is recorded, with the art's handle and the tag key.
    ASSERT_EQ(doc.tagRemovals().size(), 1u);
    EXPECT_EQ(doc.tagRemovals()[0], (host::TagRemoval{p, "BBAccumRotation"}));
}

TEST(Document, UndoFoldsEachCallbackIntoOneStep) {
    Document doc;
    auto& undo = doc.undo();
    undo.beginStep();
    const ArtHandle p = addPath(doc, "p", kyn::test::polyline({{0, 0}, {1, 1}}));
    undo.setUndoText("Undo Kyn Project", "Redo Kyn Project");
    doc.transform(p, host::Affine::scaling(2, 2), host::kTransformObjects);
    // Within one step the last undo text set is the one kept.
    undo.setUndoText("Undo Kyn Extrude", "Redo Kyn Extrude");
    undo.endStep();

    undo.beginStep(); // a dial drag under a silent context
    // A silent step leaves no entry, though it changed a name.
    undo.setSilent();
    doc.setName(p, "q");
    undo.endStep();

    undo.beginStep(); // a callback that changes nothing
    (void)doc.selection();
    // A step that changes nothing leaves no entry.
    undo.endStep();

    ASSERT_EQ(undo.steps().size(), 1u);
    EXPECT_EQ(undo.steps()[0], (host::UndoStep{"Undo Kyn Extrude", "Redo Kyn Extrude"}));
}

TEST(Document, LayersKeepTheCurrentLayerAndTheirArt) {
    Document doc;
    ASSERT_EQ(doc.layerCount(), 1u);
    EXPECT_EQ(doc.layer(0)->name, "Layer 1");
    addPath(doc, "in first");
    doc.insertLayer(0, "Layer 2");
    // Inserting above the current layer shifts its index, so the current layer stays the same one.
    EXPECT_EQ(doc.currentLayer(), 1u); // still "Layer 1"
    const ArtHandle top = doc.newArt(ArtKind::Path, PaintOrder::AboveAll, {});
    // AboveAll with no prep puts art on the top layer, not the current one.
    EXPECT_EQ(doc.layerOf(top), 0u);
    EXPECT_TRUE(doc.removeLayer(0));
    // Removing a layer disposes its art and brings the current index back to 0.
    EXPECT_FALSE(doc.isValid(top));
    EXPECT_EQ(doc.currentLayer(), 0u);
    EXPECT_EQ(doc.artCount(), 1u);
    // The document refuses to remove its only layer.
    EXPECT_FALSE(doc.removeLayer(0)); // the last layer stays
    EXPECT_EQ(doc.artNamed("in first"), doc.firstChild(layerGroup(doc)));
}

// Names are found through an index the document keeps up as art is named, made, copied,
// disposed, moved and brought back by restore.
TEST(Document, ArtIsFoundByNameInTreeOrderThroughEveryChange) {
    Document doc;
    doc.insertLayer(1, "Below");
    const ArtHandle below = addPath(doc, "x", {}, layerGroup(doc, 1));
    const ArtHandle last = addPath(doc, "x");
    // The tree is: layer 0 with group (holding nested) above last, then layer 1 with below.
    const ArtHandle group = doc.newArt(ArtKind::Group, PaintOrder::InsideOnTop, layerGroup(doc));
    const ArtHandle nested = addPath(doc, "x", {}, group);
    using List = std::vector<ArtHandle>;
    // Tree order runs over layers from the top, each in pre-order. artNamed returns the first
    // match.
    EXPECT_EQ(doc.artsNamed("x"), (List{nested, last, below}));
    EXPECT_EQ(doc.artNamed("x"), nested);

    const Document::Snapshot before = doc.snapshot();
    doc.setName(nested, "y");
    doc.dispose(last);
    // The copy is placed above below on layer 1, so it comes before it.
    const ArtHandle copy = doc.duplicate(below, PaintOrder::Above, below);
    EXPECT_EQ(doc.artsNamed("x"), (List{copy, below}));
    EXPECT_EQ(doc.artNamed("y"), nested);

    // Back to the snapshot: the disposed and the renamed art have their names again.
    ASSERT_TRUE(doc.restore(before));
    EXPECT_EQ(doc.artsNamed("x"), (List{nested, last, below}));
    EXPECT_TRUE(doc.artNamed("y").isNull());

    // Moving art changes its place in the order; siblings are ordered both ways.
    ASSERT_TRUE(doc.reorder(below, PaintOrder::Above, group));
    EXPECT_EQ(doc.artsNamed("x"), (List{below, nested, last}));
    // At the bottom of layer 0, below comes after last.
    ASSERT_TRUE(doc.reorder(below, PaintOrder::InsideOnBottom, layerGroup(doc)));
    EXPECT_EQ(doc.artsNamed("x"), (List{nested, last, below}));
    // A container comes before what it holds.
    ASSERT_TRUE(doc.setName(group, "x"));
    EXPECT_EQ(doc.artsNamed("x"), (List{group, nested, last, below}));
    EXPECT_EQ(doc.artNamed(""), layerGroup(doc)) << "unnamed art is found by walking the tree";
}

TEST(Document, RestoreBringsBackANameSetBeforeTheFirstLookUp) {
    Document doc;
    const ArtHandle p = addPath(doc, "old");
    const Document::Snapshot named = doc.snapshot();
    doc.setName(p, "new");
    // The snapshot was taken before the index existed, so the restore must update an index built
    // afterwards.
    EXPECT_EQ(doc.artNamed("new"), p); // the first look-up builds the index
    EXPECT_TRUE(doc.artNamed("old").isNull());
    ASSERT_TRUE(doc.restore(named));
    EXPECT_EQ(doc.artNamed("old"), p);
    EXPECT_TRUE(doc.artNamed("new").isNull());
}

// Renaming and looking up in turn drops and adds index entries over and over; every art stays
// found under its name and under no other.
TEST(Document, NamesStayFoundThroughManyRenames) {
    Document doc;
    std::vector<ArtHandle> art;
    for (int i = 0; i < 100; ++i) {
        art.push_back(addPath(doc, ("a" + std::to_string(i)).c_str()));
    }
    // 1000 rounds over 100 paths rename each path ten times. For example, round 250 renames
    // art[50] from "r150" to "r250".
    for (int round = 0; round < 1000; ++round) {
        const ArtHandle h = art[static_cast<std::size_t>(round % 100)];
        const std::string from = doc.name(h);
        const std::string to = "r" + std::to_string(round);
        doc.setName(h, to);
        // The old name must leave the index at once.
        ASSERT_TRUE(doc.artNamed(from).isNull()) << from;
        ASSERT_EQ(doc.artNamed(to), h) << to;
    }
    for (std::size_t i = 0; i < art.size(); ++i) {
        // Each final name, "r900" to "r999", is held by one path only.
        EXPECT_EQ(doc.artsNamed(doc.name(art[i])), std::vector<ArtHandle>{art[i]});
    }
}

} // namespace
