#pragma once

#include "host/sdk/color_record.h"
#include "host/sdk/suite.h"

#include <cstddef>
#include <string_view>

namespace host::sdk {

/// "AI Swatch Group Suite": the swatches of one group of the document in front, by group and
/// swatch index. Without a document, or for an index out of range, every call refuses.
class SwatchGroupSuite : public Suite {
public:
    static constexpr std::string_view kName = "AI Swatch Group Suite";
    static constexpr int kVersion = 3;

    [[nodiscard]] virtual std::size_t swatchCount(std::size_t group) const = 0;
    /// The first swatch of that name in the group; false when none.
    virtual bool findSwatch(std::size_t group, std::string_view name,
                            std::size_t& swatch) const = 0;
    /// Appends an unnamed swatch of that colour; its index.
    virtual bool appendSwatch(std::size_t group, const ColorRecord& color, std::size_t& swatch) = 0;
    virtual bool setSwatchName(std::size_t group, std::size_t swatch, std::string_view name) = 0;
    virtual bool swatchColor(std::size_t group, std::size_t swatch, ColorRecord& color) const = 0;
    virtual bool setSwatchColor(std::size_t group, std::size_t swatch,
                                const ColorRecord& color) = 0;
    virtual bool removeSwatch(std::size_t group, std::size_t swatch) = 0;
};

} // namespace host::sdk
