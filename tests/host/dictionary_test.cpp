/*
 * Exercises host::Dictionary and host::DictArray. Typed reads give an empty result when the key is
 * missing or holds another type. A set keeps each key's position even when the type changes, and a
 * removal closes the gap. Copies stay unchanged at every depth while the original grows or has its
 * nested values replaced, and equality compares the entries.
 */
#include "host/dictionary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using host::DictArray;
using host::Dictionary;
using host::ValueType;

TEST(Dictionary, TypedReadsFailOnMissingKeysAndOtherTypes) {
    Dictionary d;
    d.setBool("flag", true);
    // 2^40 does not fit in 32 bits, so the value must be held whole as a 64-bit integer.
    d.setInteger("objOrientation", std::int64_t{1} << 40);
    d.setReal("scale", 0.5);
    d.setString("name", "Kyn \xc3\xa9");

    EXPECT_EQ(d.getBool("flag"), true);
    EXPECT_EQ(d.getInteger("objOrientation"), std::int64_t{1} << 40);
    EXPECT_EQ(d.getReal("scale"), 0.5);
    EXPECT_EQ(d.getString("name"), "Kyn \xc3\xa9");

    EXPECT_FALSE(d.getBool("missing"));
    EXPECT_FALSE(d.getReal("objOrientation")); // an integer is not a real
    EXPECT_FALSE(d.getInteger("scale"));
    EXPECT_FALSE(d.getString("flag"));
    EXPECT_FALSE(d.getDictionary("name"));
    EXPECT_FALSE(d.getArray("name"));
    EXPECT_EQ(d.size(), 4u); // failed reads change nothing
}

TEST(Dictionary, SetReplacesInPlaceAndRemoveIsSilent) {
    Dictionary d;
    d.setInteger("a", 1);
    d.setInteger("b", 2);
    d.setString("a", "one"); // another type replaces the entry, keeping its position
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d.entryAt(0)->key, "a");
    EXPECT_EQ(d.typeOf("a"), ValueType::String);

    // Removing an absent key is no error and leaves the size at 2.
    d.removeKey("missing");
    EXPECT_EQ(d.size(), 2u);
    d.removeKey("a");
    EXPECT_FALSE(d.contains("a"));
    // Removal shifts later entries down: "b" moves from index 1 to index 0.
    EXPECT_EQ(d.entryAt(0)->key, "b");
}

TEST(Dictionary, KeysOfOneLengthAndLastCharacterStayApart) {
    // Pairs differing only before their last character, at lengths on either side of the
    // word-sized comparisons.
    const struct {
        const char* a;
        const char* b;
    } cases[] = {{"ax", "bx"},
                 {"abcz", "abdz"},
                 {"qvTilx", "qvTurx"},
                 {"qvXaxis", "qvYaxis"},
                 {"abcdefgz", "abcdefhz"},
                 {"qvXscaler", "qvYscaler"},
                 {"Xbcdefghijklmnoz", "abcdefghijklmnoz"},
                 {"abcdefghXjklmnopz", "abcdefghijklmnopz"}};
    // Each pair goes into a fresh dictionary. A lookup that confused the two keys would leave one
    // entry or read back the wrong value.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a);
        Dictionary d;
        d.setInteger(c.a, 1);
        d.setInteger(c.b, 2);
        EXPECT_EQ(d.size(), 2u);
        EXPECT_EQ(d.getInteger(c.a), 1);
        EXPECT_EQ(d.getInteger(c.b), 2);
    }
}

TEST(Dictionary, GrowingAndRemovingLeaveCopiesAsTheyWere) {
    Dictionary d;
    for (int i = 0; i < 3; ++i) {
        d.setInteger("k" + std::to_string(i), i);
    }
    // The snapshot is taken at 3 entries, before the original gets 17 more, one removal and one
    // overwrite.
    const Dictionary snapshot = d;
    for (int i = 3; i < 20; ++i) { // past the first storage and several regrowths
        d.setInteger("k" + std::to_string(i), i);
    }
    d.removeKey("k1");
    d.setInteger("k0", 100);

    ASSERT_EQ(snapshot.size(), 3u);
    EXPECT_EQ(snapshot.getInteger("k0"), 0);
    EXPECT_EQ(snapshot.getInteger("k1"), 1);
    // 20 keys less the removed k1 leave 19. k0 was overwritten in place, so it stays at index 0
    // and k2 moves to index 1.
    ASSERT_EQ(d.size(), 19u);
    EXPECT_FALSE(d.contains("k1"));
    EXPECT_EQ(d.entryAt(1)->key, "k2"); // later entries keep their order
    EXPECT_EQ(d.getInteger("k19"), 19);

    // The same entries compare equal however their storage grew.
    Dictionary rebuilt;
    for (std::size_t i = 0; i < d.size(); ++i) {
        // Rebuilding by set in the stored order must give an equal dictionary.
        rebuilt.set(d.entryAt(i)->key, d.entryAt(i)->value);
    }
    EXPECT_EQ(rebuilt, d);
    rebuilt.clear();
    EXPECT_TRUE(rebuilt.empty());
    EXPECT_NE(rebuilt, d);
}

TEST(Dictionary, SetScalarsFindsKeysInAnyOrder) {
    Dictionary d;
    d.setReal("qvTilt", 1.0);
    d.setString("qvTurn", "text");
    const host::ScalarEntry first[] = {{"qvTilt", 2.0}, {"qvTurn", true}, {"qvSpin", 3.0}};
    const Dictionary before = d;
    // The first call replaces qvTilt's real, turns qvTurn from a string into a bool, and appends
    // the missing qvSpin at the end.
    d.setScalars(first);
    EXPECT_EQ(before.getReal("qvTilt"), 1.0); // a copy keeps its values
    EXPECT_FALSE(before.contains("qvSpin"));
    // Out of stored order, and a value of another type replacing the one held.
    const host::ScalarEntry second[] = {{"qvSpin", std::int64_t{4}}, {"qvTilt", 5.0}};
    d.setScalars(second);
    // Keys already present keep their slots whatever order the entries are passed in, so qvSpin
    // stays last, now holding an integer.
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d.entryAt(2)->key, "qvSpin");
    EXPECT_EQ(d.getReal("qvTilt"), 5.0);
    EXPECT_EQ(d.getBool("qvTurn"), true);
    EXPECT_EQ(d.getInteger("qvSpin"), 4);
}

TEST(Dictionary, CopiesAreIndependentAtEveryDepth) {
    Dictionary inner;
    inner.setReal("x", 1.0);
    DictArray views;
    views.appendDictionary(inner);

    Dictionary original;
    original.setDictionary("qvKynDataDict", inner);
    original.setArray("qvKynViews", views);

    Dictionary copy = original;
    EXPECT_EQ(copy, original);

    // The nested values are taken out, edited and set back on the original alone.
    auto nested = *original.getDictionary("qvKynDataDict");
    nested.setReal("x", 2.0);
    original.setDictionary("qvKynDataDict", nested);
    auto list = *original.getArray("qvKynViews");
    list.appendInteger(7);
    original.setArray("qvKynViews", list);

    EXPECT_EQ(copy.getDictionary("qvKynDataDict")->getReal("x"), 1.0);
    EXPECT_EQ(copy.getArray("qvKynViews")->size(), 1u);
    EXPECT_EQ(original.getArray("qvKynViews")->size(), 2u);
    EXPECT_NE(copy, original);
}

TEST(Dictionary, ArraysHoldTypedElements) {
    DictArray a;
    a.appendInteger(3);
    a.appendReal(2.5);
    a.appendString("s");
    Dictionary d;
    d.setBool("k", false);
    a.appendDictionary(d);

    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a.typeAt(0), ValueType::Integer);
    EXPECT_EQ(a.getInteger(0), 3);
    EXPECT_FALSE(a.getReal(0));
    EXPECT_EQ(a.getReal(1), 2.5);
    EXPECT_EQ(a.getString(2), "s");
    EXPECT_EQ(a.getDictionary(3)->getBool("k"), false);
    // Index 4 is one past the end, so both the type and the value come back empty.
    EXPECT_FALSE(a.typeAt(4));
    EXPECT_FALSE(a.getInteger(4));
    a.clear();
    EXPECT_TRUE(a.empty());
}

} // namespace
