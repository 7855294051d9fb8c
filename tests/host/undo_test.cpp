#include "host/undo.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(UndoRecorder, OneStepPerCallbackLabelledWithTheLastPair) {
    host::UndoRecorder u;
    u.beginStep();
    u.setUndoText("Undo Kyn Project", "Redo Kyn Project");
    u.noteChange();
    u.beginStep(); // nested brackets fold into the outer one
    u.noteChange();
    u.setUndoText("Undo Kyn Extrude", "Redo Kyn Extrude");
    u.endStep();
    u.endStep();
    ASSERT_EQ(u.steps().size(), 1u);
    EXPECT_EQ(u.steps()[0], (host::UndoStep{"Undo Kyn Extrude", "Redo Kyn Extrude"}));
}

TEST(UndoRecorder, SilentAndEmptyCallbacksAddNoStep) {
    host::UndoRecorder u;
    u.beginStep();
    u.setSilent();
    u.noteChange();
    u.endStep();
    u.beginStep(); // nothing changed, nothing set
    u.endStep();
    u.noteChange(); // outside any callback
    EXPECT_TRUE(u.steps().empty());
    EXPECT_EQ(u.silentStepCount(), 1u);

    u.beginStep();
    u.noteChange();
    u.endStep();
    ASSERT_EQ(u.steps().size(), 1u);
    EXPECT_EQ(u.steps()[0], host::UndoStep{});
}

// A later bracket continues the last step that joined the history, even past brackets that
// added nothing, and keeps its label or its silence; once another step has joined, or when the
// step itself added nothing, the bracket is a step of its own.
TEST(UndoRecorder, AContinuedStepTakesInLaterChangesWhileItIsTheLast) {
    host::UndoRecorder u;
    u.beginStep();
    u.setUndoText("Undo Create", "Redo Create");
    u.noteChange();
    const std::uint64_t create = u.openStep();
    u.endStep();
    u.beginStep(); // a notifier that changes nothing
    u.endStep();
    u.continueStep(create);
    EXPECT_EQ(u.openStep(), create);
    u.noteChange();
    u.endStep();
    ASSERT_EQ(u.steps().size(), 1u);
    EXPECT_EQ(u.steps().back().undoText, "Undo Create");
    u.continueStep(create); // again, and with nothing changed: still the one step
    u.endStep();
    EXPECT_EQ(u.steps().size(), 1u);

    u.beginStep();
    u.setSilent();
    u.noteChange();
    const std::uint64_t quiet = u.openStep();
    u.endStep();
    u.continueStep(quiet);
    u.noteChange();
    u.endStep();
    EXPECT_EQ(u.steps().size(), 1u);
    EXPECT_EQ(u.silentStepCount(), 1u);

    u.continueStep(create); // the silent step joined since
    u.noteChange();
    u.endStep();
    ASSERT_EQ(u.steps().size(), 2u);
    EXPECT_EQ(u.steps().back(), host::UndoStep{});

    u.beginStep(); // adds nothing, so there is nothing to continue
    const std::uint64_t empty = u.openStep();
    u.endStep();
    u.continueStep(empty);
    u.setUndoText("Undo Move", "Redo Move");
    u.endStep();
    ASSERT_EQ(u.steps().size(), 3u);
    EXPECT_EQ(u.steps()[1], host::UndoStep{});
    EXPECT_EQ(u.steps().back().undoText, "Undo Move");
    EXPECT_EQ(u.openStep(), 0u);
}

} // namespace
