/*
 * Tests the JSON preferences store. Preferences::open reads a file into memory; each getOrCreate
 * call binds a typed item to a key under the Prefs object, taking the stored value when it is of
 * the item's kind and otherwise the default. save writes every member back sorted by key,
 * tab-indented with CR LF line ends, and adds one to SaveCount. A missing file counts as a first
 * run, while an unreadable one opens empty, records a path:line error and is left as it is until
 * the next save replaces it. The tests also pin number formatting and rounding, string escapes,
 * members the store does not know, items across reloads and after their store is gone, and how
 * save treats temporary names, symlinks and failures.
 */
#include "tests/support/temp_folder.h"

#include "kit/paths.h"
#include "kit/preferences.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

namespace {

using hdi::core::PreferenceBool;
using hdi::core::PreferenceNumber;
using hdi::core::Preferences;
using hdi::core::PreferenceString;
using kyn::test::readFile;
using kyn::test::writeFile;

// A string with every character the writer must treat with care.
const std::string kAwkward = "say \"hi\" C:\\dir\tx\ny\xC2\xB0";

// The file a first save of the keys registered by registerAll() writes.
const std::string kGolden = "{\r\n"
                            "\t\"Prefs\":\r\n"
                            "\t{\r\n"
                            "\t\t\"SaveCount\":1,\r\n"
                            "\t\t\"__vn\":0,\r\n"
                            "\t\t\"__vs\":\"\",\r\n"
                            "\t\t\"autoVCheck\":true,\r\n"
                            "\t\t\"big\":123456789.125,\r\n"
                            "\t\t\"copyArt\":false,\r\n"
                            "\t\t\"lightTurn\":-30,\r\n"
                            "\t\t\"stepDist\":0.1,\r\n"
                            "\t\t\"text\":\"say \\\"hi\\\" C:\\\\dir\tx\ny\xC2\xB0\",\r\n"
                            "\t\t\"tiny\":0,\r\n"
                            "\t\t\"vCheckDue\":\"2023-08-25\",\r\n"
                            "\t\t\"vCheckFreq\":30\r\n"
                            "\t}\r\n"
                            "}";

// One item of each kind for registerAll; the numbers cover a negative whole value, a very small
// value, a large one with a fraction, and 0.1, which has no exact binary form.
struct Items {
    PreferenceBool autoVCheck;
    PreferenceBool copyArt;
    PreferenceNumber vCheckFreq;
    PreferenceNumber stepDist;
    PreferenceNumber lightTurn;
    PreferenceNumber tiny;
    PreferenceNumber big;
    PreferenceString vCheckDue;
    PreferenceString text;
};

// Registers every item with the golden defaults, or with other values when `others` is set.
void registerAll(Preferences& store, Items& items, bool others) {
    // The defaults swap when others is set, so a second registration shows whether each value came
    // from the file or from the default.
    EXPECT_TRUE(store.getOrCreateString("vCheckDue", others ? "" : "2023-08-25", items.vCheckDue));
    // Whole numbers are written with no decimal point, as 30 and -30 show in the golden file.
    EXPECT_TRUE(store.getOrCreateNumber("vCheckFreq", others ? 7 : 30, items.vCheckFreq));
    EXPECT_TRUE(store.getOrCreateBool("autoVCheck", !others, items.autoVCheck));
    EXPECT_TRUE(store.getOrCreateBool("copyArt", others, items.copyArt));
    EXPECT_TRUE(store.getOrCreateNumber("stepDist", others ? 1.0 : 0.1, items.stepDist));
    EXPECT_TRUE(store.getOrCreateNumber("lightTurn", others ? 1.0 : -30.0, items.lightTurn));
    // Held in memory as given, but the golden file shows it written as 0, so reading it back gives
    // 0.
    EXPECT_TRUE(store.getOrCreateNumber("tiny", others ? 1.0 : 1e-20, items.tiny));
    EXPECT_TRUE(store.getOrCreateNumber("big", others ? 1.0 : 123456789.125, items.big));
    // kAwkward holds quotes, a backslash, a tab, a newline and a multibyte character; the golden
    // file shows that only the quotes and the backslash are escaped and the rest is written raw.
    EXPECT_TRUE(store.getOrCreateString("text", others ? "" : kAwkward, items.text));
}

class PreferencesTest : public ::testing::Test {
protected:
    kyn::test::TempFolder temp;
    // Built from the fixture's temporary folder, so temp must be declared before it.
    std::string path = temp / "Preferences";
};

TEST_F(PreferencesTest, WritesTheGoldenFileAndReadsItBack) {
    {
        Preferences store;
        // open returns true for a missing file, and the store starts empty.
        ASSERT_TRUE(Preferences::open(path, store));
        EXPECT_FALSE(store.fileWasUnreadable()) << "a missing file is a first run";
        Items items;
        registerAll(store, items, false);
        ASSERT_TRUE(store.save(path));
        // Keys come out sorted, and SaveCount, __vn and __vs appear although registerAll never
        // registered them, so save adds them itself.
        EXPECT_EQ(readFile(path), kGolden);
        // A successful save leaves no temporary file behind.
        EXPECT_FALSE(hdi::core::pathExists(path + ".tmp"));
    }

    Preferences store;
    ASSERT_TRUE(Preferences::open(path, store));
    EXPECT_FALSE(store.fileWasUnreadable());
    EXPECT_EQ(store.readError(), "");
    Items items;
    // Registering with the other defaults shows every value below was read from the file.
    registerAll(store, items, true);
    EXPECT_EQ(items.vCheckDue.stringValue(), "2023-08-25");
    EXPECT_EQ(items.vCheckFreq.intValue(), 30);
    EXPECT_TRUE(items.autoVCheck.boolValue());
    EXPECT_FALSE(items.copyArt.boolValue());
    // 0.1 is written in its short form and reads back as exactly the same double.
    EXPECT_EQ(items.stepDist.floatValue(), 0.1);
    EXPECT_EQ(items.lightTurn.floatValue(), -30.0);
    EXPECT_EQ(items.tiny.floatValue(), 0.0) << "fifteen decimals hold nothing of 1e-20";
    EXPECT_EQ(items.big.floatValue(), 123456789.125);
    EXPECT_EQ(items.text.stringValue(), kAwkward);

    // Each save counts; nothing else changes.
    ASSERT_TRUE(store.save(path));
    std::string second = kGolden;
    // 13 is the length of "SaveCount":1 with its quotes, so only that member's text changes
    // between the first and the second save.
    second.replace(second.find("\"SaveCount\":1"), 13, "\"SaveCount\":2");
    EXPECT_EQ(readFile(path), second);
    ASSERT_TRUE(store.save(path));
    // A third save counts on from 2 to 3.
    EXPECT_NE(readFile(path).find("\"SaveCount\":3,"), std::string::npos);
}

TEST_F(PreferencesTest, KeepsStoredValuesAddsMissingKeysAndKeepsUnknownMembers) {
    // Standard JSON as another program might write it, with a key the store does not know.
    ASSERT_TRUE(writeFile(path, "{\"Other\": [1, {\"b\": null, \"a\": []}, {}],\n"
                                " \"Prefs\": {\"zeta\": \"kept\", \"useHelpText\": false,\n"
                                "   \"scaleUnits\": \"m\\u00b0\\n\\t\\\"\\/\", \"SaveCount\": 41,\n"
                                "   \"vCheckFreq\": 45.9}}\n"));
    // Keys registered below but not in the file, such as useRefPts and snapDist, take their
    // defaults; the others keep the file's values.
    Preferences store;
    ASSERT_TRUE(Preferences::open(path, store));
    ASSERT_FALSE(store.fileWasUnreadable()) << store.readError();
    PreferenceBool useHelpText;
    PreferenceBool useRefPts;
    PreferenceString scaleUnits;
    PreferenceNumber vCheckFreq;
    PreferenceNumber snapDist;
    EXPECT_TRUE(store.getOrCreateBool("useHelpText", true, useHelpText));
    EXPECT_TRUE(store.getOrCreateBool("useRefPts", true, useRefPts));
    EXPECT_TRUE(store.getOrCreateString("scaleUnits", "", scaleUnits));
    EXPECT_TRUE(store.getOrCreateNumber("vCheckFreq", 30, vCheckFreq));
    EXPECT_TRUE(store.getOrCreateNumber("snapDist", 3.0, snapDist));
    EXPECT_FALSE(useHelpText.boolValue());
    EXPECT_TRUE(useRefPts.boolValue());
    EXPECT_EQ(scaleUnits.stringValue(), "m\xC2\xB0\n\t\"/");
    // intValue rounds 45.9 to 46, while the stored double is kept as it is and saved unrounded
    // below.
    EXPECT_EQ(vCheckFreq.intValue(), 46);
    EXPECT_EQ(snapDist.floatValue(), 3.0);

    ASSERT_TRUE(store.save(path));
    // Other and zeta are members the store does not know; they are kept and rewritten in the
    // store's layout, nested keys sorted (a before b) and an empty line before each object in an
    // array. SaveCount goes from 41 to 42. With fifteen decimals the double nearest 45.9 prints as
    // 45.899999999999999, because it lies just below 45.9, while 0.1 prints as 0.100000000000000
    // and loses its trailing zeros.
    EXPECT_EQ(readFile(path), "{\r\n"
                              "\t\"Other\":\r\n"
                              "\t[\r\n"
                              "\t\t1,\r\n"
                              "\t\t\r\n"
                              "\t\t{\r\n"
                              "\t\t\t\"a\":\r\n"
                              "\t\t\t[\r\n"
                              "\t\t\t],\r\n"
                              "\t\t\t\"b\":null\r\n"
                              "\t\t},\r\n"
                              "\t\t\r\n"
                              "\t\t{\r\n"
                              "\t\t}\r\n"
                              "\t],\r\n"
                              "\t\"Prefs\":\r\n"
                              "\t{\r\n"
                              "\t\t\"SaveCount\":42,\r\n"
                              "\t\t\"__vn\":0,\r\n"
                              "\t\t\"__vs\":\"\",\r\n"
                              "\t\t\"scaleUnits\":\"m\xC2\xB0\n\t\\\"/\",\r\n"
                              "\t\t\"snapDist\":3,\r\n"
                              "\t\t\"useHelpText\":false,\r\n"
                              "\t\t\"useRefPts\":true,\r\n"
                              "\t\t\"vCheckFreq\":45.899999999999999,\r\n"
                              "\t\t\"zeta\":\"kept\"\r\n"
                              "\t}\r\n"
                              "}");
}

TEST_F(PreferencesTest, UnreadableFilesOpenEmptyAndSaySo) {
    struct Row {
        const char* name;
        std::string content;
        const char* errorStart; // after "<path>:"
    };
    // Each row's expected error follows the path and a colon as a prefix; the number before the
    // next colon is the line the reader stopped on. The last row opens 300 arrays against the
    // 200-level limit, and 1e400 overflows a double, so it is an error, unlike the tiny values
    // read later as zero.
    const Row rows[] = {
        {"not JSON", "Kynetra preferences\r\n", "1: expected a value, got 'K'"},
        {"cut off halfway", kGolden.substr(0, kGolden.size() / 2),
         "10: expected '\"' closing the string, got end of file"},
        {"empty", "", "1: expected a value, got end of file"},
        {"trailing text", "{\"Prefs\":{}} x", "1: expected end of file, got 'x'"},
        {"top level not an object", "[1, 2]", "1: expected an object"},
        {"no Prefs", "{\"prefs\":{}}", "1: expected \"Prefs\" to be an object"},
        {"Prefs not an object", "{\"Prefs\":\"x\"}", "1: expected \"Prefs\" to be an object"},
        {"number too large", "{\"Prefs\":{\r\n\"a\":1e400}}", "2: expected a number within"},
        {"NaN", "{\"Prefs\":{\"a\":NaN}}", "1: expected a value, got 'N'"},
        {"leading zero", "{\"Prefs\":{\"a\":012}}", "1: expected a number"},
        {"deep nesting", std::string(300, '['), "1: expected at most 200 levels"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(writeFile(path, row.content));
        Preferences store;
        PreferenceNumber item;
        EXPECT_TRUE(Preferences::open(path, store));
        EXPECT_TRUE(store.fileWasUnreadable());
        // rfind starting at position 0 returns 0 only when readError begins with the prefix, so
        // this is a starts-with check.
        EXPECT_EQ(store.readError().rfind(path + ":" + row.errorStart, 0), 0u) << store.readError();
        // An unreadable file opens as an empty store, so the item takes its default of 5.
        EXPECT_TRUE(store.getOrCreateNumber("a", 5, item));
        EXPECT_EQ(item.intValue(), 5);
        // The file is untouched until the owner saves; then it is replaced by a sound one.
        EXPECT_EQ(readFile(path), row.content);
        // Saving replaces the bad content with a well-formed file, which a fresh store then reads
        // without an error.
        ASSERT_TRUE(store.save(path));
        Preferences again;
        ASSERT_TRUE(Preferences::open(path, again));
        EXPECT_FALSE(again.fileWasUnreadable()) << again.readError();
    }
}

TEST_F(PreferencesTest, AFolderInPlaceOfTheFileIsUnreadable) {
    // A folder at the file's path opens as unreadable, and save cannot replace it with a file.
    ASSERT_TRUE(hdi::core::createDirectory(path));
    Preferences store;
    EXPECT_TRUE(Preferences::open(path, store));
    EXPECT_TRUE(store.fileWasUnreadable());
    EXPECT_FALSE(store.save(path));
}

TEST_F(PreferencesTest, TinyNumbersReadAsZero) {
    // 1e-400 and the still smaller negative value lie below the smallest double and read as zero
    // rather than failing; 2.5E+2 checks an upper-case exponent with a plus sign.
    ASSERT_TRUE(writeFile(path, "{\"Prefs\":{\"a\":1e-400,\"b\":-0.0000000000000000000001e-400,"
                                "\"c\":2.5E+2}}"));
    Preferences store;
    ASSERT_TRUE(Preferences::open(path, store));
    ASSERT_FALSE(store.fileWasUnreadable()) << store.readError();
    PreferenceNumber a;
    PreferenceNumber b;
    PreferenceNumber c;
    store.getOrCreateNumber("a", 1.0, a);
    store.getOrCreateNumber("b", 1.0, b);
    store.getOrCreateNumber("c", 1.0, c);
    EXPECT_EQ(a.floatValue(), 0.0);
    EXPECT_EQ(b.floatValue(), 0.0);
    EXPECT_EQ(c.floatValue(), 250.0);
}

TEST(PreferenceNumberTest, IntValueRoundsHalvesAwayFromZero) {
    struct Row {
        double value;
        std::int32_t expected;
    };
    // 0.49999999999999994 is the largest double below 0.5; adding 0.5 and flooring would give 1
    // through rounding, so the expected 0 rules out that shortcut. Values beyond the int32 range
    // clamp to its limits, and NaN gives 0.
    const Row rows[] = {
        {45.5, 46},
        {-0.5, -1},
        {4.7, 5},
        {45.9, 46},
        {45.4999, 45},
        {-45.5, -46},
        {2.5, 3},
        {0.49999999999999994, 0},
        {-0.4, 0},
        {1e20, std::numeric_limits<std::int32_t>::max()},
        {-1e20, std::numeric_limits<std::int32_t>::min()},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    Preferences store;
    PreferenceNumber item;
    // A single item is reused, and each row sets its value in memory and reads it back through
    // intValue.
    store.getOrCreateNumber("n", 0, item);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        item.setFloatValue(row.value);
        EXPECT_EQ(item.intValue(), row.expected);
    }
}

TEST_F(PreferencesTest, LoneBackslashesReadLiterally) {
    // Files that escape only quotes hold lone backslashes: one before anything but a known escape
    // is the character itself.
    ASSERT_TRUE(writeFile(path, "{\"Prefs\":{\"dir\":\"C:\\Kynetra\\data\\ \\x \\uZZ \\\"q\\\"\","
                                "\"tab\":\"a\tb\\u00B0\\ud83d\\ude00\\ud800\"}}"));
    Preferences store;
    ASSERT_TRUE(Preferences::open(path, store));
    ASSERT_FALSE(store.fileWasUnreadable()) << store.readError();
    PreferenceString dir;
    PreferenceString tab;
    store.getOrCreateString("dir", "", dir);
    store.getOrCreateString("tab", "", tab);
    // A backslash before K, d, a space, x, or u with no hex digits stays with its letter, while
    // each escaped quote becomes a quote.
    const std::string expectedDir = "C:\\Kynetra\\data\\ \\x \\uZZ \"q\"";
    const std::string expectedTab = "a\tb\xC2\xB0\xF0\x9F\x98\x80\\ud800";
    EXPECT_EQ(dir.stringValue(), expectedDir);
    EXPECT_EQ(tab.stringValue(), expectedTab);

    // Written with escaped backslashes, they come back the same, a final backslash too.
    dir.setStringValue(expectedDir + "\\");
    // A trailing backslash left single would escape the closing quote, so the writer must double
    // every backslash, this one included.
    ASSERT_TRUE(store.save(path));
    // Each backslash of the read value is written doubled.
    EXPECT_NE(readFile(path).find("\"C:\\\\Kynetra\\\\data\\\\ "), std::string::npos);
    Preferences again;
    ASSERT_TRUE(Preferences::open(path, again));
    ASSERT_FALSE(again.fileWasUnreadable()) << again.readError();
    // Binding the same items to a second store makes them read that store's values.
    again.getOrCreateString("dir", "", dir);
    again.getOrCreateString("tab", "", tab);
    EXPECT_EQ(dir.stringValue(), expectedDir + "\\");
    EXPECT_EQ(tab.stringValue(), expectedTab);
}

TEST_F(PreferencesTest, AMemberOfAnotherKindCountsAsMissing) {
    // Each member has the wrong JSON kind for its item (a string for a bool, a bool for a number,
    // a number for a string), so every item takes its default.
    ASSERT_TRUE(writeFile(path, "{\"Prefs\":{\"autoVCheck\":\"yes\",\"vCheckFreq\":true,"
                                "\"vCheckDue\":20230825,\"copyArt\":\"no\"}}"));
    Preferences store;
    ASSERT_TRUE(Preferences::open(path, store));
    PreferenceBool autoVCheck;
    PreferenceNumber vCheckFreq;
    PreferenceString vCheckDue;
    PreferenceBool copyArt;
    EXPECT_TRUE(store.getOrCreateBool("autoVCheck", true, autoVCheck));
    EXPECT_TRUE(store.getOrCreateNumber("vCheckFreq", 30, vCheckFreq));
    EXPECT_TRUE(store.getOrCreateString("vCheckDue", "2023-08-25", vCheckDue));
    EXPECT_TRUE(store.getOrCreateBool("copyArt", false, copyArt));
    EXPECT_TRUE(autoVCheck.boolValue());
    EXPECT_EQ(vCheckFreq.intValue(), 30);
    EXPECT_EQ(vCheckDue.stringValue(), "2023-08-25");
    EXPECT_FALSE(copyArt.boolValue());

    // The user's change is saved, in the right kind.
    copyArt.setBoolValue(true);
    vCheckFreq.setIntValue(12);
    // The mistyped members are rewritten with values of the item's kind, including the two left at
    // their defaults.
    ASSERT_TRUE(store.save(path));
    const std::string saved = readFile(path);
    EXPECT_NE(saved.find("\"autoVCheck\":true"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"copyArt\":true"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"vCheckDue\":\"2023-08-25\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"vCheckFreq\":12"), std::string::npos) << saved;
}

TEST_F(PreferencesTest, MembersInAnyOrderAreReadIntoKeyOrderWithTheLastOfARepeatedKey) {
    // b appears twice and the later value 2 wins; save then writes the members sorted as a, b, c.
    ASSERT_TRUE(writeFile(path, "{\"Prefs\":{\"c\":3,\"b\":1,\"a\":1,\"b\":2}}"));
    Preferences store;
    ASSERT_TRUE(Preferences::open(path, store));
    ASSERT_FALSE(store.fileWasUnreadable()) << store.readError();
    PreferenceNumber b;
    store.getOrCreateNumber("b", 0, b);
    EXPECT_EQ(b.intValue(), 2);
    ASSERT_TRUE(store.save(path));
    EXPECT_NE(readFile(path).find("\t\t\"a\":1,\r\n\t\t\"b\":2,\r\n\t\t\"c\":3\r\n"),
              std::string::npos)
        << readFile(path);
}

TEST_F(PreferencesTest, SettersChangeMemoryOnlyUntilSaved) {
    Preferences store;
    ASSERT_TRUE(Preferences::open(path, store));
    PreferenceNumber item;
    store.getOrCreateNumber("lightTilt", 20.0, item);
    ASSERT_TRUE(store.save(path));
    const std::string before = readFile(path);
    // Setting changes memory only, so the file stays byte-for-byte as the first save left it.
    item.setFloatValue(12.25);
    EXPECT_EQ(item.floatValue(), 12.25);
    EXPECT_EQ(readFile(path), before);
    ASSERT_TRUE(store.save(path));
    // 12.25 is exact in binary and prints with no trailing zeros; as the last member it has no
    // comma after it.
    EXPECT_NE(readFile(path).find("\"lightTilt\":12.25\r\n"), std::string::npos);
}

TEST_F(PreferencesTest, ItemsOutliveReloadsAndTheirStore) {
    ASSERT_TRUE(writeFile(path, "{\"Prefs\":{\"a\":1,\"b\":\"one\"}}"));
    auto store = std::make_unique<Preferences>();
    ASSERT_TRUE(Preferences::open(path, *store));
    PreferenceNumber a;
    PreferenceString b;
    store->getOrCreateNumber("a", 0, a);
    store->getOrCreateString("b", "", b);

    // A reload keeps the items bound by key: they read the new file.
    ASSERT_TRUE(writeFile(path, "{\"Prefs\":{\"a\":2,\"b\":\"two\"}}"));
    // reload rereads the file into the same store, and items bound by key follow it to the new
    // values.
    ASSERT_TRUE(store->reload(path));
    EXPECT_EQ(a.intValue(), 2);
    EXPECT_EQ(b.stringValue(), "two");
    a.setIntValue(3);
    ASSERT_TRUE(store->save(path));
    EXPECT_NE(readFile(path).find("\"a\":3,"), std::string::npos);

    // A file without the keys leaves the items their own values until they are registered again.
    ASSERT_TRUE(writeFile(path, "{\"Prefs\":{}}"));
    // With the keys gone, each item shows its own value: a the 3 set on it, b the "one" it held
    // when registered, not the "two" from the previous reload.
    ASSERT_TRUE(store->reload(path));
    EXPECT_EQ(a.intValue(), 3);
    EXPECT_EQ(b.stringValue(), "one");
    // Registering again adds the key back with default 9, which the item then reads.
    store->getOrCreateNumber("a", 9, a);
    EXPECT_EQ(a.intValue(), 9);

    // Destroying the store leaves the items usable, holding their last values.
    store.reset();
    EXPECT_EQ(a.intValue(), 9);
    a.setIntValue(4);
    EXPECT_EQ(a.intValue(), 4);

    // An item never registered starts false and still keeps what is set on it.
    PreferenceBool never;
    EXPECT_FALSE(never.boolValue());
    never.setBoolValue(true);
    EXPECT_TRUE(never.boolValue());
}

TEST_F(PreferencesTest, NonFiniteNumbersAreWrittenAsZero) {
    Preferences store;
    PreferenceNumber nan;
    PreferenceNumber inf;
    PreferenceNumber negInf;
    store.getOrCreateNumber("nan", 0.0, nan);
    store.getOrCreateNumber("inf", 0.0, inf);
    store.getOrCreateNumber("negInf", 0.0, negInf);
    nan.setFloatValue(std::numeric_limits<double>::quiet_NaN());
    inf.setFloatValue(std::numeric_limits<double>::infinity());
    negInf.setFloatValue(-std::numeric_limits<double>::infinity());
    // NaN and both infinities are each written as 0, so the file still parses, as the fresh open
    // below confirms.
    ASSERT_TRUE(store.save(path));
    const std::string saved = readFile(path);
    // Keys are sorted inf, nan, negInf, so only negInf ends its line without a comma.
    EXPECT_NE(saved.find("\"inf\":0,"), std::string::npos);
    EXPECT_NE(saved.find("\"nan\":0,"), std::string::npos);
    EXPECT_NE(saved.find("\"negInf\":0\r\n"), std::string::npos);
    Preferences again;
    ASSERT_TRUE(Preferences::open(path, again));
    EXPECT_FALSE(again.fileWasUnreadable()) << again.readError();
}

TEST_F(PreferencesTest, NumbersIgnoreTheUserLocale) {
    // Locales that use a comma as the decimal separator; the first one installed is used.
    const char* const commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
    const char* chosen = nullptr;
    for (const char* name : commaLocales) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    if (chosen == nullptr) {
        // With no such locale installed, the test ends here as skipped.
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    Preferences store;
    PreferenceNumber item;
    store.getOrCreateNumber("stepDist", 0.1, item);
    // The result is kept so the locale is reset to C before any assertion could end the test early
    // and leave the comma locale for later tests.
    const bool saved = store.save(path);
    std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(saved);
    EXPECT_NE(readFile(path).find("\"stepDist\":0.1\r\n"), std::string::npos);
}

TEST_F(PreferencesTest, AFailedSaveLeavesTheOldFile) {
    // A file name one short of the system's limit: the file exists, but no temporary name
    // beside it can be made, so the save fails before it touches the file.
    const std::string longPath = temp / std::string(254, 'p');
    const std::string old = "{\"Prefs\":{\"a\":1}}";
    ASSERT_TRUE(writeFile(longPath, old));
    Preferences store;
    ASSERT_TRUE(Preferences::open(longPath, store));
    PreferenceNumber a;
    store.getOrCreateNumber("a", 0, a);
    a.setIntValue(2);
    // The save fails, and the old content is still on disk byte for byte.
    EXPECT_FALSE(store.save(longPath));
    EXPECT_EQ(readFile(longPath), old);

    // A save into a folder that does not exist fails and makes nothing.
    EXPECT_FALSE(store.save(temp / "missing/Preferences"));
    EXPECT_FALSE(hdi::core::pathExists(temp / "missing"));
}

TEST_F(PreferencesTest, AFileOrLinkAtTheOldTemporaryNameIsLeftAlone) {
    // A leftover file at the old temporary name must be neither read, overwritten nor removed by
    // save.
    ASSERT_TRUE(writeFile(path + ".tmp", "half a save"));
    ASSERT_TRUE(writeFile(temp / "victim", "keep"));
    // A symlink to victim sits at the backup's temporary name, and copyFile to path.bak must not
    // write through it.
    std::filesystem::create_symlink(temp / "victim", path + ".bak.tmp");
    Preferences store;
    ASSERT_TRUE(store.save(path));
    EXPECT_NE(readFile(path).find("\"SaveCount\":1,"), std::string::npos);
    EXPECT_EQ(readFile(path + ".tmp"), "half a save");
    EXPECT_TRUE(hdi::core::copyFile(path, path + ".bak"));
    EXPECT_EQ(readFile(temp / "victim"), "keep");
    // The backup ends up with the saved content while victim keeps its own.
    EXPECT_EQ(readFile(path + ".bak"), readFile(path));
}

TEST_F(PreferencesTest, ASymlinkedFileIsSavedThroughTheLinkKeepingItsMode) {
    std::filesystem::create_directory(temp / "synced");
    ASSERT_TRUE(writeFile(temp / "synced/Preferences", "{\"Prefs\":{}}"));
    std::filesystem::permissions(temp / "synced/Preferences",
                                 std::filesystem::perms::owner_read |
                                     std::filesystem::perms::owner_write);
    // The link target is relative and resolves from the link's own folder to the synced file.
    std::filesystem::create_symlink("synced/Preferences", path);
    Preferences store;
    ASSERT_TRUE(Preferences::open(path, store));
    // Save writes through the link into its target, so the path stays a link.
    ASSERT_TRUE(store.save(path));
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_NE(readFile(temp / "synced/Preferences").find("\"SaveCount\":1"), std::string::npos);
    // status follows the link, so this reads the target's permissions, which must still be owner
    // read and write only.
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(PreferencesTest, PathsMayUseBackslashes) {
    Preferences store;
    // Backslash separators in the save path are converted, so the file lands at the ordinary
    // forward-slash path.
    ASSERT_TRUE(store.save(temp.path() + "\\Preferences"));
    Preferences again;
    ASSERT_TRUE(Preferences::open(temp.path() + "\\Preferences", again));
    EXPECT_FALSE(again.fileWasUnreadable());
    EXPECT_NE(readFile(path).find("\"SaveCount\":1,"), std::string::npos);
    // An empty path makes open return false, unlike a missing file, which opens as a first run.
    EXPECT_FALSE(Preferences::open("", again));
}

} // namespace
