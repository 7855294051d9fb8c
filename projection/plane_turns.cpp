/*
 * Chooses the flat view that a plane's art is brought into before a turn or shear, screens shear
 * amounts, and builds a shear about a pivot from turns and unequal scales.
 */
#include "projection/plane_turns.h"

#include "projection/degree_trig.h"

#include <cmath>

namespace kyn {

using hdi::core::Angle;
using hdi::core::ArtboardPoint;
using hdi::core::TransformMatrix;

std::optional<FaceCode> flattenFaceBeforeTurn(FaceCode face) noexcept {
    switch (face) {
    case FaceCode::ProjectTopRight:
        return FaceCode::FlattenTopRight;
    case FaceCode::ProjectLeft:
        return FaceCode::FlattenLeft;
    case FaceCode::ProjectRight:
        return FaceCode::FlattenRight;
    case FaceCode::ProjectBottomRight:
        return FaceCode::FlattenBottomRight;
    default:
        return std::nullopt;
    }
}

bool shearAmountAccepted(double degrees) noexcept {
    // A value of plus or minus 90 would make cos |s| zero in shearAboutMatrix's first scale, and 0
    // is no shear.
    return degrees > -90.0 && degrees < 90.0 && degrees != 0.0;
}

TransformMatrix shearAboutMatrix(double s, double axis, ArtboardPoint pivot) noexcept {
    const double h = std::fabs(s) / 2.0;
    // With s 30, h is 15 and sum is about 1.225. The first scale is then about (1.414, 1.225), and
    // the second multiplies y by tan 30, about 0.577.
    const double sum = cosDeg(h) + sinDeg(h);
    const bool positive = s > 0.0;
    TransformMatrix m = TransformMatrix::translation(-pivot.x, -pivot.y);
    m.appendRotate(Angle::fromDegrees(positive ? -90.0 - axis : 90.0 - axis));
    m.appendScale(sum / cosDeg(std::fabs(s)), sum);
    m.appendRotate(Angle::fromDegrees(positive ? 45.0 : -45.0));
    m.appendScale(1.0, tanDeg(45.0 - h));
    m.appendRotate(Angle::fromDegrees(positive ? (45.0 - h) + axis : (h - 45.0) + axis));
    m.appendTranslate(pivot.x, pivot.y);
    return m;
}

} // namespace kyn
