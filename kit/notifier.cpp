/*
 * Builds a notifier by cloning its handler; setEnabled flips the disabled flag shared by every
 * copy.
 */
#include "kit/notifier.h"

namespace hdi::core {

Notifier::Notifier(std::int32_t code, const Callback& callback)
    : notifierCode(code)
    , handler(callback.clone()) {}

void Notifier::setEnabled(bool enabled) noexcept {
    *disabled = !enabled;
}

} // namespace hdi::core
