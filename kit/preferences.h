#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace hdi::core {

namespace detail {
struct PreferenceData;

// What an item knows of the store member it was registered for. The store's data is reached
// through a weak pointer and the member is looked up by key on every access, so an item never
// dangles: when the store is gone, or its data was reloaded without that key or with another
// kind, the item falls back to its own copy of the value.
struct PreferenceBinding {
    std::weak_ptr<PreferenceData> data;
    std::string key;
    bool bound = false;
};
} // namespace detail

/// A bool preference: registered with Preferences::getOrCreateBool. Setting it changes the
/// store in memory; the file changes when the store is saved. An item that was never
/// registered, or whose stored member had another kind, reads and writes only its own value.
class PreferenceBool {
public:
    [[nodiscard]] bool boolValue() const;
    void setBoolValue(bool value);

private:
    friend class Preferences;
    detail::PreferenceBinding binding;
    bool own = false;
};

/// A number preference: a double in the store, read as such or as a whole number.
class PreferenceNumber {
public:
    [[nodiscard]] double floatValue() const;
    /// The value rounded to the nearest whole number, halves away from zero (45.5 gives 46,
    /// -0.5 gives -1), saturated to the range of int32_t; NaN gives 0.
    [[nodiscard]] std::int32_t intValue() const;
    void setFloatValue(double value);
    void setIntValue(std::int32_t value);

private:
    friend class Preferences;
    detail::PreferenceBinding binding;
    double own = 0.0;
};

/// A UTF-8 text preference.
class PreferenceString {
public:
    [[nodiscard]] std::string stringValue() const;
    void setStringValue(std::string value);

private:
    friend class Preferences;
    detail::PreferenceBinding binding;
    std::string own;
};

/// The kit's preference store: the data of one preferences file, a JSON text whose top level
/// holds the object "Prefs" with "__vn" (0), "__vs" ("") and "SaveCount", then one member per
/// registered key. Members the store does not know (other keys, other top-level members) are
/// kept and written back. The store is written whole, byte for byte in one layout: UTF-8, CR LF,
/// one TAB per level, members in byte order of their keys, numbers with up to fifteen decimals
/// and never an exponent, strings raw with a backslash before each quote and backslash.
///
/// A file that is missing gives an empty "Prefs" object. So does a file that cannot be read or
/// parsed, or whose top level or "Prefs" is not an object; the store then remembers that the
/// file was unreadable, so that its owner can keep a copy before the next save replaces it. Only
/// a regular file of at most 16 MiB is read: a folder, a special file or a larger file counts as
/// unreadable.
class Preferences {
public:
    Preferences();
    ~Preferences();
    Preferences(Preferences&&) noexcept;
    Preferences& operator=(Preferences&&) noexcept;
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// Attaches the data of the file at `path` to `store`, replacing what it held. True unless
    /// the path is empty; a missing or unreadable file still gives an empty store.
    static bool open(const std::string& path, Preferences& store);

    /// Reads the file at `path` again, replacing what the store holds; as open().
    bool reload(const std::string& path);

    /// Adds 1 to "SaveCount", then writes the whole file: into a temporary file beside it,
    /// which then replaces it, so a failed save leaves the old file as it was. True on success.
    bool save(const std::string& path);

    /// Registration binds the item to the "Prefs" member of that key and the item's kind,
    /// keeping the stored value; a missing key is added with the default. A member of another
    /// kind counts as missing: the default replaces it, so the next save writes the right kind.
    /// True once the item is bound.
    bool getOrCreateBool(const std::string& key, bool defaultValue, PreferenceBool& item);
    bool getOrCreateNumber(const std::string& key, std::int32_t defaultValue,
                           PreferenceNumber& item);
    bool getOrCreateNumber(const std::string& key, double defaultValue, PreferenceNumber& item);
    bool getOrCreateString(const std::string& key, const std::string& defaultValue,
                           PreferenceString& item);

    /// True when the last open or reload found a file that could not be read or parsed, or
    /// that did not hold a "Prefs" object.
    [[nodiscard]] bool fileWasUnreadable() const noexcept { return unreadable; }
    /// Why, as "<file>:<line>: expected <what>, got <what>"; empty when the file was read.
    [[nodiscard]] const std::string& readError() const noexcept { return error; }

private:
    bool load(const std::string& path);
    detail::PreferenceData& attached();

    std::shared_ptr<detail::PreferenceData> data;
    bool unreadable = false;
    std::string error;
};

} // namespace hdi::core
