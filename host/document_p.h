#pragma once

// Record editing shared by the files that define Document's members.

#include "host/document.h"

namespace host {

template <class F>
bool Document::editRecord(ArtHandle art, F&& change) {
    const ArtRecord* r = record(art);
    if (!r) {
        return false;
    }
    ArtRecord copy = *r;
    change(copy);
    store(art.id, std::move(copy));
    return true;
}

template <class F>
bool Document::editLayers(F&& change) {
    std::vector<Layer> layers = *current.layers;
    if (!change(layers)) {
        return false;
    }
    current.layers = std::make_shared<const std::vector<Layer>>(std::move(layers));
    touch();
    return true;
}

} // namespace host
