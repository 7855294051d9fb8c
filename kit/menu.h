#pragma once

#include "kit/callback.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace hdi::core {

namespace internal {
struct MenuEntryState;
} // namespace internal

/// Built-in host menu groups by the kit's codes.
enum class BuiltinMenuGroup : std::int32_t {
    About = 10,
    DocumentUtilities = 110,
    Preferences = 270,
    ArrangeTransform = 310,
    View = 370,
    ObjectUtilities = 420,
    HelpMenu = 710,
    ToolPalettes = 790,
};

/// A submenu group in the host's menus. A group the plug-in made is removed from the host by
/// destroy; a group found among the host's groups (made by another plug-in) only lets go of it.
/// Copies share one group; empty until created, and destroying an empty or destroyed group is
/// harmless.
class MenuGroup {
public:
    MenuGroup() = default;
    /// A submenu of a built-in host group, with the group's four option flags.
    MenuGroup(BuiltinMenuGroup builtinGroup, std::string_view name, bool flag1, bool flag2,
              bool flag3, bool flag4);

    [[nodiscard]] bool isEmpty() const noexcept;
    /// The group's name as the host shows it; empty when empty.
    [[nodiscard]] std::string name() const;
    void destroy() noexcept;

private:
    friend class MenuItem;
    friend class HostApp;
    explicit MenuGroup(std::shared_ptr<internal::MenuEntryState> shared) noexcept
        : state(std::move(shared)) {}

    std::shared_ptr<internal::MenuEntryState> state;
};

/// A menu item or separator of the plug-in. Choosing the item runs its callback. Copies share
/// one item; empty until created, and destroying an empty or destroyed item is harmless.
class MenuItem {
public:
    MenuItem() = default;
    /// An item at the end of one of the plug-in's groups.
    MenuItem(const MenuGroup& group, std::string_view text, const Callback& callback);
    /// An item directly in a built-in host group.
    MenuItem(BuiltinMenuGroup builtinGroup, std::string_view text, const Callback& callback);
    [[nodiscard]] static MenuItem separatorInGroup(const MenuGroup& group);
    [[nodiscard]] static MenuItem separatorInBuiltinGroup(BuiltinMenuGroup builtinGroup);

    [[nodiscard]] bool isEmpty() const noexcept;
    void setCallback(const Callback& callback);
    /// The item's callback, or null (always null for a separator).
    [[nodiscard]] const Callback* callback() const noexcept;
    void setEnabled(bool enabled);
    void setChecked(bool checked);
    [[nodiscard]] std::string text() const;
    /// Removes the item from its group and makes every copy empty.
    void destroy() noexcept;

private:
    explicit MenuItem(std::shared_ptr<internal::MenuEntryState> shared) noexcept
        : state(std::move(shared)) {}

    std::shared_ptr<internal::MenuEntryState> state;
};

} // namespace hdi::core
