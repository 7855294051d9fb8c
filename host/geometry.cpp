/*
 * Builds counter-clockwise rotation maps and inverts affine maps, refusing maps that cannot be
 * inverted.
 */
#include "host/geometry.h"

namespace host {

Affine Affine::rotation(double radians) noexcept {
    const double cs = std::cos(radians);
    const double sn = std::sin(radians);
    return {cs, -sn, sn, cs, 0.0, 0.0};
}

std::optional<Affine> Affine::inverse() const noexcept {
    const double det = determinant();
    // A zero or non-finite determinant has no usable inverse, so the result is absent rather than
    // infinite.
    if (det == 0.0 || !std::isfinite(det)) {
        return std::nullopt;
    }
    const double ia = d / det;
    const double ib = -b / det;
    const double ic = -c / det;
    const double id = a / det;
    return Affine{ia, ib, ic, id, -(e * ia + f * ic), -(e * ib + f * id)};
}

} // namespace host
