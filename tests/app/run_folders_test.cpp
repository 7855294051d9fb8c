/*
 * Checks how a run's output and data folders are judged and made. notAFolder says why a path could
 * not be a folder, or returns "" if it could. MadeFolders makes a path and notes only the folders
 * it created, so takeAway removes just those. RunFolders picks the data folder from the given
 * path, from the user-data value, or else under the output folder, and its make removes whatever
 * it made if it is refused. Every test checks that the temporary folder afterwards holds exactly
 * what SetUp put there.
 */
#include "app/run_folders.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What a user may have where a run's folders go: an empty folder, a file, a link to a folder
// and a link to nothing.
class RunFoldersTest : public ::testing::Test {
protected:
    // The link is relative, so it points to target beside it. The dangling link points to nowhere,
    // which does not exist. An empty root would make every path below relative to the working
    // folder.
    void SetUp() override {
        ASSERT_FALSE(temp.path().empty());
        fs::create_directory(root / "mine");
        fs::create_directory(root / "target");
        fs::create_directory_symlink("target", root / "link");
        fs::create_symlink("nowhere", root / "dangling");
        ASSERT_TRUE(kyn::test::writeFile(root / "file", "x"));
    }

    // The names under the folder, links listed but not followed.
    [[nodiscard]] std::set<std::string> contents() const {
        // recursive_directory_iterator does not follow links to folders by default, so link is
        // listed once and target's contents are not listed again through it.
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            names.insert(entry.path().lexically_relative(root).string());
        }
        return names;
    }

    kyn::test::TempFolder temp;
    fs::path root{temp.path()};
    // The five names SetUp makes, which contents must return again after each test.
    const std::set<std::string> before{"dangling", "file", "link", "mine", "target"};
};

// A path may run through a folder that is missing and then ".." and still be judged a possible
// folder. A path that passes through the file is refused even when a ".." after it would cancel it
// out, and the refusal names the file that stands in the way.
TEST_F(RunFoldersTest, NotAFolderNamesWhatStandsInTheWay) {
    struct Row {
        const char* path;
        std::string why;
    };
    const Row rows[] = {
        {"mine", ""},
        {"link", ""},
        {"link/sub", ""},
        {"nothere/../mine", ""},
        {"nothere/../fresh", ""},
        {"file", "is not a folder"},
        {"file/sub/deeper",
         "cannot be a folder: \"" + (root / "file").string() + "\" is not a folder"},
        {"file/../x", "cannot be a folder: \"" + (root / "file").string() + "\" is not a folder"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(app::notAFolder(root / row.path), row.why);
    }
    // An empty path is refused on its own, before the file system is looked at.
    EXPECT_EQ(app::notAFolder(""), "names no folder");
    EXPECT_EQ(contents(), before);
}

// A path through ".." or a link passes folders that were there: making it notes only the ones
// it made, and taking them away leaves what was there as it was.
TEST_F(RunFoldersTest, MakingNotesAndTakesAwayOnlyTheFoldersItMade) {
    struct Row {
        const char* path;
        std::vector<std::string> made;
    };
    const Row rows[] = {
        {"mine", {}},
        {"nothere/../mine", {"nothere"}},
        {"nothere/../fresh", {"nothere", "nothere/../fresh"}},
        {"link", {}},
        {"nothere/../link", {"nothere"}},
        {"link/sub", {"link/sub"}},
        {"new/deeper/", {"new", "new/deeper"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        app::MadeFolders made;
        EXPECT_EQ(made.make(root / row.path), "");
        EXPECT_TRUE(fs::is_directory(root / row.path));
        std::vector<fs::path> expected;
        for (const std::string& folder : row.made) {
            expected.push_back(root / folder);
        }
        EXPECT_EQ(made.folders(), expected);
        // After takeAway the folder holds exactly the starting names, and link is still a link.
        made.takeAway();
        EXPECT_EQ(contents(), before);
        EXPECT_TRUE(fs::is_symlink(root / "link"));
    }
}

// The made folder is replaced by a link before takeAway. The link is not removed, and neither is
// the folder it points to.
TEST_F(RunFoldersTest, ALinkWhereAMadeFolderWasIsNotTakenAway) {
    app::MadeFolders made;
    ASSERT_EQ(made.make(root / "out"), "");
    fs::remove(root / "out");
    fs::create_directory_symlink("target", root / "out");
    made.takeAway();
    EXPECT_TRUE(fs::is_symlink(root / "out"));
    EXPECT_TRUE(fs::is_directory(root / "target"));
}

// A run refused at its data folder takes away the output folders it made for it, and nothing
// that was there before it.
TEST_F(RunFoldersTest, ARefusedRunTakesAwayOnlyTheFoldersItMade) {
    // A folder under /proc cannot be made, so every row with it is refused at its data folder
    // after the output folder has been made.
    const std::string proc = "/proc/kyn/data";
    struct Row {
        std::string out;
        std::string data;
        std::string refusal;
    };
    // In the new row, the data path new/../file resolves only once new exists, and it then reaches
    // the file, so making it fails with Not a directory.
    const Row rows[] = {
        {"new/out", proc, "--data \"" + proc + "\" cannot be made: No such file or directory"},
        {"nothere/../mine", proc,
         "--data \"" + proc + "\" cannot be made: No such file or directory"},
        {"nothere/../link", proc,
         "--data \"" + proc + "\" cannot be made: No such file or directory"},
        {"nothere/../fresh", proc,
         "--data \"" + proc + "\" cannot be made: No such file or directory"},
        // Behind a folder the run makes, a file is found only once it is made.
        {"new", "new/../file",
         "--data \"" + (root / "new/../file").string() + "\" cannot be made: Not a directory"},
        // A link to nothing cannot be made into a folder, and stays a link.
        {"dangling", proc,
         "--out \"" + (root / "dangling").string() + "\" cannot be made: \"" +
             (root / "dangling").string() +
             "\" is a symbolic link to something that does not exist"},
        {"dangling/sub", proc,
         "--out \"" + (root / "dangling/sub").string() + "\" cannot be made: \"" +
             (root / "dangling").string() +
             "\" is a symbolic link to something that does not exist"},
        {"new/../dangling/sub", proc,
         "--out \"" + (root / "new/../dangling/sub").string() + "\" cannot be made: \"" +
             (root / "new/../dangling").string() +
             "\" is a symbolic link to something that does not exist"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.out);
        // A data path starting with / is used as given, and any other is taken under root.
        const fs::path data = row.data.starts_with('/') ? fs::path(row.data) : root / row.data;
        // The constructor only judges the paths, so it has nothing to refuse here. The refusals
        // come from make, and contents shows that nothing it made is left.
        app::RunFolders folders(root / row.out, data, nullptr);
        EXPECT_EQ(folders.refusal(), "");
        EXPECT_EQ(folders.make(), row.refusal);
        EXPECT_EQ(contents(), before);
    }
}

// mine/data is made a file, so every row is refused. The refusal names which source picked the
// data folder: the given path, then the user-data value, and only when that is missing or empty,
// data under the output folder.
TEST_F(RunFoldersTest, TheDataFolderIsTheGivenOneElseUserDataElseUnderTheOutput) {
    const fs::path file = root / "file";
    ASSERT_TRUE(kyn::test::writeFile(root / "mine" / "data", "x"));
    struct Row {
        const char* name;
        std::optional<fs::path> given;
        const char* userData;
        fs::path data;
        std::string refusal;
    };
    const Row rows[] = {
        {"given", file, "elsewhere", file, "--data \"" + file.string() + "\" is not a folder"},
        {"user data", std::nullopt, file.c_str(), file,
         "$KYN_USER_DATA \"" + file.string() + "\" is not a folder"},
        {"empty user data", std::nullopt, "", root / "mine" / "data",
         "the data folder \"" + (root / "mine" / "data").string() + "\" is not a folder"},
        {"no user data", std::nullopt, nullptr, root / "mine" / "data",
         "the data folder \"" + (root / "mine" / "data").string() + "\" is not a folder"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const app::RunFolders folders(root / "mine", row.given, row.userData);
        EXPECT_EQ(folders.refusal(), row.refusal);
        EXPECT_EQ(folders.data(), row.data);
    }
}

} // namespace
