/*
 * Implements script commands that set the document view and check the plug-in data stored in the
 * current document: the view's centre and zoom, the zone of each of the seven views, and each
 * view's common point. View-index commands read an index from 0 to 6 via viewIndex, which also
 * selects the common-point key from kCommonPointKeys. The expect commands parse the whole line and
 * call words.finish before requiring a document, then read the plug-in dictionary through
 * pluginData. All expected values are compared within kTolerance. addZoneCommands registers the
 * four commands.
 */
#include "app/app_p.h"
#include "app/script_runner.h"
#include "app/session.h"

#include "host/dictionary.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace app {

namespace {

using host::Dictionary;
using host::Document;

// The keys the plug-in's zones and common points use in its settings.
constexpr std::string_view kViewsKey = "qvKynViews";
// Common-point keys by view index: axonometric, top (left), top (right), left, right,
// bottom (left), bottom (right).
constexpr std::array<std::string_view, 7> kCommonPointKeys = {
    "commonKynPt",   "commonTopLeftPt",    "commonTopRightPt",    "commonLeftPt",
    "commonRightPt", "commonBottomLeftPt", "commonBottomRightPt",
};
// A common point whose x and y both equal this value reads as unset; expect common-point both
// expects and prints it that way.
constexpr double kUnsetCoordinate = 2048.0;

/// Zone and view values in expect lines match within this distance.
constexpr double kTolerance = 1e-6;

// The comparison is inclusive: 0.5 and 0.5000005 match, while 0.5 and 0.500002 do not.
bool near(double a, double b) {
    return std::fabs(a - b) <= kTolerance;
}

// Writes a pair as x,y in the script number format, the same form the commands read.
std::string formatPair(double x, double y) {
    return formatScriptNumber(x) + ',' + formatScriptNumber(y);
}

// A rectangle by its edges: left, top, right, bottom.
using Edges = std::array<double, 4>;

// Parses exactly four comma-separated numbers; a missing or extra field, or any field the script
// number parser rejects, gives no value.
std::optional<Edges> edgesIn(std::string_view text) {
    Edges edges{};
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const std::size_t comma = text.find(',');
        // A comma must follow each of the first three fields and must not follow the fourth:
        // "1,2,3" fails at the third field and "1,2,3,4,5" fails at the fourth.
        if ((comma == std::string_view::npos) != (i + 1 == edges.size())) {
            return std::nullopt;
        }
        const auto value = parseScriptNumber(text.substr(0, comma));
        if (!value) {
            return std::nullopt;
        }
        edges[i] = *value;
        // After the last field the remaining text is cleared rather than sliced past the end.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return edges;
}

// Writes the edges back as left,top,right,bottom so failures echo the form the script used.
std::string formatEdges(const Edges& e) {
    return formatPair(e[0], e[1]) + ',' + formatPair(e[2], e[3]);
}

// The upper bound comes from the common-point key table, which has one key per view index.
std::optional<std::size_t> viewIndex(WordReader& words) {
    const auto index = words.integer("a view index from 0 to 6");
    if (!index) {
        return std::nullopt;
    }
    if (*index < 0 || *index >= static_cast<long long>(kCommonPointKeys.size())) {
        words.fail("expected a view index from 0 to 6, got " + std::to_string(*index));
        return std::nullopt;
    }
    return static_cast<std::size_t>(*index);
}

// Fetches the plug-in's settings dictionary from the document; when it is absent the failure is
// reported here and the empty result is returned.
std::optional<Dictionary> pluginData(const Document& doc, WordReader& words) {
    auto data = doc.dictionary().getDictionary(kDocumentDataKey);
    if (!data) {
        words.fail("the document holds no Kynetra settings");
    }
    return data;
}

// view center X,Y [zoom Z]
bool viewCommand(Session& session, WordReader& words) {
    // Parses center X,Y and an optional zoom, then applies them to the current document's view.
    if (!words.accept("center")) {
        return words.fail("expected center, got \"" + std::string(words.peek()) + "\"");
    }
    const auto center = words.point("the centre x,y");
    std::optional<double> zoom;
    if (center && words.accept("zoom")) {
        zoom = words.number("a zoom (view pixels per point)");
        if (!zoom) {
            return false;
        }
    }
    Document* doc = center && words.finish() ? requireDocument(session, words) : nullptr;
    if (doc == nullptr) {
        return false;
    }
    // The zoom is applied before the centre; a refused zoom is reported as not above 0.
    if (zoom && !doc->view().setZoom(*zoom)) {
        return words.fail("expected a zoom above 0, got " + formatScriptNumber(*zoom));
    }
    // A refused centre is reported with the requested point.
    return doc->view().setCenter({center->first, center->second}) ||
           words.fail("cannot centre the view on " + formatPair(center->first, center->second));
}

// expect view center X,Y [zoom Z]
bool expectViewCommand(Session& session, WordReader& words) {
    // Mirrors view center's syntax but only compares; the zoom is checked only when the line gives
    // one.
    if (!words.accept("center")) {
        return words.fail("expected center, got \"" + std::string(words.peek()) + "\"");
    }
    const auto center = words.point("the centre x,y");
    std::optional<double> zoom;
    if (center && words.accept("zoom")) {
        zoom = words.number("a zoom");
        if (!zoom) {
            return false;
        }
    }
    Document* doc = center && words.finish() ? requireDocument(session, words) : nullptr;
    if (doc == nullptr) {
        return false;
    }
    // Both centre coordinates must lie within the tolerance of the expected point.
    const host::Vec2 actual = doc->view().center();
    if (!near(actual.x, center->first) || !near(actual.y, center->second)) {
        return words.fail("expected the view centred on " +
                          formatPair(center->first, center->second) + ", got " +
                          formatPair(actual.x, actual.y));
    }
    if (zoom && !near(doc->view().zoom(), *zoom)) {
        return words.fail("expected zoom " + formatScriptNumber(*zoom) + ", got " +
                          formatScriptNumber(doc->view().zoom()));
    }
    return true;
}

// expect zone INDEX empty|bounds L,T,R,B|name TEXT
bool expectZoneCommand(Session& session, WordReader& words) {
    // The index is read first, then the next word chooses between empty, bounds and name.
    const auto index = viewIndex(words);
    if (!index) {
        return false;
    }
    // The word is peeked and copied so the later branches can still test which form was chosen
    // after it is consumed.
    const std::string what(words.peek());
    std::optional<Edges> bounds;
    std::optional<std::string> name;
    if (what == "bounds") {
        words.accept("bounds");
        const auto text = words.text("the bounds left,top,right,bottom");
        // Bounds text that is present but not four numbers gets its own message naming the text; a
        // missing word was already reported by the reader.
        bounds = text ? edgesIn(*text) : std::nullopt;
        if (text && !bounds) {
            return words.fail("expected the bounds as left,top,right,bottom, got \"" + *text +
                              "\"");
        }
        if (!bounds) {
            return false;
        }
    } else if (what == "name") {
        words.accept("name");
        name = words.text("a zone name");
        if (!name) {
            return false;
        }
    } else if (!words.accept("empty")) {
        return words.fail("expected empty, bounds or name, got \"" + what + "\"");
    }
    // The document and its plug-in data are needed only after the whole line parsed.
    Document* doc = words.finish() ? requireDocument(session, words) : nullptr;
    const auto data = doc != nullptr ? pluginData(*doc, words) : std::nullopt;
    if (!data) {
        return false;
    }
    // The plug-in reads a record the document lacks as an empty zone.
    const auto views = data->getArray(kViewsKey);
    const auto zone = views ? views->getDictionary(*index) : std::nullopt;
    // A missing zone record, or one without an isEmpty flag, reads as empty.
    const bool empty = !zone || zone->getBool("isEmpty").value_or(true);
    const std::string label = "zone " + std::to_string(*index);
    if (what == "empty") {
        return empty || words.fail("expected " + label + " empty, but it is defined");
    }
    if (empty) {
        return words.fail("expected " + label + " defined, but it is empty");
    }
    // A name check needs a defined zone; a zone without a name string compares as the empty name.
    if (name) {
        const std::string actual = zone->getString("name").value_or("");
        return actual == *name ||
               words.fail("expected " + label + " named \"" + *name + "\", got \"" + actual + "\"");
    }
    // Missing bound fields become NaN, which never passes near, so an incomplete record always
    // fails the comparison.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Edges actual;
    actual[0] = zone->getReal("boundsX").value_or(nan);
    actual[1] = zone->getReal("boundsY").value_or(nan);
    // The record holds an origin and size, so right and bottom are derived: boundsX 10, boundsY
    // 20, width 30 and height 40 give edges 10,20,40,60.
    actual[2] = actual[0] + zone->getReal("boundsWidth").value_or(nan);
    actual[3] = actual[1] + zone->getReal("boundsHeight").value_or(nan);
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (!near(actual[i], (*bounds)[i])) {
            return words.fail("expected " + label + " bounds " + formatEdges(*bounds) + ", got " +
                              formatEdges(actual));
        }
    }
    return true;
}

// expect common-point INDEX X,Y|unset
bool expectCommonPointCommand(Session& session, WordReader& words) {
    // Compares a view's common point with a point or with the unset marker.
    const auto index = viewIndex(words);
    if (!index) {
        return false;
    }
    std::optional<std::pair<double, double>> expected;
    // unset is expected as the marker coordinate on both axes.
    if (words.accept("unset")) {
        expected = {kUnsetCoordinate, kUnsetCoordinate};
    } else {
        expected = words.point("a point x,y or unset");
    }
    Document* doc = expected && words.finish() ? requireDocument(session, words) : nullptr;
    const auto data = doc != nullptr ? pluginData(*doc, words) : std::nullopt;
    if (!data) {
        return false;
    }
    // The key is chosen by view index, and the coordinates are stored under that key with " x" and
    // " y" appended, for example "commonLeftPt x".
    const std::string key(kCommonPointKeys[*index]);
    const auto x = data->getReal(key + " x");
    const auto y = data->getReal(key + " y");
    if (!x || !y) {
        return words.fail("the document holds no \"" + key + "\"");
    }
    // Prints the unset word only when both coordinates hold the marker, so a half-set point shows
    // its numbers.
    const auto show = [](double px, double py) {
        return px == kUnsetCoordinate && py == kUnsetCoordinate ? std::string("unset")
                                                                : formatPair(px, py);
    };
    // Both axes must match within the tolerance.
    return (near(*x, expected->first) && near(*y, expected->second)) ||
           words.fail("expected common point " + std::to_string(*index) + " " +
                      show(expected->first, expected->second) + ", got " + show(*x, *y));
}

} // namespace

// Registers the view and zone commands with their usage texts; the expect zone text lists which
// view each index from 0 to 6 names.
void addZoneCommands(CommandTable& table) {
    table.add("view", {"view center X,Y [zoom Z]   centre the view on an artboard point (and "
                       "set its zoom)",
                       viewCommand});
    table.add("expect view", {"expect view center X,Y [zoom Z]  the view is centred there (at "
                              "that zoom)",
                              expectViewCommand});
    table.add("expect zone", {"expect zone INDEX empty|bounds L,T,R,B|name TEXT  the document's "
                              "zone of view INDEX (0 axonometric, 1 top left, 2 top right, 3 "
                              "left, 4 right, 5 bottom left, 6 bottom right)",
                              expectZoneCommand});
    table.add("expect common-point",
              {"expect common-point INDEX X,Y|unset  the document's common point of view INDEX",
               expectCommonPointCommand});
}

} // namespace app
