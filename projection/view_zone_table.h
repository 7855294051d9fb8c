#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "projection/face_code.h"
#include "projection/view_hit_test.h"
#include "projection/view_zone.h"

#include "kit/artboard_point.h"
#include "kit/artboard_rect.h"
#include "kit/document_view.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace kyn {

// The rules of the view-zone table: what a defined zone holds, where a view's common point goes
// when its zone is defined, where visiting a view centres the window, and the zones as the
// window shows them. Element i of the table is the zone of view index i.

/// Growth of the selection's bounds on every side when a zone is defined around it.
inline constexpr double kZoneSelectionMargin = 18.0;
/// A working rectangle narrower than this gives way to the middle of the visible area.
inline constexpr double kMinZoneWidth = 50.0;
/// Zone hit-test tolerance (view pixels) when deciding the view under the cursor.
inline constexpr double kViewHitTolerance = 4.0;

/// The name a zone of view index viewIndex gets when it is defined; empty outside 0 to 6.
[[nodiscard]] std::string_view zoneName(int viewIndex) noexcept;

/// The empty record at position viewIndex of a fresh table.
[[nodiscard]] ViewZone emptyViewZone(int viewIndex);

/// The middle of the area the view shows: its visible rectangle in view coordinates, moved in by
/// a quarter of its width and of its height, back on the artboard.
[[nodiscard]] hdi::core::ArtboardRect visibleMiddle(const hdi::core::DocumentView& view);

/// The bounds of a zone defined from the working rectangle: zoneRect normalised when it is at
/// least kMinZoneWidth wide (its height is not tested), else fallback.
[[nodiscard]] hdi::core::ArtboardRect zoneBounds(const hdi::core::ArtboardRect& zoneRect,
                                                 const hdi::core::ArtboardRect& fallback) noexcept;

/// The record of the zone of viewIndex defined now with these bounds at this zoom; its three
/// reference points are the centre of bounds.
[[nodiscard]] ViewZone definedZone(int viewIndex, const hdi::core::ArtboardRect& bounds,
                                   double zoom);

/// A view's common point once its zone has these bounds: the last click when the Zone tool is
/// selected and the click lies in the zone; else the point itself when it lies in the zone; else
/// the zone's centre. The unset point is placed like any other point.
[[nodiscard]] hdi::core::ArtboardPoint commonPointInZone(hdi::core::ArtboardPoint commonPoint,
                                                         const hdi::core::ArtboardRect& bounds,
                                                         hdi::core::ArtboardPoint lastClick,
                                                         bool zoneToolSelected) noexcept;

/// Where visiting a view centres the window: nothing while the view's common point is unset;
/// the zone's reference point when the zone is defined; else the common point. zone is null
/// when the table holds no record for the view.
[[nodiscard]] std::optional<hdi::core::ArtboardPoint>
viewVisitCenter(const ViewZone* zone, hdi::core::ArtboardPoint commonPoint) noexcept;

/// The zones in view coordinates, position i for element i of the table; positions the table
/// does not reach are empty.
[[nodiscard]] std::array<ZoneBox, kViewCount> zoneBoxes(std::span<const ViewZone> zones,
                                                        const hdi::core::DocumentView& view);

/// The zone under cursor (an artboard point), tested in the view's coordinates so that the
/// handle squares keep their size on screen at any zoom.
[[nodiscard]] std::optional<ZoneHit> hitTestViewZone(std::span<const ViewZone> zones,
                                                     hdi::core::ArtboardPoint cursor,
                                                     const hdi::core::DocumentView& view,
                                                     double tolerance);

} // namespace kyn
