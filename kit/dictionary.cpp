#include "kit/dictionary.h"

#include "host/application.h"
#include "host/dictionary.h"
#include "host/document.h"
#include "kit/dictionary_p.h"
#include "kit/host_values_p.h"
#include "kit/kit_p.h"

#include <limits>
#include <span>
#include <utility>
#include <variant>
#include <vector>

namespace hdi::core {

namespace detail {

// Where a handle's outermost value lives.
class DictRoot {
public:
    DictRoot() = default;
    DictRoot(const DictRoot&) = delete;
    DictRoot& operator=(const DictRoot&) = delete;
    virtual ~DictRoot() = default;

    [[nodiscard]] virtual std::optional<host::DictValue> load() const = 0;
    virtual bool store(host::DictValue value) = 0;
    /// The value to edit: a copy of where it lives, or, for a value of its own, the value itself
    /// moved out (handed back with store, or with giveBack when the edit fails).
    [[nodiscard]] virtual std::optional<host::DictValue> take() { return load(); }
    virtual void giveBack(host::DictValue) {}
};

// One step from a value into a nested one: a key of a dictionary or a position in an array.
struct DictStep {
    std::string key;
    std::size_t index = 0;
    bool isIndex = false;
};

struct DictLocation {
    std::shared_ptr<DictRoot> root;
    std::vector<DictStep> path;
};

} // namespace detail

namespace {

using detail::DictLocation;
using detail::DictRoot;
using detail::DictStep;

// A value of its own, made to be stored somewhere later.
class ValueRoot final : public DictRoot {
public:
    explicit ValueRoot(host::DictValue initial)
        : value(std::move(initial)) {}
    [[nodiscard]] std::optional<host::DictValue> load() const override { return value; }
    bool store(host::DictValue next) override {
        value = std::move(next);
        return true;
    }
    // Moving the value out leaves it the only owner of its storage, so an edit changes it in
    // place instead of copying it.
    [[nodiscard]] std::optional<host::DictValue> take() override { return std::move(value); }
    void giveBack(host::DictValue previous) override { value = std::move(previous); }

private:
    host::DictValue value;
};

// A document's own dictionary, found by the document's serial while it is open.
class DocumentRoot final : public DictRoot {
public:
    explicit DocumentRoot(std::uint32_t documentSerial)
        : serial(documentSerial) {}
    [[nodiscard]] std::optional<host::DictValue> load() const override {
        const host::Document* doc = document();
        if (doc == nullptr) {
            return std::nullopt;
        }
        return host::DictValue{doc->dictionary()};
    }
    bool store(host::DictValue next) override {
        host::Document* doc = document();
        auto* dict = std::get_if<host::Dictionary>(&next.data);
        if (doc == nullptr || dict == nullptr) {
            return false;
        }
        doc->setDictionary(std::move(*dict));
        return true;
    }

private:
    [[nodiscard]] host::Document* document() const {
        host::Application* app = internal::hostApp();
        host::OpenDocument* entry = app != nullptr ? app->documentBySerial(serial) : nullptr;
        return entry != nullptr ? entry->document.get() : nullptr;
    }

    std::uint32_t serial;
};

// An art's dictionary, found by the art's raw handle while the art exists.
class ArtRoot final : public DictRoot {
public:
    explicit ArtRoot(ArtHandle artHandle)
        : raw(artHandle) {}
    [[nodiscard]] std::optional<host::DictValue> load() const override {
        const std::optional<internal::ResolvedArt> r = internal::resolveArt(raw);
        std::optional<host::Dictionary> dict =
            r ? r->doc().artDictionary(r->art) : std::optional<host::Dictionary>();
        if (!dict) {
            return std::nullopt;
        }
        return host::DictValue{std::move(*dict)};
    }
    bool store(host::DictValue next) override {
        const std::optional<internal::ResolvedArt> r = internal::resolveArt(raw);
        auto* dict = std::get_if<host::Dictionary>(&next.data);
        return r && dict != nullptr && r->doc().setArtDictionary(r->art, std::move(*dict));
    }

private:
    ArtHandle raw;
};

std::shared_ptr<const DictLocation> ownValue(host::DictValue value) {
    return std::make_shared<const DictLocation>(
        DictLocation{std::make_shared<ValueRoot>(std::move(value)), {}});
}

std::shared_ptr<const DictLocation> deeper(const DictLocation& where, DictStep step) {
    DictLocation next{where.root, where.path};
    next.path.push_back(std::move(step));
    return std::make_shared<const DictLocation>(std::move(next));
}

const host::DictValue* stepInto(const host::DictValue& node, const DictStep& step) {
    if (step.isIndex) {
        const auto* array = std::get_if<host::DictArray>(&node.data);
        return array != nullptr ? array->at(step.index) : nullptr;
    }
    const auto* dict = std::get_if<host::Dictionary>(&node.data);
    return dict != nullptr ? dict->find(step.key) : nullptr;
}

// The value the location reaches now.
std::optional<host::DictValue> resolve(const DictLocation& where) {
    std::optional<host::DictValue> value = where.root->load();
    for (const DictStep& step : where.path) {
        if (!value) {
            break;
        }
        const host::DictValue* next = stepInto(*value, step);
        if (next == nullptr) {
            return std::nullopt;
        }
        host::DictValue copy = *next;
        value = std::move(copy);
    }
    return value;
}

// Applies edit to the value at the end of steps inside node, then puts every value on the way
// back into its parent. Values are shared and immutable, so each level is replaced, not
// changed in place.
template <class Edit>
bool editAt(host::DictValue& node, std::span<const DictStep> steps, Edit& edit) {
    if (steps.empty()) {
        return edit(node);
    }
    const DictStep& step = steps.front();
    const host::DictValue* child = stepInto(node, step);
    if (child == nullptr) {
        return false;
    }
    host::DictValue changed = *child;
    if (!editAt(changed, steps.subspan(1), edit)) {
        return false;
    }
    if (step.isIndex) {
        auto& array = std::get<host::DictArray>(node.data);
        host::DictArray rebuilt;
        for (std::size_t i = 0; i < array.size(); ++i) {
            rebuilt.append(i == step.index ? changed : *array.at(i));
        }
        array = std::move(rebuilt);
    } else {
        std::get<host::Dictionary>(node.data).set(step.key, std::move(changed));
    }
    return true;
}

template <class Edit>
bool editValue(const DictLocation& where, Edit edit) {
    std::optional<host::DictValue> root = where.root->take();
    if (!root) {
        return false;
    }
    if (!editAt(*root, where.path, edit)) {
        where.root->giveBack(std::move(*root));
        return false;
    }
    return where.root->store(std::move(*root));
}

template <class Edit>
bool editDictionary(const DictLocation& where, Edit edit) {
    return editValue(where, [&edit](host::DictValue& node) {
        auto* dict = std::get_if<host::Dictionary>(&node.data);
        return dict != nullptr && edit(*dict);
    });
}

template <class Edit>
bool editArray(const DictLocation& where, Edit edit) {
    return editValue(where, [&edit](host::DictValue& node) {
        auto* array = std::get_if<host::DictArray>(&node.data);
        return array != nullptr && edit(*array);
    });
}

// The entry of key in the dictionary the location reaches, as a T.
template <class T>
std::optional<T> entryAs(const DictLocation& where, std::string_view key) {
    const std::optional<host::DictValue> value = resolve(where);
    const auto* dict = value ? std::get_if<host::Dictionary>(&value->data) : nullptr;
    const host::DictValue* entry = dict != nullptr ? dict->find(key) : nullptr;
    const T* typed = entry != nullptr ? std::get_if<T>(&entry->data) : nullptr;
    if (typed == nullptr) {
        return std::nullopt;
    }
    return *typed;
}

template <class T>
bool getEntry(const DictLocation& where, std::string_view key, T& out) {
    std::optional<T> value = entryAs<T>(where, key);
    if (!value) {
        return false;
    }
    out = std::move(*value);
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
    return ai::Dictionary(std::make_shared<const DictLocation>(
        DictLocation{std::make_shared<DocumentRoot>(documentSerial), {}}));
}

ai::Dictionary DictAccess::artDictionary(ArtHandle art) {
    return ai::Dictionary(
        std::make_shared<const DictLocation>(DictLocation{std::make_shared<ArtRoot>(art), {}}));
}

} // namespace detail

namespace ai {

// ---------------------------------------------------------------------------------------------
// Dictionary

Dictionary::Dictionary()
    : where(ownValue(host::DictValue{host::Dictionary{}})) {}

Dictionary::Dictionary(std::shared_ptr<const detail::DictLocation> location)
    : where(std::move(location)) {}

Dictionary Dictionary::copy() const {
    std::optional<host::DictValue> value = resolve(*where);
    if (!value || !std::holds_alternative<host::Dictionary>(value->data)) {
        return Dictionary();
    }
    return Dictionary(ownValue(std::move(*value)));
}

bool Dictionary::isValid() const {
    const std::optional<host::DictValue> value = resolve(*where);
    return value && std::holds_alternative<host::Dictionary>(value->data);
}

bool Dictionary::containsKey(std::string_view key) const {
    return typeOf(key).has_value();
}

std::optional<EntryType> Dictionary::typeOf(std::string_view key) const {
    const std::optional<host::DictValue> value = resolve(*where);
    const auto* dict = value ? std::get_if<host::Dictionary>(&value->data) : nullptr;
    const std::optional<host::ValueType> type =
        dict != nullptr ? dict->typeOf(key) : std::optional<host::ValueType>();
    return type ? std::optional<EntryType>(entryType(*type)) : std::nullopt;
}

bool Dictionary::getBool(std::string_view key, bool& value) const {
    return getEntry(*where, key, value);
}

bool Dictionary::getInteger(std::string_view key, std::int32_t& value) const {
    const std::optional<std::int64_t> wide = entryAs<std::int64_t>(*where, key);
    if (!wide || *wide < std::numeric_limits<std::int32_t>::min() ||
        *wide > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    value = static_cast<std::int32_t>(*wide);
    return true;
}

bool Dictionary::getInteger(std::string_view key, std::int64_t& value) const {
    return getEntry(*where, key, value);
}

bool Dictionary::getReal(std::string_view key, double& value) const {
    return getEntry(*where, key, value);
}

bool Dictionary::getString(std::string_view key, std::string& value) const {
    return getEntry(*where, key, value);
}

bool Dictionary::getDictionary(std::string_view key, Dictionary& value) const {
    if (typeOf(key) != EntryType::Dictionary) {
        return false;
    }
    value = Dictionary(deeper(*where, DictStep{std::string(key), 0, false}));
    return true;
}

bool Dictionary::getOrCreateDictionary(std::string_view key, Dictionary& value) {
    if (!containsKey(key) && !setEntry(*where, key, host::DictValue{host::Dictionary{}})) {
        return false;
    }
    return getDictionary(key, value);
}

bool Dictionary::getArray(std::string_view key, Array& value) const {
    if (typeOf(key) != EntryType::Array) {
        return false;
    }
    value = Array(deeper(*where, DictStep{std::string(key), 0, false}));
    return true;
}

bool Dictionary::setBool(std::string_view key, bool value) {
    return setEntry(*where, key, host::DictValue{value});
}

bool Dictionary::setInteger(std::string_view key, std::int64_t value) {
    return setEntry(*where, key, host::DictValue{value});
}

bool Dictionary::setReal(std::string_view key, double value) {
    return setEntry(*where, key, host::DictValue{value});
}

bool Dictionary::setString(std::string_view key, std::string value) {
    return setEntry(*where, key, host::DictValue{std::move(value)});
}

bool Dictionary::setDictionary(std::string_view key, const Dictionary& value) {
    std::optional<host::DictValue> content = resolve(*value.where);
    if (!content || !std::holds_alternative<host::Dictionary>(content->data)) {
        return false;
    }
    return setEntry(*where, key, std::move(*content));
}

bool Dictionary::setArray(std::string_view key, const Array& value) {
    std::optional<host::DictValue> content = resolve(*value.where);
    if (!content || !std::holds_alternative<host::DictArray>(content->data)) {
        return false;
    }
    return setEntry(*where, key, std::move(*content));
}

bool Dictionary::removeKey(std::string_view key) {
    // A missing key leaves the dictionary, and the document holding it, untouched.
    if (!containsKey(key)) {
        return false;
    }
    return editDictionary(*where, [key](host::Dictionary& dict) {
        dict.removeKey(key);
        return true;
    });
}

// ---------------------------------------------------------------------------------------------
// Array

Array::Array()
    : where(ownValue(host::DictValue{host::DictArray{}})) {}

Array::Array(std::shared_ptr<const detail::DictLocation> location)
    : where(std::move(location)) {}

bool Array::isValid() const {
    const std::optional<host::DictValue> value = resolve(*where);
    return value && std::holds_alternative<host::DictArray>(value->data);
}

std::size_t Array::size() const {
    const std::optional<host::DictValue> value = resolve(*where);
    const auto* array = value ? std::get_if<host::DictArray>(&value->data) : nullptr;
    return array != nullptr ? array->size() : 0;
}

std::optional<EntryType> Array::elementType(std::size_t index) const {
    const std::optional<host::DictValue> value = resolve(*where);
    const auto* array = value ? std::get_if<host::DictArray>(&value->data) : nullptr;
    const std::optional<host::ValueType> type =
        array != nullptr ? array->typeAt(index) : std::optional<host::ValueType>();
    return type ? std::optional<EntryType>(entryType(*type)) : std::nullopt;
}

bool Array::elementAsDictionary(std::size_t index, Dictionary& value) const {
    if (elementType(index) != EntryType::Dictionary) {
        return false;
    }
    value = Dictionary(deeper(*where, DictStep{{}, index, true}));
    return true;
}

bool Array::clear() {
    return editArray(*where, [](host::DictArray& array) {
        array.clear();
        return true;
    });
}

bool Array::appendInteger(std::int64_t value) {
    return editArray(*where, [value](host::DictArray& array) {
        array.appendInteger(value);
        return true;
    });
}

bool Array::appendReal(double value) {
    return editArray(*where, [value](host::DictArray& array) {
        array.appendReal(value);
        return true;
    });
}

bool Array::appendString(std::string value) {
    return editArray(*where, [&value](host::DictArray& array) {
        array.appendString(std::move(value));
        return true;
    });
}

bool Array::appendDictionary(const Dictionary& value) {
    std::optional<host::DictValue> content = resolve(*value.where);
    if (!content || !std::holds_alternative<host::Dictionary>(content->data)) {
        return false;
    }
    return editArray(*where, [&content](host::DictArray& array) {
        array.append(std::move(*content));
        return true;
    });
}

} // namespace ai
} // namespace hdi::core
