#include "projection/art_dictionary_io.h"

#include "projection/art_dictionary.h"
#include "projection/selection.h"
#include "shell/globals.h"

#include "kit/art_path.h"

#include <cstddef>
#include <span>
#include <utility>

namespace kyn {

namespace {

using hdi::core::Art;
using hdi::core::ai::Dictionary;

bool usable(const Art& art) {
    return !art.isEmpty() && art.valid();
}

Dictionary dictionaryOf(const Art& art) {
    return art.dictionary();
}

// The length that guards the art's record now; nothing for art whose record has no guard.
std::optional<double> guardLength(const Art& art, ArtRecordGuard guard) {
    switch (guard) {
    case ArtRecordGuard::OwnLength:
        return art.path().length();
    case ArtRecordGuard::FirstMemberLength: {
        // A compound path without member paths has nothing to measure: length 0.
        const Art member = Art::Art_handle(firstChildPath(art));
        return member.isEmpty() ? 0.0 : member.path().length();
    }
    case ArtRecordGuard::None:
        break;
    }
    return std::nullopt;
}

} // namespace

std::optional<bool> KitDictionaryView::getBool(std::string_view key) const {
    bool value = false;
    return dict.getBool(key, value) ? std::optional<bool>(value) : std::nullopt;
}

std::optional<std::int64_t> KitDictionaryView::getInteger(std::string_view key) const {
    std::int64_t value = 0;
    return dict.getInteger(key, value) ? std::optional<std::int64_t>(value) : std::nullopt;
}

std::optional<double> KitDictionaryView::getReal(std::string_view key) const {
    double value = 0.0;
    return dict.getReal(key, value) ? std::optional<double>(value) : std::nullopt;
}

std::optional<std::string> KitDictionaryView::getString(std::string_view key) const {
    std::string value;
    return dict.getString(key, value) ? std::optional<std::string>(std::move(value)) : std::nullopt;
}

void KitDictionaryView::setBool(std::string_view key, bool value) {
    dict.setBool(key, value);
}

void KitDictionaryView::setInteger(std::string_view key, std::int64_t value) {
    dict.setInteger(key, value);
}

void KitDictionaryView::setReal(std::string_view key, double value) {
    dict.setReal(key, value);
}

void KitDictionaryView::setString(std::string_view key, std::string_view value) {
    dict.setString(key, std::string(value));
}

bool KitDictionaryView::contains(std::string_view key) const {
    return dict.containsKey(key);
}

bool KitDictionaryView::removeKey(std::string_view key) {
    return dict.removeKey(key);
}

void writeArtDict(const Art& art, ProjectionRecord record, double extrusion, bool foreshorten) {
    // An empty or stale wrapper reports no type: one look-up answers both.
    writeArtDictOfType(art, art.isEmpty() ? hdi::core::ArtType::Unknown : art.artType(), record,
                       extrusion, foreshorten);
}

void writeArtDictOfType(const Art& art, hdi::core::ArtType type, ProjectionRecord record,
                        double extrusion, bool foreshorten) {
    writeArtRecordEntries(
        art, type, artRecordEntries(makeArtRecord(record, extrusion, foreshorten, std::nullopt)));
}

void writeArtRecordEntries(const Art& art, hdi::core::ArtType type, ArtRecordEntries entries) {
    if (type == hdi::core::ArtType::Unknown) {
        return;
    }
    // The length goes last, where the record's entries have it.
    if (const std::optional<double> length =
            guardLength(art, artRecordRule(static_cast<int>(type)).guard)) {
        entries.add(ArtRecordEntry{kArtPathLengthKey, *length});
    }
    // All keys go into the stored sub-dictionary in one edit, so that the art changes once and
    // not once per key; a value of another type under the record's key is left alone.
    dictionaryOf(art).setEntriesIn(kArtDictKey, entries.entries());
    // The host's accumulated bounding-box turn would show projected art in a turned box.
    Art target = art;
    target.removeTag(kBoundsRotationTag);
}

bool readArtDict(const Art& art, double& tilt, double& turn, double& spin, double& extrusion,
                 bool& foreshorten) {
    if (!usable(art)) {
        return false;
    }
    const ArtRecordRule rule = artRecordRule(static_cast<int>(art.artType()));
    Dictionary artDict = dictionaryOf(art);
    Dictionary sub;
    const bool present = artDict.getDictionary(kArtDictKey, sub) && sub.isValid();
    std::optional<KitDictionaryView> view;
    if (present) {
        view.emplace(sub);
    }
    const std::optional<double> length = present ? guardLength(art, rule.guard) : std::nullopt;
    const ArtRecordReading reading =
        decodeArtRecord(view ? &*view : nullptr, gGlobals.currentProjection, length);
    tilt = reading.tilt;
    turn = reading.turn;
    spin = reading.spin;
    extrusion = reading.extrusion;
    foreshorten = reading.foreshorten;
    if (reading.status == ArtRecordStatus::Stale) {
        artDict.removeKey(kArtDictKey);
    }
    return reading.valid();
}

bool removeArtDict(const Art& art) {
    if (!usable(art) || !artRecordRule(static_cast<int>(art.artType())).removable) {
        return false;
    }
    Dictionary artDict = dictionaryOf(art);
    return artDict.removeKey(kArtDictKey);
}

} // namespace kyn
