// Arbitrary value blocks played back as recorded actions onto a small selection. A block
// without a known mode, or with a value the mode reads that is missing, of the wrong type or
// not finite, must leave the document as it was; whatever plays, the plug-in's remembered
// values stay finite.

#include "shell/plugin.h"
#include "tests/fuzz/fuzz_support.h"

#include "host/action_manager.h"
#include "host/application.h"
#include "host/document.h"
#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/art_path.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Keys that valueKey draws for any byte below 0xF0, that is, 240 of the 256 byte values; higher
// bytes build a raw code from the next four bytes.
constexpr std::array<std::string_view, 21> kKeys{
    "mode", "face", "dupl", "dist", "angl", "fsht", "sclh", "sclv", "rota", "sher", "axis",
    "kynf", "sdst", "sizw", "sizh", "sizd", "sizx", "sizy", "sizz", "locx", "locy"};
// Texts that text() picks for any leading byte below 0x80; the last entry is empty.
constexpr std::array<std::string_view, 13> kFaceNames{"Axonometric",
                                                      "Ortho Top (Left)",
                                                      "Ortho Top (Right)",
                                                      "Ortho Left",
                                                      "Ortho Right",
                                                      "Kyn Top (Left)",
                                                      "Kyn Top (Right)",
                                                      "Kyn Left",
                                                      "Kyn Right",
                                                      "Freeform",
                                                      "Y",
                                                      "150%",
                                                      ""};

using kyn::fuzz::Input;
using kyn::fuzz::require;

double real(Input& in) {
    return in.real(0xC0, 1.5);
}

// A leading byte of 0xF8 or above gives a length of 300 plus four times the next byte, so 300 to
// 1320. Other bytes from 0x80 up give 0 to 23. Each character takes one more byte.
std::string text(Input& in) {
    const std::uint8_t how = in.byte();
    if (how < 0x80) {
        return std::string(kFaceNames[how % kFaceNames.size()]);
    }
    // Now and then far longer than any name the plug-in writes.
    const std::size_t length = how >= 0xF8 ? 300 + in.byte() * 4 : in.byte() % 24;
    std::string out;
    for (std::size_t i = 0; i < length; ++i) {
        out.push_back(static_cast<char>(in.byte()));
    }
    return out;
}

host::sdk::FourCharCode valueKey(Input& in) {
    const std::uint8_t which = in.byte();
    if (which < 0xF0) {
        return host::sdk::fourCharCode(kKeys[which % kKeys.size()]);
    }
    std::uint32_t code = 0;
    for (int i = 0; i < 4; ++i) {
        code = (code << 8) | in.byte();
    }
    return code;
}

// The mode is set whenever the first byte's low three bits are not all zero, which is 7 bytes in
// 8, and its value is 1 to 8. Up to 11 further entries follow, and they stop early when input runs
// out.
host::ActionValues decodeValues(Input& in) {
    host::ActionValues values;
    // A mode of a known kind most of the time, so that every kind is reached.
    if ((in.byte() & 7) != 0) {
        values.set(host::sdk::fourCharCode("mode"), static_cast<std::int32_t>(1 + in.byte() % 8));
    }
    const std::size_t count = in.byte() % 12;
    for (std::size_t i = 0; i < count && !in.atEnd(); ++i) {
        const host::sdk::FourCharCode key = valueKey(in);
        switch (in.byte() % 4) {
        case 0:
            // Integers go through int8_t, so they land in -128 to 127 and can be negative.
            values.set(key, static_cast<std::int32_t>(static_cast<std::int8_t>(in.byte())));
            break;
        case 1:
            values.set(key, real(in));
            break;
        case 2:
            values.set(key, text(in));
            break;
        default:
            values.set(key, (in.byte() & 1) != 0);
            break;
        }
    }
    return values;
}

// The reals each mode reads; any of them not finite refuses the whole step.
std::vector<std::string_view> realsReadBy(std::int32_t mode) {
    // Modes 1 and 3 read no reals here, so for them only the mode's range decides refusal.
    switch (mode) {
    case 2:
    case 6:
        return {"dist", "angl"};
    case 4:
        return {"rota"};
    case 5:
        return {"sher", "axis"};
    case 7:
    case 8:
        return {"sizx", "sizy", "sizz", "locx", "locy"};
    default:
        return {};
    }
}

// True if mode is missing, is not an int32 or lies outside 1 to 8, or if any real that the mode
// reads is missing, of another type or not finite. For example, mode 4 with rota stored as a bool
// is refused.
bool refusedOutright(const host::ActionValues& values) {
    const host::ActionValue* mode = values.find(host::sdk::fourCharCode("mode"));
    const auto* m = mode ? std::get_if<std::int32_t>(mode) : nullptr;
    if (m == nullptr || *m < 1 || *m > 8) {
        return true;
    }
    for (const std::string_view key : realsReadBy(*m)) {
        const host::ActionValue* v = values.find(host::sdk::fourCharCode(key));
        const auto* r = v ? std::get_if<double>(v) : nullptr;
        if (r == nullptr || !std::isfinite(*r)) {
            return true;
        }
    }
    return false;
}

// Collects every segment point of every art in order, so before and after can be compared element
// by element.
std::vector<hdi::core::ArtboardPoint> pointsOf(const std::vector<hdi::core::Art>& arts) {
    std::vector<hdi::core::ArtboardPoint> out;
    for (const hdi::core::Art& a : arts) {
        for (const auto& s : a.path().segPointsRange(0, a.path().segPointCount())) {
            out.push_back(s.p);
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    // flags chooses the event (flags % 3), and bit 4 sets playAction's third argument.
    const std::uint8_t flags = in.byte();
    host::Application& app = kyn::fuzz::runningHost(true);
    app.newDocument("fuzz");

    // A rectangle and a line, both selected, give the action a selection to work on.
    std::vector<hdi::core::Art> arts{hdi::core::newRectArt(hdi::core::ArtboardPoint{0, 0}, 40, 20),
                                     hdi::core::newLineArt({100, 50}, {130, 10})};
    for (hdi::core::Art& a : arts) {
        a.select();
    }
    const host::ActionValues values = decodeValues(in);
    const std::size_t artBefore = app.currentDocument()->artCount();
    const std::vector<hdi::core::ArtboardPoint> before = pointsOf(arts);

    static constexpr std::array<std::string_view, 3> kEvents{
        "Brevond_Kynetra_Rotate", "Brevond_Kynetra_Move", "Brevond_Kynetra_Shear"};
    std::string error;
    // playAction must report true for every block, refused ones included.
    require(app.playAction(kEvents[flags % kEvents.size()], values, (flags & 4) != 0, error));

    // Only refused blocks must leave the art count and every point unchanged; accepted blocks may
    // move points.
    if (refusedOutright(values)) {
        require(app.currentDocument()->artCount() == artBefore);
        const std::vector<hdi::core::ArtboardPoint> after = pointsOf(arts);
        require(after.size() == before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            require(after[i] == before[i]);
        }
    }
    const kyn::Plugin& p = *kyn::gPlugin;
    // After any playback, all these remembered values must stay finite, and neither scale may be
    // zero.
    for (const double v :
         {p.lastRotateAngle, p.lastShearAmount, p.lastShearAxisAngle, p.lastMoveDistance,
          p.lastScaleH, p.lastScaleV, p.lastExtrudeDistance, p.lastDirectionAngle.asRadians(),
          p.lastRectSize[0], p.lastEllipseSize[2]}) {
        require(std::isfinite(v));
    }
    require(p.lastScaleH != 0.0 && p.lastScaleV != 0.0);

    // Closing the document means the next input starts with a new one.
    require(app.closeDocument());
    return 0;
}
