/*
 * Tests the app-data path helpers against a root set by detail::setAppDataRoot. Subpaths use
 * backslash-separated segments and come back as forward-slash paths under the root, while any
 * subpath with a whole '..' segment gives an empty string. createDirectory needs an existing
 * parent and counts an existing folder as success, and copyFile replaces a target only from a
 * regular source file, leaving no temporary file beside it. SetUp points the root at a fresh
 * temporary folder and TearDown clears it; the default-root test clears it itself and then reads
 * XDG_DATA_HOME and HOME.
 */
#include "tests/support/temp_folder.h"

#include "kit/paths.h"
#include "kit/paths_p.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace hdi::core;

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override { detail::setAppDataRoot(temp.path()); }
    void TearDown() override { detail::setAppDataRoot({}); }

    kyn::test::TempFolder temp;
};

TEST_F(PathsTest, BuildsThePreferencesFolderFromBackslashSegments) {
    // With create false the path is only computed, so the folder does not exist yet.
    const std::string maker = localAppDataPath("Brevond", false);
    EXPECT_EQ(maker, temp / "Brevond");
    EXPECT_FALSE(pathExists(maker));

    // With create true the same path comes back and the folder now exists.
    EXPECT_EQ(localAppDataPath("Brevond", true), maker);
    EXPECT_TRUE(pathExists(maker));

    // The other helpers take backslash joins too, as the forward-slash check after createDirectory
    // shows.
    const std::string product = maker + "\\Kynetra 23";
    EXPECT_FALSE(pathExists(product));
    EXPECT_TRUE(createDirectory(product, 0777));
    EXPECT_TRUE(pathExists(temp / "Brevond/Kynetra 23"));
    EXPECT_TRUE(createDirectory(product, 0777)) << "an existing folder counts as made";

    EXPECT_FALSE(pathExists(product + "\\Preferences"));
    ASSERT_TRUE(kyn::test::writeFile(temp / "Brevond/Kynetra 23/Preferences", "{}"));
    EXPECT_TRUE(pathExists(product + "\\Preferences"));
    EXPECT_FALSE(createDirectory(product + "\\Preferences", 0777)) << "a file is not a folder";
}

TEST_F(PathsTest, CreatesNestedSubPathsAndMissingRoot) {
    // The root folder does not exist yet, so creating the nested subpath must make the root and
    // both segments beneath it.
    detail::setAppDataRoot(temp / "not yet");
    const std::string path = localAppDataPath("Brevond\\Kynetra 23", true);
    EXPECT_EQ(path, temp / "not yet/Brevond/Kynetra 23");
    EXPECT_TRUE(pathExists(path));
}

TEST_F(PathsTest, RefusesSubPathsThatClimbOut) {
    // Each entry holds a whole '..' segment with one separator or the other, so each gives an
    // empty path, even with create set.
    const char* const bad[] = {"..", "..\\x", "Brevond\\..\\..\\etc", "a/../b", "a/.."};
    for (const char* subpath : bad) {
        SCOPED_TRACE(subpath);
        EXPECT_EQ(localAppDataPath(subpath, true), "");
    }
    // An empty path neither exists nor can be made.
    EXPECT_FALSE(pathExists(""));
    EXPECT_FALSE(createDirectory("", 0777));
    // Dots that are not a whole segment are ordinary names.
    EXPECT_EQ(localAppDataPath("..hidden", false), temp / "..hidden");
    // A leading backslash makes an empty segment that is dropped, so the result stays under the
    // root rather than becoming absolute.
    EXPECT_EQ(localAppDataPath("\\Brevond", false), temp / "Brevond");
}

TEST_F(PathsTest, CreateDirectoryNeedsItsParent) {
    // Two levels are missing and createDirectory makes only the last one, so it fails and leaves
    // no partial folder.
    EXPECT_FALSE(createDirectory(temp.path() + "\\a\\b", 0777));
    EXPECT_FALSE(pathExists(temp / "a"));
}

TEST_F(PathsTest, CopiesAFileOverAnotherWithBackslashPaths) {
    ASSERT_TRUE(kyn::test::writeFile(temp / "Preferences", "{ not json\r\n"));
    ASSERT_TRUE(kyn::test::writeFile(temp / "Preferences.bak", "older copy"));
    // The target's older content is replaced byte for byte, CR LF included, and no
    // Preferences.bak.tmp may remain afterward.
    EXPECT_TRUE(copyFile(temp.path() + "\\Preferences", temp.path() + "\\Preferences.bak"));
    EXPECT_EQ(kyn::test::readFile(temp / "Preferences.bak"), "{ not json\r\n");
    EXPECT_EQ(kyn::test::readFile(temp / "Preferences"), "{ not json\r\n") << "source untouched";
    EXPECT_FALSE(pathExists(temp / "Preferences.bak.tmp"));
}

TEST_F(PathsTest, CopyRefusesWhatIsNotAFileAndLeavesTheTarget) {
    ASSERT_TRUE(kyn::test::writeFile(temp / "target", "kept"));
    ASSERT_TRUE(createDirectory(temp / "folder", 0777));
    // A missing file, a folder and an empty path are each refused, and the target keeps its old
    // content after every attempt.
    const std::string sources[] = {temp / "missing", temp / "folder", ""};
    for (const std::string& source : sources) {
        SCOPED_TRACE(source);
        EXPECT_FALSE(copyFile(source, temp / "target"));
        EXPECT_EQ(kyn::test::readFile(temp / "target"), "kept");
    }
    // An empty destination is refused as well, and no temporary file is left beside the target.
    EXPECT_FALSE(copyFile(temp / "target", ""));
    EXPECT_FALSE(pathExists(temp / "target.tmp"));
}

TEST(PathsDefaultRootTest, FollowsXdgDataHomeThenHome) {
    // Clears any root set earlier so the default lookup runs.
    detail::setAppDataRoot({});
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied into a string because the setenv and unsetenv calls below may invalidate the pointer
    // getenv returned.
    const std::string savedXdg = oldXdg != nullptr ? oldXdg : "";
    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(localAppDataPath("Brevond", false), "/data/home/Brevond");
    ::unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // Without XDG_DATA_HOME the root falls back to HOME plus .local/share; an unset HOME is
    // treated as empty here.
    EXPECT_EQ(localAppDataPath("Brevond", false),
              std::string(home != nullptr ? home : "") + "/.local/share/Brevond");
    // Restores the variable only if it was set before; otherwise it stays unset, as the test left
    // it.
    if (oldXdg != nullptr) {
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    }
}

} // namespace
