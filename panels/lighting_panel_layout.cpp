/*
 * Builds the Lighting panel's widgets at fixed positions and connects their callbacks to the
 * Plugin's lighting handlers. Each well starts with a gray art colour stored in lightWellColors
 * beside the colour it shows, so a later save can tell the well was left alone. Rows are made in
 * kLightValues order, which is the order the handlers assume when they index lightRows. The build
 * ends with refreshLightingPanel, which replaces the sliders' and fields' starting values with the
 * globals.
 */
#include "panels/image_sets.h"
#include "panels/light_values.h"
#include "shell/plugin.h"

#include "kit/callback.h"

namespace kyn {

namespace {

using hdi::core::ArtColor;
using hdi::core::Point;
using hdi::core::Rect;
using hdi::core::Size;

// The wells start as white, light gray, gray, dark gray and black.
constexpr std::array<double, 5> kInitialWellGrays{0.0, 0.25, 0.5, 0.75, 1.0};

} // namespace

// The Lighting panel: five colour wells showing the shading ramp, its two buttons, the light
// source label and one row of caption, slider and field per light value. Every widget but the
// source label is in lightGroup, which the panel refresh enables while a document is open.
void Plugin::buildLightingPanel() {
    using Cb = hdi::core::__Callback<Plugin>;
    // The panel starts 220 high and is resized to 278 once the rows are placed.
    hdi::core::Panel& panel = panels[kLightPanel];
    panel = hdi::core::Panel("Kynetra Lighting", Size{panelWidth, 220.0}, nullptr, false,
                             threeResolutions(19060, 19065));
    panel.setStateCallback(Cb(this, &Plugin::refreshPanels));
    lightGroup = hdi::core::WidgetGroup();
    // Names a widget, adds it and optionally groups it; only the source label is left out of the
    // group.
    const auto place = [&](hdi::core::Widget& widget, std::string_view name, bool grouped) {
        widget.setName(name);
        panel.addWidget(widget);
        if (grouped) {
            lightGroup.add(widget);
        }
    };

    constexpr std::array<double, 5> kWellX{6, 51, 96, 141, 186};
    for (std::size_t i = 0; i < lightGradientWells.size(); ++i) {
        lightWellColors[i] = ArtColor::fromGray(kInitialWellGrays[i]);
        // The wells sit 45 apart from x 6; the last is 47 wide, so it ends at 233, next to the
        // divider's end at 234.
        const double width = i + 1 < lightGradientWells.size() ? 45.0 : 47.0;
        lightGradientWells[i] = hdi::core::ColorWell(Rect{Point{kWellX[i], 6}, Size{width, 18}},
                                                     wellColorOf(lightWellColors[i]));
        place(lightGradientWells[i], "lightGradientWell" + std::to_string(i), true);
    }

    lightRebuildButton = hdi::core::Button(Point{6, 32}, "Rebuild from fill", 106);
    lightRebuildButton.setClickCallback(Cb(this, &Plugin::rebuildGradientFromFillClick));
    place(lightRebuildButton, "lightRebuildButton", true);
    lightSaveSwatchButton = hdi::core::Button(Point{122, 32}, "Save gradient swatch", 112);
    lightSaveSwatchButton.setClickCallback(Cb(this, &Plugin::saveGradientSwatchClick));
    place(lightSaveSwatchButton, "lightSaveSwatchButton", true);

    hdi::core::Divider divider(Point{6, 64}, 228);
    place(divider, "lightDivider", true);

    lightSourceLabel = hdi::core::Label(Point{6, 78}, "", 228);
    lightSourceLabel.setItalic(true);
    place(lightSourceLabel, "lightSourceLabel", false);

    for (std::size_t row = 0; row < lightRows.size(); ++row) {
        const LightValue& value = kLightValues[row];
        // Rows are 34 apart from y 102, so row 4's caption is at 238 and its slider and field are
        // at 248.
        const double y = 102.0 + 34.0 * static_cast<double>(row);
        LightRow& r = lightRows[row];
        r.label = hdi::core::Label(Point{6, y}, value.caption, 182);
        place(r.label, std::string(value.name) + "Label", true);
        r.slider = hdi::core::Slider(Point{6, y + 10}, 182);
        // 0.5 is the middle position, which is 0 degrees for an angle row, until the refresh sets
        // the real value.
        r.slider.setValue(0.5);
        r.slider.setValueChangedCallback(Cb(this, &Plugin::lightSliderChanged));
        place(r.slider, std::string(value.name) + "Slider", true);
        r.field = hdi::core::TextField(Point{194, y + 10}, "", 40);
        r.field.setValueChangedCallback(Cb(this, &Plugin::lightFieldChanged));
        place(r.field, std::string(value.name) + "Field", true);
    }
    panel.setSize(Size{panelWidth, 278.0});

    // Only the five fields are in the tab order.
    hdi::core::TabOrder order;
    for (const LightRow& r : lightRows) {
        order.append(r.field);
    }
    refreshLightingPanel();
}

} // namespace kyn
