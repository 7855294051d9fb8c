#pragma once

#include "kit/current_document.h"
#include "kit/menu.h"

#include <cstddef>
#include <string_view>

namespace hdi::core {

/// The host application as the kit presents it.
class HostApp {
public:
    [[nodiscard]] int majorVersion() const noexcept;
    /// Opens address in the default web browser.
    void openURL(std::string_view address) const;
    /// The number of open documents; 0 when none is open.
    [[nodiscard]] int documentCount() const noexcept;
    /// The current document, or null when none is open.
    [[nodiscard]] CurrentDocument* currentDocument() const noexcept;
    /// The host's menu groups, built-in ones first, then every submenu group of any plug-in in
    /// the order they were made. A group found this way is not the finder's: destroying the
    /// wrapper leaves the group in the host.
    [[nodiscard]] std::size_t menuGroupCount() const noexcept;
    /// The group at index, or an empty group when index is out of range.
    [[nodiscard]] MenuGroup menuGroupAtIndex(std::size_t index) const;
    /// The host's interface scale (preference "UIPreferences/appScaleFactor"), 1.0 when absent.
    [[nodiscard]] double uiScaleFactor() const noexcept;
    /// The host's theme flag: true for the dark interface.
    [[nodiscard]] bool uiThemeFlag() const noexcept;
    /// The host's application context, needed before art is made inside host messages and
    /// widget callbacks. Every push is paired with a pop on every way out.
    void pushAppContext() const noexcept;
    void popAppContext() const noexcept;
};

/// The kit's one host-application object.
extern HostApp* const app;

} // namespace hdi::core
