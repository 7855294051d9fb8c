#include "panels/preset_text.h"

#include "projection/numeric_entry.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kyn {

namespace {

bool finiteNumber(std::string_view text) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// Two finite numbers "x/z", the axis angles of a projection preset.
bool axisPairId(std::string_view id) {
    const std::size_t slash = id.find('/');
    return slash != std::string_view::npos && finiteNumber(id.substr(0, slash)) &&
           finiteNumber(id.substr(slash + 1));
}

void addUnique(std::vector<PresetEntry>& list, std::string id, std::string text) {
    if (id.empty() ||
        std::any_of(list.begin(), list.end(), [&](const PresetEntry& e) { return e.id == id; })) {
        return;
    }
    list.push_back(PresetEntry{std::move(id), std::move(text)});
}

} // namespace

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
        std::string name = entry.substr(bar + 1, nextBar == std::string::npos ? std::string::npos
                                                                              : nextBar - bar - 1);
        if (axisPairId(id)) {
            addUnique(list, std::move(id), std::move(name));
        }
    }
    return list;
}

std::vector<PresetEntry> parseDocumentPresets(std::string_view text) {
    std::vector<PresetEntry> list;
    std::size_t start = 0;
    while (start < text.size()) {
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
        std::string_view tag = line.substr(tab + 1);
        if (const std::size_t more = tag.find('\t'); more != std::string_view::npos) {
            tag = tag.substr(0, more);
        }
        addUnique(list, std::string(tag), std::string(line.substr(0, tab)));
    }
    return list;
}

} // namespace kyn
