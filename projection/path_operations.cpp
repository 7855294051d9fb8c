/*
 * Answers path questions and builds path edits on the current document. Each function reads art
 * through the kit, copies its segment points into plain vectors, and hands them to the kyn
 * geometry and selection-rule functions. It then writes the answers into out-parameters, into the
 * art, or into gGlobals. findTangentPoint reads the snap and step distances from gGlobals, and
 * computeArcAngles fills gGlobals.arcState. Each enclosure lookup builds its own ArtTree and
 * serves both findMatchingPath and indexOfMatchingPath.
 */
#include "projection/path_operations.h"

#include "projection/path_geometry.h"
#include "projection/selection.h"
#include "projection/selection_rules.h"
#include "shell/globals.h"

#include "kit/art_builders.h"
#include "kit/current_document.h"
#include "kit/host_app.h"
#include "kit/path_style.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <span>

namespace kyn {

namespace {

using hdi::core::Angle;
using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtboardRect;
using hdi::core::ArtboardSegPoint;
using hdi::core::ArtHandle;
using hdi::core::ArtPath;
using hdi::core::ArtType;

hdi::core::CurrentDocument* document() {
    return hdi::core::app->currentDocument();
}

// Every segment point of a path (none for art that is not a path).
std::vector<ArtboardSegPoint> segPointsOf(const ArtPath& path) {
    return path.segPointsRange(0, path.segPointCount());
}

// The first anchor of a path, if it has one.
std::optional<ArtboardPoint> firstAnchor(const Art& art) {
    // A one-point range comes back empty when the path has no points, which maps to nullopt
    // instead of reading front() of an empty vector.
    const std::vector<ArtboardSegPoint> first = art.path().segPointsRange(0, 1);
    return first.empty() ? std::nullopt : std::optional<ArtboardPoint>(first.front().p);
}

// A path whose painted fill is a pattern or a gradient: its fill does not turn by itself.
bool fillTurnsApart(const Art& art) {
    if (art.artType() != ArtType::Path) {
        return false;
    }
    const hdi::core::FillStyle fill = art.path().style().fill;
    // Only a painted fill whose colour type fillFollowsTransform accepts counts, so an unpainted
    // fill never gets its own turn.
    return fill.painted && fillFollowsTransform(fill.color.colorType());
}

// The positions in paths of the candidates to test against a for enclosure, with a's tree.
struct Enclosure {
    Art a;
    std::vector<std::size_t> candidates;
};

// The tree gets a's facts first and then one node per path in list order, so list[i] is the node
// of paths[i]. The candidates enclosureCandidates picks are later used as indices into paths. A
// kNoArt a yields no candidates.
Enclosure enclosureOf(ArtHandle a, const std::vector<ArtHandle>& paths) {
    Enclosure e{Art::Art_handle(a), {}};
    if (a == hdi::core::kNoArt) {
        return e;
    }
    ArtTree tree;
    const std::size_t node = tree.add(artFactsOf(e.a));
    std::vector<std::size_t> list;
    list.reserve(paths.size());
    for (const ArtHandle h : paths) {
        list.push_back(tree.add(artFactsOf(Art::Art_handle(h))));
    }
    e.candidates = enclosureCandidates(tree, node, list);
    return e;
}

// The first candidate that encloses a's first anchor, as a position in the list.
std::optional<std::size_t> firstEnclosing(ArtHandle a, const std::vector<ArtHandle>& paths) {
    const Enclosure e = enclosureOf(a, paths);
    // The anchor is read only when some candidate exists; with none, or when a has no anchor, the
    // search ends with nullopt.
    const std::optional<ArtboardPoint> start =
        e.candidates.empty() ? std::nullopt : firstAnchor(e.a);
    if (!start) {
        return std::nullopt;
    }
    for (const std::size_t i : e.candidates) {
        // Candidates are tested in the order enclosureCandidates gave them, so the first
        // containing path wins even if a later one also contains the point.
        if (Art::Art_handle(paths[i]).path().containsPoint(*start)) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace

hdi::core::Point offsetViewPoint(hdi::core::Point p, double length, Angle a) noexcept {
    // The y term is subtracted because view y grows down: with a at 90 degrees and length 10, (0,
    // 0) moves to about (0, -10), straight up on screen.
    return {p.x + length * std::cos(a.asRadians()), p.y - length * std::sin(a.asRadians())};
}

Angle pathEndDirection(const ArtPath& path) {
    const std::vector<ArtboardSegPoint> points = segPointsOf(path);
    // The qualified call reaches the point-vector overload rather than this one; when it finds no
    // direction, the default Angle is returned.
    return kyn::pathEndDirection(points, path.closed()).value_or(Angle());
}

void pathEndSegments(ArtHandle path, Angle& start, Angle& end) {
    if (path == hdi::core::kNoArt) {
        return;
    }
    const ArtPath p = Art::Art_handle(path).path();
    const std::vector<ArtboardSegPoint> points = segPointsOf(p);
    // start and end are written together and only when the geometry finds both; otherwise the
    // caller's values stay.
    if (const std::optional<PathEndDirections> ends = kyn::pathEndSegments(points, p.closed())) {
        start = ends->start;
        end = ends->end;
    }
}

bool findTangentPoint(ArtboardPoint p, const hdi::core::HitData& hit, double& location,
                      ArtboardPoint& tangent) {
    const Art art = hit.art();
    if (!hit.isHit() || art.artType() != ArtType::Path) {
        // location is reset only on this path; tangent keeps whatever the caller passed in.
        location = 0.0;
        return false;
    }
    const ArtPath path = art.path();
    const std::vector<ArtboardSegPoint> points = segPointsOf(path);
    const CurveHit at{hit.segmentIndex(), hit.parameter(), hit.point()};
    const TangentPoint found =
        kyn::findTangentPoint(p, points, path.closed(), at, gGlobals.snapDist, gGlobals.stepDist);
    location = found.location;
    tangent = found.point;
    return found.found;
}

void rotateSelectionFlat(Angle angle, ArtboardPoint pivot) {
    if (const hdi::core::CurrentDocument* doc = document()) {
        rotateSelectionFlat(doc->selectedArt(), angle, pivot);
    }
}

void rotateSelectionFlat(const std::vector<Art>& selection, Angle angle, ArtboardPoint pivot) {
    for (const Art& object : selection) {
        Art art = object;
        // Invalid art and objects that turnsWithSelection rejects are skipped one by one, so a
        // stale entry does not stop the rest.
        if (!art.valid() || !turnsWithSelection(artFactsOf(art))) {
            continue;
        }
        // The selection lists a container's members after it and they turn themselves, so
        // the container's own turn leaves them alone.
        art.rotate(angle, pivot, false);
        if (fillTurnsApart(art)) {
            // The fill gets a separate turn by the same angle about the same pivot, applied with
            // kFillTransformOptions.
            art.transform(turnAboutMatrix(angle, pivot), kFillTransformOptions);
        }
    }
}

std::vector<ArtHandle> collectArtOfType(std::vector<ArtHandle> handles, std::int32_t key,
                                        bool /*unusedFlag*/, bool restack) {
    if (handles.size() < 2) {
        // Zero or one handle returns as given, without the bounds test, so stale art passes
        // through here.
        return handles;
    }
    std::vector<std::optional<ArtboardRect>> bounds;
    bounds.reserve(handles.size());
    for (const ArtHandle h : handles) {
        const Art art = Art::Art_handle(h);
        // Art that takes no part in the order gets no bounds. sorted holds only the indices
        // positionOrder returns, so such art can drop out.
        bounds.push_back(takesPartInPositionOrder(artFactsOf(art))
                             ? std::optional<ArtboardRect>(art.bounds())
                             : std::nullopt);
    }
    std::vector<ArtHandle> sorted;
    for (const std::size_t i : positionOrder(bounds, positionKeyFromInt(key))) {
        sorted.push_back(handles[i]);
    }
    if (restack) {
        // Each object is placed directly above the one before it, walking forward. For sorted A,
        // B, C, B goes above A and then C above B, leaving A, B, C from bottom to top.
        for (std::size_t i = 1; i < sorted.size(); ++i) {
            Art::Art_handle(sorted[i]).reorder(hdi::core::PaintOrder::Above,
                                               Art::Art_handle(sorted[i - 1]));
        }
    }
    return sorted;
}

ArtHandle findMatchingPath(ArtHandle a, std::vector<ArtHandle> paths) {
    // Both lookups share firstEnclosing, so this returns the path at the index indexOfMatchingPath
    // reports.
    const std::optional<std::size_t> i = firstEnclosing(a, paths);
    return i ? paths[*i] : hdi::core::kNoArt;
}

int indexOfMatchingPath(ArtHandle a, std::vector<ArtHandle> paths) {
    const std::optional<std::size_t> i = firstEnclosing(a, paths);
    return i ? static_cast<int>(*i) : -1;
}

bool measureEdgeAngles(ArtHandle path, Angle& first, Angle& second, double toleranceDegrees) {
    const Art art = Art::Art_handle(path);
    // A kNoArt handle or non-path art returns false and leaves first and second unchanged.
    if (path == hdi::core::kNoArt || art.artType() != ArtType::Path) {
        return false;
    }
    const ArtPath p = art.path();
    // At most kEdgeMeasureMaxPoints points are read, starting at point 0 through the wrapped
    // range. The path's closedness and total length go along to the measurement.
    const std::vector<ArtboardSegPoint> points = p.segPointsRangeWrapped(0, kEdgeMeasureMaxPoints);
    const std::optional<EdgeAngles> edges =
        kyn::measureEdgeAngles(points, p.closed(), p.length(), toleranceDegrees);
    if (!edges) {
        return false;
    }
    first = edges->first;
    second = edges->second;
    return true;
}

ArtHandle computeArcAngles(Angle direction, ArtboardPoint start, ArtboardPoint end,
                           double snapDegrees, double radius) {
    // The document is checked before any geometry, so no arc is attempted without one.
    if (document() == nullptr) {
        return hdi::core::kNoArt;
    }
    const std::optional<TangentArc> arc = tangentArc(direction, start, end, snapDegrees, radius);
    // tangentArc gives nothing for a chord it cannot fit, such as one along the direction or
    // square to it, and then no art is made.
    if (!arc) {
        return hdi::core::kNoArt;
    }
    Art art;
    if (arc->clockwise) {
        // The kit's arcs run counter-clockwise with the radius of their first point: this one
        // is made from the end round to the start and then reversed. A given radius need not
        // reach the end point, so the arc starts on the circle in the end's direction.
        const ArtboardPoint onCircle =
            arc->center.movedPolar(arc->radius, arc->center.angleTo(arc->end));
        art = hdi::core::newArcArt(arc->center, onCircle, start);
        art.path().reverse();
    } else {
        art = hdi::core::newArcArt(arc->center, start, arc->end);
    }
    // An empty result means the kit built no arc, and arcState keeps its previous values.
    if (art.isEmpty()) {
        return hdi::core::kNoArt;
    }
    const ArtPath path = art.path();
    // Ends read back from the built path are preferred; if the path reports none, the requested
    // start and the arc's end are used instead.
    const auto ends = path.endPoints();
    ArcState& state = gGlobals.arcState;
    state.startDirection = direction;
    // The end direction is measured on the finished path after any reversal, so it matches the way
    // the arc travels at its end.
    state.endDirection = pathEndDirection(path);
    state.startPoint = ends ? ends->first : start;
    state.endPoint = ends ? ends->second : arc->end;
    state.center = arc->center;
    state.labelPoint =
        state.endPoint.movedPolar(viewToArtboardLength(kArcLabelOffsetPixels), state.endDirection);
    state.sweep = arc->sweep;
    state.radius = arc->radius;
    state.clockwise = arc->clockwise;
    state.art = art.artHandle();
    art.setCenterPointVisible(false);
    return art.artHandle();
}

hdi::core::ArtHandle splitPathAtAnchor(hdi::core::ArtHandle handle, std::size_t anchor) {
    Art art = Art::Art_handle(handle);
    if (!art.valid() || art.artType() != hdi::core::ArtType::Path) {
        return hdi::core::kNoArt;
    }
    ArtPath path = art.path();
    // n counts the path's curves, so an open path's anchors run from 0 to n.
    const std::size_t n = path.bezierCount();
    if (!path.closed()) {
        // Anchors 0 and n are the open path's ends, where a cut would leave an empty piece, and
        // larger anchors do not exist.
        if (anchor == 0 || anchor >= n) {
            return hdi::core::kNoArt;
        }
        // The copy is made before the original is shortened, so it still holds every curve.
        Art rest = art.duplicate(hdi::core::PaintOrder::Above);
        if (rest.isEmpty()) {
            return hdi::core::kNoArt;
        }
        path.setBezierCount(anchor);
        // With n 5 and anchor 2, the original keeps curves 0 and 1 and the copy drops those two,
        // keeping curves 2 to 4; both pieces share anchor 2.
        rest.path().removeBeziers(0, anchor);
        art.select();
        rest.select();
        return rest.artHandle();
    }
    if (anchor >= n) {
        return hdi::core::kNoArt;
    }
    // The closed path runs open from the anchor round to the anchor again.
    std::vector<ArtboardSegPoint> points = path.segPointsRangeWrapped(anchor, n);
    // Repeating the first point ends the open run where it began: with n 4 and anchor 1, points 1,
    // 2, 3, 0 and 1 again give four curves.
    points.push_back(points.front());
    path.setClosed(false);
    art.setCenterPointVisible(false);
    path.setBezierSegPoints(0, points);
    path.setBezierCount(n);
    // The closed case edits the path in place and still returns kNoArt.
    return hdi::core::kNoArt;
}

} // namespace kyn
