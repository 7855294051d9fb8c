#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/art_handle.h"
#include "kit/artboard_rect.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kyn {

// The decisions of selection gathering, made on a plain description of the art they look at.
// The wiring walks the kit's selection, describes each object and the parents up to its layer
// in an ArtTree, calls these rules and acts on the handles they return.

/// One art object as the rules see it: its handle, kit type code (projection/art_type.h) and
/// the kit's answers about it.
struct ArtFacts {
    hdi::core::ArtHandle handle = hdi::core::kNoArt;
    int type = 0;
    /// The handle still names art of the document.
    bool valid = true;
    /// The top group of a layer.
    bool layerGroup = false;
    /// The art's own selected flag.
    bool selected = false;
    bool fullySelected = false;
    /// A plug-in group's clipping flag.
    bool clipping = false;
    bool hasChildren = false;
    /// Index of the parent node in the tree; none above a layer group or where unknown.
    std::optional<std::size_t> parent;

    bool operator==(const ArtFacts&) const noexcept = default;
};

/// Art objects with their parents by index. Where a node's children matter, they are the nodes
/// naming it as parent, in list order (the kit's order of children).
struct ArtTree {
    std::vector<ArtFacts> nodes;

    /// Appends a node and returns its index.
    std::size_t add(const ArtFacts& facts) {
        nodes.push_back(facts);
        return nodes.size() - 1;
    }
    /// The parent's facts; null for none.
    [[nodiscard]] const ArtFacts* parentOf(std::size_t node) const noexcept;
};

/// The handles of the selected paths, in the kit's order, of matches (the document's selected
/// paths, compound-path members included); with includeCompoundParents, then the distinct
/// compound paths among their parents, sorted by handle value.
[[nodiscard]] std::vector<hdi::core::ArtHandle>
selectedPathsOf(const ArtTree& tree, std::span<const std::size_t> matches,
                bool includeCompoundParents);

/// The first direct child path of a valid group or compound path; nothing otherwise.
[[nodiscard]] std::optional<std::size_t> firstChildPathOf(const ArtTree& tree,
                                                          std::size_t art) noexcept;

/// The objects a whole-selection operation moves, each once, from the selected art in the kit's
/// order. In isolation mode with two or more entries the layer and the isolated container at the
/// front are dropped and the rest kept as listed. Otherwise an object stands for itself unless a
/// fully selected group holding it stands for it, it is a member of a plug-in group or of a
/// compound path, or it is a partly selected group or plug-in group, a clipping plug-in group or
/// a layer; adjacent repeats are dropped.
[[nodiscard]] std::vector<hdi::core::ArtHandle>
selectedArtOf(const ArtTree& tree, std::span<const std::size_t> selected, bool isolationMode);

/// The selected objects whose bounds make the selection's centre: all but layers.
[[nodiscard]] bool countsForSelectionCenter(const ArtFacts& art) noexcept;
/// The selected objects whose bounds make the selection's rectangle: all but layers and groups.
[[nodiscard]] bool countsForSelectionUnion(const ArtFacts& art) noexcept;
/// The selected objects that a flat turn of the selection turns: selected themselves, neither a
/// layer nor a group (their members are turned one by one).
[[nodiscard]] bool turnsWithSelection(const ArtFacts& art) noexcept;

/// Levels between the art and its layer: 1 directly in the layer, 2 inside one group. 0 for no
/// art, a layer, or when no layer is found within kMaxLayerDepth levels.
inline constexpr int kMaxLayerDepth = 999;
[[nodiscard]] int depthBelowLayer(const ArtTree& tree, std::optional<std::size_t> art) noexcept;

/// True when some ancestor below the art's layer has the kit type code; false for a layer.
[[nodiscard]] bool hasAncestorOfType(const ArtTree& tree, std::size_t art, int type) noexcept;

/// The edge or centre line by which objects are put in order.
enum class PositionKey : std::int32_t {
    Top = 1,
    Left = 2,
    Bottom = 3,
    Right = 4,
    HorizontalCenter = 5,
    VerticalCenter = 6,
};

/// The key of a caller's whole number: 1 to 4 and 6 as named, any other number the horizontal
/// centre.
[[nodiscard]] PositionKey positionKeyFromInt(std::int32_t key) noexcept;

/// The coordinate of a bounds that the key sorts by.
[[nodiscard]] double positionOf(const hdi::core::ArtboardRect& bounds, PositionKey key) noexcept;

/// An object takes part in ordering by position when it is valid art and not an empty group.
[[nodiscard]] bool takesPartInPositionOrder(const ArtFacts& art) noexcept;

/// The order of objects by position: indices of the entries with bounds (the others are left
/// out), smallest key first, equal keys in their given order. Fewer than two entries in all come
/// back as they are, every index included.
[[nodiscard]] std::vector<std::size_t>
positionOrder(std::span<const std::optional<hdi::core::ArtboardRect>> bounds, PositionKey key);

/// The positions in list of the paths to test against path a for enclosure, in list order:
/// every valid path other than a. Nothing unless a is a valid path.
[[nodiscard]] std::vector<std::size_t> enclosureCandidates(const ArtTree& tree, std::size_t a,
                                                           std::span<const std::size_t> list);

} // namespace kyn
