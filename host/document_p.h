#pragma once

// Record editing shared by the files that define Document's members.

#include "host/document.h"

#include <algorithm>
#include <cstdint>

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

template <class F>
bool Document::editLayers(F&& change) {
    // A list no snapshot shares is changed where it stands (lists are made non-const), so
    // that a run of changes, as opening a file makes, does not copy it each time.
    if (current.layers.use_count() == 1) {
        if (!change(const_cast<std::vector<Layer>&>(*current.layers))) {
            return false;
        }
    } else {
        std::vector<Layer> layers = *current.layers;
        if (!change(layers)) {
            return false;
        }
        current.layers = std::make_shared<std::vector<Layer>>(std::move(layers));
    }
    layerIndexStale = true;
    touch();
    return true;
}

} // namespace host
