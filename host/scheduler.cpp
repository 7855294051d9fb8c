/*
 * Keeps one-shot callbacks by increasing id with absolute due times; advance runs them earliest
 * first, rescanning all pending entries before each callback.
 */
#include "host/scheduler.h"

#include <utility>

namespace host {

Scheduler::Id Scheduler::schedule(double delaySeconds, std::function<void()> action) {
    const Id id = nextId++;
    pending.emplace(id,
                    Entry{clock + (delaySeconds > 0.0 ? delaySeconds : 0.0), std::move(action)});
    return id;
}

bool Scheduler::cancel(Id id) {
    return pending.erase(id) > 0;
}

void Scheduler::advance(double seconds) {
    const double target = clock + (seconds > 0.0 ? seconds : 0.0);
    for (;;) {
        // The earliest due entry; ids break ties, so scheduling order decides.
        auto next = pending.end();
        for (auto it = pending.begin(); it != pending.end(); ++it) {
            if (it->second.due <= target &&
                (next == pending.end() || it->second.due < next->second.due)) {
                next = it;
            }
        }
        if (next == pending.end()) {
            break;
        }
        Entry entry = std::move(next->second);
        // Erased before the callback runs, so it may schedule or cancel entries and the next
        // rescan sees those changes.
        pending.erase(next);
        // An entry scheduled with no delay during advance is due at the current clock, so the
        // clock never moves back.
        if (entry.due > clock) {
            clock = entry.due;
        }
        if (entry.action) {
            entry.action();
        }
    }
    clock = target;
}

} // namespace host
