/*
 * Keeps a drawing's art as a tree of records keyed by id in `current`, with the layer list, style
 * and counts beside it, and lets that whole state be saved as a snapshot and put back. Each record
 * links to its parent, its siblings and its first and last children; link and unlink rewire those
 * links and the parent's counts, and store and erase put records into the map, drop the look-up
 * cache and mark the document changed. Each layer owns a layer-group record at the root of its
 * tree. Layer positions and art names come from caches (layerKeys with layerKeyBase, and
 * artByName) that are built on first use and then kept up to date or marked stale as layers, names
 * and snapshots change. Public edits check the art, the paint order, locked layers and the depth
 * limit before any record changes.
 */
#include "host/document.h"

#include "host/document_p.h"
#include "host/utf8.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace host {

namespace {

// Name of the one layer every new document starts with.
constexpr std::string_view kFirstLayerName = "Layer 1";

} // namespace

// Only the listed values give an ArtKind, so newArt can turn away a number cast into the enum;
// every other value gives nullopt.
std::optional<ArtKind> artKindFromInt(int value) noexcept {
    switch (value) {
    case 100:
    case 110:
    case 120:
    case 300:
    case 310:
        return static_cast<ArtKind>(value);
    default:
        return std::nullopt;
    }
}

// As artKindFromInt, for the five PaintOrder values.
std::optional<PaintOrder> paintOrderFromInt(int value) noexcept {
    if (value == 100 || value == 110 || value == 120 || value == 130 || value == 140) {
        return static_cast<PaintOrder>(value);
    }
    return std::nullopt;
}

Document::Document() {
    current.layers = std::make_shared<LayerList>();
    current.selectedLayers = std::make_shared<std::set<ArtId>>();
    current.gradients = std::make_shared<std::vector<std::shared_ptr<const Gradient>>>();
    current.swatchGroups = std::make_shared<std::vector<SwatchGroup>>();
    current.currentStyle = newDocumentStyle();
    // A document always has at least one layer, as removeLayer never removes the last one.
    insertLayer(0, std::string(kFirstLayerName));
    // insertLayer marks the document changed through makeRecord, so a new document is set back to
    // unmodified here.
    isModified = false;
}

// Snapshots

Document::Snapshot Document::snapshot() const {
    // The state is copied into shared immutable storage, and the document's identity goes with it
    // so that restore and changedArtSince turn away snapshots of another document.
    Snapshot s;
    s.state = std::make_shared<const State>(current);
    s.owner = identity;
    return s;
}

bool Document::restore(const Snapshot& s) {
    if (!s.state || s.owner != identity) {
        return false;
    }
    // The name index is only updated once built; if it is built later, artsNamed reads every
    // restored record anyway.
    if (nameIndexBuilt) {
        // Records coming back may bring names back; the cost follows the changes undone.
        const State& target = *s.state;
        // For each record that differs, the snapshot's name is added when the record is new or was
        // renamed; index entries for names now gone stay, and artsNamed drops them by checking the
        // current name.
        current.art.forEachDifference(target.art, std::numeric_limits<std::size_t>::max(),
                                      [&](std::uint64_t id) {
                                          const auto back = target.art.get(id);
                                          const ArtRecord* now = record(id);
                                          if (back && (now == nullptr || now->name != back->name)) {
                                              indexName(id, back->name);
                                          }
                                      });
    }
    // A list a snapshot holds is never changed in place, so the same list is the same layers.
    if (current.layers != s.state->layers) {
        // The position cache is then rebuilt on the next layerPosition call; an unchanged list
        // keeps its cache.
        layerIndexStale = true;
    }
    current = *s.state;
    // The cached look-up may point at a record of the replaced state.
    forgetLookup();
    gradientNamesStale = true;
    return true;
}

// Fills out with the ids whose records differ between now and the snapshot, up to limit, and
// returns what forEachDifference reports; out is cleared first, so a null snapshot or one from
// another document leaves it empty and gives false.
bool Document::changedArtSince(const Snapshot& s, std::size_t limit,
                               std::vector<ArtId>& out) const {
    out.clear();
    if (!s.state || s.owner != identity) {
        return false;
    }
    return current.art.forEachDifference(s.state->art, limit,
                                         [&](std::uint64_t id) { out.push_back(id); });
}

// Every id issued so far is tried, erased ones included, so paths come in creation order, not tree
// order, and the cost follows the number of ids ever made.
std::vector<ArtHandle> Document::pathArt() const {
    std::vector<ArtHandle> paths;
    for (ArtId id = 1; id < nextArtId; ++id) {
        const ArtRecord* r = record(id);
        if (r && r->kind == ArtKind::Path) {
            paths.push_back(ArtHandle{id});
        }
    }
    return paths;
}

bool Document::visible(ArtHandle art) const {
    const ArtRecord* r = record(art);
    if (!r) {
        return false;
    }
    ArtId id = art.id;
    // The climb stops at the first hidden record or at a record with no parent; id is then that
    // root, which layerPosition maps to a layer, and a root that is no layer's group counts as not
    // visible.
    while (r != nullptr && !r->hidden && r->parent != 0) {
        id = r->parent;
        r = record(id);
    }
    if (r == nullptr || r->hidden) {
        return false;
    }
    const auto position = layerPosition(id);
    return position && !(*current.layers)[*position].hidden;
}

std::optional<std::size_t> Document::layerPosition(ArtId group) const {
    // Positions are stored as offsets from layerKeyBase, so layersMoved can shift many layers by
    // changing the base alone; a rebuild starts the base again at 0.
    if (layerIndexStale) {
        layerKeys.clear();
        layerKeyBase = 0;
        const LayerList& layers = *current.layers;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            layerKeys.emplace(layers[i].group.id, static_cast<std::ptrdiff_t>(i));
        }
        layerIndexStale = false;
    }
    const auto found = layerKeys.find(group);
    if (found == layerKeys.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found->second + layerKeyBase);
}

// Shifts by `by` the cached positions of the layers from position from to the end of the already
// changed list, touching whichever side is smaller. Example with 10 layers, from 3 and by 1: 3 <
// 7, so the base grows by 1 and the three layers before 3 get -1 each, leaving them where they
// were while the seven after move up one. A stale cache is left for layerPosition to rebuild.
void Document::layersMoved(std::size_t from, std::ptrdiff_t by) {
    if (layerIndexStale) {
        return;
    }
    const LayerList& layers = *current.layers;
    const auto move = [&](std::size_t first, std::size_t last, std::ptrdiff_t step) {
        for (std::size_t i = first; i < last; ++i) {
            layerKeys[layers[i].group.id] += step;
        }
    };
    // Callers pass from no larger than the list's size, so the subtraction does not wrap.
    if (from < layers.size() - from) {
        // Fewer layers stay than move: move them all through the base and put those back.
        layerKeyBase += by;
        move(0, from, -by);
    } else {
        move(from, layers.size(), by);
    }
}

bool Document::editable(ArtHandle art) const {
    // Any locked record from the art up to its root makes it uneditable, as does a locked layer;
    // art under no layer counts as in a locked layer.
    for (const ArtRecord* r = record(art); r != nullptr; r = record(r->parent)) {
        if (r->locked) {
            return false;
        }
    }
    return isValid(art) && !inLockedLayer(art.id);
}

// Records

const ArtRecord* Document::lookUp(ArtId id) const {
    // Id 0 stands for no art (a root's parent, a missing sibling), so it finds nothing and leaves
    // the cache alone.
    if (id == 0) {
        return nullptr;
    }
    const auto* slot = current.art.find(id);
    // The last id and its record, null included, are remembered for later look-ups; store and
    // erase drop them through forgetLookup.
    lastLookedUp = id;
    lastRecord = slot ? slot->get() : nullptr;
    return lastRecord;
}

void Document::store(ArtId id, ArtRecord rec) {
    // A new record object is made on every store, so the record it replaces is never changed in
    // place here.
    current.art.set(id, std::make_shared<ArtRecord>(std::move(rec)));
    forgetLookup();
    touch();
}

void Document::erase(ArtId id) {
    current.art.set(id, nullptr);
    forgetLookup();
    touch();
}

// Called by store, erase and setCurrentLayer: marks the document modified and tells the undo
// recorder a change happened.
void Document::touch() noexcept {
    isModified = true;
    undoRecorder.noteChange();
}

ArtId Document::makeRecord(ArtRecord rec) {
    // Ids come from a counter that only grows, so an erased id is never given to new art;
    // layer-group records are left out of artCount.
    const ArtId id = nextArtId++;
    if (!rec.layerGroup) {
        ++current.artCount;
    }
    indexName(id, rec.name);
    store(id, std::move(rec));
    return id;
}

// Tree surgery

std::optional<Document::Destination> Document::destination(PaintOrder order, ArtHandle prep) const {
    // Art goes in before Destination::next, or last when next is 0; AboveAll puts it before the
    // first child of the first layer's group.
    if (order == PaintOrder::AboveAll) {
        const ArtId top = (*current.layers)[0].group.id;
        return Destination{top, record(top)->firstChild};
    }
    const ArtRecord* p = record(prep);
    if (!p) {
        return std::nullopt;
    }
    switch (order) {
    case PaintOrder::Above:
    case PaintOrder::Below: {
        // A layer group has no parent record, so nothing can go above or below it.
        const ArtRecord* parentRec = record(p->parent);
        // The two groups of a plug-in group are its only children.
        if (!parentRec || parentRec->kind == ArtKind::PluginGroup) {
            return std::nullopt;
        }
        // Above puts the art just before prep in its parent's list, Below just after it.
        return Destination{p->parent, order == PaintOrder::Above ? prep.id : p->next};
    }
    case PaintOrder::InsideOnTop:
    case PaintOrder::InsideOnBottom:
        // Only groups and compound paths take art inside; on the bottom means last, next 0.
        if (p->kind != ArtKind::Group && p->kind != ArtKind::CompoundPath) {
            return std::nullopt;
        }
        return Destination{prep.id, order == PaintOrder::InsideOnTop ? p->firstChild : 0};
    case PaintOrder::AboveAll:
        break;
    }
    return std::nullopt;
}

bool Document::inLockedLayer(ArtId id) const {
    // Art whose root is no layer's group counts as locked, so it can neither be edited nor receive
    // art.
    const auto index = layerOf(ArtHandle{id});
    return !index || (*current.layers)[*index].locked;
}

bool Document::depthAllows(ArtId container, std::size_t levels) const {
    // Example: a container at depth 3 taking art two levels deep needs kMaxArtDepth of at least 5.
    return depth(ArtHandle{container}) + levels <= kMaxArtDepth;
}

std::size_t Document::heightUpTo(ArtId id, std::size_t limit) const {
    // Walks the subtree in pre-order through the sibling and parent links, without recursion,
    // going no deeper than the limit.
    const ArtRecord* root = record(id);
    // Counts levels below id: 0 for a missing record, a leaf or limit 0, and 2 for a group holding
    // a group that has a child. Returning once the limit is reached lets a fit check stop early.
    if (!root || root->firstChild == 0 || limit == 0) {
        return 0;
    }
    std::size_t deepest = 0;
    std::size_t level = 1;
    ArtId at = root->firstChild;
    while (at != 0) {
        const ArtRecord* r = record(at);
        deepest = std::max(deepest, level);
        if (deepest >= limit) {
            return deepest;
        }
        if (r->firstChild != 0) {
            at = r->firstChild;
            ++level;
            continue;
        }
        // Up to the nearest ancestor (below the root) with a next sibling.
        while (at != 0 && record(at)->next == 0) {
            at = record(at)->parent;
            --level;
            // Back at the root, the whole subtree has been seen.
            if (at == id) {
                return deepest;
            }
        }
        if (at != 0) {
            at = record(at)->next;
        }
    }
    return deepest;
}

bool Document::isAncestorOrSelf(ArtId ancestor, ArtId id) const {
    // True when id is ancestor or lies under it; a missing id gives false.
    for (const ArtRecord* r = record(id); r; id = r->parent, r = record(id)) {
        if (id == ancestor) {
            return true;
        }
    }
    return false;
}

void Document::link(ArtId id, Destination to) {
    // Inserts unlinked art under to.parent. The parent is edited as a copy and stored once, after
    // the art and its neighbours. Its new prev is to.next's prev, or the old last child when next
    // is 0: before child 9 whose prev is 4, prev is 4.
    ArtRecord parentRec = *record(to.parent);
    const ArtId prevId = to.next ? record(to.next)->prev : parentRec.lastChild;

    // Records are changed where they stand (a path's points are not copied to relink it).
    bool selectedArt = false;
    editRecord(ArtHandle{id}, [&](ArtRecord& r) {
        r.parent = to.parent;
        r.prev = prevId;
        r.next = to.next;
        selectedArt = r.selected;
    });

    if (prevId) {
        editRecord(ArtHandle{prevId}, [&](ArtRecord& r) { r.next = id; });
    } else {
        parentRec.firstChild = id;
    }
    if (to.next) {
        editRecord(ArtHandle{to.next}, [&](ArtRecord& r) { r.prev = id; });
    } else {
        parentRec.lastChild = id;
    }
    ++parentRec.childCount;
    // Selected art raises the parent's selected-child count, and an unselected parent is marked
    // selected through markSelected once it is stored.
    if (selectedArt) {
        ++parentRec.selectedChildren;
    }
    const bool parentSelected = parentRec.selected;
    store(to.parent, std::move(parentRec));
    if (selectedArt && !parentSelected) {
        markSelected(to.parent, true);
    }
}

void Document::unlink(ArtId id) {
    // Takes id out of its parent's list, joining its neighbours, and clears its own links; the
    // record stays in the map. Fields are read and the parent copied before any edit.
    const ArtRecord* r = record(id);
    const ArtId parentId = r->parent;
    const ArtId prevId = r->prev;
    const ArtId nextId = r->next;
    const bool selectedArt = r->selected;
    ArtRecord parentRec = *record(parentId);
    if (prevId) {
        editRecord(ArtHandle{prevId}, [&](ArtRecord& rec) { rec.next = nextId; });
    } else {
        parentRec.firstChild = nextId;
    }
    if (nextId) {
        editRecord(ArtHandle{nextId}, [&](ArtRecord& rec) { rec.prev = prevId; });
    } else {
        parentRec.lastChild = prevId;
    }
    --parentRec.childCount;
    bool emptied = false;
    if (selectedArt) {
        // When the last selected child leaves a selected parent, the parent is unmarked after it
        // is stored.
        emptied = --parentRec.selectedChildren == 0 && parentRec.selected;
    }
    store(parentId, std::move(parentRec));
    editRecord(ArtHandle{id}, [](ArtRecord& rec) { rec.parent = rec.prev = rec.next = 0; });
    if (emptied) {
        markSelected(parentId, false);
    }
}

ArtId Document::copySubtree(ArtId source, ArtId newParent) {
    // Copies source and its subtree as new records under newParent and returns the new root, with
    // no siblings; copies are unselected and not layer groups, so each counts in artCount, and a
    // path's point selection becomes one zero per point.
    ArtRecord rec = *record(source);
    const ArtId firstSourceChild = rec.firstChild;
    rec.parent = newParent;
    rec.prev = rec.next = rec.firstChild = rec.lastChild = 0;
    rec.childCount = rec.selectedChildren = 0;
    rec.selected = false;
    rec.layerGroup = false;
    if (rec.path) {
        rec.path->selection.assign(rec.path->points.size(), 0);
    }
    const ArtId id = makeRecord(std::move(rec));
    // Each child's copy is appended last, so the copies keep the source's order.
    for (ArtId child = firstSourceChild; child; child = record(child)->next) {
        link(copySubtree(child, id), Destination{id, 0});
    }
    return id;
}

void Document::eraseSubtree(ArtId id) {
    const ArtRecord* r = record(id);
    // Erases id and every record under it, children first; the links into id from its parent and
    // siblings must already be cleared with unlink.
    for (ArtId child = r->firstChild; child;) {
        // The sibling is read before the child's record is erased.
        const ArtId next = record(child)->next;
        eraseSubtree(child);
        child = next;
    }
    if (!record(id)->layerGroup) {
        --current.artCount;
    }
    erase(id);
}

// Through the sibling and parent links, without recursion, so that no depth of tree runs out
// of stack.
void Document::collectPreOrder(ArtId root, std::vector<ArtHandle>& out) const {
    ArtId at = root;
    while (at != 0) {
        out.push_back(ArtHandle{at});
        if (const ArtId child = record(at)->firstChild; child != 0) {
            at = child;
            continue;
        }
        // The next sibling, or that of the nearest ancestor below the root that has one.
        while (at != root && record(at)->next == 0) {
            at = record(at)->parent;
        }
        // Back at the root the walk ends, so the root's own siblings are never listed.
        at = at == root ? 0 : record(at)->next;
    }
}

// Layers

std::size_t Document::layerCount() const noexcept {
    return current.layers->size();
}

std::optional<Layer> Document::layer(std::size_t index) const {
    if (index >= layerCount()) {
        return std::nullopt;
    }
    return (*current.layers)[index];
}

std::optional<std::size_t> Document::insertLayer(std::size_t index, std::string name) {
    // Index equal to the layer count adds the layer last; a larger index or a name that is not
    // valid UTF-8 gives nullopt with nothing changed.
    if (index > layerCount() || firstInvalidUtf8(name)) {
        return std::nullopt;
    }
    ArtRecord group;
    group.kind = ArtKind::Group;
    group.layerGroup = true;
    const ArtId id = makeRecord(std::move(group));
    const bool hadLayers = layerCount() > 0;
    editLayers([&](LayerList& layers) {
        layers.insert(layers.begin() + static_cast<std::ptrdiff_t>(index),
                      Layer{std::move(name), false, false, ArtHandle{id}});
        return true;
    });
    // The new key is stored relative to the current base, then layersMoved shifts the layers after
    // it: with 4 layers after inserting at 1, from is 2, 2 < 2 fails, so layers 2 and 3 get +1 and
    // the new one stays at 1.
    if (!layerIndexStale) {
        layerKeys.emplace(id, static_cast<std::ptrdiff_t>(index) - layerKeyBase);
        layersMoved(index + 1, 1);
    }
    // The current layer stays the same layer; inserting at or before it pushes it down one.
    if (hadLayers && index <= current.currentLayer) {
        ++current.currentLayer;
    }
    return index;
}

bool Document::removeLayer(std::size_t index) {
    // The last remaining layer cannot be removed.
    if (index >= layerCount() || layerCount() == 1) {
        return false;
    }
    const ArtId group = (*current.layers)[index].group.id;
    // The group is unmarked as a selected layer before its records are erased.
    noteLayerSelected(group, false);
    eraseSubtree(group);
    editLayers([&](LayerList& layers) {
        layers.erase(layers.begin() + static_cast<std::ptrdiff_t>(index));
        return true;
    });
    layerKeys.erase(group);
    layersMoved(index, -1);
    // Example with 3 layers: removing 0 while 2 is current makes it 1, the same layer; removing 2
    // while it is current leaves 2 past the end, so it becomes 1; removing 0 while 0 is current
    // keeps 0, now the former layer 1.
    if (current.currentLayer > index || current.currentLayer >= layerCount()) {
        --current.currentLayer;
    }
    return true;
}

bool Document::setLayerName(std::size_t index, std::string name) {
    // && stops before editLayers for a bad index or name, so nothing is changed then.
    return index < layerCount() && !firstInvalidUtf8(name) && editLayers([&](LayerList& layers) {
               layers[index].name = std::move(name);
               return true;
           });
}

bool Document::setLayerLocked(std::size_t index, bool locked) {
    return index < layerCount() && editLayers([&](LayerList& layers) {
               layers[index].locked = locked;
               return true;
           });
}

bool Document::setLayerHidden(std::size_t index, bool hidden) {
    return index < layerCount() && editLayers([&](LayerList& layers) {
               layers[index].hidden = hidden;
               return true;
           });
}

std::size_t Document::currentLayer() const noexcept {
    return current.currentLayer;
}

bool Document::setCurrentLayer(std::size_t index) {
    if (index >= layerCount()) {
        return false;
    }
    current.currentLayer = index;
    touch();
    return true;
}

std::optional<std::size_t> Document::layerOf(ArtHandle art) const {
    const ArtRecord* r = record(art);
    if (!r) {
        return std::nullopt;
    }
    // Climbs to the root group; nullopt for missing art or a root that is no layer's group.
    ArtId id = art.id;
    while (r->parent) {
        id = r->parent;
        r = record(id);
    }
    return layerPosition(id);
}

// Art tree

ArtHandle Document::newArt(ArtKind kind, PaintOrder order, ArtHandle prep) {
    // A cast lets any int into these enums, so kind and order are checked against the values they
    // define.
    if (!artKindFromInt(static_cast<int>(kind)) || !paintOrderFromInt(static_cast<int>(order))) {
        return {};
    }
    const auto to = destination(order, prep);
    // A plug-in group's two groups lie a level below it.
    const std::size_t levels = kind == ArtKind::PluginGroup ? 2 : 1;
    if (!to || inLockedLayer(to->parent) || !depthAllows(to->parent, levels)) {
        return {};
    }
    ArtRecord rec;
    rec.kind = kind;
    // Only paths get a path payload; paths and compound paths take the current style.
    if (kind == ArtKind::Path) {
        rec.path.emplace();
    }
    if (kind == ArtKind::Path || kind == ArtKind::CompoundPath) {
        rec.style = current.currentStyle;
    }
    const ArtId id = makeRecord(std::move(rec));
    link(id, *to);
    // The first child appended is the edit art and the second, as lastChild, the result art, which
    // pluginGroupEditArt and pluginGroupResultArt read.
    if (kind == ArtKind::PluginGroup) {
        link(makeRecord(ArtRecord{}), Destination{id, 0});
        link(makeRecord(ArtRecord{}), Destination{id, 0});
    }
    return ArtHandle{id};
}

bool Document::dispose(ArtHandle art) {
    // Layer groups, the two children of a plug-in group and art in a locked layer cannot be
    // disposed.
    const ArtRecord* r = record(art);
    if (!r || r->layerGroup || record(r->parent)->kind == ArtKind::PluginGroup ||
        inLockedLayer(art.id)) {
        return false;
    }
    unlink(art.id);
    eraseSubtree(art.id);
    return true;
}

ArtHandle Document::duplicate(ArtHandle art, PaintOrder order, ArtHandle prep) {
    const ArtRecord* r = record(art);
    if (!r || r->layerGroup || !paintOrderFromInt(static_cast<int>(order))) {
        return {};
    }
    const auto to = destination(order, prep);
    // The depth needed is one level for the copy's root plus the source's height, measured no
    // further than the limit.
    if (!to || inLockedLayer(to->parent) ||
        !depthAllows(to->parent, 1 + heightUpTo(art.id, kMaxArtDepth))) {
        return {};
    }
    // The copy is built with no parent, then link sets its parent and siblings.
    const ArtId id = copySubtree(art.id, 0);
    link(id, *to);
    return ArtHandle{id};
}

bool Document::reorder(ArtHandle art, PaintOrder order, ArtHandle prep) {
    const ArtRecord* r = record(art);
    if (!r || r->layerGroup || record(r->parent)->kind == ArtKind::PluginGroup ||
        !paintOrderFromInt(static_cast<int>(order)) || inLockedLayer(art.id)) {
        return false;
    }
    const auto to = destination(order, prep);
    // Moving art into itself or its own subtree would cut it off from the tree.
    if (!to || isAncestorOrSelf(art.id, to->parent) || inLockedLayer(to->parent)) {
        return false;
    }
    // Art moved no deeper than it lies fits; deeper, its subtree is measured.
    if (depth(ArtHandle{to->parent}) + 1 > depth(art) &&
        !depthAllows(to->parent, 1 + heightUpTo(art.id, kMaxArtDepth))) {
        return false;
    }
    // A destination just before the art itself is where it stands; unlinking it first would leave
    // to.next pointing at a record no longer in the list.
    if (to->next == art.id) {
        return true; // already in place
    }
    unlink(art.id);
    link(art.id, *to);
    return true;
}

bool Document::expandPluginArt(ArtHandle art) {
    const ArtRecord* r = record(art);
    if (!r) {
        return false;
    }
    // Children first: a nested group's result moves up into its parent's result as plain art.
    std::vector<ArtId> children;
    // Ids are collected first, as expansion relinks and erases records in the list being walked.
    for (ArtId child = r->firstChild; child; child = record(child)->next) {
        children.push_back(child);
    }
    for (const ArtId child : children) {
        expandPluginArt(ArtHandle{child});
    }
    if (record(art)->kind == ArtKind::PluginGroup) {
        expandPluginGroup(art.id);
    }
    return true;
}

void Document::expandPluginGroup(ArtId id) {
    // Erases the edit art, moves each child of the result art to the end of the group, erases the
    // emptied result art and makes the group a plain Group.
    const ArtId edit = record(id)->firstChild;
    const ArtId result = record(id)->lastChild;
    unlink(edit);
    eraseSubtree(edit);
    // Taking the first child each time and appending it keeps the result art's order.
    while (const ArtId child = record(result)->firstChild) {
        unlink(child);
        link(child, Destination{id, 0});
    }
    unlink(result);
    eraseSubtree(result);
    editRecord(ArtHandle{id}, [](ArtRecord& rec) { rec.kind = ArtKind::Group; });
}

ArtHandle Document::parent(ArtHandle art) const {
    const ArtRecord* r = record(art);
    return r ? ArtHandle{r->parent} : ArtHandle{};
}

ArtHandle Document::firstChild(ArtHandle art) const {
    const ArtRecord* r = record(art);
    return r ? ArtHandle{r->firstChild} : ArtHandle{};
}

ArtHandle Document::lastChild(ArtHandle art) const {
    const ArtRecord* r = record(art);
    return r ? ArtHandle{r->lastChild} : ArtHandle{};
}

ArtHandle Document::nextSibling(ArtHandle art) const {
    const ArtRecord* r = record(art);
    return r ? ArtHandle{r->next} : ArtHandle{};
}

ArtHandle Document::previousSibling(ArtHandle art) const {
    const ArtRecord* r = record(art);
    return r ? ArtHandle{r->prev} : ArtHandle{};
}

std::size_t Document::childCount(ArtHandle art) const {
    const ArtRecord* r = record(art);
    return r ? r->childCount : 0;
}

bool Document::isLayerGroup(ArtHandle art) const {
    const ArtRecord* r = record(art);
    return r && r->layerGroup;
}

ArtHandle Document::pluginGroupEditArt(ArtHandle art) const {
    const ArtRecord* r = record(art);
    return r && r->kind == ArtKind::PluginGroup ? ArtHandle{r->firstChild} : ArtHandle{};
}

ArtHandle Document::pluginGroupResultArt(ArtHandle art) const {
    const ArtRecord* r = record(art);
    return r && r->kind == ArtKind::PluginGroup ? ArtHandle{r->lastChild} : ArtHandle{};
}

std::optional<std::uint64_t> Document::uid(ArtHandle art) const {
    // The id serves as the uid; invalid art gives nullopt.
    return isValid(art) ? std::optional<std::uint64_t>(art.id) : std::nullopt;
}

ArtHandle Document::artByUid(std::uint64_t uid) const {
    return isValid(ArtHandle{uid}) ? ArtHandle{uid} : ArtHandle{};
}

ArtHandle Document::artNamed(std::string_view name) const {
    const std::vector<ArtHandle> found = artsNamed(name);
    return found.empty() ? ArtHandle{} : found.front();
}

std::vector<ArtHandle> Document::artsNamed(std::string_view name) const {
    std::vector<ArtHandle> found;
    // Empty names are never indexed, so unnamed art is found by a pre-order walk of every layer,
    // layer groups included.
    if (name.empty()) {
        std::vector<ArtHandle> all;
        for (const Layer& l : *current.layers) {
            collectPreOrder(l.group.id, all);
        }
        std::copy_if(all.begin(), all.end(), std::back_inserter(found),
                     [&](ArtHandle h) { return record(h)->name.empty(); });
        return found;
    }
    // The index is built on first use from every record; indexName then adds each new name.
    if (!nameIndexBuilt) {
        nameIndexBuilt = true;
        for (ArtId id = 1; id < nextArtId; ++id) {
            if (const ArtRecord* r = record(id)) {
                indexName(id, r->name);
            }
        }
    }
    // The index may still hold ids since erased or renamed, so an id counts only while its record
    // carries the name.
    const std::vector<ArtId> ids = artByName.find(name, [&](ArtId id) {
        const ArtRecord* r = record(id);
        return r != nullptr && r->name == name;
    });
    if (ids.size() == 1) {
        found.push_back(ArtHandle{ids.front()});
        return found;
    }
    // Several matches are put in tree order, so artNamed returns the first in the tree.
    if (!ids.empty()) {
        listInTreeOrder(ids, found);
    }
    return found;
}

void Document::indexName(ArtId id, const std::string& name) const {
    // Old names are never removed; artsNamed filters them out.
    if (nameIndexBuilt && !name.empty()) {
        artByName.add(name, id);
    }
}

// One walk in pre-order that enters only the containers on the way up from the art, and leaves
// each once it has met every child on the way, so the cost follows the art listed and the
// siblings before them, not the document's size.
void Document::listInTreeOrder(const std::vector<ArtId>& ids, std::vector<ArtHandle>& out) const {
    const std::unordered_set<ArtId> wanted(ids.begin(), ids.end());
    // Each container on the way, with the number of its children on the way.
    std::unordered_map<ArtId, std::size_t> onTheWay;
    std::unordered_set<ArtId> reached;
    for (const ArtId id : ids) {
        // Each id climbs until it meets a record already reached, adding one to each parent it
        // enters. Example: ids 5 and 7 in group 3 of layer group 1 give onTheWay[3] = 2 and
        // onTheWay[1] = 1.
        for (ArtId at = id; at != 0 && reached.insert(at).second;) {
            at = record(at)->parent;
            if (at != 0) {
                ++onTheWay[at];
            }
        }
    }
    for (const Layer& l : *current.layers) {
        // walkMarked is given which records lie on the way, how many children on the way each
        // container has, and what to do with each record met; only wanted ids go to out.
        walkMarked(
            l.group.id, [&](ArtId id) { return reached.contains(id); },
            [&](ArtId id) {
                const auto it = onTheWay.find(id);
                return it != onTheWay.end() ? it->second : 0;
            },
            [&](ArtId id) {
                if (wanted.contains(id)) {
                    out.push_back(ArtHandle{id});
                }
            });
    }
}

std::size_t Document::depth(ArtHandle art) const {
    // A layer group is at depth 0 and its children at 1; missing art gives 0.
    const ArtRecord* r = record(art);
    std::size_t levels = 0;
    while (r != nullptr && r->parent != 0) {
        ++levels;
        r = record(r->parent);
    }
    return levels;
}

std::size_t Document::height(ArtHandle art) const {
    return heightUpTo(art.id, std::numeric_limits<std::size_t>::max());
}

std::size_t Document::artCount() const noexcept {
    return current.artCount;
}

std::string Document::name(ArtHandle art) const {
    const ArtRecord* r = record(art);
    return r ? r->name : std::string();
}

bool Document::setName(ArtHandle art, std::string name) {
    // Text the file could not hold as it is, and a name no look-up could find again.
    if (firstInvalidUtf8(name)) {
        return false;
    }
    const ArtRecord* r = record(art);
    if (!r || inLockedLayer(art.id)) {
        return false;
    }
    // An unchanged name is already indexed.
    if (r->name != name) {
        indexName(art.id, name);
    }
    return editRecord(art, [&](ArtRecord& rec) { rec.name = std::move(name); });
}

bool Document::hidden(ArtHandle art) const {
    const ArtRecord* r = record(art);
    return r && r->hidden;
}

bool Document::setHidden(ArtHandle art, bool hidden) {
    // inLockedLayer is true for missing art, so these setters refuse it before editRecord runs.
    return !inLockedLayer(art.id) && editRecord(art, [&](ArtRecord& r) { r.hidden = hidden; });
}

bool Document::locked(ArtHandle art) const {
    const ArtRecord* r = record(art);
    return r && r->locked;
}

bool Document::setLocked(ArtHandle art, bool locked) {
    return !inLockedLayer(art.id) && editRecord(art, [&](ArtRecord& r) { r.locked = locked; });
}

bool Document::clipping(ArtHandle art) const {
    const ArtRecord* r = record(art);
    return r && r->clipping;
}

bool Document::setClipping(ArtHandle art, bool clipping) {
    return !inLockedLayer(art.id) && editRecord(art, [&](ArtRecord& r) { r.clipping = clipping; });
}

bool Document::centerPointVisible(ArtHandle art) const {
    const ArtRecord* r = record(art);
    return r && r->centerPointVisible;
}

bool Document::setCenterPointVisible(ArtHandle art, bool visible) {
    return !inLockedLayer(art.id) &&
           editRecord(art, [&](ArtRecord& r) { r.centerPointVisible = visible; });
}

} // namespace host
