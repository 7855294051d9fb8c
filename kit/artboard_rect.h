#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

namespace hdi::core {

/// A rectangle on the artboard; normalised, top is the smaller y. The default is the empty
/// rectangle at (0, 0).
struct ArtboardRect {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    constexpr bool operator==(const ArtboardRect&) const noexcept = default;
};

} // namespace hdi::core
