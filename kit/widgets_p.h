#pragma once

// Internals of the kit's windows and widgets: only kit/ includes this header.

#include "host/windows.h"
#include "kit/widgets.h"

#include <cstdint>

namespace hdi::core::internal {

/// The host's window model, or null outside Load ... Unload.
[[nodiscard]] host::WindowModel* windowModel() noexcept;
/// The host's record of a widget or window, or null when it is gone.
[[nodiscard]] host::WidgetRecord* widgetRecord(std::uint64_t id) noexcept;
[[nodiscard]] host::WindowRecord* windowRecord(std::uint64_t id) noexcept;

/// Wraps a host widget id in a kit wrapper.
struct WidgetAccess {
    static void set(Widget& widget, std::uint64_t id) noexcept { widget.widgetId = id; }
};

template <class T>
[[nodiscard]] T wrapWidget(std::uint64_t id) {
    T widget;
    WidgetAccess::set(widget, id);
    return widget;
}

} // namespace hdi::core::internal
