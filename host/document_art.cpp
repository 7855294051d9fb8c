#include "host/document.h"
#include "host/document_p.h"

namespace host {

namespace {

// Whether map takes every point of the run to finite coordinates. v - v is 0 for a finite v and
// NaN for any other, so the sum over the run is finite only when every coordinate is.
bool mapsFinite(const Affine& map, std::span<const SegPoint> points) noexcept {
    double sum = 0.0;
    for (const SegPoint& s : points) {
        for (const Vec2 v : {map.apply(s.p), map.apply(s.in), map.apply(s.out)}) {
            sum += (v.x - v.x) + (v.y - v.y);
        }
    }
    return std::isfinite(sum);
}

} // namespace

std::optional<PathStyle> Document::style(ArtHandle art) const {
    const PathStyle* s = findStyle(art);
    return s ? std::optional<PathStyle>(*s) : std::nullopt;
}

const PathStyle* Document::findStyle(ArtHandle art) const {
    const ArtRecord* r = record(art);
    if (!r || (r->kind != ArtKind::Path && r->kind != ArtKind::CompoundPath)) {
        return nullptr;
    }
    return &r->style;
}

bool Document::setStyle(ArtHandle art, const PathStyle& style) {
    const auto k = kind(art);
    if ((k != ArtKind::Path && k != ArtKind::CompoundPath) || inLockedLayer(art.id)) {
        return false;
    }
    return editRecord(art, [&](ArtRecord& r) { r.style = style; });
}

const PathStyle& Document::currentStyle() const noexcept {
    return current.currentStyle;
}

void Document::setCurrentStyle(const PathStyle& style) {
    current.currentStyle = style;
    touch();
}

bool Document::transform(ArtHandle art, const Affine& m, unsigned options) {
    if (!isValid(art) || inLockedLayer(art.id) || !isFinite(m)) {
        return false;
    }
    std::vector<ArtHandle> children;
    if (options & kTransformChildren) {
        collectPreOrder(art.id, children);
    }
    const std::span<const ArtHandle> targets = (options & kTransformChildren)
                                                   ? std::span<const ArtHandle>(children)
                                                   : std::span<const ArtHandle>(&art, 1);
    const auto movesPoints = [&](const ArtRecord& r) {
        return (options & kTransformObjects) && r.path;
    };
    // A gradient's matrix maps its own space to the artboard, so the map applies after it.
    const auto movedGradient = [&](const ArtRecord& r) -> std::optional<Affine> {
        if ((options & kTransformFillGradients) && r.style.fill.color.kind == ColorKind::Gradient &&
            (r.kind == ArtKind::Path || r.kind == ArtKind::CompoundPath)) {
            return r.style.fill.color.gradient.matrix * m;
        }
        return std::nullopt;
    };
    // A first pass checks that every new coordinate and gradient matrix is finite, so that one
    // that would not be refuses the whole transform before anything changes; the second maps
    // the points where they stand.
    const Affine map = m; // a copy the writes below cannot reach
    for (const ArtHandle target : targets) {
        const ArtRecord* r = record(target);
        if (movesPoints(*r) && !mapsFinite(map, r->path->points)) {
            return false;
        }
        if (const std::optional<Affine> matrix = movedGradient(*r); matrix && !isFinite(*matrix)) {
            return false;
        }
    }
    for (const ArtHandle target : targets) {
        const ArtRecord* r = record(target);
        const bool points = movesPoints(*r);
        const std::optional<Affine> matrix = movedGradient(*r);
        if (!points && !matrix) {
            continue;
        }
        editRecord(target, [&](ArtRecord& rec) {
            if (points) {
                for (SegPoint& s : ownPath(rec).points) {
                    s = SegPoint{map.apply(s.p), map.apply(s.in), map.apply(s.out), s.corner};
                }
            }
            if (matrix) {
                rec.style.fill.color.gradient.matrix = *matrix;
            }
        });
    }
    return true;
}

const Dictionary& Document::dictionary() const noexcept {
    return current.dictionary;
}

void Document::setDictionary(Dictionary dictionary) {
    current.dictionary = std::move(dictionary);
    touch();
}

std::optional<Dictionary> Document::artDictionary(ArtHandle art) const {
    const ArtRecord* r = record(art);
    return r ? std::optional<Dictionary>(r->dictionary) : std::nullopt;
}

bool Document::setArtDictionary(ArtHandle art, Dictionary dictionary) {
    return !inLockedLayer(art.id) &&
           editRecord(art, [&](ArtRecord& r) { r.dictionary = std::move(dictionary); });
}

const Dictionary* Document::findArtDictionary(ArtHandle art) const {
    const ArtRecord* r = record(art);
    return r ? &r->dictionary : nullptr;
}

Dictionary* Document::editArtDictionary(ArtHandle art) {
    if (inLockedLayer(art.id) || !editRecord(art, [](ArtRecord&) {})) {
        return nullptr;
    }
    // editRecord left the record this document's own (records are made non-const by
    // make_shared), so it may be changed where it stands.
    return &const_cast<ArtRecord*>(record(art))->dictionary;
}

Dictionary& Document::editDictionary() {
    touch();
    return current.dictionary;
}

std::optional<std::string> Document::tag(ArtHandle art, std::string_view key) const {
    const ArtRecord* r = record(art);
    if (!r) {
        return std::nullopt;
    }
    const auto it = r->tags.find(key);
    return it != r->tags.end() ? std::optional<std::string>(it->second) : std::nullopt;
}

std::vector<std::pair<std::string, std::string>> Document::tags(ArtHandle art) const {
    const ArtRecord* r = record(art);
    if (!r) {
        return {};
    }
    return {r->tags.begin(), r->tags.end()};
}

bool Document::setTag(ArtHandle art, std::string key, std::string value) {
    return !inLockedLayer(art.id) &&
           editRecord(art, [&](ArtRecord& r) { r.tags[std::move(key)] = std::move(value); });
}

bool Document::removeTag(ArtHandle art, std::string_view key) {
    if (!tag(art, key) || inLockedLayer(art.id)) {
        return false;
    }
    editRecord(art, [&](ArtRecord& r) { r.tags.erase(r.tags.find(key)); });
    removedTags.push_back(TagRemoval{art, std::string(key)});
    return true;
}

const std::vector<TagRemoval>& Document::tagRemovals() const noexcept {
    return removedTags;
}

} // namespace host
