#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/art.h"
#include "kit/artboard_point.h"
#include "kit/bezier.h"

#include <cstddef>
#include <cstdint>

namespace hdi::core {

/// The host's record of a tool hit test (Tool::hitTest). Copyable; a default-made record is
/// empty: no hit, no art, every field zero.
class HitData {
public:
    /// Hit type of an anchor point. A point on a curve between anchors is kSegmentHit.
    static constexpr std::int32_t kAnchorHit = 10;
    static constexpr std::int32_t kSegmentHit = 11;

    constexpr HitData() noexcept = default;
    /// A hit on art: its type, the curve index (for an anchor, the anchor's index), the
    /// parameter t on that curve, the snapped point and the curve.
    HitData(std::int32_t type, Art hitArt, std::size_t segment, double parameter,
            ArtboardPoint snapped, Bezier hitCurve) noexcept
        : hit(true)
        , typeCode(type)
        , artHit(hitArt)
        , segIndex(segment)
        , t(parameter)
        , pt(snapped)
        , bez(hitCurve) {}

    [[nodiscard]] constexpr bool isEmpty() const noexcept { return !hit; }
    [[nodiscard]] constexpr bool isHit() const noexcept { return hit; }
    [[nodiscard]] constexpr std::int32_t hitType() const noexcept { return typeCode; }
    [[nodiscard]] Art art() const noexcept { return artHit; }
    [[nodiscard]] constexpr std::size_t segmentIndex() const noexcept { return segIndex; }
    /// The parameter on the hit curve, 0 to 1.
    [[nodiscard]] constexpr double parameter() const noexcept { return t; }
    [[nodiscard]] constexpr ArtboardPoint point() const noexcept { return pt; }
    [[nodiscard]] constexpr Bezier curve() const noexcept { return bez; }

    bool operator==(const HitData&) const noexcept = default;

private:
    bool hit = false;
    std::int32_t typeCode = 0;
    Art artHit;
    std::size_t segIndex = 0;
    double t = 0.0;
    ArtboardPoint pt;
    Bezier bez;
};

} // namespace hdi::core
