// Feeds arbitrary text to the readers of the stored preset lists (the Projection panel's list
// and a document's Transformations and Auxiliary Projection lists), then every preset read to
// the tag reader, the object-record builder and the projection builders, with and without a
// host that writes a decimal comma. Traps when a value that is not finite reaches a record, or
// when a list written again does not read back the same.

#include "panels/preset_text.h"
#include "panels/projection_tag.h"
#include "projection/projection_builders.h"
#include "shell/host_suites.h"

#include "host/user_suite.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

void requireFinite(double value) {
    if (!std::isfinite(value)) {
        __builtin_trap();
    }
}

void requireFinite(const kyn::ProjectionRecord& r) {
    for (const double v :
         {r.tilt, r.turn, r.spin, r.xScaler, r.yScaler, r.zScaler, r.xAxisAngle.asRadians(),
          r.yAxisAngle.asRadians(), r.zAxisAngle.asRadians()}) {
        requireFinite(v);
    }
}

void requireSame(const std::vector<kyn::PresetEntry>& a, const std::vector<kyn::PresetEntry>& b) {
    if (a != b) {
        __builtin_trap();
    }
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
        if (!axes) {
            __builtin_trap();
        }
        requireFinite(kyn::projectionRecordFromAxes(std::fabs(axes->x), std::fabs(axes->z)));
    }
    requireSame(kyn::parseProjectionPresets(kyn::projectionPresetsText(projection)), projection);

    const std::vector<kyn::PresetEntry> document = kyn::parseDocumentPresets(text);
    for (const kyn::PresetEntry& entry : document) {
        const auto tag = kyn::parseProjectionTag(entry.id);
        if (!tag) {
            __builtin_trap();
        }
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
    return 0;
}
