/*
 * Keeps the list of open documents with an index to the current one, and routes per-document state
 * (ruler units, color model, isolation, selection) through that current entry. Each new entry
 * takes the next value of a serial counter. Code that fires a notifier remembers the serial and
 * looks the entry up again afterwards, since handlers may close or switch documents in between.
 * Creating, opening, switching and closing end in the document-changed notifier. Selection-change
 * notices are held as pending while a send or an update batch runs, then fired once.
 */
#include "host/application.h"

#include <algorithm>
#include <utility>

namespace host {

bool isRulerUnitCode(int code) noexcept {
    // Accepts 0, 1000 and the multiples of 10 from 10 to 70: 30 passes, while 35 (remainder 5) and
    // 80 (above 70) fail.
    return code == 0 || code == 1000 || (code >= 10 && code <= 70 && code % 10 == 0);
}

Document* Application::currentDocument() noexcept {
    OpenDocument* entry = currentEntry();
    return entry ? entry->document.get() : nullptr;
}

const Document* Application::currentDocument() const noexcept {
    const OpenDocument* entry = currentEntry();
    return entry ? entry->document.get() : nullptr;
}

OpenDocument* Application::currentEntry() noexcept {
    return documentEntry(currentIndex);
}

const OpenDocument* Application::currentEntry() const noexcept {
    // Bounds-checks itself because documentEntry is non-const; with no documents open, any index
    // fails the check and null comes back.
    return currentIndex < documents.size() ? &documents[currentIndex] : nullptr;
}

OpenDocument* Application::documentEntry(std::size_t index) noexcept {
    return index < documents.size() ? &documents[index] : nullptr;
}

OpenDocument* Application::findDocument(std::uint32_t serial) noexcept {
    // Linear search; the first entry with the serial wins, and null comes back when none has it.
    const auto it = std::find_if(documents.begin(), documents.end(),
                                 [&](const OpenDocument& d) { return d.serial == serial; });
    return it != documents.end() ? &*it : nullptr;
}

void Application::documentBecameCurrent() {
    fireNotifier(kNotifierDocumentChanged);
}

Document& Application::newDocument(std::string name) {
    OpenDocument entry;
    entry.document = std::make_unique<Document>();
    entry.name = std::move(name);
    entry.serial = nextSerial++;
    documents.push_back(std::move(entry));
    // The new entry is made current before the notifier fires, so handlers already see it as the
    // current document.
    currentIndex = documents.size() - 1;
    // Taken through the unique_ptr, so the reference does not depend on where the vector keeps the
    // entry.
    Document& doc = *documents.back().document;
    documentBecameCurrent();
    return doc;
}

bool Application::closeDocument() {
    if (documents.empty()) {
        return false;
    }
    // When the list is non-empty, currentIndex is relied on to be in range.
    const std::uint32_t closing = documents[currentIndex].serial;
    fireNotifier(kNotifierDocumentAboutToClose);
    // A handler may have switched documents meanwhile; close the one that was announced.
    const auto it = std::find_if(documents.begin(), documents.end(),
                                 [&](const OpenDocument& d) { return d.serial == closing; });
    if (it == documents.end()) {
        return false;
    }
    const auto index = static_cast<std::size_t>(it - documents.begin());
    documents.erase(it);
    // Keeps the index on a surviving entry. With current 2 and index 1 closed, current becomes 1,
    // the same document. With current 1 and index 1 closed, it becomes 0. With current 0 and index
    // 0 closed, it stays 0, the next document.
    if (currentIndex >= index && currentIndex > 0) {
        --currentIndex;
    }
    fireNotifier(kNotifierDocumentClosed);
    // With the last document closed, no document-changed notice follows the closed one.
    if (!documents.empty()) {
        documentBecameCurrent();
    }
    return true;
}

bool Application::switchDocument(std::string_view name) {
    const auto it = std::find_if(documents.begin(), documents.end(),
                                 [&](const OpenDocument& d) { return d.name == name; });
    if (it == documents.end()) {
        return false;
    }
    // With repeated names, the first match becomes current; the notifier fires even if it already
    // was current.
    currentIndex = static_cast<std::size_t>(it - documents.begin());
    documentBecameCurrent();
    return true;
}

int Application::rulerUnits() const noexcept {
    const OpenDocument* entry = currentEntry();
    return entry ? entry->rulerUnits : kRulerPoints;
}

bool Application::setRulerUnits(int code) {
    OpenDocument* entry = currentEntry();
    // The ruler notifier fires on every accepted call, even when the code equals the stored one.
    if (!entry || !isRulerUnitCode(code)) {
        return false;
    }
    entry->rulerUnits = code;
    fireNotifier(kNotifierRulerUnitChanged);
    return true;
}

int Application::colorModel() const noexcept {
    const OpenDocument* entry = currentEntry();
    return entry ? entry->colorModel : kColorModelRgb;
}

bool Application::setColorModel(int model) {
    OpenDocument* entry = currentEntry();
    // Only the two known models are stored, and unlike ruler units no notifier fires.
    if (!entry || (model != kColorModelRgb && model != kColorModelCmyk)) {
        return false;
    }
    entry->colorModel = model;
    return true;
}

bool Application::inIsolationMode() const noexcept {
    return !isolatedArt().isNull();
}

ArtHandle Application::isolatedArt() const noexcept {
    const OpenDocument* entry = currentEntry();
    if (!entry) {
        return {};
    }
    const Document& doc = *entry->document;
    // The isolated art wins. If it has gone, a still-valid wrapper group keeps isolation mode on,
    // so exit can still unwrap it.
    if (doc.isValid(entry->isolated)) {
        return entry->isolated;
    }
    return doc.isValid(entry->isolationGroup) ? entry->isolationGroup : ArtHandle{};
}

bool Application::enterIsolation(ArtHandle art) {
    OpenDocument* entry = currentEntry();
    // Invalid art, layer groups and a second isolation while one is active are refused before any
    // notifier fires.
    if (!entry || !entry->document->isValid(art) || entry->document->isLayerGroup(art) ||
        inIsolationMode()) {
        return false;
    }
    const std::uint32_t serial = entry->serial;
    fireNotifier(kNotifierIsolationChanging);
    // Handlers run in between and may have closed the document or isolated something else.
    OpenDocument* still = documentBySerial(serial);
    // If the document is gone, the art is invalid, or something is already isolated, nothing is
    // wrapped, yet both notifiers fire and true comes back.
    if (still && still->document->isValid(art) && !inIsolationMode()) {
        Document& doc = *still->document;
        // The group is made directly above the art, then the art moves in as its top child, so the
        // group takes the art's place in the stacking order.
        const ArtHandle group = doc.newArt(ArtKind::Group, PaintOrder::Above, art);
        // Disposing a null handle is a no-op; the changed notifier still fires so it pairs with
        // the changing one.
        if (group.isNull() || !doc.reorder(art, PaintOrder::InsideOnTop, group)) {
            doc.dispose(group);
            fireNotifier(kNotifierIsolationChanged);
            return false;
        }
        still->isolated = art;
        still->isolationGroup = group;
    }
    fireNotifier(kNotifierIsolationChanged);
    return true;
}

ArtHandle Application::exitIsolation() {
    OpenDocument* entry = currentEntry();
    if (!entry || !inIsolationMode()) {
        return {};
    }
    const std::uint32_t serial = entry->serial;
    const ArtHandle was = entry->isolated;
    fireNotifier(kNotifierIsolationChanging);
    if (OpenDocument* still = documentBySerial(serial)) {
        // What the group still holds goes back where the group stands, in order.
        Document& doc = *still->document;
        const ArtHandle group = still->isolationGroup;
        // Example: a group holding A then B (A on top) gives A above the group, then B between A
        // and the group, keeping the order A, B, group.
        while (doc.isValid(group) && !doc.firstChild(group).isNull()) {
            // Each child lands directly above the group, below the ones moved before it.
            if (!doc.reorder(doc.firstChild(group), PaintOrder::Above, group)) {
                // A failed move would leave the same first child, so the loop stops instead of
                // repeating forever.
                break;
            }
        }
        // The group is disposed only once emptied; the isolation fields are cleared either way,
        // and the stored art is returned.
        if (doc.firstChild(group).isNull()) {
            doc.dispose(group);
        }
        still->isolated = {};
        still->isolationGroup = {};
    }
    fireNotifier(kNotifierIsolationChanged);
    return was;
}

std::vector<ArtHandle> Application::selectedArt() const {
    const OpenDocument* entry = currentEntry();
    if (!entry) {
        return {};
    }
    const Document& doc = *entry->document;
    // In isolation the result is empty unless the isolated art is selected. It is then the nearest
    // enclosing layer group, the isolated art, and each selected descendant in selection order.
    if (!inIsolationMode()) {
        return doc.selection();
    }
    const ArtHandle isolated = isolatedArt();
    if (!doc.selected(isolated)) {
        return {};
    }
    const auto inside = [&](ArtHandle art) {
        // The walk starts at the parent, so the isolated art itself never counts as inside.
        for (ArtHandle p = doc.parent(art); !p.isNull(); p = doc.parent(p)) {
            if (p == isolated) {
                return true;
            }
        }
        return false;
    };
    std::vector<ArtHandle> out;
    ArtHandle layer = doc.parent(isolated);
    while (!layer.isNull() && !doc.isLayerGroup(layer)) {
        layer = doc.parent(layer);
    }
    if (!layer.isNull()) {
        out.push_back(layer);
    }
    out.push_back(isolated);
    for (const ArtHandle art : doc.selection()) {
        if (inside(art)) {
            out.push_back(art);
        }
    }
    return out;
}

void Application::noteSelectionChanged() {
    // Changes reported while the notifier is already firing are dropped, not marked pending.
    if (firingSelection) {
        return;
    }
    if (sendDepth > 0 || deliveringUpdates) {
        // runPendingUpdates calls back here once its batch ends if this flag is set.
        selectionPending = true;
        return;
    }
    selectionPending = false;
    firingSelection = true;
    fireNotifier(kNotifierArtSelectionChanged);
    firingSelection = false;
}

} // namespace host
