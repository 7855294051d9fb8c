/*
 * Implements the script commands that drive transformation objects, which are plug-in groups in
 * the host. They click the panel's object buttons, edit the operation record kept in an object's
 * art dictionary, enter and leave isolation mode, move art inside an object's edit group, and
 * check an object's record and result art. Each command reads its arguments from a WordReader and
 * reports problems through words.fail, which keeps only the first message and returns false.
 * addObjectCommands registers each command under its script name. operationsOf and storeOperations
 * must agree on the four array keys, and on the amounts array setting the operation count.
 */
#include "app/app_p.h"
#include "app/script_runner.h"
#include "app/session.h"

#include "host/widget_driver.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

namespace {

using host::ArtHandle;
using host::Document;

// A transformation object's record in its plug-in group's dictionary (see the plug-in's
// solids/object_record.h): four parallel arrays and the scalars beside them.
constexpr std::string_view kObjectDictKey = "qvKynObjDict";

// The host's keys for the object buttons and isolation mode.
constexpr int kAltKey = host::kAltKey;

// Largest absolute difference near() accepts between a checked value and the expected one:
// 10.0000005 matches 10, but 10.00001 does not.
constexpr double kTolerance = 1e-6;

// The art the next word names, in the document in front.
ArtHandle readArt(Session& session, WordReader& words, Document*& doc) {
    // With no name, doc stays null and the handle is null. The document is looked up only after a
    // name was read, so an empty line reports the missing name rather than a missing document.
    const auto name = words.text("an art name");
    doc = name ? requireDocument(session, words) : nullptr;
    if (!doc) {
        return {};
    }
    return requireArt(*doc, *name, words);
}

// Like readArt, but the art must also be a plug-in group. On any failure the handle is null,
// though doc may still be set when the art existed but had the wrong kind.
ArtHandle requireObject(Session& session, WordReader& words, Document*& doc) {
    const ArtHandle art = readArt(session, words, doc);
    // The null check comes first because doc is only set when a name was read.
    if (!art.isNull() && doc->kind(art) != host::ArtKind::PluginGroup) {
        words.fail("the art " + inQuotes(doc->name(art)) + " is not a plug-in group");
        return {};
    }
    return art;
}

// The object buttons of the Transformations panel, clicked as a user clicks them: the panel is
// shown first when it is hidden.
constexpr std::string_view kXformPanel = "Kynetra Transformations";
constexpr std::string_view kXformPanelItem = "Tool Palettes/Kynetra/Kynetra Transformations";

bool clickObjectButton(Session& session, WordReader& words, std::string_view name, int modifiers) {
    // The line must end and a document must be open before anything is clicked, so trailing words
    // fail the command without side effects.
    if (!words.finish() || !requireDocument(session, words)) {
        return false;
    }
    host::Application& app = session.app();
    host::WindowRecord* panel = app.windows().findWindow(kXformPanel);
    std::string error;
    // The menu item is chosen only for a panel that exists but is hidden. When no panel is found
    // at all, button stays null and the missing-button failure below is reported.
    if (panel != nullptr && !panel->visible && !app.chooseMenuItem(kXformPanelItem, error)) {
        return words.fail(error);
    }
    host::WidgetRecord* button =
        panel != nullptr ? app.windows().findWidget(*panel, std::string(name)) : nullptr;
    if (button == nullptr) {
        return words.fail("the plug-in offers no button " + inQuotes(name));
    }
    // The caller's modifier keys are saved and put back after the click, whether or not it worked,
    // so the Alt key used for "create copy" does not stay held for later commands.
    const int held = app.modifierKeys();
    app.setModifierKeys(modifiers);
    const bool done = host::WidgetDriver(app).click(*button, error);
    app.setModifierKeys(held);
    // A failed click reports the driver's error; fail returns false.
    return done || words.fail(error);
}

// Names the object just made: the selected plug-in group.
bool nameNewObject(Session& session, const std::string& name) {
    // Relies on the current document that clickObjectButton has just required. The first selected
    // plug-in group, in selection order, takes the name; false means none was selected.
    Document& doc = *session.app().currentDocument();
    for (const ArtHandle art : doc.selection()) {
        if (doc.kind(art) == host::ArtKind::PluginGroup) {
            return doc.setName(art, name);
        }
    }
    return false;
}

// Dispatches on the first word. Only create reads further words, so for the other three any extra
// word is refused by clickObjectButton's finish check.
bool objectCommand(Session& session, WordReader& words) {
    const auto what = words.text("create, edit-original, expand or release");
    if (!what) {
        return false;
    }
    if (*what == "create") {
        // "copy" is matched only unquoted and right after create, and becomes the Alt modifier for
        // the click. For example, "object create copy Star" clicks with Alt held and then names
        // the new object Star.
        const int modifiers = words.accept("copy") ? kAltKey : 0;
        // The optional name is read before clicking so the finish check in clickObjectButton sees
        // the whole line consumed. "object create" alone clicks without naming anything.
        const auto name = words.atEnd() ? std::optional<std::string>() : words.text("a name");
        if (!clickObjectButton(session, words, "xformCreateButton", modifiers)) {
            return false;
        }
        // Without a name, success rests on the click alone. With a name, finding no selected
        // plug-in group after the click is reported as no object made.
        return !name || nameNewObject(session, *name) ||
               words.fail("no transformation object was made");
    }
    if (*what == "edit-original") {
        return clickObjectButton(session, words, "xformEditOriginalButton", 0);
    }
    if (*what == "expand") {
        return clickObjectButton(session, words, "xformExpandButton", 0);
    }
    if (*what == "release") {
        return clickObjectButton(session, words, "xformReleaseButton", 0);
    }
    return words.fail("expected create, edit-original, expand or release, got " + inQuotes(*what));
}

// The record, read and written as the panel would.

struct ObjectRecord {
    // Index i in all four vectors describes the same operation: kind 1 rotate or 2 move, axis 1, 2
    // or 3 for x, y or z, the amount, and its display text from amountText.
    std::vector<std::int64_t> kinds;
    std::vector<std::int64_t> axes;
    std::vector<double> amounts;
    std::vector<std::string> texts;
};

// An object with no art dictionary, or no record under the key, yields an empty dictionary, which
// objectOpCommand treats as not a transformation object.
host::Dictionary recordOf(const Document& doc, ArtHandle object) {
    const auto own = doc.artDictionary(object);
    return own ? own->getDictionary(kObjectDictKey).value_or(host::Dictionary())
               : host::Dictionary();
}

ObjectRecord operationsOf(const host::Dictionary& record) {
    ObjectRecord out;
    const host::DictArray none;
    // Absent arrays read as empty ones, so a record without them gives zero operations.
    const host::DictArray kinds = record.getArray("objOperations").value_or(none);
    const host::DictArray axes = record.getArray("operationAxis").value_or(none);
    const host::DictArray amounts = record.getArray("objOpAmounts").value_or(none);
    const host::DictArray texts = record.getArray("objAmountStr").value_or(none);
    // The amounts array sets the count. A shorter kinds, axes or texts array is padded with 0 or
    // empty text, and extra entries in those arrays are dropped.
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        out.kinds.push_back(kinds.getInteger(i).value_or(0));
        out.axes.push_back(axes.getInteger(i).value_or(0));
        out.amounts.push_back(amounts.getReal(i).value_or(0.0));
        out.texts.push_back(texts.getString(i).value_or(""));
    }
    return out;
}

void storeOperations(host::Dictionary& record, const ObjectRecord& ops) {
    host::DictArray kinds;
    host::DictArray axes;
    host::DictArray amounts;
    host::DictArray texts;
    // Writes four arrays of the same length, replacing the previous arrays whole, so any padding
    // or trimming done by operationsOf is stored from then on.
    for (std::size_t i = 0; i < ops.amounts.size(); ++i) {
        kinds.appendInteger(ops.kinds[i]);
        axes.appendInteger(ops.axes[i]);
        amounts.appendReal(ops.amounts[i]);
        texts.appendString(ops.texts[i]);
    }
    record.setArray("objOperations", std::move(kinds));
    record.setArray("operationAxis", std::move(axes));
    record.setArray("objOpAmounts", std::move(amounts));
    record.setArray("objAmountStr", std::move(texts));
}

std::string amountText(std::int64_t kind, double amount) {
    // Kind 1 (rotate) gets a degree sign and any other kind gets points. For example, kind 1 with
    // 45 gives "45°", and kind 2 with 12.5 gives "12.5 pt".
    return formatScriptNumber(amount) + (kind == 1 ? "°" : " pt");
}

// object-op OBJECT add rotate|move x|y|z AMOUNT, or object-op OBJECT set INDEX AMOUNT.
bool objectOpCommand(Session& session, WordReader& words) {
    Document* doc = nullptr;
    const ArtHandle object = requireObject(session, words, doc);
    if (object.isNull()) {
        return false;
    }
    // A copy of the record is edited and written back whole at the end, so the document changes
    // only after every argument has been accepted.
    host::Dictionary record = recordOf(*doc, object);
    if (record.empty()) {
        return words.fail("the art " + inQuotes(doc->name(object)) +
                          " is not a transformation object");
    }
    ObjectRecord ops = operationsOf(record);
    if (words.accept("add")) {
        const auto kind = words.text("rotate or move");
        // Each later word is read only if the earlier one succeeded, so the first failure's
        // message is the one kept.
        const auto axis = kind ? words.text("x, y or z") : std::nullopt;
        const auto amount = axis ? words.number("an amount") : std::nullopt;
        // The words are checked only after the end of the line. So "add spin x 5" reports the
        // unknown kind, while "add rotate x" reports the missing amount.
        if (!amount || !words.finish()) {
            return false;
        }
        if (*kind != "rotate" && *kind != "move") {
            return words.fail("expected rotate or move, got " + inQuotes(*kind));
        }
        if (*axis != "x" && *axis != "y" && *axis != "z") {
            return words.fail("expected x, y or z, got " + inQuotes(*axis));
        }
        // For example, "add move y 10" appends kind 2, axis 2, amount 10 and the text "10 pt".
        const std::int64_t k = *kind == "rotate" ? 1 : 2;
        ops.kinds.push_back(k);
        ops.axes.push_back(*axis == "x" ? 1 : *axis == "y" ? 2 : 3);
        ops.amounts.push_back(*amount);
        ops.texts.push_back(amountText(k, *amount));
    } else if (words.accept("set")) {
        const auto index = words.integer("an operation index");
        const auto amount = index ? words.number("an amount") : std::nullopt;
        if (!amount || !words.finish()) {
            return false;
        }
        // Indexes start at 0, so with three operations "set 3 ..." is refused. Only the amount and
        // its text change; kind and axis stay.
        if (*index < 0 || static_cast<std::size_t>(*index) >= ops.amounts.size()) {
            return words.fail("the object has no operation " + std::to_string(*index));
        }
        const auto i = static_cast<std::size_t>(*index);
        ops.amounts[i] = *amount;
        // The text is rebuilt from the stored kind, so its unit follows the operation's kind.
        ops.texts[i] = amountText(ops.kinds[i], *amount);
    } else {
        return words.fail("expected add or set");
    }
    storeOperations(record, ops);
    // The object's whole art dictionary is read again and written back with the new record under
    // the key, so its other entries are kept.
    host::Dictionary own = doc->artDictionary(object).value_or(host::Dictionary());
    own.setDictionary(kObjectDictKey, std::move(record));
    doc->setArtDictionary(object, std::move(own));
    // As the panel's write does: the object is regenerated on the host's next turn.
    return session.app().markPluginGroupDirty(session.app().currentEntry()->serial, object);
}

// Isolation mode and editing inside an object.

bool isolateCommand(Session& session, WordReader& words) {
    Document* doc = nullptr;
    const ArtHandle art = readArt(session, words, doc);
    if (art.isNull() || !words.finish()) {
        return false;
    }
    // Any art may be named here, not only plug-in groups. The host's refusal becomes the failure.
    return session.app().enterIsolation(art) ||
           words.fail("the host cannot isolate " + inQuotes(doc->name(art)));
}

bool exitIsolationCommand(Session& session, WordReader& words) {
    // Trailing words and a missing document fail before the mode is checked. Leaving when not in
    // isolation mode is an error, not a no-op.
    if (!words.finish() || !requireDocument(session, words)) {
        return false;
    }
    if (!session.app().inIsolationMode()) {
        return words.fail("the document is not in isolation mode");
    }
    session.app().exitIsolation();
    return true;
}

// The plug-in group whose edit group holds the art, or null.
ArtHandle objectHolding(const Document& doc, ArtHandle art) {
    // Walks up from the art's parent. An ancestor p qualifies when its own parent is a plug-in
    // group whose edit art is p, so art nested at any depth in an edit group is found, and the
    // innermost such group wins.
    for (ArtHandle p = doc.parent(art); !p.isNull(); p = doc.parent(p)) {
        const ArtHandle up = doc.parent(p);
        if (!up.isNull() && doc.kind(up) == host::ArtKind::PluginGroup &&
            doc.pluginGroupEditArt(up) == p) {
            return up;
        }
    }
    return {};
}

// edit-in-object NAME dx,dy: moves art inside an object's original contents.
bool editInObjectCommand(Session& session, WordReader& words) {
    Document* doc = nullptr;
    const ArtHandle art = readArt(session, words, doc);
    // The offset is read only when an art was found, so doc is set whenever by has a value.
    const auto by = art.isNull() ? std::nullopt : words.point("a move dx,dy");
    if (!by || !words.finish()) {
        return false;
    }
    const ArtHandle object = objectHolding(*doc, art);
    if (object.isNull()) {
        return words.fail("the art " + inQuotes(doc->name(art)) +
                          " is not inside a transformation object");
    }
    // The move is one undo step labelled as a move, so a single undo reverses it.
    doc->undo().beginStep();
    doc->undo().setUndoText("Undo Move", "Redo Move");
    // Translates by dx, dy, with the flags asking for the art's objects and its children to move.
    doc->transform(art, host::Affine::translation(by->first, by->second),
                   host::kTransformObjects | host::kTransformChildren);
    doc->undo().endStep();
    // The host is told of the edit only after the undo step closes, and its answer becomes the
    // command's result.
    return session.app().notePluginGroupEdited(object);
}

// Checks.

bool near(double a, double b) {
    // Absolute, inclusive comparison: a difference of exactly kTolerance still matches.
    return std::fabs(a - b) <= kTolerance;
}

bool expectObjectCommand(Session& session, WordReader& words) {
    Document* doc = nullptr;
    const ArtHandle object = requireObject(session, words, doc);
    // The check's name is read only when the object was found, which keeps doc set for everything
    // below.
    const auto what = object.isNull() ? std::nullopt
                                      : words.text("operations, orientation, extrusion, "
                                                   "move-offset or result");
    if (!what) {
        return false;
    }
    const std::string subject = "the object " + inQuotes(doc->name(object)) + ": ";
    // A missing record reads as empty, so the checks then compare against defaults instead of
    // failing.
    const host::Dictionary record = recordOf(*doc, object);
    if (*what == "operations") {
        const auto count = words.integer("an operation count");
        if (!count || !words.finish()) {
            return false;
        }
        const auto actual = static_cast<long long>(operationsOf(record).amounts.size());
        return *count == actual || words.fail(subject + "expected " + std::to_string(*count) +
                                              " operations, got " + std::to_string(actual));
    }
    if (*what == "orientation") {
        const auto code = words.integer("an orientation code");
        if (!code || !words.finish()) {
            return false;
        }
        // Without a stored orientation, the value counts as 1.
        const long long actual = record.getInteger("objOrientation").value_or(1);
        return *code == actual ||
               words.fail(subject + "expected orientation " + std::to_string(*code) + ", got " +
                          std::to_string(actual));
    }
    if (*what == "move-offset") {
        const auto p = words.point("the move offset x,y");
        if (!p || !words.finish()) {
            return false;
        }
        // Missing offsets count as 0, so "move-offset 0,0" passes for an object that never stored
        // one.
        const double x = record.getReal("movePtOffsetX").value_or(0.0);
        const double y = record.getReal("movePtOffsetY").value_or(0.0);
        return (near(x, p->first) && near(y, p->second)) ||
               words.fail(subject + "expected the move offset " + formatScriptNumber(p->first) +
                          "," + formatScriptNumber(p->second) + ", got " + formatScriptNumber(x) +
                          "," + formatScriptNumber(y));
    }
    if (*what == "result") {
        const auto count = words.integer("a result art count");
        if (!count || !words.finish()) {
            return false;
        }
        // Only the direct children of the result art are counted.
        const auto actual =
            static_cast<long long>(doc->childCount(doc->pluginGroupResultArt(object)));
        return *count == actual || words.fail(subject + "expected " + std::to_string(*count) +
                                              " result art objects, got " + std::to_string(actual));
    }
    return words.fail("expected operations, orientation, move-offset or result, got " +
                      inQuotes(*what));
}

// expect result OBJECT INDEX x,y ...: the anchors of one art of the object's result (0 the
// top one).
bool expectResultCommand(Session& session, WordReader& words) {
    Document* doc = nullptr;
    const ArtHandle object = requireObject(session, words, doc);
    const auto index = object.isNull() ? std::nullopt : words.integer("a result index");
    if (!index) {
        return false;
    }
    // Walks the result's children from the first one, which the help text calls the top one,
    // stepping once per index.
    ArtHandle art = doc->firstChild(doc->pluginGroupResultArt(object));
    for (long long i = 0; i < *index && !art.isNull(); ++i) {
        art = doc->nextSibling(art);
    }
    // A negative index skips the loop and is caught here. An index past the last child leaves art
    // null, and a child that is not a path is also refused.
    if (*index < 0 || art.isNull() || doc->kind(art) != host::ArtKind::Path) {
        return words.fail("the object " + inQuotes(doc->name(object)) + " has no result path " +
                          std::to_string(*index));
    }
    const std::vector<host::SegPoint> actual = doc->segPoints(art);
    std::size_t i = 0;
    // Each remaining word is one expected anchor, compared in order with the path's segment
    // anchors. More words than points fails on the first extra word. Fewer words fails at the end:
    // with 4 points and 3 anchors given, the message is "expected 3 points, the result path has
    // 4".
    while (!words.atEnd()) {
        const auto p = words.point("an anchor x,y");
        if (!p) {
            return false;
        }
        if (i >= actual.size()) {
            return words.fail("the result path has only " + std::to_string(actual.size()) +
                              " points");
        }
        if (!near(actual[i].p.x, p->first) || !near(actual[i].p.y, p->second)) {
            return words.fail("result point " + std::to_string(i) + ": expected " +
                              formatScriptNumber(p->first) + "," + formatScriptNumber(p->second) +
                              ", got " + formatScriptNumber(actual[i].p.x) + "," +
                              formatScriptNumber(actual[i].p.y));
        }
        ++i;
    }
    return i == actual.size() ||
           words.fail("expected " + std::to_string(i) + " points, the result path has " +
                      std::to_string(actual.size()));
}

} // namespace

// Registers each command with its usage and help text. The two checks are keyed by their two
// words, "expect object" and "expect result".
void addObjectCommands(CommandTable& table) {
    table.add("object",
              {"object create [copy] [NAME]|edit-original|expand|release  the transformation "
               "object buttons (a new object named NAME)",
               objectCommand});
    table.add("object-op", {"object-op OBJECT add rotate|move x|y|z AMOUNT|set INDEX AMOUNT  "
                            "change an object's operations",
                            objectOpCommand});
    table.add("isolate",
              {"isolate NAME               enter isolation mode on the art", isolateCommand});
    table.add("exit-isolation",
              {"exit-isolation             leave isolation mode (Esc)", exitIsolationCommand});
    table.add("edit-in-object", {"edit-in-object NAME dx,dy  move art inside a transformation "
                                 "object's original contents",
                                 editInObjectCommand});
    table.add("expect object",
              {"expect object NAME operations N|orientation N|move-offset x,y|result N  check a "
               "transformation object's record and result",
               expectObjectCommand});
    table.add("expect result", {"expect result NAME INDEX x,y ...  the anchors of one result path "
                                "of an object (0 the top one)",
                                expectResultCommand});
}

} // namespace app
