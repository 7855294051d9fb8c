#pragma once

#include "kit/callback.h"

#include <memory>
#include <string>
#include <string_view>

namespace hdi::core {

/// The plug-in's annotator: a named draw handler the host runs when it redraws annotations,
/// while registered and active. Copies share one state. Empty when default-made or destroyed.
/// A new annotator is active until deactivated.
class Annotator {
public:
    Annotator() = default;
    Annotator(std::string_view name, const Callback& draw);

    [[nodiscard]] bool isEmpty() const noexcept { return state == nullptr; }
    [[nodiscard]] std::string name() const;
    void activate() noexcept;
    void deactivate() noexcept;
    [[nodiscard]] bool isActive() const noexcept;
    /// The draw handler, or null when empty.
    [[nodiscard]] const Callback* drawCallback() const noexcept {
        return state ? state->draw.get() : nullptr;
    }
    /// Makes this wrapper empty; harmless on an empty one.
    void destroy() noexcept { state.reset(); }

private:
    friend class Dispatcher;
    /// The host shows the registered annotator's state; tells it when that may have changed.
    static void publishState() noexcept;
    struct State {
        std::string name;
        std::unique_ptr<Callback> draw;
        bool active = true;
    };
    std::shared_ptr<State> state;
};

} // namespace hdi::core
