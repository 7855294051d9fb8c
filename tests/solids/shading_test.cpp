/*
 * Checks how shading ramps are made and read. shadingRampForColor builds a five-stop document
 * gradient from a base colour and the light settings, names it by CMYK percent, and can keep it in
 * a swatch group, reuse it or rewrite it in place. shadeForRotation and shadedColor pick a stop by
 * the inclination of the light projection, and extrudedSurfaceGradient turns a curved wall into a
 * gradient of those shades. The fixture sets the factory light, an isometric top-right active face
 * and a light projection at tilt 20, turn -30. makeRamp stores each ramp in
 * gGlobals.shadingGradient, which faceLight reads, so a ramp must be made before faceLight is
 * used.
 */
#include "projection/face_projection.h"
#include "projection/projection_builders.h"
#include "shell/globals.h"
#include "shell/host_suites.h"
#include "solids/shading.h"
#include "solids/surface_gradient.h"
#include "tests/support/near.h"
#include "tests/support/plugin_host.h"

#include "host/document.h"
#include "host/sdk/gradient_suite.h"
#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/art_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using hdi::core::Angle;
using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtColor;
using host::sdk::ColorRecord;
using kyn::test::isNear;

// The plug-in started with one open document and the factory light settings.
class ShadingTest : public kyn::test::PluginHostTest {
protected:
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(start());
        app->newDocument("t");
        // A default-built LightSettings, copied into the globals the ramp builder reads.
        light({});
        const kyn::ProjectionRecord iso = kyn::projectionFromTiltTurnSpin(35.26439, 45.0, 0.0);
        gGlobals.activeFaceProjection =
            kyn::faceProjection(iso, kyn::FaceCode::ProjectTopRight, Angle(), iso);
        gGlobals.lightProjection = kyn::lightFaceProjection(
            iso, 20.0, -30.0, kyn::FaceCode::ProjectTopRight, Angle(), iso);
    }

    static void light(const kyn::LightSettings& l) {
        gGlobals.lightTilt = l.lightTilt;
        gGlobals.lightTurn = l.lightTurn;
        gGlobals.lightIntensity = l.lightIntensity;
        gGlobals.ambientIntensity = l.ambientIntensity;
        gGlobals.backLightIntensity = l.backLightIntensity;
    }

    // The ramp of base made current, as the Lighting panel's handlers make it.
    static std::uint64_t makeRamp(ArtColor base, bool keepAsSwatch, bool rebuild) {
        // Storing the id in the global is what lets faceLight and later document lookups find this
        // ramp.
        gGlobals.shadingGradient =
            kyn::shadingRampForColor(base, keepAsSwatch, rebuild, kyn::lightSettingsFromGlobals());
        return gGlobals.shadingGradient;
    }

    static kyn::FaceLight faceLight() {
        // Pairs the current light projection with the current ramp id; an id of 0 stands for no
        // ramp, and shadedColor then returns the base colour.
        return {gGlobals.lightProjection, gGlobals.shadingGradient};
    }

    // The lightness of each stop of a document gradient.
    std::vector<double> stopLightness(std::uint64_t gradient) const {
        std::vector<double> out;
        const host::Gradient g = *app->currentDocument()->gradient(gradient);
        for (const host::GradientStop& s : g.stops) {
            // Each stop's colour is converted to the kit's colour type so its Lab lightness can be
            // compared with the expected formulas.
            out.push_back(kyn::fromHostColor(host::toColorRecord(s.color)).channels().labL);
        }
        return out;
    }
};

TEST_F(ShadingTest, RampStopsFollowTheLightSettings) {
    struct Row {
        const char* name;
        kyn::LightSettings light;
        double (*highlight)(double l);
        double (*shade)(double l);
        double (*backlit)(double l);
    };
    // Each row gives the light settings and the expected lightness of three stops as functions of
    // the base lightness l; the braces give tilt, turn, intensity, ambient and back light.
    // Highlight is l + intensity·(1 − l), shade is ambient·l, and the dark stop is shade·0.75. The
    // backlit stop is dark + (1 − dark)·back light·0.5. The factory row matches intensity 0.9,
    // ambient 0.75 and back light 0.15.
    const Row rows[] = {
        {"factory",
         {},
         [](double l) { return 0.9 + 0.1 * l; },
         [](double l) { return 0.75 * l; },
         [](double l) { return 0.5625 * l + (1 - 0.5625 * l) * 0.15 * 0.5; }},
        {"full light",
         {20, -30, 1.0, 0.75, 0.15},
         [](double) { return 1.0; },
         [](double l) { return 0.75 * l; },
         [](double l) { return 0.5625 * l + (1 - 0.5625 * l) * 0.15 * 0.5; }},
        {"no light",
         {20, -30, 0.0, 0.75, 0.15},
         [](double l) { return l; },
         [](double l) { return 0.75 * l; },
         [](double l) { return 0.5625 * l + (1 - 0.5625 * l) * 0.15 * 0.5; }},
        {"no ambient",
         {20, -30, 0.9, 0.0, 0.4},
         [](double l) { return 0.9 + 0.1 * l; },
         [](double) { return 0.0; },
         [](double) { return 0.4 * 0.5; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh document per row keeps each row's gradient apart from those made by earlier
        // rows.
        app->newDocument(row.name);
        light(row.light);
        // A gray base keeps every shade gray, so lightness reads back exactly.
        const ArtColor base = ArtColor::fromGray(0.4);
        const double l = base.channels().labL;
        const std::uint64_t g = makeRamp(base, false, false);
        ASSERT_NE(g, 0u);
        const host::Gradient ramp = *app->currentDocument()->gradient(g);
        ASSERT_EQ(ramp.stops.size(), 5u);
        // Stop 0 is the highlight, stop 1 holds the base lightness unchanged, stop 2 the shade at
        // the midpoint, stop 3 the dark stop, and stop 4 the backlit end. With l = 0.5 and the
        // factory light the stops read 0.95, 0.5, 0.375, 0.28125 and about 0.335.
        const double positions[] = {0, 31.4485, 50, 75, 100};
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(ramp.stops[i].rampPosition, positions[i]);
            EXPECT_EQ(ramp.stops[i].color.kind, host::ColorKind::Gray);
        }
        const std::vector<double> got = stopLightness(g);
        const double dark = row.shade(l) * 0.75;
        EXPECT_TRUE(isNear(got[0], row.highlight(l), 1e-6));
        EXPECT_TRUE(isNear(got[1], l, 1e-6));
        EXPECT_TRUE(isNear(got[2], row.shade(l), 1e-6));
        EXPECT_TRUE(isNear(got[3], dark, 1e-6));
        EXPECT_TRUE(isNear(got[4], row.backlit(l), 1e-6));
    }
}

TEST_F(ShadingTest, RampsAreNamedKeptAndReusedByCmykPercent) {
    const ArtColor red = ArtColor::fromCmyk(0, 1, 1, 0);
    // Names round each CMYK channel to a whole percent, so 0.4% cyan with 99.6% magenta names the
    // same ramp as pure red.
    EXPECT_EQ(kyn::rampName(red), "C0-M100-Y100-K0 ramp");
    EXPECT_EQ(kyn::rampName(ArtColor::fromCmyk(0.004, 0.996, 1, 0)), "C0-M100-Y100-K0 ramp");
    const std::uint64_t first = makeRamp(red, true, false);
    const std::uint64_t again = makeRamp(ArtColor::fromCmyk(0.004, 1, 1, 0), true, false);
    // Kept ramps are found again by that name, so a near-identical base returns the first gradient
    // and the swatch group still holds one swatch.
    EXPECT_EQ(first, again);
    const host::Document* doc = app->currentDocument();
    ASSERT_EQ(doc->swatchGroupCount(), 1u);
    EXPECT_EQ(doc->swatchGroup(0)->name, "Kyn Gradients");
    ASSERT_EQ(doc->swatchGroup(0)->swatches.size(), 1u);
    EXPECT_EQ(doc->swatchGroup(0)->swatches[0].name, "C0-M100-Y100-K0 ramp");

    // An RGB base gives RGB stops.
    const std::uint64_t rgb = makeRamp(ArtColor::fromRgb(0.2, 0.5, 0.9), false, false);
    const host::Gradient rgbRamp = *doc->gradient(rgb);
    for (const host::GradientStop& s : rgbRamp.stops) {
        EXPECT_EQ(s.color.kind, host::ColorKind::Rgb);
    }
}

TEST_F(ShadingTest, RebuildingRewritesTheRampThatArtAlreadyUses) {
    const ArtColor base = ArtColor::fromRgb(0.2, 0.5, 0.9);
    const std::uint64_t g = makeRamp(base, true, false);
    const std::size_t gradients = app->currentDocument()->gradientCount();
    const std::vector<double> before = stopLightness(g);
    // Raising the intensity to 1.0 changes only the highlight, so after a rebuild stop 0 reads
    // exactly 1 where before it did not.
    gGlobals.lightIntensity = 1.0;
    // A rebuild writes new stops into the same gradient id instead of adding one, so art already
    // filled with it follows and the gradient count stays the same.
    EXPECT_EQ(makeRamp(base, true, true), g);
    const std::vector<double> after = stopLightness(g);
    EXPECT_TRUE(isNear(after[0], 1.0, 1e-9));
    EXPECT_FALSE(isNear(before[0], 1.0, 1e-3));
    EXPECT_EQ(app->currentDocument()->gradientCount(), gradients);
}

TEST_F(ShadingTest, FacesTakeTheRampAtTheirInclination) {
    const ArtColor base = ArtColor::fromGray(0.4);
    // Without a ramp there is nothing to read: the base colour stands.
    EXPECT_EQ(kyn::shadedColor(base, {gGlobals.lightProjection, 0}, 0, 0, 0), base);
    const std::uint64_t g = makeRamp(base, false, false);
    const host::Gradient ramp = *app->currentDocument()->gradient(g);
    struct Row {
        double turn;
        double inclination;
        std::size_t stop;
    };
    // Tilt 0 and these turns give light projections of inclination 90, 0 and -90.
    for (const Row& row : {Row{90, 90, 0}, Row{0, 0, 2}, Row{-90, -90, 4}}) {
        SCOPED_TRACE(row.inclination);
        gGlobals.lightProjection = kyn::projectionFromTiltTurnSpin(0.0, row.turn, 0.0);
        // With the other arguments at zero only the light projection decides. Inclination 90 lands
        // on the highlight stop 0, 0 on the midpoint stop 2, and -90 on the backlit stop 4, in
        // both position and colour.
        const kyn::FaceShade shade = kyn::shadeForRotation(faceLight(), 0, 0, 0);
        EXPECT_TRUE(isNear(shade.inclination, row.inclination, 1e-9));
        EXPECT_TRUE(isNear(shade.rampPosition, ramp.stops[row.stop].rampPosition, 1e-9));
        EXPECT_EQ(host::fromColorRecord(shade.color), ramp.stops[row.stop].color);
    }
    // A pattern keeps its pattern; a gradient fill is the ramp itself.
    const ArtColor pattern = ArtColor::fromPattern(7);
    EXPECT_EQ(kyn::shadedColor(pattern, faceLight(), 0, 0, 0), pattern);
    hdi::core::GradientStyle style;
    style.gradient = g;
    // A base that is already a gradient fill is taken as the ramp itself: its own id comes back
    // and no swatch group is created.
    EXPECT_EQ(makeRamp(ArtColor::fromGradient(style), true, false), g);
    EXPECT_EQ(app->currentDocument()->swatchGroupCount(), 0u);
    // A ramp that is gone leaves the base colour.
    app->currentDocument()->deleteGradient(g);
    EXPECT_EQ(kyn::shadedColor(base, faceLight(), 0, 0, 0), base);
    // Another document has no use for this ramp: it comes to the front with a ramp of its own
    // current fill.
    app->newDocument("other");
    // After the switch the stored id is refreshed, so the new document holds a gradient under
    // gGlobals.shadingGradient named as the ramp of white.
    const std::optional<host::Gradient> own =
        app->currentDocument()->gradient(gGlobals.shadingGradient);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->name, kyn::rampName(ArtColor::white()));
}

TEST_F(ShadingTest, ASurfaceGradientFollowsTheLightAlongACurve) {
    // A kept ramp is made first so faceLight has stops to sample. The gradient count is taken
    // after it, so only the surface gradient is counted below.
    makeRamp(ArtColor::fromRgb(0.2, 0.5, 0.9), true, false);
    const std::size_t gradients = app->currentDocument()->gradientCount();

    // A quarter circle seen from its side: the wall turns from facing one way to another.
    Art quarter = hdi::core::newArcArt({100, 100}, {160, 100}, {100, 40});
    const ColorRecord result =
        kyn::extrudedSurfaceGradient(quarter, gGlobals.activeFaceProjection, faceLight());
    ASSERT_EQ(result.kind, host::sdk::kGradientColor);
    const host::Gradient g = *app->currentDocument()->gradient(result.gradient.gradient);
    EXPECT_EQ(g.name, "extruded gradient");
    ASSERT_GE(g.stops.size(), 3u);
    EXPECT_LE(g.stops.size(), 12u) << "thinning keeps only turning points and ramp stops";
    EXPECT_EQ(g.stops.front().rampPosition, 0.0);
    EXPECT_EQ(g.stops.back().rampPosition, 100.0);
    EXPECT_EQ(g.stops.front().color, g.stops.back().color);
    for (std::size_t i = 1; i < g.stops.size(); ++i) {
        EXPECT_LE(g.stops[i - 1].rampPosition, g.stops[i].rampPosition);
    }
    EXPECT_EQ(result.gradient.length, 60.0);
    // Exactly one gradient is added for the curved wall.
    EXPECT_EQ(app->currentDocument()->gradientCount(), gradients + 1);

    // A straight wall is one flat shade, a wall without height too; neither leaves a gradient.
    for (const auto& [from, to] : {std::pair{ArtboardPoint{0, 0}, ArtboardPoint{30, 40}},
                                   {ArtboardPoint{0, 10}, ArtboardPoint{50, 10}}}) {
        Art line = hdi::core::newLineArtObject(from, to);
        const ColorRecord flat =
            kyn::extrudedSurfaceGradient(line, gGlobals.activeFaceProjection, faceLight());
        EXPECT_EQ(flat.kind, host::sdk::kThreeColor);
        for (double v : flat.values) {
            EXPECT_TRUE(std::isfinite(v));
        }
    }
    EXPECT_EQ(app->currentDocument()->gradientCount(), gradients + 1);
    // Art that is not a path is light gray.
    const Art group = Art::Art_new(hdi::core::ArtType::Group, hdi::core::PaintOrder::InsideOnTop);
    EXPECT_EQ(kyn::fromHostColor(
                  kyn::extrudedSurfaceGradient(group, gGlobals.activeFaceProjection, faceLight())),
              ArtColor::lightGray());
}

} // namespace
