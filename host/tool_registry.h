#pragma once

#include "host/sdk/plugin_message.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

/// The toolbox group code that asks for a new group.
inline constexpr std::uint16_t kNewToolboxGroup = 65534;

/// One tool in the host's toolbox. The toolbox holds groups of toolsets; a group and a toolset
/// are named by the number of their first tool. Numbers are stable for the run and never
/// reused.
struct ToolRecord {
    std::uint16_t number = 0;
    std::string title;
    std::string name;
    int iconLight = 0;
    int iconDark = 0;
    int iconKind = 0;
    int optionBits = 0;
    std::uint16_t group = 0;
    std::uint16_t toolset = 0;
    /// The plug-in that made the tool; 0 for the host's own tools and other plug-ins' tools.
    sdk::PluginRef owner = 0;
    /// The window id of the tool's options dialog (double-clicking the tool shows it); 0 none.
    std::uint64_t optionsDialog = 0;
};

/// The host's toolbox: every tool in creation order and the current tool.
class ToolRegistry {
public:
    /// Adds a tool and returns its number. groupOf is kNewToolboxGroup or the number of a tool
    /// whose group the new tool joins (a number no tool has makes a new group); toolsetOf is 0
    /// for a new toolset or the number of a tool whose toolset the new tool joins.
    std::uint16_t add(ToolRecord tool, std::uint16_t groupOf, std::uint16_t toolsetOf);
    /// Removes a tool; false when no tool has that number. The current tool stops being current.
    bool remove(std::uint16_t number);
    /// Forgets every tool of owner.
    void removeOwnedBy(sdk::PluginRef owner);

    [[nodiscard]] const ToolRecord* find(std::uint16_t number) const noexcept;
    [[nodiscard]] ToolRecord* find(std::uint16_t number) noexcept {
        return const_cast<ToolRecord*>(std::as_const(*this).find(number));
    }
    [[nodiscard]] const ToolRecord* findByTitle(std::string_view title) const noexcept;
    [[nodiscard]] const std::vector<ToolRecord>& tools() const noexcept { return records; }

    /// The current tool's number, 0 when none is.
    [[nodiscard]] std::uint16_t current() const noexcept { return currentNumber; }
    void setCurrent(std::uint16_t number) noexcept { currentNumber = number; }

private:
    std::vector<ToolRecord> records;
    std::uint16_t nextNumber = 1;
    std::uint16_t currentNumber = 0;
};

} // namespace host
