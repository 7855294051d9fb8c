#include "kit/dispatcher.h"

#include "host/application.h"
#include "kit/kit_p.h"

#include <algorithm>

namespace hdi::core {

bool Dispatcher::addNotifier(const Notifier& notifier) {
    if (notifier.isEmpty()) {
        return false;
    }
    notifiers.push_back(notifier);
    return true;
}

void Dispatcher::removeNotifier(const Notifier& notifier) {
    if (notifier.isEmpty()) {
        return;
    }
    std::erase_if(notifiers, [&](const Notifier& n) { return n.handler == notifier.handler; });
}

std::vector<Dispatcher::Shared> Dispatcher::notifierCallbacks(std::int32_t code) const {
    std::vector<Shared> found;
    for (const Notifier& n : notifiers) {
        if (n.code() == code) {
            found.push_back(n.handler);
        }
    }
    return found;
}

bool Dispatcher::addMessageCallback(std::int32_t code, const Callback& callback) {
    messages[code] = callback.clone();
    return true;
}

void Dispatcher::removeMessageCallback(std::int32_t code) {
    messages.erase(code);
}

bool Dispatcher::addAnnotator(const Annotator& candidate) {
    if (candidate.isEmpty()) {
        return false;
    }
    annotator = candidate;
    return true;
}

void Dispatcher::removeAnnotator(const Annotator& candidate) {
    if (!candidate.isEmpty() && candidate.state == annotator.state) {
        annotator = Annotator();
    }
}

std::uint64_t Dispatcher::scheduleCallback(const Callback& callback, double delaySeconds) {
    host::Application* app = internal::hostApp();
    if (app == nullptr) {
        return 0;
    }
    const std::uint64_t id = app->scheduleForPlugin(delaySeconds);
    if (id != 0) {
        scheduled[id] = callback.clone();
    }
    return id;
}

void Dispatcher::cancelScheduledCallback(std::uint64_t id) {
    if (scheduled.erase(id) == 0) {
        return;
    }
    if (host::Application* app = internal::hostApp()) {
        app->cancelScheduled(id);
    }
}

std::uint32_t Dispatcher::addKeyDownCallback(std::int32_t keyCode, const Callback& callback) {
    const std::uint32_t id = nextKeyId++;
    keys[id] = KeyEntry{keyCode, callback.clone()};
    return id;
}

void Dispatcher::removeKeyCallback(std::uint32_t id) {
    keys.erase(id);
}

} // namespace hdi::core
