/*
 * Builds reply blocks byte by byte as the partner plug-in fills them, then runs them through the
 * decoders. The test checks round trips and the version gate on the scalers. It also covers name
 * fields that lack a terminator and each refused value. The decoders fill a settings struct only
 * when they accept, so a refused block leaves the default values in place.
 */
#include "shell/cadtools_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

namespace {

using kyn::CadToolsSettings;

// Writes the low byte first, so the value is stored little-endian in two bytes.
void writeInt16(std::vector<std::uint8_t>& block, std::size_t at, int value) {
    block[at] = static_cast<std::uint8_t>(value & 0xFF);
    block[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// Copies the IEEE bit pattern byte by byte, lowest byte first, whatever the host's own byte order.
void writeDouble(std::vector<std::uint8_t>& block, std::size_t at, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < 8; ++i) {
        block[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

// The text stays within its field, keeping room for the NUL.
void writeText(std::vector<std::uint8_t>& block, std::size_t at, std::size_t end,
               std::string_view text) {
    // At most end - at - 1 bytes are copied, so the last byte of the field keeps the block's zero
    // as the terminator. A field from 0 to 8 holds up to 7 characters.
    const std::size_t count = std::min(text.size(), end - at - 1);
    std::memcpy(block.data() + at, text.data(), count);
}

// The blocks as CADtools fills them (the header bytes left 0).
std::vector<std::uint8_t> encodeVersionBlock(bool canExport, int major, int minor, int patch) {
    std::vector<std::uint8_t> block(kyn::kVersionBlockSize, 0);
    // Byte 40 is the export flag, and bytes 42, 44 and 46 carry major, minor and patch as 16-bit
    // values.
    block[40] = canExport ? 1 : 0;
    writeInt16(block, 42, major);
    writeInt16(block, 44, minor);
    writeInt16(block, 46, patch);
    return block;
}

std::vector<std::uint8_t> encodeScaleBlock(const CadToolsSettings& settings) {
    using namespace kyn;
    std::vector<std::uint8_t> block(kScaleBlockSize, 0);
    // The flag byte must be set for the decoder to accept the block; the test clears byte 48
    // further down to see it refused.
    block[kScaleFlag] = 1;
    writeText(block, kScaleName, kScaleFactor, settings.scaleName);
    writeDouble(block, kScaleFactor, settings.cadScaleFactor);
    writeDouble(block, kScaleValue1, settings.scaleValue1);
    writeText(block, kScaleUnit1, kScaleSeparator, settings.scaleUnit1);
    // Only the first character of the separator fits its one-byte field, and an empty separator is
    // written as zero.
    block[kScaleSeparator] =
        settings.scaleSeparator.empty() ? 0 : static_cast<std::uint8_t>(settings.scaleSeparator[0]);
    writeDouble(block, kScaleValue2, settings.scaleValue2);
    writeText(block, kScaleUnit2, kScaleBlockSize, settings.scaleUnit2);
    return block;
}

std::vector<std::uint8_t> encodeViewBlock(const CadToolsSettings& settings) {
    using namespace kyn;
    std::vector<std::uint8_t> block(kViewBlockSize, 0);
    // Like the scale block, the view block carries a flag byte that marks it as filled in.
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

// The three reply blocks encoded and read back, and each way a reply is refused.
TEST(CadToolsBlocks, ReadWhatWasWrittenAndRefuseTheRest) {
    const kyn::CadToolsVersion version =
        kyn::decodeVersionBlock(encodeVersionBlock(true, 11, 1, 2));
    EXPECT_TRUE(version.canExport);
    // The parts combine as major * 10000 + minor * 100 + patch: 11, 1, 2 gives 110102.
    EXPECT_EQ(version.number, 110102);
    // A 47-byte block ends before the patch field at 46 and 47 is complete, so it decodes as
    // unable to export.
    EXPECT_FALSE(kyn::decodeVersionBlock(std::vector<std::uint8_t>(47, 1)).canExport);

    kyn::CadToolsSettings sent;
    sent.scaleName = "1/4\" = 1'";
    sent.cadScaleFactor = 1.0 / 48.0;
    sent.scaleUnit1 = "in";
    sent.scaleSeparator = "=";
    sent.scaleUnit2 = "ft";
    sent.viewName = "Dimetric";
    sent.viewRotation = 30.0;
    sent.viewTilt = 20.0;
    sent.viewScaler1 = 0.5;
    kyn::CadToolsSettings got;
    ASSERT_TRUE(kyn::decodeScaleBlock(encodeScaleBlock(sent), got));
    EXPECT_EQ(got.scaleName, sent.scaleName);
    EXPECT_EQ(got.cadScaleFactor, sent.cadScaleFactor);
    EXPECT_EQ(got.scaleSeparator, "=");
    EXPECT_EQ(got.scaleUnit2, "ft");
    // Version 11.1.5 sends no scalers: they stay as they were.
    ASSERT_TRUE(kyn::decodeViewBlock(encodeViewBlock(sent), 110105, got));
    EXPECT_EQ(got.viewName, "Dimetric");
    EXPECT_EQ(got.viewTilt, 20.0);
    EXPECT_EQ(got.viewScaler1, 0.8165);
    // From 110106 on, the scalers are read, so the 0.5 that was sent arrives.
    ASSERT_TRUE(kyn::decodeViewBlock(encodeViewBlock(sent), 110106, got));
    EXPECT_EQ(got.viewScaler1, 0.5);

    // An unterminated name is read up to the next field only.
    std::vector<std::uint8_t> view = encodeViewBlock(sent);
    // Bytes 41 to 1071 are 1031 bytes with no zero among them. The decoded name has exactly that
    // length, so reading stops at the next field.
    std::fill(view.begin() + 41, view.begin() + 1072, std::uint8_t{'A'});
    ASSERT_TRUE(kyn::decodeViewBlock(view, 110106, got));
    EXPECT_EQ(got.viewName.size(), 1031U);

    struct Refused {
        const char* what;
        double factor;
        double tilt;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A zero, negative, NaN or infinite factor is refused. The output struct then keeps its
    // default factor of 1.0, which shows that a refused block writes nothing.
    for (const Refused& r : {Refused{"zero factor", 0.0, 1.0}, Refused{"negative", -2.0, 1.0},
                             Refused{"nan factor", nan, 1.0}, Refused{"inf factor", inf, 1.0}}) {
        kyn::CadToolsSettings bad = sent;
        bad.cadScaleFactor = r.factor;
        kyn::CadToolsSettings kept;
        EXPECT_FALSE(kyn::decodeScaleBlock(encodeScaleBlock(bad), kept)) << r.what;
        EXPECT_EQ(kept.cadScaleFactor, 1.0) << r.what;
    }
    for (const double tilt : {nan, inf}) {
        kyn::CadToolsSettings bad = sent;
        bad.viewTilt = tilt;
        kyn::CadToolsSettings kept;
        EXPECT_FALSE(kyn::decodeViewBlock(encodeViewBlock(bad), 110106, kept));
        // A non-finite tilt is refused, and the untouched struct still holds its default tilt.
        EXPECT_EQ(kept.viewTilt, 35.26439);
    }
    // A view is taken within the limits the Projection panel holds typed values to: tilt
    // -89..89, turn (90 - rotation) 0..90.
    struct Limit {
        double tilt;
        double rotation;
        bool taken;
    };
    // Each row is a tilt and rotation pair and whether it is taken. Tilt must stay within -89..89
    // and rotation within 0..90, so 89.5, -90, 90.5, -1 and 1e308 are each refused.
    for (const Limit l :
         {Limit{89.0, 0.0, true}, Limit{-89.0, 90.0, true}, Limit{89.5, 45.0, false},
          Limit{-90.0, 45.0, false}, Limit{1e308, 45.0, false}, Limit{20.0, 90.5, false},
          Limit{20.0, -1.0, false}, Limit{20.0, 1e308, false}}) {
        kyn::CadToolsSettings edge = sent;
        edge.viewTilt = l.tilt;
        edge.viewRotation = l.rotation;
        kyn::CadToolsSettings kept;
        EXPECT_EQ(kyn::decodeViewBlock(encodeViewBlock(edge), 110106, kept), l.taken)
            << l.tilt << ", " << l.rotation;
        // On refusal the fresh struct shows its default tilt, not the value that was sent.
        EXPECT_EQ(kept.viewTilt, l.taken ? l.tilt : 35.26439) << l.tilt << ", " << l.rotation;
    }
    std::vector<std::uint8_t> noScale = encodeScaleBlock(sent);
    // With this byte cleared, the block no longer carries its filled-in flag and is refused.
    noScale[48] = 0;
    EXPECT_FALSE(kyn::decodeScaleBlock(noScale, got));
    // A short block filled with ones is refused as a view reply.
    EXPECT_FALSE(kyn::decodeViewBlock(std::vector<std::uint8_t>(100, 1), 110106, got));
}

} // namespace
