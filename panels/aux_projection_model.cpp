/*
 * Works out and reshapes the auxiliary projection from page geometry. deriveFromEdges compares two
 * edge directions with the current projection's axes. When one edge lies along an axis, it
 * flattens a probe point on the other edge through projectPoint and turns the current projection
 * about that axis. When no edge does, it builds a symmetric projection instead. auxAxisDragStep
 * turns a drag near the Z axis into a new Z direction through projectionWithAxesAt, and refuses
 * directions outside its bounds. The remaining functions fold tilt and turn for the main
 * projection, flip the spin, format the summary and lay out the preview shapes.
 */
#include "panels/aux_projection_model.h"

#include "panels/projection_tag.h"
#include "projection/degree_trig.h"
#include "projection/face_code.h"
#include "projection/face_transform.h"
#include "projection/numeric_entry.h"
#include "projection/projection_builders.h"
#include "projection/projection_rotation.h"

#include <algorithm>
#include <cmath>

namespace kyn {

namespace {

using hdi::core::Angle;
using hdi::core::ArtboardPoint;
using hdi::core::kTrigTolerance;

// Degrees by which two line directions may differ and still count as one line in along.
constexpr double kAlongTolerance = 1.0;
// Length in points of the probe segment laid along the non-axis edge before it is flattened.
constexpr double kProbeLength = 100.0;

// Axis numbers that rotateProjection takes; the panel's flyout table uses the same 1, 2, 3 for X,
// Y, Z.
enum : int { kAxisX = 1, kAxisY = 2, kAxisZ = 3 };

double lineDirection(Angle a) {
    return a.lineDirection0ToPi().asDegrees();
}

// Two line directions (degrees in [0, 180)) that name one line within the tolerance.
bool along(double a, double b) {
    // Wraps around 180 degrees: a = 179.5 and b = 0.3 give d = 179.2, and 180 - d = 0.8 is within
    // the tolerance, so they name one line.
    const double d = std::fabs(a - b);
    return std::min(d, 180.0 - d) <= kAlongTolerance;
}

std::string angleText(double degrees) {
    return formatFieldAngle(degrees);
}

// The projection with this spin whose X and Z axes run at xDegrees and zDegrees on the page,
// or nothing when no view of three perpendicular axes shows them so. Every record the builders
// make runs Y at spin - 90; measured from the spin (x' = x - spin, z' = z - spin) they give,
// for tilt c and turn s,
//   tan z' = sin c * tan s      tan x' = -sin c * cot s
// so sin^2 c = -tan x' * tan z' and tan^2 s = -tan z' * cot x', with cos s taking the sign of
// cos z', sin s that of cos x', and sin c that of sin z' * cos x'.
std::optional<ProjectionRecord> projectionWithAxesAt(double xDegrees, double zDegrees,
                                                     double spin) {
    const double x = xDegrees - spin;
    const double z = zDegrees - spin;
    // The view exists only when this lies strictly between 0 and 1; a NaN from a tangent at 90
    // degrees also fails the negated test below.
    const double sinSquaredTilt = -tanDeg(x) * tanDeg(z);
    if (!(sinSquaredTilt > 0.0 && sinSquaredTilt < 1.0)) {
        return std::nullopt;
    }
    // atanDeg of a non-negative root gives a turn in 0..90, which the next steps move into the
    // quadrant the sign rules require. Example with spin 0, x = -30 and z = 210: sin^2 c = 1/3,
    // and the root of -tan z * cot x is 1, so turnFromZ = 45.
    const double turnFromZ = atanDeg(std::sqrt(-tanDeg(z) * cotDeg(x)));
    // cos 210 is negative, so the example's turn becomes 135. cos -30 is positive, so the next
    // step leaves it unnegated.
    double turn = cosDeg(z) > 0.0 ? turnFromZ : 180.0 - turnFromZ;
    if (cosDeg(x) < 0.0) {
        turn = -turn;
    }
    // In the example sin z * cos x is negative, so the tilt is asin(-0.577), about -35.26. Feeding
    // it back gives tan z' = 0.577 and tan x' = -0.577, as required.
    const double tilt = asinDeg(std::copysign(std::sqrt(sinSquaredTilt), sinDeg(z) * cosDeg(x)));
    return projectionFromTiltTurnSpin(tilt, turn, spin);
}

// An angle as a tag carries it: with a point whatever the user's decimal separator.
std::string tagAngleText(double degrees) {
    std::string text = angleText(degrees);
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// The axes are tested Z, then X, then Y, so a line within a degree of two axes is classed by the
// first of them.
std::optional<EdgeCase> axisCase(double line, const ProjectionRecord& current) {
    if (along(line, lineDirection(current.zAxisAngle))) {
        return EdgeCase::AlongZ;
    }
    if (along(line, lineDirection(current.xAxisAngle))) {
        return EdgeCase::AlongX;
    }
    if (along(line, lineDirection(current.yAxisAngle))) {
        return EdgeCase::AlongY;
    }
    return std::nullopt;
}

EdgeDerivation undetermined(double a, double b) {
    // a and b lie in [0, 180), so t is below 180; folding it to at least 90 keeps the obtuse angle
    // between the edges. Example a = 30, b = 100: t = 70 becomes 110.
    double t = std::fabs(a - b);
    if (t < 90.0) {
        t = 180.0 - t;
    }
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    // The bisector of the obtuse angle. In the example hi - lo = 70, so it is 30 - 55 = -25, which
    // folds to line direction 155, halfway between 100 and 210. For a = 10, b = 120 it is 10 + 55
    // = 65.
    const double bisector = hi - lo > 90.0 ? lo + t / 2.0 : lo - t / 2.0;
    const double s = lineDirection(Angle::fromDegrees(bisector));
    // Both axes of the symmetric base get 90 - t/2 (35 in the example), so the base's axes meet
    // symmetrically before the spin puts them about the bisector.
    const double axis = 90.0 - t / 2.0;
    const ProjectionRecord base = projectionRecordFromAxes(axis, axis);
    EdgeDerivation result;
    result.edgeCase = EdgeCase::Undetermined;
    // The base tilt and turn get spin s - 90, and the result is then turned -90 about X. The tag
    // stays empty in this case.
    result.projection = rotateProjection(projectionFromTiltTurnSpin(base.tilt, base.turn, s - 90.0),
                                         kAxisX, -90.0, kAuxReference);
    result.status = "Rotation undetermined, refine with Axis tool";
    return result;
}

} // namespace

std::optional<EdgeDerivation> deriveFromEdges(Angle first, Angle second,
                                              const ProjectionRecord& current) {
    const double a = lineDirection(first);
    const double b = lineDirection(second);
    // The first edge is tested first; the second is tried only when the first lies along no axis,
    // and then the two swap roles.
    double axisEdge = a;
    double otherEdge = b;
    std::optional<EdgeCase> found = axisCase(a, current);
    if (!found) {
        found = axisCase(b, current);
        if (found) {
            axisEdge = b;
            otherEdge = a;
        }
    }
    if (!found) {
        return undetermined(axisEdge, otherEdge);
    }

    // The face used to flatten the other edge depends on the axis found: FlattenLeft for Z,
    // FlattenRight for X, FlattenTopLeft for Y.
    const FaceCode face = *found == EdgeCase::AlongZ   ? FaceCode::FlattenLeft
                          : *found == EdgeCase::AlongX ? FaceCode::FlattenRight
                                                       : FaceCode::FlattenTopLeft;
    const ArtboardPoint p0{0.0, 0.0};
    const ArtboardPoint p1 = p0.movedPolar(kProbeLength, Angle::fromDegrees(otherEdge));
    // Projects the end of a 100-point segment that starts at the origin and runs along the other
    // edge. A missing or non-finite result gives no derivation at all.
    const auto q = projectPoint(p1, p0, face, current);
    if (!q || !std::isfinite(q->x) || !std::isfinite(q->y)) {
        return std::nullopt;
    }
    // The page direction of the flattened edge, from which each case derives its rotation.
    const double d = p0.angleTo(*q).asDegrees();
    auto halfTurn = [](double degrees) {
        return Angle::fromDegrees(degrees).lineDirectionHalfPi().asDegrees();
    };

    EdgeDerivation result;
    result.edgeCase = *found;
    double rotation = 0.0;
    std::string axisLetter;
    // Written into the tag's orientation field: the AlongZ case sets 6, and the other cases keep
    // 5.
    int orientation = 5;
    switch (*found) {
    case EdgeCase::AlongZ:
        // For an edge along Z, current is first turned 90 about Y, then turned about X by the
        // folded angle 90 - d.
        rotation = halfTurn(90.0 - d);
        result.projection = rotateProjection(rotateProjection(current, kAxisY, 90.0, kAuxReference),
                                             kAxisX, rotation, kAuxReference);
        result.status = "Rotated " + angleText(rotation) + " on Z";
        axisLetter = "X";
        orientation = 6;
        break;
    case EdgeCase::AlongX:
        rotation = halfTurn(d - 90.0);
        result.projection = rotateProjection(current, kAxisX, rotation, kAuxReference);
        result.status = "Rotated " + angleText(rotation) + " on X";
        axisLetter = "X";
        break;
    case EdgeCase::AlongY:
    case EdgeCase::Undetermined:
        rotation = halfTurn(d);
        result.projection = rotateProjection(current, kAxisY, rotation, kAuxReference);
        result.status = "Rotated " + angleText(rotation) + " on Y";
        axisLetter = "Y";
        break;
    }
    // The tag records the starting projection's tilt, turn and spin, not the result's. Then come
    // five zero fields, the orientation, and "R", the axis letter and the rotation with a point as
    // separator.
    result.tag = tagAngles(current.tilt, current.turn, current.spin) + "|0~0~0~0~0~" +
                 tagNumber(orientation, -1) + "|R " + axisLetter + " " + tagAngleText(rotation);
    return result;
}

std::string auxSummaryText(const std::string& status, const ProjectionRecord& aux) {
    return status + "\nX: " + angleText(aux.xAxisAngle.asDegrees()) +
           ", Y: " + angleText(aux.yAxisAngle.asDegrees()) +
           ", Z: " + angleText(aux.zAxisAngle.asDegrees()) + "\nTilt: " + angleText(aux.tilt) +
           ", Turn: " + angleText(aux.turn) + ", Spin: " + angleText(aux.spin);
}

MainProjectionFromAux mainProjectionFromAux(const ProjectionRecord& aux) {
    MainProjectionFromAux result;
    // Only a spin of exactly 0 (a vertical Y axis) is accepted.
    if (aux.spin != 0.0) {
        result.refusal = "Cannot apply a main projection without a vertical Y axis";
        return result;
    }
    double tilt = aux.tilt;
    // A tilt beyond ±90 is moved 90 towards zero once: 120 becomes 30, while 200 becomes 110 and
    // is refused below.
    if (tilt > 90.0) {
        tilt -= 90.0;
    } else if (tilt < -90.0) {
        tilt += 90.0;
    }
    if (tilt > 90.0 || tilt < -90.0) {
        result.refusal = "Cannot apply a main projection with Tilt value " + formatNumber(tilt, -1);
        return result;
    }
    double turn = aux.turn;
    // A turn above 90 loses 90 once: 135 becomes 45. A negative turn, or one above 180, ends out
    // of range and is refused.
    if (turn > 90.0) {
        turn -= 90.0;
    }
    if (turn > 90.0 || turn < 0.0) {
        result.refusal = "Cannot apply a main projection with Turn value " + formatNumber(turn, -1);
        return result;
    }
    result.tilt = tilt;
    result.turn = turn;
    return result;
}

double flippedSpin(double spin) noexcept {
    const double flipped = spin + 180.0;
    // Example: 270 gives 450, less 360 is 90. A spin of 180 gives exactly 360, which is kept.
    return flipped > 360.0 ? flipped - 360.0 : flipped;
}

AuxAxisStep auxAxisDragStep(ArtboardPoint start, ArtboardPoint cursor,
                            const ProjectionRecord& aux) {
    AuxAxisStep step;
    const double len = start.distanceTo(cursor);
    // y grows down, so a cursor below start is rotated 180 about start; the dragged direction then
    // always points upward or level.
    step.current = cursor.y > start.y ? cursor.rotated(start, Angle::fromDegrees(180.0)) : cursor;
    const double zA = aux.zAxisAngle.asDegrees();
    // Probe points along each axis at a fraction of the drag length. Their directions from start
    // give the axis angles as the page geometry reports them.
    const ArtboardPoint px = start.movedPolar(0.3 * len, aux.xAxisAngle);
    const ArtboardPoint py = start.movedPolar(0.3 * len, aux.yAxisAngle);
    const ArtboardPoint pz = start.movedPolar(0.4 * len, aux.zAxisAngle);
    // The Z line shown runs through start, 0.4 of the drag length to each side.
    const ArtboardPoint pzBack = start.movedPolar(-0.4 * len, aux.zAxisAngle);
    const Angle ax = start.angleTo(px);
    const Angle ay = start.angleTo(py);
    const Angle az = start.angleTo(pz);
    const Angle ac = start.angleTo(step.current);
    // Mirror of current through start, so the dragged line is centred on start.
    const ArtboardPoint pm = start.movedPolar(-len, ac);

    double dev = ac.asDegrees() - az.lineDirection0ToPi().asDegrees();
    if (dev > 90.0) {
        dev -= 180.0;
    }
    if (dev < -90.0) {
        dev += 180.0;
    }
    step.deviation = dev;
    // The new Z would run at zA + dev; spinNew is taken 90 beyond it, and the X and Y line
    // directions are measured from it.
    const double spinNew = zA + 90.0 + dev;
    // Folds a difference into 0..180; callers pass values between -180 and 360.
    auto fold = [](double e) {
        if (e < 0.0) {
            e += 180.0;
        }
        if (e > 180.0) {
            e -= 180.0;
        }
        return e;
    };
    const double e1 = fold(ax.lineDirection0ToPi().asDegrees() - spinNew);
    const double e2 = fold(ay.lineDirection0ToPi().asDegrees() - spinNew);
    const bool firstAbove = e1 > e2;
    // hi is 180 minus the larger of the folded X and Y directions, lo is the smaller. Both feed
    // the acceptance test below.
    const double hi = firstAbove ? 180.0 - e1 : 180.0 - e2;
    const double lo = firstAbove ? e2 : e1;

    step.draggedLine = {pm, step.current};
    step.zAxisLine = {pzBack, pz};

    // cl and ch are the arctangents of cot lo and cot hi. Each bounds the other angle in the test
    // below.
    const double cl = Angle::fromArcTangent(cotDeg(lo), kTrigTolerance).asDegrees();
    const double ch = Angle::fromArcTangent(cotDeg(hi), kTrigTolerance).asDegrees();
    // X and Y keep their directions, so the spin stays; Z turns onto the dragged line on the side
    // of the old Z (dev lies within 90 degrees of it).
    const std::optional<ProjectionRecord> derived =
        hi <= 89.5 && lo <= 89.5 && hi >= 2.0 && hi <= cl && lo >= 2.0 && lo <= ch &&
                std::fabs(e1 - e2) >= 92.0
            ? projectionWithAxesAt(aux.xAxisAngle.asDegrees(), zA + dev, aux.spin)
            : std::nullopt;
    step.accepted = derived.has_value();
    // A refused direction keeps aux unchanged and shows the help text instead of a reading.
    if (!step.accepted) {
        step.projection = aux;
        step.helpText = "Drag near the Z axis angle to adjust it";
        return step;
    }
    const ProjectionRecord& p = *derived;
    step.projection = p;
    // The help text shows the signed deviation, with an explicit plus when positive, and the new Z
    // angle in parentheses.
    step.helpText = std::string(dev > 0.0 ? "+" : "") + angleText(dev) + " (" +
                    angleText(p.zAxisAngle.asDegrees()) + ")";
    return step;
}

AuxPreviewShapes auxPreviewShapes(const ProjectionRecord& aux) {
    using hdi::core::Point;
    // Centre of the 82 x 66 preview. Each step along an axis is scaled by that axis's scaler.
    const Point m{40.0, 32.0};
    auto alongX = [&](Point p, double n) { return p.movedPolar(n * aux.xScaler, aux.xAxisAngle); };
    auto alongY = [&](Point p, double n) { return p.movedPolar(n * aux.yScaler, aux.yAxisAngle); };
    auto alongZ = [&](Point p, double n) { return p.movedPolar(n * aux.zScaler, aux.zAxisAngle); };
    // Arrow head triangle: the tip and two points 5 units back, at 20 degrees either side of the
    // reversed direction.
    auto head = [](Point tip, Angle direction) {
        return std::array<Point, 3>{tip, tip.movedPolar(5.0, direction + Angle::fromDegrees(200.0)),
                                    tip.movedPolar(5.0, direction + Angle::fromDegrees(160.0))};
    };
    AuxPreviewShapes shapes;
    // Corners of a 30-unit square in X and Y centred on m. Repeating k1 closes the outline.
    const Point k1 = alongX(alongY(m, -15.0), -15.0);
    const Point k2 = alongY(k1, 30.0);
    const Point k3 = alongX(k2, 30.0);
    const Point k4 = alongY(k3, -30.0);
    shapes.face = {k1, k2, k3, k4, k1};
    shapes.zBack = {m, alongZ(m, -32.0)};
    const Point f1 = alongZ(m, 32.0);
    // The front Z piece runs from 32 units out back to 4 units short of the centre, leaving the
    // gap at the centre.
    shapes.zFront = {f1, alongZ(f1, -28.0)};
    shapes.xAxis = {alongX(m, -32.0), alongX(m, 32.0)};
    shapes.yAxis = {alongY(m, -32.0), alongY(m, 32.0)};
    shapes.zHead = head(f1, aux.zAxisAngle);
    shapes.xHead = head(shapes.xAxis[1], aux.xAxisAngle);
    shapes.yHead = head(shapes.yAxis[1], aux.yAxisAngle);
    return shapes;
}

} // namespace kyn
