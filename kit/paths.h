#pragma once

#include <string>
#include <string_view>

// Every path given to these calls may separate its folders with "\" as well as "/": the kit
// maps "\" to "/" before it touches the file system.

namespace hdi::core {

/// The local application-data folder joined with `subpath` ("Brevond"), created with its
/// missing parents when `create` is true. A sub-path with a ".." segment is refused: the
/// result is then empty, a path that never exists.
[[nodiscard]] std::string localAppDataPath(std::string_view subpath, bool create);

/// True when something (file or folder) exists at the path.
[[nodiscard]] bool pathExists(std::string_view path);

/// Makes the folder (its parent must exist) with the given access mode, less the process's
/// umask. True when the path is a folder afterwards, also when it was one already.
bool createDirectory(std::string_view path, unsigned mode = 0777);

/// Copies the file at `from` over `to`: written beside `to` first and renamed into place, so
/// `to` is either its old self or a whole copy. True on success.
bool copyFile(std::string_view from, std::string_view to);

} // namespace hdi::core
