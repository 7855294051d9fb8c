#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/angle.h"
#include "kit/artboard_point.h"
#include "kit/transform_matrix.h"

#include <array>
#include <cstdint>

namespace hdi::core {

/// A colour for annotations and widgets: red, green, blue and opacity, each 0 to 1.
/// == is exact, so opaque black compares equal to opaque black and to nothing else.
struct Color {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double opacity = 1.0;

    constexpr bool operator==(const Color&) const noexcept = default;
};

/// Kinds of art colour, with the kit's codes. Lab is a process colour; the spot kinds are
/// named inks defined by an RGB, CMYK or Lab value.
enum class ColorType : std::int32_t {
    None = 1,
    Gray = 2,
    Rgb = 4,
    Cmyk = 8,
    Lab = 16,
    SpotRgb = 1024,
    SpotCmyk = 2048,
    SpotLab = 4096,
    Pattern = 0x100000,
    Gradient = 0x200000,
};

/// How a gradient is laid on art: its host gradient handle, origin, angle and length, the
/// matrix that maps the gradient onto the art, and the highlight's angle and length.
struct GradientStyle {
    std::uint64_t gradient = 0;
    ArtboardPoint origin;
    Angle angle;
    double length = 0.0;
    TransformMatrix matrix;
    Angle highlightAngle;
    double highlightLength = 0.0;

    bool operator==(const GradientStyle&) const noexcept = default;
};

/// A colour's values in every model the kit knows, whatever the colour's own model: gray as
/// ink (0 white, 1 black), red/green/blue and cyan/magenta/yellow/black 0 to 1, and Lab with
/// labL 0 to 1 (L* / 100) and labA, labB -1 to 1 (a* / 128, b* / 128).
struct ColorChannels {
    double gray = 0.0;
    double red = 1.0;
    double green = 1.0;
    double blue = 1.0;
    double cyan = 0.0;
    double magenta = 0.0;
    double yellow = 0.0;
    double black = 0.0;
    double labL = 1.0;
    double labA = 0.0;
    double labB = 0.0;

    constexpr bool operator==(const ColorChannels&) const noexcept = default;
};

/// The colour of a fill or stroke. A process or spot colour holds its values in its own
/// model, clamped to that model's range when built; channels() and the as... conversions
/// derive the others. RGB is sRGB; Lab is CIE L*a*b* under D65; CMYK converts to RGB by the
/// simple complement (r = (1 - c)(1 - k)). None, pattern and gradient colours have no values
/// of their own and report the channels of white (no ink). == compares kind and values
/// exactly.
class ArtColor {
public:
    /// No paint.
    constexpr ArtColor() noexcept = default;

    [[nodiscard]] static constexpr ArtColor none() noexcept { return {}; }
    /// Gray ink: 0 is white, 1 is black.
    [[nodiscard]] static constexpr ArtColor fromGray(double gray) noexcept {
        return ArtColor(ColorType::Gray, {unit(gray), 0.0, 0.0, 0.0});
    }
    [[nodiscard]] static constexpr ArtColor fromRgb(double r, double g, double b) noexcept {
        return ArtColor(ColorType::Rgb, {unit(r), unit(g), unit(b), 0.0});
    }
    [[nodiscard]] static constexpr ArtColor fromCmyk(double c, double m, double y,
                                                     double k) noexcept {
        return ArtColor(ColorType::Cmyk, {unit(c), unit(m), unit(y), unit(k)});
    }
    /// Lab with l 0 to 1 and a, b -1 to 1.
    [[nodiscard]] static constexpr ArtColor fromLab(double l, double a, double b) noexcept {
        return ArtColor(ColorType::Lab, {unit(l), signedUnit(a), signedUnit(b), 0.0});
    }
    /// A pattern paint, by its host pattern handle.
    [[nodiscard]] static constexpr ArtColor fromPattern(std::uint64_t pattern) noexcept {
        ArtColor c;
        c.type = ColorType::Pattern;
        c.patternHandle = pattern;
        return c;
    }
    /// A gradient paint: the host gradient and how it is laid on the art.
    [[nodiscard]] static ArtColor fromGradient(const GradientStyle& style) noexcept {
        ArtColor c;
        c.type = ColorType::Gradient;
        c.gradientStyle = style;
        return c;
    }

    [[nodiscard]] static constexpr ArtColor white() noexcept { return fromGray(0.0); }
    [[nodiscard]] static constexpr ArtColor black() noexcept { return fromGray(1.0); }
    [[nodiscard]] static constexpr ArtColor lightGray() noexcept { return fromGray(0.25); }

    [[nodiscard]] constexpr ColorType colorType() const noexcept { return type; }
    /// The gradient style of a gradient colour; the default style for any other.
    [[nodiscard]] constexpr const GradientStyle& gradient() const noexcept { return gradientStyle; }

    /// The colour's values in every model.
    [[nodiscard]] ColorChannels channels() const noexcept;
    /// The same colour as a process RGB colour; none, pattern and gradient stay as they are.
    [[nodiscard]] ArtColor asRGB() const noexcept;
    /// The same colour as gray ink; none, pattern and gradient stay as they are.
    [[nodiscard]] ArtColor asGray() const noexcept;
    /// The spot twin of an RGB, CMYK or Lab colour; any other colour stays as it is.
    [[nodiscard]] ArtColor asSpot() const noexcept;
    /// The colour mixed with white in its own model: f = 0 leaves it, f = 1 makes it white.
    /// f is clamped to [0, 1]; none, pattern and gradient stay as they are.
    [[nodiscard]] ArtColor lighten(double f) const noexcept;

    bool operator==(const ArtColor&) const noexcept = default;

private:
    constexpr ArtColor(ColorType t, std::array<double, 4> v) noexcept
        : type(t)
        , values(v) {}

    // NaN becomes 0 so that a bad value cannot poison later arithmetic or comparisons.
    static constexpr double clampTo(double v, double lo, double hi) noexcept {
        return v != v ? 0.0 : (v < lo ? lo : (v > hi ? hi : v));
    }
    static constexpr double unit(double v) noexcept { return clampTo(v, 0.0, 1.0); }
    static constexpr double signedUnit(double v) noexcept { return clampTo(v, -1.0, 1.0); }

    ColorType type = ColorType::None;
    std::array<double, 4> values{};
    GradientStyle gradientStyle;
    std::uint64_t patternHandle = 0;
};

} // namespace hdi::core
