/*
 * Builds the screen markers for one axis of a transformation: a line through the anchor along the
 * axis and, unless the axis is nearly edge-on, a four-curve ellipse for its circle of rotation.
 * objectMarkers reads the axis's inclination, scaler and direction from the projection record.
 * ellipseAt then scales a unit Bezier circle, turns it with turnedAboutOrigin and moves it onto
 * the anchor. Only slot axis - 1 of the result is filled.
 */
#include "projection/object_markers.h"

#include "projection/degree_trig.h"

#include "kit/angle.h"

#include <cmath>

namespace kyn {

namespace {

using hdi::core::Angle;
using hdi::core::Point;
using hdi::core::SegPoint;

// The usual four-curve circle constant.
constexpr double kKappa = 0.5522847498307935;

// A view point turned by a about the origin, counter-clockwise on screen (y down).
Point turnedAboutOrigin(Point p, Angle a) {
    // With y down, this turns counter-clockwise on screen: (1, 0) turned by 90 degrees gives (0,
    // -1), which points up.
    const double c = std::cos(a.asRadians());
    const double s = std::sin(a.asRadians());
    return {p.x * c + p.y * s, -p.x * s + p.y * c};
}

// The unit circle from (0, 1) round through (1, 0), (0, -1) and (-1, 0) back to (0, 1), scaled
// by (sx, sy), turned by a and moved to centre.
std::vector<SegPoint> ellipseAt(Point centre, double sx, double sy, Angle a) {
    const SegPoint unit[] = {
        {{0, 1}, {-kKappa, 1}, {kKappa, 1}, false},
        {{1, 0}, {1, kKappa}, {1, -kKappa}, false},
        {{0, -1}, {kKappa, -1}, {-kKappa, -1}, false},
        {{-1, 0}, {-1, -kKappa}, {-1, kKappa}, false},
        {{0, 1}, {-kKappa, 1}, {kKappa, 1}, false},
    };
    // Scaling comes before turning, so sx lies along direction a and sy across it.
    const auto place = [&](Point p) {
        const Point t = turnedAboutOrigin({p.x * sx, p.y * sy}, a);
        return Point{t.x + centre.x, t.y + centre.y};
    };
    std::vector<SegPoint> out;
    for (const SegPoint& s : unit) {
        out.push_back({place(s.p), place(s.in), place(s.out), false});
    }
    return out;
}

} // namespace

void ObjectMarkers::clear() noexcept {
    for (auto& line : lines) {
        line.clear();
    }
    for (auto& ellipse : ellipses) {
        ellipse.clear();
    }
}

ObjectMarkers objectMarkers(const ProjectionRecord& projection, std::int32_t axis, Point v,
                            double size) {
    ObjectMarkers out;
    double inclination = 0.0;
    double scaler = 0.0;
    Angle direction;
    switch (axis) {
    case 1:
        inclination = projection.xInclination;
        scaler = projection.xScaler;
        direction = projection.xAxisAngle;
        break;
    case 2:
        inclination = projection.yInclination;
        scaler = projection.yScaler;
        direction = projection.yAxisAngle + Angle::fromDegrees(180.0);
        break;
    case 3:
        inclination = projection.zInclination;
        scaler = projection.zScaler;
        direction = projection.zAxisAngle;
        break;
    default:
        return out;
    }
    const auto i = static_cast<std::size_t>(axis - 1);
    // With size 108 and inclination 30, the ellipse reaches 54 along the line and 108 across it.
    if (std::fabs(inclination) > kEdgeOnInclination) {
        out.ellipses[i] = ellipseAt(v, sinDeg(inclination) * size, size, direction);
    }
    const Point e = v.movedPolar(size * scaler, direction);
    // t mirrors e through v. With v (100, 100), size 108, scaler 1 and direction 0, e is (208,
    // 100) and t is (-8, 100).
    const Point t{2.0 * v.x - e.x, 2.0 * v.y - e.y};
    out.lines[i] = {t, v, e};
    return out;
}

} // namespace kyn
