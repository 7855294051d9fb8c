#pragma once

#include "host/sdk/action_manager_suite.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {

/// The four-character text of a host code ("mode" for fourCharCode("mode")).
[[nodiscard]] std::string fourCharText(sdk::FourCharCode code);

/// One typed value of an action's value block.
using ActionValue = std::variant<std::int32_t, double, std::string, bool>;

/// A block of action values: one value per key, kept in the order the keys were first set.
class ActionValues {
public:
    struct Entry {
        sdk::FourCharCode key = 0;
        ActionValue value;
        bool operator==(const Entry&) const = default;
    };

    /// Sets the key's value, replacing one of any type.
    void set(sdk::FourCharCode key, ActionValue value);
    [[nodiscard]] const ActionValue* find(sdk::FourCharCode key) const noexcept;
    [[nodiscard]] const std::vector<Entry>& entries() const noexcept { return all; }
    bool operator==(const ActionValues&) const = default;

private:
    std::vector<Entry> all;
};

/// One parameter of a registered event.
struct ActionParameterType {
    sdk::FourCharCode key = 0;
    std::string label;
    sdk::FourCharCode type = 0;
    bool shown = false;
    bool operator==(const ActionParameterType&) const = default;
};

/// The parameter list an event is registered with.
class ActionParameterTypes {
public:
    std::vector<ActionParameterType> parameters;
};

/// An event as registered, with the plug-in that owns it.
struct ActionEventRecord {
    std::string name;
    std::string title;
    int version = 0;
    int flags = 0;
    sdk::PluginRef owner = 0;
    std::vector<ActionParameterType> parameters;

    /// The registered type of a key, or nothing for a key the event does not have.
    [[nodiscard]] std::optional<sdk::FourCharCode> typeOf(sdk::FourCharCode key) const noexcept;
};

/// One recorded step of the action being recorded.
struct RecordedAction {
    std::string event;
    int dialogStatus = 0;
    ActionValues values;
    bool operator==(const RecordedAction&) const = default;
};

/// The host's Actions: registered events, the recording switch and the steps recorded while it
/// was on, in order. Type lists and value blocks the plug-in makes are owned here until it
/// deletes them, and all go when the plug-in is unloaded.
class ActionManagerSuiteImpl final : public sdk::ActionManagerSuite {
public:
    ActionParameterTypes* newParameterTypes() override;
    void deleteParameterTypes(ActionParameterTypes* types) override;
    bool addParameterType(ActionParameterTypes* types, sdk::FourCharCode key,
                          std::string_view label, sdk::FourCharCode type, bool shown) override;
    bool registerEvent(std::string_view name, std::string_view title, int version, int flags,
                       const void* callback, sdk::PluginRef plugin, const void* userData,
                       const ActionParameterTypes* types) override;

    bool isRecording() const override { return recording; }

    ActionValues* newValues() override;
    void deleteValues(ActionValues* values) override;
    bool setInteger(ActionValues* values, sdk::FourCharCode key, std::int32_t value) override;
    bool setReal(ActionValues* values, sdk::FourCharCode key, double value) override;
    bool setString(ActionValues* values, sdk::FourCharCode key, std::string_view value) override;
    bool setBoolean(ActionValues* values, sdk::FourCharCode key, bool value) override;
    bool getInteger(const ActionValues* values, sdk::FourCharCode key,
                    std::int32_t& value) const override;
    bool getReal(const ActionValues* values, sdk::FourCharCode key, double& value) const override;
    bool getStringLength(const ActionValues* values, sdk::FourCharCode key,
                         std::size_t& length) const override;
    bool getString(const ActionValues* values, sdk::FourCharCode key, char* buffer,
                   std::size_t bufferSize) const override;
    bool getBoolean(const ActionValues* values, sdk::FourCharCode key, bool& value) const override;
    bool recordEvent(std::string_view name, int dialogStatus, const ActionValues* values) override;

    /// The registered event of that name, or null.
    [[nodiscard]] const ActionEventRecord* findEvent(std::string_view name) const noexcept;
    [[nodiscard]] const std::vector<ActionEventRecord>& events() const noexcept { return known; }
    /// Forgets the events of a plug-in that goes away, and the lists and blocks it left.
    void removeOwnedBy(sdk::PluginRef owner);

    bool recording = false;
    std::vector<RecordedAction> recorded;

private:
    [[nodiscard]] bool ownsValues(const ActionValues* values) const noexcept;

    std::vector<ActionEventRecord> known;
    std::vector<std::unique_ptr<ActionParameterTypes>> typeLists;
    std::vector<std::unique_ptr<ActionValues>> blocks;
};

} // namespace host
