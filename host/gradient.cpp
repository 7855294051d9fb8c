/*
 * Finds the colour at a gradient ramp position. colorAtRamp picks the two stops around the
 * position and bends the local fraction by the left stop's midpoint. mix then blends the two
 * colours channel by channel when both share one process kind, and otherwise through toRgb.
 */
#include "host/gradient.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// Midpoints are kept away from 0 and 100 percent so that the mixing exponent stays finite.
constexpr double kMinMidpoint = 0.001;
constexpr double kMaxMidpoint = 0.999;

std::optional<Color> mix(const Color& a, const Color& b, double t) {
    const bool process = [](const Color& c) {
        return c.kind == ColorKind::Gray || c.kind == ColorKind::Rgb || c.kind == ColorKind::Cmyk;
    }(a);
    // Channel-wise mixing needs both colours of one kind, which also gives them the same number of
    // channels.
    if (a.kind == b.kind && process) {
        Color out = a;
        for (std::size_t i = 0; i < out.channels.size(); ++i) {
            out.channels[i] = a.channels[i] + (b.channels[i] - a.channels[i]) * t;
        }
        return out;
    }
    const auto ra = toRgb(a);
    const auto rb = toRgb(b);
    // If either colour has no RGB form the mix is absent.
    if (!ra || !rb) {
        return std::nullopt;
    }
    return Color::rgb((*ra)[0] + ((*rb)[0] - (*ra)[0]) * t, (*ra)[1] + ((*rb)[1] - (*ra)[1]) * t,
                      (*ra)[2] + ((*rb)[2] - (*ra)[2]) * t);
}

} // namespace

std::optional<GradientType> gradientTypeFromInt(int value) noexcept {
    if (value == 0 || value == 1) {
        return static_cast<GradientType>(value);
    }
    return std::nullopt;
}

std::optional<Color> colorAtRamp(const Gradient& g, double rampPosition) {
    const auto& stops = g.stops;
    if (stops.empty()) {
        return std::nullopt;
    }
    if (rampPosition <= stops.front().rampPosition) {
        // Going through mix even at t = 0 means a non-process end colour comes back as RGB, or
        // absent.
        return mix(stops.front().color, stops.front().color, 0.0);
    }
    if (rampPosition >= stops.back().rampPosition) {
        return mix(stops.back().color, stops.back().color, 0.0);
    }
    std::size_t i = 0;
    // i never passes size - 2, so stops[i + 1] always exists.
    while (i + 2 < stops.size() && rampPosition > stops[i + 1].rampPosition) {
        ++i;
    }
    const GradientStop& left = stops[i];
    const GradientStop& right = stops[i + 1];
    const double span = right.rampPosition - left.rampPosition;
    // Stops at one position, or out of order, give the right stop's colour.
    if (span <= 0.0) {
        return mix(right.color, right.color, 0.0);
    }
    double t = (rampPosition - left.rampPosition) / span;
    const double m = std::clamp(left.midpoint / 100.0, kMinMidpoint, kMaxMidpoint);
    // A midpoint of 25 gives m = 0.25 and exponent log 0.5 / log 0.25 = 0.5, so t = 0.25 becomes
    // 0.5. A midpoint of 50 leaves t unchanged.
    t = std::pow(t, std::log(0.5) / std::log(m));
    return mix(left.color, right.color, t);
}

} // namespace host
