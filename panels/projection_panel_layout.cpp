/*
 * Builds the Projection panel from constant tables of rows: dials, boxes, face buttons, captions
 * with their angle fields, toggles and preset icons. Each row names the Plugin member it fills as
 * a pointer to member, its widget name, frame, tooltip and the Plugin handlers its callbacks call.
 * buildProjectionPanel walks the tables in a fixed order and passes every widget through one place
 * step that names it, adds it to the panel, and adds it to the regular and compact groups as
 * flagged. The preset popup is filled from the stored projection presets text, or from the
 * built-in text when no preferences exist.
 */
#include "panels/image_sets.h"
#include "panels/layout_geometry.h"
#include "panels/preset_text.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "shell/prefs.h"

#include "kit/callback.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kyn {

namespace {

using hdi::core::Point;
using hdi::core::Rect;
using Handler = void (Plugin::*)();

// A dial beside the preview: it draws itself and follows the mouse while it drags.
struct DialRow {
    // Pointer to the Plugin member that receives the widget, so one loop builds both dials.
    hdi::core::CustomWidget Plugin::*member;
    std::string_view name;
    Rect frame;
    std::string_view tip;
    // Handlers as pointers to Plugin members, each wrapped in a callback bound to this plugin when
    // the dial is built.
    Handler draw;
    Handler mouseDown;
    Handler mouseDrag;
    Handler mouseUp;
    // The tables put the Refresh handler here and the CancelDrag handler in mouseLeave.
    Handler mouseMove;
    Handler mouseLeave;
};

// A titled frame around a block of widgets; the compact layout keeps some of them.
struct BoxRow {
    std::string_view name;
    Rect frame;
    std::string_view title;
    // Whether the box also joins the compact group; every box joins the regular group.
    bool compact;
};

// A button or label showing images: its light and dark image bases, its tip and what a click
// does. Without a member the plug-in keeps no handle to it.
template <class Widget>
struct ImageRow {
    // Read only for the face buttons and toggles; the preset icon loop builds a local widget and
    // never uses it.
    Widget Plugin::*member;
    std::string_view name;
    Rect frame;
    // Light and dark image bases, expanded by threeResolutions or fiveResolutions according to the
    // table.
    int light;
    int dark;
    std::string_view tip;
    Handler click;
};

// A caption above an angle field: it focuses the field when clicked, or has a click handler of
// its own and a tip saying what a click does.
struct CaptionRow {
    std::string_view name;
    Point origin;
    std::string_view text;
    double width;
    // When true the caption is linked to its field; the spatial captions do this, while the axis
    // captions have click handlers instead.
    bool focusesField;
    // Defaults leave the tip empty and no click handler, which buildProjectionPanel then skips.
    std::string_view tip = {};
    Handler click = nullptr;
};

struct AngleFieldRow {
    hdi::core::TextField Plugin::*member;
    std::string_view name;
    Point origin;
    std::string_view tip;
    Handler changed;
};

// The width shared by all four angle fields.
constexpr double kAngleFieldWidth = 65.0;

// Each dial wires six callbacks: draw, mouse down, drag and up, mouse move for hover redraw, and
// mouse leave to cancel the drag.
constexpr DialRow kDials[] = {
    {&Plugin::projTiltDial, "projTiltDial", frame(67, 6, 10, 62),
     "Drag this dial to adjust the tilt setting", &Plugin::tiltDialDraw, &Plugin::tiltDialMouseDown,
     &Plugin::tiltDialMouseDrag, &Plugin::tiltDialMouseUp, &Plugin::tiltDialRefresh,
     &Plugin::tiltDialCancelDrag},
    {&Plugin::projTurnDial, "projTurnDial", frame(6, 67, 62, 10),
     "Drag this dial to adjust the turn setting", &Plugin::turnDialDraw, &Plugin::turnDialMouseDown,
     &Plugin::turnDialMouseDrag, &Plugin::turnDialMouseUp, &Plugin::turnDialRefresh,
     &Plugin::turnDialCancelDrag},
};

// Compact is true, so the box joins the compact group along with its buttons.
constexpr BoxRow kFaceBox{"faceBox", frame(6, 85, 70, 85), "Projection", true};

// Three-resolution images.
constexpr ImageRow<hdi::core::Button> kFaceButtons[] = {
    {&Plugin::projTopLeftButton, "projTopLeftButton", frame(12, 99, 28, 28), 24016, 24020,
     "Click to project selected art to top/left plane, shift-click to unproject (flatten)",
     &Plugin::projectTopLeftButtonClick},
    {&Plugin::projTopRightButton, "projTopRightButton", frame(43, 99, 28, 28), 24024, 24028,
     "Click to project selected art to top/right plane, shift click to unproject (flatten)",
     &Plugin::projectTopRightButtonClick},
    {&Plugin::projLeftButton, "projLeftButton", frame(12, 130, 28, 34), 24000, 24004,
     "Click to project selected art to left plane, shift-click to unproject (flatten)",
     &Plugin::projectLeftButtonClick},
    {&Plugin::projRightButton, "projRightButton", frame(43, 130, 28, 34), 24008, 24012,
     "Click to project selected art to right plane, shift-click to unproject (flatten)",
     &Plugin::projectRightButtonClick},
};

// Two boxes of two angle fields, each field below its caption; Tab goes through the fields in
// table order.
constexpr BoxRow kSpatialBox{"spatialBox", frame(86, 4, 148, 56), "Spatial (3D)", false};
// Both spatial captions focus their fields and carry no tip or handler.
constexpr CaptionRow kSpatialCaptions[2] = {{"turnCaption", Point{90, 20}, "Turn", 56, true},
                                            {"tiltCaption", Point{160, 20}, "Tilt", 56, true}};
constexpr AngleFieldRow kSpatialFields[2] = {
    {&Plugin::projTurnField, "projTurnField", Point{92, 34}, "Enter a value for the turn setting",
     &Plugin::turnFieldChanged},
    {&Plugin::projTiltField, "projTiltField", Point{162, 34}, "Enter a vlue for the tilt setting",
     &Plugin::tiltFieldChanged},
};

constexpr BoxRow kAxesBox{"axesBox", frame(86, 64, 148, 56), "Axes (2D)", false};
// The axis captions are not linked to their fields; a click runs leftAxisLabelClick or
// rightAxisLabelClick.
constexpr CaptionRow kAxisCaptions[2] = {
    {"leftAxisCaption", Point{90, 78}, "Left", 50, false, "Double-click for last measured angle",
     &Plugin::leftAxisLabelClick},
    {"rightAxisCaption", Point{160, 78}, "Right", 50, false, "Double-click for last measured angle",
     &Plugin::rightAxisLabelClick},
};
constexpr AngleFieldRow kAxisFields[2] = {
    {&Plugin::projLeftAxisField, "projLeftAxisField", Point{92, 92},
     "Enter a value for the left axis", &Plugin::leftAxisFieldChanged},
    {&Plugin::projRightAxisField, "projRightAxisField", Point{162, 92},
     "Enter a value for the right axis", &Plugin::rightAxisFieldChanged},
};

// Compact like the face box, since the toggles inside it stay in the compact layout.
constexpr BoxRow kOptionsBox{"optionsBox", frame(86, 124, 148, 46), "Options", true};

// Five-resolution images.
constexpr ImageRow<hdi::core::Label> kToggles[] = {
    {&Plugin::projRefPointsToggle, "projRefPointsToggle", frame(94, 139, 26, 26), 23040, 23050,
     "Click to enable/disable use of reference points when projecting",
     &Plugin::refPointsToggleClick},
    {&Plugin::projAlwaysCopyToggle, "projAlwaysCopyToggle", frame(129, 139, 26, 26), 23000, 23010,
     "Click to enable/disable 'Always copy when projecting' option",
     &Plugin::alwaysCopyToggleClick},
    {&Plugin::projRotateEllipsesToggle, "projRotateEllipsesToggle", frame(164, 139, 26, 26), 23080,
     23090, "Click to enable/disable 'Rotate ellipses when projecting' option",
     &Plugin::rotateEllipsesToggleClick},
    {&Plugin::projDrawSettingsToggle, "projDrawSettingsToggle", frame(199, 139, 26, 26), 23120,
     23125, "Click to enable/disable Draw Settings to projected art",
     &Plugin::drawSettingsToggleClick},
};

// Three-resolution images, beside the preset popup.
constexpr ImageRow<hdi::core::Label> kPresetIcons[] = {
    {nullptr, "savePresetIcon", frame(190, 188, 20, 13), 17072, 17076,
     "Click to save the current projection as a preset", &Plugin::saveProjectionPresetClick},
    {nullptr, "deletePresetIcon", frame(214, 188, 20, 13), 17064, 17068,
     "Click to delete the current projection preset", &Plugin::deleteProjectionPresetClick},
};

// Preset entries as the popup takes them, from the stored projection presets.
std::vector<hdi::core::PopupEntry> presetEntries() {
    // Without preferences the built-in text is used, so the popup still lists presets.
    const std::string text =
        qv::gPrefs != nullptr ? qv::gPrefs->projectionMenuText : qv::builtinProjectionMenuText();
    std::vector<hdi::core::PopupEntry> entries;
    // Invalid and repeated entries were already dropped by parseProjectionPresets.
    for (const PresetEntry& preset : parseProjectionPresets(text)) {
        // Each popup entry takes the preset's id and text; the nullptr and true are passed as they
        // stand.
        entries.emplace_back(preset.id, preset.text, nullptr, true);
    }
    return entries;
}

} // namespace

// The Projection panel: preview and dials, face buttons, the spatial and axis fields, the option
// toggles and the preset popup, at the positions of the 240-point panel, built in table order.
// Every widget but the compact read-out is in the regular group; the face buttons, the options
// and their boxes are in the compact group too.
void Plugin::buildProjectionPanel() {
    using Cb = hdi::core::__Callback<Plugin>;
    hdi::core::Panel& panel = panels[kProjPanel];
    // Assigning a new Panel replaces whatever the slot held, starting from projRegularSize.
    panel = hdi::core::Panel("Kynetra Projection", projRegularSize, nullptr, false,
                             fiveResolutions(19000, 19005));
    // The kit may call refreshPanels here at any time; it returns at once until postStartup sets
    // panelsBuilt after every build step.
    panel.setStateCallback(Cb(this, &Plugin::refreshPanels));
    // Fresh groups, so the flags passed to place decide each group's contents from empty.
    projRegularGroup = hdi::core::WidgetGroup();
    projCompactGroup = hdi::core::WidgetGroup();

    // The one step every widget goes through: named, added to the panel, then to either group or
    // both.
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
    const auto box = [&](const BoxRow& row) {
        // The box is not kept in any member; it exists for the plug-in only through place.
        hdi::core::Box b(row.frame, row.title);
        place(b, row.name, true, row.compact);
    };

    // The preview belongs to the regular group only, so the compact layout hides it.
    projPreview = hdi::core::CustomWidget(frame(6, 6, 62, 62));
    projPreview.setDrawCallback(Cb(this, &Plugin::projectionPreviewDraw));
    place(projPreview, "projPreview", true, false);
    for (const DialRow& row : kDials) {
        // The row's member pointer picks the Plugin field the new dial is assigned to.
        hdi::core::CustomWidget& dial = this->*row.member;
        dial = hdi::core::CustomWidget(row.frame);
        dial.setDrawCallback(Cb(this, row.draw));
        dial.setMouseDownCallback(Cb(this, row.mouseDown));
        dial.setMouseDragCallback(Cb(this, row.mouseDrag));
        dial.setMouseUpCallback(Cb(this, row.mouseUp));
        dial.setMouseMoveCallback(Cb(this, row.mouseMove));
        dial.setMouseLeaveCallback(Cb(this, row.mouseLeave));
        dial.setTooltip(row.tip);
        place(dial, row.name, true, false);
    }
    // Both drag flags start cleared, so the dials first draw without the drag highlight.
    projTiltDialDragging = false;
    projTurnDialDragging = false;

    box(kFaceBox);
    for (const ImageRow<hdi::core::Button>& row : kFaceButtons) {
        hdi::core::Button& button = this->*row.member;
        button = hdi::core::Button(row.frame, threeResolutions(row.light, row.dark));
        button.setJustification(hdi::core::kJustifyRight);
        button.setEnabled(true);
        // The option flag is set on every face button.
        button.setOptionFlag(true);
        button.setClickCallback(Cb(this, row.click));
        // A double-click calls the same handler as a click.
        button.setDoubleClickCallback(Cb(this, row.click));
        button.setTooltip(row.tip);
        place(button, row.name, true, true);
    }

    // One tab order collects the four fields in append order: turn, tilt, left axis, right axis.
    hdi::core::TabOrder order;
    const auto angleFields = [&](const BoxRow& boxRow, std::span<const CaptionRow, 2> captionRows,
                                 std::span<const AngleFieldRow, 2> fieldRows) {
        box(boxRow);
        // Captions are built before their fields; the link uses the same index i once the field
        // exists.
        hdi::core::Label captions[2];
        for (int i = 0; i < 2; ++i) {
            const CaptionRow& row = captionRows[i];
            captions[i] = hdi::core::Label(row.origin, row.text, row.width);
            captions[i].setJustification(hdi::core::kJustifyLeft);
            if (!row.tip.empty()) {
                captions[i].setTooltip(row.tip);
            }
            if (row.click != nullptr) {
                captions[i].setClickCallback(Cb(this, row.click));
            }
            place(captions[i], row.name, true, false);
        }
        for (int i = 0; i < 2; ++i) {
            const AngleFieldRow& row = fieldRows[i];
            hdi::core::TextField& field = this->*row.member;
            field = hdi::core::TextField(row.origin, "", kAngleFieldWidth);
            field.setJustification(hdi::core::kJustifyLeft);
            field.setValueChangedCallback(Cb(this, row.changed));
            field.setTooltip(row.tip);
            place(field, row.name, true, false);
            // Only a caption flagged focusesField is linked, so the axis captions keep their own
            // click handling.
            if (captionRows[i].focusesField) {
                captions[i].linkTextField(field);
            }
            order.append(field);
        }
    };
    angleFields(kSpatialBox, kSpatialCaptions, kSpatialFields);
    angleFields(kAxesBox, kAxisCaptions, kAxisFields);

    // Only the compact group holds the read-out; it starts hidden, and setProjectionPanelLayout
    // shows it in the compact layout, which hides the regular group.
    projCompactReadout = hdi::core::Label(Point{86, 85}, "", 148);
    projCompactReadout.setHeight(40);
    projCompactReadout.setImageState(false);
    projCompactReadout.setVisible(false);
    place(projCompactReadout, "projCompactReadout", false, true);

    box(kOptionsBox);
    for (const ImageRow<hdi::core::Label>& row : kToggles) {
        hdi::core::Label& toggle = this->*row.member;
        toggle = hdi::core::Label(row.frame, fiveResolutions(row.light, row.dark));
        // The toggles use image state; setAlwaysCopyIcon and its siblings later set the icon for
        // each global's value.
        toggle.setImageState(true);
        toggle.setClickCallback(Cb(this, row.click));
        toggle.setTooltip(row.tip);
        place(toggle, row.name, true, true);
    }

    // Entry index 0 is current at first; projectionPresetChosen runs on each change of choice.
    projPresetPopup = hdi::core::PopupMenu(Point{6, 184}, 176, presetEntries(), 0);
    projPresetPopup.setValueChangedCallback(Cb(this, &Plugin::projectionPresetChosen));
    place(projPresetPopup, "projPresetPopup", true, false);
    for (const ImageRow<hdi::core::Label>& row : kPresetIcons) {
        // The icon is a local; its click callback is bound to this plugin.
        hdi::core::Label icon(row.frame, threeResolutions(row.light, row.dark));
        icon.setImageState(true);
        icon.setTooltip(row.tip);
        icon.setClickCallback(Cb(this, row.click));
        place(icon, row.name, true, false);
    }

    // The regular group starts disabled; refreshPanels enables it once a document is open.
    projRegularGroup.disable();
}

} // namespace kyn
