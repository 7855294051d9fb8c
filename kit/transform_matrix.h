#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/angle.h"
#include "kit/artboard_point.h"

namespace hdi::core {

/// An affine transformation of the artboard. Points are row vectors multiplied on the left:
///
///                         | a  b  0 |
///   [x' y' 1] = [x y 1] * | c  d  0 |     x' = a*x + c*y + tx
///                         | tx ty 1 |     y' = b*x + d*y + ty
///
/// so in a product m * n, m applies first and n after it. The append operations add a step
/// that applies after the steps already in the matrix (this = this * step). Rotation turns
/// counter-clockwise on screen, as ArtboardPoint::rotated does:
///   rotate(a) = | cos a  -sin a |
///               | sin a   cos a |
/// The default is the identity.
struct TransformMatrix {
    double a = 1.0;
    double b = 0.0;
    double c = 0.0;
    double d = 1.0;
    double tx = 0.0;
    double ty = 0.0;

    [[nodiscard]] static constexpr TransformMatrix identity() noexcept { return {}; }
    [[nodiscard]] static constexpr TransformMatrix translation(double dx, double dy) noexcept {
        return {1.0, 0.0, 0.0, 1.0, dx, dy};
    }
    [[nodiscard]] static constexpr TransformMatrix scaling(double sx, double sy) noexcept {
        return {sx, 0.0, 0.0, sy, 0.0, 0.0};
    }
    /// Rotation by angle about the artboard origin.
    [[nodiscard]] static TransformMatrix rotation(Angle angle) noexcept;

    constexpr void setIdentity() noexcept { *this = identity(); }
    /// Then move by (dx, dy).
    void appendTranslate(double dx, double dy) noexcept;
    /// Then turn about the artboard origin.
    void appendRotate(Angle angle) noexcept;
    /// Then scale about the artboard origin.
    void appendScale(double sx, double sy) noexcept;

    /// The image of p.
    [[nodiscard]] constexpr ArtboardPoint apply(ArtboardPoint p) const noexcept {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }

    /// This transformation followed by n.
    [[nodiscard]] constexpr TransformMatrix operator*(const TransformMatrix& n) const noexcept {
        return {a * n.a + b * n.c, a * n.b + b * n.d,          c * n.a + d * n.c,
                c * n.b + d * n.d, tx * n.a + ty * n.c + n.tx, tx * n.b + ty * n.d + n.ty};
    }
    constexpr bool operator==(const TransformMatrix&) const noexcept = default;
};

} // namespace hdi::core
