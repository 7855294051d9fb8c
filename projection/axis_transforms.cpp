#include "projection/axis_transforms.h"

#include "projection/path_geometry.h"
#include "projection/path_operations.h"
#include "projection/plane_turns.h"
#include "projection/project_art.h"
#include "projection/project_selection.h"
#include "projection/selection.h"
#include "projection/selection_rules.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "shell/host_suites.h"
#include "shell/plugin.h"

#include "host/sdk/transform_again_suite.h"
#include "host/sdk/undo_suite.h"
#include "kit/art_path.h"
#include "kit/current_document.h"
#include "kit/host_app.h"
#include "kit/plugin.h"

#include <vector>

namespace kyn {

namespace {

using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtboardSegPoint;
using hdi::core::ArtType;
using hdi::core::PaintOrder;

constexpr std::uint8_t kWholePointSelected = 7;

const hdi::core::CurrentDocument* documentWithSelection() {
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    return doc != nullptr && doc->anyLayerHas(hdi::core::ArtAttribute::Selected) ? doc : nullptr;
}

void setUndoTexts(std::string_view undo, std::string_view redo) {
    if (sUndo != nullptr) {
        sUndo->setUndoText(undo, redo);
    }
}

// The host's next Transform Again comes back to this plug-in.
void claimTransformAgain() {
    const hdi::core::Plugin* kit = hdi::core::Plugin::instance();
    if (sTransformAgain != nullptr && kit != nullptr) {
        sTransformAgain->setTransformAgain(kit->hostRef());
    }
}

// A group below its layer whose own move or copy carries its members.
bool isMovingGroup(const Art& art) {
    return art.artType() == ArtType::Group && !art.isLayerGroup() && art.fullySelected();
}

// How the move treats one selected object.
enum class MoveStep { Skip, Whole, WholeWithChildren, Points };

MoveStep moveStepOf(const Art& object) {
    const Art parent = object.parent();
    const bool parentMoves = isMovingGroup(parent);
    switch (object.artType()) {
    case ArtType::Group: {
        const ArtType parentType = parent.artType();
        const bool heldWhole = parent.fullySelected() && (parentType == ArtType::CompoundPath ||
                                                          parentType == ArtType::PluginGroup);
        return parentMoves || heldWhole || !object.fullySelected() ? MoveStep::Skip
                                                                   : MoveStep::WholeWithChildren;
    }
    case ArtType::Path:
        if (!object.path().allSegPointsSelected()) {
            return MoveStep::Points;
        }
        if (parentMoves || (parent.artType() == ArtType::CompoundPath && parent.fullySelected())) {
            return MoveStep::Skip;
        }
        return MoveStep::Whole;
    case ArtType::CompoundPath:
    case ArtType::PluginGroup:
        return parentMoves || !object.fullySelected() ? MoveStep::Skip
                                                      : MoveStep::WholeWithChildren;
    default:
        return parentMoves ? MoveStep::Skip : MoveStep::Whole;
    }
}

// Moves the anchors and handles of the path's wholly selected points by v.
void moveSelectedPoints(const Art& object, ArtboardPoint v) {
    hdi::core::ArtPath path = object.path();
    std::vector<ArtboardSegPoint> points = path.segPointsRange(0, path.segPointCount());
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (path.segPointSelection(i) == kWholePointSelected) {
            points[i].p = points[i].p + v;
            points[i].in = points[i].in + v;
            points[i].out = points[i].out + v;
        }
    }
    path.setSegPoints(0, points);
}

void leaveCopyBelow(const Art& object) {
    Art copy = object.duplicate(PaintOrder::Below);
    copy.deselect();
}

// The copy step of turn and shear: an untransformed copy of each selected object below it.
// Groups and compound-path members are copied with the container that holds them.
void copySelectionForTurn() {
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    if (doc == nullptr) {
        return;
    }
    for (Art object : doc->selectedArt()) {
        if (!object.valid() || object.isLayerGroup() || object.artType() == ArtType::Group ||
            object.parent().artType() == ArtType::CompoundPath) {
            continue;
        }
        if (object.artType() == ArtType::CompoundPath) {
            object.select();
        }
        leaveCopyBelow(object);
    }
}

// Transforms every object that a flat turn of the selection turns, with its gradient or
// pattern fill.
void transformSelectionFlat(const std::vector<Art>& selection,
                            const hdi::core::TransformMatrix& m) {
    for (Art object : selection) {
        if (object.valid() && turnsWithSelection(artFactsOf(object))) {
            object.transform(m, hdi::core::kTransformObjects | kFillTransformOptions);
        }
    }
}

// A plane that cannot be flattened (seen edge-on) has no flat view to turn the art in.
bool planeHasFlatView(FaceCode face, const ProjectionRecord& record) {
    const std::optional<FaceCode> flatten = flattenFaceBeforeTurn(face);
    return !flatten || prepareFace(record, *flatten).has_value();
}

// Flattens the selection from the plane of face about pivot, changes it there, and projects it
// back onto the plane, without copies and without the common points. The three passes change
// the selected art in place, so the selection is gathered once for all of them.
template <class Change>
void changeInFlatView(FaceCode face, ArtboardPoint pivot, const ProjectionRecord& record,
                      Change change) {
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    if (doc == nullptr) {
        return;
    }
    const std::vector<Art> selection = doc->selectedArt();
    ProjectSettings settings = projectSettingsFromGlobals();
    settings.useRefPts = false;
    if (const std::optional<FaceCode> flatten = flattenFaceBeforeTurn(face)) {
        projectSelectedArt(selection, *flatten, record, pivot, false, settings);
    }
    change(selection);
    projectSelectedArt(selection, face, record, pivot, false, settings);
}

// The anchor, or the selection's centre while no anchor is set.
ArtboardPoint turnPivot(ArtboardPoint anchor) {
    return isUnset(anchor) ? selectionBounds() : anchor;
}

} // namespace

bool moveSelectionBy(ArtboardPoint start, ArtboardPoint end, bool copy) {
    const hdi::core::CurrentDocument* doc = documentWithSelection();
    if (doc == nullptr) {
        return false;
    }
    const ArtboardPoint v = end - start;
    const hdi::core::TransformMatrix fills = hdi::core::TransformMatrix::translation(v.x, v.y);
    constexpr std::uint32_t kFillsAndMasks = hdi::core::kTransformFillGradients |
                                             hdi::core::kTransformFillPatterns |
                                             hdi::core::kTransformLinkedMasks;
    for (Art object : doc->selectedArt()) {
        if (!object.valid() || object.isLayerGroup()) {
            continue;
        }
        const MoveStep step = moveStepOf(object);
        if (step == MoveStep::Skip) {
            continue;
        }
        if (step == MoveStep::Points) {
            moveSelectedPoints(object, v);
            continue;
        }
        if (copy) {
            leaveCopyBelow(object);
        }
        const bool children = step == MoveStep::WholeWithChildren;
        object.offsetFromTo(end, start, children);
        // The fills of a container's members travel with the members.
        object.transform(fills, kFillsAndMasks | (children ? hdi::core::kTransformChildren : 0u));
    }
    setUndoTexts("Undo Kyn Move", "Redo Kyn Move");
    claimTransformAgain();
    return true;
}

bool rotateSelectionInPlane(FaceCode face, double angle, bool copy, const ProjectionRecord& record,
                            ArtboardPoint anchor) {
    if (!planeHasFlatView(face, record)) {
        return false;
    }
    if (copy) {
        copySelectionForTurn();
    }
    const ArtboardPoint pivot = turnPivot(anchor);
    changeInFlatView(face, pivot, record, [&](const std::vector<Art>& selection) {
        rotateSelectionFlat(selection, hdi::core::Angle::fromDegrees(angle), pivot);
    });
    setUndoTexts("Undo Kyn Rotate", "Redo Kyn Rotate");
    claimTransformAgain();
    return true;
}

bool shearSelectionInPlane(FaceCode face, double amount, double axis, bool copy,
                           const ProjectionRecord& record, ArtboardPoint anchor) {
    if (!shearAmountAccepted(amount) || !planeHasFlatView(face, record)) {
        return false;
    }
    if (copy) {
        copySelectionForTurn();
    }
    const ArtboardPoint pivot = turnPivot(anchor);
    changeInFlatView(face, pivot, record, [&](const std::vector<Art>& selection) {
        transformSelectionFlat(selection, shearAboutMatrix(amount, axis, pivot));
    });
    // The shear shares the rotation's undo texts.
    setUndoTexts("Undo Kyn Rotate", "Redo Kyn Rotate");
    claimTransformAgain();
    return true;
}

bool scaleSelectionInPlane(FaceCode face, double horizontal, double vertical, bool copy,
                           const ProjectionRecord& record, ArtboardPoint anchor) {
    // Only the four planes a scale works in: any other code (left by a project or extrude
    // command before Transform Again) would project or flatten the art wrongly.
    if (!flattenFaceBeforeTurn(face) || !planeHasFlatView(face, record)) {
        return false;
    }
    if (copy) {
        copySelectionForTurn();
    }
    const ArtboardPoint pivot = turnPivot(anchor);
    hdi::core::TransformMatrix m = hdi::core::TransformMatrix::translation(-pivot.x, -pivot.y);
    m.appendScale(horizontal, vertical);
    m.appendTranslate(pivot.x, pivot.y);
    changeInFlatView(face, pivot, record, [&](const std::vector<Art>& selection) {
        transformSelectionFlat(selection, m);
    });
    setUndoTexts("Undo Kyn Scale", "Redo Kyn Scale");
    claimTransformAgain();
    return true;
}

bool Plugin::moveSelection(bool copy) {
    const ArtboardPoint start = gGlobals.dragStartPoint;
    const ArtboardPoint end = gGlobals.dragEndPoint;
    if (!moveSelectionBy(start, end, copy)) {
        return false;
    }
    lastMoveDistance = start.distanceTo(end);
    lastDirectionAngle = start.angleTo(end);
    lastCopyFlag = copy;
    lastMove = MoveSettings{start, end, copy};
    return true;
}

bool Plugin::rotateSelection(FaceCode face, double angle, bool copy, ProjectionSource source) {
    // A copy: the operation may write the projection globals it reads.
    const ProjectionRecord record = gGlobals.projection(source);
    if (!rotateSelectionInPlane(face, angle, copy, record, gGlobals.anchorPoint)) {
        return false;
    }
    lastFaceCode = face;
    lastRotateAngle = angle;
    lastCopyFlag = copy;
    lastRotation = RotationSettings{face, angle, copy, source};
    return true;
}

bool Plugin::shearSelection(FaceCode face, double amount, double axis, bool copy) {
    const ProjectionRecord record = gGlobals.toolProjection();
    if (!shearSelectionInPlane(face, amount, axis, copy, record, gGlobals.anchorPoint)) {
        return false;
    }
    lastFaceCode = face;
    lastShearAmount = amount;
    lastShearAxisAngle = axis;
    lastCopyFlag = copy;
    lastShear = ShearSettings{face, amount, axis, copy};
    return true;
}

bool Plugin::scaleSelection(FaceCode face, double horizontal, double vertical, bool copy,
                            ProjectionSource source) {
    const ProjectionRecord record = gGlobals.projection(source);
    if (!scaleSelectionInPlane(face, horizontal, vertical, copy, record, gGlobals.anchorPoint)) {
        return false;
    }
    lastFaceCode = face;
    lastScaleH = horizontal;
    lastScaleV = vertical;
    lastCopyFlag = copy;
    lastScale = ScaleSettings{face, horizontal, vertical, copy, source};
    return true;
}

} // namespace kyn
