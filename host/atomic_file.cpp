/*
 * Writes files atomically and finds free sibling names. A write first resolves the chain of
 * symbolic links at the path, so the link stays and its final target is replaced. When the target
 * exists, it must be a writable regular file. The bytes then go to an exclusively created
 * temporary sibling, which takes the old permission bits, is written, synced, closed and renamed
 * over the target. A failed step removes the temporary file and reports errno text with the path.
 */
#include "host/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace host {

namespace {

// Links followed before giving up, as the system's own limit.
constexpr int kMaxLinks = 40;
// Names tried for the temporary file before giving up.
constexpr int kMaxTempNames = 100;

std::string reason(int code) {
    return std::generic_category().message(code);
}

// Writes everything, retrying short writes and interruptions; 0 or the errno value.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // A partial write advances the view and writes the rest; an interrupted call is retried.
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

// The file a chain of symbolic links at path ends in (path itself when it is no link); 0 or
// the errno value.
int followLinks(const std::filesystem::path& path, std::filesystem::path& target) {
    target = path;
    for (int i = 0; i < kMaxLinks; ++i) {
        std::error_code ec;
        // An error here reads as not a link, so a missing path ends the chain and can name a file
        // yet to be created.
        if (!std::filesystem::is_symlink(target, ec)) {
            return 0;
        }
        const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
        if (ec) {
            return ec.value();
        }
        // A relative link resolves against the link's own folder: a link "dir/a" to "b" gives
        // "dir/b".
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return ELOOP;
}

// A name no other save uses at the same time: the target's name, a process-wide count and
// random digits.
std::filesystem::path tempNameFor(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    // The counter is shared by all threads; each thread seeds its own generator with the seed
    // mixed with a counter value. Suffixes look like ".1234-7-0000abcd.tmp": process id, count,
    // eight hex digits.
    thread_local std::minstd_rand random(seed ^ counter.fetch_add(1));
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".%u-%u-%08x.tmp", static_cast<unsigned>(::getpid()),
                  counter.fetch_add(1), static_cast<unsigned>(random()));
    std::filesystem::path temp = target;
    temp += suffix;
    return temp;
}

} // namespace

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& error) {
    const std::string name = path.string();
    const auto refuse = [&](const std::string& why) {
        error = name + ": cannot be written (" + why + ")";
        return false;
    };
    std::filesystem::path target;
    if (const int failure = followLinks(path, target); failure != 0) {
        return refuse(reason(failure));
    }
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode)) {
            return refuse("it is a folder");
        }
        if (!S_ISREG(existing.st_mode)) {
            return refuse("it is not a regular file");
        }
        // Refused when no write bit is set for anyone, or when this process may not write it.
        if ((existing.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) {
            return refuse("it is read-only");
        }
    }

    std::filesystem::path temp;
    int fd = -1;
    for (int i = 0; i < kMaxTempNames && fd < 0; ++i) {
        temp = tempNameFor(target);
        // O_EXCL with O_NOFOLLOW never opens an existing file or a link at the temporary name. A
        // taken name is retried under a new name, and any other error stops the loop.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        return refuse(reason(errno));
    }
    int failure = 0;
    // Only an existing target's mode bits are copied; a new file keeps 0666 as reduced by the
    // umask.
    if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0) {
        failure = errno;
    }
    if (failure == 0) {
        failure = writeAll(fd, bytes);
    }
    // Synced before the rename, so the name never points at unwritten data.
    if (failure == 0 && ::fsync(fd) != 0) {
        failure = errno;
    }
    if (::close(fd) != 0 && failure == 0) {
        failure = errno;
    }
    if (failure == 0 && ::rename(temp.c_str(), target.c_str()) != 0) {
        failure = errno;
    }
    if (failure != 0) {
        ::unlink(temp.c_str());
        return refuse(reason(failure));
    }
    return true;
}

// symlink_status makes even a dangling link count as taken. With suffix ".bak", "doc" tries
// "doc.bak", then "doc-2.bak", "doc-3.bak" and so on, without a limit.
std::filesystem::path freeSiblingName(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path name = path;
    name += suffix;
    for (int n = 2;; ++n) {
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(name, ec))) {
            return name;
        }
        name = path;
        name += "-" + std::to_string(n);
        name += suffix;
    }
}

bool moveAside(const std::filesystem::path& path, std::string_view suffix,
               std::filesystem::path& movedTo) {
    for (int i = 0; i < kMaxTempNames; ++i) {
        movedTo = freeSiblingName(path, suffix);
        // RENAME_NOREPLACE fails with EEXIST if the name was taken after the check; a fresh name
        // is then tried, up to the limit.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, movedTo.c_str(), RENAME_NOREPLACE) == 0) {
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

} // namespace host
