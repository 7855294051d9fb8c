/*
 * Commands that build and change documents the way a user would with the host's tools, together
 * with the word parsers for art names, points, fills and strokes that document_checks also uses.
 * Editing commands read and check their words before opening a HostStep. Its constructor begins an
 * undo step labelled with the host's action name, and its destructor ends it when the command
 * returns, so each change is one undo step. New art goes on top of the current layer through
 * newNamedArt, which refuses a locked layer. addDocumentCommands registers every command with its
 * help text.
 */
#include "app/app_p.h"
#include "app/script_runner.h"
#include "app/session.h"

#include "host/shapes.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

namespace {

using host::ArtHandle;
using host::Document;

} // namespace

std::vector<ArtHandle> namedArt(const Document& doc, std::string_view name) {
    // The document finds a name through its index, in the order print art lists art: layers
    // from the top, each container's art from the top down, containers before what they hold.
    std::vector<ArtHandle> named = doc.artsNamed(name);
    // Layer groups are dropped here, so a layer's own group never answers a name or counts toward
    // NAME#N.
    std::erase_if(named, [&](ArtHandle h) { return doc.isLayerGroup(h); });
    return named;
}

// The art a script names: NAME is the first art of that name from the top (as print art
// lists them), NAME#N the N-th, so that copies can be told apart.
ArtHandle requireArt(const Document& doc, std::string_view name, WordReader& words) {
    // Only a '#' followed by one or more digits and nothing else splits the name. For example,
    // "box#2" gives base "box" and the second match, named[1]. "box#", "a#b" and a plain name all
    // keep the whole word and nth 1.
    std::string_view base = name;
    std::size_t nth = 1;
    // rfind means only the last '#' counts, so "a#1#2" looks for the second art named "a#1".
    const auto mark = name.rfind('#');
    if (mark != std::string_view::npos && mark + 1 < name.size() &&
        name.find_first_not_of("0123456789", mark + 1) == std::string_view::npos) {
        base = name.substr(0, mark);
        nth = 0;
        for (const char c : name.substr(mark + 1)) {
            // The running value is capped at 1000000, so a very long digit string cannot overflow.
            // Any such count lies far beyond the list and is refused below.
            nth = std::min<std::size_t>(nth * 10 + static_cast<std::size_t>(c - '0'), 1000000);
        }
    }
    const std::vector<ArtHandle> named = namedArt(doc, base);
    // nth 0 (from "box#0") is refused, just like a number past the last match. With two arts named
    // box, "box#5" gives: no art "box#5": 2 art objects are named "box".
    if (nth == 0 || nth > named.size()) {
        words.fail(named.empty() || base == name
                       ? "no art named " + inQuotes(base)
                       : "no art " + inQuotes(name) + ": " + std::to_string(named.size()) +
                             " art objects are named " + inQuotes(base));
        return {};
    }
    return named[nth - 1];
}

namespace {

// The result of layer() is dereferenced directly, so this relies on the document always having a
// current layer.
ArtHandle currentLayerGroup(const Document& doc) {
    return doc.layer(doc.currentLayer())->group;
}

// Names are matched exactly, and with duplicate names the lowest index wins.
std::optional<std::size_t> layerNamed(const Document& doc, std::string_view name) {
    for (std::size_t i = 0; i < doc.layerCount(); ++i) {
        if (doc.layer(i)->name == name) {
            return i;
        }
    }
    return std::nullopt;
}

// A change the user makes through the host's own tools: one undo step with the host's label.
class HostStep {
public:
    // The labels follow the host's pattern. For example, the action "Fill" gives "Undo Fill" and
    // "Redo Fill".
    HostStep(Document& document, std::string_view action)
        : doc(document) {
        doc.undo().beginStep();
        doc.undo().setUndoText("Undo " + std::string(action), "Redo " + std::string(action));
    }
    // The step is ended on every way out of the command, including a refusal after the step began,
    // such as in newPathArt or groupCommand.
    ~HostStep() { doc.undo().endStep(); }
    // Copying is forbidden so that each beginStep is paired with exactly one endStep.
    HostStep(const HostStep&) = delete;
    HostStep& operator=(const HostStep&) = delete;

private:
    Document& doc;
};

std::optional<double> numberIn(std::string_view text) {
    return parseScriptNumber(text);
}

// The text splits at its first comma, so "3,-4.5" gives x 3 and y -4.5. Everything after that
// comma must parse as the y number.
std::optional<host::Vec2> pointIn(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const auto x = numberIn(text.substr(0, comma));
    const auto y = numberIn(text.substr(comma + 1));
    if (!x || !y) {
        return std::nullopt;
    }
    return host::Vec2{*x, *y};
}

// A segment point written x,y with optional handles: x,y<inx,iny for the in handle and
// >outx,outy for the out handle, in that order. A handle left empty (x,y<>outx,outy or
// x,y<inx,iny>) stays on the anchor. A point with both handles is smooth.
std::optional<host::SegPoint> segPointIn(std::string_view text) {
    // An out handle written before the in handle, such as "0,0>1,0<2,0", is refused.
    const auto inMark = text.find('<');
    const auto outMark = text.find('>');
    if (inMark != std::string_view::npos && outMark != std::string_view::npos && outMark < inMark) {
        return std::nullopt;
    }
    // The anchor ends at whichever mark comes first. With no marks, min gives npos and the whole
    // text is the anchor.
    const auto anchorEnd = std::min(inMark, outMark);
    const auto anchor = pointIn(text.substr(0, anchorEnd));
    if (!anchor) {
        return std::nullopt;
    }
    // Both handles start on the anchor, so a handle that is left out or written empty stays there.
    host::SegPoint s{*anchor, *anchor, *anchor, true};
    // The in handle runs from just after '<' up to '>' or to the end of the text. The out handle
    // is everything after '>'.
    const std::string_view inText =
        inMark == std::string_view::npos
            ? std::string_view()
            : text.substr(inMark + 1, outMark == std::string_view::npos ? std::string_view::npos
                                                                        : outMark - inMark - 1);
    const std::string_view outText =
        outMark == std::string_view::npos ? std::string_view() : text.substr(outMark + 1);
    if (!inText.empty()) {
        const auto in = pointIn(inText);
        if (!in) {
            return std::nullopt;
        }
        s.in = *in;
    }
    if (!outText.empty()) {
        const auto out = pointIn(outText);
        if (!out) {
            return std::nullopt;
        }
        s.out = *out;
    }
    // A point is a corner unless both handles are written. For example, "0,0<-1,0>1,0" is smooth,
    // while "0,0<>1,0" and "0,0>1,0" are corners.
    s.corner = inText.empty() || outText.empty();
    return s;
}

std::string formatPoint(host::Vec2 p) {
    return formatScriptNumber(p.x) + ',' + formatScriptNumber(p.y);
}

} // namespace

// Every remaining word on the line is read as a point. The first word that is not a point refuses
// the line, quoting that word.
std::optional<std::vector<host::SegPoint>> segPointsIn(WordReader& words) {
    std::vector<host::SegPoint> points;
    while (!words.atEnd()) {
        const auto word = words.text("a point");
        const auto s = segPointIn(*word);
        if (!s) {
            words.fail("expected a point as x,y (with handles x,y<inx,iny>outx,outy), got " +
                       inQuotes(*word));
            return std::nullopt;
        }
        points.push_back(*s);
    }
    return points;
}

// When either handle is off the anchor, both handles are written, for example "0,0<0,0>1,0".
// segPointIn reads that back with the same three positions.
std::string formatSegPoint(const host::SegPoint& s) {
    std::string text = formatPoint(s.p);
    if (s.in != s.p || s.out != s.p) {
        text += "<" + formatPoint(s.in) + ">" + formatPoint(s.out);
    }
    return text;
}

namespace {

// New art of a kind on top of the current layer, named; null (with the reason) when the
// layer refuses it.
ArtHandle newNamedArt(Document& doc, host::ArtKind kind, const std::string& name,
                      WordReader& words) {
    // The new art goes inside the current layer's group, on top. A null handle is reported as the
    // layer being locked.
    const ArtHandle art = doc.newArt(kind, host::PaintOrder::InsideOnTop, currentLayerGroup(doc));
    if (art.isNull()) {
        words.fail("the layer " + inQuotes(doc.layer(doc.currentLayer())->name) + " is locked");
        return art;
    }
    doc.setName(art, name);
    return art;
}

bool newPathArt(Document& doc, const std::string& name, std::span<const host::SegPoint> points,
                bool closed, std::string_view action, WordReader& words) {
    // The undo step opens before the art is made, so the art's creation, its points and its closed
    // flag all fall in one step labelled with the action.
    HostStep step(doc, action);
    const ArtHandle art = newNamedArt(doc, host::ArtKind::Path, name, words);
    if (art.isNull()) {
        return false;
    }
    // The points are written from index 0 into the new, empty path.
    doc.setSegPoints(art, 0, points);
    doc.setClosed(art, closed);
    return true;
}

// Document commands

bool newCommand(Session& session, WordReader& words) {
    const auto name = words.text("a document name");
    if (!name || !words.finish()) {
        return false;
    }
    session.app().newDocument(*name);
    return true;
}

bool openCommand(Session& session, WordReader& words) {
    const auto file = words.text("a document file");
    if (!file || !words.finish()) {
        return false;
    }
    std::string error;
    // documentPath searches as the help text says, the output folder first and then beside the
    // script, and fills error when it finds nothing.
    const auto path = session.documentPath(*file, error);
    return (path && session.app().openDocument(*path, error)) || words.fail(error);
}

bool saveCommand(Session& session, WordReader& words) {
    const auto file = words.text("a document file");
    // A document must be open before the file name is resolved. Saving always goes into the output
    // folder.
    if (!file || !words.finish() || !requireDocument(session, words)) {
        return false;
    }
    std::string error;
    const auto path = session.outputPath(*file, error);
    if (!path || !session.app().saveDocument(*path, error)) {
        return words.fail(error);
    }
    return true;
}

bool exportSvgCommand(Session& session, WordReader& words) {
    const auto file = words.text("an SVG file");
    // overlay is optional and comes after the file name. With it, the export includes the last
    // annotation pass on top.
    const bool overlay = words.accept("overlay");
    if (!file || !words.finish() || !requireDocument(session, words)) {
        return false;
    }
    std::string error;
    const auto path = session.outputPath(*file, error);
    if (!path) {
        return words.fail(error);
    }
    const bool written = overlay ? session.app().exportSvgWithOverlay(*path, error)
                                 : session.app().exportSvg(*path, error);
    return written || words.fail(error);
}

bool closeCommand(Session& session, WordReader& words) {
    if (!words.finish() || !requireDocument(session, words)) {
        return false;
    }
    session.app().closeDocument();
    return true;
}

bool switchCommand(Session& session, WordReader& words) {
    const auto name = words.text("a document name");
    if (!name || !words.finish()) {
        return false;
    }
    // switchDocument returns false when no open document has that name.
    return session.app().switchDocument(*name) ||
           words.fail("no document named " + inQuotes(*name));
}

bool layerCommand(Session& session, WordReader& words) {
    const auto name = words.text("a layer name");
    Document* doc = name ? requireDocument(session, words) : nullptr;
    if (!doc || !words.finish()) {
        return false;
    }
    // The layer is inserted at index 0 and made current. Index 0 is the top layer, which print art
    // lists first.
    HostStep step(*doc, "New Layer");
    doc->insertLayer(0, *name);
    doc->setCurrentLayer(0);
    return true;
}

bool lockLayer(Session& session, WordReader& words, bool locked) {
    Document* doc = requireDocument(session, words);
    if (!doc) {
        return false;
    }
    // With no name, the current layer is used. A named layer is looked up by its exact name, and
    // the line must end after it.
    std::size_t index = doc->currentLayer();
    if (!words.atEnd()) {
        const auto name = words.text("a layer name");
        const auto found = layerNamed(*doc, *name);
        if (!found) {
            return words.fail("no layer named " + inQuotes(*name));
        }
        index = *found;
    }
    if (!words.finish()) {
        return false;
    }
    // The step is opened only after the layer is found and the line is finished.
    HostStep step(*doc, locked ? "Lock Layer" : "Unlock Layer");
    doc->setLayerLocked(index, locked);
    return true;
}

bool lockLayerCommand(Session& session, WordReader& words) {
    return lockLayer(session, words, true);
}

bool unlockLayerCommand(Session& session, WordReader& words) {
    return lockLayer(session, words, false);
}

// Drawing commands

bool pathCommand(Session& session, WordReader& words) {
    const auto name = words.text("an art name");
    Document* doc = name ? requireDocument(session, words) : nullptr;
    if (!doc) {
        return false;
    }
    // The optional word closed must come right after the name and before the first point.
    const bool closed = words.accept("closed");
    const auto points = segPointsIn(words);
    if (!points) {
        return false;
    }
    // A path needs at least two points. A single point or an empty list is refused before any undo
    // step opens.
    if (points->size() < 2) {
        return words.fail("expected at least two points, got " + std::to_string(points->size()));
    }
    return newPathArt(*doc, *name, *points, closed, "Path", words);
}

bool rectCommand(Session& session, WordReader& words) {
    const auto name = words.text("an art name");
    const auto origin = words.point("the top-left corner");
    const auto width = words.number("a width");
    const auto height = words.number("a height");
    Document* doc = height && words.finish() ? requireDocument(session, words) : nullptr;
    if (!doc) {
        return false;
    }
    // The rectangle spans from the given corner to the corner plus WIDTH and HEIGHT.
    // Rect::fromCorners builds its bounds from those two corners.
    const host::Vec2 corner{origin->first, origin->second};
    const auto points = host::rectanglePoints(
        host::Rect::fromCorners(corner, corner + host::Vec2{*width, *height}));
    return newPathArt(*doc, *name, points, true, "Rectangle", words);
}

bool ellipseCommand(Session& session, WordReader& words) {
    const auto name = words.text("an art name");
    const auto center = words.point("the centre");
    const auto width = words.number("a width");
    const auto height = words.number("a height");
    Document* doc = height && words.finish() ? requireDocument(session, words) : nullptr;
    if (!doc) {
        return false;
    }
    // The ellipse is centred on cx,cy, with WIDTH and HEIGHT as its full extents passed to
    // ellipsePoints.
    const auto points = host::ellipsePoints({center->first, center->second}, *width, *height);
    return newPathArt(*doc, *name, points, true, "Ellipse", words);
}

bool groupCommand(Session& session, WordReader& words) {
    const auto name = words.text("a group name");
    Document* doc = name ? requireDocument(session, words) : nullptr;
    if (!doc) {
        return false;
    }
    std::vector<ArtHandle> members;
    // Every member name is resolved before anything changes, so an unknown name leaves the
    // document untouched.
    while (!words.atEnd()) {
        const auto member = words.text("an art name");
        const ArtHandle art = requireArt(*doc, *member, words);
        if (art.isNull()) {
            return false;
        }
        members.push_back(art);
    }
    if (members.empty()) {
        return words.fail("expected the names of the art to group, got the end of the line");
    }
    // The members go a level below where the first one is.
    for (ArtHandle member : members) {
        // The members will sit one level below the depth of the first member, so each member's own
        // height must still fit. For example, first member depth 2 and a member of height 3 give 2
        // + 1 + 3 = 6, which must not exceed kMaxArtDepth.
        if (doc->depth(members[0]) + 1 + doc->height(member) > Document::kMaxArtDepth) {
            return words.fail(
                "grouping " + inQuotes(doc->name(member)) + " would nest art deeper than " +
                std::to_string(Document::kMaxArtDepth) + " levels, the most a document file holds");
        }
    }
    HostStep step(*doc, "Group");
    // The group takes the place of its first member; the members keep the order given.
    const ArtHandle group = doc->newArt(host::ArtKind::Group, host::PaintOrder::Above, members[0]);
    if (group.isNull()) {
        return words.fail("the art " + inQuotes(doc->name(members[0])) + " cannot be grouped");
    }
    doc->setName(group, *name);
    for (ArtHandle member : members) {
        // Each member in turn goes to the bottom of the group, which leaves them top-down in the
        // order given, as print art lists them. A refusal part way leaves the members moved so far
        // inside the group.
        if (!doc->reorder(member, host::PaintOrder::InsideOnBottom, group)) {
            return words.fail("the art " + inQuotes(doc->name(member)) + " cannot be grouped");
        }
    }
    return true;
}

// A colour written gray G or rgb R G B (channels 0..1).
std::optional<host::Color> colorIn(std::string_view kind, WordReader& words) {
    // Every channel must lie from 0 to 1 inclusive. A value outside that range is refused with the
    // value shown.
    const auto channel = [&](std::string_view what) -> std::optional<double> {
        const auto v = words.number(what);
        if (v && (*v < 0.0 || *v > 1.0)) {
            words.fail("expected " + std::string(what) + " from 0 to 1, got " +
                       formatScriptNumber(*v));
            return std::nullopt;
        }
        return v;
    };
    // gray reads one level. Any other kind reads three channels, and the callers pass only gray or
    // rgb here.
    if (kind == "gray") {
        const auto g = channel("a gray level");
        return g ? std::optional(host::Color::gray(*g)) : std::nullopt;
    }
    const auto r = channel("a red level");
    // Each channel is read only if the one before it succeeded, so the first bad channel ends the
    // colour.
    const auto g = r ? channel("a green level") : std::nullopt;
    const auto b = g ? channel("a blue level") : std::nullopt;
    return b ? std::optional(host::Color::rgb(*r, *g, *b)) : std::nullopt;
}

// doc is an out parameter so the caller can reuse the document after the art is resolved. The art
// must have a style, meaning it is a path.
ArtHandle requirePainted(Session& session, WordReader& words, Document*& doc) {
    const auto name = words.text("an art name");
    doc = name ? requireDocument(session, words) : nullptr;
    if (!doc) {
        return {};
    }
    const ArtHandle art = requireArt(*doc, *name, words);
    if (!art.isNull() && !doc->style(art)) {
        words.fail("the art " + inQuotes(*name) + " is not a path");
        return {};
    }
    return art;
}

// A gradient laid across the art's bounds: a linear one left to right, a radial one from the
// centre to the farther side.
host::GradientRef gradientAcross(const Document& doc, ArtHandle art, const host::Gradient& g) {
    // Art with no bounds uses an empty Rect. For example, bounds with left 10, width 100 and
    // height 40 give a linear origin of (10, centre y) with length 100, or a radial origin at the
    // centre with length max(100, 40) / 2 = 50.
    const host::Rect b = doc.bounds(art).value_or(host::Rect{});
    host::GradientRef ref;
    ref.gradient = g.id;
    if (g.type == host::GradientType::Linear) {
        ref.origin = {b.left, b.center().y};
        ref.length = b.width();
    } else {
        ref.origin = b.center();
        ref.length = std::max(b.width(), b.height()) / 2.0;
    }
    return ref;
}

} // namespace

// A fill written none, gray G, rgb R G B or gradient GRADIENT (laid across the art).
std::optional<host::FillStyle> fillIn(const Document& doc, ArtHandle art, WordReader& words) {
    const auto kind = words.text("none, gray, rgb or gradient");
    if (!kind) {
        return std::nullopt;
    }
    if (*kind == "none") {
        // A default FillStyle stands for no fill.
        return host::FillStyle{};
    }
    if (*kind == "gray" || *kind == "rgb") {
        const auto color = colorIn(*kind, words);
        return color ? std::optional(host::FillStyle{true, *color}) : std::nullopt;
    }
    if (*kind == "gradient") {
        const auto gradientName = words.text("a gradient name");
        if (!gradientName) {
            return std::nullopt;
        }
        // The gradient must already exist in the document, made by the gradient command. Its type
        // decides how gradientAcross lays it out.
        const auto id = doc.findGradient(*gradientName);
        if (!id) {
            words.fail("no gradient named " + inQuotes(*gradientName));
            return std::nullopt;
        }
        return host::FillStyle{
            true, host::Color::fromGradient(gradientAcross(doc, art, *doc.gradient(*id)))};
    }
    words.fail("expected none, gray, rgb or gradient, got " + inQuotes(*kind));
    return std::nullopt;
}

// A stroke written none or rgb R G B WIDTH, over the stroke the art has (its dashes, caps and
// joins stay).
std::optional<host::StrokeStyle> strokeIn(host::StrokeStyle stroke, WordReader& words) {
    const auto kind = words.text("none or rgb");
    if (!kind) {
        return std::nullopt;
    }
    if (*kind == "none") {
        // Only the paint is cleared. The width, dashes, caps and joins stay on the returned
        // stroke.
        stroke.painted = false;
        stroke.color = host::Color::none();
        return stroke;
    }
    if (*kind != "rgb") {
        words.fail("expected none or rgb, got " + inQuotes(*kind));
        return std::nullopt;
    }
    const auto color = colorIn(*kind, words);
    // The width is read only after a valid colour. Zero is allowed, but a negative width is
    // refused below.
    const auto width = color ? words.number("a stroke width") : std::nullopt;
    if (!width) {
        return std::nullopt;
    }
    if (*width < 0.0) {
        words.fail("expected a stroke width of 0 or more, got a negative number");
        return std::nullopt;
    }
    stroke.painted = true;
    stroke.color = *color;
    stroke.width = *width;
    return stroke;
}

namespace {

// The host refuses changes to art on a locked layer; say so rather than change nothing.
bool requireEditable(const Document& doc, ArtHandle art, WordReader& words) {
    // A locked art is refused with a message here, instead of letting the host skip the change
    // without a word.
    return doc.editable(art) || words.fail("the art " + inQuotes(doc.name(art)) + " is locked");
}

bool fillCommand(Session& session, WordReader& words) {
    Document* doc = nullptr;
    const ArtHandle art = requirePainted(session, words, doc);
    // fillIn runs only when the art was resolved. The editable check comes after the whole line is
    // read, so a bad paint is reported first.
    const auto fill = art.isNull() ? std::nullopt : fillIn(*doc, art, words);
    if (!fill || !words.finish() || !requireEditable(*doc, art, words)) {
        return false;
    }
    // The current style is copied and only its fill replaced, so the stroke stays as it was.
    host::PathStyle style = *doc->style(art);
    style.fill = *fill;
    HostStep step(*doc, "Fill");
    doc->setStyle(art, style);
    return true;
}

bool strokeCommand(Session& session, WordReader& words) {
    Document* doc = nullptr;
    const ArtHandle art = requirePainted(session, words, doc);
    // strokeIn starts from the art's current stroke, so its dashes, caps and joins survive a new
    // colour and width.
    const auto stroke = art.isNull() ? std::nullopt : strokeIn(doc->style(art)->stroke, words);
    if (!stroke || !words.finish() || !requireEditable(*doc, art, words)) {
        return false;
    }
    host::PathStyle style = *doc->style(art);
    style.stroke = *stroke;
    HostStep step(*doc, "Stroke");
    doc->setStyle(art, style);
    return true;
}

// A stop written POS:R,G,B with the position in percent of the ramp.
std::optional<host::GradientStop> stopIn(std::string_view text) {
    // A stop such as "25:1,0,0.5" gives position 25 with red 1, green 0 and blue 0.5. The colon is
    // required.
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const auto position = numberIn(text.substr(0, colon));
    std::vector<double> rgb;
    std::string_view rest = text.substr(colon + 1);
    // Comma-separated numbers are read until none is left, and each must lie from 0 to 1. The
    // count is checked afterwards, so "1,0" or "1,0,0,0" is refused.
    while (true) {
        const auto comma = rest.find(',');
        const auto v = numberIn(rest.substr(0, comma));
        if (!v || *v < 0.0 || *v > 1.0) {
            return std::nullopt;
        }
        rgb.push_back(*v);
        if (comma == std::string_view::npos) {
            break;
        }
        rest = rest.substr(comma + 1);
    }
    if (!position || *position < 0.0 || *position > 100.0 || rgb.size() != 3) {
        return std::nullopt;
    }
    return host::GradientStop{*position, 50.0, host::Color::rgb(rgb[0], rgb[1], rgb[2]), 1.0};
}

bool gradientCommand(Session& session, WordReader& words) {
    const auto name = words.text("a gradient name");
    // The type word is read before the document is required, but it is checked against linear and
    // radial only after that.
    const auto type = name ? words.text("linear or radial") : std::nullopt;
    Document* doc = type ? requireDocument(session, words) : nullptr;
    if (!doc) {
        return false;
    }
    if (*type != "linear" && *type != "radial") {
        return words.fail("expected linear or radial, got " + inQuotes(*type));
    }
    // Gradient names must be unique in the document, because fill and expect find gradients by
    // name.
    if (doc->findGradient(*name)) {
        return words.fail("a gradient named " + inQuotes(*name) + " exists already");
    }
    std::vector<host::GradientStop> stops;
    while (!words.atEnd()) {
        const auto word = words.text("a stop");
        const auto stop = stopIn(*word);
        // Positions must not go down from one stop to the next. Equal positions are allowed.
        if (!stop || (!stops.empty() && stop->rampPosition < stops.back().rampPosition)) {
            return words.fail("expected a stop POS:R,G,B (position 0 to 100 after the one "
                              "before, channels 0 to 1), got " +
                              inQuotes(*word));
        }
        stops.push_back(*stop);
    }
    if (stops.size() < 2) {
        return words.fail("expected at least two stops, got " + std::to_string(stops.size()));
    }
    HostStep step(*doc, "New Gradient");
    const host::GradientId id = doc->newGradient(*name);
    doc->setGradientType(id, *type == "linear" ? host::GradientType::Linear
                                               : host::GradientType::Radial);
    // A new gradient has two stops: the ends go there and the others in between.
    doc->setGradientStop(id, 0, stops.front());
    doc->setGradientStop(id, 1, stops.back());
    // The inner stops are inserted at indices 1, 2, and so on, each ahead of the end stop. For
    // example, stops at 0, 30, 60 and 100: 0 and 100 are set first, then 30 is inserted at 1 and
    // 60 at 2.
    for (std::size_t i = 1; i + 1 < stops.size(); ++i) {
        doc->insertGradientStop(id, i, stops[i]);
    }
    return true;
}

bool selectCommand(Session& session, WordReader& words) {
    Document* doc = requireDocument(session, words);
    if (!doc) {
        return false;
    }
    // none must stand alone. It clears the selection and tells the app that the selection changed.
    if (words.accept("none")) {
        if (!words.finish()) {
            return false;
        }
        doc->deselectAll();
        session.app().noteSelectionChanged();
        return true;
    }
    std::vector<ArtHandle> chosen;
    // Every name is resolved and checked as editable before the selection changes, so a bad name
    // leaves the old selection in place.
    while (!words.atEnd()) {
        const auto name = words.text("an art name");
        const ArtHandle art = requireArt(*doc, *name, words);
        if (art.isNull() || !requireEditable(*doc, art, words)) {
            return false;
        }
        chosen.push_back(art);
    }
    if (chosen.empty()) {
        return words.fail("expected art names or none, got the end of the line");
    }
    // The new list replaces the selection rather than adding to it. The app is told only after all
    // the art is selected.
    doc->deselectAll();
    for (ArtHandle art : chosen) {
        doc->setSelected(art, true);
    }
    session.app().noteSelectionChanged();
    return true;
}

bool zoomCommand(Session& session, WordReader& words) {
    const auto zoom = words.number("a zoom (view pixels per point)");
    Document* doc = zoom && words.finish() ? requireDocument(session, words) : nullptr;
    if (!doc) {
        return false;
    }
    // A refusal from setZoom is reported as needing a zoom above 0.
    return doc->view().setZoom(*zoom) ||
           words.fail("expected a zoom above 0, got " + formatScriptNumber(*zoom));
}

// Maps each ruler word that scripts accept to the code handed to setRulerUnits.
struct RulerName {
    std::string_view name;
    int code;
};
constexpr RulerName kRulerNames[] = {{"inches", 10}, {"cm", 20},     {"mm", 30},  {"picas", 40},
                                     {"points", 50}, {"pixels", 60}, {"feet", 70}};

bool rulerCommand(Session& session, WordReader& words) {
    const auto units = words.text("ruler units");
    if (!units || !words.finish()) {
        return false;
    }
    // The units word is matched exactly against the table, and the message lists every accepted
    // word.
    const auto known = std::find_if(std::begin(kRulerNames), std::end(kRulerNames),
                                    [&](const RulerName& r) { return *units == r.name; });
    if (known == std::end(kRulerNames)) {
        return words.fail("expected inches, cm, mm, picas, points, pixels or feet, got " +
                          inQuotes(*units));
    }
    // The units are checked before a document is required, and the command's result is whatever
    // setRulerUnits returns.
    return requireDocument(session, words) && session.app().setRulerUnits(known->code);
}

} // namespace

// The help lines document each command's word order, such as closed before the points and overlay
// after the file.
void addDocumentCommands(CommandTable& table) {
    table.add("new",
              {"new NAME                   open a new empty document named NAME", newCommand});
    table.add("open", {"open FILE                  open a document file (looked for in the "
                       "output folder, then beside the script)",
                       openCommand});
    table.add("save",
              {"save FILE                  save the document into the output folder", saveCommand});
    table.add("close", {"close                      close the document in front", closeCommand});
    table.add("switch",
              {"switch NAME                bring the document NAME to the front", switchCommand});
    table.add("layer",
              {"layer NAME                 a new layer on top, made current", layerCommand});
    table.add("lock-layer",
              {"lock-layer [NAME]          lock the current layer (or NAME)", lockLayerCommand});
    table.add("unlock-layer", {"unlock-layer [NAME]        unlock the current layer (or NAME)",
                               unlockLayerCommand});
    table.add("path",
              {"path NAME [closed] P P ...  a path; each P is x,y, or x,y<inx,iny>outx,outy "
               "with handles (either may be left out)",
               pathCommand});
    table.add("rect",
              {"rect NAME x,y WIDTH HEIGHT  a rectangle from its top-left corner", rectCommand});
    table.add("ellipse",
              {"ellipse NAME cx,cy WIDTH HEIGHT  an ellipse about its centre", ellipseCommand});
    table.add("group", {"group NAME ART ...         group the art, in that order, where the "
                        "first one was",
                        groupCommand});
    table.add("fill", {"fill NAME none|gray G|rgb R G B|gradient GRADIENT  fill a path "
                       "(channels 0 to 1)",
                       fillCommand});
    table.add("stroke", {"stroke NAME none|rgb R G B WIDTH  stroke a path", strokeCommand});
    table.add("gradient", {"gradient NAME linear|radial POS:R,G,B ...  a gradient with stops "
                           "at POS percent",
                           gradientCommand});
    table.add("select",
              {"select NAME ...|none       select that art only, or nothing", selectCommand});
    table.add("zoom",
              {"zoom Z                     set the view's zoom (pixels per point)", zoomCommand});
    table.add("ruler", {"ruler UNITS                inches, cm, mm, picas, points, pixels or feet",
                        rulerCommand});
    table.add("export-svg", {"export-svg FILE [overlay]  export the document as SVG into the "
                             "output folder (with the last annotation pass on top)",
                             exportSvgCommand});
}

} // namespace app
