#include "host/name_index.h"

#include <algorithm>

namespace host {

void NameIndex::add(std::string_view name, ArtId id) {
    if ((taken + 1) * 4 > slots.size() * 3) {
        grow();
    }
    const std::uint64_t hash = hashOf(name);
    const std::size_t mask = slots.size() - 1;
    std::size_t i = hash & mask;
    std::size_t place = slots.size();
    for (; slots[i].id != 0; i = (i + 1) & mask) {
        if (slots[i].id == kDropped) {
            if (place == slots.size()) {
                place = i; // the first free slot on the way
            }
        } else if (slots[i].hash == hash && slots[i].id == id) {
            return; // already there
        }
    }
    if (place == slots.size()) {
        place = i;
        ++taken;
    }
    slots[place] = Slot{hash, id};
}

// Room for twice the ids held (at least 16 slots), without the dropped ones: a quarter of the
// table or more stays for adds before the next rebuild, however many were dropped.
void NameIndex::grow() {
    std::vector<Slot> old = std::move(slots);
    const std::size_t held = static_cast<std::size_t>(std::count_if(
        old.begin(), old.end(), [](const Slot& s) { return s.id != 0 && s.id != kDropped; }));
    std::size_t size = 16;
    while (size < (held + 1) * 2) {
        size *= 2;
    }
    slots.assign(size, Slot{});
    taken = 0;
    const std::size_t mask = size - 1;
    for (const Slot& s : old) {
        if (s.id == 0 || s.id == kDropped) {
            continue;
        }
        std::size_t i = s.hash & mask;
        while (slots[i].id != 0) {
            i = (i + 1) & mask;
        }
        slots[i] = s;
        ++taken;
    }
}

} // namespace host
