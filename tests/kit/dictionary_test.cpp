/*
 * Checks the kit's ai::Dictionary and ai::Array handles against a test host. Each test compares
 * what the handles report with what host::Document and host::Dictionary actually store. Handles
 * taken from a document or an art object are live: writes go straight into the stored value, and
 * several handles can share one dictionary. A handle stops working once its key is removed, its
 * art disposed or its document closed. Default-constructed handles are detached and copied when
 * stored. Refused operations leave output arguments and the modified flag alone, and restoring a
 * snapshot undoes in-place edits at every level.
 */
#include "tests/support/plugin_host.h"

#include "host/application.h"
#include "host/dictionary.h"
#include "host/document.h"
#include "kit/dictionary.h"
#include "kit/dictionary_p.h"
#include "kit/host_app.h"
#include "kit/host_values_p.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using hdi::core::ai::Array;
using hdi::core::ai::Dictionary;
using hdi::core::ai::EntryType;

// A host with the plug-in loaded (so that the kit reaches the host) and one open document.
class DictionaryTest : public kyn::test::PluginHostTest {
protected:
    // load() must succeed before anything else. newDocument makes the new document current, which
    // docDict relies on.
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(load());
        document = &app->newDocument("Untitled-1");
    }

    // The document's dictionary as the kit hands it out.
    Dictionary docDict() { return hdi::core::app->currentDocument()->dictionary(); }
    // The host's own view of the same document, used to confirm that kit writes actually land
    // there.
    const host::Dictionary& hostDict() { return document->dictionary(); }

    host::Document* document = nullptr;
};

TEST_F(DictionaryTest, TypedGetsLeaveTheOutputAloneUnlessKeyAndTypeMatch) {
    Dictionary d = docDict();
    ASSERT_TRUE(d.setReal("real", 2.5));
    ASSERT_TRUE(d.setInteger("int", 7));
    ASSERT_TRUE(d.setInteger("wide", std::int64_t{1} << 40));
    ASSERT_TRUE(d.setBool("flag", true));
    ASSERT_TRUE(d.setString("text", "Kyn"));

    struct Row {
        const char* key;
        bool real, integer, wide, flag, text;
    };
    // Each row marks which getters must accept the key. A 32-bit integer also reads through the
    // 64-bit getter, but 2^40 is too wide for int32, so only the 64-bit getter takes it. Reals and
    // integers are never read as each other.
    const Row rows[] = {
        {"real", true, false, false, false, false}, {"int", false, true, true, false, false},
        {"wide", false, false, true, false, false}, {"flag", false, false, false, true, false},
        {"text", false, false, false, false, true}, {"missing", false, false, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        double real = -1.0;
        std::int32_t integer = -1;
        std::int64_t wide = -1;
        bool flag = false;
        std::string text = "untouched";
        EXPECT_EQ(d.getReal(row.key, real), row.real);
        EXPECT_EQ(d.getInteger(row.key, integer), row.integer);
        EXPECT_EQ(d.getInteger(row.key, wide), row.wide);
        EXPECT_EQ(d.getBool(row.key, flag), row.flag);
        EXPECT_EQ(d.getString(row.key, text), row.text);
        // Every refused get leaves its sentinel (-1, false or "untouched") in place, so a preset
        // default survives a missing or mistyped key.
        if (!row.real) {
            EXPECT_EQ(real, -1.0);
        }
        if (!row.integer) {
            EXPECT_EQ(integer, -1);
        }
        if (!row.wide) {
            EXPECT_EQ(wide, -1);
        }
        if (!row.flag) {
            EXPECT_FALSE(flag);
        }
        if (!row.text) {
            EXPECT_EQ(text, "untouched");
        }
    }
    EXPECT_EQ(hostDict().getReal("real"), 2.5) << "sets go straight into the document";
}

TEST_F(DictionaryTest, NestedHandlesWriteThroughToTheDocument) {
    Dictionary root = docDict();
    Dictionary data;
    // getDictionary only finds an existing entry. getOrCreateDictionary adds an empty nested
    // dictionary when the key is missing and binds the handle to it.
    EXPECT_FALSE(root.getDictionary("qvKynDataDict", data));
    ASSERT_TRUE(root.getOrCreateDictionary("qvKynDataDict", data));
    ASSERT_TRUE(data.setReal("tilt", 30.0));

    Dictionary again;
    ASSERT_TRUE(root.getDictionary("qvKynDataDict", again));
    double tilt = 0.0;
    EXPECT_TRUE(again.getReal("tilt", tilt));
    EXPECT_EQ(tilt, 30.0);
    ASSERT_TRUE(again.setReal("turn", 45.0));
    EXPECT_TRUE(data.containsKey("turn")) << "two handles on one dictionary";

    const std::optional<host::Dictionary> stored = hostDict().getDictionary("qvKynDataDict");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->getReal("tilt"), 30.0);
    EXPECT_EQ(stored->getReal("turn"), 45.0);

    // The second removal reports false because the key is already gone. The removal also
    // invalidates data, which was bound to that dictionary.
    EXPECT_TRUE(root.removeKey("qvKynDataDict"));
    EXPECT_FALSE(root.removeKey("qvKynDataDict"));
    EXPECT_FALSE(data.isValid());
    EXPECT_FALSE(data.setReal("tilt", 1.0)) << "a handle whose dictionary is gone fails";
    EXPECT_FALSE(hostDict().contains("qvKynDataDict"));
}

TEST_F(DictionaryTest, DetachedValuesAreCopiedWhenStored) {
    // zone and views belong to no document. appendDictionary copies zone at that moment, so the
    // array holds Top and Left and the later change reaches neither. setArray copies the whole
    // array, so clearing views afterwards keeps the stored two elements.
    Dictionary zone;
    zone.setString("name", "Top");
    Array views;
    ASSERT_TRUE(views.appendDictionary(zone));
    zone.setString("name", "Left");
    ASSERT_TRUE(views.appendDictionary(zone));
    zone.setString("name", "changed later");

    Dictionary root = docDict();
    ASSERT_TRUE(root.setArray("qvKynViews", views));
    ASSERT_TRUE(views.clear());

    Array stored;
    ASSERT_TRUE(root.getArray("qvKynViews", stored));
    ASSERT_EQ(stored.size(), 2U);
    EXPECT_EQ(views.size(), 0U);
    Dictionary second;
    ASSERT_TRUE(stored.elementAsDictionary(1, second));
    std::string name;
    EXPECT_TRUE(second.getString("name", name));
    EXPECT_EQ(name, "Left");
    Dictionary none;
    // Index 2 is past the end of a two-element array, so the lookup fails.
    EXPECT_FALSE(stored.elementAsDictionary(2, none));
}

TEST_F(DictionaryTest, ArrayElementsWriteThroughInPlace) {
    // The array is seeded through the host directly: dictionary, real, dictionary at indexes 0, 1
    // and 2.
    host::Dictionary seed;
    host::DictArray array;
    host::Dictionary first;
    first.setString("name", "one");
    array.appendDictionary(first);
    array.appendReal(1.5);
    array.appendDictionary(first);
    seed.setArray("list", array);
    document->setDictionary(seed);

    Array list;
    ASSERT_TRUE(docDict().getArray("list", list));
    EXPECT_EQ(list.elementType(1), EntryType::Real);
    // An index past the end gives an empty optional rather than a type.
    EXPECT_EQ(list.elementType(3), std::nullopt);
    Dictionary element;
    EXPECT_FALSE(list.elementAsDictionary(1, element)) << "a real is no dictionary";
    ASSERT_TRUE(list.elementAsDictionary(2, element));
    // Writing through an element handle edits that element in place, and the other elements keep
    // their values.
    ASSERT_TRUE(element.setString("name", "three"));

    const host::DictArray stored = *hostDict().getArray("list");
    ASSERT_EQ(stored.size(), 3U);
    EXPECT_EQ(stored.getDictionary(0)->getString("name"), "one");
    EXPECT_EQ(stored.getReal(1), 1.5);
    EXPECT_EQ(stored.getDictionary(2)->getString("name"), "three");
}

TEST_F(DictionaryTest, WrongKindsAndClosedDocumentsRefuse) {
    Dictionary root = docDict();
    root.setReal("notADict", 1.0);
    std::int32_t narrow = 5;
    // 2^33 does not fit int32, so the narrow getter refuses and leaves 5 in place.
    root.setInteger("huge", std::int64_t{1} << 33);
    EXPECT_FALSE(root.getInteger("huge", narrow));
    EXPECT_EQ(narrow, 5);
    Dictionary nested;
    Array array;
    // A key holding a real is neither replaced by getOrCreateDictionary nor read as an array.
    EXPECT_FALSE(root.getOrCreateDictionary("notADict", nested));
    EXPECT_FALSE(root.getArray("notADict", array));
    Dictionary gone;
    ASSERT_TRUE(root.getOrCreateDictionary("gone", gone));
    root.removeKey("gone");
    EXPECT_FALSE(root.setDictionary("copy", gone)) << "a stale handle stores nothing";
    EXPECT_FALSE(root.containsKey("copy"));

    // The handle stays with its document while another is in front, and fails once it closes.
    host::Document& other = app->newDocument("Untitled-2");
    EXPECT_TRUE(root.setReal("behind", 1.0));
    EXPECT_TRUE(hostDict().contains("behind"));
    EXPECT_FALSE(other.dictionary().contains("behind"));
    // The first close removes Untitled-2 and the second removes the document root belongs to,
    // leaving no current document.
    ASSERT_TRUE(app->closeDocument());
    ASSERT_TRUE(app->closeDocument());
    EXPECT_EQ(hdi::core::app->currentDocument(), nullptr);
    EXPECT_FALSE(root.isValid());
    EXPECT_FALSE(root.setReal("after", 1.0));
}

TEST_F(DictionaryTest, WithoutADocumentEveryOperationFails) {
    ASSERT_TRUE(app->closeDocument());
    // With no document open, CurrentDocument() gives a handle that is invalid from the start. Its
    // failed get leaves value at 3.
    Dictionary none = hdi::core::CurrentDocument().dictionary();
    double value = 3.0;
    EXPECT_FALSE(none.isValid());
    EXPECT_FALSE(none.setReal("x", 1.0));
    EXPECT_FALSE(none.getReal("x", value));
    EXPECT_EQ(value, 3.0);
    Dictionary nested;
    EXPECT_FALSE(none.getOrCreateDictionary("x", nested));
}

TEST_F(DictionaryTest, ArtDictionariesLiveWithTheirArt) {
    // The art's dictionary handle is built from the current entry's serial and the art handle.
    // Disposing the art therefore invalidates both artDict and the nested kyn handle.
    const host::ArtHandle art = document->newArt(host::ArtKind::Path, host::PaintOrder::InsideOnTop,
                                                 document->layer(0)->group);
    ASSERT_FALSE(art.isNull());
    const std::uint32_t serial = app->currentEntry()->serial;
    Dictionary artDict =
        hdi::core::detail::DictAccess::artDictionary(hdi::core::internal::rawHandle(serial, art));
    Dictionary kyn;
    ASSERT_TRUE(artDict.getOrCreateDictionary("qvKynArtDict", kyn));
    ASSERT_TRUE(kyn.setInteger("faceCode", 3));
    EXPECT_EQ(document->artDictionary(art)->getDictionary("qvKynArtDict")->getInteger("faceCode"),
              3);

    document->dispose(art);
    EXPECT_FALSE(kyn.isValid());
    EXPECT_FALSE(artDict.setBool("x", true));
}

// Edits change the stored dictionaries in place, so a snapshot taken before them must still
// hold the old values at every level (art and document dictionaries, nested dictionaries and
// arrays).
TEST_F(DictionaryTest, EditsInPlaceLeaveSnapshotsAsTheyWere) {
    const host::ArtHandle art = document->newArt(host::ArtKind::Path, host::PaintOrder::InsideOnTop,
                                                 document->layer(0)->group);
    ASSERT_FALSE(art.isNull());
    const std::uint32_t serial = app->currentEntry()->serial;
    Dictionary artDict =
        hdi::core::detail::DictAccess::artDictionary(hdi::core::internal::rawHandle(serial, art));
    Dictionary record;
    ASSERT_TRUE(artDict.getOrCreateDictionary("qvKynArtDict", record));
    ASSERT_TRUE(record.setReal("qvTilt", 30.0));
    Dictionary root = docDict();
    Array views;
    ASSERT_TRUE(views.appendInteger(1));
    ASSERT_TRUE(root.setArray("qvKynViews", views));
    Array storedViews;
    ASSERT_TRUE(root.getArray("qvKynViews", storedViews));

    // The snapshot is taken after record and storedViews were bound, so restore must change what
    // those live handles read: tilt 30, no qvForeshorten, one view and no qvScale.
    const host::Document::Snapshot before = document->snapshot();
    ASSERT_TRUE(record.setReal("qvTilt", 45.0));
    ASSERT_TRUE(record.setBool("qvForeshorten", false));
    ASSERT_TRUE(storedViews.appendInteger(2));
    ASSERT_TRUE(root.setReal("qvScale", 2.0));

    ASSERT_TRUE(document->restore(before));
    double tilt = 0.0;
    EXPECT_TRUE(record.getReal("qvTilt", tilt));
    EXPECT_EQ(tilt, 30.0);
    EXPECT_FALSE(record.containsKey("qvForeshorten"));
    EXPECT_EQ(storedViews.size(), 1U);
    EXPECT_FALSE(root.containsKey("qvScale"));
}

// A refused edit (the handle's value was replaced by one of another kind, a missing key)
// leaves the document unmodified.
TEST_F(DictionaryTest, RefusedEditsLeaveTheDocumentUnmodified) {
    Dictionary root = docDict();
    Array views;
    ASSERT_TRUE(views.appendInteger(1));
    ASSERT_TRUE(root.setArray("qvKynViews", views));
    Array stored;
    ASSERT_TRUE(root.getArray("qvKynViews", stored));
    Dictionary data;
    ASSERT_TRUE(root.getOrCreateDictionary("qvKynDataDict", data));
    // Replacing both keys with reals leaves stored and data pointing at values of another kind.
    // Clearing the modified flag lets the next checks show that the refused calls do not set it.
    ASSERT_TRUE(root.setReal("qvKynViews", 2.0));
    ASSERT_TRUE(root.setReal("qvKynDataDict", 3.0));
    document->setModified(false);

    EXPECT_FALSE(stored.appendInteger(2));
    EXPECT_FALSE(data.setReal("tilt", 1.0));
    EXPECT_FALSE(root.removeKey("missing"));
    EXPECT_FALSE(document->modified());
}

// A batch of entries lands in the nested dictionary in one edit: keys out of stored order and
// values of another type are still found and replaced, a snapshot keeps the old values, and a
// key of another kind refuses the whole batch without touching the document.
TEST_F(DictionaryTest, EntriesInANestedDictionaryAreSetInOneEdit) {
    using hdi::core::ai::ScalarEntry;
    Dictionary root = docDict();
    // These entries hold a real, a 64-bit integer and a bool. setEntriesIn creates the nested
    // record dictionary on first use.
    const ScalarEntry first[] = {{"tilt", 30.0}, {"turn", std::int64_t{2}}, {"flag", true}};
    ASSERT_TRUE(root.setEntriesIn("record", first));
    const host::Document::Snapshot before = document->snapshot();

    // Keys come in another order, turn changes from integer to real, and new is added. Existing
    // keys keep their places and new ones are appended, so tilt stays at index 0 and new lands at
    // index 3.
    const ScalarEntry second[] = {{"flag", false}, {"tilt", 45.0}, {"turn", 1.5}, {"new", 7.0}};
    ASSERT_TRUE(root.setEntriesIn("record", second));
    Dictionary record;
    ASSERT_TRUE(root.getDictionary("record", record));
    double tilt = 0.0;
    double turn = 0.0;
    double added = 0.0;
    bool flag = true;
    EXPECT_TRUE(record.getReal("tilt", tilt));
    EXPECT_TRUE(record.getReal("turn", turn));
    EXPECT_TRUE(record.getReal("new", added));
    EXPECT_TRUE(record.getBool("flag", flag));
    EXPECT_EQ(tilt, 45.0);
    EXPECT_EQ(turn, 1.5);
    EXPECT_EQ(added, 7.0);
    EXPECT_FALSE(flag);
    const std::optional<host::Dictionary> nested = hostDict().getDictionary("record");
    ASSERT_TRUE(nested.has_value());
    ASSERT_EQ(nested->size(), 4U);
    EXPECT_EQ(nested->entryAt(0)->key, "tilt");
    EXPECT_EQ(nested->entryAt(3)->key, "new");

    ASSERT_TRUE(document->restore(before));
    EXPECT_TRUE(record.getReal("tilt", tilt));
    EXPECT_EQ(tilt, 30.0);
    EXPECT_FALSE(record.containsKey("new"));

    ASSERT_TRUE(root.setReal("scalar", 1.0));
    document->setModified(false);
    // scalar holds a real, not a dictionary, so the whole batch is refused. The real and the
    // modified flag both stay as they were.
    EXPECT_FALSE(root.setEntriesIn("scalar", first));
    EXPECT_FALSE(document->modified());
    double scalar = 0.0;
    EXPECT_TRUE(root.getReal("scalar", scalar));
    EXPECT_EQ(scalar, 1.0);
}

} // namespace
