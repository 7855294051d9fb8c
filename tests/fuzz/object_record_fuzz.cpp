// Arbitrary bytes decoded into a transformation object's dictionary, then read into its record
// and regenerated through the host's update message: the record holds nothing but finite
// values within its limits, and the regenerated result's points are finite.

#include "solids/object_record.h"

#include "host/application.h"
#include "host/dictionary.h"
#include "host/document.h"
#include "kit/current_document.h"
#include "kit/host_app.h"
#include "kit/plugin_main.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kKeys[] = {
    "objOperations",  "operationAxis",  "objOpAmounts", "objAmountStr",
    "anchorPtOffsetX", "anchorPtOffsetY", "movePtOffsetX", "movePtOffsetY",
    "objOrientation", "objExtrusion",    "objExtrusionTxt",
};
constexpr std::size_t kMaxElements = 24;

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

    double real() {
        // Mostly raw bits (NaN, infinities and denormals among them), sometimes a small number.
        if (byte() < 0x60) {
            return static_cast<double>(static_cast<std::int8_t>(byte())) * 7.5;
        }
        const std::uint64_t raw = bits();
        double value = 0.0;
        std::memcpy(&value, &raw, sizeof value);
        return value;
    }

    std::int64_t integer() {
        if (byte() < 0xC0) {
            return static_cast<std::int8_t>(byte());
        }
        return static_cast<std::int64_t>(bits());
    }

    std::string text() {
        const std::size_t length = byte() % 12;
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

host::DictValue scalar(Input& in) {
    switch (in.byte() % 4) {
    case 0:
        return host::DictValue{in.integer()};
    case 1:
        return host::DictValue{in.real()};
    case 2:
        return host::DictValue{in.text()};
    default:
        return host::DictValue{(in.byte() & 1) != 0};
    }
}

host::Dictionary decodeRecord(Input& in) {
    host::Dictionary record;
    const std::size_t count = in.byte() % 16;
    for (std::size_t i = 0; i < count && !in.atEnd(); ++i) {
        const std::string_view key = kKeys[in.byte() % std::size(kKeys)];
        if ((in.byte() & 1) != 0) {
            host::DictArray array;
            const std::size_t n = in.byte() % kMaxElements;
            for (std::size_t k = 0; k < n && !in.atEnd(); ++k) {
                array.append(scalar(in));
            }
            record.setArray(key, array);
        } else {
            record.set(key, scalar(in));
        }
    }
    return record;
}

// Traps with the line of the broken condition, so that a crash report names it.
void require(bool condition, int line = __builtin_LINE()) {
    if (!condition) {
        std::fprintf(stderr, "%s:%d: condition failed\n", __FILE__, line);
        std::abort();
    }
}

// One host for the whole run, with the plug-in started so that it answers its messages.
host::Application& hostWithPlugin() {
    static host::Application* const app = [] {
        std::string dir = std::filesystem::temp_directory_path().string() + "/kyn-fuzz-XXXXXX";
        require(::mkdtemp(dir.data()) != nullptr);
        auto* made = new host::Application(dir + "/host-preferences.json");
        made->setUserDataFolder(dir + "/data");
        require(made->loadPlugin(&PluginMain) && made->startup() && made->postStartup());
        return made;
    }();
    return *app;
}

void requireFiniteResult(const host::Document& doc, host::ArtHandle art) {
    for (host::ArtHandle c = doc.firstChild(art); !c.isNull(); c = doc.nextSibling(c)) {
        for (const host::SegPoint& s : doc.segPoints(c)) {
            require(std::isfinite(s.p.x) && std::isfinite(s.p.y));
        }
        requireFiniteResult(doc, c);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    const bool selected = (in.byte() & 1) != 0;
    const host::Dictionary record = decodeRecord(in);

    host::Application& app = hostWithPlugin();
    host::Document& doc = app.newDocument("fuzz");
    const host::ArtHandle layer = doc.layer(0)->group;
    const host::ArtHandle object =
        doc.newArt(host::ArtKind::PluginGroup, host::PaintOrder::InsideOnTop, layer);
    require(!object.isNull());
    const host::ArtHandle edit = doc.pluginGroupEditArt(object);
    const host::ArtHandle path = doc.newArt(host::ArtKind::Path, host::PaintOrder::InsideOnTop, edit);
    const host::SegPoint corners[] = {{{0, 0}, {0, 0}, {0, 0}, true},
                                      {{40, 0}, {40, 0}, {40, 0}, true},
                                      {{40, 30}, {40, 30}, {40, 30}, true}};
    doc.setSegPoints(path, 0, corners);
    doc.setClosed(path, true);
    host::Dictionary own;
    own.setDictionary("qvKynObjDict", record);
    doc.setArtDictionary(object, own);
    if (selected) {
        doc.setSelected(object, true);
        app.noteSelectionChanged();
    }

    // The reader alone, through the kit's handle on the object's dictionary.
    const std::vector<hdi::core::Art> objects =
        hdi::core::app->currentDocument()->matchingArt({310, 0, 0});
    require(objects.size() == 1);
    hdi::core::ai::Dictionary stored;
    require(objects[0].dictionary().getDictionary("qvKynObjDict", stored));
    kyn::TransformationObject read;
    kyn::readObjectRecord(stored, read);
    require(read.operations.size() <= kyn::kMaxObjectOperations);
    const auto held = [](double v) { return std::isfinite(v) && std::fabs(v) <= kyn::kMaxObjectLength; };
    for (const kyn::TransformationOp& op : read.operations) {
        require(std::isfinite(op.amount));
        require(op.kind != kyn::kOpMove || held(op.amount));
    }
    require(held(read.anchorOffset.x) && held(read.anchorOffset.y));
    require(held(read.moveOffset.x) && held(read.moveOffset.y));
    require(held(read.extrusion));

    require(app.markPluginGroupDirty(app.currentEntry()->serial, object));
    require(app.runPendingUpdates() == 1);
    requireFiniteResult(doc, doc.pluginGroupResultArt(object));
    // The update's own write of the move offset queues nothing more.
    require(app.runPendingUpdates() == 0);
    require(app.closeDocument());
    return 0;
}
