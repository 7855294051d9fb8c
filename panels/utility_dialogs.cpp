/*
 * Builds the plug-in's small dialogs and stores each finished modal one in the dialogs table under
 * its key: the name prompt, the measurement history, the common point and projection zone button
 * grids, and the primitive creation dialog, plus the CADtools floating window with its progress
 * label. Constant tables of captions, positions and member-function handlers drive the repeated
 * widgets, so the common point and zone dialogs share one layout and differ only in the handlers
 * bound. Widgets kept as members are assigned before they are added, so that the handlers at the
 * end can clear or read them after the dialog is shown.
 */
#include "panels/image_sets.h"
#include "panels/layout_geometry.h"
#include "panels/tool_dialogs.h"
#include "shell/plugin.h"

#include "kit/callback.h"
#include "kit/window.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kyn {

namespace {

using hdi::core::Button;
using hdi::core::Label;
using hdi::core::ModalDialog;
using hdi::core::Point;
using hdi::core::Rect;
using hdi::core::Size;
using hdi::core::TextField;
using Callback = hdi::core::__Callback<Plugin>;
using Handler = void (Plugin::*)();

// One button of the common point and projection zone dialogs, with its handler in each.
struct ViewButton {
    std::string_view caption;
    // Top-left corner in dialog coordinates; the rows lie 26 apart, from y 6 to y 110.
    double x;
    double y;
    double width;
    Handler commonPoint;
    Handler zone;
};

// Two 80-wide columns at x 6 and x 92, with a 6-point gap between them; the Axonometric row spans
// both, 166 = 92 + 80 - 6, so its right edge lines up with the right column's at 172.
constexpr std::array<ViewButton, 9> kViewButtons{{
    {"Top (L)", 6, 6, 80, &Plugin::commonPointTopLeftClick, &Plugin::zoneTopLeftClick},
    {"Top (R)", 92, 6, 80, &Plugin::commonPointTopRightClick, &Plugin::zoneTopRightClick},
    {"Left", 6, 32, 80, &Plugin::commonPointLeftClick, &Plugin::zoneLeftClick},
    {"Right", 92, 32, 80, &Plugin::commonPointRightClick, &Plugin::zoneRightClick},
    {"Bottom (L)", 6, 58, 80, &Plugin::commonPointBottomLeftClick, &Plugin::zoneBottomLeftClick},
    {"Bottom (R)", 92, 58, 80, &Plugin::commonPointBottomRightClick, &Plugin::zoneBottomRightClick},
    {"Axonometric", 6, 84, 166, &Plugin::commonPointAxonometricClick,
     &Plugin::zoneAxonometricClick},
    {"Clear All", 6, 110, 80, &Plugin::clearCommonPointsClick, &Plugin::clearViewZones},
    {"Cancel", 92, 110, 80, &Plugin::commonPointDialogCancel, &Plugin::zoneDialogCancel},
}};

// The width 178 is the right column's edge at 172 plus the same 6-point margin as on the left.
constexpr Size kViewDialogSize{178.0, 142.0};

// The primitive dialog: the icons in a row, each with its caption-less radio button centred
// below it; types 1 to 4 in order.
struct PrimitiveKind {
    std::string_view name;
    // First image id handed to fiveResolutions, together with imageBase + 5 as its second
    // argument.
    int imageBase;
    // Left edge of the icon; the radio is placed at x + 18, so a 24-wide radio is centred under
    // the 48-wide icon (18 + 24 / 2 = 48 / 2).
    double x;
    Handler iconClick;
    Handler radioClick;
};

// Icons stand 60 apart, from x 20 to 200; the last one ends at 248, inside the 280-wide dialog.
constexpr std::array<PrimitiveKind, 4> kPrimitiveKinds{{
    {"Cube", 28150, 20, &Plugin::primitiveCubeIconClick, &Plugin::primitiveCubeRadio},
    {"Cylinder right", 28120, 80, &Plugin::primitiveCylinderRightIconClick,
     &Plugin::primitiveCylinderRightRadio},
    {"Cylinder top", 28130, 140, &Plugin::primitiveCylinderTopIconClick,
     &Plugin::primitiveCylinderTopRadio},
    {"Cylinder left", 28140, 200, &Plugin::primitiveCylinderLeftIconClick,
     &Plugin::primitiveCylinderLeftRadio},
}};

constexpr double kPrimitiveIconY = 80.0;
constexpr double kPrimitiveIconSize = 48.0;
// Four points below the icons' lower edge at 80 + 48 = 128.
constexpr double kPrimitiveRadioY = 132.0;
constexpr double kPrimitiveRadioWidth = 24.0;
constexpr double kPrimitiveDialogWidth = 280.0;
// Space left below the OK button when the dialog takes its final height.
constexpr double kPrimitiveBottomMargin = 6.0;
// The size caption ends where the size field begins, so that its frame covers no part of it.
constexpr double kSizeCaptionWidth = 90.0;

// A modal dialog with the kit's OK and Cancel buttons below widgets whose lowest edge is
// bottom: the given height grows when the buttons would otherwise cover a widget.
ModalDialog dialogWithKitButtons(std::string_view title, Size size, double bottom,
                                 const Callback& ok, const Callback& cancel) {
    // Only the height can change, and it only grows: the widgets' bottom plus
    // kDialogButtonRowHeight replaces the given height when it is larger, and a height that is
    // already taller is kept.
    const Size grown{size.width, std::max(size.height, bottom + kDialogButtonRowHeight)};
    return ModalDialog(title, grown, ModalDialog::ButtonOptions(true, ok, true, ""),
                       ModalDialog::ButtonOptions(true, cancel, true, ""));
}

} // namespace

// OK is bound to doNothing, so the typed name stays in nameDialogField after OK; Cancel empties it
// through namePromptCancel.
void Plugin::buildNamePrompt() {
    nameDialogPrompt = Label(Point{20, 10}, "", 260);
    nameDialogPrompt.setName("Prompt");
    nameDialogField = TextField(Point{20, 40}, "", 260);
    nameDialogField.setName("Name");
    // The title is empty; the requested 50 is grown whenever the field's bottom plus the button
    // row needs more.
    ModalDialog dialog = dialogWithKitButtons("", Size{300.0, 50.0}, bottomOf(nameDialogField),
                                              Callback(this, &Plugin::doNothing),
                                              Callback(this, &Plugin::namePromptCancel));
    dialog.addWidget(nameDialogPrompt);
    dialog.addWidget(nameDialogField);
    dialogs[kDialogName] = dialog;
}

void Plugin::buildUtilityDialogs() {
    // The history is the user's to edit or empty before OK: the view is not read-only.
    historyTextView = hdi::core::TextView(Rect{Point{20, 10}, Size{260, 260}}, "", false);
    historyTextView.setName("historyTextView");
    // The view's rectangle reaches y 10 + 260 = 270, below the requested 260, so the height is
    // taken from the view's bottom.
    ModalDialog history = dialogWithKitButtons(
        "Measurement History", Size{300.0, 260.0}, bottomOf(historyTextView),
        Callback(this, &Plugin::measureHistoryOk), Callback(this, &Plugin::measureHistoryCancel));
    history.addWidget(historyTextView);
    dialogs[kDialogHistory] = history;

    // These two get no kit OK and Cancel buttons; the table's Clear All and Cancel entries are
    // added as ordinary buttons instead.
    ModalDialog common("Define a Common Point", kViewDialogSize);
    ModalDialog zone("Define a projection zone", kViewDialogSize);
    // Each entry makes two Button objects, one for each dialog, at the same place, each with its
    // own handler.
    for (const ViewButton& b : kViewButtons) {
        Button onCommon(Point{b.x, b.y}, b.caption, b.width);
        Button onZone(Point{b.x, b.y}, b.caption, b.width);
        onCommon.setClickCallback(Callback(this, b.commonPoint));
        onZone.setClickCallback(Callback(this, b.zone));
        // Only Cancel is left-justified, as the primitive dialog's Cancel is.
        if (b.caption == "Cancel") {
            onCommon.setJustification(hdi::core::kJustifyLeft);
            onZone.setJustification(hdi::core::kJustifyLeft);
        }
        common.addWidget(onCommon);
        zone.addWidget(onZone);
    }
    dialogs[kDialogCommonPoint] = common;
    dialogs[kDialogZone] = zone;
}

void Plugin::buildCadtoolsAndPrimitiveDialogs() {
    cadToolsDialog = hdi::core::FloatingDialog("CADtools", Size{200.0, 100.0});
    cadtoolsProgressLabel = Label(Point{10, 10}, "", 180);
    cadtoolsProgressLabel.setName("Progress");
    cadtoolsProgressLabel.setText("");
    cadToolsDialog.addWidget(cadtoolsProgressLabel);

    // The height 114 is only initial; it is replaced once the OK button has been placed.
    ModalDialog dialog("Create Primitive Object", Size{kPrimitiveDialogWidth, 114.0});
    Label note(Point{20, 20}, "Primitive size reflects the document scale set in preferences.",
               216);
    note.setItalic(true);
    note.setHeight(32);
    dialog.addWidget(note);
    for (const PrimitiveKind& kind : kPrimitiveKinds) {
        Label icon(
            Rect{Point{kind.x, kPrimitiveIconY}, Size{kPrimitiveIconSize, kPrimitiveIconSize}},
            fiveResolutions(kind.imageBase, kind.imageBase + 5));
        icon.setName(std::string(kind.name) + " icon");
        icon.setImageState(true);
        icon.setClickCallback(Callback(this, kind.iconClick));
        dialog.addWidget(icon);
    }
    // The group is reset first, so that rebuilding the dialog does not add the radios to the old
    // group a second time.
    primitiveTypeRadioGroup = hdi::core::RadioButtonGroup();
    for (std::size_t i = 0; i < kPrimitiveKinds.size(); ++i) {
        const PrimitiveKind& kind = kPrimitiveKinds[i];
        // The radios are elements of the member array, so the group and the later reads refer to
        // the stored objects rather than to loop temporaries.
        hdi::core::RadioButton& radio = primitiveTypeRadios[i];
        radio = hdi::core::RadioButton(Point{kind.x + 18, kPrimitiveRadioY}, "",
                                       kPrimitiveRadioWidth, 0);
        radio.setName(kind.name);
        radio.setClickCallback(Callback(this, kind.radioClick));
        dialog.addWidget(radio);
    }
    // The group is filled only after every radio has been assigned in the array.
    for (const hdi::core::RadioButton& radio : primitiveTypeRadios) {
        primitiveTypeRadioGroup.addRadioButton(radio);
    }
    // Type 1, the cube, starts chosen.
    primitiveTypeRadioGroup.setChosenButton(primitiveTypeRadios[0]);

    Label caption(Point{20, 157}, "Primitive size:", kSizeCaptionWidth);
    primitiveSizeField = TextField(Point{110, 156}, "", 90);
    caption.linkTextField(primitiveSizeField);
    dialog.addWidget(caption);
    dialog.addWidget(primitiveSizeField);

    // Cancel spans x 90 to 170 and OK spans 180 to 260, ten apart; OK's right edge leaves the same
    // 20-point margin as the left column.
    Button cancel(Point{90, 186}, "Cancel", 80);
    cancel.setJustification(hdi::core::kJustifyLeft);
    cancel.setClickCallback(Callback(this, &Plugin::primitiveDialogCancel));
    dialog.addWidget(cancel);
    Button ok(Point{180, 186}, "OK", 80);
    ok.setJustification(hdi::core::kJustifyCenter);
    ok.setClickCallback(Callback(this, &Plugin::primitiveDialogOk));
    dialog.addWidget(ok);
    // The final height is OK's bottom plus a 6-point margin, replacing the initial 114.
    dialog.setSize(Size{kPrimitiveDialogWidth, bottomOf(ok) + kPrimitiveBottomMargin});

    hdi::core::TabOrder tabs;
    tabs.append(primitiveSizeField);
    dialogs[kDialogPrimitive] = dialog;
}

void Plugin::namePromptCancel() {
    nameDialogField.setText("");
}

// OK and Cancel both leave the view empty, but only OK first copies its text into measureHistory.
void Plugin::measureHistoryOk() {
    measureHistory.assign(historyTextView.text());
    historyTextView.setText("");
}

void Plugin::measureHistoryCancel() {
    historyTextView.setText("");
}

} // namespace kyn
