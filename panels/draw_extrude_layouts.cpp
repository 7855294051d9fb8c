/*
 * Builds the Draw Settings and Extrude panels by creating each widget at a fixed position. A local
 * place lambda names each widget, adds it to the panel and adds it to that panel's widget group.
 * Clicks and value changes are bound to Plugin handlers through Cb, and those handlers later read
 * the members assigned here. Each builder first replaces its stored panel and group, and only then
 * adds widgets. The Extrude builder ends by seeding the last distance and angle and then
 * refreshing the panel, so both fields hold values before refreshExtrudePanel runs.
 */
#include "panels/image_sets.h"
#include "panels/layout_geometry.h"
#include "projection/numeric_entry.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "solids/extrude_panel_model.h"

#include "kit/callback.h"

#include <string>

namespace kyn {

namespace {

using hdi::core::Point;
using hdi::core::Rect;
using hdi::core::Size;
using Cb = hdi::core::__Callback<Plugin>;

} // namespace

// The fill method radios in their box, the extrusion options, the two stroke widths and the
// line options, one row every 24 points from the first check box down.
void Plugin::buildDrawSettingsPanel() {
    // The reference points into panels, so assigning a new Panel replaces the stored one, and
    // every widget added below goes into that stored panel.
    hdi::core::Panel& panel = panels[kDrawPanel];
    // threeResolutions(19030, 19034) expands to light ids 19030, 19032, 19031 and dark ids 19034,
    // 19036, 19035.
    panel = hdi::core::Panel("Kynetra Draw Settings", projRegularSize, nullptr, false,
                             threeResolutions(19030, 19034));
    // Assigning a fresh group means drawGroup gathers only the widgets placed by this build.
    drawGroup = hdi::core::WidgetGroup();
    // Each widget in this panel goes through place: it is named, added to the panel, then added to
    // drawGroup.
    const auto place = [&](hdi::core::Widget& widget, std::string_view name) {
        widget.setName(name);
        panel.addWidget(widget);
        drawGroup.add(widget);
    };

    // The label starts empty; updateDrawSettingsLabel later writes whether document or default
    // settings are in use.
    drawSourceLabel = hdi::core::Label(Point{6, 6}, "", 228);
    drawSourceLabel.setItalic(true);
    place(drawSourceLabel, "drawSourceLabel");
    // The box spans the area that holds the four radios, which sit at y 50 to 104 inside it.
    hdi::core::Box fillBox(frame(6, 30, 228, 96), "Fill method");
    place(fillBox, "fillBox");

    // Every radio sits at x 14 with width 200, and its click runs the given member function on
    // this plugin.
    const auto radio = [&](hdi::core::RadioButton& member, std::string_view name, double y,
                           std::string_view title, void (Plugin::*handler)()) {
        member = hdi::core::RadioButton(Point{14, y}, title, 200, 0);
        member.setClickCallback(Cb(this, handler));
        place(member, name);
    };
    // The radio rows are 18 points apart: 50, 68, 86, 104.
    radio(drawFillNoneRadio, "drawFillNoneRadio", 50, "None", &Plugin::fillNoneRadio);
    radio(drawFillWhiteRadio, "drawFillWhiteRadio", 68, "White", &Plugin::fillWhiteRadio);
    radio(drawFillObjectColorRadio, "drawFillObjectColorRadio", 86, "Object color",
          &Plugin::fillObjectColorRadio);
    radio(drawFillShadedRadio, "drawFillShadedRadio", 104, "Shaded object color",
          &Plugin::fillShadedColorRadio);

    // The width is 234 - x, so every check box ends at x 234 whatever its indent: x 6 gives width
    // 228, and x 23 gives width 211.
    const auto box = [&](hdi::core::Checkbox& member, std::string_view name, double x, double y,
                         std::string_view title, std::string_view tip, void (Plugin::*handler)()) {
        member = hdi::core::Checkbox(Point{x, y}, title, 234 - x, 0);
        member.setTooltip(tip);
        member.setClickCallback(Cb(this, handler));
        place(member, name);
    };
    // The three check boxes sit at y 138, 162 and 186, each 24 points below the last.
    box(drawHiddenFacesBox, "drawHiddenFacesBox", 6, 138, "Extrude hidden faces",
        "Choose whether to extrude faces that are hidden from view",
        &Plugin::extrudeHiddenFacesCheckbox);
    box(drawSeparateSegmentsBox, "drawSeparateSegmentsBox", 6, 162, "Extrude separate segments",
        "Choose whether to extrude each path segment as a separate panel",
        &Plugin::extrudeSeparateSegmentsCheckbox);
    box(drawApplyWidthsBox, "drawApplyWidthsBox", 6, 186, "Apply stroke widths to new art",
        "Choose whether to automatically apply line weights to new art.",
        &Plugin::applyStrokeWidthsCheckbox);
    // Only this box and the varied-widths box get a checked state here; updateDrawSettingsLabel
    // sets all of them from gGlobals later.
    drawApplyWidthsBox.setChecked(gGlobals.extrudeApplyWt);

    // The field sits at x 144 with width 90, so it ends at 234. Its caption label sits at x 23
    // with width 120 and is linked to the field after both are placed.
    const auto widthField = [&](hdi::core::TextField& member, std::string_view name, double y,
                                std::string_view captionName, std::string_view caption,
                                void (Plugin::*handler)()) {
        member = hdi::core::TextField(Point{144, y}, "", 90);
        member.setValueChangedCallback(Cb(this, handler));
        place(member, name);
        hdi::core::Label label(Point{23, y}, caption, 120);
        place(label, captionName);
        label.linkTextField(member);
    };
    // The outline width row is at y 210 and the detail width row at y 234, keeping the 24-point
    // spacing.
    widthField(drawOutlineWidthField, "drawOutlineWidthField", 210, "outlineCaption",
               "Outline stroke width", &Plugin::outlineWidthFieldChanged);
    widthField(drawDetailWidthField, "drawDetailWidthField", 234, "detailCaption",
               "Detail stroke width", &Plugin::detailWidthFieldChanged);

    // This box is indented to x 23, under the width captions, because it concerns detail-width
    // strokes.
    box(drawVariedWidthsBox, "drawVariedWidthsBox", 23, 258, "Apply varied widths to curves",
        "Choose whether to automatically apply varied widths to strokes with detail width.",
        &Plugin::variedWidthsCheckbox);
    drawVariedWidthsBox.setChecked(gGlobals.useVariedWidth);
    // This is the last row, at y 282, which sets the panel height of 282 + 24 = 306 below.
    box(drawConcatenateBox, "drawConcatenateBox", 6, 282, "Automatically concatenate lines",
        "To override this setting, press Control before releasing the mouse when drawing.",
        &Plugin::autoConcatCheckbox);

    // The four fill radios are gathered into a fresh group, which lets the radio group manage
    // which of them is chosen.
    drawFillRadioGroup = hdi::core::RadioButtonGroup();
    for (const hdi::core::RadioButton* member : {&drawFillNoneRadio, &drawFillWhiteRadio,
                                                 &drawFillObjectColorRadio, &drawFillShadedRadio}) {
        drawFillRadioGroup.addRadioButton(*member);
    }
    // None starts chosen; updateDrawSettingsLabel later checks the radio that matches the stored
    // fill mode.
    drawFillRadioGroup.setChosenButton(drawFillNoneRadio);
    drawFillNoneRadio.setChecked(true);
    drawFillWhiteRadio.setChecked(false);
    drawFillObjectColorRadio.setChecked(false);

    // The height of 306 is the last row's y of 282 plus one 24-point row.
    panel.setSize(Size{panelWidth, 306.0});
    // The tab order runs through the two width fields only, outline first and then detail.
    hdi::core::TabOrder order;
    order.append(drawOutlineWidthField);
    order.append(drawDetailWidthField);
}

// Distance and foreshortening, the scale description, six compass icons beside the angle, the
// project-first option and the two buttons.
void Plugin::buildExtrudePanel() {
    // As in the Draw panel, assigning through the reference replaces the panel stored in panels.
    hdi::core::Panel& panel = panels[kExtrudePanel];
    panel = hdi::core::Panel("Kynetra Extrude", projRegularSize, nullptr, false,
                             threeResolutions(19020, 19024));
    // Every widget below is gathered into extrudeGroup through place.
    extrudeGroup = hdi::core::WidgetGroup();
    const auto place = [&](hdi::core::Widget& widget, std::string_view name) {
        widget.setName(name);
        panel.addWidget(widget);
        extrudeGroup.add(widget);
    };

    // The field starts at "18", the same value that lastExtrudeDistance is seeded with at the end
    // of this method.
    extrudeDistanceField = hdi::core::TextField(Point{6, 3}, "18", 90);
    // The changed callback fires on commit and the changing callback fires during editing, each
    // going to its own handler.
    extrudeDistanceField.setValueChangedCallback(Cb(this, &Plugin::extrudeDistanceFieldChanged));
    extrudeDistanceField.setValueChangingCallback(Cb(this, &Plugin::extrudeDistanceFieldEdited));
    place(extrudeDistanceField, "extrudeDistanceField");
    // The caption sits at x 102, to the right of the field, which ends at 6 + 90 = 96.
    hdi::core::Label distanceCaption(Point{102, 6}, "Distance to extrude", 132);
    distanceCaption.setTooltip("Double-click for last measured distance");
    // Clicks on the caption go to extrudeDistanceLabelClick.
    distanceCaption.setClickCallback(Cb(this, &Plugin::extrudeDistanceLabelClick));
    place(distanceCaption, "distanceCaption");

    extrudeForeshortenBox =
        hdi::core::Checkbox(Point{6, 30}, "Foreshorten distance along axis", 228, 0);
    extrudeForeshortenBox.setTooltip(
        "Choose whether the distance should be foreshortened to match the axis angle.");
    extrudeForeshortenBox.setClickCallback(Cb(this, &Plugin::extrudeForeshortenCheckbox));
    place(extrudeForeshortenBox, "extrudeForeshortenBox");

    // The label is 40 points tall, spanning y 48 to 88, so the compass icons can start at y 90.
    extrudeScaleLabel = hdi::core::Label(Point{6, 48}, "", 228);
    extrudeScaleLabel.setHeight(40);
    extrudeScaleLabel.setItalic(true);
    place(extrudeScaleLabel, "extrudeScaleLabel");

    using Handler = void (Plugin::*)();
    // The handlers are indexed by icon position, so extrudeCompassIcons must hold no more icons
    // than this table, since each index i also reads kIconHandlers[i].
    constexpr Handler kIconHandlers[] = {
        &Plugin::extrudeDirection1Click, &Plugin::extrudeDirection2Click,
        &Plugin::extrudeDirection3Click, &Plugin::extrudeDirection4Click,
        &Plugin::extrudeDirection5Click, &Plugin::extrudeDirection6Click};
    for (std::size_t i = 0; i < extrudeCompassIcons.size(); ++i) {
        // The icons form a grid of three columns 26 points apart. For example, i = 4 gives x = 6 +
        // 26 × 1 = 32 and y = 114, the second row.
        const double x = 6.0 + 26.0 * static_cast<double>(i % 3);
        const double y = i < 3 ? 90.0 : 114.0;
        hdi::core::Label& icon = extrudeCompassIcons[i];
        icon =
            hdi::core::Label(frame(x, y, 26, 24), compassImageSet(static_cast<int>(i) + 1, false));
        icon.setImageState(true);
        // A single click and a double click both run the same direction handler.
        icon.setClickCallback(Cb(this, kIconHandlers[i]));
        icon.setDoubleClickCallback(Cb(this, kIconHandlers[i]));
        place(icon, "extrudeCompassIcon" + std::to_string(i + 1));
    }

    // The field sits at x 94, right of the third icon column (58 + 26 = 84), and at y 104, between
    // the icon rows at 90 and 114. Its "-90°" text is replaced below.
    extrudeAngleField = hdi::core::TextField(Point{94, 104}, "-90°", 64);
    extrudeAngleField.setValueChangedCallback(Cb(this, &Plugin::extrudeAngleFieldChanged));
    // Edits in progress do nothing; only a committed value reaches extrudeAngleFieldChanged.
    extrudeAngleField.setValueChangingCallback(Cb(this, &Plugin::doNothing));
    place(extrudeAngleField, "extrudeAngleField");
    // Clicks on the Angle caption go to extrudeAngleLabelClick.
    hdi::core::Label angleCaption(Point{164, 106}, "Angle", 48);
    angleCaption.setTooltip("Double-click for last measured angle");
    angleCaption.setClickCallback(Cb(this, &Plugin::extrudeAngleLabelClick));
    place(angleCaption, "angleCaption");

    // This row is at y 146, below the second icon row, which ends at 114 + 24 = 138.
    extrudeProjectOrthoBox =
        hdi::core::Checkbox(Point{6, 146}, "Project ortho art to axonometric", 228, 0);
    extrudeProjectOrthoBox.setTooltip(
        "Choose whether to project orthographic to axonometric before extruding it");
    extrudeProjectOrthoBox.setClickCallback(Cb(this, &Plugin::extrudeProjectOrthoCheckbox));
    place(extrudeProjectOrthoBox, "extrudeProjectOrthoBox");

    // The two 106-wide buttons share row 170, at x 6 and x 118.
    extrudeMoveButton = hdi::core::Button(Point{6, 170}, "Move", 106);
    extrudeMoveButton.setTooltip("Move selected art by a given distance and angle\n" +
                                 std::string("Alt") + "-click to move a copy");
    extrudeMoveButton.setClickCallback(Cb(this, &Plugin::extrudePanelMoveClick));
    place(extrudeMoveButton, "extrudeMoveButton");
    extrudeExtrudeButton = hdi::core::Button(Point{118, 170}, "Extrude", 106);
    extrudeExtrudeButton.setTooltip("Extrude selected art by a given distance and angle");
    extrudeExtrudeButton.setClickCallback(Cb(this, &Plugin::extrudePanelExtrudeClick));
    place(extrudeExtrudeButton, "extrudeExtrudeButton");

    // The height comes from the Extrude button's frame plus 4 + 6 points of margin. For example, a
    // button at y 170 that is 20 tall would give 200.
    const Rect buttonFrame = extrudeExtrudeButton.frame();
    panel.setSize(Size{panelWidth, buttonFrame.origin.y + buttonFrame.size.height + 4.0 + 6.0});
    // The last distance matches the field's initial "18". The last angle is taken from the current
    // projection's z-axis angle, and the field text is rewritten in degrees to match it.
    lastExtrudeDistance = 18.0;
    lastDirectionAngle = gGlobals.currentProjection.zAxisAngle;
    extrudeAngleField.setText(formatFieldAngle(lastDirectionAngle.asDegrees()));
    // The refresh runs only after both fields and lastDirectionAngle are set.
    refreshExtrudePanel();
    // The tab order moves from the distance field to the angle field.
    hdi::core::TabOrder order;
    order.append(extrudeDistanceField);
    order.append(extrudeAngleField);
}

} // namespace kyn
