#pragma once

#include "host/sdk/beautiful_strokes_suite.h"
#include "host/sdk/color_suite.h"
#include "host/sdk/gradient_suite.h"
#include "host/sdk/swatch_group_suite.h"
#include "host/sdk/swatch_list_suite.h"
#include "host/style.h"

#include <functional>
#include <vector>

namespace host {

class Document;

/// The colour record of the suites for a host colour, and back. A pattern record has no host
/// colour and becomes none. Gradient origins change between host coordinates (y up) and the
/// artboard (y down).
[[nodiscard]] sdk::ColorRecord toColorRecord(const Color& color) noexcept;
[[nodiscard]] Color fromColorRecord(const sdk::ColorRecord& record) noexcept;

/// The gradients of the document in front.
class GradientSuiteImpl final : public sdk::GradientSuite {
public:
    [[nodiscard]] sdk::GradientHandle newGradient() override;
    bool deleteGradient(sdk::GradientHandle gradient) override;
    [[nodiscard]] sdk::GradientHandle findGradient(std::string_view name) const override;
    [[nodiscard]] std::string gradientName(sdk::GradientHandle gradient) const override;
    bool setGradientName(sdk::GradientHandle gradient, std::string_view name) override;
    [[nodiscard]] std::string uniqueGradientName(std::string_view base) const override;
    bool setGradientType(sdk::GradientHandle gradient, int type) override;
    [[nodiscard]] std::size_t stopCount(sdk::GradientHandle gradient) const override;
    bool getStop(sdk::GradientHandle gradient, std::size_t index,
                 sdk::GradientStopRecord& stop) const override;
    bool setStop(sdk::GradientHandle gradient, std::size_t index,
                 const sdk::GradientStopRecord& stop) override;
    bool insertStop(sdk::GradientHandle gradient, std::size_t index,
                    const sdk::GradientStopRecord& stop) override;
    void colorAtRamp(sdk::GradientHandle gradient, double rampPosition,
                     sdk::ColorRecord& color) const override;

    /// The document in front, or null.
    std::function<Document*()> document;
};

/// The swatch groups of the document in front.
class SwatchListSuiteImpl final : public sdk::SwatchListSuite {
public:
    [[nodiscard]] std::size_t groupCount() const override;
    [[nodiscard]] std::string groupName(std::size_t group) const override;
    bool setGroupName(std::size_t group, std::string_view name) override;
    bool newGroup(int kind, std::size_t& group) override;
    bool removeGroup(std::size_t group) override;

    std::function<Document*()> document;
};

/// The swatches of the groups of the document in front.
class SwatchGroupSuiteImpl final : public sdk::SwatchGroupSuite {
public:
    [[nodiscard]] std::size_t swatchCount(std::size_t group) const override;
    bool findSwatch(std::size_t group, std::string_view name, std::size_t& swatch) const override;
    bool appendSwatch(std::size_t group, const sdk::ColorRecord& color,
                      std::size_t& swatch) override;
    bool setSwatchName(std::size_t group, std::size_t swatch, std::string_view name) override;
    bool swatchColor(std::size_t group, std::size_t swatch, sdk::ColorRecord& color) const override;
    bool setSwatchColor(std::size_t group, std::size_t swatch,
                        const sdk::ColorRecord& color) override;
    bool removeSwatch(std::size_t group, std::size_t swatch) override;

    std::function<Document*()> document;
};

/// Colours are the same when their kinds match and every value lies within 1e-6 (gradient
/// paints: the same gradient and placement within 1e-6).
class ColorSuiteImpl final : public sdk::ColorSuite {
public:
    [[nodiscard]] bool sameColor(const sdk::ColorRecord& a,
                                 const sdk::ColorRecord& b) const override;
};

/// One width point as the plug-in set it.
struct WidthPoint {
    std::uint64_t art = 0;
    double position = 0.0;
    double width = 0.0;
    int flags = 0;

    bool operator==(const WidthPoint&) const = default;
};

/// Records every width point set, for scripts and tests to read.
class BeautifulStrokesSuiteImpl final : public sdk::BeautifulStrokesSuite {
public:
    bool setWidthPoint(std::uint64_t pathArt, double position, double width, int flags) override;

    std::vector<WidthPoint> widthPoints;
};

} // namespace host
