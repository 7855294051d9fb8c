#pragma once

#include "kit/current_document.h"
#include "kit/menu.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace hdi::core {

/// Another plug-in loaded in the host, reached through the host's inter-plug-in messages.
/// Blocks come from HostApp::allocateBlock; each call is synchronous.
class ThirdPartyPlugin {
public:
    explicit ThirdPartyPlugin(std::string name)
        : pluginName(std::move(name)) {}
    /// Writes the host's message header into block (bytes 16 to 23 are kept); true on success.
    bool setupMessageData(void* block) const;
    /// Sends the message: 0 when delivered, with the receiver's own result in result.
    [[nodiscard]] int sendMessage(std::string_view caller, std::string_view selector, void* block,
                                  std::int32_t& result) const;
    /// Releases the header of a block set up before; true on success.
    bool emptyMessageData(void* block) const;

private:
    std::string pluginName;
};

/// The host application as the kit presents it.
class HostApp {
public:
    /// The other plug-ins loaded in the host, by name.
    [[nodiscard]] std::map<std::string, ThirdPartyPlugin> thirdPartyPlugins() const;
    /// A zeroed message block of size bytes from the host's allocator; null when none.
    [[nodiscard]] void* allocateBlock(std::size_t size) const;
    void freeBlock(void* block) const;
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
