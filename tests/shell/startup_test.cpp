/*
 * Checks what the plug-in registers with a test host when it starts, and what it removes when it
 * shuts down. The StartupTest fixture loads the plug-in, optionally changes state, and runs
 * start-up. Tests then compare the host's records (tools, toolbox groups, menus, notifiers,
 * messages, annotator, alerts, preferences) with tables kept here, and read kyn::gPlugin and
 * gGlobals directly. The three callback helpers cast a host callback to the plug-in-bound callback
 * type, so a test can check which Plugin member it runs. Tests that need a fresh host call
 * restartHost before starting.
 */
#include "projection/projection_builders.h"
#include "shell/globals.h"
#include "shell/plugin.h"
#include "shell/prefs.h"
#include "shell/toolbox_position.h"
#include "tests/support/plugin_host.h"

#include "kit/callback.h"
#include "kit/dispatcher.h"
#include "kit/plugin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using kyn::Plugin;
using Handler = void (Plugin::*)();
using host::sdk::ToolEvent;

/// The plug-in's member that callback runs, or null when it runs none.
Handler pluginHandler(const hdi::core::Callback* callback) {
    // dynamic_cast yields null both for a null callback and for a callback of another kind, so
    // neither case dereferences anything and both give a null Handler.
    const auto* bound = dynamic_cast<const hdi::core::__Callback<Plugin>*>(callback);
    // The bound object must be gPlugin itself, so a callback bound to any other Plugin instance
    // also reports no handler.
    return bound != nullptr && bound->object() == kyn::gPlugin ? bound->method() : nullptr;
}

/// True when callback runs a member of the plug-in object.
::testing::AssertionResult boundToPlugin(const hdi::core::Callback* callback) {
    // This is the same cast as pluginHandler, but each way of failing gets its own message, so a
    // failed EXPECT says why.
    const auto* bound = dynamic_cast<const hdi::core::__Callback<Plugin>*>(callback);
    if (bound == nullptr) {
        return ::testing::AssertionFailure() << "no plug-in callback";
    }
    if (bound->object() != kyn::gPlugin) {
        return ::testing::AssertionFailure() << "bound to another object";
    }
    // Without this check, a callback bound to the plug-in with a null member would pass, and would
    // compare equal to every other null handler.
    if (bound->method() == nullptr) {
        return ::testing::AssertionFailure() << "bound to no handler";
    }
    return ::testing::AssertionSuccess();
}

/// True when callback binds the plug-in object to handler.
::testing::AssertionResult bindsHandler(const hdi::core::Callback* callback, Handler handler) {
    // Binding is checked first, so a foreign or null callback reports that reason instead of the
    // less useful "another handler".
    const ::testing::AssertionResult bound = boundToPlugin(callback);
    if (!bound) {
        return bound;
    }
    if (pluginHandler(callback) != handler) {
        return ::testing::AssertionFailure() << "bound to another handler";
    }
    return ::testing::AssertionSuccess();
}

// The fixture adds to the host harness a fixed order of start-up steps and a reader for the stored
// toolbox position.
class StartupTest : public kyn::test::PluginHostTest {
protected:
    /// Loads the plug-in, lets adjust change the fresh state, then runs start-up.
    template <class Adjust>
    void startWith(Adjust adjust) {
        // An ASSERT inside this void helper returns only from the helper, so the calling test
        // keeps running after a failed load or start-up.
        ASSERT_TRUE(load());
        // adjust runs after loading and before start-up, so the state it changes is what start-up
        // reads.
        adjust();
        ASSERT_TRUE(app->startup());
        // The streamed front() is evaluated only when the assertion fails, that is, when errors()
        // is not empty.
        ASSERT_TRUE(app->errors().empty()) << app->errors().front();
    }
    void startPlain() {
        startWith([] {});
    }
    // An empty optional means the key is absent, and 0 means it is present but zero; the tests
    // tell the two apart.
    [[nodiscard]] std::optional<std::int32_t> baseT() const {
        return app->preferences().getInteger(kyn::kHostPrefSection, kyn::kToolboxPositionKey);
    }
};

/// A tool by title: its places in Plugin::tools and Plugin::toolNumbers, whose orders differ
/// from each other and from the toolbox's, and the first tool of its toolset.
struct ToolPlace {
    const char* title;
    // This is an index into Plugin::tools. For example, the tangent line tool is at kTangentTool
    // there but in slot 12 of toolNumbers.
    Plugin::ToolIndex member;
    std::size_t numberSlot;
    // The toolset is named by the title of its first tool, and its number is that tool's number.
    const char* toolset;
};

// In the toolbox's order.
const std::array<ToolPlace, 13> kToolPlaces{{
    {"Kyn Tool", Plugin::kKynTool, 0, "Kyn Tool"},
    {"Kyn Line Tool", Plugin::kLineTool, 1, "Kyn Line Tool"},
    {"Kyn Tangent Line Tool", Plugin::kTangentTool, 12, "Kyn Line Tool"},
    {"Kyn Extrude Tool", Plugin::kExtrudeTool, 5, "Kyn Extrude Tool"},
    {"Kyn Measure Tool", Plugin::kMeasureTool, 7, "Kyn Tool"},
    {"Kyn Rectangle Tool", Plugin::kRectTool, 9, "Kyn Line Tool"},
    {"Kyn Ellipse Tool", Plugin::kEllipseTool, 10, "Kyn Line Tool"},
    {"Kyn Arc Tool", Plugin::kArcTool, 11, "Kyn Line Tool"},
    {"Kyn Scale Tool", Plugin::kScaleTool, 2, "Kyn Extrude Tool"},
    {"Kyn Rotate Tool", Plugin::kRotateTool, 3, "Kyn Extrude Tool"},
    {"Kyn Shear Tool", Plugin::kShearTool, 4, "Kyn Extrude Tool"},
    {"Auxiliary Axis Tool", Plugin::kAuxAxisTool, 8, "Kyn Tool"},
    {"Kyn Zone Tool", Plugin::kZoneTool, 6, "Kyn Tool"},
}};

// Records are compared by position with kToolPlaces, so the registration order is checked as well
// as the contents.
TEST_F(StartupTest, ToolsFormOneToolboxGroupOfThreeToolsets) {
    startPlain();
    const auto& registered = app->tools().tools();
    // This is an ASSERT because the loop indexes registered[i] by position.
    ASSERT_EQ(registered.size(), kToolPlaces.size());
    const host::ToolRecord* kyn = app->tools().findByTitle("Kyn Tool");
    ASSERT_NE(kyn, nullptr);
    std::set<std::string> names;
    std::set<int> icons;
    std::set<std::uint16_t> toolsets;
    for (std::size_t i = 0; i < kToolPlaces.size(); ++i) {
        const ToolPlace& place = kToolPlaces[i];
        SCOPED_TRACE(place.title);
        const host::ToolRecord& tool = registered[i];
        EXPECT_EQ(tool.title, place.title) << "in the toolbox's order";
        EXPECT_EQ(tool.owner, app->pluginRef());
        EXPECT_FALSE(tool.name.empty());
        // set::insert returns false in .second for a value already present, so any repeated name
        // fails here.
        EXPECT_TRUE(names.insert(tool.name).second) << "a name of its own";
        // Light and dark icons share one set, so a tool's light icon may not equal any other icon,
        // dark or light, of any tool.
        EXPECT_TRUE(icons.insert(tool.iconLight).second) << "icons of its own";
        EXPECT_TRUE(icons.insert(tool.iconDark).second) << "icons of its own";
        EXPECT_EQ(tool.iconKind, 10);
        EXPECT_EQ(tool.optionBits, 33);
        EXPECT_EQ(tool.group, kyn->group);
        EXPECT_EQ(tool.toolset, app->tools().findByTitle(place.toolset)->number);
        toolsets.insert(tool.toolset);
        // The two plug-in arrays have different orders, so each tool is checked at both its member
        // index and its number slot.
        EXPECT_EQ(kyn::gPlugin->tools[place.member].number(), tool.number);
        EXPECT_EQ(kyn::gPlugin->toolNumbers[place.numberSlot], tool.number);
    }
    // Three distinct toolset numbers across thirteen tools: the heads are the Kyn Tool, the Kyn
    // Line Tool and the Kyn Extrude Tool.
    EXPECT_EQ(toolsets.size(), 3U);
}

// Which handler each tool runs is the tool's own behaviour, driven through the host in the
// tools' tests; here each tool reaches handlers of the plug-in, and no two tools share more than
// their deselect handler.
TEST_F(StartupTest, EveryToolEventReachesAHandlerOfItsTool) {
    // Deselect is checked only for its binding, since tools may share it. The other six events go
    // into one list across all tools, so a repeat within a tool or between tools fails.
    startPlain();
    const std::array<ToolEvent, 6> ownEvents{ToolEvent::Select,      ToolEvent::Reselect,
                                             ToolEvent::TrackCursor, ToolEvent::MouseDown,
                                             ToolEvent::Drag,        ToolEvent::MouseUp};
    std::vector<Handler> taken;
    for (const ToolPlace& place : kToolPlaces) {
        SCOPED_TRACE(place.title);
        const hdi::core::Tool& tool = kyn::gPlugin->tools[place.member];
        EXPECT_TRUE(boundToPlugin(tool.callback(ToolEvent::Deselect)));
        for (const ToolEvent event : ownEvents) {
            SCOPED_TRACE(static_cast<int>(event));
            const hdi::core::Callback* callback = tool.callback(event);
            ASSERT_TRUE(boundToPlugin(callback));
            const Handler handler = pluginHandler(callback);
            // Reselect must run the same member as Select. It stays out of taken, which would
            // otherwise count it as a duplicate of Select.
            if (event == ToolEvent::Reselect) {
                EXPECT_EQ(handler, pluginHandler(tool.callback(ToolEvent::Select)));
            } else {
                EXPECT_EQ(std::count(taken.begin(), taken.end(), handler), 0)
                    << "a handler another tool runs";
                taken.push_back(handler);
            }
        }
        // Selecting through the host runs the tool's Select handler, which must record this tool's
        // number in currentToolNumber.
        ASSERT_TRUE(app->selectTool(tool.number()));
        EXPECT_EQ(kyn::gPlugin->currentToolNumber, tool.number()) << "its own select handler";
    }
}

struct BaseTCase {
    const char* name;
    /// The value stored before start-up; -1 leaves "baseT" absent.
    std::int32_t stored;
    /// Store the number of a tool the host made before start-up instead of stored.
    bool storeHostTool;
};

// Each case starts from a fresh host. Absent and 0 both make a new group, while a stored tool
// number makes the plug-in join that tool's group.
TEST_F(StartupTest, BaseTChoosesOrRemembersTheToolboxGroup) {
    const BaseTCase cases[] = {
        {"absent makes a new group and remembers the Kyn Tool", -1, false},
        {"0 makes a new group and remembers the Kyn Tool", 0, false},
        {"a tool's number joins that tool's group and is kept", 0, true},
    };
    for (const BaseTCase& c : cases) {
        SCOPED_TRACE(c.name);
        restartHost();
        // A copy is kept, because the host-tool case replaces it with the number the host assigns.
        std::int32_t stored = c.stored;
        std::uint16_t hostGroup = 0;
        if (c.storeHostTool) {
            host::ToolRecord pen;
            pen.title = "Pen";
            // The tool is added in a new toolbox group before start-up, so its number is a real
            // tool number and its group is the one the plug-in must join.
            stored = app->tools().add(pen, host::kNewToolboxGroup, 0);
            hostGroup = app->tools().find(static_cast<std::uint16_t>(stored))->group;
        }
        // A value of -1 skips the write, so the absent case really has no key, unlike the case
        // that stores 0.
        if (stored >= 0) {
            app->preferences().setInteger(kyn::kHostPrefSection, kyn::kToolboxPositionKey, stored);
        }
        startPlain();
        const host::ToolRecord* kyn = app->tools().findByTitle("Kyn Tool");
        ASSERT_NE(kyn, nullptr);
        if (c.storeHostTool) {
            EXPECT_EQ(kyn->group, hostGroup);
            EXPECT_EQ(baseT(), stored);
        } else {
            // A new group takes the number of its first tool, so the Kyn Tool's group equals its
            // own number.
            EXPECT_EQ(kyn->group, kyn->number) << "a group of its own";
            EXPECT_EQ(baseT(), kyn->number);
        }
    }
}

// Before any write the reader gives kNoToolboxPosition. reset stores 0 rather than removing the
// key, and reading 0 again gives kNoToolboxPosition, so 0 and absent read the same.
TEST_F(StartupTest, ToolboxPositionReadsNoneAsMinusTwo) {
    ASSERT_TRUE(load());
    EXPECT_EQ(kyn::readToolboxPosition(), kyn::kNoToolboxPosition);
    kyn::writeToolboxPosition(7);
    EXPECT_EQ(kyn::readToolboxPosition(), 7);
    kyn::resetToolboxPosition();
    EXPECT_EQ(baseT(), 0);
    EXPECT_EQ(kyn::readToolboxPosition(), kyn::kNoToolboxPosition);
}

// start-up stores the new group's tool number, and postStartup puts it back to 0, so the next
// start makes a new group again.
TEST_F(StartupTest, PostStartupForgetsTheToolboxPosition) {
    startPlain();
    ASSERT_TRUE(baseT().has_value()) << "start-up remembers the new toolbox group";
    ASSERT_TRUE(app->postStartup());
    EXPECT_EQ(baseT(), 0);
}

/// A menu group by path, with its entries' texts in order ("-" for a separator).
struct MenuGroupTexts {
    const char* path;
    // Children of the group in host order, with separators written as "-".
    std::vector<std::string> entries;
};

std::vector<MenuGroupTexts> expectedMenus(bool withLighting) {
    std::vector<std::string> panels{"Show all Kynetra panels", "Kynetra Projection",
                                    "Kynetra Draw Settings",   "Kynetra Extrude",
                                    "Kynetra Transformations", "Kynetra Auxiliary Projection",
                                    "Kynetra Lighting",        "Kynetra Information"};
    if (!withLighting) {
        // Index 6 is the lighting panel entry; removing it shifts the information entry into its
        // place.
        panels.erase(panels.begin() + 6);
    }
    return {
        {"Document Utilities/Kynetra",
         {"Define Axonometric Zone", "Define Ortho Left Zone", "Define Ortho Right Zone",
          "Define Ortho Top (from left) Zone", "Define Ortho Top (from right) Zone",
          "Define Ortho Bottom (from left) Zone", "Define Ortho Bottom (from right) Zone",
          "Clear View Zones"}},
        {"Tool Palettes/Kynetra", panels},
        {"Arrange Transform/Axonometric",
         {"Extrude Path", "-", "Project to Left", "Project to Right", "Project to Top (Left)",
          "Project to Top (Right)", "Project to Bottom (Left)", "Project to Bottom (Right)", "-",
          "Unproject (flatten) from Left", "Unproject (flatten) from Right",
          "Unproject (flatten) from Top (Left)", "Unproject (flatten) from Top (Right)",
          "Unproject (flatten) from Bottom (Left)", "Unproject (flatten) from Bottom (Right)", "-",
          "Axonometric Move..."}},
        {"View/Go to Axonometric View",
         {"Axonometric View", "Left View", "Right View", "Top (Left) View", "Top (Right) View",
          "Bottom (Left) View", "Bottom (Right) View"}},
        {"Object Utilities", {"Axonometric Primitive..."}},
        {"Help Menu", {"Kynetra Documentation...", "-"}},
    };
}

// What each item does is driven through the host by the tests of the subsystem that owns it;
// here every item is in its place and runs a handler of the plug-in of its own.
void expectMenus(host::MenuModel& menus, bool withLighting) {
    // This gathers the texts from every expected group, so the plug-in's items can be matched
    // against all of them together.
    std::set<std::string> items;
    for (const MenuGroupTexts& group : expectedMenus(withLighting)) {
        SCOPED_TRACE(group.path);
        std::string error;
        const auto id = menus.resolve(group.path, error);
        ASSERT_TRUE(id) << error;
        const host::MenuEntry* entry = menus.find(*id);
        // Groups with a non-zero builtinCode belong to the host, so their flags are left
        // unchecked. Groups the plug-in made must have all four flags false.
        if (entry->builtinCode == 0) {
            EXPECT_EQ(entry->flags, (std::array<bool, 4>{})) << "all four flags false";
        }
        std::vector<std::string> actual;
        for (const host::MenuEntry* child : menus.children(*id)) {
            actual.push_back(child->kind == host::MenuEntry::Kind::Separator ? "-" : child->text);
        }
        EXPECT_EQ(actual, group.entries);
        items.insert(group.entries.begin(), group.entries.end());
    }
    // Separators are not items, so "-" would otherwise add one to the expected count.
    items.erase("-");
    std::vector<Handler> handlers;
    for (const hdi::core::MenuItem& item : kyn::gPlugin->menuItems) {
        // Entries with no callback run no handler, so they take no part in the handler checks.
        if (item.callback() == nullptr) {
            continue;
        }
        SCOPED_TRACE(item.text());
        // Each item that has a handler must carry one of the expected texts.
        EXPECT_EQ(items.count(item.text()), 1U);
        ASSERT_TRUE(boundToPlugin(item.callback()));
        const Handler handler = pluginHandler(item.callback());
        EXPECT_EQ(std::count(handlers.begin(), handlers.end(), handler), 0)
            << "a handler another item runs";
        handlers.push_back(handler);
    }
    // The counts must match. Together with the distinct handlers, this ties the number of items
    // that have callbacks to the number of distinct expected texts.
    EXPECT_EQ(handlers.size(), items.size());
}

TEST_F(StartupTest, MenusMatchTheTableInGroupsAndOrder) {
    startPlain();
    expectMenus(app->menus(), true);
    // The first four menu groups must all exist. Index 2 is the group named after the Arrange
    // Transform submenu.
    for (std::size_t g = 0; g < 4; ++g) {
        EXPECT_FALSE(kyn::gPlugin->menuGroups[g].isEmpty());
    }
    EXPECT_EQ(kyn::gPlugin->menuGroups[2].name(), "Axonometric");
}

TEST_F(StartupTest, LightingItemOnlyWithShowLightOptions) {
    // The setting comes from the preferences file that the previous run stored.
    startPlain();
    ASSERT_TRUE(app->postStartup());
    // The flag changes after postStartup and before restartHost. The second start must read it
    // back through the preferences the first run stored, not from memory.
    gGlobals.showLightOptions = false;
    restartHost();
    startPlain();
    expectMenus(app->menus(), false);
}

// The host lists notifiers in registration order, while the table below is in member order. For
// example, notifiers[0] holds code 10 and artSelectionChanged, even though the host's record
// starts with 210.
TEST_F(StartupTest, NotifiersMessagesAndAnnotatorAreRegisteredAndNoKeyIsWatched) {
    startPlain();
    const host::PluginRegistrations& record = app->registrations();
    EXPECT_EQ(record.notifiers,
              (std::vector<std::int32_t>{210, 190, 200, 270, 10, 130, 120, 600, 610}));
    EXPECT_EQ(record.messages, (std::vector<std::int32_t>{800, 10, 400, 390}));
    ASSERT_TRUE(record.annotator);
    EXPECT_EQ(record.annotator->name, "kynAnnotatorID");
    EXPECT_FALSE(record.annotator->active);
    EXPECT_TRUE(bindsHandler(kyn::gPlugin->annotator.drawCallback(), &Plugin::drawAnnotations));

    // Member order: Art Selection Changed, Before Isolation, Isolation, Closed, Changed, About To
    // Close, Ruler Unit, Suspended, Resumed.
    const std::array<std::pair<std::int32_t, Handler>, 9> notifiers{{
        {10, &Plugin::artSelectionChanged},
        {130, &Plugin::beforeIsolationModeChanged},
        {120, &Plugin::isolationModeChanged},
        {210, &Plugin::documentClosed},
        {190, &Plugin::documentChanged},
        {200, &Plugin::documentAboutToClose},
        {270, &Plugin::rulerUnitChanged},
        {600, &Plugin::toolSuspendedBySpacebar},
        {610, &Plugin::toolResumedBySpacebar},
    }};
    for (std::size_t i = 0; i < notifiers.size(); ++i) {
        SCOPED_TRACE(notifiers[i].first);
        // Index i pairs each notifier member with both its code and its handler, so a swap of two
        // members fails here.
        EXPECT_EQ(kyn::gPlugin->notifiers[i].code(), notifiers[i].first);
        EXPECT_TRUE(bindsHandler(kyn::gPlugin->notifiers[i].callback(), notifiers[i].second));
    }
    hdi::core::Dispatcher* dispatcher = hdi::core::Plugin::instance()->dispatcher();
    EXPECT_TRUE(bindsHandler(dispatcher->messageCallback(800), &Plugin::transformAgain));
    EXPECT_TRUE(bindsHandler(dispatcher->messageCallback(10), &Plugin::doAction));
    EXPECT_TRUE(bindsHandler(dispatcher->messageCallback(400), &Plugin::pluginGroupUpdate));
    EXPECT_TRUE(bindsHandler(dispatcher->messageCallback(390), &Plugin::pluginGroupNotifyEdits));

    // No key monitors and no key callbacks are registered. pressKey returns false for each listed
    // key, and both id arrays stay value-initialized.
    EXPECT_TRUE(record.keyMonitors.empty());
    EXPECT_EQ(dispatcher->keyCallbackCount(), 0U);
    for (const std::int64_t key : {300, 310, 320, 330, 2110, 2280, 2130, 2150, 2330, 2180, 2200}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(app->pressKey(key)) << "the key reaches the host unchanged";
    }
    EXPECT_EQ(kyn::gPlugin->arrowKeyIds, (std::array<std::uint32_t, 4>{}));
    EXPECT_EQ(kyn::gPlugin->hotKeyIds, (std::array<std::uint32_t, 7>{}));
}

// The true case must run first: its start finds no preferences file and shows one alert, and the
// second start finds the file and shows none.
TEST_F(StartupTest, FirstRunNoticeOnlyForANewPreferencesFile) {
    // The first start finds no preferences file; the second finds the one the first stored.
    for (const bool newFile : {true, false}) {
        SCOPED_TRACE(newFile);
        restartHost();
        startPlain();
        const auto& alerts = app->alerts().records();
        ASSERT_EQ(alerts.size(), newFile ? 1U : 0U);
        if (newFile) {
            EXPECT_EQ(alerts[0].text,
                      "Some Windows display settings may not be compatible with Kynetra' "
                      "Projection panel with system display scaling set at 125%. If you "
                      "experience problems with it, please contact Support at " +
                          std::string(kyn::kSupportAddress));
        }
    }
}

TEST_F(StartupTest, MembersAndProjectionsTakeTheirFirstValues) {
    startPlain();
    const Plugin& p = *kyn::gPlugin;
    EXPECT_EQ(p.lastMoveDistance, 18.0);
    EXPECT_EQ(p.lastScaleH, 1.0);
    EXPECT_EQ(p.lastScaleV, 1.0);
    EXPECT_EQ(p.lastExtrudeDistance, 18.0);
    EXPECT_EQ(p.primitiveSize, 72.0);
    EXPECT_EQ(p.arcExtentAngle, 90.0);
    EXPECT_EQ(p.lastFaceCode, kyn::FaceCode::ProjectLeft);
    EXPECT_EQ(p.lastRectSize, (std::array<double, 3>{100.0, 100.0, 0.0}));
    EXPECT_EQ(p.lastEllipseSize, (std::array<double, 3>{100.0, 100.0, 0.0}));
    // The starting direction angle follows the current projection's z-axis angle, and the stroke
    // weight follows the global default.
    EXPECT_EQ(p.lastDirectionAngle, gGlobals.currentProjection.zAxisAngle);
    EXPECT_EQ(p.toolStrokeWeight, gGlobals.defaultWt);
    EXPECT_EQ(p.editedObject.orientation, 1);
    // At start-up the copy equals the edited object it copies.
    EXPECT_EQ(p.editedObjectCopy, p.editedObject);
    EXPECT_EQ(gGlobals.currentAxis, 1);
    EXPECT_EQ(gGlobals.selectedOperation, 1);
    EXPECT_TRUE(gGlobals.cadToolsSettings.valid);

    const hdi::core::PathStyle& style = p.toolStrokeStyle;
    EXPECT_FALSE(style.fill.painted);
    EXPECT_EQ(style.fill.color, hdi::core::ArtColor::none());
    EXPECT_TRUE(style.stroke.painted);
    EXPECT_EQ(style.stroke.color, hdi::core::ArtColor::black());
    EXPECT_EQ(style.stroke.width, gGlobals.defaultWt);
    EXPECT_EQ(style.stroke.dash, hdi::core::DashStyle{});
    EXPECT_EQ(style.stroke.cap, hdi::core::StrokeCap::Round);
    EXPECT_EQ(style.stroke.join, hdi::core::StrokeJoin::Round);
    EXPECT_EQ(style.stroke.miterLimit, 1.0);

    // The current projection keeps its isometric literals; the light starts from the computed
    // isometric record.
    EXPECT_EQ(gGlobals.currentProjection.tilt, 35.26439);
    EXPECT_EQ(gGlobals.auxProjection, gGlobals.currentProjection);
    EXPECT_EQ(gGlobals.activeFaceProjection, gGlobals.currentProjection);
    EXPECT_FALSE(gGlobals.useAuxForTools);
    // The expected side is built by the same helper functions, so a change to those helpers moves
    // both sides together.
    EXPECT_EQ(gGlobals.lightProjection,
              kyn::lightProjection(kyn::projectionRecordFromAxes(30.0, 30.0), 20.0, -30.0));
}

// A sibling group is added under built-in group 10 before start-up. Start-up must put its about
// item into that existing group rather than add a second group with the same name.
TEST_F(StartupTest, AboutItemJoinsTheSubmenuASiblingPluginMade) {
    host::MenuModel& menus = app->menus();
    const auto sibling = menus.addGroup(*menus.builtinGroup(10), "About Brevond Plugins",
                                        {true, false, false, false}, 0);
    menus.addItem(sibling, "Sibling...", 0);
    startPlain();
    std::size_t named = 0;
    for (const host::MenuEntry* group : menus.groups()) {
        named += group->text == "About Brevond Plugins" ? 1 : 0;
    }
    EXPECT_EQ(named, 1U);
    std::string error;
    EXPECT_TRUE(menus.resolve("About/About Brevond Plugins/Kynetra...", error)) << error;

    // Shutdown runs in order postStartup, preShutdown, shutdown. Afterwards the sibling's item
    // must remain, while this plug-in's menu items, tools, notifiers, messages and annotator must
    // all be gone.
    ASSERT_TRUE(app->postStartup());
    ASSERT_TRUE(app->preShutdown());
    ASSERT_TRUE(app->shutdown());
    EXPECT_TRUE(menus.resolve("About/About Brevond Plugins/Sibling...", error))
        << "the sibling's group outlives this plug-in: " << error;
    EXPECT_FALSE(menus.resolve("About/About Brevond Plugins/Kynetra...", error));
    EXPECT_FALSE(menus.resolve("View/Go to Axonometric View", error));
    EXPECT_TRUE(app->tools().tools().empty());
    EXPECT_TRUE(app->registrations().notifiers.empty());
    EXPECT_TRUE(app->registrations().messages.empty());
    EXPECT_FALSE(app->registrations().annotator);
}

} // namespace
