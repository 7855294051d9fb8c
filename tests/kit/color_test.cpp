/*
 * Checks ArtColor conversions between its kinds: RGB, CMYK, gray ink, Lab, spot forms, and the
 * value-less none, pattern and gradient kinds. It also checks the plain Color type. Builders clamp
 * their inputs, and channels() reports a colour in every model at once: red, green, blue, cyan,
 * magenta, yellow, black, gray and Lab, with L scaled to 0..1 and a and b to -1..1. asRGB, asGray,
 * asSpot and lighten return new colours, and equality compares kind and values.
 */
#include "tests/support/near.h"

#include "kit/color.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using hdi::core::ArtColor;
using hdi::core::ColorChannels;
using hdi::core::ColorType;
using hdi::core::GradientStyle;
using kyn::test::isNear;

// The default Color is opaque black (0,0,0,1). Equality has no tolerance, so an alpha 1e-6 short
// or a red of 1e-12 already counts as different.
TEST(ColorTest, AnnotationColorEqualityIsExact) {
    const hdi::core::Color opaqueBlack{0.0, 0.0, 0.0, 1.0};
    EXPECT_EQ(hdi::core::Color{}, opaqueBlack);
    EXPECT_NE((hdi::core::Color{0.0, 0.0, 0.0, 0.999999}), opaqueBlack);
    EXPECT_NE((hdi::core::Color{1e-12, 0.0, 0.0, 1.0}), opaqueBlack);
}

// Reference CIE L*a*b* (D65) values of sRGB colours, in L*, a*, b* units.
TEST(ArtColorTest, RgbToLabMatchesReferenceValues) {
    struct Row {
        const char* name;
        double r, g, b;
        double l, a, bb;
    };
    // channels() stores L* divided by 100 and a*, b* divided by 128, so red's a* of 80.09 appears
    // as about 0.626. Mid gray 0.5 giving L* 53.39 rather than 50 shows the input goes through the
    // sRGB transfer curve first.
    const Row rows[] = {
        {"white", 1, 1, 1, 100, 0, 0},
        {"black", 0, 0, 0, 0, 0, 0},
        {"red", 1, 0, 0, 53.2408, 80.0925, 67.2032},
        {"green", 0, 1, 0, 87.7347, -86.1827, 83.1793},
        {"blue", 0, 0, 1, 32.2970, 79.1875, -107.8602},
        {"mid gray", 0.5, 0.5, 0.5, 53.3890, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ColorChannels ch = ArtColor::fromRgb(row.r, row.g, row.b).channels();
        EXPECT_TRUE(isNear(ch.labL * 100.0, row.l, 0.01));
        EXPECT_TRUE(isNear(ch.labA * 128.0, row.a, 0.01));
        EXPECT_TRUE(isNear(ch.labB * 128.0, row.bb, 0.01));
        EXPECT_GE(ch.labA, -1.0);
        EXPECT_LE(ch.labA, 1.0);
        EXPECT_GE(ch.labB, -1.0);
        EXPECT_LE(ch.labB, 1.0);
    }
}

TEST(ArtColorTest, LabRoundTripsThroughRgb) {
    // 0.02 lies on the linear low part of the sRGB curve and the other levels on the power part.
    // Together with 0 and 1, the 216 grid colours cover both branches and the extremes.
    const double levels[] = {0.0, 0.02, 0.2, 0.5, 0.77, 1.0};
    for (double r : levels) {
        for (double g : levels) {
            for (double b : levels) {
                SCOPED_TRACE(::testing::Message() << r << ", " << g << ", " << b);
                const ColorChannels lab = ArtColor::fromRgb(r, g, b).channels();
                const ColorChannels back =
                    ArtColor::fromLab(lab.labL, lab.labA, lab.labB).channels();
                EXPECT_TRUE(isNear(back.red, r, 1e-9));
                EXPECT_TRUE(isNear(back.green, g, 1e-9));
                EXPECT_TRUE(isNear(back.blue, b, 1e-9));
                // A Lab colour reports its own Lab values unchanged.
                const ColorChannels again =
                    ArtColor::fromLab(lab.labL, lab.labA, lab.labB).channels();
                EXPECT_EQ(again.labL, lab.labL);
            }
        }
    }
}

TEST(ArtColorTest, LabOutsideSrgbIsClampedIntoRange) {
    // L 0.5 with a at +1 and b at -1 (a* 128, b* -128) is outside sRGB, so every derived RGB and
    // CMYK channel must come back clamped into 0..1.
    const ColorChannels ch = ArtColor::fromLab(0.5, 1.0, -1.0).channels();
    for (double v : {ch.red, ch.green, ch.blue, ch.cyan, ch.magenta, ch.yellow, ch.black}) {
        EXPECT_GE(v, 0.0);
        EXPECT_LE(v, 1.0);
    }
}

TEST(ArtColorTest, CmykAndRgbConvertSimply) {
    struct Row {
        const char* name;
        ArtColor color;
        double r, g, b;
        double c, m, y, k;
    };
    // CMYK to RGB multiplies out the black: 0.5,0,0.25,0.2 gives red = (1-0.5)(1-0.2) = 0.4. RGB
    // to CMYK takes black as 1 minus the largest channel: for 0.2,0.6,0.6 black is 0.4 and cyan is
    // (1-0.2-0.4)/0.6 = 2/3. Pure black keeps c, m and y at 0.
    const Row rows[] = {
        {"cmyk red", ArtColor::fromCmyk(0, 1, 1, 0), 1, 0, 0, 0, 1, 1, 0},
        {"rgb red", ArtColor::fromRgb(1, 0, 0), 1, 0, 0, 0, 1, 1, 0},
        {"cmyk with black", ArtColor::fromCmyk(0.5, 0, 0.25, 0.2), 0.4, 0.8, 0.6, 0.5, 0, 0.25,
         0.2},
        {"rgb dark teal", ArtColor::fromRgb(0.2, 0.6, 0.6), 0.2, 0.6, 0.6, 2.0 / 3.0, 0, 0, 0.4},
        {"rgb black", ArtColor::fromRgb(0, 0, 0), 0, 0, 0, 0, 0, 0, 1},
        {"rgb white", ArtColor::fromRgb(1, 1, 1), 1, 1, 1, 0, 0, 0, 0},
        {"gray ink", ArtColor::fromGray(0.25), 0.75, 0.75, 0.75, 0, 0, 0, 0.25},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ColorChannels ch = row.color.channels();
        EXPECT_TRUE(isNear(ch.red, row.r, 1e-12));
        EXPECT_TRUE(isNear(ch.green, row.g, 1e-12));
        EXPECT_TRUE(isNear(ch.blue, row.b, 1e-12));
        EXPECT_TRUE(isNear(ch.cyan, row.c, 1e-12));
        EXPECT_TRUE(isNear(ch.magenta, row.m, 1e-12));
        EXPECT_TRUE(isNear(ch.yellow, row.y, 1e-12));
        EXPECT_TRUE(isNear(ch.black, row.k, 1e-12));
    }
}

// Gray is ink coverage, not brightness: black reads gray 1 and red 0, while white RGB reads gray
// 0.
TEST(ArtColorTest, GrayIsInk) {
    EXPECT_EQ(ArtColor::black().channels().gray, 1.0);
    EXPECT_EQ(ArtColor::black().channels().red, 0.0);
    EXPECT_EQ(ArtColor::white().channels().red, 1.0);
    EXPECT_EQ(ArtColor::lightGray(), ArtColor::fromGray(0.25));
    EXPECT_TRUE(isNear(ArtColor::fromRgb(0, 0, 0).channels().gray, 1.0, 1e-12));
    EXPECT_TRUE(isNear(ArtColor::fromRgb(1, 1, 1).channels().gray, 0.0, 1e-12));
    // Gray ink reaches Lab and comes back.
    for (double g : {0.0, 0.25, 0.5, 0.9, 1.0}) {
        SCOPED_TRACE(g);
        // Gray ink lands on the neutral axis, so a and b stay within 1e-6 of zero. asGray then
        // recovers the ink amount from Lab within the same tolerance.
        const ColorChannels lab = ArtColor::fromGray(g).channels();
        EXPECT_TRUE(isNear(lab.labA, 0.0, 1e-6));
        EXPECT_TRUE(isNear(lab.labB, 0.0, 1e-6));
        const ArtColor back = ArtColor::fromLab(lab.labL, lab.labA, lab.labB).asGray();
        EXPECT_EQ(back.colorType(), ColorType::Gray);
        EXPECT_TRUE(isNear(back.channels().gray, g, 1e-6));
    }
}

TEST(ArtColorTest, ConversionsKeepKindsWithoutValues) {
    GradientStyle style;
    style.gradient = 42;
    style.length = 100.0;
    // These kinds carry no colour values, so conversions and lighten return them unchanged and
    // channels() is all defaults. The pattern number and gradient style still count for equality.
    const ArtColor kinds[] = {ArtColor::none(), ArtColor::fromPattern(7),
                              ArtColor::fromGradient(style)};
    for (const ArtColor& c : kinds) {
        SCOPED_TRACE(static_cast<int>(c.colorType()));
        EXPECT_EQ(c.asRGB(), c);
        EXPECT_EQ(c.asGray(), c);
        EXPECT_EQ(c.lighten(0.5), c);
        EXPECT_EQ(c.channels(), ColorChannels{});
    }
    EXPECT_EQ(ArtColor::fromGradient(style).gradient().gradient, 42u);
    EXPECT_NE(ArtColor::fromPattern(7), ArtColor::fromPattern(8));
}

TEST(ArtColorTest, AsRgbAndAsGrayOfLabShades) {
    const ArtColor lab = ArtColor::fromLab(0.45, 0.1, -0.3);
    const ArtColor rgb = lab.asRGB();
    EXPECT_EQ(rgb.colorType(), ColorType::Rgb);
    const ColorChannels back = rgb.channels();
    EXPECT_TRUE(isNear(back.labL, 0.45, 1e-9));
    EXPECT_TRUE(isNear(back.labA, 0.1, 1e-9));
    EXPECT_TRUE(isNear(back.labB, -0.3, 1e-9));
    EXPECT_EQ(lab.asGray().colorType(), ColorType::Gray);
    // A spot colour converts like its process twin.
    EXPECT_EQ(ArtColor::fromCmyk(0, 1, 1, 0).asSpot().colorType(), ColorType::SpotCmyk);
    EXPECT_EQ(ArtColor::fromCmyk(0, 1, 1, 0).asSpot().asRGB(), ArtColor::fromRgb(1, 0, 0));
    // Gray ink has no spot form, so asSpot returns it unchanged.
    EXPECT_EQ(ArtColor::fromGray(0.3).asSpot(), ArtColor::fromGray(0.3));
}

TEST(ArtColorTest, Lighten) {
    struct Row {
        const char* name;
        ArtColor in;
        double f;
        ArtColor out;
    };
    // lighten clamps f at 1. RGB channels move toward 1 as c + (1-c)f, so blue by 0.5 becomes
    // 0.5,0.5,1. Ink values become v(1-f), so black 1 by 0.25 becomes 0.75. Lab moves L toward 1
    // and a, b toward 0. A spot colour stays a spot.
    const Row rows[] = {
        {"blue by half", ArtColor::fromRgb(0, 0, 1), 0.5, ArtColor::fromRgb(0.5, 0.5, 1)},
        {"nothing", ArtColor::fromRgb(0.2, 0.3, 0.4), 0.0, ArtColor::fromRgb(0.2, 0.3, 0.4)},
        {"to white", ArtColor::fromRgb(0.2, 0.3, 0.4), 1.0, ArtColor::fromRgb(1, 1, 1)},
        {"factor clamped", ArtColor::fromRgb(0.2, 0.3, 0.4), 7.0, ArtColor::fromRgb(1, 1, 1)},
        {"gray ink", ArtColor::black(), 0.25, ArtColor::fromGray(0.75)},
        {"cmyk ink", ArtColor::fromCmyk(1, 0.5, 0, 1), 0.5, ArtColor::fromCmyk(0.5, 0.25, 0, 0.5)},
        {"lab", ArtColor::fromLab(0.5, 0.5, -0.5), 0.5, ArtColor::fromLab(0.75, 0.25, -0.25)},
        {"spot keeps kind", ArtColor::fromRgb(0, 0, 1).asSpot(), 0.5,
         ArtColor::fromRgb(0.5, 0.5, 1).asSpot()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.in.lighten(row.f), row.out);
    }
    // Lightening never darkens: Lab lightness does not drop.
    const ArtColor blue = ArtColor::fromRgb(0, 0, 1);
    EXPECT_GT(blue.lighten(0.5).channels().labL, blue.channels().labL);
}

TEST(ArtColorTest, BuildersClampOutOfRangeValues) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    // Each input is clamped into its range and NaN becomes 0. Gray 1.5 becomes full ink, which
    // equals black(), and Lab clamps L to 0..1 and a, b to -1..1.
    EXPECT_EQ(ArtColor::fromRgb(-1, 2, kNaN), ArtColor::fromRgb(0, 1, 0));
    EXPECT_EQ(ArtColor::fromGray(1.5), ArtColor::black());
    EXPECT_EQ(ArtColor::fromLab(2, -3, 3), ArtColor::fromLab(1, -1, 1));
    EXPECT_EQ(ArtColor::fromCmyk(kNaN, -0.5, 1.5, 0), ArtColor::fromCmyk(0, 0, 1, 0));
}

TEST(ArtColorTest, EqualityIsByKindAndValue) {
    EXPECT_EQ(ArtColor::fromRgb(0.1, 0.2, 0.3), ArtColor::fromRgb(0.1, 0.2, 0.3));
    EXPECT_NE(ArtColor::fromRgb(1, 0, 0), ArtColor::fromCmyk(0, 1, 1, 0));
    // The spot form is a distinct kind, so it does not equal its process twin even with identical
    // values.
    EXPECT_NE(ArtColor::fromRgb(1, 0, 0), ArtColor::fromRgb(1, 0, 0).asSpot());
    EXPECT_NE(ArtColor::white(), ArtColor::none());
    GradientStyle a;
    GradientStyle b;
    b.highlightLength = 3.0;
    // Styles differing only in highlightLength give unequal colours, so gradient equality looks at
    // that field.
    EXPECT_NE(ArtColor::fromGradient(a), ArtColor::fromGradient(b));
}

} // namespace

namespace {

// Each row sends a colour through one model and back through another, then compares nine reported
// channels within 1e-9. through and back are plain function pointers, which the capture-less
// lambdas below convert to.
TEST(ArtColorTest, ConversionsRoundTripWithinOneBillionth) {
    struct Row {
        const char* name;
        ArtColor color;
        ArtColor (*through)(const ArtColor&);
        ArtColor (*back)(const ArtColor&);
    };
    const auto viaRgb = [](const ArtColor& c) { return c.asRGB(); };
    const auto viaGray = [](const ArtColor& c) { return c.asGray(); };
    // toLab and toCmyk rebuild from channels(), so they show that the reported Lab or CMYK numbers
    // are enough to reconstruct the colour.
    const auto toLab = [](const ArtColor& c) {
        const ColorChannels ch = c.channels();
        return ArtColor::fromLab(ch.labL, ch.labA, ch.labB);
    };
    const auto toCmyk = [](const ArtColor& c) {
        const ColorChannels ch = c.channels();
        return ArtColor::fromCmyk(ch.cyan, ch.magenta, ch.yellow, ch.black);
    };
    const Row rows[] = {
        {"rgb through lab", ArtColor::fromRgb(0.8, 0.3, 0.2), toLab, viaRgb},
        {"rgb blue through lab", ArtColor::fromRgb(0.1, 0.2, 0.9), toLab, viaRgb},
        {"lab through rgb", ArtColor::fromLab(0.5, 0.1, -0.2), viaRgb, toLab},
        {"lab pale through rgb", ArtColor::fromLab(0.9, -0.05, 0.05), viaRgb, toLab},
        {"cmyk through rgb", ArtColor::fromCmyk(0, 0.5, 0.75, 0.2), viaRgb, toCmyk},
        {"rgb through cmyk", ArtColor::fromRgb(0.3, 0.6, 0.9), toCmyk, viaRgb},
        {"gray through rgb", ArtColor::fromGray(0.35), viaRgb, viaGray},
        {"gray through lab", ArtColor::fromGray(0.7), toLab, viaGray},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ColorChannels want = row.color.channels();
        const ColorChannels got = row.back(row.through(row.color)).channels();
        for (const auto& [a, b] : {std::pair{got.red, want.red},
                                   {got.green, want.green},
                                   {got.blue, want.blue},
                                   {got.gray, want.gray},
                                   {got.labL, want.labL},
                                   {got.labA, want.labA},
                                   {got.labB, want.labB},
                                   {got.cyan, want.cyan},
                                   {got.black, want.black}}) {
            EXPECT_TRUE(isNear(a, b, 1e-9));
        }
    }
}

} // namespace
