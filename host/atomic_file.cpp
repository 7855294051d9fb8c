#include "host/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace host {

namespace {

std::string reason(int code) {
    return std::generic_category().message(code);
}

// Writes everything, retrying short writes and interruptions; 0 or the errno value.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

} // namespace

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& error) {
    const std::string name = path.string();
    std::filesystem::path temp = path;
    temp += ".tmp";
    std::error_code ec;
    // A stale temporary file (or a link planted there) is replaced, never written through.
    std::filesystem::remove(temp, ec);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = name + ": cannot be written (" + reason(errno) + ")";
        return false;
    }
    int failure = writeAll(fd, bytes);
    if (failure == 0 && ::fsync(fd) != 0) {
        failure = errno;
    }
    if (::close(fd) != 0 && failure == 0) {
        failure = errno;
    }
    if (failure == 0) {
        std::filesystem::rename(temp, path, ec);
        failure = ec ? ec.value() : 0;
    }
    if (failure != 0) {
        std::filesystem::remove(temp, ec);
        error = name + ": cannot be written (" + reason(failure) + ")";
        return false;
    }
    return true;
}

} // namespace host
