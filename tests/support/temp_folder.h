#pragma once

#include <string>

namespace kyn::test {

/// A fresh folder under the system's temporary folder, removed with everything in it when the
/// object goes away.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::string& path() const noexcept { return root; }
    /// The folder joined with a relative name.
    [[nodiscard]] std::string operator/(const std::string& name) const { return root + "/" + name; }

private:
    std::string root;
};

/// The whole content of a file, or an empty text when it cannot be read.
[[nodiscard]] std::string readFile(const std::string& path);
/// Replaces the file's content; true on success.
bool writeFile(const std::string& path, const std::string& bytes);

} // namespace kyn::test
