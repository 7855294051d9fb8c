/*
 * Answers questions about the current document's selection by asking the kit and handing the
 * answers to the rules of selection_rules. Each gathering builds a fresh TreeBuilder, which
 * describes each object it is given and that object's parents up to the layer as ArtFacts nodes in
 * an ArtTree, one node per handle. It then passes the node indices to a rule such as
 * selectedPathsOf or selectedArtOf. The two bounds functions skip the tree and filter the kit's
 * selected art directly with countsForSelectionCenter and countsForSelectionUnion. Each function
 * first fetches the document from the host app and returns an empty result when there is none.
 */
#include "projection/selection.h"

#include "projection/path_geometry.h"
#include "projection/selection_rules.h"

#include "kit/current_document.h"
#include "kit/host_app.h"

#include <cstddef>
#include <optional>
#include <unordered_map>

namespace kyn {

namespace {

using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtboardRect;
using hdi::core::ArtHandle;

// Describes kit art and its parents up to the layer in an ArtTree, each object once.
class TreeBuilder {
public:
    /// The node of the art, added with its parents up to and including its layer group.
    std::size_t add(const Art& art) {
        // A handle already described returns its existing node, so objects that share a parent
        // share one parent node and a repeated handle gets the same index.
        if (const auto found = index.find(art.artHandle()); found != index.end()) {
            return found->second;
        }
        ArtFacts facts = artFactsOf(art);
        // Climbing stops at a layer group, whose parent link stays empty, and past kMaxLayerDepth
        // nested calls, which also leaves the parent unknown.
        if (!facts.layerGroup && ++depth <= kMaxLayerDepth) {
            const Art parent = art.parent();
            if (!parent.isEmpty() && parent.valid()) {
                facts.parent = add(parent);
            }
            --depth;
        }
        // The node is appended only after its parents, so a parent's index is always lower than
        // its child's.
        const std::size_t node = tree.add(facts);
        index.emplace(facts.handle, node);
        return node;
    }

    ArtTree tree;

private:
    // Maps each described handle to its node index in tree.
    std::unordered_map<ArtHandle, std::size_t> index;
    // Current recursion depth of add; restored after each climb so later calls start from zero.
    int depth = 0;
};

// Null when the host has no current document; every caller checks for that.
hdi::core::CurrentDocument* document() {
    return hdi::core::app->currentDocument();
}

} // namespace

ArtFacts artFactsOf(const Art& art) {
    ArtFacts facts;
    facts.handle = art.artHandle();
    facts.valid = art.valid();
    facts.type = static_cast<int>(art.artType());
    facts.layerGroup = art.isLayerGroup();
    facts.selected = art.selected();
    facts.fullySelected = art.fullySelected();
    facts.clipping = art.clipping();
    facts.hasChildren = !art.firstChild().isEmpty();
    return facts;
}

std::vector<ArtHandle> collectSelectedPaths(bool includeCompoundParents) {
    const hdi::core::CurrentDocument* doc = document();
    if (doc == nullptr) {
        return {};
    }
    TreeBuilder builder;
    std::vector<std::size_t> matches;
    // Each matching object is described with its parents, because selectedPathsOf needs to know
    // whether a path's parent is a compound path.
    for (const Art& art : doc->matchingArt(hdi::core::MatchArtSpec(2, 1, 10))) {
        matches.push_back(builder.add(art));
    }
    return selectedPathsOf(builder.tree, matches, includeCompoundParents);
}

ArtHandle firstSelectedPath() {
    const std::vector<ArtHandle> paths = collectSelectedPaths(true);
    return paths.empty() ? hdi::core::kNoArt : paths.front();
}

ArtHandle firstChildPath(const Art& art) {
    if (art.isEmpty() || !art.valid()) {
        return hdi::core::kNoArt;
    }
    TreeBuilder builder;
    const std::size_t node = builder.add(art);
    // Children are appended after the node in the kit's order, with only handle, type and parent
    // set, and valid left true. This is the order firstChildPathOf scans.
    for (hdi::core::ArtIterator it(art.firstChild()); !it.atEnd(); ++it) {
        ArtFacts child;
        child.handle = (*it).artHandle();
        child.type = static_cast<int>((*it).artType());
        child.parent = node;
        builder.tree.add(child);
    }
    const std::optional<std::size_t> first = firstChildPathOf(builder.tree, node);
    return first ? builder.tree.nodes[*first].handle : hdi::core::kNoArt;
}

std::vector<ArtHandle> collectSelectedArt() {
    const hdi::core::CurrentDocument* doc = document();
    // No layer holding selected art means nothing to gather, so the selected-art walk is skipped.
    if (doc == nullptr || !doc->anyLayerHas(hdi::core::ArtAttribute::Selected)) {
        return {};
    }
    TreeBuilder builder;
    std::vector<std::size_t> selected;
    for (const Art& art : doc->selectedArt()) {
        selected.push_back(builder.add(art));
    }
    return selectedArtOf(builder.tree, selected, doc->inIsolationMode());
}

ArtboardPoint selectionBounds() {
    const hdi::core::CurrentDocument* doc = document();
    if (doc == nullptr) {
        return {};
    }
    if (!doc->anyLayerHas(hdi::core::ArtAttribute::Selected)) {
        // With nothing selected the view centre stands in as the pivot.
        return doc->currentView().center();
    }
    // A union without area (a lone horizontal or vertical line, a point) has a centre too:
    // the selection turns about it like any other.
    std::optional<ArtboardRect> all;
    // The first counted rectangle is taken as it is; each later one is united into it, so a
    // zero-area union still yields a centre.
    for (const Art& art : doc->selectedArt()) {
        ArtFacts facts;
        facts.layerGroup = art.isLayerGroup();
        if (!countsForSelectionCenter(facts)) {
            continue;
        }
        const ArtboardRect b = art.bounds();
        all = all ? all->united(b) : b;
    }
    return all ? all->center() : ArtboardPoint{};
}

ArtboardRect selectionBoundsRect() {
    const hdi::core::CurrentDocument* doc = document();
    if (doc == nullptr) {
        return {};
    }
    std::vector<ArtboardRect> bounds;
    for (const Art& art : doc->selectedArt()) {
        ArtFacts facts;
        facts.layerGroup = art.isLayerGroup();
        facts.type = static_cast<int>(art.artType());
        // Layers and groups are left out, so only leaf objects' own bounds feed the union.
        if (art.valid() && countsForSelectionUnion(facts)) {
            bounds.push_back(art.bounds());
        }
    }
    // When selectionUnion gives nothing, a default-constructed rectangle is returned.
    return selectionUnion(bounds).value_or(ArtboardRect());
}

int depthBelowLayer(ArtHandle art) {
    if (art == hdi::core::kNoArt) {
        return 0;
    }
    TreeBuilder builder;
    // The builder climbs the parents so the rule can count levels up to the layer.
    const std::size_t node = builder.add(Art::Art_handle(art));
    return kyn::depthBelowLayer(builder.tree, node);
}

bool hasAncestorOfType(const Art& art, int type) {
    if (art.isEmpty() || !art.valid()) {
        return false;
    }
    TreeBuilder builder;
    // Ancestors are described up to the layer, which is where hasAncestorOfType stops looking.
    const std::size_t node = builder.add(art);
    return kyn::hasAncestorOfType(builder.tree, node, type);
}

} // namespace kyn
