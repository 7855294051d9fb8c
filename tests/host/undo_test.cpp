#include "host/undo.h"

#include <gtest/gtest.h>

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

} // namespace
