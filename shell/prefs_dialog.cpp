/*
 * Builds Kynetra's modal preferences dialog and moves values between its widgets and gGlobals.
 * buildPrefsDialog lays out every widget once and ends with refreshPrefsDialog, which fills them
 * from gGlobals; Cancel runs that refresh again, so edits that were not committed are dropped. OK
 * sets an unset ratio to 1, then commitPrefsDialog copies the widgets into gGlobals and
 * storeFromGlobals saves them. Some handlers write gGlobals the moment their control changes: the
 * scale ratio field, the unit popup and the two CADtools boxes. A later Cancel keeps those
 * changes.
 */
#include "projection/numeric_entry.h"
#include "projection/path_geometry.h"
#include "shell/globals.h"
#include "shell/prefs.h"

#include "kit/alerts.h"
#include "kit/callback.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

namespace {

using hdi::core::Point;
using hdi::core::Rect;
using hdi::core::Size;
using Cb = hdi::core::__Callback<qvPrefs>;

using kyn::kMaxStepDist;
using kyn::kMinStepDist;
using kyn::kPointsPerMillimetre;
// Alert texts. The ratio message is shown at most once for each refused text. The precision
// message is shown each time the field has to be clamped.
constexpr std::string_view kRatioMessage = "The scale ratio must be a non-zero number.";
constexpr std::string_view kPrecisionMessage = "Curve tangent precision must be within 0.001 and 1";

// One scale unit: id is what scaleUnitsChosen stores in gGlobals.scaleUnits and what
// refreshPrefsDialog selects by, and text is what the popup shows.
struct UnitEntry {
    std::string_view id;
    std::string_view text;
};
// Popup order follows this array, and the popup starts on entry 0, "x".
constexpr std::array<UnitEntry, 7> kScaleUnits{{{"x", "Document ruler units"},
                                                {"mm", "Millimeters"},
                                                {"cm", "Centimeters"},
                                                {"m", "Meters"},
                                                {"in", "Inches"},
                                                {"ft", "Feet"},
                                                {"fi", "Feet/inches (0' 0\")"}}};

// A finite number read from the start of text; anything else is no number at all.
bool readFinite(const std::string& text, double& value) {
    // value is written only on success, so a caller's earlier value survives unreadable text. For
    // example, "abc" leaves it unchanged.
    double read = 0.0;
    if (!kyn::parseNumber(text, read) || !std::isfinite(read)) {
        return false;
    }
    value = read;
    return true;
}

// True when unit occurs in text, in any case, after at least one other character.
bool hasUnitAfterNumber(const std::string& text, std::string_view unit) {
    // The text is lowered to find the unit in any case, so unit itself must be given in lower
    // case. The cast to unsigned char keeps tolower defined for bytes above 127.
    std::string lower = text;
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // The search starts at index 1, so a unit at the very start does not count. "pt" alone is not
    // found, but "12pt" finds it at index 2.
    const std::size_t at = lower.find(unit, 1);
    return at != std::string::npos;
}

} // namespace

void qvPrefs::buildPrefsDialog() {
    const std::string name = std::string(kProductName) + " Preferences";
    // OK commits and stores, and Cancel only re-reads gGlobals into the widgets.
    const hdi::core::ModalDialog::ButtonOptions ok(true, Cb(this, &qvPrefs::prefsOkPressed), true,
                                                   "");
    const hdi::core::ModalDialog::ButtonOptions cancel(true, Cb(this, &qvPrefs::refreshPrefsDialog),
                                                       true, "");
    // 40 points taller than 472 so that the last check box (460 + 18) lies inside the window
    // and above the OK and Cancel buttons, which stand 31 points above the bottom.
    prefsDialog = hdi::core::ModalDialog(name, Size{340.0, 512.0}, ok, cancel);

    const Cb focusOff(this, &qvPrefs::takeFocusOff);
    // Names every widget, adds a tooltip only when one is given, and adds the widget to the
    // dialog.
    const auto add = [&](hdi::core::Widget& widget, std::string_view widgetName,
                         std::string_view tip) {
        widget.setName(widgetName);
        if (!tip.empty()) {
            widget.setTooltip(tip);
        }
        prefsDialog.addWidget(widget);
    };
    const auto checkbox = [&](hdi::core::Checkbox& box, std::string_view widgetName, double y,
                              std::string_view title, std::string_view tip, const Cb& click) {
        box = hdi::core::Checkbox(Point{16.0, y}, title, 308.0, 0);
        box.setClickCallback(click);
        add(box, widgetName, tip);
    };
    // Returns the label it added, so callers can later link it to its text field.
    const auto label = [&](std::string_view widgetName, Point at, std::string_view text,
                           double width, std::string_view tip) {
        hdi::core::Label caption(at, text, width);
        add(caption, widgetName, tip);
        return caption;
    };
    const auto field = [&](hdi::core::TextField& entry, std::string_view widgetName, Point at,
                           std::string_view tip) {
        entry = hdi::core::TextField(at, "", 60.0);
        add(entry, widgetName, tip);
    };

    checkbox(useRefPtsBox, "useRefPts", 16.0, "Use common reference points",
             "Check this to project items in place.", focusOff);
    checkbox(rotateEllipsesBox, "rotateEllipses", 40.0, "Rotate ellipses when projecting",
             "Rotates ellipses to align with major and minor axis after projecting art.", focusOff);
    checkbox(copyArtBox, "copyArt", 64.0, "Always copy art when projecting",
             "Projects a copy of the selected art and leaves the original in place.", focusOff);

    // The group box spans y 88 to 202 and holds the three help radios, the colour well and the Dim
    // box.
    hdi::core::Box helpBox(Rect{Point{16.0, 88.0}, Size{308.0, 114.0}}, "Help text");
    add(helpBox, "helpTextBox", "");
    // A fresh group, so a rebuilt dialog holds only the radios added below.
    helpTextGroup = hdi::core::RadioButtonGroup();
    const auto radio = [&](hdi::core::RadioButton& button, std::string_view widgetName, double y,
                           std::string_view title) {
        button = hdi::core::RadioButton(Point{28.0, y}, title, 268.0, 0);
        button.setClickCallback(focusOff);
        add(button, widgetName, "");
        helpTextGroup.addRadioButton(button);
    };
    radio(helpNoneRadio, "helpNone", 112.0, "None");
    radio(helpTopRadio, "helpTop", 132.0, "At top of the screen");
    radio(helpCursorRadio, "helpCursor", 152.0, "Next to cursor");
    label("helpColorLabel", Point{46.0, 173.0}, "Color:", 40.0, "");
    // Starts with a default colour; refreshPrefsDialog sets the real one at full opacity, and the
    // Dim box carries the opacity.
    helpColorWell =
        hdi::core::ColorWell(Rect{Point{88.0, 172.0}, Size{30.0, 18.0}}, hdi::core::Color{});
    helpColorWell.setValueChangedCallback(Cb(this, &qvPrefs::colorWellChanged));
    add(helpColorWell, "helpColor", "Change the color of the help text displayed near the cursor");
    helpDimBox = hdi::core::Checkbox(Point{140.0, 175.0}, "Dim", 60.0, 0);
    helpDimBox.setClickCallback(focusOff);
    add(helpDimBox, "helpDim", "");

    constexpr std::string_view kSnapTip = "Set the cursor snap distance from anchor points";
    hdi::core::Label snapLabel =
        label("snapLabel", Point{16.0, 212.0}, "Cursor snap (in pixels):", 244.0, "");
    field(snapField, "snapDist", Point{166.0, 212.0}, kSnapTip);
    constexpr std::string_view kPrecisionTip = "Set the curve precision (between 0.001 and 1)";
    hdi::core::Label precisionLabel = label("precisionLabel", Point{16.0, 236.0},
                                            "Curve tangent precision:", 150.0, kPrecisionTip);
    field(precisionField, "stepDist", Point{166.0, 236.0}, kPrecisionTip);
    precisionField.setValueChangedCallback(Cb(this, &qvPrefs::precisionCommitted));

    checkbox(xhairBox, "useXhairCursor", 262.0, "Use cursor crosshairs",
             "Display crosshairs for axes at the cursor location.", focusOff);
    checkbox(cadToolsViewBox, "useCADtoolsKyn", 286.0, "Use CADtools axonometric view",
             "Import CADtools CADaxonometric settings.", Cb(this, &qvPrefs::cadToolsViewClicked));
    checkbox(cadToolsScaleBox, "useCADtoolsScale", 310.0, "Use CADtools scale (overrides ratio)",
             "Use CADtools scale.", Cb(this, &qvPrefs::cadToolsScaleClicked));

    hdi::core::Label ratioLabel =
        label("scaleRatioLabel", Point{16.0, 334.0}, "Scale ratio 1 :", 85.0, "");
    field(scaleRatioField, "scaleRatio", Point{101.0, 332.0},
          "Set the ratio for scaled measurements (e.g., 1:48 for 1/4 in = 1 foot)");
    scaleRatioField.setValueChangedCallback(Cb(this, &qvPrefs::scaleRatioCommitted));

    label("scaleUnitsLabel", Point{16.0, 358.0}, "Scale units:", 80.0, "");
    std::vector<hdi::core::PopupEntry> units;
    for (const UnitEntry& unit : kScaleUnits) {
        units.emplace_back(unit.id, unit.text);
    }
    scaleUnitsPopup = hdi::core::PopupMenu(Point{101.0, 358.0}, 180.0, units, 0);
    scaleUnitsPopup.setValueChangedCallback(Cb(this, &qvPrefs::scaleUnitsChosen));
    add(scaleUnitsPopup, "scaleUnits", "");

    hdi::core::Label strokeLabel =
        label("strokeWidthLabel", Point{16.0, 388.0}, "Default stroke width:", 130.0, "");
    // The placeholder text is replaced by refreshPrefsDialog below, with mm or pt depending on
    // useMetricStrokes.
    strokeWidthField = hdi::core::TextField(Point{146.0, 386.0}, "0.5 pt", 60.0);
    add(strokeWidthField, "defaultWt", "Set the Kyn Line tool width at startup");

    checkbox(docDrawBox, "useDocDrawSettings", 412.0, "Save draw settings in document",
             "Use draw settings from documents rather than global settings", focusOff);
    checkbox(docLightBox, "useDocLightSettings", 436.0, "Save light settings in document",
             "Use light settings from documents rather than global settings", focusOff);
    checkbox(dragHotKeysBox, "useDraggingHotKeys", 460.0,
             "Key presses during drag  toggle draw options",
             "Turn this option off if key presses change options when not intended", focusOff);

    // Each link pairs a caption with its field. Tab then moves through the snap, precision and
    // scale ratio fields in that order.
    snapLabel.linkTextField(snapField);
    precisionLabel.linkTextField(precisionField);
    ratioLabel.linkTextField(scaleRatioField);
    strokeLabel.linkTextField(strokeWidthField);
    hdi::core::TabOrder order;
    order.append(snapField);
    order.append(precisionField);
    order.append(scaleRatioField);

    // Fills the new widgets from gGlobals; before this call they hold only their build-time
    // defaults.
    refreshPrefsDialog();
}

void qvPrefs::showPrefsDialog() {
    // Refreshing first discards whatever an earlier, cancelled visit left in the widgets.
    refreshPrefsDialog();
    prefsDialog.show();
}

void qvPrefs::refreshPrefsDialog() {
    // Nothing to fill until buildPrefsDialog has made the dialog.
    if (prefsDialog.isEmpty()) {
        return;
    }
    // Clearing the refused text means that a bad ratio refused in an earlier visit is reported
    // again if it is typed again.
    refusedRatioText.reset();
    const qvGlobals& g = gGlobals;
    dragHotKeysBox.setChecked(g.useDraggingHotKeys);
    useRefPtsBox.setChecked(g.useRefPts);
    rotateEllipsesBox.setChecked(g.rotateEllipses);
    copyArtBox.setChecked(g.copyArt);
    xhairBox.setChecked(g.useXhairCursor);
    cadToolsViewBox.setChecked(g.useCADtoolsKyn);
    cadToolsScaleBox.setChecked(g.useCADtoolsScale);
    // Three settings map onto one radio group. With help text off, None is chosen; with it on,
    // useHelpTextPanel picks Top or Cursor.
    if (!g.useHelpText) {
        helpTextGroup.setChosenButton(helpNoneRadio);
    } else {
        helpTextGroup.setChosenButton(g.useHelpTextPanel ? helpTopRadio : helpCursorRadio);
    }
    // An opacity below 1 means dimmed; commitPrefsDialog writes it back as 0.5 or 1.
    helpDimBox.setChecked(g.helpTextColor.opacity < 1.0);
    snapField.setText(kyn::formatNumber(g.snapDist, -1));
    refreshPrecisionField();
    scaleRatioField.setText(kyn::formatNumber(g.scaleRatio, -1));
    helpColorWell.setColor(
        hdi::core::Color{g.helpTextColor.r, g.helpTextColor.g, g.helpTextColor.b, 1.0});
    scaleUnitsPopup.setCurrentEntryByID(g.scaleUnits);
    docDrawBox.setChecked(g.useDocDrawSettings);
    docLightBox.setChecked(g.useDocLightSettings);
    strokeWidthField.setText(g.useMetricStrokes ? kyn::formatMillimetres(g.defaultWt)
                                                : kyn::formatPoints(g.defaultWt));
}

void qvPrefs::refreshPrecisionField() {
    precisionField.setText(kyn::formatNumber(gGlobals.stepDist, -1));
}

void qvPrefs::prefsOkPressed() {
    // A ratio of 0 becomes 1 before the commit. If the field is then refused, gGlobals keeps 1
    // rather than 0.
    if (gGlobals.scaleRatio == 0.0) {
        gGlobals.scaleRatio = 1.0;
    }
    commitPrefsDialog();
    storeFromGlobals();
}

void qvPrefs::commitPrefsDialog() {
    qvGlobals& g = gGlobals;
    g.useDraggingHotKeys = dragHotKeysBox.isChecked();
    g.useRefPts = useRefPtsBox.isChecked();
    g.rotateEllipses = rotateEllipsesBox.isChecked();
    g.copyArt = copyArtBox.isChecked();
    g.useXhairCursor = xhairBox.isChecked();
    // Two radios give two flags. Cursor gives help on and panel off; None gives help off, and the
    // panel flag follows Top.
    g.useHelpText = !helpNoneRadio.isChecked();
    g.useHelpTextPanel = helpTopRadio.isChecked();

    // A distance below 0 would snap nowhere: it keeps the previous value like unreadable text.
    double value = 0.0;
    if (readFinite(snapField.text(), value) && value >= 0.0) {
        g.snapDist = value;
    }
    // Out-of-range precision keeps the old step. The field's own handler has usually clamped the
    // text to 0.001 or 1 already.
    if (readFinite(precisionField.text(), value) && value >= kMinStepDist &&
        value <= kMaxStepDist) {
        g.stepDist = value;
    }

    const hdi::core::Color well = helpColorWell.color();
    // Dim stores the well's colour at opacity 0.5; unchecked stores it at 1.
    g.saveHelpColor(hdi::core::Color{well.r, well.g, well.b, helpDimBox.isChecked() ? 0.5 : 1.0});

    // Checks the ratio field again and recomputes the scale factor, which also takes any change to
    // the CADtools scale box into account.
    scaleRatioCommitted();
    g.useDocDrawSettings = docDrawBox.isChecked();
    g.useDocLightSettings = docLightBox.isChecked();

    const std::string width = strokeWidthField.text();
    // A typed unit sets the unit for later edits. When both units appear, pt wins because it is
    // tested last. Text with no unit keeps the current one, so "3" means 3 mm while metric.
    if (hasUnitAfterNumber(width, "mm")) {
        g.useMetricStrokes = true;
    }
    if (hasUnitAfterNumber(width, "pt")) {
        g.useMetricStrokes = false;
    }
    if (readFinite(width, value) && value >= 0.0) {
        // Millimetres are turned into points. The finite test drops a huge millimetre value that
        // overflows once multiplied.
        const double points = g.useMetricStrokes ? value * kPointsPerMillimetre : value;
        if (std::isfinite(points)) {
            g.defaultWt = points;
        }
    }
}

void qvPrefs::scaleRatioCommitted() {
    qvGlobals& g = gGlobals;
    // Runs on each change of the field and again from commitPrefsDialog on OK.
    scaleRatioField.giveUpFocus();
    double ratio = 0.0;
    // A ratio is accepted only when it is readable, not zero, and left unchanged by
    // usableScaleRatio. A value too small to give a finite factor is refused. 48 is accepted; "0"
    // and "abc" are refused.
    if (readFinite(scaleRatioField.text(), ratio) && ratio != 0.0 &&
        usableScaleRatio(ratio) == ratio) {
        g.scaleRatio = ratio;
        refusedRatioText.reset();
    } else if (refusedRatioText != scaleRatioField.text()) {
        // Told once per refused text: OK checks the field again after its own commit did.
        refusedRatioText = scaleRatioField.text();
        hdi::core::alerts::message(kRatioMessage);
    }
    // A valid CADtools scale overrides the ratio. Otherwise the factor is the inverse of the
    // ratio, for example 48 gives 1/48, with an unset ratio counting as 1.
    if (g.useCADtoolsScale && g.cadToolsSettings.valid) {
        g.scaleFactor = g.cadToolsSettings.cadScaleFactor;
    } else {
        g.scaleFactor = 1.0 / usableScaleRatio(g.scaleRatio);
    }
}

void qvPrefs::precisionCommitted() {
    // Unreadable text counts as 0.1, which is in range, so it draws no message and keeps its text.
    // commitPrefsDialog then ignores it.
    double precision = 0.1;
    if (!readFinite(precisionField.text(), precision)) {
        precision = 0.1;
    }
    // Clamping rewrites the text, and only gGlobals.stepDist is written later, on OK.
    if (precision > kMaxStepDist) {
        precisionField.setText("1");
        hdi::core::alerts::message(kPrecisionMessage);
    } else if (precision < kMinStepDist) {
        precisionField.setText("0.001");
        hdi::core::alerts::message(kPrecisionMessage);
    } else {
        precisionField.giveUpFocus();
    }
}

void qvPrefs::scaleUnitsChosen() {
    // Written straight into gGlobals, so a Cancel does not undo the choice.
    gGlobals.scaleUnits = scaleUnitsPopup.currentEntry().id();
    scaleUnitsPopup.giveUpFocus();
}

void qvPrefs::cadToolsViewClicked() {
    // Takes effect at once, like the scale box below.
    gGlobals.useCADtoolsKyn = cadToolsViewBox.isChecked();
    cadToolsViewBox.giveUpFocus();
}

void qvPrefs::cadToolsScaleClicked() {
    // Only the flag changes here; the scale factor follows at the next ratio commit or on OK.
    gGlobals.useCADtoolsScale = cadToolsScaleBox.isChecked();
    cadToolsScaleBox.giveUpFocus();
}

// The focus is taken from whichever of the dialog's controls holds it.
void qvPrefs::takeFocusOff() {
    // The list holds only the check boxes and radios that use this handler. The text fields, popup
    // and colour well are left out, and the two CADtools boxes drop focus in their own handlers.
    for (hdi::core::Widget* widget : std::array<hdi::core::Widget*, 11>{
             &useRefPtsBox, &rotateEllipsesBox, &copyArtBox, &helpNoneRadio, &helpTopRadio,
             &helpCursorRadio, &helpDimBox, &xhairBox, &docDrawBox, &docLightBox,
             &dragHotKeysBox}) {
        widget->giveUpFocus();
    }
}

// The well's colour is read only in commitPrefsDialog, so a change needs no work when it happens.
void qvPrefs::colorWellChanged() {}

} // namespace qv
