/*
 * Converts art colours among gray ink, sRGB, complement CMYK and CIE Lab, and mixes them toward
 * white. channels() is the hub: it turns the stored model into encoded RGB, then derives gray,
 * CMYK and Lab from that RGB unless the colour already holds that model. asRGB and asGray rebuild
 * colours from its result. The XYZ-to-RGB matrix and the white point are computed at compile time
 * from the one RGB-to-XYZ table.
 */
#include "kit/color.h"

#include <algorithm>
#include <cmath>

namespace hdi::core {

namespace {

struct Rgb {
    double r;
    double g;
    double b;
};

struct Lab {
    double l;
    double a;
    double b;
};

// sRGB (D65) to CIE XYZ, linear components:
//   | X |   | 0.4124564 0.3575761 0.1804375 |   | R |
//   | Y | = | 0.2126729 0.7151522 0.0721750 | * | G |
//   | Z |   | 0.0193339 0.1191920 0.9503041 |   | B |
// The reference white is the image of RGB white, so white maps to a* = b* = 0 exactly
// enough, and the inverse is computed from the same coefficients so that a round trip
// returns the colour to rounding error.
using Matrix3 = std::array<std::array<double, 3>, 3>;

constexpr Matrix3 kRgbToXyz{{{0.4124564, 0.3575761, 0.1804375},
                             {0.2126729, 0.7151522, 0.0721750},
                             {0.0193339, 0.1191920, 0.9503041}}};

// Inverts by the adjugate: c00, c01 and c02 are the cofactors of row 0, they fill column 0 of the
// result, and det expands along row 0. Being constexpr, it fixes kXyzToRgb at compile time; the
// matrix must be non-singular (det != 0).
constexpr Matrix3 inverted(const Matrix3& m) {
    const double c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const double c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const double c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    const double det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
    return {{{c00 / det, (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det,
              (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det},
             {c01 / det, (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det,
              (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det},
             {c02 / det, (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det,
              (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det}}};
}

constexpr Matrix3 kXyzToRgb = inverted(kRgbToXyz);

// Each row sum is the X, Y or Z of linear RGB (1, 1, 1), so white divides to ratios of exactly 1
// in rgbToLab.
constexpr double kWhiteX = kRgbToXyz[0][0] + kRgbToXyz[0][1] + kRgbToXyz[0][2];
constexpr double kWhiteY = kRgbToXyz[1][0] + kRgbToXyz[1][1] + kRgbToXyz[1][2];
constexpr double kWhiteZ = kRgbToXyz[2][0] + kRgbToXyz[2][1] + kRgbToXyz[2][2];

// Lab channels as the kit stores them: L* / 100, a* / 128, b* / 128.
constexpr double kLabLScale = 100.0;
constexpr double kLabAbScale = 128.0;

// CIE lightness function and its inverse, with delta = 6/29:
//   f(t) = cbrt(t)                       for t > delta^3
//        = t / (3 delta^2) + 4/29        otherwise
constexpr double kDelta = 6.0 / 29.0;

// Example: t = 1 gives cbrt(1) = 1. Below (6/29)^3, about 0.008856, the linear piece takes over,
// so the slope stays finite near 0.
double labF(double t) {
    return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3.0 * kDelta * kDelta) + 4.0 / 29.0;
}

double labFInverse(double f) {
    return f > kDelta ? f * f * f : 3.0 * kDelta * kDelta * (f - 4.0 / 29.0);
}

// sRGB transfer curve: encoded value <-> linear light.
double toLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double toEncoded(double c) {
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

double clampUnit(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// Worked case: white (1, 1, 1) stays 1 when linearised and gives XYZ equal to the white point.
// That makes f = 1 on each axis, so L = (116 - 16) / 100 = 1 with a = b = 0.
Lab rgbToLab(Rgb c) {
    const double r = toLinear(c.r);
    const double g = toLinear(c.g);
    const double b = toLinear(c.b);
    const double x = kRgbToXyz[0][0] * r + kRgbToXyz[0][1] * g + kRgbToXyz[0][2] * b;
    const double y = kRgbToXyz[1][0] * r + kRgbToXyz[1][1] * g + kRgbToXyz[1][2] * b;
    const double z = kRgbToXyz[2][0] * r + kRgbToXyz[2][1] * g + kRgbToXyz[2][2] * b;
    const double fx = labF(x / kWhiteX);
    const double fy = labF(y / kWhiteY);
    const double fz = labF(z / kWhiteZ);
    return {(116.0 * fy - 16.0) / kLabLScale, 500.0 * (fx - fy) / kLabAbScale,
            200.0 * (fy - fz) / kLabAbScale};
}

// Colours outside the sRGB gamut are clamped to it.
Rgb labToRgb(Lab c) {
    // Undoes the stored scaling first: l * 100 is L*, and a * 128 and b * 128 are a* and b*. The
    // Lab equations then give fx, fy and fz.
    const double fy = (c.l * kLabLScale + 16.0) / 116.0;
    const double fx = fy + c.a * kLabAbScale / 500.0;
    const double fz = fy - c.b * kLabAbScale / 200.0;
    const double x = kWhiteX * labFInverse(fx);
    const double y = kWhiteY * labFInverse(fy);
    const double z = kWhiteZ * labFInverse(fz);
    const double r = kXyzToRgb[0][0] * x + kXyzToRgb[0][1] * y + kXyzToRgb[0][2] * z;
    const double g = kXyzToRgb[1][0] * x + kXyzToRgb[1][1] * y + kXyzToRgb[1][2] * z;
    const double b = kXyzToRgb[2][0] * x + kXyzToRgb[2][1] * y + kXyzToRgb[2][2] * z;
    // Linear values are clamped before toEncoded so that pow never gets a negative base, and
    // clamped again afterwards to absorb rounding.
    return {clampUnit(toEncoded(clampUnit(r))), clampUnit(toEncoded(clampUnit(g))),
            clampUnit(toEncoded(clampUnit(b)))};
}

// Gray ink from RGB: one minus the Rec. 601 luma, whose weights sum to 1 so that neutral
// RGB values round-trip.
double rgbToGray(Rgb c) {
    // Example: pure red (1, 0, 0) gives 1 - 0.299 = 0.701 of gray ink; white gives 0.
    return clampUnit(1.0 - (0.299 * c.r + 0.587 * c.g + 0.114 * c.b));
}

bool isProcessOrSpot(ColorType t) {
    return t != ColorType::None && t != ColorType::Pattern && t != ColorType::Gradient;
}

} // namespace

ColorChannels ArtColor::channels() const noexcept {
    ColorChannels ch;
    const auto& v = values;
    Rgb rgb{1.0, 1.0, 1.0};
    // The switch names every ColorType, so each path either sets rgb or returns.
    switch (type) {
    case ColorType::Gray:
        // Gray is ink, so its RGB is the complement: gray 0.25 becomes (0.75, 0.75, 0.75).
        rgb = {1.0 - v[0], 1.0 - v[0], 1.0 - v[0]};
        break;
    case ColorType::Rgb:
    case ColorType::SpotRgb:
        rgb = {v[0], v[1], v[2]};
        break;
    case ColorType::Cmyk:
    case ColorType::SpotCmyk:
        // Example: c = 0.5 and k = 0.2 give r = 0.5 * 0.8 = 0.4.
        rgb = {(1.0 - v[0]) * (1.0 - v[3]), (1.0 - v[1]) * (1.0 - v[3]),
               (1.0 - v[2]) * (1.0 - v[3])};
        break;
    case ColorType::Lab:
    case ColorType::SpotLab:
        rgb = labToRgb({v[0], v[1], v[2]});
        break;
    case ColorType::None:
    case ColorType::Pattern:
    case ColorType::Gradient:
        return ch;
    }
    ch.red = rgb.r;
    ch.green = rgb.g;
    ch.blue = rgb.b;

    // Gray keeps its stored ink exactly, with no round trip through luma.
    ch.gray = type == ColorType::Gray ? v[0] : rgbToGray(rgb);

    if (type == ColorType::Cmyk || type == ColorType::SpotCmyk) {
        ch.cyan = v[0];
        ch.magenta = v[1];
        ch.yellow = v[2];
        ch.black = v[3];
    } else if (type == ColorType::Gray) {
        ch.black = v[0];
    } else {
        // Key is what the brightest channel lacks. Example: RGB (0.2, 0.4, 0.8) gives k = 0.2,
        // cyan 0.6 / 0.8 = 0.75, magenta 0.4 / 0.8 = 0.5 and yellow 0.
        const double k = 1.0 - std::max({rgb.r, rgb.g, rgb.b});
        ch.black = k;
        // Pure black (k = 1) skips the division and leaves cyan, magenta and yellow at 0.
        if (k < 1.0) {
            ch.cyan = clampUnit((1.0 - rgb.r - k) / (1.0 - k));
            ch.magenta = clampUnit((1.0 - rgb.g - k) / (1.0 - k));
            ch.yellow = clampUnit((1.0 - rgb.b - k) / (1.0 - k));
        }
    }

    Lab lab{};
    if (type == ColorType::Lab || type == ColorType::SpotLab) {
        // Lab colours keep their stored values. All others come from the derived RGB, so CMYK
        // reaches Lab through its complement RGB.
        lab = {v[0], v[1], v[2]};
    } else {
        lab = rgbToLab(rgb);
    }
    ch.labL = clampTo(lab.l, 0.0, 1.0);
    ch.labA = clampTo(lab.a, -1.0, 1.0);
    ch.labB = clampTo(lab.b, -1.0, 1.0);
    return ch;
}

ArtColor ArtColor::asRGB() const noexcept {
    if (!isProcessOrSpot(type)) {
        return *this;
    }
    const ColorChannels ch = channels();
    // Goes through channels(), so a spot colour loses its spot kind, and a Lab colour becomes its
    // RGB clamped to gamut.
    return fromRgb(ch.red, ch.green, ch.blue);
}

ArtColor ArtColor::asGray() const noexcept {
    if (!isProcessOrSpot(type)) {
        return *this;
    }
    return fromGray(channels().gray);
}

ArtColor ArtColor::asSpot() const noexcept {
    ArtColor c = *this;
    // Only the type changes and the values are kept. Gray has no spot twin, so it falls to default
    // unchanged.
    switch (type) {
    case ColorType::Rgb:
        c.type = ColorType::SpotRgb;
        break;
    case ColorType::Cmyk:
        c.type = ColorType::SpotCmyk;
        break;
    case ColorType::Lab:
        c.type = ColorType::SpotLab;
        break;
    default:
        break;
    }
    return c;
}

ArtColor ArtColor::lighten(double f) const noexcept {
    // unit clamps f to [0, 1] and turns NaN into 0, which leaves the colour unchanged.
    const double t = unit(f);
    ArtColor c = *this;
    auto& v = c.values;
    switch (type) {
    case ColorType::Gray:
    case ColorType::Cmyk:
    case ColorType::SpotCmyk:
        // Ink models: less ink is lighter.
        for (double& ink : v) {
            // All four slots are scaled; the unused slots of Gray are 0 and stay 0. Example: t =
            // 0.5 turns CMYK (0.4, 0, 0, 1) into (0.2, 0, 0, 0.5).
            ink *= 1.0 - t;
        }
        break;
    case ColorType::Rgb:
    case ColorType::SpotRgb:
        for (int i = 0; i < 3; ++i) {
            // Each channel moves toward 1: r = 0.2 at t = 0.5 becomes 0.6.
            v[i] += (1.0 - v[i]) * t;
        }
        break;
    case ColorType::Lab:
    case ColorType::SpotLab:
        // L moves toward 1 while a and b move toward 0, so t = 1 gives L = 1 and a = b = 0, the
        // Lab of white.
        v[0] += (1.0 - v[0]) * t;
        v[1] *= 1.0 - t;
        v[2] *= 1.0 - t;
        break;
    case ColorType::None:
    case ColorType::Pattern:
    case ColorType::Gradient:
        break;
    }
    return c;
}

} // namespace hdi::core
