/*
 * Implements the undo suite and registers the served suites. Each undo call is first kept locally
 * in texts or contextKind. It is then forwarded to the front document's history only when the
 * history getter is set and yields non-null. registerWith passes each suite to the registry under
 * the kName and kVersion of its own static type, via serveSuite.
 */
#include "host/served_suites.h"

#include "host/suite_registry.h"

namespace host {

namespace {

template <class S>
void serveSuite(SuiteRegistry& registry, S& suite) {
    registry.serve(S::kName, S::kVersion, &suite);
}

} // namespace

void UndoSuiteImpl::setUndoText(std::string_view undoText, std::string_view redoText) {
    texts.push_back({std::string(undoText), std::string(redoText)});
    if (UndoRecorder* h = history ? history() : nullptr) {
        h->setUndoText(std::string(undoText), std::string(redoText));
    }
}

void UndoSuiteImpl::setUndoContextKind(int kind) {
    contextKind = kind;
    // Only the silent kind reaches the history; any other kind is just remembered in contextKind.
    if (UndoRecorder* h = history ? history() : nullptr; h && kind == sdk::kSilentUndoContext) {
        h->setSilent();
    }
}

void ServedSuites::registerWith(SuiteRegistry& registry) {
    serveSuite(registry, transformAgain);
    serveSuite(registry, undo);
    serveSuite(registry, user);
    serveSuite(registry, unicodeString);
    serveSuite(registry, gradient);
    serveSuite(registry, swatchList);
    serveSuite(registry, swatchGroup);
    serveSuite(registry, color);
    serveSuite(registry, pathStyle);
    serveSuite(registry, artStyle);
    serveSuite(registry, artStyleParser);
    serveSuite(registry, actionManager);
    serveSuite(registry, beautifulStrokes);
    serveSuite(registry, art);
    serveSuite(registry, pluginGroup);
    serveSuite(registry, preference);
    serveSuite(registry, tag);
    serveSuite(registry, mask);
}

} // namespace host
