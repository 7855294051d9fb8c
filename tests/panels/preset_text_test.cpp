/*
 * Tests the two preset text parsers. Projection presets are tab-separated "id|name" entries whose
 * id is two finite numbers joined by '/'. Document presets are carriage-return-separated
 * "name\ttag" lines. Both give PresetEntry pairs with the id or tag first and the name second.
 */
#include "panels/preset_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kyn::PresetEntry;

TEST(PresetTextTest, ProjectionPresetsKeepTheirOrderAndSkipWhatCannotBeRead) {
    struct Row {
        const char* name;
        const char* text;
        std::vector<PresetEntry> expected;
    };
    // In "Dimetric\r" the carriage return is dropped, and text after a second bar ("|extra") is
    // ignored. "-30/-30" shows that negative finite numbers pass, while nan, inf, a lone number
    // and the overflowing 1e400 are rejected.
    const Row rows[] = {
        {"empty", "", {}},
        {"in order, carriage returns dropped",
         "15/45|Dimetric\r\t30/30|Isometric|extra",
         {{"15/45", "Dimetric"}, {"30/30", "Isometric"}}},
        {"no bar, empty entries and empty ids skipped",
         "30/30\t\t|Nameless\t15/15|Dimetric",
         {{"15/15", "Dimetric"}}},
        {"ids must be two finite numbers",
         "nan/30|Bad\tinf/1|Bad\t30|Bad\t1e400/2|Bad\t-30/-30|Below",
         {{"-30/-30", "Below"}}},
        {"a repeated id keeps the first", "30/30|One\t30/30|Two", {{"30/30", "One"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(kyn::parseProjectionPresets(row.text), row.expected);
    }
}

TEST(PresetTextTest, DocumentPresetLinesNeedANameATabAndATag) {
    EXPECT_EQ(kyn::parseDocumentPresets("A\tT1\rB\tT2"),
              (std::vector<PresetEntry>{{"T1", "A"}, {"T2", "B"}}));
    // Lines with no tab or an empty tag are skipped. A repeated tag (T3 on E) keeps the first, and
    // text after a second tab on F is dropped.
    EXPECT_EQ(kyn::parseDocumentPresets("no tab\rC\tT3\r\rD\t\rE\tT3\rF\tT4\textra"),
              (std::vector<PresetEntry>{{"T3", "C"}, {"T4", "F"}}));
    EXPECT_TRUE(kyn::parseDocumentPresets("").empty());
}

} // namespace
