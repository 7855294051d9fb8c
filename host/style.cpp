/*
 * Builds the default path style and turns the host's colour and line-setting values into forms
 * other code can use: colours become RGB for output, and raw integers become cap and join enums,
 * with any integer that names no enumerator rejected.
 */
#include "host/style.h"

namespace host {

PathStyle newDocumentStyle() {
    PathStyle style;
    style.fill.painted = true;
    style.fill.color = Color::gray(0.0);
    style.stroke.painted = true;
    style.stroke.color = Color::gray(1.0);
    style.stroke.width = 1.0;
    return style;
}

std::optional<std::array<double, 3>> toRgb(const Color& c) noexcept {
    const auto& ch = c.channels;
    switch (c.kind) {
    case ColorKind::Gray:
        // Gray holds ink, so each RGB channel is its complement: ink 0.25 gives (0.75, 0.75,
        // 0.75).
        return std::array<double, 3>{1.0 - ch[0], 1.0 - ch[0], 1.0 - ch[0]};
    case ColorKind::Rgb:
        return std::array<double, 3>{ch[0], ch[1], ch[2]};
    case ColorKind::Cmyk:
        return std::array<double, 3>{(1.0 - ch[0]) * (1.0 - ch[3]), (1.0 - ch[1]) * (1.0 - ch[3]),
                                     (1.0 - ch[2]) * (1.0 - ch[3])};
    case ColorKind::Gradient:
    case ColorKind::None:
        break;
    }
    return std::nullopt;
}

std::optional<LineCap> lineCapFromInt(int value) noexcept {
    // Only the three enumerator values pass, so 105 or 0 give no value rather than an out-of-range
    // enum.
    if (value == 100 || value == 110 || value == 120) {
        return static_cast<LineCap>(value);
    }
    return std::nullopt;
}

std::optional<LineJoin> lineJoinFromInt(int value) noexcept {
    if (value == 100 || value == 110 || value == 120) {
        return static_cast<LineJoin>(value);
    }
    return std::nullopt;
}

} // namespace host
