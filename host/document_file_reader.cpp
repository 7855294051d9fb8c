/*
 * Reads a saved document file into a new Document. openDocument reads the file under a size limit,
 * refuses nesting beyond kMaxDocumentNesting by scanning the raw text, and parses the JSON without
 * exceptions; on a syntax error it parses again through a SAX handler only to get the byte offset
 * and a short message. Reader then walks the tree in a fixed order: format and version, gradients
 * before layers because paints name gradients by index, then the current style, dictionary, swatch
 * groups and view. Selections and layer lock and hidden flags are applied only once all art
 * exists, and the modified flag is cleared last. Every read helper returns false after fail() has
 * written a message naming the place, such as "layers[0].art[2].style", and the first failure ends
 * the walk.
 */
#include "host/document.h"
#include "host/document_file.h"
#include "host/document_file_p.h"
#include "host/read_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

// Reading the document file; host/document_file_p.h describes the format.

namespace host {

namespace {

using Json = nlohmann::ordered_json;

// Builds the dotted place used in messages. An empty place gives the bare key: member("", "view")
// is "view", and member("view", "zoom") is "view.zoom".
std::string member(const std::string& where, std::string_view key) {
    return where.empty() ? std::string(key) : where + "." + std::string(key);
}

// Appends an index to a place: element("layers", 2) is "layers[2]".
std::string element(const std::string& where, std::size_t i) {
    return where + "[" + std::to_string(i) + "]";
}

// The byte offset of the first array or object nested deeper than the limit, if any. Runs
// before parsing, so that no deep tree is ever built.
std::optional<std::size_t> tooDeep(std::string_view text) {
    // Counts the arrays and objects open at each byte. Brackets inside strings are skipped, and
    // unbalanced closers are left for the parser to report.
    int depth = 0;
    // Set between a string's opening and closing quotes; brackets seen meanwhile do not count.
    bool inString = false;
    // Set after a backslash inside a string, so that an escaped quote, as in "a\"[", does not end
    // the string and the "[" after it is not counted.
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Gives the offset of the bracket that opens one level past the limit: with a limit of
            // 512, the 513th unclosed "[" or "{".
            if (++depth > kMaxDocumentNesting) {
                return i;
            }
        } else if (c == ']' || c == '}') {
            // A closer ends one level. A stray one can push depth below zero, and that is left for
            // the parser to report.
            --depth;
        }
    }
    // Nesting is within the limit; the text may still be malformed JSON.
    return std::nullopt;
}

// Collects the position and text of a JSON syntax error without exceptions.
class SyntaxErrorFinder final : public nlohmann::json_sax<Json> {
public:
    // Byte offset that the parser gives for its first error.
    std::size_t position = 0;
    std::string message;

    // Every value event is accepted and dropped; the handler exists only to catch the first parse
    // error.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // Keeps the position and cuts the library's prefix off the message, leaving only the detail
    // for the user.
    bool parse_error(std::size_t pos, const std::string&, const Json::exception& ex) override {
        position = pos;
        message = ex.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 2: <detail>" or
        // "[json.exception.out_of_range.406] <detail>"
        const std::size_t column = message.find("column ");
        const std::size_t cut =
            column != std::string::npos ? message.find(": ", column) : message.find("] ");
        if (cut != std::string::npos) {
            message = message.substr(cut + 2);
        }
        // Returning false stops the SAX parse at this first error.
        return false;
    }
};

// A number as people write it: 0, 100, 0.5.
std::string plain(double v) {
    // Default stream formatting shows at most six significant digits and no trailing zeros, so
    // 100.0 prints as "100" and 0.5 as "0.5".
    std::ostringstream out;
    out << v;
    return out.str();
}

// Names what a value actually is, for the "got ..." half of a message. A null pointer means the
// member is missing and reads "nothing".
std::string describe(const Json* j) {
    if (!j) {
        return "nothing";
    }
    switch (j->type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return j->get<bool>() ? "true" : "false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "number " + j->dump();
    case Json::value_t::number_float:
        // A non-finite float is named in words rather than passed to dump().
        return std::isfinite(j->get<double>()) ? "number " + j->dump() : "a non-finite number";
    case Json::value_t::string: {
        // Long strings are cut to 40 bytes plus "..." so that one value cannot flood the message.
        constexpr std::size_t kMaxShown = 40;
        std::string s = j->get<std::string>();
        if (s.size() > kMaxShown) {
            s = s.substr(0, kMaxShown) + "...";
        }
        // The cut can split a multi-byte UTF-8 character, so dump() replaces invalid bytes instead
        // of throwing.
        return "string " + Json(s).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    case Json::value_t::array:
        return "an array";
    case Json::value_t::object:
        return "an object";
    // Covers the remaining value types, such as binary and discarded values.
    default:
        return "an unexpected value";
    }
}

// A pending selection: applied once the whole tree is built, children before parents, so
// that the document's own rules set the ancestors' flags.
struct PendingSelection {
    // Art whose selection is applied later by applySelection.
    ArtHandle art;
    // The art's own "selected" member. It is used only for art with neither children nor points.
    bool selected = false;
    // One selection code per path point, in point order. It is empty for art that is not a path.
    std::vector<std::uint8_t> points;
};

// Builds a document from a parsed tree. It keeps the state that later steps need from earlier
// ones: gradient ids by file index, layer flags, pending selections and the compact flag.
// document() is its entry point.
class Reader {
public:
    // The file name starts every error message.
    Reader(std::string fileName, Document& document)
        : file(std::move(fileName))
        , doc(document) {}

    // Set by fail(); openDocument copies it out when document() returns false.
    std::string error;

    // Reads the whole file in dependency order and returns false with error set at the first
    // problem. On failure the document is left partly built.
    bool document(const Json& root) {
        if (!expectObject(root, "document")) {
            return false;
        }
        std::string format;
        if (!readString(root, "", "format", format)) {
            return false;
        }
        // The format name must match exactly; any other value is reported with the expected name
        // quoted.
        if (format != kDocumentFormat) {
            return fail("format", std::string("\"") + kDocumentFormat + "\"", find(root, "format"));
        }
        std::int64_t version = 0;
        if (!readInteger(root, "", "version", version)) {
            return false;
        }
        // Only versions 1 to kDocumentFormatVersion are accepted. A newer file is refused instead
        // of being misread.
        if (version < 1 || version > kDocumentFormatVersion) {
            return fail("version", "a version from 1 to " + std::to_string(kDocumentFormatVersion),
                        find(root, "version"));
        }
        // Version 1 files write every member, so a missing member there is an error. From version
        // 2 on, a missing member takes its default.
        compact = version >= 2;
        // Gradients come first: paints anywhere else refer to them.
        if (!gradients(root) || !layers(root)) {
            return false;
        }
        // A left-out current style is a new document's from version 3 on. Version 2 files were
        // written while a new document's painted nothing, so there it reads as any left-out
        // style does: as the style a new path has.
        const bool takesNewDocumentStyle = version >= 3 && leftOut(find(root, "currentStyle"));
        PathStyle current;
        Dictionary dict;
        // Short-circuit: when the new-document style applies, readStyle is not called at all.
        // Nothing below reaches the document until all four reads have succeeded.
        if ((!takesNewDocumentStyle && !readStyle(root, "", "currentStyle", current)) ||
            !readDictionary(root, "", "dictionary", dict) || !swatchGroups(root) || !view(root)) {
            return false;
        }
        // The setters are called even when values equal the defaults, and each may mark the
        // document modified; setModified(false) below clears that.
        doc.setCurrentStyle(takesNewDocumentStyle ? newDocumentStyle() : current);
        doc.setDictionary(std::move(dict));
        // Runs only now, when every piece of art exists and children come before containers in the
        // list.
        applySelection();
        // Layers are locked only after all art is built. The art setters refuse art in a locked
        // layer, so locking earlier would make the attribute, tag and style writes fail.
        for (std::size_t i = 0; i < layerFlags.size(); ++i) {
            doc.setLayerLocked(i, layerFlags[i].first);
            doc.setLayerHidden(i, layerFlags[i].second);
        }
        std::int64_t currentLayer = 0;
        // Read after the layers exist, so that the bound is the real layer count. When left out it
        // stays 0, the first layer.
        if (!readIndex(root, "", "currentLayer", doc.layerCount(), currentLayer)) {
            return false;
        }
        // readIndex has already bounded the value to the range 0 to layerCount - 1.
        doc.setCurrentLayer(static_cast<std::size_t>(currentLayer));
        // Last, because the setters above mark the document modified; a freshly opened file starts
        // unmodified.
        doc.setModified(false);
        return true;
    }

private:
    bool fail(const std::string& where, const std::string& expected, const Json* got) {
        error = file + ": " + where + ": expected " + expected + ", got " + describe(got);
        return false;
    }

    // Uses fail's false result through "||": true for an object, otherwise a message and false.
    bool expectObject(const Json& j, const std::string& where) {
        return j.is_object() || fail(where, "an object", &j);
    }

    // A member a compact file left out: the caller's default stands.
    [[nodiscard]] bool leftOut(const Json* j) const { return j == nullptr && compact; }

    // An object member; one a compact file left out reads as an empty object, whose members
    // all take their defaults.
    [[nodiscard]] const Json* objectMember(const Json& obj, std::string_view key) const {
        // Shared empty object that stands in for a left-out member, so that each of its members
        // reads as left out too. In a version 1 file a missing member gives nullptr, and callers
        // fail on it.
        static const Json kEmpty = Json::object();
        const Json* j = find(obj, key);
        return leftOut(j) ? &kEmpty : j;
    }

    // The member of an object (nullptr when missing).
    static const Json* find(const Json& obj, std::string_view key) {
        // Returns a pointer into the tree, which stays valid while the root lives.
        const auto it = obj.find(key);
        return it != obj.end() ? &*it : nullptr;
    }

    // An array member; one left out reads as an empty array.
    bool readArray(const Json& obj, const std::string& where, std::string_view key,
                   const Json*& out) {
        // Shared empty array for a left-out member. out then points either into the tree or at
        // this static value.
        static const Json kEmpty = Json::array();
        out = find(obj, key);
        if (leftOut(out)) {
            out = &kEmpty;
        }
        // A version 1 file without the member gets nullptr here and a message ending "got
        // nothing".
        return (out && out->is_array()) || fail(member(where, key), "an array", out);
    }

    // A left-out member leaves out unchanged, so the caller's starting value is the default. That
    // is why attributes() starts centerPoint at true.
    bool readBool(const Json& obj, const std::string& where, std::string_view key, bool& out) {
        const Json* j = find(obj, key);
        if (leftOut(j)) {
            return true;
        }
        if (!j || !j->is_boolean()) {
            return fail(member(where, key), "true or false", j);
        }
        out = j->get<bool>();
        return true;
    }

    bool readString(const Json& obj, const std::string& where, std::string_view key,
                    std::string& out) {
        // Never defaults, even in compact files. It reads the members that are always written:
        // format, kind, gradient name, and a dictionary entry's key and type.
        const Json* j = find(obj, key);
        if (!j || !j->is_string()) {
            return fail(member(where, key), "a string", j);
        }
        out = j->get<std::string>();
        return true;
    }

    // A string member that a compact file leaves out when it is empty.
    bool readText(const Json& obj, const std::string& where, std::string_view key,
                  std::string& out) {
        // A left-out member keeps the caller's starting text, usually empty, or the seeded cap,
        // join or gradient type names.
        return leftOut(find(obj, key)) || readString(obj, where, key, out);
    }

    bool number(const Json* j, const std::string& where, double& out) {
        // Integer JSON values pass as well and are converted to double. The finiteness check
        // refuses any value that does not convert to a finite double.
        if (!j || !j->is_number() || !std::isfinite(j->get<double>())) {
            return fail(where, "a number", j);
        }
        out = j->get<double>();
        return true;
    }

    bool readNumber(const Json& obj, const std::string& where, std::string_view key, double& out) {
        const Json* j = find(obj, key);
        // Left out, out keeps its value; otherwise the member must be a finite number.
        return leftOut(j) || number(j, member(where, key), out);
    }

    // A finite number in [low, high].
    bool readRange(const Json& obj, const std::string& where, std::string_view key, double low,
                   double high, double& out) {
        const Json* j = find(obj, key);
        if (leftOut(j)) {
            return true;
        }
        if (!number(j, member(where, key), out)) {
            return false;
        }
        // Both ends are inclusive: an opacity of 1 passes, and 1.5 fails with "expected a number
        // from 0 to 1".
        return (out >= low && out <= high) ||
               fail(member(where, key), "a number from " + plain(low) + " to " + plain(high), j);
    }

    bool integer(const Json* j, const std::string& where, std::int64_t& out) {
        // is_number_integer also holds for unsigned values. One above the int64 maximum, such as
        // 9223372036854775808, is refused so that get<std::int64_t> cannot wrap. A float such as
        // 2.0 is refused as well.
        if (!j || !j->is_number_integer() ||
            (j->is_number_unsigned() &&
             j->get<std::uint64_t>() >
                 static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))) {
            return fail(where, "a 64-bit integer", j);
        }
        out = j->get<std::int64_t>();
        return true;
    }

    bool readInteger(const Json& obj, const std::string& where, std::string_view key,
                     std::int64_t& out) {
        const Json* j = find(obj, key);
        return leftOut(j) || integer(j, member(where, key), out);
    }

    // An integer from 0 to count - 1.
    bool readIndex(const Json& obj, const std::string& where, std::string_view key,
                   std::size_t count, std::int64_t& out) {
        // A left-out member keeps the caller's value, which is then range-checked like a read one.
        if (!readInteger(obj, where, key, out)) {
            return false;
        }
        // out is known to be non-negative before the cast. With count 3, the value 3 fails with
        // "an index below 3"; with count 0 every value fails.
        return (out >= 0 && static_cast<std::uint64_t>(out) < count) ||
               fail(member(where, key), "an index below " + std::to_string(count), find(obj, key));
    }

    bool readVec(const Json& obj, const std::string& where, std::string_view key, Vec2& out) {
        const Json* j = find(obj, key);
        if (leftOut(j)) {
            return true;
        }
        const std::string place = member(where, key);
        // Exactly two elements. Coordinates are read x then y, so a bad y leaves a new x already
        // written.
        if (!j || !j->is_array() || j->size() != 2) {
            return fail(place, "an array of two numbers", j);
        }
        return number(&(*j)[0], element(place, 0), out.x) &&
               number(&(*j)[1], element(place, 1), out.y);
    }

    // An array of exactly n numbers.
    bool readNumbers(const Json& obj, const std::string& where, std::string_view key, std::size_t n,
                     double* out) {
        const Json* j = find(obj, key);
        if (leftOut(j)) {
            return true;
        }
        const std::string place = member(where, key);
        // out must have room for n doubles. Elements are written in order until the first one that
        // is not a finite number.
        if (!j || !j->is_array() || j->size() != n) {
            return fail(place, "an array of " + std::to_string(n) + " numbers", j);
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (!number(&(*j)[i], element(place, i), out[i])) {
                return false;
            }
        }
        return true;
    }

    // A colour; one left out is none.
    bool readColor(const Json& obj, const std::string& where, std::string_view key, Color& out) {
        // Reads a colour object by its "kind". Each kind reads only its own channel member, and a
        // gradient paint also reads its geometry.
        const Json* j = find(obj, key);
        const std::string place = member(where, key);
        // A left-out colour is none, whatever out held before.
        if (leftOut(j)) {
            out = Color{};
            return true;
        }
        // Missing in a version 1 file, where every member must be present.
        if (!j) {
            return fail(place, "an object", j);
        }
        if (!expectObject(*j, place)) {
            return false;
        }
        std::string kind;
        if (!readString(*j, place, "kind", kind)) {
            return false;
        }
        // Reset before the kind is known, so that channels or gradient data from out's earlier
        // value do not carry over.
        out = Color{};
        if (kind == "none") {
            return true;
        }
        if (kind == "gray") {
            out.kind = ColorKind::Gray;
            // A left-out "gray" leaves the channel at its Color{} value.
            return readNumber(*j, place, "gray", out.channels[0]);
        }
        if (kind == "rgb") {
            out.kind = ColorKind::Rgb;
            return readNumbers(*j, place, "rgb", 3, out.channels.data());
        }
        if (kind == "cmyk") {
            out.kind = ColorKind::Cmyk;
            return readNumbers(*j, place, "cmyk", 4, out.channels.data());
        }
        if (kind != "gradient") {
            return fail(member(place, "kind"), "none, gray, rgb, cmyk or gradient",
                        find(*j, "kind"));
        }
        out.kind = ColorKind::Gradient;
        GradientRef& g = out.gradient;
        const Json* index = find(*j, "gradient");
        // A number picks a gradient made by gradients(). Null, or absence in a compact file,
        // leaves the reference at its default, a gradient the document no longer has.
        if (index && !index->is_null()) {
            std::int64_t i = 0;
            if (!readIndex(*j, place, "gradient", gradientIds.size(), i)) {
                return false;
            }
            // Maps the file's index to the id this document gave that gradient.
            g.gradient = gradientIds[static_cast<std::size_t>(i)];
        } else if (!index && !compact) {
            return fail(member(place, "gradient"), "a gradient index or null", index);
        }
        // Seeded with the current matrix, the default GradientRef's, so that a left-out "matrix"
        // keeps it.
        double m[6] = {g.matrix.a, g.matrix.b, g.matrix.c, g.matrix.d, g.matrix.e, g.matrix.f};
        if (!readVec(*j, place, "origin", g.origin) || !readNumber(*j, place, "angle", g.angle) ||
            !readNumber(*j, place, "length", g.length) || !readNumbers(*j, place, "matrix", 6, m) ||
            !readNumber(*j, place, "highlightAngle", g.highlightAngle) ||
            !readNumber(*j, place, "highlightLength", g.highlightLength)) {
            return false;
        }
        // Built only after every number has been read, so a failure never leaves a half-read
        // matrix in g.
        g.matrix = Affine{m[0], m[1], m[2], m[3], m[4], m[5]};
        return true;
    }

    // out's values when called are the defaults for any left-out member, so callers pass a default
    // PathStyle. Fill and stroke objects that are left out read as empty objects.
    bool readStyle(const Json& obj, const std::string& where, std::string_view key,
                   PathStyle& out) {
        const Json* j = objectMember(obj, key);
        const std::string place = member(where, key);
        if (!j || !j->is_object()) {
            return fail(place, "an object", j);
        }
        const Json* fill = objectMember(*j, "fill");
        const Json* stroke = objectMember(*j, "stroke");
        const std::string fillPlace = member(place, "fill");
        const std::string strokePlace = member(place, "stroke");
        if (!fill || !fill->is_object()) {
            return fail(fillPlace, "an object", fill);
        }
        if (!stroke || !stroke->is_object()) {
            return fail(strokePlace, "an object", stroke);
        }
        StrokeStyle& s = out.stroke;
        // Seeded with the names of out's current cap and join, so a left-out member keeps them and
        // passes the name check below.
        std::string cap = capName(s.cap);
        std::string join = joinName(s.join);
        const Json* dashes = nullptr;
        if (!readBool(*fill, fillPlace, "painted", out.fill.painted) ||
            !readColor(*fill, fillPlace, "color", out.fill.color) ||
            !readBool(*stroke, strokePlace, "painted", s.painted) ||
            !readColor(*stroke, strokePlace, "color", s.color) ||
            !readNumber(*stroke, strokePlace, "width", s.width) ||
            !readArray(*stroke, strokePlace, "dashes", dashes) ||
            !readNumber(*stroke, strokePlace, "dashOffset", s.dash.offset) ||
            !readText(*stroke, strokePlace, "cap", cap) ||
            !readText(*stroke, strokePlace, "join", join) ||
            !readNumber(*stroke, strokePlace, "miterLimit", s.miterLimit)) {
            return false;
        }
        // readArray has set dashes to the member or to the shared empty array. A left-out list
        // therefore clears the dashes.
        s.dash.dashes.resize(dashes->size());
        for (std::size_t i = 0; i < dashes->size(); ++i) {
            if (!number(&(*dashes)[i], element(member(strokePlace, "dashes"), i),
                        s.dash.dashes[i])) {
                return false;
            }
        }
        // Accepts only the names capName writes, and maps each back to its LineCap.
        if (cap == "butt" || cap == "round" || cap == "projecting") {
            s.cap = cap == "butt" ? LineCap::Butt
                                  : (cap == "round" ? LineCap::Round : LineCap::Projecting);
        } else {
            return fail(member(strokePlace, "cap"), "butt, round or projecting",
                        find(*stroke, "cap"));
        }
        // Accepts only the names joinName writes.
        if (join == "miter" || join == "round" || join == "bevel") {
            s.join = join == "miter" ? LineJoin::Miter
                                     : (join == "round" ? LineJoin::Round : LineJoin::Bevel);
        } else {
            return fail(member(strokePlace, "join"), "miter, round or bevel",
                        find(*stroke, "join"));
        }
        return true;
    }

    // Reads a typed entry value. "array" and "dictionary" recurse, and tooDeep has already bounded
    // how deep that can go.
    bool value(const Json& j, const std::string& where, DictValue& out) {
        if (!expectObject(j, where)) {
            return false;
        }
        std::string type;
        if (!readString(j, where, "type", type)) {
            return false;
        }
        const Json* v = find(j, "value");
        const std::string place = member(where, "value");
        if (type == "bool") {
            if (!v || !v->is_boolean()) {
                return fail(place, "true or false", v);
            }
            out.data = v->get<bool>();
        } else if (type == "integer") {
            std::int64_t i = 0;
            if (!integer(v, place, i)) {
                return false;
            }
            // An "integer" entry stays a std::int64_t, while a "real" entry of 3 becomes the
            // double 3.0; the type names keep the two apart.
            out.data = i;
        } else if (type == "real") {
            double d = 0.0;
            if (!number(v, place, d)) {
                return false;
            }
            out.data = d;
        } else if (type == "string") {
            if (!v || !v->is_string()) {
                return fail(place, "a string", v);
            }
            out.data = v->get<std::string>();
        } else if (type == "array") {
            if (!v || !v->is_array()) {
                return fail(place, "an array", v);
            }
            DictArray a;
            for (std::size_t i = 0; i < v->size(); ++i) {
                DictValue item;
                // Each item is itself a typed value object, with its place spelt out as
                // "value[i]".
                if (!value((*v)[i], element(place, i), item)) {
                    return false;
                }
                a.append(std::move(item));
            }
            out.data = std::move(a);
        } else if (type == "dictionary") {
            Dictionary d;
            if (!dictionary(v, place, d)) {
                return false;
            }
            out.data = std::move(d);
        } else {
            return fail(member(where, "type"), "bool, integer, real, string, array or dictionary",
                        find(j, "type"));
        }
        return true;
    }

    // A dictionary is an array of {key, type, value} objects, read in file order.
    bool dictionary(const Json* j, const std::string& where, Dictionary& out) {
        if (!j || !j->is_array()) {
            return fail(where, "an array of entries", j);
        }
        // Keys are checked against those seen so far here, so that a large dictionary is not
        // searched for each of its keys.
        std::unordered_set<std::string> keys;
        for (std::size_t i = 0; i < j->size(); ++i) {
            const std::string place = element(where, i);
            const Json& entry = (*j)[i];
            std::string key;
            DictValue v;
            if (!expectObject(entry, place) || !readString(entry, place, "key", key) ||
                !value(entry, place, v)) {
                return false;
            }
            // A repeated key fails at its second entry, and names that entry's "key".
            if (!keys.insert(key).second) {
                return fail(member(place, "key"), "a key not used before in this dictionary",
                            find(entry, "key"));
            }
            // The key is known to be new, so appendNew is given only keys not seen before in this
            // dictionary.
            out.appendNew(std::move(key), std::move(v));
        }
        return true;
    }

    bool readDictionary(const Json& obj, const std::string& where, std::string_view key,
                        Dictionary& out) {
        // A left-out dictionary leaves out empty.
        const Json* j = find(obj, key);
        return leftOut(j) || dictionary(j, member(where, key), out);
    }

    // Two passes over the list: the first makes every gradient and its id, and the second fills
    // the stops, whose colours may name any gradient in the list.
    bool gradients(const Json& root) {
        const Json* list = nullptr;
        if (!readArray(root, "", "gradients", list)) {
            return false;
        }
        // Every id first, since a stop's colour may name any gradient of the list.
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string place = element("gradients", i);
            const Json& g = (*list)[i];
            std::string name;
            std::string type = "linear";
            if (!expectObject(g, place) || !readString(g, place, "name", name) ||
                !readText(g, place, "type", type)) {
                return false;
            }
            // The name must differ from every gradient the document already has, including ones
            // made earlier from this list.
            if (doc.findGradient(name)) {
                return fail(member(place, "name"), "a name no other gradient has", find(g, "name"));
            }
            if (type != "linear" && type != "radial") {
                return fail(member(place, "type"), "linear or radial", find(g, "type"));
            }
            const GradientId id = doc.newGradient(name);
            doc.setGradientType(id, type == "radial" ? GradientType::Radial : GradientType::Linear);
            // gradientIds[i] is the id for file index i. readColor maps indices through it.
            gradientIds.push_back(id);
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string place = element("gradients", i);
            const Json* stops = nullptr;
            if (!readArray((*list)[i], place, "stops", stops)) {
                return false;
            }
            // Fewer than two stops is refused, since a gradient starts with two.
            if (stops->size() < 2) {
                return fail(member(place, "stops"), "at least two stops", stops);
            }
            const GradientId id = gradientIds[i];
            // A new gradient has two stops; stops at the end of the ramp make up the count.
            for (std::size_t k = 2; k < stops->size(); ++k) {
                // Placeholder stops only raise the count; all stops, the first two included, are
                // overwritten below. For four stops, placeholders go in at 2 and 3.
                doc.insertGradientStop(id, k, GradientStop{100.0, 50.0, Color::gray(1.0), 1.0});
            }
            for (std::size_t k = 0; k < stops->size(); ++k) {
                const std::string stopPlace = element(member(place, "stops"), k);
                const Json& s = (*stops)[k];
                // A default-made stop supplies the value of any member left out.
                GradientStop stop;
                if (!expectObject(s, stopPlace) ||
                    !readRange(s, stopPlace, "rampPosition", 0.0, 100.0, stop.rampPosition) ||
                    !readRange(s, stopPlace, "midpoint", 0.0, 100.0, stop.midpoint) ||
                    !readColor(s, stopPlace, "color", stop.color) ||
                    !readRange(s, stopPlace, "opacity", 0.0, 1.0, stop.opacity)) {
                    return false;
                }
                // Replaces stop k as read from the file, so the stops keep file order.
                doc.setGradientStop(id, k, stop);
            }
        }
        return true;
    }

    // Each group is made, then its swatches are appended in file order. A colour may name any
    // gradient already read.
    bool swatchGroups(const Json& root) {
        const Json* list = nullptr;
        if (!readArray(root, "", "swatchGroups", list)) {
            return false;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string place = element("swatchGroups", i);
            const Json& g = (*list)[i];
            std::string name;
            const Json* swatches = nullptr;
            if (!expectObject(g, place) || !readText(g, place, "name", name) ||
                !readArray(g, place, "swatches", swatches)) {
                return false;
            }
            const std::size_t group = doc.newSwatchGroup(name);
            for (std::size_t k = 0; k < swatches->size(); ++k) {
                const std::string swatchPlace = element(member(place, "swatches"), k);
                const Json& s = (*swatches)[k];
                if (!expectObject(s, swatchPlace)) {
                    return false;
                }
                // A left-out name reads as JSON null, which means a swatch without a name.
                static const Json kNoName;
                const Json* swatchName = leftOut(find(s, "name")) ? &kNoName : find(s, "name");
                // A swatch name may be a string or null; missing in a version 1 file gives nullptr
                // and fails.
                if (!swatchName || !(swatchName->is_null() || swatchName->is_string())) {
                    return fail(member(swatchPlace, "name"), "a string or null", swatchName);
                }
                Color color;
                if (!readColor(s, swatchPlace, "color", color)) {
                    return false;
                }
                doc.appendSwatch(group, color,
                                 swatchName->is_string()
                                     ? std::optional<std::string>(swatchName->get<std::string>())
                                     : std::nullopt);
            }
        }
        return true;
    }

    // Starts from the new document's view, so that a left-out zoom, centre or window size keeps
    // it.
    bool view(const Json& root) {
        const Json* v = objectMember(root, "view");
        if (!v || !v->is_object()) {
            return fail("view", "an object", v);
        }
        double zoom = doc.view().zoom();
        Vec2 center = doc.view().center();
        Vec2 window = doc.view().windowSize();
        if (!readNumber(*v, "view", "zoom", zoom) || !readVec(*v, "view", "center", center) ||
            !readVec(*v, "view", "windowSize", window)) {
            return false;
        }
        // A false result from setZoom is reported as a value that is not positive.
        if (!doc.view().setZoom(zoom)) {
            return fail("view.zoom", "a positive number", find(*v, "zoom"));
        }
        if (!doc.view().setWindowSize(window.x, window.y)) {
            return fail("view.windowSize", "two positive numbers", find(*v, "windowSize"));
        }
        // The centre is set only after zoom and window size have both been accepted.
        doc.view().setCenter(center);
        return true;
    }

    // Reads each layer's name and flags, then its group's attributes and art. Layers are created
    // in file order.
    bool layers(const Json& root) {
        const Json* list = nullptr;
        if (!readArray(root, "", "layers", list)) {
            return false;
        }
        // A document has at least one layer, so an empty list is refused.
        if (list->empty()) {
            return fail("layers", "at least one layer", list);
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string place = element("layers", i);
            const Json& l = (*list)[i];
            std::string name;
            bool locked = false;
            bool hidden = false;
            if (!expectObject(l, place) || !readText(l, place, "name", name) ||
                !readBool(l, place, "locked", locked) || !readBool(l, place, "hidden", hidden)) {
                return false;
            }
            // A new document comes with one layer; the others go below it in file order.
            if (i == 0) {
                // Renames the layer that the new document already has.
                doc.setLayerName(0, name);
            } else {
                // Index i puts each later layer just after those already read.
                doc.insertLayer(i, name);
            }
            // Stored for document(), which applies them after all art is built and the selection
            // is set.
            layerFlags.emplace_back(locked, hidden);
            // The layer's own group holds its attributes and its top-level art.
            const ArtHandle group = doc.layer(i)->group;
            const Json* attrs = objectMember(l, "group");
            if (!attrs || !attrs->is_object()) {
                return fail(member(place, "group"), "an object", attrs);
            }
            // Art is built into the group only after the group's attributes succeed.
            if (!attributes(*attrs, member(place, "group"), group) ||
                !children(l, place, "art", group)) {
                return false;
            }
        }
        return true;
    }

    // Reads the attributes every piece of art shares. All reads and checks happen before any
    // setter except setTag, so a type error in the flags or dictionary changes nothing.
    bool attributes(const Json& j, const std::string& where, ArtHandle art) {
        std::string name;
        bool hidden = false;
        bool locked = false;
        bool clipping = false;
        // The only attribute whose default is true; a left-out "centerPointVisible" keeps it.
        bool centerPoint = true;
        Dictionary dict;
        if (!readText(j, where, "name", name) || !readBool(j, where, "hidden", hidden) ||
            !readBool(j, where, "locked", locked) || !readBool(j, where, "clipping", clipping) ||
            !readBool(j, where, "centerPointVisible", centerPoint) ||
            !readDictionary(j, where, "dictionary", dict)) {
            return false;
        }
        const Json* tags = objectMember(j, "tags");
        if (!tags || !tags->is_object()) {
            return fail(member(where, "tags"), "an object", tags);
        }
        // ordered_json keeps the file's member order, so tags are set in that order.
        for (const auto& [key, value] : tags->items()) {
            if (!value.is_string()) {
                return fail(member(member(where, "tags"), key), "a string", &value);
            }
            // Each value must be a string, and a failure names "tags.<key>". Tags set before a
            // failure stay on the art.
            doc.setTag(art, key, value.get<std::string>());
        }
        doc.setName(art, std::move(name));
        doc.setHidden(art, hidden);
        doc.setLocked(art, locked);
        doc.setClipping(art, clipping);
        doc.setCenterPointVisible(art, centerPoint);
        doc.setArtDictionary(art, std::move(dict));
        return true;
    }

    // The art of an array member, placed into the container from the top down.
    bool children(const Json& obj, const std::string& where, std::string_view key,
                  ArtHandle container) {
        // Left out, this is an empty list and the container stays empty.
        const Json* list = nullptr;
        if (!readArray(obj, where, key, list)) {
            return false;
        }
        // Each element is read fully, with its own children, before the next begins, and the first
        // failure stops the list.
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (!art((*list)[i], element(member(where, key), i), container)) {
                return false;
            }
        }
        return true;
    }

    // A plug-in group's edit or result group.
    bool group(const Json& obj, const std::string& where, std::string_view key, ArtHandle h) {
        // Reads a plug-in group's edit or result group: its attributes, its own "selected" flag
        // and its children.
        const Json* j = objectMember(obj, key);
        const std::string place = member(where, key);
        if (!j || !j->is_object()) {
            return fail(place, "an object", j);
        }
        PendingSelection pending{h, false, {}};
        if (!attributes(*j, place, h) || !readBool(*j, place, "selected", pending.selected) ||
            !children(*j, place, "children", h)) {
            return false;
        }
        // Pushed after its children's entries, keeping the children-first order that
        // applySelection needs.
        selections.push_back(std::move(pending));
        return true;
    }

    // Creates one piece of art of the named kind in container, then reads its attributes, style
    // and contents by kind.
    bool art(const Json& j, const std::string& where, ArtHandle container) {
        std::string kindText;
        if (!expectObject(j, where) || !readString(j, where, "kind", kindText)) {
            return false;
        }
        std::optional<ArtKind> kind;
        // Compared against kindName's output for each kind, so the reader accepts exactly the
        // names the file writes.
        for (ArtKind k : {ArtKind::Group, ArtKind::Path, ArtKind::CompoundPath, ArtKind::Raster,
                          ArtKind::PluginGroup}) {
            if (kindText == kindName(k)) {
                kind = k;
            }
        }
        if (!kind) {
            return fail(member(where, "kind"), "group, path, compoundPath, raster or pluginGroup",
                        find(j, "kind"));
        }
        // InsideOnBottom places each new piece below those already read, so the top-down file
        // order becomes the stacking order.
        const ArtHandle h = doc.newArt(*kind, PaintOrder::InsideOnBottom, container);
        // A null handle is told apart by depth. A plug-in group counts 2 levels, since its edit
        // and result groups sit below it: in a container at depth kMaxArtDepth - 1 it gives
        // kMaxArtDepth + 1, and the depth message is given.
        if (h.isNull()) {
            if (doc.depth(container) + (*kind == ArtKind::PluginGroup ? 2 : 1) >
                Document::kMaxArtDepth) {
                return fail(where,
                            "art at most " + std::to_string(Document::kMaxArtDepth) +
                                " levels below its layer",
                            &j);
            }
            // Within the depth limit, the container refused this kind of art.
            return fail(where, "art its container can hold", &j);
        }
        PendingSelection pending{h, false, {}};
        // The "selected" flag is kept in pending and not applied yet.
        if (!attributes(j, where, h) || !readBool(j, where, "selected", pending.selected)) {
            return false;
        }
        // Only paths and compound paths carry a style; setStyle refuses other kinds.
        if (*kind == ArtKind::Path || *kind == ArtKind::CompoundPath) {
            PathStyle s;
            if (!readStyle(j, where, "style", s)) {
                return false;
            }
            doc.setStyle(h, s);
        }
        switch (*kind) {
        case ArtKind::Path:
            // The points' selection codes are kept in pending.points for applySelection.
            if (!path(j, where, h, pending.points)) {
                return false;
            }
            break;
        case ArtKind::Group:
        case ArtKind::CompoundPath:
            if (!children(j, where, "children", h)) {
                return false;
            }
            break;
        case ArtKind::PluginGroup:
            // Edit before result. Both groups already exist as parts of the new plug-in group, and
            // are only filled here.
            if (!group(j, where, "edit", doc.pluginGroupEditArt(h)) ||
                !group(j, where, "result", doc.pluginGroupResultArt(h))) {
                return false;
            }
            break;
        // Raster art has nothing beyond its attributes.
        case ArtKind::Raster:
            break;
        }
        // Pushed after its children, groups and plug-in parts, so each container follows its
        // contents.
        selections.push_back(std::move(pending));
        return true;
    }

    // Reads the closed flag, winding and points, then sets them on the path in one call each.
    bool path(const Json& j, const std::string& where, ArtHandle h,
              std::vector<std::uint8_t>& selection) {
        bool closed = false;
        std::int64_t winding = 0;
        const Json* list = nullptr;
        if (!readBool(j, where, "closed", closed) || !readInteger(j, where, "winding", winding) ||
            !readArray(j, where, "points", list)) {
            return false;
        }
        // The file holds a 64-bit integer but the path takes an int, so any value outside int's
        // range is refused before the cast.
        if (winding < std::numeric_limits<int>::min() ||
            winding > std::numeric_limits<int>::max()) {
            return fail(member(where, "winding"), "a 32-bit integer", find(j, "winding"));
        }
        // One point and one selection code per element, filled by index.
        std::vector<SegPoint> points(list->size());
        selection.assign(list->size(), 0);
        for (std::size_t i = 0; i < list->size(); ++i) {
            // Compact files write points as arrays, and version 1 files as objects.
            const bool read = compact ? arrayPoint((*list)[i], where, i, points[i], selection[i])
                                      : objectPoint((*list)[i], where, i, points[i], selection[i]);
            if (!read) {
                return false;
            }
        }
        // All points are written from index 0 of the new path at once.
        doc.setSegPoints(h, 0, points);
        doc.setClosed(h, closed);
        doc.setWinding(h, static_cast<int>(winding));
        return true;
    }

    // A point of a compact file: [x, y] or [x, y, inx, iny, outx, outy], either followed by
    // its flags. The place is spelt out only for a message.
    bool arrayPoint(const Json& p, const std::string& where, std::size_t i, SegPoint& out,
                    std::uint8_t& code) {
        // The place string is built only when a message needs it, not for every point.
        const auto place = [&] { return element(member(where, "points"), i); };
        const std::size_t n = p.is_array() ? p.size() : 0;
        // [x, y] and [x, y, inx, iny, outx, outy] are the forms, each with an optional trailing
        // flags number: 3 and 7 elements carry flags. Any other count, or a non-array, fails.
        if (n != 2 && n != 3 && n != 6 && n != 7) {
            return fail(place(), "an array of 2, 3, 6 or 7 numbers", &p);
        }
        // Six coordinates when the handles are present, else two.
        const std::size_t coordinates = n >= 6 ? 6 : 2;
        double v[6] = {};
        for (std::size_t k = 0; k < coordinates; ++k) {
            const Json& x = p[k];
            if (!x.is_number() || !std::isfinite(x.get<double>())) {
                return fail(element(place(), k), "a number", &x);
            }
            v[k] = x.get<double>();
        }
        std::int64_t flags = 0;
        if (n > coordinates) {
            const Json& f = p[coordinates];
            // Flags must be an integer from 0 to kSegPointSelected + kSmoothPoint; a float or a
            // negative value fails.
            if (!f.is_number_integer() || f.get<std::int64_t>() < 0 ||
                f.get<std::int64_t>() > kSegPointSelected + kSmoothPoint) {
                return fail(element(place(), coordinates),
                            "point flags from 0 to 15 (a selection code, plus 8 if smooth)", &f);
            }
            flags = f.get<std::int64_t>();
        }
        out.p = {v[0], v[1]};
        // With two coordinates both handles sit on the anchor, a corner point with no curve.
        out.in = coordinates == 6 ? Vec2{v[2], v[3]} : out.p;
        out.out = coordinates == 6 ? Vec2{v[4], v[5]} : out.p;
        // A point is smooth only when the kSmoothPoint bit is set, so flags of 0 or none give a
        // corner point.
        out.corner = (flags & kSmoothPoint) == 0;
        // Masks off the smooth bit: per the message's reading, 12 is a smooth point (8) with
        // selection code 4.
        code = static_cast<std::uint8_t>(flags & kSegPointSelected);
        return true;
    }

    // A point of a version 1 file: { "p", "in", "out", "corner", "selection" }.
    bool objectPoint(const Json& p, const std::string& where, std::size_t i, SegPoint& out,
                     std::uint8_t& selection) {
        // Every member is required, since version 1 files write them all.
        const std::string place = element(member(where, "points"), i);
        std::int64_t code = 0;
        if (!expectObject(p, place) || !readVec(p, place, "p", out.p) ||
            !readVec(p, place, "in", out.in) || !readVec(p, place, "out", out.out) ||
            !readBool(p, place, "corner", out.corner) ||
            !readInteger(p, place, "selection", code)) {
            return false;
        }
        // The selection code is range-checked here; the compact path checks it as part of the
        // flags.
        if (code < 0 || code > kSegPointSelected) {
            return fail(member(place, "selection"), "a selection code from 0 to 7",
                        find(p, "selection"));
        }
        selection = static_cast<std::uint8_t>(code);
        return true;
    }

    // Applies the selections gathered while reading, children before containers, so that the
    // document's own rules work out each container's flags.
    void applySelection() {
        for (const PendingSelection& s : selections) {
            // False for art with no points, and for paths whose codes are all 0.
            const bool anyPoint =
                std::any_of(s.points.begin(), s.points.end(), [](auto c) { return c != 0; });
            const bool allPoints =
                anyPoint && std::all_of(s.points.begin(), s.points.end(),
                                        [](auto c) { return c == kSegPointSelected; });
            // Every point at kSegPointSelected selects the whole art. Any other mix with a
            // non-zero code, such as {kSegPointSelected, 0}, is set point by point.
            if (allPoints) {
                doc.setSelected(s.art, true);
            } else if (anyPoint) {
                for (std::size_t i = 0; i < s.points.size(); ++i) {
                    if (s.points[i] != 0) {
                        doc.setSegPointSelection(s.art, i, s.points[i]);
                    }
                }
            } else if (s.selected && !doc.selected(s.art) && doc.childCount(s.art) == 0 &&
                       doc.segPointCount(s.art) == 0) {
                // Selected art with nothing below it to carry the flag.
                doc.setSelected(s.art, true);
            }
        }
    }

    std::string file;
    Document& doc;
    // The id of each gradient in "gradients", by file index.
    std::vector<GradientId> gradientIds;
    std::vector<std::pair<bool, bool>> layerFlags; // locked, hidden
    std::vector<PendingSelection> selections;      // children before their containers
    bool compact = false;                          // members at their defaults left out
};

} // namespace

// Returns null with error set on any failure, including one past the size limit; otherwise it
// returns an unmodified document.
std::unique_ptr<Document> openDocument(const std::filesystem::path& path, std::string& error) {
    const std::string name = path.string();
    std::string text;
    // readRegularFile enforces kMaxDocumentFileBytes. For Failed it has already written error; a
    // missing file gets a message here.
    switch (readRegularFile(path, kMaxDocumentFileBytes, text, error)) {
    case ReadOutcome::Missing:
        error = name + ": cannot be read (no such file)";
        return nullptr;
    case ReadOutcome::Failed:
        return nullptr;
    case ReadOutcome::Read:
        break;
    }
    // Checked before parsing, so that no deep tree is ever built.
    if (const auto offset = tooDeep(text)) {
        error = name + ": byte " + std::to_string(*offset) + ": expected at most " +
                std::to_string(kMaxDocumentNesting) + " levels of nesting, got deeper";
        return nullptr;
    }
    // With exceptions off, a syntax error gives a discarded value instead of throwing.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        // A second pass, needed only on failure, to learn the error's byte offset and message.
        SyntaxErrorFinder finder;
        Json::sax_parse(text, &finder);
        error = name + ": byte " + std::to_string(finder.position) +
                ": expected well-formed JSON, got " + finder.message;
        return nullptr;
    }
    // On any failure the partly built document is destroyed with its unique_ptr, and the caller
    // gets null.
    auto doc = std::make_unique<Document>();
    Reader reader(name, *doc);
    if (!reader.document(root)) {
        error = reader.error;
        return nullptr;
    }
    return doc;
}

} // namespace host
