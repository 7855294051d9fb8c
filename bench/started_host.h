#pragma once

#include "host/application.h"
#include "kit/plugin_main.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace kyn::bench {

/// A host in a folder of its own with the plug-in started and one document in front holding n
/// short two-point paths laid out on a grid from (left, 0), 20 points apart, 100 to a row.
class StartedHost {
public:
    StartedHost(std::string_view name, std::int64_t n, double left)
        : folder(std::filesystem::temp_directory_path() /
                 (std::string(name) + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
        app = std::make_unique<host::Application>(folder / "host-preferences.json");
        app->setUserDataFolder(folder / "userdata");
        ok = app->loadPlugin(&PluginMain) && app->startup() && app->postStartup();
        host::Document& doc = app->newDocument("bench");
        const host::ArtHandle layer = doc.layer(0)->group;
        for (std::int64_t i = 0; i < n; ++i) {
            const double x = left + double(i % 100) * 20.0;
            const double y = double(i / 100) * 20.0;
            const std::vector<host::SegPoint> pts = {
                host::SegPoint{{x, y}, {x, y}, {x, y}, true},
                host::SegPoint{{x + 10, y + 5}, {x + 10, y + 5}, {x + 10, y + 5}, true}};
            const host::ArtHandle h =
                doc.newArt(host::ArtKind::Path, host::PaintOrder::InsideOnTop, layer);
            doc.setSegPoints(h, 0, pts);
        }
    }
    ~StartedHost() {
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    StartedHost(const StartedHost&) = delete;
    StartedHost& operator=(const StartedHost&) = delete;

    std::filesystem::path folder;
    std::unique_ptr<host::Application> app;
    bool ok = false;
};

} // namespace kyn::bench
