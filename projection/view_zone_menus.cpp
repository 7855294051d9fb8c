/*
 * Carries out the plug-in's zone and common-point commands. These define a view's zone from the
 * selection or from the working rectangle the Zone tool left, clear the zones or the common
 * points, store a common point at the last click, and centre the window on a view. Every command
 * edits shared state in gGlobals (viewZones, commonPoints, zoneIndex) or the member zoneRect, and
 * the editing commands write the document data afterwards. Dialog buttons close their dialog first
 * and then act.
 */
#include "projection/path_geometry.h"
#include "projection/selection.h"
#include "projection/unset_point.h"
#include "projection/view_zone_table.h"
#include "shell/document_data.h"
#include "shell/globals.h"
#include "shell/plugin.h"

#include "kit/art.h"
#include "kit/current_document.h"
#include "kit/host_app.h"

#include <cstddef>
#include <vector>

namespace kyn {

namespace {

using hdi::core::ArtboardRect;

// Position of the Kyn Zone Tool in Plugin::tools.
constexpr std::size_t kZoneToolSlot = 6;

// Yields null rather than dereferencing a null host application pointer.
hdi::core::CurrentDocument* currentDocument() {
    return hdi::core::app != nullptr ? hdi::core::app->currentDocument() : nullptr;
}

} // namespace

// Without a document, or for an index outside 0 to kViewCount - 1, nothing changes and nothing is
// written.
void Plugin::defineViewZone(int viewIndex, bool fromSelection) {
    hdi::core::CurrentDocument* doc = currentDocument();
    if (doc == nullptr || viewIndex < 0 || viewIndex >= kViewCount) {
        return;
    }
    if (fromSelection) {
        // The negative inset grows the selection bounds by kZoneSelectionMargin on every side. The
        // result stays in zoneRect for later definitions.
        zoneRect = selectionBoundsRect().inset(-kZoneSelectionMargin, -kZoneSelectionMargin);
    }
    const hdi::core::DocumentView view = doc->currentView();
    // A rectangle 40 points wide is replaced by the middle half of the window's visible area; one
    // 50 or more wide is kept, normalised.
    const ArtboardRect bounds = zoneBounds(zoneRect, visibleMiddle(view));

    const auto index = static_cast<std::size_t>(viewIndex);
    std::vector<ViewZone>& zones = gGlobals.viewZones;
    // The table may be shorter than the index. With two records and viewIndex 4, empty records for
    // 2, 3 and 4 are appended, and then record 4 is replaced.
    while (zones.size() <= index) {
        zones.push_back(emptyViewZone(static_cast<int>(zones.size())));
    }
    zones[index] = definedZone(viewIndex, bounds, view.zoom());

    hdi::core::Tool& zoneTool = tools[kZoneToolSlot];
    hdi::core::ArtboardPoint& common = gGlobals.commonPoints[index];
    // The Zone tool's state is read here, before select() below. A last click inside the zone
    // becomes the common point only while the tool is selected; otherwise the point stays if it
    // lies inside the zone, or moves to the zone's centre.
    common = commonPointInZone(common, bounds, gGlobals.lastClickPoint, zoneTool.isSelected());

    gGlobals.zoneIndex = viewIndex;
    writeDocumentData();
    zoneTool.select();
    doc->setModified();
}

// Zone menu items: a zone around the selection, with a document only.

void Plugin::menuDefineAxonometricZone() {
    if (currentDocument() != nullptr) {
        defineViewZone(static_cast<int>(ViewIndex::Axonometric), true);
    }
}

void Plugin::menuDefineOrthoLeftZone() {
    if (currentDocument() != nullptr) {
        defineViewZone(static_cast<int>(ViewIndex::Left), true);
    }
}

void Plugin::menuDefineOrthoRightZone() {
    if (currentDocument() != nullptr) {
        defineViewZone(static_cast<int>(ViewIndex::Right), true);
    }
}

void Plugin::menuDefineOrthoTopLeftZone() {
    if (currentDocument() != nullptr) {
        defineViewZone(static_cast<int>(ViewIndex::TopLeft), true);
    }
}

void Plugin::menuDefineOrthoTopRightZone() {
    if (currentDocument() != nullptr) {
        defineViewZone(static_cast<int>(ViewIndex::TopRight), true);
    }
}

void Plugin::menuDefineOrthoBottomLeftZone() {
    if (currentDocument() != nullptr) {
        defineViewZone(static_cast<int>(ViewIndex::BottomLeft), true);
    }
}

void Plugin::menuDefineOrthoBottomRightZone() {
    if (currentDocument() != nullptr) {
        defineViewZone(static_cast<int>(ViewIndex::BottomRight), true);
    }
}

// "Clear View Zones" and the zone dialog's "Clear All": names, rectangles and common points stay
// for the next definition.
void Plugin::clearViewZones() {
    // Only the isEmpty flags change and the table keeps its length. goToView therefore still finds
    // each record, but treats it as undefined and falls back to the common point.
    dialogs[kDialogZone].close();
    for (ViewZone& zone : gGlobals.viewZones) {
        zone.isEmpty = true;
    }
    writeDocumentData();
}

// Buttons of "Define a projection zone": the zone from the working rectangle the Zone tool left.

void Plugin::zoneAxonometricClick() {
    dialogs[kDialogZone].close();
    // With fromSelection false the zone is built from zoneRect as the Zone tool left it. The write
    // after this call runs even when defineViewZone returned early without a document.
    defineViewZone(static_cast<int>(ViewIndex::Axonometric), false);
    writeDocumentData();
}

void Plugin::zoneTopLeftClick() {
    dialogs[kDialogZone].close();
    defineViewZone(static_cast<int>(ViewIndex::TopLeft), false);
    writeDocumentData();
}

void Plugin::zoneTopRightClick() {
    dialogs[kDialogZone].close();
    defineViewZone(static_cast<int>(ViewIndex::TopRight), false);
    writeDocumentData();
}

void Plugin::zoneLeftClick() {
    dialogs[kDialogZone].close();
    defineViewZone(static_cast<int>(ViewIndex::Left), false);
    writeDocumentData();
}

void Plugin::zoneRightClick() {
    dialogs[kDialogZone].close();
    defineViewZone(static_cast<int>(ViewIndex::Right), false);
    writeDocumentData();
}

void Plugin::zoneBottomLeftClick() {
    dialogs[kDialogZone].close();
    defineViewZone(static_cast<int>(ViewIndex::BottomLeft), false);
    writeDocumentData();
}

void Plugin::zoneBottomRightClick() {
    dialogs[kDialogZone].close();
    defineViewZone(static_cast<int>(ViewIndex::BottomRight), false);
    writeDocumentData();
}

void Plugin::zoneDialogCancel() {
    dialogs[kDialogZone].close();
}

// Buttons of "Define a Common Point": the view's common point at the last click.

namespace {

// The last click is stored as is, without checking that it lies in the view's zone. Storing it
// makes the view a candidate for nearest-point hit tests and for goToView.
void setCommonPoint(ViewIndex view) {
    gGlobals.commonPoints[static_cast<std::size_t>(view)] = gGlobals.lastClickPoint;
    writeDocumentData();
}

} // namespace

void Plugin::commonPointAxonometricClick() {
    dialogs[kDialogCommonPoint].close();
    setCommonPoint(ViewIndex::Axonometric);
}

void Plugin::commonPointTopLeftClick() {
    dialogs[kDialogCommonPoint].close();
    setCommonPoint(ViewIndex::TopLeft);
}

void Plugin::commonPointTopRightClick() {
    dialogs[kDialogCommonPoint].close();
    setCommonPoint(ViewIndex::TopRight);
}

void Plugin::commonPointLeftClick() {
    dialogs[kDialogCommonPoint].close();
    setCommonPoint(ViewIndex::Left);
}

void Plugin::commonPointRightClick() {
    dialogs[kDialogCommonPoint].close();
    setCommonPoint(ViewIndex::Right);
}

void Plugin::commonPointBottomLeftClick() {
    dialogs[kDialogCommonPoint].close();
    setCommonPoint(ViewIndex::BottomLeft);
}

void Plugin::commonPointBottomRightClick() {
    dialogs[kDialogCommonPoint].close();
    setCommonPoint(ViewIndex::BottomRight);
}

void Plugin::clearCommonPointsClick() {
    dialogs[kDialogCommonPoint].close();
    // Every point becomes the unset marker. After this, goToView moves to no view and the
    // nearest-common-point test finds none.
    gGlobals.commonPoints.fill(kUnsetPoint);
    writeDocumentData();
}

void Plugin::commonPointDialogCancel() {
    dialogs[kDialogCommonPoint].close();
}

// "Go to Axonometric View" items: centre the window on the view, keeping the zoom.

namespace {

void goToView(ViewIndex view) {
    hdi::core::CurrentDocument* doc = currentDocument();
    if (doc == nullptr) {
        return;
    }
    const auto index = static_cast<std::size_t>(view);
    const std::vector<ViewZone>& zones = gGlobals.viewZones;
    // A table shorter than the view index gives a null zone, which viewVisitCenter treats like an
    // empty one, so the visit centres on the common point.
    const ViewZone* zone = index < zones.size() ? &zones[index] : nullptr;
    // An unset common point gives no centre and the window stays where it is; the zoom is not
    // touched.
    if (const auto center = viewVisitCenter(zone, gGlobals.commonPoints[index])) {
        doc->currentView().setCenter(*center);
    }
}

} // namespace

void Plugin::menuGoToAxonometricView() {
    goToView(ViewIndex::Axonometric);
}

void Plugin::menuGoToLeftView() {
    goToView(ViewIndex::Left);
}

void Plugin::menuGoToRightView() {
    goToView(ViewIndex::Right);
}

void Plugin::menuGoToTopLeftView() {
    goToView(ViewIndex::TopLeft);
}

void Plugin::menuGoToTopRightView() {
    goToView(ViewIndex::TopRight);
}

void Plugin::menuGoToBottomLeftView() {
    goToView(ViewIndex::BottomLeft);
}

void Plugin::menuGoToBottomRightView() {
    goToView(ViewIndex::BottomRight);
}

} // namespace kyn
