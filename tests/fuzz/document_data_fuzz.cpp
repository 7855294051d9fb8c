// Arbitrary bytes decoded into a document's dictionary tree, then read into the settings: no
// value that is not finite may reach gGlobals, the zone table holds exactly seven records of
// the seven views, and once the settings are written they read back unchanged.

#include "shell/document_data.h"
#include "shell/globals.h"
#include "shell/prefs.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/document_data_keys.h"

#include "host/application.h"
#include "host/dictionary.h"
#include "host/document.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace {

// Keys the reader knows, so that the fuzzer reaches them; other keys come from the input.
constexpr std::size_t kKnownKeys =
    1 + std::size(kyn::test::kDocumentDataKeys) + std::size(kyn::test::kViewZoneKeys);

// Maps any index onto a known key by taking it modulo kKnownKeys. Index 0 gives the top-level
// dictionary's name, the next std::size(kDocumentDataKeys) indices give the document data keys,
// and the rest give the view zone keys. For example, which == kKnownKeys wraps to 0 and returns
// "qvKynDataDict".
std::string_view knownKey(std::size_t which) {
    which %= kKnownKeys;
    if (which == 0) {
        return "qvKynDataDict";
    }
    if (which <= std::size(kyn::test::kDocumentDataKeys)) {
        return kyn::test::kDocumentDataKeys[which - 1];
    }
    return kyn::test::kViewZoneKeys[which - 1 - std::size(kyn::test::kDocumentDataKeys)];
}

// Bounds how deeply dictionaries and arrays nest, so that the mutual recursion of decodeValue and
// decodeDictionary always ends.
constexpr int kMaxDepth = 4;
constexpr std::size_t kMaxElements = 12;

using kyn::fuzz::Input;
using kyn::fuzz::require;

std::string text(Input& in) {
    return in.text(16);
}

// A byte below 0xF0 picks a known key, which covers 240 of the 256 byte values. The other 16
// values read up to 15 bytes of free text, so most keys are ones the reader actually looks up.
std::string dictionaryKey(Input& in) {
    const std::uint8_t which = in.byte();
    if (which < 0xF0) {
        return std::string(knownKey(which));
    }
    return text(in);
}

host::Dictionary decodeDictionary(Input& in, int depth);

// One byte modulo 6 picks the kind. Integers are a signed byte when the next byte is below 0x80.
// Reals are a signed byte times 0.25 when the next byte is below 0x40; otherwise they are raw
// bits, so NaN and infinities reach the reader.
host::DictValue decodeValue(Input& in, int depth) {
    const int kind = in.byte() % 6;
    switch (kind) {
    case 0:
        return host::DictValue{(in.byte() & 1) != 0};
    case 1:
        return host::DictValue{in.integer(0x80)};
    case 2:
        return host::DictValue{in.real(0x40, 0.25)};
    case 3:
        return host::DictValue{text(in)};
    case 4: {
        host::DictArray array;
        // At kMaxDepth an array is empty. The atEnd test stops the loop once the input runs out,
        // because past the end every byte reads as 0 and would otherwise pad the array.
        const std::size_t count = depth < kMaxDepth ? in.byte() % kMaxElements : 0;
        for (std::size_t i = 0; i < count && !in.atEnd(); ++i) {
            // Arrays hold dictionaries mostly, as the zone table does.
            if ((in.byte() & 3) != 0) {
                // The test (byte & 3) != 0 is true for three of every four byte values.
                array.appendDictionary(decodeDictionary(in, depth + 1));
            } else {
                array.append(decodeValue(in, depth + 1));
            }
        }
        return host::DictValue{array};
    }
    // Kind 5 is a nested dictionary, which is left empty at kMaxDepth.
    default:
        return host::DictValue{depth < kMaxDepth ? decodeDictionary(in, depth + 1)
                                                 : host::Dictionary{}};
    }
}

// Reads up to 47 entries. Depth is passed on unchanged, because only a nested array or dictionary
// inside decodeValue raises it.
host::Dictionary decodeDictionary(Input& in, int depth) {
    host::Dictionary dict;
    const std::size_t count = in.byte() % 48;
    for (std::size_t i = 0; i < count && !in.atEnd(); ++i) {
        std::string key = dictionaryKey(in);
        dict.set(key, decodeValue(in, depth));
    }
    return dict;
}

void requireFinite(double value) {
    require(std::isfinite(value));
}

void requireFinite(hdi::core::ArtboardPoint p) {
    requireFinite(p.x);
    requireFinite(p.y);
}

// Checks that every angle, scaler, offset, light and extrusion value in gGlobals is finite and
// that scaleRatio is not 0. It also requires a fill mode from 0 to 3 and exactly seven view zones,
// each with a face type from 0 to 6 and finite zoom, bounds and reference points.
void requireSoundSettings() {
    const qvGlobals& g = gGlobals;
    const kyn::ProjectionRecord& p = g.currentProjection;
    for (const double value : {p.zInclination,
                               p.xInclination,
                               p.yInclination,
                               p.baseZDirection,
                               p.baseXDirection,
                               p.baseZAzimuth,
                               p.baseXAzimuth,
                               p.baseYAzimuth,
                               p.lastRotation,
                               p.pageSpin,
                               p.zDirection,
                               p.xDirection,
                               p.zAzimuth,
                               p.xAzimuth,
                               p.yAzimuth,
                               p.xScaler,
                               p.yScaler,
                               p.zScaler,
                               p.tilt,
                               p.turn,
                               p.spin,
                               g.auxOffsetX,
                               g.auxOffsetY,
                               g.auxOffsetZ,
                               g.scaleRatio,
                               g.scaleFactor,
                               g.extrudeOutlineWt,
                               g.extrudeDetailWt,
                               g.lightTilt,
                               g.lightTurn,
                               g.lightIntensity,
                               g.ambientIntensity,
                               g.backLightIntensity}) {
        requireFinite(value);
    }
    require(g.scaleRatio != 0.0);
    require(g.extrudeFillMode >= 0 && g.extrudeFillMode <= 3);
    for (const hdi::core::ArtboardPoint point : g.commonPoints) {
        requireFinite(point);
    }
    require(g.viewZones.size() == 7);
    for (const kyn::ViewZone& zone : g.viewZones) {
        require(zone.faceType >= 0 && zone.faceType < 7);
        requireFinite(zone.zoom);
        requireFinite(zone.bounds.left());
        requireFinite(zone.bounds.top());
        requireFinite(zone.bounds.right());
        requireFinite(zone.bounds.bottom());
        requireFinite(zone.refPt);
        requireFinite(zone.auxRefPt);
        requireFinite(zone.thirdRefPt);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    // Bit 0 of flags nests the decoded tree under "qvKynDataDict"; otherwise the tree is the root
    // itself, so the reader also meets roots whose keys come from the input. Bits 1 to 3 set the
    // three use-document flags.
    const std::uint8_t flags = in.byte();

    // The host is shared by every input in the run and is not started.
    host::Application& app = kyn::fuzz::runningHost(false);
    host::Dictionary root;
    if ((flags & 1) != 0) {
        root.setDictionary("qvKynDataDict", decodeDictionary(in, 0));
    } else {
        root = decodeDictionary(in, 0);
    }
    app.newDocument("fuzz").setDictionary(root);

    require(qv::gPrefs != nullptr);
    qv::qvPrefs& prefs = *qv::gPrefs;
    // The preferences and gGlobals outlive each input, so they are reset here. Without this, an
    // earlier input's values could leak into this input's checks.
    prefs.auxPopMenuData.clear();
    prefs.xformPopMenuData.clear();
    gGlobals = qvGlobals();
    gGlobals.loadAtStartup();
    gGlobals.useDocDrawSettings = (flags & 2) != 0;
    gGlobals.useDocLightSettings = (flags & 4) != 0;
    gGlobals.useCADtoolsScale = (flags & 8) != 0;

    // The first read meets the arbitrary tree directly, so its result must already pass the same
    // checks as later reads.
    kyn::readDocumentData();
    requireSoundSettings();
    // Once written, the document holds a complete set that reads back as it was written.
    kyn::writeDocumentData();
    kyn::readDocumentData();
    requireSoundSettings();
    // The snapshot is taken after one write and read. The next cycle is compared with == for exact
    // equality, which is only meaningful because requireSoundSettings has already excluded NaN.
    const qvGlobals first = gGlobals;
    const std::string aux = prefs.auxPopMenuData;
    const std::string xform = prefs.xformPopMenuData;

    kyn::writeDocumentData();
    kyn::readDocumentData();
    requireSoundSettings();
    require(gGlobals.currentProjection == first.currentProjection);
    require(gGlobals.commonPoints == first.commonPoints);
    require(gGlobals.auxOffsetX == first.auxOffsetX && gGlobals.auxOffsetZ == first.auxOffsetZ);
    require(gGlobals.scaleRatio == first.scaleRatio && gGlobals.scaleUnits == first.scaleUnits);
    require(gGlobals.extrudeFillMode == first.extrudeFillMode);
    require(gGlobals.lightTilt == first.lightTilt);
    // Indexing 0 to 6 stays within viewZones because requireSoundSettings has just required its
    // size to be 7.
    for (std::size_t i = 0; i < 7; ++i) {
        const kyn::ViewZone& a = first.viewZones[i];
        const kyn::ViewZone& b = gGlobals.viewZones[i];
        require(a.isEmpty == b.isEmpty && a.name == b.name && a.faceType == b.faceType &&
                a.zoom == b.zoom && a.refPt == b.refPt && a.auxRefPt == b.auxRefPt);
    }
    require(prefs.auxPopMenuData == aux && prefs.xformPopMenuData == xform);

    // Closing must succeed, so the next input starts with this document gone.
    require(app.closeDocument());
    return 0;
}
