#pragma once

namespace hdi::core {

/// The host's record of a tool hit test. Copyable; a default-made record is empty (no hit).
class HitData {
public:
    constexpr HitData() noexcept = default;

    [[nodiscard]] constexpr bool isEmpty() const noexcept { return !hit; }
    [[nodiscard]] constexpr bool isHit() const noexcept { return hit; }
    constexpr bool operator==(const HitData&) const noexcept = default;

private:
    bool hit = false;
};

} // namespace hdi::core
