#include "projection/face_transform.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "shell/plugin.h"

#include "kit/alerts.h"

#include <cstddef>

namespace kyn {

namespace {

constexpr std::string_view kCannotFlatten = "Cannot flatten art using this projection";

// The reference point of a menu command: the view's common point when common points are in
// use (it may be unset itself), else unset, so that the selection turns about its centre.
hdi::core::ArtboardPoint menuReference(ViewIndex view) {
    if (!gGlobals.useRefPts) {
        return kUnsetPoint;
    }
    return gGlobals.commonPoints[static_cast<std::size_t>(view)];
}

} // namespace

// Projecting needs no test: every projection face has a finite map. Flattening divides by the
// sine of the plane's inclination, so a plane seen (nearly) edge-on is refused with an alert
// and nothing else changes.

void Plugin::menuProjectToLeft() {
    projectSelection(FaceCode::ProjectLeft, gGlobals.copyArt, menuReference(ViewIndex::Left),
                     gGlobals.currentProjection);
    recordAction(ActionKind::Project);
}

void Plugin::menuProjectToRight() {
    projectSelection(FaceCode::ProjectRight, gGlobals.copyArt, menuReference(ViewIndex::Right),
                     gGlobals.currentProjection);
    recordAction(ActionKind::Project);
}

void Plugin::menuProjectToTopLeft() {
    projectSelection(FaceCode::ProjectTopLeft, gGlobals.copyArt, menuReference(ViewIndex::TopLeft),
                     gGlobals.currentProjection);
    recordAction(ActionKind::Project);
}

void Plugin::menuProjectToTopRight() {
    projectSelection(FaceCode::ProjectTopRight, gGlobals.copyArt,
                     menuReference(ViewIndex::TopRight), gGlobals.currentProjection);
    recordAction(ActionKind::Project);
}

void Plugin::menuProjectToBottomLeft() {
    projectSelection(FaceCode::ProjectBottomLeft, gGlobals.copyArt,
                     menuReference(ViewIndex::BottomLeft), gGlobals.currentProjection);
    recordAction(ActionKind::Project);
}

void Plugin::menuProjectToBottomRight() {
    projectSelection(FaceCode::ProjectBottomRight, gGlobals.copyArt,
                     menuReference(ViewIndex::BottomRight), gGlobals.currentProjection);
    recordAction(ActionKind::Project);
}

namespace {

// Flattens the selection from a face into its view, or shows the refusal.
void flattenFrom(Plugin& plugin, FaceCode face) {
    const ProjectionRecord record = gGlobals.currentProjection;
    if (!flattenAllowed(record, face)) {
        hdi::core::alerts::message(kCannotFlatten);
        return;
    }
    plugin.projectSelection(face, gGlobals.copyArt, menuReference(ViewIndex::Axonometric), record);
    plugin.recordAction(ActionKind::Project);
}

} // namespace

void Plugin::menuUnprojectFromLeft() {
    flattenFrom(*this, FaceCode::FlattenLeft);
}

void Plugin::menuUnprojectFromRight() {
    flattenFrom(*this, FaceCode::FlattenRight);
}

void Plugin::menuUnprojectFromTopLeft() {
    flattenFrom(*this, FaceCode::FlattenTopLeft);
}

void Plugin::menuUnprojectFromTopRight() {
    flattenFrom(*this, FaceCode::FlattenTopRight);
}

void Plugin::menuUnprojectFromBottomLeft() {
    flattenFrom(*this, FaceCode::FlattenBottomLeft);
}

void Plugin::menuUnprojectFromBottomRight() {
    flattenFrom(*this, FaceCode::FlattenBottomRight);
}

} // namespace kyn
