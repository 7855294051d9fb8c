#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

/// A key-down monitor of the plug-in: the kit's registration id and key code.
struct KeyMonitor {
    std::uint32_t id = 0;
    std::int32_t keyCode = 0;
    bool operator==(const KeyMonitor&) const = default;
};

/// The plug-in's annotator as the host knows it.
struct AnnotatorRecord {
    std::string name;
    bool active = false;
    bool operator==(const AnnotatorRecord&) const = default;
};

/// What the plug-in has registered with the host for its events, in registration order. The
/// kit keeps it current; the host reads it to deliver key presses and to report.
struct PluginRegistrations {
    std::vector<std::int32_t> notifiers;
    std::vector<std::int32_t> messages;
    std::optional<AnnotatorRecord> annotator;
    std::vector<KeyMonitor> keyMonitors;
    /// Titles of the panel buttons whose clicks reach the plug-in.
    std::vector<std::string> buttons;

    [[nodiscard]] bool monitorsKey(std::int64_t keyCode) const noexcept {
        for (const KeyMonitor& m : keyMonitors) {
            if (m.keyCode == keyCode) {
                return true;
            }
        }
        return false;
    }
};

} // namespace host
