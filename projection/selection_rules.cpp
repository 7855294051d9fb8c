/*
 * Makes the selection decisions on an ArtTree alone, without calling the kit. Nodes refer to their
 * parents by index, and parentOf checks each index against the node list, so an out-of-range index
 * reads as having no parent. Upward walks stop at the first layer group or after kMaxLayerDepth
 * steps. The ordering helpers work on bounds and position keys given by the caller rather than on
 * the tree.
 */
#include "projection/selection_rules.h"

#include "projection/art_type.h"

#include <algorithm>

namespace kyn {

namespace {

using hdi::core::ArtHandle;

bool isGroupOrCompound(const ArtFacts& art) noexcept {
    return art.type == kArtTypeGroup || art.type == kArtTypeCompoundPath;
}

// Whether an entry of the selection stands for itself in a whole-selection operation.
bool standsForItself(const ArtFacts& x, const ArtFacts* parent) noexcept {
    // A layer is never moved as a whole; its contents are listed on their own.
    if (x.layerGroup) {
        return false;
    }
    if (parent != nullptr) {
        // A fully selected group stands for its members.
        if (parent->type == kArtTypeGroup && !parent->layerGroup && parent->fullySelected) {
            return false;
        }
        if (parent->type == kArtTypePluginGroup) {
            return false;
        }
    }
    switch (x.type) {
    case kArtTypeGroup:
        // A group counts only when fully selected. A fully selected compound path that holds it
        // takes its place, and that compound path is then listed instead.
        return x.fullySelected && !(parent != nullptr && parent->type == kArtTypeCompoundPath &&
                                    parent->fullySelected);
    case kArtTypePath:
        // A path inside a compound path is represented by the compound path, never by itself.
        return !(parent != nullptr && parent->type == kArtTypeCompoundPath);
    case kArtTypeCompoundPath:
    case kArtTypeRaster:
        return true;
    case kArtTypePluginGroup:
        return x.fullySelected && !x.clipping;
    default:
        return true;
    }
}

} // namespace

const ArtFacts* ArtTree::parentOf(std::size_t node) const noexcept {
    if (node >= nodes.size()) {
        return nullptr;
    }
    const std::optional<std::size_t> p = nodes[node].parent;
    // A parent index past the end is treated as no parent rather than read.
    return p && *p < nodes.size() ? &nodes[*p] : nullptr;
}

std::vector<ArtHandle> selectedPathsOf(const ArtTree& tree, std::span<const std::size_t> matches,
                                       bool includeCompoundParents) {
    std::vector<ArtHandle> paths;
    std::vector<ArtHandle> compounds;
    for (const std::size_t m : matches) {
        if (m >= tree.nodes.size()) {
            continue;
        }
        if (tree.nodes[m].type == kArtTypePath) {
            paths.push_back(tree.nodes[m].handle);
        }
        const ArtFacts* parent = tree.parentOf(m);
        // Each member's compound parent is recorded once per member, so two members of one
        // compound path push its handle twice before deduplication.
        if (includeCompoundParents && parent != nullptr && parent->type == kArtTypeCompoundPath) {
            compounds.push_back(parent->handle);
        }
    }
    // Sorting brings duplicates together so unique can drop them. For example, compounds [7, 3, 7]
    // become [3, 7], and these are appended after all the paths.
    std::sort(compounds.begin(), compounds.end());
    compounds.erase(std::unique(compounds.begin(), compounds.end()), compounds.end());
    paths.insert(paths.end(), compounds.begin(), compounds.end());
    return paths;
}

std::optional<std::size_t> firstChildPathOf(const ArtTree& tree, std::size_t art) noexcept {
    if (art >= tree.nodes.size()) {
        return std::nullopt;
    }
    const ArtFacts& a = tree.nodes[art];
    if (a.handle == hdi::core::kNoArt || !a.valid || !isGroupOrCompound(a)) {
        return std::nullopt;
    }
    // Children are the nodes naming art as parent in list order; the art's own ancestors never
    // match, so the first path child in kit order wins.
    for (std::size_t i = 0; i < tree.nodes.size(); ++i) {
        if (tree.nodes[i].parent == art && tree.nodes[i].type == kArtTypePath) {
            return i;
        }
    }
    return std::nullopt;
}

std::vector<ArtHandle> selectedArtOf(const ArtTree& tree, std::span<const std::size_t> selected,
                                     bool isolationMode) {
    std::vector<std::size_t> entries;
    for (const std::size_t s : selected) {
        if (s < tree.nodes.size()) {
            entries.push_back(s);
        }
    }
    std::vector<ArtHandle> out;
    // Worked example: the entries [layer, group, a, b] give from = 2 and the output [a, b]. If the
    // first entry is not a layer, only a leading group or compound path is skipped.
    if (isolationMode && entries.size() >= 2) {
        std::size_t from = 0;
        if (tree.nodes[entries[from]].layerGroup) {
            ++from;
        }
        // The isolated container itself.
        if (from < entries.size() && isGroupOrCompound(tree.nodes[entries[from]])) {
            ++from;
        }
        for (std::size_t i = from; i < entries.size(); ++i) {
            out.push_back(tree.nodes[entries[i]].handle);
        }
        return out;
    }
    for (const std::size_t e : entries) {
        if (standsForItself(tree.nodes[e], tree.parentOf(e)) &&
            (out.empty() || out.back() != tree.nodes[e].handle)) {
            out.push_back(tree.nodes[e].handle);
        }
    }
    return out;
}

bool countsForSelectionCenter(const ArtFacts& art) noexcept {
    return !art.layerGroup;
}

bool countsForSelectionUnion(const ArtFacts& art) noexcept {
    return !art.layerGroup && art.type != kArtTypeGroup;
}

bool turnsWithSelection(const ArtFacts& art) noexcept {
    return art.selected && !art.layerGroup && art.type != kArtTypeGroup;
}

int depthBelowLayer(const ArtTree& tree, std::optional<std::size_t> art) noexcept {
    if (!art || *art >= tree.nodes.size() || tree.nodes[*art].layerGroup) {
        return 0;
    }
    std::size_t node = *art;
    // Example: a path in a group in a layer finds the group at depth 1 and keeps climbing, then
    // finds the layer at depth 2 and returns 2.
    for (int depth = 1; depth <= kMaxLayerDepth; ++depth) {
        const ArtFacts* parent = tree.parentOf(node);
        if (parent == nullptr) {
            // A missing parent before any layer means no layer is within reach, and the result is
            // 0.
            return 0;
        }
        if (parent->layerGroup) {
            return depth;
        }
        node = *tree.nodes[node].parent;
    }
    return 0;
}

bool hasAncestorOfType(const ArtTree& tree, std::size_t art, int type) noexcept {
    if (art >= tree.nodes.size() || tree.nodes[art].layerGroup) {
        return false;
    }
    std::size_t node = art;
    // A tree built from the kit has no cycles; the bound keeps a malformed one finite.
    for (int level = 0; level < kMaxLayerDepth; ++level) {
        const ArtFacts* parent = tree.parentOf(node);
        // The walk ends at the layer, so the layer's own type and anything above it are never
        // compared.
        if (parent == nullptr || parent->layerGroup) {
            return false;
        }
        if (parent->type == type) {
            return true;
        }
        node = *tree.nodes[node].parent;
    }
    return false;
}

PositionKey positionKeyFromInt(std::int32_t key) noexcept {
    switch (key) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
        // These codes map straight onto their enumerators. Any other value, including 5, 0 or 7,
        // falls to HorizontalCenter.
        return static_cast<PositionKey>(key);
    default:
        return PositionKey::HorizontalCenter;
    }
}

double positionOf(const hdi::core::ArtboardRect& bounds, PositionKey key) noexcept {
    // Edges are read from bounds.normalized(). VerticalCenter with top 10 and bottom 30 gives 20.
    const hdi::core::ArtboardRect r = bounds.normalized();
    switch (key) {
    case PositionKey::Top:
        return r.top();
    case PositionKey::Left:
        return r.left();
    case PositionKey::Bottom:
        return r.bottom();
    case PositionKey::Right:
        return r.right();
    case PositionKey::VerticalCenter:
        return (r.top() + r.bottom()) / 2.0;
    case PositionKey::HorizontalCenter:
        break;
    }
    return (r.left() + r.right()) / 2.0;
}

bool takesPartInPositionOrder(const ArtFacts& art) noexcept {
    return art.handle != hdi::core::kNoArt && art.valid &&
           !(art.type == kArtTypeGroup && !art.hasChildren);
}

std::vector<std::size_t>
positionOrder(std::span<const std::optional<hdi::core::ArtboardRect>> bounds, PositionKey key) {
    std::vector<std::size_t> order;
    // With zero or one entry, every index is returned, even one without bounds, and no sort is
    // done.
    if (bounds.size() < 2) {
        for (std::size_t i = 0; i < bounds.size(); ++i) {
            order.push_back(i);
        }
        return order;
    }
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        if (bounds[i]) {
            order.push_back(i);
        }
    }
    // Example with key Top: bounds [top 10, none, top 5] give [2, 0]. The stable sort keeps ties
    // in their input order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return positionOf(*bounds[a], key) < positionOf(*bounds[b], key);
    });
    return order;
}

std::vector<std::size_t> enclosureCandidates(const ArtTree& tree, std::size_t a,
                                             std::span<const std::size_t> list) {
    std::vector<std::size_t> out;
    if (a >= tree.nodes.size()) {
        return out;
    }
    const ArtFacts& path = tree.nodes[a];
    if (path.handle == hdi::core::kNoArt || !path.valid || path.type != kArtTypePath) {
        return out;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] >= tree.nodes.size()) {
            continue;
        }
        const ArtFacts& h = tree.nodes[list[i]];
        // Returned values are positions within list, not node indices. The path itself is excluded
        // by handle, so a duplicate node of a is excluded too.
        if (h.handle != path.handle && h.valid && h.type == kArtTypePath) {
            out.push_back(i);
        }
    }
    return out;
}

} // namespace kyn
