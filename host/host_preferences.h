#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace host {

/// The host's own preferences: sections of keys holding integers, reals or bools. A read fails
/// when the key is absent or holds another kind (a real read also takes an integer). Every
/// write is saved at once to the file, as JSON {"section": {"key": value}}, by writing a
/// temporary file beside it and renaming it over the old one.
///
/// A file that cannot be read or parsed, or does not have that shape (a folder or a special
/// file in its place among them), is reported in loadError() (naming the file and the place),
/// moved aside to "<file>.invalid" (or "<file>-N.invalid" when that name is taken) so that it
/// is not overwritten, and the preferences start empty.
class HostPreferences {
public:
    explicit HostPreferences(std::filesystem::path file);

    /// Empty when the file loaded (or did not exist yet).
    [[nodiscard]] const std::string& loadError() const noexcept { return error; }

    [[nodiscard]] std::optional<std::int32_t> getInteger(std::string_view section,
                                                         std::string_view key) const;
    [[nodiscard]] std::optional<double> getReal(std::string_view section,
                                                std::string_view key) const;
    [[nodiscard]] std::optional<bool> getBool(std::string_view section, std::string_view key) const;

    void setInteger(std::string_view section, std::string_view key, std::int32_t value);
    void setReal(std::string_view section, std::string_view key, double value);
    void setBool(std::string_view section, std::string_view key, bool value);

    /// Writes the file; false when it could not be written (the old file is then untouched).
    bool save() const;

private:
    using Value = std::variant<std::int64_t, double, bool>;
    using Section = std::map<std::string, Value, std::less<>>;

    [[nodiscard]] const Value* find(std::string_view section, std::string_view key) const;
    void set(std::string_view section, std::string_view key, Value value);
    void load();
    void setAside();

    std::filesystem::path path;
    std::map<std::string, Section, std::less<>> sections;
    std::string error;
};

} // namespace host
