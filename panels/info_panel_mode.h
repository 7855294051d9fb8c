#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace kyn {

/// What the Information panel shows, chosen by its radios and kept in the infoPanelMode
/// setting under these numbers: Auto the plane the Measure tool measured on last, All every
/// plane's read-out in a grid, the others the summary of that one plane.
enum class InfoPanelMode : std::int32_t {
    Auto = 0,
    All = 1,
    Left = 2,
    Right = 3,
    Top = 4,
    Aux = 5,
    Ortho = 6,
};

inline constexpr std::size_t kInfoPanelModeCount = 7;

/// The mode of a stored number, or nothing outside 0 to 6.
[[nodiscard]] constexpr std::optional<InfoPanelMode>
infoPanelModeFromInt(std::int32_t mode) noexcept {
    if (mode < 0 || mode >= static_cast<std::int32_t>(kInfoPanelModeCount)) {
        return std::nullopt;
    }
    return static_cast<InfoPanelMode>(mode);
}

/// The number infoPanelMode holds for a mode.
[[nodiscard]] constexpr std::int32_t toInt(InfoPanelMode mode) noexcept {
    return static_cast<std::int32_t>(mode);
}

/// The place of a mode in tables by mode, such as the panel's radios: its number.
[[nodiscard]] constexpr std::size_t indexOf(InfoPanelMode mode) noexcept {
    return static_cast<std::size_t>(mode);
}

} // namespace kyn
