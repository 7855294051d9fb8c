#pragma once

// Internals of the kit: only kit/ (and tests of it) include this header.

#include "kit/dictionary.h"

#include <cstdint>

namespace host {
class Document;
} // namespace host

namespace hdi::core::detail {

/// Handles on the dictionaries that live in a host document. They reach the document only
/// while it is the kit's current document, so a handle kept past a close fails instead of
/// dangling.
struct DictAccess {
    [[nodiscard]] static ai::Dictionary documentDictionary(host::Document* document);
    [[nodiscard]] static ai::Dictionary artDictionary(host::Document* document,
                                                      std::uint64_t artId);
};

} // namespace hdi::core::detail
