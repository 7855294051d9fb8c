/*
 * Converts kit values to host values and back, field by field, and packs art handles. Points,
 * segment points and matrices copy their members directly, and rectangles are normalized on the
 * way out. Colours map by kind, with gradient angles changing between the radians an Angle holds
 * and the host's degrees. Path styles combine the colour mapping with the stroke settings.
 * rawHandle builds the packed handle that resolveArt in the header takes apart.
 */
#include "kit/host_values_p.h"
#include "kit/kit_p.h"

namespace hdi::core::internal {

host::Vec2 toHost(ArtboardPoint p) noexcept {
    return {p.x, p.y};
}

ArtboardPoint fromHost(host::Vec2 p) noexcept {
    return {p.x, p.y};
}

host::SegPoint toHost(const ArtboardSegPoint& s) noexcept {
    return {toHost(s.p), toHost(s.in), toHost(s.out), s.corner};
}

ArtboardSegPoint fromHost(const host::SegPoint& s) noexcept {
    return {fromHost(s.p), fromHost(s.in), fromHost(s.out), s.corner};
}

host::Rect toHost(const ArtboardRect& r) noexcept {
    // Normalized first, so a rectangle given with swapped corners still yields the region it
    // encloses.
    const ArtboardRect n = r.normalized();
    return {n.left(), n.top(), n.right(), n.bottom()};
}

ArtboardRect fromHost(const host::Rect& r) noexcept {
    return ArtboardRect::fromEdges(r.left, r.top, r.right, r.bottom);
}

host::Affine toHost(const TransformMatrix& m) noexcept {
    // The kit's tx and ty become the host's fifth and sixth coefficients, which the host calls e
    // and f.
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

TransformMatrix fromHost(const host::Affine& m) noexcept {
    return {m.a, m.b, m.c, m.d, m.e, m.f};
}

host::Color toHost(const ArtColor& c) noexcept {
    const ColorChannels ch = c.channels();
    // Lab and spot types reuse the process channels the ArtColor already carries, so only their
    // RGB or CMYK values reach the host.
    switch (c.colorType()) {
    case ColorType::Gray:
        return host::Color::gray(ch.gray);
    case ColorType::Rgb:
    case ColorType::Lab:
    case ColorType::SpotRgb:
    case ColorType::SpotLab:
        return host::Color::rgb(ch.red, ch.green, ch.blue);
    case ColorType::Cmyk:
    case ColorType::SpotCmyk:
        return host::Color::cmyk(ch.cyan, ch.magenta, ch.yellow, ch.black);
    case ColorType::Gradient: {
        const GradientStyle& g = c.gradient();
        host::GradientRef ref;
        ref.gradient = g.gradient;
        ref.origin = toHost(g.origin);
        // Angle holds radians while the host wants degrees; for example, a quarter turn of pi/2
        // becomes 90.
        ref.angle = g.angle.asDegrees();
        ref.length = g.length;
        ref.matrix = toHost(g.matrix);
        ref.highlightAngle = g.highlightAngle.asDegrees();
        ref.highlightLength = g.highlightLength;
        return host::Color::fromGradient(ref);
    }
    // These kinds have no host paint, so they break out to the none colour below.
    case ColorType::None:
    case ColorType::Pattern:
        break;
    }
    // Also reached for any colour type value the switch does not list.
    return host::Color::none();
}

ArtColor fromHost(const host::Color& c) noexcept {
    const auto& v = c.channels;
    // The host knows only gray, RGB, CMYK, gradient and none, so a Lab, spot or pattern colour
    // sent earlier comes back as its process form or as none.
    switch (c.kind) {
    case host::ColorKind::Gray:
        return ArtColor::fromGray(v[0]);
    case host::ColorKind::Rgb:
        return ArtColor::fromRgb(v[0], v[1], v[2]);
    case host::ColorKind::Cmyk:
        return ArtColor::fromCmyk(v[0], v[1], v[2], v[3]);
    case host::ColorKind::Gradient: {
        const host::GradientRef& ref = c.gradient;
        GradientStyle g;
        g.gradient = ref.gradient;
        g.origin = fromHost(ref.origin);
        g.angle = Angle::fromDegrees(ref.angle);
        g.length = ref.length;
        g.matrix = fromHost(ref.matrix);
        g.highlightAngle = Angle::fromDegrees(ref.highlightAngle);
        g.highlightLength = ref.highlightLength;
        return ArtColor::fromGradient(g);
    }
    case host::ColorKind::None:
        break;
    }
    return ArtColor::none();
}

host::PathStyle toHost(const PathStyle& s) {
    host::PathStyle h;
    h.fill.painted = s.fill.painted;
    h.fill.color = toHost(s.fill.color);
    h.stroke.painted = s.stroke.painted;
    h.stroke.color = toHost(s.stroke.color);
    h.stroke.width = s.stroke.width;
    h.stroke.dash.dashes = s.stroke.dash.lengths;
    h.stroke.dash.offset = s.stroke.dash.offset;
    // Going through int lets the host reject a cap value it does not know; such a value becomes
    // Butt, and an unknown join becomes Miter.
    h.stroke.cap =
        host::lineCapFromInt(static_cast<int>(s.stroke.cap)).value_or(host::LineCap::Butt);
    h.stroke.join =
        host::lineJoinFromInt(static_cast<int>(s.stroke.join)).value_or(host::LineJoin::Miter);
    h.stroke.miterLimit = s.stroke.miterLimit;
    return h;
}

PathStyle fromHost(const host::PathStyle& h) {
    PathStyle s;
    s.fill.painted = h.fill.painted;
    s.fill.color = fromHost(h.fill.color);
    s.stroke.painted = h.stroke.painted;
    s.stroke.color = fromHost(h.stroke.color);
    s.stroke.width = h.stroke.width;
    s.stroke.dash.lengths = h.stroke.dash.dashes;
    s.stroke.dash.offset = h.stroke.dash.offset;
    s.stroke.cap = static_cast<StrokeCap>(h.stroke.cap);
    s.stroke.join = static_cast<StrokeJoin>(h.stroke.join);
    s.stroke.miterLimit = h.stroke.miterLimit;
    return s;
}

ArtHandle rawHandle(std::uint32_t documentSerial, host::ArtHandle art) noexcept {
    // An id needing more than kArtIdBits (40) bits would spill into the serial bits, so such art,
    // like null art, becomes kNoArt. For example, serial 3 and id 5 pack to 3·2^40 + 5.
    if (art.isNull() || art.id >= (ArtHandle{1} << kArtIdBits)) {
        return kNoArt;
    }
    return (ArtHandle{documentSerial} << kArtIdBits) | art.id;
}

std::optional<ResolvedArt> currentDocumentEntry() {
    host::Application* app = hostApp();
    host::OpenDocument* entry = app != nullptr ? app->currentEntry() : nullptr;
    if (entry == nullptr) {
        return std::nullopt;
    }
    // The art member is left default-made, because this result names only the document.
    return ResolvedArt{app, entry, {}};
}

} // namespace hdi::core::internal
