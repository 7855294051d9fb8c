/*
 * Keeps the host's Actions: plug-ins build parameter type lists and value blocks through the new
 * calls, register events from those lists and record steps with filled blocks. Lists and blocks
 * live in owning vectors here, and the set and add calls first check that the pointer they get is
 * one of them. registerEvent and recordEvent copy what they are given, so a list or block may be
 * deleted right after use. Unloading a plug-in drops its events and frees every list and block.
 */
#include "host/action_manager.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace host {

// Takes the bytes from most significant down, so 0x41424344 gives "ABCD"; each byte becomes a char
// as it stands, a zero byte included.
std::string fourCharText(sdk::FourCharCode code) {
    std::string text(4, ' ');
    for (std::size_t i = 0; i < 4; ++i) {
        text[i] = static_cast<char>((code >> (8 * (3 - i))) & 0xFFu);
    }
    return text;
}

// A linear search keeps one entry per key; a replaced value keeps the key's first position and may
// change its type.
void ActionValues::set(sdk::FourCharCode key, ActionValue value) {
    for (Entry& e : all) {
        if (e.key == key) {
            e.value = std::move(value);
            return;
        }
    }
    all.push_back({key, std::move(value)});
}

// The pointer is into the vector, so a later set that adds a new key may move it.
const ActionValue* ActionValues::find(sdk::FourCharCode key) const noexcept {
    for (const Entry& e : all) {
        if (e.key == key) {
            return &e.value;
        }
    }
    return nullptr;
}

// Returns the type of the first parameter with this key.
std::optional<sdk::FourCharCode> ActionEventRecord::typeOf(sdk::FourCharCode key) const noexcept {
    for (const ActionParameterType& p : parameters) {
        if (p.key == key) {
            return p.type;
        }
    }
    return std::nullopt;
}

namespace {

// Only these four types match the alternatives an ActionValue can hold.
bool isTypeCode(sdk::FourCharCode type) noexcept {
    return type == sdk::kActionTypeInteger || type == sdk::kActionTypeReal ||
           type == sdk::kActionTypeString || type == sdk::kActionTypeBoolean;
}

// Null for a null block, a missing key or a value of another type: an integer set with setInteger
// is not found by getReal, and nothing is converted.
template <class T>
const T* valueOf(const ActionValues* values, sdk::FourCharCode key) {
    const ActionValue* v = values ? values->find(key) : nullptr;
    return v ? std::get_if<T>(v) : nullptr;
}

} // namespace

ActionParameterTypes* ActionManagerSuiteImpl::newParameterTypes() {
    typeLists.push_back(std::make_unique<ActionParameterTypes>());
    return typeLists.back().get();
}

void ActionManagerSuiteImpl::deleteParameterTypes(ActionParameterTypes* types) {
    // A pointer not held here is ignored.
    std::erase_if(typeLists, [types](const auto& held) { return held.get() == types; });
}

bool ActionManagerSuiteImpl::addParameterType(ActionParameterTypes* types, sdk::FourCharCode key,
                                              std::string_view label, sdk::FourCharCode type,
                                              bool shown) {
    // Writing only through a list made here stops a deleted or unknown pointer being used; a
    // repeated key is still added.
    const bool listed = std::any_of(typeLists.begin(), typeLists.end(),
                                    [types](const auto& held) { return held.get() == types; });
    if (!listed || !isTypeCode(type)) {
        return false;
    }
    types->parameters.push_back({key, std::string(label), type, shown});
    return true;
}

bool ActionManagerSuiteImpl::registerEvent(std::string_view name, std::string_view title,
                                           int version, int flags, const void* /*callback*/,
                                           sdk::PluginRef plugin, const void* /*userData*/,
                                           const ActionParameterTypes* types) {
    // A repeated name is refused, so findEvent's first match is the only one.
    if (name.empty() || plugin == 0 || types == nullptr || findEvent(name) != nullptr) {
        return false;
    }
    // The parameters are copied, so the type list can be deleted once the event is registered.
    known.push_back(
        {std::string(name), std::string(title), version, flags, plugin, types->parameters});
    return true;
}

ActionValues* ActionManagerSuiteImpl::newValues() {
    blocks.push_back(std::make_unique<ActionValues>());
    return blocks.back().get();
}

void ActionManagerSuiteImpl::deleteValues(ActionValues* values) {
    std::erase_if(blocks, [values](const auto& held) { return held.get() == values; });
}

bool ActionManagerSuiteImpl::ownsValues(const ActionValues* values) const noexcept {
    return values != nullptr &&
           std::any_of(blocks.begin(), blocks.end(),
                       [values](const auto& held) { return held.get() == values; });
}

bool ActionManagerSuiteImpl::setInteger(ActionValues* values, sdk::FourCharCode key,
                                        std::int32_t value) {
    // The comma expression turns the void set into true, so the call fails only for a null block
    // or one not made here.
    return ownsValues(values) && (values->set(key, value), true);
}

bool ActionManagerSuiteImpl::setReal(ActionValues* values, sdk::FourCharCode key, double value) {
    return ownsValues(values) && (values->set(key, value), true);
}

bool ActionManagerSuiteImpl::setString(ActionValues* values, sdk::FourCharCode key,
                                       std::string_view value) {
    return ownsValues(values) && (values->set(key, std::string(value)), true);
}

bool ActionManagerSuiteImpl::setBoolean(ActionValues* values, sdk::FourCharCode key, bool value) {
    return ownsValues(values) && (values->set(key, value), true);
}

bool ActionManagerSuiteImpl::getInteger(const ActionValues* values, sdk::FourCharCode key,
                                        std::int32_t& value) const {
    const auto* v = valueOf<std::int32_t>(values, key);
    // On failure the output is left unchanged.
    return v && (value = *v, true);
}

bool ActionManagerSuiteImpl::getReal(const ActionValues* values, sdk::FourCharCode key,
                                     double& value) const {
    const auto* v = valueOf<double>(values, key);
    return v && (value = *v, true);
}

bool ActionManagerSuiteImpl::getStringLength(const ActionValues* values, sdk::FourCharCode key,
                                             std::size_t& length) const {
    const auto* v = valueOf<std::string>(values, key);
    return v && (length = v->size(), true);
}

bool ActionManagerSuiteImpl::getString(const ActionValues* values, sdk::FourCharCode key,
                                       char* buffer, std::size_t bufferSize) const {
    const auto* v = valueOf<std::string>(values, key);
    // A size of zero leaves no room for the terminating null, so it fails.
    if (v == nullptr || buffer == nullptr || bufferSize == 0) {
        return false;
    }
    // Truncates to fit: "hello" into a buffer of 4 copies "hel" plus the null and still returns
    // true; getStringLength plus one gives the size needed.
    const std::size_t n = std::min(v->size(), bufferSize - 1);
    std::memcpy(buffer, v->data(), n);
    buffer[n] = '\0';
    return true;
}

bool ActionManagerSuiteImpl::getBoolean(const ActionValues* values, sdk::FourCharCode key,
                                        bool& value) const {
    const auto* v = valueOf<bool>(values, key);
    return v && (value = *v, true);
}

bool ActionManagerSuiteImpl::recordEvent(std::string_view name, int dialogStatus,
                                         const ActionValues* values) {
    // The step is kept only while recording and for a registered name; its keys are not checked
    // against the event's parameters.
    if (!recording || findEvent(name) == nullptr || values == nullptr) {
        return false;
    }
    recorded.push_back({std::string(name), dialogStatus, *values});
    return true;
}

const ActionEventRecord* ActionManagerSuiteImpl::findEvent(std::string_view name) const noexcept {
    for (const ActionEventRecord& e : known) {
        if (e.name == name) {
            return &e;
        }
    }
    return nullptr;
}

// Lists and blocks are cleared whichever plug-in made them.
void ActionManagerSuiteImpl::removeOwnedBy(sdk::PluginRef owner) {
    std::erase_if(known, [owner](const ActionEventRecord& e) { return e.owner == owner; });
    typeLists.clear();
    blocks.clear();
}

} // namespace host
