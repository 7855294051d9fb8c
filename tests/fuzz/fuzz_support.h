#pragma once

// What the fuzz targets share: a reader that decodes the input front to back, a trap that names
// the broken condition, and a folder and one host for the whole run.

#include "host/application.h"
#include "kit/plugin_main.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace kyn::fuzz {

// Traps with the file and line of the broken condition, so that a crash report names it.
inline void require(bool condition, int line = __builtin_LINE(),
                    const char* file = __builtin_FILE()) {
    if (!condition) {
        std::fprintf(stderr, "%s:%d: condition failed\n", file, line);
        std::abort();
    }
}

// A new folder under the system's temporary folder for the whole run, removed with what it
// holds when the run ends.
class RunFolder {
public:
    RunFolder()
        : folder(std::filesystem::temp_directory_path().string() + "/kyn-fuzz-XXXXXX") {
        require(::mkdtemp(folder.data()) != nullptr);
    }
    ~RunFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    [[nodiscard]] const std::string& path() const noexcept { return folder; }

private:
    std::string folder;
};

// One host for the whole run with the plug-in loaded and, when started is set, started so that
// it answers its messages.
inline host::Application& runningHost(bool started) {
    static const RunFolder folder;
    static host::Application* const app = [started] {
        const std::string& dir = folder.path();
        auto* made = new host::Application(dir + "/host-preferences.json");
        made->setUserDataFolder(dir + "/data");
        require(made->loadPlugin(&PluginMain));
        require(!started || (made->startup() && made->postStartup()));
        return made;
    }();
    return *app;
}

// Reads the input front to back; past its end every read gives zeros.
class Input {
public:
    Input(const std::uint8_t* bytes, std::size_t size)
        : data(bytes)
        , left(size) {}

    [[nodiscard]] bool atEnd() const noexcept { return left == 0; }

    std::uint8_t byte() {
        if (left == 0) {
            return 0;
        }
        --left;
        return *data++;
    }

    std::uint64_t bits() {
        std::uint64_t out = 0;
        for (int i = 0; i < 8; ++i) {
            out = (out << 8) | byte();
        }
        return out;
    }

    // A small number (a signed byte times scale) when the first byte is below smallBelow, else
    // raw bits: NaN, infinities and denormals among them.
    double real(std::uint8_t smallBelow, double scale) {
        if (byte() < smallBelow) {
            return static_cast<double>(static_cast<std::int8_t>(byte())) * scale;
        }
        const std::uint64_t raw = bits();
        double value = 0.0;
        std::memcpy(&value, &raw, sizeof value);
        return value;
    }

    // A signed byte when the first byte is below smallBelow, else 64 raw bits.
    std::int64_t integer(std::uint8_t smallBelow) {
        if (byte() < smallBelow) {
            return static_cast<std::int8_t>(byte());
        }
        return static_cast<std::int64_t>(bits());
    }

    // Up to lengths - 1 bytes of any value.
    std::string text(std::size_t lengths) {
        const std::size_t length = byte() % lengths;
        std::string out;
        for (std::size_t i = 0; i < length && !atEnd(); ++i) {
            out.push_back(static_cast<char>(byte()));
        }
        return out;
    }

private:
    const std::uint8_t* data;
    std::size_t left;
};

} // namespace kyn::fuzz
