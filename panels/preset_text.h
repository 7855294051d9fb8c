#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kyn {

/// One preset of a popup menu: the id it is found by and the text the user sees.
struct PresetEntry {
    std::string id;
    std::string text;
    bool operator==(const PresetEntry&) const = default;
};

/// The Projection panel's presets from the projectionMenuData text: entries "<x>/<z>|<name>"
/// joined by tabs, each without one final carriage return. An entry without "|", with an
/// empty id, or whose id is not two finite numbers "x/z" is skipped, as is a repeated id.
[[nodiscard]] std::vector<PresetEntry> parseProjectionPresets(std::string_view text);

/// A document's preset list (auxPopMenuData, xformPopMenuData): lines "<name>\t<tag>" joined
/// by carriage returns; the name is the text, the tag the id. A line without a tab, with an
/// empty tag or a repeated tag is skipped.
[[nodiscard]] std::vector<PresetEntry> parseDocumentPresets(std::string_view text);

} // namespace kyn
