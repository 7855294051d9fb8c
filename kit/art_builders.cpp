/*
 * Builds line, rectangle, ellipse and circular-arc path art. Each builder computes artboard
 * segment points, with rectangle and ellipse points coming from host shape helpers. newPath then
 * creates the art, writes the points from index 0 and sets whether the path closes.
 */
#include "kit/art_builders.h"

#include "host/shapes.h"
#include "kit/art_path.h"
#include "kit/host_values_p.h"

#include <array>
#include <cmath>
#include <vector>

namespace hdi::core {

namespace {

// A new path holding points, placed above prep or on top of the current layer.
Art newPath(std::span<const ArtboardSegPoint> points, bool closed, const Art& prep) {
    // An empty prep puts the path on top inside the current layer; otherwise the path goes
    // directly above prep.
    Art art = prep.isEmpty() ? Art::Art_new(ArtType::Path, PaintOrder::InsideOnTop)
                             : Art::Art_new(ArtType::Path, PaintOrder::Above, prep);
    // When the host refuses to create the art, this empty Art is what every builder answers.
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

std::array<ArtboardSegPoint, 4> fromHostPoints(const std::array<host::SegPoint, 4>& points) {
    std::array<ArtboardSegPoint, 4> out;
    for (std::size_t i = 0; i < points.size(); ++i) {
        out[i] = internal::fromHost(points[i]);
    }
    return out;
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
    const auto corners = host::rectanglePoints(internal::toHost(rect));
    return newPath(fromHostPoints(corners), true, prep);
}

Art newRectArt(ArtboardPoint origin, double width, double height) {
    return newRectArt(ArtboardRect::fromOriginSize(origin, width, height));
}

Art newEllipseArt(ArtboardPoint center, double width, double height, bool /*option*/,
                  const Art& prep) {
    const auto points = host::ellipsePoints(internal::toHost(center), width, height);
    return newPath(fromHostPoints(points), true, prep);
}

Art newArcArt(ArtboardPoint center, ArtboardPoint from, ArtboardPoint to) {
    const double radius = center.distanceTo(from);
    // The negated test rejects a NaN radius as well as zero.
    if (!(radius > 0.0)) {
        return {};
    }
    const Angle start = center.angleTo(from);
    double sweep = (center.angleTo(to) - start).normalized().asDegrees();
    // A zero sweep means `to` lies along `from`, and `to` at the centre has no direction; both
    // cases draw a whole turn.
    if (sweep == 0.0 || to == center) {
        sweep = 360.0;
    }
    // Each curve spans at most 90 degrees. A 135-degree sweep gives 2 pieces of 67.5 degrees; a
    // whole turn gives 4 pieces of 90, with handles of about 0.552 r.
    const int pieces = static_cast<int>(std::ceil(sweep / 90.0));
    const Angle step = Angle::fromDegrees(sweep / pieces);
    // A circular arc of angle s as one cubic has handles of length r * 4/3 * tan(s / 4).
    const double handle = radius * 4.0 / 3.0 * std::tan(step.asRadians() / 4.0);
    const Angle quarter = Angle::fromDegrees(90.0);
    std::vector<ArtboardSegPoint> points;
    points.reserve(static_cast<std::size_t>(pieces) + 1);
    for (int i = 0; i <= pieces; ++i) {
        const Angle a = start + step * static_cast<double>(i);
        // The first anchor is `from` itself rather than recomputed, so the arc starts exactly
        // there.
        const ArtboardPoint p = i == 0 ? from : center.movedPolar(radius, a);
        ArtboardSegPoint s{p, p, p, false};
        // Handles lie along the tangent, 90 degrees either side of the radius direction. The first
        // point keeps no in handle and the last no out handle.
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
