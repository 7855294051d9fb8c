#pragma once

#include "host/sdk/plugin_message.h"
#include "kit/artboard_point.h"
#include "kit/callback.h"
#include "kit/hit_data.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace hdi::core {

class ModalDialog;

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

    /// The dialog the host shows when the user double-clicks the tool; the host keeps a copy.
    void setOptionsDialog(const ModalDialog& dialog);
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
    /// Makes this the host's current tool (the old one is deselected, this one selected);
    /// false when empty or without a host.
    bool select() const;

    /// Hit-test request codes: every kind of hit, or path segments and anchors.
    static constexpr std::int32_t kHitAll = -1;
    static constexpr std::int32_t kHitSegments = 9;

    /// Where the cursor is, on the artboard: the location of the current tool event, and
    /// during an annotator draw the location of the last one. (0, 0) without a host.
    [[nodiscard]] ArtboardPoint cursorLocation() const;
    /// The hit test at the cursor over the document in front. tolerancePixels is in screen
    /// pixels (the host divides it by the view's zoom). Anchors are preferred to curve points.
    /// nullopt when nothing is within reach, or without a document.
    [[nodiscard]] std::optional<HitData> hitTest(std::int32_t requestCode,
                                                 double tolerancePixels) const;
    /// The modifier keys of the current tool event (the last one outside events).
    [[nodiscard]] bool shiftKeyDown() const noexcept;
    [[nodiscard]] bool altKeyDown() const noexcept;
    [[nodiscard]] bool ctrlKeyDown() const noexcept;
    /// Ends the tool's tracking: the kit forgets the stored mouse-down and mouse-up events.
    void endTracking() const noexcept;

private:
    friend class Plugin;
    explicit Tool(std::shared_ptr<internal::ToolState> shared) noexcept
        : state(std::move(shared)) {}
    void setCallback(host::sdk::ToolEvent event, const Callback& callback);

    std::shared_ptr<internal::ToolState> state;
};

} // namespace hdi::core
