/*
 * Text and key handling for the operation list editor. A row reads as a kind letter, an axis
 * letter and the amount text, each letter followed by a space; operationRowText builds a row and
 * parseOperationRow splits one. applyAmountKey turns a key typed in the amount field into a new
 * mode, axis or text. dialValue turns a dial drag into a number and its text, and the move and
 * delete helpers reorder the list and return the row to select next.
 */
#include "solids/operation_editor.h"

#include "projection/degree_trig.h"
#include "projection/numeric_entry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kyn {

namespace {

// A row's prefix is four code points, as in "R X ", followed by at most 32 code points of amount.
constexpr std::size_t kRowPrefixCodePoints = 4;
constexpr std::size_t kRowAmountCodePoints = 32;
// The rotate set also removes M and m; the move set keeps them.
constexpr std::string_view kRotateStrip = "XxYyZzMmRrAaLlDd=";
constexpr std::string_view kMoveStrip = "XxYyZzRrAaLlDd=";
// Inches snap by eighteen points; centimetres and millimetres by the centimetre as a float
// holds it.
constexpr double kInchStep = 18.0;
constexpr double kCentimetreStep = 28.34645652770996;
constexpr double kPlainStep = 10.0;
constexpr double kAltTravel = 0.1;

// Byte offsets of the code points of text, and text.size() at the end. A byte that starts no
// valid sequence counts as one code point of its own.
std::vector<std::size_t> codePointStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    std::size_t i = 0;
    while (i < text.size()) {
        starts.push_back(i);
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        // Lead bytes F0 to F7 start four-byte sequences, E0 to EF three and C0 to DF two; every
        // other byte stands alone. For example, the bytes C3 A9 give starts 0 and 2.
        if (lead >= 0xF0 && lead < 0xF8) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = lead < 0xF0 ? 3 : 1;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        std::size_t n = 1;
        while (n < length && i + n < text.size() &&
               (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) {
            ++n;
        }
        // A sequence cut short by a non-continuation byte or by the end advances one byte. For
        // example, C3 followed by 'A' gives starts 0 and 1.
        i += n == length ? length : 1;
    }
    starts.push_back(text.size());
    return starts;
}

std::string stripped(std::string text, std::string_view letters) {
    std::erase_if(text, [letters](char c) { return letters.find(c) != std::string_view::npos; });
    return text;
}

double snapUp(double value, double step) {
    // Halves round up: snapUp(15, 10) is 20, snapUp(14.9, 10) is 10, and snapUp(-15, 10) is -10.
    return step * std::floor((value + step / 2.0) / step);
}

double snapNearest(double value, double step) {
    // std::round takes halves away from zero, so 9 with step 18 gives 18 and -9 gives -18.
    return step * std::round(value / step);
}

} // namespace

std::string operationRowText(const TransformationOp& op) {
    // Kinds and axes the editor does not know show as "-".
    std::string row = op.kind == kOpRotate ? "R " : op.kind == kOpMove ? "M " : "- ";
    row += op.axis == 1 ? "X " : op.axis == 2 ? "Y " : op.axis == 3 ? "Z " : "- ";
    return row + op.amountText;
}

OperationRow parseOperationRow(std::string_view row) {
    const std::vector<std::size_t> starts = codePointStarts(row);
    // starts ends with a sentinel at the text's size, so count is the number of code points.
    const std::size_t count = starts.size() - 1;
    OperationRow out;
    // A row of four code points or fewer has no amount and gives a default OperationRow.
    if (count <= kRowPrefixCodePoints) {
        return out;
    }
    // Only the first byte is checked, so any row not starting with 'R' parses as a move; any axis
    // other than X or Y, "-" included, reads as 3.
    out.mode = row[0] == 'R' ? kEditRotate : kEditMove;
    const std::string_view axis = row.substr(starts[2], starts[3] - starts[2]);
    out.axis = axis == "X" ? 1 : axis == "Y" ? 2 : 3;
    // For example, "M X 12 pt" has 9 code points, so end is starts[9], the text's size, and the
    // amount is "12 pt"; a row of 40 code points is cut at starts[36].
    const std::size_t end = starts[std::min(count, kRowPrefixCodePoints + kRowAmountCodePoints)];
    out.amount = std::string(row.substr(starts[kRowPrefixCodePoints], end - starts[4]));
    return out;
}

AmountKeyResult applyAmountKey(const AmountKey& in) {
    AmountKeyResult out{in.mode, in.axis, in.text, false};
    const std::string_view key = in.key;
    // An axis letter sets the axis in either mode, and the text is still stripped below.
    if (key == "x" || key == "X") {
        out.axis = 1;
    } else if (key == "y" || key == "Y") {
        out.axis = 2;
    } else if (key == "z" || key == "Z") {
        out.axis = 3;
    }
    if (in.mode == kEditRotate) {
        if (key == "m" || key == "M") {
            out.mode = kEditMove;
        } else if (key == "a" || key == "A") {
            // Unlike the distance keys, this replaces the text even when measuredAngle is empty,
            // and it returns before any stripping.
            out.text = in.measuredAngle;
            out.selectAll = true;
            return out;
        }
    } else if (in.mode == kEditMove) {
        if (key == "r" || key == "R") {
            out.mode = kEditRotate;
        } else if ((key == "l" || key == "L" || key == "d" || key == "D") &&
                   !in.measuredDistance.empty()) {
            out.text = in.measuredDistance;
            out.selectAll = true;
            return out;
        }
    }
    // '=' toggles the sign: "5" becomes "-5", and "-5" becomes "--5" and then "5".
    if (key == "=") {
        out.text = "-" + out.text;
        if (out.text.starts_with("--")) {
            out.text.erase(0, 2);
        }
    }
    // Stripping uses in.mode, the mode before this key; for example, 'm' typed in rotate mode
    // switches to move but strips with the rotate set.
    out.text = stripped(out.text, in.mode == kEditRotate ? kRotateStrip : kMoveStrip);
    return out;
}

DialValue dialValue(const DialDrag& drag) {
    // Travel is rounded to whole units before Alt scales it, so with Alt a travel of 3.6 becomes 4
    // and then 0.4.
    double travel = std::round(drag.travel);
    if (drag.alt) {
        travel *= kAltTravel;
    }
    double value = drag.start + travel;
    DialValue out;
    if (drag.mode == kEditRotate) {
        // Each wrap is applied at most once: a value below -kFullTurn gains two turns, and one
        // above kFullTurn loses one.
        if (value < -kFullTurn) {
            value += 2.0 * kFullTurn;
        }
        if (value > kFullTurn) {
            value -= kFullTurn;
        }
        if (drag.shift) {
            // With Shift, rotations snap to tens, halves going up, and show as whole degrees.
            value = snapUp(value, kPlainStep);
            out.text = formatNumber(value, 0);
        } else {
            out.text = formatFieldAngle(value);
        }
    } else {
        if (drag.shift) {
            // With Shift, moves snap by ruler unit: inches to multiples of 18 points, centimetres
            // and millimetres to one centimetre, and any other unit to tens.
            const auto unit = unitCodeFromInt(drag.rulerCode);
            if (unit == UnitCode::Inches) {
                value = snapNearest(value, kInchStep);
            } else if (unit == UnitCode::Centimetres || unit == UnitCode::Millimetres) {
                value = snapNearest(value, kCentimetreStep);
            } else {
                value = snapUp(value, kPlainStep);
            }
        }
        out.text = formatLength(value, "", drag.rulerCode);
    }
    out.value = value;
    return out;
}

std::optional<int> moveOperationUp(std::vector<TransformationOp>& ops, int row) {
    // Only rows 1 to size-1 can move up; the returned index follows the moved operation.
    if (ops.empty() || row <= 0 || static_cast<std::size_t>(row) >= ops.size()) {
        return std::nullopt;
    }
    const auto at = static_cast<std::size_t>(row);
    std::swap(ops[at], ops[at - 1]);
    return row - 1;
}

std::optional<int> moveOperationDown(std::vector<TransformationOp>& ops, int row) {
    // The check also rejects an empty list and the last row.
    if (row < 0 || static_cast<std::size_t>(row) + 1 >= ops.size()) {
        return std::nullopt;
    }
    const auto at = static_cast<std::size_t>(row);
    std::swap(ops[at], ops[at + 1]);
    return row + 1;
}

std::optional<int> deleteOperation(std::vector<TransformationOp>& ops, int row) {
    if (ops.empty() || row < 0 || static_cast<std::size_t>(row) >= ops.size()) {
        return std::nullopt;
    }
    ops.erase(ops.begin() + row);
    // Gives the row above the deleted one, which is -1 when row 0 is deleted.
    return row - 1;
}

} // namespace kyn
