#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace host {

/// Limits on the files read whole: documents and scripts, and preferences files.
inline constexpr std::size_t kMaxDocumentFileBytes = std::size_t{256} << 20;
inline constexpr std::size_t kMaxPreferencesFileBytes = std::size_t{16} << 20;

enum class ReadOutcome { Read, Missing, Failed };

/// Reads a whole file into out. Only a regular file of at most limit bytes is read: a folder,
/// a pipe, a device or a larger file is refused without blocking or reading it. Missing when
/// nothing is at the path; Failed with error "<file>: cannot be read (<why>)" otherwise.
ReadOutcome readRegularFile(const std::filesystem::path& path, std::size_t limit, std::string& out,
                            std::string& error);

} // namespace host
