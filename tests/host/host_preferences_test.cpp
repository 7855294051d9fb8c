/*
 * Exercises the preferences store on a real file in a temporary folder. Typed values written by
 * one instance must read back in a fresh one. Malformed files, or a folder in the file's place,
 * are reported with their location and moved aside under an .invalid name, and the store then
 * starts empty. A save must leave no temporary file behind and must not write through a link at
 * the temporary name.
 */
#include "tests/support/plugin_host.h"

#include "host/host_preferences.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

class HostPreferencesTest : public ::testing::Test {
protected:
    // The file sits in a subfolder that write creates, so that folder holds only what the store
    // leaves there.
    [[nodiscard]] std::filesystem::path file() const { return dir.path() / "sub" / "prefs.json"; }
    void write(const std::string& text) const {
        std::filesystem::create_directories(file().parent_path());
        std::ofstream(file()) << text;
    }

    kyn::test::TempDir dir;
};

TEST_F(HostPreferencesTest, TypedValuesPersistAcrossInstances) {
    {
        host::HostPreferences p(file());
        EXPECT_TRUE(p.loadError().empty());
        p.setInteger("Qv", "baseT", 7);
        p.setReal("Qv", "HelpColorR", 0.25);
        p.setReal("Qv", "HelpColorO", 1.0);
        p.setBool("Qv", "HelpColorDim", true);
    }
    // A new instance sees only what the closed instance above left on disk.
    host::HostPreferences p(file());
    EXPECT_TRUE(p.loadError().empty()) << p.loadError();
    EXPECT_EQ(p.getInteger("Qv", "baseT"), 7);
    EXPECT_EQ(p.getReal("Qv", "HelpColorR"), 0.25);
    EXPECT_EQ(p.getReal("Qv", "HelpColorO"), 1.0);
    EXPECT_EQ(p.getBool("Qv", "HelpColorDim"), true);
    // Reads check the stored kind: an integer widens to a real, nothing else converts, and a
    // missing section or key fails in the same way.
    EXPECT_EQ(p.getReal("Qv", "baseT"), 7.0) << "a real read takes an integer";
    EXPECT_FALSE(p.getInteger("Qv", "HelpColorR")) << "an integer read refuses a real";
    EXPECT_FALSE(p.getBool("Qv", "baseT"));
    EXPECT_FALSE(p.getInteger("Qv", "absent"));
    EXPECT_FALSE(p.getInteger("Other", "baseT"));
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".tmp"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file().parent_path()), {}), 1)
        << "no temporary file is left";
}

TEST_F(HostPreferencesTest, MalformedFilesAreReportedKeptAsideAndStartEmpty) {
    struct Row {
        const char* name;
        const char* text;
        const char* place;
    };
    const Row rows[] = {
        {"broken JSON on line 3", "{\n  \"Qv\": {\n    \"baseT\": 7,,\n  }\n}", "prefs.json:3:"},
        {"top level not an object", "[1, 2]", "prefs.json:1: expected an object of sections"},
        {"section not an object", "{\"Qv\": 5}", "section \"Qv\""},
        {"value of another kind", "{\"Qv\": {\"baseT\": \"seven\"}}", "\"Qv\"/\"baseT\""},
        {"number too large for a double", "{\"Qv\":{\"baseT\":1e999}}",
         "prefs.json: expected valid JSON, got number overflow"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        write(row.text);
        host::HostPreferences p(file());
        // The error must contain the row's place, which is a line number, a section, or a section
        // and key.
        EXPECT_NE(p.loadError().find(row.place), std::string::npos) << p.loadError();
        EXPECT_FALSE(p.getInteger("Qv", "baseT"));
        // The bad file survives the next save.
        p.setInteger("Qv", "baseT", 1);
        // Setting a value saves at once, so the bad text must by now sit unchanged in
        // prefs.json.invalid and the new value in prefs.json.
        std::ifstream aside(file().string() + ".invalid");
        const std::string kept{std::istreambuf_iterator<char>(aside), {}};
        EXPECT_EQ(kept, row.text);
        EXPECT_EQ(host::HostPreferences(file()).getInteger("Qv", "baseT"), 1);
        // Removing the kept copy lets the next row be set aside under the plain name rather than a
        // numbered one.
        std::filesystem::remove(file().string() + ".invalid");
    }
}

TEST_F(HostPreferencesTest, AFolderInPlaceOfTheFileIsSetAsideKeepingEarlierCopies) {
    write("earlier");
    // An earlier copy already holds the .invalid name, so the folder has to take the next numbered
    // name.
    std::filesystem::rename(file(), file().string() + ".invalid");
    std::filesystem::create_directories(file() / "inside");

    host::HostPreferences p(file());
    EXPECT_EQ(p.loadError(), file().string() +
                                 ": cannot be read (it is a folder) (kept as prefs.json-2.invalid; "
                                 "starting with empty preferences)");
    // The folder moves whole, with its contents, and the earlier copy is left as it was.
    EXPECT_TRUE(std::filesystem::is_directory(file().string() + "-2.invalid/inside"));
    std::ifstream earlier(file().string() + ".invalid");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "earlier");

    p.setInteger("Qv", "baseT", 3);
    EXPECT_EQ(host::HostPreferences(file()).getInteger("Qv", "baseT"), 3);
}

TEST_F(HostPreferencesTest, SavingLeavesALinkPlantedAtTheOldTemporaryNameAlone) {
    write("{}");
    const std::filesystem::path victim = dir.path() / "victim";
    std::ofstream(victim) << "keep";
    // The stale temporary name is a symbolic link to a file outside the store.
    std::filesystem::create_symlink(victim, file().string() + ".tmp");

    host::HostPreferences p(file());
    p.setBool("Qv", "flag", true);
    std::ifstream kept(victim);
    // The link was not written through, yet the value still reached the preferences file.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep");
    EXPECT_EQ(host::HostPreferences(file()).getBool("Qv", "flag"), true);
}

} // namespace
