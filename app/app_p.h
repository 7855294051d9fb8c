#pragma once

// Helpers shared by kynetra's command files.

#include "app/script_line.h"
#include "app/session.h"

#include "host/bezier.h"
#include "host/document.h"
#include "host/style.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// The plug-in's dictionary in the document's dictionary, which the settings commands write
/// and the zone checks read.
inline constexpr std::string_view kDocumentDataKey = "qvKynDataDict";

/// The pause (seconds) the user takes before each pointer line's gesture: longer than any
/// double-click time the plug-in has, so that two lines never make one double click.
inline constexpr double kGesturePauseSeconds = 1.0;

/// A word as messages show it: in double quotes.
inline std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

/// Items joined for a message: "a, b and c".
inline std::string listed(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    }
    return out;
}

/// The document in front, or null after refusing the line: no document is open.
inline host::Document* requireDocument(Session& session, WordReader& words) {
    host::Document* doc = session.app().currentDocument();
    if (doc == nullptr) {
        words.fail("no document is open");
    }
    return doc;
}

// Words for art, points and paint that the drawing commands and their checks both read
// (app/document_commands.cpp).

/// Every art of that name, in the order print art lists them (the empty name is art left
/// unnamed); a layer's own group is no art to scripts.
std::vector<host::ArtHandle> namedArt(const host::Document& doc, std::string_view name);

/// The art a script names: NAME is the first art of that name from the top (as print art lists
/// them), NAME#N the N-th. Null after refusing the line when there is none.
host::ArtHandle requireArt(const host::Document& doc, std::string_view name, WordReader& words);

/// The rest of the line as segment points, x,y with optional handles x,y<inx,iny>outx,outy;
/// nothing after refusing the line when a word is not one.
std::optional<std::vector<host::SegPoint>> segPointsIn(WordReader& words);

/// A segment point as scripts write it, with its handles when either is off the anchor.
std::string formatSegPoint(const host::SegPoint& s);

/// A fill written none, gray G, rgb R G B or gradient GRADIENT (laid across the art).
std::optional<host::FillStyle> fillIn(const host::Document& doc, host::ArtHandle art,
                                      WordReader& words);

/// A stroke written none or rgb R G B WIDTH over the art's stroke, whose dashes, caps and
/// joins stay.
std::optional<host::StrokeStyle> strokeIn(host::StrokeStyle stroke, WordReader& words);

} // namespace app
