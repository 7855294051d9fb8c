/*
 * Keeps the plug-in's settings in the current document's own dictionary, stored under
 * kDocumentDataKey. readDocumentData resets the projections, then reads each key on a get-or-write
 * basis: a stored value that can be used goes into gGlobals, and a missing or unusable one is
 * written from the value in gGlobals. writeDocumentData creates the dictionary when needed and
 * writes every value back. Draw and light settings are read and written only while
 * useDocDrawSettings or useDocLightSettings is set. The clear functions remove those keys, and
 * gGlobals and qv::gPrefs are the state that all of these functions share.
 */
#include "shell/document_data.h"

#include "projection/face_code.h"
#include "projection/unset_point.h"
#include "projection/view_zone.h"
#include "shell/globals.h"
#include "shell/prefs.h"
#include "solids/fill_mode.h"

#include "kit/dictionary.h"
#include "kit/host_app.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace kyn {

namespace {

using hdi::core::onCanvas;
using hdi::core::ai::Array;
using hdi::core::ai::Dictionary;

// The common points' keys (each with " x" and " y"), in the order they are read and written,
// with the view index each belongs to.
struct CommonPointKey {
    std::string_view key;
    ViewIndex view;
};
// Each entry gives two keys through pointKey, such as "commonLeftPt x" and "commonLeftPt y", and
// its view picks the slot in gGlobals.commonPoints.
constexpr std::array<CommonPointKey, kViewCount> kCommonPointKeys{{
    {"commonKynPt", ViewIndex::Axonometric},
    {"commonLeftPt", ViewIndex::Left},
    {"commonRightPt", ViewIndex::Right},
    {"commonTopLeftPt", ViewIndex::TopLeft},
    {"commonTopRightPt", ViewIndex::TopRight},
    {"commonBottomLeftPt", ViewIndex::BottomLeft},
    {"commonBottomRightPt", ViewIndex::BottomRight},
}};

// The lighting and draw functions use these arrays by index, so reordering them would change which
// field each key is read into and written from.
constexpr std::array<std::string_view, 5> kLightKeys{"lightTilt", "lightTurn", "lightIntensity",
                                                     "ambientIntensity", "backLightIntensity"};
constexpr std::array<std::string_view, 8> kDrawKeys{
    "extrudeFillMode",  "extrudeBackFaces", "extrudeSeparateSegments", "extrudeApplyWt",
    "extrudeOutlineWt", "extrudeDetailWt",  "useVariedWidth",          "autoConcatLines"};

// Keys of one view-zone dictionary.
constexpr std::string_view kIsEmpty = "isEmpty";
constexpr std::string_view kName = "name";
constexpr std::string_view kFaceType = "faceType";
constexpr std::string_view kZoom = "zoom";
constexpr std::string_view kBoundsX = "boundsX";
constexpr std::string_view kBoundsY = "boundsY";
constexpr std::string_view kBoundsWidth = "boundsWidth";
constexpr std::string_view kBoundsHeight = "boundsHeight";
constexpr std::string_view kRefPtX = "refPtX";
constexpr std::string_view kRefPtY = "refPtY";
constexpr std::string_view kAuxRefPtX = "auxRefPtX";
constexpr std::string_view kAuxRefPtY = "auxRefPtY";

std::string pointKey(std::string_view key, char axis) {
    return std::string(key) + ' ' + axis;
}

// A real as a setting takes it: present, of its type and finite.
bool readReal(const Dictionary& dict, std::string_view key, double& value) {
    double read = 0.0;
    if (!dict.getReal(key, read) || !std::isfinite(read)) {
        return false;
    }
    value = read;
    return true;
}

// Get-or-write: a key present with its type is read into the field; otherwise the field's
// value is written under the key.
void syncReal(Dictionary& dict, std::string_view key, double& field) {
    // A stored NaN or infinity counts as missing, so the document's entry is overwritten with the
    // field's current value.
    if (!readReal(dict, key, field)) {
        dict.setReal(key, field);
    }
}

void syncBool(Dictionary& dict, std::string_view key, bool& field) {
    if (!dict.getBool(key, field)) {
        dict.setBool(key, field);
    }
}

void syncString(Dictionary& dict, std::string_view key, std::string& field) {
    if (!dict.getString(key, field)) {
        dict.setString(key, field);
    }
}

// The document's own dictionary of the plug-in, when there is a document that holds one.
bool documentData(Dictionary& data) {
    hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    return doc != nullptr && doc->dictionary().getDictionary(kDocumentDataKey, data);
}

// As documentData, creating the dictionary when the document lacks it (or holds something
// else under its key).
bool documentDataCreated(Dictionary& data) {
    hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    if (doc == nullptr) {
        return false;
    }
    Dictionary root = doc->dictionary();
    // When the key is missing, or holds something other than a dictionary, an empty dictionary is
    // stored and then fetched again; false only when the store or the second fetch fails.
    return root.getDictionary(kDocumentDataKey, data) ||
           (root.setDictionary(kDocumentDataKey, Dictionary()) &&
            root.getDictionary(kDocumentDataKey, data));
}

ViewZone emptyZone(std::int32_t position) {
    ViewZone zone;
    zone.isEmpty = true;
    // An empty zone gets its own position as faceType and a zoom of 1.
    zone.faceType = position;
    zone.zoom = 1.0;
    return zone;
}

// The working record of the zone reader: a key missing from an element keeps the value of the
// element before. The rectangle is kept as origin and size, the way the document stores it.
struct ZoneReader {
    // One reader is used for the whole array, so these values carry over from one element to the
    // next.
    ViewZone zone;
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    void read(const Dictionary& dict, std::int32_t position) {
        dict.getBool(kIsEmpty, zone.isEmpty);
        dict.getString(kName, zone.name);
        // A view the table does not know takes the position it is stored at.
        std::int64_t faceType = 0;
        if (dict.getInteger(kFaceType, faceType)) {
            // A stored faceType of -1 at position 2 becomes 2.
            zone.faceType = faceType >= 0 && faceType < kViewCount
                                ? static_cast<std::int32_t>(faceType)
                                : position;
        }
        readReal(dict, kZoom, zone.zoom);
        readReal(dict, kBoundsX, x);
        readReal(dict, kBoundsY, y);
        // A size that puts the far edge beyond the range of numbers counts as missing.
        double size = 0.0;
        // With x = 1e308 a stored width of 1e308 would overflow x + size, so the width kept from
        // the element before stays in use.
        if (readReal(dict, kBoundsWidth, size) && std::isfinite(x + size)) {
            width = size;
        }
        if (readReal(dict, kBoundsHeight, size) && std::isfinite(y + size)) {
            height = size;
        }
        // A new x can overflow together with a width carried over from the element before, so that
        // width drops to 0.
        if (!std::isfinite(x + width)) {
            width = 0.0;
        }
        if (!std::isfinite(y + height)) {
            height = 0.0;
        }
        // Origin and size become the edges: x 10, y 20, width 30, height 40 give left 10, top 20,
        // right 40, bottom 60.
        zone.bounds = hdi::core::ArtboardRect::fromEdges(x, y, x + width, y + height);
        readReal(dict, kRefPtX, zone.refPt.x);
        readReal(dict, kRefPtY, zone.refPt.y);
        readReal(dict, kAuxRefPtX, zone.auxRefPt.x);
        readReal(dict, kAuxRefPtY, zone.auxRefPt.y);
    }
};

// A zone stored beyond the canvas (its rectangle or one of its points) counts as unset.
ViewZone onCanvasOrEmpty(ViewZone zone) {
    const hdi::core::ArtboardRect& b = zone.bounds;
    if (!onCanvas({b.left(), b.top()}) || !onCanvas({b.right(), b.bottom()}) ||
        !onCanvas(zone.refPt) || !onCanvas(zone.auxRefPt)) {
        // The whole zone is cleared, not only the part that lies off the canvas.
        zone.isEmpty = true;
        zone.bounds = {};
        zone.refPt = zone.auxRefPt = {};
    }
    return zone;
}

void readViewZones(const Dictionary& data) {
    std::vector<ViewZone>& zones = gGlobals.viewZones;
    Array stored;
    // Without a stored array the current table is kept and only padded by the loop below.
    if (data.getArray(kViewZonesKey, stored)) {
        zones.clear();
        ZoneReader reader;
        // The table has one record per view; anything stored beyond that is ignored.
        const std::size_t count = std::min<std::size_t>(stored.size(), kViewCount);
        for (std::size_t i = 0; i < count; ++i) {
            Dictionary element;
            // An element that is not a dictionary repeats the zone read for the element before (a
            // default ViewZone at index 0), so the positions stay aligned.
            if (stored.elementAsDictionary(i, element)) {
                reader.read(element, static_cast<std::int32_t>(i));
            }
            zones.push_back(onCanvasOrEmpty(reader.zone));
        }
    }
    // With 3 stored zones, positions 3 and up get emptyZone(3), emptyZone(4) and so on.
    while (zones.size() < static_cast<std::size_t>(kViewCount)) {
        zones.push_back(emptyZone(static_cast<std::int32_t>(zones.size())));
    }
}

Array viewZoneArray() {
    Array array;
    for (const ViewZone& zone : gGlobals.viewZones) {
        Dictionary dict;
        dict.setBool(kIsEmpty, zone.isEmpty);
        dict.setString(kName, zone.name);
        dict.setInteger(kFaceType, zone.faceType);
        dict.setReal(kZoom, zone.zoom);
        dict.setReal(kBoundsX, zone.bounds.left());
        dict.setReal(kBoundsY, zone.bounds.top());
        // Widths and heights are written as right - left and bottom - top, the origin and size
        // form that ZoneReader reads back.
        dict.setReal(kBoundsWidth, zone.bounds.right() - zone.bounds.left());
        dict.setReal(kBoundsHeight, zone.bounds.bottom() - zone.bounds.top());
        dict.setReal(kRefPtX, zone.refPt.x);
        dict.setReal(kRefPtY, zone.refPt.y);
        dict.setReal(kAuxRefPtX, zone.auxRefPt.x);
        dict.setReal(kAuxRefPtY, zone.auxRefPt.y);
        array.appendDictionary(dict);
    }
    return array;
}

// The projection keys with the fields of currentProjection they mirror, then the offsets.
struct RealField {
    std::string_view key;
    // Only one of the two member pointers is set; fieldOf uses group when it is non-null and
    // currentProjection otherwise.
    double qvGlobals::*group = nullptr;
    double ProjectionRecord::*projection = nullptr;
};

double& fieldOf(const RealField& f) {
    // This returns a reference into gGlobals, so syncReal and setReal work on the live field.
    return f.group != nullptr ? gGlobals.*(f.group) : gGlobals.currentProjection.*(f.projection);
}

constexpr std::array<RealField, 10> kProjectionFields{{
    {"tilt", nullptr, &ProjectionRecord::yInclination},
    {"turn", nullptr, &ProjectionRecord::baseYAzimuth},
    {"xAxis", nullptr, &ProjectionRecord::baseXDirection},
    {"zAxis", nullptr, &ProjectionRecord::baseZDirection},
    {"xScaler", nullptr, &ProjectionRecord::xScaler},
    {"yScaler", nullptr, &ProjectionRecord::yScaler},
    {"zScaler", nullptr, &ProjectionRecord::zScaler},
    {"auxOffsetX", &qvGlobals::auxOffsetX, nullptr},
    {"auxOffsetY", &qvGlobals::auxOffsetY, nullptr},
    {"auxOffsetZ", &qvGlobals::auxOffsetZ, nullptr},
}};

constexpr std::array<RealField, 5> kLightFields{{
    {kLightKeys[0], &qvGlobals::lightTilt, nullptr},
    {kLightKeys[1], &qvGlobals::lightTurn, nullptr},
    {kLightKeys[2], &qvGlobals::lightIntensity, nullptr},
    {kLightKeys[3], &qvGlobals::ambientIntensity, nullptr},
    {kLightKeys[4], &qvGlobals::backLightIntensity, nullptr},
}};

void syncCommonPoints(Dictionary& data) {
    for (const CommonPointKey& entry : kCommonPointKeys) {
        hdi::core::ArtboardPoint& point =
            gGlobals.commonPoints[static_cast<std::size_t>(entry.view)];
        syncReal(data, pointKey(entry.key, 'x'), point.x);
        syncReal(data, pointKey(entry.key, 'y'), point.y);
        // A point stored beyond the canvas counts as unset.
        if (!onCanvas(point)) {
            // Only gGlobals changes here; the document keeps its stored pair until the next write.
            point = kUnsetPoint;
        }
    }
}

void syncDrawSettings(Dictionary& data) {
    qvGlobals& g = gGlobals;
    std::int32_t fillMode = 0;
    if (data.getInteger(kDrawKeys[0], fillMode)) {
        // A fill method this version does not know fills with the object's colour.
        g.extrudeFillMode = toInt(fillModeFromInt(fillMode).value_or(FillMode::ObjectColor));
    } else {
        data.setInteger(kDrawKeys[0], g.extrudeFillMode);
    }
    syncBool(data, kDrawKeys[1], g.extrudeBackFaces);
    syncBool(data, kDrawKeys[2], g.extrudeSeparateSegments);
    syncBool(data, kDrawKeys[3], g.extrudeApplyWt);
    syncReal(data, kDrawKeys[4], g.extrudeOutlineWt);
    syncReal(data, kDrawKeys[5], g.extrudeDetailWt);
    syncBool(data, kDrawKeys[6], g.useVariedWidth);
    syncBool(data, kDrawKeys[7], g.autoConcatLines);
}

void writeDrawSettings(Dictionary& data) {
    const qvGlobals& g = gGlobals;
    data.setInteger(kDrawKeys[0], g.extrudeFillMode);
    data.setBool(kDrawKeys[1], g.extrudeBackFaces);
    data.setBool(kDrawKeys[2], g.extrudeSeparateSegments);
    data.setBool(kDrawKeys[3], g.extrudeApplyWt);
    data.setReal(kDrawKeys[4], g.extrudeOutlineWt);
    data.setReal(kDrawKeys[5], g.extrudeDetailWt);
    data.setBool(kDrawKeys[6], g.useVariedWidth);
    data.setBool(kDrawKeys[7], g.autoConcatLines);
}

void refreshPrefsDialog() {
    if (qv::gPrefs != nullptr) {
        qv::gPrefs->refreshPrefsDialog();
    }
}

} // namespace

void readDocumentData() {
    if (hdi::core::app->currentDocument() == nullptr) {
        return;
    }
    qvGlobals& g = gGlobals;
    // A document that lacks a key gets the reset value written under that key, not the previous
    // document's value.
    g.resetProjections();

    Dictionary data;
    if (!documentData(data)) {
        // No dictionary is created here, so the reset values stay in gGlobals until
        // writeDocumentData stores them.
        refreshPrefsDialog();
        return;
    }

    syncCommonPoints(data);
    for (const RealField& field : kProjectionFields) {
        syncReal(data, field.key, fieldOf(field));
    }

    readViewZones(data);

    if (qv::gPrefs != nullptr) {
        syncString(data, "auxPopMenuData", qv::gPrefs->auxPopMenuData);
        syncString(data, "xformPopMenuData", qv::gPrefs->xformPopMenuData);
    }

    syncString(data, "scaleUnits", g.scaleUnits);
    if (g.scaleUnits.empty()) {
        g.scaleUnits = "x";
    }
    syncReal(data, "scaleRatio", g.scaleRatio);
    // The ratio goes through qv::usableScaleRatio before its reciprocal is taken; a ratio of 4
    // that is kept as is gives a factor of 0.25.
    g.scaleRatio = qv::usableScaleRatio(g.scaleRatio);
    // While the CADtools scale is in use, scaleFactor keeps the value that the CADtools sync set.
    if (!g.useCADtoolsScale) {
        g.scaleFactor = 1.0 / g.scaleRatio;
    }

    if (g.useDocDrawSettings) {
        // Here fillMode is the only field checked against known values; every other draw value is
        // taken as stored.
        syncDrawSettings(data);
    }
    if (g.useDocLightSettings) {
        for (const RealField& field : kLightFields) {
            syncReal(data, field.key, fieldOf(field));
        }
    }
    refreshPrefsDialog();
}

void writeDocumentData() {
    Dictionary data;
    // The dictionary is created when missing, so the first write on a new document sets up every
    // key.
    if (!documentDataCreated(data)) {
        return;
    }
    qvGlobals& g = gGlobals;

    data.setArray(kViewZonesKey, viewZoneArray());
    for (const RealField& field : kProjectionFields) {
        data.setReal(field.key, fieldOf(field));
    }
    for (const CommonPointKey& entry : kCommonPointKeys) {
        const hdi::core::ArtboardPoint point = g.commonPoints[static_cast<std::size_t>(entry.view)];
        data.setReal(pointKey(entry.key, 'x'), point.x);
        data.setReal(pointKey(entry.key, 'y'), point.y);
    }
    if (qv::gPrefs != nullptr) {
        data.setString("auxPopMenuData", qv::gPrefs->auxPopMenuData);
        data.setString("xformPopMenuData", qv::gPrefs->xformPopMenuData);
    }

    // Writing also corrects gGlobals itself: empty units become "x" and a zero ratio becomes 1
    // before they are stored.
    if (g.scaleUnits.empty()) {
        g.scaleUnits = "x";
    }
    data.setString("scaleUnits", g.scaleUnits);
    if (g.scaleRatio == 0.0) {
        g.scaleRatio = 1.0;
    }
    data.setReal("scaleRatio", g.scaleRatio);

    if (g.useDocDrawSettings) {
        writeDrawSettings(data);
    }
    if (g.useDocLightSettings) {
        // While the document's light settings are off, the stored light keys are left as they are,
        // not removed.
        for (const RealField& field : kLightFields) {
            data.setReal(field.key, fieldOf(field));
        }
    }
}

// After the keys are removed, the next read with useDocLightSettings on writes the current globals
// back under them.
void clearDocumentLightSettings() {
    Dictionary data;
    if (documentDataCreated(data)) {
        for (const std::string_view key : kLightKeys) {
            data.removeKey(key);
        }
    }
}

void clearDocumentDrawSettings() {
    Dictionary data;
    if (documentDataCreated(data)) {
        // Removes all eight draw keys, including the fill mode that syncDrawSettings handles apart
        // from the others.
        for (const std::string_view key : kDrawKeys) {
            data.removeKey(key);
        }
    }
}

} // namespace kyn
