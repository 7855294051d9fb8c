/*
 * Turns a path into an extruded solid of grouped art: extrudePath runs prepareExtrusion,
 * buildWalls, buildCap, styleEdgesAndFaces and placeSolid in that order on one shared
 * ExtrusionBuild. The preparation rotates the source so the extrusion direction lies on the x
 * axis, normalises its anchors (closed outlines clockwise, short curves merged, curves split where
 * their tangent class changes, a closed outline starting at its lowest anchor) and duplicates a
 * far outline moved by depth along x. The walls step cuts the far outline into runs and gives each
 * run a closed panel and, with widths applied, connector lines, opening a new surface group
 * whenever the facing flips. The later steps keep or drop the cap, add near copies of edges,
 * remove back faces and rotate the solid back. All settings are read from the globals.
 */
#include "projection/path_geometry.h"
#include "projection/path_operations.h"
#include "shell/globals.h"
#include "shell/host_suites.h"
#include "solids/extrusion.h"
#include "solids/extrusion_p.h"
#include "solids/shading.h"
#include "solids/surface_gradient.h"

#include "host/sdk/beautiful_strokes_suite.h"
#include "host/sdk/swatch_group_suite.h"
#include "host/sdk/swatch_list_suite.h"
#include "kit/art_builders.h"
#include "kit/bezier.h"
#include "kit/transform_matrix.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace kyn {

namespace {

using hdi::core::Angle;
using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtboardSegPoint;
using hdi::core::ArtColor;
using hdi::core::ArtHandle;
using hdi::core::ArtPath;
using hdi::core::ArtType;
using hdi::core::Bezier;
using hdi::core::PaintOrder;
using hdi::core::PathStyle;

// Paths longer than this are left as they are by the preparation.
constexpr std::size_t kMaxPathPoints = 32000;
// Far-outline curves shorter than this are never break points; the walls step steps over them.
constexpr double kShortestPanelSegment = 0.05;
// Curve parameter at which a tangent is sampled to decide which way a curve faces, a little past
// its start.
constexpr double kClassifyT = 0.05;
// Nudge that startTangent uses in the walls step when the start tangent is exactly 180 degrees.
constexpr double kAlmostStartT = 0.0001;
constexpr double kPrepareAlmostStartT = 0.00001;
// How close a curve's start y must be to the far outline's top for the top to count as reached.
constexpr double kTopTolerance = 0.01;
// Largest turn between one curve's end and the next curve's start that still lets the two share a
// panel.
constexpr double kSmoothDegrees = 5.0;
// Fewest tangent samples taken along a curve when looking for a class change.
constexpr double kMinSamplesPerCurve = 8.0;
// Finer probes, each a tenth of a sample step, used to bring a found class change closer to where
// it happens.
constexpr int kRefineTries = 9;
// Largest angle from level, by lineDirectionHalfPi, at which a cap edge's end gets a width
// profile.
constexpr double kLevelDegrees = 5.0;

// Curve k runs from point k to the next point; the index wraps, so k = size - 1 is the closing
// curve of a closed path. k must be below the point count.
Bezier curveOf(const std::vector<ArtboardSegPoint>& pts, std::size_t k) {
    const ArtboardSegPoint& a = pts[k];
    const ArtboardSegPoint& b = pts[(k + 1) % pts.size()];
    return Bezier(a.p, a.out, b.in, b.p);
}

ArtboardPoint lerp(ArtboardPoint a, ArtboardPoint b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Splits curve k of the points at t (de Casteljau) and levels the new point's handles.
void splitCurve(std::vector<ArtboardSegPoint>& pts, std::size_t k, double t) {
    // The wrap makes splitting the closing curve write the new in-handle onto point 0.
    const std::size_t next = (k + 1) % pts.size();
    const ArtboardPoint p0 = pts[k].p;
    const ArtboardPoint p1 = pts[k].out;
    const ArtboardPoint p2 = pts[next].in;
    const ArtboardPoint p3 = pts[next].p;
    const ArtboardPoint a = lerp(p0, p1, t);
    const ArtboardPoint b = lerp(p1, p2, t);
    const ArtboardPoint c = lerp(p2, p3, t);
    const ArtboardPoint ab = lerp(a, b, t);
    const ArtboardPoint bc = lerp(b, c, t);
    const ArtboardPoint m = lerp(ab, bc, t);
    pts[k].out = a;
    pts[next].in = c;
    // The new point's handles are kept at the split curve's x positions but moved to the height of
    // m, so the pieces follow the old curve only where its tangent at t is level; the point is not
    // a corner.
    ArtboardSegPoint mid{m, {ab.x, m.y}, {bc.x, m.y}, false};
    // Inserting at k + 1 also fits the closing curve: with k = size - 1 the new point goes last,
    // just before the wrap to point 0.
    pts.insert(pts.begin() + static_cast<std::ptrdiff_t>(k + 1), mid);
}

// Merges curve k into one point: point k moves to the middle and takes the next point's out
// handle; the next point goes.
void mergeCurve(std::vector<ArtboardSegPoint>& pts, std::size_t k) {
    // When k is the closing curve, next is 0, so erasing it shifts point k down to the last index.
    const std::size_t next = (k + 1) % pts.size();
    const ArtboardPoint merged = midpoint(pts[k].p, pts[next].p);
    // A retracted handle stays retracted on the moved point.
    const bool inRetracted = pts[k].in == pts[k].p;
    const bool outRetracted = pts[next].out == pts[next].p;
    // The merged point ends with point k's in-handle and the next point's out-handle, so the
    // curves before and after keep their far control points.
    pts[k].out = outRetracted ? merged : pts[next].out;
    pts[k].in = inRetracted ? merged : pts[k].in;
    pts[k].p = merged;
    pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(next));
}

// Four points give four curves when closed and three when open; fewer than two points give none.
std::size_t curveCount(const std::vector<ArtboardSegPoint>& pts, bool closed) {
    return pts.size() < 2 ? 0 : (closed ? pts.size() : pts.size() - 1);
}

// Merges every curve no longer than step, the closing one of a closed path included; the last
// curve of an open path stays.
void mergeShortCurves(std::vector<ArtboardSegPoint>& pts, bool closed, double step) {
    std::size_t k = 0;
    // After a merge k stays put, so the curve that now starts at the merged point is measured
    // again; every pass either removes a point or advances k, so the loop ends.
    while (pts.size() >= 2 && k < curveCount(pts, closed)) {
        const bool lastOpen = !closed && k + 1 == curveCount(pts, closed);
        if (!lastOpen && curveOf(pts, k).length() <= step) {
            mergeCurve(pts, k);
            // Merging the closing curve of a closed path erases point 0, leaving the merged point
            // at index k == size; scanning restarts at 0.
            if (k == pts.size()) {
                k = 0;
            }
            continue;
        }
        ++k;
    }
}

// Splits curve k wherever its tangent's class changes; returns the number of curves it became.
std::size_t splitAtClassChanges(std::vector<ArtboardSegPoint>& pts, std::size_t k,
                                double stepDist) {
    // Each split leaves the first piece done and moves k onto the second piece, which is scanned
    // again from its own start.
    std::size_t pieces = 1;
    while (true) {
        const Bezier c = curveOf(pts, k);
        const double length = c.length();
        // Straight and zero-length curves are never split.
        if (length <= 0.0 || !c.isCurved()) {
            return pieces;
        }
        double step = stepDist;
        // Short curves get at least eight samples: length 10 with stepDist 4 gives floor(2.5) = 2
        // < 8, so step = 1.25 and dt = 0.125, sampling t = 0.125 to 0.875.
        if (std::floor(length / step) < kMinSamplesPerCurve) {
            step = length / kMinSamplesPerCurve;
        }
        const double dt = step / length;
        int previousClass = classifyRightAngle(startTangent(c, kPrepareAlmostStartT));
        double previousT = 0.0;
        std::optional<double> splitAt;
        for (double t = dt; t < 1.0; t += dt) {
            const int cls = classifyRightAngle(c.tangentAt(t));
            // A change away from class 0 never splits; the scan just takes the new class.
            if (cls != previousClass && previousClass != 0) {
                double at = t;
                for (int n = 1; n <= kRefineTries; ++n) {
                    // With dt = 0.125 the probes are previousT + 0.0125, + 0.025 and so on; the
                    // first whose class differs from previousClass becomes the split, else the
                    // split stays at the sample t.
                    const double u = previousT + dt * n / 10.0;
                    if (classifyRightAngle(c.tangentAt(u)) != previousClass) {
                        at = u;
                        break;
                    }
                }
                splitAt = at;
                break;
            }
            previousClass = cls;
            previousT = t;
        }
        if (!splitAt) {
            return pieces;
        }
        splitCurve(pts, k, *splitAt);
        ++pieces;
        ++k;
    }
}

void setStyle(const Art& art, const PathStyle& style) {
    art.path().setStyle(style);
}

// A curved cap edge that ends level with the extrusion direction tapers from the outline width
// at that end to the detail width.
void applyWidthProfile(const Art& edge, const DrawSettings& settings, bool inverted) {
    // Without the strokes suite the edge keeps its plain width.
    if (sBeautifulStrokes == nullptr) {
        return;
    }
    Angle start;
    Angle end;
    // Fills start and end with the directions of the path's first and last segments.
    pathEndSegments(edge.artHandle(), start, end);
    const ArtPath path = edge.path();
    const auto level = [](Angle a) {
        return std::fabs(a.lineDirectionHalfPi().asDegrees()) <= kLevelDegrees;
    };
    const ArtHandle h = edge.artHandle();
    const double outline = settings.outlineWidth;
    const double detail = settings.detailWidth;
    // The start profile puts the outline width at 0, the detail width at 0.08 (0.2 when inverted)
    // and again at 0.5; the end profile mirrors it, and both may apply to the same edge.
    if (level(start) && path.bezier(0).isCurved()) {
        sBeautifulStrokes->setWidthPoint(h, 0.0, outline, 16);
        sBeautifulStrokes->setWidthPoint(h, inverted ? 0.2 : 0.08, detail, inverted ? 1 : 16);
        sBeautifulStrokes->setWidthPoint(h, 0.5, detail, 0);
    }
    if (level(end) && path.bezier(path.bezierCount() - 1).isCurved()) {
        sBeautifulStrokes->setWidthPoint(h, 0.5, detail, 0);
        sBeautifulStrokes->setWidthPoint(h, inverted ? 0.8 : 0.92, detail, inverted ? 4 : 16);
        sBeautifulStrokes->setWidthPoint(h, 1.0, outline, 16);
    }
}

void addTo(std::vector<Art>& upper, std::vector<Art>& lower, bool toUpper, const Art& art) {
    (toUpper ? upper : lower).push_back(art);
}

// Twice the signed area of a closed path, from a few points of each curve: positive when the
// path runs clockwise on screen (y grows down).
double clockwiseArea(const std::vector<ArtboardSegPoint>& pts) {
    // Samples eight points per curve, the closing curve included, then sums the shoelace cross
    // terms. A square (0,0), (1,0), (1,1), (0,1), which runs clockwise with y down, gives 0 + 1 +
    // 1 + 0 = 2.
    constexpr int kSamplesPerCurve = 8;
    std::vector<ArtboardPoint> ring;
    for (std::size_t k = 0; k < pts.size(); ++k) {
        const Bezier c = curveOf(pts, k);
        for (int n = 0; n < kSamplesPerCurve; ++n) {
            ring.push_back(c.pointAt(static_cast<double>(n) / kSamplesPerCurve));
        }
    }
    double area = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const ArtboardPoint a = ring[i];
        const ArtboardPoint b = ring[(i + 1) % ring.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

void reversePoints(std::vector<ArtboardSegPoint>& pts) {
    // Reversing the order swaps the roles of each point's handles, so in and out are exchanged to
    // keep the same curves.
    std::reverse(pts.begin(), pts.end());
    for (ArtboardSegPoint& s : pts) {
        std::swap(s.in, s.out);
    }
}

} // namespace

DrawSettings settingsFromGlobals() {
    // A fill mode out of range fills with the object's colour.
    return {fillModeFromInt(gGlobals.extrudeFillMode).value_or(FillMode::ObjectColor),
            gGlobals.extrudeBackFaces,
            gGlobals.extrudeSeparateSegments,
            gGlobals.extrudeApplyWt,
            gGlobals.extrudeOutlineWt,
            gGlobals.extrudeDetailWt,
            gGlobals.useVariedWidth,
            gGlobals.stepDist,
            gGlobals.activeFaceProjection,
            lightSettingsFromGlobals(),
            gGlobals.lightProjection};
}

PathStyle lineStyle(double width) {
    // A black stroke with round caps and joins at the given width; used for both the detail and
    // the outline lines.
    PathStyle s;
    s.stroke.painted = true;
    s.stroke.color = ArtColor::black();
    s.stroke.width = width;
    s.stroke.cap = hdi::core::StrokeCap::Round;
    s.stroke.join = hdi::core::StrokeJoin::Round;
    return s;
}

Styles buildStyles(const PathStyle& source, const DrawSettings& settings) {
    // Starts from two line styles at the settings' widths and the source's own style, then changes
    // only the base fill according to the fill mode.
    Styles s{lineStyle(settings.detailWidth), lineStyle(settings.outlineWidth), source, {}};
    switch (settings.fillMode) {
    case FillMode::None:
        s.base.fill.painted = false;
        break;
    case FillMode::White:
        s.base.fill.painted = true;
        s.base.fill.color = ArtColor::white();
        break;
    case FillMode::ObjectColor:
        break;
    case FillMode::ShadedObjectColor:
        // The shaded mode keeps the ramp in the styles so the panels can be shaded with the same
        // ramp later.
        s.ramp = shadingRampForColor(source.fill.color, true, false, settings.light);
        s.base.fill.color =
            shadedColor(source.fill.color, {settings.lightProjection, s.ramp}, 0.0, 0.0, 0.0);
        break;
    }
    if (settings.applyWidths) {
        // With widths applied the filled shapes carry no stroke; their lines come from the
        // separate connector and edge art.
        s.base.stroke.painted = false;
    }
    return s;
}

Angle startTangent(const Bezier& c, double nudge) {
    const Angle t = c.tangentAt(0.0);
    // The comparison is exact, so only a start tangent of exactly 180 degrees is replaced by the
    // tangent at the nudge.
    return t.normalized().asDegrees() == 180.0 ? c.tangentAt(nudge) : t;
}

hdi::core::TransformMatrix rotation(Angle a) {
    hdi::core::TransformMatrix m;
    m.appendRotate(a);
    return m;
}

bool insidePluginGroup(const Art& art) {
    // Checks the art itself first, then each parent in turn, until the chain ends.
    for (Art p = art; p.valid(); p = p.parent()) {
        if (p.artType() == ArtType::PluginGroup) {
            return true;
        }
    }
    return false;
}

bool isUpper(Angle classifyTangent) {
    const int q = classifyTangent.quadrant();
    return q == 1 || q == 2;
}

Angle extrusionDirection(const ProjectionRecord& w) {
    // A negative inclination turns the direction half a turn: a z axis angle of 30 degrees with
    // inclination -10 gives 210 degrees.
    return w.zInclination < 0.0 ? w.zAxisAngle + Angle::pi() : w.zAxisAngle;
}

bool prepareExtrusionPath(ArtPath path, double stepDist) {
    // The winding is set even on paths the rest of the preparation leaves alone.
    path.setWinding(1);
    const std::size_t count = path.segPointCount();
    // Fewer than two points or more than kMaxPathPoints: the path keeps its points, and the result
    // is still true.
    if (count < 2 || count > kMaxPathPoints) {
        return true;
    }
    const bool closed = path.closed();
    std::vector<ArtboardSegPoint> pts = path.segPointsRange(0, count);
    // Which side of the outline faces the viewer follows from its direction, so every closed
    // outline runs clockwise on screen.
    if (closed && clockwiseArea(pts) < 0.0) {
        reversePoints(pts);
    }

    // Every curve, the closing one of a closed path too, ends up facing one way.
    std::size_t handled = 0;
    std::size_t k = 0;
    // handled caps the passes at kMaxPathPoints, so splitting cannot keep the loop going without
    // end.
    while (pts.size() >= 2 && k < curveCount(pts, closed) && handled < kMaxPathPoints) {
        ++handled;
        const bool lastOpen = !closed && k + 1 == curveCount(pts, closed);
        const Bezier c = curveOf(pts, k);
        if (!lastOpen && c.length() <= stepDist) {
            mergeCurve(pts, k);
            if (k == pts.size()) {
                k = 0;
            }
            continue;
        }
        // k moves past every piece the split made, so none of them is scanned again here.
        k += splitAtClassChanges(pts, k, stepDist);
    }
    // A second merge pass removes short pieces that the splits left behind.
    mergeShortCurves(pts, closed, stepDist);

    if (closed && pts.size() > 1) {
        // The anchor with the largest y, the lowest on screen, becomes the first point; among
        // equal anchors the earliest wins.
        std::size_t lowest = 0;
        for (std::size_t i = 1; i < pts.size(); ++i) {
            if (pts[i].p.y > pts[lowest].p.y) {
                lowest = i;
            }
        }
        std::rotate(pts.begin(), pts.begin() + static_cast<std::ptrdiff_t>(lowest), pts.end());
    }
    // The count is set first so the host path has room for every point written after it.
    path.setSegPointCount(pts.size());
    path.setSegPoints(0, pts);
    return true;
}

ArtHandle buildExtrusionPanel(const Art& run, double depth) {
    // Only open paths can become panels; anything else gives kNoArt.
    if (run.artType() != ArtType::Path || run.path().closed()) {
        return hdi::core::kNoArt;
    }
    const ArtPath runPath = run.path();
    const std::size_t count = runPath.segPointCount();
    if (count == 0) {
        return hdi::core::kNoArt;
    }
    // The panel reuses a copy of the run, so it keeps the run's style until it is restyled by its
    // caller.
    Art panel = run.duplicate(PaintOrder::Below);
    if (panel.isEmpty()) {
        return hdi::core::kNoArt;
    }
    panel.offsetFromTo(ArtboardPoint{0.0, 0.0}, ArtboardPoint{depth, 0.0});
    ArtPath p = panel.path();
    // The copy, moved by depth along x, is reversed and then the run's own points are appended, so
    // the outline goes back along the copy and forward along the run. With count 3, points 0 to 2
    // are the copy and 3 to 5 are the run.
    p.reverse();
    std::vector<ArtboardSegPoint> pts = p.segPointsRange(0, count);
    const std::vector<ArtboardSegPoint> far = runPath.segPointsRange(0, count);
    pts.insert(pts.end(), far.begin(), far.end());
    // The joins of near and far outline are corners.
    const auto corner = [](ArtboardSegPoint& s, bool in) {
        (in ? s.in : s.out) = s.p;
        s.corner = true;
    };
    // The four points where copy and run meet get retracted handles, making the two joining sides
    // straight.
    corner(pts[0], true);
    corner(pts[count - 1], false);
    corner(pts[count], true);
    corner(pts.back(), false);
    p.setSegPointCount(pts.size());
    p.setSegPoints(0, pts);
    p.setClosed(true);
    return panel.artHandle();
}

PathStyle applyPanelShading(const Art& run, std::string_view groupName,
                            std::string_view gradientName, const Art& panel,
                            const DrawSettings& settings, std::uint64_t ramp) {
    // The surface colour comes from the run's shape under the working projection and the light
    // ramp.
    host::sdk::ColorRecord color =
        extrudedSurfaceGradient(run, settings.working, {settings.lightProjection, ramp});
    std::optional<std::size_t> group;
    std::size_t swatch = 0;
    const bool gradient = color.kind == host::sdk::kGradientColor;
    // A gradient colour is passed through a named swatch; any other colour, or missing suites, use
    // the computed colour directly.
    if (gradient && sSwatchList != nullptr && sSwatchGroup != nullptr) {
        for (std::size_t i = 0; i < sSwatchList->groupCount() && !group; ++i) {
            if (sSwatchList->groupName(i) == groupName) {
                group = i;
            }
        }
        std::size_t made = 0;
        if (!group && sSwatchList->newGroup(3, made)) {
            sSwatchList->setGroupName(made, groupName);
            group = made;
        }
        if (group) {
            // A swatch that already has this name is reused; otherwise the gradient is appended
            // and named.
            if (!sSwatchGroup->findSwatch(*group, gradientName, swatch) &&
                sSwatchGroup->appendSwatch(*group, color, swatch)) {
                sSwatchGroup->setSwatchName(*group, swatch, gradientName);
            }
            // The colour is read back from the swatch, so the fill uses the swatch's stored
            // gradient.
            sSwatchGroup->swatchColor(*group, swatch, color);
        }
    }
    PathStyle style = run.path().style();
    style.fill.color = paintFromHostColor(color);
    style.fill.painted = true;
    if (settings.applyWidths) {
        style.stroke.painted = false;
    }
    panel.path().setStyle(style);
    // Once the panel is filled the swatch is removed, and the group too when that leaves it empty.
    if (group) {
        sSwatchGroup->removeSwatch(*group, swatch);
        if (sSwatchGroup->swatchCount(*group) == 0) {
            sSwatchList->removeGroup(*group);
        }
    }
    return style;
}

namespace {

// What the steps of one extrusion share. The solid is built in the extrusion frame, where the
// direction of extrusion is turned onto the x axis and the far outline lies depth from the
// source along it; the last step turns the solid back.
struct ExtrusionBuild {
    DrawSettings settings;
    Styles styles;
    // True when the working projection's z inclination is below zero; placeSolid weighs it against
    // the sign of the distance.
    bool negativeB = false;
    Angle direction;
    bool inverted = false;
    double depth = 0.0;
    ArtboardPoint origin;
    // (depth, 0): the shift along x between the near and far outlines.
    ArtboardPoint farOffset;
    bool closed = false;
    Art source;
    Art far;
    Art solid;
    Art surface;
    // Every surface group, in the order created; placeSolid restacks them.
    std::vector<Art> surfaces;
    // Filled by the walls and the cap.
    std::vector<Art> upper{};
    // upper and lower sort walls, connectors and edges by the way they face; styleEdgesAndFaces
    // disposes one list when back faces are off.
    std::vector<Art> lower{};
    // Far-edge runs kept when widths are applied; each later gets a near copy.
    std::vector<Art> edges{};
    Art cap{};
};

// Preparation: styles the source, turns it into the extrusion frame, prepares its anchors and
// groups it with its far outline in the solid's first surface. Nothing when the source cannot
// be copied; it is turned back then.
std::optional<ExtrusionBuild> prepareExtrusion(const Art& art, double distance, bool inverted) {
    const DrawSettings settings = settingsFromGlobals();
    const bool negativeB = settings.working.zInclination < 0.0;
    const Angle a = extrusionDirection(settings.working);
    // Only the size of the distance is used here; its sign is applied in placeSolid.
    const double depth = std::fabs(distance);
    const ArtboardPoint origin{0.0, 0.0};
    const ArtboardPoint farOffset{depth, 0.0};

    Art source = art;
    const Styles styles = buildStyles(source.path().style(), settings);
    setStyle(source, styles.base);
    // Turning by -a lays the extrusion direction on the x axis; placeSolid turns by a to undo it.
    source.transform(rotation(-a), kToFrameOptions);
    prepareExtrusionPath(source.path(), settings.stepDist);

    const bool closed = source.path().closed();
    Art far = source.duplicate(PaintOrder::Above);
    if (far.isEmpty()) {
        source.transform(rotation(a), kFromFrameOptions);
        return std::nullopt;
    }
    if (closed) {
        // A closed far outline is opened at its first anchor so the walls step can walk it from
        // one end to the other.
        splitPathAtAnchor(far.artHandle(), 0);
    }
    far.offsetFromTo(farOffset, origin);

    // The solid is a new group below the source, holding a first surface group into which the
    // source and the far outline move.
    Art solid = Art::Art_new(ArtType::Group, PaintOrder::Below, source);
    Art surface = Art::Art_new(ArtType::Group, PaintOrder::InsideOnBottom, solid);
    source.reorder(PaintOrder::InsideOnTop, surface);
    far.reorder(PaintOrder::InsideOnTop, surface);
    solid.uniqueID().setName(inverted ? kInversionName : kExtrusionName);
    source.uniqueID().setName(kBaseName);
    far.uniqueID().setName(kFarPathName);
    surface.uniqueID().setName(kSurfaceName);

    return ExtrusionBuild{.settings = settings,
                          .styles = styles,
                          .negativeB = negativeB,
                          .direction = a,
                          .inverted = inverted,
                          .depth = depth,
                          .origin = origin,
                          .farOffset = farOffset,
                          .closed = closed,
                          .source = source,
                          .far = far,
                          .solid = solid,
                          .surface = surface,
                          .surfaces = {surface}};
}

// Walls: walks the far outline and breaks it where a wall ends (a corner, or a turn between
// facing up and facing down), builds a panel for each run and, with widths applied, the
// connectors between them. Each turn of facing starts a new surface group.
void buildWalls(ExtrusionBuild& e) {
    const DrawSettings& settings = e.settings;
    const Styles& styles = e.styles;
    const bool inverted = e.inverted;
    const double depth = e.depth;
    const bool closed = e.closed;
    const Art& source = e.source;
    const Art& far = e.far;
    Art& surface = e.surface;
    std::vector<Art>& surfaces = e.surfaces;
    std::vector<Art>& upper = e.upper;
    std::vector<Art>& lower = e.lower;
    std::vector<Art>& edges = e.edges;

    // The first curve's facing starts the walk; a class of 0 counts as facing up.
    const Bezier firstCurve = far.path().bezier(0);
    Angle previousEnd = firstCurve.tangentAt(1.0);
    bool previousUpper = isUpper(firstCurve.tangentAt(kClassifyT)) ||
                         classifyRightAngle(firstCurve.tangentAt(kClassifyT)) == 0;
    addTo(upper, lower, previousUpper, far);

    // The style of a far-outline piece by the way it faces (reversed for a hole).
    const auto edgeStyle = [&](bool facingUp) {
        // A piece facing up gets the detail width and one facing down the outline width; inversion
        // swaps them.
        return facingUp != inverted ? styles.detail : styles.outline;
    };
    Art lastConnector = source;
    if (settings.applyWidths) {
        // With widths applied the far outline is styled and a first connector line is drawn from
        // its start, depth along x.
        setStyle(far, closed && previousUpper ? (inverted ? styles.outline : styles.detail)
                                              : (inverted ? styles.detail : styles.outline));
        const ArtboardPoint p = far.path().bezier(0).start();
        Art line = hdi::core::newLineArtObject(p, ArtboardPoint{p.x - depth, p.y});
        line.reorder(PaintOrder::InsideOnTop, surface);
        setStyle(line, styles.outline);
        line.uniqueID().setName(kFirstConnectorName);
        addTo(upper, lower, previousUpper, line);
        lastConnector = line;
    }

    // Once a run starts within kTopTolerance of this top, the next new surface group is named the
    // top surface; this happens once.
    const double top = far.bounds().top();
    bool topReached = false;
    bool topNamed = false;
    bool firstBreak = true;
    Art run = far;
    std::size_t i = 1;
    // i indexes anchors of the current run; each break splits the run at i, and the walk restarts
    // at 1 on what remains.
    while (i < run.path().segPointCount()) {
        const ArtPath runPath = run.path();
        const std::size_t lastPoint = runPath.segPointCount() - 1;
        // At the last anchor a break is forced, keeping the previous facing and end tangent.
        const bool atEnd = i == lastPoint;
        bool segmentUpper = previousUpper;
        Angle segmentEnd = previousEnd;
        if (!atEnd) {
            const Bezier c = runPath.bezier(i);
            if (c.length() < kShortestPanelSegment) {
                ++i;
                continue;
            }
            if (std::fabs(c.start().y - top) <= kTopTolerance) {
                topReached = true;
            }
            const Angle start = startTangent(c, kAlmostStartT);
            const Angle mid = c.tangentAt(kClassifyT);
            segmentUpper = isUpper(mid) || (!c.isCurved() && classifyRightAngle(start) == 0);
            segmentEnd = c.tangentAt(1.0);
            // A curve joins the current run when it turns less than kSmoothDegrees from the
            // previous end, neither tangent is class 0 and the facing stays the same;
            // separateSegments turns every such join into a break.
            const bool smooth = runPath.segPointCount() > 2 &&
                                previousEnd.absDifference(start).asDegrees() < kSmoothDegrees &&
                                classifyRightAngle(previousEnd) != 0 &&
                                classifyRightAngle(start) != 0 && segmentUpper == previousUpper;
            if (smooth && !settings.separateSegments) {
                previousEnd = segmentEnd;
                ++i;
                continue;
            }
        }

        // A break point: the run so far becomes a panel.
        if (settings.applyWidths) {
            const ArtboardPoint p = runPath.segPointsRange(i, 1).front().p;
            Art line = hdi::core::newLineArtObject(p, ArtboardPoint{p.x - depth, p.y});
            line.uniqueID().setName(kConnectorName);
            line.reorder(PaintOrder::InsideOnTop, surface);
            // A connector inside one facing is a detail line and is sorted by facing here; one at
            // a turn or at the end is an outline.
            if (!atEnd && segmentUpper == previousUpper) {
                setStyle(line, styles.detail);
                addTo(upper, lower, segmentUpper, line);
            } else {
                setStyle(line, styles.outline);
            }
            lastConnector = line;
        }
        // After the split, run ends at anchor i and remainder holds the rest, or is empty at the
        // end.
        Art remainder = Art::Art_handle(splitPathAtAnchor(run.artHandle(), i));
        Art panel = Art::Art_handle(buildExtrusionPanel(run, depth));
        if (panel.isEmpty()) {
            ++i;
            continue;
        }
        panel.uniqueID().setName(kPanelName);
        if (settings.fillMode == FillMode::ShadedObjectColor) {
            // For an inverted solid the run is reversed before its gradient is worked out from it.
            if (inverted) {
                run.path().reverse();
            }
            applyPanelShading(run, kPanelSwatchGroup, kPanelGradientName, panel, settings,
                              styles.ramp);
        } else {
            setStyle(panel, styles.base);
        }
        // Without widths only the first panel is moved into the surface group; later ones stay
        // where they were duplicated, below their run.
        if (firstBreak || settings.applyWidths) {
            panel.reorder(PaintOrder::InsideOnBottom, surface);
        }
        firstBreak = false;
        // The run and then the last connector go on top of the surface group, so the connector
        // draws above the edge.
        run.reorder(PaintOrder::InsideOnTop, surface);
        lastConnector.reorder(PaintOrder::InsideOnTop, surface);

        if (!atEnd && segmentUpper != previousUpper) {
            // A flip of facing opens a new group above the current one; the turning connector is
            // made an outline, and with widths a copy of it starts the new group so each group has
            // the shared line.
            Art next = Art::Art_new(ArtType::Group, PaintOrder::Above, surface);
            surface = next;
            if (previousUpper && settings.applyWidths) {
                upper.push_back(lastConnector);
            }
            if (settings.applyWidths) {
                setStyle(lastConnector, styles.outline);
                lastConnector = lastConnector.duplicate(PaintOrder::InsideOnTop, surface);
            }
            const bool star = topReached && !topNamed;
            topNamed = topNamed || star;
            surface.uniqueID().setName(star ? kSurfaceTopName : kSurfaceName);
            surfaces.push_back(surface);
        }
        // The panel is sorted by the facing of the run it was built from.
        addTo(upper, lower, previousUpper, panel);
        if (settings.applyWidths) {
            edges.push_back(run);
        } else {
            run.dispose();
        }
        if (remainder.isEmpty()) {
            break;
        }
        run = remainder;
        // The rest of the outline goes below the last connector, so the connector still draws over
        // both runs.
        run.reorder(PaintOrder::Below, lastConnector);
        if (settings.applyWidths && closed) {
            setStyle(run, edgeStyle(segmentUpper));
        }
        addTo(upper, lower, segmentUpper, run);
        previousUpper = segmentUpper;
        previousEnd = segmentEnd;
        i = 1;
    }

    if (closed) {
        // The final surface of a closed solid is renamed, replacing any top name it was given.
        surface.uniqueID().setName(kSurfaceLastName);
    }
}

// Cap and base: a closed solid keeps its source as the cap, painted by the fill mode; an open
// or inverted one drops it.
void buildCap(ExtrusionBuild& e) {
    const DrawSettings& settings = e.settings;
    const Styles& styles = e.styles;
    const bool inverted = e.inverted;
    const bool closed = e.closed;
    Art& source = e.source;
    const Art& solid = e.solid;

    // A cap group is always made on top of the solid; when it stays empty placeSolid removes it.
    Art cap = Art::Art_new(ArtType::Group, PaintOrder::InsideOnTop, solid);
    cap.uniqueID().setName(kCapName);
    if (closed && !inverted) {
        // In the shaded mode the source keeps the base style set during preparation; None paints
        // it blank.
        if (settings.fillMode == FillMode::White || settings.fillMode == FillMode::ObjectColor) {
            setStyle(source, styles.base);
        } else if (settings.fillMode == FillMode::None) {
            setStyle(source, styles.blank);
        }
        source.reorder(PaintOrder::InsideOnTop, cap);
    } else {
        // Open and inverted solids keep no source; the cap stays empty.
        source.dispose();
    }

    e.cap = cap;
}

// Styling: with widths applied, each far edge gets its near copy in the cap, outline or detail
// width by the far edge's; without back faces, the walls facing away go.
void styleEdgesAndFaces(ExtrusionBuild& e) {
    const DrawSettings& settings = e.settings;
    const Styles& styles = e.styles;
    const bool inverted = e.inverted;
    const bool closed = e.closed;
    const ArtboardPoint origin = e.origin;
    const ArtboardPoint farOffset = e.farOffset;
    const std::vector<Art>& upper = e.upper;
    const std::vector<Art>& lower = e.lower;
    const std::vector<Art>& edges = e.edges;
    const Art& cap = e.cap;

    // Each far edge is copied and shifted back by farOffset to the near side; open solids give
    // both copies the outline width and leave the copy in place.
    if (settings.applyWidths) {
        for (const Art& edge : edges) {
            if (!edge.valid()) {
                continue;
            }
            if (!closed) {
                setStyle(edge, styles.outline);
            }
            Art nearEdge = edge.duplicate(PaintOrder::Above);
            nearEdge.offsetFromTo(origin, farOffset);
            if (!closed) {
                continue;
            }
            // The width test is exact: a far edge at the detail width gets an outline near copy,
            // any other width a detail copy, which may also get a tapered profile.
            if (edge.path().style().stroke.width == settings.detailWidth) {
                setStyle(nearEdge, styles.outline);
            } else {
                setStyle(nearEdge, styles.detail);
                if (settings.variedWidth) {
                    applyWidthProfile(nearEdge, settings, inverted);
                }
            }
            nearEdge.reorder(PaintOrder::InsideOnTop, cap);
        }
    }

    // With back faces off on a closed solid, the walls, connectors and edges facing up are
    // disposed, or those facing down when inverted.
    if (!settings.backFaces && closed) {
        for (Art face : inverted ? lower : upper) {
            if (face.valid()) {
                face.dispose();
            }
        }
    }
}

// Placing: restacks the surfaces, hands lone members to the solid, drops an empty cap and
// turns the solid out of the extrusion frame, moved by depth where distance and the face's
// inclination disagree in sign.
ArtHandle placeSolid(ExtrusionBuild& e, double distance) {
    const bool negativeB = e.negativeB;
    const ArtboardPoint origin = e.origin;
    const ArtboardPoint farOffset = e.farOffset;
    const Angle a = e.direction;
    const std::vector<Art>& surfaces = e.surfaces;
    Art& solid = e.solid;
    Art& cap = e.cap;

    std::vector<ArtHandle> surfaceHandles;
    for (const Art& s : surfaces) {
        surfaceHandles.push_back(s.artHandle());
    }
    (void)collectArtOfType(surfaceHandles, 4, false, true);

    // A member holding one child hands it to the solid; the emptied member stays.
    std::vector<Art> members;
    for (hdi::core::ArtIterator it(solid.firstChild()); !it.atEnd(); ++it) {
        members.push_back(*it);
    }
    for (const Art& member : members) {
        if (member.childCount() == 1) {
            member.firstChild().reorder(PaintOrder::Above, member);
        }
    }
    // An empty cap, as left by open and inverted solids, is removed.
    if (cap.valid() && cap.childCount() == 0) {
        cap.dispose();
    }

    // When the sign of the distance differs from the inclination's, the solid moves by depth:
    // distance -20 with inclination 0 or more moves it 20 along x before the turn back.
    if ((distance < 0.0) != negativeB) {
        solid.offsetFromTo(origin, farOffset);
    }
    // Turning by a undoes the turn by -a made during preparation.
    solid.transform(rotation(a), kFromFrameOptions);
    return solid.artHandle();
}

} // namespace

ArtHandle extrudePath(const Art& art, double distance, bool inverted) {
    // Anything but a path comes back untouched, as does a path whose far copy could not be made.
    if (art.artType() != ArtType::Path) {
        return art.artHandle();
    }
    std::optional<ExtrusionBuild> build = prepareExtrusion(art, distance, inverted);
    if (!build) {
        return art.artHandle();
    }
    // The steps must run in this order: the walls fill the facing lists and edges, the cap group
    // must exist before near edges go into it, and placement turns everything back last.
    buildWalls(*build);
    buildCap(*build);
    styleEdgesAndFaces(*build);
    return placeSolid(*build, distance);
}

} // namespace kyn
