/*
 * Converts preset lists between stored text and PresetEntry vectors. Projection presets are
 * tab-joined "x/z|name" pieces whose ids must decode to two axis angles within limits; a
 * document's presets are carriage-return-joined "name<tab>tag" lines whose tags must parse as
 * projection tags. Both parsers keep the first of a repeated id and stop adding at
 * kMaxPresetCount. Each writer runs every name through cleanPresetName and emits the form its
 * parser reads.
 */
#include "panels/preset_text.h"

#include "panels/projection_tag.h"
#include "projection/numeric_entry.h"
#include "projection/text_pieces.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kyn {

namespace {

// The limits of the axis entry.
constexpr double kMaxPresetAxis = 88.0;
// An id whose two magnitudes sum past this is rejected: 45/45 sums to 90 and fails, 44/45 sums to
// 89 and passes.
constexpr double kMaxPresetAxisSum = 89.0;
// Largest difference per axis at which sameProjectionPreset still counts a stored id as the given
// axes.
constexpr double kSameAxisTolerance = 5e-5;

// A whole text read as one finite number, "," taken for the decimal point.
std::optional<double> finiteNumber(std::string_view text) {
    std::string working(text);
    // Replacing commas lets "30,5" read as 30.5, since from_chars takes only "." as the decimal
    // point.
    std::replace(working.begin(), working.end(), ',', '.');
    double value = 0.0;
    const auto [end, ec] = std::from_chars(working.data(), working.data() + working.size(), value);
    // The empty test and the end test reject "" and trailing text such as "30x"; isfinite rejects
    // "inf" and "nan", which from_chars accepts.
    if (working.empty() || ec != std::errc() || end != working.data() + working.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

void addUnique(std::vector<PresetEntry>& list, std::string id, std::string text) {
    // Entries are dropped, never replaced: the first of a repeated id wins, and every entry once
    // the list holds kMaxPresetCount is ignored.
    if (id.empty() || list.size() >= kMaxPresetCount ||
        std::any_of(list.begin(), list.end(), [&](const PresetEntry& e) { return e.id == id; })) {
        return;
    }
    list.push_back(PresetEntry{std::move(id), cleanPresetName(text)});
}

} // namespace

std::string projectionPresetId(double x, double z) {
    // The "x/z" form that projectionPresetAxes reads back.
    return tagNumber(x, -1) + "/" + tagNumber(z, -1);
}

std::optional<PresetAxes> projectionPresetAxes(std::string_view id) {
    const std::size_t slash = id.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    // Only the first slash splits, so "1/2/3" leaves "2/3" for z, which finiteNumber rejects.
    const auto x = finiteNumber(id.substr(0, slash));
    const auto z = finiteNumber(id.substr(slash + 1));
    // Both axes must be nonzero and share a sign, each at most kMaxPresetAxis and together at most
    // kMaxPresetAxisSum; "30/-20" fails the sign test and "88/2" the sum test.
    if (!x || !z || *x == 0.0 || *z == 0.0 || (*x < 0.0) != (*z < 0.0) ||
        std::fabs(*x) > kMaxPresetAxis || std::fabs(*z) > kMaxPresetAxis ||
        std::fabs(*x) + std::fabs(*z) > kMaxPresetAxisSum) {
        return std::nullopt;
    }
    return PresetAxes{*x, *z};
}

bool sameProjectionPreset(std::string_view id, const PresetAxes& axes) {
    const auto read = projectionPresetAxes(id);
    return read && std::fabs(read->x - axes.x) <= kSameAxisTolerance &&
           std::fabs(read->z - axes.z) <= kSameAxisTolerance;
}

std::vector<PresetEntry> parseProjectionPresets(std::string_view text) {
    std::vector<PresetEntry> list;
    if (text.empty()) {
        return list;
    }
    for (const std::string& entry : splitString(std::string(text), '\t')) {
        const std::size_t bar = entry.find('|');
        if (bar == std::string::npos) {
            continue;
        }
        std::string id = entry.substr(0, bar);
        const std::size_t nextBar = entry.find('|', bar + 1);
        // The name stops at a second "|", so any later fields of an entry are ignored.
        std::string name = entry.substr(bar + 1, nextBar == std::string::npos ? std::string::npos
                                                                              : nextBar - bar - 1);
        if (projectionPresetAxes(id)) {
            addUnique(list, std::move(id), std::move(name));
        }
    }
    return list;
}

std::vector<PresetEntry> parseDocumentPresets(std::string_view text) {
    std::vector<PresetEntry> list;
    std::size_t start = 0;
    while (start < text.size()) {
        // Lines split on "\r" alone; once end reaches the text size, start passes it and the loop
        // ends.
        std::size_t end = text.find('\r', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            continue;
        }
        // The tag runs from the first tab to the next tab, if any; everything before the first tab
        // is the name.
        std::string_view tag = line.substr(tab + 1);
        if (const std::size_t more = tag.find('\t'); more != std::string_view::npos) {
            tag = tag.substr(0, more);
        }
        if (parseProjectionTag(tag)) {
            addUnique(list, std::string(tag), std::string(line.substr(0, tab)));
        }
    }
    return list;
}

std::string projectionPresetsText(const std::vector<PresetEntry>& entries) {
    std::string text;
    for (const PresetEntry& entry : entries) {
        if (!text.empty()) {
            text += '\t';
        }
        // Single tabs between entries and none at the end, the form parseProjectionPresets splits.
        text += entry.id + "|" + cleanPresetName(entry.text);
    }
    return text;
}

std::string documentPresetsText(const std::vector<PresetEntry>& entries) {
    std::string text;
    for (const PresetEntry& entry : entries) {
        if (!text.empty()) {
            text += '\r';
        }
        // Name first, then the id, the reverse of the projection form.
        text += cleanPresetName(entry.text) + "\t" + entry.id;
    }
    return text;
}

} // namespace kyn
