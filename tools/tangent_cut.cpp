/*
 * Pure helpers for the tangent line tool, with no state and no document access. They split a path
 * parameter into a curve and t, snap t near a curve's ends, fold direction differences into line
 * and heading tests, build the start and end-tangency markers for the annotator, and copy a run of
 * anchors out of a path with the outer handles retracted.
 */
#include "tools/tangent_cut.h"

#include <cmath>

namespace kyn {

namespace {

constexpr hdi::core::Color kBlue{0.0, 0.0, 1.0, 1.0};
constexpr hdi::core::Color kRed{1.0, 0.0, 0.0, 1.0};

constexpr double kEndTangencyDegrees = 10.0;
constexpr double kEndTouchDegrees = 1.0;
constexpr double kEndDotSize = 6.0;
constexpr double kStartCircleSize = 10.0;
constexpr double kStartSquareSize = 12.0;

} // namespace

// For example, 2.25 gives curve 2 with t 0.25, while 2.0 gives curve 1 with t 1.0; 0, negatives,
// NaN and infinities give curve 0 with t 0.
CurveParameter curveParameterOf(double p) noexcept {
    if (!std::isfinite(p) || p <= 0.0) {
        return {};
    }
    double whole = 0.0;
    const double t = std::modf(p, &whole);
    const auto k = static_cast<std::size_t>(whole);
    if (t == 0.0 && k > 0) {
        return {k - 1, 1.0};
    }
    return {k, t};
}

double snappedParameter(double t) noexcept {
    if (t > 0.9999) {
        return 1.0;
    }
    if (t < 0.0001) {
        return 0.0;
    }
    return t;
}

double lineAngleDegrees(hdi::core::Angle a, hdi::core::Angle b) noexcept {
    // For example, 170 and 10 degrees differ by 160, which folds to 20.
    double d = std::fmod(std::abs(a.asDegrees() - b.asDegrees()), 180.0);
    if (d > 90.0) {
        d = 180.0 - d;
    }
    return d;
}

bool turnedAround(hdi::core::Angle a, hdi::core::Angle b) noexcept {
    // A difference of 270 folds to 90, which does not count as turned.
    double d = std::fmod(std::abs(a.asDegrees() - b.asDegrees()), 360.0);
    if (d > 180.0) {
        d = 360.0 - d;
    }
    return d > 90.0;
}

std::vector<TangentMarker> endTangencyMarkers(hdi::core::ArtboardPoint at, double d) {
    std::vector<TangentMarker> markers;
    // Written as a negation so that a NaN d also yields no markers.
    if (!(d < kEndTangencyDegrees)) {
        return markers;
    }
    hdi::core::Color faded = kBlue;
    // Opacity is 0.5 at d = 0 and falls to 0 at 10 degrees; d = 2 gives circles of 12, 18 and 24.
    faded.opacity = (kEndTangencyDegrees - d) / 20.0;
    for (const double f : {4.0, 6.0, 8.0}) {
        markers.push_back({at, 0, f * d + f, false, faded});
    }
    if (d < kEndTouchDegrees) {
        markers.push_back({at, 0, kEndDotSize, true, kBlue});
    }
    return markers;
}

TangentMarker startMarker(hdi::core::ArtboardPoint at, bool searching) {
    if (searching) {
        return {at, 1, kStartSquareSize, false, kRed};
    }
    return {at, 0, kStartCircleSize, false, kBlue};
}

std::vector<hdi::core::ArtboardSegPoint>
pathPiece(std::span<const hdi::core::ArtboardSegPoint> points, std::size_t first,
          std::size_t last) {
    std::vector<hdi::core::ArtboardSegPoint> piece;
    if (points.empty() || first >= points.size() || last >= points.size()) {
        return piece;
    }
    // The index wraps modulo the size, so first == last gives one anchor and last < first runs
    // round through the path's end.
    for (std::size_t i = first;; i = (i + 1) % points.size()) {
        piece.push_back(points[i]);
        if (i == last) {
            break;
        }
    }
    // Both ends lose their outer handles, so the piece neither starts nor ends with a handle
    // outside it.
    piece.front().in = piece.front().p;
    piece.back().out = piece.back().p;
    return piece;
}

} // namespace kyn
