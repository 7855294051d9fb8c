/*
 * Builds the Auxiliary Projection panel and wires each widget to a Plugin handler through
 * callbacks made from member-function pointers. Three local helpers, place, button and presetIcon,
 * give every widget its name, its tooltip, its place in the panel and its membership of auxGroup
 * in one way. The panel is made at one height and enlarged to its full height once all widgets are
 * in place. The group is left disabled.
 */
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

} // namespace

// The Auxiliary Projection panel: its preview, the Evaluate, Project, Flatten, Extrude and Move
// buttons, the distance field and its options, the summary text and the preset popup. Every
// frame is a fixed number. All widgets join auxGroup, which the panel refresh enables while a
// document is open; it is a group of its own so that the Projection panel's compact layout,
// which hides its regular group, leaves this panel alone.
void Plugin::buildAuxProjectionPanel() {
    using Cb = hdi::core::__Callback<Plugin>;
    hdi::core::Panel& panel = panels[kAuxPanel];
    // Created at height 220; the final size is set after the widgets are added.
    panel = hdi::core::Panel("Kynetra Auxiliary Projection", Size{panelWidth, 220.0}, nullptr,
                             false, threeResolutions(19050, 19055));
    // Each change of the panel's state runs refreshPanels, which enables the group while a
    // document is open.
    panel.setStateCallback(Cb(this, &Plugin::refreshPanels));
    // A fresh group replaces any earlier one, so rebuilding the panel does not carry old widgets
    // over.
    auxGroup = hdi::core::WidgetGroup();

    // An empty tip sets no tooltip; every widget placed joins both the panel and auxGroup.
    const auto place = [&](hdi::core::Widget& widget, std::string_view name, std::string_view tip) {
        widget.setName(name);
        if (!tip.empty()) {
            widget.setTooltip(tip);
        }
        panel.addWidget(widget);
        auxGroup.add(widget);
    };
    // The platform's name for the Alt key, spliced into the tooltips of Evaluate and Move.
    const std::string alt(kAltKeyName);

    // The 82 x 66 frame matches the preview geometry centred at (40, 32).
    auxPreview = hdi::core::CustomWidget(frame(6, 6, 82, 66));
    auxPreview.setDrawCallback(Cb(this, &Plugin::auxPreviewDraw));
    place(auxPreview, "auxPreview", "");

    const auto button = [&](hdi::core::Button& member, std::string_view name, double y,
                            std::string_view title, const std::string& tip,
                            void (Plugin::*handler)()) {
        // Every button sits at x 98, right of the preview, with width 130; only y differs.
        member = hdi::core::Button(Point{98, y}, title, 130);
        member.setClickCallback(Cb(this, handler));
        place(member, name, tip);
    };
    button(auxEvaluateButton, "auxEvaluateButton", 6, "Evaluate",
           "Determine a selected path's orientation\n" + alt +
               " click to apply current projection tag to selected art\n"
               "Shift click to override projection tag when evaluating",
           &Plugin::auxEvaluateClick);
    button(auxProjectButton, "auxProjectButton", 30, "Project",
           "Project selected art to the panel's orientation", &Plugin::auxProjectClick);
    button(auxFlattenButton, "auxFlattenButton", 54, "Flatten",
           "Project selected kyn art to orthographic", &Plugin::auxFlattenClick);

    auxScaleLabel = hdi::core::Label(Point{6, 84}, "", 228);
    auxScaleLabel.setItalic(true);
    auxScaleLabel.setHeight(40);
    place(auxScaleLabel, "auxScaleLabel", "");

    auxDistanceField = hdi::core::TextField(Point{6, 128}, "", 80);
    // A committed value is normalised by auxDistanceFieldChanged; each keystroke refreshes the
    // scale description through auxDistanceFieldEdited.
    auxDistanceField.setValueChangedCallback(Cb(this, &Plugin::auxDistanceFieldChanged));
    auxDistanceField.setValueChangingCallback(Cb(this, &Plugin::auxDistanceFieldEdited));
    place(auxDistanceField, "auxDistanceField", "");

    button(auxExtrudeButton, "auxExtrudeButton", 128, "Extrude",
           "Extrude selected art at this projection", &Plugin::auxExtrudeClick);

    auxForeshortenBox = hdi::core::Checkbox(Point{6, 152}, "Foreshorten", 80, 0);
    auxForeshortenBox.setClickCallback(Cb(this, &Plugin::auxForeshortenCheckbox));
    place(auxForeshortenBox, "auxForeshortenBox",
          "Choose whether the distance should be foreshortened to match the axis angle.");

    button(auxMoveButton, "auxMoveButton", 152, "Move",
           "Move selected art at this projection, " + alt + " click to move a copy",
           &Plugin::auxMoveClick);

    auxUseForToolsCheckbox =
        hdi::core::Checkbox(Point{6, 180}, "Use Auxiliary projection for Kyn tools", 228, 0);
    auxUseForToolsCheckbox.setClickCallback(Cb(this, &Plugin::useAuxProjectionCheckbox));
    place(auxUseForToolsCheckbox, "auxUseForToolsCheckbox",
          "Choose whether to constrain Kyn tools to this panel's angles.");

    auxSummaryLabel = hdi::core::Label(Point{6, 208}, "", 228);
    auxSummaryLabel.setDoubleClickCallback(Cb(this, &Plugin::auxSummaryLabelDoubleClick));
    auxSummaryLabel.setHeight(70);
    place(auxSummaryLabel, "auxSummaryLabel", "Double click to copy this text to the clipboard.");

    // The preset popup starts empty, with no entry chosen; refreshAuxProjectionSummary fills in
    // the selection later.
    auxPresetPopup = hdi::core::PopupMenu(Point{6, 280}, 176, {}, -1);
    auxPresetPopup.setValueChangedCallback(Cb(this, &Plugin::auxPresetChosen));
    place(auxPresetPopup, "auxPresetPopup", "");

    const auto presetIcon = [&](std::string_view name, double x, int images, std::string_view tip,
                                void (Plugin::*handler)()) {
        // Each icon takes image IDs images and images + 5 for its resolutions and acts on a click
        // like a button.
        hdi::core::Label icon(frame(x, 284, 20, 13), threeResolutions(images, images + 5));
        icon.setImageState(true);
        icon.setClickCallback(Cb(this, handler));
        place(icon, name, tip);
    };
    presetIcon("auxSavePresetIcon", 190, 17072, "Click to save the current rotations as a preset",
               &Plugin::saveAuxPresetClick);
    presetIcon("auxDeletePresetIcon", 214, 17064, "Click to delete the current rotation preset",
               &Plugin::deleteAuxPresetClick);

    // Final height 314, enough for the popup and icons at y 280 to 297.
    panel.setSize(Size{panelWidth, 314.0});
    auxGroup.disable();
}

} // namespace kyn
