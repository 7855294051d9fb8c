/*
 * Keeps host preferences in a JSON file as an object of sections, each an object of keys holding
 * integers, reals or bools. Construction loads the file. load checks the whole file into a
 * separate map and replaces sections only when everything is valid. Otherwise it writes a message
 * with a line hint into error and moves the file aside. Every setter stores its value and then
 * saves all sections through an atomic write.
 */
#include "host/host_preferences.h"

#include "host/atomic_file.h"
#include "host/read_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <sstream>
#include <system_error>
#include <utility>

namespace host {

namespace {

using Json = nlohmann::json;

// 1-based line of byte offset in text.
std::size_t lineOf(const std::string& text, std::size_t offset) {
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, text.size()));
    return 1 + static_cast<std::size_t>(std::count(text.begin(), end, '\n'));
}

// The text of a 1-based line, shortened for a message.
std::string lineText(const std::string& text, std::size_t line) {
    std::istringstream in(text);
    std::string current;
    for (std::size_t i = 0; i < line && std::getline(in, current); ++i) {
    }
    // A line longer than 40 characters is shown as its first 40 followed by "...".
    constexpr std::size_t kMaxShown = 40;
    if (current.size() > kMaxShown) {
        current = current.substr(0, kMaxShown) + "...";
    }
    return current;
}

} // namespace

HostPreferences::HostPreferences(std::filesystem::path file)
    : path(std::move(file)) {
    // Problems while loading are reported through error, not by throwing.
    load();
}

void HostPreferences::load() {
    const std::string name = path.string();
    std::string text;
    // A missing file leaves the preferences empty. A file that exists but cannot be read is moved
    // aside.
    switch (readRegularFile(path, kMaxPreferencesFileBytes, text, error)) {
    case ReadOutcome::Missing:
        return;
    case ReadOutcome::Failed:
        setAside();
        return;
    case ReadOutcome::Read:
        break;
    }

    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const Json::parse_error& e) {
        // parse_error's byte counts from 1, so one is subtracted to get the 0-based offset that
        // lineOf expects. A zero byte stays at offset 0.
        const std::size_t line = lineOf(text, e.byte > 0 ? e.byte - 1 : 0);
        error = name + ":" + std::to_string(line) + ": expected valid JSON, got \"" +
                lineText(text, line) + "\"";
    } catch (const std::exception& e) {
        // A number too large for a double, among others.
        std::string what = e.what();
        // Drops the bracketed exception id the library puts at the front of its messages.
        const std::size_t cut = what.find("] ");
        error = name + ": expected valid JSON, got " +
                (cut != std::string::npos ? what.substr(cut + 2) : what);
    }

    // Entries are collected here first so that sections changes only when the whole file is valid.
    decltype(sections) loaded;
    if (error.empty() && !doc.is_object()) {
        error = name + ":1: expected an object of sections, got " + doc.type_name();
    }
    if (error.empty()) {
        for (const auto& [sectionName, keys] : doc.items()) {
            if (!keys.is_object()) {
                error = name + ": section \"" + sectionName +
                        "\": expected an object of keys, got " + keys.type_name();
                break;
            }
            Section& section = loaded[sectionName];
            for (const auto& [key, value] : keys.items()) {
                if (value.is_boolean()) {
                    section[key] = value.get<bool>();
                } else if (value.is_number_integer() && value.is_number_unsigned() &&
                           value.get<std::uint64_t>() >
                               static_cast<std::uint64_t>(
                                   std::numeric_limits<std::int64_t>::max())) {
                    section[key] = value.get<double>();
                } else if (value.is_number_integer()) {
                    section[key] = value.get<std::int64_t>();
                } else if (value.is_number_float()) {
                    section[key] = value.get<double>();
                } else {
                    // One string, null, array or object value rejects the whole file.
                    error = name + ": \"" + sectionName + "\"/\"" + key +
                            "\": expected an integer, a real or a bool, got " + value.type_name();
                    break;
                }
            }
            if (!error.empty()) {
                break;
            }
        }
    }

    if (!error.empty()) {
        // On any error, none of the file's entries are kept.
        setAside();
        return;
    }
    sections = std::move(loaded);
}

void HostPreferences::setAside() {
    // Keep the unreadable file (or whatever stands in its place) for the user, under a name no
    // earlier one took; the next save must not overwrite it.
    std::filesystem::path aside;
    // The message grows only when the move succeeds. Moving the file makes sure the next save
    // cannot overwrite it.
    if (moveAside(path, ".invalid", aside)) {
        error += " (kept as " + aside.filename().string() + "; starting with empty preferences)";
    }
}

const HostPreferences::Value* HostPreferences::find(std::string_view section,
                                                    std::string_view key) const {
    const auto s = sections.find(section);
    if (s == sections.end()) {
        return nullptr;
    }
    const auto k = s->second.find(key);
    return k == s->second.end() ? nullptr : &k->second;
}

std::optional<std::int32_t> HostPreferences::getInteger(std::string_view section,
                                                        std::string_view key) const {
    const Value* v = find(section, key);
    // Reals do not count as integers, and a stored integer outside the int32 range, such as
    // 3000000000, is treated as absent.
    if (v == nullptr || !std::holds_alternative<std::int64_t>(*v)) {
        return std::nullopt;
    }
    const std::int64_t i = std::get<std::int64_t>(*v);
    if (i < std::numeric_limits<std::int32_t>::min() ||
        i > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(i);
}

std::optional<double> HostPreferences::getReal(std::string_view section,
                                               std::string_view key) const {
    const Value* v = find(section, key);
    if (v == nullptr) {
        return std::nullopt;
    }
    // Reals come back as stored and integers are converted, so a key written with setInteger reads
    // as a real too.
    if (const auto* d = std::get_if<double>(v)) {
        return *d;
    }
    if (const auto* i = std::get_if<std::int64_t>(v)) {
        return static_cast<double>(*i);
    }
    return std::nullopt;
}

std::optional<bool> HostPreferences::getBool(std::string_view section, std::string_view key) const {
    const Value* v = find(section, key);
    // Numbers are not turned into bools; only a stored bool is returned.
    if (v == nullptr || !std::holds_alternative<bool>(*v)) {
        return std::nullopt;
    }
    return std::get<bool>(*v);
}

void HostPreferences::setInteger(std::string_view section, std::string_view key,
                                 std::int32_t value) {
    set(section, key, std::int64_t{value});
}

void HostPreferences::setReal(std::string_view section, std::string_view key, double value) {
    set(section, key, value);
}

void HostPreferences::setBool(std::string_view section, std::string_view key, bool value) {
    set(section, key, value);
}

void HostPreferences::set(std::string_view section, std::string_view key, Value value) {
    auto s = sections.find(section);
    if (s == sections.end()) {
        // A section is created on its first write.
        s = sections.emplace(std::string(section), Section{}).first;
    }
    // An existing key is replaced even when it held a value of another type.
    s->second.insert_or_assign(std::string(key), value);
    // Every set writes the whole file at once, and whether the save worked is not checked here.
    save();
}

bool HostPreferences::save() const {
    Json doc = Json::object();
    for (const auto& [sectionName, keys] : sections) {
        Json& section = doc[sectionName];
        section = Json::object();
        for (const auto& entry : keys) {
            const std::string& key = entry.first;
            // Each variant alternative becomes a JSON integer, number or bool under its key.
            std::visit([&section, &key](auto v) { section[key] = v; }, entry.second);
        }
    }
    // dump() throws only on invalid UTF-8 in keys; replace it instead.
    const std::string text = doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";

    std::error_code ec;
    if (path.has_parent_path()) {
        // Errors here go into ec and are not checked; a directory that cannot be made shows up as
        // a failed write.
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    std::string why;
    // Only success or failure is returned, and the reason in why is not used.
    return writeFileAtomically(path, text, why);
}

} // namespace host
