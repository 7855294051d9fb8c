/*
 * Decides which view lies under the cursor. The cursor is first tested against the view zones'
 * rectangles in window coordinates, and a zone that holds it also reports which of its eight edge
 * handles the cursor is on. Only when no zone holds the cursor does the view of the nearest set
 * common point on the artboard win. hitTestView joins the two tests, and hitViewOfZone turns a
 * view index into the tools' HitView numbering.
 */
#include "projection/view_hit_test.h"

#include "projection/unset_point.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kyn {

namespace {

using hdi::core::ArtboardPoint;

// A handle's square is this many tolerances wide.
constexpr double kHandleSquareTolerances = 3.0;

struct Handle {
    int code;
    double fx; // 0 left, 0.5 middle, 1 right
    double fy; // 0 top, 0.5 middle, 1 bottom
};

// In the order they are tried.
constexpr std::array<Handle, 8> kHandles = {{
    {1, 0.0, 0.0},
    {2, 0.5, 0.0},
    {3, 1.0, 0.0},
    {4, 0.0, 0.5},
    {6, 1.0, 0.5},
    {7, 0.0, 1.0},
    {8, 0.5, 1.0},
    {9, 1.0, 1.0},
}};

// Common points in the order that breaks ties between equal distances.
constexpr std::array<ViewIndex, kViewCount> kNearestOrder = {
    ViewIndex::TopLeft,    ViewIndex::TopRight,    ViewIndex::Left,        ViewIndex::Right,
    ViewIndex::BottomLeft, ViewIndex::BottomRight, ViewIndex::Axonometric,
};

// Without one of these set, the bottom points alone do not place the cursor.
constexpr std::array<ViewIndex, 5> kPlacingViews = {
    ViewIndex::Axonometric, ViewIndex::Left,     ViewIndex::Right,
    ViewIndex::TopLeft,     ViewIndex::TopRight,
};

ArtboardPoint pointOf(std::span<const ArtboardPoint, kViewCount> points, ViewIndex view) noexcept {
    return points[static_cast<std::size_t>(view)];
}

} // namespace

std::optional<ZoneHit> hitTestViewZone(double cursorX, double cursorY,
                                       std::span<const ZoneBox, kViewCount> zones,
                                       double tolerance) noexcept {
    // This is half the square's side: a tolerance of 4 gives a 12-pixel square, so the cursor must
    // lie within 6 of the handle on both axes.
    const double reach = kHandleSquareTolerances * tolerance / 2.0;
    for (int i = 0; i < kViewCount; ++i) {
        const ZoneBox& zone = zones[static_cast<std::size_t>(i)];
        if (zone.empty) {
            continue;
        }
        // The edges are sorted, so a box whose right lies left of its left, or whose bottom lies
        // above its top, is still tested as the rectangle it spans.
        const double left = std::min(zone.left, zone.right);
        const double right = std::max(zone.left, zone.right);
        const double top = std::min(zone.top, zone.bottom);
        const double bottom = std::max(zone.top, zone.bottom);
        if (!(cursorX >= left && cursorX <= right && cursorY >= top && cursorY <= bottom)) {
            continue;
        }
        ZoneHit hit{i, 0};
        // Handles are tried in kHandles order and the first match wins. On a zone 10 wide with
        // reach 6, a cursor 3 right of the top left corner lies in both handle 1 and handle 2 and
        // gets 1.
        for (const Handle& h : kHandles) {
            const double hx = left + h.fx * (right - left);
            const double hy = top + h.fy * (bottom - top);
            if (std::fabs(cursorX - hx) <= reach && std::fabs(cursorY - hy) <= reach) {
                hit.handle = h.code;
                break;
            }
        }
        // The first zone by index that holds the cursor is returned, even when a later zone would
        // have had a handle there.
        return hit;
    }
    return std::nullopt;
}

HitView hitViewOfZone(int zoneIndex) noexcept {
    if (zoneIndex == static_cast<int>(ViewIndex::Axonometric)) {
        return HitView::Axonometric;
    }
    if (zoneIndex > 0 && zoneIndex < kViewCount) {
        return static_cast<HitView>(zoneIndex);
    }
    return HitView::None;
}

HitView nearestCommonPointView(ArtboardPoint point, bool useRefPts,
                               std::span<const ArtboardPoint, kViewCount> commonPoints) noexcept {
    if (!useRefPts) {
        return HitView::None;
    }
    if (std::all_of(kPlacingViews.begin(), kPlacingViews.end(),
                    [&](ViewIndex v) { return isUnset(pointOf(commonPoints, v)); })) {
        return HitView::None;
    }
    // The unset marker is a real position on the artboard; it must not attract the cursor.
    HitView best = HitView::None;
    double bestDistance = 0.0;
    for (const ViewIndex view : kNearestOrder) {
        const ArtboardPoint p = pointOf(commonPoints, view);
        if (isUnset(p)) {
            continue;
        }
        const double d = point.distanceTo(p);
        // The first set point with a comparable distance takes the lead. After that only a
        // strictly smaller distance replaces it, so ties keep the earlier view and a NaN distance
        // never wins.
        if (best == HitView::None ? !std::isnan(d) : d < bestDistance) {
            best = hitViewOfZone(static_cast<int>(view));
            bestDistance = d;
        }
    }
    return best;
}

HitView hitTestView(std::optional<ZoneHit> zoneHit, ArtboardPoint point, bool useRefPts,
                    std::span<const ArtboardPoint, kViewCount> commonPoints) noexcept {
    // A hit zone's result is returned even when its index maps to None; the common points are not
    // tried then.
    if (zoneHit) {
        return hitViewOfZone(zoneHit->zoneIndex);
    }
    return nearestCommonPointView(point, useRefPts, commonPoints);
}

} // namespace kyn
