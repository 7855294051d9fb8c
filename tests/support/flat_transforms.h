#pragma once

#include "kit/artboard_point.h"

#include <cmath>
#include <numbers>

namespace kyn::test {

// Turns and shears written out directly, to check the operations against.

inline double degreesToRadians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

/// p turned by degrees about pivot, counter-clockwise on screen (y grows down).
inline hdi::core::ArtboardPoint turnedDirectly(hdi::core::ArtboardPoint p, double degrees,
                                               hdi::core::ArtboardPoint pivot) {
    const double c = std::cos(degreesToRadians(degrees));
    const double s = std::sin(degreesToRadians(degrees));
    const double dx = p.x - pivot.x;
    const double dy = p.y - pivot.y;
    return {pivot.x + dx * c + dy * s, pivot.y - dx * s + dy * c};
}

/// p sheared by s degrees along the direction axis degrees about pivot: in a frame whose x
/// axis runs along the axis (y up on screen), a point at height y moves along the axis by
/// y tan s, so that a line square to the axis leans clockwise by s.
inline hdi::core::ArtboardPoint shearedDirectly(hdi::core::ArtboardPoint p, double s, double axis,
                                                hdi::core::ArtboardPoint pivot) {
    const double c = std::cos(degreesToRadians(axis));
    const double n = std::sin(degreesToRadians(axis));
    const double dx = p.x - pivot.x;
    const double dy = pivot.y - p.y;
    const double along = dx * c + dy * n;
    const double across = -dx * n + dy * c;
    const double moved = along + across * std::tan(degreesToRadians(s));
    return {pivot.x + moved * c - across * n, pivot.y - (moved * n + across * c)};
}

} // namespace kyn::test
