#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
//
// The host's own geometry values. The host does not depend on kit/: the kit wraps these.
// Host angles are radians.

#include <cmath>
#include <optional>

namespace host {

/// A point or a vector on the artboard, in points. == is exact.
struct Vec2 {
    double x = 0.0;
    double y = 0.0;

    constexpr Vec2 operator+(Vec2 o) const noexcept { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const noexcept { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const noexcept { return {-x, -y}; }
    constexpr Vec2 operator*(double f) const noexcept { return {x * f, y * f}; }
    constexpr bool operator==(const Vec2&) const noexcept = default;
};

constexpr Vec2 operator*(double f, Vec2 v) noexcept {
    return v * f;
}
[[nodiscard]] constexpr double dot(Vec2 a, Vec2 b) noexcept {
    return a.x * b.x + a.y * b.y;
}
/// z of the 3-D cross product; positive when b lies clockwise of a on screen (y down).
[[nodiscard]] constexpr double cross(Vec2 a, Vec2 b) noexcept {
    return a.x * b.y - a.y * b.x;
}
// Artboard coordinates are far from the range where x*x overflows, so the plain root is exact
// enough and much cheaper than hypot.
[[nodiscard]] inline double length(Vec2 v) noexcept {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
[[nodiscard]] inline double distance(Vec2 a, Vec2 b) noexcept {
    return std::hypot(a.x - b.x, a.y - b.y);
}
/// a at t = 0, b at t = 1.
[[nodiscard]] constexpr Vec2 lerp(Vec2 a, Vec2 b, double t) noexcept {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

/// An axis-aligned rectangle on the artboard. top <= bottom and left <= right always hold
/// (y grows down, so top is the smaller y). A rectangle is never empty; an absent result is
/// std::optional<Rect>.
struct Rect {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    /// The rectangle spanned by two corners in any order.
    [[nodiscard]] static constexpr Rect fromCorners(Vec2 a, Vec2 b) noexcept {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.x < b.x ? b.x : a.x,
                a.y < b.y ? b.y : a.y};
    }
    [[nodiscard]] constexpr double width() const noexcept { return right - left; }
    [[nodiscard]] constexpr double height() const noexcept { return bottom - top; }
    [[nodiscard]] constexpr Vec2 center() const noexcept {
        return {(left + right) * 0.5, (top + bottom) * 0.5};
    }
    /// Edges included.
    [[nodiscard]] constexpr bool contains(Vec2 p) const noexcept {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    /// Grows the rectangle to take in p.
    constexpr void include(Vec2 p) noexcept {
        left = p.x < left ? p.x : left;
        right = p.x > right ? p.x : right;
        top = p.y < top ? p.y : top;
        bottom = p.y > bottom ? p.y : bottom;
    }
    [[nodiscard]] constexpr Rect united(const Rect& o) const noexcept {
        Rect r = *this;
        r.include({o.left, o.top});
        r.include({o.right, o.bottom});
        return r;
    }
    constexpr bool operator==(const Rect&) const noexcept = default;
};

/// Union of an optional rectangle with another; absent plus r is r.
[[nodiscard]] constexpr Rect unite(const std::optional<Rect>& a, const Rect& b) noexcept {
    return a ? a->united(b) : b;
}

/// A 2x3 affine map. Points are row vectors multiplied on the left:
///
///   [x' y' 1] = [x y 1] * | a b 0 |      x' = a*x + c*y + e
///                         | c d 0 |      y' = b*x + d*y + f
///                         | e f 1 |
///
/// so `m * n` applies m first, then n. Named constructors build the elementary maps;
/// rotation turns counter-clockwise on screen (with y down: x' = x*cos + y*sin,
/// y' = -x*sin + y*cos).
struct Affine {
    double a = 1.0;
    double b = 0.0;
    double c = 0.0;
    double d = 1.0;
    double e = 0.0;
    double f = 0.0;

    [[nodiscard]] static constexpr Affine translation(double dx, double dy) noexcept {
        return {1.0, 0.0, 0.0, 1.0, dx, dy};
    }
    [[nodiscard]] static constexpr Affine scaling(double sx, double sy) noexcept {
        return {sx, 0.0, 0.0, sy, 0.0, 0.0};
    }

    /// The image of point p.
    [[nodiscard]] constexpr Vec2 apply(Vec2 p) const noexcept {
        return {a * p.x + c * p.y + e, b * p.x + d * p.y + f};
    }

    /// This map followed by o.
    [[nodiscard]] constexpr Affine operator*(const Affine& o) const noexcept {
        return {a * o.a + b * o.c, a * o.b + b * o.d,       c * o.a + d * o.c,
                c * o.b + d * o.d, e * o.a + f * o.c + o.e, e * o.b + f * o.d + o.f};
    }
    constexpr bool operator==(const Affine&) const noexcept = default;
};

[[nodiscard]] inline bool isFinite(Vec2 p) noexcept {
    return std::isfinite(p.x) && std::isfinite(p.y);
}
[[nodiscard]] inline bool isFinite(const Affine& m) noexcept {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.e) && std::isfinite(m.f);
}

} // namespace host
