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
    layerIndexStale = true;
    touch();
    return true;
}

} // namespace host
