#pragma once

#include "host/style.h"

#include <optional>
#include <string>
#include <vector>

namespace host {

/// One swatch: a colour (a gradient swatch holds a gradient reference) and an optional name.
struct Swatch {
    std::optional<std::string> name;
    Color color;

    bool operator==(const Swatch&) const = default;
};

/// A named group of swatches in the document's swatch list.
struct SwatchGroup {
    std::string name;
    std::vector<Swatch> swatches;

    bool operator==(const SwatchGroup&) const = default;
};

} // namespace host
