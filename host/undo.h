#pragma once

#include <cstddef>
#include <cstdint>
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
/// Changes and texts outside any bracket are not recorded. Each outermost bracket has a number;
/// a later bracket may continue the last step that joined the history, recorded or silent, as
/// long as only brackets that added nothing closed since (a plug-in group's update belongs to
/// the change that marked the group).
class UndoRecorder {
public:
    void beginStep() noexcept;
    /// Opens a bracket that continues step when it is the last one that joined the history: its
    /// label or silence carries on, and what the bracket changes folds into it. Otherwise as
    /// beginStep.
    void continueStep(std::uint64_t step);
    void endStep();
    /// The number of the open bracket; 0 outside any.
    [[nodiscard]] std::uint64_t openStep() const noexcept { return depth > 0 ? openNumber : 0; }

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
    std::uint64_t bracketsOpened = 0;
    std::uint64_t openNumber = 0;
    std::uint64_t lastJoined = 0; // the number of the last step that joined the history
    bool lastJoinedSilent = false;
    bool changed = false;
    bool silent = false;
    bool labelled = false;
    UndoStep pending;
    std::vector<UndoStep> recorded;
    std::size_t silentSteps = 0;
};

} // namespace host
