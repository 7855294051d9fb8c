#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).

#include "solids/transformation_object.h"

#include "kit/dictionary.h"

#include <cstddef>

namespace kyn {

// A transformation object's record as its plug-in group's dictionary keeps it: under
// kTransformationObjectDictKey ("qvKynObjDict", projection/project_art.h) a dictionary of four
// parallel arrays, one element per operation in list order ("objOperations" kinds, "operationAxis"
// axes, "objOpAmounts" amounts, "objAmountStr" amount texts; the length of "objOpAmounts" is the
// operation count), the reals "anchorPtOffsetX", "anchorPtOffsetY", "movePtOffsetX",
// "movePtOffsetY" and "objExtrusion", the integer "objOrientation" and the string
// "objExtrusionTxt". The dictionary comes with any received document, so the reader takes nothing
// on trust: a missing entry, or one of another type, leaves its default; a real that is not finite
// counts as 0; lengths are held to kMaxObjectLength; only the first kMaxObjectOperations operations
// are read.

/// The most operations a record holds; a longer list is read up to here.
inline constexpr std::size_t kMaxObjectOperations = 1000;
/// The largest length (move, offset, extrusion) in points a record holds; longer ones are
/// read as this length with their sign.
inline constexpr double kMaxObjectLength = 1.0e6;

/// The record in a nested "qvKynObjDict" dictionary; the art field is left as it is in into.
void readObjectRecord(const hdi::core::ai::Dictionary& record, TransformationObject& into);
/// Stores the record's eleven entries into the nested dictionary, replacing those present and
/// leaving every other entry alone. False when the dictionary cannot be written.
bool writeObjectRecord(hdi::core::ai::Dictionary& record, const TransformationObject& object);

} // namespace kyn
