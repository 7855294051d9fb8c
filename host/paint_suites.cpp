/*
 * Adapts the plug-in SDK's colour, gradient, swatch and stroke calls to the document model. Each
 * suite method calls its document member, if set, for the current document, and without one it
 * answers a neutral result: 0, an empty string, false or an untouched out-parameter. Colours cross
 * between ColorRecord and Color through toColorRecord() and fromColorRecord(), which also mirror
 * gradient geometry between the host's y-up coordinates and the artboard's. Out-parameters are
 * written only when the call succeeds.
 */
#include "host/paint_suites.h"

#include "host/document.h"

#include <cmath>
#include <string>

namespace host {

namespace {

constexpr double kSameColorTolerance = 1e-6;

// Host coordinates have y up: a matrix M of the artboard is F M F with F = diag(1, -1).
Affine toArtboard(const sdk::RealMatrix& m) noexcept {
    // Working F M F through: a point (x, y) becomes (x, -y), then (a x - c y + tx, b x - d y +
    // ty), then its y is negated, which keeps a and d and negates b, c and ty. A translation by
    // (3, 5) thus becomes (3, -5). toHost applies the same map, which is its own inverse, so the
    // two round-trip exactly.
    return {m.a, -m.b, -m.c, m.d, m.tx, -m.ty};
}

sdk::RealMatrix toHost(const Affine& m) noexcept {
    return {m.a, -m.b, -m.c, m.d, m.e, -m.f};
}

GradientStop toStop(const sdk::GradientStopRecord& s) {
    GradientStop stop;
    stop.rampPosition = s.rampPosition;
    stop.midpoint = s.midpoint;
    stop.color = fromColorRecord(s.color);
    stop.opacity = s.opacity;
    return stop;
}

bool near(double a, double b) {
    return std::fabs(a - b) <= kSameColorTolerance;
}

} // namespace

sdk::ColorRecord toColorRecord(const Color& color) noexcept {
    sdk::ColorRecord r;
    switch (color.kind) {
    case ColorKind::Gray:
        r.kind = sdk::kGrayColor;
        break;
    case ColorKind::Cmyk:
        r.kind = sdk::kFourColor;
        break;
    case ColorKind::Rgb:
        r.kind = sdk::kThreeColor;
        break;
    // A gradient carries no channels: it returns early with the handle, the origin's y negated and
    // the matrix passed through toHost().
    case ColorKind::Gradient: {
        r.kind = sdk::kGradientColor;
        const GradientRef& g = color.gradient;
        r.gradient = {g.gradient, g.origin.x,       -g.origin.y,      g.angle,
                      g.length,   toHost(g.matrix), g.highlightAngle, g.highlightLength};
        return r;
    }
    // None also returns early, leaving the record as its default construction gives it.
    case ColorKind::None:
        return r;
    }
    // Gray, CMYK and RGB copy every channel value, used or not; the kind alone tells a reader how
    // many count.
    r.values = color.channels;
    return r;
}

Color fromColorRecord(const sdk::ColorRecord& r) noexcept {
    // Only the leading values the kind needs are read: one for gray, four for CMYK, three for RGB.
    const auto& v = r.values;
    switch (r.kind) {
    case sdk::kGrayColor:
        return Color::gray(v[0]);
    case sdk::kFourColor:
        return Color::cmyk(v[0], v[1], v[2], v[3]);
    case sdk::kThreeColor:
        return Color::rgb(v[0], v[1], v[2]);
    case sdk::kGradientColor: {
        const sdk::GradientPaint& p = r.gradient;
        GradientRef ref;
        ref.gradient = p.gradient;
        // Negating the origin's y again undoes toColorRecord(), and toArtboard undoes toHost, so a
        // gradient paint survives a round trip unchanged.
        ref.origin = {p.originX, -p.originY};
        ref.angle = p.angle;
        ref.length = p.length;
        ref.matrix = toArtboard(p.matrix);
        ref.highlightAngle = p.highlightAngle;
        ref.highlightLength = p.highlightLength;
        return Color::fromGradient(ref);
    }
    // Any kind not listed, unknown ones included, reads as no colour rather than failing.
    default:
        return Color::none();
    }
}

// --- Gradients ---------------------------------------------------------------------------

sdk::GradientHandle GradientSuiteImpl::newGradient() {
    // document is tested before it is called; with no document the new gradient's handle is 0.
    Document* doc = document ? document() : nullptr;
    return doc ? doc->newGradient() : 0;
}

bool GradientSuiteImpl::deleteGradient(sdk::GradientHandle gradient) {
    Document* doc = document ? document() : nullptr;
    return doc && doc->deleteGradient(gradient);
}

sdk::GradientHandle GradientSuiteImpl::findGradient(std::string_view name) const {
    const Document* doc = document ? document() : nullptr;
    // 0 doubles as the not-found answer when findGradient's optional is empty.
    return doc ? doc->findGradient(name).value_or(0) : 0;
}

std::string GradientSuiteImpl::gradientName(sdk::GradientHandle gradient) const {
    const Document* doc = document ? document() : nullptr;
    const auto g = doc ? doc->gradient(gradient) : std::nullopt;
    return g ? g->name : std::string();
}

bool GradientSuiteImpl::setGradientName(sdk::GradientHandle gradient, std::string_view name) {
    Document* doc = document ? document() : nullptr;
    return doc && doc->setGradientName(gradient, std::string(name));
}

std::string GradientSuiteImpl::uniqueGradientName(std::string_view base) const {
    const Document* doc = document ? document() : nullptr;
    return doc ? doc->uniqueGradientName(base) : std::string();
}

bool GradientSuiteImpl::setGradientType(sdk::GradientHandle gradient, int type) {
    Document* doc = document ? document() : nullptr;
    // An integer that names no gradient type is refused before the document is touched, since &&
    // stops at the first false.
    const auto t = gradientTypeFromInt(type);
    return doc && t && doc->setGradientType(gradient, *t);
}

std::size_t GradientSuiteImpl::stopCount(sdk::GradientHandle gradient) const {
    const Document* doc = document ? document() : nullptr;
    const auto g = doc ? doc->gradient(gradient) : std::nullopt;
    return g ? g->stops.size() : 0;
}

bool GradientSuiteImpl::getStop(sdk::GradientHandle gradient, std::size_t index,
                                sdk::GradientStopRecord& stop) const {
    const Document* doc = document ? document() : nullptr;
    const auto g = doc ? doc->gradient(gradient) : std::nullopt;
    // An index past the last stop, like a missing document or an unknown gradient, leaves stop
    // unchanged and returns false.
    if (!g || index >= g->stops.size()) {
        return false;
    }
    const GradientStop& s = g->stops[index];
    stop = {s.midpoint, s.rampPosition, toColorRecord(s.color), s.opacity};
    return true;
}

bool GradientSuiteImpl::setStop(sdk::GradientHandle gradient, std::size_t index,
                                const sdk::GradientStopRecord& stop) {
    Document* doc = document ? document() : nullptr;
    return doc && doc->setGradientStop(gradient, index, toStop(stop));
}

bool GradientSuiteImpl::insertStop(sdk::GradientHandle gradient, std::size_t index,
                                   const sdk::GradientStopRecord& stop) {
    Document* doc = document ? document() : nullptr;
    return doc && doc->insertGradientStop(gradient, index, toStop(stop));
}

void GradientSuiteImpl::colorAtRamp(sdk::GradientHandle gradient, double rampPosition,
                                    sdk::ColorRecord& color) const {
    const Document* doc = document ? document() : nullptr;
    const auto c = doc ? doc->gradientColorAt(gradient, rampPosition) : std::nullopt;
    // With no colour for that ramp position, color keeps whatever the caller put in it; nothing
    // reports the miss.
    if (c) {
        color = toColorRecord(*c);
    }
}

// --- Swatches ----------------------------------------------------------------------------

std::size_t SwatchListSuiteImpl::groupCount() const {
    const Document* doc = document ? document() : nullptr;
    return doc ? doc->swatchGroupCount() : 0;
}

std::string SwatchListSuiteImpl::groupName(std::size_t group) const {
    const Document* doc = document ? document() : nullptr;
    const SwatchGroup* g = doc ? doc->swatchGroup(group) : nullptr;
    return g ? g->name : std::string();
}

bool SwatchListSuiteImpl::setGroupName(std::size_t group, std::string_view name) {
    Document* doc = document ? document() : nullptr;
    return doc && doc->setSwatchGroupName(group, std::string(name));
}

// The kind argument is not used: every new group starts with an empty name, and group is set only
// when a document exists.
bool SwatchListSuiteImpl::newGroup(int /*kind*/, std::size_t& group) {
    Document* doc = document ? document() : nullptr;
    if (doc == nullptr) {
        return false;
    }
    group = doc->newSwatchGroup(std::string());
    return true;
}

bool SwatchListSuiteImpl::removeGroup(std::size_t group) {
    Document* doc = document ? document() : nullptr;
    return doc && doc->removeSwatchGroup(group);
}

std::size_t SwatchGroupSuiteImpl::swatchCount(std::size_t group) const {
    const Document* doc = document ? document() : nullptr;
    const SwatchGroup* g = doc ? doc->swatchGroup(group) : nullptr;
    return g ? g->swatches.size() : 0;
}

bool SwatchGroupSuiteImpl::findSwatch(std::size_t group, std::string_view name,
                                      std::size_t& swatch) const {
    const Document* doc = document ? document() : nullptr;
    // swatch is written only on a match, so its earlier value is all the caller has when this
    // returns false.
    const auto found = doc ? doc->findSwatch(group, name) : std::nullopt;
    if (found) {
        swatch = *found;
    }
    return found.has_value();
}

bool SwatchGroupSuiteImpl::appendSwatch(std::size_t group, const sdk::ColorRecord& color,
                                        std::size_t& swatch) {
    Document* doc = document ? document() : nullptr;
    const auto index = doc ? doc->appendSwatch(group, fromColorRecord(color)) : std::nullopt;
    if (index) {
        swatch = *index;
    }
    return index.has_value();
}

bool SwatchGroupSuiteImpl::setSwatchName(std::size_t group, std::size_t swatch,
                                         std::string_view name) {
    Document* doc = document ? document() : nullptr;
    return doc && doc->setSwatchName(group, swatch, std::string(name));
}

bool SwatchGroupSuiteImpl::swatchColor(std::size_t group, std::size_t swatch,
                                       sdk::ColorRecord& color) const {
    const Document* doc = document ? document() : nullptr;
    const SwatchGroup* g = doc ? doc->swatchGroup(group) : nullptr;
    // The swatch index is checked against the group's size before the vector is indexed.
    if (!g || swatch >= g->swatches.size()) {
        return false;
    }
    color = toColorRecord(g->swatches[swatch].color);
    return true;
}

bool SwatchGroupSuiteImpl::setSwatchColor(std::size_t group, std::size_t swatch,
                                          const sdk::ColorRecord& color) {
    Document* doc = document ? document() : nullptr;
    return doc && doc->setSwatchColor(group, swatch, fromColorRecord(color));
}

bool SwatchGroupSuiteImpl::removeSwatch(std::size_t group, std::size_t swatch) {
    Document* doc = document ? document() : nullptr;
    return doc && doc->removeSwatch(group, swatch);
}

// --- Colours and strokes -----------------------------------------------------------------

bool ColorSuiteImpl::sameColor(const sdk::ColorRecord& a, const sdk::ColorRecord& b) const {
    if (a.kind != b.kind) {
        return false;
    }
    // Two gradient paints match on the same handle and near-equal origin, angle and length; their
    // matrices and highlight values are not compared.
    if (a.kind == sdk::kGradientColor) {
        const sdk::GradientPaint& p = a.gradient;
        const sdk::GradientPaint& q = b.gradient;
        return p.gradient == q.gradient && near(p.originX, q.originX) &&
               near(p.originY, q.originY) && near(p.angle, q.angle) && near(p.length, q.length);
    }
    // Flat colours compare every slot of values, so unused channels must also agree; for kind None
    // only those slots decide.
    for (std::size_t i = 0; i < a.values.size(); ++i) {
        if (!near(a.values[i], b.values[i])) {
            return false;
        }
    }
    return true;
}

bool BeautifulStrokesSuiteImpl::setWidthPoint(std::uint64_t pathArt, double position, double width,
                                              int flags) {
    // Records the call in widthPoints in arrival order and reports success without consulting the
    // document or the path art.
    widthPoints.push_back({pathArt, position, width, flags});
    return true;
}

} // namespace host
