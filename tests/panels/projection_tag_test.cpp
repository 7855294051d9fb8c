/*
 * Checks the text forms that store projections, transformation objects and presets. A projection
 * tag has up to three '|'-separated groups: tilt~turn~spin, then six placement fields ending in
 * orientation, then '~'-separated operations of mode, axis and amount. The builders write tags,
 * parseProjectionTag reads them back, and transformationFromTag turns a parsed tag into an object
 * record. Other tests cover refused forms, parsing bounds, the two preset list formats and the
 * locale-independent preset ids.
 */
#include "panels/preset_text.h"
#include "panels/projection_tag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kyn::ParsedTag;
using kyn::PresetEntry;
using kyn::TagOperation;

// Every writer's form, read back.
TEST(ProjectionTagTest, TagsReadBackAsWritten) {
    // Anchor offsets of 12.4 and −3.6 are written rounded as 12 and −4.
    kyn::TransformationObject object;
    object.anchorOffset = {12.4, -3.6};
    object.moveOffset = {100.0, 0.0};
    object.orientation = 6;
    struct Row {
        const char* name;
        std::string tag;
        std::string expected;
        std::vector<TagOperation> operations;
        bool hasPlacement;
    };
    // The builders strip '|', '~', carriage returns and newlines from the extrusion and operation
    // texts: "1|2~ in\r\n" becomes "12 in", and "M Z 1|0 pt" becomes "M Z 10 pt". An auxiliary
    // preset has no operation group, and a bare projection has no placement.
    const Row rows[] = {
        {"auxiliary summary",
         kyn::auxSummaryTag(35.2644, 45.0, 0.0),
         "35.2644~45~0|0~0~0~0~0~1|R X 35.2644~R Y 45",
         {{'R', 'X', "35.2644"}, {'R', 'Y', "45"}},
         true},
        {"auxiliary preset: no third group",
         kyn::auxPresetTag(-30.5, 12.25, 200.0),
         "-30.5~12.25~200|0~0~0~0~0~1",
         {},
         true},
        {"transformation with \"|\", \"~\" and line breaks in its texts",
         kyn::transformationTag(30.0, 45.0, 0.0, object, "1|2~ in\r\n",
                                {"R X 30\u00B0", "M Z 1|0 pt"}),
         "30~45~0|12~-4~100~0~12 in~6|R X 30\u00B0~M Z 10 pt",
         {{'R', 'X', "30\u00B0"}, {'M', 'Z', "10 pt"}},
         true},
        {"transformation without operations",
         kyn::transformationTag(1, 2, 3, object, "", {}),
         "1~2~3|12~-4~100~0~~6",
         {},
         true},
        {"projection only", "1.5~-2~0", "1.5~-2~0", {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.tag, row.expected);
        const auto parsed = kyn::parseProjectionTag(row.tag);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->operations, row.operations);
        EXPECT_EQ(parsed->hasPlacement, row.hasPlacement);
    }
    const auto read = kyn::parseProjectionTag(rows[2].tag);
    EXPECT_DOUBLE_EQ(read->anchorX, 12.0);
    EXPECT_DOUBLE_EQ(read->anchorY, -4.0);
    EXPECT_EQ(read->extrusionText, "12 in");
    EXPECT_EQ(read->orientation, 6);
}

TEST(ProjectionTagTest, MalformedTagsAreRefusedAndFieldsBounded) {
    // Refused: fewer than three angles, a non-finite or non-numeric angle, 5000, a placement group
    // with five fields, a NaN or non-numeric placement field, and a 1e9 offset.
    const char* refused[] = {
        "",
        "1~2",
        "nan~1~2",
        "1~inf~2",
        "1e400~0~0",
        "5000~0~0",
        "x~1~2",
        "1~2~3|0~0~0~0~0",
        "1~2~3|0~nan~0~0~0~1",
        "1~2~3|0~0~0~0~0~orientation",
        "1~2~3|1e9~0~0~0~0~1",
    };
    for (const char* tag : refused) {
        EXPECT_FALSE(kyn::parseProjectionTag(tag).has_value()) << tag;
    }
    // Appending kMaxTagLength spaces to a valid tag makes it too long, so it is refused.
    EXPECT_FALSE(kyn::parseProjectionTag("1~2~3" + std::string(kyn::kMaxTagLength, ' ')));

    // Short operation fields are skipped, amounts cut on a character boundary, the count held.
    std::string many = "1~2~3|0~0~0~0~0~99|R X~~R Y 1~R Z 1234567890123456789\u00B0";
    // Adds 100 more operations so the cap on the count is reached.
    for (int i = 0; i < 100; ++i) {
        many += "~M X 1";
    }
    const auto parsed = kyn::parseProjectionTag(many);
    ASSERT_TRUE(parsed.has_value());
    // Orientation 99 is held to 10.
    EXPECT_EQ(parsed->orientation, 10);
    ASSERT_EQ(parsed->operations.size(), kyn::kMaxTagOperations);
    // "R X" has no amount and the empty field is skipped, so "R Y 1" comes first. The long Z
    // amount loses its trailing degree sign.
    EXPECT_EQ(parsed->operations[0], (TagOperation{'R', 'Y', "1"}));
    EXPECT_EQ(parsed->operations[1].amountText, "1234567890123456789");
}

TEST(ProjectionTagTest, APresetTagGivesTheObjectRecord) {
    // Amounts with units convert at 72 per inch: "2 in" gives 144 and "1 in" gives 72. Axis X maps
    // to 1 and Z to 3.
    const auto tag = kyn::parseProjectionTag("0~0~0|5~6~7~8~2 in~5|R X 30\u00B0~M Z 1 in~Q Q 2");
    ASSERT_TRUE(tag.has_value());
    const kyn::TransformationObject object = kyn::transformationFromTag(*tag, 42);
    EXPECT_EQ(object.art, 42U);
    EXPECT_DOUBLE_EQ(object.anchorOffset.x, 5.0);
    EXPECT_DOUBLE_EQ(object.moveOffset.y, 8.0);
    EXPECT_EQ(object.extrusionText, "2 in");
    EXPECT_DOUBLE_EQ(object.extrusion, 144.0);
    EXPECT_EQ(object.orientation, 5);
    ASSERT_EQ(object.operations.size(), 3U);
    EXPECT_EQ(object.operations[0].kind, kyn::kOpRotate);
    EXPECT_EQ(object.operations[0].axis, 1);
    EXPECT_DOUBLE_EQ(object.operations[0].amount, 30.0);
    EXPECT_EQ(object.operations[1].kind, kyn::kOpMove);
    EXPECT_EQ(object.operations[1].axis, 3);
    EXPECT_DOUBLE_EQ(object.operations[1].amount, 72.0);
    // An unknown mode rotates, an unknown axis is Z.
    EXPECT_EQ(object.operations[2].kind, kyn::kOpRotate);
    EXPECT_EQ(object.operations[2].axis, 3);

    // A tag with no second or third group applies an empty record.
    const kyn::TransformationObject empty =
        kyn::transformationFromTag(*kyn::parseProjectionTag("1~2~3"), 7);
    // A bare projection tag yields an object with no operations and no extrusion text.
    EXPECT_TRUE(empty.operations.empty());
    EXPECT_TRUE(empty.extrusionText.empty());
}

TEST(ProjectionTagTest, StoredListsKeepNamesOnOneLine) {
    // Document presets are stored as name, tab, tag, one entry per carriage return. Any '|', tab,
    // CR or LF in a name becomes a space, so the list reads back with the cleaned names.
    const std::vector<PresetEntry> document{{"1~2~3|0~0~0~0~0~1", "a|b\tc\rd\ne"},
                                            {"4~5~6", "plain"}};
    const std::string stored = kyn::documentPresetsText(document);
    EXPECT_EQ(stored, "a b c d e\t1~2~3|0~0~0~0~0~1\rplain\t4~5~6");
    EXPECT_EQ(kyn::parseDocumentPresets(stored),
              (std::vector<PresetEntry>{{"1~2~3|0~0~0~0~0~1", "a b c d e"}, {"4~5~6", "plain"}}));
    EXPECT_EQ(kyn::documentPresetsText({}), "");

    // Projection presets are written as id|name pairs separated by tabs, with '|' in names also
    // replaced by a space.
    const std::vector<PresetEntry> projection{{"30/30", "Iso|metric"}, {"-30/-30", "Below"}};
    const std::string text = kyn::projectionPresetsText(projection);
    EXPECT_EQ(text, "30/30|Iso metric\t-30/-30|Below");
    EXPECT_EQ(kyn::parseProjectionPresets(text),
              (std::vector<PresetEntry>{{"30/30", "Iso metric"}, {"-30/-30", "Below"}}));
}

TEST(ProjectionTagTest, PresetIdsIgnoreTheLocaleAndKeepTheAxisLimits) {
    // Ids are written with up to six significant digits, so 16.10213 gives 16.1021. A comma
    // decimal separator still matches the same preset.
    EXPECT_EQ(kyn::projectionPresetId(39.211, 11.54), "39.211/11.54");
    EXPECT_EQ(kyn::projectionPresetId(16.10213, 40.89339), "16.1021/40.8934");
    EXPECT_EQ(kyn::projectionPresetId(-30.0, -30.0), "-30/-30");
    EXPECT_TRUE(kyn::sameProjectionPreset("39,211/11,54", {39.211, 11.54}));
    EXPECT_TRUE(kyn::sameProjectionPreset("16.1021/40.8934", {16.10213, 40.89339}));
    EXPECT_FALSE(kyn::sameProjectionPreset("16.1021/40.8934", {16.1022, 40.8934}));

    struct Row {
        const char* id;
        bool read;
    };
    // Accepted and refused ids: 88/1 and −44.5/−44.5 read, while 89/0.5, 50/40, 0/30, the
    // mixed-sign 30/−30, an overflowing number and a non-numeric part are refused.
    const Row rows[] = {
        {"88/1", true},     {"-44.5/-44.5", true}, {"89/0.5", false},
        {"50/40", false},   {"0/30", false},       {"30/-30", false},
        {"1e400/1", false}, {"30/x", false},       {"39,211/11,54", true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(kyn::projectionPresetAxes(row.id).has_value(), row.read) << row.id;
    }
}

} // namespace
