#pragma once

#include <string>
#include <string_view>

namespace hdi::core::detail {

/// Sets the folder that localAppDataPath() starts from. An empty path restores the default:
/// $XDG_DATA_HOME when set, else ~/.local/share.
void setAppDataRoot(std::string path);

/// The path with every "\" turned into "/", as the file system wants it.
[[nodiscard]] std::string nativePath(std::string_view path);

} // namespace hdi::core::detail
