#include "tests/support/plugin_host.h"

#include "host/host_preferences.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

class HostPreferencesTest : public ::testing::Test {
protected:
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
    host::HostPreferences p(file());
    EXPECT_TRUE(p.loadError().empty()) << p.loadError();
    EXPECT_EQ(p.getInteger("Qv", "baseT"), 7);
    EXPECT_EQ(p.getReal("Qv", "HelpColorR"), 0.25);
    EXPECT_EQ(p.getReal("Qv", "HelpColorO"), 1.0);
    EXPECT_EQ(p.getBool("Qv", "HelpColorDim"), true);
    EXPECT_EQ(p.getReal("Qv", "baseT"), 7.0) << "a real read takes an integer";
    EXPECT_FALSE(p.getInteger("Qv", "HelpColorR")) << "an integer read refuses a real";
    EXPECT_FALSE(p.getBool("Qv", "baseT"));
    EXPECT_FALSE(p.getInteger("Qv", "absent"));
    EXPECT_FALSE(p.getInteger("Other", "baseT"));
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".tmp"));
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
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        write(row.text);
        host::HostPreferences p(file());
        EXPECT_NE(p.loadError().find(row.place), std::string::npos) << p.loadError();
        EXPECT_FALSE(p.getInteger("Qv", "baseT"));
        // The bad file survives the next save.
        p.setInteger("Qv", "baseT", 1);
        std::ifstream aside(file().string() + ".invalid");
        const std::string kept{std::istreambuf_iterator<char>(aside), {}};
        EXPECT_EQ(kept, row.text);
        EXPECT_EQ(host::HostPreferences(file()).getInteger("Qv", "baseT"), 1);
    }
}

} // namespace
