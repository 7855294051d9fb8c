#pragma once

#include <cstdint>

namespace hdi::core {

/// The identity of one art object in a document; 0 is no art. Copied by value.
class UID {
public:
    constexpr UID() noexcept = default;
    constexpr explicit UID(std::uint64_t id) noexcept
        : value(id) {}

    [[nodiscard]] constexpr bool isEmpty() const noexcept { return value == 0; }
    [[nodiscard]] constexpr bool isValid() const noexcept { return value != 0; }
    [[nodiscard]] constexpr std::uint64_t id() const noexcept { return value; }
    constexpr bool operator==(const UID&) const noexcept = default;

private:
    std::uint64_t value = 0;
};

} // namespace hdi::core
