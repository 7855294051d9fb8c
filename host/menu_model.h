#pragma once

#include "host/sdk/plugin_message.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// One entry of the host's menus: a group (a built-in group or a submenu), an item or a
/// separator. Ids are never reused; a built-in group has a code and no parent.
struct MenuEntry {
    enum class Kind : int { Group, Item, Separator };
    using Id = std::uint64_t;

    Kind kind = Kind::Item;
    Id id = 0;
    /// The parent group's id; 0 for a built-in group.
    Id parent = 0;
    /// The built-in group's kit code; 0 for everything else.
    int builtinCode = 0;
    /// A group's name or an item's text; empty for a separator.
    std::string text;
    bool enabled = true;
    bool checked = false;
    /// The four option flags a submenu group was made with.
    std::array<bool, 4> flags{};
    /// The plug-in that made the entry; 0 for the host's groups and other plug-ins' entries.
    sdk::PluginRef owner = 0;
};

/// The host's menus: the built-in groups, then every group, item and separator in the order
/// they were made, which is also their order within their group.
class MenuModel {
public:
    using Id = MenuEntry::Id;

    /// Built-in groups with their kit codes and host names (About, Document Utilities,
    /// Preferences, Arrange Transform, View, Object Utilities, Help Menu, Tool Palettes).
    MenuModel();

    /// The id of the built-in group with that kit code.
    [[nodiscard]] std::optional<Id> builtinGroup(int code) const noexcept;
    /// Adds a submenu group, an item or a separator at the end of group parent; 0 when parent is
    /// not a group.
    Id addGroup(Id parent, std::string_view name, std::array<bool, 4> flags, sdk::PluginRef owner);
    Id addItem(Id parent, std::string_view text, sdk::PluginRef owner);
    Id addSeparator(Id parent, sdk::PluginRef owner);
    /// Removes an entry and everything inside it; built-in groups stay. False when unknown.
    bool remove(Id id);
    /// Forgets every entry of owner.
    void removeOwnedBy(sdk::PluginRef owner);
    bool setEnabled(Id id, bool enabled);
    bool setChecked(Id id, bool checked);

    [[nodiscard]] const MenuEntry* find(Id id) const noexcept;
    /// The entries directly inside group parent (0: the built-in groups), in order.
    [[nodiscard]] std::vector<const MenuEntry*> children(Id parent) const;
    /// Every group, built-in ones first, in order.
    [[nodiscard]] std::vector<const MenuEntry*> groups() const;

    /// The entry a path of titles names, "Built-in group/Sub group/Item", or the reason there
    /// is none: the title that was not found and what exists at that level.
    [[nodiscard]] std::optional<Id> resolve(std::string_view path, std::string& error) const;

private:
    Id add(MenuEntry entry);

    std::vector<MenuEntry> all;
    Id nextId = 1;
};

} // namespace host
