/*
 * Keeps typed key/value entries in a vector that is searched linearly, so every read, write and
 * removal scans from the front. Each typed getter and setter forwards to one template get or to
 * set, and both use find's lookup. A value keeps the variant alternative it was last written with,
 * so reading it as another type gives nothing rather than a conversion.
 */
#pragma once

#include "projection/dictionary_view.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kyn::test {

/// A DictionaryView over a list of typed entries kept in the order they were first written, as
/// the host keeps a dictionary; a set replaces an entry in place.
class MapDictionary final : public DictionaryView {
public:
    using Value = std::variant<bool, std::int64_t, double, std::string>;

    [[nodiscard]] std::optional<bool> getBool(std::string_view key) const override {
        return get<bool>(key);
    }
    [[nodiscard]] std::optional<std::int64_t> getInteger(std::string_view key) const override {
        return get<std::int64_t>(key);
    }
    [[nodiscard]] std::optional<double> getReal(std::string_view key) const override {
        return get<double>(key);
    }
    [[nodiscard]] std::optional<std::string> getString(std::string_view key) const override {
        return get<std::string>(key);
    }
    void setBool(std::string_view key, bool value) override { set(key, value); }
    void setInteger(std::string_view key, std::int64_t value) override { set(key, value); }
    void setReal(std::string_view key, double value) override { set(key, value); }
    void setString(std::string_view key, std::string_view value) override {
        set(key, std::string(value));
    }
    [[nodiscard]] bool contains(std::string_view key) const override {
        return find(key) != nullptr;
    }
    bool removeKey(std::string_view key) override {
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [&](const auto& e) { return e.first == key; });
        // Removes at most one entry, which is all set ever creates for a key; false reports that
        // nothing was there.
        if (it == entries.end()) {
            return false;
        }
        entries.erase(it);
        return true;
    }

    /// The keys in the order they were first written.
    [[nodiscard]] std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const auto& e : entries) {
            out.push_back(e.first);
        }
        return out;
    }

private:
    const Value* find(std::string_view key) const {
        for (const auto& e : entries) {
            if (e.first == key) {
                return &e.second;
            }
        }
        return nullptr;
    }
    template <class T>
    std::optional<T> get(std::string_view key) const {
        // An absent key and a key held as another type both give nullopt: after setInteger("n",
        // 3), getReal("n") is empty, not 3.0.
        const Value* v = find(key);
        if (v == nullptr || !std::holds_alternative<T>(*v)) {
            return std::nullopt;
        }
        return std::get<T>(*v);
    }
    // Overwrites the first entry with an equal key, so its place in keys() stays where it was
    // first written even when the type changes; only a new key is appended, so no key is ever
    // stored twice.
    void set(std::string_view key, Value value) {
        for (auto& e : entries) {
            if (e.first == key) {
                e.second = std::move(value);
                return;
            }
        }
        entries.emplace_back(std::string(key), std::move(value));
    }

    std::vector<std::pair<std::string, Value>> entries;
};

} // namespace kyn::test
