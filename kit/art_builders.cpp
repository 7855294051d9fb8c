#include "kit/art_builders.h"

#include "kit/art_path.h"

#include <array>
#include <cmath>
#include <vector>

namespace hdi::core {

namespace {

// A new path holding points, placed above prep or on top of the current layer.
Art newPath(std::span<const ArtboardSegPoint> points, bool closed, const Art& prep) {
    Art art = prep.isEmpty() ? Art::Art_new(ArtType::Path, PaintOrder::InsideOnTop)
                             : Art::Art_new(ArtType::Path, PaintOrder::Above, prep);
    if (art.isEmpty()) {
        return art;
    }
    ArtPath path = art.path();
    path.setSegPoints(0, points);
    path.setClosed(closed);
    return art;
}

ArtboardSegPoint corner(ArtboardPoint p) {
    return {p, p, p, true};
}

} // namespace

Art newLineArtObject(ArtboardPoint p1, ArtboardPoint p2, const Art& prep) {
    const std::array points{corner(p1), corner(p2)};
    return newPath(points, false, prep);
}

Art newLineArt(ArtboardPoint p1, ArtboardPoint p2) {
    return newLineArtObject(p1, p2);
}

Art newRectArt(const ArtboardRect& rect, const Art& prep) {
    const ArtboardRect r = rect.normalized();
    const std::array points{corner({r.left(), r.top()}), corner({r.right(), r.top()}),
                            corner({r.right(), r.bottom()}), corner({r.left(), r.bottom()})};
    return newPath(points, true, prep);
}

Art newRectArt(ArtboardPoint origin, double width, double height) {
    return newRectArt(ArtboardRect::fromOriginSize(origin, width, height));
}

Art newEllipseArt(ArtboardPoint center, double width, double height, bool /*option*/,
                  const Art& prep) {
    const double rx = width / 2.0;
    const double ry = height / 2.0;
    const double hx = rx * kCircleKappa;
    const double hy = ry * kCircleKappa;
    const double cx = center.x;
    const double cy = center.y;
    // Right, top, left, bottom: counter-clockwise on screen, where top is the smaller y.
    const std::array points{
        ArtboardSegPoint{{cx + rx, cy}, {cx + rx, cy + hy}, {cx + rx, cy - hy}, false},
        ArtboardSegPoint{{cx, cy - ry}, {cx + hx, cy - ry}, {cx - hx, cy - ry}, false},
        ArtboardSegPoint{{cx - rx, cy}, {cx - rx, cy - hy}, {cx - rx, cy + hy}, false},
        ArtboardSegPoint{{cx, cy + ry}, {cx - hx, cy + ry}, {cx + hx, cy + ry}, false},
    };
    return newPath(points, true, prep);
}

Art newArcArt(ArtboardPoint center, ArtboardPoint from, ArtboardPoint to) {
    const double radius = center.distanceTo(from);
    if (!(radius > 0.0)) {
        return {};
    }
    const Angle start = center.angleTo(from);
    double sweep = (center.angleTo(to) - start).normalized().asDegrees();
    if (sweep == 0.0 || to == center) {
        sweep = 360.0;
    }
    const int pieces = static_cast<int>(std::ceil(sweep / 90.0));
    const Angle step = Angle::fromDegrees(sweep / pieces);
    // A circular arc of angle s as one cubic has handles of length r * 4/3 * tan(s / 4).
    const double handle = radius * 4.0 / 3.0 * std::tan(step.asRadians() / 4.0);
    const Angle quarter = Angle::fromDegrees(90.0);
    std::vector<ArtboardSegPoint> points;
    points.reserve(static_cast<std::size_t>(pieces) + 1);
    for (int i = 0; i <= pieces; ++i) {
        const Angle a = start + step * static_cast<double>(i);
        const ArtboardPoint p = i == 0 ? from : center.movedPolar(radius, a);
        ArtboardSegPoint s{p, p, p, false};
        if (i > 0) {
            s.in = p.movedPolar(handle, a - quarter);
        }
        if (i < pieces) {
            s.out = p.movedPolar(handle, a + quarter);
        }
        points.push_back(s);
    }
    return newPath(points, false, Art());
}

} // namespace hdi::core
