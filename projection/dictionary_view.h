#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kyn {

/// One host dictionary seen as typed key -> value entries, so that the records stored in
/// documents are encoded and decoded without the kit's art. A getter gives nothing when the
/// key is missing or holds another type; a setter creates or replaces the one entry and leaves
/// the others alone. The plug-in's wiring implements it over the kit's dictionary wrapper.
class DictionaryView {
public:
    virtual ~DictionaryView() = default;

    [[nodiscard]] virtual std::optional<bool> getBool(std::string_view key) const = 0;
    [[nodiscard]] virtual std::optional<std::int64_t> getInteger(std::string_view key) const = 0;
    [[nodiscard]] virtual std::optional<double> getReal(std::string_view key) const = 0;
    [[nodiscard]] virtual std::optional<std::string> getString(std::string_view key) const = 0;

    virtual void setBool(std::string_view key, bool value) = 0;
    virtual void setInteger(std::string_view key, std::int64_t value) = 0;
    virtual void setReal(std::string_view key, double value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;

    /// True when an entry of any type is stored under the key.
    [[nodiscard]] virtual bool contains(std::string_view key) const = 0;
    /// Removes the entry; true when there was one.
    virtual bool removeKey(std::string_view key) = 0;

protected:
    DictionaryView() = default;
    DictionaryView(const DictionaryView&) = default;
    DictionaryView& operator=(const DictionaryView&) = default;
};

} // namespace kyn
