#pragma once

#include "host/document.h"

namespace kyn::test {

/// A host document that the kit reports as the open, current document while this object
/// lives; afterwards no document is open.
class OpenDocument {
public:
    OpenDocument();
    ~OpenDocument();
    OpenDocument(const OpenDocument&) = delete;
    OpenDocument& operator=(const OpenDocument&) = delete;

    [[nodiscard]] host::Document& document() noexcept { return doc; }
    /// The kit stops (or starts again) reporting this document as open, as closing and
    /// reopening it would.
    void setOpen(bool open) noexcept;

private:
    host::Document doc;
};

} // namespace kyn::test
