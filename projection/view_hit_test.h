#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "projection/face_code.h"

#include "kit/artboard_point.h"

#include <cstdint>
#include <optional>
#include <span>

namespace kyn {

/// The view under the cursor as the tools keep it: 0 none, 1 to 6 the orthographic views (equal
/// to their ViewIndex), 7 the axonometric view (ViewIndex 0).
enum class HitView : std::int32_t {
    None = 0,
    TopLeft = 1,
    TopRight = 2,
    Left = 3,
    Right = 4,
    BottomLeft = 5,
    BottomRight = 6,
    Axonometric = 7,
};

/// One view zone's rectangle in view coordinates (window pixels, y down). Empty zones are never
/// hit.
struct ZoneBox {
    bool empty = true;
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

/// A zone under the cursor: its view index and the handle under the cursor, 1 to 9 as on a
/// keypad seen from above (1 top left ... 9 bottom right; 5, the centre, never occurs) or 0 for
/// the zone's body.
struct ZoneHit {
    int zoneIndex = 0;
    int handle = 0;

    constexpr bool operator==(const ZoneHit&) const noexcept = default;
};

/// The first zone, by index, whose rectangle holds the cursor (edges included), with the first
/// handle whose square of side 3 * tolerance, centred on it, holds the cursor too. A handle
/// square counts only where it overlaps its zone.
[[nodiscard]] std::optional<ZoneHit> hitTestViewZone(double cursorX, double cursorY,
                                                     std::span<const ZoneBox, kViewCount> zones,
                                                     double tolerance) noexcept;

/// The hit view of a zone index: 7 for the axonometric zone, the index for 1 to 6, else none.
[[nodiscard]] HitView hitViewOfZone(int zoneIndex) noexcept;

/// The view whose set common point is nearest to point, by Euclidean distance; ties go to the
/// earlier of top (left), top (right), left, right, bottom (left), bottom (right), axonometric.
/// None without useRefPts, when none of the axonometric, left, right and top points is set, or
/// when the distances cannot be compared. Unset points (kUnsetPoint) never win.
[[nodiscard]] HitView
nearestCommonPointView(hdi::core::ArtboardPoint point, bool useRefPts,
                       std::span<const hdi::core::ArtboardPoint, kViewCount> commonPoints) noexcept;

/// The view under the cursor: a hit zone wins; otherwise the nearest common point.
[[nodiscard]] HitView
hitTestView(std::optional<ZoneHit> zoneHit, hdi::core::ArtboardPoint point, bool useRefPts,
            std::span<const hdi::core::ArtboardPoint, kViewCount> commonPoints) noexcept;

} // namespace kyn
