#include "kit/dictionary.h"

#include "host/application.h"
#include "host/dictionary.h"
#include "host/document.h"
#include "kit/dictionary_p.h"
#include "kit/host_values_p.h"
#include "kit/kit_p.h"

#include <algorithm>
#include <limits>
#include <span>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace hdi::core {

namespace detail {

// The outermost value a handle reaches, seen through pointers that hold until its home (the
// document, or the handle's own value) next changes. At most one of the two is set.
struct DictNode {
    const host::Dictionary* dict = nullptr;
    const host::DictArray* array = nullptr;
};

// The same, to change in place.
struct DictEditNode {
    host::Dictionary* dict = nullptr;
    host::DictArray* array = nullptr;
};

// A value of a handle's own, made to be stored somewhere later.
struct OwnedValue {
    host::DictValue value;
};

// One step from a value into a nested one: a key of a dictionary or a position in an array.
struct DictStep {
    std::string key;
    std::size_t index = 0;
    bool isIndex = false;
};

struct DictSteps {
    std::vector<DictStep> steps;
};

} // namespace detail

namespace {

using detail::DictEditNode;
using detail::DictLocation;
using detail::DictNode;
using detail::DictStep;
using detail::DictSteps;
using Home = detail::DictLocation::Home;

DictNode nodeOf(const host::DictValue& value) {
    return {std::get_if<host::Dictionary>(&value.data), std::get_if<host::DictArray>(&value.data)};
}

DictEditNode editNodeOf(host::DictValue& value) {
    return {std::get_if<host::Dictionary>(&value.data), std::get_if<host::DictArray>(&value.data)};
}

// The open document of a serial; null once it is closed.
host::Document* documentOf(std::uint64_t serial) {
    host::Application* app = internal::hostApp();
    host::OpenDocument* entry =
        app != nullptr ? app->documentBySerial(static_cast<std::uint32_t>(serial)) : nullptr;
    return entry != nullptr ? entry->document.get() : nullptr;
}

// The home's value now, read where it lives; empty when it is gone.
DictNode peekHome(const DictLocation& where) {
    switch (where.home) {
    case Home::Own:
        return where.own ? nodeOf(where.own->value) : DictNode{};
    case Home::Document: {
        const host::Document* doc = documentOf(where.key);
        return doc != nullptr ? DictNode{&doc->dictionary(), nullptr} : DictNode{};
    }
    case Home::Art: {
        const std::optional<internal::ResolvedArt> r = internal::resolveArt(where.key);
        return r ? DictNode{r->doc().findArtDictionary(r->art), nullptr} : DictNode{};
    }
    }
    return {};
}

// The home's value to change where it lives; its home counts as changed. Call it only for an
// edit that peekHome showed will succeed.
DictEditNode openHome(const DictLocation& where) {
    switch (where.home) {
    case Home::Own:
        return where.own ? editNodeOf(where.own->value) : DictEditNode{};
    case Home::Document: {
        host::Document* doc = documentOf(where.key);
        return doc != nullptr ? DictEditNode{&doc->editDictionary(), nullptr} : DictEditNode{};
    }
    case Home::Art: {
        const std::optional<internal::ResolvedArt> r = internal::resolveArt(where.key);
        return r ? DictEditNode{r->doc().editArtDictionary(r->art), nullptr} : DictEditNode{};
    }
    }
    return {};
}

DictLocation ownValue(host::DictValue value) {
    DictLocation where;
    where.own = std::make_shared<detail::OwnedValue>(detail::OwnedValue{std::move(value)});
    return where;
}

DictLocation deeper(const DictLocation& where, DictStep step) {
    auto steps = std::make_shared<DictSteps>();
    const std::size_t before = where.steps ? where.steps->steps.size() : 0;
    steps->steps.reserve(before + 1);
    if (where.steps) {
        steps->steps = where.steps->steps;
    }
    steps->steps.push_back(std::move(step));
    DictLocation next = where;
    next.steps = std::move(steps);
    return next;
}

DictNode stepInto(DictNode node, const DictStep& step) {
    const host::DictValue* next = nullptr;
    if (step.isIndex) {
        next = node.array != nullptr ? node.array->at(step.index) : nullptr;
    } else {
        next = node.dict != nullptr ? node.dict->find(step.key) : nullptr;
    }
    return next != nullptr ? nodeOf(*next) : DictNode{};
}

DictEditNode stepIntoForEdit(DictEditNode node, const DictStep& step) {
    host::DictValue* next = nullptr;
    if (step.isIndex) {
        next = node.array != nullptr ? node.array->atForEdit(step.index) : nullptr;
    } else {
        next = node.dict != nullptr ? node.dict->findForEdit(step.key) : nullptr;
    }
    return next != nullptr ? editNodeOf(*next) : DictEditNode{};
}

// The value the location reaches now, read in place: nothing is copied on the way.
DictNode resolve(const DictLocation& where) {
    DictNode node = peekHome(where);
    if (where.steps) {
        for (const DictStep& step : where.steps->steps) {
            node = stepInto(node, step);
        }
    }
    return node;
}

// The value the location reaches, to change in place. Only the storage on the way that
// something else shares is copied (copy on write at every level), so snapshots and other
// handles' values keep what they had, and the home changes once per edit.
DictEditNode openForEdit(const DictLocation& where) {
    DictEditNode node = openHome(where);
    if (where.steps) {
        for (const DictStep& step : where.steps->steps) {
            node = stepIntoForEdit(node, step);
        }
    }
    return node;
}

// The edits below cannot fail once the location reaches a value of the right kind, which is
// checked first, so a failed edit leaves the home untouched.
template <class Edit>
bool editDictionary(const DictLocation& where, Edit edit) {
    if (resolve(where).dict == nullptr) {
        return false;
    }
    host::Dictionary* dict = openForEdit(where).dict;
    return dict != nullptr && edit(*dict);
}

template <class Edit>
bool editArray(const DictLocation& where, Edit edit) {
    if (resolve(where).array == nullptr) {
        return false;
    }
    host::DictArray* array = openForEdit(where).array;
    return array != nullptr && edit(*array);
}

// The entry of key in the dictionary the location reaches, as a T.
template <class T>
const T* entryAs(const DictLocation& where, std::string_view key) {
    const host::Dictionary* dict = resolve(where).dict;
    const host::DictValue* entry = dict != nullptr ? dict->find(key) : nullptr;
    return entry != nullptr ? std::get_if<T>(&entry->data) : nullptr;
}

template <class T>
bool getEntry(const DictLocation& where, std::string_view key, T& out) {
    const T* value = entryAs<T>(where, key);
    if (value == nullptr) {
        return false;
    }
    out = *value;
    return true;
}

bool setEntry(const DictLocation& where, std::string_view key, host::DictValue value) {
    return editDictionary(where, [&](host::Dictionary& dict) {
        dict.set(key, std::move(value));
        return true;
    });
}

ai::EntryType entryType(host::ValueType type) {
    switch (type) {
    case host::ValueType::Bool:
        return ai::EntryType::Bool;
    case host::ValueType::Integer:
        return ai::EntryType::Integer;
    case host::ValueType::Real:
        return ai::EntryType::Real;
    case host::ValueType::String:
        return ai::EntryType::String;
    case host::ValueType::Array:
        return ai::EntryType::Array;
    case host::ValueType::Dictionary:
        break;
    }
    return ai::EntryType::Dictionary;
}

} // namespace

namespace detail {

ai::Dictionary DictAccess::documentDictionary(std::uint32_t documentSerial) {
    return ai::Dictionary(DictLocation{Home::Document, documentSerial, nullptr, nullptr});
}

ai::Dictionary DictAccess::artDictionary(ArtHandle art) {
    return ai::Dictionary(DictLocation{Home::Art, art, nullptr, nullptr});
}

} // namespace detail

namespace ai {

// ---------------------------------------------------------------------------------------------
// Dictionary

Dictionary::Dictionary()
    : where(ownValue(host::DictValue{host::Dictionary{}})) {}

Dictionary::Dictionary(detail::DictLocation location)
    : where(std::move(location)) {}

bool Dictionary::isValid() const {
    return resolve(where).dict != nullptr;
}

bool Dictionary::containsKey(std::string_view key) const {
    return typeOf(key).has_value();
}

std::optional<EntryType> Dictionary::typeOf(std::string_view key) const {
    const host::Dictionary* dict = resolve(where).dict;
    const std::optional<host::ValueType> type =
        dict != nullptr ? dict->typeOf(key) : std::optional<host::ValueType>();
    return type ? std::optional<EntryType>(entryType(*type)) : std::nullopt;
}

bool Dictionary::getBool(std::string_view key, bool& value) const {
    return getEntry(where, key, value);
}

bool Dictionary::getInteger(std::string_view key, std::int32_t& value) const {
    const std::int64_t* wide = entryAs<std::int64_t>(where, key);
    if (wide == nullptr || *wide < std::numeric_limits<std::int32_t>::min() ||
        *wide > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    value = static_cast<std::int32_t>(*wide);
    return true;
}

bool Dictionary::getInteger(std::string_view key, std::int64_t& value) const {
    return getEntry(where, key, value);
}

bool Dictionary::getReal(std::string_view key, double& value) const {
    return getEntry(where, key, value);
}

bool Dictionary::getString(std::string_view key, std::string& value) const {
    return getEntry(where, key, value);
}

bool Dictionary::getDictionary(std::string_view key, Dictionary& value) const {
    if (typeOf(key) != EntryType::Dictionary) {
        return false;
    }
    value = Dictionary(deeper(where, DictStep{std::string(key), 0, false}));
    return true;
}

bool Dictionary::getOrCreateDictionary(std::string_view key, Dictionary& value) {
    if (!containsKey(key) && !setEntry(where, key, host::DictValue{host::Dictionary{}})) {
        return false;
    }
    return getDictionary(key, value);
}

bool Dictionary::getArray(std::string_view key, Array& value) const {
    if (typeOf(key) != EntryType::Array) {
        return false;
    }
    value = Array(deeper(where, DictStep{std::string(key), 0, false}));
    return true;
}

bool Dictionary::setBool(std::string_view key, bool value) {
    return editDictionary(where, [&](host::Dictionary& dict) {
        dict.setBool(key, value);
        return true;
    });
}

bool Dictionary::setInteger(std::string_view key, std::int64_t value) {
    return editDictionary(where, [&](host::Dictionary& dict) {
        dict.setInteger(key, value);
        return true;
    });
}

bool Dictionary::setReal(std::string_view key, double value) {
    return editDictionary(where, [&](host::Dictionary& dict) {
        dict.setReal(key, value);
        return true;
    });
}

bool Dictionary::setString(std::string_view key, std::string value) {
    return setEntry(where, key, host::DictValue{std::move(value)});
}

bool Dictionary::setDictionary(std::string_view key, const Dictionary& value) {
    // The content is taken (a cheap shared copy) before this dictionary is opened, so storing a
    // dictionary into itself or its own nesting sees the value as it was.
    const host::Dictionary* content = resolve(value.where).dict;
    return content != nullptr && setEntry(where, key, host::DictValue{*content});
}

bool Dictionary::setArray(std::string_view key, const Array& value) {
    const host::DictArray* content = resolve(value.where).array;
    return content != nullptr && setEntry(where, key, host::DictValue{*content});
}

static_assert(std::is_same_v<decltype(ScalarEntry::value), host::Scalar>,
              "the kit's scalars go to the host as they are");

bool Dictionary::setEntriesIn(std::string_view key, std::span<const ScalarEntry> entries) {
    const host::Dictionary* dict = resolve(where).dict;
    const std::optional<host::ValueType> held =
        dict != nullptr ? dict->typeOf(key) : std::optional<host::ValueType>();
    if (dict == nullptr || (held && *held != host::ValueType::Dictionary)) {
        return false;
    }
    host::Dictionary* outer = openForEdit(where).dict;
    if (outer == nullptr) {
        return false;
    }
    if (!held) {
        outer->setDictionary(key, host::Dictionary{});
    }
    // Checked above: the key holds a dictionary now.
    auto& nested = std::get<host::Dictionary>(outer->findForEdit(key)->data);
    // The kit's entries carry the host's scalar type, so they go to the host as they are.
    nested.setScalarsOf(entries);
    return true;
}

bool Dictionary::removeKey(std::string_view key) {
    // A missing key leaves the dictionary, and the document holding it, untouched.
    if (!containsKey(key)) {
        return false;
    }
    return editDictionary(where, [key](host::Dictionary& dict) {
        dict.removeKey(key);
        return true;
    });
}

// ---------------------------------------------------------------------------------------------
// Array

Array::Array()
    : where(ownValue(host::DictValue{host::DictArray{}})) {}

Array::Array(detail::DictLocation location)
    : where(std::move(location)) {}

std::size_t Array::size() const {
    const host::DictArray* array = resolve(where).array;
    return array != nullptr ? array->size() : 0;
}

std::optional<EntryType> Array::elementType(std::size_t index) const {
    const host::DictArray* array = resolve(where).array;
    const std::optional<host::ValueType> type =
        array != nullptr ? array->typeAt(index) : std::optional<host::ValueType>();
    return type ? std::optional<EntryType>(entryType(*type)) : std::nullopt;
}

bool Array::elementAsDictionary(std::size_t index, Dictionary& value) const {
    if (elementType(index) != EntryType::Dictionary) {
        return false;
    }
    value = Dictionary(deeper(where, DictStep{{}, index, true}));
    return true;
}

bool Array::elementAsInteger(std::size_t index, std::int64_t& value) const {
    const host::DictArray* array = resolve(where).array;
    const auto found = array != nullptr ? array->getInteger(index) : std::nullopt;
    if (found) {
        value = *found;
    }
    return found.has_value();
}

bool Array::elementAsReal(std::size_t index, double& value) const {
    const host::DictArray* array = resolve(where).array;
    const auto found = array != nullptr ? array->getReal(index) : std::nullopt;
    if (found) {
        value = *found;
    }
    return found.has_value();
}

bool Array::elementAsString(std::size_t index, std::string& value) const {
    const host::DictArray* array = resolve(where).array;
    auto found = array != nullptr ? array->getString(index) : std::nullopt;
    if (found) {
        value = std::move(*found);
    }
    return found.has_value();
}

bool Array::clear() {
    return editArray(where, [](host::DictArray& array) {
        array.clear();
        return true;
    });
}

bool Array::appendInteger(std::int64_t value) {
    return editArray(where, [value](host::DictArray& array) {
        array.appendInteger(value);
        return true;
    });
}

bool Array::appendReal(double value) {
    return editArray(where, [value](host::DictArray& array) {
        array.appendReal(value);
        return true;
    });
}

bool Array::appendString(std::string value) {
    return editArray(where, [&value](host::DictArray& array) {
        array.appendString(std::move(value));
        return true;
    });
}

bool Array::appendDictionary(const Dictionary& value) {
    const host::Dictionary* content = resolve(value.where).dict;
    if (content == nullptr) {
        return false;
    }
    host::DictValue stored{*content};
    return editArray(where, [&stored](host::DictArray& array) {
        array.append(std::move(stored));
        return true;
    });
}

} // namespace ai
} // namespace hdi::core
