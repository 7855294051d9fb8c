#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// Angles are radians where no other unit is named.

#include "host/art_record.h"
#include "host/gradient.h"
#include "host/name_index.h"
#include "host/persistent_array.h"
#include "host/swatch.h"
#include "host/undo.h"
#include "host/view.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace host {

/// One layer as the document lists it. Its art lives under its top group (`group`).
struct Layer {
    std::string name;
    bool locked = false;
    bool hidden = false;
    ArtHandle group;

    bool operator==(const Layer&) const = default;
};

/// A tag removal, kept for tests to read.
struct TagRemoval {
    ArtHandle art;
    std::string key;

    bool operator==(const TagRemoval&) const = default;
};

/// Option bits of Document::transform. The gradient, pattern and mask bits are the kit's;
/// objects and children are the host's own free bits. Without kTransformObjects the
/// geometry stays put (a fill-gradient-only transform moves only the gradient's matrix).
/// Without kTransformChildren a container's descendants are untouched.
enum TransformOption : unsigned {
    kTransformObjects = 1u,
    kTransformFillGradients = 2u,
    kTransformFillPatterns = 4u,
    kTransformChildren = 8u,
    kTransformLinkedMasks = 32u,
};

/// A drawing: layers, the art tree, gradients, swatches and a dictionary, with a view and an
/// undo history.
///
/// The document is a value. Its state lives in structurally shared, immutable nodes: art
/// records in a persistent array indexed by art id, and shared pointers for the layer list,
/// the layers holding selected art, gradients and swatches. A change copies only the records it
/// touches and the array nodes on their paths, never anything proportional to the document.
/// snapshot() and restore() are O(1); restore works in place: art that existed at the snapshot
/// keeps its handle and UID, art made later tests invalid, art disposed later is back. The id
/// counters, the view, the undo history and the tag-removal record are not part of the snapshot.
///
/// Every operation taking an ArtHandle accepts an invalid one and then does nothing (and
/// returns false, a null handle, nullopt or an empty list). Art on a locked layer is refused
/// the same way by every call that changes it (selecting it included; deselecting still
/// works), and a change that would leave a coordinate that is not finite (a point, a handle
/// or a transform's result) is refused as a whole. Layers are addressed by index, 0 being
/// the top layer.
class Document {
    struct State;

public:
    Document();

    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Snapshots (document.cpp)

    /// The document state at one moment; copying it is O(1).
    class Snapshot {
    public:
        Snapshot() = default;

    private:
        friend class Document;
        std::shared_ptr<const State> state;
        std::shared_ptr<const int> owner;
    };
    [[nodiscard]] Snapshot snapshot() const;
    /// Returns the document to the snapshot's state in place. A snapshot from another
    /// document or a default-constructed one is refused.
    bool restore(const Snapshot& s);
    /// The art whose record differs now from the snapshot's (changed, made or removed), in id
    /// order. The cost follows the number of changes, not the document's size. False when the
    /// snapshot is of another document or empty, or when more than limit records differ.
    bool changedArtSince(const Snapshot& s, std::size_t limit, std::vector<ArtId>& out) const;
    /// Every path in the document (compound path members included), in id order.
    [[nodiscard]] std::vector<ArtHandle> pathArt() const;
    /// Neither the art, nor a container above it, nor its layer is hidden.
    [[nodiscard]] bool visible(ArtHandle art) const;
    /// Neither the art, nor a container above it, nor its layer is locked.
    [[nodiscard]] bool editable(ArtHandle art) const;

    // Layers (document.cpp)

    [[nodiscard]] std::size_t layerCount() const noexcept;
    [[nodiscard]] std::optional<Layer> layer(std::size_t index) const;
    /// Inserts a layer at index (0 = top, layerCount() = bottom); returns its index. Names
    /// (of layers and art) must be well-formed UTF-8; others are refused.
    std::optional<std::size_t> insertLayer(std::size_t index, std::string name);
    /// Removes a layer and all its art; the last layer cannot be removed.
    bool removeLayer(std::size_t index);
    bool setLayerName(std::size_t index, std::string name);
    bool setLayerLocked(std::size_t index, bool locked);
    bool setLayerHidden(std::size_t index, bool hidden);
    [[nodiscard]] std::size_t currentLayer() const noexcept;
    bool setCurrentLayer(std::size_t index);
    /// The layer that holds the art.
    [[nodiscard]] std::optional<std::size_t> layerOf(ArtHandle art) const;

    // Art tree (document.cpp)

    /// New art placed by paint order relative to prep. A plug-in group comes with its edit
    /// group and result group. Null when refused: an invalid or unsuitable prep, a container
    /// order into art that holds no children, a destination in a locked layer, or one deeper
    /// than kMaxArtDepth.
    ArtHandle newArt(ArtKind kind, PaintOrder order, ArtHandle prep);
    /// Removes the art and its subtree. Layer groups and the two groups of a plug-in group
    /// cannot be disposed of on their own.
    bool dispose(ArtHandle art);
    /// A deep copy of the art's subtree (names, flags, geometry, styles, dictionaries, tags)
    /// placed by paint order; the copy starts deselected. Null when refused.
    ArtHandle duplicate(ArtHandle art, PaintOrder order, ArtHandle prep);
    /// Moves the art (with its subtree) by paint order; refused into its own subtree.
    bool reorder(ArtHandle art, PaintOrder order, ArtHandle prep);
    /// Turns plug-in art into plain art where it stands: the art, and every plug-in group inside
    /// it, becomes a group of what its result group holds; its edit group goes. Handles stay
    /// valid. False for invalid art; other art is left as it is.
    bool expandPluginArt(ArtHandle art);

    [[nodiscard]] bool isValid(ArtHandle art) const { return record(art) != nullptr; }
    [[nodiscard]] std::optional<ArtKind> kind(ArtHandle art) const {
        const ArtRecord* r = record(art);
        return r ? std::optional<ArtKind>(r->kind) : std::nullopt;
    }
    [[nodiscard]] ArtHandle parent(ArtHandle art) const;
    [[nodiscard]] ArtHandle firstChild(ArtHandle art) const;
    [[nodiscard]] ArtHandle lastChild(ArtHandle art) const;
    [[nodiscard]] ArtHandle nextSibling(ArtHandle art) const;
    [[nodiscard]] ArtHandle previousSibling(ArtHandle art) const;
    [[nodiscard]] std::size_t childCount(ArtHandle art) const;
    [[nodiscard]] bool isLayerGroup(ArtHandle art) const;
    /// A plug-in group's edit group (its first child) and result group (its last child).
    [[nodiscard]] ArtHandle pluginGroupEditArt(ArtHandle art) const;
    [[nodiscard]] ArtHandle pluginGroupResultArt(ArtHandle art) const;
    /// The art's UID: a stable number, unique in the document (the art's id).
    [[nodiscard]] std::optional<std::uint64_t> uid(ArtHandle art) const;
    [[nodiscard]] ArtHandle artByUid(std::uint64_t uid) const;
    /// The first art of that name in tree pre-order.
    [[nodiscard]] ArtHandle artNamed(std::string_view name) const;
    /// Every art of that name in tree pre-order: layer by layer from the top, each container
    /// before its children, children from the top of the stacking order down. A name is
    /// found through an index, so the cost follows the art that has (or lately had) the name,
    /// not the document's size; the empty name is looked for by walking the tree.
    [[nodiscard]] std::vector<ArtHandle> artsNamed(std::string_view name) const;
    /// Levels of art below the art's layer group: 1 for the art a layer holds, 0 for a layer
    /// group or no art.
    [[nodiscard]] std::size_t depth(ArtHandle art) const;
    /// Levels of art below the art: 0 for art without children.
    [[nodiscard]] std::size_t height(ArtHandle art) const;
    /// Art nests at most this many levels below its layer (see depth()): as deep as the
    /// document file holds. Making art, duplicating it or moving it is refused where the art
    /// (or any of its descendants) would lie deeper.
    static constexpr std::size_t kMaxArtDepth = 200;
    /// Art in the document, layer groups not counted.
    [[nodiscard]] std::size_t artCount() const noexcept;

    [[nodiscard]] std::string name(ArtHandle art) const;
    bool setName(ArtHandle art, std::string name);
    [[nodiscard]] bool hidden(ArtHandle art) const;
    bool setHidden(ArtHandle art, bool hidden);
    [[nodiscard]] bool locked(ArtHandle art) const;
    bool setLocked(ArtHandle art, bool locked);
    [[nodiscard]] bool clipping(ArtHandle art) const;
    bool setClipping(ArtHandle art, bool clipping);
    [[nodiscard]] bool centerPointVisible(ArtHandle art) const;
    bool setCenterPointVisible(ArtHandle art, bool visible);

    // Selection (document_selection.cpp)

    [[nodiscard]] bool selected(ArtHandle art) const;
    /// A path with every point selected; a container whose every descendant is.
    [[nodiscard]] bool fullySelected(ArtHandle art) const;
    /// Selecting art selects its whole subtree (every path point with code 7) and marks its
    /// ancestors selected; deselecting clears the subtree and unmarks ancestors left with no
    /// selected child.
    bool setSelected(ArtHandle art, bool selected);
    /// The selection code of point i (0 none, 7 whole point); a path is selected while any
    /// point is.
    [[nodiscard]] std::uint8_t segPointSelection(ArtHandle art, std::size_t i) const;
    bool setSegPointSelection(ArtHandle art, std::size_t i, std::uint8_t code);
    [[nodiscard]] bool allSegPointsSelected(ArtHandle art) const;
    /// Every selected art in tree pre-order (parents before children), layer by layer from
    /// the top: layer groups, containers and the members of selected containers.
    [[nodiscard]] std::vector<ArtHandle> selection() const;
    [[nodiscard]] bool hasSelection() const;
    bool deselectAll();

    // Paths (document_path.cpp)

    [[nodiscard]] bool closed(ArtHandle path) const;
    bool setClosed(ArtHandle path, bool closed);
    [[nodiscard]] std::size_t segPointCount(ArtHandle path) const;
    /// Adds points at the origin or drops points at the end.
    bool setSegPointCount(ArtHandle path, std::size_t count);
    [[nodiscard]] std::vector<SegPoint> segPoints(ArtHandle path) const;
    /// Up to count points from start (fewer at the end of the path).
    [[nodiscard]] std::vector<SegPoint> segPointsRange(ArtHandle path, std::size_t start,
                                                       std::size_t count) const;
    /// Overwrites points from start, appending those past the end; refused when start is past
    /// the end.
    bool setSegPoints(ArtHandle path, std::size_t start, std::span<const SegPoint> points);
    /// Inserts points before index at (at == count appends); new points are unselected.
    bool insertSegPoints(ArtHandle path, std::size_t at, std::span<const SegPoint> points);
    bool removeSegPoints(ArtHandle path, std::size_t start, std::size_t count);
    /// Reverses the point order, swapping each point's handles.
    bool reversePath(ArtHandle path);
    /// Makes point i the first point of a closed path.
    bool setStartSegPoint(ArtHandle path, std::size_t i);
    /// Splits curve k at t (strictly inside 0..1); returns the index of the new point.
    std::optional<std::size_t> splitSegment(ArtHandle path, std::size_t k, double t);
    [[nodiscard]] std::size_t bezierCount(ArtHandle path) const;
    [[nodiscard]] std::optional<Cubic> bezier(ArtHandle path, std::size_t k) const;
    [[nodiscard]] double pathLength(ArtHandle path) const;
    /// The first and last anchors.
    [[nodiscard]] std::optional<std::pair<Vec2, Vec2>> endPoints(ArtHandle path) const;
    [[nodiscard]] bool containsPoint(ArtHandle path, Vec2 p) const;
    [[nodiscard]] double signedArea(ArtHandle path) const;
    /// Four points, closed, four curved curves, and the centre from the midpoints of curves 0
    /// and 2 within kRoundTolerance of the centre from the midpoints of curves 1 and 3.
    [[nodiscard]] bool isFourCurveRound(ArtHandle path) const;
    [[nodiscard]] int winding(ArtHandle path) const;
    bool setWinding(ArtHandle path, int winding);
    /// Makes the paths one compound path, as the host's Make Compound Path command does: the
    /// compound path takes the first path's place and holds the paths in the order given, the
    /// first on top. A closed path nested in another is a hole: one that runs the same way as
    /// the closed path right around it is reversed, so that the non-zero fill rule leaves it
    /// empty (and fills an island inside a hole). Null, with nothing changed, for an empty
    /// list, art that is not a path, or paths that cannot be moved (a locked layer).
    ArtHandle makeCompoundPath(std::span<const ArtHandle> paths);
    /// Tight bounds of the art's geometry (a container: of its descendants).
    [[nodiscard]] std::optional<Rect> bounds(ArtHandle art) const;

    static constexpr double kRoundTolerance = 1.0;

    // Styles, transforms, dictionaries and tags (document_art.cpp)

    /// The style of a path or compound path.
    [[nodiscard]] std::optional<PathStyle> style(ArtHandle art) const;
    /// The style where it is stored, to read without copying it; null where style() has
    /// none. Valid until the document next changes.
    [[nodiscard]] const PathStyle* findStyle(ArtHandle art) const;
    bool setStyle(ArtHandle art, const PathStyle& style);
    /// The style new paths and compound paths get; a new document's is newDocumentStyle().
    [[nodiscard]] const PathStyle& currentStyle() const noexcept;
    void setCurrentStyle(const PathStyle& style);

    /// Applies m (see TransformOption) to the art.
    bool transform(ArtHandle art, const Affine& m, unsigned options);

    [[nodiscard]] const Dictionary& dictionary() const noexcept;
    void setDictionary(Dictionary dictionary);
    [[nodiscard]] std::optional<Dictionary> artDictionary(ArtHandle art) const;
    bool setArtDictionary(ArtHandle art, Dictionary dictionary);
    /// The art's dictionary where it is stored, to read without copying it; null for no art.
    /// Valid until the document next changes.
    [[nodiscard]] const Dictionary* findArtDictionary(ArtHandle art) const;
    /// The art's dictionary to change in place, and the document counts as changed: a record
    /// a snapshot shares is copied first, and the dictionary's own storage is copied on write
    /// as usual, so snapshots keep what they had. Null for no art; valid until the document
    /// next changes.
    [[nodiscard]] Dictionary* editArtDictionary(ArtHandle art);
    /// The document's dictionary to change in place, on the same terms.
    [[nodiscard]] Dictionary& editDictionary();

    [[nodiscard]] std::optional<std::string> tag(ArtHandle art, std::string_view key) const;
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> tags(ArtHandle art) const;
    bool setTag(ArtHandle art, std::string key, std::string value);
    /// Removes the tag and records the removal; false when the art has no such tag.
    bool removeTag(ArtHandle art, std::string_view key);
    [[nodiscard]] const std::vector<TagRemoval>& tagRemovals() const noexcept;

    // Gradients and swatches (document_paint.cpp)

    [[nodiscard]] std::size_t gradientCount() const noexcept;
    [[nodiscard]] std::optional<Gradient> gradientAt(std::size_t index) const;
    [[nodiscard]] std::optional<Gradient> gradient(GradientId id) const;
    [[nodiscard]] std::optional<GradientId> findGradient(std::string_view name) const;
    /// A linear gradient named uniquely from base, with two stops at 0 and 100 (white to
    /// black).
    GradientId newGradient(std::string_view base = kNewGradientName);
    bool deleteGradient(GradientId id);
    /// Refused when another gradient has the name.
    bool setGradientName(GradientId id, std::string name);
    /// base when no gradient has that name, else base followed by the lowest free " N"
    /// (N from 2).
    [[nodiscard]] std::string uniqueGradientName(std::string_view base) const;
    bool setGradientType(GradientId id, GradientType type);
    bool setGradientStop(GradientId id, std::size_t i, const GradientStop& stop);
    /// Inserts a stop at index i with the stop's position and colour, copying the midpoint
    /// and opacity of its left neighbour (the right one at index 0). Refused out of range or
    /// out of the ramp order.
    bool insertGradientStop(GradientId id, std::size_t i, const GradientStop& stop);
    [[nodiscard]] std::optional<Color> gradientColorAt(GradientId id, double rampPosition) const;

    static constexpr std::string_view kNewGradientName = "New Gradient";

    [[nodiscard]] std::size_t swatchGroupCount() const noexcept;
    /// The group where it is stored, to read without copying it; null out of range. Valid
    /// until the document next changes.
    [[nodiscard]] const SwatchGroup* swatchGroup(std::size_t index) const;
    /// Appends a group; returns its index.
    std::size_t newSwatchGroup(std::string name);
    bool removeSwatchGroup(std::size_t index);
    bool setSwatchGroupName(std::size_t index, std::string name);
    [[nodiscard]] std::optional<std::size_t> findSwatch(std::size_t group,
                                                        std::string_view name) const;
    /// Appends a swatch to a group; returns its index.
    std::optional<std::size_t> appendSwatch(std::size_t group, const Color& color,
                                            std::optional<std::string> name = std::nullopt);
    bool setSwatchName(std::size_t group, std::size_t index, std::optional<std::string> name);
    bool setSwatchColor(std::size_t group, std::size_t index, const Color& color);
    bool removeSwatch(std::size_t group, std::size_t index);

    // View, undo and the modified flag

    [[nodiscard]] View& view() noexcept { return documentView; }
    [[nodiscard]] const View& view() const noexcept { return documentView; }
    [[nodiscard]] UndoRecorder& undo() noexcept { return undoRecorder; }
    [[nodiscard]] const UndoRecorder& undo() const noexcept { return undoRecorder; }
    [[nodiscard]] bool modified() const noexcept { return isModified; }
    void setModified(bool value) noexcept { isModified = value; }

private:
    // New layers go on top (the host's New Layer) or at the bottom (a document being read)
    // far more often than in between, and a deque adds at either end in constant time.
    using LayerList = std::deque<Layer>;
    struct State {
        PersistentArray<std::shared_ptr<const ArtRecord>> art;
        std::shared_ptr<const LayerList> layers;
        // The groups of the layers whose group is selected, that is, that hold selected art.
        std::shared_ptr<const std::set<ArtId>> selectedLayers;
        std::size_t currentLayer = 0;
        std::size_t artCount = 0;
        Dictionary dictionary;
        std::shared_ptr<const std::vector<std::shared_ptr<const Gradient>>> gradients;
        std::shared_ptr<const std::vector<SwatchGroup>> swatchGroups;
        PathStyle currentStyle;
    };

    // Record access and change (document.cpp).
    [[nodiscard]] const ArtRecord* record(ArtId id) const {
        // Runs of calls on one art (the usual pattern) skip the trie.
        return id == lastLookedUp && id != 0 ? lastRecord : lookUp(id);
    }
    [[nodiscard]] const ArtRecord* lookUp(ArtId id) const;
    [[nodiscard]] const ArtRecord* record(ArtHandle art) const { return record(art.id); }
    void store(ArtId id, ArtRecord rec);
    void erase(ArtId id);
    void touch() noexcept;
    template <class F>
    bool editRecord(ArtHandle art, F&& change);
    template <class F>
    bool editPath(ArtHandle art, F&& change);
    template <class F>
    bool editLayers(F&& change);

    // Tree surgery (document.cpp).
    struct Destination {
        ArtId parent = 0;
        ArtId next = 0; // insert before this sibling; 0 = at the bottom
    };
    [[nodiscard]] std::optional<Destination> destination(PaintOrder order, ArtHandle prep) const;
    [[nodiscard]] bool inLockedLayer(ArtId id) const;
    [[nodiscard]] bool isAncestorOrSelf(ArtId ancestor, ArtId id) const;
    // Whether art whose subtree is `levels` deep (1 for art without children) may go into the
    // container without passing kMaxArtDepth.
    [[nodiscard]] bool depthAllows(ArtId container, std::size_t levels) const;
    // Levels below the art, counted only as far as `limit`.
    [[nodiscard]] std::size_t heightUpTo(ArtId id, std::size_t limit) const;
    void link(ArtId id, Destination to);
    void unlink(ArtId id);
    ArtId makeRecord(ArtRecord rec);
    ArtId copySubtree(ArtId source, ArtId newParent);
    void expandPluginGroup(ArtId id);
    void eraseSubtree(ArtId id);
    void collectPreOrder(ArtId id, std::vector<ArtHandle>& out) const;
    void collectSelected(ArtId root, std::vector<ArtHandle>& out) const;
    template <class Marked, class MarkedChildren, class Visit>
    void walkMarked(ArtId root, Marked&& marked, MarkedChildren&& markedChildren,
                    Visit&& visit) const;
    // Appends the art of ids (each in the document) to out in tree pre-order.
    void listInTreeOrder(const std::vector<ArtId>& ids, std::vector<ArtHandle>& out) const;

    // Art by name (document.cpp). Built by the first look-up, then kept up as art is named
    // and made and as restore brings records back. A name's list may still hold art that has
    // lost the name or is gone; look-ups skip those and drop them.
    void indexName(ArtId id, const std::string& name) const;
    mutable NameIndex artByName;
    mutable bool nameIndexBuilt = false;

    // Selection helpers (document_selection.cpp).
    void applySubtreeSelection(ArtId id, bool selected, bool isRoot);
    void markSelected(ArtId id, bool selected);
    void noteLayerSelected(ArtId group, bool selected);
    // The groups of the layers that hold selected art, from the top layer down.
    [[nodiscard]] std::vector<ArtId> selectedLayerGroups() const;

    template <class F>
    bool editGradient(GradientId id, F&& change);
    template <class F>
    bool editSwatchGroups(F&& change);

    State current;
    // The last record looked up: the plug-in asks about one art many times in a row, and each
    // look-up otherwise walks the trie again. Forgotten whenever a record is replaced or
    // removed (store, erase, a copying editRecord, restore).
    mutable ArtId lastLookedUp = 0;
    mutable const ArtRecord* lastRecord = nullptr;
    void forgetLookup() const noexcept { lastLookedUp = 0; }
    // The position of each layer by its group's id, so that finding an art's layer does not
    // walk the list. The index holds each position less layerKeyBase: a layer added or
    // removed moves the positions on its shorter side, those above it all at once through the
    // base, so keeping the index costs no more than the list's own change. Built when first
    // needed after a restore to another list.
    [[nodiscard]] std::optional<std::size_t> layerPosition(ArtId group) const;
    // The layers from position `from` to the bottom have moved by `by`.
    void layersMoved(std::size_t from, std::ptrdiff_t by);
    mutable std::unordered_map<ArtId, std::ptrdiff_t> layerKeys;
    mutable std::ptrdiff_t layerKeyBase = 0;
    mutable bool layerIndexStale = true;
    // The index of each gradient by its name: built when first needed after the list changed
    // (kept up to date while gradients are added at the end), so that finding a gradient by
    // name does not walk the whole list.
    [[nodiscard]] const std::unordered_map<std::string, GradientId>& gradientNames() const;
    mutable std::unordered_map<std::string, GradientId> gradientNameCache;
    mutable bool gradientNamesStale = true;
    // Identifies this document to its snapshots; a snapshot keeps it alive, so no other
    // document can ever share it.
    std::shared_ptr<const int> identity = std::make_shared<const int>(0);
    ArtId nextArtId = 1;
    GradientId nextGradientId = 1;
    std::vector<TagRemoval> removedTags;
    View documentView;
    UndoRecorder undoRecorder;
    bool isModified = false;
};

} // namespace host
