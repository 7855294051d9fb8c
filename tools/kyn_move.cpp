/*
 * Converts a page offset dragged in one of the four reference views into a displacement along the
 * projection's three axes, and back. For hit views 1 to 4, pageOffsetInView undoes
 * displacementInView. axonometricTarget places a displacement in the axonometric view by moving
 * along each axis in turn by its scaled component.
 */
#include "tools/kyn_move.h"

namespace kyn {

std::optional<AxisDisplacement> displacementInView(std::int32_t hitView,
                                                   hdi::core::ArtboardPoint offset) {
    const double dx = offset.x;
    const double dy = offset.y;
    switch (hitView) {
    case 1:
        // For example, offset (10, 5) gives x 10 and z -5, because artboard y grows down.
        return AxisDisplacement{dx, 0.0, -dy};
    case 2:
        return AxisDisplacement{dy, 0.0, dx};
    case 3:
        return AxisDisplacement{dx, dy, 0.0};
    case 4:
        return AxisDisplacement{0.0, dy, dx};
    default:
        return std::nullopt;
    }
}

hdi::core::ArtboardPoint pageOffsetInView(std::int32_t hitView, AxisDisplacement d) {
    switch (hitView) {
    case 1:
        return {d.x, -d.z};
    case 2:
        return {d.z, d.x};
    case 3:
        return {d.x, d.y};
    case 4:
        return {d.z, d.y};
    default:
        return {0.0, 0.0};
    }
}

hdi::core::ArtboardPoint axonometricTarget(hdi::core::ArtboardPoint from, AxisDisplacement d,
                                           const ProjectionRecord& p) {
    return from.movedPolar(d.x * p.xScaler, p.xAxisAngle)
        .movedPolar(d.y * p.yScaler, p.yAxisAngle)
        .movedPolar(d.z * p.zScaler, p.zAxisAngle);
}

} // namespace kyn
