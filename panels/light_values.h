#pragma once

#include "shell/globals.h"

#include "kit/color.h"

#include <array>
#include <string_view>

namespace kyn {

/// One of the five light values of the Lighting panel: its widgets' name stem, caption, the
/// global it edits, whether it is an angle (degrees -90 to 90, slider 0 to 1 mapped onto them)
/// or an intensity (0 to 1, the slider's own value), and the alert of an entry out of range.
struct LightValue {
    std::string_view name;
    std::string_view caption;
    double qvGlobals::*value;
    bool angle;
    std::string_view rangeAlert;
};

inline constexpr std::array<LightValue, 5> kLightValues{{
    {"lightTilt", "Light tilt:", &qvGlobals::lightTilt, true,
     "Light Tilt must be between -90 and 90"},
    {"lightTurn", "Light turn:", &qvGlobals::lightTurn, true,
     "Light Turn must be between -90 and 90"},
    {"lightIntensity", "Light intensity:", &qvGlobals::lightIntensity, false,
     "Light Intensity must be between 0 and 1"},
    {"ambientIntensity", "Ambient light:", &qvGlobals::ambientIntensity, false,
     "Ambient Light must be between 0 and 1"},
    {"backLightIntensity", "Backlight:", &qvGlobals::backLightIntensity, false,
     "Light Backlight must be between 0 and 1"},
}};

/// The angle (degrees) of an angle slider's position, and back.
[[nodiscard]] constexpr double sliderToAngle(double position) noexcept {
    return 180.0 * position - 90.0;
}
[[nodiscard]] constexpr double angleToSlider(double degrees) noexcept {
    return (degrees + 90.0) / 180.0;
}

/// The colour a colour well shows for an art colour, and the art colour of a well's colour.
[[nodiscard]] hdi::core::Color wellColorOf(const hdi::core::ArtColor& color) noexcept;
[[nodiscard]] hdi::core::ArtColor artColorOfWell(const hdi::core::Color& color) noexcept;

} // namespace kyn
