#include "shell/cadtools_blocks.h"

#include "panels/projection_panel_model.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace kyn {

namespace {

using Block = std::span<const std::uint8_t>;

// Field offsets of the scale block.
constexpr std::size_t kScaleFlag = 48;
constexpr std::size_t kScaleName = 49;
constexpr std::size_t kScaleFactor = 1080;
constexpr std::size_t kScaleValue1 = 1088;
constexpr std::size_t kScaleUnit1 = 1096;
constexpr std::size_t kScaleSeparator = 1160;
constexpr std::size_t kScaleValue2 = 1168;
constexpr std::size_t kScaleUnit2 = 1176;
// Field offsets of the view block.
constexpr std::size_t kViewFlag = 40;
constexpr std::size_t kViewName = 41;
constexpr std::size_t kViewRotation = 1072;
constexpr std::size_t kViewTilt = 1080;
constexpr std::size_t kViewAxis1 = 1088;
constexpr std::size_t kViewAxis2 = 1096;
constexpr std::size_t kViewShown = 1104;
constexpr std::size_t kViewScaler3 = 1112;
constexpr std::size_t kViewScaler1 = 1120;
constexpr std::size_t kViewScaler2 = 1128;

// A view is taken only with a tilt and turn the Projection panel accepts when typed; the
// comparisons also refuse a value that is not a number.
bool withinPanelLimits(double tilt, double turn) {
    return tilt >= kMinTilt && tilt <= kMaxTilt && turn >= kMinTurn && turn <= kMaxTurn;
}

std::int32_t readInt16(Block block, std::size_t at) {
    return static_cast<std::int16_t>(block[at] | (block[at + 1] << 8));
}

double readDouble(Block block, std::size_t at) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        bits |= static_cast<std::uint64_t>(block[at + i]) << (8 * i);
    }
    return std::bit_cast<double>(bits);
}

// A text field read up to its NUL, and never past the start of the next field.
std::string readText(Block block, std::size_t at, std::size_t end) {
    const auto first = block.begin() + static_cast<std::ptrdiff_t>(at);
    const auto last = block.begin() + static_cast<std::ptrdiff_t>(end);
    return std::string(first, std::find(first, last, std::uint8_t{0}));
}

void writeInt16(std::vector<std::uint8_t>& block, std::size_t at, int value) {
    block[at] = static_cast<std::uint8_t>(value & 0xFF);
    block[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

void writeDouble(std::vector<std::uint8_t>& block, std::size_t at, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < 8; ++i) {
        block[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

// The text stays within its field, keeping room for the NUL.
void writeText(std::vector<std::uint8_t>& block, std::size_t at, std::size_t end,
               std::string_view text) {
    const std::size_t count = std::min(text.size(), end - at - 1);
    std::memcpy(block.data() + at, text.data(), count);
}

} // namespace

CadToolsVersion decodeVersionBlock(Block block) {
    if (block.size() < kVersionBlockSize) {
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
    if (!std::isfinite(factor) || factor <= 0.0) {
        return false;
    }
    settings.scaleName = readText(block, kScaleName, kScaleFactor);
    settings.cadScaleFactor = factor;
    settings.scaleValue1 = readDouble(block, kScaleValue1);
    settings.scaleUnit1 = readText(block, kScaleUnit1, kScaleSeparator);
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
    if (version >= kFirstVersionWithScalers) {
        settings.viewScaler3 = readDouble(block, kViewScaler3);
        settings.viewScaler1 = readDouble(block, kViewScaler1);
        settings.viewScaler2 = readDouble(block, kViewScaler2);
    }
    return true;
}

std::vector<std::uint8_t> encodeVersionBlock(bool canExport, int major, int minor, int patch) {
    std::vector<std::uint8_t> block(kVersionBlockSize, 0);
    block[40] = canExport ? 1 : 0;
    writeInt16(block, 42, major);
    writeInt16(block, 44, minor);
    writeInt16(block, 46, patch);
    return block;
}

std::vector<std::uint8_t> encodeScaleBlock(const CadToolsSettings& settings) {
    std::vector<std::uint8_t> block(kScaleBlockSize, 0);
    block[kScaleFlag] = 1;
    writeText(block, kScaleName, kScaleFactor, settings.scaleName);
    writeDouble(block, kScaleFactor, settings.cadScaleFactor);
    writeDouble(block, kScaleValue1, settings.scaleValue1);
    writeText(block, kScaleUnit1, kScaleSeparator, settings.scaleUnit1);
    block[kScaleSeparator] =
        settings.scaleSeparator.empty() ? 0 : static_cast<std::uint8_t>(settings.scaleSeparator[0]);
    writeDouble(block, kScaleValue2, settings.scaleValue2);
    writeText(block, kScaleUnit2, kScaleBlockSize, settings.scaleUnit2);
    return block;
}

std::vector<std::uint8_t> encodeViewBlock(const CadToolsSettings& settings) {
    std::vector<std::uint8_t> block(kViewBlockSize, 0);
    block[kViewFlag] = 1;
    writeText(block, kViewName, kViewRotation, settings.viewName);
    writeDouble(block, kViewRotation, settings.viewRotation);
    writeDouble(block, kViewTilt, settings.viewTilt);
    writeDouble(block, kViewAxis1, settings.viewAxisAngle1);
    writeDouble(block, kViewAxis2, settings.viewAxisAngle2);
    block[kViewShown] = settings.viewFlag ? 1 : 0;
    writeDouble(block, kViewScaler3, settings.viewScaler3);
    writeDouble(block, kViewScaler1, settings.viewScaler1);
    writeDouble(block, kViewScaler2, settings.viewScaler2);
    return block;
}

} // namespace kyn
