/*
 * Checks the scheduler. A callback runs during advance once its delay, counted from the current
 * time, has passed. Callbacks run in due-time order, with ties kept in scheduling order, and a
 * running callback may cancel or schedule others.
 */
#include "host/scheduler.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SchedulerTest, RunsDueCallbacksInTimeOrderAtTheirDueTime) {
    host::Scheduler s;
    std::string order;
    double seenAt = -1.0;
    s.schedule(90.0, [&] { order += "b"; });
    s.schedule(60.0, [&] {
        order += "a";
        // Inside a callback, now() reads the callback's due time, 60, not the end of the advance.
        seenAt = s.now();
    });
    s.schedule(60.0, [&] { order += "c"; });
    s.advance(59.999);
    EXPECT_EQ(order, "");
    s.advance(100.0);
    EXPECT_EQ(order, "acb") << "equal due times keep scheduling order";
    EXPECT_EQ(seenAt, 60.0);
    EXPECT_DOUBLE_EQ(s.now(), 159.999);
}

TEST(SchedulerTest, CancelAndCallbacksThatScheduleOrCancel) {
    host::Scheduler s;
    std::string order;
    const auto late = s.schedule(5.0, [&] { order += "late"; });
    s.schedule(1.0, [&] {
        order += "first,";
        s.cancel(late);
        // This is scheduled from the callback at time 1, so it is due at 2, still within the same
        // advance of 10.
        s.schedule(1.0, [&] { order += "chained"; });
    });
    const auto dropped = s.schedule(3.0, [&] { order += "dropped"; });
    EXPECT_TRUE(s.cancel(dropped));
    EXPECT_FALSE(s.cancel(dropped));
    EXPECT_FALSE(s.cancel(12345));
    s.advance(10.0);
    EXPECT_EQ(order, "first,chained");
    EXPECT_EQ(s.pendingCount(), 0U);
}

} // namespace
