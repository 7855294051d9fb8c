#pragma once

#include "projection/projection_record.h"

#include "host/sdk/color_record.h"
#include "kit/color.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace kyn {

// The light model. A shading ramp is a linear host gradient of five stops running from the
// highlight of a base colour (ramp position 0) to its backlit shade (100). A face takes the
// ramp's colour at (90 - B) / 1.8, where B is the first axis inclination (degrees) of the light
// projection turned like the face: 90 meets the light head-on (0), 0 is edge-on (50) and -90
// faces away (100). Lightness values are the kit's Lab L (0 to 1).

/// The light settings, as qvGlobals keeps them: degrees and fractions 0 to 1.
struct LightSettings {
    double lightTilt = 20.0;
    double lightTurn = -30.0;
    double lightIntensity = 0.9;
    double ambientIntensity = 0.75;
    double backLightIntensity = 0.15;
};

/// The light settings as gGlobals holds them.
[[nodiscard]] LightSettings lightSettingsFromGlobals();

/// Ramp positions (percent) of the five stops: highlight, base, shade, dark and backlit.
inline constexpr double kHighlightRamp = 0.0;
inline constexpr double kBaseRamp = 31.4485;
inline constexpr double kShadeRamp = 50.0;
inline constexpr double kDarkRamp = 75.0;
inline constexpr double kBacklitRamp = 100.0;

/// The swatch group that keeps ramps.
inline constexpr std::string_view kRampSwatchGroup = "Kyn Gradients";

/// The lightness of each stop of the ramp of a colour of lightness l, in ramp order; the
/// highlight is white (1) when the intensity is exactly 1.
struct RampLightness {
    double highlight;
    double base;
    double shade;
    double dark;
    double backlit;
};
[[nodiscard]] RampLightness rampLightness(double l, const LightSettings& light) noexcept;

/// The five stop colours of the ramp of base, highlight to backlit, before they are written in
/// the document's model: the shades keep the base's family (RGB, gray, else Lab), the base stop
/// is base itself and a highlight of intensity exactly 1 is white.
[[nodiscard]] std::array<hdi::core::ArtColor, 5> rampStopColors(const hdi::core::ArtColor& base,
                                                                const LightSettings& light);

/// The ramp position of a face whose turned light projection has first axis inclination B.
[[nodiscard]] constexpr double rampPositionForInclination(double b) noexcept {
    return (90.0 - b) / 1.8;
}

/// "C0-M100-Y100-K0 ramp": the colour's CMYK channels in whole percent.
[[nodiscard]] std::string rampName(const hdi::core::ArtColor& color);

/// The host colour record of a kit colour: gray stays gray; other process colours are written
/// in the document's model (CMYK in a CMYK document, else RGB); pattern and gradient become
/// light gray.
[[nodiscard]] host::sdk::ColorRecord toHostColor(hdi::core::ArtColor color);
/// The kit colour of a host colour record, read in the document's model; pattern and gradient
/// records give light gray.
[[nodiscard]] hdi::core::ArtColor fromHostColor(const host::sdk::ColorRecord& record);

/// Where a ramp's swatch lies in "Kyn Gradients", and the name it carries.
struct RampSwatch {
    std::size_t group = 0;
    std::size_t swatch = 0;
    std::string name;
};

/// Makes (or finds by name) the ramp of the base colour and gives it back (0 when none was
/// made), for the caller to make it the current one (gGlobals.shadingGradient); keepAsSwatch
/// stores it in "Kyn Gradients", rebuild recomputes an existing ramp from light. A gradient
/// colour is used as the ramp itself. Where the ramp's swatch was found or made goes to kept
/// when given (left alone when no swatch was kept), so that a caller changing the ramp
/// afterwards can set that swatch without looking for it again.
std::uint64_t shadingRampForColor(hdi::core::ArtColor base, bool keepAsSwatch, bool rebuild,
                                  const LightSettings& light,
                                  std::optional<RampSwatch>* kept = nullptr);
/// The gradient paint of the named ramp of base, made or found (rewritten from light with
/// rebuild).
host::sdk::ColorRecord buildShadingRamp(hdi::core::ArtColor base, const std::string& name,
                                        bool rebuild, const LightSettings& light);

/// Sets the swatch of that name in "Kyn Gradients" to the gradient's paint; false when the
/// group or the swatch is missing.
bool storeRampSwatch(const std::string& name, std::uint64_t gradient);
/// Sets the swatch to the gradient's paint; false when it is missing.
bool storeRampSwatch(const RampSwatch& where, std::uint64_t gradient);

/// What faces are shaded by: the light projection and the ramp their shades are read from (0
/// for none).
struct FaceLight {
    ProjectionRecord projection;
    std::uint64_t ramp = 0;
};

/// The shade of a face turned about X, Y and Z (degrees) from the light projection.
struct FaceShade {
    host::sdk::ColorRecord color; ///< kind none when there is no ramp to read
    double rampPosition = 0.0;
    double inclination = 0.0; ///< B of the turned light projection, degrees
};
[[nodiscard]] FaceShade shadeForRotation(const FaceLight& light, double aboutX, double aboutY,
                                         double aboutZ);
/// The kit colour of that shade; a pattern base stays as it is, and without a ramp to read the
/// base colour itself.
[[nodiscard]] hdi::core::ArtColor shadedColor(const hdi::core::ArtColor& base,
                                              const FaceLight& light, double aboutX, double aboutY,
                                              double aboutZ);

} // namespace kyn
