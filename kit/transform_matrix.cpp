#include "kit/transform_matrix.h"

#include <cmath>

namespace hdi::core {

TransformMatrix TransformMatrix::rotation(Angle angle) noexcept {
    const double cs = std::cos(angle.asRadians());
    const double sn = std::sin(angle.asRadians());
    return {cs, -sn, sn, cs, 0.0, 0.0};
}

void TransformMatrix::appendTranslate(double dx, double dy) noexcept {
    tx += dx;
    ty += dy;
}

void TransformMatrix::appendRotate(Angle angle) noexcept {
    *this = *this * rotation(angle);
}

void TransformMatrix::appendScale(double sx, double sy) noexcept {
    *this = *this * scaling(sx, sy);
}

std::optional<TransformMatrix> TransformMatrix::inverse() const noexcept {
    const double det = a * d - b * c;
    if (det == 0.0 || !std::isfinite(det)) {
        return std::nullopt;
    }
    const TransformMatrix inv{
        d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    if (!std::isfinite(inv.a) || !std::isfinite(inv.b) || !std::isfinite(inv.c) ||
        !std::isfinite(inv.d) || !std::isfinite(inv.tx) || !std::isfinite(inv.ty)) {
        return std::nullopt;
    }
    return inv;
}

} // namespace hdi::core
