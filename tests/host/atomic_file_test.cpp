#include "tests/support/temp_folder.h"

#include "host/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(AtomicFileTest, ReplacesTheFileWithoutWritingThroughAStaleTemporaryLink) {
    kyn::test::TempFolder folder;
    const std::string target = folder / "doc.json";
    const std::string victim = folder / "victim";
    ASSERT_TRUE(kyn::test::writeFile(target, "old"));
    ASSERT_TRUE(kyn::test::writeFile(victim, "keep"));
    std::filesystem::create_symlink(victim, target + ".tmp");

    std::string error;
    EXPECT_TRUE(host::writeFileAtomically(target, "new", error)) << error;
    EXPECT_EQ(kyn::test::readFile(target), "new");
    EXPECT_EQ(kyn::test::readFile(victim), "keep");
    EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));
}

TEST(AtomicFileTest, FailureNamesTheFileAndKeepsTheOldOne) {
    kyn::test::TempFolder folder;
    // A folder in the way: the rename onto it fails after the temporary file is written.
    const std::string target = folder / "taken";
    std::filesystem::create_directory(target);
    ASSERT_TRUE(kyn::test::writeFile(folder / "taken/inside", "old"));

    std::string error;
    EXPECT_FALSE(host::writeFileAtomically(target, "new", error));
    EXPECT_EQ(error.rfind(target + ": cannot be written (", 0), 0u) << error;
    EXPECT_EQ(kyn::test::readFile(folder / "taken/inside"), "old");
    EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));

    EXPECT_FALSE(host::writeFileAtomically(folder / "missing/file", "new", error));
    EXPECT_EQ(error.rfind(folder / "missing/file: cannot be written (", 0), 0u) << error;
}

} // namespace
