#pragma once

#include "kit/current_document.h"

namespace hdi::core {

/// The host application as the kit presents it.
class Illustrator {
public:
    [[nodiscard]] int majorVersion() const noexcept;
    /// The number of open documents; 0 when none is open.
    [[nodiscard]] int documentCount() const noexcept;
    /// The current document, or null when none is open.
    [[nodiscard]] CurrentDocument* currentDocument() const noexcept;
};

/// The kit's one host-application object.
extern Illustrator* const app;

} // namespace hdi::core
