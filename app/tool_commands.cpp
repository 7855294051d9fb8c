/*
 * Adds script commands that drive the running plug-in's tools and check what they last produced.
 * tool chooses a tool by its title. The pointer commands read a point and modifier words, then
 * send mouse events through host::Application. The button state that application reports decides
 * the order a script must keep: press before drag or release, and move, click or double-click only
 * while no button is held. The expect cursor and draw-list commands only read the last cursor and
 * the last draw list the application recorded, so they do not require the plug-in to be running.
 */
#include "app/app_p.h"
#include "app/script_runner.h"
#include "app/session.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

namespace {

// The user's pause between the two clicks of a double click.
constexpr double kDoubleClickGap = 0.1;

// Pointer and tool commands call this after finish, so parse errors are reported before a stopped
// plug-in.
bool requireRunning(Session& session, WordReader& words) {
    return session.running() || words.fail("the plug-in is not running");
}

// Optional modifier words after a point: shift, alt and ctrl, in any order.
int modifierWords(WordReader& words) {
    // Accepts the words until one is not a modifier. Repeats are allowed and just OR in the same
    // bit, and a line with none returns 0.
    int bits = 0;
    for (;;) {
        if (words.accept("shift")) {
            bits |= host::kShiftKey;
        } else if (words.accept("alt")) {
            bits |= host::kAltKey;
        } else if (words.accept("ctrl")) {
            bits |= host::kCtrlKey;
        } else {
            return bits;
        }
    }
}

// Turns the x,y pair read from one word into a Vec2.
std::optional<host::Vec2> readPoint(WordReader& words) {
    const auto p = words.point("a point x,y");
    if (!p) {
        return std::nullopt;
    }
    return host::Vec2{p->first, p->second};
}

bool toolCommand(Session& session, WordReader& words) {
    const auto title = words.text("a tool title");
    if (!title || !words.finish() || !requireRunning(session, words)) {
        return false;
    }
    // On an unknown title, the failure lists every known title in quotes, or says none when there
    // are no tools.
    const host::ToolRecord* tool = session.app().tools().findByTitle(*title);
    if (tool == nullptr) {
        std::vector<std::string> titles;
        for (const host::ToolRecord& t : session.app().tools().tools()) {
            titles.push_back(inQuotes(t.title));
        }
        return words.fail("no tool is titled " + inQuotes(*title) + "; the tools are " +
                          (titles.empty() ? std::string("none") : listed(titles)));
    }
    // The tool is selected by its number, not by its title.
    return session.app().selectTool(tool->number) || words.fail("the tool cannot be selected");
}

// move, press and release share their form: a point, then modifier words. Each needs the
// button held or not (held), and is refused with heldRefusal where it is not; the event then
// goes to the current tool, and a line whose event reaches none says so, and why when no tool
// is chosen.
template <bool (host::Application::*Event)(host::Vec2, int)>
bool pointerCommand(Session& session, WordReader& words, std::string_view event, bool held,
                    std::string_view heldRefusal) {
    // Steps run in a fixed order: parse the point and modifiers, finish, check the plug-in is
    // running, check the button state, and only then send the event.
    const auto at = readPoint(words);
    if (!at) {
        return false;
    }
    const int bits = modifierWords(words);
    if (!words.finish() || !requireRunning(session, words)) {
        return false;
    }
    host::Application& app = session.app();
    if (app.mouseButtonDown() != held) {
        return words.fail(std::string(heldRefusal));
    }
    if (!(app.*Event)(*at, bits)) {
        // tools().current() of 0 is treated as no tool chosen, which gives the more specific
        // message.
        return words.fail(app.tools().current() == 0
                              ? "no tool is chosen, so the " + std::string(event) + " reached none"
                              : "the " + std::string(event) + " reached no tool");
    }
    return true;
}

// trackCursor is sent only while the button is up.
bool moveCommand(Session& session, WordReader& words) {
    return pointerCommand<&host::Application::trackCursor>(
        session, words, "move", false,
        "the pointer moves only while no button is held (release first)");
}

// The pause comes before parsing, so it happens even when the line then fails.
bool pressCommand(Session& session, WordReader& words) {
    // A press starts a gesture of its own, as a click line does.
    session.app().userPause(kGesturePauseSeconds);
    return pointerCommand<&host::Application::mouseDown>(
        session, words, "press", false, "the button is held already (release first)");
}

// mouseUp is sent only while the button is held.
bool releaseCommand(Session& session, WordReader& words) {
    return pointerCommand<&host::Application::mouseUp>(session, words, "release", true,
                                                       "no button is held (press first)");
}

// Step count from 0 to 10000. The intermediate points start at the cursor's location when the line
// runs.
bool dragCommand(Session& session, WordReader& words) {
    const auto at = readPoint(words);
    if (!at) {
        return false;
    }
    long long steps = 0;
    if (words.accept("steps")) {
        const auto n = words.integer("a number of steps");
        if (!n) {
            return false;
        }
        if (*n < 0 || *n > 10000) {
            return words.fail("expected 0 to 10000 steps, got " + std::to_string(*n));
        }
        steps = *n;
    }
    const int bits = modifierWords(words);
    if (!words.finish() || !requireRunning(session, words)) {
        return false;
    }
    host::Application& app = session.app();
    if (!app.mouseButtonDown()) {
        return words.fail("no button is held (press first)");
    }
    const host::Vec2 from = app.cursorLocation();
    // With steps 3 from 0,0 to 8,0, the fractions are 1/4, 2/4 and 3/4, so drags go to 2,0, 4,0
    // and 6,0. The final drag to 8,0 always follows, so steps 0 gives that one drag alone.
    for (long long i = 1; i <= steps; ++i) {
        const double f = double(i) / double(steps + 1);
        app.mouseDrag(host::lerp(from, *at, f), bits);
    }
    app.mouseDrag(*at, bits);
    return true;
}

// The || chain short-circuits, so mouseUp is sent only when mouseDown reached a tool.
bool click(Session& session, host::Vec2 at, int bits) {
    return session.app().mouseDown(at, bits) && session.app().mouseUp(at, bits);
}

// Clicks count clicks at one point with the button up first, after the user's pause before a
// gesture and kDoubleClickGap between them.
bool clicks(Session& session, WordReader& words, int count) {
    // The first click waits the gesture pause and each later one waits kDoubleClickGap. The loop
    // stops at the first click that reaches no tool.
    const auto at = readPoint(words);
    if (!at) {
        return false;
    }
    const int bits = modifierWords(words);
    if (!words.finish() || !requireRunning(session, words)) {
        return false;
    }
    if (session.app().mouseButtonDown()) {
        return words.fail("the button is held already (release first)");
    }
    for (int i = 0; i < count; ++i) {
        session.app().userPause(i == 0 ? kGesturePauseSeconds : kDoubleClickGap);
        if (!click(session, *at, bits)) {
            return words.fail("the click reached no tool");
        }
    }
    return true;
}

bool clickCommand(Session& session, WordReader& words) {
    return clicks(session, words, 1);
}

bool doubleClickCommand(Session& session, WordReader& words) {
    return clicks(session, words, 2);
}

// A builtin code other than 0 is shown as that code. Otherwise the cursor is shown as its first
// image id.
std::string cursorText(const std::optional<host::CursorRecord>& cursor) {
    if (!cursor) {
        return "none";
    }
    if (cursor->builtinCode != 0) {
        return std::to_string(cursor->builtinCode);
    }
    return "image " + std::to_string(cursor->imageIds[0]);
}

// With "image", a match needs no builtin code and the first image id equal to the number. Without
// it, only the builtin code is compared. When no cursor was applied, nothing matches.
bool expectCursorCommand(Session& session, WordReader& words) {
    const bool image = words.accept("image");
    const auto id = words.integer(image ? "an image id" : "a cursor code or image ID");
    if (!id || !words.finish()) {
        return false;
    }
    const auto& cursor = session.app().lastCursor();
    const bool matches = cursor && (image ? cursor->builtinCode == 0 && cursor->imageIds[0] == *id
                                          : cursor->builtinCode == *id);
    return matches || words.fail("expected cursor " + std::string(image ? "image " : "") +
                                 std::to_string(*id) + ", got " + cursorText(cursor));
}

bool printDrawListCommand(Session& session, WordReader& words) {
    if (!words.finish()) {
        return false;
    }
    const host::DrawList& list = session.app().lastDrawList();
    // One record prints "1 item" and any other count prints "items".
    session.out() << "draw list: " << list.size() << (list.size() == 1 ? " item\n" : " items\n");
    for (const host::DrawRecord& r : list) {
        session.out() << "  " << host::describe(r) << '\n';
    }
    return true;
}

// The shapes expect draw-list can look for, with the number of points each is written with
// (0: three or more).
struct ShapeKind {
    std::string_view word;
    host::DrawPrimitive primitive;
    std::size_t points;
};
// A shape word with 2 points takes exactly two, and polygon takes three or more.
constexpr std::array<ShapeKind, 4> kShapeKinds{{
    {"line", host::DrawPrimitive::Line, 2},
    {"rectangle", host::DrawPrimitive::Rectangle, 2},
    {"ellipse", host::DrawPrimitive::Ellipse, 2},
    {"polygon", host::DrawPrimitive::Polygon, 0},
}};

// Points in draw-list checks match within this distance (view pixels) on each axis.
constexpr double kDrawTolerance = 1e-6;

// Points are compared pairwise in order, so the same points listed in another order do not match.
bool samePoints(const std::vector<host::Vec2>& a, const std::vector<host::Vec2>& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](host::Vec2 p, host::Vec2 q) {
               return std::fabs(p.x - q.x) <= kDrawTolerance &&
                      std::fabs(p.y - q.y) <= kDrawTolerance;
           });
}

// Every remaining word is read as a point, and the count is checked against the shape's rule
// before the list is searched.
bool expectDrawnShape(const host::DrawList& list, const ShapeKind& kind, WordReader& words) {
    std::vector<host::Vec2> points;
    std::string written;
    while (!words.atEnd()) {
        const auto p = readPoint(words);
        if (!p) {
            return false;
        }
        points.push_back(*p);
        written += ' ' + formatScriptNumber(p->x) + ',' + formatScriptNumber(p->y);
    }
    if (kind.points != 0 ? points.size() != kind.points : points.size() < 3) {
        return words.fail(
            "expected " +
            (kind.points != 0 ? std::to_string(kind.points) : std::string("3 or more")) +
            " points for a " + std::string(kind.word) + ", got " + std::to_string(points.size()));
    }
    std::string drawn;
    // Only records of the same primitive are compared. The first match succeeds, and the others
    // are kept to be listed in the failure.
    for (const host::DrawRecord& r : list) {
        if (r.primitive != kind.primitive) {
            continue;
        }
        if (samePoints(r.points, points)) {
            return true;
        }
        drawn += "\n  " + host::describe(r);
    }
    return words.fail("expected the draw list to contain " + std::string(kind.word) + written +
                      (drawn.empty() ? ", but it holds no " + std::string(kind.word)
                                     : ", but it holds only:" + drawn));
}

bool expectDrawListCommand(Session& session, WordReader& words) {
    if (!words.accept("contains")) {
        return words.fail("expected contains, got \"" + std::string(words.peek()) + "\"");
    }
    const host::DrawList& list = session.app().lastDrawList();
    // Checked in order: text, then image, then the shape words. Text matches as a substring unless
    // "exactly" follows.
    if (words.accept("text")) {
        const bool exactly = words.accept("exactly");
        const auto text = words.text("a text");
        if (!text || !words.finish()) {
            return false;
        }
        const bool found = std::any_of(list.begin(), list.end(), [&](const host::DrawRecord& r) {
            return r.primitive == host::DrawPrimitive::Text &&
                   (exactly ? r.text == *text : r.text.find(*text) != std::string::npos);
        });
        return found || words.fail("expected the draw list to contain text \"" + *text +
                                   (exactly ? "\", but no text is exactly that"
                                            : "\", but no text holds it"));
    }
    if (words.accept("image")) {
        const auto id = words.integer("an image id");
        if (!id || !words.finish()) {
            return false;
        }
        const bool found = std::any_of(list.begin(), list.end(), [&](const host::DrawRecord& r) {
            return r.primitive == host::DrawPrimitive::Image && r.imageId == *id;
        });
        return found || words.fail("expected the draw list to contain image " +
                                   std::to_string(*id) + ", but it does not");
    }
    for (const ShapeKind& kind : kShapeKinds) {
        if (words.accept(kind.word)) {
            return expectDrawnShape(list, kind, words);
        }
    }
    return words.fail("expected text, image, line, rectangle, ellipse or polygon, got \"" +
                      std::string(words.peek()) + "\"");
}

} // namespace

void addToolCommands(CommandTable& table) {
    table.add("tool", {"tool TITLE                 choose a tool by its title", toolCommand});
    table.add("move",
              {"move X,Y [shift] [alt] [ctrl]  move the pointer (no button held)", moveCommand});
    table.add("press", {"press X,Y [MODIFIERS]      press the button at a point", pressCommand});
    table.add("drag", {"drag X,Y [steps N] [MODIFIERS]  drag to a point, through N steps on "
                       "the way",
                       dragCommand});
    table.add("release",
              {"release X,Y [MODIFIERS]    release the button at a point", releaseCommand});
    table.add("click", {"click X,Y [MODIFIERS]      press and release at a point", clickCommand});
    table.add("double-click",
              {"double-click X,Y [MODIFIERS]  two clicks 0.1 s apart", doubleClickCommand});
    table.add("expect cursor",
              {"expect cursor CODE|image ID  the cursor applied last", expectCursorCommand});
    table.add("print draw-list",
              {"print draw-list            print the last annotation pass", printDrawListCommand});
    table.add("expect draw-list",
              {"expect draw-list contains text [exactly] TEXT|image ID|line P P|rectangle P P|"
               "ellipse P P|polygon P P P ...  the last annotation pass drew it: a text holding "
               "TEXT (or exactly TEXT), an image, or a shape through view points X,Y (a "
               "rectangle's and an ellipse's by the corners of their box)",
               expectDrawListCommand});
}

} // namespace app
