// Arbitrary bytes decoded into a transformation object's dictionary, then read into its record
// and regenerated through the host's update message: the record holds nothing but finite
// values within its limits, and the regenerated result's points are finite.

#include "solids/object_record.h"
#include "tests/fuzz/fuzz_support.h"

#include "host/application.h"
#include "host/dictionary.h"
#include "host/document.h"
#include "kit/current_document.h"
#include "kit/host_app.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// These are the only keys decodeRecord uses, so every entry it writes lands on a key that the
// record reader looks up.
constexpr std::string_view kKeys[] = {
    "objOperations",   "operationAxis",   "objOpAmounts",    "objAmountStr",
    "anchorPtOffsetX", "anchorPtOffsetY", "movePtOffsetX",   "movePtOffsetY",
    "objOrientation",  "objExtrusion",    "objExtrusionTxt",
};
// Arrays get at most 23 elements.
constexpr std::size_t kMaxElements = 24;

using kyn::fuzz::Input;
using kyn::fuzz::require;

// A byte modulo 4 picks the kind. Integers are a signed byte when the next byte is below 0xC0,
// otherwise 64 raw bits. Reals are a signed byte times 7.5 when the next byte is below 0x60,
// otherwise raw bits, NaN among them. Text is up to 11 bytes.
host::DictValue scalar(Input& in) {
    switch (in.byte() % 4) {
    case 0:
        return host::DictValue{in.integer(0xC0)};
    case 1:
        return host::DictValue{in.real(0x60, 7.5)};
    case 2:
        return host::DictValue{in.text(12)};
    default:
        return host::DictValue{(in.byte() & 1) != 0};
    }
}

// Reads up to 15 entries. The low bit of a byte stores either an array of scalars or a single
// scalar under the chosen key, so the reader meets both shapes under every key.
host::Dictionary decodeRecord(Input& in) {
    host::Dictionary record;
    const std::size_t count = in.byte() % 16;
    for (std::size_t i = 0; i < count && !in.atEnd(); ++i) {
        const std::string_view key = kKeys[in.byte() % std::size(kKeys)];
        if ((in.byte() & 1) != 0) {
            host::DictArray array;
            const std::size_t n = in.byte() % kMaxElements;
            for (std::size_t k = 0; k < n && !in.atEnd(); ++k) {
                array.append(scalar(in));
            }
            record.setArray(key, array);
        } else {
            record.set(key, scalar(in));
        }
    }
    return record;
}

// Walks the art tree depth first and requires finite coordinates at every segment point of every
// descendant.
void requireFiniteResult(const host::Document& doc, host::ArtHandle art) {
    for (host::ArtHandle c = doc.firstChild(art); !c.isNull(); c = doc.nextSibling(c)) {
        for (const host::SegPoint& s : doc.segPoints(c)) {
            require(std::isfinite(s.p.x) && std::isfinite(s.p.y));
        }
        requireFiniteResult(doc, c);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    // Bit 0 of the first byte decides whether the object is selected, which also exercises the
    // selection-change path.
    const bool selected = (in.byte() & 1) != 0;
    const host::Dictionary record = decodeRecord(in);

    // Started, so that the host answers the update message run below.
    host::Application& app = kyn::fuzz::runningHost(true);
    host::Document& doc = app.newDocument("fuzz");
    // The plug-in group is placed in the first layer. Its edit art receives a closed 40 by 30
    // right triangle as the source path.
    const host::ArtHandle layer = doc.layer(0)->group;
    const host::ArtHandle object =
        doc.newArt(host::ArtKind::PluginGroup, host::PaintOrder::InsideOnTop, layer);
    require(!object.isNull());
    const host::ArtHandle edit = doc.pluginGroupEditArt(object);
    const host::ArtHandle path =
        doc.newArt(host::ArtKind::Path, host::PaintOrder::InsideOnTop, edit);
    const host::SegPoint corners[] = {{{0, 0}, {0, 0}, {0, 0}, true},
                                      {{40, 0}, {40, 0}, {40, 0}, true},
                                      {{40, 30}, {40, 30}, {40, 30}, true}};
    doc.setSegPoints(path, 0, corners);
    doc.setClosed(path, true);
    host::Dictionary own;
    // The decoded record goes under "qvKynObjDict" in the object's own dictionary, which is where
    // the kit's lookup below fetches it from.
    own.setDictionary("qvKynObjDict", record);
    doc.setArtDictionary(object, own);
    if (selected) {
        doc.setSelected(object, true);
        app.noteSelectionChanged();
    }

    // The reader alone, through the kit's handle on the object's dictionary.
    const std::vector<hdi::core::Art> objects =
        hdi::core::app->currentDocument()->matchingArt({310, 0, 0});
    // Exactly one art item must match, and it must carry the stored record.
    require(objects.size() == 1);
    hdi::core::ai::Dictionary stored;
    require(objects[0].dictionary().getDictionary("qvKynObjDict", stored));
    kyn::TransformationObject read;
    kyn::readObjectRecord(stored, read);
    // Whatever the input, the record that is read must respect the operation count limit, and its
    // lengths must be finite and no larger than kMaxObjectLength.
    require(read.operations.size() <= kyn::kMaxObjectOperations);
    const auto held = [](double v) {
        return std::isfinite(v) && std::fabs(v) <= kyn::kMaxObjectLength;
    };
    for (const kyn::TransformationOp& op : read.operations) {
        require(std::isfinite(op.amount));
        require(op.kind != kyn::kOpMove || held(op.amount));
    }
    require(held(read.anchorOffset.x) && held(read.anchorOffset.y));
    require(held(read.moveOffset.x) && held(read.moveOffset.y));
    require(held(read.extrusion));

    // Marking the object dirty queues one update, so exactly one must run. Its result art must
    // then hold only finite points.
    require(app.markPluginGroupDirty(app.currentEntry()->serial, object));
    require(app.runPendingUpdates() == 1);
    requireFiniteResult(doc, doc.pluginGroupResultArt(object));
    // The update's own write of the move offset queues nothing more.
    require(app.runPendingUpdates() == 0);
    // Closing must succeed, so the next input starts with no document left open.
    require(app.closeDocument());
    return 0;
}
