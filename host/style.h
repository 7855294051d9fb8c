#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// Angles are radians where no other unit is named.

#include "host/geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace host {

/// A document-wide gradient number; never reused within the document.
using GradientId = std::uint64_t;

/// The host colour record's kinds (the numbers the host suites exchange).
enum class ColorKind : std::uint8_t { Gray = 0, Cmyk = 1, Gradient = 4, Rgb = 5, None = 6 };

/// A gradient applied as a fill. The matrix maps the gradient's own space onto the artboard;
/// origin, angle and length are given in that space. Angles are degrees, counter-clockwise
/// on screen.
struct GradientRef {
    GradientId gradient = 0;
    Vec2 origin;
    double angle = 0.0;
    double length = 0.0;
    Affine matrix;
    double highlightAngle = 0.0;
    double highlightLength = 0.0;

    constexpr bool operator==(const GradientRef&) const noexcept = default;
};

/// A colour: none, gray (channels[0]; ink, so 1 is black), RGB (r, g, b) or CMYK
/// (c, m, y, k), every channel 0..1, or a gradient reference. Channels a kind does not use
/// stay 0.
struct Color {
    ColorKind kind = ColorKind::None;
    std::array<double, 4> channels{};
    GradientRef gradient;

    [[nodiscard]] static constexpr Color none() noexcept { return {}; }
    [[nodiscard]] static constexpr Color gray(double ink) noexcept {
        return {ColorKind::Gray, {ink, 0.0, 0.0, 0.0}, {}};
    }
    [[nodiscard]] static constexpr Color rgb(double r, double g, double b) noexcept {
        return {ColorKind::Rgb, {r, g, b, 0.0}, {}};
    }
    [[nodiscard]] static constexpr Color cmyk(double c, double m, double y, double k) noexcept {
        return {ColorKind::Cmyk, {c, m, y, k}, {}};
    }
    [[nodiscard]] static constexpr Color fromGradient(const GradientRef& ref) noexcept {
        return {ColorKind::Gradient, {}, ref};
    }
    constexpr bool operator==(const Color&) const noexcept = default;
};

/// A process colour as RGB (r, g, b in 0..1): gray is 1 - ink; CMYK converts simply,
/// r = (1 - c)(1 - k). Absent for none and gradients.
[[nodiscard]] std::optional<std::array<double, 3>> toRgb(const Color& c) noexcept;

enum class LineCap : int { Butt = 100, Round = 110, Projecting = 120 };
enum class LineJoin : int { Miter = 100, Round = 110, Bevel = 120 };
[[nodiscard]] std::optional<LineCap> lineCapFromInt(int value) noexcept;
[[nodiscard]] std::optional<LineJoin> lineJoinFromInt(int value) noexcept;

/// Dash lengths in points, alternating on and off, from offset; no dashes is a solid line.
struct DashStyle {
    std::vector<double> dashes;
    double offset = 0.0;

    bool operator==(const DashStyle&) const = default;
};

struct FillStyle {
    bool painted = false;
    Color color;

    bool operator==(const FillStyle&) const = default;
};

struct StrokeStyle {
    bool painted = false;
    Color color;
    double width = 1.0;
    DashStyle dash;
    LineCap cap = LineCap::Butt;
    LineJoin join = LineJoin::Miter;
    double miterLimit = 4.0;

    bool operator==(const StrokeStyle&) const = default;
};

/// How a path or compound path is painted.
struct PathStyle {
    FillStyle fill;
    StrokeStyle stroke;

    bool operator==(const PathStyle&) const = default;
};

/// The current style a new document starts with, as a host's does: a white fill and a 1 pt
/// black stroke. Art drawn with no style of its own gets it.
[[nodiscard]] PathStyle newDocumentStyle();

} // namespace host
