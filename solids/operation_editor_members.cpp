/*
 * Connects the Transformations panel's widgets to the edited transformation object. Key edits,
 * icon clicks and list choices set the shared edit mode and axis in gGlobals, and the list edits
 * change editedObject.operations. Each change to the operations is written back with
 * writeTransformationObject and then shown again through refreshOperationList. That function
 * rebuilds the rows from the operations and calls updateOperationEditor to relight the mode and
 * axis icons. With a row selected, a mode or axis click commits that row again through
 * addOrUpdateOperation(false); with none, it only relights the icons.
 */
#include "projection/numeric_entry.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "shell/host_suites.h"
#include "shell/plugin.h"
#include "shell/scale_settings.h"
#include "solids/operation_editor.h"

#include "host/sdk/undo_suite.h"
#include "kit/alerts.h"
#include "kit/annotation.h"
#include "kit/current_document.h"
#include "kit/host_app.h"

#include <array>
#include <string>
#include <utility>

namespace kyn {

namespace {

using hdi::core::ImageIDs;

// The amount field selects this many characters when a row or a read-out fills it.
constexpr int kRowSelection = 32;
constexpr int kReadoutSelection = 64;

// Plain and lit image bases of the mode and axis icons; each set is base, base + 2, base + 1
// and the dark theme's base + 5, base + 7, base + 6.
ImageIDs iconImages(int base, bool lit) {
    // A lit set starts 10 above the plain base, so base 13000 lit gives 13010, 13012, 13011,
    // 13015, 13017 and 13016.
    const int n = lit ? base + 10 : base;
    return ImageIDs{n, n + 2, n + 1, n + 5, n + 7, n + 6};
}
constexpr int kRotateImages = 13060;
constexpr int kMoveImages = 13080;
constexpr int kXImages = 13040;
constexpr int kYImages = 13020;
constexpr int kZImages = 13000;

bool documentOpen() {
    return hdi::core::app->documentCount() > 0;
}

std::string angleText(double degrees) {
    return formatFieldAngle(degrees);
}

} // namespace

// Builds one operation from the amount field and the editor's current mode and axis, then appends
// it or replaces the selected row. With no row selected, or no operations yet, it always appends,
// whatever the caller asked for. An amount that does not parse returns before anything is written,
// and so does a mode other than rotate or move.
void Plugin::addOrUpdateOperation(bool append) {
    int row = xformOpList.selectedIndex();
    if (row < 0 || editedObject.operations.empty()) {
        row = -1;
        append = true;
    }
    std::string text = xformAmountField.text();
    TransformationOp op;
    op.kind = gGlobals.xformEditMode;
    if (op.kind == kEditRotate) {
        if (!parsePoints(text, op.amount)) {
            return;
        }
        // The stored text is the parsed angle formatted again, not the text as typed.
        op.amountText = angleText(op.amount);
    } else if (op.kind == kEditMove) {
        if (!evaluateEntry(text, op.amount, gGlobals.scaleUnits)) {
            return;
        }
        // Only text that isPlainNumber accepts is reformatted in the scale units, in both the
        // field and the stored text; other readable entries keep their typed text.
        if (isPlainNumber(text)) {
            text = formatLength(op.amount, gGlobals.scaleUnits);
            xformAmountField.setText(text);
        }
        op.amountText = text;
    } else {
        return;
    }
    // The axis is the editor's selected axis: 1, 2 or 3, as the X, Y and Z icon clicks set it.
    op.axis = gGlobals.selectedOperation;

    if (append) {
        editedObject.operations.push_back(std::move(op));
    } else if (static_cast<std::size_t>(row) < editedObject.operations.size()) {
        editedObject.operations[static_cast<std::size_t>(row)] = std::move(op);
    } else {
        hdi::core::alerts::beep();
    }
    // The write marks the object changed; the host regenerates it once on its next turn.
    writeTransformationObject(editedObject, editedObject.art);
    refreshOperationList();
    // The undo texts are set only when the undo suite is present.
    if (sUndo != nullptr) {
        sUndo->setUndoText("Kyn Transformation (can't undo)", "Kyn Transformation (can't redo)");
    }
}

// Runs after each edit of the amount field. The button follows the selection first, and an empty
// last input stops there. Otherwise the key goes through applyAmountKey with the current mode,
// axis and Information read-outs, and its mode and axis become the editor's.
void Plugin::operationAmountFieldEdited() {
    xformAddUpdateButton.setText(xformOpList.selectedIndex() < 0 ? "Add" : "Update");
    AmountKey in;
    in.key = xformAmountField.lastInput();
    if (in.key.empty()) {
        return;
    }
    in.mode = gGlobals.xformEditMode;
    in.axis = gGlobals.selectedOperation;
    in.text = xformAmountField.text();
    in.measuredAngle = infoOrthoAngleField.text();
    in.measuredDistance = infoOrthoDistanceField.text();
    const AmountKeyResult out = applyAmountKey(in);
    gGlobals.xformEditMode = out.mode;
    gGlobals.selectedOperation = out.axis;
    // A copied read-out replaces the field and is selected whole; this path returns before the
    // arrow keys are registered.
    if (out.selectAll) {
        xformAmountField.setText(out.text);
        xformAmountField.setSelection(0, kReadoutSelection);
        return;
    }
    // The field is rewritten and the icons relit only when the shortcut changed the text, as a
    // stripped letter or a flipped sign does.
    if (out.text != in.text) {
        xformAmountField.setText(out.text);
        updateOperationEditor();
    }
    registerArrowKeys();
}

// The field is reformatted on every commit. Only a newline or carriage return as the last input
// also stores the amount, into the selected row or as a new one when none is selected, and then
// clears the selection and the field.
void Plugin::commitOperationAmount() {
    formatOperationAmount();
    const std::string last = xformAmountField.lastInput();
    if (last == "\n" || last == "\r") {
        addOrUpdateOperation(false);
        xformOpList.selectNone();
        xformAmountField.setText("");
        xformAmountField.giveUpFocus();
    }
}

// Move mode reformats text that isPlainNumber accepts, keeps other readable text, and turns
// unreadable text into "0". Rotate mode shows any readable entry as an angle, so typing abc in
// either mode leaves "0".
void Plugin::formatOperationAmount() {
    std::string text = xformAmountField.text();
    double value = 0.0;
    if (gGlobals.xformEditMode == kEditMove) {
        if (!evaluateEntry(text, value, gGlobals.scaleUnits)) {
            text = "0";
        } else if (isPlainNumber(text)) {
            text = formatLength(value, "");
        }
    } else if (evaluateEntry(text, value, "")) {
        text = angleText(value);
    } else {
        text = "0";
    }
    xformAmountField.setText(text);
}

void Plugin::addUpdateOperationClick() {
    xformAddUpdateButton.giveUpFocus();
    int row = xformOpList.selectedIndex();
    // A selected row 0 with an empty list counts as no selection, so the click appends.
    if (row == 0 && editedObject.operations.empty()) {
        row = -1;
    }
    unregisterArrowKeys();
    // An empty field adds nothing, but the selection is still cleared.
    if (!xformAmountField.text().empty()) {
        addOrUpdateOperation(row < 0);
        xformAmountField.setText("");
        xformAmountField.giveUpFocus();
        xformAddUpdateButton.setText("Add");
    }
    xformOpList.selectNone();
}

void Plugin::operationListSelectionChanged() {
    const int row = xformOpList.selectedIndex();
    if (row < 0) {
        xformAmountField.setText("");
        xformAmountField.giveUpFocus();
        unregisterArrowKeys();
        xformAddUpdateButton.setText("Add");
        return;
    }
    // The editor reads back the row's text rather than the operation, so mode, axis and amount
    // come in exactly as the list shows them. The mode and axis are set before
    // updateOperationEditor, so the icons match the row.
    const OperationRow chosen = parseOperationRow(xformOpList.entryText(row));
    gGlobals.xformEditMode = chosen.mode;
    gGlobals.selectedOperation = chosen.axis;
    updateOperationEditor();
    xformAmountField.setText(chosen.amount);
    xformAmountField.setFocus();
    // Up to 32 characters are selected so that typing replaces the whole amount.
    xformAmountField.setSelection(0, kRowSelection);
    registerArrowKeys();
    xformAddUpdateButton.setText("Update");
}

void Plugin::deleteOperationClick() {
    // deleteOperation decides whether anything is removed and which row to select next; -1 means
    // none.
    const auto selected = deleteOperation(editedObject.operations, xformOpList.selectedIndex());
    if (!selected) {
        return;
    }
    writeTransformationObject(editedObject, editedObject.art);
    refreshOperationList();
    xformAmountField.setText("");
    if (*selected < 0) {
        xformOpList.selectNone();
    } else {
        xformOpList.selectIndex(*selected);
    }
}

// Only a move that applies is written; the moved operation's new row stays selected.
void Plugin::moveOperationUpClick() {
    if (const auto selected =
            moveOperationUp(editedObject.operations, xformOpList.selectedIndex())) {
        writeTransformationObject(editedObject, editedObject.art);
        refreshOperationList();
        xformOpList.selectIndex(*selected);
    }
}

void Plugin::moveOperationDownClick() {
    if (const auto selected =
            moveOperationDown(editedObject.operations, xformOpList.selectedIndex())) {
        writeTransformationObject(editedObject, editedObject.art);
        refreshOperationList();
        xformOpList.selectIndex(*selected);
    }
}

void Plugin::rotateModeIconClick() {
    if (gGlobals.xformEditMode == kEditRotate) {
        return;
    }
    // The amount resets to a zero angle. With a row selected, that zero rotation is committed to
    // the row at once.
    gGlobals.xformEditMode = kEditRotate;
    xformAmountField.setText(angleText(0.0));
    if (xformOpList.selectedIndex() >= 0) {
        addOrUpdateOperation(false);
    } else {
        updateOperationEditor();
    }
}

void Plugin::moveModeIconClick() {
    if (gGlobals.xformEditMode == kEditMove) {
        return;
    }
    // The amount resets to a zero length. With a row selected, that zero move is committed to the
    // row at once.
    gGlobals.xformEditMode = kEditMove;
    xformAmountField.setText(formatLength(0.0, ""));
    if (xformOpList.selectedIndex() >= 0) {
        addOrUpdateOperation(false);
    } else {
        updateOperationEditor();
    }
}

void Plugin::xAxisIconClick() {
    chooseOperationAxis(1);
}

void Plugin::yAxisIconClick() {
    chooseOperationAxis(2);
}

void Plugin::zAxisIconClick() {
    chooseOperationAxis(3);
}

// With a row selected, the new axis is committed to that row using the amount now in the field.
void Plugin::chooseOperationAxis(std::int32_t axis) {
    gGlobals.selectedOperation = axis;
    if (xformOpList.selectedIndex() >= 0) {
        addOrUpdateOperation(false);
    } else {
        updateOperationEditor();
    }
}

void Plugin::updateOperationEditor() {
    // Icons light only while a document is open and an object is being edited. Otherwise rotate
    // and move are both plain, and axis 0 lights none of X, Y and Z.
    const bool editing = documentOpen() && editedObject.art != hdi::core::kNoArt;
    const bool move = editing && gGlobals.xformEditMode == kEditMove;
    const std::int32_t axis = editing ? gGlobals.selectedOperation : 0;
    xformRotateIcon.setImageIDs(iconImages(kRotateImages, editing && !move));
    xformMoveIcon.setImageIDs(iconImages(kMoveImages, move));
    xformXIcon.setImageIDs(iconImages(kXImages, axis == 1));
    xformYIcon.setImageIDs(iconImages(kYImages, axis == 2));
    xformZIcon.setImageIDs(iconImages(kZImages, axis == 3));
    if (editing) {
        xformAddUpdateButton.setText(xformOpList.selectedIndex() < 0 ? "Add" : "Update");
        rebuildObjectMarkers();
        annotator.activate();
    } else {
        // Without an edited object, the annotator stays active only while selectedTool() holds,
        // and the object markers are dropped.
        if (!selectedTool()) {
            annotator.deactivate();
        }
        objectMarkers.clear();
    }
    hdi::core::invalidateAllAnnotations();
}

// With no document open nothing changes, and with no edited art the whole panel is reset.
// Otherwise the rows are rebuilt, each tagged with its index as text.
void Plugin::refreshOperationList() {
    if (!documentOpen()) {
        return;
    }
    if (editedObject.art == hdi::core::kNoArt) {
        resetTransformationsPanel();
        return;
    }
    const int row = xformOpList.selectedIndex();
    xformOpList.clear();
    for (std::size_t i = 0; i < editedObject.operations.size(); ++i) {
        xformOpList.appendEntry(operationRowText(editedObject.operations[i]), std::to_string(i));
    }
    // The previous index is selected again when selectIndex accepts it; otherwise the list ends
    // with no selection.
    if (row < 0 || !xformOpList.selectIndex(row)) {
        xformOpList.selectNone();
    }
    if (row < 0) {
        xformAmountField.setText("");
        xformAddUpdateButton.setText("Add");
    } else {
        xformAddUpdateButton.setText("Update");
    }
    // The stored extrusion text is shown when there is one. Without it, a positive depth is shown
    // divided by the scale factor: an extrusion of 72 with a factor of 2 shows 36 in the scale
    // units.
    const double depth = editedObject.extrusion / gGlobals.scaleFactor;
    xformExtrusionField.setText(depth > 0.0 && editedObject.extrusionText.empty()
                                    ? formatLength(depth, gGlobals.scaleUnits)
                                    : editedObject.extrusionText);
    checkOrientationRadio(editedObject.orientation);
    updateOperationEditor();
    std::string description;
    scaleDescription(description);
    xformScaleLabel.setText(description);
    hdi::core::invalidateAllAnnotations();
}

// Returns the editor to rotate about X and the object to the front orientation, and unsets the
// anchor point.
void Plugin::resetTransformationsPanel() {
    xformAmountField.setText("");
    xformExtrusionField.setText("");
    xformOpList.clear();
    gGlobals.selectedOperation = 1;
    gGlobals.xformEditMode = kEditRotate;
    editedObject.orientation = 1;
    xformOrientFrontRadio.setChecked(true);
    updateOperationEditor();
    objectMarkers.clear();
    gGlobals.anchorPoint = kUnsetPoint;
}

// The radios in orientation code order, 1 to 10.
std::array<hdi::core::RadioButton*, 10> Plugin::orientationRadios() {
    return {&xformOrientFrontRadio,         &xformOrientLeftRadio,
            &xformOrientRightRadio,         &xformOrientTopRadio,
            &xformOrientKynLeftRadio,       &xformOrientKynRightRadio,
            &xformOrientKynTopLeftRadio,    &xformOrientKynTopRightRadio,
            &xformOrientKynBottomLeftRadio, &xformOrientKynBottomRightRadio};
}

void Plugin::checkOrientationRadio(std::int64_t orientation) {
    const auto radios = orientationRadios();
    // Any code outside 1 to 10 checks the Front radio.
    const bool known = orientation >= 1 && orientation <= 10;
    radios[known ? static_cast<std::size_t>(orientation - 1) : 0]->setChecked(true);
}

void Plugin::chooseOrientation(std::int64_t orientation) {
    // The orientation must be 1 to 10, as each radio handler below passes.
    orientationRadios()[static_cast<std::size_t>(orientation - 1)]->giveUpFocus();
    editedObject.orientation = orientation;
    writeTransformationObject(editedObject, editedObject.art);
}

void Plugin::orientationFrontRadio() {
    chooseOrientation(1);
}
void Plugin::orientationLeftRadio() {
    chooseOrientation(2);
}
void Plugin::orientationRightRadio() {
    chooseOrientation(3);
}
void Plugin::orientationTopRadio() {
    chooseOrientation(4);
}
void Plugin::orientationKynLeftRadio() {
    chooseOrientation(5);
}
void Plugin::orientationKynRightRadio() {
    chooseOrientation(6);
}
void Plugin::orientationKynTopLeftRadio() {
    chooseOrientation(7);
}
void Plugin::orientationKynTopRightRadio() {
    chooseOrientation(8);
}
void Plugin::orientationKynBottomLeftRadio() {
    chooseOrientation(9);
}
void Plugin::orientationKynBottomRightRadio() {
    chooseOrientation(10);
}

// The four Kyn top and bottom radios follow the Front radio's enabled state. The top ones need a
// positive tilt and the bottom ones a negative tilt, so a tilt of zero disables all four.
void Plugin::updateOrientationButtons() {
    const double tilt = gGlobals.currentProjection.tilt;
    const bool front = xformOrientFrontRadio.isEnabled();
    xformOrientKynTopLeftRadio.setEnabled(front && tilt > 0.0);
    xformOrientKynTopRightRadio.setEnabled(front && tilt > 0.0);
    xformOrientKynBottomLeftRadio.setEnabled(front && tilt < 0.0);
    xformOrientKynBottomRightRadio.setEnabled(front && tilt < 0.0);
}

} // namespace kyn
