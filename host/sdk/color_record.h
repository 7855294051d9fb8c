#pragma once

#include <array>
#include <cstdint>

namespace host::sdk {

/// A host gradient, by the document-wide number the gradient suite hands out; 0 is none.
using GradientHandle = std::uint64_t;

/// Kinds of the host colour record, with the host's numbers.
enum ColorRecordKind : int {
    kGrayColor = 0,
    kFourColor = 1,
    kPatternColor = 2,
    kGradientColor = 4,
    kThreeColor = 5,
    kNoColor = 6,
};

/// The host's matrix: x' = a x + c y + tx, y' = b x + d y + ty, in host coordinates (y up).
struct RealMatrix {
    double a = 1.0;
    double b = 0.0;
    double c = 0.0;
    double d = 1.0;
    double tx = 0.0;
    double ty = 0.0;

    constexpr bool operator==(const RealMatrix&) const noexcept = default;
};

/// A gradient laid on art: the gradient, its origin in host coordinates (y up, so the artboard
/// point (x, y) is (x, -y)), its angle in degrees counter-clockwise, its length in points, a
/// matrix applied after them, and the highlight's angle and length.
struct GradientPaint {
    GradientHandle gradient = 0;
    double originX = 0.0;
    double originY = 0.0;
    double angle = 0.0;
    double length = 0.0;
    RealMatrix matrix;
    double highlightAngle = 0.0;
    double highlightLength = 0.0;

    constexpr bool operator==(const GradientPaint&) const noexcept = default;
};

/// The host colour record: a kind and its value. Gray holds values[0] (ink, 1 black), four
/// colour cyan, magenta, yellow, black, three colour red, green, blue, each 0 to 1; a gradient
/// record holds its paint.
struct ColorRecord {
    int kind = kNoColor;
    std::array<double, 4> values{};
    GradientPaint gradient;

    constexpr bool operator==(const ColorRecord&) const noexcept = default;
};

/// One stop of a host gradient: midpoint and ramp position in percent, colour, opacity 0 to 1.
struct GradientStopRecord {
    double midpoint = 50.0;
    double rampPosition = 0.0;
    ColorRecord color;
    double opacity = 1.0;

    constexpr bool operator==(const GradientStopRecord&) const noexcept = default;
};

} // namespace host::sdk
