#pragma once

// Internals of the kit: only kit/ (and tests of it) include this header.

#include "kit/art_handle.h"
#include "kit/dictionary.h"

#include <cstdint>

namespace hdi::core::detail {

/// Handles on the dictionaries that live in the host's open documents. A document is named by
/// its serial and art by its raw kit handle, so a handle kept past a close or a dispose fails
/// instead of dangling.
struct DictAccess {
    [[nodiscard]] static ai::Dictionary documentDictionary(std::uint32_t documentSerial);
    [[nodiscard]] static ai::Dictionary artDictionary(ArtHandle art);
};

} // namespace hdi::core::detail
