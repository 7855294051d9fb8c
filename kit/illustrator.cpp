#include "kit/illustrator.h"

#include "host/application.h"
#include "kit/dictionary_p.h"
#include "kit/illustrator_p.h"
#include "kit/kit_p.h"

namespace hdi::core {

namespace {
// Stateless: every query goes to the connected host.
Illustrator theApp;
constexpr int kBuiltForVersion = 23;
// The host document in front; the kit's CurrentDocument speaks for it.
host::Document* gCurrentDocument = nullptr;
CurrentDocument theCurrentDocument;
} // namespace

namespace internal {

void setCurrentHostDocument(host::Document* document) noexcept {
    gCurrentDocument = document;
}

host::Document* currentHostDocument() noexcept {
    return gCurrentDocument;
}

} // namespace internal

Illustrator* const app = &theApp;

double DocumentView::zoom() const noexcept {
    return 1.0;
}

int CurrentDocument::rulerUnits() const noexcept {
    return 50;
}

DocumentView CurrentDocument::currentView() const noexcept {
    return {};
}

ai::Dictionary CurrentDocument::dictionary() const {
    return detail::DictAccess::documentDictionary(gCurrentDocument);
}

int Illustrator::majorVersion() const noexcept {
    const host::Application* host = internal::hostApp();
    return host != nullptr ? host->majorVersion() : kBuiltForVersion;
}

int Illustrator::documentCount() const noexcept {
    return gCurrentDocument != nullptr ? 1 : 0;
}

CurrentDocument* Illustrator::currentDocument() const noexcept {
    return gCurrentDocument != nullptr ? &theCurrentDocument : nullptr;
}

} // namespace hdi::core
