/*
 * Saves a Document as JSON text and writes it atomically to a file. saveDocument sets up a
 * JsonWriter capped at the file's nesting limit and reserves room based on the art count. It then
 * runs a Writer, which walks the layers with their art trees, the current style, the dictionary,
 * gradients, swatch groups and view in a single pass. Most members are emitted only when they
 * differ from a freshly constructed object of the same type. Colours refer to gradients by their
 * position in the document's gradient list. If the JsonWriter reports an error after the walk, the
 * path-prefixed message is returned and no file is written.
 */
#include "host/atomic_file.h"
#include "host/document.h"
#include "host/document_file.h"
#include "host/document_file_p.h"
#include "host/json_writer.h"

#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <variant>
#include <vector>

// Writing the document file; host/document_file_p.h describes the format.

namespace host {

namespace {

/// Room made for the text of each art before saving: a path of a few dozen points.
constexpr std::size_t kBytesPerArtEstimate = 512;

// The same bits: -0 is not left out as if it were the default 0.
bool identical(double a, double b) {
    // Bit patterns are compared rather than using ==, so a NaN counts as identical to a NaN with
    // the same bits.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool identical(Vec2 a, Vec2 b) {
    return identical(a.x, b.x) && identical(a.y, b.y);
}

using Empty = JsonWriter::Empty;

// Writes the document as it walks it, so that saving holds no more than the file's text.
class Writer {
public:
    // Maps each gradient id to its position; "gradients" is written over the same range in the
    // same order, so these indices match the array. If two gradients share an id, the later
    // position wins.
    Writer(const Document& document, JsonWriter& json)
        : doc(document)
        , out(json) {
        for (std::size_t i = 0; i < doc.gradientCount(); ++i) {
            gradientIndex[doc.gradientAt(i)->id] = i;
        }
    }

    // Members come in a fixed order: format and version first, then layers, current layer, style,
    // dictionary, gradients, swatch groups and view.
    void document() {
        out.openObject();
        out.key("format");
        out.value(kDocumentFormat);
        out.key("version");
        out.value(static_cast<std::int64_t>(kDocumentFormatVersion));
        out.key("layers");
        out.openArray();
        for (std::size_t i = 0; i < doc.layerCount(); ++i) {
            const Layer l = *doc.layer(i);
            out.openObject();
            put("name", l.name);
            put("locked", l.locked, false);
            put("hidden", l.hidden, false);
            // A layer's group gets only its attributes under "group"; its art goes under "art",
            // starting at level 1.
            out.key("group");
            attributes(l.group);
            out.key("art");
            children(l.group, 1);
            out.close();
        }
        out.close();
        // Dropped when the current layer is the first one.
        put("currentLayer", static_cast<std::int64_t>(doc.currentLayer()), 0);
        // Any other style is written whole, even the one that paints nothing.
        if (doc.currentStyle() != newDocumentStyle()) {
            out.key("currentStyle");
            // Keep makes a style whose members all match a new path's still appear as an empty
            // object, so it is not mistaken for the new-document style.
            style(doc.currentStyle(), Empty::Keep);
        }
        out.key("dictionary");
        dictionary(doc.dictionary(), Empty::Drop);
        out.key("gradients");
        out.openArray(Empty::Drop);
        for (std::size_t i = 0; i < doc.gradientCount(); ++i) {
            gradient(*doc.gradientAt(i));
        }
        out.close();
        out.key("swatchGroups");
        out.openArray(Empty::Drop);
        for (std::size_t i = 0; i < doc.swatchGroupCount(); ++i) {
            const SwatchGroup g = *doc.swatchGroup(i);
            out.openObject();
            put("name", g.name);
            out.key("swatches");
            out.openArray(Empty::Drop);
            for (const Swatch& s : g.swatches) {
                out.openObject();
                if (s.name) {
                    out.key("name");
                    out.value(*s.name);
                }
                out.key("color");
                color(s.color);
                out.close();
            }
            out.close();
            out.close();
        }
        out.close();
        // A default View supplies the fallbacks; if zoom, center and window size all match it,
        // Drop leaves out "view" entirely.
        const View fresh;
        out.key("view");
        out.openObject(Empty::Drop);
        put("zoom", doc.view().zoom(), fresh.zoom());
        put("center", doc.view().center(), fresh.center());
        put("windowSize", doc.view().windowSize(), fresh.windowSize());
        out.close();
        out.close();
    }

private:
    // Members are written only where they differ from what a new object has.
    void put(const char* key, bool value, bool fallback) {
        if (value != fallback) {
            out.key(key);
            out.value(value);
        }
    }

    void put(const char* key, double value, double fallback) {
        if (!identical(value, fallback)) {
            out.key(key);
            out.value(value);
        }
    }

    void put(const char* key, std::int64_t value, std::int64_t fallback) {
        if (value != fallback) {
            out.key(key);
            out.value(value);
        }
    }

    void put(const char* key, Vec2 value, Vec2 fallback) {
        if (!identical(value, fallback)) {
            out.key(key);
            out.openArray();
            out.value(value.x);
            out.value(value.y);
            out.close();
        }
    }

    // Strings have no fallback: an empty one is left out.
    void put(const char* key, const std::string& value) {
        if (!value.empty()) {
            out.key(key);
            out.value(value);
        }
    }

    // The attributes every art has, layer groups included.
    void addAttributes(ArtHandle art) {
        // A default ArtRecord supplies the fallback for each flag.
        const ArtRecord fresh;
        put("name", doc.name(art));
        put("hidden", doc.hidden(art), fresh.hidden);
        put("locked", doc.locked(art), fresh.locked);
        put("clipping", doc.clipping(art), fresh.clipping);
        put("centerPointVisible", doc.centerPointVisible(art), fresh.centerPointVisible);
        out.key("dictionary");
        dictionary(*doc.findArtDictionary(art), Empty::Drop);
        out.key("tags");
        out.openObject(Empty::Drop);
        // Tags are written as one object in the order the document yields them, dropped when there
        // are none.
        for (const auto& [key, value] : doc.tags(art)) {
            out.key(key);
            out.value(value);
        }
        out.close();
    }

    void attributes(ArtHandle art) {
        out.openObject(Empty::Drop);
        addAttributes(art);
        out.close();
    }

    // Art nested deeper than the file may hold stops here; the writer's nesting check then
    // refuses the save, so the cut tree is never written.
    void children(ArtHandle container, int level) {
        // The array is still opened past the limit, so the output keeps its structure. Top-level
        // art in a layer is at level 2, and each nested group adds one. Once level exceeds
        // kMaxDocumentNesting, no child is written.
        out.openArray(Empty::Drop);
        if (level <= kMaxDocumentNesting) {
            for (ArtHandle c = doc.firstChild(container); !c.isNull(); c = doc.nextSibling(c)) {
                art(c, level + 1);
            }
        }
        out.close();
    }

    void art(ArtHandle h, int level) {
        // "kind" always comes first, then the shared attributes and selection, then the members of
        // that kind.
        const ArtKind kind = *doc.kind(h);
        out.openObject();
        out.key("kind");
        out.value(kindName(kind));
        addAttributes(h);
        put("selected", doc.selected(h), false);
        switch (kind) {
        case ArtKind::Path:
            put("closed", doc.closed(h), false);
            // Winding is written as a number and dropped when 0.
            put("winding", static_cast<std::int64_t>(doc.winding(h)), 0);
            points(h);
            out.key("style");
            style(*doc.findStyle(h));
            break;
        case ArtKind::CompoundPath:
            out.key("style");
            style(*doc.findStyle(h));
            out.key("children");
            children(h, level);
            break;
        case ArtKind::Group:
            out.key("children");
            children(h, level);
            break;
        case ArtKind::PluginGroup:
            out.key("edit");
            // Edit and result are each wrapped in an extra object, so they take level + 1. Their
            // children are written one level deeper than those of a plain group.
            group(doc.pluginGroupEditArt(h), level + 1);
            out.key("result");
            group(doc.pluginGroupResultArt(h), level + 1);
            break;
        case ArtKind::Raster:
            // A raster carries only the shared attributes.
            break;
        }
        out.close();
    }

    // Each point: anchor, handles when off it, flags when any.
    void points(ArtHandle path) {
        out.key("points");
        out.openArray(Empty::Drop);
        const std::vector<SegPoint> pts = doc.segPoints(path);
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const SegPoint& s = pts[i];
            out.openArray();
            out.value(s.p.x);
            out.value(s.p.y);
            // Both handles are written whenever either one is off the anchor. A point is therefore
            // an array of 2, 3, 6 or 7 numbers: anchor, optional in and out handles, optional
            // flags.
            if (!identical(s.in, s.p) || !identical(s.out, s.p)) {
                out.value(s.in.x);
                out.value(s.in.y);
                out.value(s.out.x);
                out.value(s.out.y);
            }
            const std::int64_t flags =
                doc.segPointSelection(path, i) + (s.corner ? 0 : kSmoothPoint);
            if (flags != 0) {
                out.value(flags);
            }
            out.close();
        }
        out.close();
    }

    // A plug-in group's edit or result group.
    void group(ArtHandle h, int level) {
        out.openObject(Empty::Drop);
        addAttributes(h);
        put("selected", doc.selected(h), false);
        out.key("children");
        children(h, level);
        out.close();
    }

    // Left out for the colour none.
    void color(const Color& c) {
        // For ColorKind::None nothing goes into the object, and Drop then removes the caller's
        // "color" member too.
        out.openObject(Empty::Drop);
        switch (c.kind) {
        case ColorKind::None:
            break;
        case ColorKind::Gray:
            out.key("kind");
            out.value("gray");
            out.key("gray");
            out.value(c.channels[0]);
            break;
        case ColorKind::Rgb:
            out.key("kind");
            out.value("rgb");
            // RGB writes the first three channels and CMYK the first four, so channels must hold
            // at least four values.
            numbers("rgb", std::span(c.channels).first(3));
            break;
        case ColorKind::Cmyk:
            out.key("kind");
            out.value("cmyk");
            numbers("cmyk", std::span(c.channels).first(4));
            break;
        case ColorKind::Gradient: {
            const GradientRef& g = c.gradient;
            const GradientRef fresh;
            out.key("kind");
            out.value("gradient");
            // The index is written only for a gradient found in the document's list; a reference
            // to any other id gets no "gradient" member.
            if (const auto it = gradientIndex.find(g.gradient); it != gradientIndex.end()) {
                out.key("gradient");
                out.value(static_cast<std::int64_t>(it->second));
            }
            put("origin", g.origin, fresh.origin);
            put("angle", g.angle, fresh.angle);
            put("length", g.length, fresh.length);
            const Affine& m = g.matrix;
            const Affine& i = fresh.matrix;
            // If any one of the six matrix entries differs from a default GradientRef's, all six
            // are written, in the order a to f.
            if (!identical(m.a, i.a) || !identical(m.b, i.b) || !identical(m.c, i.c) ||
                !identical(m.d, i.d) || !identical(m.e, i.e) || !identical(m.f, i.f)) {
                numbers("matrix", std::array{m.a, m.b, m.c, m.d, m.e, m.f});
            }
            put("highlightAngle", g.highlightAngle, fresh.highlightAngle);
            put("highlightLength", g.highlightLength, fresh.highlightLength);
            break;
        }
        }
        out.close();
    }

    void numbers(const char* key, std::span<const double> values) {
        out.key(key);
        out.openArray();
        for (const double v : values) {
            out.value(v);
        }
        out.close();
    }

    // Left out for the style a new path has.
    void style(const PathStyle& s, Empty empty = Empty::Drop) {
        // By default Drop leaves out "style" when fill and stroke both match a new path. Fill and
        // stroke are each dropped on their own.
        const PathStyle fresh;
        out.openObject(empty);
        out.key("fill");
        out.openObject(Empty::Drop);
        put("painted", s.fill.painted, fresh.fill.painted);
        out.key("color");
        color(s.fill.color);
        out.close();
        out.key("stroke");
        out.openObject(Empty::Drop);
        put("painted", s.stroke.painted, fresh.stroke.painted);
        out.key("color");
        color(s.stroke.color);
        put("width", s.stroke.width, fresh.stroke.width);
        // Dashes have no fallback; an empty dash list is left out.
        if (!s.stroke.dash.dashes.empty()) {
            numbers("dashes", s.stroke.dash.dashes);
        }
        put("dashOffset", s.stroke.dash.offset, fresh.stroke.dash.offset);
        // Cap and join are written by name, not number, and only when they differ from the
        // default.
        if (s.stroke.cap != fresh.stroke.cap) {
            out.key("cap");
            out.value(capName(s.stroke.cap));
        }
        if (s.stroke.join != fresh.stroke.join) {
            out.key("join");
            out.value(joinName(s.stroke.join));
        }
        put("miterLimit", s.stroke.miterLimit, fresh.stroke.miterLimit);
        out.close();
        out.close();
    }

    // The name and the stops array are always written, even when empty, and each stop gets its own
    // object. "type" appears only for a radial gradient.
    void gradient(const Gradient& g) {
        const GradientStop fresh;
        out.openObject();
        out.key("name");
        out.value(g.name);
        if (g.type == GradientType::Radial) {
            out.key("type");
            out.value("radial");
        }
        out.key("stops");
        out.openArray();
        for (const GradientStop& s : g.stops) {
            out.openObject();
            put("rampPosition", s.rampPosition, fresh.rampPosition);
            put("midpoint", s.midpoint, fresh.midpoint);
            out.key("color");
            color(s.color);
            put("opacity", s.opacity, fresh.opacity);
            out.close();
        }
        out.close();
        out.close();
    }

    // The value's "type" and "value" members.
    void value(const DictValue& v) {
        // Writes into the caller's open object, never opening its own. Each array element is
        // wrapped in an object holding that element's type and value.
        switch (v.type()) {
        case ValueType::Bool:
            typed("bool");
            out.value(std::get<bool>(v.data));
            break;
        case ValueType::Integer:
            typed("integer");
            out.value(std::get<std::int64_t>(v.data));
            break;
        case ValueType::Real:
            typed("real");
            out.value(std::get<double>(v.data));
            break;
        case ValueType::String:
            typed("string");
            out.value(std::get<std::string>(v.data));
            break;
        case ValueType::Array: {
            const DictArray& a = std::get<DictArray>(v.data);
            typed("array");
            out.openArray();
            for (std::size_t i = 0; i < a.size(); ++i) {
                out.openObject();
                value(*a.at(i));
                out.close();
            }
            out.close();
            break;
        }
        case ValueType::Dictionary:
            typed("dictionary");
            // Keep is needed here because typed has already written the "value" key. An empty
            // nested dictionary must still produce [] to follow it.
            dictionary(std::get<Dictionary>(v.data), Empty::Keep);
            break;
        }
    }

    // "type" and the key of the value that follows.
    void typed(const char* type) {
        // The caller must write exactly one JSON value right after this, because the "value" key
        // is left open.
        out.key("type");
        out.value(type);
        out.key("value");
    }

    // A dictionary becomes an array of objects, each holding a "key" plus that entry's type and
    // value, in entry order. The top-level and per-art dictionaries pass Drop, so they vanish when
    // empty.
    void dictionary(const Dictionary& d, Empty empty) {
        out.openArray(empty);
        for (std::size_t i = 0; i < d.size(); ++i) {
            const DictEntry* e = d.entryAt(i);
            out.openObject();
            out.key("key");
            out.value(e->key);
            value(e->value);
            out.close();
        }
        out.close();
    }

    const Document& doc;
    JsonWriter& out;
    // Filled once in the constructor and only read by color().
    std::map<GradientId, std::size_t> gradientIndex;
};

// Art at the deepest level the document allows, with a gradient fill (style, fill, colour,
// matrix) inside, fits the file's nesting: the root, "layers", a layer and its "art" come first,
// and each level of art adds an object and its "children".
static_assert(4 + 2 * Document::kMaxArtDepth + 4 < static_cast<std::size_t>(kMaxDocumentNesting));

} // namespace

// Returns true only when the JSON was built without error and writeFileAtomically also returns
// true. On a JSON error, the message is stored in error with the path prefixed.
bool saveDocument(const Document& doc, const std::filesystem::path& path, std::string& error) {
    // Invalid UTF-8 in a name becomes U+FFFD rather than failing the whole save.
    JsonWriter json(kMaxDocumentNesting);
    // For example, a document with 100 arts reserves 51,200 bytes up front. More text than that
    // still fits; it just costs reallocations.
    json.reserve(doc.artCount() * kBytesPerArtEstimate);
    Writer(doc, json).document();
    // The error is checked only after the whole walk, including a refusal from the nesting check
    // on deep art.
    if (!json.error().empty()) {
        error = path.string() + ": " + json.error();
        return false;
    }
    // The text is moved out of the writer, and a trailing newline is added before the atomic
    // write.
    std::string text = json.takeText();
    text += '\n';
    return writeFileAtomically(path, text, error);
}

} // namespace host
