/*
 * Folds document changes into one undo step per outermost bracket: beginStep or continueStep opens
 * it, noteChange, setUndoText and setSilent mark it, and endStep decides whether it joins the
 * history as a labelled step or only as a silent count. Calls outside a bracket are ignored, and
 * each open needs one endStep.
 */
#include "host/undo.h"

namespace host {

void UndoRecorder::beginStep() noexcept {
    // Only the outermost open takes a new number and clears the state; nested opens just deepen
    // the count.
    if (depth++ == 0) {
        openNumber = ++bracketsOpened;
        changed = false;
        silent = false;
        labelled = false;
        pending = {};
    }
}

void UndoRecorder::continueStep(std::uint64_t step) {
    if (depth > 0 || step == 0 || step != lastJoined) {
        beginStep();
        return;
    }
    // Take the step back out of the history; closing the bracket puts it back, once.
    depth = 1;
    openNumber = step;
    changed = true;
    silent = lastJoinedSilent;
    labelled = !silent;
    if (silent) {
        --silentSteps;
        pending = {};
    } else {
        pending = std::move(recorded.back());
        recorded.pop_back();
    }
}

void UndoRecorder::endStep() {
    // An unmatched endStep at depth 0 is ignored; inner closes only lower the depth.
    if (depth == 0 || --depth > 0) {
        return;
    }
    if (silent) {
        if (changed) {
            ++silentSteps;
            lastJoined = openNumber;
            lastJoinedSilent = true;
        }
    } else if (changed || labelled) {
        recorded.push_back(std::move(pending));
        lastJoined = openNumber;
        lastJoinedSilent = false;
    }
    pending = {};
}

void UndoRecorder::setUndoText(std::string undo, std::string redo) {
    if (depth == 0) {
        return;
    }
    pending = {std::move(undo), std::move(redo)};
    labelled = true;
}

void UndoRecorder::setSilent() noexcept {
    if (depth > 0) {
        silent = true;
    }
}

void UndoRecorder::noteChange() noexcept {
    if (depth > 0) {
        changed = true;
    }
}

} // namespace host
