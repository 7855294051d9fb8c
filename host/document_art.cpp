#include "host/document.h"
#include "host/document_p.h"

namespace host {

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

void Document::transformArt(ArtId id, const Affine& m, unsigned options) {
    const ArtRecord* r = record(id);
    const bool movePoints = (options & kTransformObjects) && r->path;
    // A gradient's matrix maps its own space to the artboard, so the map applies after it.
    const bool moveGradient = (options & kTransformFillGradients) &&
                              r->style.fill.color.kind == ColorKind::Gradient &&
                              (r->kind == ArtKind::Path || r->kind == ArtKind::CompoundPath);
    const ArtId first = r->firstChild;
    readAheadPoints(r->next);
    if (movePoints || moveGradient) {
        // Changed where it stands unless a snapshot shares it: one pass over the points and no
        // copy of the record.
        editRecord(ArtHandle{id}, [&](ArtRecord& rec) {
            if (movePoints) {
                for (SegPoint& s : ownPath(rec).points) {
                    s.p = m.apply(s.p);
                    s.in = m.apply(s.in);
                    s.out = m.apply(s.out);
                }
            }
            if (moveGradient) {
                rec.style.fill.color.gradient.matrix = rec.style.fill.color.gradient.matrix * m;
            }
        });
    }
    if (options & kTransformChildren) {
        for (ArtId child = first; child; child = record(child)->next) {
            transformArt(child, m, options);
        }
    }
}

// Whether every coordinate the transform would write stays finite, so that a transform is
// refused before it changes anything.
bool Document::transformStaysFinite(ArtId id, const Affine& m, unsigned options) const {
    const ArtRecord* r = record(id);
    if ((options & kTransformObjects) && r->path) {
        for (const SegPoint& s : r->path->points) {
            if (!isFinite(SegPoint{m.apply(s.p), m.apply(s.in), m.apply(s.out), s.corner})) {
                return false;
            }
        }
    }
    if ((options & kTransformFillGradients) && r->style.fill.color.kind == ColorKind::Gradient &&
        !isFinite(r->style.fill.color.gradient.matrix * m)) {
        return false;
    }
    if (options & kTransformChildren) {
        for (ArtId child = r->firstChild; child; child = record(child)->next) {
            if (!transformStaysFinite(child, m, options)) {
                return false;
            }
        }
    }
    return true;
}

bool Document::transform(ArtHandle art, const Affine& m, unsigned options) {
    if (!isValid(art) || inLockedLayer(art.id) || !isFinite(m) ||
        !transformStaysFinite(art.id, m, options)) {
        return false;
    }
    transformArt(art.id, m, options);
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
