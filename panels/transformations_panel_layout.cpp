#include "panels/image_sets.h"
#include "panels/layout_geometry.h"
#include "shell/plugin.h"
#include "tools/plane_code.h"

#include "kit/callback.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace kyn {

namespace {

using hdi::core::Point;
using hdi::core::Rect;
using hdi::core::Size;
using Handler = void (Plugin::*)();

constexpr double kThirdWidth = 220.0 / 3.0;

// A push button: its origin, title, width and what a click does, and whether xformEditGroup
// holds it. Without a member the plug-in keeps no handle to it. A row of buttons placed below
// another widget counts its top from there.
struct ButtonRow {
    hdi::core::Button Plugin::*member;
    std::string_view name;
    Point origin;
    std::string_view title;
    double width;
    Handler click;
    std::string_view tip = {};
    bool inGroup = true;
};

// An image label in xformEditGroup: its three-resolution images from base id images (light)
// and images + 5 (dark), and what a click does, if anything.
struct IconRow {
    hdi::core::Label Plugin::*member;
    std::string_view name;
    Rect frame;
    int images;
    Handler click;
    std::string_view tip = {};
};

// An orientation radio: its origin counts its top from the first row, inside the box.
struct RadioRow {
    hdi::core::RadioButton Plugin::*member;
    std::string_view name;
    Point origin;
    std::string_view title;
    double width;
    Handler click;
    bool inGroup = true;
};

constexpr ButtonRow kObjectButtons[] = {
    {&Plugin::xformEditOriginalButton, "xformEditOriginalButton", Point{6, 32}, "Edit Original",
     kThirdWidth, &Plugin::editOriginalClick, "Click to edit original contents, Esc to exit"},
    {&Plugin::xformExpandButton, "xformExpandButton", Point{6 + kThirdWidth + 4, 32}, "Expand",
     kThirdWidth, &Plugin::expandTransformationObjectClick},
    {&Plugin::xformReleaseButton, "xformReleaseButton", Point{6 + 2 * (kThirdWidth + 4), 32},
     "Release", kThirdWidth, &Plugin::releaseTransformationObjectClick},
};

// Below the operation list.
constexpr ButtonRow kListButtons[] = {
    {nullptr, "xformUpButton", Point{110, 0}, "Up", 38, &Plugin::moveOperationUpClick},
    {nullptr, "xformDownButton", Point{152, 0}, "Dn", 38, &Plugin::moveOperationDownClick},
    {nullptr, "xformDeleteButton", Point{194, 0}, "Del", 39, &Plugin::deleteOperationClick},
};

// The operation editor's mode and axis icons; the caption between them takes no clicks.
constexpr IconRow kEditorIcons[] = {
    {&Plugin::xformRotateIcon, "xformRotateIcon", frame(6, 64, 48, 20), 13060,
     &Plugin::rotateModeIconClick},
    {&Plugin::xformMoveIcon, "xformMoveIcon", frame(52, 64, 48, 20), 13080,
     &Plugin::moveModeIconClick},
    {nullptr, "xformInfoCaption", frame(6, 94, 92, 14), 13200, nullptr},
    {&Plugin::xformXIcon, "xformXIcon", frame(6, 112, 32, 20), 13040, &Plugin::xAxisIconClick},
    {&Plugin::xformYIcon, "xformYIcon", frame(36, 112, 32, 20), 13020, &Plugin::yAxisIconClick},
    {&Plugin::xformZIcon, "xformZIcon", frame(66, 112, 32, 20), 13000, &Plugin::zAxisIconClick},
};

// Four rows in the orientation box; the Kyn top and bottom radios stay out of xformEditGroup.
constexpr RadioRow kOrientationRadios[] = {
    {&Plugin::xformOrientFrontRadio, "xformOrientFrontRadio", Point{12, 0}, "Front", 54,
     &Plugin::orientationFrontRadio},
    {&Plugin::xformOrientLeftRadio, "xformOrientLeftRadio", Point{66, 0}, "Left", 54,
     &Plugin::orientationLeftRadio},
    {&Plugin::xformOrientRightRadio, "xformOrientRightRadio", Point{120, 0}, "Right", 54,
     &Plugin::orientationRightRadio},
    {&Plugin::xformOrientTopRadio, "xformOrientTopRadio", Point{174, 0}, "Top", 54,
     &Plugin::orientationTopRadio},
    {&Plugin::xformOrientKynTopLeftRadio, "xformOrientKynTopLeftRadio", Point{12, 18},
     "Kyn Top-Left", 100, &Plugin::orientationKynTopLeftRadio, false},
    {&Plugin::xformOrientKynTopRightRadio, "xformOrientKynTopRightRadio", Point{120, 18},
     "Kyn Top-Right", 100, &Plugin::orientationKynTopRightRadio, false},
    {&Plugin::xformOrientKynLeftRadio, "xformOrientKynLeftRadio", Point{12, 36}, "Kyn Left", 100,
     &Plugin::orientationKynLeftRadio},
    {&Plugin::xformOrientKynRightRadio, "xformOrientKynRightRadio", Point{120, 36}, "Kyn Right",
     100, &Plugin::orientationKynRightRadio},
    {&Plugin::xformOrientKynBottomLeftRadio, "xformOrientKynBottomLeftRadio", Point{12, 54},
     "Kyn Bottom-L", 100, &Plugin::orientationKynBottomLeftRadio, false},
    {&Plugin::xformOrientKynBottomRightRadio, "xformOrientKynBottomRightRadio", Point{120, 54},
     "Kyn Bottom-R", 100, &Plugin::orientationKynBottomRightRadio, false},
};

// Beside the preset popup, their tops level with its top plus 4.
constexpr IconRow kPresetIcons[] = {
    {nullptr, "xformSavePresetIcon", frame(190, 0, 20, 13), 17072,
     &Plugin::saveTransformationPresetClick, "Click to save the current rotations as a preset"},
    {nullptr, "xformDeletePresetIcon", frame(214, 0, 20, 13), 17064,
     &Plugin::deleteTransformationPresetClick, "Click to delete the current rotation preset"},
};

} // namespace

// The Transformations panel: the object buttons, the operation list with its editor and dial,
// the extrusion field, the orientation radios and the preset popup, built in table order. The
// widgets below the Up, Dn and Del buttons follow the bottom the kit reports for them.
// Everything but the Create button and the four Kyn top and bottom radios joins xformEditGroup,
// which the panel refresh enables while an object is selected.
void Plugin::buildTransformationsPanel() {
    using Cb = hdi::core::__Callback<Plugin>;
    hdi::core::Panel& panel = panels[kXformPanel];
    panel = hdi::core::Panel("Kynetra Transformations", Size{panelWidth, 372.0}, nullptr, false,
                             hdi::core::ImageIDs{19010, 19011, 19015, 19016});
    panel.setStateCallback(Cb(this, &Plugin::refreshPanels));
    xformEditGroup = hdi::core::WidgetGroup();

    const auto place = [&](hdi::core::Widget& widget, std::string_view name, std::string_view tip,
                           bool inGroup = true) {
        widget.setName(name);
        if (!tip.empty()) {
            widget.setTooltip(tip);
        }
        panel.addWidget(widget);
        if (inGroup) {
            xformEditGroup.add(widget);
        }
    };
    // A button or icon of a table, its row's top counted from top.
    const auto button = [&](const ButtonRow& row, double top) {
        hdi::core::Button b(Point{row.origin.x, top + row.origin.y}, row.title, row.width);
        b.setClickCallback(Cb(this, row.click));
        place(b, row.name, row.tip, row.inGroup);
        if (row.member != nullptr) {
            this->*row.member = b;
        }
        return b;
    };
    const auto icon = [&](const IconRow& row, double top) {
        const Rect at{Point{row.frame.origin.x, top + row.frame.origin.y}, row.frame.size};
        hdi::core::Label label(at, threeResolutions(row.images, row.images + 5));
        label.setImageState(true);
        if (row.click != nullptr) {
            label.setClickCallback(Cb(this, row.click));
        }
        place(label, row.name, row.tip);
        if (row.member != nullptr) {
            this->*row.member = label;
        }
    };
    const std::string alt(kAltKeyName);

    const std::string createTip = "Click to convert to object, " + alt + "-click to copy to object";
    button(ButtonRow{&Plugin::xformCreateButton, "xformCreateButton", Point{6, 6},
                     "Create Transformation Object", 228, &Plugin::createTransformationObjectClick,
                     createTip, false},
           0);
    xformCreateButton.disable();
    for (const ButtonRow& row : kObjectButtons) {
        button(row, 0);
    }

    xformOpList = hdi::core::ListView(frame(110, 64, 123, 108));
    xformOpList.setValueChangedCallback(Cb(this, &Plugin::operationListSelectionChanged));
    place(xformOpList, "xformOpList", "");
    const double belowList = bottomOf(xformOpList) + 5;
    double block = 0.0;
    for (const ButtonRow& row : kListButtons) {
        block = std::max(block, bottomOf(button(row, belowList)));
    }

    for (const IconRow& row : kEditorIcons) {
        icon(row, 0);
    }

    xformAmountField = hdi::core::TextField(Point{6, 138}, "", 92);
    xformAmountField.setValueChangingCallback(Cb(this, &Plugin::operationAmountFieldEdited));
    xformAmountField.setValueChangedCallback(Cb(this, &Plugin::commitOperationAmount));
    place(xformAmountField, "xformAmountField", "");

    xformRotationDial = hdi::core::CustomWidget(frame(6, 162, 92, 10));
    xformRotationDial.setDrawCallback(Cb(this, &Plugin::rotationDialDraw));
    xformRotationDial.setMouseDownCallback(Cb(this, &Plugin::rotationDialMouseDown));
    xformRotationDial.setMouseDragCallback(Cb(this, &Plugin::rotationDialMouseDrag));
    xformRotationDial.setMouseUpCallback(Cb(this, &Plugin::rotationDialMouseUp));
    xformRotationDial.setMouseMoveCallback(Cb(this, &Plugin::rotationDialRefresh));
    xformRotationDial.setMouseLeaveCallback(Cb(this, &Plugin::rotationDialCancelDrag));
    place(xformRotationDial, "xformRotationDial",
          "Drag this dial to adjust the rotation setting\n" + alt +
              "-drag for fine control, Shift-drag constrains by 15");
    xformDialDragging = false;

    button({&Plugin::xformAddUpdateButton, "xformAddUpdateButton", Point{6, 177}, "Add/Update", 92,
            &Plugin::addUpdateOperationClick},
           0);

    xformScaleLabel = hdi::core::Label(Point{6, block + 12}, "", 228);
    xformScaleLabel.setItalic(true);
    place(xformScaleLabel, "xformScaleLabel", "");

    xformExtrusionField = hdi::core::TextField(Point{110, block + 30}, "", 110);
    xformExtrusionField.setValueChangingCallback(Cb(this, &Plugin::extrusionFieldEdited));
    xformExtrusionField.setValueChangedCallback(Cb(this, &Plugin::commitExtrusionDistance));
    place(xformExtrusionField, "xformExtrusionField", "");

    hdi::core::Label extrusionCaption(Point{6, block + 32}, "Extrude distance:", 100);
    extrusionCaption.setClickCallback(Cb(this, &Plugin::extrusionLabelClick));
    place(extrusionCaption, "xformExtrusionCaption",
          "Set this distance to something other than 0 to extrude the rotated art\n"
          "Double-click for last measured distance");

    hdi::core::Box orientationBox(frame(6, block + 58, 228, 86), "Orientation: ");
    place(orientationBox, "xformOrientationBox", "");
    const double firstRow = orientationBox.frame().origin.y + 14;
    for (const RadioRow& row : kOrientationRadios) {
        hdi::core::RadioButton& radio = this->*row.member;
        radio = hdi::core::RadioButton(Point{row.origin.x, firstRow + row.origin.y}, row.title,
                                       row.width, 0);
        radio.setClickCallback(Cb(this, row.click));
        place(radio, row.name, "", row.inGroup);
    }

    xformPresetPopup = hdi::core::PopupMenu(Point{6, bottomOf(orientationBox) + 12}, 176, {}, -1);
    xformPresetPopup.setValueChangedCallback(Cb(this, &Plugin::transformationPresetChosen));
    place(xformPresetPopup, "xformPresetPopup", "");
    const double iconsTop = xformPresetPopup.frame().origin.y + 4;
    for (const IconRow& row : kPresetIcons) {
        icon(row, iconsTop);
    }

    hdi::core::RadioButtonGroup orientations;
    for (const RadioRow& row : kOrientationRadios) {
        orientations.addRadioButton(this->*row.member);
    }
    orientations.setChosenButton(xformOrientFrontRadio);

    panel.setSize(Size{panelWidth, iconsTop + 32});
    xformEditGroup.disable();
    updateOrientationButtons();
}

} // namespace kyn
