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

std::string MadeFolders::make(const std::filesystem::path& path) {
    std::error_code ec;
    std::vector<std::filesystem::path> missing;
    for (std::filesystem::path p = path; !p.empty() && !std::filesystem::exists(p, ec);
         p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) {
            break;
        }
    }
    std::filesystem::create_directories(path, ec);
    made.insert(made.begin(), missing.begin(), missing.end());
    return ec ? ec.message() : "";
}

void MadeFolders::takeAway() {
    std::error_code ec;
    for (const std::filesystem::path& p : made) {
        if (std::filesystem::is_directory(p, ec)) {
            std::filesystem::remove(p, ec);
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

std::string RunFolders::make() const {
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
