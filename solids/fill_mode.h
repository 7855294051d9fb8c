#pragma once

#include <cstdint>
#include <optional>

namespace kyn {

/// How extruded faces and styled projected art are filled. The numbers are the ones the
/// extrudeFillMode setting holds, as a preference, a document key and a qvGlobals field.
enum class FillMode : std::int32_t {
    None = 0,
    White = 1,
    ObjectColor = 2,
    ShadedObjectColor = 3,
};

/// The mode of a stored number, or nothing outside 0 to 3.
[[nodiscard]] constexpr std::optional<FillMode> fillModeFromInt(std::int32_t mode) noexcept {
    if (mode < static_cast<std::int32_t>(FillMode::None) ||
        mode > static_cast<std::int32_t>(FillMode::ShadedObjectColor)) {
        return std::nullopt;
    }
    return static_cast<FillMode>(mode);
}

/// The number extrudeFillMode holds for a mode.
[[nodiscard]] constexpr std::int32_t toInt(FillMode mode) noexcept {
    return static_cast<std::int32_t>(mode);
}

} // namespace kyn
