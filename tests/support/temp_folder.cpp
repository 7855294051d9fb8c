/*
 * Makes a uniquely named folder under the system temporary folder, removes it with its contents on
 * destruction, and provides whole-file read and write helpers.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace kyn::test {

TempFolder::TempFolder() {
    const std::string base = std::filesystem::temp_directory_path().string() + "/kyn-XXXXXX";
    // mkdtemp rewrites the XXXXXX in place, so it needs a writable, NUL-terminated copy; on
    // failure root stays empty and the destructor removes nothing.
    std::vector<char> name(base.begin(), base.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) != nullptr) {
        root = name.data();
    }
}

TempFolder::~TempFolder() {
    if (!root.empty()) {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(root, ignored);
    }
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

} // namespace kyn::test
