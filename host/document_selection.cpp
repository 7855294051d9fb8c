#include "host/document.h"
#include "host/document_p.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace host {

// The selected flag keeps one invariant: art with a selected child is selected itself, and
// each record counts its selected children, so marking or unmarking walks up only as far as
// the flags change.
void Document::markSelected(ArtId id, bool selected) {
    const ArtRecord* r = record(id);
    if (!r || r->selected == selected) {
        return;
    }
    const ArtId parentId = r->parent;
    const bool layerGroup = r->layerGroup;
    editRecord(ArtHandle{id}, [&](ArtRecord& rec) { rec.selected = selected; });
    if (layerGroup) {
        noteLayerSelected(id, selected);
        return;
    }
    const ArtRecord* p = record(parentId);
    if (!p) {
        return;
    }
    const std::size_t count = p->selectedChildren + (selected ? 1 : 0) - (selected ? 0 : 1);
    const bool parentSelected = p->selected;
    editRecord(ArtHandle{parentId}, [&](ArtRecord& rec) { rec.selectedChildren = count; });
    if (selected && !parentSelected) {
        markSelected(parentId, true);
    } else if (!selected && count == 0 && parentSelected) {
        markSelected(parentId, false);
    }
}

void Document::noteLayerSelected(ArtId group, bool selected) {
    if (current.selectedLayers->contains(group) == selected) {
        return;
    }
    changeList(current.selectedLayers, [&](std::set<ArtId>& groups) {
        if (selected) {
            groups.insert(group);
        } else {
            groups.erase(group);
        }
        return true;
    });
}

std::vector<ArtId> Document::selectedLayerGroups() const {
    std::vector<std::pair<std::size_t, ArtId>> placed;
    placed.reserve(current.selectedLayers->size());
    for (const ArtId group : *current.selectedLayers) {
        placed.emplace_back(layerPosition(group).value_or(0), group);
    }
    std::sort(placed.begin(), placed.end());
    std::vector<ArtId> groups;
    groups.reserve(placed.size());
    for (const auto& [position, group] : placed) {
        groups.push_back(group);
    }
    return groups;
}

// Sets the flags of every descendant (and the points of every path, the root's included);
// the root's own flag is left to markSelected so that its ancestors follow. Deselecting
// enters only the selected children and stops after the last of them, so a few selected
// objects on top of many cost no walk past them.
void Document::applySubtreeSelection(ArtId id, bool selected, bool isRoot) {
    const ArtRecord* r = record(id);
    if (!selected && !r->selected) {
        return; // nothing below unselected art is selected
    }
    const ArtId first = r->firstChild;
    std::size_t selectedLeft = r->selectedChildren;
    editRecord(ArtHandle{id}, [&](ArtRecord& rec) {
        if (!isRoot) {
            rec.selected = selected;
        }
        rec.selectedChildren = selected ? rec.childCount : 0;
        if (rec.path) {
            const std::uint8_t code = selected ? kSegPointSelected : 0;
            std::fill(rec.path->selection.begin(), rec.path->selection.end(), code);
        }
    });
    for (ArtId child = first; child != 0 && (selected || selectedLeft > 0);
         child = record(child)->next) {
        if (!selected && record(child)->selected) {
            --selectedLeft;
        }
        applySubtreeSelection(child, selected, false);
    }
}

bool Document::selected(ArtHandle art) const {
    const ArtRecord* r = record(art);
    return r && r->selected;
}

bool Document::fullySelected(ArtHandle art) const {
    const ArtRecord* r = record(art);
    if (!r || !r->selected) {
        return false;
    }
    if (r->path) {
        return std::all_of(r->path->selection.begin(), r->path->selection.end(),
                           [](std::uint8_t c) { return c == kSegPointSelected; });
    }
    for (ArtId child = r->firstChild; child; child = record(child)->next) {
        if (!fullySelected(ArtHandle{child})) {
            return false;
        }
    }
    return true;
}

bool Document::setSelected(ArtHandle art, bool selected) {
    if (!isValid(art) || (selected && inLockedLayer(art.id))) {
        return false;
    }
    applySubtreeSelection(art.id, selected, true);
    markSelected(art.id, selected);
    return true;
}

std::uint8_t Document::segPointSelection(ArtHandle art, std::size_t i) const {
    const ArtRecord* r = record(art);
    if (!r || !r->path || i >= r->path->selection.size()) {
        return 0;
    }
    return r->path->selection[i];
}

bool Document::setSegPointSelection(ArtHandle art, std::size_t i, std::uint8_t code) {
    const ArtRecord* r = record(art);
    if (!r || !r->path || i >= r->path->points.size() || code > kSegPointSelected ||
        (code != 0 && inLockedLayer(art.id))) {
        return false;
    }
    bool any = false;
    editRecord(art, [&](ArtRecord& rec) {
        rec.path->selection[i] = code;
        any = anyPointSelected(*rec.path);
    });
    markSelected(art.id, any);
    return true;
}

bool Document::allSegPointsSelected(ArtHandle art) const {
    const ArtRecord* r = record(art);
    return r && r->path &&
           std::all_of(r->path->selection.begin(), r->path->selection.end(),
                       [](std::uint8_t c) { return c == kSegPointSelected; });
}

std::vector<ArtHandle> Document::selection() const {
    std::vector<ArtHandle> out;
    for (const ArtId group : selectedLayerGroups()) {
        collectSelected(group, out);
    }
    return out;
}

// The selected art under root (root too), in tree order. Unselected art has nothing selected
// below it, and a container stops its walk once it has met as many selected children as it
// counts, so selected art on top of many unselected objects costs no walk past them.
void Document::collectSelected(ArtId root, std::vector<ArtHandle>& out) const {
    walkMarked(
        root,
        [&](ArtId id) {
            const ArtRecord* r = record(id);
            return r != nullptr && r->selected;
        },
        [&](ArtId id) { return record(id)->selectedChildren; },
        [&](ArtId id) { out.push_back(ArtHandle{id}); });
}

bool Document::hasSelection() const {
    return !current.selectedLayers->empty();
}

bool Document::deselectAll() {
    // Deselecting a layer takes it off the list, so the walk goes over a copy.
    const std::vector<ArtId> groups(current.selectedLayers->begin(), current.selectedLayers->end());
    for (const ArtId group : groups) {
        setSelected(ArtHandle{group}, false);
    }
    return true;
}

} // namespace host
