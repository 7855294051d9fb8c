#include "projection/project_art.h"

#include "projection/art_dictionary_io.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "solids/object_placement.h"

#include "kit/art_path.h"
#include "kit/color.h"
#include "kit/current_document.h"
#include "kit/host_app.h"

#include <cstdint>
#include <span>

namespace kyn {

namespace {

using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtType;

// A path whose painted fill is a pattern or a gradient: its fill follows the geometry.
bool fillFollowsTransform(const Art& art, ArtType type) {
    if (type != ArtType::Path) {
        return false;
    }
    const hdi::core::FillStyle fill = art.path().fillStyle();
    const hdi::core::ColorType kind = fill.color.colorType();
    return fill.painted &&
           (kind == hdi::core::ColorType::Pattern || kind == hdi::core::ColorType::Gradient);
}

// Transforms the art with the map: geometry, children when asked, and a following fill.
void applyMap(Art& art, ArtType type, const FaceMap& map, bool transformChildren) {
    std::uint32_t options = hdi::core::kTransformObjects;
    if (transformChildren) {
        options |= hdi::core::kTransformChildren;
    }
    if (fillFollowsTransform(art, type)) {
        options |= hdi::core::kTransformFillGradients | hdi::core::kTransformFillPatterns;
    }
    art.transform(toTransformMatrix(map), options);
}

// Turns a path about the centre of its own bounds, leaving its fill where it is: a circle's
// anchors move round it while the shape stays.
void turnAboutOwnCenter(Art& art, hdi::core::Angle angle) {
    art.rotate(angle, art.bounds().center(), false);
}

// A four-curve round path that is a circle, the only shape the ellipse turns may turn.
bool isRoundCircle(const Art& art) {
    const hdi::core::ArtPath path = art.path();
    return path.isFourCurveRound() && isCircle(path.segPointsRange(0, 4));
}

// A transformation object is not transformed as art: it takes the face as its orientation and
// moves its anchor onto pin (the anchor itself when unset, the axonometric common point for the
// Kyn orientations while common points are on); its update rebuilds its contents. False for an
// object without a record.
bool orientTransformationObject(const Art& art, FaceCode face, ArtboardPoint pin,
                                const ProjectSettings& settings) {
    hdi::core::ai::Dictionary record;
    if (hdi::core::app->currentDocument() == nullptr ||
        !art.dictionary().getDictionary(kTransformationObjectDictKey, record)) {
        return false;
    }
    const std::int64_t orientation = orientationForFace(static_cast<std::int32_t>(face));
    record.setInteger("objOrientation", orientation);
    ArtboardPoint offset;
    record.getReal("anchorPtOffsetX", offset.x);
    record.getReal("anchorPtOffsetY", offset.y);
    const ArtboardPoint anchor = art.pluginGroup().editArt().bounds().center() + offset;
    if (isUnset(pin)) {
        pin = anchor;
    }
    if (settings.useRefPts && orientation >= 2 && !isUnset(settings.commonPoints[0])) {
        pin = settings.commonPoints[0];
    }
    Art moved = art;
    moved.offsetFromTo(pin, anchor);
    art.pluginGroup().markDirty();
    return true;
}

} // namespace

hdi::core::TransformMatrix toTransformMatrix(const FaceMap& map) noexcept {
    return {map.xx, map.yx, map.xy, map.yy, map.tx, map.ty};
}

bool carriesTransformationObject(const Art& art) {
    return art.artType() == ArtType::PluginGroup &&
           art.dictionary().containsKey(kTransformationObjectDictKey);
}

ProjectSettings projectSettingsFromGlobals() {
    return {gGlobals.useRefPts, gGlobals.commonPoints, gGlobals.rotateEllipses,
            gGlobals.activeFaceProjection};
}

std::optional<FaceProjection> prepareFace(const ProjectionRecord& record, FaceCode face) noexcept {
    if (!(isProjectFace(face) || isFlattenFace(face))) {
        return std::nullopt;
    }
    const std::optional<FaceTransform> t = faceTransform(record, face);
    if (!t) {
        return std::nullopt;
    }
    return FaceProjection{face, record, faceMapAtOrigin(*t),
                          artRecordEntries(makeArtRecord(record, 0.0, true, std::nullopt))};
}

FaceMap projectionMapAbout(const FaceProjection& projection, ArtboardPoint reference,
                           const ProjectSettings& settings) noexcept {
    const FacePivot pivot =
        commonPointPivot(projection.face, reference, settings.useRefPts, settings.commonPoints);
    return faceMapAbout(projection.atOrigin, pivot.pivot, pivot.shift);
}

void projectArt(const Art& art, FaceCode face, ProjectionRecord record, ArtboardPoint reference,
                bool transformChildren) {
    if (const std::optional<FaceProjection> projection = prepareFace(record, face)) {
        projectArt(art, *projection, reference, transformChildren, projectSettingsFromGlobals());
    }
}

void projectArt(const Art& art, const FaceProjection& projection, ArtboardPoint reference,
                bool transformChildren, const ProjectSettings& settings) {
    // An empty or stale wrapper reports no type: one look-up answers both.
    const ArtType type = art.isEmpty() ? ArtType::Unknown : art.artType();
    if (type == ArtType::Unknown) {
        return;
    }
    const ArtboardPoint r = isUnset(reference) ? art.bounds().center() : reference;
    projectArtWithMap(art, type, projection, r, projectionMapAbout(projection, r, settings),
                      transformChildren, settings);
}

void projectArtWithMap(const Art& art, ArtType type, const FaceProjection& projection,
                       ArtboardPoint reference, const FaceMap& map, bool transformChildren,
                       const ProjectSettings& settings) {
    if (type == ArtType::Unknown) {
        return;
    }
    const FaceCode face = projection.face;
    // A plug-in group without a transformation object's record is transformed like any art.
    if (type == ArtType::PluginGroup &&
        orientTransformationObject(art, face, reference, settings)) {
        return;
    }
    Art target = art;
    if (isProjectFace(face)) {
        if (settings.rotateEllipses && type == ArtType::Path && isRoundCircle(art)) {
            if (const std::optional<double> turn = ellipsePreTurn(projection.record, face)) {
                turnAboutOwnCenter(target, hdi::core::Angle::fromDegrees(*turn));
            }
        }
        applyMap(target, type, map, transformChildren);
    } else {
        applyMap(target, type, map, transformChildren);
        if (settings.rotateEllipses && type == ArtType::Path && isRoundCircle(target)) {
            const auto points = target.path().segPointsRange(0, 3);
            if (const std::optional<hdi::core::Angle> turn = ellipseLevelingTurn(points)) {
                turnAboutOwnCenter(target, *turn);
            }
        }
    }
    writeArtRecordEntries(target, type, projection.artRecord);
}

void projectArtWithCurrent(const Art& art, FaceCode face, ArtboardPoint reference) {
    projectArt(art, face, gGlobals.currentProjection, reference, false);
}

void projectArtPoints(const Art& art, ProjectionRecord record, ArtboardPoint reference) {
    if (art.isEmpty() || !art.valid()) {
        return;
    }
    const std::optional<FaceTransform> t = faceTransform(record, FaceCode::ProjectLeft);
    if (!t) {
        return;
    }
    Art target = art;
    applyMap(target, target.artType(), faceMap(*t, reference), true);
}

} // namespace kyn
