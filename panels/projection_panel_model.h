#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.
// Widget points grow the same way as artboard points.

#include "projection/face_code.h"
#include "projection/projection_record.h"

#include "kit/view_geometry.h"

#include <array>
#include <cstddef>
#include <string>

namespace kyn {

// Limits of the Projection panel's entries, degrees.
inline constexpr double kMinTurn = 0.0;
inline constexpr double kMaxTurn = 90.0;
inline constexpr double kMinTilt = -kMaxTilt;
/// An axis entry is held to this, and the two axis angles never add up to more than
/// kMaxAxisSum.
inline constexpr double kMaxAxisAngle = 88.0;
inline constexpr double kMaxAxisSum = 89.0;
/// Snap of the read-outs: a value this close to a whole number is shown whole.
inline constexpr double kReadoutSnap = 0.0001;

/// What the Projection panel's four fields show for a projection; the axis fields are empty
/// when the tilt lies outside -89..89 or the turn outside 1..89 (no usable axis pair).
struct ProjectionFieldTexts {
    std::string tilt;
    std::string turn;
    std::string leftAxis;
    std::string rightAxis;
};
[[nodiscard]] ProjectionFieldTexts projectionFieldTexts(const ProjectionRecord& projection);

/// The compact layout's two-line read-out of the four field texts.
[[nodiscard]] std::string compactReadoutText(const ProjectionFieldTexts& texts);

/// The two on-page axis angles (degrees, both positive) an axis entry asks for, and whether it
/// asks for the view from below (a negative entry). entered is the value typed for one axis,
/// otherAxis the other axis's current angle; the entered axis is held to 88 and the other is
/// lowered so that the two add up to at most 89.
struct AxisEntryPair {
    double xAxis = 0.0;
    double zAxis = 0.0;
    bool fromBelow = false;
};
[[nodiscard]] AxisEntryPair axisEntryPair(double entered, double otherAxis, bool enteredIsX);

/// A face button of the Projection panel: its plane's project and flatten face codes for the
/// sign of the tilt, and the index of the common point it projects about (in
/// qvGlobals::commonPoints: 0 axonometric, 1 top left, 2 top right, 3 left, 4 right, 5 bottom
/// left, 6 bottom right).
enum class FaceButton { TopLeft, TopRight, Left, Right };
struct FaceButtonAction {
    FaceCode project = FaceCode::Axonometric;
    FaceCode flatten = FaceCode::Axonometric;
    std::size_t commonPoint = 0;
};
[[nodiscard]] FaceButtonAction faceButtonAction(FaceButton button, double tilt) noexcept;
/// Whether Shift-clicking button can flatten with projection (the top buttons need a tilt
/// within -89..89; the side buttons also a turn within 1..89).
[[nodiscard]] bool canFlatten(FaceButton button, const ProjectionRecord& projection) noexcept;
/// The direction that styles art a face button projected (with stylizeProjection on): the Y
/// axis for the top buttons, the X axis for the right one, and for the left one the Z axis
/// turned by a multiple of 180 degrees into 90..270 degrees.
[[nodiscard]] hdi::core::Angle faceStylingDirection(FaceButton button,
                                                    const ProjectionRecord& projection) noexcept;

/// The preview cube of a projection in the 62-point preview: the outline's seven points (the
/// first repeated last) and the near corner where the three inner edges meet.
struct PreviewCube {
    std::array<hdi::core::Point, 7> outline;
    hdi::core::Point nearCorner;
};
[[nodiscard]] PreviewCube previewCube(const ProjectionRecord& projection);

} // namespace kyn
