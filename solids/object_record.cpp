/*
 * Reads and writes a transformation object's record in its nested dictionary. readObjectRecord
 * rebuilds the operation list from four parallel arrays, taking the count from the amounts array
 * and reading unreadable kinds and axes as 0. It then reads the offsets, orientation and
 * extrusion, clamping every length. writeObjectRecord stores the same keys back, so the two
 * functions must keep their key names in step.
 */
#include "solids/object_record.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace kyn {

namespace {

using hdi::core::ai::Array;
using hdi::core::ai::Dictionary;

// NaN and infinities become 0, so nothing later has to handle a non-finite value.
double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0.0;
}

// For example, 2e6 reads as 1e6 and -3e7 as -1e6; infinity becomes 0 first, not the limit.
double heldLength(double value) {
    return std::clamp(finiteOrZero(value), -kMaxObjectLength, kMaxObjectLength);
}

// value changes only when getReal succeeds; otherwise it keeps what the caller put there.
void readLength(const Dictionary& record, std::string_view key, double& value) {
    double stored = 0.0;
    if (record.getReal(key, stored)) {
        value = heldLength(stored);
    }
}

// An element that is not an integer, or does not fit in 32 bits, reads as 0.
std::int32_t int32At(const Array& array, std::size_t i) {
    std::int64_t wide = 0;
    if (!array.elementAsInteger(i, wide) || wide < std::numeric_limits<std::int32_t>::min() ||
        wide > std::numeric_limits<std::int32_t>::max()) {
        return 0;
    }
    return static_cast<std::int32_t>(wide);
}

} // namespace

void readObjectRecord(const Dictionary& record, TransformationObject& into) {
    Array kinds;
    Array axes;
    Array amounts;
    Array texts;
    record.getArray("objOperations", kinds);
    record.getArray("operationAxis", axes);
    record.getArray("objOpAmounts", amounts);
    record.getArray("objAmountStr", texts);

    // The amounts array alone sets the count; a shorter kinds or axes array leaves 0 in the
    // missing places.
    const std::size_t count = std::min(amounts.size(), kMaxObjectOperations);
    // The list is cleared first, so reading into a used object replaces its operations instead of
    // appending to them.
    into.operations.clear();
    into.operations.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        TransformationOp op;
        op.kind = int32At(kinds, i);
        op.axis = int32At(axes, i);
        double amount = 0.0;
        // The result is ignored: an unreadable amount stays 0.
        amounts.elementAsReal(i, amount);
        // A rotation's degrees may be any finite number; a move is a length.
        op.amount = op.kind == kOpMove ? heldLength(amount) : finiteOrZero(amount);
        texts.elementAsString(i, op.amountText);
        into.operations.push_back(std::move(op));
    }

    readLength(record, "anchorPtOffsetX", into.anchorOffset.x);
    readLength(record, "anchorPtOffsetY", into.anchorOffset.y);
    readLength(record, "movePtOffsetX", into.moveOffset.x);
    readLength(record, "movePtOffsetY", into.moveOffset.y);
    // The orientation is not range-checked here; startProjection gives the flat projection for
    // codes it does not list.
    record.getInteger("objOrientation", into.orientation);
    readLength(record, "objExtrusion", into.extrusion);
    record.getString("objExtrusionTxt", into.extrusionText);
}

bool writeObjectRecord(Dictionary& record, const TransformationObject& object) {
    Array kinds;
    Array axes;
    Array amounts;
    Array texts;
    for (const TransformationOp& op : object.operations) {
        kinds.appendInteger(op.kind);
        axes.appendInteger(op.axis);
        // Amounts are written as they stand in memory; lengths are clamped only when read.
        amounts.appendReal(op.amount);
        texts.appendString(op.amountText);
    }
    // The && chain stops at the first failed setter, so a failure can leave some entries written
    // and others not.
    return record.setArray("objOperations", kinds) && record.setArray("operationAxis", axes) &&
           record.setArray("objOpAmounts", amounts) && record.setArray("objAmountStr", texts) &&
           record.setReal("anchorPtOffsetX", object.anchorOffset.x) &&
           record.setReal("anchorPtOffsetY", object.anchorOffset.y) &&
           record.setReal("movePtOffsetX", object.moveOffset.x) &&
           record.setReal("movePtOffsetY", object.moveOffset.y) &&
           record.setInteger("objOrientation", object.orientation) &&
           record.setReal("objExtrusion", object.extrusion) &&
           record.setString("objExtrusionTxt", object.extrusionText);
}

} // namespace kyn
