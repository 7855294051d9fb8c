#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace host {

/// Writes bytes to a temporary file beside path, flushes it to disk and renames it over path,
/// so that readers see the old file or the new one, never a part. The temporary file is
/// created exclusively under a name of its own, never through a link. A symbolic link at path
/// stays: the file it names gets the bytes. A file that is there keeps its permissions; one the
/// user may not write (or that no one may, by its permission bits) is refused, as is a folder.
/// On failure the old file is untouched, no temporary file is left and error says why, naming
/// the file.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& error);

/// "<path><suffix>" when nothing has that name, else the first free "<path>-N<suffix>" with N
/// from 2.
[[nodiscard]] std::filesystem::path freeSiblingName(const std::filesystem::path& path,
                                                    std::string_view suffix);

/// Renames whatever is at path (a file, a folder, a link) to freeSiblingName(path, suffix),
/// never replacing anything; true with the new path in movedTo.
bool moveAside(const std::filesystem::path& path, std::string_view suffix,
               std::filesystem::path& movedTo);

} // namespace host
