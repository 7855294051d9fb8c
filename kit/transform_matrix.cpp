/*
 * Builds rotation matrices and the append steps, each composing a new step after those already in
 * the matrix.
 */
#include "kit/transform_matrix.h"

#include <cmath>

namespace hdi::core {

TransformMatrix TransformMatrix::rotation(Angle angle) noexcept {
    const double cs = std::cos(angle.asRadians());
    const double sn = std::sin(angle.asRadians());
    return {cs, -sn, sn, cs, 0.0, 0.0};
}

void TransformMatrix::appendTranslate(double dx, double dy) noexcept {
    // Adding to tx and ty equals multiplying by translation(dx, dy), whose linear part is the
    // identity.
    tx += dx;
    ty += dy;
}

void TransformMatrix::appendRotate(Angle angle) noexcept {
    *this = *this * rotation(angle);
}

void TransformMatrix::appendScale(double sx, double sy) noexcept {
    *this = *this * scaling(sx, sy);
}

} // namespace hdi::core
