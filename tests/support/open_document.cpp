/*
 * Points the kit's current host document at the held document while this object lives, and clears
 * it on destruction.
 */
#include "tests/support/open_document.h"

#include "kit/illustrator_p.h"

namespace kyn::test {

OpenDocument::OpenDocument() {
    setOpen(true);
}

OpenDocument::~OpenDocument() {
    setOpen(false);
}

void OpenDocument::setOpen(bool open) noexcept {
    hdi::core::internal::setCurrentHostDocument(open ? &doc : nullptr);
}

} // namespace kyn::test
