// Feeds arbitrary text to every reader of the numeric-entry layer, with and without a host
// that writes a decimal comma, and traps when a reader reports success with a value that is
// not finite. The formatters run on what was read, so their paths are covered too.

#include "projection/numeric_entry.h"
#include "projection/text_pieces.h"
#include "shell/host_suites.h"

#include "host/user_suite.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void requireFinite(bool accepted, double value) {
    if (accepted && !std::isfinite(value)) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static constexpr std::array<std::string_view, 12> kUnits{"",   "x",  "in", "cm", "mm", "p",
                                                             "pt", "px", "ft", "m",  "yd", "fi"};
    static constexpr std::array<int, 9> kRulers{10, 20, 30, 40, 50, 60, 70, 0, 1000};
    const std::uint8_t selector = data[0];
    const std::string_view unit = kUnits[selector % kUnits.size()];
    const int ruler = kRulers[(selector / kUnits.size()) % kRulers.size()];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    host::UserSuiteImpl suite;
    suite.setDecimalSeparator(",");
    kyn::sUser = (selector & 0x80) != 0 ? &suite : nullptr;

    double value = 0.0;
    bool accepted = kyn::evaluateEntry(text, value, unit);
    requireFinite(accepted, value);
    if (accepted) {
        const std::string written = kyn::formatLength(value, unit, ruler);
        double reread = 0.0;
        requireFinite(kyn::parseLength(written, reread, unit, ruler), reread);
        static_cast<void>(kyn::formatAngle(value, 5, 0.0001));
        static_cast<void>(kyn::formatNumber(value, -1));
    }

    value = 0.0;
    accepted = kyn::parseLength(text, value, unit, ruler);
    requireFinite(accepted, value);
    // An unknown unit stores the number read even on failure: that must be finite as well.
    requireFinite(true, value);

    value = 0.0;
    requireFinite(kyn::parseNumber(text, value), value);
    value = 0.0;
    requireFinite(kyn::parseFraction(text, value), value);
    value = 0.0;
    requireFinite(kyn::parsePoints(text, value), value);

    static_cast<void>(kyn::splitString(text, '\t'));
    static_cast<void>(kyn::trimNewlines(text));
    static_cast<void>(kyn::findNoCase(text, "PT"));

    kyn::sUser = nullptr;
    return 0;
}
