/*
 * Computes what the Projection panel shows and does for a projection record: the text of its
 * fields and compact read-out, the axis pair an axis entry asks for, each face button's face codes
 * and flatten rule, the direction that styles projected art, and the preview cube's outline. Each
 * function works only on its arguments and keeps no state, so they may be called in any order.
 */
#include "panels/projection_panel_model.h"

#include "projection/numeric_entry.h"
#include "projection/path_operations.h"

#include <algorithm>
#include <cmath>

namespace kyn {

namespace {

constexpr std::int16_t kTiltTurnDecimals = 5;
constexpr std::int16_t kAxisDecimals = 4;
// Axis angles exist only for a tilt within -89..89 and a turn within 1..89.
constexpr double kMinAxisTurn = 1.0;
constexpr double kMaxAxisTurn = 89.0;

// Used by projectionFieldTexts; the tilt bounds are kMinTilt..kMaxTilt and the turn bounds are the
// axis limits above.
bool hasAxisPair(const ProjectionRecord& p) noexcept {
    return p.tilt >= kMinTilt && p.tilt <= kMaxTilt && p.turn >= kMinAxisTurn &&
           p.turn <= kMaxAxisTurn;
}

} // namespace

ProjectionFieldTexts projectionFieldTexts(const ProjectionRecord& p) {
    ProjectionFieldTexts texts;
    // A tilt within the snap of a whole number is shown whole, whatever its sign.
    double tilt = p.tilt;
    // The tilt is snapped on its magnitude and its sign is restored with copysign, e.g. -29.99996:
    // |29.99996 - 30| = 0.00004 < 0.0001, so -30 is shown; a tiny negative tilt such as -0.00003
    // becomes -0.0.
    if (std::fabs(std::fabs(tilt) - std::round(std::fabs(tilt))) < kReadoutSnap) {
        tilt = std::copysign(std::round(std::fabs(tilt)), tilt);
    }
    texts.tilt = formatAngle(tilt, kTiltTurnDecimals, kReadoutSnap);
    texts.turn = formatAngle(roundIfClose(p.turn, kReadoutSnap), kTiltTurnDecimals, kReadoutSnap);
    if (hasAxisPair(p)) {
        // The left field shows the X axis angle negated and the right field shows the Z axis angle
        // as is; when hasAxisPair fails, both stay empty strings.
        texts.leftAxis = formatAngle(roundIfClose(-p.xAxisAngle.asDegrees(), kReadoutSnap),
                                     kAxisDecimals, kReadoutSnap);
        texts.rightAxis = formatAngle(roundIfClose(p.zAxisAngle.asDegrees(), kReadoutSnap),
                                      kAxisDecimals, kReadoutSnap);
    }
    return texts;
}

std::string compactReadoutText(const ProjectionFieldTexts& t) {
    // With empty axis fields the first line reads "X: ,  Z: ".
    return "X: " + t.leftAxis + ",  Z: " + t.rightAxis + "\nTilt: " + t.tilt + ",  Turn: " + t.turn;
}

AxisEntryPair axisEntryPair(double entered, double otherAxis, bool enteredIsX) {
    AxisEntryPair pair;
    pair.fromBelow = entered < 0.0;
    // Example with entered -95, otherAxis 10 and enteredIsX true: fromBelow is true, value is
    // min(95, 88) = 88, and since 88 > 89 - 10 = 79 the other axis drops to 1, giving x 88 and z
    // 1.
    const double value = std::min(std::fabs(entered), kMaxAxisAngle);
    double other = std::fabs(otherAxis);
    if (value > kMaxAxisSum - other) {
        other = kMaxAxisSum - value;
    }
    pair.xAxis = enteredIsX ? value : other;
    pair.zAxis = enteredIsX ? other : value;
    return pair;
}

FaceButtonAction faceButtonAction(FaceButton button, double tilt) noexcept {
    // A tilt of exactly 0 counts as above; only the top buttons switch to bottom faces for a
    // negative tilt.
    const bool below = tilt < 0.0;
    switch (button) {
    case FaceButton::TopLeft:
        return below ? FaceButtonAction{FaceCode::ProjectBottomLeft, FaceCode::FlattenBottomLeft,
                                        static_cast<std::size_t>(ViewIndex::BottomLeft)}
                     : FaceButtonAction{FaceCode::ProjectTopLeft, FaceCode::FlattenTopLeft,
                                        static_cast<std::size_t>(ViewIndex::TopLeft)};
    case FaceButton::TopRight:
        return below ? FaceButtonAction{FaceCode::ProjectBottomRight, FaceCode::FlattenBottomRight,
                                        static_cast<std::size_t>(ViewIndex::BottomRight)}
                     : FaceButtonAction{FaceCode::ProjectTopRight, FaceCode::FlattenTopRight,
                                        static_cast<std::size_t>(ViewIndex::TopRight)};
    case FaceButton::Left:
        return {FaceCode::ProjectLeft, FaceCode::FlattenLeft,
                static_cast<std::size_t>(ViewIndex::Left)};
    case FaceButton::Right:
        return {FaceCode::ProjectRight, FaceCode::FlattenRight,
                static_cast<std::size_t>(ViewIndex::Right)};
    }
    return {};
}

bool canFlatten(FaceButton button, const ProjectionRecord& p) noexcept {
    // Outside the tilt range no button can flatten; inside it the top buttons always can.
    if (p.tilt < kMinTilt || p.tilt > kMaxTilt) {
        return false;
    }
    if (button == FaceButton::Left || button == FaceButton::Right) {
        return p.turn >= kMinAxisTurn && p.turn <= kMaxAxisTurn;
    }
    return true;
}

hdi::core::Angle faceStylingDirection(FaceButton button, const ProjectionRecord& p) noexcept {
    switch (button) {
    case FaceButton::TopLeft:
    case FaceButton::TopRight:
        return p.yAxisAngle;
    case FaceButton::Right:
        return p.xAxisAngle;
    case FaceButton::Left:
        break;
    }
    // Left button: the Z angle is shifted by a whole multiple of 180 into [90, 270), e.g. 30:
    // floor(-60 / 180) = -1, giving 210; 300: floor(210 / 180) = 1, giving 120.
    double degrees = p.zAxisAngle.asDegrees();
    degrees -= 180.0 * std::floor((degrees - 90.0) / 180.0);
    return hdi::core::Angle::fromDegrees(degrees);
}

PreviewCube previewCube(const ProjectionRecord& p) {
    // Cube edges of 30 scaled per axis, centred at (30, 30) of the 62-point preview.
    constexpr double kEdge = 30.0;
    constexpr double kHalf = kEdge / 2.0;
    const hdi::core::Point centre{30.0, 30.0};
    const double scale[3] = {p.xScaler, p.yScaler, p.zScaler};
    const hdi::core::Angle axis[3] = {p.xAxisAngle, p.yAxisAngle, p.zAxisAngle};
    // A corner named by the signs of its half-edge steps along X, Y and Z.
    const auto corner = [&](int sx, int sy, int sz) {
        hdi::core::Point q = centre;
        const int signs[3] = {sx, sy, sz};
        for (int i = 0; i < 3; ++i) {
            q = offsetViewPoint(q, signs[i] * kHalf * scale[i], axis[i]);
        }
        return q;
    };
    PreviewCube cube;
    // The outline holds the six corners left after removing the near corner and its opposite. From
    // above, (+,-,-) is near and (-,+,+) is hidden. From below, the Y signs flip. The first point
    // is repeated to close the path.
    if (p.tilt >= 0.0) {
        cube.nearCorner = corner(+1, -1, -1);
        cube.outline = {corner(-1, -1, -1), corner(-1, -1, +1), corner(+1, -1, +1),
                        corner(+1, +1, +1), corner(+1, +1, -1), corner(-1, +1, -1),
                        corner(-1, -1, -1)};
    } else {
        cube.nearCorner = corner(+1, +1, -1);
        cube.outline = {corner(-1, +1, -1), corner(-1, +1, +1), corner(+1, +1, +1),
                        corner(+1, -1, +1), corner(+1, -1, -1), corner(-1, -1, -1),
                        corner(-1, +1, -1)};
    }
    return cube;
}

} // namespace kyn
