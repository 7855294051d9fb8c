/*
 * Builds the Information panel from two tables: kInfoRadios for the mode radios and kInfoColumns
 * for the five columns of distance and angle read-outs. Every widget is added to
 * infoDocumentGroup. The grid's captions and fields are also added to infoGridGroup, and the
 * summary label to infoTextGroup, so updateMeasurementText can show one group or the other. After
 * the stored mode is restored, the build ends with updateMeasurementText to set which group is
 * visible.
 */
#include "panels/image_sets.h"
#include "panels/info_panel_mode.h"
#include "shell/globals.h"
#include "shell/plugin.h"

#include "kit/callback.h"

#include <optional>

namespace kyn {

namespace {

using hdi::core::Point;
using hdi::core::Size;

// One row in kInfoRadios, used to create a single radio.
struct InfoRadio {
    // The mode also picks the radio's slot in infoModeRadios.
    InfoPanelMode mode;
    std::string_view name;
    std::string_view title;
    Point at;
    double width;
    void (Plugin::*handler)();
};

// In creation order.
constexpr std::array<InfoRadio, kInfoPanelModeCount> kInfoRadios{{
    {InfoPanelMode::Left, "infoLeftRadio", "Left", {6, 24}, 54, &Plugin::infoShowLeftRadio},
    {InfoPanelMode::Top, "infoTopRadio", "Top", {58, 24}, 66, &Plugin::infoShowTopRadio},
    {InfoPanelMode::Right, "infoRightRadio", "Right", {122, 24}, 54, &Plugin::infoShowRightRadio},
    {InfoPanelMode::Aux, "infoAuxRadio", "Aux", {180, 24}, 54, &Plugin::infoShowAuxRadio},
    {InfoPanelMode::Auto, "infoAutoRadio", "Auto", {6, 42}, 54, &Plugin::infoShowAutoRadio},
    {InfoPanelMode::Ortho, "infoOrthoRadio", "Ortho", {58, 42}, 54, &Plugin::infoShowOrthoRadio},
    {InfoPanelMode::All, "infoAllRadio", "All", {122, 42}, 54, &Plugin::infoShowAllRadio},
}};

// One column in kInfoColumns: its caption, a stem for widget names, and the tooltips for its two
// fields.
struct InfoColumn {
    std::string_view caption;
    // The stem is extended with "Label", "DistanceField" or "AngleField", giving names such as
    // "infoTopDistanceField".
    std::string_view stem;
    std::string_view distanceTip;
    std::string_view angleTip;
};

// By kyn::MeasurePlane, which is also the grid's order left to right.
constexpr std::array<InfoColumn, 5> kInfoColumns{{
    {"Ortho", "infoOrtho", "This is the measured distance", "This is the measured angle"},
    {"Left", "infoLeft", "This is the foreshortened distance on the left plane",
     "This is the angle measured on the left plane"},
    {"Top", "infoTop", "This is the foreshortened distance on the top plane",
     "This is the angle measured on the top plane"},
    {"Right", "infoRight", "This is the foreshortened distance on the right plane",
     "This is the angle measured on the right plane"},
    {"Aux", "infoAux", "This is the foreshortened distance on the auxiliary plane",
     "This is the angle measured on the auxiliary plane"},
}};

} // namespace

// The Information panel: the seven mode radios, the five-column grid of read-outs, the scale
// note and the one-line summary that takes the grid's place. The grid and the summary are
// shown one at a time.
void Plugin::buildInformationPanel() {
    using Cb = hdi::core::__Callback<Plugin>;
    hdi::core::Panel& panel = panels[kInfoPanel];
    panel = hdi::core::Panel("Kynetra Information", projRegularSize, nullptr, false,
                             threeResolutions(19040, 19045));
    // Panel state changes call refreshPanels.
    panel.setStateCallback(Cb(this, &Plugin::refreshPanels));
    infoDocumentGroup = hdi::core::WidgetGroup();
    infoGridGroup = hdi::core::WidgetGroup();
    infoTextGroup = hdi::core::WidgetGroup();
    infoModeRadioGroup = hdi::core::RadioButtonGroup();
    // place adds every widget to infoDocumentGroup; the grid and summary widgets are then also
    // added to their own groups.
    const auto place = [&](hdi::core::Widget& widget, std::string_view name) {
        widget.setName(name);
        panel.addWidget(widget);
        infoDocumentGroup.add(widget);
    };

    hdi::core::Label heading(Point{6, 6}, "Measurements shown:", 228);
    place(heading, "infoHeading");

    for (const InfoRadio& r : kInfoRadios) {
        // Radios are stored by mode number, not by table order. For example, Left comes first in
        // the table but goes into slot 2.
        hdi::core::RadioButton& radio = infoModeRadios[indexOf(r.mode)];
        radio = hdi::core::RadioButton(r.at, r.title, r.width, 0);
        radio.setClickCallback(Cb(this, r.handler));
        // Only Auto starts checked; the stored mode may choose another radio further down.
        radio.setChecked(r.mode == InfoPanelMode::Auto);
        infoModeRadioGroup.addRadioButton(radio);
        place(radio, r.name);
    }

    for (std::size_t c = 0; c < kInfoColumns.size(); ++c) {
        const InfoColumn& column = kInfoColumns[c];
        // The columns fall at x = 6, 52.4, 98.8, 145.2 and 191.6. Each is (228 − 16) / 5 = 42.4
        // wide, leaving 4-point gaps, and the last ends at 234.
        const double x = 6.0 + 46.4 * static_cast<double>(c);
        const double width = (228.0 - 4.0 * 4.0) / 5.0;
        hdi::core::Label caption(Point{x, 72}, column.caption, width);
        // The top-plane caption is kept in infoTopLabel so updateMeasurementText can switch its
        // text between Top and Bottom.
        if (c == kMeasureTop) {
            infoTopLabel = caption;
        }
        place(caption, std::string(column.stem) + "Label");
        infoGridGroup.add(caption);
        // readOut captures the column's x, width and caption, and links each field to that
        // caption; distances sit at y 88 and angles at y 112.
        const auto readOut = [&](hdi::core::TextField& field, double y, std::string_view kind,
                                 std::string_view tip) {
            field = hdi::core::TextField(Point{x, y}, "", width);
            field.setJustification(hdi::core::kJustifyLeft);
            field.setTooltip(tip);
            caption.linkTextField(field);
            place(field, std::string(column.stem) + std::string(kind) + "Field");
            infoGridGroup.add(field);
        };
        readOut(infoDistanceFields[c], 88, "Distance", column.distanceTip);
        readOut(infoAngleFields[c], 112, "Angle", column.angleTip);
    }

    // The note runs from y 140 to 168, which the panel height of 170 just covers.
    infoNoteLabel = hdi::core::Label(Point{6, 140}, "", 228);
    infoNoteLabel.setItalic(true);
    infoNoteLabel.setHeight(28);
    place(infoNoteLabel, "infoNoteLabel");
    panel.setSize(Size{panelWidth, 170.0});

    // The summary label covers y 70 to 142, the same area as the grid, and it is shown in the
    // grid's place.
    infoTextLabel = hdi::core::Label(Point{6, 70}, "", 228);
    infoTextLabel.setHeight(72);
    place(infoTextLabel, "infoTextLabel");
    infoTextGroup.add(infoTextLabel);

    // The grid starts hidden, matching the Auto radio checked above.
    infoGridGroup.hide();
    // A stored value outside 0 to 6 leaves Auto chosen.
    if (const std::optional<InfoPanelMode> mode = infoPanelModeFromInt(gGlobals.infoPanelMode)) {
        infoModeRadioGroup.setChosenButton(infoModeRadios[indexOf(*mode)]);
    }
    // The final refresh sets grid or summary visibility to match the chosen radio.
    updateMeasurementText(false);
}

} // namespace kyn
