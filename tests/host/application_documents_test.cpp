/*
 * Drives host::Application through documents, isolation, selection, plug-in group updates, undo
 * and file round trips, with one recording plug-in loaded and started in SetUp. Each test clears
 * the log right before the calls it checks, so codes sent while making documents or starting up do
 * not count. The plug-in reaches the fixture only through gLog, which SetUp points at the
 * fixture's log and TearDown clears. Reactions and message handlers stored in that log call back
 * into the same app, and that is how the tests make edits happen inside a callback.
 */
#include "tests/support/plugin_host.h"

#include "host/application.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// A stand-in plug-in that records the notifier codes reaching it; while handling one code, or
// a plug-in group message, it may run a reaction (a selection edit, for the coalescing case).
struct NotifierLog {
    // Every notifier code delivered, in order of arrival.
    std::vector<std::int64_t> codes;
    // The code whose arrival runs reaction; -1 is none of the codes these tests fire, so by
    // default nothing reacts.
    std::int64_t reactTo = -1;
    std::function<void()> reaction;
    // Run on each message selector; in the plug-in group test that is once per pending update.
    std::function<void()> onMessage;
};
NotifierLog* gLog = nullptr;

// Answers every selector with no error. A notifier is logged before its reaction runs, so
// notifiers caused by the reaction land after the code that triggered it, as in {500, 10}.
// Selectors other than notifier and message return without reading gLog, which TearDown has
// cleared before the fixture's app is destroyed.
int recordingMain(const char* /*caller*/, const char* selector, void* message) {
    if (std::string(selector) == host::sdk::kSelectorNotifier) {
        const auto code = static_cast<host::sdk::PluginMessage*>(message)->code;
        gLog->codes.push_back(code);
        if (code == gLog->reactTo && gLog->reaction) {
            gLog->reaction();
        }
    } else if (std::string(selector) == host::sdk::kSelectorMessage && gLog->onMessage) {
        gLog->onMessage();
    }
    return host::sdk::kNoError;
}

class ApplicationDocumentsTest : public ::testing::Test {
protected:
    // A failed load, start-up or post-start-up ends the test here, so each test body begins with a
    // running plug-in and no document.
    void SetUp() override {
        gLog = &log;
        ASSERT_TRUE(app.loadPlugin(&recordingMain) && app.startup() && app.postStartup());
    }
    void TearDown() override { gLog = nullptr; }

    // Declared before app, whose preferences path is built from it, so it exists when app is
    // constructed and outlives it.
    kyn::test::TempDir dir;
    host::Application app{dir.path() / "prefs.json"};
    // Declared after app, so it is destroyed first; TearDown has already cleared gLog by then.
    NotifierLog log;
};

using Codes = std::vector<std::int64_t>;

TEST_F(ApplicationDocumentsTest, DocumentChangedFiresWheneverADocumentComesToTheFront) {
    app.newDocument("a");
    app.newDocument("b");
    EXPECT_EQ(app.documentCount(), 2u);
    EXPECT_TRUE(app.switchDocument("a"));
    EXPECT_FALSE(app.switchDocument("missing"));
    // Creating a, creating b and switching back to a each bring a document forward, giving three
    // 190s; the switch to a missing name fails and adds none.
    EXPECT_EQ(log.codes, (Codes{190, 190, 190}));

    log.codes.clear();
    EXPECT_TRUE(app.closeDocument());
    // Closing a, the current document, fires 200 and 210, then 190 as b comes forward.
    EXPECT_EQ(log.codes, (Codes{200, 210, 190})) << "about to close, closed, then the next one";
    EXPECT_EQ(app.currentEntry()->name, "b");

    log.codes.clear();
    EXPECT_TRUE(app.closeDocument());
    EXPECT_EQ(log.codes, (Codes{200, 210})) << "no document is left to come forward";
    EXPECT_EQ(app.currentDocument(), nullptr);
    // With no document open, closing fails.
    EXPECT_FALSE(app.closeDocument());
}

TEST_F(ApplicationDocumentsTest, RulerUnitsAndColourModelArePerDocument) {
    // With no document the units read as points, the same default a new document starts with.
    EXPECT_EQ(app.rulerUnits(), host::kRulerPoints) << "no document";
    app.newDocument("a");
    EXPECT_EQ(app.rulerUnits(), host::kRulerPoints);
    log.codes.clear();
    EXPECT_TRUE(app.setRulerUnits(30));
    // 30 is accepted and 35 refused, and only the accepted change adds a notifier, the single 270.
    EXPECT_FALSE(app.setRulerUnits(35));
    EXPECT_EQ(log.codes, (Codes{270}));
    EXPECT_TRUE(app.setColorModel(host::kColorModelCmyk));
    app.newDocument("b");
    // b starts from the defaults rather than from a's settings, and switching back to a shows that
    // a kept its own.
    EXPECT_EQ(app.rulerUnits(), host::kRulerPoints);
    EXPECT_EQ(app.colorModel(), host::kColorModelRgb);
    app.switchDocument("a");
    EXPECT_EQ(app.rulerUnits(), 30);
    EXPECT_EQ(app.colorModel(), host::kColorModelCmyk);
}

TEST_F(ApplicationDocumentsTest, IsolationIsBracketedByItsNotifiers) {
    host::Document& doc = app.newDocument("a");
    const host::ArtHandle group =
        doc.newArt(host::ArtKind::Group, host::PaintOrder::InsideOnTop, doc.layer(0)->group);
    log.codes.clear();
    // After the clear come the refused call on the layer's own group, then the enter and the exit
    // of group, and the log ends up holding the pair 130, 120 twice.
    EXPECT_FALSE(app.enterIsolation(doc.layer(0)->group)) << "a layer is not isolated";
    EXPECT_TRUE(app.enterIsolation(group));
    EXPECT_TRUE(app.inIsolationMode());
    EXPECT_EQ(app.exitIsolation(), group);
    EXPECT_FALSE(app.inIsolationMode());
    EXPECT_EQ(log.codes, (Codes{130, 120, 130, 120}));
}

TEST_F(ApplicationDocumentsTest, IsolationPutsTheLayerAndTheIsolatedArtFirstInTheSelection) {
    using host::ArtKind;
    using host::PaintOrder;
    host::Document& doc = app.newDocument("a");
    const host::ArtHandle layer = doc.layer(0)->group;
    const host::ArtHandle outside = doc.newArt(ArtKind::Path, PaintOrder::InsideOnTop, layer);
    const host::ArtHandle outer = doc.newArt(ArtKind::Group, PaintOrder::InsideOnTop, layer);
    const host::ArtHandle isolated = doc.newArt(ArtKind::Group, PaintOrder::InsideOnTop, outer);
    const host::ArtHandle a = doc.newArt(ArtKind::Path, PaintOrder::InsideOnTop, isolated);
    const host::ArtHandle b = doc.newArt(ArtKind::Path, PaintOrder::InsideOnBottom, isolated);
    doc.setSelected(b, true);
    doc.setSelected(outside, true);
    using Handles = std::vector<host::ArtHandle>;
    // selectedArt lists each selected art with every group above it, in pre-order, and art placed
    // InsideOnTop comes before older siblings: outer precedes outside although made later, and a
    // precedes b. With b and outside selected this gives layer, outer, isolated, b, outside.
    EXPECT_EQ(app.selectedArt(), (Handles{layer, outer, isolated, b, outside}))
        << "outside isolation: tree pre-order";

    ASSERT_TRUE(app.enterIsolation(isolated));
    EXPECT_EQ(app.selectedArt(), (Handles{layer, isolated, b}))
        << "the groups between the layer and the isolated art are left out, and so is the "
           "selection outside it";
    doc.setSelected(a, true);
    EXPECT_EQ(app.selectedArt(), (Handles{layer, isolated, a, b}));
    doc.setSelected(a, false);
    doc.setSelected(b, false);
    // The layer and the isolated group are listed only alongside a selection inside the isolated
    // art, so deselecting a and b empties the list.
    EXPECT_TRUE(app.selectedArt().empty()) << "nothing selected inside the isolated art";
    app.exitIsolation();
    // After leaving isolation b is no longer selected, so outer and isolated drop out and only
    // outside with its layer remains.
    EXPECT_EQ(app.selectedArt(), (Handles{layer, outside}));
}

TEST_F(ApplicationDocumentsTest, SelectionEditsInsideACallbackFireOneNotifierAfterIt) {
    app.newDocument("a");
    log.codes.clear();
    app.noteSelectionChanged();
    EXPECT_EQ(log.codes, (Codes{10})) << "outside a callback it fires at once";

    log.codes.clear();
    log.reactTo = 500;
    log.reaction = [&] {
        app.noteSelectionChanged();
        app.noteSelectionChanged();
    };
    app.fireNotifier(500);
    // Both edits in the 500 handler are held until the callback returns and then fire a single 10
    // after the 500.
    EXPECT_EQ(log.codes, (Codes{500, 10}));

    // The plug-in's own edit while handling the selection notifier does not fire it again.
    log.codes.clear();
    log.reactTo = 10;
    log.reaction = [&] { app.noteSelectionChanged(); };
    app.noteSelectionChanged();
    EXPECT_EQ(log.codes, (Codes{10}));
}

TEST_F(ApplicationDocumentsTest, PluginGroupUpdatesOfOneTurnFireOneSelectionNotifier) {
    host::Document& doc = app.newDocument("a");
    ASSERT_TRUE(app.registerPluginGroupClass("objects"));
    const std::uint32_t serial = app.currentEntry()->serial;
    for (int i = 0; i < 3; ++i) {
        const host::ArtHandle group = doc.newArt(
            host::ArtKind::PluginGroup, host::PaintOrder::InsideOnTop, doc.layer(0)->group);
        ASSERT_TRUE(app.markPluginGroupDirty(serial, group));
    }
    int updates = 0;
    log.onMessage = [&] {
        ++updates;
        app.noteSelectionChanged();
    };
    log.codes.clear();
    // Each of the three dirty groups gets one message, and the three selection edits made in them
    // collapse into one 10, sent once the last update has run.
    EXPECT_EQ(app.runPendingUpdates(), 3u);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(log.codes, (Codes{10})) << "after the last update";

    // A turn whose updates leave the selection alone fires nothing.
    log.onMessage = [] {};
    // The layer's first child is the newest of the three groups, since each was placed
    // InsideOnTop.
    ASSERT_TRUE(app.markPluginGroupDirty(serial, doc.firstChild(doc.layer(0)->group)));
    log.codes.clear();
    EXPECT_EQ(app.runPendingUpdates(), 1u);
    EXPECT_TRUE(log.codes.empty());
}

TEST_F(ApplicationDocumentsTest, ChangesMadeInOneEventFoldIntoOneUndoStep) {
    host::Document& doc = app.newDocument("a");
    log.reactTo = 500;
    log.reaction = [&] {
        const auto layer = doc.layer(0)->group;
        doc.newArt(host::ArtKind::Path, host::PaintOrder::InsideOnTop, layer);
        app.servedSuites().undo.setUndoText("Undo First", "Redo First");
        doc.newArt(host::ArtKind::Path, host::PaintOrder::InsideOnTop, layer);
        app.servedSuites().undo.setUndoText("Undo Kyn Line", "Redo Kyn Line");
    };
    app.fireNotifier(500);
    // Two new paths and two undo texts set inside one notifier callback make a single undo step,
    // named by the text set last.
    ASSERT_EQ(doc.undo().steps().size(), 1u);
    EXPECT_EQ(doc.undo().steps().back().undoText, "Undo Kyn Line");
}

TEST_F(ApplicationDocumentsTest, AFailedOpenChangesNothing) {
    app.newDocument("a");
    log.codes.clear();
    std::string error;
    // The error gets a message, while the document count stays 1 and no notifier is sent.
    EXPECT_FALSE(app.openDocument(dir.path() / "missing.json", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(app.documentCount(), 1u);
    EXPECT_TRUE(log.codes.empty());
}

TEST_F(ApplicationDocumentsTest, SavedDocumentsOpenUnderTheirFileName) {
    host::Document& doc = app.newDocument("a");
    doc.setName(doc.newArt(host::ArtKind::Path, host::PaintOrder::InsideOnTop, doc.layer(0)->group),
                "p");
    std::string error;
    // Saving clears the modified flag; opening the file adds a document named after the file's
    // stem, and the path's name p survives the trip.
    ASSERT_TRUE(app.saveDocument(dir.path() / "saved.json", error)) << error;
    EXPECT_FALSE(doc.modified());
    ASSERT_TRUE(app.openDocument(dir.path() / "saved.json", error)) << error;
    EXPECT_EQ(app.currentEntry()->name, "saved");
    EXPECT_FALSE(app.currentDocument()->artNamed("p").isNull());
}

} // namespace
