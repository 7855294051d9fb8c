#pragma once

#include "host/sdk/plugin_message.h"
#include "kit/artboard_point.h"
#include "kit/callback.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace hdi::core {

namespace internal {
struct ToolState;
} // namespace internal

/// A tool of the plug-in in the host's toolbox. The toolbox holds groups of toolsets; each
/// tool has a host number that is stable for the run. The kit runs a tool's callbacks after its
/// own handling of the host's tool events. Copies share one tool; empty until created, and
/// destroying an empty or destroyed tool is harmless.
class Tool {
public:
    /// The toolbox group code that asks the host for a new group.
    static constexpr std::uint16_t kNewToolboxGroup = 65534;

    Tool() = default;
    /// The numbered form: toolboxGroup is kNewToolboxGroup or the number of a tool whose group
    /// the tool joins; toolset is 0 for a new toolset or the number of a tool whose toolset it
    /// joins. Icon ids for the light and the dark interface, the icon kind and option bits are
    /// the kit's codes.
    Tool(std::string_view title, std::string_view name, std::uint16_t toolboxGroup,
         std::uint16_t toolset, std::int32_t iconLight, std::int32_t iconDark,
         std::int32_t iconKind, std::int32_t optionBits);
    /// The grouped form: joins the toolbox group of groupOf, and the toolset of toolsetOf or a
    /// new toolset when toolsetOf is empty.
    Tool(std::string_view title, std::string_view name, const Tool& groupOf, const Tool& toolsetOf,
         std::int32_t iconLight, std::int32_t iconDark, std::int32_t iconKind,
         std::int32_t optionBits);

    [[nodiscard]] bool isEmpty() const noexcept;
    /// The host number; 0 when empty.
    [[nodiscard]] std::uint16_t number() const noexcept;
    /// Removes the tool from the toolbox and makes every copy empty.
    void destroy() noexcept;

    void setSelectCallback(const Callback& callback);
    void setReselectCallback(const Callback& callback);
    void setDeselectCallback(const Callback& callback);
    void setTrackCursorCallback(const Callback& callback);
    void setMouseDownCallback(const Callback& callback);
    void setDragCallback(const Callback& callback);
    void setMouseUpCallback(const Callback& callback);
    /// The callback set for an event, or null.
    [[nodiscard]] const Callback* callback(host::sdk::ToolEvent event) const noexcept;

    /// True when this is the host's current tool.
    [[nodiscard]] bool isSelected() const noexcept;
    /// Makes this the host's current tool: the tool selected before is deselected, and this
    /// one selected (or reselected when it is current already). False for an empty tool.
    bool select();
    /// Where the pointer is on the artboard; the origin for an empty tool.
    [[nodiscard]] ArtboardPoint cursorLocation() const;

private:
    friend class Plugin;
    explicit Tool(std::shared_ptr<internal::ToolState> shared) noexcept
        : state(std::move(shared)) {}
    void setCallback(host::sdk::ToolEvent event, const Callback& callback);

    std::shared_ptr<internal::ToolState> state;
};

} // namespace hdi::core
