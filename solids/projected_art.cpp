/*
 * Turns closed projected paths into styled groups. Each group holds a base path and a far-edge
 * copy cut into runs, and each run gets the outline or the detail style by which way its segments
 * face. buildProjectedArt does this for one path, working in a frame rotated by the projection
 * direction. buildCompoundProjection walks the selection and sends lone paths through it; for a
 * compound path it keeps only each member's edges and lets the compound itself carry the fill.
 * Both do nothing while stylizeProjection is off.
 */
#include "solids/projected_art.h"

#include "projection/art_dictionary_io.h"
#include "projection/path_geometry.h"
#include "projection/path_operations.h"
#include "shell/globals.h"
#include "solids/extrusion.h"
#include "solids/extrusion_p.h"
#include "solids/shading.h"

#include "kit/art_path.h"
#include "kit/current_document.h"
#include "kit/host_app.h"
#include "kit/transform_matrix.h"

#include <cmath>
#include <vector>

namespace kyn {

namespace {

using hdi::core::Angle;
using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtColor;
using hdi::core::ArtHandle;
using hdi::core::ArtType;
using hdi::core::Bezier;
using hdi::core::PaintOrder;
using hdi::core::PathStyle;

// Directions within 0.01 degree count as the y axis, edge segments shorter than 0.05 are passed
// over, tangents are sampled at t 0.05 and t 0.0001, and joins that turn less than 5 degrees stay
// in one run.
constexpr double kSameDirectionDegrees = 0.01;
constexpr double kShortestEdgeSegment = 0.05;
constexpr double kClassifyT = 0.05;
constexpr double kAlmostStartT = 0.0001;
constexpr double kSmoothDegrees = 5.0;
constexpr std::int32_t kLeftBound = 2;
// The fill a path without one gets in the shaded mode: 10 % black.
const ArtColor kUnfilledShade = ArtColor::fromCmyk(0.0, 0.0, 0.0, 0.1);

// The styles of projected art: as an extrusion's, with the shaded mode keeping the path's fill
// (10 % black when it has none) for the shading to replace.
Styles projectionStyles(const PathStyle& source, const DrawSettings& settings) {
    DrawSettings unshaded = settings;
    if (settings.fillMode == FillMode::ShadedObjectColor) {
        unshaded.fillMode = FillMode::ObjectColor;
    }
    Styles s = buildStyles(source, unshaded);
    if (settings.fillMode == FillMode::ShadedObjectColor && !s.base.fill.painted) {
        s.base.fill.painted = true;
        s.base.fill.color = kUnfilledShade;
    }
    return s;
}

// The shaded base of the shaded mode: the ramp of the base fill, and its unturned shade.
PathStyle shadedBase(PathStyle base, const DrawSettings& settings) {
    const std::uint64_t ramp = shadingRampForColor(base.fill.color, true, false, settings.light);
    base.fill.color = shadedColor(base.fill.color, {settings.lightProjection, ramp}, 0.0, 0.0, 0.0);
    return base;
}

// A segment counts as upper when its tangent at t 0.05 is upper or is classified 0 by
// classifyRightAngle. A straight segment also counts as upper when its tangent at t 0.0001 is
// classified 0.
bool segmentUpper(const Bezier& c) {
    const Angle mid = c.tangentAt(kClassifyT);
    return isUpper(mid) || classifyRightAngle(mid) == 0 ||
           (!c.isCurved() && classifyRightAngle(startTangent(c, kAlmostStartT)) == 0);
}

} // namespace

ArtHandle buildProjectedArt(const Art& art, Angle direction, bool inverted,
                            ProjectionRecord record) {
    // Non-path art, or any art while stylizing is off, is returned untouched; an open path gets
    // only the detail style.
    if (!gGlobals.stylizeProjection || art.artType() != ArtType::Path) {
        return art.artHandle();
    }
    const DrawSettings settings = settingsFromGlobals();
    Art path = art;
    const Styles styles = projectionStyles(path.path().style(), settings);
    path.path().setStyle(styles.detail);
    if (!path.path().closed()) {
        return path.artHandle();
    }
    // A direction within 0.01 degree of the record's y axis is turned half a turn: 90.005 against
    // a y axis of 90 works at 270.005.
    const Angle a =
        direction.equalWithin(record.yAxisAngle, Angle::fromDegrees(kSameDirectionDegrees))
            ? direction + Angle::pi()
            : direction;
    // The work happens in a frame rotated by -a, and the group is turned back by a at the end, so
    // the tangent tests below are relative to the direction.
    path.transform(rotation(-a), kToFrameOptions);
    prepareExtrusionPath(path.path(), settings.stepDist);

    Art edge = path.duplicate(PaintOrder::Above);
    splitPathAtAnchor(edge.artHandle(), 0);
    Art group = Art::Art_new(ArtType::Group, PaintOrder::Below, path);
    path.reorder(PaintOrder::InsideOnTop, group);
    edge.reorder(PaintOrder::InsideOnTop, group);
    group.uniqueID().setName(inverted ? kInversionName : kProjectionName);
    path.uniqueID().setName(kBaseName);
    edge.uniqueID().setName(kFarPathName);

    // Outline width where the outline faces away along the depth, detail width elsewhere.
    const auto edgeStyle = [&](bool facingUp) {
        return facingUp != inverted ? styles.detail : styles.outline;
    };
    const Bezier first = edge.path().bezier(0);
    bool previousUpper = segmentUpper(first);
    Angle previousEnd = first.tangentAt(1.0);
    if (settings.applyWidths) {
        edge.path().setStyle(edgeStyle(previousUpper));
    }
    Art run = edge;
    std::size_t i = 1;
    // Walks the current run's segments. Where a join is not smooth, the run is split at anchor i:
    // the piece before it keeps its style, and the remainder becomes the new run, restarting at 1.
    // Segments shorter than 0.05 are passed over and stay in whatever run they fall in.
    while (i < run.path().segPointCount()) {
        const hdi::core::ArtPath runPath = run.path();
        // No segment is tested at the last point; the split there keeps the previous class and
        // ends the loop when it leaves nothing.
        const bool atEnd = i + 1 == runPath.segPointCount();
        bool upper = previousUpper;
        Angle end = previousEnd;
        if (!atEnd) {
            const Bezier c = runPath.bezier(i);
            if (c.length() < kShortestEdgeSegment) {
                ++i;
                continue;
            }
            const Angle start = startTangent(c, kAlmostStartT);
            upper = segmentUpper(c);
            end = c.tangentAt(1.0);
            // A join stays in the run only when the run has more than two points and the turn is
            // under 5 degrees. Neither tangent may be classified 0, and the upper class must not
            // change.
            const bool smooth = runPath.segPointCount() > 2 &&
                                previousEnd.absDifference(start).asDegrees() < kSmoothDegrees &&
                                classifyRightAngle(previousEnd) != 0 &&
                                classifyRightAngle(start) != 0 && upper == previousUpper;
            if (smooth) {
                previousEnd = end;
                ++i;
                continue;
            }
        }
        Art remainder = Art::Art_handle(splitPathAtAnchor(run.artHandle(), i));
        // Without widths, each piece is disposed as soon as it is split off.
        if (!settings.applyWidths) {
            run.dispose();
        }
        if (remainder.isEmpty()) {
            break;
        }
        run = remainder;
        if (settings.applyWidths) {
            run.path().setStyle(edgeStyle(upper));
        }
        previousUpper = upper;
        previousEnd = end;
        i = 1;
    }

    // Only a base that is not inverted is shaded; holes keep the plain base style.
    const bool shaded = settings.fillMode == FillMode::ShadedObjectColor && !inverted;
    path.path().setStyle(shaded ? shadedBase(styles.base, settings) : styles.base);
    group.transform(rotation(a), kFromFrameOptions);
    return group.artHandle();
}

std::vector<ArtHandle> buildCompoundProjection(Angle direction, ProjectionRecord record) {
    if (!gGlobals.stylizeProjection) {
        return {};
    }
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    if (doc == nullptr || !doc->anyLayerHas(hdi::core::ArtAttribute::Selected)) {
        return {};
    }
    const DrawSettings settings = settingsFromGlobals();
    std::vector<ArtHandle> results;
    // Skips groups and layer groups, paths directly inside a compound path, and paths whose parent
    // sits inside a compound path or a plugin group. Empty compound paths are skipped as well.
    for (const Art& item : doc->selectedArt()) {
        if (item.isEmpty() || !item.valid() || item.isLayerGroup() ||
            item.artType() == ArtType::Group) {
            continue;
        }
        if (item.artType() == ArtType::Path) {
            const Art parent = item.parent();
            if (parent.artType() == ArtType::CompoundPath) {
                continue;
            }
            if (!parent.isLayerGroup() &&
                (parent.parent().artType() == ArtType::CompoundPath || insidePluginGroup(parent))) {
                continue;
            }
            results.push_back(buildProjectedArt(item, direction, false, record));
            continue;
        }
        if (item.artType() != ArtType::CompoundPath || item.childCount() == 0) {
            continue;
        }
        Art compound = item;
        Art group = Art::Art_new(ArtType::Group, PaintOrder::Above, compound);
        group.uniqueID().setName(kCompoundProjectionName);
        std::vector<Art> members;
        for (hdi::core::ArtIterator it(compound.firstChild()); !it.atEnd(); ++it) {
            members.push_back(*it);
        }
        std::vector<ArtHandle> handles;
        for (const Art& m : members) {
            handles.push_back(m.artHandle());
        }
        for (std::size_t k = 0; k < members.size(); ++k) {
            // A member counts as a hole when findMatchingPath finds a match for it among the
            // members. Holes go through buildProjectedArt inverted, which flips their edge widths
            // and leaves them unshaded.
            const bool hole = findMatchingPath(handles[k], handles) != hdi::core::kNoArt;
            Art copy = members[k].duplicate(PaintOrder::InsideOnTop, group);
            Art styled = Art::Art_handle(buildProjectedArt(copy, direction, hole, record));
            styled.reorder(PaintOrder::InsideOnTop, group);
            // Only the members' edge lines stay; their bases are the compound path's own.
            std::vector<Art> parts;
            for (hdi::core::ArtIterator it(styled.firstChild()); !it.atEnd(); ++it) {
                parts.push_back(*it);
            }
            for (Art part : parts) {
                if (part.artType() == ArtType::Path && part.path().closed()) {
                    part.dispose();
                }
            }
        }
        compound.uniqueID().setName(kCompoundName);
        compound.reorder(PaintOrder::InsideOnBottom, group);
        PathStyle style = compound.path().style();
        // The compound's own fill follows the fill mode, and its stroke is painted only when
        // widths are off. With no fill and widths on, the compound is disposed, leaving only the
        // members' edges in the group.
        switch (settings.fillMode) {
        case FillMode::None:
            style.fill.painted = false;
            break;
        case FillMode::White:
            style.fill.color = ArtColor::white();
            break;
        case FillMode::ObjectColor:
            break;
        case FillMode::ShadedObjectColor:
            style.fill.color =
                shadedBase(projectionStyles(style, settings).base, settings).fill.color;
            break;
        }
        style.stroke.painted = !settings.applyWidths;
        compound.path().setStyle(style);
        if (settings.fillMode == FillMode::None && settings.applyWidths) {
            compound.dispose();
        }
        results.push_back(group.artHandle());
    }
    doc->refresh();
    // After the refresh, the results are turned by -direction about the origin, collectArtOfType
    // runs on them in that frame, and then they are turned back and selected.
    for (ArtHandle h : results) {
        Art(Art::Art_handle(h)).rotate(-direction, ArtboardPoint{0.0, 0.0});
    }
    (void)collectArtOfType(results, kLeftBound, false, true);
    for (ArtHandle h : results) {
        Art art = Art::Art_handle(h);
        art.rotate(direction, ArtboardPoint{0.0, 0.0});
        art.select();
    }
    if (!results.empty()) {
        // The projection record is written only into the first result's dictionary.
        writeArtDict(Art::Art_handle(results.front()), record, 0.0, true);
    }
    return results;
}

} // namespace kyn
