/*
 * Runs a kit Tool and Annotator inside the host through PluginHostTest, feeding mouse, key and
 * cursor events through app and checking what the kit's callbacks see and what the document keeps.
 * SetUp starts the plug-in, opens one document, gives Recorder's four callbacks to the tool,
 * registers Drawer's annotator with the dispatcher and selects the tool, so each event the host
 * sends reaches Recorder. Recorder writes one letter per event, together with the cursor location
 * and modifier keys read at that moment, so a test compares the whole sequence at the end.
 */
#include "tests/support/near.h"
#include "tests/support/plugin_host.h"

#include "kit/annotation.h"
#include "kit/annotator.h"
#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/art_path.h"
#include "kit/callback.h"
#include "kit/current_document.h"
#include "kit/cursor.h"
#include "kit/dispatcher.h"
#include "kit/input.h"
#include "kit/plugin.h"
#include "kit/tool.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using hdi::core::ArtboardPoint;

// A tool that logs what the kit tells it at each event and, like the drawing tools, makes a
// preview line at every drag step and the final line at mouse up.
struct Recorder {
    // The tool whose callbacks the host calls; built in SetUp.
    hdi::core::Tool tool;
    // One letter per callback: T track, D down, G drag, U up.
    std::string events;
    std::vector<ArtboardPoint> locations;
    std::vector<std::string> modifiers;
    ArtboardPoint start;
    // The line made by the latest drag step or mouse up.
    hdi::core::Art made;
    // When valid, renamed at each mouse down, to show which changes outlast the drag.
    hdi::core::Art renamedAtDown;
    bool invalidateInEvent = false;
    // The document's art count at the start of the latest drag step, taken before that step makes
    // its own preview.
    std::size_t artAtDrag = 0;
    host::Application* app = nullptr;

    // Modifiers are written as S, A and C in that order when held, so alt with control reads "AC".
    void note(char c) {
        events += c;
        locations.push_back(tool.cursorLocation());
        modifiers.push_back(std::string(tool.shiftKeyDown() ? "S" : "") +
                            (tool.altKeyDown() ? "A" : "") + (tool.ctrlKeyDown() ? "C" : ""));
        if (invalidateInEvent) {
            hdi::core::invalidateAllAnnotations();
        }
    }
    void track() { note('T'); }
    void down() {
        note('D');
        start = tool.cursorLocation();
        if (renamedAtDown.valid()) {
            renamedAtDown.uniqueID().setName("renamed at down");
        }
    }
    void drag() {
        note('G');
        artAtDrag = app->currentDocument()->artCount();
        // Each drag step makes a fresh preview from the mouse-down point to the cursor.
        made = hdi::core::newLineArtObject(start, tool.cursorLocation());
    }
    void up() {
        note('U');
        made = hdi::core::newLineArtObject(start, tool.cursorLocation());
    }
};

// The annotator draws the cursor location as text and one line, so that each pass shows.
struct Drawer {
    hdi::core::Tool* tool = nullptr;
    int passes = 0;
    void draw() {
        ++passes;
        const ArtboardPoint at = tool->cursorLocation();
        hdi::core::annotation::setColor({0.0, 0.0, 1.0, 0.5});
        // The position is truncated to whole numbers, so a cursor at (12, 34) reads "12,34".
        hdi::core::annotation::drawText(std::to_string(int(at.x)) + "," + std::to_string(int(at.y)),
                                        {8.0, 8.0});
    }
};

class ApplicationToolsTest : public kyn::test::PluginHostTest {
protected:
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(start());
        doc = &app->newDocument("drawing");
        using hdi::core::__Callback;
        rec.app = app.get();
        rec.tool = hdi::core::Tool("Recorder", "Recorder", hdi::core::Tool::kNewToolboxGroup, 0, 1,
                                   2, 10, 33);
        rec.tool.setTrackCursorCallback(__Callback<Recorder>(&rec, &Recorder::track));
        rec.tool.setMouseDownCallback(__Callback<Recorder>(&rec, &Recorder::down));
        rec.tool.setDragCallback(__Callback<Recorder>(&rec, &Recorder::drag));
        rec.tool.setMouseUpCallback(__Callback<Recorder>(&rec, &Recorder::up));
        drawer.tool = &rec.tool;
        annotator =
            hdi::core::Annotator("test annotator", __Callback<Drawer>(&drawer, &Drawer::draw));
        hdi::core::Plugin::instance()->dispatcher()->addAnnotator(annotator);
        // Events reach Recorder only because this selection succeeded.
        ASSERT_TRUE(rec.tool.select());
    }

    host::Document* doc = nullptr;
    Recorder rec;
    Drawer drawer;
    hdi::core::Annotator annotator;
};

TEST_F(ApplicationToolsTest, EventsCarryTheirLocationAndModifiers) {
    EXPECT_TRUE(app->trackCursor({5, 6}, host::kShiftKey));
    EXPECT_TRUE(app->mouseDown({10, 20}, host::kAltKey | host::kCtrlKey));
    // While the button is held, a track is refused and so is a second mouse down; after the mouse
    // up, drag and up are refused, so four events reach the tool.
    EXPECT_FALSE(app->trackCursor({7, 7}, 0)) << "no track while the button is held";
    EXPECT_FALSE(app->mouseDown({7, 7}, 0));
    EXPECT_TRUE(app->mouseDrag({30, 40}, 0));
    EXPECT_TRUE(app->mouseUp({50, 60}, host::kShiftKey));
    EXPECT_FALSE(app->mouseDrag({1, 1}, 0)) << "no drag after the mouse up";
    EXPECT_FALSE(app->mouseUp({1, 1}, 0));

    EXPECT_EQ(rec.events, "TDGU");
    const std::vector<ArtboardPoint> expected = {{5, 6}, {10, 20}, {30, 40}, {50, 60}};
    EXPECT_EQ(rec.locations, expected);
    // Each callback sees the modifiers passed with its own event, and after the last event the kit
    // still reports its shift.
    EXPECT_EQ(rec.modifiers, (std::vector<std::string>{"S", "AC", "", "S"}));
    EXPECT_EQ(hdi::core::currentModifierKeys(), hdi::core::kShiftModifier);
}

TEST_F(ApplicationToolsTest, DragStepsAndTheMouseUpStartFromTheMouseDownState) {
    const host::ArtHandle layer = doc->layer(0)->group;
    const host::ArtHandle existing =
        doc->newArt(host::ArtKind::Path, host::PaintOrder::InsideOnTop, layer);
    doc->setName(existing, "existing");
    // The current layer holds only the existing path, so its first child is that path.
    rec.renamedAtDown = hdi::core::Art::Art_handle(
        hdi::core::CurrentDocument().currentLayer().firstChild().artHandle());
    const hdi::core::Art existingArt = rec.renamedAtDown;

    // The rename made at this mouse down stays, while each drag step starts over from the state
    // the mouse down left.
    app->mouseDown({0, 0}, 0);
    EXPECT_EQ(doc->name(existing), "renamed at down") << "mouse-down changes persist";
    app->mouseDrag({10, 0}, 0);
    const hdi::core::Art firstPreview = rec.made;
    EXPECT_TRUE(firstPreview.valid());
    app->mouseDrag({20, 0}, 0);
    // During the second step only the existing path is in the document, so the first preview has
    // been taken away and its handle is no longer valid.
    EXPECT_EQ(rec.artAtDrag, 1u) << "the previous preview is gone before the next step";
    EXPECT_FALSE(firstPreview.valid());
    doc->setName(existing, "changed during the drag");
    // This rename is undone by the mouse up, which returns the name to its mouse-down value.
    app->mouseUp({30, 0}, 0);

    EXPECT_EQ(doc->artCount(), 2u) << "the existing path and the mouse up's line";
    EXPECT_TRUE(existingArt.valid()) << "handles from before the mouse down stay valid";
    EXPECT_EQ(doc->name(existing), "renamed at down");
    EXPECT_TRUE(rec.made.valid());
    // The final line runs to the mouse-up point (30, 0).
    EXPECT_EQ(rec.made.path().segPointsRange(0, 2)[1].p, ArtboardPoint(30, 0));
    // The plug-in's own state is not the document's: the recorder kept every event.
    EXPECT_EQ(rec.events, "DGGU");
}

TEST_F(ApplicationToolsTest, OneAnnotationPassFollowsEachEventWhileTheAnnotatorIsActive) {
    const std::size_t before = app->annotationPassCount();
    rec.invalidateInEvent = true;
    app->trackCursor({12, 34}, 0);
    // Recorder invalidates inside the event, yet the count rises by 1, not 2.
    EXPECT_EQ(app->annotationPassCount(), before + 1) << "an invalidation inside the event "
                                                         "shares the event's pass";
    ASSERT_EQ(app->lastDrawList().size(), 1u);
    const host::DrawRecord& text = app->lastDrawList()[0];
    EXPECT_EQ(text.text, "12,34") << "the cursor location is readable during the draw";
    EXPECT_EQ(text.color, (host::DrawColor{0.0, 0.0, 1.0, 0.5}));

    // An invalidation outside any event runs a pass of its own.
    hdi::core::invalidateAllAnnotations();
    EXPECT_EQ(app->annotationPassCount(), before + 2);

    // Once the annotator is deactivated, neither an event nor an invalidation adds a pass, and the
    // last draw list stays as it was.
    annotator.deactivate();
    app->trackCursor({1, 1}, 0);
    hdi::core::invalidateAllAnnotations();
    EXPECT_EQ(app->annotationPassCount(), before + 2);
    EXPECT_EQ(app->lastDrawList()[0].text, "12,34") << "the last list is kept";
}

TEST_F(ApplicationToolsTest, KeysDuringADragReachOnlyRegisteredCallbacks) {
    struct Keys {
        int presses = 0;
        void press() { ++presses; }
    } keys;
    auto* dispatcher = hdi::core::Plugin::instance()->dispatcher();
    app->mouseDown({0, 0}, 0);
    const std::uint32_t id =
        dispatcher->addKeyDownCallback(2110, hdi::core::__Callback<Keys>(&keys, &Keys::press));
    // A registered key pressed during the drag is taken and pressKey returns true; an unregistered
    // key, or the same key after its callback is removed, returns false.
    EXPECT_TRUE(app->pressKey(2110));
    EXPECT_FALSE(app->pressKey(2130)) << "an unregistered key reaches the host unchanged";
    dispatcher->removeKeyCallback(id);
    EXPECT_FALSE(app->pressKey(2110));
    app->mouseUp({0, 0}, 0);
    EXPECT_EQ(keys.presses, 1);
    // Keys go to the dispatcher's key callbacks, not to the tool, so only the down and up show.
    EXPECT_EQ(rec.events, "DU") << "keys are no tool events";
}

TEST_F(ApplicationToolsTest, HitTestToleranceIsInScreenPixels) {
    // A straight path from (0, 0) to (100, 0) on the current layer.
    const std::vector<host::SegPoint> line = {{{0, 0}, {0, 0}, {0, 0}, true},
                                              {{100, 0}, {100, 0}, {100, 0}, true}};
    const host::ArtHandle path =
        doc->newArt(host::ArtKind::Path, host::PaintOrder::InsideOnTop, doc->layer(0)->group);
    doc->setSegPoints(path, 0, line);
    struct Case {
        double zoom;
        host::Vec2 at;
        bool hit;
    };
    // 3 pixels reach 3 points at zoom 1, 0.75 at zoom 4 and 12 at zoom 0.25.
    const Case cases[] = {{1.0, {50, 2.9}, true},   {1.0, {50, 3.1}, false},
                          {4.0, {50, 0.7}, true},   {4.0, {50, 0.8}, false},
                          {0.25, {50, 11.9}, true}, {0.25, {50, 12.1}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " at y " << c.at.y);
        doc->view().setZoom(c.zoom);
        app->trackCursor(c.at, 0);
        const auto hit = rec.tool.hitTest(hdi::core::Tool::kHitSegments, 3.0);
        // A point within the tolerance hits the segment at its middle: (50, 0) lies half way from
        // (0, 0) to (100, 0), giving parameter 0.5, and the curve hit ends at (100, 0).
        ASSERT_EQ(hit.has_value(), c.hit);
        if (hit) {
            EXPECT_EQ(hit->hitType(), hdi::core::HitData::kSegmentHit);
            EXPECT_EQ(hit->art().artHandle(),
                      hdi::core::CurrentDocument().currentLayer().firstChild().artHandle());
            EXPECT_TRUE(kyn::test::isNear(hit->point(), {50, 0}, 1e-6));
            EXPECT_TRUE(kyn::test::isNear(hit->parameter(), 0.5, 1e-6));
            EXPECT_EQ(hit->curve().end(), ArtboardPoint(100, 0));
        }
    }
}

TEST_F(ApplicationToolsTest, EndingTrackingAndTheLastCursorAreRecorded) {
    rec.tool.endTracking();
    // Each endTracking call is counted by the host.
    EXPECT_EQ(app->trackingEndCount(), 1u);
    hdi::core::Cursor(16004, 16006, 16005, 10, 9).apply();
    ASSERT_TRUE(app->lastCursor().has_value());
    // A cursor built from three ids is recorded with builtin code 0, those ids and its two last
    // values; one built from a single code records that code.
    EXPECT_EQ(*app->lastCursor(), (host::CursorRecord{0, {16004, 16006, 16005}, 10, 9}));
    hdi::core::Cursor(20).apply();
    EXPECT_EQ(app->lastCursor()->builtinCode, 20);
}

} // namespace
