#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "projection/art_dictionary.h"
#include "projection/face_code.h"
#include "projection/face_transform.h"
#include "projection/projection_record.h"

#include "kit/art.h"
#include "kit/artboard_point.h"
#include "kit/transform_matrix.h"

#include <array>
#include <optional>
#include <string_view>

namespace kyn {

// Projecting art onto a plane and flattening it back, one object at a time. Each object gets
// the face's affine map (projection/face_transform.h) in one kit transform, so a path's points
// are written once. The settings (common points, ellipse re-orientation) come in as a
// ProjectSettings; the overloads without one read them from gGlobals.

/// Key of a transformation object's record in its plug-in group's dictionary.
inline constexpr std::string_view kTransformationObjectDictKey = "qvKynObjDict";

/// The kit matrix of a face map (column-vector coefficients into the kit's row-vector layout).
[[nodiscard]] hdi::core::TransformMatrix toTransformMatrix(const FaceMap& map) noexcept;

/// A plug-in group carrying a transformation object's record.
[[nodiscard]] bool carriesTransformationObject(const hdi::core::Art& art);

/// The settings projecting reads: the views' common points, which art moves between while
/// useRefPts is on, whether four-curve ellipses are re-oriented, and the projection that face
/// -1 projects onto the left plane with.
struct ProjectSettings {
    bool useRefPts = false;
    std::array<hdi::core::ArtboardPoint, 7> commonPoints{};
    bool rotateEllipses = false;
    ProjectionRecord activeFaceProjection;
};

/// The settings as gGlobals holds them.
[[nodiscard]] ProjectSettings projectSettingsFromGlobals();

/// Projects (faces 7 to 12) or flattens (faces 1 to 6) one object in place about reference (the
/// centre of its bounds when unset), moving between the views' common points when useRefPts is
/// on, turning a four-curve circle's anchors round it when rotateEllipses is on (an ellipse of
/// unequal sides keeps its orientation), carrying a pattern or gradient fill of a path with the
/// geometry, and writing the art record. transformChildren is the kit's transform-children
/// option for containers. Nothing happens for other faces or a flatten from a plane seen
/// edge-on.
void projectArt(const hdi::core::Art& art, FaceCode face, ProjectionRecord record,
                hdi::core::ArtboardPoint reference, bool transformChildren);

/// A face's map compiled once for a run of objects (a selection): the trig of the face
/// transform is done here, and each object only adds its pivot. The art record every object
/// gets is made here too; only a path's length is added per object.
struct FaceProjection {
    FaceCode face = FaceCode::ProjectLeft;
    ProjectionRecord record;
    FaceMap atOrigin;             ///< the face map about the origin
    ArtRecordEntries artRecord{}; ///< the record's entries, without a path length
};

/// The face's compiled map; nothing where projectArt does nothing for the face (a face that
/// neither projects nor flattens, a flatten from a plane seen edge-on).
[[nodiscard]] std::optional<FaceProjection> prepareFace(const ProjectionRecord& record,
                                                        FaceCode face) noexcept;

/// projectArt with a face compiled by prepareFace and the settings given.
void projectArt(const hdi::core::Art& art, const FaceProjection& projection,
                hdi::core::ArtboardPoint reference, bool transformChildren,
                const ProjectSettings& settings);

/// The map of objects projected about reference (set): about the views' common points instead
/// while the settings' useRefPts is on.
[[nodiscard]] FaceMap projectionMapAbout(const FaceProjection& projection,
                                         hdi::core::ArtboardPoint reference,
                                         const ProjectSettings& settings) noexcept;

/// projectArt for art of a type already read (nothing for Unknown), about a set reference whose
/// map projectionMapAbout gave: a run of objects about one reference works the map out once.
void projectArtWithMap(const hdi::core::Art& art, hdi::core::ArtType type,
                       const FaceProjection& projection, hdi::core::ArtboardPoint reference,
                       const FaceMap& map, bool transformChildren, const ProjectSettings& settings);

/// projectArt with a copy of the current projection and transformChildren false.
void projectArtWithCurrent(const hdi::core::Art& art, FaceCode face,
                           hdi::core::ArtboardPoint reference);

/// Applies the record's left-plane projection about reference to the art and its children and
/// carries a pattern or gradient fill along; nothing else (a transformation object re-run).
void projectArtPoints(const hdi::core::Art& art, ProjectionRecord record,
                      hdi::core::ArtboardPoint reference);

} // namespace kyn
