#pragma once

#include <cstdint>
#include <string_view>

namespace kyn {

/// The host preference (in section "Qv") that remembers the toolbox group of the Kyn Tool from
/// one start-up to the following post-start-up: a host tool number, 0 or absent for none.
inline constexpr std::string_view kToolboxPositionKey = "baseT";
/// "No toolbox group": as a 16-bit number it is the kit's code for a new group.
inline constexpr std::int32_t kNoToolboxPosition = -2;

/// The remembered host tool number, or kNoToolboxPosition when the read fails or gives 0.
[[nodiscard]] std::int32_t readToolboxPosition();
/// Remembers toolNumber.
void writeToolboxPosition(std::int32_t toolNumber);
/// Forgets the remembered number (writes 0).
void resetToolboxPosition();

} // namespace kyn
