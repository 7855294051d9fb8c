#pragma once

// The rules of the Transformations panel's operation editor that need no widgets: the list's
// row texts, the amount field's shortcut keys, the rotation dial's value and the list edits.
// Texts are UTF-8 and are measured and cut in code points. Lengths are points, angles degrees.

#include "solids/transformation_object.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kyn {

/// Editor modes.
inline constexpr std::int32_t kEditRotate = 1;
inline constexpr std::int32_t kEditMove = 2;

/// A list row: "R " or "M " ("- " for another kind), "X ", "Y " or "Z " ("- " for another
/// axis), then the amount text; a rotation of 45 about X is "R X 45°".
[[nodiscard]] std::string operationRowText(const TransformationOp& op);

/// What a chosen row puts into the editor.
struct OperationRow {
    std::int32_t mode = kEditMove;
    std::int32_t axis = 3;
    std::string amount;

    bool operator==(const OperationRow&) const = default;
};

/// Reads a row back: rotate for a first letter "R", else move; X, Y by the third letter, else
/// Z; the amount from the fifth code point on, at most 32 code points. A row of 4 code points
/// or fewer reads as move about Z with an empty amount.
[[nodiscard]] OperationRow parseOperationRow(std::string_view row);

/// The amount field as one key has been typed into it.
struct AmountKey {
    std::int32_t mode = kEditRotate;
    std::int32_t axis = 1;
    /// The text last typed (one key).
    std::string key;
    /// The field's text with the key in it.
    std::string text;
    /// The Information panel's measured angle and distance read-outs.
    std::string measuredAngle;
    std::string measuredDistance;
};

/// The editor after the key.
struct AmountKeyResult {
    std::int32_t mode = kEditRotate;
    std::int32_t axis = 1;
    std::string text;
    /// The text was replaced by a read-out and is to be selected whole.
    bool selectAll = false;

    bool operator==(const AmountKeyResult&) const = default;
};

/// Applies the amount field's shortcut keys: x, y and z choose the axis; m (in rotate mode)
/// and r (in move mode) switch the mode; a (rotate) copies the measured angle and l or d
/// (move) the measured distance when there is one; = flips the sign. Each shortcut letter that
/// acted is removed with those of the mode before the key, so a switch shows at once.
[[nodiscard]] AmountKeyResult applyAmountKey(const AmountKey& in);

/// A rotation dial drag: the amount at the mouse down, the horizontal travel in pixels, the
/// modifiers held, the editor's mode and the document's ruler-unit code.
struct DialDrag {
    double start = 0.0;
    double travel = 0.0;
    bool shift = false;
    bool alt = false;
    std::int32_t mode = kEditRotate;
    int rulerCode = 50;
};

struct DialValue {
    double value = 0.0;
    std::string text;
};

/// The amount a dial drag gives and the text the field shows for it. Rotate mode wraps below
/// -360 by 720 and above 360 by -360 and, with Shift, snaps to the nearest 10 degrees (halves
/// upward). Move mode, with Shift, snaps to whole inches (eighteen points), whole centimetres
/// or millimetres (by the centimetre), else to 10 points. Alt travels a tenth.
[[nodiscard]] DialValue dialValue(const DialDrag& drag);

/// The list edits. Each changes ops and gives the row to select afterwards (-1 none), or
/// nothing when it does not apply and ops are left alone.
[[nodiscard]] std::optional<int> moveOperationUp(std::vector<TransformationOp>& ops, int row);
[[nodiscard]] std::optional<int> moveOperationDown(std::vector<TransformationOp>& ops, int row);
[[nodiscard]] std::optional<int> deleteOperation(std::vector<TransformationOp>& ops, int row);

} // namespace kyn
