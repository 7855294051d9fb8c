#pragma once

#include "kit/dictionary.h"

namespace hdi::core {

/// The current document's view: zoom is view pixels per artboard point.
class DocumentView {
public:
    [[nodiscard]] double zoom() const noexcept;
};

/// The document the host shows in front. Owned by the kit; valid until the next event.
class CurrentDocument {
public:
    /// Ruler unit code: 10 inches, 20 cm, 30 mm, 40 picas, 50 points, 60 pixels, 70 feet;
    /// 0 or 1000 for a host unit outside that list.
    [[nodiscard]] int rulerUnits() const noexcept;
    [[nodiscard]] DocumentView currentView() const noexcept;
    /// The document's own dictionary, saved with the document.
    [[nodiscard]] ai::Dictionary dictionary() const;
};

/// The host application as the kit presents it.
class Illustrator {
public:
    [[nodiscard]] int majorVersion() const noexcept;
    [[nodiscard]] int documentCount() const noexcept;
    /// The current document, or null when none is open.
    [[nodiscard]] CurrentDocument* currentDocument() const noexcept;
};

/// The kit's one host-application object.
extern Illustrator* const app;

} // namespace hdi::core
