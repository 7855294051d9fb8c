#pragma once

#include "host/sdk/plugin_message.h"
#include "kit/annotator.h"
#include "kit/callback.h"
#include "kit/notifier.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hdi::core {

namespace internal {
struct Delivery;
} // namespace internal

/// The kit's registrations with the host: notifiers, raw host messages, the annotator,
/// one-shot delayed callbacks and key-down callbacks. The dispatcher keeps its own copies of
/// the callbacks; the host decides when an event happens and the kit runs the registered
/// copies. Removing something unknown or already removed does nothing. The host is told what is
/// registered after every change (it delivers a key press only to a registered key code).
class Dispatcher {
public:
    bool addNotifier(const Notifier& notifier);
    void removeNotifier(const Notifier& notifier);

    /// One callback per host message code; a second add for a code replaces the first.
    bool addMessageCallback(std::int32_t code, const Callback& callback);
    void removeMessageCallback(std::int32_t code);
    /// The callback registered for a host message code, or null.
    [[nodiscard]] const Callback* messageCallback(std::int32_t code) const noexcept;
    /// The host message whose callback is running (with "Do Action"'s values and dialog flag);
    /// null outside a message callback.
    [[nodiscard]] const host::sdk::PluginMessage* currentMessage() const noexcept {
        return current;
    }

    bool addAnnotator(const Annotator& annotator);
    void removeAnnotator(const Annotator& annotator);

    /// Runs callback once, no earlier than delaySeconds from now on the host's clock. The id
    /// (never 0) cancels it; 0 when nothing could be scheduled (no running host).
    std::uint64_t scheduleCallback(const Callback& callback, double delaySeconds);
    void cancelScheduledCallback(std::uint64_t id);

    /// Runs callback on every key-down of keyCode until removed. Ids start at 1 and are never
    /// reused, so a stale id can never remove a newer registration.
    std::uint32_t addKeyDownCallback(std::int32_t keyCode, const Callback& callback);
    /// Removes a key callback; an unknown or already removed id (or 0) does nothing.
    void removeKeyCallback(std::uint32_t id);

    [[nodiscard]] std::size_t scheduledCount() const noexcept { return scheduled.size(); }
    [[nodiscard]] std::size_t keyCallbackCount() const noexcept { return keys.size(); }

private:
    friend struct internal::Delivery;
    friend class Annotator;
    /// Tells the connected host what is registered now.
    void publish() const;
    using Shared = std::shared_ptr<const Callback>;
    struct KeyEntry {
        std::int32_t keyCode = 0;
        Shared callback;
    };

    [[nodiscard]] std::vector<Shared> notifierCallbacks(std::int32_t code) const;

    std::vector<Notifier> notifiers;
    std::vector<std::pair<std::int32_t, Shared>> messages;
    Annotator annotator;
    std::map<std::uint64_t, Shared> scheduled;
    std::map<std::uint32_t, KeyEntry> keys;
    std::uint32_t nextKeyId = 1;
    const host::sdk::PluginMessage* current = nullptr;
};

} // namespace hdi::core
