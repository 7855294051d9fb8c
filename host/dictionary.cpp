#include "host/dictionary.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace host {

namespace {

// Bytes read at once when comparing keys.
constexpr std::size_t kKeyWord = sizeof(std::uint64_t);

std::uint64_t keyWord(const char* at) noexcept {
    std::uint64_t word = 0;
    std::memcpy(&word, at, kKeyWord);
    return word;
}

// Keys of one length often share a prefix but seldom their last character: checking it first
// turns most other keys away. A key that matches is compared whole; one of 8 to 16 characters
// (most keys) as two overlapping words, without a call to memcmp.
bool sameKey(std::string_view a, std::string_view b) noexcept {
    const std::size_t n = a.size();
    if (n != b.size() || (n != 0 && a.back() != b.back())) {
        return false;
    }
    if (n >= kKeyWord && n <= 2 * kKeyWord) {
        const std::size_t tail = n - kKeyWord;
        return keyWord(a.data()) == keyWord(b.data()) &&
               keyWord(a.data() + tail) == keyWord(b.data() + tail);
    }
    return std::memcmp(a.data(), b.data(), n) == 0;
}

template <class T>
std::optional<T> valueAs(const DictValue* v) {
    if (v) {
        if (const T* p = std::get_if<T>(&v->data)) {
            return *p;
        }
    }
    return std::nullopt;
}

} // namespace

// DictArray

std::size_t DictArray::size() const noexcept {
    return items ? items->size() : 0;
}

const DictValue* DictArray::at(std::size_t i) const noexcept {
    return i < size() ? &(*items)[i] : nullptr;
}

std::optional<ValueType> DictArray::typeAt(std::size_t i) const noexcept {
    const DictValue* v = at(i);
    return v ? std::optional<ValueType>(v->type()) : std::nullopt;
}

DictValue* DictArray::atForEdit(std::size_t i) {
    return i < size() ? &ownItems()[i] : nullptr;
}

std::optional<bool> DictArray::getBool(std::size_t i) const {
    return valueAs<bool>(at(i));
}
std::optional<std::int64_t> DictArray::getInteger(std::size_t i) const {
    return valueAs<std::int64_t>(at(i));
}
std::optional<double> DictArray::getReal(std::size_t i) const {
    return valueAs<double>(at(i));
}
std::optional<std::string> DictArray::getString(std::size_t i) const {
    return valueAs<std::string>(at(i));
}
std::optional<DictArray> DictArray::getArray(std::size_t i) const {
    return valueAs<DictArray>(at(i));
}
std::optional<Dictionary> DictArray::getDictionary(std::size_t i) const {
    return valueAs<Dictionary>(at(i));
}

std::vector<DictValue>& DictArray::ownItems() {
    if (!items) {
        items = std::make_shared<std::vector<DictValue>>();
    } else if (items.use_count() != 1) {
        items = std::make_shared<std::vector<DictValue>>(*items);
    }
    // As Dictionary::ownEntries.
    return const_cast<std::vector<DictValue>&>(*items);
}

void DictArray::append(DictValue value) {
    ownItems().push_back(std::move(value));
}

void DictArray::appendBool(bool value) {
    append(DictValue{value});
}
void DictArray::appendInteger(std::int64_t value) {
    append(DictValue{value});
}
void DictArray::appendReal(double value) {
    append(DictValue{value});
}
void DictArray::appendString(std::string value) {
    append(DictValue{std::move(value)});
}
void DictArray::appendArray(DictArray value) {
    append(DictValue{std::move(value)});
}
void DictArray::appendDictionary(Dictionary value) {
    append(DictValue{std::move(value)});
}

void DictArray::clear() noexcept {
    items.reset();
}

bool DictArray::operator==(const DictArray& o) const {
    if (items == o.items) {
        return true;
    }
    if (size() != o.size()) {
        return false;
    }
    return size() == 0 || *items == *o.items;
}

// Dictionary

std::size_t Dictionary::size() const noexcept {
    return entries ? entries->size() : 0;
}

const DictEntry* Dictionary::entryAt(std::size_t i) const noexcept {
    return i < size() ? &(*entries)[i] : nullptr;
}

const DictValue* Dictionary::find(std::string_view key) const noexcept {
    if (!entries) {
        return nullptr;
    }
    for (const DictEntry& e : *entries) {
        if (sameKey(e.key, key)) {
            return &e.value;
        }
    }
    return nullptr;
}

DictValue* Dictionary::findForEdit(std::string_view key) {
    if (!contains(key)) {
        return nullptr;
    }
    for (DictEntry& e : ownEntries()) {
        if (sameKey(e.key, key)) {
            return &e.value;
        }
    }
    return nullptr;
}

bool Dictionary::contains(std::string_view key) const noexcept {
    return find(key) != nullptr;
}

std::optional<ValueType> Dictionary::typeOf(std::string_view key) const noexcept {
    const DictValue* v = find(key);
    return v ? std::optional<ValueType>(v->type()) : std::nullopt;
}

std::optional<bool> Dictionary::getBool(std::string_view key) const {
    return valueAs<bool>(find(key));
}
std::optional<std::int64_t> Dictionary::getInteger(std::string_view key) const {
    return valueAs<std::int64_t>(find(key));
}
std::optional<double> Dictionary::getReal(std::string_view key) const {
    return valueAs<double>(find(key));
}
std::optional<std::string> Dictionary::getString(std::string_view key) const {
    return valueAs<std::string>(find(key));
}
std::optional<DictArray> Dictionary::getArray(std::string_view key) const {
    return valueAs<DictArray>(find(key));
}
std::optional<Dictionary> Dictionary::getDictionary(std::string_view key) const {
    return valueAs<Dictionary>(find(key));
}

std::vector<DictEntry>& Dictionary::ownEntries() {
    if (!entries) {
        entries = std::make_shared<std::vector<DictEntry>>();
    } else if (entries.use_count() != 1) {
        entries = std::make_shared<std::vector<DictEntry>>(*entries);
    }
    // Every vector is made non-const here, and no other dictionary shares this one.
    return const_cast<std::vector<DictEntry>&>(*entries);
}

namespace {

// Sets key in entries to value (a DictValue or one of its alternatives). A scalar replacing a
// value of its own type is written in place, without going through the variant's assignment.
template <class T>
void setEntry(std::vector<DictEntry>& entries, std::string_view key, T&& value) {
    for (DictEntry& e : entries) {
        if (!sameKey(e.key, key)) {
            continue;
        }
        if constexpr (std::is_same_v<std::decay_t<T>, DictValue>) {
            e.value = std::forward<T>(value);
        } else if (auto* held = std::get_if<std::decay_t<T>>(&e.value.data)) {
            *held = std::forward<T>(value);
        } else {
            e.value.data = std::forward<T>(value);
        }
        return;
    }
    entries.push_back(DictEntry{std::string(key), DictValue{std::forward<T>(value)}});
}

} // namespace

void Dictionary::set(std::string_view key, DictValue value) {
    setEntry(ownEntries(), key, std::move(value));
}

void Dictionary::setBool(std::string_view key, bool value) {
    setEntry(ownEntries(), key, value);
}
void Dictionary::setInteger(std::string_view key, std::int64_t value) {
    setEntry(ownEntries(), key, value);
}
void Dictionary::setReal(std::string_view key, double value) {
    setEntry(ownEntries(), key, value);
}
void Dictionary::setString(std::string_view key, std::string value) {
    set(key, DictValue{std::move(value)});
}
void Dictionary::setArray(std::string_view key, DictArray value) {
    set(key, DictValue{std::move(value)});
}
void Dictionary::setDictionary(std::string_view key, Dictionary value) {
    set(key, DictValue{std::move(value)});
}

void Dictionary::setScalars(std::span<const ScalarEntry> values) {
    std::vector<DictEntry>& own = ownEntries();
    std::size_t at = 0;
    for (const ScalarEntry& entry : values) {
        if (at >= own.size() || !sameKey(own[at].key, entry.key)) {
            at = 0;
            while (at < own.size() && !sameKey(own[at].key, entry.key)) {
                ++at;
            }
        }
        std::visit(
            [&](auto v) {
                if (at == own.size()) {
                    own.push_back(DictEntry{std::string(entry.key), DictValue{v}});
                } else if (auto* held = std::get_if<decltype(v)>(&own[at].value.data)) {
                    *held = v;
                } else {
                    own[at].value.data = v;
                }
            },
            entry.value);
        ++at;
    }
}

void Dictionary::removeKey(std::string_view key) {
    if (!contains(key)) {
        return;
    }
    std::vector<DictEntry>& own = ownEntries();
    own.erase(std::find_if(own.begin(), own.end(),
                           [&](const DictEntry& e) { return sameKey(e.key, key); }));
}

void Dictionary::clear() noexcept {
    entries.reset();
}

bool Dictionary::operator==(const Dictionary& o) const {
    if (entries == o.entries) {
        return true;
    }
    if (size() != o.size()) {
        return false;
    }
    return size() == 0 || *entries == *o.entries;
}

} // namespace host
