#pragma once

#include "host/art_record.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace host {

/// Art ids by name: a multimap from the hash of a name to the ids added under it, in one flat
/// table of open addressing, so that a look-up reads a line or two of it. It keeps no names:
/// the caller checks each id against the art's record, and the index drops the ids the caller
/// turns down (art that has lost the name or is gone).
class NameIndex {
public:
    void add(std::string_view name, ArtId id);
    /// The ids added under the name that keep(id) accepts, in id order; those it turns down
    /// are dropped.
    template <class Keep>
    [[nodiscard]] std::vector<ArtId> find(std::string_view name, Keep&& keep) {
        std::vector<ArtId> found;
        if (slots.empty()) {
            return found;
        }
        const std::uint64_t hash = hashOf(name);
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = hash & mask; slots[i].id != 0; i = (i + 1) & mask) {
            Slot& s = slots[i];
            if (s.id == kDropped || s.hash != hash) {
                continue;
            }
            if (keep(s.id)) {
                found.push_back(s.id);
            } else {
                s.id = kDropped;
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    struct Slot {
        std::uint64_t hash = 0;
        ArtId id = 0; ///< 0 never held an id; kDropped held one
    };
    static constexpr ArtId kDropped = ~ArtId{0};

    static std::uint64_t hashOf(std::string_view name) noexcept {
        return std::hash<std::string_view>{}(name);
    }
    void grow();

    std::vector<Slot> slots; ///< a power of two in size, at most three quarters taken
    std::size_t taken = 0;   ///< slots holding an id or dropped
};

} // namespace host
