/*
 * Checks the operation editor's free functions table by table. It covers how a transformation
 * operation is written as a list row and parsed back, and how a single shortcut key typed into the
 * amount field changes mode, axis and text. It also covers how a dial drag becomes a value and its
 * text, and how moving or deleting a row reorders the list and reports the row to select. Each
 * table row runs under SCOPED_TRACE so a failure names its input. Only the list edits change
 * state, and each of those cases first copies a fresh three-operation vector.
 */
#include "solids/operation_editor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using kyn::AmountKey;
using kyn::AmountKeyResult;
using kyn::kEditMove;
using kyn::kEditRotate;
using kyn::OperationRow;
using kyn::TransformationOp;

// The degree sign, two bytes long, so the cut tests can show that amounts are counted by code
// point and not by byte.
const std::string kDeg = "\xC2\xB0";

TEST(OperationEditorTest, RowsAreWrittenAndReadBack) {
    struct Row {
        TransformationOp op;
        std::string text;
        OperationRow read;
    };
    // Each row holds an operation, the row text it must be written as, and what parsing that text
    // gives back. The text is the kind letter, the axis letter and the amount text, separated by
    // spaces. Only the amount text is written, never the number, so parsing returns just mode,
    // axis and amount text.
    const Row rows[] = {
        {{1, 1, 45.0, "45" + kDeg}, "R X 45" + kDeg, {kEditRotate, 1, "45" + kDeg}},
        {{2, 2, 10.0, "10 mm"}, "M Y 10 mm", {kEditMove, 2, "10 mm"}},
        {{2, 3, -3.0, "-3 pt"}, "M Z -3 pt", {kEditMove, 3, "-3 pt"}},
        // Unknown kinds and axes are listed with "- " and read back as move about Z.
        {{7, 1, 1.0, "1"}, "- X 1", {kEditMove, 1, "1"}},
        {{1, 0, 5.0, "5" + kDeg}, "R - 5" + kDeg, {kEditRotate, 3, "5" + kDeg}},
        // A row of four code points or fewer gives an empty amount.
        {{1, 2, 0.0, ""}, "R Y ", {kEditMove, 3, ""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(kyn::operationRowText(row.op), row.text);
        // A dash reads back as move for the kind and as axis 3 for the axis. A row too short to
        // hold an amount falls back to both even when its letters are known, as the "R Y " row
        // expects.
        EXPECT_EQ(kyn::parseOperationRow(row.text), row.read);
    }
}

// The amount is cut after 32 code points, never inside the degree sign.
TEST(OperationEditorTest, TheAmountIsCutByCodePoints) {
    const std::string digits31(31, '1');
    // 31 digits plus the degree sign make exactly 32 code points, so the cut falls after the sign
    // and only the trailing 9 is dropped.
    EXPECT_EQ(kyn::parseOperationRow("R X " + digits31 + kDeg + "9").amount, digits31 + kDeg);
    const std::string digits32(32, '2');
    // 32 digits fill the limit and the degree sign would be the 33rd code point, so the sign is
    // dropped whole rather than split between its two bytes.
    EXPECT_EQ(kyn::parseOperationRow("R X " + digits32 + kDeg).amount, digits32);
    // Degree signs before the cut count one each.
    std::string many;
    for (int i = 0; i < 33; ++i) {
        many += kDeg;
    }
    std::string expected;
    for (int i = 0; i < 32; ++i) {
        expected += kDeg;
    }
    // 33 degree signs are 66 bytes. The cut keeps 32 signs, 64 bytes, showing that each two-byte
    // sign counts once.
    EXPECT_EQ(kyn::parseOperationRow("R X " + many).amount, expected);
    // "°" as the third code point is no axis letter: axis Z.
    EXPECT_EQ(kyn::parseOperationRow("R " + kDeg + " 5").axis, 3);
    // A stray byte is one code point of its own.
    EXPECT_EQ(kyn::parseOperationRow("R X \xFF"
                                     "5")
                  .amount,
              "\xFF"
              "5");
}

TEST(OperationEditorTest, ShortcutKeysByModeAndKey) {
    struct Row {
        int mode;
        int axis;
        std::string key;
        std::string text;
        AmountKeyResult out;
    };
    // Each row gives the mode and axis before the key, the key just typed, the field text with
    // that key already at its end, and the expected result. The result holds the new mode, the new
    // axis, the new text, and whether a measured read-out was copied.
    const Row rows[] = {
        {kEditRotate, 1, "y", "45y", {kEditRotate, 2, "45", false}},
        {kEditRotate, 2, "X", "X", {kEditRotate, 1, "", false}},
        {kEditMove, 1, "z", "3z", {kEditMove, 3, "3", false}},
        // m switches to move and goes with the rotate set; in move mode m stays.
        {kEditRotate, 1, "m", "12m", {kEditMove, 1, "12", false}},
        {kEditRotate, 1, "M", "M", {kEditMove, 1, "", false}},
        {kEditMove, 1, "m", "12mm", {kEditMove, 1, "12mm", false}},
        // r switches back to rotate and is removed.
        {kEditMove, 3, "r", "5r", {kEditRotate, 3, "5", false}},
        // r in rotate mode and a in move mode act on nothing and are removed.
        {kEditRotate, 1, "r", "5r", {kEditRotate, 1, "5", false}},
        {kEditMove, 1, "a", "5a", {kEditMove, 1, "5", false}},
        // = flips the sign.
        {kEditRotate, 1, "=", "-5=", {kEditRotate, 1, "5", false}},
        {kEditRotate, 1, "=", "5=", {kEditRotate, 1, "-5", false}},
        {kEditMove, 1, "=", "2 mm=", {kEditMove, 1, "-2 mm", false}},
        // Other keys and the degree sign are left to the field.
        {kEditRotate, 1, "7", "4" + kDeg + "7", {kEditRotate, 1, "4" + kDeg + "7", false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        AmountKey in;
        in.mode = row.mode;
        in.axis = row.axis;
        in.key = row.key;
        in.text = row.text;
        // Axis letters work in either case and in both modes: they set the axis and are removed.
        // In the "X" row the field held only the key, so it ends with an empty amount.
        EXPECT_EQ(kyn::applyAmountKey(in), row.out);
    }
}

TEST(OperationEditorTest, ShortcutKeysCopyTheMeasuredReadouts) {
    // One AmountKey is reused through all four calls, and in.axis is never set. Every expected
    // result reports axis 1.
    AmountKey in;
    in.mode = kEditRotate;
    in.key = "A";
    in.text = "1A";
    // The angle is copied even when the read-out is empty.
    EXPECT_EQ(kyn::applyAmountKey(in), (AmountKeyResult{kEditRotate, 1, "", true}));
    in.measuredAngle = "30" + kDeg;
    EXPECT_EQ(kyn::applyAmountKey(in), (AmountKeyResult{kEditRotate, 1, "30" + kDeg, true}));

    in.mode = kEditMove;
    in.key = "L";
    in.text = "4L";
    // Without a measured distance the key is only removed.
    EXPECT_EQ(kyn::applyAmountKey(in), (AmountKeyResult{kEditMove, 1, "4", false}));
    in.measuredDistance = "2 in";
    in.key = "d";
    // In move mode d with a measured distance present replaces the whole field with that read-out
    // and sets the flag, so the 4 typed before is gone.
    EXPECT_EQ(kyn::applyAmountKey(in), (AmountKeyResult{kEditMove, 1, "2 in", true}));
}

TEST(OperationEditorTest, DialValues) {
    struct Row {
        const char* what;
        kyn::DialDrag drag;
        double value;
    };
    // Unit codes as DialDrag takes them, named after the rows' labels. The "move shift mm by the
    // cm" row passes its code 30 directly.
    constexpr int kInches = 10;
    constexpr int kCentimetres = 20;
    constexpr int kPoints = 50;
    // The expected value of one centimetre step, in the same units as the travel. The text check
    // below pairs 2 * kCm with "2 cm".
    constexpr double kCm = 28.34645652770996;
    // Each DialDrag is built as start value, travel, shift, alt, mode and unit code, as the labels
    // show. In rotate mode the value is start plus travel, and alt takes a tenth of the travel.
    // Shift snaps to tens with halves going up (15 to 20, -15 to -10), while plain travel rounds
    // halves away from zero. A total past 360 loses 360 (370 to 10), a total below -360 gains 720
    // (-370 to 350), and exactly 360 stays.
    const Row rows[] = {
        {"30 px right", {0, 30, false, false, kEditRotate, kPoints}, 30},
        {"alt tenths", {0, 30, false, true, kEditRotate, kPoints}, 3},
        {"shift keeps 30", {0, 30, true, false, kEditRotate, kPoints}, 30},
        {"travel rounds half away", {0, 2.5, false, false, kEditRotate, kPoints}, 3},
        {"negative half away", {0, -2.5, false, false, kEditRotate, kPoints}, -3},
        {"shift 14", {0, 14, true, false, kEditRotate, kPoints}, 10},
        {"shift 15", {0, 15, true, false, kEditRotate, kPoints}, 20},
        {"shift 16", {0, 16, true, false, kEditRotate, kPoints}, 20},
        {"shift -12", {0, -12, true, false, kEditRotate, kPoints}, -10},
        {"shift -15", {0, -15, true, false, kEditRotate, kPoints}, -10},
        {"shift -16", {0, -16, true, false, kEditRotate, kPoints}, -20},
        {"shift -20", {0, -20, true, false, kEditRotate, kPoints}, -20},
        {"past 360", {350, 20, false, false, kEditRotate, kPoints}, 10},
        {"360 stays", {350, 10, false, false, kEditRotate, kPoints}, 360},
        {"below -360 adds 720", {-350, -20, false, false, kEditRotate, kPoints}, 350},
        {"move plain", {10, 7, false, false, kEditMove, kPoints}, 17},
        {"move shift points", {10, 7, true, false, kEditMove, kPoints}, 20},
        {"move shift inches", {0, 27, true, false, kEditMove, kInches}, 36},
        {"move shift inches down", {0, 26, true, false, kEditMove, kInches}, 18},
        {"move shift cm", {0, 43, true, false, kEditMove, kCentimetres}, 2 * kCm},
        {"move shift mm by the cm", {0, 40, true, false, kEditMove, 30}, kCm},
        {"move never wraps", {0, 400, false, false, kEditMove, kPoints}, 400},
    };
    // Move mode adds without wrapping, and shift snaps to a step that depends on the unit code.
    // Points snap to tens (17 to 20). With inches, 27 is 1.5 steps of 18 and rounds up to 36,
    // while 26 rounds down to 18. With either centimetre code the step is kCm, so 43 gives two
    // steps and 40 gives one.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_DOUBLE_EQ(kyn::dialValue(row.drag).value, row.value);
    }
    // Only the alt-only row carries the degree sign in its text. The shifted rotate value and the
    // zero from shift with alt are written bare, and a centimetre snap is written with its unit.
    EXPECT_EQ(kyn::dialValue({0, 15, true, false, kEditRotate, kPoints}).text, "20");
    EXPECT_EQ(kyn::dialValue({0, 3, true, true, kEditRotate, kPoints}).text, "0");
    EXPECT_EQ(kyn::dialValue({0, 30, false, true, kEditRotate, kPoints}).text, "3" + kDeg);
    EXPECT_EQ(kyn::dialValue({0, 43, true, false, kEditMove, kCentimetres}).text, "2 cm");
}

TEST(OperationEditorTest, ListEditsAndTheRowSelectedAfter) {
    // The amount texts "1", "2" and "3" tag the operations so the order left after an edit can be
    // read back.
    const std::vector<TransformationOp> three{{1, 1, 1, "1"}, {1, 2, 2, "2"}, {2, 3, 3, "3"}};
    struct Row {
        const char* what;
        std::optional<int> (*edit)(std::vector<TransformationOp>&, int);
        int row;
        std::optional<int> selected;
        std::vector<std::string> order;
    };
    // Each row names the edit, the row acted on, the row to select afterwards and the order left
    // behind. nullopt comes back only where the order is unchanged. A delete returns the index
    // above the deleted row, so deleting row 0 returns -1 rather than nullopt because the list did
    // change.
    const Row rows[] = {
        {"up", kyn::moveOperationUp, 2, 1, {"1", "3", "2"}},
        {"up on the first row", kyn::moveOperationUp, 0, std::nullopt, {"1", "2", "3"}},
        {"up with none selected", kyn::moveOperationUp, -1, std::nullopt, {"1", "2", "3"}},
        {"down", kyn::moveOperationDown, 0, 1, {"2", "1", "3"}},
        {"down on the last row", kyn::moveOperationDown, 2, std::nullopt, {"1", "2", "3"}},
        {"down with none selected", kyn::moveOperationDown, -1, std::nullopt, {"1", "2", "3"}},
        {"delete", kyn::deleteOperation, 1, 0, {"1", "3"}},
        {"delete the first row", kyn::deleteOperation, 0, -1, {"2", "3"}},
        {"delete none", kyn::deleteOperation, -1, std::nullopt, {"1", "2", "3"}},
        {"delete past the end", kyn::deleteOperation, 3, std::nullopt, {"1", "2", "3"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh copy per row keeps one row's edit from leaking into the next.
        std::vector<TransformationOp> ops = three;
        EXPECT_EQ(row.edit(ops, row.row), row.selected);
        std::vector<std::string> order;
        for (const TransformationOp& op : ops) {
            order.push_back(op.amountText);
        }
        EXPECT_EQ(order, row.order);
    }
    std::vector<TransformationOp> none;
    // On an empty list row 0 is out of range, so nothing changes and no selection comes back.
    EXPECT_EQ(kyn::moveOperationDown(none, 0), std::nullopt);
    EXPECT_EQ(kyn::deleteOperation(none, 0), std::nullopt);
}

} // namespace
