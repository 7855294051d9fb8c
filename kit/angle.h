#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include <optional>

namespace hdi::core {

/// Tolerance of the kit's trigonometry: a sine, cosine, tangent or arc result of smaller
/// magnitude counts as exactly 0.
inline constexpr double kTrigTolerance = 1e-10;

/// Unit codes accepted by Angle's constructor.
enum class AngleUnit : int { Radians = 1, Degrees = 2, Gradians = 3, Turns = 4 };

/// The unit for a stored or exchanged code; codes other than 1 to 4 are refused.
[[nodiscard]] constexpr std::optional<AngleUnit> angleUnitFromInt(int code) noexcept {
    if (code < 1 || code > 4) {
        return std::nullopt;
    }
    return static_cast<AngleUnit>(code);
}

/// An angle, stored in radians. Arithmetic never normalises: -330 degrees stays -330 degrees
/// until normalized() or one of the line-direction folds is asked for.
///
/// operator== is exact on the stored value. Directions computed from points (angleTo) rarely
/// match an axis angle bit for bit, so callers that match a measured direction against a
/// known one use equalWithin, which compares on the circle with a tolerance.
class Angle {
public:
    static constexpr double kPi = 3.14159265358979323846;
    static constexpr double kRadiansPerDegree = kPi / 180.0;
    static constexpr double kDegreesPerRadian = 180.0 / kPi;

    constexpr Angle() noexcept = default;
    constexpr Angle(double value, AngleUnit unit) noexcept
        : radians(toRadians(value, unit)) {}

    [[nodiscard]] static constexpr Angle fromDegrees(double d) noexcept {
        return Angle(d, AngleUnit::Degrees);
    }
    [[nodiscard]] static constexpr Angle fromRadians(double r) noexcept {
        return Angle(r, AngleUnit::Radians);
    }
    [[nodiscard]] static constexpr Angle zero() noexcept { return Angle(); }
    [[nodiscard]] static constexpr Angle pi() noexcept { return Angle(kPi, AngleUnit::Radians); }

    /// Arc sine of v clamped to [-1, 1]; a result of magnitude below tol radians is 0.
    [[nodiscard]] static Angle fromArcSine(double v, double tol) noexcept;
    /// Arc tangent of v; a result of magnitude below tol radians is 0.
    [[nodiscard]] static Angle fromArcTangent(double v, double tol) noexcept;

    [[nodiscard]] constexpr double asRadians() const noexcept { return radians; }
    [[nodiscard]] constexpr double asDegrees() const noexcept {
        return radians * kDegreesPerRadian;
    }

    /// Sine, cosine and tangent; a result of magnitude below tol is 0. tan(90 degrees) is
    /// large and finite, as the tangent of the converted value is.
    [[nodiscard]] double sin(double tol) const noexcept;
    [[nodiscard]] double cos(double tol) const noexcept;
    [[nodiscard]] double tan(double tol) const noexcept;

    /// True when the two angles lie strictly less than tol apart on the circle.
    [[nodiscard]] bool equalWithin(Angle other, Angle tol) const noexcept;
    /// The unsigned circular difference, in [0, 180] degrees.
    [[nodiscard]] Angle absDifference(Angle other) const noexcept;

    /// In [0, 360) degrees.
    [[nodiscard]] Angle normalized() const noexcept;
    /// In (-180, 180] degrees.
    [[nodiscard]] Angle normalizedPlusMinusPi() const noexcept;
    /// The undirected line through this direction, as a direction in [-90, 90] degrees.
    [[nodiscard]] Angle lineDirectionHalfPi() const noexcept;
    /// The undirected line through this direction, as a direction in [0, 180) degrees.
    [[nodiscard]] Angle lineDirection0ToPi() const noexcept;
    /// The undirected line through this direction, as a direction in [180, 360) degrees.
    [[nodiscard]] Angle lineDirectionPiTo2Pi() const noexcept;
    /// The nearest multiple of 45 degrees, in [0, 360); a tie goes to the larger multiple.
    [[nodiscard]] Angle nearestOctant() const noexcept;

    /// Quadrant of the normalised angle: 1 for [0, 90), 2 for [90, 180), 3 for [180, 270),
    /// 4 for [270, 360). Every angle has one: an angle on an axis belongs to the quadrant it
    /// opens, and angles just below 360 degrees are in the fourth.
    [[nodiscard]] int quadrant() const noexcept;
    [[nodiscard]] bool isInFirstQuadrant() const noexcept { return quadrant() == 1; }
    [[nodiscard]] bool isInSecondQuadrant() const noexcept { return quadrant() == 2; }
    [[nodiscard]] bool isInThirdQuadrant() const noexcept { return quadrant() == 3; }
    [[nodiscard]] bool isInFourthQuadrant() const noexcept { return quadrant() == 4; }

    constexpr Angle operator-() const noexcept { return fromRadians(-radians); }
    constexpr Angle operator+(Angle o) const noexcept { return fromRadians(radians + o.radians); }
    constexpr Angle operator-(Angle o) const noexcept { return fromRadians(radians - o.radians); }
    constexpr Angle operator*(double f) const noexcept { return fromRadians(radians * f); }
    constexpr Angle operator/(double f) const noexcept { return fromRadians(radians / f); }
    constexpr Angle& operator+=(Angle o) noexcept {
        radians += o.radians;
        return *this;
    }
    constexpr bool operator==(const Angle&) const noexcept = default;
    constexpr bool operator<(Angle o) const noexcept { return radians < o.radians; }
    constexpr bool operator>(Angle o) const noexcept { return radians > o.radians; }

private:
    static constexpr double toRadians(double value, AngleUnit unit) noexcept {
        switch (unit) {
        case AngleUnit::Degrees:
            return value * kRadiansPerDegree;
        case AngleUnit::Gradians:
            return value * (kPi / 200.0);
        case AngleUnit::Turns:
            return value * (2.0 * kPi);
        case AngleUnit::Radians:
            break;
        }
        return value;
    }

    double radians = 0.0;
};

} // namespace hdi::core
