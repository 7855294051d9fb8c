#include "tests/support/https_server.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Sets an environment variable while it lives, then puts back what was there.
class EnvironmentSetting {
public:
    EnvironmentSetting(const char* variable, const std::string& value)
        : name(variable) {
        if (const char* old = std::getenv(variable)) {
            saved = old;
        }
        ::setenv(variable, value.c_str(), 1);
    }
    ~EnvironmentSetting() {
        if (saved) {
            ::setenv(name, saved->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    EnvironmentSetting(const EnvironmentSetting&) = delete;
    EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

private:
    const char* name;
    std::optional<std::string> saved;
};

bool ownerOnly(const fs::path& path) {
    return (fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all)) ==
           fs::perms::none;
}

// Each server keeps its certificates and keys in a folder of its own under the system's
// temporary folder, open to the owner only, and takes it away when it stops; one that cannot
// make its certificates takes it away at once.
TEST(TestHttpsServerTest, LeavesNothingInTheTemporaryFolder) {
    const kyn::test::TempFolder temp;
    ASSERT_FALSE(temp.path().empty());
    const EnvironmentSetting tmpdir("TMPDIR", temp.path());
    {
        const kyn::test::TestHttpsServer trusted;
        const kyn::test::TestHttpsServer stranger(false);
        ASSERT_TRUE(trusted.running() && stranger.running());
        EXPECT_TRUE(stranger.authority().empty());
        const fs::path folder = trusted.authority().parent_path();
        EXPECT_EQ(folder.parent_path(), fs::path(temp.path()));
        EXPECT_TRUE(ownerOnly(folder));
        for (const char* key : {"authority.key", "server.key"}) {
            EXPECT_TRUE(fs::exists(folder / key)) << key;
            EXPECT_TRUE(ownerOnly(folder / key)) << key;
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 2);
    }
    EXPECT_TRUE(fs::is_empty(temp.path()));

    const EnvironmentSetting noTools("PATH", temp / "nowhere");
    const kyn::test::TestHttpsServer failed;
    EXPECT_FALSE(failed.running());
    EXPECT_TRUE(failed.authority().empty());
    EXPECT_TRUE(fs::is_empty(temp.path()));
}

} // namespace
