/*
 * Handles the extrusion distance field and the rotation dial of the transformation panel. A typed
 * "=" flips the field's sign. A commit stores the evaluated distance and its text in editedObject
 * and writes it back. On mouse down the dial records the amount field's value. On each drag it
 * turns horizontal travel and modifier keys into a new amount, written to the field and to an
 * operation row. xformDialStart and xformDialDragging carry this state between handlers, so mouse
 * down must come before the drags it starts.
 */
#include "projection/numeric_entry.h"
#include "shell/globals.h"
#include "shell/host_suites.h"
#include "shell/plugin.h"
#include "solids/operation_editor.h"

#include "host/sdk/undo_suite.h"
#include "kit/current_document.h"
#include "kit/host_app.h"
#include "kit/input.h"

#include <string>

namespace kyn {

namespace {

// Dial images by look and resolution.
constexpr int kDialImage = 25040;
constexpr int kDialImage2x = 25041;
constexpr int kDialLitImage = 25042;
constexpr int kDialLitImage2x = 25043;
// A combined scale of 2 or more takes the 2x images.
constexpr double kTwoTimesScale = 2.0;
using host::sdk::kSilentUndoContext;
} // namespace

// "=" flips the sign of the entry; every other key is the field's own.
void Plugin::extrusionFieldEdited() {
    if (!xformExtrusionField.hasFocus() || xformExtrusionField.lastInput() != "=") {
        return;
    }
    // Prefixing a minus and dropping a doubled one toggles the sign: "12=" becomes "-12", and
    // "-12=" becomes "12".
    std::string text = "-" + xformExtrusionField.text();
    if (text.starts_with("--")) {
        text.erase(0, 2);
    }
    std::erase(text, '=');
    xformExtrusionField.setText(text);
}

void Plugin::commitExtrusionDistance() {
    std::string text = xformExtrusionField.text();
    double value = 0.0;
    // The first row is selected before the entry is read, so it stays selected even when
    // evaluation fails and nothing is stored.
    xformOpList.selectIndex(0);
    if (!evaluateEntry(text, value, gGlobals.scaleUnits)) {
        return;
    }
    // Only a bare number is rewritten as a formatted length; an expression keeps the text as
    // typed.
    if (isPlainNumber(text)) {
        text = formatLength(value, gGlobals.scaleUnits);
        xformExtrusionField.setText(text);
    }
    xformExtrusionField.giveUpFocus();
    // The stored distance is the entered value times scaleFactor; the text is kept as shown.
    editedObject.extrusion = value * gGlobals.scaleFactor;
    editedObject.extrusionText = text;
    writeTransformationObject(editedObject, editedObject.art);
}

void Plugin::rotationDialDraw() {
    if (!xformAmountField.isEnabled()) {
        xformRotationDial.fillWithInterfaceColor();
        return;
    }
    const bool lit = xformRotationDial.isMouseOver() || xformDialDragging;
    // With a UI scale of 1.5 and a panel scale of 1.5 the factor is 2.25, so the 2x images are
    // drawn at scale 2.
    const double factor = hdi::core::app->uiScaleFactor() * panels[kProjPanel].scaleFactor();
    if (factor >= kTwoTimesScale) {
        xformRotationDial.drawImage({0.0, 0.0}, lit ? kDialLitImage2x : kDialImage2x, 2.0);
    } else {
        xformRotationDial.drawImage({0.0, 0.0}, lit ? kDialLitImage : kDialImage, 1.0);
    }
}

void Plugin::rotationDialMouseDown() {
    // The undo context is made silent before the enabled check, so even a press on a disabled dial
    // sets it.
    if (sUndo != nullptr) {
        sUndo->setUndoContextKind(kSilentUndoContext);
    }
    if (!xformAmountField.isEnabled()) {
        return;
    }
    xformAmountField.setFocus();
    const std::string text = xformAmountField.text();
    double start = 0.0;
    // Rotate mode reads a plain number and other modes a length with "x"; an unreadable field
    // starts the drag from 0.
    const bool read = gGlobals.xformEditMode == kEditRotate ? parseNumber(text, start)
                                                            : parseLength(text, start, "x");
    xformDialStart = read ? start : 0.0;
    xformDialDragging = true;
    xformRotationDial.redraw();
}

// Every drag event stores the amount: in the selected row, or in a new last row that the
// rest of the drag then updates.
void Plugin::rotationDialMouseDrag() {
    if (!xformAmountField.isEnabled() || hdi::core::currentMouseButtons() == 0) {
        return;
    }
    hdi::core::app->pushAppContext();
    hdi::core::Point down;
    hdi::core::Point current;
    if (xformRotationDial.dragPoints(down, current)) {
        const std::uint32_t keys = hdi::core::currentModifierKeys();
        DialDrag drag;
        drag.start = xformDialStart;
        // Only horizontal travel from the press point counts; vertical movement has no effect.
        drag.travel = current.x - down.x;
        drag.shift = (keys & hdi::core::kShiftModifier) != 0;
        drag.alt = (keys & hdi::core::kAltModifier) != 0;
        drag.mode = gGlobals.xformEditMode;
        drag.rulerCode = documentRulerCode();
        xformAmountField.setText(dialValue(drag).text);
        // The dial wrote the text: an Enter typed into the field before the drag is no commit.
        formatOperationAmount();
        addOrUpdateOperation(false);
        if (xformOpList.selectedIndex() < 0) {
            xformOpList.selectIndex(static_cast<int>(xformOpList.entryCount()) - 1);
        }
    }
    hdi::core::app->popAppContext();
}

void Plugin::rotationDialMouseUp() {
    if (xformAmountField.isEnabled()) {
        xformDialDragging = false;
        xformRotationDial.redraw();
    }
}

void Plugin::rotationDialRefresh() {
    xformRotationDial.redraw();
}

void Plugin::rotationDialCancelDrag() {
    if (xformDialDragging && xformAmountField.isEnabled()) {
        xformDialDragging = false;
        xformRotationDial.redraw();
    }
}

} // namespace kyn
