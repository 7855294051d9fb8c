#pragma once

// Record editing shared by the files that define Document's members.

#include "host/document.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace host {

/// True when some point of the path is selected.
inline bool anyPointSelected(const PathData& d) noexcept {
    return std::any_of(d.selection.begin(), d.selection.end(),
                       [](std::uint8_t code) { return code != 0; });
}

/// The path data of a record, made when it has none. Call it on a record that is already the
/// document's own (inside editRecord).
inline PathData& ownPath(ArtRecord& rec) {
    if (!rec.path) {
        rec.path.emplace();
    }
    return *rec.path;
}

template <class F>
bool Document::editRecord(ArtHandle art, F&& change) {
    const ArtRecord* r = record(art);
    if (!r) {
        return false;
    }
    // A record no snapshot or other version shares is changed where it stands (records are
    // made non-const by make_shared); a shared one is copied, so that the versions holding it
    // keep what they had.
    std::shared_ptr<const ArtRecord>* slot = current.art.slotFor(art.id);
    if (slot->use_count() == 1) {
        change(const_cast<ArtRecord&>(**slot));
        touch();
        return true;
    }
    ArtRecord copy = **slot;
    change(copy);
    *slot = std::make_shared<ArtRecord>(std::move(copy));
    forgetLookup();
    touch();
    return true;
}

/// Changes a list the document holds through held (change may refuse by returning false): where
/// it stands while no snapshot shares it (the document makes its lists non-const), so that a
/// run of changes, as opening a file makes, does not copy it each time; else on a copy that
/// then replaces it, so that the snapshots keep theirs.
template <class T, class F>
bool changeList(std::shared_ptr<const T>& held, F&& change) {
    if (held.use_count() == 1) {
        return change(const_cast<T&>(*held));
    }
    T copy = *held;
    if (!change(copy)) {
        return false;
    }
    held = std::make_shared<T>(std::move(copy));
    return true;
}

template <class F>
bool Document::editLayers(F&& change) {
    if (!changeList(current.layers, change)) {
        return false;
    }
    touch();
    return true;
}

// The art under root (root too) that marked(id) accepts, visited in pre-order; only marked art
// is entered. A container is left once it has met as many marked children as
// markedChildren(id) counts for it, so the art after its last marked child costs no walk.
template <class Marked, class MarkedChildren, class Visit>
void Document::walkMarked(ArtId root, Marked&& marked, MarkedChildren&& markedChildren,
                          Visit&& visit) const {
    if (!marked(root)) {
        return;
    }
    struct Level {
        ArtId next;       // the next child to look at
        std::size_t left; // marked children not met yet
    };
    visit(root);
    std::vector<Level> levels{{record(root)->firstChild, markedChildren(root)}};
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next == 0 || level.left == 0) {
            levels.pop_back();
            continue;
        }
        const ArtId at = level.next;
        level.next = record(at)->next;
        if (marked(at)) {
            --level.left;
            visit(at);
            levels.push_back({record(at)->firstChild, markedChildren(at)});
        }
    }
}

} // namespace host
