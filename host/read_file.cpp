/*
 * Reads a whole regular file into a string under a size limit. The file is opened without blocking
 * and checked with fstat, so folders, pipes, devices and files over the limit are refused before
 * any read. It is then read in 64 KiB chunks, with the limit checked again as data arrives.
 */
#include "host/read_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace host {

namespace {

std::string sizeText(std::size_t bytes) {
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    // An exact number of MiB is shown as such: a limit of 256 << 20 reads as "256 MiB", and 1000
    // reads as "1000 bytes".
    return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MiB"
                             : std::to_string(bytes) + " bytes";
}

// Closes the descriptor on every return path; copying is deleted so it is never closed twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int value)
        : fd(value) {}
    ~FileDescriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    [[nodiscard]] int get() const noexcept { return fd; }

private:
    int fd;
};

} // namespace

ReadOutcome readRegularFile(const std::filesystem::path& path, std::size_t limit, std::string& out,
                            std::string& error) {
    out.clear();
    // Every failure empties out, so a partial read never reaches the caller.
    const auto refuse = [&](const std::string& why) {
        error = path.string() + ": cannot be read (" + why + ")";
        out.clear();
        return ReadOutcome::Failed;
    };
    if (path.empty()) {
        return refuse("no file named");
    }
    // Non-blocking, so that opening a pipe with no writer returns at once; it is refused below.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        const int code = errno;
        // Nothing at the path gives Missing, with error left untouched.
        if (code == ENOENT) {
            return ReadOutcome::Missing;
        }
        return refuse(std::generic_category().message(code));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return refuse(std::generic_category().message(errno));
    }
    if (S_ISDIR(info.st_mode)) {
        return refuse("it is a folder");
    }
    if (!S_ISREG(info.st_mode)) {
        return refuse("it is not a regular file");
    }
    if (static_cast<std::uintmax_t>(info.st_size) > limit) {
        return refuse("it is larger than " + sizeText(limit));
    }
    out.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n == 0) {
            break;
        }
        if (n < 0) {
            // A read interrupted by a signal is retried.
            if (errno == EINTR) {
                continue;
            }
            return refuse(std::generic_category().message(errno));
        }
        // A file growing while it is read is held to the limit too.
        if (out.size() + static_cast<std::size_t>(n) > limit) {
            return refuse("it is larger than " + sizeText(limit));
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return ReadOutcome::Read;
}

} // namespace host
