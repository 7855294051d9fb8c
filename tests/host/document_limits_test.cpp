/*
 * Checks the limits the document enforces and the look-ups it keeps up. Art can nest only as deep
 * as Document::kMaxArtDepth, and the check covers creation, plug-in groups, moves and copies.
 * Names must be valid UTF-8. Layer, gradient and swatch look-ups must stay right through inserts,
 * removals, renames, deletions and restores. Each test starts from a fresh Document, which has one
 * layer whose group is the outermost container for art. It checks what each editing call returns
 * against the queries that follow, and uses snapshots taken mid-test to show what a restore brings
 * back.
 */
#include "host/document.h"

#include <gtest/gtest.h>

namespace {

using host::ArtHandle;
using host::ArtKind;
using host::Document;
using host::PaintOrder;

// Expects i to name an existing layer: the result of layer(i) is dereferenced without a check.
ArtHandle layerGroup(const Document& doc, std::size_t i = 0) {
    return doc.layer(i)->group;
}

// A chain of groups `levels` deep on the first layer; the innermost one.
ArtHandle nestGroups(Document& doc, std::size_t levels) {
    // The layer group counts as depth 0, so each pass puts the next group one level lower. With
    // levels = kMaxArtDepth the returned group sits at depth kMaxArtDepth.
    ArtHandle container = layerGroup(doc);
    for (std::size_t i = 0; i < levels; ++i) {
        container = doc.newArt(ArtKind::Group, PaintOrder::InsideOnTop, container);
    }
    return container;
}

TEST(DocumentLimitsTest, ArtNestsNoDeeperThanTheFileHolds) {
    Document doc;
    const ArtHandle deepest = nestGroups(doc, Document::kMaxArtDepth);
    ASSERT_FALSE(deepest.isNull());
    EXPECT_EQ(doc.depth(deepest), Document::kMaxArtDepth);
    // Height counts the levels below an art. The outermost made group sits at depth 1 and has the
    // rest of the chain under it, so its height is kMaxArtDepth - 1.
    EXPECT_EQ(doc.height(doc.firstChild(layerGroup(doc))), Document::kMaxArtDepth - 1);
    for (ArtKind kind : {ArtKind::Path, ArtKind::Group}) {
        // Art at the deepest allowed level takes no children of any kind, leaf or container.
        EXPECT_TRUE(doc.newArt(kind, PaintOrder::InsideOnTop, deepest).isNull());
    }
    // A plug-in group needs a level for its own two groups.
    const ArtHandle above = doc.parent(deepest);
    // above sits at depth kMaxArtDepth - 1, so a plug-in group made there lands at kMaxArtDepth
    // and its two groups would land one level past the limit. A plain path there stays at
    // kMaxArtDepth and is accepted.
    EXPECT_TRUE(doc.newArt(ArtKind::PluginGroup, PaintOrder::InsideOnTop, above).isNull());
    EXPECT_FALSE(doc.newArt(ArtKind::Path, PaintOrder::InsideOnTop, above).isNull());

    // Moving or copying a subtree is refused where its lowest art would pass the limit.
    const ArtHandle pair = doc.newArt(ArtKind::Group, PaintOrder::AboveAll, {});
    const ArtHandle inner = doc.newArt(ArtKind::Path, PaintOrder::InsideOnTop, pair);
    // pair has height 1. Inside above it would sit at kMaxArtDepth and its path at kMaxArtDepth +
    // 1, so both the move and the copy are refused.
    EXPECT_FALSE(doc.reorder(pair, PaintOrder::InsideOnTop, above));
    EXPECT_TRUE(doc.duplicate(pair, PaintOrder::InsideOnTop, above).isNull());
    // The path on its own fits at kMaxArtDepth. Moving it out leaves pair as an empty group on the
    // layer.
    EXPECT_TRUE(doc.reorder(inner, PaintOrder::InsideOnTop, above));
    EXPECT_EQ(doc.depth(inner), Document::kMaxArtDepth);
    // Moving up is always allowed.
    EXPECT_TRUE(doc.reorder(inner, PaintOrder::InsideOnTop, layerGroup(doc)));
    EXPECT_EQ(doc.depth(inner), 1u);

    // A walk of the whole tree finds the deepest art.
    doc.setName(deepest, "bottom");
    // The name look-up reaches art at the bottom of the chain.
    EXPECT_EQ(doc.artNamed("bottom"), deepest);
    EXPECT_TRUE(doc.artNamed("missing").isNull());
    EXPECT_TRUE(doc.setSelected(deepest, true));
    // Selecting the bottom art also marks its containers. The layer group, the kMaxArtDepth - 1
    // groups above it, and the art itself make kMaxArtDepth + 1 entries.
    EXPECT_EQ(doc.selection().size(), Document::kMaxArtDepth + 1);
}

TEST(DocumentLimitsTest, NamesMustBeUtf8) {
    Document doc;
    const ArtHandle art = doc.newArt(ArtKind::Path, PaintOrder::AboveAll, {});
    // A well-formed two-byte sequence is accepted.
    EXPECT_TRUE(doc.setName(art, "caf\xC3\xA9"));
    // A lead byte with no continuation byte is refused, and the earlier name stays in place.
    EXPECT_FALSE(doc.setName(art, "caf\xE9"));
    EXPECT_EQ(doc.name(art), "caf\xC3\xA9");
    // Layer names are checked in the same way. The byte 0xFF never occurs in UTF-8.
    EXPECT_FALSE(doc.setLayerName(0, "\xFF"));
    // An overlong encoding is refused as well, and the failed insert adds no layer.
    EXPECT_FALSE(doc.insertLayer(0, "\xC0\x80"));
    EXPECT_EQ(doc.layerCount(), 1u);
}

TEST(DocumentLimitsTest, LayerAndGradientLookUpsFollowEveryChange) {
    Document doc;
    // Inserting at index 1 puts the new layer below the first one. Layer indices count from the
    // top.
    doc.insertLayer(1, "Bottom");
    const ArtHandle art = doc.newArt(ArtKind::Path, PaintOrder::InsideOnTop, layerGroup(doc, 1));
    EXPECT_EQ(doc.layerOf(art), 1u);
    doc.insertLayer(0, "Top");
    // Inserting a layer above shifts every lower layer's index by one, and the art's reported
    // layer follows.
    EXPECT_EQ(doc.layerOf(art), 2u);
    const Document::Snapshot withTop = doc.snapshot();
    doc.removeLayer(0);
    EXPECT_EQ(doc.layerOf(art), 1u);
    // Hiding the layer the art is on makes the art report itself not visible.
    doc.setLayerHidden(1, true);
    EXPECT_FALSE(doc.visible(art));
    // The snapshot was taken with three layers and before the hide, so after the restore the art
    // is back on layer 2 and visible.
    ASSERT_TRUE(doc.restore(withTop));
    EXPECT_EQ(doc.layerOf(art), 2u);
    EXPECT_TRUE(doc.visible(art));
    EXPECT_EQ(doc.layer(2)->name, "Bottom");

    const host::GradientId a = doc.newGradient("A");
    const host::GradientId b = doc.newGradient("B");
    EXPECT_EQ(doc.findGradient("A"), a);
    ASSERT_TRUE(doc.setGradientName(a, "C"));
    // A rename frees the old name for look-ups at once.
    EXPECT_FALSE(doc.findGradient("A"));
    EXPECT_EQ(doc.findGradient("C"), a);
    // Renaming onto a name another gradient already holds is refused.
    EXPECT_FALSE(doc.setGradientName(b, "C"));
    const Document::Snapshot both = doc.snapshot();
    ASSERT_TRUE(doc.deleteGradient(a));
    // Deleting removes the gradient from the name look-up as well as from the id look-up.
    EXPECT_FALSE(doc.findGradient("C"));
    EXPECT_FALSE(doc.gradient(a));
    EXPECT_EQ(doc.gradient(b)->name, "B");
    ASSERT_TRUE(doc.restore(both));
    EXPECT_EQ(doc.findGradient("C"), a);
    // The restored "B" still holds its name, so a new gradient asking for "B" is given the
    // suffixed name "B 2".
    EXPECT_EQ(doc.gradient(doc.newGradient("B"))->name, "B 2");
    // A snapshot keeps the list it had while the document changes its own.
    ASSERT_TRUE(doc.setGradientType(b, host::GradientType::Radial));
    ASSERT_TRUE(doc.restore(both));
    // The type change was made after the snapshot, so the restore puts back the linear type. The
    // count of 2 shows that the "B 2" gradient made after the snapshot is gone too.
    EXPECT_EQ(doc.gradient(b)->type, host::GradientType::Linear);
    EXPECT_EQ(doc.gradientCount(), 2u);

    // Swatch groups are edited where they stand, and a snapshot keeps the groups it had.
    const std::size_t group = doc.newSwatchGroup("G");
    // appendSwatch returns the new swatch's index within the group, so the first swatch is 0.
    ASSERT_EQ(doc.appendSwatch(group, host::Color::gray(0.5), "half"), 0u);
    const Document::Snapshot oneSwatch = doc.snapshot();
    // After the snapshot, three edits touch the same group in place: a swatch rename, an append
    // and a group rename. The restore must undo all three.
    ASSERT_TRUE(doc.setSwatchName(group, 0, "grey"));
    ASSERT_EQ(doc.appendSwatch(group, host::Color::gray(1.0)), 1u);
    ASSERT_TRUE(doc.setSwatchGroupName(group, "H"));
    ASSERT_TRUE(doc.restore(oneSwatch));
    ASSERT_NE(doc.swatchGroup(group), nullptr);
    // The restored group has its first name and only its first swatch, still called "half".
    EXPECT_EQ(*doc.swatchGroup(group),
              (host::SwatchGroup{"G", {host::Swatch{"half", host::Color::gray(0.5)}}}));
}

} // namespace
