#pragma once

#include "kit/color.h"

#include <cstdint>
#include <vector>

namespace hdi::core {

/// Stroke end caps, with the kit's codes.
enum class StrokeCap : std::int32_t { Butt = 100, Round = 110, Projecting = 120 };

/// Stroke corner joins, with the kit's codes.
enum class StrokeJoin : std::int32_t { Miter = 100, Round = 110, Bevel = 120 };

/// A stroke's dash pattern: alternating dash and gap lengths in points, starting offset
/// into the pattern. No lengths is a solid stroke, the default.
struct DashStyle {
    std::vector<double> lengths;
    double offset = 0.0;

    bool operator==(const DashStyle&) const = default;
};

/// How a path is filled. Unpainted by default.
struct FillStyle {
    bool painted = false;
    ArtColor color;

    bool operator==(const FillStyle&) const noexcept = default;
};

/// How a path is stroked; width in points. Unpainted by default.
struct StrokeStyle {
    bool painted = false;
    ArtColor color;
    double width = 1.0;
    DashStyle dash;
    StrokeCap cap = StrokeCap::Butt;
    StrokeJoin join = StrokeJoin::Miter;
    double miterLimit = 4.0;

    bool operator==(const StrokeStyle&) const = default;
};

/// A path's paint: its fill and its stroke.
struct PathStyle {
    FillStyle fill;
    StrokeStyle stroke;

    bool operator==(const PathStyle&) const = default;
};

} // namespace hdi::core
