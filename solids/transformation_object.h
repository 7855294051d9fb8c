#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/art_handle.h"
#include "kit/artboard_point.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kyn {

/// One operation of a transformation object. kind 1 rotates by amount degrees, 2 moves by
/// amount points; axis 1 X, 2 Y, 3 Z. Other values are kept as they are and ignored when the
/// object is regenerated. amountText is the amount as the operation list shows it.
struct TransformationOp {
    std::int32_t kind = 0;
    std::int32_t axis = 0;
    double amount = 0.0;
    std::string amountText;

    bool operator==(const TransformationOp&) const = default;
};

/// Operation kinds.
inline constexpr std::int32_t kOpRotate = 1;
inline constexpr std::int32_t kOpMove = 2;

/// A transformation object's state: the operations applied in order to the original contents,
/// the anchor relative to the centre of the contents' bounds, the sum of the moves, the
/// extrusion depth in page points (0 none) with the text the user entered, the orientation code
/// and the plug-in group art it belongs to. A plain value, copied field by field.
struct TransformationObject {
    std::vector<TransformationOp> operations;
    hdi::core::ArtboardPoint anchorOffset;
    hdi::core::ArtboardPoint moveOffset;
    double extrusion = 0.0;
    std::string extrusionText;
    std::int64_t orientation = 1;
    hdi::core::ArtHandle art = hdi::core::kNoArt;

    bool operator==(const TransformationObject&) const = default;
};

/// The orientation code of a transformation object: the projection its regeneration starts
/// in. Codes outside 1 to 10 start like Front.
enum class ObjectOrientation : std::int64_t {
    Front = 1,           ///< the flat front projection
    Left = 2,            ///< flat front turned about Y by +90
    Right = 3,           ///< flat front turned about Y by -90
    Top = 4,             ///< flat front turned about X by +90
    KynLeft = 5,         ///< the current projection
    KynRight = 6,        ///< current turned about Y by +90
    KynTopLeft = 7,      ///< current turned about X by -90
    KynTopRight = 8,     ///< current turned about X by -90, then about Z by +90
    KynBottomLeft = 9,   ///< current turned about X by +90
    KynBottomRight = 10, ///< current turned about X by +90, then about Z by -90
};

} // namespace kyn
