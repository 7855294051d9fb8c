#include "panels/image_sets.h"
#include "panels/layout_geometry.h"
#include "panels/preset_text.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "shell/prefs.h"

#include "kit/callback.h"

#include <string>
#include <vector>

namespace kyn {

namespace {

using hdi::core::Point;
using hdi::core::Rect;
using hdi::core::Size;

// Preset entries as the popup takes them, from the stored projection presets.
std::vector<hdi::core::PopupEntry> presetEntries() {
    const std::string text =
        qv::gPrefs != nullptr ? qv::gPrefs->projectionMenuText : qv::builtinProjectionMenuText();
    std::vector<hdi::core::PopupEntry> entries;
    for (const PresetEntry& preset : parseProjectionPresets(text)) {
        entries.emplace_back(preset.id, preset.text, nullptr, true);
    }
    return entries;
}

} // namespace

// The Projection panel: preview and dials, face buttons, the spatial and axis fields, the option
// toggles and the preset popup, at the positions of the 240-point panel. Every widget but the
// compact read-out is in the regular group; the face buttons, the options and their boxes are in
// the compact group too.
void Plugin::buildProjectionPanel() {
    using Cb = hdi::core::__Callback<Plugin>;
    hdi::core::Panel& panel = panels[kProjPanel];
    panel = hdi::core::Panel("Kynetra Projection", projRegularSize, nullptr, false,
                             fiveResolutions(19000, 19005));
    panel.setStateCallback(Cb(this, &Plugin::refreshPanels));
    projRegularGroup = hdi::core::WidgetGroup();
    projCompactGroup = hdi::core::WidgetGroup();

    const auto place = [&](hdi::core::Widget& widget, std::string_view name, bool regular,
                           bool compact) {
        widget.setName(name);
        panel.addWidget(widget);
        if (regular) {
            projRegularGroup.add(widget);
        }
        if (compact) {
            projCompactGroup.add(widget);
        }
    };

    projPreview = hdi::core::CustomWidget(frame(6, 6, 62, 62));
    projPreview.setDrawCallback(Cb(this, &Plugin::projectionPreviewDraw));
    place(projPreview, "projPreview", true, false);

    projTiltDial = hdi::core::CustomWidget(frame(67, 6, 10, 62));
    projTiltDial.setDrawCallback(Cb(this, &Plugin::tiltDialDraw));
    projTiltDial.setMouseDownCallback(Cb(this, &Plugin::tiltDialMouseDown));
    projTiltDial.setMouseDragCallback(Cb(this, &Plugin::tiltDialMouseDrag));
    projTiltDial.setMouseUpCallback(Cb(this, &Plugin::tiltDialMouseUp));
    projTiltDial.setMouseMoveCallback(Cb(this, &Plugin::tiltDialRefresh));
    projTiltDial.setMouseLeaveCallback(Cb(this, &Plugin::tiltDialCancelDrag));
    projTiltDial.setTooltip("Drag this dial to adjust the tilt setting");
    place(projTiltDial, "projTiltDial", true, false);

    projTurnDial = hdi::core::CustomWidget(frame(6, 67, 62, 10));
    projTurnDial.setDrawCallback(Cb(this, &Plugin::turnDialDraw));
    projTurnDial.setMouseDownCallback(Cb(this, &Plugin::turnDialMouseDown));
    projTurnDial.setMouseDragCallback(Cb(this, &Plugin::turnDialMouseDrag));
    projTurnDial.setMouseUpCallback(Cb(this, &Plugin::turnDialMouseUp));
    projTurnDial.setMouseMoveCallback(Cb(this, &Plugin::turnDialRefresh));
    projTurnDial.setMouseLeaveCallback(Cb(this, &Plugin::turnDialCancelDrag));
    projTurnDial.setTooltip("Drag this dial to adjust the turn setting");
    place(projTurnDial, "projTurnDial", true, false);
    projTiltDialDragging = false;
    projTurnDialDragging = false;

    hdi::core::Box faceBox(frame(6, 85, 70, 85), "Projection");
    place(faceBox, "faceBox", true, true);

    const auto faceButton = [&](hdi::core::Button& button, std::string_view name, Rect at,
                                hdi::core::ImageIDs images, std::string_view tip,
                                void (Plugin::*handler)()) {
        button = hdi::core::Button(at, images);
        button.setJustification(hdi::core::kJustifyRight);
        button.setEnabled(true);
        button.setOptionFlag(true);
        button.setClickCallback(Cb(this, handler));
        button.setDoubleClickCallback(Cb(this, handler));
        button.setTooltip(tip);
        place(button, name, true, true);
    };
    faceButton(projTopLeftButton, "projTopLeftButton", frame(12, 99, 28, 28),
               threeResolutions(24016, 24020),
               "Click to project selected art to top/left plane, shift-click to unproject "
               "(flatten)",
               &Plugin::projectTopLeftButtonClick);
    faceButton(projTopRightButton, "projTopRightButton", frame(43, 99, 28, 28),
               threeResolutions(24024, 24028),
               "Click to project selected art to top/right plane, shift click to unproject "
               "(flatten)",
               &Plugin::projectTopRightButtonClick);
    faceButton(projLeftButton, "projLeftButton", frame(12, 130, 28, 34),
               threeResolutions(24000, 24004),
               "Click to project selected art to left plane, shift-click to unproject (flatten)",
               &Plugin::projectLeftButtonClick);
    faceButton(projRightButton, "projRightButton", frame(43, 130, 28, 34),
               threeResolutions(24008, 24012),
               "Click to project selected art to right plane, shift-click to unproject (flatten)",
               &Plugin::projectRightButtonClick);

    hdi::core::Box spatialBox(frame(86, 4, 148, 56), "Spatial (3D)");
    place(spatialBox, "spatialBox", true, false);
    hdi::core::Label turnCaption(Point{90, 20}, "Turn", 56);
    turnCaption.setJustification(hdi::core::kJustifyLeft);
    place(turnCaption, "turnCaption", true, false);
    hdi::core::Label tiltCaption(Point{160, 20}, "Tilt", 56);
    tiltCaption.setJustification(hdi::core::kJustifyLeft);
    place(tiltCaption, "tiltCaption", true, false);

    const auto field = [&](hdi::core::TextField& member, std::string_view name, Point at,
                           std::string_view tip, void (Plugin::*handler)()) {
        member = hdi::core::TextField(at, "", 65);
        member.setJustification(hdi::core::kJustifyLeft);
        member.setValueChangedCallback(Cb(this, handler));
        member.setTooltip(tip);
        place(member, name, true, false);
    };
    field(projTurnField, "projTurnField", Point{92, 34}, "Enter a value for the turn setting",
          &Plugin::turnFieldChanged);
    field(projTiltField, "projTiltField", Point{162, 34}, "Enter a vlue for the tilt setting",
          &Plugin::tiltFieldChanged);

    hdi::core::Box axesBox(frame(86, 64, 148, 56), "Axes (2D)");
    place(axesBox, "axesBox", true, false);
    const auto axisCaption = [&](std::string_view name, Point at, std::string_view text,
                                 void (Plugin::*handler)()) {
        hdi::core::Label caption(at, text, 50);
        caption.setJustification(hdi::core::kJustifyLeft);
        caption.setTooltip("Double-click for last measured angle");
        caption.setClickCallback(Cb(this, handler));
        place(caption, name, true, false);
    };
    axisCaption("leftAxisCaption", Point{90, 78}, "Left", &Plugin::leftAxisLabelClick);
    axisCaption("rightAxisCaption", Point{160, 78}, "Right", &Plugin::rightAxisLabelClick);
    field(projLeftAxisField, "projLeftAxisField", Point{92, 92}, "Enter a value for the left axis",
          &Plugin::leftAxisFieldChanged);
    field(projRightAxisField, "projRightAxisField", Point{162, 92},
          "Enter a value for the right axis", &Plugin::rightAxisFieldChanged);

    projCompactReadout = hdi::core::Label(Point{86, 85}, "", 148);
    projCompactReadout.setHeight(40);
    projCompactReadout.setImageState(false);
    projCompactReadout.setVisible(false);
    place(projCompactReadout, "projCompactReadout", false, true);

    hdi::core::Box optionsBox(frame(86, 124, 148, 46), "Options");
    place(optionsBox, "optionsBox", true, true);
    const auto toggle = [&](hdi::core::Label& member, std::string_view name, double x,
                            hdi::core::ImageIDs images, std::string_view tip,
                            void (Plugin::*handler)()) {
        member = hdi::core::Label(frame(x, 139, 26, 26), images);
        member.setImageState(true);
        member.setClickCallback(Cb(this, handler));
        member.setTooltip(tip);
        place(member, name, true, true);
    };
    toggle(projRefPointsToggle, "projRefPointsToggle", 94, fiveResolutions(23040, 23050),
           "Click to enable/disable use of reference points when projecting",
           &Plugin::refPointsToggleClick);
    toggle(projAlwaysCopyToggle, "projAlwaysCopyToggle", 129, fiveResolutions(23000, 23010),
           "Click to enable/disable 'Always copy when projecting' option",
           &Plugin::alwaysCopyToggleClick);
    toggle(projRotateEllipsesToggle, "projRotateEllipsesToggle", 164, fiveResolutions(23080, 23090),
           "Click to enable/disable 'Rotate ellipses when projecting' option",
           &Plugin::rotateEllipsesToggleClick);
    toggle(projDrawSettingsToggle, "projDrawSettingsToggle", 199, fiveResolutions(23120, 23125),
           "Click to enable/disable Draw Settings to projected art",
           &Plugin::drawSettingsToggleClick);

    projPresetPopup = hdi::core::PopupMenu(Point{6, 184}, 176, presetEntries(), 0);
    projPresetPopup.setValueChangedCallback(Cb(this, &Plugin::projectionPresetChosen));
    place(projPresetPopup, "projPresetPopup", true, false);

    const auto presetIcon = [&](std::string_view name, double x, hdi::core::ImageIDs images,
                                std::string_view tip, void (Plugin::*handler)()) {
        hdi::core::Label icon(frame(x, 188, 20, 13), images);
        icon.setImageState(true);
        icon.setTooltip(tip);
        icon.setClickCallback(Cb(this, handler));
        place(icon, name, true, false);
    };
    presetIcon("savePresetIcon", 190, threeResolutions(17072, 17076),
               "Click to save the current projection as a preset",
               &Plugin::saveProjectionPresetClick);
    presetIcon("deletePresetIcon", 214, threeResolutions(17064, 17068),
               "Click to delete the current projection preset",
               &Plugin::deleteProjectionPresetClick);

    turnCaption.linkTextField(projTurnField);
    tiltCaption.linkTextField(projTiltField);

    hdi::core::TabOrder order;
    order.append(projTurnField);
    order.append(projTiltField);
    order.append(projLeftAxisField);
    order.append(projRightAxisField);

    projRegularGroup.disable();
}

} // namespace kyn
