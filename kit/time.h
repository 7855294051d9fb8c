#pragma once

namespace hdi::core {

/// A moment on the host's clock, in seconds. The difference of two moments is seconds.
class Time {
public:
    constexpr Time() noexcept = default;
    constexpr explicit Time(double secondsValue) noexcept
        : value(secondsValue) {}

    /// Now; whole seconds unless subSecond is set.
    [[nodiscard]] static Time current(bool subSecond) noexcept;

    [[nodiscard]] constexpr double seconds() const noexcept { return value; }
    [[nodiscard]] constexpr double operator-(Time earlier) const noexcept {
        return value - earlier.value;
    }
    constexpr bool operator==(const Time&) const noexcept = default;

private:
    double value = 0.0;
};

} // namespace hdi::core
