/*
 * Helpers for a tool that acts on the selection about an anchor point. The face for a plane is
 * chosen from the plane and the current tilt. The marker is four arms around gGlobals.anchorPoint,
 * projected onto that face and turned into view points. A drag is projected onto the flatten face,
 * or reduced to a shear axis and angle. anchorToolTrackStart fills an unset anchor from the
 * selection, and the other helpers read gGlobals.anchorPoint, gGlobals.dragStartPoint and the tool
 * projection.
 */
#include "tools/anchor_tool.h"

#include "projection/angle_snap.h"
#include "projection/face_transform.h"
#include "projection/selection.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "tools/current_tilt_p.h"
#include "tools/plane_code.h"
#include "tools/plane_shape.h"
#include "tools/view_space.h"

#include "kit/annotation.h"
#include "kit/current_document.h"
#include "kit/host_app.h"
#include "kit/input.h"

#include <cmath>

namespace kyn {

bool documentHasSelection() {
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    // With no current document there is no selection, so this returns false.
    return doc != nullptr && doc->anyLayerHas(hdi::core::ArtAttribute::Selected);
}

FaceCode anchorApplyFace(std::int32_t plane) {
    return planeToolFace(plane, currentTilt());
}

FaceCode anchorFlattenFace(std::int32_t plane) {
    return planeFlattenFace(plane, currentTilt());
}

std::int32_t anchorBasePlane(std::int32_t plane) noexcept {
    // Planes 1–3 map to 1 and planes 4–6 map to 4; every other value, including 0 and negatives,
    // maps to 7. For example, plane 5 gives 4.
    return plane >= 1 && plane <= 3 ? 1 : plane >= 4 && plane <= 6 ? 4 : 7;
}

double anchorMarkerLength() {
    // A quarter of the main screen's width in view units, converted to an artboard length.
    return viewToArtboardLength(hdi::core::mainScreenSize().width / 4.0);
}

std::vector<hdi::core::Point> anchorArmEnds(hdi::core::ArtboardPoint anchor,
                                            const std::vector<AnchorArm>& arms, FaceCode face,
                                            const ProjectionRecord& projection) {
    std::vector<hdi::core::Point> out;
    out.reserve(arms.size());
    for (const AnchorArm& arm : arms) {
        const hdi::core::ArtboardPoint end =
            anchor.movedPolar(arm.length, hdi::core::Angle::fromDegrees(arm.degrees));
        const std::optional<hdi::core::ArtboardPoint> onPlane =
            projectPoint(end, anchor, face, projection);
        // An arm whose end fails to project keeps its unprojected end, so the result has one point
        // per arm.
        out.push_back(artboardToViewPoint(onPlane.value_or(end)));
    }
    return out;
}

std::optional<FlatDrag> flattenDrag(std::int32_t plane, hdi::core::ArtboardPoint current,
                                    const ProjectionRecord& projection) {
    const hdi::core::ArtboardPoint anchor = gGlobals.anchorPoint;
    const FaceCode face = anchorFlattenFace(plane);
    const std::optional<hdi::core::ArtboardPoint> a =
        projectPoint(gGlobals.dragStartPoint, anchor, face, projection);
    const std::optional<hdi::core::ArtboardPoint> b =
        projectPoint(current, anchor, face, projection);
    // Both the start and the current point must project onto the face; otherwise there is no
    // flattened drag.
    if (!a || !b) {
        return std::nullopt;
    }
    return FlatDrag{anchor, *a, *b};
}

std::vector<hdi::core::Point> anchorMarker(std::int32_t plane) {
    const double arm = anchorMarkerLength();
    // Four equal arms at 0, 90, 180 and 270 degrees form a cross at the anchor.
    return anchorArmEnds(gGlobals.anchorPoint, {{0, arm}, {90, arm}, {180, arm}, {270, arm}},
                         anchorApplyFace(plane), gGlobals.toolProjection());
}

bool anchorToolTrackStart(std::string& helpText, std::string_view verb, bool toggled) {
    if (!documentHasSelection()) {
        helpText = "Select art to " + std::string(verb) + "\n" + std::string(kAltKeyName) +
                   " to toggle axonometric planes";
        // Annotations are invalidated only when the caller reports a toggle.
        if (toggled) {
            hdi::core::invalidateAllAnnotations();
        }
        return false;
    }
    if (isUnset(gGlobals.anchorPoint)) {
        gGlobals.anchorPoint = selectionBounds();
    }
    return true;
}

double roundToFifteen(double degrees) noexcept {
    // Rounds to the nearest multiple of 15. For example, 22 gives 15 and 23 gives 30.
    return 15.0 * std::round(degrees / 15.0);
}

ShearDragStep shearDragStep(hdi::core::ArtboardPoint anchor, hdi::core::ArtboardPoint start,
                            hdi::core::ArtboardPoint current) noexcept {
    using hdi::core::Angle;
    // Held to the face's horizontal or vertical through the start.
    const Angle axis = snapToRightAngle(start.angleTo(current));
    // The end keeps the drag's length but lies on the snapped axis.
    const hdi::core::ArtboardPoint end = start.movedPolar(start.distanceTo(current), axis);
    ShearDragStep step;
    hdi::core::ArtboardPoint pivot;
    const double degrees = axis.normalized().asDegrees();
    // A vertical axis, within a tolerance, is recorded as 270 and pivots at the anchor's x on the
    // start's height. Any other axis is recorded as 0 and pivots at the start's x on the anchor's
    // height.
    if (std::fabs(degrees - 90.0) < 1e-9 || std::fabs(degrees - 270.0) < 1e-9) {
        step.axis = 270.0;
        pivot = {anchor.x, start.y};
    } else {
        step.axis = 0.0;
        pivot = {start.x, anchor.y};
    }
    step.amount = (pivot.angleTo(start) - pivot.angleTo(end)).lineDirectionHalfPi().asDegrees();
    return step;
}

} // namespace kyn
