/*
 * Export that always fails, putting the file's name in error.
 */
#include "host/application.h"

namespace host {

bool Application::exportSvg(const std::filesystem::path& file, std::string& error) {
    error = file.string() + ": SVG export is not available in this build";
    return false;
}

} // namespace host
