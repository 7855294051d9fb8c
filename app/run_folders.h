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
/// made: a refused run leaves nothing behind.
class MadeFolders {
public:
    /// Makes path with the folders above it; the system's reason when it cannot.
    [[nodiscard]] std::string make(const std::filesystem::path& path);
    void takeAway();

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
    [[nodiscard]] std::string make() const;

private:
    struct Named {
        std::string source;
        std::filesystem::path path;
    };
    std::array<Named, 2> folders;
};

} // namespace app
