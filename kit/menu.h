#pragma once

namespace hdi::core {

/// A menu group of the plug-in in the host's menus. Empty until created; destroying an empty
/// or destroyed group is harmless.
class MenuGroup {
public:
    [[nodiscard]] bool isEmpty() const noexcept { return true; }
    void destroy() noexcept {}
};

/// A menu item of the plug-in. Empty until created; destroying an empty or destroyed item is
/// harmless.
class MenuItem {
public:
    [[nodiscard]] bool isEmpty() const noexcept { return true; }
    void destroy() noexcept {}
};

} // namespace hdi::core
