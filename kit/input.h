#pragma once

#include "kit/view_geometry.h"

#include <cstdint>

namespace hdi::core {

/// Bits of currentModifierKeys().
inline constexpr std::uint32_t kShiftModifier = 1;
inline constexpr std::uint32_t kAltModifier = 2;
inline constexpr std::uint32_t kCtrlModifier = 4;

/// The modifier keys held now, as a bit set of the constants above.
[[nodiscard]] std::uint32_t currentModifierKeys() noexcept;

/// The mouse buttons held now: bit 1 for the primary button.
[[nodiscard]] std::uint32_t currentMouseButtons() noexcept;

/// The primary screen's size in pixels; zero without a host.
[[nodiscard]] Size mainScreenSize() noexcept;

} // namespace hdi::core
