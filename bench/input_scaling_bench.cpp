// Costs that must grow no faster than n log n with the input: opening documents with many
// dictionary entries, gradients or layers, reading a preferences file whose keys come in
// descending order, and projecting a selection of deeply nested groups. Per element, each
// stays within 2 times between its two sizes (10,000 and 100,000 elements; 20 and 200 levels,
// the deepest a document holds).

#include "projection/projection_builders.h"
#include "shell/plugin.h"

#include "host/application.h"
#include "host/document.h"
#include "host/document_file.h"
#include "kit/plugin_main.h"
#include "kit/preferences.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A folder of the benchmark's own, removed with what it holds.
class BenchFolder {
public:
    BenchFolder()
        : path(fs::temp_directory_path() / ("kyn-bench-input-" + std::to_string(::getpid()))) {
        fs::create_directories(path);
    }
    ~BenchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    fs::path path;
};

enum class Kind : std::int64_t { DictionaryEntries = 0, Gradients = 1, Layers = 2 };

// A document holding n elements of one kind (each layer with a path on it).
std::unique_ptr<host::Document> documentWith(Kind kind, std::size_t n) {
    auto doc = std::make_unique<host::Document>();
    for (std::size_t i = 0; i < n; ++i) {
        const std::string name = "item " + std::to_string(i);
        switch (kind) {
        case Kind::DictionaryEntries:
            doc->editDictionary().appendNew(name, host::DictValue{static_cast<std::int64_t>(i)});
            break;
        case Kind::Gradients:
            doc->newGradient(name);
            break;
        case Kind::Layers: {
            if (i > 0) {
                doc->insertLayer(i, name);
            }
            const host::ArtHandle path = doc->newArt(
                host::ArtKind::Path, host::PaintOrder::InsideOnTop, doc->layer(i)->group);
            doc->setSegPoints(path, 0,
                              std::vector<host::SegPoint>{{{0, 0}, {0, 0}, {0, 0}, true},
                                                          {{10, 10}, {10, 10}, {10, 10}, true}});
            break;
        }
        }
    }
    return doc;
}

void BM_OpenDocument(benchmark::State& state) {
    const auto kind = static_cast<Kind>(state.range(0));
    const auto n = static_cast<std::size_t>(state.range(1));
    BenchFolder folder;
    const fs::path file = folder.path / "doc.json";
    std::string error;
    if (!host::saveDocument(*documentWith(kind, n), file, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        auto doc = host::openDocument(file, error);
        if (!doc) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(doc.get());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
}

void BM_OpenPreferencesWithDescendingKeys(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    BenchFolder folder;
    const std::string file = (folder.path / "Preferences").string();
    std::string text = "{\"Prefs\":{";
    for (std::size_t i = n; i-- > 0;) {
        text +=
            "\"key" + std::to_string(1000000 + i) + "\":" + std::to_string(i) + (i > 0 ? "," : "");
    }
    text += "}}";
    {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }
    for (auto _ : state) {
        hdi::core::Preferences store;
        hdi::core::Preferences::open(file, store);
        if (store.fileWasUnreadable()) {
            state.SkipWithError(store.readError().c_str());
            return;
        }
        benchmark::DoNotOptimize(&store);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
}

// A running host with the plug-in started and one document holding a chain of groups, each with
// a path beside the next group, `depth` levels deep in all, all selected.
class DeepSelection {
public:
    explicit DeepSelection(std::size_t depth) {
        app = std::make_unique<host::Application>(folder.path / "host-preferences.json");
        app->setUserDataFolder(folder.path / "userdata");
        ready = app->loadPlugin(&PluginMain) && app->startup() && app->postStartup();
        app->newDocument("bench");
        host::Document& doc = *app->currentDocument();
        host::ArtHandle container = doc.layer(0)->group;
        host::ArtHandle top;
        for (std::size_t level = 1; ready && level < depth; ++level) {
            container = doc.newArt(host::ArtKind::Group, host::PaintOrder::InsideOnTop, container);
            top = top.isNull() ? container : top;
            const host::ArtHandle path =
                doc.newArt(host::ArtKind::Path, host::PaintOrder::InsideOnBottom, container);
            ready = !container.isNull() && !path.isNull();
            const double x = static_cast<double>(level);
            doc.setSegPoints(path, 0,
                             std::vector<host::SegPoint>{{{x, 0}, {x, 0}, {x, 0}, true},
                                                         {{x, 50}, {x, 50}, {x, 50}, true}});
        }
        ready = ready && doc.setSelected(top, true);
        app->noteSelectionChanged();
    }
    ~DeepSelection() { app.reset(); }
    DeepSelection(const DeepSelection&) = delete;
    DeepSelection& operator=(const DeepSelection&) = delete;

    bool ready = false;

private:
    BenchFolder folder;
    std::unique_ptr<host::Application> app;
};

void BM_ProjectDeepSelection(benchmark::State& state) {
    const auto depth = static_cast<std::size_t>(state.range(0));
    DeepSelection selection(depth);
    if (!selection.ready || kyn::gPlugin == nullptr) {
        state.SkipWithError("the plug-in did not start or the groups could not be made");
        return;
    }
    const kyn::ProjectionRecord record = kyn::projectionFromTiltTurnSpin(20, 30, 10);
    const hdi::core::ArtboardPoint pivot{400, 300};
    for (auto _ : state) {
        kyn::gPlugin->projectSelection(kyn::FaceCode::ProjectLeft, false, pivot, record);
        kyn::gPlugin->projectSelection(kyn::FaceCode::FlattenLeft, false, pivot, record);
    }
    // Each level but the deepest holds a group and a path.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(2 * (depth - 1)));
}

// Arguments: the kind (dictionary entries 0, gradients 1, layers 2) and how many.
BENCHMARK(BM_OpenDocument)
    ->Args({0, 10000})
    ->Args({0, 100000})
    ->Args({1, 10000})
    ->Args({1, 100000})
    ->Args({2, 10000})
    ->Args({2, 100000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPreferencesWithDescendingKeys)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectDeepSelection)
    ->Arg(20)
    ->Arg(static_cast<std::int64_t>(host::Document::kMaxArtDepth))
    ->Unit(benchmark::kMicrosecond);

} // namespace
