/*
 * Turns pointer input into tool events for the current toolbox tool, and runs annotation passes. A
 * press snapshots the current document after its handler; each drag and the release first restore
 * that snapshot, so a tool redraws from the same state. The button flag orders calls: track and
 * press only while it is up, drag and release only while it is down.
 */
#include "host/application.h"

namespace host {

bool Application::trackCursor(Vec2 at, int modifierBits) {
    if (buttonHeld) {
        return false;
    }
    return deliverGestureEvent(sdk::ToolEvent::TrackCursor, at, modifierBits);
}

bool Application::mouseDown(Vec2 at, int modifierBits) {
    if (buttonHeld) {
        return false;
    }
    buttonHeld = true;
    const bool delivered = deliverGestureEvent(sdk::ToolEvent::MouseDown, at, modifierBits);
    // The snapshot is taken after the handler, so that what it changed at mouse down stays.
    if (OpenDocument* entry = currentEntry()) {
        gestureSnapshot = entry->document->snapshot();
        gestureDocument = entry->serial;
    }
    return delivered;
}

bool Application::mouseDrag(Vec2 at, int modifierBits) {
    if (!buttonHeld) {
        return false;
    }
    restoreGestureSnapshot();
    return deliverGestureEvent(sdk::ToolEvent::Drag, at, modifierBits);
}

bool Application::mouseUp(Vec2 at, int modifierBits) {
    if (!buttonHeld) {
        return false;
    }
    restoreGestureSnapshot();
    // The snapshot is dropped before MouseUp is delivered, so what the release handler changes
    // stays.
    gestureSnapshot.reset();
    gestureDocument = 0;
    buttonHeld = false;
    return deliverGestureEvent(sdk::ToolEvent::MouseUp, at, modifierBits);
}

void Application::restoreGestureSnapshot() {
    if (!gestureSnapshot) {
        return;
    }
    // Looked up by serial, so a snapshot is never applied once its document has closed.
    if (OpenDocument* entry = documentBySerial(gestureDocument)) {
        entry->document->restore(*gestureSnapshot);
    }
}

bool Application::deliverGestureEvent(sdk::ToolEvent event, Vec2 at, int modifierBits) {
    cursorAt = at;
    eventModifierBits = modifierBits;
    modifiers = modifierBits;
    const std::uint16_t tool = toolbox.current();
    // Tool 0 is treated as no tool: nothing is sent and the result is false.
    return tool != 0 && sendToolEvent(tool, event);
}

std::optional<HitResult> Application::hitTest(int requestCode, double tolerancePixels) {
    (void)requestCode;
    const Document* doc = currentDocument();
    // The negated comparison also rejects NaN.
    if (doc == nullptr || !(tolerancePixels >= 0.0)) {
        return std::nullopt;
    }
    // Pixel tolerance becomes document units: 4 pixels at zoom 2 gives 2.
    return hitTester.hitTest(*doc, cursorAt, tolerancePixels / doc->view().zoom());
}

void Application::invalidateAnnotations() {
    if (inAnnotationPass) {
        return;
    }
    if (sendDepth > 0) {
        annotationPending = true;
        return;
    }
    runAnnotationPass();
}

void Application::runAnnotationPass() {
    annotationPending = false;
    if (inAnnotationPass || !eventsAllowed() || !pluginRegistrations.annotator ||
        !pluginRegistrations.annotator->active) {
        return;
    }
    inAnnotationPass = true;
    pen = AnnotationPen{};
    passList.clear();
    send(sdk::kCallerDispatch, sdk::kSelectorAnnotate);
    inAnnotationPass = false;
    // The finished list becomes the visible one; records made outside a pass are dropped by
    // recordDraw.
    drawList.swap(passList);
    ++annotationPasses;
}

void Application::recordDraw(DrawRecord record) {
    if (inAnnotationPass) {
        passList.push_back(std::move(record));
    }
}

bool Application::exportSvgWithOverlay(const std::filesystem::path& file, std::string& error) {
    const Document* doc = currentDocument();
    if (doc == nullptr) {
        error = "no document is open";
        return false;
    }
    const SvgOverlay overlay = overlayFromDrawList(drawList, doc->view());
    return host::exportSvg(*doc, file, error, &overlay);
}

} // namespace host
