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

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using kyn::Plugin;
using Handler = void (Plugin::*)();
using host::sdk::ToolEvent;

/// True when callback binds the plug-in object to handler.
::testing::AssertionResult bindsHandler(const hdi::core::Callback* callback, Handler handler) {
    const auto* bound = dynamic_cast<const hdi::core::__Callback<Plugin>*>(callback);
    if (bound == nullptr) {
        return ::testing::AssertionFailure() << "no plug-in callback";
    }
    if (bound->object() != kyn::gPlugin) {
        return ::testing::AssertionFailure() << "bound to another object";
    }
    if (bound->method() != handler) {
        return ::testing::AssertionFailure() << "bound to another handler";
    }
    return ::testing::AssertionSuccess();
}

class StartupTest : public kyn::test::PluginHostTest {
protected:
    /// Loads the plug-in, lets adjust change the fresh state, then runs start-up.
    template <class Adjust>
    void startWith(Adjust adjust) {
        ASSERT_TRUE(load());
        adjust();
        ASSERT_TRUE(app->startup());
        ASSERT_TRUE(app->errors().empty()) << app->errors().front();
    }
    void startPlain() {
        startWith([] {});
    }
    [[nodiscard]] std::optional<std::int32_t> baseT() const {
        return app->preferences().getInteger(kyn::kHostPrefSection, kyn::kToolboxPositionKey);
    }
};

struct ToolRow {
    const char* title;
    const char* name;
    int iconLight;
    int iconDark;
    /// Title of the first tool of its toolset.
    const char* toolset;
    /// Select (and reselect), deselect, track cursor, mouse down, drag, mouse up.
    std::array<Handler, 6> handlers;
};

const std::array<ToolRow, 13> kTools{{
    {"Kyn Tool",
     "KynTool",
     18000,
     18005,
     "Kyn Tool",
     {&Plugin::kynToolSelect, &Plugin::kynToolDeselect, &Plugin::kynToolTrack,
      &Plugin::kynToolMouseDown, &Plugin::kynToolDrag, &Plugin::kynToolMouseUp}},
    {"Kyn Line Tool",
     "KynLineTool",
     18030,
     18035,
     "Kyn Line Tool",
     {&Plugin::lineToolSelect, &Plugin::lineToolDeselect, &Plugin::lineToolTrack,
      &Plugin::lineToolMouseDown, &Plugin::lineToolDrag, &Plugin::lineToolMouseUp}},
    {"Kyn Tangent Line Tool",
     "KynTangentTool",
     18120,
     18125,
     "Kyn Line Tool",
     {&Plugin::tangentToolSelect, &Plugin::tangentToolDeselect, &Plugin::tangentToolTrack,
      &Plugin::tangentToolMouseDown, &Plugin::tangentToolDrag, &Plugin::tangentToolMouseUp}},
    {"Kyn Extrude Tool",
     "KynExtrudeTool",
     18060,
     18065,
     "Kyn Extrude Tool",
     {&Plugin::extrudeToolSelect, &Plugin::tangentToolDeselect, &Plugin::extrudeToolTrack,
      &Plugin::extrudeToolMouseDown, &Plugin::extrudeToolDrag, &Plugin::extrudeToolMouseUp}},
    {"Kyn Measure Tool",
     "KynMeasureTool",
     18070,
     18075,
     "Kyn Tool",
     {&Plugin::measureToolSelect, &Plugin::kynToolDeselect, &Plugin::measureToolTrack,
      &Plugin::measureToolMouseDown, &Plugin::measureToolDrag, &Plugin::measureToolMouseUp}},
    {"Kyn Rectangle Tool",
     "KynRectTool",
     18080,
     18085,
     "Kyn Line Tool",
     {&Plugin::rectToolSelect, &Plugin::rectToolDeselect, &Plugin::rectToolTrack,
      &Plugin::rectToolMouseDown, &Plugin::rectToolDrag, &Plugin::rectToolMouseUp}},
    {"Kyn Ellipse Tool",
     "KynEllipseTool",
     18050,
     18055,
     "Kyn Line Tool",
     {&Plugin::ellipseToolSelect, &Plugin::rectToolDeselect, &Plugin::ellipseToolTrack,
      &Plugin::ellipseToolMouseDown, &Plugin::ellipseToolDrag, &Plugin::ellipseToolMouseUp}},
    {"Kyn Arc Tool",
     "KynArcTool",
     18010,
     18015,
     "Kyn Line Tool",
     {&Plugin::arcToolSelect, &Plugin::arcToolDeselect, &Plugin::arcToolTrack,
      &Plugin::arcToolMouseDown, &Plugin::arcToolDrag, &Plugin::arcToolMouseUp}},
    {"Kyn Scale Tool",
     "KynScaleTool",
     18100,
     18105,
     "Kyn Extrude Tool",
     {&Plugin::scaleToolSelect, &Plugin::rectToolDeselect, &Plugin::scaleToolTrack,
      &Plugin::scaleToolMouseDown, &Plugin::scaleToolDrag, &Plugin::scaleToolMouseUp}},
    {"Kyn Rotate Tool",
     "KynRotateTool",
     18090,
     18095,
     "Kyn Extrude Tool",
     {&Plugin::rotateToolSelect, &Plugin::rotateToolDeselect, &Plugin::rotateToolTrack,
      &Plugin::rotateToolMouseDown, &Plugin::rotateToolDrag, &Plugin::rotateToolMouseUp}},
    {"Kyn Shear Tool",
     "KynShearTool",
     18110,
     18115,
     "Kyn Extrude Tool",
     {&Plugin::shearToolSelect, &Plugin::shearToolDeselect, &Plugin::shearToolTrack,
      &Plugin::shearToolMouseDown, &Plugin::shearToolDrag, &Plugin::shearToolMouseUp}},
    {"Auxiliary Axis Tool",
     "AuxAxisTool",
     18020,
     18025,
     "Kyn Tool",
     {&Plugin::auxAxisToolSelect, &Plugin::kynToolDeselect, &Plugin::auxAxisToolTrack,
      &Plugin::auxAxisToolMouseDown, &Plugin::auxAxisToolDrag, &Plugin::auxAxisToolMouseUp}},
    {"Kyn Zone Tool",
     "KynZoneTool",
     18040,
     18045,
     "Kyn Tool",
     {&Plugin::zoneToolSelect, &Plugin::kynToolDeselect, &Plugin::zoneToolTrack,
      &Plugin::zoneToolMouseDown, &Plugin::zoneToolDrag, &Plugin::zoneToolMouseUp}},
}};

// The two member orders, by title.
const std::array<const char*, 13> kToolsMemberOrder{"Kyn Tool",
                                                    "Kyn Scale Tool",
                                                    "Kyn Rotate Tool",
                                                    "Kyn Shear Tool",
                                                    "Kyn Line Tool",
                                                    "Kyn Extrude Tool",
                                                    "Kyn Zone Tool",
                                                    "Kyn Measure Tool",
                                                    "Auxiliary Axis Tool",
                                                    "Kyn Rectangle Tool",
                                                    "Kyn Ellipse Tool",
                                                    "Kyn Arc Tool",
                                                    "Kyn Tangent Line Tool"};
const std::array<const char*, 13> kToolNumbersOrder{"Kyn Tool",
                                                    "Kyn Line Tool",
                                                    "Kyn Scale Tool",
                                                    "Kyn Rotate Tool",
                                                    "Kyn Shear Tool",
                                                    "Kyn Extrude Tool",
                                                    "Kyn Zone Tool",
                                                    "Kyn Measure Tool",
                                                    "Auxiliary Axis Tool",
                                                    "Kyn Rectangle Tool",
                                                    "Kyn Ellipse Tool",
                                                    "Kyn Arc Tool",
                                                    "Kyn Tangent Line Tool"};

TEST_F(StartupTest, ToolsFormOneToolboxGroupOfThreeToolsetsWithTheirHandlers) {
    startPlain();
    const auto& registered = app->tools().tools();
    ASSERT_EQ(registered.size(), kTools.size());
    const host::ToolRecord* kyn = app->tools().findByTitle("Kyn Tool");
    ASSERT_NE(kyn, nullptr);
    for (std::size_t i = 0; i < kTools.size(); ++i) {
        const ToolRow& row = kTools[i];
        SCOPED_TRACE(row.title);
        const host::ToolRecord& tool = registered[i];
        EXPECT_EQ(tool.title, row.title) << "created in table order";
        EXPECT_EQ(tool.name, row.name);
        EXPECT_EQ(tool.iconLight, row.iconLight);
        EXPECT_EQ(tool.iconDark, row.iconDark);
        EXPECT_EQ(tool.iconKind, 10);
        EXPECT_EQ(tool.optionBits, 33);
        EXPECT_EQ(tool.group, kyn->group);
        EXPECT_EQ(tool.toolset, app->tools().findByTitle(row.toolset)->toolset);

        std::size_t slot = 0;
        while (kToolsMemberOrder[slot] != std::string(row.title)) {
            ++slot;
        }
        const hdi::core::Tool& kitTool = kyn::gPlugin->tools[slot];
        EXPECT_EQ(kitTool.number(), tool.number);
        const std::array<ToolEvent, 7> events{
            ToolEvent::Select,    ToolEvent::Reselect, ToolEvent::Deselect, ToolEvent::TrackCursor,
            ToolEvent::MouseDown, ToolEvent::Drag,     ToolEvent::MouseUp};
        const std::array<Handler, 7> expected{row.handlers[0], row.handlers[0], row.handlers[1],
                                              row.handlers[2], row.handlers[3], row.handlers[4],
                                              row.handlers[5]};
        for (std::size_t e = 0; e < events.size(); ++e) {
            EXPECT_TRUE(bindsHandler(kitTool.callback(events[e]), expected[e])) << "event " << e;
        }
    }
    for (std::size_t i = 0; i < kToolNumbersOrder.size(); ++i) {
        SCOPED_TRACE(kToolNumbersOrder[i]);
        EXPECT_EQ(kyn::gPlugin->toolNumbers[i],
                  app->tools().findByTitle(kToolNumbersOrder[i])->number);
    }
    std::map<std::uint16_t, int> toolsets;
    for (const host::ToolRecord& tool : registered) {
        ++toolsets[tool.toolset];
    }
    EXPECT_EQ(toolsets.size(), 3U);
}

struct BaseTCase {
    const char* name;
    /// The value stored before start-up; -1 leaves "baseT" absent.
    std::int32_t stored;
    /// Store the number of a tool the host made before start-up instead of stored.
    bool storeHostTool;
};

TEST_F(StartupTest, BaseTChoosesOrRemembersTheToolboxGroup) {
    const BaseTCase cases[] = {
        {"absent makes a new group and remembers the Kyn Tool", -1, false},
        {"0 makes a new group and remembers the Kyn Tool", 0, false},
        {"a tool's number joins that tool's group and is kept", 0, true},
    };
    for (const BaseTCase& c : cases) {
        SCOPED_TRACE(c.name);
        restartHost();
        std::int32_t stored = c.stored;
        std::uint16_t hostGroup = 0;
        if (c.storeHostTool) {
            host::ToolRecord pen;
            pen.title = "Pen";
            stored = app->tools().add(pen, host::kNewToolboxGroup, 0);
            hostGroup = app->tools().find(static_cast<std::uint16_t>(stored))->group;
        }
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
            EXPECT_EQ(kyn->group, kyn->number) << "a group of its own";
            EXPECT_EQ(baseT(), kyn->number);
        }
    }
}

TEST_F(StartupTest, ToolboxPositionReadsNoneAsMinusTwo) {
    ASSERT_TRUE(load());
    EXPECT_EQ(kyn::readToolboxPosition(), kyn::kNoToolboxPosition);
    kyn::writeToolboxPosition(7);
    EXPECT_EQ(kyn::readToolboxPosition(), 7);
    kyn::resetToolboxPosition();
    EXPECT_EQ(baseT(), 0);
    EXPECT_EQ(kyn::readToolboxPosition(), kyn::kNoToolboxPosition);
}

TEST_F(StartupTest, PostStartupForgetsTheToolboxPosition) {
    startPlain();
    ASSERT_TRUE(baseT().has_value()) << "start-up remembers the new toolbox group";
    ASSERT_TRUE(app->postStartup());
    EXPECT_EQ(baseT(), 0);
}

/// One entry of a group: an item with its handler, or a separator ("-", no handler).
struct MenuRow {
    const char* text;
    Handler handler;
};

struct MenuGroupRow {
    const char* path;
    std::vector<MenuRow> entries;
};

std::vector<MenuGroupRow> expectedMenus(bool withLighting) {
    std::vector<MenuRow> panels{
        {"Show all Kynetra panels", &Plugin::menuShowAllPanels},
        {"Kynetra Projection", &Plugin::menuToggleProjectionPanel},
        {"Kynetra Draw Settings", &Plugin::menuToggleDrawSettingsPanel},
        {"Kynetra Extrude", &Plugin::menuToggleExtrudePanel},
        {"Kynetra Transformations", &Plugin::menuToggleTransformationsPanel},
        {"Kynetra Auxiliary Projection", &Plugin::menuToggleAuxProjectionPanel},
        {"Kynetra Lighting", &Plugin::menuToggleLightingPanel},
        {"Kynetra Information", &Plugin::menuToggleInformationPanel},
    };
    if (!withLighting) {
        panels.erase(panels.begin() + 6);
    }
    return {
        {"Document Utilities/Kynetra",
         {{"Define Axonometric Zone", &Plugin::menuDefineAxonometricZone},
          {"Define Ortho Left Zone", &Plugin::menuDefineOrthoLeftZone},
          {"Define Ortho Right Zone", &Plugin::menuDefineOrthoRightZone},
          {"Define Ortho Top (from left) Zone", &Plugin::menuDefineOrthoTopLeftZone},
          {"Define Ortho Top (from right) Zone", &Plugin::menuDefineOrthoTopRightZone},
          {"Define Ortho Bottom (from left) Zone", &Plugin::menuDefineOrthoBottomLeftZone},
          {"Define Ortho Bottom (from right) Zone", &Plugin::menuDefineOrthoBottomRightZone},
          {"Clear View Zones", &Plugin::clearViewZones}}},
        {"Tool Palettes/Kynetra", panels},
        {"Arrange Transform/Axonometric",
         {{"Extrude Path", &Plugin::menuExtrudePath},
          {"-", nullptr},
          {"Project to Left", &Plugin::menuProjectToLeft},
          {"Project to Right", &Plugin::menuProjectToRight},
          {"Project to Top (Left)", &Plugin::menuProjectToTopLeft},
          {"Project to Top (Right)", &Plugin::menuProjectToTopRight},
          {"Project to Bottom (Left)", &Plugin::menuProjectToBottomLeft},
          {"Project to Bottom (Right)", &Plugin::menuProjectToBottomRight},
          {"-", nullptr},
          {"Unproject (flatten) from Left", &Plugin::menuUnprojectFromLeft},
          {"Unproject (flatten) from Right", &Plugin::menuUnprojectFromRight},
          {"Unproject (flatten) from Top (Left)", &Plugin::menuUnprojectFromTopLeft},
          {"Unproject (flatten) from Top (Right)", &Plugin::menuUnprojectFromTopRight},
          {"Unproject (flatten) from Bottom (Left)", &Plugin::menuUnprojectFromBottomLeft},
          {"Unproject (flatten) from Bottom (Right)", &Plugin::menuUnprojectFromBottomRight},
          {"-", nullptr},
          {"Axonometric Move...", &Plugin::menuAxonometricMove}}},
        {"View/Go to Axonometric View",
         {{"Axonometric View", &Plugin::menuGoToAxonometricView},
          {"Left View", &Plugin::menuGoToLeftView},
          {"Right View", &Plugin::menuGoToRightView},
          {"Top (Left) View", &Plugin::menuGoToTopLeftView},
          {"Top (Right) View", &Plugin::menuGoToTopRightView},
          {"Bottom (Left) View", &Plugin::menuGoToBottomLeftView},
          {"Bottom (Right) View", &Plugin::menuGoToBottomRightView}}},
        {"Object Utilities", {{"Axonometric Primitive...", &Plugin::menuPrimitive}}},
        {"Help Menu", {{"Kynetra Documentation...", &Plugin::menuDocumentation}, {"-", nullptr}}},
    };
}

void expectMenus(host::MenuModel& menus, bool withLighting) {
    std::map<std::string, Handler> handlers;
    for (const MenuGroupRow& group : expectedMenus(withLighting)) {
        SCOPED_TRACE(group.path);
        std::string error;
        const auto id = menus.resolve(group.path, error);
        ASSERT_TRUE(id) << error;
        const host::MenuEntry* entry = menus.find(*id);
        if (entry->builtinCode == 0) {
            EXPECT_EQ(entry->flags, (std::array<bool, 4>{})) << "all four flags false";
        }
        std::vector<std::string> actual;
        for (const host::MenuEntry* child : menus.children(*id)) {
            actual.push_back(child->kind == host::MenuEntry::Kind::Separator ? "-" : child->text);
        }
        std::vector<std::string> wanted;
        for (const MenuRow& row : group.entries) {
            wanted.emplace_back(row.text);
            if (row.handler != nullptr) {
                handlers[row.text] = row.handler;
            }
        }
        EXPECT_EQ(actual, wanted);
    }
    std::size_t bound = 0;
    for (const hdi::core::MenuItem& item : kyn::gPlugin->menuItems) {
        if (item.callback() == nullptr) {
            continue;
        }
        SCOPED_TRACE(item.text());
        ASSERT_EQ(handlers.count(item.text()), 1U);
        EXPECT_TRUE(bindsHandler(item.callback(), handlers[item.text()]));
        ++bound;
    }
    EXPECT_EQ(bound, handlers.size());
}

TEST_F(StartupTest, MenusMatchTheTableInGroupsAndOrder) {
    startPlain();
    expectMenus(app->menus(), true);
    for (std::size_t g = 0; g < 4; ++g) {
        EXPECT_FALSE(kyn::gPlugin->menuGroups[g].isEmpty());
    }
    EXPECT_EQ(kyn::gPlugin->menuGroups[2].name(), "Axonometric");
}

TEST_F(StartupTest, LightingItemOnlyWithShowLightOptions) {
    // The setting comes from the preferences file that the previous run stored.
    startPlain();
    ASSERT_TRUE(app->postStartup());
    gGlobals.showLightOptions = false;
    restartHost();
    startPlain();
    expectMenus(app->menus(), false);
}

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
        EXPECT_EQ(kyn::gPlugin->notifiers[i].code(), notifiers[i].first);
        EXPECT_TRUE(bindsHandler(kyn::gPlugin->notifiers[i].callback(), notifiers[i].second));
    }
    hdi::core::Dispatcher* dispatcher = hdi::core::Plugin::instance()->dispatcher();
    EXPECT_TRUE(bindsHandler(dispatcher->messageCallback(800), &Plugin::transformAgain));
    EXPECT_TRUE(bindsHandler(dispatcher->messageCallback(10), &Plugin::doAction));
    EXPECT_TRUE(bindsHandler(dispatcher->messageCallback(400), &Plugin::pluginGroupUpdate));
    EXPECT_TRUE(bindsHandler(dispatcher->messageCallback(390), &Plugin::pluginGroupNotifyEdits));

    EXPECT_TRUE(record.keyMonitors.empty());
    EXPECT_EQ(dispatcher->keyCallbackCount(), 0U);
    for (const std::int64_t key : {300, 310, 320, 330, 2110, 2280, 2130, 2150, 2330, 2180, 2200}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(app->pressKey(key)) << "the key reaches the host unchanged";
    }
    EXPECT_EQ(kyn::gPlugin->arrowKeyIds, (std::array<std::uint32_t, 4>{}));
    EXPECT_EQ(kyn::gPlugin->hotKeyIds, (std::array<std::uint32_t, 7>{}));
}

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
    EXPECT_EQ(p.lastFaceCode, 9);
    EXPECT_EQ(p.lastRectSize, (std::array<double, 3>{100.0, 100.0, 0.0}));
    EXPECT_EQ(p.lastEllipseSize, (std::array<double, 3>{100.0, 100.0, 0.0}));
    EXPECT_EQ(p.lastDirectionAngle, gGlobals.currentProjection.zAxisAngle);
    EXPECT_EQ(p.toolStrokeWeight, gGlobals.defaultWt);
    EXPECT_EQ(p.editedObject.orientation, 1);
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
    EXPECT_EQ(gGlobals.lightProjection,
              kyn::lightProjection(kyn::projectionRecordFromAxes(30.0, 30.0), 20.0, -30.0));
}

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
