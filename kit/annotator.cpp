/*
 * Keeps the annotator's name, a clone of the draw callback and an active flag in one shared state,
 * so every copy sees each other's activate and deactivate. After each change, publishState asks
 * the plug-in's dispatcher to republish so the host sees the new flag. On an empty wrapper both
 * calls do nothing.
 */
#include "kit/annotator.h"

#include "kit/dispatcher.h"
#include "kit/plugin.h"

namespace hdi::core {

Annotator::Annotator(std::string_view name, const Callback& draw)
    : state(std::make_shared<State>(State{std::string(name), draw.clone(), true})) {}

std::string Annotator::name() const {
    return state ? state->name : std::string();
}

void Annotator::publishState() noexcept {
    try {
        if (Plugin* plugin = Plugin::instance()) {
            plugin->dispatcher()->publish();
        }
    } catch (...) {
        // Only the host's record could not grow; the state itself is set.
    }
}

void Annotator::activate() noexcept {
    if (state) {
        state->active = true;
        publishState();
    }
}

void Annotator::deactivate() noexcept {
    if (state) {
        state->active = false;
        publishState();
    }
}

bool Annotator::isActive() const noexcept {
    return state && state->active;
}

} // namespace hdi::core
