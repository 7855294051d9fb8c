#pragma once

#include "kit/callback.h"

#include <cstdint>
#include <memory>

namespace hdi::core {

/// A host notifier registration in waiting: the kit notifier code and its handler. Empty when
/// default-made or destroyed. Copies share one identity, so the dispatcher can remove any copy.
class Notifier {
public:
    Notifier() = default;
    /// The kit's typed form: notifier code and handler.
    Notifier(std::int32_t code, const Callback& handler);

    [[nodiscard]] bool isEmpty() const noexcept { return handler == nullptr; }
    [[nodiscard]] std::int32_t code() const noexcept { return notifierCode; }
    /// The handler, or null when empty.
    [[nodiscard]] const Callback* callback() const noexcept { return handler.get(); }
    /// A disabled notifier stays registered but its handler is not run; copies share the
    /// state. A new notifier is enabled.
    void setEnabled(bool enabled) noexcept;
    [[nodiscard]] bool isEnabled() const noexcept { return handler != nullptr && !*disabled; }

private:
    friend class Dispatcher;
    std::int32_t notifierCode = 0;
    std::shared_ptr<const Callback> handler;
    std::shared_ptr<bool> disabled = std::make_shared<bool>(false);
};

} // namespace hdi::core
