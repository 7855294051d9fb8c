#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// Why path cannot be a folder a run keeps its files in, found without writing anything:
/// empty when it is a folder or may become one.
[[nodiscard]] std::string notAFolder(const std::filesystem::path& path);

/// The folders a run made, taken away again (the last made first) when a later one cannot be
/// made: a refused run leaves nothing behind, and takes away nothing that was there before it.
/// A folder is noted only when this object made it, so a path through ".." or through a link
/// notes none of the folders it passes that were there already; a symbolic link found where a
/// noted folder was is left alone.
class MadeFolders {
public:
    /// Makes path's folders one at a time from the first, each one that is missing; the
    /// system's reason when one cannot be made, or the link to nothing that stands where one
    /// would go (the folders made before it stay noted).
    [[nodiscard]] std::string make(const std::filesystem::path& path);
    /// Removes the folders made, the last made first, and forgets them.
    void takeAway();
    /// The folders made, in the order they were made, as their paths were spelled.
    [[nodiscard]] const std::vector<std::filesystem::path>& folders() const noexcept {
        return made;
    }

private:
    std::vector<std::filesystem::path> made;
};

/// The output and data folders of a run, each with the name a refusal gives it: "--out", and
/// after where the data folder came from "--data", "$KYN_USER_DATA" or "the data folder".
class RunFolders {
public:
    /// The data folder is dataFolder when the command line gave one, else userData (the value
    /// of $KYN_USER_DATA, or null) when it is not empty, else the output folder's "data".
    RunFolders(const std::filesystem::path& outputFolder,
               const std::optional<std::filesystem::path>& dataFolder, const char* userData);

    [[nodiscard]] const std::filesystem::path& data() const noexcept { return folders[1].path; }
    /// Why the output or the data folder cannot be a folder, as the command line is refused
    /// with it; empty when both may be. Writes nothing.
    [[nodiscard]] std::string refusal() const;
    /// Makes the output folder, then the data folder. When one cannot be made, the folders made
    /// are taken away again, and the refusal says why.
    [[nodiscard]] std::string make();

private:
    struct Named {
        std::string source;
        std::filesystem::path path;
    };
    std::array<Named, 2> folders;
};

} // namespace app
