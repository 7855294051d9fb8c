#include "kit/input.h"

#include "host/application.h"
#include "kit/kit_p.h"

namespace hdi::core {

std::uint32_t currentModifierKeys() noexcept {
    const host::Application* app = internal::hostApp();
    return app != nullptr ? static_cast<std::uint32_t>(app->modifierKeys()) & 7U : 0U;
}

} // namespace hdi::core
