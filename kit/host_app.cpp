/*
 * Implements the host application object and the third-party plug-in messenger by forwarding each
 * call to the host that internal::hostApp() returns, checking it for null on every call. Without a
 * connected host, queries fall back to fixed values: the built-for version, zero counts, scale
 * 1.0, the light theme, null blocks and empty groups. Actions then do nothing. The single
 * CurrentDocument object is handed out only while the host has a current document. Messages to
 * other plug-ins pass through the host's partner interface, using blocks that allocateBlock hands
 * out and freeBlock takes back.
 */
#include "kit/host_app.h"

#include "host/application.h"
#include "kit/kit_p.h"

namespace hdi::core {

namespace {
// Stateless: every query goes to the connected host.
HostApp theApp;
CurrentDocument theDocument;
// Reported as the major version when no host is connected.
constexpr int kBuiltForVersion = 23;
} // namespace

HostApp* const app = &theApp;

int HostApp::majorVersion() const noexcept {
    const host::Application* host = internal::hostApp();
    return host != nullptr ? host->majorVersion() : kBuiltForVersion;
}

void HostApp::openURL(std::string_view address) const {
    if (host::Application* host = internal::hostApp()) {
        host->openInBrowser(std::string(address));
    }
}

bool ThirdPartyPlugin::setupMessageData(void* block) const {
    host::Application* host = internal::hostApp();
    return host != nullptr && host->partners().setupMessageData(block, host->pluginRef());
}

int ThirdPartyPlugin::sendMessage(std::string_view caller, std::string_view selector, void* block,
                                  std::int32_t& result) const {
    // Cleared first, so a caller that reads result after a failed send sees 0.
    result = 0;
    host::Application* host = internal::hostApp();
    if (host == nullptr) {
        // Without a host the call reports the same code as a missing receiver, so callers need
        // only one failure path.
        return host::sdk::kNoSuchPlugin;
    }
    // The host takes C strings and a string_view need not be null-terminated, so both texts are
    // copied into strings that live through the send.
    const std::string callerText(caller);
    const std::string selectorText(selector);
    return host->partners().send(pluginName, callerText.c_str(), selectorText.c_str(), block,
                                 result);
}

bool ThirdPartyPlugin::emptyMessageData(void* block) const {
    host::Application* host = internal::hostApp();
    return host != nullptr && host->partners().emptyMessageData(block);
}

std::map<std::string, ThirdPartyPlugin> HostApp::thirdPartyPlugins() const {
    std::map<std::string, ThirdPartyPlugin> found;
    if (host::Application* host = internal::hostApp()) {
        // std::map::emplace keeps the first entry for a repeated name and ignores later ones.
        for (std::string& name : host->partners().names()) {
            found.emplace(name, ThirdPartyPlugin(name));
        }
    }
    return found;
}

void* HostApp::allocateBlock(std::size_t size) const {
    host::Application* host = internal::hostApp();
    return host != nullptr ? host->partners().allocateBlock(size) : nullptr;
}

void HostApp::freeBlock(void* block) const {
    if (host::Application* host = internal::hostApp()) {
        host->partners().freeBlock(block);
    }
}

int HostApp::documentCount() const noexcept {
    const host::Application* host = internal::hostApp();
    return host != nullptr ? static_cast<int>(host->documentCount()) : 0;
}

CurrentDocument* HostApp::currentDocument() const noexcept {
    const host::Application* host = internal::hostApp();
    // The same object is returned every time; only the check against the host's current document
    // changes between calls.
    return host != nullptr && host->currentDocument() != nullptr ? &theDocument : nullptr;
}

double HostApp::uiScaleFactor() const noexcept {
    host::Application* host = internal::hostApp();
    if (host == nullptr) {
        return 1.0;
    }
    const auto factor = host->preferences().getReal("UIPreferences", "appScaleFactor");
    // A missing, zero or negative preference falls back to 1.0. For example, 0.0 gives 1.0 while
    // 1.5 passes through as 1.5.
    return factor && *factor > 0.0 ? *factor : 1.0;
}

bool HostApp::uiThemeFlag() const noexcept {
    host::Application* host = internal::hostApp();
    return host != nullptr && host->windows().darkTheme;
}

std::size_t HostApp::menuGroupCount() const noexcept {
    host::Application* host = internal::hostApp();
    return host != nullptr ? host->menus().groups().size() : 0;
}

MenuGroup HostApp::menuGroupAtIndex(std::size_t index) const {
    host::Application* host = internal::hostApp();
    if (host == nullptr) {
        return {};
    }
    // auto makes a copy of the group list, so the bounds check and the read below use the same
    // list.
    const auto groups = host->menus().groups();
    if (index >= groups.size()) {
        return {};
    }
    // The new state carries only the group's id, so the wrapper refers to the host group by id
    // rather than holding it.
    auto found = std::make_shared<internal::MenuEntryState>();
    found->id = groups[index]->id;
    return MenuGroup(std::move(found));
}

void HostApp::pushAppContext() const noexcept {
    if (host::Application* host = internal::hostApp()) {
        host->pushAppContext();
    }
}

void HostApp::popAppContext() const noexcept {
    if (host::Application* host = internal::hostApp()) {
        (void)host->popAppContext();
    }
}

} // namespace hdi::core
