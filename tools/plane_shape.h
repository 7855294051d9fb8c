#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "projection/face_code.h"
#include "projection/projection_record.h"

#include "kit/angle.h"
#include "kit/artboard_point.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kyn {

// The rectangle and ellipse tools build a shape in the orthographic view of a plane and project
// it onto the plane. They are twins; what differs between them is one descriptor below. The
// plane codes they hold are 1 (right), 4 (left) and 7 (top, or bottom while the tilt is
// negative); the rules below fold any other code by plane group.

/// The two plane shapes.
enum class ShapeKind { Rectangle, Ellipse };

/// What differs between the rectangle and the ellipse tool.
struct ShapeToolTraits {
    ShapeKind kind = ShapeKind::Rectangle;
    /// The track help text, whole.
    std::string_view trackHelp;
    /// The drag caption on the bottom plane (the other captions are shared).
    std::string_view bottomCaption;
    /// The dialog's warning when the host makes no art.
    std::string_view noArtWarning;
    /// The dialog's title.
    std::string_view dialogTitle;
    /// True when the dialog's plane icon and face radios keep what was typed in the fields;
    /// false when every refresh rewrites them from the stored sizes.
    bool refreshKeepsFields = true;
    /// True when a bottom-plane shape is styled with the bottom face projection (12) rather
    /// than the top one (8).
    bool stylesBottomFace = false;
    /// The recorded action's kind.
    std::int32_t actionKind = 7;
    std::string_view undoText;
    std::string_view redoText;
};

[[nodiscard]] const ShapeToolTraits& shapeToolTraits(ShapeKind kind) noexcept;

/// The face that takes a point of the plane into its orthographic view: 4 right, 3 left, 2 top
/// (6 bottom while the tilt is negative).
[[nodiscard]] FaceCode planeFlattenFace(std::int32_t plane, double tilt) noexcept;
/// The face the tools project a drawn shape onto: 10 right, 9 left, 8 top (12 bottom).
[[nodiscard]] FaceCode planeToolFace(std::int32_t plane, double tilt) noexcept;
/// The face the numeric dialogs project onto: 10 right, 9 left, 8 top whatever the tilt.
[[nodiscard]] FaceCode planeDialogFace(std::int32_t plane) noexcept;
/// The face whose projection styles a finished shape: as the dialog's, except that a tool
/// whose traits say so styles a bottom-plane shape with face 12.
[[nodiscard]] FaceCode planeStylingFace(const ShapeToolTraits& traits, std::int32_t plane,
                                        double tilt) noexcept;
/// The direction the draw settings style a shape of the plane along: the x axis (right), the
/// z axis turned by 180 degrees (left), the y axis (top).
[[nodiscard]] hdi::core::Angle planeStylingDirection(std::int32_t plane,
                                                     const ProjectionRecord& current) noexcept;
/// The drag caption: "Creating right face", "Creating left face", "Creating top face" or the
/// traits' bottom caption.
[[nodiscard]] std::string_view planeDragCaption(const ShapeToolTraits& traits, std::int32_t plane,
                                                double tilt) noexcept;

/// The two corners a drag spans in the flat view. start is the press point, end the cursor,
/// both flattened. Shift makes a square whose far corner lies in the quadrant of the drag;
/// Alt makes the press point the centre.
struct ShapeCorners {
    hdi::core::ArtboardPoint first;
    hdi::core::ArtboardPoint second;
};
[[nodiscard]] ShapeCorners shapeDragCorners(hdi::core::ArtboardPoint start,
                                            hdi::core::ArtboardPoint end, bool shift,
                                            bool alt) noexcept;

/// The size line of the drag's help text: a line feed, the width, "W x ", the height and "H",
/// each length signed and written in units.
[[nodiscard]] std::string shapeSizeText(double width, double height, std::string_view units);

/// The plane after the back-step that follows a drag with Alt held: 1 -> 7, 7 -> 4, else 1.
/// The Alt release that follows advances it again, so the plane stays.
[[nodiscard]] std::int32_t planeBackStep(std::int32_t plane) noexcept;

/// The plane a dialog's icon click moves to: 1 -> 4, 7 -> 1, anything else 7.
[[nodiscard]] std::int32_t dialogIconPlane(std::int32_t plane) noexcept;

/// Which of a dialog's face radios is checked: Left, Top or Right.
enum class FaceRadio { Left, Top, Right };
/// The radio that shows a plane code.
[[nodiscard]] FaceRadio faceRadioOf(std::int32_t plane) noexcept;
/// The plane code of a checked radio: Left 4, Right 1, Top 7.
[[nodiscard]] std::int32_t planeOfFaceRadio(FaceRadio radio) noexcept;

/// The third face radio's title: "Top", or "Bottom" while the tilt is negative.
[[nodiscard]] std::string_view topRadioTitle(double tilt) noexcept;

/// A dialog's three sizes in page points: width, height and depth.
using ShapeSize = std::array<double, 3>;

/// The sizes read from a dialog's three fields, or why they were refused.
struct ShapeFields {
    std::optional<ShapeSize> size;
    std::string message;
};

/// Reads the horizontal, vertical and depth fields in units (each times scaleFactor, giving
/// page points). A field that does not read, or a width or height of 0 or less, is refused
/// with a message naming it; a depth of 0 or less is a flat shape.
[[nodiscard]] ShapeFields readShapeFields(const std::array<std::string, 3>& texts,
                                          std::string_view units, double scaleFactor);

} // namespace kyn
