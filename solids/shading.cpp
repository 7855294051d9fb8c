/*
 * Builds shading ramps and reads face shades from them. A ramp is a five-stop linear host gradient
 * named by the base colour's rounded CMYK values. Its stop colours come from the base's Lab
 * lightness and the light settings. A ramp is found by name, rebuilt in place or made anew, and
 * can be kept as a swatch in the ramp swatch group. A face's shade comes from turning the light
 * projection like the face and reading the ramp at the position its inclination gives. Each step
 * falls back to an empty record, light gray or the base colour when the host suite it needs is
 * null.
 */
#include "solids/shading.h"

#include "projection/numeric_entry.h"
#include "projection/projection_rotation.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "shell/host_suites.h"

#include "host/sdk/gradient_suite.h"
#include "host/sdk/swatch_group_suite.h"
#include "host/sdk/swatch_list_suite.h"
#include "kit/current_document.h"
#include "kit/host_app.h"

#include <cmath>
#include <optional>

namespace kyn {

namespace {

using hdi::core::ArtColor;
using hdi::core::ColorType;
using host::sdk::ColorRecord;
using host::sdk::GradientStopRecord;

constexpr int kSwatchGroupKind = 3;
constexpr int kLinearGradient = 0;
constexpr std::size_t kRampStopCount = 5;
constexpr int kAxisX = 1;
constexpr int kAxisY = 2;
constexpr int kAxisZ = 3;

bool cmykDocument() {
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    // Without a document this is false, so colours are then written and read as RGB.
    return doc != nullptr && doc->colorModel() == hdi::core::kColorModelCmyk;
}

bool isPatternOrGradient(const ArtColor& c) {
    return c.colorType() == ColorType::Pattern || c.colorType() == ColorType::Gradient;
}

// A shade of lightness l with the base's a and b, in the base's own family: RGB bases give RGB
// shades, gray bases gray ones, every other base Lab (written in the document's model).
ArtColor shadeColor(const ArtColor& base, double l, double a, double b) {
    const ArtColor lab = ArtColor::fromLab(l, a, b);
    switch (base.colorType()) {
    case ColorType::Rgb:
    case ColorType::SpotRgb:
        return lab.asRGB();
    case ColorType::Gray:
        return lab.asGray();
    default:
        return lab;
    }
}

// The index of the swatch group of that name, made when asked and missing.
std::optional<std::size_t> findSwatchGroup(std::string_view name, bool create) {
    // No swatch list suite means no group, even when creation was asked for.
    if (sSwatchList == nullptr) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < sSwatchList->groupCount(); ++i) {
        if (sSwatchList->groupName(i) == name) {
            return i;
        }
    }
    std::size_t group = 0;
    if (!create || !sSwatchList->newGroup(kSwatchGroupKind, group)) {
        return std::nullopt;
    }
    sSwatchList->setGroupName(group, name);
    return group;
}

ColorRecord rampPaint(host::sdk::GradientHandle gradient) {
    ColorRecord paint;
    paint.kind = host::sdk::kGradientColor;
    paint.gradient.gradient = gradient;
    paint.gradient.length = 100.0;
    return paint;
}

} // namespace

LightSettings lightSettingsFromGlobals() {
    return {gGlobals.lightTilt, gGlobals.lightTurn, gGlobals.lightIntensity,
            gGlobals.ambientIntensity, gGlobals.backLightIntensity};
}

// With l 0.6, intensity 0.9, ambient 0.75 and back light 0.15, the highlight is 1 - 0.1 × 0.4 =
// 0.96, the shade 0.45 and the dark 0.3375. The backlit stop is 0.3375 + 0.6625 × 0.075 ≈ 0.387,
// so the stops darken and then lift slightly at the back.
RampLightness rampLightness(double l, const LightSettings& light) noexcept {
    const double highlight =
        light.lightIntensity == 1.0 ? 1.0 : 1.0 - (1.0 - light.lightIntensity) * (1.0 - l);
    const double dark = l * light.ambientIntensity * 0.75;
    return {highlight, l, l * light.ambientIntensity, dark,
            dark + (1.0 - dark) * light.backLightIntensity * 0.5};
}

std::array<ArtColor, 5> rampStopColors(const ArtColor& base, const LightSettings& light) {
    const hdi::core::ColorChannels ch = base.channels();
    const RampLightness l = rampLightness(ch.labL, light);
    // Shades keep the base's Lab a and b and change only L, so they share the base's hue.
    const auto shade = [&](double lightness) {
        return shadeColor(base, lightness, ch.labA, ch.labB);
    };
    return {light.lightIntensity == 1.0 ? ArtColor::white() : shade(l.highlight), base,
            shade(l.shade), shade(l.dark), shade(l.backlit)};
}

std::string rampName(const ArtColor& color) {
    const hdi::core::ColorChannels ch = color.channels();
    // Channels are rounded to whole percent, so colours whose CMYK values round alike get one name
    // and share the ramp found by it.
    const auto percent = [](double v) { return formatNumber(std::round(v * 100.0), 0); };
    return "C" + percent(ch.cyan) + "-M" + percent(ch.magenta) + "-Y" + percent(ch.yellow) + "-K" +
           percent(ch.black) + " ramp";
}

ColorRecord toHostColor(ArtColor color) {
    if (isPatternOrGradient(color)) {
        color = ArtColor::lightGray();
    }
    const hdi::core::ColorChannels ch = color.channels();
    ColorRecord r;
    if (color.colorType() == ColorType::Gray) {
        r.kind = host::sdk::kGrayColor;
        r.values = {ch.gray, 0.0, 0.0, 0.0};
    } else if (cmykDocument()) {
        r.kind = host::sdk::kFourColor;
        r.values = {ch.cyan, ch.magenta, ch.yellow, ch.black};
    } else {
        r.kind = host::sdk::kThreeColor;
        r.values = {ch.red, ch.green, ch.blue, 0.0};
    }
    return r;
}

ArtColor fromHostColor(const ColorRecord& record) {
    const auto& v = record.values;
    switch (record.kind) {
    case host::sdk::kPatternColor:
    case host::sdk::kGradientColor:
        return ArtColor::lightGray();
    case host::sdk::kGrayColor:
        return ArtColor::fromGray(v[0]);
    default:
        // Three- and four-colour records alike are read by the document's model, not by their
        // kind.
        return cmykDocument() ? ArtColor::fromCmyk(v[0], v[1], v[2], v[3])
                              : ArtColor::fromRgb(v[0], v[1], v[2]);
    }
}

ColorRecord buildShadingRamp(ArtColor base, const std::string& name, bool rebuild,
                             const LightSettings& light) {
    if (sGradient == nullptr) {
        return {};
    }
    host::sdk::GradientHandle gradient = sGradient->findGradient(name);
    if (gradient != 0 && !rebuild) {
        return rampPaint(gradient);
    }
    // Rebuilding rewrites the ramp's stops in place, so art already filled with it follows.
    const bool inPlace = gradient != 0 && sGradient->stopCount(gradient) == kRampStopCount;
    if (gradient != 0 && !inPlace) {
        sGradient->deleteGradient(gradient);
        gradient = 0;
    }
    if (gradient == 0) {
        gradient = sGradient->newGradient();
        if (gradient == 0) {
            return {};
        }
        sGradient->setGradientName(gradient, name);
        sGradient->setGradientType(gradient, kLinearGradient);
    }

    const std::array<ArtColor, kRampStopCount> colors = rampStopColors(base, light);
    const ColorRecord highlight = toHostColor(colors[0]);
    const ColorRecord baseRecord = toHostColor(colors[1]);
    const ColorRecord backlit = toHostColor(colors[4]);

    GradientStopRecord stop;
    // Each stop is read before it is set, so its other fields such as the midpoint survive; only
    // position and colour change.
    if (inPlace) {
        const std::array<std::pair<double, ColorRecord>, kRampStopCount> stops{{
            {kHighlightRamp, highlight},
            {kBaseRamp, baseRecord},
            {kShadeRamp, toHostColor(colors[2])},
            {kDarkRamp, toHostColor(colors[3])},
            {kBacklitRamp, backlit},
        }};
        for (std::size_t i = 0; i < kRampStopCount; ++i) {
            sGradient->getStop(gradient, i, stop);
            stop.rampPosition = stops[i].first;
            stop.color = stops[i].second;
            sGradient->setStop(gradient, i, stop);
        }
        return rampPaint(gradient);
    }

    // A new gradient's first two stops become the ends, 0 and 100. Base, shade and dark are then
    // inserted at 1, 2 and 3, giving the order highlight, base, shade, dark, backlit. The inserted
    // stops reuse the record read from stop 1.
    sGradient->getStop(gradient, 0, stop);
    stop.rampPosition = kHighlightRamp;
    stop.color = highlight;
    sGradient->setStop(gradient, 0, stop);
    sGradient->getStop(gradient, 1, stop);
    stop.rampPosition = kBacklitRamp;
    stop.color = backlit;
    sGradient->setStop(gradient, 1, stop);
    stop.rampPosition = kBaseRamp;
    stop.color = baseRecord;
    sGradient->insertStop(gradient, 1, stop);
    stop.rampPosition = kShadeRamp;
    stop.color = toHostColor(colors[2]);
    sGradient->insertStop(gradient, 2, stop);
    stop.rampPosition = kDarkRamp;
    stop.color = toHostColor(colors[3]);
    sGradient->insertStop(gradient, 3, stop);
    return rampPaint(gradient);
}

std::uint64_t shadingRampForColor(ArtColor base, bool keepAsSwatch, bool rebuild,
                                  const LightSettings& light, std::optional<RampSwatch>* kept) {
    // A gradient base is its own ramp: nothing is built, named or kept as a swatch.
    if (base.colorType() == ColorType::Gradient) {
        return base.gradient().gradient;
    }
    if (base.colorType() == ColorType::Pattern) {
        base = ArtColor::lightGray();
    }
    const std::string name = rampName(base);
    const ColorRecord paint = buildShadingRamp(base, name, rebuild, light);
    // Without swatch keeping, without the swatch group suite, or without a built gradient paint,
    // the ramp is returned unstored.
    if (!keepAsSwatch || sSwatchGroup == nullptr || paint.kind != host::sdk::kGradientColor) {
        return paint.gradient.gradient;
    }
    const std::optional<std::size_t> group = findSwatchGroup(kRampSwatchGroup, true);
    if (!group) {
        return paint.gradient.gradient;
    }
    std::size_t swatch = 0;
    // A missing swatch is appended and named; kept is set only when both calls succeed.
    if (!sSwatchGroup->findSwatch(*group, name, swatch)) {
        // The group is searched by ramp name later, so the swatch carries it.
        if (sSwatchGroup->appendSwatch(*group, paint, swatch) &&
            sSwatchGroup->setSwatchName(*group, swatch, name) && kept != nullptr) {
            *kept = RampSwatch{*group, swatch, name};
        }
        return paint.gradient.gradient;
    }
    if (kept != nullptr) {
        *kept = RampSwatch{*group, swatch, name};
    }
    // On rebuild the found swatch takes the new paint. Otherwise the swatch's own stored gradient
    // is preferred, and it may differ from the one found by ramp name.
    if (rebuild) {
        sSwatchGroup->setSwatchColor(*group, swatch, paint);
    } else {
        ColorRecord stored;
        if (sSwatchGroup->swatchColor(*group, swatch, stored) &&
            stored.kind == host::sdk::kGradientColor) {
            return stored.gradient.gradient;
        }
    }
    return paint.gradient.gradient;
}

bool storeRampSwatch(const std::string& name, std::uint64_t gradient) {
    const std::optional<std::size_t> group = findSwatchGroup(kRampSwatchGroup, false);
    std::size_t swatch = 0;
    if (!group || sSwatchGroup == nullptr || !sSwatchGroup->findSwatch(*group, name, swatch)) {
        return false;
    }
    return storeRampSwatch(RampSwatch{*group, swatch, name}, gradient);
}

bool storeRampSwatch(const RampSwatch& where, std::uint64_t gradient) {
    return sSwatchGroup != nullptr &&
           sSwatchGroup->setSwatchColor(where.group, where.swatch, rampPaint(gradient));
}

FaceShade shadeForRotation(const FaceLight& faceLight, double aboutX, double aboutY,
                           double aboutZ) {
    ProjectionRecord light = faceLight.projection;
    const std::array<std::pair<int, double>, 3> turns{
        {{kAxisX, aboutX}, {kAxisY, aboutY}, {kAxisZ, aboutZ}}};
    // Turns apply about X, then Y, then Z, and a zero turn is skipped; the order matters because
    // turns do not commute.
    for (const auto& [axis, degrees] : turns) {
        if (degrees != 0.0) {
            light = rotateProjection(light, axis, degrees, kUnsetPoint);
        }
    }
    FaceShade shade;
    shade.inclination = light.zInclination;
    // An inclination of 36 degrees gives (90 - 36) / 1.8 = 30, just before the base stop at
    // 31.4485.
    shade.rampPosition = rampPositionForInclination(shade.inclination);
    shade.color.kind = host::sdk::kNoColor;
    // The colour kind stays none when there is no gradient suite or no ramp, and shadedColor then
    // keeps the base.
    if (sGradient != nullptr && faceLight.ramp != 0) {
        sGradient->colorAtRamp(faceLight.ramp, shade.rampPosition, shade.color);
    }
    return shade;
}

ArtColor shadedColor(const ArtColor& base, const FaceLight& light, double aboutX, double aboutY,
                     double aboutZ) {
    if (base.colorType() == ColorType::Pattern) {
        return base;
    }
    const FaceShade shade = shadeForRotation(light, aboutX, aboutY, aboutZ);
    if (shade.color.kind == host::sdk::kNoColor) {
        return base;
    }
    return fromHostColor(shade.color);
}

} // namespace kyn
