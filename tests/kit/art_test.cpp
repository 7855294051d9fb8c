/*
 * Runs the kit's Art wrapper against the test host with one open document. Tests cover where new
 * art lands for each paint order, refusal on a locked layer, moves, rotations and transform bits,
 * and handle validity after dispose, restore and close. Others cover selection order and its
 * notifications, duplicates, plug-in groups, and view and style round trips. Art is named through
 * its UID, so childNames can report a container's stacking order by name.
 */
#include "tests/support/near.h"
#include "tests/support/plugin_host.h"

#include "kit/art.h"
#include "kit/art_builders.h"
#include "kit/art_path.h"
#include "kit/host_app.h"
#include "kit/notifier.h"
#include "kit/plugin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtType;
using hdi::core::PaintOrder;
using kyn::test::isNear;

// The plug-in linked into the tests, started, with one open document "t".
class ArtTest : public kyn::test::PluginHostTest {
protected:
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(start());
        app->newDocument("t");
        // doc is the kit's current-document object, reached through the kit's app rather than the
        // host's.
        doc = hdi::core::app->currentDocument();
        ASSERT_NE(doc, nullptr);
    }

    // A named two-point line on top of the current layer.
    Art line(const std::string& name, ArtboardPoint a = {0, 0}, ArtboardPoint b = {10, 0}) {
        Art art = hdi::core::newLineArtObject(a, b);
        art.uniqueID().setName(name);
        return art;
    }

    // Lists a container's children by name from its first child onwards, topmost first, as the
    // rows below read.
    std::vector<std::string> childNames(const Art& container) {
        std::vector<std::string> names;
        for (hdi::core::ArtIterator it(container.firstChild()); !it.atEnd(); ++it) {
            names.push_back((*it).uniqueID().name());
        }
        return names;
    }

    hdi::core::CurrentDocument* doc = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(ArtTest, PaintOrdersPlaceArtRelativeToThePrepArt) {
    const Art layer = doc->currentLayer();
    ASSERT_TRUE(layer.isLayerGroup());
    Art a = line("a");
    struct Row {
        const char* name;
        PaintOrder order;
        bool intoGroup;
        Names layerOrder;
        Names groupOrder;
    };
    const Row rows[] = {
        {"above", PaintOrder::Above, false, {"new", "a", "g"}, {"x", "y"}},
        {"below", PaintOrder::Below, false, {"a", "new", "g"}, {"x", "y"}},
        {"inside on top", PaintOrder::InsideOnTop, true, {"a", "g"}, {"new", "x", "y"}},
        {"inside at the bottom", PaintOrder::InsideOnBottom, true, {"a", "g"}, {"x", "y", "new"}},
        {"above all", PaintOrder::AboveAll, false, {"new", "a", "g"}, {"x", "y"}},
    };
    // g goes below a, then y and x are each put inside on top. So the layer reads a, g and the
    // group reads x, y.
    Art g = Art::Art_new(ArtType::Group, PaintOrder::Below, a);
    g.uniqueID().setName("g");
    Art::Art_new(ArtType::Path, PaintOrder::InsideOnTop, g).uniqueID().setName("y");
    Art::Art_new(ArtType::Path, PaintOrder::InsideOnTop, g).uniqueID().setName("x");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row places new next to a or inside g, checks both orders, and disposes it so the
        // next row starts from the same tree. Above and AboveAll give the same order here because
        // a is already on top.
        Art made = Art::Art_new(ArtType::Path, row.order, row.intoGroup ? g : a);
        ASSERT_TRUE(made.valid());
        made.uniqueID().setName("new");
        EXPECT_EQ(childNames(layer), row.layerOrder);
        EXPECT_EQ(childNames(g), row.groupOrder);
        EXPECT_TRUE(made.dispose());
    }
    // Placing art inside a path fails and gives empty art.
    EXPECT_TRUE(Art::Art_new(ArtType::Path, PaintOrder::InsideOnTop, a).isEmpty())
        << "a path holds no children";
}

TEST_F(ArtTest, CreationIsRefusedOnALockedLayer) {
    // With layer 0 locked, both a builder and Art_new give empty art.
    app->currentDocument()->setLayerLocked(0, true);
    EXPECT_TRUE(hdi::core::newRectArt(hdi::core::ArtboardRect::fromEdges(0, 0, 10, 10)).isEmpty());
    EXPECT_TRUE(Art::Art_new(ArtType::Path, PaintOrder::InsideOnTop).isEmpty());
}

TEST_F(ArtTest, OffsetFromToMovesByAMinusB) {
    Art a = line("a", {0, 0}, {10, 0});
    // The move is the first point minus the second, (5, 7) - (2, 3) = (3, 4), so the start at the
    // origin goes to (3, 4).
    ASSERT_TRUE(a.offsetFromTo({5, 7}, {2, 3}));
    EXPECT_TRUE(isNear(a.path().bezier(0).start(), {3, 4}, 1e-12));
}

TEST_F(ArtTest, RotateTurnsCounterClockwiseOnScreen) {
    Art a = line("a", {0, 0}, {10, 0});
    ASSERT_TRUE(a.rotate(hdi::core::Angle::fromDegrees(90), {0, 0}));
    // Counter-clockwise on screen turns +x towards the top of the page: smaller y.
    EXPECT_TRUE(isNear(a.path().bezier(0).end(), {0, -10}, 1e-9));
    // The line now runs from (0, 0) to (0, -10) with centre (0, -5). A further quarter turn about
    // that centre lays it flat, from (5, -5) to (-5, -5).
    ASSERT_TRUE(a.rotateAboutCenter(hdi::core::Angle::fromDegrees(90)));
    EXPECT_TRUE(isNear(a.path().bezier(0).start(), {5, -5}, 1e-9));
    EXPECT_TRUE(isNear(a.path().bezier(0).end(), {-5, -5}, 1e-9));
}

TEST_F(ArtTest, TransformOptionBitsChooseWhatMoves) {
    Art g = Art::Art_new(ArtType::Group, PaintOrder::InsideOnTop);
    Art inner = hdi::core::newLineArtObject({0, 0}, {10, 0});
    ASSERT_TRUE(inner.reorder(PaintOrder::InsideOnTop, g));
    const auto gradient = app->currentDocument()->newGradient("g");
    hdi::core::PathStyle style = inner.path().style();
    hdi::core::GradientStyle laid;
    laid.gradient = gradient;
    style.fill = {true, hdi::core::ArtColor::fromGradient(laid)};
    inner.path().setStyle(style);
    // fillStyle mirrors style().fill, and empty art gives a default style's fill.
    EXPECT_EQ(inner.path().fillStyle(), inner.path().style().fill);
    EXPECT_EQ(Art().path().fillStyle(), hdi::core::PathStyle().fill);
    const auto shift = hdi::core::TransformMatrix::translation(5, 0);
    struct Row {
        const char* name;
        Art target;
        std::uint32_t options;
        double pointX;
        double gradientX;
    };
    // The shift of 5 builds up over the rows. Gradient only moves the gradient to 5, and objects
    // only moves the points to 5. The group without children moves nothing inside it. With
    // children the points reach 10, and with gradients too the points reach 15 and the gradient
    // 10.
    const Row rows[] = {
        {"gradient only", inner, hdi::core::kTransformFillGradients, 0, 5},
        {"objects only", inner, hdi::core::kTransformObjects, 5, 5},
        {"container without children", g, hdi::core::kTransformObjects, 5, 5},
        {"container with children", g, hdi::core::kTransformObjects | hdi::core::kTransformChildren,
         10, 5},
        {"container, children and gradients", g,
         hdi::core::kTransformObjects | hdi::core::kTransformChildren |
             hdi::core::kTransformFillGradients,
         15, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Art target = row.target;
        ASSERT_TRUE(target.transform(shift, row.options));
        EXPECT_EQ(inner.path().bezier(0).start().x, row.pointX);
        EXPECT_EQ(inner.path().style().fill.color.gradient().matrix.tx, row.gradientX);
    }
}

TEST_F(ArtTest, StaleHandlesTestInvalidAfterDisposeRestoreAndClose) {
    Art kept = line("kept");
    Art gone = line("gone");
    // A second Art built from the same handle goes stale when the first one disposes it.
    const hdi::core::Art copy = Art::Art_handle(gone.artHandle());
    ASSERT_TRUE(gone.dispose());
    EXPECT_FALSE(copy.valid());
    // A stale handle is still not empty, reports Unknown as its type and cannot be selected.
    EXPECT_FALSE(copy.isEmpty()) << "stale is not empty";
    EXPECT_EQ(copy.artType(), ArtType::Unknown);
    EXPECT_FALSE(Art(copy).select());

    const auto snapshot = app->currentDocument()->snapshot();
    Art later = line("later");
    const hdi::core::UID keptId = kept.uniqueID();
    // Restoring drops art made after the snapshot but keeps earlier art with its UID and name.
    ASSERT_TRUE(app->currentDocument()->restore(snapshot));
    EXPECT_FALSE(later.valid()) << "made after the snapshot";
    EXPECT_TRUE(kept.valid());
    EXPECT_EQ(keptId.art(), kept) << "UIDs survive the restore";
    EXPECT_EQ(keptId.name(), "kept");

    app->newDocument("other");
    EXPECT_TRUE(kept.valid()) << "art of a document behind the front one stays valid";
    // doc now answers for the new front document, whose layer is empty, so the kept art does not
    // show there.
    EXPECT_TRUE(doc->currentLayer().firstChild().isEmpty())
        << "the same art id in the new document is another art";
    app->switchDocument("t");
    app->closeDocument();
    // Closing t makes its art and its UIDs invalid.
    EXPECT_FALSE(kept.valid());
    EXPECT_FALSE(keptId.isValid());
}

// Records how often the plug-in hears "Art Selection Changed".
struct SelectionCounter {
    int runs = 0;
    void run() { ++runs; }
};

TEST_F(ArtTest, SelectionIsListedInTreeOrderAndEveryChangeIsAnnounced) {
    SelectionCounter counter;
    // The callback counts every selection change the plug-in hears, for the counts checked below.
    const hdi::core::Notifier notifier(
        10, hdi::core::__Callback<SelectionCounter>(&counter, &SelectionCounter::run));
    hdi::core::Plugin::instance()->dispatcher()->addNotifier(notifier);

    Art bottom = line("bottom");
    Art g = Art::Art_new(ArtType::Group, PaintOrder::InsideOnTop);
    g.uniqueID().setName("g");
    Art inner = line("inner");
    inner.reorder(PaintOrder::InsideOnTop, g);
    EXPECT_FALSE(doc->anyLayerHas(hdi::core::ArtAttribute::Selected));

    bottom.select();
    inner.select();
    EXPECT_EQ(counter.runs, 2);
    EXPECT_TRUE(doc->anyLayerHas(hdi::core::ArtAttribute::Selected));
    // Selecting inner lists its group and layer too, parents before children and upper siblings
    // first, so g and inner come before bottom.
    std::vector<Art> expected{doc->currentLayer(), g, inner, bottom};
    EXPECT_EQ(doc->selectedArt(), expected) << "parents before children, top to bottom";
    EXPECT_TRUE(inner.fullySelected());

    const auto paths = doc->matchingArt(hdi::core::MatchArtSpec(2, 1, 10));
    // Only the two lines come back, in tree order.
    EXPECT_EQ(paths, (std::vector<Art>{inner, bottom}));

    const std::vector<Art> taken = doc->selectedArt();
    inner.dispose();
    // Disposing selected art is announced as a selection change.
    EXPECT_EQ(counter.runs, 3);
    EXPECT_FALSE(taken[2].valid()) << "a list taken once stays walkable";
    bottom.deselect();
    EXPECT_EQ(counter.runs, 4);
    EXPECT_FALSE(doc->anyLayerHas(hdi::core::ArtAttribute::Selected));
    // The notifier is removed while counter is still alive.
    hdi::core::Plugin::instance()->dispatcher()->removeNotifier(notifier);
}

TEST_F(ArtTest, DuplicateAndPluginGroups) {
    Art a = line("a");
    Art copy = a.duplicate(PaintOrder::Above);
    ASSERT_TRUE(copy.valid());
    EXPECT_EQ(copy.uniqueID().name(), "a");
    EXPECT_NE(copy.uniqueID(), a.uniqueID());
    // The copy keeps the name but gets its own UID, and Above puts it directly over a.
    EXPECT_EQ(copy.nextSibling(), a);

    Art group = Art::Art_new(ArtType::PluginGroup, PaintOrder::InsideOnTop);
    const hdi::core::ArtPluginGroup plugin = group.pluginGroup();
    ASSERT_FALSE(plugin.isEmpty());
    // A plug-in group's edit art is its child and differs from its result art; plain art has no
    // plug-in group.
    EXPECT_EQ(plugin.editArt().parent(), group);
    EXPECT_NE(plugin.editArt(), plugin.resultArt());
    EXPECT_TRUE(a.pluginGroup().isEmpty());
    EXPECT_FALSE(plugin.editArt().dispose()) << "the edit group goes only with its owner";
}

TEST_F(ArtTest, ViewConvertsBothWaysAndStylesRoundTrip) {
    hdi::core::DocumentView view = doc->currentView();
    ASSERT_TRUE(view.setZoom(2.0));
    ASSERT_TRUE(view.setCenter({100, 50}));
    const hdi::core::Point v = view.artboardPointToViewPoint({110, 40});
    EXPECT_TRUE(isNear(view.viewPointToArtboardPoint(v), {110, 40}, 1e-12));
    // Zoom set through this view handle is seen by a later currentView call.
    EXPECT_EQ(doc->currentView().zoom(), 2.0);
    const auto r = hdi::core::ArtboardRect::fromEdges(10, 20, 30, 60);
    EXPECT_EQ(view.viewRectToArtboardRect(view.artboardRectToViewRect(r)), r);

    hdi::core::PathStyle style;
    style.fill = {true, hdi::core::ArtColor::fromCmyk(0.1, 0.2, 0.3, 0.4)};
    style.stroke = {true,
                    hdi::core::ArtColor::fromRgb(0, 0.5, 1),
                    3.0,
                    {{2.0, 1.0}, 0.5},
                    hdi::core::StrokeCap::Round,
                    hdi::core::StrokeJoin::Bevel,
                    2.0};
    // Setting the current style changes what later art gets, as the new line shows.
    ASSERT_TRUE(hdi::core::setCurrentPathStyle(style));
    EXPECT_EQ(doc->currentPathStyle(), style);
    EXPECT_EQ(line("a").path().style(), style) << "new art gets the current style";
}

} // namespace
