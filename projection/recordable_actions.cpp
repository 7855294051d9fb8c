#include "projection/action_events.h"
#include "projection/axis_transforms.h"
#include "projection/numeric_entry.h"
#include "projection/selection.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "shell/host_suites.h"
#include "shell/plugin.h"
#include "shell/setting_guard.h"

#include "host/sdk/action_manager_suite.h"
#include "kit/dispatcher.h"
#include "kit/plugin.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace kyn {

namespace {

// Set while a played step extrudes: the extrusion records its steps for the user's own
// extrusions only, as the other played operations record nothing.
bool playingExtrudeStep = false;

using host::sdk::ActionManagerSuite;
using host::sdk::fourCharCode;

constexpr std::int16_t kPercentDecimals = 2;
constexpr double kPercent = 0.01;
// Playback may show the dialog of every kind but project and extrude.
constexpr int kNoDialog = 0;
constexpr int kDialogAllowed = 3;

// A value block of the action manager, deleted however the recording ends.
class ValueBlock {
public:
    explicit ValueBlock(ActionManagerSuite& suite)
        : manager(suite)
        , values(suite.newValues()) {}
    ~ValueBlock() {
        if (values != nullptr) {
            manager.deleteValues(values);
        }
    }
    ValueBlock(const ValueBlock&) = delete;
    ValueBlock& operator=(const ValueBlock&) = delete;

    [[nodiscard]] host::ActionValues* get() const noexcept { return values; }
    void integer(std::string_view key, std::int32_t v) {
        manager.setInteger(values, fourCharCode(key), v);
    }
    void real(std::string_view key, double v) { manager.setReal(values, fourCharCode(key), v); }
    void text(std::string_view key, std::string_view v) {
        manager.setString(values, fourCharCode(key), v);
    }
    void boolean(std::string_view key, bool v) { manager.setBoolean(values, fourCharCode(key), v); }

private:
    ActionManagerSuite& manager;
    host::ActionValues* values;
};

// Reads the values of a played-back action. They come from action files that users share, so
// every read checks the key's type and a real must be finite; a failed read leaves its output
// as it was, which the caller starts from the last-operation member.
class PlayedValues {
public:
    PlayedValues(const ActionManagerSuite& suite, const host::ActionValues* block)
        : manager(suite)
        , values(block) {}

    bool integer(std::string_view key, std::int32_t& v) const {
        return manager.getInteger(values, fourCharCode(key), v);
    }
    bool real(std::string_view key, double& v) const {
        double read = 0.0;
        if (!manager.getReal(values, fourCharCode(key), read) || !std::isfinite(read)) {
            return false;
        }
        v = read;
        return true;
    }
    bool boolean(std::string_view key, bool& v) const {
        return manager.getBoolean(values, fourCharCode(key), v);
    }
    // A string of any length, read whole.
    bool text(std::string_view key, std::string& v) const {
        std::size_t length = 0;
        if (!manager.getStringLength(values, fourCharCode(key), length)) {
            return false;
        }
        std::string read(length + 1, '\0');
        if (!manager.getString(values, fourCharCode(key), read.data(), read.size())) {
            return false;
        }
        read.resize(length);
        v = std::move(read);
        return true;
    }
    // A percentage text as a factor: a readable, finite number other than 0.
    bool factor(std::string_view key, double& v) const {
        std::string text;
        double percent = 0.0;
        if (!this->text(key, text) || !parseNumber(text, percent)) {
            return false;
        }
        const double read = percent * kPercent;
        if (!std::isfinite(read) || read == 0.0) {
            return false;
        }
        v = read;
        return true;
    }

private:
    const ActionManagerSuite& manager;
    const host::ActionValues* values;
};

// A size as the shape dialogs show it: at drawing scale, in the drawing units.
std::string shapeSizeText(double points) {
    return formatLength(points / gGlobals.scaleFactor, gGlobals.scaleUnits);
}

void recordShape(ValueBlock& block, std::int32_t plane, const std::array<double, 3>& size,
                 hdi::core::ArtboardPoint centre) {
    block.integer("kynf", plane);
    block.text("sizw", shapeSizeText(size[0]));
    block.text("sizh", shapeSizeText(size[1]));
    block.text("sizd", shapeSizeText(size[2]));
    block.real("sizx", size[0]);
    block.real("sizy", size[1]);
    block.real("sizz", size[2]);
    block.real("locx", centre.x);
    block.real("locy", centre.y);
}

// Playback ----------------------------------------------------------------------------------
// Each kind reads its values and acts as its tool or dialog would, so that the last-operation
// members hold what it played. A value that is missing or unreadable plays nothing.

// A played-back step: its values, whether the host asks for the operation's dialog, and the
// face it names, if any.
struct PlayedStep {
    PlayedValues in;
    bool showDialog = false;
    std::optional<FaceCode> face;
};

// The kinds that name a plane need the step's face; a missing one plays nothing.
void playProjectStep(Plugin& plugin, const PlayedStep& step) {
    bool copy = plugin.lastCopyFlag;
    if (!step.face || !step.in.boolean("dupl", copy)) {
        return;
    }
    plugin.projectSelection(*step.face, copy, kUnsetPoint, gGlobals.currentProjection);
}

void playExtrudeStep(Plugin& plugin, const PlayedStep& step) {
    double distance = plugin.lastExtrudeDistance;
    double angle = plugin.lastDirectionAngle.asDegrees();
    bool foreshorten = plugin.lastForeshorten;
    if (!step.face || !step.in.real("dist", distance) || !step.in.real("angl", angle) ||
        !step.in.boolean("fsht", foreshorten)) {
        return;
    }
    plugin.lastFaceCode = *step.face;
    plugin.lastExtrudeDistance = distance;
    plugin.lastForeshorten = foreshorten;
    plugin.lastDirectionAngle = hdi::core::Angle::fromDegrees(angle);
    plugin.extrudeProjectFirst = false;
    const SettingGuard<bool> quiet(playingExtrudeStep, true);
    plugin.extrudeSelection(kUnsetPoint);
}

void playScaleStep(Plugin& plugin, const PlayedStep& step) {
    double horizontal = plugin.lastScaleH;
    double vertical = plugin.lastScaleV;
    bool copy = plugin.lastCopyFlag;
    if (!step.face || !step.in.factor("sclh", horizontal) || !step.in.factor("sclv", vertical) ||
        !step.in.boolean("dupl", copy)) {
        return;
    }
    plugin.lastScaleH = horizontal;
    plugin.lastScaleV = vertical;
    plugin.lastFaceCode = *step.face;
    plugin.lastCopyFlag = copy;
    if (step.showDialog) {
        plugin.playScaleWithDialog();
    } else {
        gGlobals.anchorPoint = selectionBounds();
        plugin.scaleSelection(*step.face, horizontal, vertical, copy, ProjectionSource::Current);
    }
}

void playRotateStep(Plugin& plugin, const PlayedStep& step) {
    double angle = plugin.lastRotateAngle;
    bool copy = plugin.lastCopyFlag;
    if (!step.face || !step.in.real("rota", angle) || !step.in.boolean("dupl", copy)) {
        return;
    }
    plugin.lastRotateAngle = angle;
    plugin.lastFaceCode = *step.face;
    plugin.lastCopyFlag = copy;
    if (step.showDialog) {
        plugin.playRotateWithDialog();
    } else {
        gGlobals.anchorPoint = selectionBounds();
        plugin.rotateSelection(*step.face, angle, copy, ProjectionSource::Current);
    }
}

void playShearStep(Plugin& plugin, const PlayedStep& step) {
    double amount = plugin.lastShearAmount;
    double axis = plugin.lastShearAxisAngle;
    bool copy = plugin.lastCopyFlag;
    if (!step.face || !step.in.real("sher", amount) || !step.in.real("axis", axis) ||
        !step.in.boolean("dupl", copy)) {
        return;
    }
    plugin.lastShearAmount = amount;
    plugin.lastShearAxisAngle = axis;
    plugin.lastFaceCode = *step.face;
    plugin.lastCopyFlag = copy;
    if (step.showDialog) {
        plugin.playShearWithDialog();
    } else {
        gGlobals.anchorPoint = selectionBounds();
        plugin.shearSelection(*step.face, amount, axis, copy);
    }
}

// A move names its axis by "kynf", not by a face.
void playMoveStep(Plugin& plugin, const PlayedStep& step) {
    double distance = plugin.lastMoveDistance;
    double angle = plugin.lastDirectionAngle.asDegrees();
    std::int32_t axis = -1;
    bool copy = plugin.lastCopyFlag;
    if (!step.in.real("dist", distance) || !step.in.real("angl", angle) ||
        !step.in.integer("kynf", axis) || !step.in.boolean("dupl", copy)) {
        return;
    }
    gGlobals.dragStartPoint = {0.0, 0.0};
    gGlobals.dragEndPoint = playedMoveEnd(distance, axis, hdi::core::Angle::fromDegrees(angle),
                                          gGlobals.toolProjection());
    if (step.showDialog) {
        plugin.lastCopyFlag = copy;
        plugin.playMoveWithDialog();
    } else {
        plugin.moveSelection(copy);
    }
}

// A rectangle or an ellipse, on the plane its "kynf" names.
void playShapeStep(Plugin& plugin, const PlayedStep& step, ActionKind kind) {
    std::array<double, 3>& lastSize =
        kind == ActionKind::Rect ? plugin.lastRectSize : plugin.lastEllipseSize;
    std::int32_t plane = plugin.currentPlane;
    std::array<double, 3> size = lastSize;
    hdi::core::ArtboardPoint centre = gGlobals.lastClickPoint;
    if (!step.in.integer("kynf", plane) || !step.in.real("sizx", size[0]) ||
        !step.in.real("sizy", size[1]) || !step.in.real("sizz", size[2]) ||
        !step.in.real("locx", centre.x) || !step.in.real("locy", centre.y)) {
        return;
    }
    gGlobals.lastClickPoint = centre;
    plugin.currentPlane = plane;
    lastSize = size;
    plugin.playShapeAction(kind, step.showDialog);
}

} // namespace

void Plugin::registerActions() {
    if (sActionManager == nullptr) {
        return;
    }
    const host::sdk::PluginRef self = kitPlugin != nullptr ? kitPlugin->hostRef() : 0;
    constexpr int kEventVersion = 1;
    for (const ActionEvent& event : actionEvents()) {
        host::ActionParameterTypes* types = sActionManager->newParameterTypes();
        for (const ActionParameter& p : event.parameters) {
            sActionManager->addParameterType(types, fourCharCode(p.key), p.label,
                                             fourCharCode(p.type), p.shown);
        }
        sActionManager->registerEvent(event.name, event.title, kEventVersion, 0, nullptr, self,
                                      nullptr, types);
        sActionManager->deleteParameterTypes(types);
    }
}

void Plugin::recordAction(ActionKind kind) {
    if (gGlobals.mouseDown || gGlobals.dragged || playingExtrudeStep || sActionManager == nullptr ||
        !sActionManager->isRecording()) {
        return;
    }
    const ActionEvent* event = actionEventFor(kind);
    if (event == nullptr) {
        return;
    }
    ValueBlock block(*sActionManager);
    if (block.get() == nullptr) {
        return;
    }
    const std::string_view face = faceName(lastFaceCode);
    block.integer("mode", static_cast<std::int32_t>(kind));
    switch (kind) {
    case ActionKind::Project:
        block.text("face", face);
        block.boolean("dupl", lastCopyFlag);
        break;
    case ActionKind::Extrude:
        block.real("dist", lastExtrudeDistance);
        block.real("angl", lastDirectionAngle.asDegrees());
        block.text("face", face);
        block.boolean("fsht", lastForeshorten);
        break;
    case ActionKind::Scale:
        block.text("sclh", formatPercent(lastScaleH, kPercentDecimals));
        block.text("sclv", formatPercent(lastScaleV, kPercentDecimals));
        block.text("face", face);
        block.boolean("dupl", lastCopyFlag);
        break;
    case ActionKind::Rotate:
        block.text("face", face);
        block.real("rota", lastRotateAngle);
        block.boolean("dupl", lastCopyFlag);
        break;
    case ActionKind::Shear:
        block.real("sher", lastShearAmount);
        block.real("axis", lastShearAxisAngle);
        block.text("face", face);
        block.boolean("dupl", lastCopyFlag);
        break;
    case ActionKind::Move: {
        const RecordedMove move = recordMove(lastDirectionAngle, lastMoveDistance,
                                             gGlobals.toolProjection(), lastFaceCode);
        block.text("face", move.axis);
        block.integer("kynf", move.kynf);
        block.real("dist", move.distance);
        block.text("sdst", formatLength(move.distance / gGlobals.scaleFactor, gGlobals.scaleUnits));
        block.real("angl", lastDirectionAngle.asDegrees());
        block.boolean("dupl", lastCopyFlag);
        break;
    }
    case ActionKind::Rect:
        block.text("face", face);
        recordShape(block, currentPlane, lastRectSize, lastShapeCenter);
        break;
    case ActionKind::Ellipse:
        block.text("face", face);
        recordShape(block, currentPlane, lastEllipseSize, lastShapeCenter);
        break;
    default:
        return;
    }
    const bool dialog = kind != ActionKind::Project && kind != ActionKind::Extrude;
    sActionManager->recordEvent(event->name, dialog ? kDialogAllowed : kNoDialog, block.get());
}

void Plugin::doAction() {
    const host::sdk::PluginMessage* message =
        kitPlugin != nullptr ? kitPlugin->dispatcher()->currentMessage() : nullptr;
    if (message == nullptr || message->action == nullptr || sActionManager == nullptr) {
        return;
    }
    const PlayedValues in(*sActionManager, message->action->values);
    std::int32_t mode = 0;
    if (!in.integer("mode", mode)) {
        return;
    }
    const std::optional<ActionKind> kind = actionKindFromInt(mode);
    if (!kind) {
        return;
    }
    std::string faceText;
    std::optional<FaceCode> face;
    if (in.text("face", faceText)) {
        face = faceCodeFromName(faceText);
    }
    const PlayedStep step{in, message->action->showDialog, face};
    switch (*kind) {
    case ActionKind::Project:
        playProjectStep(*this, step);
        break;
    case ActionKind::Extrude:
        playExtrudeStep(*this, step);
        break;
    case ActionKind::Scale:
        playScaleStep(*this, step);
        break;
    case ActionKind::Rotate:
        playRotateStep(*this, step);
        break;
    case ActionKind::Shear:
        playShearStep(*this, step);
        break;
    case ActionKind::Move:
        playMoveStep(*this, step);
        break;
    case ActionKind::Rect:
    case ActionKind::Ellipse:
        playShapeStep(*this, step, *kind);
        break;
    default:
        break;
    }
}

void Plugin::transformAgain() {
    const std::uint16_t current = kitPlugin != nullptr ? kitPlugin->currentTool().number() : 0;
    if (current == 0) {
        return;
    }
    // Each repeat takes its values from the settings its operation kept, not from the shared
    // last-operation members, which a projection, a face button, a panel or another operation
    // may have written since. It works in the projection of now, chosen as the operation chose
    // its own: art drawn since a projection changed lies in the new one. An operation that ran
    // writes the members again, so what it records is what it repeated; one that did not run
    // (on a plane the projection of now sees edge-on, say) records nothing.
    if (current == toolNumber(kKynTool)) {
        if (lastMove) {
            gGlobals.dragStartPoint = lastMove->start;
            gGlobals.dragEndPoint = lastMove->end;
            moveSelection(lastMove->copy);
        }
        return;
    }
    if (current == toolNumber(kScaleTool)) {
        if (lastScale && scaleSelection(lastScale->face, lastScale->horizontal, lastScale->vertical,
                                        lastScale->copy, lastScale->source)) {
            recordAction(ActionKind::Scale);
        }
    } else if (current == toolNumber(kRotateTool)) {
        if (lastRotation && rotateSelection(lastRotation->face, lastRotation->angle,
                                            lastRotation->copy, lastRotation->source)) {
            recordAction(ActionKind::Rotate);
        }
    } else if (current == toolNumber(kShearTool)) {
        if (lastShear &&
            shearSelection(lastShear->face, lastShear->amount, lastShear->axis, lastShear->copy)) {
            recordAction(ActionKind::Shear);
        }
    } else if (current == toolNumber(kExtrudeTool)) {
        // A projection or a move since the extrusion has written its own face (and a move its
        // direction) into the members the extrusion reads: the repeat takes the extrusion's
        // settings back, so that it extrudes, and records itself, as the extrusion was made.
        if (lastExtrusion) {
            lastFaceCode = lastExtrusion->faceCode;
            lastExtrudeDistance = lastExtrusion->distance;
            lastDirectionAngle = lastExtrusion->direction;
            lastForeshorten = lastExtrusion->foreshorten;
        }
        extrudeSelection(kUnsetPoint);
    }
}

} // namespace kyn
