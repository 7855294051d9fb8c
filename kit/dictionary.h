#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace hdi::core {

namespace detail {

struct DictAccess;
struct OwnedValue;
struct DictSteps;

/// Where a handle's value lives: its home (an art's or a document's dictionary, looked up again
/// on every use, or a value the handle owns), then the keys and array positions leading into
/// it. A handle on an art's or a document's own dictionary allocates nothing.
struct DictLocation {
    enum class Home : std::uint8_t { Own, Document, Art };
    Home home = Home::Own;
    std::uint64_t key = 0;                  ///< the document's serial or the art's raw handle
    std::shared_ptr<OwnedValue> own;        ///< Home::Own only
    std::shared_ptr<const DictSteps> steps; ///< null: the home's value itself
};

} // namespace detail

namespace ai {

/// The kind of value an entry or array element holds.
enum class EntryType : std::uint8_t { Bool, Integer, Real, String, Array, Dictionary };

class Array;

/// One bool, integer or real to store with Dictionary::setEntriesIn.
struct ScalarEntry {
    std::string_view key;
    std::variant<bool, std::int64_t, double> value;
};

/// A handle on a dictionary where it lives: a document's dictionary, an art's dictionary, a
/// dictionary nested in one of them (by key or array position), or a value of its own made by
/// the default constructor to be stored with setDictionary or appendDictionary. Every read
/// looks the dictionary up again and every write goes straight to where it lives, so copies of
/// a handle see each other's changes. A handle whose dictionary is gone (the key was removed,
/// the document closed) fails every operation.
///
/// Typed gets return false and leave the output untouched when the key is missing or holds
/// another type. Sets create or replace the entry; other entries are untouched.
class Dictionary {
public:
    /// A new, empty dictionary of its own.
    Dictionary();

    /// True while the handle reaches a dictionary.
    [[nodiscard]] bool isValid() const;
    [[nodiscard]] bool containsKey(std::string_view key) const;
    [[nodiscard]] std::optional<EntryType> typeOf(std::string_view key) const;

    bool getBool(std::string_view key, bool& value) const;
    /// Fails as well when the stored integer does not fit 32 bits.
    bool getInteger(std::string_view key, std::int32_t& value) const;
    bool getInteger(std::string_view key, std::int64_t& value) const;
    bool getReal(std::string_view key, double& value) const;
    bool getString(std::string_view key, std::string& value) const;
    /// A handle on the nested dictionary.
    bool getDictionary(std::string_view key, Dictionary& value) const;
    /// As getDictionary; a missing entry is first created empty. False when the entry holds
    /// another type.
    bool getOrCreateDictionary(std::string_view key, Dictionary& value);
    /// A handle on the nested array.
    bool getArray(std::string_view key, Array& value) const;

    bool setBool(std::string_view key, bool value);
    bool setInteger(std::string_view key, std::int64_t value);
    bool setReal(std::string_view key, double value);
    bool setString(std::string_view key, std::string value);
    /// Stores a copy of what `value` holds now.
    bool setDictionary(std::string_view key, const Dictionary& value);
    /// Stores a copy of what `value` holds now.
    bool setArray(std::string_view key, const Array& value);
    /// Sets each entry, as setBool, setInteger or setReal would, in the dictionary nested under
    /// key, which is created empty when missing; the home changes once for all of them. False,
    /// changing nothing, when the key holds another type. Entries given in the order the nested
    /// dictionary stores them are found without a search.
    bool setEntriesIn(std::string_view key, std::span<const ScalarEntry> entries);
    /// True when the key was there; removing a missing key changes nothing.
    bool removeKey(std::string_view key);

private:
    friend class Array;
    friend struct detail::DictAccess;
    explicit Dictionary(detail::DictLocation location);

    detail::DictLocation where;
};

/// A handle on an array, with the same model as Dictionary: where it lives, or a value of its
/// own made by the default constructor to be stored with setArray.
class Array {
public:
    /// A new, empty array of its own.
    Array();

    /// The element count; 0 when the handle reaches no array.
    [[nodiscard]] std::size_t size() const;
    [[nodiscard]] std::optional<EntryType> elementType(std::size_t index) const;
    /// A handle on the dictionary at index; false when out of range or of another type.
    bool elementAsDictionary(std::size_t index, Dictionary& value) const;
    /// The element at index; false, leaving value untouched, when out of range or of another
    /// type.
    bool elementAsInteger(std::size_t index, std::int64_t& value) const;
    bool elementAsReal(std::size_t index, double& value) const;
    bool elementAsString(std::size_t index, std::string& value) const;

    bool clear();
    bool appendInteger(std::int64_t value);
    bool appendReal(double value);
    bool appendString(std::string value);
    /// Appends a copy of what `value` holds now.
    bool appendDictionary(const Dictionary& value);

private:
    friend class Dictionary;
    explicit Array(detail::DictLocation location);

    detail::DictLocation where;
};

} // namespace ai
} // namespace hdi::core
