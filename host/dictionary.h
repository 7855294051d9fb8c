#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {

struct DictValue;
struct DictEntry;

/// The type of a dictionary or array value; the numbers are the index in DictValue::data.
enum class ValueType : std::uint8_t {
    Bool = 0,
    Integer = 1,
    Real = 2,
    String = 3,
    Array = 4,
    Dictionary = 5
};

class Dictionary;

/// A bool, integer or real: the values Dictionary::setScalars writes.
using Scalar = std::variant<bool, std::int64_t, double>;

/// A key and the scalar to store under it with Dictionary::setScalars.
struct ScalarEntry {
    std::string_view key;
    Scalar value;
};

/// An ordered list of typed values. Storage is shared and immutable: a copy costs one
/// pointer, and every change replaces this array's element list (nested arrays and
/// dictionaries are shared, not copied), so a copy never sees another copy's changes.
/// Typed reads fail (nullopt) for an index out of range or a value of another type.
class DictArray {
public:
    [[nodiscard]] std::size_t size() const noexcept;
    [[nodiscard]] bool empty() const noexcept { return size() == 0; }
    /// The value at i; null when out of range.
    [[nodiscard]] const DictValue* at(std::size_t i) const noexcept;
    [[nodiscard]] std::optional<ValueType> typeAt(std::size_t i) const noexcept;
    /// The value at i, to change in place: the elements are made this array's own first, so
    /// copies keep theirs. Null when out of range.
    [[nodiscard]] DictValue* atForEdit(std::size_t i);

    [[nodiscard]] std::optional<std::int64_t> getInteger(std::size_t i) const;
    [[nodiscard]] std::optional<double> getReal(std::size_t i) const;
    [[nodiscard]] std::optional<std::string> getString(std::size_t i) const;
    [[nodiscard]] std::optional<Dictionary> getDictionary(std::size_t i) const;

    void append(DictValue value);
    void appendInteger(std::int64_t value);
    void appendReal(double value);
    void appendString(std::string value);
    void appendDictionary(Dictionary value);
    void clear() noexcept;

    bool operator==(const DictArray& o) const;

private:
    // As Dictionary::ownEntries.
    std::vector<DictValue>& ownItems();

    std::shared_ptr<const std::vector<DictValue>> items;
};

/// A typed, ordered key -> value tree (keys keep their insertion order). Values are bool,
/// 64-bit integer, real, UTF-8 string, array or nested dictionary. Same storage model as
/// DictArray: copies are cheap and independent. A typed read of a missing key or of a key
/// holding another type returns nullopt and changes nothing; set creates or replaces the
/// entry in place (keeping its position); removing a missing key does nothing.
class Dictionary {
public:
    [[nodiscard]] std::size_t size() const noexcept;
    [[nodiscard]] bool empty() const noexcept { return size() == 0; }
    /// The entry at position i in key order; null when out of range.
    [[nodiscard]] const DictEntry* entryAt(std::size_t i) const noexcept;
    [[nodiscard]] const DictValue* find(std::string_view key) const noexcept;
    /// The value of key, to change in place: the entries are made this dictionary's own first,
    /// so copies keep theirs. Null when the key is missing.
    [[nodiscard]] DictValue* findForEdit(std::string_view key);
    [[nodiscard]] bool contains(std::string_view key) const noexcept;
    [[nodiscard]] std::optional<ValueType> typeOf(std::string_view key) const noexcept;

    [[nodiscard]] std::optional<bool> getBool(std::string_view key) const;
    [[nodiscard]] std::optional<std::int64_t> getInteger(std::string_view key) const;
    [[nodiscard]] std::optional<double> getReal(std::string_view key) const;
    [[nodiscard]] std::optional<std::string> getString(std::string_view key) const;
    [[nodiscard]] std::optional<DictArray> getArray(std::string_view key) const;
    [[nodiscard]] std::optional<Dictionary> getDictionary(std::string_view key) const;

    void set(std::string_view key, DictValue value);
    void setBool(std::string_view key, bool value);
    void setInteger(std::string_view key, std::int64_t value);
    void setReal(std::string_view key, double value);
    void setString(std::string_view key, std::string value);
    void setArray(std::string_view key, DictArray value);
    void setDictionary(std::string_view key, Dictionary value);
    /// Sets each entry as the typed sets would, making the entries this dictionary's own once
    /// for all of them. Each key is looked for first just after the one before it, so keys given
    /// in the order they are stored are found without a search.
    void setScalars(std::span<const ScalarEntry> values) { setScalarsOf(values); }
    /// As setScalars, for any entry type with a string_view `key` and a Scalar `value`.
    template <class Entry>
    void setScalarsOf(std::span<const Entry> values);
    void removeKey(std::string_view key);
    void clear() noexcept;
    /// Adds an entry at the end without looking for its key first: for a caller that knows
    /// the key is not there yet (a reader that checked the keys of a whole file), so that
    /// building a large dictionary does not search it for each key.
    void appendNew(std::string key, DictValue value);

    bool operator==(const Dictionary& o) const;

private:
    // The entries to change: the shared storage itself while this dictionary is its only
    // owner, else a copy of it made this dictionary's own.
    std::span<DictEntry> ownEntries();
    // Adds an entry at the end, growing the storage when it is full.
    void append(DictEntry entry);
    // Makes room for n entries in all, in storage of this dictionary's own.
    void reserve(std::size_t n);
    // The position of key's entry; size() when it is missing.
    [[nodiscard]] std::size_t indexOf(std::string_view key) const noexcept;
    // Stores a scalar over a value: a plain store when the value holds the scalar's type.
    static void storeScalar(DictValue& held, const Scalar& value) noexcept;
    void appendScalar(std::string_view key, const Scalar& value);

    // The entries live in one block with their share count, so that reaching them from a
    // record is one step; slots from count to capacity hold empty entries.
    std::shared_ptr<DictEntry[]> entries;
    std::uint32_t count = 0;
    std::uint32_t capacity = 0;
};

/// One value of a dictionary or array.
struct DictValue {
    std::variant<bool, std::int64_t, double, std::string, DictArray, Dictionary> data;

    [[nodiscard]] ValueType type() const noexcept { return static_cast<ValueType>(data.index()); }
    bool operator==(const DictValue&) const = default;
};

struct DictEntry {
    std::string key;
    DictValue value;

    bool operator==(const DictEntry&) const = default;
};

namespace detail {

template <class T>
void storeAs(DictValue& held, T value) noexcept {
    if (T* same = std::get_if<T>(&held.data)) {
        *same = value;
    } else {
        held.data = value;
    }
}

} // namespace detail

inline void Dictionary::storeScalar(DictValue& held, const Scalar& value) noexcept {
    switch (value.index()) {
    case 0:
        detail::storeAs(held, std::get<0>(value));
        break;
    case 1:
        detail::storeAs(held, std::get<1>(value));
        break;
    default:
        detail::storeAs(held, std::get<2>(value));
        break;
    }
}

template <class Entry>
void Dictionary::setScalarsOf(std::span<const Entry> values) {
    // An empty dictionary takes every entry: one block holds them all.
    if (count == 0) {
        reserve(values.size());
    }
    std::span<DictEntry> own = ownEntries();
    std::size_t at = 0;
    for (const Entry& entry : values) {
        // Keys given in the order they are stored are found at once.
        if (at >= own.size() || own[at].key != entry.key) {
            at = indexOf(entry.key);
        }
        if (at == own.size()) {
            appendScalar(entry.key, entry.value);
            own = {entries.get(), count};
        } else {
            storeScalar(own[at].value, entry.value);
        }
        ++at;
    }
}

} // namespace host
