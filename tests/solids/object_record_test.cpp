/*
 * Tests the round trip between writeObjectRecord and readObjectRecord on a Dictionary: a written
 * object must read back equal, and a record with no operations still carries its arrays. The
 * parallel operation arrays (kinds, axes, amounts) are read by the length of the amounts array,
 * and values a record brings from outside are clamped or zeroed to the record's limits. The read
 * helper gives each test a whole TransformationObject to compare.
 */
#include "projection/project_art.h"
#include "solids/object_record.h"

#include "kit/dictionary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using hdi::core::ai::Array;
using hdi::core::ai::Dictionary;
using kyn::TransformationObject;
using kyn::TransformationOp;

// Reads into a default-constructed object, so any field the record lacks keeps its default value,
// which the unequal-length test relies on for orientation.
TransformationObject read(const Dictionary& record) {
    TransformationObject out;
    kyn::readObjectRecord(record, out);
    return out;
}

TEST(ObjectRecord, WrittenRecordReadsBackWhole) {
    TransformationObject object;
    // The third operation's kind 7 and axis 9 are the unknown values named in the message below;
    // the round trip must return them unchanged.
    object.operations = {{1, 2, 30.0, "30°"}, {2, 3, -12.5, "-12.5 pt"}, {7, 9, 1.0, "?"}};
    object.anchorOffset = {4.0, -5.0};
    object.moveOffset = {1.5, 2.5};
    object.extrusion = 72.0;
    object.extrusionText = "1 in";
    object.orientation = 8;
    Dictionary record;
    ASSERT_TRUE(kyn::writeObjectRecord(record, object));
    EXPECT_EQ(read(record), object) << "unknown kinds and axes are kept as they are";

    // A default object with no operations must still write both operation arrays, present and
    // empty.
    Dictionary empty;
    ASSERT_TRUE(kyn::writeObjectRecord(empty, TransformationObject()));
    Array amounts;
    ASSERT_TRUE(empty.getArray("objOpAmounts", amounts)) << "no operations: empty arrays, not none";
    EXPECT_EQ(amounts.size(), 0U);
    EXPECT_TRUE(empty.containsKey("objOperations"));
}

// Amounts has three entries, kinds two, and axes one string: three operations come back, so a
// missing kind or a non-integer axis reads as 0 and the text as empty.
TEST(ObjectRecord, ArraysOfUnequalLengthFollowTheAmounts) {
    Dictionary record;
    Array kinds;
    kinds.appendInteger(1);
    kinds.appendInteger(2);
    Array amounts;
    for (const double a : {10.0, 20.0, 30.0}) {
        amounts.appendReal(a);
    }
    Array axes;
    axes.appendString("not an axis");
    record.setArray("objOperations", kinds);
    record.setArray("objOpAmounts", amounts);
    record.setArray("operationAxis", axes);
    const TransformationObject object = read(record);
    ASSERT_EQ(object.operations.size(), 3U);
    EXPECT_EQ(object.operations[0], (TransformationOp{1, 0, 10.0, ""}));
    EXPECT_EQ(object.operations[2], (TransformationOp{0, 0, 30.0, ""}));
    EXPECT_EQ(object.orientation, 1) << "missing scalars keep their defaults";
}

// A record from a received document: nothing in it may reach the regeneration unchecked.
TEST(ObjectRecord, OutsideValuesAreHeldToTheRecordsLimits) {
    // Worked cases: a kind too wide for 32 bits reads as 0, NaN and infinite amounts read as 0, a
    // length of 1e300 clamps to kMaxObjectLength, and a rotation's 1e300 degrees are kept.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Dictionary record;
    Array kinds;
    Array axes;
    Array amounts;
    kinds.appendInteger(std::int64_t{1} << 40); // does not fit 32 bits: 0
    kinds.appendInteger(2);
    kinds.appendInteger(2);
    kinds.appendInteger(1);
    axes.appendInteger(3);
    axes.appendInteger(1);
    axes.appendInteger(1);
    axes.appendInteger(2);
    amounts.appendReal(nan);
    amounts.appendReal(1e300);
    amounts.appendReal(-inf);
    amounts.appendReal(1e300); // a rotation's degrees stay as they are
    record.setArray("objOperations", kinds);
    record.setArray("operationAxis", axes);
    record.setArray("objOpAmounts", amounts);
    record.setReal("anchorPtOffsetX", inf);
    record.setReal("anchorPtOffsetY", -1e12);
    record.setReal("movePtOffsetX", nan);
    record.setReal("objExtrusion", -inf);
    const TransformationObject object = read(record);
    ASSERT_EQ(object.operations.size(), 4U);
    EXPECT_EQ(object.operations[0].kind, 0);
    EXPECT_EQ(object.operations[0].amount, 0.0);
    // Kind 2's finite 1e300 is clamped to the limit rather than zeroed, unlike the non-finite
    // amounts around it.
    EXPECT_EQ(object.operations[1].amount, kyn::kMaxObjectLength);
    EXPECT_EQ(object.operations[2].amount, 0.0);
    EXPECT_EQ(object.operations[3].amount, 1e300);
    EXPECT_EQ(object.anchorOffset.x, 0.0);
    // A finite -1e12 offset clamps to the negative limit, while the infinite X offset reads as 0.
    EXPECT_EQ(object.anchorOffset.y, -kyn::kMaxObjectLength);
    EXPECT_EQ(object.moveOffset.x, 0.0);
    EXPECT_EQ(object.extrusion, 0.0);

    // Five amounts past kMaxObjectOperations, with no kinds or axes arrays: the read stops at the
    // limit and drops the extra five.
    Array many;
    for (std::size_t i = 0; i < kyn::kMaxObjectOperations + 5; ++i) {
        many.appendReal(1.0);
    }
    Dictionary longRecord;
    longRecord.setArray("objOpAmounts", many);
    EXPECT_EQ(read(longRecord).operations.size(), kyn::kMaxObjectOperations);
}

} // namespace
