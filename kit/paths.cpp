/*
 * Resolves and checks local paths for the plug-in: each public call first maps "\" to "/" through
 * nativePath. localAppDataPath joins a refused-if-climbing sub-path onto the data root, which a
 * host-set override, the XDG variable or HOME decides in that order. The others wrap stat, mkdir
 * and the host's atomic file helpers.
 */
#include "kit/paths.h"

#include "host/atomic_file.h"
#include "host/read_file.h"
#include "kit/paths_p.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <utility>

namespace hdi::core {

namespace {

// Set by the host application; empty means the user's default data folder.
std::string gAppDataRoot;

// With HOME unset the result is "/.local/share"; an empty XDG_DATA_HOME counts as unset.
std::string appDataRoot() {
    if (!gAppDataRoot.empty()) {
        return detail::nativePath(gAppDataRoot);
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return xdg;
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.local/share";
}

// True when any "/"-separated segment of the path is "..".
bool climbsOut(std::string_view path) {
    // Walks segments between slashes: "a/../b" is refused, while "a..b" or "...", which are not
    // whole ".." segments, pass.
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        if (path.substr(start, end - start) == "..") {
            return true;
        }
        start = end + 1;
    }
    return false;
}

} // namespace

namespace detail {

void setAppDataRoot(std::string path) {
    gAppDataRoot = std::move(path);
}

std::string nativePath(std::string_view path) {
    std::string out(path);
    for (char& c : out) {
        if (c == '\\') {
            c = '/';
        }
    }
    return out;
}

} // namespace detail

std::string localAppDataPath(std::string_view subpath, bool create) {
    std::string sub = detail::nativePath(subpath);
    if (climbsOut(sub)) {
        return {};
    }
    // Leading slashes are dropped so the sub-path joins the root instead of replacing it:
    // "\Brevond\x" becomes "Brevond/x", appended to the root after one "/".
    while (!sub.empty() && sub.front() == '/') {
        sub.erase(sub.begin());
    }
    std::string path = appDataRoot();
    if (!sub.empty()) {
        if (path.empty() || path.back() != '/') {
            path += '/';
        }
        path += sub;
    }
    if (create) {
        std::error_code ignored;
        std::filesystem::create_directories(path, ignored);
    }
    return path;
}

bool pathExists(std::string_view path) {
    struct stat info {};
    return ::stat(detail::nativePath(path).c_str(), &info) == 0;
}

bool createDirectory(std::string_view path, unsigned mode) {
    const std::string native = detail::nativePath(path);
    if (::mkdir(native.c_str(), static_cast<mode_t>(mode)) == 0) {
        return true;
    }
    // A failed mkdir still counts as success when the path already exists as a folder; an existing
    // file there gives false.
    struct stat info {};
    return errno == EEXIST && ::stat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool copyFile(std::string_view from, std::string_view to) {
    if (from.empty() || to.empty()) {
        return false;
    }
    std::string bytes;
    std::string error;
    // The source is read whole, up to the host's document size limit, and must be a regular file;
    // only then is the copy written.
    return host::readRegularFile(detail::nativePath(from), host::kMaxDocumentFileBytes, bytes,
                                 error) == host::ReadOutcome::Read &&
           host::writeFileAtomically(detail::nativePath(to), bytes, error);
}

} // namespace hdi::core
