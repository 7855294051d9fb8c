#pragma once

#include "kit/menu.h"

#include <cstddef>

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
};

/// The host application as the kit presents it.
class Illustrator {
public:
    [[nodiscard]] int majorVersion() const noexcept;
    [[nodiscard]] int documentCount() const noexcept;
    /// The current document, or null when none is open.
    [[nodiscard]] CurrentDocument* currentDocument() const noexcept;
    /// The host's menu groups, built-in ones first, then every submenu group of any plug-in in
    /// the order they were made. A group found this way is not the finder's: destroying the
    /// wrapper leaves the group in the host.
    [[nodiscard]] std::size_t menuGroupCount() const noexcept;
    /// The group at index, or an empty group when index is out of range.
    [[nodiscard]] MenuGroup menuGroupAtIndex(std::size_t index) const;
};

/// The kit's one host-application object.
extern Illustrator* const app;

} // namespace hdi::core
