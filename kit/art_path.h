#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/art.h"
#include "kit/artboard_seg_point.h"
#include "kit/bezier.h"
#include "kit/path_style.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace hdi::core {

/// The path of a path art (Art::path()). A path of n segment points has n - 1 curves when
/// open and n when closed; curve k runs from point k to point k + 1 (the closing curve back
/// to point 0). Every operation on art that is not a valid path does nothing and answers
/// false, 0 or an empty result.
class ArtPath {
public:
    ArtPath() noexcept = default;
    explicit ArtPath(Art pathArt) noexcept
        : art(pathArt) {}

    [[nodiscard]] bool closed() const;
    bool setClosed(bool closed);

    [[nodiscard]] std::size_t segPointCount() const;
    /// Adds points at the origin or drops points at the end.
    bool setSegPointCount(std::size_t count);
    /// Up to count points from start (fewer at the end of the path).
    [[nodiscard]] std::vector<ArtboardSegPoint> segPointsRange(std::size_t start,
                                                               std::size_t count) const;
    /// Up to count points from start, going round past the last point to the first, never
    /// more than the path holds: (0, 32000) reads a whole path.
    [[nodiscard]] std::vector<ArtboardSegPoint> segPointsRangeWrapped(std::size_t start,
                                                                      std::size_t count) const;
    /// Overwrites points from start, appending those past the end.
    bool setSegPoints(std::size_t start, std::span<const ArtboardSegPoint> points);
    /// Inserts points before index at; at == segPointCount() appends.
    bool insertSegPoints(std::size_t at, std::span<const ArtboardSegPoint> points);
    bool appendSegPoints(std::span<const ArtboardSegPoint> points);
    bool removeSegPoints(std::size_t start, std::size_t count);

    [[nodiscard]] std::size_t bezierCount() const;
    /// Keeps or makes n curves: n points when closed, n + 1 when open.
    bool setBezierCount(std::size_t n);
    /// Curve k; a point curve at the origin when there is no such curve.
    [[nodiscard]] Bezier bezier(std::size_t k) const;
    /// Removes count curves from curve start. A run at the start of an open path drops the
    /// points before curve start + count (the path then begins there); any other run drops
    /// the points after point start up to and including point start + count, so a run at the
    /// end trims the path and one in the middle joins point start to the next point left.
    bool removeBeziers(std::size_t start, std::size_t count);
    /// Writes points from the point that starts curve start; the same as setSegPoints.
    bool setBezierSegPoints(std::size_t start, std::span<const ArtboardSegPoint> points);
    /// Splits curve k at t (strictly between 0 and 1); the index of the new point.
    std::optional<std::size_t> splitSegment(std::size_t k, double t);

    /// Reverses the point order (each point's handles swap).
    bool reverse();
    /// Arc length, a deterministic function of the geometry.
    [[nodiscard]] double length() const;
    /// The first and last anchors.
    [[nodiscard]] std::optional<std::pair<ArtboardPoint, ArtboardPoint>> endPoints() const;
    /// Inside the path taken as closed (an odd number of crossings).
    [[nodiscard]] bool containsPoint(ArtboardPoint p) const;
    /// A circle or ellipse as the host draws them: four points, four curves whose midpoints
    /// agree on a centre within 1.0.
    [[nodiscard]] bool isFourCurveRound() const;

    /// Every point has selection code 7 (anchor and both handles).
    [[nodiscard]] bool allSegPointsSelected() const;
    /// The selection code of point i: 0 none, 7 the whole point.
    [[nodiscard]] std::uint8_t segPointSelection(std::size_t i) const;

    /// The style of the path, or of a compound path (the style its members are drawn with).
    [[nodiscard]] PathStyle style() const;
    /// The fill of style(), without converting the stroke: for callers that look at the fill
    /// of every object in a selection.
    [[nodiscard]] FillStyle fillStyle() const;
    bool setStyle(const PathStyle& style);
    bool setWinding(int winding);
    /// Makes point i the first of a closed path.
    bool setStartSegPoint(std::size_t i);

private:
    Art art;
};

} // namespace hdi::core
