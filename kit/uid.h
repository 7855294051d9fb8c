#pragma once

#include "kit/art_handle.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace hdi::core {

class Art;

/// The identity of one art object in an open document; copied by value. An empty UID names
/// nothing. A UID keeps naming its art across the host's snapshot and restore; it names
/// nothing once the art is disposed of or its document closed.
class UID {
public:
    constexpr UID() noexcept = default;
    constexpr explicit UID(std::uint64_t id) noexcept
        : value(id) {}

    [[nodiscard]] constexpr bool isEmpty() const noexcept { return value == 0; }
    /// True while the UID names art the host knows.
    [[nodiscard]] bool isValid() const;

    /// Names the art; false when the UID names nothing.
    bool setName(std::string_view name) const;
    /// The art's name; empty when it has none or the UID names nothing.
    [[nodiscard]] std::string name() const;
    /// The art the UID names; an empty Art when none.
    [[nodiscard]] Art art() const;

    constexpr bool operator==(const UID&) const noexcept = default;

private:
    std::uint64_t value = 0;
};

} // namespace hdi::core
