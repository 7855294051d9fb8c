#pragma once

// Widget coordinates are points from the window's top left, y down.

#include "kit/view_geometry.h"
#include "kit/widgets.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace hdi::core {

class Callback;

/// What panels, modal dialogs and floating dialogs share: a value wrapper whose copies share
/// one window of the host. Empty until built; every call on an empty or destroyed window is
/// harmless and answers zeros.
class Window {
public:
    [[nodiscard]] bool isEmpty() const noexcept;
    [[nodiscard]] std::uint64_t id() const noexcept { return windowId; }
    /// Adds a widget (built, not yet in a window) to this window.
    void addWidget(const Widget& widget);
    [[nodiscard]] Size size() const;
    void setSize(Size size);
    [[nodiscard]] bool isVisible() const;
    /// The window's own device scale factor; 1.0 when the kit has none.
    [[nodiscard]] double scaleFactor() const;
    /// Forgets the window with its widgets; harmless twice.
    void destroy() noexcept;

protected:
    std::uint64_t windowId = 0;
};

/// A dockable panel with an icon, an optional flyout menu and a state callback that the kit
/// runs whenever the panel is shown or hidden (and may run at any other time).
class Panel : public Window {
public:
    Panel() = default;
    Panel(std::string_view title, Size size, void* reserved, bool resizable, const ImageIDs& icon);

    void setStateCallback(const Callback& callback);
    void setResizeCallback(const Callback& callback);
    void setMinimumSize(Size size);
    void setFlyout(const Flyout& flyout);
    void show();
    void hide();
    /// Asks the host to redraw the panel.
    void update() {}
};

/// A modal dialog. show() blocks until the dialog is dismissed: widget callbacks and the
/// default button's run before it returns. The kit's default and cancel buttons (built when
/// ButtonOptions are given) run their callback, then close; Escape and the close box run the
/// cancel callback. Built once, so field texts persist between openings.
class ModalDialog : public Window {
public:
    /// One of the kit's own dialog buttons: an empty title takes the kit's caption ("OK",
    /// "Cancel"). The two flags are the kit's and only recorded here.
    struct ButtonOptions {
        ButtonOptions() = default;
        ButtonOptions(bool flagA, const Callback& callback, bool flagB, std::string_view title);
        bool enabled = false;
        std::shared_ptr<const Callback> action;
        std::string caption;
    };

    ModalDialog() = default;
    ModalDialog(std::string_view name, Size size);
    ModalDialog(std::string_view name, Size size, const ButtonOptions& defaultButton,
                const ButtonOptions& cancelButton);

    void show();
    /// Dismisses the dialog while it is shown; harmless otherwise.
    void close();
};

/// A floating, non-modal window.
class FloatingDialog : public Window {
public:
    FloatingDialog() = default;
    FloatingDialog(std::string_view name, Size size);
    void show();
    void hide();
};

} // namespace hdi::core
