#include "kit/illustrator.h"

#include "host/application.h"
#include "kit/kit_p.h"

namespace hdi::core {

namespace {
// Stateless: every query goes to the connected host.
Illustrator theApp;
CurrentDocument theDocument;
constexpr int kBuiltForVersion = 23;
} // namespace

Illustrator* const app = &theApp;

int Illustrator::majorVersion() const noexcept {
    const host::Application* host = internal::hostApp();
    return host != nullptr ? host->majorVersion() : kBuiltForVersion;
}

int Illustrator::documentCount() const noexcept {
    const host::Application* host = internal::hostApp();
    return host != nullptr ? static_cast<int>(host->documentCount()) : 0;
}

CurrentDocument* Illustrator::currentDocument() const noexcept {
    const host::Application* host = internal::hostApp();
    return host != nullptr && host->currentDocument() != nullptr ? &theDocument : nullptr;
}

} // namespace hdi::core
