#pragma once

#include <cstddef>
#include <cstdint>

namespace host::sdk {

/// Messages between loaded plug-ins. A partner plug-in is a module with the usual entry point
/// that the host loads beside the plug-in; the host asks it its name once, then passes it the
/// messages other plug-ins send it by that name.

/// Asked once after loading: the partner sets name (static text) in a PartnerDescription.
inline constexpr const char* kCallerPluginRegistry = "Plugin Registry";
inline constexpr const char* kSelectorDescribe = "Describe";
struct PartnerDescription {
    const char* name = nullptr;
};

/// A message of another plug-in: the entry point gets the sender's caller and selector and
/// this record. The block (allocated by the host, starting with the host's header) is filled
/// in place; result is the receiver's own result; the entry point's answer is the send error.
struct InterPluginMessage {
    std::uint8_t* block = nullptr;
    std::size_t size = 0;
    std::int32_t result = 0;
};

/// The host's standard header at the start of every message block.
inline constexpr std::size_t kMessageHeaderSize = 40;
/// Bytes 16 to 23 belong to the sender (its plug-in reference) and are kept by the host.
inline constexpr std::size_t kSenderReferenceOffset = 16;

/// Send errors of the host itself (an entry point answers its own non-zero codes).
inline constexpr int kNoSuchPlugin = -1;
inline constexpr int kBadMessageBlock = -2;

} // namespace host::sdk
