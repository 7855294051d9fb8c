#include "kit/text.h"

#include "host/utf8.h"

#include <cstddef>
#include <optional>

namespace hdi::core {

namespace {

bool isEven(char32_t cp) {
    return cp % 2 == 0;
}

// Simple one-to-one lower-case mapping over the covered blocks. In Latin Extended-A most
// capitals and their small letters alternate in pairs, capital first; the runs below say
// whether the capital sits on the even or the odd code point.
char32_t lowerCodePoint(char32_t cp) {
    if (cp >= U'A' && cp <= U'Z') {
        return cp + 0x20;
    }
    if (cp < 0xC0) {
        return cp;
    }
    // Latin-1 Supplement: À to Þ except the multiplication sign.
    if (cp <= 0xDE) {
        return cp == 0xD7 ? cp : cp + 0x20;
    }
    if (cp < 0x100) {
        return cp;
    }
    // Latin Extended-A.
    if (cp <= 0x12F || (cp >= 0x132 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177)) {
        return isEven(cp) ? cp + 1 : cp;
    }
    if (cp == 0x130) {
        return U'i';
    }
    if ((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E)) {
        return isEven(cp) ? cp : cp + 1;
    }
    if (cp == 0x178) {
        return 0xFF;
    }
    // Greek.
    if (cp == 0x386) {
        return 0x3AC;
    }
    if (cp >= 0x388 && cp <= 0x38A) {
        return cp + 0x25;
    }
    if (cp == 0x38C) {
        return 0x3CC;
    }
    if (cp == 0x38E || cp == 0x38F) {
        return cp + 0x3F;
    }
    if (cp >= 0x391 && cp <= 0x3AB && cp != 0x3A2) {
        return cp + 0x20;
    }
    // Cyrillic.
    if (cp >= 0x400 && cp <= 0x40F) {
        return cp + 0x50;
    }
    if (cp >= 0x410 && cp <= 0x42F) {
        return cp + 0x20;
    }
    return cp;
}

} // namespace

std::string toLower(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::optional<host::Utf8Char> d = host::decodeUtf8(utf8);
        if (!d) {
            out += utf8.front();
            utf8.remove_prefix(1);
            continue;
        }
        host::appendUtf8(out, lowerCodePoint(d->codePoint));
        utf8.remove_prefix(d->length);
    }
    return out;
}

} // namespace hdi::core
