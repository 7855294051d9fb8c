#include "kit/annotator.h"

namespace hdi::core {

Annotator::Annotator(std::string_view name, const Callback& draw)
    : state(std::make_shared<State>(State{std::string(name), draw.clone(), true})) {}

std::string Annotator::name() const {
    return state ? state->name : std::string();
}

void Annotator::activate() noexcept {
    if (state) {
        state->active = true;
    }
}

void Annotator::deactivate() noexcept {
    if (state) {
        state->active = false;
    }
}

bool Annotator::isActive() const noexcept {
    return state && state->active;
}

} // namespace hdi::core
