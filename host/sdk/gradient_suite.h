#pragma once

#include "host/sdk/color_record.h"
#include "host/sdk/suite.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace host::sdk {

/// "AI Gradient Suite": the gradients of the document in front. Without a document every
/// call refuses (0, false, empty).
class GradientSuite : public Suite {
public:
    static constexpr std::string_view kName = "AI Gradient Suite";
    static constexpr int kVersion = 9;

    /// A new linear gradient with two stops, at 0 and 100; 0 when refused.
    [[nodiscard]] virtual GradientHandle newGradient() = 0;
    virtual bool deleteGradient(GradientHandle gradient) = 0;
    /// The gradient of that name; 0 when none.
    [[nodiscard]] virtual GradientHandle findGradient(std::string_view name) const = 0;
    [[nodiscard]] virtual std::string gradientName(GradientHandle gradient) const = 0;
    /// Refused when another gradient has the name.
    virtual bool setGradientName(GradientHandle gradient, std::string_view name) = 0;
    /// base when no gradient has that name, else base with a number that makes it unique.
    [[nodiscard]] virtual std::string uniqueGradientName(std::string_view base) const = 0;
    /// 0 linear, 1 radial.
    virtual bool setGradientType(GradientHandle gradient, int type) = 0;
    [[nodiscard]] virtual std::size_t stopCount(GradientHandle gradient) const = 0;
    virtual bool getStop(GradientHandle gradient, std::size_t index,
                         GradientStopRecord& stop) const = 0;
    virtual bool setStop(GradientHandle gradient, std::size_t index,
                         const GradientStopRecord& stop) = 0;
    /// Inserts a stop before index (index == stopCount appends); refused past the end.
    virtual bool insertStop(GradientHandle gradient, std::size_t index,
                            const GradientStopRecord& stop) = 0;
    /// The colour at a ramp position (percent), mixed between the stops around it. The caller
    /// sets color's kind to none first; it stays none when there is no colour to give.
    virtual void colorAtRamp(GradientHandle gradient, double rampPosition,
                             ColorRecord& color) const = 0;
};

} // namespace host::sdk
