/*
 * Turns selected paths, compound paths and groups into extruded solid art, and builds wireframe
 * previews of path extrusions. extrudeArtList walks the document selection and sends each item to
 * extrudePathPreview, extrudePath or extrudeCompoundGroup. extrudeCompoundGroup sorts a compound
 * or group into free paths, nested sets that it rebuilds as compound paths, and sub-groups that it
 * recurses into; extrudeCompoundPath extrudes each member and merges their caps. Stacking is set
 * by turning art by minus the extrusion direction, sorting by bounds in that frame and turning it
 * back. kNoArt results are dropped, and a single result is lifted out of its wrapper group.
 */
#include "projection/art_dictionary_io.h"
#include "projection/path_operations.h"
#include "shell/globals.h"
#include "shell/host_suites.h"
#include "solids/extrusion.h"
#include "solids/extrusion_p.h"

#include "host/sdk/user_suite.h"
#include "kit/art_builders.h"
#include "kit/current_document.h"
#include "kit/host_app.h"
#include "kit/transform_matrix.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kyn {

namespace {

using hdi::core::Angle;
using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtHandle;
using hdi::core::ArtType;
using hdi::core::PaintOrder;

constexpr std::int32_t kLeftBound = 2;
constexpr std::int32_t kRightBound = 4;
constexpr std::string_view kProgressText = "Extruding selection...";

// Each art is rotated about the artboard origin, not its own centre, so turning by -a and then by
// +a returns every piece to where it was.
void turnAll(const std::vector<ArtHandle>& arts, Angle angle) {
    for (ArtHandle h : arts) {
        Art(Art::Art_handle(h)).rotate(angle, ArtboardPoint{0.0, 0.0});
    }
}

// Restacks the art by its left bounds as seen in the extrusion frame.
void restackInFrame(const std::vector<ArtHandle>& arts, Angle a) {
    // The list returned by collectArtOfType is discarded. The call is made only for its effect on
    // stacking, and it must happen while the art is turned into the extrusion frame.
    turnAll(arts, -a);
    (void)collectArtOfType(arts, kLeftBound, false, true);
    turnAll(arts, a);
}

// The children are copied into a vector first, so callers can reorder or dispose of them without
// disturbing a live iteration.
std::vector<Art> children(const Art& art) {
    std::vector<Art> out;
    for (hdi::core::ArtIterator it(art.firstChild()); !it.atEnd(); ++it) {
        out.push_back(*it);
    }
    return out;
}

std::vector<ArtHandle> handlesOf(const std::vector<Art>& arts) {
    std::vector<ArtHandle> out;
    out.reserve(arts.size());
    for (const Art& a : arts) {
        out.push_back(a.artHandle());
    }
    return out;
}

// The number of other paths that hold the first point of member i.
std::size_t nestingDepth(const std::vector<Art>& members, std::size_t i) {
    // A member with no end points gets depth 0. Members that are not paths never count as
    // containers. For example, a ring inside a square inside a frame gives the ring a depth of 2.
    const auto ends = members[i].path().endPoints();
    if (!ends) {
        return 0;
    }
    std::size_t depth = 0;
    for (std::size_t j = 0; j < members.size(); ++j) {
        if (j != i && members[j].artType() == ArtType::Path &&
            members[j].path().containsPoint(ends->first)) {
            ++depth;
        }
    }
    return depth;
}

// A pair of pushes and pops of the host's application context.
struct AppContext {
    AppContext() { hdi::core::app->pushAppContext(); }
    ~AppContext() { hdi::core::app->popAppContext(); }
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;
};

} // namespace

// Each member of a compound path is extruded separately into a new group placed above it, cap
// pieces are collected in its "cap" subgroup, and that group is returned. Art that is not a
// compound, or a compound with no members, gives kNoArt.
ArtHandle extrudeCompoundPath(const Art& compound, Angle direction, double distance) {
    if (compound.artType() != ArtType::CompoundPath || compound.childCount() == 0) {
        return hdi::core::kNoArt;
    }
    const std::vector<Art> members = children(compound);
    // Every member copy is given the first member's style, so all pieces start alike.
    // compoundStyle later takes the style of the last cap piece whose fill is painted.
    const hdi::core::PathStyle firstStyle = members.front().path().style();
    Art group = Art::Art_new(ArtType::Group, PaintOrder::Above, compound);
    Art cap = Art::Art_new(ArtType::Group, PaintOrder::InsideOnTop, group);
    group.uniqueID().setName(kCompoundExtrusionName);
    cap.uniqueID().setName(kCompoundCapName);

    const std::vector<ArtHandle> paths = handlesOf(members);
    std::vector<bool> hole(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        // A member counts as a hole when findMatchingPath finds any partner for it among the
        // members' handles.
        hole[i] = findMatchingPath(paths[i], paths) != hdi::core::kNoArt;
    }

    hdi::core::PathStyle compoundStyle = firstStyle;
    std::vector<Art> outer;
    std::vector<Art> holes;
    for (std::size_t i = 0; i < members.size(); ++i) {
        // The members are duplicated below cap and the copies are extruded. The originals stay
        // inside the compound, which later becomes the base of cap.
        Art copy = members[i].duplicate(PaintOrder::Below, cap);
        copy.path().setStyle(firstStyle);
        Art solid = Art::Art_handle(extrudePath(copy, distance, hole[i]));
        (hole[i] ? holes : outer).push_back(solid);
        solid.reorder(PaintOrder::Below, cap);
        // The solid's first child is taken as its top. It is either a group whose pieces are each
        // moved into cap, or a single path.
        const Art top = solid.firstChild();
        // Any path piece with a painted fill overwrites compoundStyle, so the last such piece
        // wins. Closed pieces are then disposed, which leaves only open pieces in cap.
        const auto takeCap = [&](const Art& piece) {
            if (piece.artType() != ArtType::Path) {
                return;
            }
            const hdi::core::PathStyle s = piece.path().style();
            if (s.fill.painted) {
                compoundStyle = s;
            }
            if (piece.path().closed()) {
                Art(piece).dispose();
            }
        };
        if (top.artType() == ArtType::Group && top.childCount() > 0) {
            for (const Art& piece : children(top)) {
                Art(piece).reorder(PaintOrder::InsideOnTop, cap);
                takeCap(piece);
            }
        } else if (top.artType() == ArtType::Path) {
            takeCap(top);
        }
    }
    // When there is at least one outer solid, every hole solid is moved inside the first one. Its
    // contents are then sorted in the extrusion frame by left bound, and the last handle in the
    // right-bound list is raised to the top.
    if (!outer.empty()) {
        const Art first = outer.front();
        for (const Art& h : holes) {
            Art(h).reorder(PaintOrder::InsideOnBottom, first);
        }
        const std::vector<Art> inside = children(first);
        std::vector<ArtHandle> handles = handlesOf(inside);
        turnAll({first.artHandle()}, -direction);
        (void)collectArtOfType(handles, kLeftBound, false, true);
        const std::vector<ArtHandle> byRight = collectArtOfType(handles, kRightBound, false, false);
        if (!byRight.empty()) {
            Art(Art::Art_handle(byRight.back())).reorder(PaintOrder::InsideOnTop, first);
        }
        turnAll({first.artHandle()}, direction);
    }
    compound.uniqueID().setName(kCompoundName);
    compound.path().setStyle(compoundStyle);
    // The original compound, renamed and given the merged style, goes to the bottom of cap.
    Art(compound).reorder(PaintOrder::InsideOnBottom, cap);
    // The cap stays at the end where the members' bases lie (the sign rule of one path).
    const bool negativeB = gGlobals.activeFaceProjection.zInclination < 0.0;
    // When exactly one of distance and zInclination is negative, the compound moves from a point
    // |distance| behind the origin to the origin, which shifts it |distance| along direction. For
    // example, distance -5 with zInclination 0.3 moves it 5 units.
    if ((distance < 0.0) != negativeB) {
        const ArtboardPoint back =
            ArtboardPoint{0.0, 0.0}.movedPolar(std::fabs(distance), direction + Angle::pi());
        Art(compound).offsetFromTo(back, ArtboardPoint{0.0, 0.0});
    }
    return group.artHandle();
}

// Empty or invalid art, and a group with no children, give kNoArt. A lone path goes straight to
// extrudePath without the hole flag.
ArtHandle extrudeCompoundGroup(const Art& art, Angle direction, double distance) {
    if (art.isEmpty() || !art.valid()) {
        return hdi::core::kNoArt;
    }
    if (art.artType() == ArtType::Path) {
        return extrudePath(art, distance, false);
    }
    if (art.childCount() == 0) {
        return hdi::core::kNoArt;
    }
    Art group = Art::Art_new(ArtType::Group, PaintOrder::Above, art);
    group.uniqueID().setName(kCompoundGroupExtrusionName);
    const std::vector<Art> members = children(art);
    const std::vector<ArtHandle> handles = handlesOf(members);
    // container holds the index returned by indexOfMatchingPath, or -1 for no match or a non-path
    // member. greatest is the largest of these values.
    std::vector<int> container(members.size(), -1);
    std::vector<std::size_t> depth(members.size(), 0);
    int greatest = -1;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].artType() == ArtType::Path) {
            container[i] = indexOfMatchingPath(handles[i], handles);
            depth[i] = nestingDepth(members, i);
        }
        greatest = std::max(greatest, container[i]);
    }
    // A compound path whose greatest container index is exactly 0 is passed whole to
    // extrudeCompoundPath. Otherwise its members are sorted out below.
    if (art.artType() == ArtType::CompoundPath && greatest == 0) {
        return extrudeCompoundPath(art, direction, distance);
    }

    std::vector<ArtHandle> results;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Art& m = members[i];
        if (!m.valid()) {
            continue;
        }
        if (m.artType() == ArtType::Group || m.artType() == ArtType::CompoundPath) {
            results.push_back(extrudeCompoundGroup(m, direction, distance));
        } else if (m.artType() == ArtType::Path && depth[i] == 0 && container[i] == -1) {
            Art copy = m.duplicate(PaintOrder::Above, group);
            results.push_back(extrudePath(copy, distance, false));
            Art(m).dispose();
        }
    }
    // Each path nested in another becomes, with the paths it holds, a compound path.
    for (std::size_t i = 0; i < members.size(); ++i) {
        // The parent test skips members that an earlier pass has already moved into an assembled
        // compound.
        if (members[i].artType() != ArtType::Path || depth[i] == 0 || members[i].parent() != art) {
            continue;
        }
        Art assembled = Art::Art_new(ArtType::CompoundPath, PaintOrder::InsideOnBottom, group);
        assembled.uniqueID().setName(kAssembledCapName);
        Art(members[i]).reorder(PaintOrder::InsideOnTop, assembled);
        for (std::size_t j = 0; j < members.size(); ++j) {
            // Members whose container index is i join the compound for i, unless an earlier pass
            // has already taken them.
            if (container[j] == static_cast<int>(i) && members[j].parent() == art) {
                Art(members[j]).reorder(PaintOrder::InsideOnBottom, assembled);
            }
        }
        results.push_back(extrudeCompoundPath(assembled, direction, distance));
    }
    // kNoArt results, such as those from an empty sub-group, are dropped before restacking.
    results.erase(std::remove(results.begin(), results.end(), hdi::core::kNoArt), results.end());
    for (ArtHandle h : results) {
        Art(Art::Art_handle(h)).reorder(PaintOrder::InsideOnBottom, group);
    }
    restackInFrame(results, direction);
    // With only one result, the wrapper is bypassed: the result is moved above the group and
    // returned, and the group stays behind without it.
    if (results.size() == 1) {
        Art(Art::Art_handle(results.front())).reorder(PaintOrder::Above, group);
        return results.front();
    }
    return group.artHandle();
}

// Non-path art is returned unchanged. The source path itself, not a copy, is turned by -a,
// prepared and moved into a new group together with an offset copy and connecting lines. The whole
// group is turned by +a at the end, so the work happens in a frame where the extrusion runs along
// x.
ArtHandle extrudePathPreview(const Art& art, double distance, const WireframeSettings& settings) {
    AppContext context;
    if (art.artType() != ArtType::Path) {
        return art.artHandle();
    }
    Art group = Art::Art_new(ArtType::Group, PaintOrder::Below, art);
    const bool negativeB = settings.working.zInclination < 0.0;
    const Angle a = extrusionDirection(settings.working);
    const double depth = std::fabs(distance);
    Art source = art;
    source.rotate(-a, ArtboardPoint{0.0, 0.0});
    prepareExtrusionPath(source.path(), settings.stepDist);
    Art far = source.duplicate(PaintOrder::Above);
    far.path().setStyle(lineStyle(settings.detailWidth));
    far.offsetFromTo(ArtboardPoint{depth, 0.0}, ArtboardPoint{0.0, 0.0});
    source.reorder(PaintOrder::InsideOnTop, group);
    far.reorder(PaintOrder::InsideOnBottom, group);
    const std::size_t count = far.path().segPointCount();
    for (const auto& s : far.path().segPointsRange(0, count)) {
        Art line = hdi::core::newLineArt(s.p, ArtboardPoint{s.p.x - depth, s.p.y});
        line.path().setStyle(lineStyle(settings.detailWidth));
        line.reorder(PaintOrder::InsideOnBottom, group);
    }
    // This is the same sign rule as the compound cap: when exactly one of distance and
    // zInclination is negative, the group is shifted by depth along x before it is turned back.
    if ((distance < 0.0) != negativeB) {
        group.offsetFromTo(ArtboardPoint{0.0, 0.0}, ArtboardPoint{depth, 0.0});
    }
    group.rotate(a, ArtboardPoint{0.0, 0.0});
    return group.artHandle();
}

// A path outside any compound is previewed on its own. A compound gets one preview per member,
// gathered into a new group above it, and any other type gives kNoArt. Each nested
// extrudePathPreview pushes its own context inside this one.
ArtHandle extrudeObjectPreview(ArtHandle handle, double distance,
                               const WireframeSettings& settings) {
    AppContext context;
    const Art art = Art::Art_handle(handle);
    if (art.artType() == ArtType::Path && art.parent().artType() != ArtType::CompoundPath) {
        return extrudePathPreview(art, distance, settings);
    }
    if (art.artType() != ArtType::CompoundPath) {
        return hdi::core::kNoArt;
    }
    Art group = Art::Art_new(ArtType::Group, PaintOrder::Above, art);
    for (const Art& member : children(art)) {
        Art(Art::Art_handle(extrudePathPreview(member, distance, settings)))
            .reorder(PaintOrder::InsideOnTop, group);
    }
    return group.artHandle();
}

std::vector<ArtHandle> extrudeArtList(double distance, bool final, double groupDistance,
                                      bool groupForeshorten) {
    // The result is empty when there is no document or nothing is selected.
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    if (doc == nullptr || !doc->anyLayerHas(hdi::core::ArtAttribute::Selected)) {
        return {};
    }
    readModifierKeys();
    // The settings are taken from globals once, so every item in the pass uses the same projection
    // and direction.
    const WireframeSettings wireframe{gGlobals.activeFaceProjection, gGlobals.extrudeDetailWt,
                                      gGlobals.stepDist};
    const Angle a = extrusionDirection(wireframe.working);
    const std::vector<Art> selected = doc->selectedArt();
    if (sUser != nullptr) {
        sUser->setProgressText(kProgressText);
    }
    std::vector<ArtHandle> results;
    for (std::size_t index = 0; index < selected.size(); ++index) {
        if (sUser != nullptr) {
            sUser->updateProgress(static_cast<long>(index), static_cast<long>(selected.size()));
        }
        const Art& item = selected[index];
        // Empty, invalid and layer-group items are skipped, as are items whose parent is inside a
        // plugin group.
        if (item.isEmpty() || !item.valid() || item.isLayerGroup() ||
            insidePluginGroup(item.parent())) {
            continue;
        }
        switch (item.artType()) {
        case ArtType::Group:
            // Groups are not extruded here. Only their dictionary is written, with the group
            // distance and the foreshorten flag.
            writeArtDict(item, wireframe.working, groupDistance, groupForeshorten);
            break;
        case ArtType::Path: {
            // When final is false, a path gets only a wireframe preview.
            if (!final) {
                results.push_back(extrudePathPreview(item, distance, wireframe));
                break;
            }
            const Art parent = item.parent();
            // A final path whose parent or grandparent is a compound path is skipped, because
            // compound members are extruded only through the CompoundPath case.
            if (parent.artType() == ArtType::CompoundPath ||
                (!parent.isLayerGroup() && parent.parent().artType() == ArtType::CompoundPath)) {
                break;
            }
            results.push_back(extrudePath(item, distance, false));
            break;
        }
        // Compound paths produce nothing in preview mode.
        case ArtType::CompoundPath:
            if (final) {
                results.push_back(extrudeCompoundGroup(item, a, distance));
            }
            break;
        default:
            break;
        }
    }
    if (sUser != nullptr) {
        sUser->closeProgress();
    }
    // kNoArt entries are removed before the results are restacked and selected.
    results.erase(std::remove(results.begin(), results.end(), hdi::core::kNoArt), results.end());
    if (final) {
        restackInFrame(results, a);
        for (ArtHandle h : results) {
            Art(Art::Art_handle(h)).select();
        }
    }
    doc->refresh();
    for (ArtHandle h : results) {
        Art(Art::Art_handle(h)).select();
    }
    return results;
}

} // namespace kyn
