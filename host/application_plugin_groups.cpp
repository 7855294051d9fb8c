#include "host/application.h"

#include <algorithm>
#include <utility>

namespace host {

namespace {

// The kit's codes of the two plug-in group messages.
constexpr std::int64_t kMessagePluginGroupUpdate = 400;
constexpr std::int64_t kMessagePluginGroupNotifyEdits = 390;

} // namespace

bool Application::registerPluginGroupClass(std::string name) {
    if (name.empty() || std::ranges::find(groupClasses, name) != groupClasses.end()) {
        return false;
    }
    groupClasses.push_back(std::move(name));
    return true;
}

bool Application::markPluginGroupDirty(std::uint32_t serial, ArtHandle group) {
    const OpenDocument* entry = documentBySerial(serial);
    if (!entry || entry->document->kind(group) != ArtKind::PluginGroup) {
        return false;
    }
    const MessageArt mark{serial, group};
    if (mark == messageGroup) {
        return true;
    }
    const std::uint64_t step = entry->document->undo().openStep();
    if (const auto [queued, fresh] = queuedGroups.try_emplace({serial, group.id}, step); fresh) {
        dirtyGroups.push_back(mark);
    } else {
        queued->second = step;
    }
    return true;
}

bool Application::notePluginGroupEdited(ArtHandle group) {
    const OpenDocument* entry = currentEntry();
    if (!entry || entry->document->kind(group) != ArtKind::PluginGroup) {
        return false;
    }
    const MessageArt edited{entry->serial, group};
    sendPluginGroupMessage(kMessagePluginGroupNotifyEdits, edited);
    return markPluginGroupDirty(edited.serial, edited.art);
}

std::size_t Application::runPendingUpdates() {
    const OpenDocument* front = currentEntry();
    if (!front || queuedGroups.empty()) {
        return 0;
    }
    const std::uint32_t serial = front->serial;
    std::vector<MessageArt> due;
    std::vector<MessageArt> waiting;
    for (const MessageArt& mark : dirtyGroups) {
        const std::pair<std::uint32_t, ArtId> key{mark.serial, mark.art.id};
        if (!queuedGroups.contains(key)) {
            continue; // delivered since it was queued here
        }
        const OpenDocument* entry = documentBySerial(mark.serial);
        if (!entry || entry->document->kind(mark.art) != ArtKind::PluginGroup) {
            queuedGroups.erase(key);
            continue;
        }
        (mark.serial == serial ? due : waiting).push_back(mark);
    }
    // Marks made while this turn's updates run queue behind the waiting ones.
    dirtyGroups = std::move(waiting);
    std::size_t delivered = 0;
    // The turn's updates are one batch to the selection: it changes once, after them all.
    const bool outerBatch = !std::exchange(deliveringUpdates, true);
    for (const MessageArt& mark : due) {
        // A group marked again by an earlier update of this turn is delivered once, now.
        const auto queued = queuedGroups.extract({mark.serial, mark.art.id});
        const std::uint64_t undoStep = queued ? queued.mapped() : 0;
        const OpenDocument* entry = currentEntry();
        if (!entry || entry->serial != mark.serial) {
            // An earlier update brought another document to the front: this one waits.
            markPluginGroupDirty(mark.serial, mark.art);
            continue;
        }
        if (entry->document->kind(mark.art) != ArtKind::PluginGroup) {
            continue;
        }
        sendPluginGroupMessage(kMessagePluginGroupUpdate, mark, undoStep);
        ++delivered;
    }
    if (outerBatch) {
        deliveringUpdates = false;
        if (selectionPending) {
            noteSelectionChanged();
        }
    }
    return delivered;
}

bool Application::sendPluginGroupMessage(std::int64_t code, MessageArt group,
                                         std::uint64_t undoStep) {
    if (!eventsAllowed()) {
        return false;
    }
    const MessageArt outer = std::exchange(messageGroup, group);
    // A handler that leaves the application context unbalanced is reported.
    const int depth = appContext;
    const bool delivered = send(sdk::kCallerDispatch, sdk::kSelectorMessage, code, 0, nullptr,
                                undoStep) == sdk::kNoError;
    messageGroup = outer;
    if (appContext != depth) {
        reportError("a plug-in group message left the application context unbalanced");
        appContext = depth;
    }
    return delivered;
}

} // namespace host
