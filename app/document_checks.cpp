/*
 * Expect and print commands that check a document's state against script words: one art's
 * properties, the art count, the last undo label, and a tree listing of layers and art.
 * expectArtCommand finds the art through requireArt and then branches on one property word. It
 * reads the expected value with the same parsers the drawing commands use (segPointsIn, fillIn,
 * strokeIn), so a check is written the way the art was drawn. Points, colour channels and stroke
 * widths compare within kPointTolerance rather than exactly. printTree recurses from each layer's
 * group, indenting two spaces per level.
 */
#include "app/app_p.h"
#include "app/script_runner.h"
#include "app/session.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace app {

namespace {

using host::ArtHandle;
using host::Document;

/// Points in expect lines match within this distance on each axis.
constexpr double kPointTolerance = 1e-6;

// These are the kind words that print art writes and that `expect art NAME kind` compares against.
// "unknown" is reached only by a value outside the listed cases.
std::string_view kindName(host::ArtKind kind) {
    switch (kind) {
    case host::ArtKind::Group:
        return "group";
    case host::ArtKind::Path:
        return "path";
    case host::ArtKind::CompoundPath:
        return "compound-path";
    case host::ArtKind::Raster:
        return "raster";
    case host::ArtKind::PluginGroup:
        return "plugin-group";
    }
    return "unknown";
}

// Only the exact words yes and no are accepted. Anything else is refused with the word quoted.
std::optional<bool> yesNo(WordReader& words) {
    const auto word = words.text("yes or no");
    if (!word) {
        return std::nullopt;
    }
    if (*word == "yes") {
        return true;
    }
    if (*word == "no") {
        return false;
    }
    words.fail("expected yes or no, got " + inQuotes(*word));
    return std::nullopt;
}

// Each axis is checked on its own rather than by distance. For example, (0,0) and (1e-6,1e-6)
// match even though they are about 1.41e-6 apart.
bool near(host::Vec2 a, host::Vec2 b) {
    return std::fabs(a.x - b.x) <= kPointTolerance && std::fabs(a.y - b.y) <= kPointTolerance;
}

// The counts must agree before any point is compared. After that, the points are compared in
// order, anchor and both handles, and the first mismatch is reported with its index from 0 in the
// form formatSegPoint writes.
bool expectPoints(const Document& doc, ArtHandle art, const std::string& subject,
                  WordReader& words) {
    const auto expected = segPointsIn(words);
    if (!expected) {
        return false;
    }
    const std::vector<host::SegPoint> actual = doc.segPoints(art);
    if (actual.size() != expected->size()) {
        return words.fail(subject + "expected " + std::to_string(expected->size()) +
                          " points, got " + std::to_string(actual.size()));
    }
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const host::SegPoint& e = (*expected)[i];
        const host::SegPoint& a = actual[i];
        if (!near(a.p, e.p) || !near(a.in, e.in) || !near(a.out, e.out)) {
            return words.fail(subject + "point " + std::to_string(i) + ": expected " +
                              formatSegPoint(e) + ", got " + formatSegPoint(a));
        }
    }
    return true;
}

// A paint as scripts write it: none, rgb R G B (gray and CMYK as their RGB) or gradient NAME.
std::string paintText(const Document& doc, bool painted, const host::Color& color) {
    // Unpainted, or painted with the None colour, both read as none. This is how samePaint treats
    // them too.
    if (!painted || color.kind == host::ColorKind::None) {
        return "none";
    }
    if (color.kind == host::ColorKind::Gradient) {
        // A gradient is named by looking up its id in the document, and "?" stands in when the
        // document has no such gradient.
        const auto g = doc.gradient(color.gradient.gradient);
        return "gradient " + (g ? g->name : std::string("?"));
    }
    // When toRgb cannot convert the colour, the zero-filled array is printed, giving "rgb 0 0 0".
    const auto rgb = host::toRgb(color).value_or(std::array<double, 3>{});
    return "rgb " + formatScriptNumber(rgb[0]) + ' ' + formatScriptNumber(rgb[1]) + ' ' +
           formatScriptNumber(rgb[2]);
}

// Paints match when both are none, both the same gradient, or both the same RGB colour within
// the tolerance of points (gray and CMYK compare as their RGB).
bool samePaint(const Document& doc, bool painted, const host::Color& color, bool otherPainted,
               const host::Color& other) {
    const bool none = !painted || color.kind == host::ColorKind::None;
    const bool otherNone = !otherPainted || other.kind == host::ColorKind::None;
    // If either side is none, the two match only when both are none.
    if (none || otherNone) {
        return none == otherNone;
    }
    // A gradient on either side is compared by its printed text, so two paints match only when
    // both are gradients with the same name. A gradient against any RGB colour fails.
    if (color.kind == host::ColorKind::Gradient || other.kind == host::ColorKind::Gradient) {
        return paintText(doc, true, color) == paintText(doc, true, other);
    }
    const auto a = host::toRgb(color);
    const auto b = host::toRgb(other);
    // Both colours must convert to RGB, and each of the three channels must lie within the
    // tolerance of its partner.
    return a && b && std::equal(a->begin(), a->end(), b->begin(), [](double x, double y) {
               return std::fabs(x - y) <= kPointTolerance;
           });
}

bool expectArtCommand(Session& session, WordReader& words) {
    const auto name = words.text("an art name");
    // Each step runs only if the one before succeeded, so the first missing name, document, art or
    // property word ends the command with that reason.
    Document* doc = name ? requireDocument(session, words) : nullptr;
    const ArtHandle art = doc ? requireArt(*doc, *name, words) : ArtHandle{};
    const auto what = art.isNull() ? std::nullopt
                                   : words.text("kind, name, points, closed, selected, count, "
                                                "fill or stroke");
    if (!what) {
        return false;
    }
    // Every mismatch message starts with this prefix, for example: the art "box": expected closed
    // yes, got no.
    const std::string subject = "the art " + inQuotes(*name) + ": ";
    if (*what == "kind") {
        const auto kind = words.text("a kind");
        if (!kind || !words.finish()) {
            return false;
        }
        const std::string_view actual = kindName(*doc->kind(art));
        return *kind == actual ||
               words.fail(subject + "expected kind " + *kind + ", got " + std::string(actual));
    }
    // The art has already been resolved by requireArt, so "name" checks only that the art exists
    // and nothing follows.
    if (*what == "name") {
        return words.finish();
    }
    if (*what == "points") {
        return expectPoints(*doc, art, subject, words);
    }
    // Both properties take a yes or no word, and the property word chooses which document query
    // supplies the actual value.
    if (*what == "closed" || *what == "selected") {
        const auto expected = yesNo(words);
        if (!expected || !words.finish()) {
            return false;
        }
        const bool actual = *what == "closed" ? doc->closed(art) : doc->selected(art);
        return *expected == actual ||
               words.fail(subject + "expected " + *what + " " + (*expected ? "yes" : "no") +
                          ", got " + (actual ? "yes" : "no"));
    }
    if (*what == "count") {
        const auto count = words.integer("a child count");
        if (!count || !words.finish()) {
            return false;
        }
        // The count is widened to long long to compare with the integer the reader returns.
        const auto actual = static_cast<long long>(doc->childCount(art));
        return *count == actual || words.fail(subject + "expected " + std::to_string(*count) +
                                              " children, got " + std::to_string(actual));
    }
    if (*what == "fill" || *what == "stroke") {
        const host::PathStyle* style = doc->findStyle(art);
        // Only art with a path style has a fill or a stroke to check.
        if (style == nullptr) {
            return words.fail(subject + "it is not a path");
        }
        // expected starts as a copy of the actual style, so the parser changes only the part being
        // checked. strokeIn in particular keeps the art's dashes, caps and joins.
        const host::PathStyle actual = *style;
        host::PathStyle expected = actual;
        if (*what == "fill") {
            // The art is passed so that a gradient fill is laid across its bounds, as the fill
            // command does. samePaint still compares gradients by name only.
            const auto fill = fillIn(*doc, art, words);
            if (!fill || !words.finish()) {
                return false;
            }
            expected.fill = *fill;
        } else {
            const auto stroke = strokeIn(actual.stroke, words);
            if (!stroke || !words.finish()) {
                return false;
            }
            expected.stroke = *stroke;
        }
        const bool fill = *what == "fill";
        // For a stroke, the width is compared only when the actual stroke is painted. A none
        // stroke therefore matches an expected none whatever the widths are.
        const bool same =
            fill ? samePaint(*doc, expected.fill.painted, expected.fill.color, actual.fill.painted,
                             actual.fill.color)
                 : samePaint(*doc, expected.stroke.painted, expected.stroke.color,
                             actual.stroke.painted, actual.stroke.color) &&
                       (!actual.stroke.painted ||
                        std::fabs(expected.stroke.width - actual.stroke.width) <= kPointTolerance);
        // The message text is built for each side: paint words, plus the width for a painted
        // stroke, for example "rgb 1 0 0 2".
        const auto text = [&](const host::PathStyle& p) {
            return fill ? paintText(*doc, p.fill.painted, p.fill.color)
                        : paintText(*doc, p.stroke.painted, p.stroke.color) +
                              (p.stroke.painted ? " " + formatScriptNumber(p.stroke.width) : "");
        };
        return same || words.fail(subject + "expected " + *what + " " + text(expected) + ", got " +
                                  *what + " " + text(actual));
    }
    return words.fail("expected kind, name, points, closed, selected, count, fill or stroke, got " +
                      inQuotes(*what));
}

// The count is read and the line finished before the document is required, so a malformed line is
// refused even when no document is open.
bool expectArtCountCommand(Session& session, WordReader& words) {
    const auto count = words.integer("an art count");
    Document* doc = count && words.finish() ? requireDocument(session, words) : nullptr;
    if (!doc) {
        return false;
    }
    const auto actual = static_cast<long long>(doc->artCount());
    return *count == actual || words.fail("expected " + std::to_string(*count) +
                                          " art objects, got " + std::to_string(actual));
}

bool expectUndoCommand(Session& session, WordReader& words) {
    const auto text = words.text("the undo text");
    Document* doc = text && words.finish() ? requireDocument(session, words) : nullptr;
    if (!doc) {
        return false;
    }
    // Only the newest undo step is checked. An empty undo history is its own failure, reported
    // rather than compared.
    const auto& steps = doc->undo().steps();
    if (steps.empty()) {
        return words.fail("expected the undo step " + inQuotes(*text) + ", got none");
    }
    return steps.back().undoText == *text ||
           words.fail("expected the undo step " + inQuotes(*text) + ", got " +
                      inQuotes(steps.back().undoText));
}

// Children are walked first to next sibling, and each child's subtree is printed straight after
// its own line. A container therefore comes before what it holds, with two spaces of indent per
// depth.
void printTree(const Document& doc, ArtHandle art, int depth, std::ostream& out) {
    for (ArtHandle child = doc.firstChild(art); !child.isNull(); child = doc.nextSibling(child)) {
        out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << kindName(*doc.kind(child))
            << ' ' << inQuotes(doc.name(child));
        // Only paths report their point count, and their closed state when closed. Any art reports
        // ", selected" when selected.
        if (doc.kind(child) == host::ArtKind::Path) {
            out << ' ' << doc.segPointCount(child) << " points"
                << (doc.closed(child) ? ", closed" : "");
        }
        if (doc.selected(child)) {
            out << ", selected";
        }
        out << '\n';
        printTree(doc, child, depth + 1, out);
    }
}

bool printArtCommand(Session& session, WordReader& words) {
    Document* doc = words.finish() ? requireDocument(session, words) : nullptr;
    if (!doc) {
        return false;
    }
    // Layers print in index order, each followed by its art. The current layer is marked by
    // comparing with currentLayer().
    for (std::size_t i = 0; i < doc->layerCount(); ++i) {
        const host::Layer layer = *doc->layer(i);
        session.out() << "layer " << inQuotes(layer.name) << (layer.locked ? ", locked" : "")
                      << (i == doc->currentLayer() ? ", current" : "") << '\n';
        // A depth of 1 places the art two spaces under its layer line. For example: layer "L",
        // current, then   path "a" 4 points, closed.
        printTree(*doc, layer.group, 1, session.out());
    }
    return true;
}

} // namespace

// The help text for expect art describes NAME#N and the paint words that requireArt and fillIn
// accept.
void addDocumentChecks(CommandTable& table) {
    table.add("expect art",
              {"expect art NAME kind K|name|points P ...|closed yes|no|selected yes|no|count N|"
               "fill PAINT|stroke none|rgb R G B WIDTH  check the art: NAME is the first art of "
               "that name from the top, as print art lists them, NAME#N the N-th; PAINT is "
               "none, gray G, rgb R G B or gradient GRADIENT",
               expectArtCommand});
    table.add("expect art-count", {"expect art-count N         the document holds N art objects",
                                   expectArtCountCommand});
    table.add("expect undo", {"expect undo TEXT           the last undo step is labelled TEXT",
                              expectUndoCommand});
    table.add("print art",
              {"print art                  print the document's layers and art", printArtCommand});
}

} // namespace app
