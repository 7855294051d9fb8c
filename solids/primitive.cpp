#include "projection/face_code.h"
#include "projection/face_projection.h"
#include "projection/numeric_entry.h"
#include "projection/project_art.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "solids/extrusion.h"

#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/current_document.h"
#include "kit/host_app.h"
#include "kit/input.h"

#include <cmath>
#include <cstddef>

namespace kyn {

namespace {

using hdi::core::Art;
using hdi::core::ArtboardPoint;

constexpr std::int32_t kCube = 1;
constexpr std::int32_t kCylinderRight = 2;
constexpr std::int32_t kCylinderTop = 3;
constexpr std::int32_t kCylinderLeft = 4;
// A size of 0 builds this share of the primary screen's height, at the current zoom.
constexpr double kDefaultSizeScreenShare = 0.1;

// The plane a primitive kind stands on; every other kind takes the Top (Right) plane.
FaceCode primitiveFace(std::int32_t type) {
    switch (type) {
    case kCube:
    case kCylinderLeft:
        return FaceCode::ProjectLeft;
    case kCylinderRight:
        return FaceCode::ProjectRight;
    default:
        return FaceCode::ProjectTopRight;
    }
}

// The scaler of the axis the solid runs along: z off the Left plane, x off the Right, y off the
// Top (Right).
double depthScaler(FaceCode face) {
    const ProjectionRecord& p = gGlobals.currentProjection;
    switch (face) {
    case FaceCode::ProjectLeft:
        return p.zScaler;
    case FaceCode::ProjectRight:
        return p.xScaler;
    default:
        return p.yScaler;
    }
}

// The settings a build switches, put back however it ends.
class PrimitiveSettings {
public:
    PrimitiveSettings()
        : useRefPts(gGlobals.useRefPts)
        , rotateEllipses(gGlobals.rotateEllipses)
        , working(gGlobals.activeFaceProjection) {
        gGlobals.useRefPts = false;
        gGlobals.rotateEllipses = false;
    }
    ~PrimitiveSettings() {
        gGlobals.activeFaceProjection = working;
        gGlobals.useRefPts = useRefPts;
        gGlobals.rotateEllipses = rotateEllipses;
    }
    PrimitiveSettings(const PrimitiveSettings&) = delete;
    PrimitiveSettings& operator=(const PrimitiveSettings&) = delete;

private:
    bool useRefPts;
    bool rotateEllipses;
    ProjectionRecord working;
};

// A square (cube) or circle of size s centred in the window, projected onto its plane and
// extruded away from it by s times the plane's depth scaler; the solid ends up selected.
void buildPrimitive(bool cube, FaceCode face, double size) {
    hdi::core::CurrentDocument* doc =
        hdi::core::app != nullptr ? hdi::core::app->currentDocument() : nullptr;
    if (doc == nullptr) {
        return;
    }
    const PrimitiveSettings settings;
    doc->updateAllLayers();
    const ArtboardPoint c = doc->currentView().center();
    double s = size;
    if (s == 0.0) {
        s = viewToArtboardLength(kDefaultSizeScreenShare * hdi::core::mainScreenSize().height);
    }
    const Art flat = cube ? hdi::core::newRectArt(ArtboardPoint{c.x - s / 2.0, c.y - s / 2.0}, s, s)
                          : hdi::core::newEllipseArt(c, s, s, true);
    // The host refuses new art on a locked layer: nothing to project or extrude.
    if (flat.isEmpty() || !flat.valid()) {
        return;
    }
    projectArtWithCurrent(flat, face, c);
    const double depth = s * depthScaler(face);
    setActiveFaceProjection(gGlobals.currentProjection, face, hdi::core::Angle());
    const hdi::core::ArtHandle solid = extrudePath(flat, depth, false);
    doc->refresh();
    if (solid != hdi::core::kNoArt) {
        Art::Art_handle(solid).setSelected(true);
    }
}

} // namespace

void Plugin::menuPrimitive() {
    preparePrimitiveSizeField();
    dialogs[kDialogPrimitive].show();
}

void Plugin::preparePrimitiveSizeField() {
    const double factor = gGlobals.scaleFactor;
    const double shown = factor != 0.0 ? primitiveSize / factor : primitiveSize;
    primitiveSizeField.setText(formatLength(shown, gGlobals.scaleUnits));
    primitiveSizeField.setFocus();
}

void Plugin::primitiveDialogOk() {
    dialogs[kDialogPrimitive].close();
    // Only a readable size of 0 or more replaces the last one.
    double points = 0.0;
    if (evaluateEntry(primitiveSizeField.text(), points, gGlobals.scaleUnits) &&
        std::isfinite(points) && points >= 0.0) {
        const double size = points * gGlobals.scaleFactor;
        if (std::isfinite(size)) {
            primitiveSize = size;
        }
    }
    for (std::size_t i = 0; i < primitiveTypeRadios.size(); ++i) {
        if (primitiveTypeRadios[i].isChecked()) {
            primitiveType = static_cast<std::int32_t>(i) + 1;
            break;
        }
    }
    if (primitiveType == kCube) {
        createBoxPrimitive();
    } else if (primitiveType >= kCylinderRight && primitiveType <= kCylinderLeft) {
        createCylinderPrimitive();
    }
}

void Plugin::primitiveDialogCancel() {
    dialogs[kDialogPrimitive].close();
    primitiveType = 0;
}

void Plugin::createBoxPrimitive() {
    buildPrimitive(true, FaceCode::ProjectLeft, primitiveSize);
    primitiveType = 0;
}

void Plugin::createCylinderPrimitive() {
    buildPrimitive(false, primitiveFace(primitiveType), primitiveSize);
    primitiveType = 0;
}

// The radio buttons and the icons above them pick the kind; the size field takes the keys.

namespace {

void pickPrimitive(Plugin& plugin, std::int32_t type, bool fromIcon) {
    plugin.primitiveType = type;
    hdi::core::RadioButton& radio = plugin.primitiveTypeRadios[static_cast<std::size_t>(type - 1)];
    if (fromIcon) {
        plugin.primitiveTypeRadioGroup.setChosenButton(radio);
    } else {
        radio.giveUpFocus();
    }
    plugin.primitiveSizeField.setFocus();
}

} // namespace

void Plugin::primitiveCubeRadio() {
    pickPrimitive(*this, kCube, false);
}

void Plugin::primitiveCylinderRightRadio() {
    pickPrimitive(*this, kCylinderRight, false);
}

void Plugin::primitiveCylinderTopRadio() {
    pickPrimitive(*this, kCylinderTop, false);
}

void Plugin::primitiveCylinderLeftRadio() {
    pickPrimitive(*this, kCylinderLeft, false);
}

void Plugin::primitiveCubeIconClick() {
    pickPrimitive(*this, kCube, true);
}

void Plugin::primitiveCylinderRightIconClick() {
    pickPrimitive(*this, kCylinderRight, true);
}

void Plugin::primitiveCylinderTopIconClick() {
    pickPrimitive(*this, kCylinderTop, true);
}

void Plugin::primitiveCylinderLeftIconClick() {
    pickPrimitive(*this, kCylinderLeft, true);
}

} // namespace kyn
