/*
 * Implements the host application object's queries by forwarding each one to the host from
 * internal::hostApp(). When no host is connected it falls back to fixed values: the built-for
 * version, zero counts, scale 1.0, the light theme and empty menu groups. The single
 * CurrentDocument object is returned only while the host has a current document. Push and pop of
 * the application context change the host windows' appContextDepth counter directly, and a pop
 * never takes it below zero.
 */
#include "kit/illustrator.h"

#include "host/application.h"
#include "kit/kit_p.h"

namespace hdi::core {

namespace {
// Stateless: every query goes to the connected host.
Illustrator theApp;
CurrentDocument theDocument;
// Reported as the major version when no host is connected.
constexpr int kBuiltForVersion = 23;
} // namespace

Illustrator* const app = &theApp;

int Illustrator::majorVersion() const noexcept {
    const host::Application* host = internal::hostApp();
    return host != nullptr ? host->majorVersion() : kBuiltForVersion;
}

void Illustrator::openURL(std::string_view address) const {
    if (host::Application* host = internal::hostApp()) {
        host->openInBrowser(std::string(address));
    }
}

int Illustrator::documentCount() const noexcept {
    const host::Application* host = internal::hostApp();
    return host != nullptr ? static_cast<int>(host->documentCount()) : 0;
}

CurrentDocument* Illustrator::currentDocument() const noexcept {
    const host::Application* host = internal::hostApp();
    // The same object is returned every time; only the check against the host's current document
    // changes.
    return host != nullptr && host->currentDocument() != nullptr ? &theDocument : nullptr;
}

double Illustrator::uiScaleFactor() const noexcept {
    host::Application* host = internal::hostApp();
    if (host == nullptr) {
        return 1.0;
    }
    const auto factor = host->preferences().getReal("UIPreferences", "appScaleFactor");
    // An absent, zero or negative scale preference reads as 1.0, while a value such as 2.0 passes
    // through.
    return factor && *factor > 0.0 ? *factor : 1.0;
}

bool Illustrator::uiThemeFlag() const noexcept {
    host::Application* host = internal::hostApp();
    return host != nullptr && host->windows().darkTheme;
}

void Illustrator::pushAppContext() const noexcept {
    if (host::Application* host = internal::hostApp()) {
        ++host->windows().appContextDepth;
    }
}

void Illustrator::popAppContext() const noexcept {
    // The depth check makes a pop with no matching push leave the counter unchanged; for example,
    // depth 0 stays 0.
    if (host::Application* host = internal::hostApp();
        host && host->windows().appContextDepth > 0) {
        --host->windows().appContextDepth;
    }
}

std::size_t Illustrator::menuGroupCount() const noexcept {
    host::Application* host = internal::hostApp();
    return host != nullptr ? host->menus().groups().size() : 0;
}

MenuGroup Illustrator::menuGroupAtIndex(std::size_t index) const {
    host::Application* host = internal::hostApp();
    if (host == nullptr) {
        return {};
    }
    // auto makes a copy of the host's group list, and the index is checked against this copy
    // before it is used.
    const auto groups = host->menus().groups();
    if (index >= groups.size()) {
        return {};
    }
    // Only the id is stored, so the returned group refers to the host's group by id rather than
    // holding it.
    auto found = std::make_shared<internal::MenuEntryState>();
    found->id = groups[index]->id;
    return MenuGroup(std::move(found));
}

} // namespace hdi::core
