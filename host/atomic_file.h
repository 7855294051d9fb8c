#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace host {

/// Writes bytes to a temporary file beside path, flushes it to disk and renames it over path,
/// so that readers see the old file or the new one, never a part. On failure the old file is
/// untouched, no temporary file is left and error says why, naming the file.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& error);

} // namespace host
