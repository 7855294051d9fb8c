/*
 * Builds the tools' seven numeric modal dialogs from a table. toolDialogLayouts describes each
 * dialog as data (its handlers, the value rows and the optional copy box and direction radios),
 * and buildNumericDialogs walks that table. For each layout it resets the dialog's
 * ToolDialogWidgets slot and creates the plane icon, the face caption and radios, the rows and the
 * extras. It then sizes a ModalDialog to fit them and stores it in dialogs under the same index.
 * Calling the build again replaces every slot's widgets and dialog.
 */
#include "panels/tool_dialogs.h"
#include "shell/plugin.h"
#include "tools/plane_code.h"

#include "kit/callback.h"
#include "kit/window.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace kyn {

namespace {

using hdi::core::Checkbox;
using hdi::core::Label;
using hdi::core::ModalDialog;
using hdi::core::Point;
using hdi::core::RadioButton;
using hdi::core::RadioButtonGroup;
using hdi::core::Rect;
using hdi::core::Size;
using hdi::core::TextField;
using Handler = void (Plugin::*)();

constexpr std::string_view kPlaneIconTip = "Click to change kyn plane";
constexpr std::string_view kFaceCaption = "Which axonometric face:";
constexpr double kFaceCaptionWidth = 150.0;
constexpr double kPlaneIconSize = 30.0;

// One value row: a caption left of its field, linked to it.
struct ValueRow {
    std::string_view caption;
    // The caption's left edge; the field keeps its own fieldX, so a row can sit beside another
    // row.
    double captionX;
    // Shared top of the caption and its field.
    double y;
    double captionWidth;
    double fieldX;
    double fieldWidth;
    std::string_view text;
    // Tooltip of the field; empty leaves none.
    std::string_view tooltip = {};
    // Bound as the field's value-changed callback; null binds nothing, and only the move rows set
    // it.
    Handler changed = nullptr;
    // Tooltip of the caption rather than the field.
    std::string_view captionTooltip = {};
};

// A check box below the value rows.
struct CopyBox {
    std::string_view title;
    Point origin;
    // Null binds no click callback, as for move, rotate and shear; scale binds doNothing.
    Handler click = nullptr;
};

// The two faces of the face radios and plane icon: layout A (the rectangle, ellipse, arc and
// move dialogs) puts the plane text beside the icon and the radios below; layout B (scale,
// rotate, shear) puts the radios beside the icon.
struct DialogLayout {
    // Keys both toolDialogWidgets and dialogs, so each layout must use a distinct index.
    Plugin::DialogIndex index;
    std::string_view title;
    Size size;
    // Chooses icon height, caption and radio positions, the plane text and how face handlers bind.
    bool layoutA;
    // ok and cancel become the dialog's button callbacks; icon is the plane icon's click.
    Handler ok;
    Handler cancel;
    Handler icon;
    // Layout A runs faceRadio for all three radios; layout B one handler each.
    Handler faceRadio = nullptr;
    Handler leftRadio = nullptr;
    Handler topRadio = nullptr;
    Handler rightRadio = nullptr;
    // Width of the "Left" and "Right" radios of layout A.
    double sideRadioWidth = 60.0;
    std::vector<ValueRow> rows = {};
    // When false the fields are not appended to a tab order; scale and rotate clear it.
    bool tabOrder = true;
    std::optional<CopyBox> copyBox = std::nullopt;
    // Adds the curvature caption and Clockwise/Counterclockwise radios; only the arc dialog sets
    // it.
    bool directionRadios = false;
};

// Layouts come back in creation order, but callers reach each dialog by its index, not by
// position.
std::vector<DialogLayout> toolDialogLayouts() {
    std::vector<DialogLayout> layouts;
    // Returns a fresh copy each call, so rect and ellipse get identical but independent rows.
    const auto shapeRows = [] {
        return std::vector<ValueRow>{{"Horizontal size:", 20, 130, 110, 130, 110, "100"},
                                     {"Vertical size:", 20, 154, 110, 130, 110, "100"},
                                     {"Extrude depth:", 20, 178, 110, 130, 110, "0"}};
    };
    // Positional initialisation fills index, title, size, layoutA, ok, cancel and icon in that
    // order.
    DialogLayout rect{Plugin::kDialogRect,
                      "Create Rectangle/Box",
                      {300, 204},
                      true,
                      &Plugin::rectDialogOk,
                      &Plugin::doNothing,
                      &Plugin::rectDialogPlaneIconClick};
    rect.faceRadio = &Plugin::rectDialogFaceRadio;
    // Only the rectangle widens its Left and Right radios; the ellipse keeps the default 60.
    rect.sideRadioWidth = 66.0;
    rect.rows = shapeRows();
    layouts.push_back(rect);

    DialogLayout ellipse{Plugin::kDialogEllipse,
                         "Create Ellipse/Cylinder",
                         {300, 204},
                         true,
                         &Plugin::ellipseDialogOk,
                         &Plugin::doNothing,
                         &Plugin::ellipseDialogPlaneIconClick};
    ellipse.faceRadio = &Plugin::ellipseDialogFaceRadio;
    ellipse.rows = shapeRows();
    layouts.push_back(ellipse);

    // The arc is the only layout with its own cancel handler; the others bind doNothing.
    DialogLayout arc{Plugin::kDialogArc,
                     "Create Arc",
                     {300, 240},
                     true,
                     &Plugin::arcDialogOk,
                     &Plugin::arcDialogCancel,
                     &Plugin::arcDialogPlaneIconClick};
    arc.faceRadio = &Plugin::arcDialogFaceRadio;
    arc.rows = {{"Start angle:", 20, 130, 110, 130, 110, "0\xC2\xB0",
                 "Direction of the angle start, relative to ortho view"},
                {"Arc extent angle:", 20, 154, 110, 130, 110, "90\xC2\xB0",
                 "Degrees of curvature, relative to ortho view"},
                {"Arc radius:", 20, 178, 110, 130, 110, "1 in", "Radius of the arc"}};
    // The radios go at y 210 and 234, below the last row at 178, inside the 240-point height.
    arc.directionRadios = true;
    layouts.push_back(arc);

    DialogLayout move{Plugin::kDialogMove,
                      "Axonometric Move",
                      {300, 264},
                      true,
                      &Plugin::moveDialogOk,
                      &Plugin::doNothing,
                      &Plugin::moveDialogPlaneIconClick};
    move.faceRadio = &Plugin::moveDialogFaceRadio;
    // Distance starts at 186, not 178, leaving a wider gap between the two pairs of rows.
    move.rows = {{"Horizontal:", 20, 130, 110, 130, 110, "0", "Horizontal distance to move",
                  &Plugin::moveDialogHorizontalChanged},
                 {"Vertical:", 20, 154, 110, 130, 110, "0", "Vertical distance to move",
                  &Plugin::moveDialogVerticalChanged},
                 {"Distance:", 20, 186, 110, 130, 110, "0", "Distance to move at specified angle",
                  &Plugin::moveDialogDistanceChanged},
                 {"Angle:", 20, 210, 260, 130, 110, "0\xC2\xB0",
                  "Angle to move at specified distance", &Plugin::moveDialogAngleChanged,
                  "Angle to move as measured on flattened view"}};
    move.copyBox = CopyBox{"Move a copy", {20, 242}};
    layouts.push_back(move);

    // Layout B dialogs share one cancel and the three transform radio handlers; only title, size,
    // ok and icon differ.
    const auto layoutB = [](Plugin::DialogIndex index, std::string_view title, Size size,
                            Handler ok, Handler icon) {
        DialogLayout d{index, title, size, false, ok, &Plugin::doNothing, icon};
        d.leftRadio = &Plugin::transformDialogLeftRadio;
        d.topRadio = &Plugin::transformDialogTopRadio;
        d.rightRadio = &Plugin::transformDialogRightRadio;
        return d;
    };
    DialogLayout scale = layoutB(Plugin::kDialogScale, "Scale Art on Axis", {324, 132},
                                 &Plugin::scaleDialogOk, &Plugin::scaleDialogPlaneIconClick);
    scale.rows = {{"Horizontal scale:", 20, 76, 110, 130, 110, "100%"},
                  {"Vertical scale:", 20, 100, 110, 130, 110, "100%"}};
    scale.copyBox = CopyBox{"Scale a copy", {20, 132}, &Plugin::doNothing};
    scale.tabOrder = false;
    layouts.push_back(scale);

    DialogLayout rotate = layoutB(Plugin::kDialogRotate, "Rotate Art on Axis", {324, 108},
                                  &Plugin::rotateDialogOk, &Plugin::rotateDialogPlaneIconClick);
    rotate.rows = {{"Rotation angle:", 20, 76, 100, 120, 60, "0\xC2\xB0"}};
    rotate.copyBox = CopyBox{"Rotate a copy", {20, 108}};
    rotate.tabOrder = false;
    layouts.push_back(rotate);

    DialogLayout shear = layoutB(Plugin::kDialogShear, "Shear Art on Axis", {324, 108},
                                 &Plugin::shearDialogOk, &Plugin::shearDialogPlaneIconClick);
    shear.rows = {{"Shear amount:", 20, 76, 92, 112, 50, "0\xC2\xB0"},
                  {"Shear axis:", 180, 76, 68, 252, 50, "0\xC2\xB0"}};
    shear.copyBox = CopyBox{"Shear a copy", {20, 108}};
    layouts.push_back(shear);
    return layouts;
}

// The lowest edge of the dialog's widgets.
double lowestEdge(const std::vector<hdi::core::Widget>& widgets) {
    // Starts at 0, so an empty list yields 0; e.g. a widget at y 242 that is 18 high gives 260.
    double bottom = 0.0;
    for (const hdi::core::Widget& w : widgets) {
        const Rect f = w.frame();
        bottom = std::max(bottom, f.origin.y + f.size.height);
    }
    return bottom;
}

} // namespace

// Rebuilds every numeric dialog; must run before any dialog is shown or its widgets are read.
void Plugin::buildNumericDialogs() {
    using Callback = hdi::core::__Callback<Plugin>;
    // The same cube image serves all four image states.
    const hdi::core::ImageIDs cube{annoCubeRight, annoCubeRight, annoCubeRight, annoCubeRight};
    for (const DialogLayout& layout : toolDialogLayouts()) {
        ToolDialogWidgets& w = toolDialogWidgets[layout.index];
        // Clears the slot so a dialog without a copy box or direction radios keeps only default
        // widgets.
        w = ToolDialogWidgets{};
        // Every created widget, in order; used both to size the dialog and to add the widgets to
        // it.
        std::vector<hdi::core::Widget> placed;
        const auto add = [&](const hdi::core::Widget& widget) { placed.push_back(widget); };

        // Layout B drops the icon 3 points to line up with its radios beside it.
        const double iconY = layout.layoutA ? 20.0 : 23.0;
        w.planeIcon = Label(Rect{{20, iconY}, {kPlaneIconSize, kPlaneIconSize}}, cube);
        w.planeIcon.setName("Plane icon");
        w.planeIcon.setImageState(true);
        w.planeIcon.setTooltip(kPlaneIconTip);
        w.planeIcon.setClickCallback(Callback(this, layout.icon));
        add(w.planeIcon);
        if (layout.layoutA) {
            // Only layout A has plane text; it sits right of the 30-point icon at x 56 and is 48
            // high to hold more than one line.
            w.planeText = Label(Point{56, 20}, "", 238);
            w.planeText.setName("Plane text");
            w.planeText.setHeight(48);
            w.planeText.setItalic(true);
            add(w.planeText);
        }
        // Layout A puts the caption below the icon; layout B puts it beside the icon at x 64.
        const Point captionAt = layout.layoutA ? Point{20, 74} : Point{64, 20};
        add(Label(captionAt, kFaceCaption, kFaceCaptionWidth));

        // The face radios: Left, Top and Right, Left checked.
        RadioButtonGroup faces;
        const double radioY = layout.layoutA ? 98.0 : 44.0;
        // Radios step 72 points apart, e.g. layout B puts them at x 64, 136 and 208.
        const double x0 = layout.layoutA ? 20.0 : 64.0;
        // Layout B ignores sideRadioWidth and always uses 60.
        const double sideWidth = layout.layoutA ? layout.sideRadioWidth : 60.0;
        w.leftRadio = RadioButton(Point{x0, radioY}, "Left", sideWidth, 0);
        w.topRadio = RadioButton(Point{x0 + 72, radioY}, "Top", 66, 0);
        w.rightRadio = RadioButton(Point{x0 + 144, radioY}, "Right", sideWidth, 0);
        // Grouping the three radios makes them mutually exclusive; each is also placed for sizing.
        for (RadioButton* radio : {&w.leftRadio, &w.topRadio, &w.rightRadio}) {
            faces.addRadioButton(*radio);
            add(*radio);
        }
        // Left starts checked in every dialog.
        w.leftRadio.setChecked(true);
        // Layout A sends all three clicks to one handler; layout B gives each face its own.
        if (layout.layoutA) {
            for (RadioButton* radio : {&w.leftRadio, &w.topRadio, &w.rightRadio}) {
                radio->setClickCallback(Callback(this, layout.faceRadio));
            }
        } else {
            w.leftRadio.setClickCallback(Callback(this, layout.leftRadio));
            w.topRadio.setClickCallback(Callback(this, layout.topRadio));
            w.rightRadio.setClickCallback(Callback(this, layout.rightRadio));
        }

        // Caption and field share row.y; the field text is the row's initial value.
        for (const ValueRow& row : layout.rows) {
            Label caption(Point{row.captionX, row.y}, row.caption, row.captionWidth);
            if (!row.captionTooltip.empty()) {
                caption.setTooltip(row.captionTooltip);
            }
            TextField field(Point{row.fieldX, row.y}, row.text, row.fieldWidth);
            field.setJustification(hdi::core::kJustifyCenter);
            if (!row.tooltip.empty()) {
                field.setTooltip(row.tooltip);
            }
            if (row.changed != nullptr) {
                field.setValueChangedCallback(Callback(this, row.changed));
            }
            // Links the caption to its field.
            caption.linkTextField(field);
            add(caption);
            add(field);
            // Fields are kept in row order, so an index into w.fields matches the order documented
            // in ToolDialogWidgets.
            w.fields.push_back(field);
        }

        if (layout.directionRadios) {
            Label direction(Point{20, 210}, "Direction of arc curvature:", 260);
            direction.setTooltip("Should the arc curve to the left or to the right");
            add(direction);
            RadioButtonGroup sense;
            w.clockwiseRadio = RadioButton(Point{20, 234}, "Clockwise", 100, 0);
            w.counterclockwiseRadio = RadioButton(Point{130, 234}, "Counterclockwise", 130, 0);
            for (RadioButton* radio : {&w.clockwiseRadio, &w.counterclockwiseRadio}) {
                radio->setOptionFlag(false);
                sense.addRadioButton(*radio);
                add(*radio);
            }
            // Counterclockwise is the default curvature direction.
            w.counterclockwiseRadio.setChecked(true);
        }
        if (layout.copyBox) {
            // The copy box is 120 wide and starts unchecked.
            w.copyBox = Checkbox(layout.copyBox->origin, layout.copyBox->title, 120, 0);
            w.copyBox.setChecked(false);
            if (layout.copyBox->click != nullptr) {
                w.copyBox.setClickCallback(Callback(this, layout.copyBox->click));
            }
            add(w.copyBox);
        }

        // The given size leaves room for the listed widgets only: the dialog grows to hold the
        // kit's OK and Cancel buttons below them.
        const Size size{layout.size.width,
                        std::max(layout.size.height, lowestEdge(placed) + kDialogButtonRowHeight)};
        // Both buttons get the layout's handlers; ModalDialog takes the OK options before the
        // Cancel ones.
        const ModalDialog::ButtonOptions cancel(true, Callback(this, layout.cancel), true, "");
        const ModalDialog::ButtonOptions ok(true, Callback(this, layout.ok), true, "");
        ModalDialog dialog(layout.title, size, ok, cancel);
        for (const hdi::core::Widget& widget : placed) {
            dialog.addWidget(widget);
        }
        // Fields are appended in row order, so tabbing would follow the rows top to bottom.
        if (layout.tabOrder) {
            hdi::core::TabOrder tabs;
            for (const TextField& field : w.fields) {
                tabs.append(field);
            }
        }
        // Replaces any earlier dialog stored under this index.
        dialogs[layout.index] = dialog;
    }
}

} // namespace kyn
