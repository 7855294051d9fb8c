#include "app/run_folders.h"

#include <system_error>

namespace app {

std::string notAFolder(const std::filesystem::path& path) {
    if (path.empty()) {
        return "names no folder";
    }
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        return std::filesystem::is_directory(path, ec) ? "" : "is not a folder";
    }
    for (std::filesystem::path above = path.parent_path(); !above.empty();
         above = above.parent_path()) {
        if (std::filesystem::exists(above, ec)) {
            return std::filesystem::is_directory(above, ec)
                       ? ""
                       : "cannot be a folder: \"" + above.string() + "\" is not a folder";
        }
        if (above == above.parent_path()) {
            break;
        }
    }
    return "";
}

// Each folder is made under the spelling the path gives it, so "a/../b" makes "a" and then
// "a/../b": what lies behind a ".." or a link is judged only once the folders before it are
// there, and a folder that was there already is never noted as made.
std::string MadeFolders::make(const std::filesystem::path& path) {
    if (path.empty()) {
        return std::make_error_code(std::errc::invalid_argument).message();
    }
    std::filesystem::path folder;
    for (const std::filesystem::path& part : path) {
        folder /= part;
        std::error_code ec;
        const std::filesystem::file_status status = std::filesystem::status(folder, ec);
        if (std::filesystem::is_directory(status)) {
            continue;
        }
        if (ec && !std::filesystem::status_known(status)) {
            return ec.message();
        }
        if (std::filesystem::exists(status)) {
            return std::make_error_code(std::errc::not_a_directory).message();
        }
        // Where nothing is found, a link may still stand: one to nothing, which no folder can
        // replace.
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(folder, ec))) {
            return "\"" + folder.string() +
                   "\" is a symbolic link to something that does not exist";
        }
        if (std::filesystem::create_directory(folder, ec)) {
            made.push_back(folder);
        }
        if (ec) {
            return ec.message();
        }
    }
    return "";
}

void MadeFolders::takeAway() {
    for (auto folder = made.rbegin(); folder != made.rend(); ++folder) {
        std::error_code ec;
        if (std::filesystem::is_directory(std::filesystem::symlink_status(*folder, ec))) {
            std::filesystem::remove(*folder, ec);
        }
    }
    made.clear();
}

RunFolders::RunFolders(const std::filesystem::path& outputFolder,
                       const std::optional<std::filesystem::path>& dataFolder,
                       const char* userData) {
    folders[0] = {"--out", outputFolder};
    if (dataFolder) {
        folders[1] = {"--data", *dataFolder};
    } else if (userData != nullptr && *userData != '\0') {
        folders[1] = {"$KYN_USER_DATA", userData};
    } else {
        folders[1] = {"the data folder", outputFolder / "data"};
    }
}

std::string RunFolders::refusal() const {
    for (const auto& [source, folder] : folders) {
        if (const std::string why = notAFolder(folder); !why.empty()) {
            return source + " \"" + folder.string() + "\" " + why;
        }
    }
    return "";
}

std::string RunFolders::make() {
    MadeFolders made;
    for (const auto& [source, folder] : folders) {
        if (const std::string why = made.make(folder); !why.empty()) {
            made.takeAway();
            return source + " \"" + folder.string() + "\" cannot be made: " + why;
        }
    }
    return "";
}

} // namespace app
