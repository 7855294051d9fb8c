#pragma once

#include <optional>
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

/// The on-page axis angles of a projection preset's id "<x>/<z>" (degrees; a negative x stands
/// for the view from below).
struct PresetAxes {
    double x = 0.0;
    double z = 0.0;
};

/// The id of a projection preset: minus the X axis angle and the Z axis angle, each with at
/// most 4 decimals and no trailing zeros, always with a point as the decimal separator.
[[nodiscard]] std::string projectionPresetId(double x, double z);

/// The axis angles of an id, "," read as a decimal point too. Nothing unless both are finite,
/// of one sign, none 0, each at most 88 in magnitude and the two adding up to at most 89: the
/// limits of the axis entry.
[[nodiscard]] std::optional<PresetAxes> projectionPresetAxes(std::string_view id);

/// Whether two ids name the same projection: their axis angles agree within 5e-5.
[[nodiscard]] bool sameProjectionPreset(std::string_view id, const PresetAxes& axes);

/// The Projection panel's presets from the projectionMenuData text: entries "<x>/<z>|<name>"
/// joined by tabs, each without one final carriage return. An entry without "|", or whose id
/// projectionPresetAxes refuses, is skipped, as is a repeated id; names are cleaned as
/// cleanPresetName does, and at most kMaxPresetCount entries are read.
[[nodiscard]] std::vector<PresetEntry> parseProjectionPresets(std::string_view text);

/// A document's preset list (auxPopMenuData, xformPopMenuData): lines "<name>\t<tag>" joined
/// by carriage returns; the name is the text, the tag the id. A line without a tab, with a tag
/// that does not read as a projection tag, or with a repeated tag is skipped.
[[nodiscard]] std::vector<PresetEntry> parseDocumentPresets(std::string_view text);

/// The stored forms of the two lists: entries "<id>|<name>" joined by tabs, and lines
/// "<name>\t<tag>" joined by carriage returns; names are cleaned first.
[[nodiscard]] std::string projectionPresetsText(const std::vector<PresetEntry>& entries);
[[nodiscard]] std::string documentPresetsText(const std::vector<PresetEntry>& entries);

} // namespace kyn
