/*
 * Keeps dictionaries and arrays of typed values whose storage is shared between copies and
 * duplicated only when a holder is about to change it. Reads look values up by linear key search
 * or by index and return optional copies, empty for a missing entry or one of another type. Every
 * editing path first calls ownEntries() or ownItems(), which copy the storage while another holder
 * still refers to it. A dictionary keeps its entries in a shared array with its own count and
 * capacity, growing by doubling, and clearing only drops this holder's reference.
 */
#include "host/dictionary.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace host {

namespace {

template <class T>
std::optional<T> valueAs(const DictValue* v) {
    if (v) {
        // No conversion happens between alternatives: getReal on an entry holding the integer 3
        // returns nullopt, since get_if<double> finds no double there.
        if (const T* p = std::get_if<T>(&v->data)) {
            return *p;
        }
    }
    return std::nullopt;
}

} // namespace

// DictArray

std::size_t DictArray::size() const noexcept {
    // A default or cleared array has no storage at all and counts as empty.
    return items ? items->size() : 0;
}

const DictValue* DictArray::at(std::size_t i) const noexcept {
    // Out of range gives null rather than throwing; a later edit of this array may replace or
    // reallocate the storage this points into.
    return i < size() ? &(*items)[i] : nullptr;
}

std::optional<ValueType> DictArray::typeAt(std::size_t i) const noexcept {
    const DictValue* v = at(i);
    return v ? std::optional<ValueType>(v->type()) : std::nullopt;
}

// The range is checked before ownership is taken, so an index past the end copies nothing.
DictValue* DictArray::atForEdit(std::size_t i) {
    return i < size() ? &ownItems()[i] : nullptr;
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
std::optional<Dictionary> DictArray::getDictionary(std::size_t i) const {
    return valueAs<Dictionary>(at(i));
}

std::vector<DictValue>& DictArray::ownItems() {
    // An array without storage gets a fresh empty vector; storage still shared with another copy
    // (use_count above 1) is duplicated so the edit leaves that copy unchanged.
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

void DictArray::appendInteger(std::int64_t value) {
    append(DictValue{value});
}
void DictArray::appendReal(double value) {
    append(DictValue{value});
}
void DictArray::appendString(std::string value) {
    append(DictValue{std::move(value)});
}
void DictArray::appendDictionary(Dictionary value) {
    append(DictValue{std::move(value)});
}

void DictArray::clear() noexcept {
    items.reset();
}

bool DictArray::operator==(const DictArray& o) const {
    // Sharing the same storage, including both having none, means equal without comparing items.
    if (items == o.items) {
        return true;
    }
    if (size() != o.size()) {
        return false;
    }
    // Two empty arrays may differ in whether they hold storage at all; the size test keeps a null
    // one from being dereferenced.
    return size() == 0 || *items == *o.items;
}

// Dictionary

std::size_t Dictionary::size() const noexcept {
    return count;
}

const DictEntry* Dictionary::entryAt(std::size_t i) const noexcept {
    return i < size() ? &entries[i] : nullptr;
}

// Returns the first entry with the key, or size() when absent; with duplicate keys added by
// appendNew or appendScalar only the first is ever found.
std::size_t Dictionary::indexOf(std::string_view key) const noexcept {
    const std::size_t n = size();
    for (std::size_t i = 0; i < n; ++i) {
        if (entries[i].key == key) {
            return i;
        }
    }
    return n;
}

const DictValue* Dictionary::find(std::string_view key) const noexcept {
    const std::size_t at = indexOf(key);
    return at < size() ? &entries[at].value : nullptr;
}

DictValue* Dictionary::findForEdit(std::string_view key) {
    // Found before the entries are made this dictionary's own, so a missing key copies nothing.
    const std::size_t at = indexOf(key);
    return at < size() ? &ownEntries()[at].value : nullptr;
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

std::span<DictEntry> Dictionary::ownEntries() {
    // A dictionary without entries keeps a null array, which reserve later allocates. Shared
    // entries are copied into a new array of the same capacity, only the first count of them.
    if (entries && entries.use_count() != 1) {
        auto copy = std::make_shared<DictEntry[]>(capacity);
        std::copy_n(entries.get(), count, copy.get());
        entries = std::move(copy);
    }
    return {entries.get(), count};
}

void Dictionary::reserve(std::size_t n) {
    ownEntries();
    // After the call above the storage is private, so a request within capacity returns with
    // nothing else to do.
    if (n <= capacity) {
        return;
    }
    // The old array was owned by this dictionary alone after ownEntries(), so moving out of it
    // empties no slot another holder can see.
    auto bigger = std::make_shared<DictEntry[]>(n);
    std::move(entries.get(), entries.get() + count, bigger.get());
    entries = std::move(bigger);
    capacity = static_cast<std::uint32_t>(n);
}

void Dictionary::append(DictEntry entry) {
    // Capacity grows 0, 4, 8, 16 and so on; reserve takes ownership itself, and the else branch
    // does so when there is still room.
    if (count == capacity) {
        reserve(capacity == 0 ? 4 : std::size_t{capacity} * 2);
    } else {
        ownEntries();
    }
    entries[count++] = std::move(entry);
}

namespace {

// Stores value (a DictValue or one of its alternatives) under key when the key is there and
// answers whether it was. A scalar replacing a value of its own type is written in place,
// without going through the variant's assignment; a value not stored is left as it was.
template <class T>
bool storeExisting(std::span<DictEntry> entries, std::string_view key, T& value) {
    // Stops at the first match, so with duplicated keys the later entries keep their values.
    for (DictEntry& e : entries) {
        if (e.key != key) {
            continue;
        }
        if constexpr (std::is_same_v<T, DictValue>) {
            e.value = std::move(value);
        } else if (auto* held = std::get_if<T>(&e.value.data)) {
            *held = value;
        } else {
            // A value of another type replaces the alternative and so the entry's type: setInteger
            // on a key holding a string leaves an integer there.
            e.value.data = value;
        }
        return true;
    }
    return false;
}

} // namespace

void Dictionary::set(std::string_view key, DictValue value) {
    // ownEntries() runs before the search, so a shared dictionary is copied here even when the key
    // turns out to be new.
    if (!storeExisting(ownEntries(), key, value)) {
        append(DictEntry{std::string(key), std::move(value)});
    }
}

void Dictionary::setBool(std::string_view key, bool value) {
    if (!storeExisting(ownEntries(), key, value)) {
        append(DictEntry{std::string(key), DictValue{value}});
    }
}
void Dictionary::setInteger(std::string_view key, std::int64_t value) {
    if (!storeExisting(ownEntries(), key, value)) {
        append(DictEntry{std::string(key), DictValue{value}});
    }
}
void Dictionary::setReal(std::string_view key, double value) {
    if (!storeExisting(ownEntries(), key, value)) {
        append(DictEntry{std::string(key), DictValue{value}});
    }
}
// Goes through set(), so an existing entry takes the whole DictValue by move rather than an
// in-place write.
void Dictionary::setString(std::string_view key, std::string value) {
    set(key, DictValue{std::move(value)});
}
void Dictionary::setArray(std::string_view key, DictArray value) {
    set(key, DictValue{std::move(value)});
}
void Dictionary::setDictionary(std::string_view key, Dictionary value) {
    set(key, DictValue{std::move(value)});
}

void Dictionary::appendScalar(std::string_view key, const Scalar& value) {
    // Appends without looking for the key, so an existing one gains a duplicate that find() never
    // reaches; the visit wraps whichever alternative the Scalar holds.
    append(DictEntry{std::string(key), std::visit([](auto v) { return DictValue{v}; }, value)});
}

void Dictionary::appendNew(std::string key, DictValue value) {
    append(DictEntry{std::move(key), std::move(value)});
}

void Dictionary::removeKey(std::string_view key) {
    // The search comes before ownership, so removing a missing key copies nothing.
    const std::size_t at = indexOf(key);
    if (at == size()) {
        return;
    }
    std::span<DictEntry> own = ownEntries();
    // Later entries shift down one place to keep their order; the vacated last slot is then reset
    // so it holds no moved-from leftovers.
    std::move(own.begin() + static_cast<std::ptrdiff_t>(at) + 1, own.end(),
              own.begin() + static_cast<std::ptrdiff_t>(at));
    own.back() = DictEntry{};
    --count;
}

void Dictionary::clear() noexcept {
    // Only this dictionary's reference is dropped; copies sharing the entries keep them.
    entries.reset();
    count = 0;
    capacity = 0;
}

bool Dictionary::operator==(const Dictionary& o) const {
    // The same array, or both null, means equal; otherwise entries compare in order, so the same
    // keys in another order compare unequal.
    if (entries == o.entries) {
        return true;
    }
    if (size() != o.size()) {
        return false;
    }
    return std::equal(entries.get(), entries.get() + count, o.entries.get());
}

} // namespace host
