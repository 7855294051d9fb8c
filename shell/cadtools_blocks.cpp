/*
 * Decodes the reply blocks of the CADtools messages into a version and into the scale and view
 * fields of CadToolsSettings. Values are read at the fixed offsets declared beside the block
 * sizes, little-endian. Each decoder first checks the block's size, flag and key value, and writes
 * into settings only after those checks pass, so a refused block leaves the caller's settings as
 * they were.
 */
#include "shell/cadtools_blocks.h"

#include "panels/projection_panel_model.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

namespace kyn {

namespace {

using Block = std::span<const std::uint8_t>;

// A view is taken only with a tilt and turn the Projection panel accepts when typed; the
// comparisons also refuse a value that is not a number.
bool withinPanelLimits(double tilt, double turn) {
    // With rotation 30 the caller passes turn 60, which is accepted; rotation 120 gives turn -30
    // and is refused.
    return tilt >= kMinTilt && tilt <= kMaxTilt && turn >= kMinTurn && turn <= kMaxTurn;
}

std::int32_t readInt16(Block block, std::size_t at) {
    // The low byte comes first and the pair is sign-extended through int16_t, so bytes 0xFE 0xFF
    // give -2, not 65534.
    return static_cast<std::int16_t>(block[at] | (block[at + 1] << 8));
}

double readDouble(Block block, std::size_t at) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        // Byte i becomes bits 8i..8i+7, least significant first, and the 64 bits are then
        // reinterpreted unchanged as a double.
        bits |= static_cast<std::uint64_t>(block[at + i]) << (8 * i);
    }
    return std::bit_cast<double>(bits);
}

// A text field read up to its NUL, and never past the start of the next field.
std::string readText(Block block, std::size_t at, std::size_t end) {
    const auto first = block.begin() + static_cast<std::ptrdiff_t>(at);
    const auto last = block.begin() + static_cast<std::ptrdiff_t>(end);
    // Without a NUL in [at, end) the whole range is taken, so a field that fills its slot still
    // ends at the next field's offset.
    return std::string(first, std::find(first, last, std::uint8_t{0}));
}

} // namespace

CadToolsVersion decodeVersionBlock(Block block) {
    if (block.size() < kVersionBlockSize) {
        // A short block gives canExport false and number 0, which the caller treats as a CADtools
        // that cannot export.
        return {};
    }
    CadToolsVersion version;
    version.canExport = block[40] != 0;
    version.number =
        (readInt16(block, 42) * 100 + readInt16(block, 44)) * 100 + readInt16(block, 46);
    return version;
}

bool decodeScaleBlock(Block block, CadToolsSettings& settings) {
    if (block.size() < kScaleBlockSize || block[kScaleFlag] == 0) {
        return false;
    }
    const double factor = readDouble(block, kScaleFactor);
    // The factor is checked before any field is written, so a refused block changes nothing in
    // settings.
    if (!std::isfinite(factor) || factor <= 0.0) {
        return false;
    }
    settings.scaleName = readText(block, kScaleName, kScaleFactor);
    settings.cadScaleFactor = factor;
    settings.scaleValue1 = readDouble(block, kScaleValue1);
    settings.scaleUnit1 = readText(block, kScaleUnit1, kScaleSeparator);
    // The end is one past the start, so the separator holds at most one character.
    settings.scaleSeparator = readText(block, kScaleSeparator, kScaleSeparator + 1);
    settings.scaleValue2 = readDouble(block, kScaleValue2);
    settings.scaleUnit2 = readText(block, kScaleUnit2, kScaleBlockSize);
    return true;
}

bool decodeViewBlock(Block block, std::int32_t version, CadToolsSettings& settings) {
    if (block.size() < kViewBlockSize || block[kViewFlag] == 0) {
        return false;
    }
    const double rotation = readDouble(block, kViewRotation);
    const double tilt = readDouble(block, kViewTilt);
    if (!withinPanelLimits(tilt, 90.0 - rotation)) {
        return false;
    }
    settings.viewName = readText(block, kViewName, kViewRotation);
    settings.viewRotation = rotation;
    settings.viewTilt = tilt;
    settings.viewAxisAngle1 = readDouble(block, kViewAxis1);
    settings.viewAxisAngle2 = readDouble(block, kViewAxis2);
    settings.viewFlag = block[kViewShown] != 0;
    // An older version leaves the three scalers at whatever settings held before.
    if (version >= kFirstVersionWithScalers) {
        settings.viewScaler3 = readDouble(block, kViewScaler3);
        settings.viewScaler1 = readDouble(block, kViewScaler1);
        settings.viewScaler2 = readDouble(block, kViewScaler2);
    }
    return true;
}

} // namespace kyn
