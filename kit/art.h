#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/angle.h"
#include "kit/art_handle.h"
#include "kit/artboard_rect.h"
#include "kit/dictionary.h"
#include "kit/transform_matrix.h"
#include "kit/uid.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace hdi::core {

class ArtPath;
class ArtPluginGroup;

/// Art kinds, with the kit's codes. Unknown is what an empty or stale wrapper reports.
enum class ArtType : std::int32_t {
    Unknown = 0,
    Group = 100,
    Path = 110,
    CompoundPath = 120,
    Raster = 300,
    PluginGroup = 310,
};

/// Placement of new or moved art relative to a "prep" art, with the kit's codes. A
/// container's first child is the top of its stacking order.
enum class PaintOrder : std::int32_t {
    Above = 100,          ///< directly above the prep art
    Below = 110,          ///< directly below the prep art
    InsideOnTop = 120,    ///< inside the prep container, on top
    InsideOnBottom = 130, ///< inside the prep container, at the bottom
    AboveAll = 140,       ///< above all art; the prep art is not used
};

/// Option bits of Art::transform. Fill gradients, fill patterns and linked masks are the
/// kit's bits; objects and children are free bits chosen here. Without kTransformObjects the
/// geometry stays put, so a transform with only kTransformFillGradients moves only the fill
/// gradient. Without kTransformChildren a container's descendants are left alone.
enum TransformOptions : std::uint32_t {
    kTransformObjects = 1u,
    kTransformFillGradients = 2u,
    kTransformFillPatterns = 4u,
    kTransformChildren = 8u,
    kTransformLinkedMasks = 32u,
};

/// A value wrapper of one art object of an open document, by the host's handle. Copies name
/// the same art. The art may go away (disposed, or removed by the host's restore of a
/// snapshot, or its document closed): then valid() is false on every copy and every operation
/// does nothing, answering false, an empty Art, 0 or an empty rectangle. An Art made by
/// default is empty: it holds no handle at all.
class Art {
public:
    Art() noexcept = default;

    /// New art of a kind (group, path, compound path or plug-in group) placed by paint order
    /// relative to prep. With no prep art the current layer's group is the prep (so
    /// InsideOnTop puts it on top of the current layer). Empty when refused: a locked layer,
    /// a prep that cannot hold or neighbour it, or no document.
    [[nodiscard]] static Art Art_new(ArtType type, PaintOrder order, const Art& prep);
    [[nodiscard]] static Art Art_new(ArtType type, PaintOrder order);
    /// The art of a raw host handle.
    [[nodiscard]] static Art Art_handle(ArtHandle raw) noexcept;

    [[nodiscard]] ArtHandle artHandle() const noexcept { return handle; }
    /// True when the wrapper holds no handle (a stale handle is not empty; see valid()).
    [[nodiscard]] bool isEmpty() const noexcept { return handle == kNoArt; }
    /// True while the host still knows the art.
    [[nodiscard]] bool valid() const;
    [[nodiscard]] bool isValid() const { return valid(); }
    [[nodiscard]] ArtType artType() const;

    // Tree
    [[nodiscard]] Art parent() const;
    [[nodiscard]] Art firstChild() const;
    [[nodiscard]] Art nextSibling() const;
    [[nodiscard]] Art previousSibling() const;
    [[nodiscard]] std::size_t childCount() const;
    /// The top group of a layer.
    [[nodiscard]] bool isLayerGroup() const;

    // Flags
    [[nodiscard]] bool hidden() const;
    [[nodiscard]] bool locked() const;
    /// Neither the art, a container above it, nor its layer is locked.
    [[nodiscard]] bool editable() const;
    [[nodiscard]] bool clipping() const;
    bool setCenterPointVisible(bool visible);

    // Selection. Each change fires "Art Selection Changed".
    /// Selects the art wholly: itself, every descendant and every path point.
    bool select();
    bool deselect();
    bool setSelected(bool selected);
    [[nodiscard]] bool selected() const;
    /// A path with every point selected; a container whose every descendant is.
    [[nodiscard]] bool fullySelected() const;

    // Transforms; transformChildren false leaves a container's descendants untouched.
    /// Turns the art by angle about pin, counter-clockwise on screen.
    bool rotate(Angle angle, ArtboardPoint pin, bool transformChildren = true);
    /// Turns the art about the centre of bounds().
    bool rotateAboutCenter(Angle angle);
    bool scale(double sx, double sy, ArtboardPoint pin, bool transformChildren = true);
    /// Moves the art by a - b.
    bool offsetFromTo(ArtboardPoint a, ArtboardPoint b, bool transformChildren = true);
    /// Applies m with TransformOptions bits.
    bool transform(const TransformMatrix& m, std::uint32_t options);

    /// Tight bounds of the art's geometry; the empty rectangle at (0, 0) when it has none.
    [[nodiscard]] ArtboardRect bounds() const;
    /// The kit's bounds with option bits; the host's bounds do not depend on them.
    [[nodiscard]] ArtboardRect boundsWithOptions(std::int32_t options) const;

    /// The art's identity in its document; empty for stale art.
    [[nodiscard]] UID uniqueID() const;

    /// Removes the art and everything in it. Layer groups and the groups of a plug-in group
    /// cannot be disposed of on their own.
    bool dispose();
    /// A copy (with names, styles, dictionaries and tags) placed by paint order; starts
    /// deselected. Empty when refused.
    [[nodiscard]] Art duplicate(PaintOrder order, const Art& prep) const;
    /// A copy placed by paint order relative to the original.
    [[nodiscard]] Art duplicate(PaintOrder order) const;
    bool reorder(PaintOrder order, const Art& prep);

    /// The art's path; its operations do nothing unless the art is a path.
    [[nodiscard]] ArtPath path() const;
    /// The art's plug-in group view; empty unless the art is a plug-in group.
    [[nodiscard]] ArtPluginGroup pluginGroup() const;

    /// The art's own dictionary, saved with it and copied with it by duplicate. A handle of
    /// empty or stale art fails every operation.
    [[nodiscard]] ai::Dictionary dictionary() const;

    /// Removes a tag (such as "BBAccumRotation"); false when the art has none of that key.
    bool removeTag(std::string_view key);

    /// Expand option: plug-in art becomes plain art.
    static constexpr std::int32_t kExpandPluginArt = 1;
    /// Expands the art in place by the host's expand options; with kExpandPluginArt the art
    /// and every plug-in group inside it become plain groups of what their results hold. steps
    /// is the kit's gradient step count, unused by these options. False for stale art.
    bool expand(std::int32_t options = kExpandPluginArt, std::int32_t steps = 8);

    bool operator==(const Art&) const noexcept = default;

private:
    explicit Art(ArtHandle raw) noexcept
        : handle(raw) {}

    ArtHandle handle = kNoArt;
};

/// The two groups of a plug-in group art: the edit group the user edits and the result group
/// the host shows (which only the plug-in writes).
class ArtPluginGroup {
public:
    ArtPluginGroup() noexcept = default;
    explicit ArtPluginGroup(Art group) noexcept
        : owner(group) {}

    [[nodiscard]] bool isEmpty() const;
    [[nodiscard]] Art editArt() const;
    [[nodiscard]] Art resultArt() const;
    /// Tells the host the group changed: it sends "AI Update" for it on its next turn, once
    /// however often it is marked meanwhile.
    bool markDirty() const;

private:
    Art owner;
};

/// Registers the plug-in's plug-in group class with the host (at start-up); the host makes
/// plug-in group art only for a plug-in that has one.
bool registerPluginGroupClass(std::string_view name);

/// The plug-in group art of the "AI Update" or "AI Notify Edits" message being handled; empty
/// outside those handlers.
[[nodiscard]] Art pluginGroupMessageArt();

/// Walks a run of siblings from a first art (from Art::firstChild) to the bottom of its
/// container. A stale art ends the walk.
class ArtIterator {
public:
    explicit ArtIterator(Art first)
        : current(first) {}

    [[nodiscard]] bool atEnd() const { return !current.valid(); }
    [[nodiscard]] Art operator*() const noexcept { return current; }
    ArtIterator& operator++() {
        current = current.nextSibling();
        return *this;
    }

private:
    Art current;
};

} // namespace hdi::core
