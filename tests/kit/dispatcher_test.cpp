/*
 * Exercises the plugin's dispatcher through a simulated host. Key-down, scheduled one-shot,
 * notifier and raw-message callbacks are registered against a shared Counter, the host fakes the
 * matching events, and the run count shows which handlers fired. Each test gets a started host and
 * the plugin's dispatcher from SetUp, so registrations always follow start(). Removals and
 * cancellations are repeated, or given ids never issued, to show the extra calls change nothing,
 * and a throwing handler's message must reach the host's error list.
 */
#include "tests/support/plugin_host.h"

#include "kit/callback.h"
#include "kit/dispatcher.h"
#include "kit/plugin.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The one handler target every registration in a test shares: runs counts completed calls, and
// fail throws so the host's error reporting can be checked.
struct Counter {
    int runs = 0;
    void run() { ++runs; }
    void fail() { throw std::runtime_error("handler failed"); }
};

class DispatcherTest : public kyn::test::PluginHostTest {
protected:
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(start());
        // Read only after start() succeeded; if start fails, the ASSERT ends SetUp and gtest skips
        // the test body, so no test touches a null dispatcher.
        dispatcher = hdi::core::Plugin::instance()->dispatcher();
    }

    hdi::core::Dispatcher* dispatcher = nullptr;
    Counter counter;
    // Bound to this fixture's counter, so each registration made with run adds to the same runs
    // count.
    hdi::core::__Callback<Counter> run{&counter, &Counter::run};
};

TEST_F(DispatcherTest, KeyCallbacksRunByCodeUntilRemoved) {
    // Each registration returns an id used later for removal, and two registrations of one
    // callback on different codes must get distinct ids.
    const std::uint32_t up = dispatcher->addKeyDownCallback(300, run);
    const std::uint32_t down = dispatcher->addKeyDownCallback(310, run);
    EXPECT_NE(up, down);
    // Only code 300 is pressed, so only the first registration fires: runs goes from 0 to 1.
    app->pressKey(300);
    EXPECT_EQ(counter.runs, 1);
    dispatcher->removeKeyCallback(up);
    // Removing the same id a second time, and then an id never issued, must leave the other
    // registration untouched.
    dispatcher->removeKeyCallback(up);
    dispatcher->removeKeyCallback(9999);
    app->pressKey(300);
    app->pressKey(310);
    // Code 300 has no handler any more, so only the press of 310 counts: 1 + 1 = 2.
    EXPECT_EQ(counter.runs, 2);
}

TEST_F(DispatcherTest, OneShotsRunOnceAfterTheirDelayUnlessCancelled) {
    // A first run schedules the setup window's close after 180 seconds.
    app->advanceClock(200.0);
    // Due 60 seconds after the current clock, which has already moved past the first-run close.
    dispatcher->scheduleCallback(run, 60.0);
    const std::uint64_t cancelled = dispatcher->scheduleCallback(run, 90.0);
    // The second cancel of the same id must do nothing.
    dispatcher->cancelScheduledCallback(cancelled);
    dispatcher->cancelScheduledCallback(cancelled);
    // 59.5 seconds is just short of the 60-second delay, so nothing may have run yet.
    app->advanceClock(59.5);
    EXPECT_EQ(counter.runs, 0);
    // 159.5 seconds in all passes both delays, but only the uncancelled one fires, so runs is 1,
    // not 2.
    app->advanceClock(100.0);
    EXPECT_EQ(counter.runs, 1);
    // Neither the dispatcher's list nor the host's queue may keep an entry for the fired one-shot
    // or the cancelled one.
    EXPECT_EQ(dispatcher->scheduledCount(), 0U);
    EXPECT_EQ(app->pendingCallbackCount(), 0U);
}

TEST_F(DispatcherTest, NotifiersAndMessagesRunWhileRegistered) {
    const hdi::core::Notifier notifier(190, run);
    dispatcher->addNotifier(notifier);
    dispatcher->addMessageCallback(800, run);
    // Notifier 190 is registered and 210 is not, so only the first fire counts; with message 800
    // that makes runs 2.
    app->fireNotifier(190);
    app->fireNotifier(210);
    app->sendRawMessage(800);
    EXPECT_EQ(counter.runs, 2);
    // A fresh copy, not the registered object, is passed, so removal must find the notifier by its
    // contents.
    dispatcher->removeNotifier(hdi::core::Notifier(notifier));
    dispatcher->removeMessageCallback(800);
    // Removing message 800 a second time must do nothing.
    dispatcher->removeMessageCallback(800);
    app->fireNotifier(190);
    app->sendRawMessage(800);
    // Nothing fires after removal, so runs stays at 2.
    EXPECT_EQ(counter.runs, 2);
}

TEST_F(DispatcherTest, AnExceptionInAHandlerIsReportedToTheHost) {
    dispatcher->addKeyDownCallback(2110, hdi::core::__Callback<Counter>(&counter, &Counter::fail));
    app->pressKey(2110);
    ASSERT_FALSE(app->errors().empty());
    // The exception must not escape pressKey, and the host's last error must carry its message.
    EXPECT_NE(app->errors().back().find("handler failed"), std::string::npos);
}

} // namespace
