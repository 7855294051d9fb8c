// Arbitrary bytes as a preferences file: the store must open it without harm, never hand out a
// number that is not finite, and read back exactly what it wrote.

#include "tests/fuzz/fuzz_support.h"

#include "kit/preferences.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using hdi::core::PreferenceBool;
using hdi::core::PreferenceNumber;
using hdi::core::Preferences;
using hdi::core::PreferenceString;

struct Items {
    PreferenceBool flags[2];
    PreferenceNumber numbers[3];
    PreferenceString texts[2];
    bool bound[7] = {};
};

const char* const kBoolKeys[2] = {"autoVCheck", "a"};
const char* const kNumberKeys[3] = {"vCheckFreq", "stepDist", "SaveCount"};
const char* const kTextKeys[2] = {"projectionMenuData", "b"};

void registerAll(Preferences& store, Items& items) {
    items.bound[0] = store.getOrCreateBool(kBoolKeys[0], true, items.flags[0]);
    items.bound[1] = store.getOrCreateBool(kBoolKeys[1], false, items.flags[1]);
    items.bound[2] = store.getOrCreateNumber(kNumberKeys[0], 30, items.numbers[0]);
    items.bound[3] = store.getOrCreateNumber(kNumberKeys[1], 0.1, items.numbers[1]);
    items.bound[4] = store.getOrCreateNumber(kNumberKeys[2], -2.5, items.numbers[2]);
    items.bound[5] = store.getOrCreateString(kTextKeys[0], "", items.texts[0]);
    items.bound[6] = store.getOrCreateString(kTextKeys[1], "x\ty", items.texts[1]);
}

void requireFinite(const Items& items) {
    for (const auto& number : items.numbers) {
        if (!std::isfinite(number.floatValue())) {
            std::abort();
        }
        (void)number.intValue();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const kyn::fuzz::RunFolder folder;
    const std::string& dir = folder.path();
    const std::string input = dir + "/input";
    const std::string first = dir + "\\first";
    const std::string second = dir + "/second";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    Preferences a;
    if (!Preferences::open(input, a)) {
        std::abort();
    }
    Items itemsA;
    registerAll(a, itemsA);
    requireFinite(itemsA);

    // Values taken from the input, numbers that are not finite among them.
    if (size >= sizeof(double)) {
        double value = 0.0;
        std::memcpy(&value, data, sizeof value);
        itemsA.numbers[1].setFloatValue(value);
        itemsA.flags[1].setBoolValue((data[0] & 1) != 0);
        itemsA.texts[1].setStringValue(
            std::string(reinterpret_cast<const char*>(data) + size / 2, size - size / 2));
    }
    if (!a.save(first)) {
        std::abort();
    }

    Preferences b;
    if (!Preferences::open(first, b) || b.fileWasUnreadable()) {
        std::abort();
    }
    Items itemsB;
    registerAll(b, itemsB);
    requireFinite(itemsB);
    // Every key keeps its kind through a save, but for SaveCount, which the save makes a number.
    for (int i = 0; i < 7; ++i) {
        if (i != 4 && itemsA.bound[i] != itemsB.bound[i]) {
            std::abort();
        }
    }
    for (int i = 0; i < 2; ++i) {
        if (itemsA.bound[i] && itemsA.flags[i].boolValue() != itemsB.flags[i].boolValue()) {
            std::abort();
        }
        if (itemsA.bound[5 + i] && itemsA.texts[i].stringValue() != itemsB.texts[i].stringValue()) {
            std::abort();
        }
    }
    for (int i = 0; i < 3; ++i) {
        // Fifteen decimals: what was written is within half a unit of the last decimal (or
        // within the double's own precision above that), and a number that is not finite
        // becomes 0. SaveCount, registered here too, rose by one with the save.
        if (!itemsA.bound[2 + i] || i == 2) {
            continue;
        }
        const double before = itemsA.numbers[i].floatValue();
        const double after = itemsB.numbers[i].floatValue();
        const double expected = std::isfinite(before) ? before : 0.0;
        if (std::fabs(after - expected) > 5e-16 + std::fabs(expected) * 4e-16) {
            std::abort();
        }
    }

    // Once written, values stay exactly as they are through every later save.
    if (!b.save(second)) {
        std::abort();
    }
    Preferences c;
    if (!Preferences::open(second, c) || c.fileWasUnreadable()) {
        std::abort();
    }
    Items itemsC;
    registerAll(c, itemsC);
    for (int i = 0; i < 2; ++i) {
        if (itemsB.flags[i].boolValue() != itemsC.flags[i].boolValue() ||
            itemsB.texts[i].stringValue() != itemsC.texts[i].stringValue()) {
            std::abort();
        }
    }
    for (int i = 0; i < 2; ++i) {
        if (itemsB.numbers[i].floatValue() != itemsC.numbers[i].floatValue()) {
            std::abort();
        }
    }
    return 0;
}
