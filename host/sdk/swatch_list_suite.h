#pragma once

#include "host/sdk/suite.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace host::sdk {

/// "AI Swatch List Suite": the swatch groups of the document in front, by index. Without a
/// document every call refuses.
class SwatchListSuite : public Suite {
public:
    static constexpr std::string_view kName = "AI Swatch List Suite";
    static constexpr int kVersion = 7;

    [[nodiscard]] virtual std::size_t groupCount() const = 0;
    [[nodiscard]] virtual std::string groupName(std::size_t group) const = 0;
    virtual bool setGroupName(std::size_t group, std::string_view name) = 0;
    /// Appends an empty group of a kind (3 for a group the user sees) and gives its index;
    /// false when refused.
    virtual bool newGroup(int kind, std::size_t& group) = 0;
    virtual bool removeGroup(std::size_t group) = 0;
};

} // namespace host::sdk
