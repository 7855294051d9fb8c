#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace host {

/// One undo step as the user sees it in the Edit menu.
struct UndoStep {
    std::string undoText;
    std::string redoText;

    bool operator==(const UndoStep&) const = default;
};

/// The document's undo history as far as tests can observe it. The host brackets each
/// callback (a gesture's mouse-up, a dialog OK, a menu command, a widget event) with
/// beginStep/endStep; everything the callback changes folds into one step, labelled with the
/// last text pair set during it. A callback that changed nothing and set no texts adds no
/// step; one that set the silent context adds no step either (its changes join the history
/// unlabelled, counted by silentStepCount). Brackets nest: only the outermost one counts.
/// Changes and texts outside any bracket are not recorded.
class UndoRecorder {
public:
    void beginStep() noexcept;
    void endStep();
    [[nodiscard]] bool inStep() const noexcept { return depth > 0; }

    /// Labels the open step; the last pair set wins.
    void setUndoText(std::string undo, std::string redo);
    /// Makes the open step silent.
    void setSilent() noexcept;
    /// Called by the document on every change.
    void noteChange() noexcept;

    [[nodiscard]] const std::vector<UndoStep>& steps() const noexcept { return recorded; }
    /// The number of closed steps that were silent and changed something.
    [[nodiscard]] std::size_t silentStepCount() const noexcept { return silentSteps; }

private:
    int depth = 0;
    bool changed = false;
    bool silent = false;
    bool labelled = false;
    UndoStep pending;
    std::vector<UndoStep> recorded;
    std::size_t silentSteps = 0;
};

} // namespace host
