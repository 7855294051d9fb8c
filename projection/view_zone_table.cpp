/*
 * Holds the rules for the view-zone table that the zone commands and the hit test call. They cover
 * the names and records of empty and defined zones, the bounds a new zone takes, where a view's
 * common point lands, and where visiting a view centres the window. They also convert the zone
 * rectangles into window coordinates for hitTestViewZone. Nothing here touches shared state; the
 * callers pass in the table and the document view.
 */
#include "projection/view_zone_table.h"

#include "projection/unset_point.h"

#include <cmath>
#include <cstddef>
#include <string>

namespace kyn {

namespace {

using hdi::core::ArtboardPoint;
using hdi::core::ArtboardRect;

// By view index.
constexpr std::array<std::string_view, kViewCount> kZoneNames = {
    "kyn 3D",      "ortho top left",    "ortho top right",    "ortho left",
    "ortho right", "ortho bottom left", "ortho bottom right",
};

// The visible middle is the view rectangle less a quarter of its size on each side.
constexpr double kVisibleMiddleInset = 0.25;

bool isViewIndex(int viewIndex) noexcept {
    return viewIndex >= 0 && viewIndex < kViewCount;
}

} // namespace

std::string_view zoneName(int viewIndex) noexcept {
    return isViewIndex(viewIndex) ? kZoneNames[static_cast<std::size_t>(viewIndex)]
                                  : std::string_view();
}

ViewZone emptyViewZone(int viewIndex) {
    ViewZone zone;
    zone.isEmpty = true;
    zone.faceType = viewIndex;
    zone.zoom = 1.0;
    return zone;
}

ArtboardRect visibleMiddle(const hdi::core::DocumentView& view) {
    const hdi::core::Rect visible = view.artboardRectToViewRect(view.bounds());
    // The absolute sizes keep the insets positive whatever the sign of the view rectangle's size.
    // A visible area 800 by 600 gives a middle of 400 by 300 around the same centre.
    const hdi::core::Rect middle =
        visible.inset(std::abs(visible.size.width) * kVisibleMiddleInset,
                      std::abs(visible.size.height) * kVisibleMiddleInset);
    return view.viewRectToArtboardRect(middle);
}

ArtboardRect zoneBounds(const ArtboardRect& zoneRect, const ArtboardRect& fallback) noexcept {
    // A rectangle 49.9 wide yields fallback; one exactly 50 wide passes and is normalised.
    return zoneRect.width() >= kMinZoneWidth ? zoneRect.normalized() : fallback;
}

ViewZone definedZone(int viewIndex, const ArtboardRect& bounds, double zoom) {
    ViewZone zone;
    zone.isEmpty = false;
    zone.faceType = viewIndex;
    zone.name = std::string(zoneName(viewIndex));
    zone.zoom = zoom;
    zone.bounds = bounds;
    zone.refPt = bounds.center();
    zone.auxRefPt = zone.refPt;
    zone.thirdRefPt = zone.refPt;
    return zone;
}

ArtboardPoint commonPointInZone(ArtboardPoint commonPoint, const ArtboardRect& bounds,
                                ArtboardPoint lastClick, bool zoneToolSelected) noexcept {
    // The last click is preferred only while the Zone tool is selected. A click outside the new
    // bounds falls through to the test on the existing point.
    if (zoneToolSelected && bounds.containsPoint(lastClick)) {
        return lastClick;
    }
    if (bounds.containsPoint(commonPoint)) {
        return commonPoint;
    }
    return bounds.center();
}

std::optional<ArtboardPoint> viewVisitCenter(const ViewZone* zone,
                                             ArtboardPoint commonPoint) noexcept {
    // The unset test comes first, so a defined zone is not visited while its common point is
    // unset.
    if (isUnset(commonPoint)) {
        return std::nullopt;
    }
    if (zone != nullptr && !zone->isEmpty) {
        return zone->refPt;
    }
    return commonPoint;
}

std::array<ZoneBox, kViewCount> zoneBoxes(std::span<const ViewZone> zones,
                                          const hdi::core::DocumentView& view) {
    std::array<ZoneBox, kViewCount> boxes{};
    // The loop stops at the shorter of the two: table elements past kViewCount are ignored, and
    // missing ones leave their boxes empty by default.
    for (std::size_t i = 0; i < boxes.size() && i < zones.size(); ++i) {
        if (zones[i].isEmpty) {
            continue;
        }
        const hdi::core::Rect r = view.artboardRectToViewRect(zones[i].bounds);
        boxes[i] = ZoneBox{false, r.left(), r.top(), r.right(), r.bottom()};
    }
    return boxes;
}

std::optional<ZoneHit> hitTestViewZone(std::span<const ViewZone> zones, ArtboardPoint cursor,
                                       const hdi::core::DocumentView& view, double tolerance) {
    const std::array<ZoneBox, kViewCount> boxes = zoneBoxes(zones, view);
    const hdi::core::Point at = view.artboardPointToViewPoint(cursor);
    return hitTestViewZone(at.x, at.y, boxes, tolerance);
}

} // namespace kyn
