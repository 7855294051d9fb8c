#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

/// The kind of value the plug-in keeps under a preference key, as the kit's store holds it.
enum class PreferenceKind : std::uint8_t { Number = 0, Bool = 1, Text = 2 };

/// One key of the plug-in's preferences file and the kind of its value.
struct PreferenceKey {
    std::string_view key;
    PreferenceKind kind;
};

/// Every key that qvBasePrefs::readPrefs and qvPrefs::readPrefs create in the preferences file,
/// in byte order of the keys. The file also holds the store's own counters, which are no setting.
/// readPrefs names each key through this table, so a key it creates is in it with its kind; a
/// first run's file has exactly these keys and kinds (tests compare the two).
inline constexpr std::array<PreferenceKey, 39> kPreferenceKeys{{
    {"ambientIntensity", PreferenceKind::Number},
    {"autoConcatLines", PreferenceKind::Bool},
    {"autoVCheck", PreferenceKind::Bool},
    {"backLightIntensity", PreferenceKind::Number},
    {"compactProjPanel", PreferenceKind::Bool},
    {"copyArt", PreferenceKind::Bool},
    {"defaultWt", PreferenceKind::Number},
    {"extrudeApplyWt", PreferenceKind::Bool},
    {"extrudeBackFaces", PreferenceKind::Bool},
    {"extrudeDetailWt", PreferenceKind::Number},
    {"extrudeFillMode", PreferenceKind::Number},
    {"extrudeOutlineWt", PreferenceKind::Number},
    {"extrudeSeparateSegments", PreferenceKind::Bool},
    {"infoPanelMode", PreferenceKind::Number},
    {"lightIntensity", PreferenceKind::Number},
    {"lightTilt", PreferenceKind::Number},
    {"lightTurn", PreferenceKind::Number},
    {"projectionMenuData", PreferenceKind::Text},
    {"rotateEllipses", PreferenceKind::Bool},
    {"scaleRatio", PreferenceKind::Number},
    {"scaleUnits", PreferenceKind::Text},
    {"showLightOptions", PreferenceKind::Bool},
    {"snapDist", PreferenceKind::Number},
    {"stepDist", PreferenceKind::Number},
    {"stylizeProjection", PreferenceKind::Bool},
    {"useCADtoolsKyn", PreferenceKind::Bool},
    {"useCADtoolsScale", PreferenceKind::Bool},
    {"useClockwiseTurn", PreferenceKind::Bool},
    {"useDocDrawSettings", PreferenceKind::Bool},
    {"useDocLightSettings", PreferenceKind::Bool},
    {"useDraggingHotKeys", PreferenceKind::Bool},
    {"useHelpText", PreferenceKind::Bool},
    {"useHelpTextPanel", PreferenceKind::Bool},
    {"useMetricStrokes", PreferenceKind::Bool},
    {"useRefPts", PreferenceKind::Bool},
    {"useVariedWidth", PreferenceKind::Bool},
    {"useXhairCursor", PreferenceKind::Bool},
    {"vCheckDue", PreferenceKind::Text},
    {"vCheckFreq", PreferenceKind::Number},
}};

static_assert(std::adjacent_find(kPreferenceKeys.begin(), kPreferenceKeys.end(),
                                 [](const PreferenceKey& a, const PreferenceKey& b) {
                                     return a.key >= b.key;
                                 }) == kPreferenceKeys.end(),
              "the preference keys are unique and in byte order");

/// The kind the plug-in keeps under `key`; nullopt for a key it does not keep.
[[nodiscard]] constexpr std::optional<PreferenceKind>
preferenceKind(std::string_view key) noexcept {
    for (const PreferenceKey& entry : kPreferenceKeys) {
        if (entry.key == key) {
            return entry.kind;
        }
    }
    return std::nullopt;
}

} // namespace qv
