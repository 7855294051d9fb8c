#pragma once

#include "host/sdk/plugin_message.h"
#include "host/sdk/suite.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace host {
class ActionParameterTypes;
class ActionValues;
} // namespace host

namespace host::sdk {

/// A four-character host code, first character in the high byte ("mode", "long", "strn").
using FourCharCode = std::uint32_t;

[[nodiscard]] constexpr FourCharCode fourCharCode(std::string_view text) noexcept {
    FourCharCode code = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        code = (code << 8) | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0x20u);
    }
    return code;
}

/// Parameter type codes of a registered event.
inline constexpr FourCharCode kActionTypeInteger = fourCharCode("long");
inline constexpr FourCharCode kActionTypeReal = fourCharCode("real");
inline constexpr FourCharCode kActionTypeString = fourCharCode("strn");
inline constexpr FourCharCode kActionTypeBoolean = fourCharCode("bool");

/// "AI Action Manager Suite": the plug-in registers its events with their parameter types,
/// records an event with a block of values while the host is recording, and reads the block
/// the host hands back when it plays the event ("Do Action", message 10). A getter answers
/// false, leaving its output alone, when the block holds no value of that key and type.
class ActionManagerSuite : public Suite {
public:
    static constexpr std::string_view kName = "AI Action Manager Suite";
    static constexpr int kVersion = 5;

    [[nodiscard]] virtual ActionParameterTypes* newParameterTypes() = 0;
    virtual void deleteParameterTypes(ActionParameterTypes* types) = 0;
    virtual bool addParameterType(ActionParameterTypes* types, FourCharCode key,
                                  std::string_view label, FourCharCode type, bool shown) = 0;
    /// Registers an event by name; false when the name is taken or the arguments are bad.
    virtual bool registerEvent(std::string_view name, std::string_view title, int version,
                               int flags, const void* callback, PluginRef plugin,
                               const void* userData, const ActionParameterTypes* types) = 0;

    [[nodiscard]] virtual bool isRecording() const = 0;

    [[nodiscard]] virtual ActionValues* newValues() = 0;
    virtual void deleteValues(ActionValues* values) = 0;
    virtual bool setInteger(ActionValues* values, FourCharCode key, std::int32_t value) = 0;
    virtual bool setReal(ActionValues* values, FourCharCode key, double value) = 0;
    virtual bool setString(ActionValues* values, FourCharCode key, std::string_view value) = 0;
    virtual bool setBoolean(ActionValues* values, FourCharCode key, bool value) = 0;
    virtual bool getInteger(const ActionValues* values, FourCharCode key,
                            std::int32_t& value) const = 0;
    virtual bool getReal(const ActionValues* values, FourCharCode key, double& value) const = 0;
    /// The length in bytes of a string value, without a terminator.
    virtual bool getStringLength(const ActionValues* values, FourCharCode key,
                                 std::size_t& length) const = 0;
    /// Copies a string value into buffer, cut to bufferSize - 1 bytes and terminated.
    virtual bool getString(const ActionValues* values, FourCharCode key, char* buffer,
                           std::size_t bufferSize) const = 0;
    virtual bool getBoolean(const ActionValues* values, FourCharCode key, bool& value) const = 0;

    /// Records an event of this plug-in with a copy of the values, while recording; the dialog
    /// status says whether its playback may show the event's dialog.
    virtual bool recordEvent(std::string_view name, int dialogStatus,
                             const ActionValues* values) = 0;

protected:
    ActionManagerSuite() = default;
};

} // namespace host::sdk
