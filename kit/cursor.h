#pragma once

#include <array>
#include <cstdint>

namespace hdi::core {

/// A mouse cursor: one of the kit's built-in cursors by code, or a cursor made of three image
/// ids (the normal image and two larger variants) with a hot spot. apply() makes it the
/// current cursor. A default-made cursor is empty and applies nothing.
class Cursor {
public:
    Cursor() = default;
    explicit Cursor(std::int32_t builtinCode) noexcept;
    Cursor(std::int32_t normalImage, std::int32_t largerImage, std::int32_t largestImage,
           std::int32_t hotSpotX, std::int32_t hotSpotY) noexcept;

    void apply() const;
    [[nodiscard]] bool isEmpty() const noexcept { return code == 0 && images[0] == 0; }

    [[nodiscard]] std::int32_t builtinCode() const noexcept { return code; }
    [[nodiscard]] const std::array<std::int32_t, 3>& imageIds() const noexcept { return images; }

private:
    std::int32_t code = 0;
    std::array<std::int32_t, 3> images{};
    std::int32_t hotX = 0;
    std::int32_t hotY = 0;
};

} // namespace hdi::core
