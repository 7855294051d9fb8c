/*
 * Turns a transformation object's orientation code and operation list into a placement.
 * startProjection picks the projection to start from, and placeObject then walks the operations in
 * order. A rotation replaces the projection; a move adds to a running sum along an axis of the
 * projection as it stands at that point, so reordering the operations changes the result.
 * seenEdgeOn tells callers when the final projection gives the object no depth on the page.
 */
#include "solids/object_placement.h"

#include "projection/projection_builders.h"
#include "projection/projection_rotation.h"
#include "projection/unset_point.h"

#include <cmath>

namespace kyn {

namespace {

// Axis codes as an operation stores them; the same numbers go to rotateProjection and are compared
// with op.axis.
constexpr int kAxisX = 1;
constexpr int kAxisY = 2;
constexpr int kAxisZ = 3;

// Accumulated rotations land a few ulps off +-90, which must still count as edge-on.
constexpr double kEdgeOnTolerance = 1e-9;

// Every turn in this file uses kUnsetPoint as its reference point.
ProjectionRecord turned(ProjectionRecord record, int axis, double degrees) noexcept {
    return rotateProjection(record, axis, degrees, kUnsetPoint);
}

} // namespace

ProjectionRecord startProjection(std::int64_t orientation,
                                 const ProjectionRecord& current) noexcept {
    const ProjectionRecord flat = flatProjection();
    switch (static_cast<ObjectOrientation>(orientation)) {
    case ObjectOrientation::Left:
        return turned(flat, kAxisY, 90.0);
    case ObjectOrientation::Right:
        return turned(flat, kAxisY, -90.0);
    case ObjectOrientation::Top:
        return turned(flat, kAxisX, 90.0);
    case ObjectOrientation::KynLeft:
        return current;
    case ObjectOrientation::KynRight:
        return turned(current, kAxisY, 90.0);
    case ObjectOrientation::KynTopLeft:
        return turned(current, kAxisX, -90.0);
    case ObjectOrientation::KynTopRight:
        // The x turn comes first and the z turn is applied to its result; swapping the two calls
        // gives a different projection.
        return turned(turned(current, kAxisX, -90.0), kAxisZ, 90.0);
    case ObjectOrientation::KynBottomLeft:
        return turned(current, kAxisX, 90.0);
    case ObjectOrientation::KynBottomRight:
        return turned(turned(current, kAxisX, 90.0), kAxisZ, -90.0);
    case ObjectOrientation::Front:
        // Front, like any code the switch does not list, ends with the flat projection.
        break;
    }
    return flat;
}

std::int64_t orientationForFace(std::int32_t faceCode) noexcept {
    switch (faceCode) {
    case 7:
        return 7;
    case 8:
        return 8;
    case 9:
        return 5;
    case 10:
        return 6;
    default:
        return 1;
    }
}

ObjectPlacement placeObject(const TransformationObject& object,
                            hdi::core::ArtboardPoint contentsCentre,
                            const ProjectionRecord& current) {
    ObjectPlacement out;
    out.projection = startProjection(object.orientation, current);
    out.anchor = contentsCentre + object.anchorOffset;
    out.markerPoints.push_back(out.anchor);
    for (const TransformationOp& op : object.operations) {
        // p refers to out.projection, so a rotation's assignment is what the next operation reads;
        // turned takes its record by value before out.projection is overwritten.
        const ProjectionRecord& p = out.projection;
        if (op.kind == kOpRotate) {
            out.projection = turned(p, op.axis, op.amount);
            continue;
        }
        if (op.kind != kOpMove) {
            continue;
        }
        hdi::core::ArtboardPoint moved;
        switch (op.axis) {
        case kAxisX:
            // The step length is the amount times that axis's scaler, taken along the axis angle;
            // for example, amount 10 with xScaler 0.5 moves the sum 5 points along xAxisAngle.
            moved = out.moveSum.movedPolar(op.amount * p.xScaler, p.xAxisAngle);
            break;
        case kAxisY:
            moved = out.moveSum.movedPolar(op.amount * p.yScaler, p.yAxisAngle);
            break;
        case kAxisZ:
            moved = out.moveSum.movedPolar(op.amount * p.zScaler, p.zAxisAngle);
            break;
        default:
            continue;
        }
        // A move giving a non-finite point is dropped, leaving both the sum and the marker list
        // unchanged.
        if (!std::isfinite(moved.x) || !std::isfinite(moved.y)) {
            continue;
        }
        out.moveSum = moved;
        // Markers are absolute: the anchor plus the sum so far, one for each accepted move.
        out.markerPoints.push_back(out.anchor + out.moveSum);
    }
    return out;
}

bool seenEdgeOn(const ProjectionRecord& projection) noexcept {
    // Taking |B| makes +90 and -90 both edge-on; for example, B = -89.9999999999 is 1e-10 off and
    // counts.
    return std::fabs(std::fabs(projection.zInclination) - 90.0) <= kEdgeOnTolerance;
}

} // namespace kyn
