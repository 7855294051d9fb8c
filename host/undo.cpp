#include "host/undo.h"

namespace host {

void UndoRecorder::beginStep() noexcept {
    if (depth++ == 0) {
        changed = false;
        silent = false;
        labelled = false;
        pending = {};
    }
}

void UndoRecorder::endStep() {
    if (depth == 0 || --depth > 0) {
        return;
    }
    if (silent) {
        if (changed) {
            ++silentSteps;
        }
    } else if (changed || labelled) {
        recorded.push_back(std::move(pending));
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
