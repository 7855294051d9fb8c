/*
 * Checks the persistent array, which maps any 64-bit index to a value. Copies are independent, so
 * a set in one leaves the other as it was. Indices never set read as a default-constructed value.
 * forEachDifference lists the indices where two arrays differ, and returns false when there are
 * more than the limit.
 */
#include "host/persistent_array.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(PersistentArray, CopiesNeverSeeEachOthersChanges) {
    host::PersistentArray<int> a;
    for (int i = 0; i < 2000; ++i) {
        a.set(static_cast<std::uint64_t>(i), i + 1);
    }
    const host::PersistentArray<int> before = a;
    a.set(5, -1);
    a.set(1999, -2);
    a.set(40000, 9); // grows the trie by a level

    EXPECT_EQ(before.get(5), 6);
    EXPECT_EQ(before.get(1999), 2000);
    EXPECT_EQ(before.get(40000), 0);
    EXPECT_EQ(a.get(5), -1);
    EXPECT_EQ(a.get(1999), -2);
    EXPECT_EQ(a.get(40000), 9);
    EXPECT_EQ(a.get(1000), 1001);
    EXPECT_EQ(a.get(39999), 0); // never set
}

TEST(PersistentArray, HoldsTheWholeIndexRange) {
    host::PersistentArray<int> a;
    a.set(UINT64_MAX, 3);
    a.set(0, 1);
    EXPECT_EQ(a.get(UINT64_MAX), 3);
    EXPECT_EQ(a.get(0), 1);
    EXPECT_EQ(a.get(UINT64_MAX - 1), 0);
    // find gives null for an index that was never set, where get gives 0.
    EXPECT_EQ(a.find(12345), nullptr);
}

} // namespace

namespace {

TEST(PersistentArrayDifferenceTest, ListsChangedIndicesAcrossGrownTries) {
    host::PersistentArray<int> a;
    for (std::uint64_t i = 0; i < 100; ++i) {
        a.set(i, int(i) + 1);
    }
    host::PersistentArray<int> b = a;
    b.set(5, 0);
    b.set(70, 7);
    b.set(5000, 1); // grows b by a level
    std::vector<std::uint64_t> seen;
    // The indices arrive in ascending order, and they include 5000, which only b holds.
    EXPECT_TRUE(b.forEachDifference(a, 10, [&](std::uint64_t i) { seen.push_back(i); }));
    EXPECT_EQ(seen, (std::vector<std::uint64_t>{5, 70, 5000}));
    seen.clear();
    EXPECT_TRUE(a.forEachDifference(b, 10, [&](std::uint64_t i) { seen.push_back(i); }));
    EXPECT_EQ(seen.size(), 3u);
    // Three differences exceed a limit of 2.
    EXPECT_FALSE(b.forEachDifference(a, 2, [](std::uint64_t) {})) << "over the limit";
    // An array compared with itself has no differences, so even a limit of 0 holds and the
    // callback must not run.
    EXPECT_TRUE(a.forEachDifference(a, 0, [](std::uint64_t) { FAIL(); }));
}

} // namespace
