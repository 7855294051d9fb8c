#include "kit/input.h"

#include "host/application.h"
#include "kit/kit_p.h"

namespace hdi::core {

std::uint32_t currentModifierKeys() noexcept {
    const host::Application* app = internal::hostApp();
    return app != nullptr ? static_cast<std::uint32_t>(app->modifierKeys()) & 7U : 0U;
}

std::uint32_t currentMouseButtons() noexcept {
    host::Application* app = internal::hostApp();
    if (app == nullptr) {
        return 0U;
    }
    // A drag on a widget holds the button as a tool gesture does.
    return app->mouseButtonDown() || app->windows().mouseHeld ? 1U : 0U;
}

Size mainScreenSize() noexcept {
    const host::Application* app = internal::hostApp();
    if (app == nullptr) {
        return Size{};
    }
    const host::Vec2 pixels = app->screenSize();
    return Size{pixels.x, pixels.y};
}

} // namespace hdi::core
