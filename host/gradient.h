#pragma once

#include "host/style.h"

#include <optional>
#include <string>
#include <vector>

namespace host {

enum class GradientType : int { Linear = 0, Radial = 1 };
[[nodiscard]] std::optional<GradientType> gradientTypeFromInt(int value) noexcept;

/// One colour stop. Positions are percent of the ramp (0..100); midpoint is the percent of
/// the way to the next stop at which the two colours mix half and half.
struct GradientStop {
    double rampPosition = 0.0;
    double midpoint = 50.0;
    Color color;
    double opacity = 1.0;

    bool operator==(const GradientStop&) const = default;
};

/// A gradient of the document's list. Its name is unique in the document; stops run in
/// ascending ramp position.
struct Gradient {
    GradientId id = 0;
    std::string name;
    GradientType type = GradientType::Linear;
    std::vector<GradientStop> stops;

    bool operator==(const Gradient&) const = default;
};

/// The colour at a ramp position (percent), mixed between the stops around it with the
/// left stop's midpoint: the local fraction t becomes t^(log 0.5 / log midpoint), so it is
/// one half at the midpoint. Outside the stops the end colours hold. Stops of one process
/// kind mix in that kind, others in RGB. Absent with no stops or when a stop to mix is none
/// or a gradient.
[[nodiscard]] std::optional<Color> colorAtRamp(const Gradient& g, double rampPosition);

} // namespace host
