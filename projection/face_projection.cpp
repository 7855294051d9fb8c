/*
 * Builds the projection record of one plane by turning a base record about its model axes, and a
 * matching light record, then stores both in the globals. turnOntoFace holds the turns for each
 * face. faceProjection applies them to base directly. lightFaceProjection first builds a record
 * with spin 0 from base's tilt and turn, offset by the light angles.
 */
#include "projection/face_projection.h"

#include "projection/face_transform.h"
#include "projection/projection_builders.h"
#include "projection/projection_rotation.h"
#include "projection/unset_point.h"
#include "shell/globals.h"

#include "kit/artboard_point.h"

namespace kyn {

namespace {

using hdi::core::Angle;
using hdi::core::ArtboardPoint;

constexpr int kAxisX = 1;
constexpr int kAxisY = 2;
constexpr int kAxisZ = 3;
constexpr double kQuarterTurn = 90.0;
// Length of the step whose flattened direction gives the turn of a free face.
constexpr double kDirectionStep = 100.0;

ProjectionRecord turn(const ProjectionRecord& record, int axis, double degrees) noexcept {
    return rotateProjection(record, axis, degrees, kUnsetPoint);
}

// The on-page direction, in degrees, of a step along direction once the top (right) view of
// current flattens it. An edge-on top plane squashes the step onto a line rather than refusing.
double flattenedDirection(Angle direction, const ProjectionRecord& current) noexcept {
    const ArtboardPoint origin{0.0, 0.0};
    const ArtboardPoint step = origin.movedPolar(kDirectionStep, direction);
    // EdgeOn::Collapse keeps faceTransform from refusing an edge-on plane, and FlattenTopRight is
    // a handled code, so this optional always holds a value.
    const FaceTransform t = *faceTransform(current, FaceCode::FlattenTopRight, EdgeOn::Collapse);
    // Mapping about the origin leaves the origin fixed, so the angle from it to the mapped step is
    // the flattened direction.
    return origin.angleTo(faceMap(t, origin).apply(step)).asDegrees();
}

ProjectionRecord turnOntoFace(const ProjectionRecord& record, FaceCode face, Angle direction,
                              const ProjectionRecord& current) noexcept {
    switch (face) {
    case FaceCode::ProjectTopLeft:
        return turn(record, kAxisX, -kQuarterTurn);
    case FaceCode::ProjectTopRight:
        // X turns first and Z then turns the already turned record; swapping them turns about
        // different axes.
        return turn(turn(record, kAxisX, -kQuarterTurn), kAxisZ, kQuarterTurn);
    case FaceCode::ProjectLeft:
        return record;
    case FaceCode::ProjectRight:
        return turn(record, kAxisY, kQuarterTurn);
    case FaceCode::ProjectBottomLeft:
        return turn(record, kAxisX, kQuarterTurn);
    case FaceCode::ProjectBottomRight:
        return turn(turn(record, kAxisX, kQuarterTurn), kAxisZ, -kQuarterTurn);
    default:
        // Freeform, Axonometric and the flatten codes land here, the only branch that reads
        // direction and current.
        return turn(record, kAxisY, flattenedDirection(direction, current));
    }
}

} // namespace

ProjectionRecord faceProjection(const ProjectionRecord& base, FaceCode face, Angle direction,
                                const ProjectionRecord& current) noexcept {
    return turnOntoFace(base, face, direction, current);
}

ProjectionRecord lightFaceProjection(const ProjectionRecord& base, double lightTilt,
                                     double lightTurn, FaceCode face, Angle direction,
                                     const ProjectionRecord& current) noexcept {
    const ProjectionRecord light =
        projectionFromTiltTurnSpin(base.tilt + lightTilt, base.turn - lightTurn, 0.0);
    return turnOntoFace(light, face, direction, current);
}

void setActiveFaceProjection(const ProjectionRecord& base, FaceCode face, Angle direction) {
    // Both records read this same current, so a free face gets the same Y turn for its shape and
    // its light.
    const ProjectionRecord& current = gGlobals.currentProjection;
    gGlobals.activeFaceProjection = faceProjection(base, face, direction, current);
    gGlobals.lightProjection =
        lightFaceProjection(base, gGlobals.lightTilt, gGlobals.lightTurn, face, direction, current);
}

} // namespace kyn
