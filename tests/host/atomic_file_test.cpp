/*
 * Tests host::writeFileAtomically, host::moveAside and host::readRegularFile against real files,
 * folders, links, pipes and device files made in a temporary folder. Each write test checks the
 * bytes at the target and what became of any other file involved, and uses namesIn to check that
 * no stray file is left beside it. Failures are checked through their exact error text, which
 * begins with the path.
 */
#include "tests/support/temp_folder.h"

#include "host/atomic_file.h"
#include "host/read_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The names in a folder, sorted: what a save leaves behind.
std::vector<std::string> namesIn(const std::string& folder) {
    // directory_iterator yields entries in no set order, so the names are sorted before they are
    // compared.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Keeps the permission, set-user-ID, set-group-ID and sticky bits; if stat fails, the zeroed
// struct gives 0.
unsigned modeOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

TEST(AtomicFileTest, ReplacesTheFileWithoutWritingThroughAStaleTemporaryLink) {
    kyn::test::TempFolder folder;
    const std::string target = folder / "doc.json";
    const std::string victim = folder / "victim";
    ASSERT_TRUE(kyn::test::writeFile(target, "old"));
    ASSERT_TRUE(kyn::test::writeFile(victim, "keep"));
    // A link already sits at the target's name plus .tmp and points at victim.
    fs::create_symlink(victim, target + ".tmp");

    std::string error;
    // The save puts the new bytes in place, leaves victim and the link untouched and adds no file
    // of its own.
    EXPECT_TRUE(host::writeFileAtomically(target, "new", error)) << error;
    EXPECT_EQ(kyn::test::readFile(target), "new");
    EXPECT_EQ(kyn::test::readFile(victim), "keep");
    EXPECT_TRUE(fs::is_symlink(target + ".tmp"));
    EXPECT_EQ(namesIn(folder.path()),
              (std::vector<std::string>{"doc.json", "doc.json.tmp", "victim"}));
}

TEST(AtomicFileTest, FailureNamesTheFileAndKeepsTheOldOne) {
    kyn::test::TempFolder folder;
    const std::string target = folder / "taken";
    // A folder holds the target name, so the write must fail.
    fs::create_directory(target);
    ASSERT_TRUE(kyn::test::writeFile(folder / "taken/inside", "old"));

    std::string error;
    EXPECT_FALSE(host::writeFileAtomically(target, "new", error));
    EXPECT_EQ(error, target + ": cannot be written (it is a folder)");
    // The folder and its contents are left as they were, with no temporary file beside them.
    EXPECT_EQ(kyn::test::readFile(folder / "taken/inside"), "old");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"taken"});

    EXPECT_FALSE(host::writeFileAtomically(folder / "missing/file", "new", error));
    // rfind from position 0 checks that the error starts with the path and the fixed text; the
    // reason after it is not checked.
    EXPECT_EQ(error.rfind(folder / "missing/file: cannot be written (", 0), 0u) << error;
}

TEST(AtomicFileTest, ALinkStaysAndItsTargetGetsTheBytesWithItsMode) {
    kyn::test::TempFolder folder;
    fs::create_directory(folder / "real");
    const std::string real = folder / "real/prefs.json";
    ASSERT_TRUE(kyn::test::writeFile(real, "old"));
    ::chmod(real.c_str(), 0600);
    const std::string link = folder / "prefs.json";
    // The link is relative, so it resolves from the folder that holds it.
    fs::create_symlink("real/prefs.json", link);

    std::string error;
    ASSERT_TRUE(host::writeFileAtomically(link, "new", error)) << error;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(kyn::test::readFile(real), "new");
    // The target keeps its 0600 mode and the real folder gains no temporary file.
    EXPECT_EQ(modeOf(real), 0600u);
    EXPECT_EQ(namesIn(folder / "real"), std::vector<std::string>{"prefs.json"});

    // A link to a file not made yet makes it where the link points.
    fs::create_symlink("real/later.json", folder / "later.json");
    ASSERT_TRUE(host::writeFileAtomically(folder / "later.json", "made", error)) << error;
    EXPECT_TRUE(fs::is_symlink(folder / "later.json"));
    EXPECT_EQ(kyn::test::readFile(folder / "real/later.json"), "made");
}

TEST(AtomicFileTest, AReadOnlyFileIsRefusedAndKept) {
    kyn::test::TempFolder folder;
    const std::string target = folder / "locked.json";
    ASSERT_TRUE(kyn::test::writeFile(target, "old"));
    ::chmod(target.c_str(), 0444);

    std::string error;
    // A file with mode 0444 is refused with a read-only message, keeps its text and gets nothing
    // beside it.
    EXPECT_FALSE(host::writeFileAtomically(target, "new", error));
    EXPECT_EQ(error, target + ": cannot be written (it is read-only)");
    EXPECT_EQ(kyn::test::readFile(target), "old");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"locked.json"});
}

TEST(AtomicFileTest, MovingAsideKeepsWhatAnEarlierMoveLeft) {
    kyn::test::TempFolder folder;
    const std::string file = folder / "prefs.json";
    ASSERT_TRUE(kyn::test::writeFile(folder / "prefs.json.invalid", "first"));
    ASSERT_TRUE(kyn::test::writeFile(file, "second"));

    fs::path moved;
    // prefs.json.invalid is taken, so the file moves to prefs.json-2.invalid, the number going
    // before the suffix; the earlier file keeps "first".
    ASSERT_TRUE(host::moveAside(file, ".invalid", moved));
    EXPECT_EQ(moved, fs::path(folder / "prefs.json-2.invalid"));
    EXPECT_EQ(kyn::test::readFile(folder / "prefs.json.invalid"), "first");
    EXPECT_EQ(kyn::test::readFile(moved), "second");
    EXPECT_FALSE(fs::exists(file));
}

TEST(ReadFileTest, OnlyARegularFileWithinTheLimitIsRead) {
    kyn::test::TempFolder folder;
    ASSERT_TRUE(kyn::test::writeFile(folder / "small", "bytes"));
    ::mkfifo((folder / "pipe").c_str(), 0600);
    // A sparse file: larger than the limit without taking the room.
    ASSERT_EQ(::truncate((folder / "small").c_str(), 5), 0);
    ASSERT_TRUE(kyn::test::writeFile(folder / "large", ""));
    // 1025 bytes is one over the limit of 1024 used below.
    ASSERT_EQ(::truncate((folder / "large").c_str(), 1025), 0);

    struct Row {
        std::string path;
        host::ReadOutcome outcome;
        std::string error;
    };
    const std::vector<Row> rows = {
        {folder / "small", host::ReadOutcome::Read, ""},
        {folder / "none", host::ReadOutcome::Missing, ""},
        {folder.path(), host::ReadOutcome::Failed,
         folder.path() + ": cannot be read (it is a folder)"},
        {folder / "pipe", host::ReadOutcome::Failed,
         folder / "pipe" + ": cannot be read (it is not a regular file)"},
        {"/dev/zero", host::ReadOutcome::Failed,
         "/dev/zero: cannot be read (it is not a regular file)"},
        {folder / "large", host::ReadOutcome::Failed,
         folder / "large" + ": cannot be read (it is larger than 1024 bytes)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        std::string text;
        std::string error;
        // Only a read fills text and every other outcome leaves it empty; a missing file is not an
        // error, so its message stays empty.
        EXPECT_EQ(host::readRegularFile(row.path, 1024, text, error), row.outcome);
        EXPECT_EQ(error, row.error);
        EXPECT_EQ(text, row.outcome == host::ReadOutcome::Read ? "bytes" : "");
    }
}

} // namespace
