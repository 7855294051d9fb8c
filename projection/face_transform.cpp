#include "projection/face_transform.h"

#include "projection/degree_trig.h"
#include "projection/unset_point.h"

#include <algorithm>
#include <cmath>

namespace kyn {

namespace {

using hdi::core::Angle;
using hdi::core::ArtboardPoint;

constexpr double kQuarterTurn = 90.0;

// One step back towards the range, not a loop: the table's sums stay within two turns.
double wrapOnce(double degrees) noexcept {
    if (degrees > kFullTurn) {
        return degrees - kFullTurn;
    }
    if (degrees < -kFullTurn) {
        return degrees + kFullTurn;
    }
    return degrees;
}

} // namespace

std::optional<FaceTransform> faceTransform(const ProjectionRecord& record, FaceCode face,
                                           EdgeOn edgeOn) noexcept {
    const double spin = record.pageSpin;
    const double yAz = record.yAzimuth;
    const double sinY = sinDeg(record.yInclination);
    const double sinZ = sinDeg(record.zInclination);
    const double sinX = sinDeg(record.xInclination);

    // A flatten divides by the sine of its plane's inclination; 0 means the plane is edge-on.
    double edgeSine = 1.0;
    FaceTransform t;
    switch (face) {
    case FaceCode::FlattenTopLeft:
        t = {-spin, 1.0, cscDeg(record.yInclination), kQuarterTurn - yAz};
        edgeSine = sinY;
        break;
    case FaceCode::FlattenTopRight:
        t = {-spin, 1.0, cscDeg(record.yInclination), -yAz};
        edgeSine = sinY;
        break;
    case FaceCode::FlattenLeft:
        t = {-record.zDirection - spin, cscDeg(record.zInclination), 1.0,
             kQuarterTurn - record.zAzimuth};
        edgeSine = sinZ;
        break;
    case FaceCode::FlattenRight:
        t = {-record.xDirection - spin, cscDeg(record.xInclination), 1.0, -record.xAzimuth};
        edgeSine = sinX;
        break;
    // The bottom flattens undo projections 11 and 12 exactly, whatever the turn.
    case FaceCode::FlattenBottomLeft:
        t = {-spin, 1.0, std::fabs(cscDeg(record.yInclination)), yAz - kQuarterTurn};
        edgeSine = sinY;
        break;
    case FaceCode::FlattenBottomRight:
        t = {-spin, 1.0, std::fabs(cscDeg(record.yInclination)), yAz};
        edgeSine = sinY;
        break;
    case FaceCode::ProjectTopLeft:
        t = {yAz - kQuarterTurn, 1.0, sinY, spin};
        break;
    case FaceCode::ProjectTopRight:
        t = {yAz, 1.0, sinY, spin};
        break;
    case FaceCode::ProjectLeft:
        t = {record.zAzimuth - kQuarterTurn, sinZ, 1.0, record.zDirection + spin};
        break;
    case FaceCode::ProjectRight:
        t = {record.xAzimuth, sinX, 1.0, record.xDirection + spin};
        break;
    case FaceCode::ProjectBottomLeft:
        t = {kQuarterTurn - yAz, 1.0, std::fabs(sinY), spin};
        break;
    case FaceCode::ProjectBottomRight:
        t = {-yAz, 1.0, std::fabs(sinY), spin};
        break;
    default:
        return std::nullopt;
    }
    if (edgeSine == 0.0 && edgeOn == EdgeOn::Refuse) {
        return std::nullopt;
    }
    t.angle1 = wrapOnce(t.angle1);
    t.angle2 = wrapOnce(t.angle2);
    return t;
}

FaceMap faceMap(const FaceTransform& t, ArtboardPoint pivot, ArtboardPoint shift) noexcept {
    return faceMapAbout(faceMapAtOrigin(t), pivot, shift);
}

FaceMap faceMapAtOrigin(const FaceTransform& t) noexcept {
    // L = Rot(a2) * Scale(sx, sy) * Rot(a1), with Rot(a) = [[c, s], [-s, c]].
    const double c1 = cosDeg(t.angle1);
    const double s1 = sinDeg(t.angle1);
    const double c2 = cosDeg(t.angle2);
    const double s2 = sinDeg(t.angle2);
    // Scale * Rot(a1)
    const double m00 = t.scaleX * c1;
    const double m01 = t.scaleX * s1;
    const double m10 = -t.scaleY * s1;
    const double m11 = t.scaleY * c1;

    FaceMap map;
    map.xx = c2 * m00 + s2 * m10;
    map.xy = c2 * m01 + s2 * m11;
    map.yx = -s2 * m00 + c2 * m10;
    map.yy = -s2 * m01 + c2 * m11;
    return map;
}

FaceMap faceMapAbout(const FaceMap& atOrigin, ArtboardPoint pivot, ArtboardPoint shift) noexcept {
    FaceMap map = atOrigin;
    // p' = pivot + L (p - pivot) + shift = L p + (pivot - L pivot + shift)
    map.tx = pivot.x - (map.xx * pivot.x + map.xy * pivot.y) + shift.x;
    map.ty = pivot.y - (map.yx * pivot.x + map.yy * pivot.y) + shift.y;
    return map;
}

FacePivot commonPointPivot(FaceCode face, ArtboardPoint reference, bool useRefPts,
                           std::span<const ArtboardPoint, kViewCount> commonPoints) noexcept {
    FacePivot result{reference, {}};
    if (!useRefPts) {
        return result;
    }
    const std::optional<ViewIndex> flatView = flatViewOf(face);
    if (!flatView || *flatView == ViewIndex::Axonometric) {
        return result;
    }
    const ArtboardPoint axonometric =
        commonPoints[static_cast<std::size_t>(ViewIndex::Axonometric)];
    const ArtboardPoint flat = commonPoints[static_cast<std::size_t>(*flatView)];
    // A projection leaves the flat view for the axonometric one; a flatten goes the other way.
    const ArtboardPoint from = isProjectFace(face) ? flat : axonometric;
    const ArtboardPoint to = isProjectFace(face) ? axonometric : flat;
    if (!isUnset(from)) {
        result.pivot = from;
    }
    if (!isUnset(to)) {
        result.shift = to - result.pivot;
    }
    return result;
}

std::optional<ArtboardPoint> projectPoint(ArtboardPoint p, ArtboardPoint r, FaceCode face,
                                          const ProjectionRecord& record) noexcept {
    const std::optional<FaceTransform> t = faceTransform(record, face);
    if (!t) {
        return std::nullopt;
    }
    return faceMap(*t, r).apply(p);
}

void mapSegPoints(std::span<hdi::core::ArtboardSegPoint> points, const FaceMap& map) noexcept {
    for (hdi::core::ArtboardSegPoint& s : points) {
        s.p = map.apply(s.p);
        s.in = map.apply(s.in);
        s.out = map.apply(s.out);
    }
}

bool flattenAllowed(const ProjectionRecord& record, FaceCode face) noexcept {
    // Degrees: a face seen within a degree of edge-on is not flattened.
    constexpr double kMinFlattenTurn = 1.0;
    constexpr double kMaxFlattenTurn = 89.0;
    constexpr double kMinFlattenTilt = 1.0;

    if (!isFlattenFace(face)) {
        return true;
    }
    bool inRange = false;
    if (face == FaceCode::FlattenLeft || face == FaceCode::FlattenRight) {
        inRange = record.turn >= kMinFlattenTurn && record.turn <= kMaxFlattenTurn &&
                  record.tilt <= kMaxTilt;
    } else {
        const double tilt = std::fabs(record.tilt);
        inRange = tilt >= kMinFlattenTilt && tilt <= kMaxTilt;
    }
    return inRange && faceTransform(record, face).has_value();
}

std::optional<double> ellipsePreTurn(const ProjectionRecord& record, FaceCode face) noexcept {
    // Turning by minus the face's first turn lines the circle's anchors up with the page axes
    // before the scale, which then stretches along them: the anchors stay on the ellipse's axes.
    const double yAz = record.baseYAzimuth;
    switch (face) {
    case FaceCode::ProjectTopLeft:
        return kQuarterTurn - yAz;
    case FaceCode::ProjectTopRight:
        return -yAz;
    case FaceCode::ProjectLeft:
        return kQuarterTurn - record.baseZAzimuth;
    case FaceCode::ProjectRight:
        return -record.baseXAzimuth;
    case FaceCode::ProjectBottomLeft:
        return yAz - kQuarterTurn;
    case FaceCode::ProjectBottomRight:
        return yAz;
    default:
        return std::nullopt;
    }
}

bool isCircle(std::span<const hdi::core::ArtboardSegPoint> points) noexcept {
    if (points.size() < 4) {
        return false;
    }
    // Opposite anchors of a four-curve ellipse end conjugate semi-diameters u and v. Its
    // semi-axes a >= b satisfy a^2 + b^2 = |u|^2 + |v|^2 and a*b = |u x v|, so
    //   (a - b)^2 = |u|^2 + |v|^2 - 2 |u x v|,   width - height = 2 (a - b).
    const ArtboardPoint u = (points[0].p - points[2].p) * 0.5;
    const ArtboardPoint v = (points[1].p - points[3].p) * 0.5;
    const double squares = u.x * u.x + u.y * u.y + v.x * v.x + v.y * v.y;
    const double cross = std::fabs(u.x * v.y - u.y * v.x);
    const double axesApart = std::sqrt(std::max(0.0, squares - 2.0 * cross));
    return 2.0 * axesApart <= kCircleTolerance;
}

std::optional<Angle>
ellipseLevelingTurn(std::span<const hdi::core::ArtboardSegPoint> points) noexcept {
    if (points.size() < 3) {
        return std::nullopt;
    }
    return -points[2].p.angleTo(points[0].p);
}

} // namespace kyn
