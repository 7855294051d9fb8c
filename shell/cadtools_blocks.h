#pragma once

#include "shell/globals.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace kyn {

/// Sizes of the three message blocks CADtools answers; each starts with the host's message
/// header and carries the reply after it, little-endian.
inline constexpr std::size_t kVersionBlockSize = 48;
inline constexpr std::size_t kScaleBlockSize = 1240;
inline constexpr std::size_t kViewBlockSize = 1136;
/// Field offsets of the scale block.
inline constexpr std::size_t kScaleFlag = 48;
inline constexpr std::size_t kScaleName = 49;
inline constexpr std::size_t kScaleFactor = 1080;
inline constexpr std::size_t kScaleValue1 = 1088;
inline constexpr std::size_t kScaleUnit1 = 1096;
inline constexpr std::size_t kScaleSeparator = 1160;
inline constexpr std::size_t kScaleValue2 = 1168;
inline constexpr std::size_t kScaleUnit2 = 1176;
/// Field offsets of the view block.
inline constexpr std::size_t kViewFlag = 40;
inline constexpr std::size_t kViewName = 41;
inline constexpr std::size_t kViewRotation = 1072;
inline constexpr std::size_t kViewTilt = 1080;
inline constexpr std::size_t kViewAxis1 = 1088;
inline constexpr std::size_t kViewAxis2 = 1096;
inline constexpr std::size_t kViewShown = 1104;
inline constexpr std::size_t kViewScaler3 = 1112;
inline constexpr std::size_t kViewScaler1 = 1120;
inline constexpr std::size_t kViewScaler2 = 1128;
/// The oldest CADtools that exports its settings, and the first that sends view scalers.
inline constexpr std::int32_t kOldestExportingVersion = 110102;
inline constexpr std::int32_t kFirstVersionWithScalers = 110106;

/// What a version reply says: whether the settings can be exported, and (a x 100 + b) x 100 + c.
struct CadToolsVersion {
    bool canExport = false;
    std::int32_t number = 0;
};

/// Reads a version block; a block of the wrong size exports nothing.
[[nodiscard]] CadToolsVersion decodeVersionBlock(std::span<const std::uint8_t> block);
/// Takes the scale fields of a scale block into settings. False, changing nothing, when the
/// block is short, says no scale, or its factor is not finite and above 0.
bool decodeScaleBlock(std::span<const std::uint8_t> block, CadToolsSettings& settings);
/// Takes the view fields of a view block into settings, the scalers only from version 110106
/// on. False, changing nothing, when the block is short, says no view, or its tilt or turn
/// (90 - rotation) lies outside what the Projection panel accepts (tilt -89..89, turn 0..90).
bool decodeViewBlock(std::span<const std::uint8_t> block, std::int32_t version,
                     CadToolsSettings& settings);

/// Reads the partner's copy of its view kept in the current document; false, changing
/// nothing, when there is none.
bool readCADtoolsDocumentView();

} // namespace kyn
