#pragma once

// The file is one JSON object, written without blanks:
//
//   { "format": "kynetra document", "version": 3,
//     "layers": [ { "name", "locked", "hidden", "group": {<art attributes>}, "art": [<art>] } ],
//     "currentLayer", "currentStyle", "dictionary", "gradients", "swatchGroups",
//     "view": { "zoom", "center": [x, y], "windowSize": [w, h] } }
//
// Containers list their children from the top of the stacking order down, as the document
// does. Art holds its kind, attributes ("name", "hidden", "locked", "clipping",
// "centerPointVisible", "dictionary", "tags", "selected"); paths their "points", "closed",
// "winding" and "style"; groups and compound paths their "children"; plug-in groups their
// "edit" and "result" groups. Dictionary values carry their type, so integers and reals stay
// apart. A gradient paint names its gradient by index in "gradients" (null for a gradient the
// document no longer has).
//
// A member whose value is the one a new object of its kind has is left out, and reading gives
// it that value: false flags (but "centerPointVisible": true), empty names, lists, tags and
// dictionaries, the colour none, a gradient paint's null gradient and its zero origin, angles
// and lengths with the identity matrix, the style a new path has (no fill, no stroke, width 1,
// no dashes, butt caps, miter joins, miter limit 4), a stop's midpoint 50 and opacity 1, the
// first layer current, a view of zoom 1 about 400,300 in an 800x600 window. "currentStyle" is
// left out when it is a new document's (newDocumentStyle()), and a left-out one reads as that;
// any other is written, as {} when it paints nothing, and its members are left out against the
// style a new path has. "format", "version", "kind", a gradient's "name" and a dictionary
// entry's "key", "type" and "value" are always written.
//
// A path point is an array of numbers: the anchor x, y; then the in and out handles' x, y
// when either handle is off the anchor; then, when not 0, its flags: the selection code (0 to
// 7) plus 8 for a smooth point. [x, y] is a corner point, unselected, with both handles on it.
//
// Version 2 files are read as version 3 files are, but for a left-out "currentStyle": there it
// is the style that paints nothing. Most version 2 files were written while new documents had
// that style; the last builds to write version 2 already gave new documents a white fill and a
// black stroke, and left out a current style equal to that one. Nothing in a file tells the two
// apart, so such a file opens with the style that paints nothing too (its art keeps its paint).
//
// Version 1 files are read too: every member present, "dictionary" and "tags" included, and
// each point an object { "p": [x, y], "in": [x, y], "out": [x, y], "corner", "selection" }.

#include "host/art_record.h"
#include "host/style.h"

#include <cstdint>

namespace host {

/// The point flags beside the selection code.
inline constexpr std::int64_t kSmoothPoint = 8;

// The names the file gives art kinds, line caps and line joins; reading takes the same names.

inline const char* kindName(ArtKind kind) {
    switch (kind) {
    case ArtKind::Group:
        return "group";
    case ArtKind::Path:
        return "path";
    case ArtKind::CompoundPath:
        return "compoundPath";
    case ArtKind::Raster:
        return "raster";
    case ArtKind::PluginGroup:
        return "pluginGroup";
    }
    return "group";
}

inline const char* capName(LineCap cap) {
    switch (cap) {
    case LineCap::Round:
        return "round";
    case LineCap::Projecting:
        return "projecting";
    case LineCap::Butt:
        break;
    }
    return "butt";
}

inline const char* joinName(LineJoin join) {
    switch (join) {
    case LineJoin::Round:
        return "round";
    case LineJoin::Bevel:
        return "bevel";
    case LineJoin::Miter:
        break;
    }
    return "miter";
}

} // namespace host
