#include "kit/illustrator.h"

namespace hdi::core {

namespace {
Illustrator theApp;
}

Illustrator* const app = &theApp;

double DocumentView::zoom() const noexcept
{
    return 1.0;
}

int CurrentDocument::rulerUnits() const noexcept
{
    return 50;
}

DocumentView CurrentDocument::currentView() const noexcept
{
    return {};
}

int Illustrator::majorVersion() const noexcept
{
    return 23;
}

int Illustrator::documentCount() const noexcept
{
    return 0;
}

CurrentDocument* Illustrator::currentDocument() const noexcept
{
    return nullptr;
}

} // namespace hdi::core
