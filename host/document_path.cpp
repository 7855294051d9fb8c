/*
 * Reads and edits the anchor and handle lists of path art and builds compound paths from them.
 * Every edit goes through editPath, which works on a copy of the path data. It refuses art in a
 * locked layer and any result with non-finite points. It then sizes the per-point selection codes
 * to match the points, writes the data back through editRecord, and clears the art's selected flag
 * when the last selected point goes away. Queries read the record directly and return an empty,
 * zero or false answer for art without path data. makeCompoundPath snapshots the document and
 * rolls back if any path cannot be moved into the new compound. After that, reverseNestedPaths
 * flips the direction of nested closed paths.
 */
#include "host/document.h"
#include "host/document_p.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace host {

namespace {

// Reverses each closed path that runs the same way as the closed path right around it: the
// smallest larger one that holds its first anchor. Paths are settled from the largest down, so
// the one around a path is settled before it; n closed paths cost n^2 containment tests.
void reverseNestedPaths(Document& doc, std::span<const ArtHandle> paths) {
    struct Member {
        ArtHandle path;
        double area = 0.0; // positive counter-clockwise on screen
        // The first anchor serves as the probe point for containment.
        Vec2 first;
    };
    std::vector<Member> members;
    for (ArtHandle p : paths) {
        const auto ends = doc.endPoints(p);
        // Open paths, and paths without any points, take no part.
        if (doc.closed(p) && ends) {
            members.push_back({p, doc.signedArea(p), ends->first});
        }
    }
    // stable_sort keeps the input order among paths of equal size.
    std::stable_sort(members.begin(), members.end(), [](const Member& a, const Member& b) {
        return std::fabs(a.area) > std::fabs(b.area);
    });
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Member* around = nullptr;
        // Earlier members are at least as large. Each match replaces the last one, so around ends
        // as the smallest strictly larger path that holds the probe.
        for (std::size_t j = 0; j < i; ++j) {
            if (std::fabs(members[j].area) > std::fabs(members[i].area) &&
                doc.containsPoint(members[j].path, members[i].first)) {
                around = &members[j];
            }
        }
        // A positive product means both paths run the same way. Example: a surround of area 100
        // and an inner path of area 20 give a product above 0, so the inner path is reversed and
        // stored as -20. A path nested deeper then compares against -20.
        if (around != nullptr && members[i].area * around->area > 0.0 &&
            doc.reversePath(members[i].path)) {
            members[i].area = -members[i].area;
        }
    }
}

} // namespace

// Changes a path's data through change (which may refuse by returning false), keeping the
// selection codes one per point and the art's selected flag in step with them.
template <class F>
bool Document::editPath(ArtHandle art, F&& change) {
    const ArtRecord* r = record(art);
    // Art without path data, or art in a locked layer, is refused before any copy is made.
    if (!r || !r->path || inLockedLayer(art.id)) {
        return false;
    }
    // A refused or non-finite result is dropped along with this copy, so the record is never half
    // changed.
    PathData data = *r->path;
    const bool wasSelected = anyPointSelected(data);
    if (!change(data) || !std::all_of(data.points.begin(), data.points.end(),
                                      [](const SegPoint& s) { return isFinite(s); })) {
        return false;
    }
    // New codes are 0, which means unselected. Edits that insert or remove points adjust the codes
    // themselves, so the codes stay aligned with the points.
    data.selection.resize(data.points.size(), 0);
    const bool nowSelected = anyPointSelected(data);
    editRecord(art, [&](ArtRecord& rec) { rec.path = std::move(data); });
    // Points are never made selected here, so only a drop from some selected points to none is
    // passed on.
    if (wasSelected && !nowSelected) {
        markSelected(art.id, false);
    }
    return true;
}

bool Document::closed(ArtHandle path) const {
    const ArtRecord* r = record(path);
    return r && r->path && r->path->closed;
}

bool Document::setClosed(ArtHandle path, bool closed) {
    return editPath(path, [&](PathData& d) {
        d.closed = closed;
        return true;
    });
}

std::size_t Document::segPointCount(ArtHandle path) const {
    const ArtRecord* r = record(path);
    return r && r->path ? r->path->points.size() : 0;
}

bool Document::setSegPointCount(ArtHandle path, std::size_t count) {
    return editPath(path, [&](PathData& d) {
        // Added points take SegPoint's default value.
        d.points.resize(count);
        return true;
    });
}

std::vector<SegPoint> Document::segPoints(ArtHandle path) const {
    const ArtRecord* r = record(path);
    return r && r->path ? r->path->points : std::vector<SegPoint>{};
}

std::vector<SegPoint> Document::segPointsRange(ArtHandle path, std::size_t start,
                                               std::size_t count) const {
    const ArtRecord* r = record(path);
    if (!r || !r->path || start >= r->path->points.size()) {
        return {};
    }
    const auto& pts = r->path->points;
    // Example: with 5 points, start 3 and count 10, end is 5, so 2 points are returned.
    const std::size_t end = start + std::min(count, pts.size() - start);
    return {pts.begin() + static_cast<std::ptrdiff_t>(start),
            pts.begin() + static_cast<std::ptrdiff_t>(end)};
}

bool Document::setSegPoints(ArtHandle path, std::size_t start, std::span<const SegPoint> points) {
    return editPath(path, [&](PathData& d) {
        // A start equal to the size appends. Anything past the end is refused. The list grows when
        // the new points overrun it.
        if (start > d.points.size()) {
            return false;
        }
        if (start + points.size() > d.points.size()) {
            d.points.resize(start + points.size());
        }
        std::copy(points.begin(), points.end(),
                  d.points.begin() + static_cast<std::ptrdiff_t>(start));
        return true;
    });
}

bool Document::insertSegPoints(ArtHandle path, std::size_t at, std::span<const SegPoint> points) {
    return editPath(path, [&](PathData& d) {
        if (at > d.points.size()) {
            return false;
        }
        const auto offset = static_cast<std::ptrdiff_t>(at);
        d.points.insert(d.points.begin() + offset, points.begin(), points.end());
        d.selection.insert(d.selection.begin() + offset, points.size(), 0);
        return true;
    });
}

bool Document::removeSegPoints(ArtHandle path, std::size_t start, std::size_t count) {
    return editPath(path, [&](PathData& d) {
        // The check is written as count > size - start, so start + count cannot overflow.
        if (start > d.points.size() || count > d.points.size() - start) {
            return false;
        }
        const auto first = static_cast<std::ptrdiff_t>(start);
        const auto last = static_cast<std::ptrdiff_t>(start + count);
        d.points.erase(d.points.begin() + first, d.points.begin() + last);
        d.selection.erase(d.selection.begin() + first, d.selection.begin() + last);
        return true;
    });
}

bool Document::reversePath(ArtHandle path) {
    return editPath(path, [](PathData& d) {
        // Swapping the in and out handles keeps each curve's shape when it is travelled backwards.
        std::reverse(d.points.begin(), d.points.end());
        std::reverse(d.selection.begin(), d.selection.end());
        for (SegPoint& s : d.points) {
            std::swap(s.in, s.out);
        }
        return true;
    });
}

bool Document::setStartSegPoint(ArtHandle path, std::size_t i) {
    return editPath(path, [&](PathData& d) {
        // Only closed paths can start at another point. Rotating moves point i to the front and
        // keeps its selection code with it.
        if (!d.closed || i >= d.points.size()) {
            return false;
        }
        const auto mid = static_cast<std::ptrdiff_t>(i);
        std::rotate(d.points.begin(), d.points.begin() + mid, d.points.end());
        std::rotate(d.selection.begin(), d.selection.begin() + mid, d.selection.end());
        return true;
    });
}

std::optional<std::size_t> Document::splitSegment(ArtHandle path, std::size_t k, double t) {
    std::optional<std::size_t> inserted;
    editPath(path, [&](PathData& d) {
        // A NaN t fails the test, and so do the ends 0 and 1.
        if (k >= curveCount(d.points.size(), d.closed) || !(t > 0.0 && t < 1.0)) {
            return false;
        }
        const auto [first, second] = split(curveAt(d.points, k), t);
        // On a closed path the last curve wraps. Example: with 4 points and k = 3, the next point
        // is 0 and the new point goes in at index 4.
        const std::size_t nextIndex = (k + 1) % d.points.size();
        d.points[k].out = first.p1;
        d.points[nextIndex].in = second.p2;
        const SegPoint middle{first.p3, first.p2, second.p1, false};
        const auto at = static_cast<std::ptrdiff_t>(k + 1);
        d.points.insert(d.points.begin() + at, middle);
        d.selection.insert(d.selection.begin() + at, 0);
        inserted = k + 1;
        return true;
    });
    return inserted;
}

std::size_t Document::bezierCount(ArtHandle path) const {
    const ArtRecord* r = record(path);
    return r && r->path ? curveCount(r->path->points.size(), r->path->closed) : 0;
}

std::optional<Cubic> Document::bezier(ArtHandle path, std::size_t k) const {
    // bezierCount returns 0 for missing or pathless art, so the record read below exists.
    if (k >= bezierCount(path)) {
        return std::nullopt;
    }
    return curveAt(record(path)->path->points, k);
}

double Document::pathLength(ArtHandle path) const {
    const ArtRecord* r = record(path);
    return r && r->path ? host::pathLength(r->path->points, r->path->closed) : 0.0;
}

std::optional<std::pair<Vec2, Vec2>> Document::endPoints(ArtHandle path) const {
    const ArtRecord* r = record(path);
    if (!r || !r->path || r->path->points.empty()) {
        return std::nullopt;
    }
    return std::pair{r->path->points.front().p, r->path->points.back().p};
}

bool Document::containsPoint(ArtHandle path, Vec2 p) const {
    const ArtRecord* r = record(path);
    return r && r->path && host::containsPoint(r->path->points, p);
}

double Document::signedArea(ArtHandle path) const {
    const ArtRecord* r = record(path);
    return r && r->path ? host::signedArea(r->path->points) : 0.0;
}

bool Document::isFourCurveRound(ArtHandle path) const {
    const ArtRecord* r = record(path);
    if (!r || !r->path || !r->path->closed || r->path->points.size() != 4) {
        return false;
    }
    const auto& pts = r->path->points;
    std::array<Vec2, 4> mids{};
    for (std::size_t k = 0; k < 4; ++k) {
        const Cubic c = curveAt(pts, k);
        // A straight curve rules out an ellipse.
        if (isStraight(c)) {
            return false;
        }
        mids[k] = pointAt(c, 0.5);
    }
    // Opposite curves of an ellipse (or any affine image of a circle) are symmetric about
    // its centre, so both pairs of midpoints share a midpoint.
    const Vec2 centerA = lerp(mids[0], mids[2], 0.5);
    const Vec2 centerB = lerp(mids[1], mids[3], 0.5);
    // The two centres must agree within kRoundTolerance.
    return distance(centerA, centerB) <= kRoundTolerance;
}

ArtHandle Document::makeCompoundPath(std::span<const ArtHandle> paths) {
    // Every input must be path art.
    if (paths.empty() || !std::all_of(paths.begin(), paths.end(),
                                      [&](ArtHandle p) { return kind(p) == ArtKind::Path; })) {
        return {};
    }
    // The snapshot lets restore undo the new compound and any paths already moved into it.
    const Snapshot before = snapshot();
    // The compound is placed relative to the first path.
    const ArtHandle compound = newArt(ArtKind::CompoundPath, PaintOrder::Above, paths.front());
    bool joined = !compound.isNull();
    for (std::size_t i = 0; joined && i < paths.size(); ++i) {
        joined = reorder(paths[i], PaintOrder::InsideOnBottom, compound);
    }
    if (!joined) {
        restore(before);
        return {};
    }
    // Nesting is settled only after all paths have joined the compound.
    reverseNestedPaths(*this, paths);
    return compound;
}

int Document::winding(ArtHandle path) const {
    const ArtRecord* r = record(path);
    return r && r->path ? r->path->winding : 0;
}

bool Document::setWinding(ArtHandle path, int winding) {
    return editPath(path, [&](PathData& d) {
        d.winding = winding;
        return true;
    });
}

std::optional<Rect> Document::bounds(ArtHandle art) const {
    const ArtRecord* r = record(art);
    if (!r) {
        return std::nullopt;
    }
    // Path art takes its bounds from its own points. Other art unites its children's bounds
    // recursively, skips children that have none, and gives nullopt when it has no children at
    // all.
    if (r->path) {
        return pathBounds(r->path->points, r->path->closed);
    }
    std::optional<Rect> out;
    for (ArtId child = r->firstChild; child; child = record(child)->next) {
        if (const auto b = bounds(ArtHandle{child})) {
            out = unite(out, *b);
        }
    }
    return out;
}

} // namespace host
