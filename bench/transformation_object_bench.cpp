// Regenerating transformation objects after one change: the objects marked changed by a
// settings change are brought up to date on the host's next turn. Each object holds one
// 50-point path and turns it twice and moves it once. The cost per object should stay flat
// (within 1.3 times) from 1 to 100 objects.

#include "shell/plugin.h"
#include "solids/selected_objects.h"
#include "solids/transformation_object.h"

#include "host/application.h"
#include "kit/art.h"
#include "kit/art_path.h"
#include "kit/artboard_seg_point.h"
#include "kit/plugin_main.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using hdi::core::Art;
using hdi::core::ArtboardSegPoint;

constexpr std::size_t kAnchorsPerPath = 50;

// A running host with the plug-in started and one document of selected objects, built outside
// the timed loop; its folder is removed afterwards.
class ObjectDocument {
public:
    explicit ObjectDocument(std::size_t objects)
        : folder(std::filesystem::temp_directory_path() /
                 ("kyn-bench-objects-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
        app = std::make_unique<host::Application>(folder / "host-preferences.json");
        app->setUserDataFolder(folder / "userdata");
        ready = app->loadPlugin(&PluginMain) && app->startup() && app->postStartup();
        app->newDocument("bench");
        std::vector<Art> made;
        for (std::size_t i = 0; ready && i < objects; ++i) {
            Art object =
                Art::Art_new(hdi::core::ArtType::PluginGroup, hdi::core::PaintOrder::InsideOnTop);
            Art path = Art::Art_new(hdi::core::ArtType::Path, hdi::core::PaintOrder::InsideOnTop,
                                    object.pluginGroup().editArt());
            std::vector<ArtboardSegPoint> points;
            for (std::size_t k = 0; k < kAnchorsPerPath; ++k) {
                const double t = static_cast<double>(k) * 0.3;
                const double x = static_cast<double>(i % 10) * 80.0 + 30.0 * std::cos(t);
                const double y = static_cast<double>(i / 10) * 80.0 + 20.0 * std::sin(t);
                points.push_back({{x, y}, {x - 2.0, y}, {x + 2.0, y}, false});
            }
            path.path().setSegPoints(0, points);
            kyn::TransformationObject record;
            record.operations = {{kyn::kOpRotate, 2, 30.0, "30°"},
                                 {kyn::kOpRotate, 1, 20.0, "20°"},
                                 {kyn::kOpMove, 3, 40.0, "40 pt"}};
            ready = ready && kyn::gPlugin->writeTransformationObject(record, object.artHandle());
            made.push_back(object);
        }
        for (Art& object : made) {
            object.select();
        }
        app->runPendingUpdates();
    }
    ~ObjectDocument() {
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    ObjectDocument(const ObjectDocument&) = delete;
    ObjectDocument& operator=(const ObjectDocument&) = delete;

    [[nodiscard]] host::Application& host() { return *app; }
    bool ready = false;

private:
    std::filesystem::path folder;
    std::unique_ptr<host::Application> app;
};

void BM_RegenerateObjects(benchmark::State& state) {
    const auto objects = static_cast<std::size_t>(state.range(0));
    ObjectDocument doc(objects);
    if (!doc.ready) {
        state.SkipWithError("the plug-in did not start");
        return;
    }
    std::vector<hdi::core::ArtHandle> marked;
    for (auto _ : state) {
        kyn::selectedTransformationObjects(marked);
        if (doc.host().runPendingUpdates() != objects) {
            state.SkipWithError("not every object was regenerated");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(objects));
}

} // namespace

BENCHMARK(BM_RegenerateObjects)->Arg(1)->Arg(10)->Arg(100);
