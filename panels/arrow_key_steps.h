#pragma once

// The values the arrow keys and the caption double clicks write into the panels' fields,
// worked out apart from the widgets. Angles are degrees, lengths points.

#include <optional>
#include <string>
#include <string_view>

namespace kyn {

/// Which way an arrow key steps a field: Up and Right raise the value, Down and Left lower it.
enum class StepDirection { Up, Down };

/// The Projection panel's step: 1 degree, 5 with Shift.
[[nodiscard]] double projectionStep(bool shift) noexcept;

/// The tilt after Up or Down: stepped, rounded to a whole degree, held to -89..89.
[[nodiscard]] double steppedTilt(double tilt, StepDirection direction, bool shift) noexcept;
/// The turn after Up or Down: stepped, rounded to a whole degree, held to 0..90.
[[nodiscard]] double steppedTurn(double turn, StepDirection direction, bool shift) noexcept;
/// The turn after Left (Down) or Right (Up): stepped and held to 0..90, its fraction kept.
[[nodiscard]] double slidTurn(double turn, StepDirection direction, bool shift) noexcept;
/// An axis field's value after Up or Down. axisAngle is the value the field shows (negative
/// for a view from below); its magnitude is stepped the way the key names, rounded and kept at
/// 1 or more, and the view's sign stays.
[[nodiscard]] double steppedAxis(double axisAngle, StepDirection direction, bool shift) noexcept;

/// The Transformations amount field in rotate mode after Up or Down: the number read from text
/// (an empty text reading 0) stepped by 1 degree, 10 with Shift, brought back within -360..360
/// and written as an angle; nothing when the text holds no number.
[[nodiscard]] std::optional<std::string> steppedRotation(std::string_view text,
                                                         StepDirection direction, bool shift);
/// A length field of the Transformations panel (the move amount, the extrusion) after Up or
/// Down: the text read as a length in the document's ruler units (rulerCode, as the kit gives
/// it; an empty text reading 0), stepped by an eighth of an inch (an inch with Shift) in an
/// inch document and by one ruler unit (ten with Shift) in any other, and written back in the
/// ruler units; nothing when the text is no length.
[[nodiscard]] std::optional<std::string>
steppedLength(std::string_view text, StepDirection direction, bool shift, int rulerCode);

/// A measured direction folded to its acute angle with the horizontal, taken by the quadrant
/// of the direction normalised into 0..360; nothing unless the result lies strictly between 0
/// and 90 (a direction along an axis gives nothing).
[[nodiscard]] std::optional<double> foldedAxisAngle(double degrees) noexcept;

/// Two caption clicks this close together (seconds) make a double click.
inline constexpr double kCaptionDoubleClickSeconds = 0.3;

} // namespace kyn
