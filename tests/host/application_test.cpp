/*
 * Checks the host's plug-in life cycle, its one-shot timers and clock, and the scripted answers of
 * AlertLog. fakeMain appends every selector it receives to gFake, so a test reads the order of the
 * host's calls straight from fake.received; it returns an error only for Load, and only when
 * refuseLoad is set. SetUp points gFake at the fixture's FakePlugin before any test body makes an
 * Application, since loading calls fakeMain at once.
 */
#include "tests/support/plugin_host.h"

#include "host/application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A stand-in plug-in that records what reaches it and may refuse to load.
struct FakePlugin {
    // Selector names in the order they arrived.
    std::vector<std::string> received;
    bool refuseLoad = false;
};
// Set by SetUp and cleared by TearDown; each Application here is a local of the test body, so it
// is destroyed, and stops calling fakeMain, before gFake is cleared.
FakePlugin* gFake = nullptr;

int fakeMain(const char* /*caller*/, const char* selector, void* /*message*/) {
    gFake->received.emplace_back(selector);
    if (gFake->refuseLoad && std::string(selector) == host::sdk::kSelectorLoad) {
        return host::sdk::kError;
    }
    return host::sdk::kNoError;
}

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { gFake = &fake; }
    void TearDown() override { gFake = nullptr; }

    kyn::test::TempDir dir;
    FakePlugin fake;
};

// The steps must come in the order load, start-up, post-start-up, pre-shutdown, shutdown, unload;
// a step out of order or repeated returns false and sends nothing, and the second unload sends no
// second Unload.
TEST_F(ApplicationTest, LifeCycleRunsInOrderAndRefusesSteps) {
    host::Application app(dir.path() / "prefs.json");
    EXPECT_FALSE(app.startup()) << "no plug-in loaded";
    ASSERT_TRUE(app.loadPlugin(&fakeMain));
    EXPECT_FALSE(app.postStartup()) << "start-up comes first";
    EXPECT_TRUE(app.startup());
    EXPECT_TRUE(app.postStartup());
    EXPECT_TRUE(app.preShutdown());
    EXPECT_FALSE(app.preShutdown()) << "each step runs once";
    EXPECT_TRUE(app.shutdown());
    app.unload();
    app.unload();
    EXPECT_EQ(fake.received, (std::vector<std::string>{"Load", "Startup", "PostStartup",
                                                       "PreShutdown", "Shutdown", "Unload"}));
    EXPECT_EQ(app.state(), host::LifeCycleState::NotLoaded);
}

TEST_F(ApplicationTest, RefusedLoadIsUnloadedAgain) {
    fake.refuseLoad = true;
    host::Application app(dir.path() / "prefs.json");
    // A refused Load is followed at once by Unload, leaves the state NotLoaded and records an
    // error.
    EXPECT_FALSE(app.loadPlugin(&fakeMain));
    EXPECT_EQ(fake.received, (std::vector<std::string>{"Load", "Unload"}));
    EXPECT_EQ(app.state(), host::LifeCycleState::NotLoaded);
    EXPECT_FALSE(app.errors().empty());
}

TEST_F(ApplicationTest, DestructorFinishesTheLifeCycle) {
    {
        host::Application app(dir.path() / "prefs.json");
        ASSERT_TRUE(app.loadPlugin(&fakeMain));
        ASSERT_TRUE(app.startup());
        ASSERT_TRUE(app.postStartup());
    }
    EXPECT_EQ(fake.received.back(), "Unload");
    EXPECT_EQ(fake.received[fake.received.size() - 2], "Shutdown");
}

TEST_F(ApplicationTest, OneShotsRunWhileRunningAndAreDroppedAtShutdown) {
    host::Application app(dir.path() / "prefs.json");
    // Scheduling before start-up returns 0, which the later checks treat as failure.
    EXPECT_EQ(app.scheduleForPlugin(1.0), 0U) << "nothing runs before start-up";
    ASSERT_TRUE(app.loadPlugin(&fakeMain));
    ASSERT_TRUE(app.startup());
    ASSERT_TRUE(app.postStartup());
    ASSERT_NE(app.scheduleForPlugin(60.0), 0U);
    ASSERT_NE(app.scheduleForPlugin(90.0), 0U);
    // At 59 seconds the 60-second callback is not yet due; one more second makes it fire.
    app.advanceClock(59.0);
    EXPECT_EQ(fake.received.back(), "PostStartup");
    app.advanceClock(1.0);
    EXPECT_EQ(fake.received.back(), "Timer");
    ASSERT_TRUE(app.preShutdown());
    ASSERT_TRUE(app.shutdown());
    // The 90-second callback still pending at shutdown is dropped, so advancing 100 seconds
    // afterwards delivers nothing.
    EXPECT_EQ(app.pendingCallbackCount(), 0U);
    app.advanceClock(100.0);
    EXPECT_EQ(fake.received.back(), "Shutdown");
    // After shutdown, notifiers and key presses are refused.
    EXPECT_FALSE(app.fireNotifier(10));
    EXPECT_FALSE(app.pressKey(300));
}

TEST_F(ApplicationTest, TheUsersPausesMoveThePluginsTimeButNotTheClock) {
    host::Application app(dir.path() / "prefs.json");
    ASSERT_TRUE(app.loadPlugin(&fakeMain));
    ASSERT_TRUE(app.startup());
    ASSERT_TRUE(app.postStartup());
    ASSERT_NE(app.scheduleForPlugin(60.0), 0U);
    // A day of pause moves now() by 86400 seconds but moves neither the host's date nor the timer:
    // the callback set for 60 seconds is still not due, and it fires only after 60 seconds of
    // clock, at now() 86460.
    app.userPause(86400.0);
    EXPECT_EQ(app.now(), 86400.0);
    EXPECT_EQ(app.daysElapsed(), 0) << "the host's date follows the clock";
    EXPECT_EQ(fake.received.back(), "PostStartup") << "no callback falls due";
    app.advanceClock(60.0);
    EXPECT_EQ(fake.received.back(), "Timer");
    EXPECT_EQ(app.now(), 86460.0);
}

TEST_F(ApplicationTest, MissingModuleGivesAClearError) {
    host::Application app(dir.path() / "prefs.json");
    const auto missing = dir.path() / "NoSuchPlugin.so";
    EXPECT_FALSE(app.loadPlugin(missing));
    ASSERT_EQ(app.errors().size(), 1U);
    // The error holds the module's full path, so the message shows which file was missing.
    EXPECT_NE(app.errors()[0].find(missing.string()), std::string::npos) << app.errors()[0];
    EXPECT_EQ(app.state(), host::LifeCycleState::NotLoaded);
}

TEST_F(ApplicationTest, AlertsTakeScriptedAnswersThenTheDefault) {
    host::AlertLog log;
    log.queueAnswer(host::AlertAnswer::Cancel);
    // The queued Cancel answers the first question; the second question finds the queue empty and
    // takes its default, Yes, and a message returns 0. All three alerts are recorded in order.
    EXPECT_EQ(log.show(host::AlertKind::OkCancel, "Go?"), host::kAlertCancel);
    EXPECT_EQ(log.show(host::AlertKind::YesNoCancel, "Save?"), host::kAlertYes);
    EXPECT_EQ(log.show(host::AlertKind::Message, "Done"), 0);
    ASSERT_EQ(log.records().size(), 3U);
    EXPECT_EQ(log.records()[2].text, "Done");
}

// A question takes the answer queued next, whichever it is, and reports the code of the button
// it names: ok and yes go on, no does not, cancel cancels.
TEST_F(ApplicationTest, AQuestionTakesAnyAnswerAsItsButtonsCode) {
    struct Row {
        const char* name;
        host::AlertAnswer answer;
        int okCancel;
        int yesNoCancel;
    };
    // The last two columns give the code that the OkCancel and the YesNoCancel question report for
    // the row's answer.
    const Row rows[] = {
        {"ok", host::AlertAnswer::Ok, host::kAlertOk, host::kAlertYes},
        {"yes", host::AlertAnswer::Yes, host::kAlertOk, host::kAlertYes},
        {"no", host::AlertAnswer::No, host::kAlertCancel, host::kAlertNo},
        {"cancel", host::AlertAnswer::Cancel, host::kAlertCancel, host::kAlertYesNoCancelCancel},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host::AlertLog log;
        log.queueAnswer(row.answer);
        // Two answers are queued, one for each question, and both are used.
        log.queueAnswer(row.answer);
        EXPECT_EQ(log.show(host::AlertKind::OkCancel, "Go?"), row.okCancel);
        EXPECT_EQ(log.show(host::AlertKind::YesNoCancel, "Save?"), row.yesNoCancel);
        EXPECT_EQ(log.pendingAnswers(), 0U);
    }
}

// An alert that takes its default button with no answer queued is told. A message or warning
// has only OK: it takes a queued ok, and leaves any other answer, a yes too, for the question
// it was meant for. A beep is no alert to answer.
TEST_F(ApplicationTest, AnAlertWithoutAnAnswerIsTold) {
    struct Row {
        const char* name;
        host::AlertKind kind;
    };
    const Row rows[] = {{"message", host::AlertKind::Message},
                        {"warning", host::AlertKind::Warning}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host::AlertLog log;
        std::vector<std::string> told;
        // Called for each alert shown without taking an answer.
        log.shownUnanswered = [&](const host::AlertRecord& alert) { told.push_back(alert.text); };
        log.queueAnswer(host::AlertAnswer::Cancel);
        log.show(row.kind, "Note");
        EXPECT_EQ(log.show(host::AlertKind::OkCancel, "Go?"), host::kAlertCancel);
        log.queueAnswer(host::AlertAnswer::Yes);
        log.show(row.kind, "Careful");
        EXPECT_EQ(log.show(host::AlertKind::YesNoCancel, "Sure?"), host::kAlertYes);
        log.queueAnswer(host::AlertAnswer::No);
        log.show(row.kind, "Mind");
        EXPECT_EQ(log.show(host::AlertKind::YesNoCancel, "Keep?"), host::kAlertNo);
        log.queueAnswer(host::AlertAnswer::Ok);
        log.show(row.kind, "Done");
        EXPECT_EQ(log.show(host::AlertKind::YesNoCancel, "Save?"), host::kAlertYes);
        log.show(host::AlertKind::Beep, "");
        // "Note", "Careful" and "Mind" find a cancel, a yes or a no queued, leave it for the next
        // question and are told; "Done" takes the ok, so "Save?" finds the queue empty, takes Yes
        // and is told; the beep is not told.
        EXPECT_EQ(told, (std::vector<std::string>{"Note", "Careful", "Mind", "Save?"}));
        EXPECT_EQ(log.pendingAnswers(), 0U);
    }
}

} // namespace
