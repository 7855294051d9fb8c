#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace host {

/// The host's virtual clock and its one-shot callbacks. Time is seconds as a double and moves
/// only through advance(); a callback runs once, on the calling thread, when the clock reaches
/// its due time. Callbacks with equal due times run in the order they were scheduled.
class Scheduler {
public:
    using Id = std::uint64_t;

    [[nodiscard]] double now() const noexcept { return clock; }

    /// Schedules action delaySeconds from now (a negative delay counts as 0). Ids start at 1
    /// and are never reused.
    Id schedule(double delaySeconds, std::function<void()> action);
    /// Removes a pending callback; false when the id is unknown or already ran.
    bool cancel(Id id);
    /// Moves the clock forward by seconds, running every callback that falls due, each with the
    /// clock set to its due time. Callbacks scheduled while advancing run too when they fall due.
    void advance(double seconds);
    /// Forgets every pending callback without running it.
    void dropAll() noexcept { pending.clear(); }

    [[nodiscard]] std::size_t pendingCount() const noexcept { return pending.size(); }

private:
    struct Entry {
        double due = 0.0;
        std::function<void()> action;
    };
    double clock = 0.0;
    Id nextId = 1;
    std::map<Id, Entry> pending;
};

} // namespace host
