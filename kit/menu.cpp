/*
 * Builds the plug-in's menu groups, items and separators in the host's menus and tracks each
 * through a shared MenuEntryState. Items are entered in the connection's menuItems map by host id,
 * which is how a chosen item finds its callback. release undoes both: it drops the map entry,
 * removes the entry from the host only when the plug-in owns it, and zeroes the shared state so
 * every copy reads as empty. Every call does nothing, or returns empty, when no host is connected.
 */
#include "kit/menu.h"

#include "host/application.h"
#include "kit/kit_p.h"
#include "kit/plugin.h"

namespace hdi::core {

namespace {

// The plug-in's host reference, or 0 when no kit plug-in exists.
host::sdk::PluginRef self() noexcept {
    const Plugin* plugin = Plugin::instance();
    return plugin != nullptr ? plugin->hostRef() : 0;
}

// 0 both without a host and when the host has no such built-in group, which later makes any item
// or separator in it empty.
std::uint64_t builtinId(BuiltinMenuGroup group) {
    host::Application* app = internal::hostApp();
    if (app == nullptr) {
        return 0;
    }
    return app->menus().builtinGroup(static_cast<int>(group)).value_or(0);
}

// A host id of 0 means the host made nothing, so no state is created and the handle stays empty.
std::shared_ptr<internal::MenuEntryState> owned(std::uint64_t id) {
    if (id == 0) {
        return nullptr;
    }
    auto state = std::make_shared<internal::MenuEntryState>();
    state->id = id;
    state->owned = true;
    return state;
}

std::shared_ptr<internal::MenuEntryState> makeItem(std::uint64_t parent, std::string_view text,
                                                   const Callback& callback) {
    host::Application* app = internal::hostApp();
    if (app == nullptr || parent == 0) {
        return nullptr;
    }
    // Only items are entered in menuItems, so only they can be found when the host reports a
    // choice.
    auto state = owned(app->menus().addItem(parent, text, self()));
    if (state != nullptr) {
        state->callback = callback.clone();
        internal::connection().menuItems[state->id] = state;
    }
    return state;
}

std::shared_ptr<internal::MenuEntryState> makeSeparator(std::uint64_t parent) {
    host::Application* app = internal::hostApp();
    if (app == nullptr || parent == 0) {
        return nullptr;
    }
    // Separators get no callback and no menuItems entry.
    return owned(app->menus().addSeparator(parent, self()));
}

// The host's live entry, or null for an empty or destroyed handle, so name and text give an empty
// string.
const host::MenuEntry* hostEntry(const std::shared_ptr<internal::MenuEntryState>& state) {
    host::Application* app = internal::hostApp();
    if (state == nullptr || state->id == 0 || app == nullptr) {
        return nullptr;
    }
    return app->menus().find(state->id);
}

// Removes what the plug-in made; a found group is only let go of.
void release(std::shared_ptr<internal::MenuEntryState>& state) noexcept {
    // Zeroing id and callback on the shared state, not just resetting this handle, is what makes
    // every copy empty.
    if (state != nullptr && state->id != 0) {
        internal::connection().menuItems.erase(state->id);
        if (host::Application* app = internal::hostApp(); app != nullptr && state->owned) {
            app->menus().remove(state->id);
        }
        state->id = 0;
        state->callback.reset();
    }
    state.reset();
}

} // namespace

MenuGroup::MenuGroup(BuiltinMenuGroup builtinGroup, std::string_view name, bool flag1, bool flag2,
                     bool flag3, bool flag4) {
    // Unlike the private constructor, this one always makes an owned group, so destroy removes it
    // from the host.
    const std::uint64_t parent = builtinId(builtinGroup);
    if (host::Application* app = internal::hostApp(); app != nullptr && parent != 0) {
        state = owned(app->menus().addGroup(parent, name, {flag1, flag2, flag3, flag4}, self()));
    }
}

bool MenuGroup::isEmpty() const noexcept {
    return state == nullptr || state->id == 0;
}

std::string MenuGroup::name() const {
    const host::MenuEntry* entry = hostEntry(state);
    return entry != nullptr ? entry->text : std::string();
}

void MenuGroup::destroy() noexcept {
    release(state);
}

// An empty or destroyed group gives an empty item without asking the host.
MenuItem::MenuItem(const MenuGroup& group, std::string_view text, const Callback& callback)
    : state(group.isEmpty() ? nullptr : makeItem(group.state->id, text, callback)) {}

MenuItem::MenuItem(BuiltinMenuGroup builtinGroup, std::string_view text, const Callback& callback)
    : state(makeItem(builtinId(builtinGroup), text, callback)) {}

MenuItem MenuItem::separatorInGroup(const MenuGroup& group) {
    return MenuItem(group.isEmpty() ? nullptr : makeSeparator(group.state->id));
}

MenuItem MenuItem::separatorInBuiltinGroup(BuiltinMenuGroup builtinGroup) {
    return MenuItem(makeSeparator(builtinId(builtinGroup)));
}

bool MenuItem::isEmpty() const noexcept {
    return state == nullptr || state->id == 0;
}

void MenuItem::setCallback(const Callback& callback) {
    const host::MenuEntry* entry = hostEntry(state);
    // Separators are excluded by the host's kind, and re-entering the state in menuItems is
    // harmless when it is already there.
    if (entry != nullptr && entry->kind == host::MenuEntry::Kind::Item) {
        state->callback = callback.clone();
        internal::connection().menuItems[state->id] = state;
    }
}

const Callback* MenuItem::callback() const noexcept {
    return isEmpty() ? nullptr : state->callback.get();
}

void MenuItem::setEnabled(bool enabled) {
    if (host::Application* app = internal::hostApp(); app != nullptr && !isEmpty()) {
        app->menus().setEnabled(state->id, enabled);
    }
}

void MenuItem::setChecked(bool checked) {
    if (host::Application* app = internal::hostApp(); app != nullptr && !isEmpty()) {
        app->menus().setChecked(state->id, checked);
    }
}

std::string MenuItem::text() const {
    const host::MenuEntry* entry = hostEntry(state);
    return entry != nullptr ? entry->text : std::string();
}

void MenuItem::destroy() noexcept {
    release(state);
}

} // namespace hdi::core
