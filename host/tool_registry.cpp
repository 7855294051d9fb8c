/*
 * Keeps the toolbox's tools in a vector in creation order and hands out rising numbers. When a
 * tool is added, it resolves group and toolset membership through an existing tool's record.
 * Removing a tool by number or by owner clears the current tool when that tool goes.
 */
#include "host/tool_registry.h"

#include <algorithm>
#include <utility>

namespace host {

std::uint16_t ToolRegistry::add(ToolRecord tool, std::uint16_t groupOf, std::uint16_t toolsetOf) {
    // Skip the "new group" code and 0, which both mean something else than a tool.
    if (nextNumber == kNewToolboxGroup || nextNumber == 0) {
        // When the counter stands at the new-group code or at 0, no tool is added and 0 is
        // returned.
        return 0;
    }
    tool.number = nextNumber++;
    // A tool joining an existing group takes that tool's group number: with tool 3 in group 1,
    // groupOf 3 gives group 1. A number that no tool has starts a group named by the new tool's
    // own number.
    const ToolRecord* groupTool = groupOf == kNewToolboxGroup ? nullptr : find(groupOf);
    tool.group = groupTool != nullptr ? groupTool->group : tool.number;
    const ToolRecord* toolsetTool = toolsetOf == 0 ? nullptr : find(toolsetOf);
    tool.toolset = toolsetTool != nullptr ? toolsetTool->toolset : tool.number;
    records.push_back(std::move(tool));
    return records.back().number;
}

bool ToolRegistry::remove(std::uint16_t number) {
    const auto removed =
        std::erase_if(records, [number](const ToolRecord& t) { return t.number == number; });
    if (removed != 0 && currentNumber == number) {
        currentNumber = 0;
    }
    return removed != 0;
}

void ToolRegistry::removeOwnedBy(sdk::PluginRef owner) {
    // Numbers are gathered first because remove erases from records, and a loop over records would
    // be disturbed by that.
    std::vector<std::uint16_t> owned;
    for (const ToolRecord& t : records) {
        if (t.owner == owner) {
            owned.push_back(t.number);
        }
    }
    for (const std::uint16_t number : owned) {
        remove(number);
    }
}

const ToolRecord* ToolRegistry::find(std::uint16_t number) const noexcept {
    const auto it = std::find_if(records.begin(), records.end(),
                                 [number](const ToolRecord& t) { return t.number == number; });
    // The pointer points into the vector, so a later add or remove can leave it dangling.
    return it == records.end() ? nullptr : &*it;
}

const ToolRecord* ToolRegistry::findByTitle(std::string_view title) const noexcept {
    const auto it = std::find_if(records.begin(), records.end(),
                                 [title](const ToolRecord& t) { return t.title == title; });
    return it == records.end() ? nullptr : &*it;
}

} // namespace host
