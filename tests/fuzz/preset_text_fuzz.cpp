// Feeds arbitrary text to the readers of the stored preset lists (the Projection panel's list
// and a document's Transformations and Auxiliary Projection lists), then every preset read to
// the tag reader, the object-record builder and the projection builders, with and without a
// host that writes a decimal comma, and last through the popups of a started plug-in, choosing
// each preset in turn. Stops when a value that is not finite reaches a record, or
// when a list written again does not read back the same.

#include "panels/preset_text.h"
#include "panels/projection_tag.h"
#include "projection/projection_builders.h"
#include "shell/globals.h"
#include "shell/host_suites.h"
#include "shell/plugin.h"
#include "shell/prefs.h"
#include "tests/fuzz/fuzz_support.h"

#include "host/user_suite.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using kyn::fuzz::require;

void requireFinite(double value) {
    require(std::isfinite(value));
}

void requireFinite(const kyn::ProjectionRecord& r) {
    for (const double v :
         {r.tilt, r.turn, r.spin, r.xScaler, r.yScaler, r.zScaler, r.xAxisAngle.asRadians(),
          r.yAxisAngle.asRadians(), r.zAxisAngle.asRadians()}) {
        requireFinite(v);
    }
}

void requireSame(const std::vector<kyn::PresetEntry>& a, const std::vector<kyn::PresetEntry>& b) {
    require(a == b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    host::UserSuiteImpl suite;
    suite.setDecimalSeparator(",");
    kyn::sUser = (data[0] & 1U) != 0 ? &suite : nullptr;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::vector<kyn::PresetEntry> projection = kyn::parseProjectionPresets(text);
    for (const kyn::PresetEntry& entry : projection) {
        const auto axes = kyn::projectionPresetAxes(entry.id);
        require(axes.has_value());
        requireFinite(kyn::projectionRecordFromAxes(std::fabs(axes->x), std::fabs(axes->z)));
    }
    requireSame(kyn::parseProjectionPresets(kyn::projectionPresetsText(projection)), projection);

    const std::vector<kyn::PresetEntry> document = kyn::parseDocumentPresets(text);
    for (const kyn::PresetEntry& entry : document) {
        const auto tag = kyn::parseProjectionTag(entry.id);
        require(tag.has_value());
        requireFinite(kyn::projectionFromTiltTurnSpin(tag->tilt, tag->turn, tag->spin));
        const kyn::TransformationObject object = kyn::transformationFromTag(*tag, 1);
        for (const double v : {object.anchorOffset.x, object.anchorOffset.y, object.moveOffset.x,
                               object.moveOffset.y, object.extrusion}) {
            requireFinite(v);
        }
        for (const kyn::TransformationOp& op : object.operations) {
            requireFinite(op.amount);
        }
    }
    requireSame(kyn::parseDocumentPresets(kyn::documentPresetsText(document)), document);
    kyn::sUser = nullptr;

    // The same text as a document's lists and as the Projection panel's list, each preset chosen
    // from its popup in a started plug-in.
    static_cast<void>(kyn::fuzz::runningHost(true));
    kyn::Plugin& plugin = *kyn::gPlugin;
    qv::gPrefs->auxPopMenuData = text;
    qv::gPrefs->xformPopMenuData = text;
    plugin.loadDocumentPresets();
    const std::size_t auxCount = plugin.auxPresetPopup.entries().size();
    require(auxCount == document.size());
    for (std::size_t i = 0; i < auxCount; ++i) {
        plugin.auxPresetPopup.setCurrentIndex(static_cast<int>(i));
        plugin.auxPresetChosen();
        requireFinite(gGlobals.auxProjection);
    }
    plugin.projPresetPopup.removeAll();
    for (const kyn::PresetEntry& entry : projection) {
        require(plugin.projPresetPopup.appendEntry(hdi::core::PopupEntry(entry.id, entry.text)));
    }
    for (std::size_t i = 0; i < projection.size(); ++i) {
        plugin.projPresetPopup.setCurrentIndex(static_cast<int>(i));
        plugin.projectionPresetChosen();
        requireFinite(gGlobals.currentProjection);
    }
    return 0;
}
