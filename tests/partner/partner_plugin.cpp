// A stand-in for the partner plug-in that shares its view and drawing scale: it answers the
// version, scale and view messages with blocks filled the way the partner fills them. Tests
// set its answers with the message "KYN_TEST_CONFIGURE", whose block carries, after the
// header, a NUL-terminated text of KEY=VALUE pairs separated by ';':
//   version=A.B.C      the version it reports (11.1.6)
//   export=0           it cannot export its settings
//   fail=SELECTOR      sending SELECTOR fails (send error 5)
//   refuse=SELECTOR    SELECTOR answers the result 7
//   empty=SELECTOR     SELECTOR answers with its "returned" flag 0
//   viewName= viewRotation= viewTilt= scaleName= scaleFactor=   the values it sends
//   unterminated=1     its name fields fill their whole space with no NUL
// Each configuration starts from the defaults.

#include "host/sdk/partner_message.h"
#include "host/sdk/plugin_message.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

std::map<std::string, std::string> settings;

std::string setting(const std::string& key, const std::string& fallback) {
    auto found = settings.find(key);
    return found != settings.end() ? found->second : fallback;
}

double number(const std::string& key, double fallback) {
    auto found = settings.find(key);
    return found != settings.end() ? std::strtod(found->second.c_str(), nullptr) : fallback;
}

void configure(const char* text, std::size_t size) {
    settings.clear();
    const std::string all(text, strnlen(text, size));
    std::size_t at = 0;
    while (at < all.size()) {
        std::size_t end = all.find(';', at);
        if (end == std::string::npos) {
            end = all.size();
        }
        const std::string pair = all.substr(at, end - at);
        const std::size_t equals = pair.find('=');
        if (equals != std::string::npos) {
            settings[pair.substr(0, equals)] = pair.substr(equals + 1);
        }
        at = end + 1;
    }
}

void putDouble(std::uint8_t* block, std::size_t offset, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (std::size_t i = 0; i < 8; ++i) {
        block[offset + i] = static_cast<std::uint8_t>(bits >> (8U * i));
    }
}

void putShort(std::uint8_t* block, std::size_t offset, int value) {
    const auto bits = static_cast<std::uint16_t>(value);
    block[offset] = static_cast<std::uint8_t>(bits & 0xFFU);
    block[offset + 1] = static_cast<std::uint8_t>(bits >> 8U);
}

// A text in its space: NUL-terminated, or filling the space when told to leave the NUL out.
void putText(std::uint8_t* block, std::size_t offset, std::size_t space, const std::string& text) {
    if (setting("unterminated", "0") == "1") {
        std::memset(block + offset, 'A', space);
        return;
    }
    const std::size_t length = std::min(text.size(), space - 1);
    std::memcpy(block + offset, text.data(), length);
    block[offset + length] = 0;
}

int versionPart(int index) {
    const std::string version = setting("version", "11.1.6");
    int parts[3] = {0, 0, 0};
    std::sscanf(version.c_str(), "%d.%d.%d", &parts[0], &parts[1], &parts[2]);
    return parts[index];
}

int answer(const std::string& selector, host::sdk::InterPluginMessage& message) {
    if (setting("fail", "") == selector) {
        return 5;
    }
    if (setting("refuse", "") == selector) {
        message.result = 7;
        return 0;
    }
    const bool returned = setting("empty", "") != selector;
    std::uint8_t* b = message.block;
    if (selector == "PUB_MSG_GET_VERSION" && message.size >= 48) {
        b[40] = setting("export", "1") == "1" ? 1 : 0;
        putShort(b, 42, versionPart(0));
        putShort(b, 44, versionPart(1));
        putShort(b, 46, versionPart(2));
    } else if (selector == "PUB_MSG_GET_CURR_SCALE" && message.size >= 1240) {
        b[48] = returned ? 1 : 0;
        putText(b, 49, 1031, setting("scaleName", "1/4\" = 1'"));
        putDouble(b, 1080, number("scaleFactor", 48.0));
        putDouble(b, 1088, 0.25);
        putText(b, 1096, 64, "in");
        b[1160] = '=';
        putDouble(b, 1168, 1.0);
        putText(b, 1176, 64, "ft");
    } else if (selector == "PUB_MSG_GET_CURR_KYN_VIEW" && message.size >= 1136) {
        b[40] = returned ? 1 : 0;
        putText(b, 41, 1031, setting("viewName", "Dimetric"));
        putDouble(b, 1072, number("viewRotation", 45.0));
        putDouble(b, 1080, number("viewTilt", 35.26439));
        putDouble(b, 1088, 30.0);
        putDouble(b, 1096, -30.0);
        b[1104] = 1;
        putDouble(b, 1112, 0.5);
        putDouble(b, 1120, 0.75);
        putDouble(b, 1128, 1.0);
    } else if (selector == "KYN_TEST_CONFIGURE" && message.size > 40) {
        configure(reinterpret_cast<const char*>(b + 40), message.size - 40);
    } else {
        message.result = 1;
    }
    return 0;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int
PluginMain(const char* caller, const char* selector, void* message) {
    if (std::strcmp(caller, host::sdk::kCallerPluginRegistry) == 0 &&
        std::strcmp(selector, host::sdk::kSelectorDescribe) == 0) {
        static_cast<host::sdk::PartnerDescription*>(message)->name = "Hot Door CADtools";
        return host::sdk::kNoError;
    }
    if (message == nullptr) {
        return host::sdk::kError;
    }
    return answer(selector, *static_cast<host::sdk::InterPluginMessage*>(message));
}
