#include "panels/image_sets.h"
#include "panels/layout_geometry.h"
#include "shell/plugin.h"
#include "tools/plane_code.h"

#include "kit/callback.h"

#include <string>

namespace kyn {

namespace {

using hdi::core::Point;
using hdi::core::Rect;
using hdi::core::Size;

constexpr double kThirdWidth = 220.0 / 3.0;

} // namespace

// The Transformations panel: the object buttons, the operation list with its editor and dial,
// the extrusion field, the orientation radios and the preset popup. The block below the list
// follows the bottom the kit reports for the Del button. Everything but the Create button and
// the four Kyn top and bottom radios joins xformEditGroup, which the panel refresh enables
// while an object is selected.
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
    const auto button = [&](hdi::core::Button& member, std::string_view name, Point at,
                            std::string_view title, double width, std::string_view tip,
                            void (Plugin::*handler)(), bool inGroup = true) {
        member = hdi::core::Button(at, title, width);
        member.setClickCallback(Cb(this, handler));
        place(member, name, tip, inGroup);
    };
    const auto icon = [&](hdi::core::Label& member, std::string_view name, Rect at, int images,
                          std::string_view tip, void (Plugin::*handler)()) {
        member = hdi::core::Label(at, threeResolutions(images, images + 5));
        member.setImageState(true);
        if (handler != nullptr) {
            member.setClickCallback(Cb(this, handler));
        }
        place(member, name, tip);
    };
    const std::string alt(kAltKeyName);

    button(xformCreateButton, "xformCreateButton", Point{6, 6}, "Create Transformation Object", 228,
           "Click to convert to object, " + alt + "-click to copy to object",
           &Plugin::createTransformationObjectClick, false);
    xformCreateButton.disable();
    button(xformEditOriginalButton, "xformEditOriginalButton", Point{6, 32}, "Edit Original",
           kThirdWidth, "Click to edit original contents, Esc to exit", &Plugin::editOriginalClick);
    button(xformExpandButton, "xformExpandButton", Point{6 + kThirdWidth + 4, 32}, "Expand",
           kThirdWidth, "", &Plugin::expandTransformationObjectClick);
    button(xformReleaseButton, "xformReleaseButton", Point{6 + 2 * (kThirdWidth + 4), 32},
           "Release", kThirdWidth, "", &Plugin::releaseTransformationObjectClick);

    xformOpList = hdi::core::ListView(frame(110, 64, 123, 108));
    xformOpList.setValueChangedCallback(Cb(this, &Plugin::operationListSelectionChanged));
    place(xformOpList, "xformOpList", "");
    const double belowList = bottomOf(xformOpList) + 5;
    hdi::core::Button up;
    hdi::core::Button down;
    hdi::core::Button del;
    button(up, "xformUpButton", Point{110, belowList}, "Up", 38, "", &Plugin::moveOperationUpClick);
    button(down, "xformDownButton", Point{152, belowList}, "Dn", 38, "",
           &Plugin::moveOperationDownClick);
    button(del, "xformDeleteButton", Point{194, belowList}, "Del", 39, "",
           &Plugin::deleteOperationClick);

    icon(xformRotateIcon, "xformRotateIcon", frame(6, 64, 48, 20), 13060, "",
         &Plugin::rotateModeIconClick);
    icon(xformMoveIcon, "xformMoveIcon", frame(52, 64, 48, 20), 13080, "",
         &Plugin::moveModeIconClick);
    hdi::core::Label caption;
    icon(caption, "xformInfoCaption", frame(6, 94, 92, 14), 13200, "", nullptr);
    icon(xformXIcon, "xformXIcon", frame(6, 112, 32, 20), 13040, "", &Plugin::xAxisIconClick);
    icon(xformYIcon, "xformYIcon", frame(36, 112, 32, 20), 13020, "", &Plugin::yAxisIconClick);
    icon(xformZIcon, "xformZIcon", frame(66, 112, 32, 20), 13000, "", &Plugin::zAxisIconClick);
    for (hdi::core::Label* axis : {&xformXIcon, &xformYIcon, &xformZIcon}) {
        axis->setHeight(20);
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

    button(xformAddUpdateButton, "xformAddUpdateButton", Point{6, 177}, "Add/Update", 92, "",
           &Plugin::addUpdateOperationClick);

    const double block = bottomOf(del);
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
    const auto radio = [&](hdi::core::RadioButton& member, std::string_view name, Point at,
                           std::string_view title, double width, void (Plugin::*handler)(),
                           bool inGroup = true) {
        member = hdi::core::RadioButton(at, title, width, 0);
        member.setClickCallback(Cb(this, handler));
        place(member, name, "", inGroup);
    };
    radio(xformOrientFrontRadio, "xformOrientFrontRadio", Point{12, firstRow}, "Front", 54,
          &Plugin::orientationFrontRadio);
    radio(xformOrientLeftRadio, "xformOrientLeftRadio", Point{66, firstRow}, "Left", 54,
          &Plugin::orientationLeftRadio);
    radio(xformOrientRightRadio, "xformOrientRightRadio", Point{120, firstRow}, "Right", 54,
          &Plugin::orientationRightRadio);
    radio(xformOrientTopRadio, "xformOrientTopRadio", Point{174, firstRow}, "Top", 54,
          &Plugin::orientationTopRadio);
    radio(xformOrientKynTopLeftRadio, "xformOrientKynTopLeftRadio", Point{12, firstRow + 18},
          "Kyn Top-Left", 100, &Plugin::orientationKynTopLeftRadio, false);
    radio(xformOrientKynTopRightRadio, "xformOrientKynTopRightRadio", Point{120, firstRow + 18},
          "Kyn Top-Right", 100, &Plugin::orientationKynTopRightRadio, false);
    radio(xformOrientKynLeftRadio, "xformOrientKynLeftRadio", Point{12, firstRow + 36}, "Kyn Left",
          100, &Plugin::orientationKynLeftRadio);
    radio(xformOrientKynRightRadio, "xformOrientKynRightRadio", Point{120, firstRow + 36},
          "Kyn Right", 100, &Plugin::orientationKynRightRadio);
    radio(xformOrientKynBottomLeftRadio, "xformOrientKynBottomLeftRadio", Point{12, firstRow + 54},
          "Kyn Bottom-L", 100, &Plugin::orientationKynBottomLeftRadio, false);
    radio(xformOrientKynBottomRightRadio, "xformOrientKynBottomRightRadio",
          Point{120, firstRow + 54}, "Kyn Bottom-R", 100, &Plugin::orientationKynBottomRightRadio,
          false);

    xformPresetPopup = hdi::core::PopupMenu(Point{6, bottomOf(orientationBox) + 12}, 176, {}, -1);
    xformPresetPopup.setValueChangedCallback(Cb(this, &Plugin::transformationPresetChosen));
    place(xformPresetPopup, "xformPresetPopup", "");
    const double iconsTop = xformPresetPopup.frame().origin.y + 4;
    hdi::core::Label saveIcon;
    hdi::core::Label deleteIcon;
    icon(saveIcon, "xformSavePresetIcon", frame(190, iconsTop, 20, 13), 17072,
         "Click to save the current rotations as a preset", &Plugin::saveTransformationPresetClick);
    icon(deleteIcon, "xformDeletePresetIcon", frame(214, iconsTop, 20, 13), 17064,
         "Click to delete the current rotation preset", &Plugin::deleteTransformationPresetClick);

    hdi::core::RadioButtonGroup orientations;
    for (const hdi::core::RadioButton* member :
         {&xformOrientFrontRadio, &xformOrientLeftRadio, &xformOrientRightRadio,
          &xformOrientTopRadio, &xformOrientKynLeftRadio, &xformOrientKynRightRadio,
          &xformOrientKynTopLeftRadio, &xformOrientKynTopRightRadio, &xformOrientKynBottomLeftRadio,
          &xformOrientKynBottomRightRadio}) {
        orientations.addRadioButton(*member);
    }
    orientations.setChosenButton(xformOrientFrontRadio);

    panel.setSize(Size{panelWidth, iconsTop + 32});
    xformEditGroup.disable();
    updateOrientationButtons();
}

} // namespace kyn
