#include "shell/cadtools_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// The three reply blocks encoded and read back, and each way a reply is refused.
TEST(CadToolsBlocks, ReadWhatWasWrittenAndRefuseTheRest) {
    const kyn::CadToolsVersion version =
        kyn::decodeVersionBlock(kyn::encodeVersionBlock(true, 11, 1, 2));
    EXPECT_TRUE(version.canExport);
    EXPECT_EQ(version.number, 110102);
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
    ASSERT_TRUE(kyn::decodeScaleBlock(kyn::encodeScaleBlock(sent), got));
    EXPECT_EQ(got.scaleName, sent.scaleName);
    EXPECT_EQ(got.cadScaleFactor, sent.cadScaleFactor);
    EXPECT_EQ(got.scaleSeparator, "=");
    EXPECT_EQ(got.scaleUnit2, "ft");
    // Version 11.1.5 sends no scalers: they stay as they were.
    ASSERT_TRUE(kyn::decodeViewBlock(kyn::encodeViewBlock(sent), 110105, got));
    EXPECT_EQ(got.viewName, "Dimetric");
    EXPECT_EQ(got.viewTilt, 20.0);
    EXPECT_EQ(got.viewScaler1, 0.8165);
    ASSERT_TRUE(kyn::decodeViewBlock(kyn::encodeViewBlock(sent), 110106, got));
    EXPECT_EQ(got.viewScaler1, 0.5);

    // An unterminated name is read up to the next field only.
    std::vector<std::uint8_t> view = kyn::encodeViewBlock(sent);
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
    for (const Refused& r : {Refused{"zero factor", 0.0, 1.0}, Refused{"negative", -2.0, 1.0},
                             Refused{"nan factor", nan, 1.0}, Refused{"inf factor", inf, 1.0}}) {
        kyn::CadToolsSettings bad = sent;
        bad.cadScaleFactor = r.factor;
        kyn::CadToolsSettings kept;
        EXPECT_FALSE(kyn::decodeScaleBlock(kyn::encodeScaleBlock(bad), kept)) << r.what;
        EXPECT_EQ(kept.cadScaleFactor, 1.0) << r.what;
    }
    for (const double tilt : {nan, inf}) {
        kyn::CadToolsSettings bad = sent;
        bad.viewTilt = tilt;
        kyn::CadToolsSettings kept;
        EXPECT_FALSE(kyn::decodeViewBlock(kyn::encodeViewBlock(bad), 110106, kept));
        EXPECT_EQ(kept.viewTilt, 35.26439);
    }
    // A view is taken within the limits the Projection panel holds typed values to: tilt
    // -89..89, turn (90 - rotation) 0..90.
    struct Limit {
        double tilt;
        double rotation;
        bool taken;
    };
    for (const Limit l :
         {Limit{89.0, 0.0, true}, Limit{-89.0, 90.0, true}, Limit{89.5, 45.0, false},
          Limit{-90.0, 45.0, false}, Limit{1e308, 45.0, false}, Limit{20.0, 90.5, false},
          Limit{20.0, -1.0, false}, Limit{20.0, 1e308, false}}) {
        kyn::CadToolsSettings edge = sent;
        edge.viewTilt = l.tilt;
        edge.viewRotation = l.rotation;
        kyn::CadToolsSettings kept;
        EXPECT_EQ(kyn::decodeViewBlock(kyn::encodeViewBlock(edge), 110106, kept), l.taken)
            << l.tilt << ", " << l.rotation;
        EXPECT_EQ(kept.viewTilt, l.taken ? l.tilt : 35.26439) << l.tilt << ", " << l.rotation;
    }
    std::vector<std::uint8_t> noScale = kyn::encodeScaleBlock(sent);
    noScale[48] = 0;
    EXPECT_FALSE(kyn::decodeScaleBlock(noScale, got));
    EXPECT_FALSE(kyn::decodeViewBlock(std::vector<std::uint8_t>(100, 1), 110106, got));
}

} // namespace
