/*
 * Works out the face, page direction, signed length and projections of one extrude-tool drag step,
 * without touching the document. decideExtrudeDrag first picks a direction. Over a top, left or
 * right reference view (hit views 1 to 4) it takes an axis from the referenceStep table. Over the
 * axonometric view (0 or 7) it snaps to the auxiliary depth axis or a projection axis, or leaves
 * the direction free. One of three branches (free, auxiliary or axis-snapped) then sets the face
 * and sense, with axisFace deciding both for axis snapping. storedExtrudeDistance turns the
 * resulting page length into the stored one through the chosen face record's z scaler.
 */
#include "tools/extrude_drag.h"

#include "projection/angle_snap.h"
#include "projection/face_projection.h"

#include <cmath>

namespace kyn {

namespace {

using hdi::core::Angle;

// Divisor used for a z scaler of zero so the stored length stays finite; a page distance of 1 then
// stores 10000.
constexpr double kZeroScaler = 0.0001;
// Directions that snapping copied from an axis match it to rounding only.
constexpr Angle kAxisTolerance = Angle::fromDegrees(1e-6);

bool sameDirection(Angle a, Angle b) {
    return a.equalWithin(b, kAxisTolerance);
}

// A direction a is the vector (cos a, -sin a), so the first and second quadrants, where sin a is
// positive, point up the page.
bool pointsUp(Angle a) {
    return a.isInFirstQuadrant() || a.isInSecondQuadrant();
}

bool pointsDown(Angle a) {
    return a.isInThirdQuadrant() || a.isInFourthQuadrant();
}

bool pointsRight(Angle a) {
    return a.isInFirstQuadrant() || a.isInFourthQuadrant();
}

// One cell of the reference views' table: the axis direction, the factor the drag length is
// multiplied by and the face.
struct ReferenceStep {
    Angle direction;
    double factor = 1.0;
    FaceCode face = FaceCode::ProjectLeft;
};

// The drag in a top, left or right view, by its right-angle direction (0, 90, 180 or 270).
ReferenceStep referenceStep(std::int32_t view, int rightAngle, const ProjectionRecord& r) {
    const Angle half = Angle::pi();
    const Angle x = r.xAxisAngle;
    const Angle y = r.yAxisAngle;
    const Angle z = r.zAxisAngle;
    // The column must be one of 0 to 3, for right angles 0, 90, 180 and 270. For example, a drag
    // snapped to 180 in view 1 takes cells[2]: the x axis, factor xScaler, right face.
    const int column = rightAngle / 90;
    // The face a drag along each axis extrudes on.
    constexpr FaceCode onX = FaceCode::ProjectRight;
    constexpr FaceCode onY = FaceCode::ProjectTopRight;
    constexpr FaceCode onZ = FaceCode::ProjectLeft;
    // Only hit views 1 to 4 reach this from decideExtrudeDrag, so view 4 is the one that falls to
    // the default.
    switch (view) {
    case 1: {
        const ReferenceStep cells[] = {
            {x, -r.xScaler, onX}, {z, r.zScaler, onZ}, {x, r.xScaler, onX}, {z, -r.zScaler, onZ}};
        return cells[column];
    }
    case 2: {
        const ReferenceStep cells[] = {
            {z, r.zScaler, onZ}, {x, r.xScaler, onX}, {z, -r.zScaler, onZ}, {x, -r.xScaler, onX}};
        return cells[column];
    }
    case 3: {
        // Straight right runs along X, as straight left runs along X + 180.
        const ReferenceStep cells[] = {{x, -r.xScaler, onX},
                                       {y + half, -r.yScaler, onY},
                                       {x + half, r.xScaler, onX},
                                       {y, r.yScaler, onY}};
        return cells[column];
    }
    default: {
        const ReferenceStep cells[] = {{z, r.zScaler, onZ},
                                       {y + half, -r.yScaler, onY},
                                       {z + half, -r.zScaler, onZ},
                                       {y, r.yScaler, onY}};
        return cells[column];
    }
    }
}

// The face of an axis-snapped drag a (drag direction b) and whether its distance turns
// negative, in a projection of the given tilt.
FaceCode axisFace(Angle a, Angle b, const ProjectionRecord& r, double tilt, bool& negate) {
    // The y test compares a's line direction with the normalised y angle, while the x test below
    // checks both senses of the x axis explicitly.
    if (sameDirection(a.lineDirectionPiTo2Pi(), r.yAxisAngle.normalized())) {
        // With tilt zero or positive an upward drag along y negates the length; with negative tilt
        // a downward one does. The horizontal sense of b then picks the right or left face, top
        // faces for tilt zero or positive, bottom ones otherwise.
        negate = tilt >= 0.0 ? pointsUp(a) : pointsDown(a);
        if (pointsRight(b)) {
            return tilt >= 0.0 ? FaceCode::ProjectTopRight : FaceCode::ProjectBottomRight;
        }
        return tilt >= 0.0 ? FaceCode::ProjectTopLeft : FaceCode::ProjectBottomLeft;
    }
    if (sameDirection(a, r.xAxisAngle) || sameDirection(a, r.xAxisAngle + Angle::pi())) {
        if (tilt == 0.0) {
            negate = a.isInFirstQuadrant() || b.isInFourthQuadrant();
        } else if (tilt > 0.0) {
            negate = b.isInFourthQuadrant();
        } else {
            negate = b.isInFirstQuadrant();
        }
        return FaceCode::ProjectRight;
    }
    // Any direction matching neither x nor y gets the left face, and its sense comes from the
    // quadrant of the raw drag b.
    negate = tilt >= 0.0 ? b.isInThirdQuadrant() : b.isInSecondQuadrant();
    return FaceCode::ProjectLeft;
}

} // namespace

// For example, a page distance of 50 with zScaler 0.5 stores 100.
double storedExtrudeDistance(double pageDistance, double zScaler) noexcept {
    return pageDistance / (zScaler == 0.0 ? kZeroScaler : zScaler);
}

ExtrudeDragDecision decideExtrudeDrag(const ExtrudeDragInput& in) noexcept {
    const ProjectionRecord& r = in.working;
    // Views 5 and 6 are neither reference nor axonometric here, so only the free branch can set
    // their face.
    const bool axonometric = in.hitView == 0 || in.hitView == 7;
    const bool reference = in.hitView >= 1 && in.hitView <= 4;
    const double tilt = in.current.tilt;
    const Angle b = in.direction;

    ExtrudeDragDecision out;
    // The working record stays the face record whenever no branch below replaces it.
    out.faceRecord = r;
    Angle a = in.direction;
    double dist = in.distance;

    if (reference) {
        const double snapped = snapToRightAngle(in.direction).normalized().asDegrees();
        // Truncating the snapped degrees gives 0, 90, 180 or 270 for the table column, and % 360
        // folds a full turn back to 0.
        const int rightAngle = static_cast<int>(std::trunc(snapped)) % 360;
        const ReferenceStep step = referenceStep(in.hitView, rightAngle, r);
        a = step.direction;
        dist *= step.factor;
        out.face = step.face;
        // The face record is rebuilt for the step's face, so the stored length uses that face's z
        // scaler.
        out.faceRecord = faceProjection(r, step.face, Angle(), in.current);
    }
    if (axonometric) {
        if (in.useAux) {
            a = alignDirection(b, r.zAxisAngle);
        } else if (in.free) {
            a = b;
        } else {
            a = snapToProjectionAxis(b, r);
        }
        // Later quadrant tests and the shown angle expect a in the range -pi to pi.
        a = a.normalizedPlusMinusPi();
    }

    if (in.free && !in.useAux) {
        // A downward free direction is turned half a turn and its length negated, so the freeform
        // face is always built from an upward angle. For example, -30 degrees with length 40
        // becomes 150 degrees with length -40.
        if (pointsDown(a)) {
            dist = -dist;
            a = (a + Angle::pi()).normalizedPlusMinusPi();
        }
        out.faceRecord = faceProjection(r, FaceCode::Freeform, a, in.current);
        // A free drag always projects onto the left face with the freeform record; projectFirst is
        // also true whenever free is set.
        out.projectFace = FaceCode::ProjectLeft;
        out.projectRecord = out.faceRecord;
        out.face = FaceCode::Freeform;
    } else if (!in.free && axonometric && in.useAux) {
        out.faceRecord = faceProjection(r, FaceCode::ProjectLeft, Angle(), in.current);
        if (in.alt) {
            out.projectFace = FaceCode::ProjectLeft;
            out.projectRecord = out.faceRecord;
        }
        out.face = FaceCode::ProjectLeft;
        // The length turns negative unless a matches the z axis angle itself rather than its
        // opposite.
        if (!sameDirection(a, r.zAxisAngle)) {
            dist = -dist;
        }
    } else if (!in.free && axonometric) {
        bool negate = false;
        const FaceCode face = axisFace(a, b, r, tilt, negate);
        if (negate) {
            dist = -dist;
        }
        if (in.alt) {
            out.projectFace = face;
            // Alt projects in the current projection here, while the auxiliary branch projects
            // with its face record.
            out.projectRecord = in.current;
        }
        out.face = face;
        out.faceRecord = faceProjection(r, face, Angle(), in.current);
    }

    out.direction = a;
    out.pageDistance = dist;
    out.projectFirst = in.free || in.alt;
    // The stored length always uses the final face record, so a reference view's face scaler
    // applies even when the free branch later replaces it.
    out.storedDistance = storedExtrudeDistance(dist, out.faceRecord.zScaler);
    out.shownAngle = in.free ? b.normalizedPlusMinusPi() : a;
    return out;
}

} // namespace kyn
