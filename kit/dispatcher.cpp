/*
 * Keeps the plugin's notifiers, message callbacks, buttons, annotator, key-down callbacks and
 * scheduled callbacks, and mirrors what the host must know of them into the host application's
 * registration record. Changes to the registered codes, titles, annotator or key monitors end in
 * publish, which rebuilds the whole record from the current state instead of patching it. Incoming
 * events are served by lookups such as notifierCallbacks and messageCallback. Scheduled callbacks
 * stay out of the record: the host hands out their ids, and the callbacks are kept here by id.
 */
#include "kit/dispatcher.h"

#include "host/application.h"
#include "kit/kit_p.h"

#include <algorithm>

namespace hdi::core {

void Dispatcher::publish() const {
    host::Application* app = internal::hostApp();
    // Without a host application there is no record to fill, so the state stays local until a
    // later change publishes it.
    if (app == nullptr) {
        return;
    }
    host::PluginRegistrations& record = app->registrations();
    record.notifiers.clear();
    for (const Notifier& n : notifiers) {
        record.notifiers.push_back(n.code());
    }
    record.messages.clear();
    for (const auto& [code, callback] : messages) {
        record.messages.push_back(code);
    }
    // When the held annotator is empty, for example after removeAnnotator, reset leaves no
    // annotator record at all.
    record.annotator.reset();
    if (!annotator.isEmpty()) {
        record.annotator = host::AnnotatorRecord{annotator.name(), annotator.isActive()};
    }
    record.buttons.clear();
    for (const auto& [title, callback] : buttons) {
        record.buttons.push_back(title);
    }
    record.keyMonitors.clear();
    for (const auto& [id, entry] : keys) {
        record.keyMonitors.push_back(host::KeyMonitor{id, entry.keyCode});
    }
}

bool Dispatcher::addNotifier(const Notifier& notifier) {
    if (notifier.isEmpty()) {
        return false;
    }
    notifiers.push_back(notifier);
    publish();
    return true;
}

void Dispatcher::removeNotifier(const Notifier& notifier) {
    if (notifier.isEmpty()) {
        return;
    }
    // Matching is by handler, not by code, so every registered notifier sharing that handler is
    // removed, whatever its code.
    std::erase_if(notifiers, [&](const Notifier& n) { return n.handler == notifier.handler; });
    publish();
}

std::vector<Dispatcher::Shared> Dispatcher::notifierCallbacks(std::int32_t code) const {
    std::vector<Shared> found;
    for (const Notifier& n : notifiers) {
        // Disabled notifiers stay registered and published but are left out here; the matching
        // handlers come back in registration order.
        if (n.code() == code && n.isEnabled()) {
            found.push_back(n.handler);
        }
    }
    return found;
}

bool Dispatcher::addButton(std::string title, const Callback& callback) {
    // Removing first keeps titles unique, so adding an existing title replaces its callback and
    // moves it to the end.
    removeButton(title);
    buttons.emplace_back(std::move(title), callback.clone());
    publish();
    return true;
}

void Dispatcher::removeButton(std::string_view title) {
    std::erase_if(buttons, [title](const auto& b) { return b.first == title; });
    publish();
}

bool Dispatcher::addMessageCallback(std::int32_t code, const Callback& callback) {
    // Replacing the callback of a known code leaves the published code list unchanged, so this
    // path returns without publishing.
    for (auto& [known, held] : messages) {
        if (known == code) {
            held = callback.clone();
            return true;
        }
    }
    messages.emplace_back(code, callback.clone());
    publish();
    return true;
}

void Dispatcher::removeMessageCallback(std::int32_t code) {
    std::erase_if(messages, [code](const auto& m) { return m.first == code; });
    publish();
}

const Callback* Dispatcher::messageCallback(std::int32_t code) const noexcept {
    for (const auto& [known, held] : messages) {
        if (known == code) {
            return held.get();
        }
    }
    return nullptr;
}

bool Dispatcher::addAnnotator(const Annotator& candidate) {
    if (candidate.isEmpty()) {
        return false;
    }
    annotator = candidate;
    publish();
    return true;
}

void Dispatcher::removeAnnotator(const Annotator& candidate) {
    // Only the annotator whose state is the one held is removed; removing any other annotator is
    // ignored.
    if (!candidate.isEmpty() && candidate.state == annotator.state) {
        annotator = Annotator();
        publish();
    }
}

std::uint64_t Dispatcher::scheduleCallback(const Callback& callback, double delaySeconds) {
    host::Application* app = internal::hostApp();
    if (app == nullptr) {
        return 0;
    }
    const std::uint64_t id = app->scheduleForPlugin(delaySeconds);
    // An id of 0 means nothing was scheduled, and it is also what is returned without a host, so
    // no callback is kept for it.
    if (id != 0) {
        scheduled[id] = callback.clone();
    }
    return id;
}

void Dispatcher::cancelScheduledCallback(std::uint64_t id) {
    // Ids not held here are never passed on to the host.
    if (scheduled.erase(id) == 0) {
        return;
    }
    if (host::Application* app = internal::hostApp()) {
        app->cancelScheduled(id);
    }
}

std::uint32_t Dispatcher::addKeyDownCallback(std::int32_t keyCode, const Callback& callback) {
    // Ids come from a running counter, so two callbacks for the same key code get separate entries
    // and separate key monitors.
    const std::uint32_t id = nextKeyId++;
    keys[id] = KeyEntry{keyCode, callback.clone()};
    publish();
    return id;
}

void Dispatcher::removeKeyCallback(std::uint32_t id) {
    if (keys.erase(id) != 0) {
        publish();
    }
}

} // namespace hdi::core
