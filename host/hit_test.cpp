/*
 * Finds the nearest anchor, else the nearest curve point, of a visible and editable path within a
 * tolerance of a point. HitTester builds a square grid of path bounds from a document snapshot.
 * Each hitTest asks the document which art changed since that snapshot and rebuilds the grid when
 * it has no base or the document reports false. It tests grid candidates that have not changed,
 * then each changed path as it is now. Best keeps the nearest anchor and the nearest curve point
 * apart so that any anchor beats any curve point.
 */
#include "host/hit_test.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// More changed records than this since the base state, and the grid is built anew.
constexpr std::size_t kMaxChangesOverBase = 64;
// A path whose bounds cover more cells than this is kept in one list that every test reads.
constexpr std::size_t kMaxCellsPerEntry = 16;
// This caps the grid at 512 by 512 cells, however many paths there are.
constexpr std::size_t kMaxGridSide = 512;

struct Best {
    std::optional<HitResult> anchor;
    double anchorDistance = 0.0;
    std::optional<HitResult> segment;
    double segmentDistance = 0.0;

    void offer(const HitResult& hit, double d) {
        auto& slot = hit.type == kHitTypeAnchor ? anchor : segment;
        double& best = hit.type == kHitTypeAnchor ? anchorDistance : segmentDistance;
        // Only a strictly smaller distance replaces a kept hit, so on a tie the first hit offered
        // stays.
        if (!slot || d < best) {
            slot = hit;
            best = d;
        }
    }
    [[nodiscard]] std::optional<HitResult> result() const { return anchor ? anchor : segment; }
};

Rect grown(const Rect& r, double by) noexcept {
    return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

bool overlaps(const Rect& a, const Rect& b) noexcept {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Both the anchor and the curve point of one path, so that a caller can prefer anchors over
// every path.
void testPath(const Document& doc, ArtHandle path, Vec2 at, double tolerance, Best& best) {
    // Hidden art cannot be seen and locked art cannot be picked.
    if (!doc.visible(path) || !doc.editable(path)) {
        return;
    }
    const std::vector<SegPoint> points = doc.segPoints(path);
    const bool closed = doc.closed(path);
    const std::size_t curves = curveCount(points.size(), closed);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double d = distance(points[i].p, at);
        if (d > tolerance) {
            continue;
        }
        HitResult hit;
        hit.type = kHitTypeAnchor;
        hit.art = path;
        hit.point = points[i].p;
        // An anchor that starts a curve names that curve at t = 0. The last anchor of an open path
        // names the curve ending there, at t = 1. A lone anchor with no curves gets a curve
        // collapsed onto itself.
        if (i < curves) {
            hit.segmentIndex = i;
            hit.t = 0.0;
            hit.curve = curveAt(points, i);
        } else if (i > 0) {
            hit.segmentIndex = i - 1;
            hit.t = 1.0;
            hit.curve = curveAt(points, i - 1);
        } else {
            hit.curve = Cubic{points[0].p, points[0].p, points[0].p, points[0].p};
        }
        best.offer(hit, d);
    }
    for (std::size_t k = 0; k < curves; ++k) {
        const Cubic c = curveAt(points, k);
        // The curve's bounds grown by the tolerance reject far curves before the costlier
        // nearestPoint search.
        if (!grown(bounds(c), tolerance).contains(at)) {
            continue;
        }
        const NearestPoint near = nearestPoint(c, at);
        if (near.distance <= tolerance) {
            best.offer(HitResult{kHitTypeSegment, path, k, near.t, near.point, c}, near.distance);
        }
    }
}

} // namespace

void HitTester::reset() noexcept {
    base.reset();
    entries.clear();
    cells.clear();
    wide.clear();
    columns = rows = 0;
}

void HitTester::rebuild(const Document& doc) {
    reset();
    // The snapshot is taken together with the bounds so that later changes are counted against the
    // state the grid holds.
    base = doc.snapshot();
    for (const ArtHandle path : doc.pathArt()) {
        if (const auto b = doc.bounds(path)) {
            // Paths without bounds never enter the grid.
            entries.push_back(Entry{path.id, *b});
        }
    }
    if (entries.empty()) {
        return;
    }
    extent = entries.front().bounds;
    for (const Entry& e : entries) {
        extent = extent.united(e.bounds);
    }
    // The grid side is ceil(sqrt(n)): 10 paths give a 4 by 4 grid, one path a 1 by 1 grid.
    const auto side = static_cast<std::size_t>(std::ceil(std::sqrt(double(entries.size()))));
    columns = std::clamp<std::size_t>(side, 1, kMaxGridSide);
    rows = columns;
    // The 1e-9 floor keeps cells from having zero size when every path lies on one vertical or
    // horizontal line, which would divide by zero below.
    cellWidth = std::max(extent.width() / double(columns), 1e-9);
    cellHeight = std::max(extent.height() / double(rows), 1e-9);
    cells.assign(columns * rows, {});
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        const Rect& b = entries[i].bounds;
        const auto col = [&](double x) {
            // With extent.left 0, width 100 and 4 columns, x = 100 maps to column 4 and is held to
            // 3, and x values left of the extent map to 0.
            return std::min(columns - 1, std::size_t(std::max(0.0, (x - extent.left) / cellWidth)));
        };
        const auto row = [&](double y) {
            return std::min(rows - 1, std::size_t(std::max(0.0, (y - extent.top) / cellHeight)));
        };
        const std::size_t c0 = col(b.left), c1 = col(b.right), r0 = row(b.top), r1 = row(b.bottom);
        // A path covering 5 by 4 = 20 cells exceeds the limit and is kept in wide instead of 20
        // cell lists.
        if ((c1 - c0 + 1) * (r1 - r0 + 1) > kMaxCellsPerEntry) {
            wide.push_back(i);
            continue;
        }
        for (std::size_t r = r0; r <= r1; ++r) {
            for (std::size_t c = c0; c <= c1; ++c) {
                cells[r * columns + c].push_back(i);
            }
        }
    }
}

std::vector<ArtId> HitTester::cellCandidates(const Rect& area) const {
    std::vector<std::uint32_t> found(wide);
    // A grid with no columns (no path had bounds), or an area outside the extent, adds only the
    // wide entries.
    if (columns != 0 && overlaps(area, extent)) {
        const auto col = [&](double x) {
            // The offset is clamped before the cast so that a point left of or above the extent
            // never converts a negative double to an unsigned index.
            return std::min(columns - 1, std::size_t(std::clamp((x - extent.left) / cellWidth, 0.0,
                                                                double(columns - 1))));
        };
        const auto row = [&](double y) {
            return std::min(rows - 1, std::size_t(std::clamp((y - extent.top) / cellHeight, 0.0,
                                                             double(rows - 1))));
        };
        for (std::size_t r = row(area.top); r <= row(area.bottom); ++r) {
            for (std::size_t c = col(area.left); c <= col(area.right); ++c) {
                const auto& cell = cells[r * columns + c];
                found.insert(found.end(), cell.begin(), cell.end());
            }
        }
    }
    // An entry listed in several cells appears once per cell, so duplicates are removed. This also
    // leaves the entries in ascending order.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<ArtId> ids;
    for (const std::uint32_t i : found) {
        // Cells are coarse, so each candidate's own bounds are checked against the area.
        if (overlaps(entries[i].bounds, area)) {
            ids.push_back(entries[i].id);
        }
    }
    return ids;
}

std::optional<HitResult> HitTester::hitTest(const Document& doc, Vec2 at, double tolerance) {
    // Written as !(tolerance >= 0) so that a NaN tolerance is refused along with negative ones.
    if (!(tolerance >= 0.0) || !std::isfinite(at.x) || !std::isfinite(at.y)) {
        return std::nullopt;
    }
    std::vector<ArtId> changed;
    // If changedArtSince answers false for the 64-record limit, the grid is rebuilt from the
    // document as it is. Nothing then counts as changed.
    if (!base || !doc.changedArtSince(*base, kMaxChangesOverBase, changed)) {
        rebuild(doc);
        changed.clear();
    }
    const Rect area{at.x - tolerance, at.y - tolerance, at.x + tolerance, at.y + tolerance};
    Best best;
    // Paths unchanged since the base are found through the grid; changed ones (their records
    // differ, or they are new) are tested as they are now.
    for (const ArtId id : cellCandidates(area)) {
        // binary_search needs changed in ascending order. Changed ids are skipped here because
        // their grid bounds may be stale; the next loop tests them.
        if (!std::binary_search(changed.begin(), changed.end(), id)) {
            testPath(doc, ArtHandle{id}, at, tolerance, best);
        }
    }
    for (const ArtId id : changed) {
        const ArtHandle h{id};
        // Changed records may be of any kind, and only paths are tested.
        if (doc.kind(h) != ArtKind::Path) {
            continue;
        }
        const auto b = doc.bounds(h);
        if (b && overlaps(*b, area)) {
            testPath(doc, h, at, tolerance, best);
        }
    }
    return best.result();
}

} // namespace host
