/*
 * Keeps every menu entry in one vector in order of creation, so a parent always precedes its
 * children and a group's children come out in the order they were added. Each lookup scans that
 * vector; ids come from a counter that only grows, with 0 kept as the answer for failure and as
 * the parent of the built-in groups, which the constructor adds first and remove() refuses. Paths
 * of titles are resolved level by level through children().
 */
#include "host/menu_model.h"

#include <algorithm>
#include <utility>

namespace host {

namespace {

struct BuiltinGroup {
    int code;
    const char* name;
};

// Each pair gives a built-in group's kit code and its title; the constructor adds them in this
// order, so children(0) lists them this way.
constexpr std::array<BuiltinGroup, 8> kBuiltinGroups{{
    {10, "About"},
    {110, "Document Utilities"},
    {270, "Preferences"},
    {310, "Arrange Transform"},
    {370, "View"},
    {420, "Object Utilities"},
    {710, "Help Menu"},
    {790, "Tool Palettes"},
}};

std::string listTitles(const std::vector<const MenuEntry*>& entries) {
    std::string list;
    for (const MenuEntry* e : entries) {
        if (e->kind == MenuEntry::Kind::Separator) {
            continue;
        }
        list += list.empty() ? "" : ", ";
        list += '"' + e->text + '"';
    }
    // Separators have no title and are skipped; a level with no titles left reads as "nothing" in
    // the message.
    return list.empty() ? "nothing" : list;
}

} // namespace

MenuModel::MenuModel() {
    for (const BuiltinGroup& g : kBuiltinGroups) {
        MenuEntry entry;
        entry.kind = MenuEntry::Kind::Group;
        entry.builtinCode = g.code;
        entry.text = g.name;
        add(std::move(entry));
    }
}

std::optional<MenuModel::Id> MenuModel::builtinGroup(int code) const noexcept {
    for (const MenuEntry& e : all) {
        // Requiring a nonzero code keeps builtinGroup(0) from matching a submenu group, whose code
        // is also 0.
        if (e.builtinCode == code && e.kind == MenuEntry::Kind::Group && code != 0) {
            return e.id;
        }
    }
    return std::nullopt;
}

MenuModel::Id MenuModel::add(MenuEntry entry) {
    // The first entry gets id 1; since find(0) never succeeds, an add under parent 0 fails, so
    // only the built-in groups have parent 0.
    entry.id = nextId++;
    all.push_back(std::move(entry));
    return all.back().id;
}

MenuModel::Id MenuModel::addGroup(Id parent, std::string_view name, std::array<bool, 4> flags,
                                  sdk::PluginRef owner) {
    const MenuEntry* p = find(parent);
    // Items and separators cannot hold entries, and nothing is added under an unknown parent; 0
    // reports either case.
    if (p == nullptr || p->kind != MenuEntry::Kind::Group) {
        return 0;
    }
    MenuEntry entry;
    entry.kind = MenuEntry::Kind::Group;
    entry.parent = parent;
    entry.text = name;
    entry.flags = flags;
    entry.owner = owner;
    return add(std::move(entry));
}

MenuModel::Id MenuModel::addItem(Id parent, std::string_view text, sdk::PluginRef owner) {
    const MenuEntry* p = find(parent);
    if (p == nullptr || p->kind != MenuEntry::Kind::Group) {
        return 0;
    }
    MenuEntry entry;
    entry.kind = MenuEntry::Kind::Item;
    entry.parent = parent;
    entry.text = text;
    entry.owner = owner;
    return add(std::move(entry));
}

MenuModel::Id MenuModel::addSeparator(Id parent, sdk::PluginRef owner) {
    const MenuEntry* p = find(parent);
    if (p == nullptr || p->kind != MenuEntry::Kind::Group) {
        return 0;
    }
    MenuEntry entry;
    entry.kind = MenuEntry::Kind::Separator;
    entry.parent = parent;
    entry.owner = owner;
    return add(std::move(entry));
}

bool MenuModel::remove(Id id) {
    const MenuEntry* e = find(id);
    if (e == nullptr || e->builtinCode != 0) {
        return false;
    }
    // For group 9 holding subgroup 12 holding item 13, the pass reaches 12 (parent 9 is doomed)
    // and then 13 (parent 12 was just added), so all three are erased together.
    std::vector<Id> doomed{id};
    // Entries come after their parent, so one pass in order collects every descendant.
    for (const MenuEntry& candidate : all) {
        if (std::find(doomed.begin(), doomed.end(), candidate.parent) != doomed.end()) {
            doomed.push_back(candidate.id);
        }
    }
    std::erase_if(all, [&](const MenuEntry& entry) {
        return std::find(doomed.begin(), doomed.end(), entry.id) != doomed.end();
    });
    return true;
}

void MenuModel::removeOwnedBy(sdk::PluginRef owner) {
    // Ids are gathered first so that remove(), which erases from all, never runs while all is
    // being walked; an id already erased as a descendant of an earlier one just makes remove()
    // return false.
    std::vector<Id> owned;
    for (const MenuEntry& e : all) {
        if (e.owner == owner && e.builtinCode == 0) {
            owned.push_back(e.id);
        }
    }
    for (const Id id : owned) {
        remove(id);
    }
}

bool MenuModel::setEnabled(Id id, bool enabled) {
    // Applies to any kind of entry, built-in groups included; false only when the id is unknown.
    for (MenuEntry& e : all) {
        if (e.id == id) {
            e.enabled = enabled;
            return true;
        }
    }
    return false;
}

bool MenuModel::setChecked(Id id, bool checked) {
    for (MenuEntry& e : all) {
        if (e.id == id) {
            e.checked = checked;
            return true;
        }
    }
    return false;
}

const MenuEntry* MenuModel::find(Id id) const noexcept {
    const auto it =
        std::find_if(all.begin(), all.end(), [id](const MenuEntry& e) { return e.id == id; });
    // The pointer is into all, so any later add or remove may invalidate it.
    return it == all.end() ? nullptr : &*it;
}

std::vector<const MenuEntry*> MenuModel::children(Id parent) const {
    std::vector<const MenuEntry*> found;
    for (const MenuEntry& e : all) {
        if (e.parent == parent) {
            found.push_back(&e);
        }
    }
    return found;
}

std::vector<const MenuEntry*> MenuModel::groups() const {
    std::vector<const MenuEntry*> found;
    for (const MenuEntry& e : all) {
        if (e.kind == MenuEntry::Kind::Group) {
            found.push_back(&e);
        }
    }
    return found;
}

std::optional<MenuModel::Id> MenuModel::resolve(std::string_view path, std::string& error) const {
    Id at = 0;
    std::string walked;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        const std::string_view title = path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        const std::vector<const MenuEntry*> level = children(at);
        const auto it = std::find_if(level.begin(), level.end(), [title](const MenuEntry* e) {
            // Separators are never matched; among entries with the same title, the one made first
            // wins.
            return e->kind != MenuEntry::Kind::Separator && e->text == title;
        });
        if (it == level.end()) {
            // For "View/Foo" where View holds "Zoom" and "Grid", this reads: no "Foo" in "View",
            // which has "Zoom", "Grid".
            error = "no \"" + std::string(title) + "\" in " +
                    (walked.empty() ? std::string("the menus") : "\"" + walked + "\"") +
                    ", which has " + listTitles(level);
            return std::nullopt;
        }
        at = (*it)->id;
        walked += (walked.empty() ? "" : "/") + std::string(title);
        if (slash == std::string_view::npos) {
            return at;
        }
        // Only a group can be walked into; reaching an item before the last title fails with the
        // path so far.
        if ((*it)->kind != MenuEntry::Kind::Group) {
            error = "\"" + walked + "\" is an item, not a group";
            return std::nullopt;
        }
        start = slash + 1;
    }
}

} // namespace host
