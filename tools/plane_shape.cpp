/*
 * Holds the two shape tools' traits tables and the stateless rules that turn a plane code and tilt
 * into faces, captions, styling directions and dialog radios, plus the drag-corner geometry and
 * the reader for the numeric dialog's fields. Group choices fold the code through planeGroupOf, so
 * only the top group's results depend on the sign of the tilt. Callers pass currentPlane and the
 * tilt on every call.
 */
#include "tools/plane_shape.h"

#include "projection/numeric_entry.h"
#include "tools/plane_code.h"

#include <algorithm>
#include <cmath>

namespace kyn {

namespace {

using hdi::core::Angle;
using hdi::core::ArtboardPoint;

// The rectangle keeps typed fields on refresh and styles a bottom-plane shape with the top face;
// the ellipse does the opposite on both counts.
constexpr ShapeToolTraits kRectangleTraits{
    ShapeKind::Rectangle,
    "Drag to draw a rectangle on the indicated plane\nPress Alt to toggle axonometric planes"
    "\nClick to create rectangle or box numerically",
    "Creating Bottom face",
    "Cannot create art \xE2\x80\x94 perhaps the current layer is locked.",
    "Create Rectangle/Box",
    true,
    false,
    7,
    "Undo Kyn Rectangle",
    "Redo Kyn Rectangle",
};

constexpr ShapeToolTraits kEllipseTraits{
    ShapeKind::Ellipse,
    "Drag to draw an ellipse on the indicated plane\nPress Alt to toggle axonometric planes"
    "\nClick to create ellipse or cylinder numerically",
    "Creating bottom face",
    "Cannot create art \xE2\x80\x94 perhaps the layer is locked.",
    "Create Ellipse/Cylinder",
    false,
    true,
    8,
    "Undo Kyn Ellipse",
    "Redo Kyn Ellipse",
};

// Indexed by field position in readShapeFields, so the order must match the texts and ShapeSize:
// width, height, depth.
constexpr std::array<std::string_view, 3> kFieldNames = {"horizontal size", "vertical size",
                                                         "extrude depth"};

} // namespace

const ShapeToolTraits& shapeToolTraits(ShapeKind kind) noexcept {
    // Any kind other than Rectangle gets the ellipse traits; the reference points at a static
    // table and stays valid.
    return kind == ShapeKind::Rectangle ? kRectangleTraits : kEllipseTraits;
}

FaceCode planeFlattenFace(std::int32_t plane, double tilt) noexcept {
    switch (planeGroupOf(plane)) {
    case PlaneGroup::Right:
        return FaceCode::FlattenRight;
    case PlaneGroup::Left:
        return FaceCode::FlattenLeft;
    case PlaneGroup::Top:
        break;
    }
    return tilt < 0.0 ? FaceCode::FlattenBottomRight : FaceCode::FlattenTopRight;
}

FaceCode planeToolFace(std::int32_t plane, double tilt) noexcept {
    switch (planeGroupOf(plane)) {
    case PlaneGroup::Right:
        return FaceCode::ProjectRight;
    case PlaneGroup::Left:
        return FaceCode::ProjectLeft;
    case PlaneGroup::Top:
        break;
    }
    return tilt < 0.0 ? FaceCode::ProjectBottomRight : FaceCode::ProjectTopRight;
}

FaceCode planeDialogFace(std::int32_t plane) noexcept {
    // Passing tilt 0 forces the top face for the top group, so a dialog never projects onto face
    // 12.
    return planeToolFace(plane, 0.0);
}

FaceCode planeStylingFace(const ShapeToolTraits& traits, std::int32_t plane, double tilt) noexcept {
    // With stylesBottomFace false the tilt is replaced by 0, so that tool styles a bottom-plane
    // shape with the top face.
    return planeToolFace(plane, traits.stylesBottomFace ? tilt : 0.0);
}

Angle planeStylingDirection(std::int32_t plane, const ProjectionRecord& current) noexcept {
    switch (planeGroupOf(plane)) {
    case PlaneGroup::Right:
        return current.xAxisAngle;
    case PlaneGroup::Left:
        // The left plane's direction is the z axis angle plus a half turn, pointing the opposite
        // way along that axis.
        return current.zAxisAngle + Angle::pi();
    case PlaneGroup::Top:
        break;
    }
    return current.yAxisAngle;
}

std::string_view planeDragCaption(const ShapeToolTraits& traits, std::int32_t plane,
                                  double tilt) noexcept {
    switch (planeGroupOf(plane)) {
    case PlaneGroup::Right:
        return "Creating right face";
    case PlaneGroup::Left:
        return "Creating left face";
    case PlaneGroup::Top:
        break;
    }
    // Only the bottom caption comes from the traits, and a tilt of exactly 0 counts as top.
    return tilt < 0.0 ? traits.bottomCaption : "Creating top face";
}

ShapeCorners shapeDragCorners(ArtboardPoint start, ArtboardPoint end, bool shift,
                              bool alt) noexcept {
    if (shift) {
        // The square's side is the larger extent: a drag from (0,0) to (30,-10) gives m 30, lies
        // in quadrant 1 (up and right on screen) and moves the far corner to (30,-30).
        const double m = std::max(std::abs(start.x - end.x), std::abs(start.y - end.y));
        // y grows down: the far corner lies in the direction of the drag.
        switch (start.angleTo(end).quadrant()) {
        case 1:
            end = start.offset(m, -m);
            break;
        case 2:
            end = start.offset(-m, -m);
            break;
        case 3:
            end = start.offset(-m, m);
            break;
        case 4:
            end = start.offset(m, m);
            break;
        default:
            break;
        }
    }
    if (alt) {
        // The first corner becomes the cursor mirrored through the press point, leaving the press
        // point midway: press (10,10) and cursor (30,20) give corners (-10,0) and (30,20). This
        // runs after Shift, so Shift with Alt gives a square centred on the press point.
        start = end.rotated(start, Angle::pi());
    }
    return {start, end};
}

std::string shapeSizeText(double width, double height, std::string_view units) {
    return "\n" + formatLength(width, units) + "W x " + formatLength(height, units) + "H";
}

std::int32_t planeBackStep(std::int32_t plane) noexcept {
    // On the base codes this undoes one nextPlane step (1 came from 7, 7 from 4, 4 from 1); every
    // other code returns 1.
    if (plane == 1) {
        return 7;
    }
    if (plane == 7) {
        return 4;
    }
    return 1;
}

std::int32_t dialogIconPlane(std::int32_t plane) noexcept {
    // On the base codes this follows the same cycle as nextPlane (1, 4, 7, 1), but every other
    // code goes to 7, where nextPlane would fold by group.
    if (plane == 1) {
        return 4;
    }
    if (plane == 7) {
        return 1;
    }
    return 7;
}

FaceRadio faceRadioOf(std::int32_t plane) noexcept {
    switch (planeGroupOf(plane)) {
    case PlaneGroup::Right:
        return FaceRadio::Right;
    case PlaneGroup::Left:
        return FaceRadio::Left;
    case PlaneGroup::Top:
        break;
    }
    return FaceRadio::Top;
}

std::int32_t planeOfFaceRadio(FaceRadio radio) noexcept {
    switch (radio) {
    case FaceRadio::Left:
        return 4;
    case FaceRadio::Right:
        return 1;
    case FaceRadio::Top:
        break;
    }
    return 7;
}

std::string_view topRadioTitle(double tilt) noexcept {
    return tilt < 0.0 ? "Bottom" : "Top";
}

ShapeFields readShapeFields(const std::array<std::string, 3>& texts, std::string_view units,
                            double scaleFactor) {
    // Fields are read in order and the first failure returns at once, with size left empty and
    // only that field named.
    ShapeFields out;
    ShapeSize size{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        double value = 0.0;
        // A non-finite reading is refused as not a number, so infinity or NaN never reaches the
        // scaling.
        if (!evaluateEntry(texts[i], value, units) || !std::isfinite(value)) {
            out.message = "The " + std::string(kFieldNames[i]) + " \"" + texts[i] +
                          "\" is not a number or length.";
            return out;
        }
        // A finite reading can overflow once scaled, for example 1e308 times 10. That case is
        // reported as too large, not as an unreadable field.
        size[i] = value * scaleFactor;
        if (!std::isfinite(size[i])) {
            out.message = "The " + std::string(kFieldNames[i]) + " is too large.";
            return out;
        }
    }
    // The depth is not checked, so 0 or a negative depth passes and gives a flat shape.
    if (!(size[0] > 0.0) || !(size[1] > 0.0)) {
        out.message = "The horizontal and vertical sizes must be greater than 0.";
        return out;
    }
    out.size = size;
    return out;
}

} // namespace kyn
