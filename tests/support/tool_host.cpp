/*
 * Gives the tool tests a started plug-in with a document in front, and drives it through the
 * host's own gestures. Its helpers build paths, press, drag and release the mouse, read anchors
 * back and click panel widgets. Each helper goes through app, so the tools receive the same input
 * a user's gesture would produce.
 */
#include "tests/support/tool_host.h"

#include "host/widget_driver.h"

#include <gtest/gtest.h>

namespace kyn::test {

void ToolHostTest::SetUp() {
    PluginHostTest::SetUp();
    // ASSERT_TRUE leaves SetUp on failure, so no document is made for a plug-in that did not
    // start.
    ASSERT_TRUE(start());
    app->newDocument("tools");
}

host::Document& ToolHostTest::document() {
    return *app->currentDocument();
}

bool ToolHostTest::selectTool(kyn::Plugin::ToolIndex tool) {
    // The plug-in's tool index is turned into the number the host gave that tool.
    return app->selectTool(plugin().tools[tool].number());
}

host::ArtHandle ToolHostTest::addPolyline(const std::string& name,
                                          std::initializer_list<host::Vec2> points) {
    host::Document& doc = document();
    const host::ArtHandle art = doc.newArt(host::ArtKind::Path, host::PaintOrder::AboveAll, {});
    std::vector<host::SegPoint> segs;
    for (const host::Vec2 p : points) {
        // Both handles sit on the anchor, so every segment is straight.
        segs.push_back({p, p, p, true});
    }
    // The count is set before the points are written from index 0.
    doc.setSegPointCount(art, segs.size());
    doc.setSegPoints(art, 0, segs);
    doc.setName(art, name);
    return art;
}

host::ArtHandle ToolHostTest::addSelectedSquare() {
    const host::ArtHandle square =
        addPolyline("square", {{100, 100}, {140, 100}, {140, 140}, {100, 140}});
    document().setClosed(square, true);
    document().setSelected(square, true);
    return square;
}

bool ToolHostTest::drag(host::Vec2 from, std::initializer_list<host::Vec2> steps, int modifiers) {
    bool ok = app->mouseDown(from, modifiers);
    host::Vec2 last = from;
    for (const host::Vec2 step : steps) {
        // The call comes before && ok, so later drag steps are still sent after one fails.
        ok = app->mouseDrag(step, modifiers) && ok;
        last = step;
    }
    return app->mouseUp(last, modifiers) && ok;
}

bool ToolHostTest::click(host::Vec2 at, int modifiers) {
    return drag(at, {}, modifiers);
}

std::vector<host::Vec2> ToolHostTest::anchors(host::ArtHandle path) const {
    std::vector<host::Vec2> out;
    for (const host::SegPoint& s : app->currentDocument()->segPoints(path)) {
        out.push_back(s.p);
    }
    return out;
}

bool ToolHostTest::clickPanelWidget(const std::string& panel, const std::string& widget,
                                    int modifiers) {
    host::WindowRecord* window = app->windows().findWindow(panel);
    std::string error;
    // When no window has that name, error is still empty and the failure names only the panel.
    if (window == nullptr ||
        (!window->visible && !app->chooseMenuItem("Tool Palettes/Kynetra/" + panel, error))) {
        ADD_FAILURE() << panel << ": " << error;
        return false;
    }
    host::WidgetRecord* found = app->windows().findWidget(*window, widget);
    if (found == nullptr) {
        ADD_FAILURE() << panel << " has no widget " << widget;
        return false;
    }
    const int held = app->modifierKeys();
    // The host's keys are changed only for this click and restored after it, so later gestures see
    // the earlier keys.
    app->setModifierKeys(modifiers);
    const bool done = host::WidgetDriver(*app).click(*found, error);
    app->setModifierKeys(held);
    EXPECT_TRUE(done) << widget << ": " << error;
    return done;
}

} // namespace kyn::test
