#pragma once

namespace hdi::core {

/// A dockable panel. Empty until built; destroying an empty or destroyed panel is harmless.
class Panel {
public:
    [[nodiscard]] bool isEmpty() const noexcept { return true; }
    void destroy() noexcept {}
};

/// A modal dialog. Empty until built; destroying an empty or destroyed dialog is harmless.
class ModalDialog {
public:
    [[nodiscard]] bool isEmpty() const noexcept { return true; }
    /// Dismisses the dialog while it is shown; harmless otherwise.
    void close() noexcept {}
    void destroy() noexcept {}
};

/// A floating, non-modal window. Empty until built; destroying an empty or destroyed window is
/// harmless.
class FloatingDialog {
public:
    [[nodiscard]] bool isEmpty() const noexcept { return true; }
    void destroy() noexcept {}
};

} // namespace hdi::core
