#pragma once

namespace hdi::core {

/// An annotation colour: red, green, blue and opacity, each 0..1. == is exact.
struct Color {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double opacity = 1.0;

    constexpr bool operator==(const Color&) const noexcept = default;
};

} // namespace hdi::core
