#include "projection/action_events.h"
#include "projection/axis_transforms.h"
#include "projection/face_transform.h"
#include "projection/plane_turns.h"
#include "projection/unset_point.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "tests/support/art_anchors.h"
#include "tests/support/flat_transforms.h"
#include "tests/support/near.h"
#include "tests/support/plugin_host.h"
#include "tests/support/script_session.h"

#include "host/action_manager.h"
#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/art_path.h"
#include "kit/host_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

using hdi::core::Angle;
using hdi::core::Art;
using hdi::core::ArtboardPoint;
using host::ActionValues;
using host::sdk::fourCharCode;
using kyn::ActionKind;
using kyn::FaceCode;
using kyn::test::isNear;

constexpr double kExact = 1e-9;

using kyn::test::anchors;

// A block as "key=value key=value ...", for readable comparisons.
// Numbers with precision significant digits.
std::string describe(const ActionValues& values, int precision = 17) {
    std::string out;
    for (const ActionValues::Entry& e : values.entries()) {
        out += host::fourCharText(e.key) + '=';
        std::visit(
            [&](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                    out += '"' + v + '"';
                } else {
                    std::ostringstream number;
                    number.precision(precision);
                    number << v;
                    out += number.str();
                }
            },
            e.value);
        out += ' ';
    }
    return out;
}

// A value block written key by key, as the host keeps it.
struct Block {
    ActionValues values;
    Block& integer(const char* key, std::int32_t v) {
        values.set(fourCharCode(key), v);
        return *this;
    }
    Block& real(const char* key, double v) {
        values.set(fourCharCode(key), v);
        return *this;
    }
    Block& text(const char* key, std::string v) {
        values.set(fourCharCode(key), std::move(v));
        return *this;
    }
    Block& boolean(const char* key, bool v) {
        values.set(fourCharCode(key), v);
        return *this;
    }
};

// Paths by their anchors, top first.
using Paths = std::vector<std::vector<host::Vec2>>;

Paths anchorsOf(const host::Document& doc, const std::vector<host::ArtHandle>& paths) {
    Paths out;
    for (const host::ArtHandle path : paths) {
        out.emplace_back();
        for (const host::SegPoint& s : doc.segPoints(path)) {
            out.back().push_back(s.p);
        }
    }
    return out;
}

// Every path and point reports; a count that differs is reported once, and only the paths and
// points both lists hold are compared.
void expectSamePaths(const Paths& got, const Paths& want, double tolerance = kExact) {
    EXPECT_EQ(got.size(), want.size()) << "paths";
    for (std::size_t p = 0; p < std::min(got.size(), want.size()); ++p) {
        EXPECT_EQ(got[p].size(), want[p].size()) << "points of path " << p;
        for (std::size_t i = 0; i < std::min(got[p].size(), want[p].size()); ++i) {
            EXPECT_TRUE(isNear(got[p][i], want[p][i], tolerance)) << "path " << p << " point " << i;
        }
    }
}

// The plug-in started, one open document with one quadrilateral selected, the host recording.
class RecordableActionsTest : public kyn::test::PluginHostTest {
protected:
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(start());
        shape = newDocumentWithShape("first");
        actions().recording = true;
    }

    Art newDocumentWithShape(const char* name) {
        app->newDocument(name);
        Art path = hdi::core::newRectArt(ArtboardPoint{100, 100}, 60, 40);
        path.select();
        return path;
    }

    host::ActionManagerSuiteImpl& actions() { return app->servedSuites().actionManager; }

    // Plays one step as the host does, with one undo step for it.
    void play(std::string_view event, const ActionValues& values, bool dialog = false) {
        std::string error;
        ASSERT_TRUE(app->playAction(event, values, dialog, error)) << error;
    }

    [[nodiscard]] std::size_t undoSteps() const {
        return app->currentDocument()->undo().steps().size();
    }

    Art shape;
};

TEST_F(RecordableActionsTest, StartUpRegistersTheEightEventsWithTheirParameters) {
    const auto& events = actions().events();
    ASSERT_EQ(events.size(), 8U);
    const char* names[] = {"Project", "Extrude", "Scale", "Rotate",
                           "Shear",   "Move",    "Rect",  "Ellipse"};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(events[i].name, std::string("Brevond_Kynetra_") + names[i]);
        EXPECT_EQ(events[i].owner, app->pluginRef());
        EXPECT_EQ(events[i].version, 1);
    }
    const host::ActionEventRecord& move = events[5];
    EXPECT_EQ(move.title, "Kynetra Move");
    const std::vector<host::ActionParameterType> want{
        {fourCharCode("mode"), "Mode: ", host::sdk::kActionTypeInteger, false},
        {fourCharCode("face"), "Axis: ", host::sdk::kActionTypeString, true},
        {fourCharCode("kynf"), "Face: ", host::sdk::kActionTypeInteger, false},
        {fourCharCode("dist"), "Distance: ", host::sdk::kActionTypeReal, false},
        {fourCharCode("sdst"), "Distance: ", host::sdk::kActionTypeString, true},
        {fourCharCode("angl"), "Angle: ", host::sdk::kActionTypeReal, false},
        {fourCharCode("dupl"), "Duplicate: ", host::sdk::kActionTypeBoolean, true},
    };
    EXPECT_EQ(move.parameters, want);
    EXPECT_EQ(events[7].parameters.size(), 11U);
}

// Script lines that pick the tool, queue the answers (one a line) to the numeric dialog that a
// double-click at the point opens, and confirm it.
std::string toolDialog(const std::string& tool, const std::string& title,
                       const std::string& answers, ArtboardPoint at) {
    std::string lines = "tool \"" + tool + "\"\n";
    std::istringstream in(answers);
    for (std::string answer; std::getline(in, answer);) {
        lines += "answer dialog \"" + title + "\" " + answer + "\n";
    }
    std::ostringstream point;
    point << at.x << ',' << at.y;
    return lines + "answer dialog \"" + title + "\" ok\ndouble-click " + point.str() + "\n";
}

std::string rotateDialog(const std::string& answers, ArtboardPoint at) {
    return toolDialog("Kyn Rotate Tool", "Rotate Art on Axis", answers, at);
}

std::string shearDialog(const std::string& answers, ArtboardPoint at) {
    return toolDialog("Kyn Shear Tool", "Shear Art on Axis", answers, at);
}

std::string scaleDialog(const std::string& answers, ArtboardPoint at) {
    return toolDialog("Kyn Scale Tool", "Scale Art on Axis", answers, at);
}

// The menu line that projects the selection onto face.
std::string projectTo(const std::string& face) {
    return "menu \"Arrange Transform/Axonometric/Project to " + face + "\"\n";
}

// A recording session, with a drawing scale of 1:2 in points.
class RecordingSessionTest : public kyn::test::ScriptSessionTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ScriptSessionTest::SetUp());
        ASSERT_EQ(run("stop\n"
                      "preference scaleUnits pt\n"
                      "preference scaleRatio 0.5\n"
                      "start\n"),
                  "");
    }

    [[nodiscard]] const std::vector<host::RecordedAction>& recorded() {
        return session->app().servedSuites().actionManager.recorded;
    }
};

// Each operation as a user does it: a menu command, the Extrude panel, the numeric dialogs that
// a double-click with the tool opens, and the shape dialogs. Sizes and distances are typed at
// the drawing scale and recorded in points; "sdst" and the size texts show them at that scale.
// The moves make copies (Alt), and each dialog's copy box opens as the last operation left it.
TEST_F(RecordingSessionTest, EachKindRecordsItsEventWithItsKeys) {
    ASSERT_EQ(run("new d\n"
                  "path sq closed 100,100 160,100 160,140 100,140\n"
                  "select sq\n"
                  "menu \"Tool Palettes/Kynetra/Kynetra Extrude\"\n"
                  "record start\n"
                  "menu \"Arrange Transform/Axonometric/Project to Bottom (Left)\"\n"
                  "widget type \"Kynetra Extrude\" extrudeDistanceField \"10\"\n"
                  "widget type \"Kynetra Extrude\" extrudeAngleField \"90\"\n"
                  "widget click \"Kynetra Extrude\" extrudeMoveButton alt\n"
                  "widget type \"Kynetra Extrude\" extrudeAngleField \"45\"\n"
                  "widget click \"Kynetra Extrude\" extrudeMoveButton alt\n"
                  "widget type \"Kynetra Extrude\" extrudeDistanceField \"36\"\n"
                  "widget type \"Kynetra Extrude\" extrudeAngleField \"30\"\n"
                  "widget click \"Kynetra Extrude\" extrudeForeshortenBox\n"
                  "widget click \"Kynetra Extrude\" extrudeExtrudeButton\n"
                  "tool \"Kyn Scale Tool\"\n"
                  "answer dialog \"Scale Art on Axis\" click Top\n"
                  "answer dialog \"Scale Art on Axis\" type \"Horizontal scale:\" 150\n"
                  "answer dialog \"Scale Art on Axis\" type \"Vertical scale:\" 25\n"
                  "answer dialog \"Scale Art on Axis\" ok\n"
                  "double-click 130,120\n"
                  "tool \"Kyn Rotate Tool\"\n"
                  "answer dialog \"Rotate Art on Axis\" click Right\n"
                  "answer dialog \"Rotate Art on Axis\" type \"Rotation angle:\" 30\n"
                  "answer dialog \"Rotate Art on Axis\" ok\n"
                  "double-click 130,120\n"
                  "tool \"Kyn Shear Tool\"\n"
                  "answer dialog \"Shear Art on Axis\" click Left\n"
                  "answer dialog \"Shear Art on Axis\" type \"Shear amount:\" -20\n"
                  "answer dialog \"Shear Art on Axis\" type \"Shear axis:\" 90\n"
                  "answer dialog \"Shear Art on Axis\" ok\n"
                  "double-click 130,120\n"
                  "tool \"Kyn Rectangle Tool\"\n"
                  "answer dialog \"Create Rectangle/Box\" click Right\n"
                  "answer dialog \"Create Rectangle/Box\" type \"Horizontal size:\" 50\n"
                  "answer dialog \"Create Rectangle/Box\" type \"Vertical size:\" 25\n"
                  "answer dialog \"Create Rectangle/Box\" type \"Extrude depth:\" 5\n"
                  "answer dialog \"Create Rectangle/Box\" ok\n"
                  "click 300,200\n"
                  "tool \"Kyn Ellipse Tool\"\n"
                  "answer dialog \"Create Ellipse/Cylinder\" click Right\n"
                  "answer dialog \"Create Ellipse/Cylinder\" type \"Horizontal size:\" 40\n"
                  "answer dialog \"Create Ellipse/Cylinder\" type \"Vertical size:\" 20\n"
                  "answer dialog \"Create Ellipse/Cylinder\" ok\n"
                  "click 300,200\n"
                  "record stop\n"),
              "");

    struct Row {
        const char* name;
        const char* event;
        int dialogStatus;
        Block values;
    };
    const Row rows[] = {
        {"project to the bottom left is Freeform", "Brevond_Kynetra_Project", 0,
         Block().integer("mode", 1).text("face", "Freeform").boolean("dupl", false)},
        {"a move up the Y axis runs against it", "Brevond_Kynetra_Move", 3,
         Block()
             .integer("mode", 6)
             .text("face", "Y")
             .integer("kynf", 7)
             .real("dist", -20)
             .text("sdst", "-10 pt")
             .real("angl", 90)
             .boolean("dupl", true)},
        {"a move along no axis keeps its face", "Brevond_Kynetra_Move", 3,
         Block()
             .integer("mode", 6)
             .text("face", "Freeform")
             .integer("kynf", -1)
             .real("dist", 20)
             .text("sdst", "10 pt")
             .real("angl", 45)
             .boolean("dupl", true)},
        {"extrude", "Brevond_Kynetra_Extrude", 0,
         Block()
             .integer("mode", 2)
             .real("dist", 72)
             .real("angl", 30)
             .text("face", "Kyn Left")
             .boolean("fsht", true)},
        {"scale", "Brevond_Kynetra_Scale", 3,
         Block()
             .integer("mode", 3)
             .text("sclh", "150%")
             .text("sclv", "25%")
             .text("face", "Kyn Top (Right)")
             .boolean("dupl", true)},
        {"rotate", "Brevond_Kynetra_Rotate", 3,
         Block()
             .integer("mode", 4)
             .text("face", "Kyn Right")
             .real("rota", 30)
             .boolean("dupl", true)},
        {"shear", "Brevond_Kynetra_Shear", 3,
         Block()
             .integer("mode", 5)
             .real("sher", -20)
             .real("axis", 90)
             .text("face", "Kyn Left")
             .boolean("dupl", true)},
        {"rectangle", "Brevond_Kynetra_Rect", 3,
         Block()
             .integer("mode", 7)
             .text("face", "Kyn Right")
             .integer("kynf", 1)
             .text("sizw", "50 pt")
             .text("sizh", "25 pt")
             .text("sizd", "5 pt")
             .real("sizx", 100)
             .real("sizy", 50)
             .real("sizz", 10)
             .real("locx", 300)
             .real("locy", 200)},
        {"ellipse", "Brevond_Kynetra_Ellipse", 3,
         Block()
             .integer("mode", 8)
             .text("face", "Kyn Right")
             .integer("kynf", 1)
             .text("sizw", "40 pt")
             .text("sizh", "20 pt")
             .text("sizd", "0 pt")
             .real("sizx", 80)
             .real("sizy", 40)
             .real("sizz", 0)
             .real("locx", 300)
             .real("locy", 200)},
    };
    ASSERT_EQ(recorded().size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.name);
        const host::RecordedAction& got = recorded()[i];
        EXPECT_EQ(got.event, row.event);
        EXPECT_EQ(got.dialogStatus, row.dialogStatus);
        EXPECT_EQ(describe(got.values, 12), describe(row.values.values, 12));
    }
}

TEST_F(RecordableActionsTest, NothingIsRecordedDuringADragOrWhileTheHostIsNotRecording) {
    kyn::Plugin& p = *kyn::gPlugin;
    gGlobals.mouseDown = true;
    p.recordAction(ActionKind::Rotate);
    gGlobals.mouseDown = false;
    gGlobals.dragged = true;
    p.recordAction(ActionKind::Rotate);
    gGlobals.dragged = false;
    p.recordAction(ActionKind::Arc);
    p.recordAction(ActionKind::Primitive);
    actions().recording = false;
    p.recordAction(ActionKind::Rotate);
    EXPECT_TRUE(actions().recorded.empty());
}

// Each operation, done as a user does it while recording and played back onto a fresh copy of
// the art in another document, leaves the copy where the operation left the original. The
// numeric dialogs open with their copy box as the last operation left it; a row clicks it where
// that differs from what the row wants.
TEST_F(RecordingSessionTest, PlayingARecordedStepRepeatsItsOperationExactly) {
    // At the square's centre, about which playback turns, scales and shears.
    const ArtboardPoint centre{130, 120};
    const auto rotate = [&](const std::string& answers) { return rotateDialog(answers, centre); };
    const auto shear = [&](const std::string& answers) { return shearDialog(answers, centre); };
    const auto scale = [&](const std::string& answers) { return scaleDialog(answers, centre); };
    const auto panel = [](const std::string& lines) {
        std::string out;
        std::istringstream in(lines);
        for (std::string line; std::getline(in, line);) {
            out += "widget " + line.insert(line.find(' ') + 1, "\"Kynetra Extrude\" ") + "\n";
        }
        return out;
    };
    struct Row {
        const char* name;
        std::string operation;
        bool dialog;
    };
    const Row rows[] = {
        {"project", "menu \"Arrange Transform/Axonometric/Project to Right\"\n", false},
        {"rotate", rotate("click Left\ntype \"Rotation angle:\" 33"), false},
        {"rotate a copy, with the dialog",
         rotate("click Top\ntype \"Rotation angle:\" -71\nclick \"Rotate a copy\""), true},
        {"shear",
         shear("click Right\ntype \"Shear amount:\" 28\ntype \"Shear axis:\" 90\n"
               "click \"Shear a copy\""),
         false},
        {"shear, with the dialog",
         shear("click Left\ntype \"Shear amount:\" -41\ntype \"Shear axis:\" 0"), true},
        {"scale", scale("click Right\ntype \"Horizontal scale:\" 150\ntype \"Vertical scale:\" 75"),
         false},
        {"scale a copy, with the dialog",
         scale("click Left\ntype \"Horizontal scale:\" 50\ntype \"Vertical scale:\" 200\n"
               "click \"Scale a copy\""),
         true},
        {"move up the Y axis",
         panel("type extrudeDistanceField 20\ntype extrudeAngleField 90\nclick extrudeMoveButton"),
         false},
        {"move a copy at 45 degrees, with the dialog",
         panel("type extrudeDistanceField 25\ntype extrudeAngleField 45\n"
               "click extrudeMoveButton alt"),
         true},
        {"extrude on the left face, foreshortened",
         panel("type extrudeDistanceField 30\ntype extrudeAngleField 30\n"
               "click extrudeForeshortenBox\nclick extrudeExtrudeButton"),
         false},
    };
    const std::string square = "path sq closed 100,100 160,100 160,140 100,140\nselect sq\n";
    ASSERT_EQ(run("new panels\nmenu \"Tool Palettes/Kynetra/Kynetra Extrude\"\n"), "");
    host::Application& app = session->app();
    int documents = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string number = std::to_string(++documents);
        EXPECT_EQ(run("new original-" + number + "\n" + square + "record start\n" + row.operation +
                      "record stop\n"),
                  "");
        EXPECT_EQ(recorded().size(), 1U);
        if (recorded().empty()) {
            continue;
        }
        const host::RecordedAction step = recorded().front();
        const host::Document& original = *app.currentDocument();

        EXPECT_EQ(run("new copy-" + number + "\n" + square + "record start\n"), "");
        std::string error;
        EXPECT_TRUE(app.playAction(step.event, step.values, row.dialog, error)) << error;
        EXPECT_EQ(run("record stop\n"), "");
        const host::Document& copy = *app.currentDocument();
        const Paths want = anchorsOf(original, original.pathArt());
        EXPECT_NE(want, (Paths{{{100, 100}, {160, 100}, {160, 140}, {100, 140}}}))
            << "the operation changed the art";
        expectSamePaths(anchorsOf(copy, copy.pathArt()), want);
        EXPECT_EQ(copy.artCount(), original.artCount());
        // Confirming the dialog records the step again, as its OK does; silent playback
        // records nothing.
        EXPECT_EQ(recorded().size(), row.dialog ? 1U : 0U);
        if (row.dialog && !recorded().empty()) {
            // The move dialog shows the played-back move in its plane's flat view: the page
            // vector comes back through that round trip.
            EXPECT_EQ(describe(recorded().front().values, 12), describe(step.values, 12));
        }
    }
}

// Transform Again repeats each tool's last operation as it was made, on every plane, and records
// it so: a projection from the menu or a face button on other art in between, which writes its
// own face and copy flag, changes neither the art nor the step recorded. Each run starts the
// plug-in afresh, so the dialogs open alike; the row's operation works on a, the repeat on c.
TEST_F(RecordingSessionTest, TransformAgainAfterAProjectionRepeatsTheOperationAsMade) {
    const ArtboardPoint onA{120, 120};
    const auto rotate = [&](const std::string& answers) { return rotateDialog(answers, onA); };
    const auto shear = [&](const std::string& answers) { return shearDialog(answers, onA); };
    const auto scale = [&](const std::string& answers) { return scaleDialog(answers, onA); };
    const auto faceButton = [](const std::string& button) {
        return "menu \"Tool Palettes/Kynetra/Kynetra Projection\"\n"
               "widget click \"Kynetra Projection\" " +
               button + "\n";
    };
    struct Row {
        const char* name;
        std::string operation;
        std::string between;
    };
    const Row rows[] = {
        {"rotate on the left plane", rotate("click Left\ntype \"Rotation angle:\" 30"),
         projectTo("Top (Right)")},
        {"rotate a copy on the top plane",
         rotate("click Top\ntype \"Rotation angle:\" -50\nclick \"Rotate a copy\""),
         faceButton("projLeftButton")},
        {"rotate on the right plane", rotate("click Right\ntype \"Rotation angle:\" 75"),
         projectTo("Bottom (Left)")},
        {"scale on the left plane",
         scale("click Left\ntype \"Horizontal scale:\" 150\ntype \"Vertical scale:\" 150"),
         projectTo("Top (Left)")},
        {"scale a copy on the right plane",
         scale("click Right\ntype \"Horizontal scale:\" 50\ntype \"Vertical scale:\" 200\n"
               "click \"Scale a copy\""),
         faceButton("projTopLeftButton")},
        {"scale on the top plane",
         scale("click Top\ntype \"Horizontal scale:\" 125\ntype \"Vertical scale:\" 80"),
         projectTo("Right")},
        {"shear on the right plane",
         shear("click Right\ntype \"Shear amount:\" 28\ntype \"Shear axis:\" 90"),
         projectTo("Left")},
        {"shear a copy on the top plane",
         shear("click Top\ntype \"Shear amount:\" -41\ntype \"Shear axis:\" 0\n"
               "click \"Shear a copy\""),
         projectTo("Bottom (Right)")},
        {"shear on the left plane",
         shear("click Left\ntype \"Shear amount:\" 15\ntype \"Shear axis:\" 30"),
         faceButton("projRightButton")},
        {"move a copy with the Kyn Tool",
         "tool \"Kyn Tool\"\npress 120,120 alt\ndrag 200,160 steps 4 alt\nrelease 200,160 alt\n",
         projectTo("Left")},
        {"move with a line drawn in between",
         "tool \"Kyn Tool\"\npress 120,120\ndrag 60,150 steps 4\nrelease 60,150\n",
         "tool \"Kyn Line Tool\"\npress 500,500\ndrag 560,520 steps 3\nrelease 560,520\n"
         "tool \"Kyn Tool\"\n"},
    };
    const std::string squares = "projection 20 30\n"
                                "path a closed 100,100 140,100 140,140 100,140\n"
                                "path b closed 400,100 440,100 440,140 400,140\n"
                                "path c closed 200,400 240,400 240,440 200,440\n"
                                "select c\n" +
                                projectTo("Left") + "select a\n";
    host::Application& app = session->app();
    // Every path named c, top first, by its anchors.
    const auto pathsOfC = [&] {
        const host::Document& doc = *app.currentDocument();
        return anchorsOf(doc, doc.artsNamed("c"));
    };
    // The paths c and the steps recorded after a repeat, with or without the art in between.
    struct Repeat {
        Paths before;
        Paths after;
        std::vector<host::RecordedAction> recorded;
    };
    int documents = 0;
    const auto repeat = [&](const Row& row, bool between) {
        Repeat out;
        EXPECT_EQ(run("stop\nstart\nnew d" + std::to_string(++documents) + "\n" + squares +
                      row.operation + (between ? "select b\n" + row.between : "") + "select c\n"),
                  "");
        out.before = pathsOfC();
        EXPECT_EQ(run("record start\ntransform-again\nrecord stop\n"), "");
        out.after = pathsOfC();
        out.recorded = recorded();
        return out;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Repeat plain = repeat(row, false);
        const Repeat got = repeat(row, true);
        EXPECT_EQ(plain.before, got.before);
        EXPECT_NE(plain.after, plain.before) << "the repeat changed c";
        expectSamePaths(got.after, plain.after);
        // The Kyn Tool's repeat records nothing; the others one step each.
        EXPECT_EQ(got.recorded, plain.recorded);
        EXPECT_EQ(plain.recorded.size(), row.operation.find("Kyn Tool\"") == std::string::npos);
    }
}

// The paths of what holds art below its layer, about the centre of its bounds. The art is
// taken by handle: an extrusion renames the path it builds on.
Paths shapeOf(const host::Document& doc, host::ArtHandle art) {
    for (host::ArtHandle up = doc.parent(art); !up.isNull() && !doc.isLayerGroup(up);
         up = doc.parent(up)) {
        art = up;
    }
    std::vector<host::ArtHandle> paths;
    const std::function<void(host::ArtHandle)> gather = [&](host::ArtHandle a) {
        if (doc.kind(a) == host::ArtKind::Path) {
            paths.push_back(a);
        }
        for (host::ArtHandle child = doc.firstChild(a); !child.isNull();
             child = doc.nextSibling(child)) {
            gather(child);
        }
    };
    gather(art);
    const host::Rect box = doc.bounds(art).value_or(host::Rect{});
    const host::Vec2 centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    Paths out = anchorsOf(doc, paths);
    for (std::vector<host::Vec2>& path : out) {
        for (host::Vec2& p : path) {
            p = p - centre;
        }
    }
    return out;
}

// The lines that tick or clear "Use Auxiliary projection for Kyn tools" (it starts cleared).
constexpr std::string_view kAuxiliaryForTools =
    "widget click \"Kynetra Auxiliary Projection\" auxUseForToolsCheckbox\n";

// The Auxiliary Projection panel open, its projection evaluated from a face drawn at tilt 20
// and turn 30 (none of the presets), and the current projection isometric.
const std::string kAuxiliaryEvaluated =
    "menu \"Tool Palettes/Kynetra/Kynetra Auxiliary Projection\"\n"
    "path face closed 100,300 203.923,360 224.444,303.618 120.521,243.618\n"
    "select face\n"
    "widget click \"Kynetra Auxiliary Projection\" auxEvaluateButton\n";

// A tool's drag after a click that sets the anchor.
std::string toolDrag(const std::string& tool, const std::string& press,
                     const std::string& release) {
    return "tool \"" + tool + "\"\nclick 120,120\npress " + press + "\ndrag " + release +
           " steps 4\nrelease " + release + "\n";
}

// While the tools stay in the auxiliary projection, Transform Again repeats a tool's last
// operation there. a and c are the same square in two places; the operation works on a, the
// repeat on c. c comes out as a did, about the centre of its bounds (the anchor the tool left
// is a's centre), with everything an extrusion added, and the repeat records the steps the
// operation recorded. Each run starts the plug-in afresh, with the tools in the current
// projection.
TEST_F(RecordingSessionTest, TransformAgainWithTheToolsStillAuxiliaryRepeatsThere) {
    struct Row {
        const char* name;
        std::string operation;
    };
    const Row rows[] = {
        {"rotate", toolDrag("Kyn Rotate Tool", "200,120", "190,150")},
        {"scale", toolDrag("Kyn Scale Tool", "140,140", "170,150")},
        {"shear", toolDrag("Kyn Shear Tool", "140,120", "140,150")},
        {"extrude", "tool \"Kyn Extrude Tool\"\npress 120,120\ndrag 120,60 steps 4\n"
                    "release 120,60\n"},
    };
    const std::string setup = kAuxiliaryEvaluated + std::string(kAuxiliaryForTools) +
                              "path a closed 100,100 140,100 140,140 100,140\n"
                              "path c closed 300,100 340,100 340,140 300,140\n"
                              "select a\n";
    host::Application& app = session->app();
    int documents = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(run("stop\nstart\nnew d" + std::to_string(++documents) + "\n" + setup), "");
        const host::Document& doc = *app.currentDocument();
        const host::ArtHandle a = doc.artNamed("a");
        const host::ArtHandle c = doc.artNamed("c");
        EXPECT_EQ(run("record start\n" + row.operation + "record stop\nselect c\n"), "");
        const std::vector<host::RecordedAction> made = recorded();
        const Paths before = shapeOf(doc, c);
        EXPECT_EQ(run("record start\ntransform-again\nrecord stop\n"), "");
        EXPECT_NE(shapeOf(doc, c), before) << "the repeat changed c";
        expectSamePaths(shapeOf(doc, c), shapeOf(doc, a));
        EXPECT_FALSE(made.empty());
        EXPECT_EQ(recorded(), made);
    }
}

// A number a recorded step holds, and a percentage it holds as text as a factor; NaN when the
// step holds no such value.
double recordedNumber(const host::RecordedAction& step, const char* key) {
    const host::ActionValue* value = step.values.find(fourCharCode(key));
    return value != nullptr && std::holds_alternative<double>(*value)
               ? std::get<double>(*value)
               : std::numeric_limits<double>::quiet_NaN();
}

double recordedFactor(const host::RecordedAction& step, const char* key) {
    const host::ActionValue* value = step.values.find(fourCharCode(key));
    return value != nullptr && std::holds_alternative<std::string>(*value)
               ? std::stod(std::get<std::string>(*value)) / 100
               : std::numeric_limits<double>::quiet_NaN();
}

// With the box ticked, the Rotate, Scale and Shear tools work within the auxiliary projection's
// planes. A 40 pt square put on the auxiliary left plane with the panel's Project, dragged, and
// brought back with its Flatten, comes back as the plane geometry of the recorded step: a
// square turned by the recorded angle, a rectangle of the recorded factors, or a parallelogram
// of the same area whose sides across the shear axis lean by the recorded amount. Each of its
// sides is the matching side of the square through that map (the page's y points down, and a
// positive angle turns counter-clockwise on the page); worked in the current projection, the
// drag leaves a shape that none of these maps gives.
TEST_F(RecordingSessionTest, ToolDragsWithTheBoxTickedWorkWithinTheAuxiliaryPlane) {
    using Map = host::Vec2 (*)(host::Vec2, const host::RecordedAction&);
    struct Row {
        const char* name;
        std::string drag;
        Map map;
        // The factors are recorded as percentages with two decimals.
        double tolerance = kExact;
    };
    const Row rows[] = {
        {"rotate", toolDrag("Kyn Rotate Tool", "200,120", "190,150"),
         [](host::Vec2 side, const host::RecordedAction& step) {
             const double turn = recordedNumber(step, "rota") * std::numbers::pi / 180;
             const double c = std::cos(turn);
             const double s = std::sin(turn);
             return host::Vec2{side.x * c + side.y * s, side.y * c - side.x * s};
         }},
        {"scale", toolDrag("Kyn Scale Tool", "140,140", "170,150"),
         [](host::Vec2 side, const host::RecordedAction& step) {
             return host::Vec2{side.x * recordedFactor(step, "sclh"),
                               side.y * recordedFactor(step, "sclv")};
         },
         40 * 0.00005 + kExact},
        // A drag down the plane shears along its vertical axis.
        {"shear", toolDrag("Kyn Shear Tool", "140,120", "140,150"),
         [](host::Vec2 side, const host::RecordedAction& step) {
             EXPECT_EQ(recordedNumber(step, "axis"), 270);
             const double lean = std::tan(recordedNumber(step, "sher") * std::numbers::pi / 180);
             return host::Vec2{side.x, side.y + side.x * lean};
         }},
    };
    const std::vector<host::Vec2> square{{40, 0}, {0, 40}, {-40, 0}, {0, -40}};
    const std::string aux = "widget click \"Kynetra Auxiliary Projection\" ";
    host::Application& app = session->app();
    int documents = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(run("stop\nstart\nnew d" + std::to_string(++documents) + "\n" +
                      kAuxiliaryEvaluated + std::string(kAuxiliaryForTools) +
                      "path a closed 100,100 140,100 140,140 100,140\nselect a\n" + aux +
                      "auxProjectButton\nrecord start\n" + row.drag + "record stop\nselect a\n" +
                      aux + "auxFlattenButton\n"),
                  "");
        ASSERT_EQ(recorded().size(), 1U);
        const host::Document& doc = *app.currentDocument();
        const std::vector<host::SegPoint> corners = doc.segPoints(doc.artNamed("a"));
        ASSERT_EQ(corners.size(), square.size());
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const host::Vec2 side = corners[(i + 1) % corners.size()].p - corners[i].p;
            EXPECT_TRUE(isNear(side, row.map(square[i], recorded().front()), row.tolerance))
                << "side " << i;
        }
    }
}

// Transform Again works in the projection of now, chosen as the operation chose its own: the
// rotate and scale dialogs take the current projection, a tool's drag, the shear and the
// extrusion the tools' one (the auxiliary projection while the box is ticked). Art drawn since
// the projection changed lies in the new one: c and d are twin squares projected onto the
// operation's plane after the change, and the repeat on c comes out as the step it records,
// the one the operation recorded, played back on d. A turn leaves c a square within its plane.
TEST_F(RecordingSessionTest, TransformAgainWorksInTheProjectionOfNow) {
    const ArtboardPoint onA{120, 120};
    const std::string fromThePanel =
        "menu \"Tool Palettes/Kynetra/Kynetra Projection\"\n"
        "widget choose \"Kynetra Projection\" projPresetPopup \"Dimetric (15°/45°)\"\n";
    const std::string boxCleared(kAuxiliaryForTools);
    const std::string boxTicked(kAuxiliaryForTools);
    struct Row {
        const char* name;
        std::string operation;
        std::string change;
        std::string plane;
        bool turns = false;
        // A dragged scale records its factors as percentages with a few decimals, which
        // playback reads back.
        double tolerance = kExact;
    };
    const Row rows[] = {
        {"rotate with the dialog, then another projection",
         rotateDialog("click Right\ntype \"Rotation angle:\" 30", onA), "projection 15 45\n",
         "Right", true},
        {"rotate with the dialog, then a preset from the panel",
         rotateDialog("click Left\ntype \"Rotation angle:\" -40", onA), fromThePanel, "Left", true},
        {"scale with the dialog, then a preset from the panel",
         scaleDialog("click Left\ntype \"Horizontal scale:\" 150\ntype \"Vertical scale:\" 70",
                     onA),
         fromThePanel, "Left"},
        {"scale with the dialog, then another projection",
         scaleDialog("click Top\ntype \"Horizontal scale:\" 60\ntype \"Vertical scale:\" 130", onA),
         "projection 40 20\n", "Top (Right)"},
        {"shear with the dialog, then another projection",
         shearDialog("click Right\ntype \"Shear amount:\" 28\ntype \"Shear axis:\" 90", onA),
         "projection 25 60\n", "Right"},
        {"shear with the dialog, then a preset from the panel",
         shearDialog("click Left\ntype \"Shear amount:\" -20\ntype \"Shear axis:\" 0", onA),
         fromThePanel, "Left"},
        // With the box ticked the rotate and scale dialogs still work in the current
        // projection, and so do their repeats; the shear dialog and its repeat work in the
        // auxiliary one, as its playback does. A preset leaves the auxiliary projection as it
        // was, while `projection` (a document change) makes it the current one again. The rows
        // work on the left and top planes, where the two differ before the preset too: the
        // auxiliary one, evaluated from the isometric one turned about X, turns art on the
        // right plane just as the isometric one does.
        {"rotate with the dialog and the box ticked, then a preset from the panel",
         boxTicked + rotateDialog("click Left\ntype \"Rotation angle:\" 30", onA), fromThePanel,
         "Left", true},
        {"rotate on the top plane with the dialog and the box ticked, then a preset",
         boxTicked + rotateDialog("click Top\ntype \"Rotation angle:\" -40", onA), fromThePanel,
         "Top (Right)", true},
        {"scale with the dialog and the box ticked, then a preset from the panel",
         boxTicked +
             scaleDialog("click Left\ntype \"Horizontal scale:\" 150\ntype \"Vertical scale:\" 70",
                         onA),
         fromThePanel, "Left"},
        {"scale on the top plane with the dialog and the box ticked, then a preset",
         boxTicked +
             scaleDialog("click Top\ntype \"Horizontal scale:\" 60\ntype \"Vertical scale:\" 130",
                         onA),
         fromThePanel, "Top (Right)"},
        {"shear with the dialog and the box ticked, then a preset from the panel",
         boxTicked +
             shearDialog("click Left\ntype \"Shear amount:\" 28\ntype \"Shear axis:\" 90", onA),
         fromThePanel, "Left"},
        {"shear on the top plane with the dialog and the box ticked, then a preset",
         boxTicked +
             shearDialog("click Top\ntype \"Shear amount:\" -20\ntype \"Shear axis:\" 0", onA),
         fromThePanel, "Top (Right)"},
        {"rotate with the tool in the auxiliary projection, then the box cleared",
         boxTicked + toolDrag("Kyn Rotate Tool", "200,120", "190,150"), boxCleared, "Left", true},
        {"scale with the tool in the auxiliary projection, then the box cleared",
         boxTicked + toolDrag("Kyn Scale Tool", "140,140", "170,150"), boxCleared, "Left", false,
         1e-3},
        {"shear with the tool in the auxiliary projection, then the box cleared",
         boxTicked + toolDrag("Kyn Shear Tool", "140,120", "140,150"), boxCleared, "Left"},
        {"extrude with the tool in the auxiliary projection, then the box cleared",
         boxTicked + "tool \"Kyn Extrude Tool\"\npress 120,120\ndrag 120,60 steps 4\n"
                     "release 120,60\n",
         boxCleared, "Left"},
    };
    host::Application& app = session->app();
    int documents = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(
            run("stop\nstart\nnew d" + std::to_string(++documents) + "\n" + kAuxiliaryEvaluated +
                "path a closed 100,100 140,100 140,140 100,140\n" + "select a\n" +
                projectTo(row.plane) + "record start\n" + row.operation + "record stop\n" +
                row.change + "path c closed 300,100 340,100 340,140 300,140\nselect c\n" +
                projectTo(row.plane) + "path d closed 300,300 340,300 340,340 300,340\nselect d\n" +
                projectTo(row.plane) + "select c\n"),
            "");
        const std::vector<host::RecordedAction> made = recorded();
        const host::Document& doc = *app.currentDocument();
        const host::ArtHandle c = doc.artNamed("c");
        const host::ArtHandle d = doc.artNamed("d");
        const Paths before = shapeOf(doc, c);
        EXPECT_EQ(run("record start\ntransform-again\nrecord stop\n"), "");
        EXPECT_NE(shapeOf(doc, c), before) << "the repeat changed c";
        EXPECT_EQ(recorded(), made);
        if (made.empty()) {
            continue;
        }
        EXPECT_EQ(run("select d\n"), "");
        std::string error;
        EXPECT_TRUE(app.playAction(made.back().event, made.back().values, false, error)) << error;
        expectSamePaths(shapeOf(doc, c), shapeOf(doc, d), row.tolerance);
        if (row.turns) {
            EXPECT_EQ(run("select c\nmenu \"Arrange Transform/Axonometric/Unproject (flatten) "
                          "from " +
                          row.plane + "\"\n"),
                      "");
            const std::vector<host::SegPoint> corners = doc.segPoints(doc.artNamed("c"));
            EXPECT_EQ(corners.size(), 4U);
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const host::Vec2 side = corners[(i + 1) % corners.size()].p - corners[i].p;
                EXPECT_NEAR(std::hypot(side.x, side.y), 40, 1e-9) << "side " << i;
                EXPECT_GT(std::min(std::abs(side.x), std::abs(side.y)), 1) << "turned, side " << i;
            }
        }
    }
}

// A turn made with the dialog and repeated after the projection changed, on art projected in the
// new one: flattened back, the art is the rectangle the dialog turns it into when used again.
TEST_F(RecordingSessionTest, TransformAgainAfterAProjectionChangeTurnsAsTheDialogWouldNow) {
    EXPECT_EQ(run("new t\n"
                  "rect a 100,100 80 60\n"
                  "select a\n" +
                  projectTo("Right") +
                  rotateDialog("click Right\ntype \"Rotation angle:\" 30", {140, 130}) +
                  "projection 15 45\n"
                  "rect b 300,100 80 60\n"
                  "select b\n" +
                  projectTo("Right") +
                  "transform-again\n"
                  "menu \"Arrange Transform/Axonometric/Unproject (flatten) from Right\"\n"
                  "expect art b points 290.358983849,124.019237886 359.641016151,84.019237886 "
                  "389.641016151,135.980762114 320.358983849,175.980762114\n"),
              "");
}

// A repeat on a plane that the projection of now sees edge-on does nothing and records nothing,
// whatever projection the operation worked in.
TEST_F(RecordingSessionTest, TransformAgainOnAPlaneSeenEdgeOnNowDoesNothing) {
    const ArtboardPoint onA{120, 120};
    struct Row {
        const char* name;
        std::string operation;
        std::string plane;
        std::string change;
    };
    const Row rows[] = {
        {"scale on the top plane, then tilt 0",
         scaleDialog("click Top\ntype \"Horizontal scale:\" 150", onA), "Top (Right)",
         "projection 0 30\n"},
        {"rotate on the left plane, then turn 0",
         rotateDialog("click Left\ntype \"Rotation angle:\" 30", onA), "Left", "projection 30 0\n"},
        {"shear on the right plane, then turn 90",
         shearDialog("click Right\ntype \"Shear amount:\" 20\ntype \"Shear axis:\" 0", onA),
         "Right", "projection 30 90\n"},
    };
    host::Application& app = session->app();
    int documents = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(run("stop\nstart\nnew d" + std::to_string(++documents) + "\n" +
                      "projection 20 30\npath a closed 100,100 140,100 140,140 100,140\n" +
                      "select a\n" + projectTo(row.plane) + row.operation + row.change +
                      "path c closed 300,100 380,100 380,160 300,160\nselect c\n"),
                  "");
        const host::Document& doc = *app.currentDocument();
        const Paths before = anchorsOf(doc, {doc.artNamed("c")});
        EXPECT_EQ(run("record start\ntransform-again\nrecord stop\n"), "");
        EXPECT_EQ(anchorsOf(doc, {doc.artNamed("c")}), before);
        EXPECT_TRUE(recorded().empty());
    }
}

TEST_F(RecordableActionsTest, TransformAgainRepeatsTheLastOperationOfTheCurrentTool) {
    const kyn::ProjectionRecord& r = gGlobals.currentProjection;
    const ArtboardPoint pivot{130, 120}; // the shape's centre
    const std::vector<ArtboardPoint> start = anchors(shape);
    const auto turnedTwice = [&](FaceCode face,
                                 const std::function<ArtboardPoint(ArtboardPoint)>& change) {
        std::vector<ArtboardPoint> out;
        for (ArtboardPoint p : start) {
            for (int i = 0; i < 2; ++i) {
                const ArtboardPoint flat =
                    *kyn::projectPoint(p, pivot, *kyn::flattenFaceBeforeTurn(face), r);
                p = *kyn::projectPoint(change(flat), pivot, face, r);
            }
            out.push_back(p);
        }
        return out;
    };
    const auto expectPoints = [&](const std::vector<ArtboardPoint>& want) {
        const std::vector<ArtboardPoint> got = anchors(shape);
        EXPECT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
            EXPECT_TRUE(isNear(got[i], want[i], 1e-8)) << "point " << i;
        }
    };
    const auto restart = [&] {
        shape.path().setSegPoints(0, [&] {
            std::vector<hdi::core::ArtboardSegPoint> pts;
            for (const ArtboardPoint p : start) {
                pts.push_back({p, p, p, true});
            }
            return pts;
        }());
        actions().recorded.clear();
    };
    const auto recordedEvents = [&] {
        std::vector<std::string> out;
        for (const host::RecordedAction& step : actions().recorded) {
            out.push_back(step.event);
        }
        return out;
    };
    kyn::Plugin& plugin = *kyn::gPlugin;

    {
        SCOPED_TRACE("rotate tool");
        app->selectTool(plugin.toolNumber(kyn::Plugin::kRotateTool));
        gGlobals.anchorPoint = pivot;
        kyn::gPlugin->rotateSelection(FaceCode::ProjectLeft, 20, false,
                                      kyn::ProjectionSource::Current);
        EXPECT_TRUE(app->transformAgain());
        expectPoints(turnedTwice(FaceCode::ProjectLeft,
                                 [&](auto p) { return kyn::test::turnedDirectly(p, 20, pivot); }));
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{"Brevond_Kynetra_Rotate"});
    }
    {
        SCOPED_TRACE("scale tool");
        restart();
        app->selectTool(plugin.toolNumber(kyn::Plugin::kScaleTool));
        gGlobals.anchorPoint = pivot;
        plugin.scaleSelection(FaceCode::ProjectTopRight, 1.25, 0.5, false,
                              kyn::ProjectionSource::Current);
        EXPECT_TRUE(app->transformAgain());
        expectPoints(turnedTwice(FaceCode::ProjectTopRight, [&](ArtboardPoint p) {
            return pivot + ArtboardPoint{(p.x - pivot.x) * 1.25, (p.y - pivot.y) * 0.5};
        }));
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{"Brevond_Kynetra_Scale"});
    }
    {
        SCOPED_TRACE("shear tool");
        restart();
        app->selectTool(plugin.toolNumber(kyn::Plugin::kShearTool));
        gGlobals.anchorPoint = pivot;
        kyn::gPlugin->shearSelection(FaceCode::ProjectRight, 15, 0, false);
        EXPECT_TRUE(app->transformAgain());
        expectPoints(turnedTwice(FaceCode::ProjectRight, [&](auto p) {
            return kyn::test::shearedDirectly(p, 15, 0, pivot);
        }));
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{"Brevond_Kynetra_Shear"});
    }
    {
        SCOPED_TRACE("Kyn Tool");
        restart();
        app->selectTool(plugin.toolNumber(kyn::Plugin::kKynTool));
        gGlobals.dragStartPoint = {0, 0};
        gGlobals.dragEndPoint = {4, -6};
        kyn::gPlugin->moveSelection(false);
        EXPECT_TRUE(app->transformAgain());
        std::vector<ArtboardPoint> want;
        for (const ArtboardPoint p : start) {
            want.push_back(p + ArtboardPoint{8, -12});
        }
        expectPoints(want);
        EXPECT_TRUE(recordedEvents().empty()) << "the repeated move is not recorded";
    }
    {
        SCOPED_TRACE("extrude tool");
        restart();
        app->selectTool(plugin.toolNumber(kyn::Plugin::kExtrudeTool));
        plugin.lastFaceCode = FaceCode::ProjectRight;
        plugin.lastExtrudeDistance = 20;
        plugin.lastForeshorten = false;
        plugin.extrudeProjectFirst = false;
        plugin.extrudeSelection(kyn::kUnsetPoint);
        Art solid = shape.parent();
        EXPECT_EQ(solid.artType(), hdi::core::ArtType::Group);
        solid.select();
        const std::size_t artBefore = app->currentDocument()->artCount();
        EXPECT_TRUE(app->transformAgain());
        // The repeat extrudes the selected solid once more.
        EXPECT_GT(app->currentDocument()->artCount(), artBefore);
        EXPECT_EQ(app->currentDocument()->undo().steps().back().undoText, "Undo Extrude");
        // The solid stays where the extrusion left it; start again from a path of its own.
        shape = newDocumentWithShape("after extrusion");
    }
    {
        SCOPED_TRACE("another tool");
        restart();
        app->selectTool(plugin.toolNumber(kyn::Plugin::kLineTool));
        EXPECT_TRUE(app->transformAgain());
        expectPoints(start);
    }
}

// A repeat that cannot run changes nothing and records nothing: no operation of the current
// tool was made since start-up, whatever other tools made.
TEST_F(RecordableActionsTest, ARepeatThatCannotRunRecordsNothing) {
    kyn::Plugin& plugin = *kyn::gPlugin;
    struct Row {
        const char* name;
        kyn::Plugin::ToolIndex tool;
        std::function<void()> operation;
    };
    const Row rows[] = {
        {"rotate", kyn::Plugin::kRotateTool,
         [&] {
             plugin.rotateSelection(FaceCode::ProjectLeft, 20, false,
                                    kyn::ProjectionSource::Current);
         }},
        {"scale", kyn::Plugin::kScaleTool,
         [&] {
             plugin.scaleSelection(FaceCode::ProjectLeft, 1.5, 0.5, false,
                                   kyn::ProjectionSource::Current);
         }},
        {"shear", kyn::Plugin::kShearTool,
         [&] { plugin.shearSelection(FaceCode::ProjectLeft, 15, 0, false); }},
    };
    // The Kyn Tool before any move: the drag points another tool left are no move to repeat.
    app->selectTool(plugin.toolNumber(kyn::Plugin::kKynTool));
    app->servedSuites().transformAgain.claimedBy = app->pluginRef();
    gGlobals.dragStartPoint = {0, 0};
    gGlobals.dragEndPoint = {5, 5};
    const std::vector<ArtboardPoint> start = anchors(shape);
    EXPECT_TRUE(app->transformAgain());
    EXPECT_EQ(anchors(shape), start);

    gGlobals.anchorPoint = {130, 120};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        app->selectTool(plugin.toolNumber(row.tool));
        // Claimed by an operation of another tool.
        app->servedSuites().transformAgain.claimedBy = app->pluginRef();
        actions().recorded.clear();
        const std::vector<ArtboardPoint> before = anchors(shape);
        EXPECT_TRUE(app->transformAgain());
        EXPECT_EQ(anchors(shape), before) << "nothing made yet";
        EXPECT_TRUE(actions().recorded.empty());
        row.operation();
        EXPECT_NE(anchors(shape), before) << "the operation the next row's repeat follows";
    }
}

TEST_F(RecordableActionsTest, TransformAgainNeedsAClaim) {
    app->servedSuites().transformAgain.claimedBy = 0;
    EXPECT_FALSE(app->transformAgain());
}

TEST_F(RecordableActionsTest, PlaybackWithABadValueChangesNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const auto rotate = [] {
        return Block()
            .integer("mode", 4)
            .text("face", "Kyn Left")
            .real("rota", 30)
            .boolean("dupl", true);
    };
    const auto scale = [] {
        return Block()
            .integer("mode", 3)
            .text("face", "Kyn Left")
            .text("sclh", "50%")
            .text("sclv", "50%")
            .boolean("dupl", true);
    };
    const auto move = [] {
        return Block()
            .integer("mode", 6)
            .integer("kynf", -1)
            .real("dist", 10)
            .real("angl", 0)
            .boolean("dupl", true);
    };
    struct Row {
        const char* name;
        const char* event;
        Block values;
    };
    Row rows[] = {
        {"no mode", "Brevond_Kynetra_Rotate", Block().text("face", "Kyn Left").real("rota", 30)},
        {"an unknown mode", "Brevond_Kynetra_Rotate", rotate().integer("mode", 99)},
        {"the mode as a real", "Brevond_Kynetra_Rotate", rotate().real("mode", 4)},
        {"no face", "Brevond_Kynetra_Rotate",
         Block().integer("mode", 4).real("rota", 30).boolean("dupl", true)},
        {"no angle", "Brevond_Kynetra_Rotate",
         Block().integer("mode", 4).text("face", "Kyn Left").boolean("dupl", true)},
        {"the angle as a text", "Brevond_Kynetra_Rotate", rotate().text("rota", "30")},
        {"a NaN angle", "Brevond_Kynetra_Rotate", rotate().real("rota", nan)},
        {"an infinite angle", "Brevond_Kynetra_Rotate", rotate().real("rota", -inf)},
        {"the copy flag as an integer", "Brevond_Kynetra_Rotate", rotate().integer("dupl", 1)},
        {"a NaN shear", "Brevond_Kynetra_Shear",
         Block()
             .integer("mode", 5)
             .text("face", "Kyn Left")
             .real("sher", nan)
             .real("axis", 0)
             .boolean("dupl", false)},
        {"a scale of 0", "Brevond_Kynetra_Scale", scale().text("sclh", "0%")},
        {"an unreadable scale", "Brevond_Kynetra_Scale", scale().text("sclv", "half")},
        {"an infinite distance", "Brevond_Kynetra_Move", move().real("dist", inf)},
        {"no axis code", "Brevond_Kynetra_Move",
         Block().integer("mode", 6).real("dist", 10).real("angl", 0).boolean("dupl", true)},
    };
    kyn::Plugin& p = *kyn::gPlugin;
    p.lastRotateAngle = 5;
    p.lastScaleH = 0.5;
    p.lastMoveDistance = 3;
    p.lastFaceCode = FaceCode::ProjectRight;
    const std::vector<ArtboardPoint> before = anchors(shape);
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::size_t steps = undoSteps();
        play(row.event, row.values.values);
        EXPECT_EQ(anchors(shape), before);
        EXPECT_EQ(shape.parent().childCount(), 1U) << "no copy";
        EXPECT_EQ(undoSteps(), steps);
        EXPECT_EQ(p.lastRotateAngle, 5);
        EXPECT_EQ(p.lastScaleH, 0.5);
        EXPECT_EQ(p.lastMoveDistance, 3);
        EXPECT_EQ(p.lastFaceCode, FaceCode::ProjectRight);
    }
}

TEST_F(RecordableActionsTest, FaceTextsOfAnyLengthPlayBack) {
    kyn::Plugin& p = *kyn::gPlugin;
    // Far longer than any face name: read whole, and unknown, so the face is Freeform.
    play("Brevond_Kynetra_Rotate", Block()
                                       .integer("mode", 4)
                                       .text("face", "Kyn Left" + std::string(5000, 'x'))
                                       .real("rota", 0)
                                       .boolean("dupl", false)
                                       .values);
    EXPECT_EQ(p.lastFaceCode, FaceCode::Freeform);
    play("Brevond_Kynetra_Rotate", Block()
                                       .integer("mode", 4)
                                       .text("face", "Kyn Left")
                                       .real("rota", 0)
                                       .boolean("dupl", false)
                                       .values);
    EXPECT_EQ(p.lastFaceCode, FaceCode::ProjectLeft);
}

TEST_F(RecordableActionsTest, AShapeStepLeavesItsSizeCentreAndPlane) {
    kyn::Plugin& p = *kyn::gPlugin;
    play("Brevond_Kynetra_Ellipse", Block()
                                        .integer("mode", 8)
                                        .text("face", "Kyn Left")
                                        .integer("kynf", 7)
                                        .real("sizx", 30)
                                        .real("sizy", 20)
                                        .real("sizz", 5)
                                        .real("locx", 12)
                                        .real("locy", 34)
                                        .values);
    EXPECT_EQ(p.lastEllipseSize, (std::array<double, 3>{30, 20, 5}));
    EXPECT_EQ(gGlobals.lastClickPoint, (ArtboardPoint{12, 34}));
    EXPECT_EQ(p.currentPlane, 7);
}

TEST_F(RecordableActionsTest, TheProjectAndFlattenCommandsRecordAProjectStep) {
    std::string error;
    ASSERT_TRUE(app->chooseMenuItem("Arrange Transform/Axonometric/Project to Left", error));
    ASSERT_TRUE(
        app->chooseMenuItem("Arrange Transform/Axonometric/Unproject (flatten) from Left", error));
    ASSERT_EQ(actions().recorded.size(), 2U);
    EXPECT_EQ(
        describe(actions().recorded[0].values),
        describe(
            Block().integer("mode", 1).text("face", "Kyn Left").boolean("dupl", false).values));
    EXPECT_EQ(
        describe(actions().recorded[1].values),
        describe(
            Block().integer("mode", 1).text("face", "Ortho Left").boolean("dupl", false).values));
}

} // namespace
