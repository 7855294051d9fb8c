/*
 * Plugin::startup builds the plug-in's host objects from constant tables, then sets its starting
 * values. Tools come from kTools in creation order. ToolSlot says where each tool lands in
 * Plugin::tools, and kNumberIndex says where its number lands in Plugin::toolNumbers. Menus come
 * from kMenuGroups and its item arrays, and notifiers and message callbacks come from kNotifiers
 * and kMessages. Every handler is a Plugin member function bound to this plugin. Startup reads and
 * writes gGlobals, and it must run after gGlobals.loadAtStartup so that the defaults derived later
 * (stroke weight, direction angle, projections) use the loaded values.
 */
#include "projection/projection_builders.h"
#include "shell/about.h"
#include "shell/globals.h"
#include "shell/host_suites.h"
#include "shell/plugin.h"
#include "shell/prefs.h"
#include "shell/toolbox_position.h"

#include "kit/alerts.h"
#include "kit/annotator.h"
#include "kit/art.h"
#include "kit/callback.h"
#include "kit/dispatcher.h"
#include "kit/menu.h"
#include "kit/notifier.h"
#include "kit/tool.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace kyn {

namespace {

using Handler = void (Plugin::*)();
using hdi::core::BuiltinMenuGroup;

// Wraps a member handler with the plugin as its target. Every tool, menu, notifier, message and
// annotator callback below is made this way.
hdi::core::__Callback<Plugin> bind(Plugin* plugin, Handler handler) {
    return hdi::core::__Callback<Plugin>(plugin, handler);
}

// Shown once, when prefs report a newly created prefs file, with kSupportAddress appended.
constexpr std::string_view kFirstRunNotice =
    "Some Windows display settings may not be compatible with Kynetra' Projection panel with "
    "system display scaling set at 125%. If you experience problems with it, please contact "
    "Support at ";

// Tools -------------------------------------------------------------------------------------

// Icon kind and option bits of every tool, in the kit's codes.
constexpr std::int32_t kToolIconKind = 10;
constexpr std::int32_t kToolOptionBits = 33;

// Positions in Plugin::tools and Plugin::toolNumbers, whose orders differ from each other and
// from the creation order below.
enum ToolSlot : std::size_t {
    kSlotKyn,
    kSlotScale,
    kSlotRotate,
    kSlotShear,
    kSlotLine,
    kSlotExtrude,
    kSlotZone,
    kSlotMeasure,
    kSlotAuxAxis,
    kSlotRect,
    kSlotEllipse,
    kSlotArc,
    kSlotTangent,
};

// Indexed by ToolSlot; gives the position in Plugin::toolNumbers. For example, kSlotLine (4) maps
// to 1 and kSlotScale (1) maps to 2, while kSlotKyn stays at 0.
constexpr std::array<std::size_t, 13> kNumberIndex{
    0,  // Kyn Tool
    2,  // Scale
    3,  // Rotate
    4,  // Shear
    1,  // Line
    5,  // Extrude
    6,  // Zone
    7,  // Measure
    8,  // Auxiliary Axis
    9,  // Rectangle
    10, // Ellipse
    11, // Arc
    12, // Tangent Line
};

// Lies outside the slot range 0 to 12, so it cannot be mistaken for a real slot in toolsetOf.
constexpr std::size_t kNewToolset = 99;

// A row may name in toolsetOf only a tool whose row comes earlier in kTools. Startup reads
// tools[toolsetOf] while it builds the row, so a later tool would still be unbuilt. Every row
// except the first also depends on tools[kSlotKyn] being built already.
struct ToolRow {
    const char* title;
    const char* name;
    std::int32_t iconLight;
    std::int32_t iconDark;
    ToolSlot slot;
    /// The tool whose toolset this one joins, or kNewToolset.
    std::size_t toolsetOf;
    /// Select (and reselect), deselect, track cursor, mouse down, drag, mouse up.
    std::array<Handler, 6> handlers;
};

// In creation order; the Kyn Tool opens the toolbox group that every other tool joins.
const std::array<ToolRow, 13> kTools{{
    {"Kyn Tool",
     "KynTool",
     18000,
     18005,
     kSlotKyn,
     kNewToolset,
     {&Plugin::kynToolSelect, &Plugin::kynToolDeselect, &Plugin::kynToolTrack,
      &Plugin::kynToolMouseDown, &Plugin::kynToolDrag, &Plugin::kynToolMouseUp}},
    {"Kyn Line Tool",
     "KynLineTool",
     18030,
     18035,
     kSlotLine,
     kNewToolset,
     {&Plugin::lineToolSelect, &Plugin::lineToolDeselect, &Plugin::lineToolTrack,
      &Plugin::lineToolMouseDown, &Plugin::lineToolDrag, &Plugin::lineToolMouseUp}},
    {"Kyn Tangent Line Tool",
     "KynTangentTool",
     18120,
     18125,
     kSlotTangent,
     kSlotLine,
     {&Plugin::tangentToolSelect, &Plugin::tangentToolDeselect, &Plugin::tangentToolTrack,
      &Plugin::tangentToolMouseDown, &Plugin::tangentToolDrag, &Plugin::tangentToolMouseUp}},
    {"Kyn Extrude Tool",
     "KynExtrudeTool",
     18060,
     18065,
     kSlotExtrude,
     kNewToolset,
     {&Plugin::extrudeToolSelect, &Plugin::tangentToolDeselect, &Plugin::extrudeToolTrack,
      &Plugin::extrudeToolMouseDown, &Plugin::extrudeToolDrag, &Plugin::extrudeToolMouseUp}},
    {"Kyn Measure Tool",
     "KynMeasureTool",
     18070,
     18075,
     kSlotMeasure,
     kSlotKyn,
     {&Plugin::measureToolSelect, &Plugin::kynToolDeselect, &Plugin::measureToolTrack,
      &Plugin::measureToolMouseDown, &Plugin::measureToolDrag, &Plugin::measureToolMouseUp}},
    {"Kyn Rectangle Tool",
     "KynRectTool",
     18080,
     18085,
     kSlotRect,
     kSlotLine,
     {&Plugin::rectToolSelect, &Plugin::rectToolDeselect, &Plugin::rectToolTrack,
      &Plugin::rectToolMouseDown, &Plugin::rectToolDrag, &Plugin::rectToolMouseUp}},
    {"Kyn Ellipse Tool",
     "KynEllipseTool",
     18050,
     18055,
     kSlotEllipse,
     kSlotLine,
     {&Plugin::ellipseToolSelect, &Plugin::rectToolDeselect, &Plugin::ellipseToolTrack,
      &Plugin::ellipseToolMouseDown, &Plugin::ellipseToolDrag, &Plugin::ellipseToolMouseUp}},
    {"Kyn Arc Tool",
     "KynArcTool",
     18010,
     18015,
     kSlotArc,
     kSlotLine,
     {&Plugin::arcToolSelect, &Plugin::arcToolDeselect, &Plugin::arcToolTrack,
      &Plugin::arcToolMouseDown, &Plugin::arcToolDrag, &Plugin::arcToolMouseUp}},
    {"Kyn Scale Tool",
     "KynScaleTool",
     18100,
     18105,
     kSlotScale,
     kSlotExtrude,
     {&Plugin::scaleToolSelect, &Plugin::rectToolDeselect, &Plugin::scaleToolTrack,
      &Plugin::scaleToolMouseDown, &Plugin::scaleToolDrag, &Plugin::scaleToolMouseUp}},
    {"Kyn Rotate Tool",
     "KynRotateTool",
     18090,
     18095,
     kSlotRotate,
     kSlotScale,
     {&Plugin::rotateToolSelect, &Plugin::rotateToolDeselect, &Plugin::rotateToolTrack,
      &Plugin::rotateToolMouseDown, &Plugin::rotateToolDrag, &Plugin::rotateToolMouseUp}},
    {"Kyn Shear Tool",
     "KynShearTool",
     18110,
     18115,
     kSlotShear,
     kSlotScale,
     {&Plugin::shearToolSelect, &Plugin::shearToolDeselect, &Plugin::shearToolTrack,
      &Plugin::shearToolMouseDown, &Plugin::shearToolDrag, &Plugin::shearToolMouseUp}},
    {"Auxiliary Axis Tool",
     "AuxAxisTool",
     18020,
     18025,
     kSlotAuxAxis,
     kSlotKyn,
     {&Plugin::auxAxisToolSelect, &Plugin::kynToolDeselect, &Plugin::auxAxisToolTrack,
      &Plugin::auxAxisToolMouseDown, &Plugin::auxAxisToolDrag, &Plugin::auxAxisToolMouseUp}},
    {"Kyn Zone Tool",
     "KynZoneTool",
     18040,
     18045,
     kSlotZone,
     kSlotKyn,
     {&Plugin::zoneToolSelect, &Plugin::kynToolDeselect, &Plugin::zoneToolTrack,
      &Plugin::zoneToolMouseDown, &Plugin::zoneToolDrag, &Plugin::zoneToolMouseUp}},
}};

// handlers[0] serves as both the select and the reselect callback, so reselecting a tool runs the
// same code as selecting it.
void bindTool(Plugin* plugin, hdi::core::Tool& tool, const std::array<Handler, 6>& handlers) {
    tool.setSelectCallback(bind(plugin, handlers[0]));
    tool.setReselectCallback(bind(plugin, handlers[0]));
    tool.setDeselectCallback(bind(plugin, handlers[1]));
    tool.setTrackCursorCallback(bind(plugin, handlers[2]));
    tool.setMouseDownCallback(bind(plugin, handlers[3]));
    tool.setDragCallback(bind(plugin, handlers[4]));
    tool.setMouseUpCallback(bind(plugin, handlers[5]));
}

// Menus -------------------------------------------------------------------------------------

/// An item, or a separator where handler is null.
struct MenuRow {
    const char* text;
    Handler handler;
};

// Startup tests only the handler, so the empty text is never used.
constexpr MenuRow kSeparator{"", nullptr};

const std::array<MenuRow, 8> kZoneItems{{
    {"Define Axonometric Zone", &Plugin::menuDefineAxonometricZone},
    {"Define Ortho Left Zone", &Plugin::menuDefineOrthoLeftZone},
    {"Define Ortho Right Zone", &Plugin::menuDefineOrthoRightZone},
    {"Define Ortho Top (from left) Zone", &Plugin::menuDefineOrthoTopLeftZone},
    {"Define Ortho Top (from right) Zone", &Plugin::menuDefineOrthoTopRightZone},
    {"Define Ortho Bottom (from left) Zone", &Plugin::menuDefineOrthoBottomLeftZone},
    {"Define Ortho Bottom (from right) Zone", &Plugin::menuDefineOrthoBottomRightZone},
    {"Clear View Zones", &Plugin::clearViewZones},
}};

const std::array<MenuRow, 8> kPanelItems{{
    {"Show all Kynetra panels", &Plugin::menuShowAllPanels},
    {"Kynetra Projection", &Plugin::menuToggleProjectionPanel},
    {"Kynetra Draw Settings", &Plugin::menuToggleDrawSettingsPanel},
    {"Kynetra Extrude", &Plugin::menuToggleExtrudePanel},
    {"Kynetra Transformations", &Plugin::menuToggleTransformationsPanel},
    {"Kynetra Auxiliary Projection", &Plugin::menuToggleAuxProjectionPanel},
    {"Kynetra Lighting", &Plugin::menuToggleLightingPanel},
    {"Kynetra Information", &Plugin::menuToggleInformationPanel},
}};

const std::array<MenuRow, 17> kAxonometricItems{{
    {"Extrude Path", &Plugin::menuExtrudePath},
    kSeparator,
    {"Project to Left", &Plugin::menuProjectToLeft},
    {"Project to Right", &Plugin::menuProjectToRight},
    {"Project to Top (Left)", &Plugin::menuProjectToTopLeft},
    {"Project to Top (Right)", &Plugin::menuProjectToTopRight},
    {"Project to Bottom (Left)", &Plugin::menuProjectToBottomLeft},
    {"Project to Bottom (Right)", &Plugin::menuProjectToBottomRight},
    kSeparator,
    {"Unproject (flatten) from Left", &Plugin::menuUnprojectFromLeft},
    {"Unproject (flatten) from Right", &Plugin::menuUnprojectFromRight},
    {"Unproject (flatten) from Top (Left)", &Plugin::menuUnprojectFromTopLeft},
    {"Unproject (flatten) from Top (Right)", &Plugin::menuUnprojectFromTopRight},
    {"Unproject (flatten) from Bottom (Left)", &Plugin::menuUnprojectFromBottomLeft},
    {"Unproject (flatten) from Bottom (Right)", &Plugin::menuUnprojectFromBottomRight},
    kSeparator,
    {"Axonometric Move...", &Plugin::menuAxonometricMove},
}};

const std::array<MenuRow, 7> kViewItems{{
    {"Axonometric View", &Plugin::menuGoToAxonometricView},
    {"Left View", &Plugin::menuGoToLeftView},
    {"Right View", &Plugin::menuGoToRightView},
    {"Top (Left) View", &Plugin::menuGoToTopLeftView},
    {"Top (Right) View", &Plugin::menuGoToTopRightView},
    {"Bottom (Left) View", &Plugin::menuGoToBottomLeftView},
    {"Bottom (Right) View", &Plugin::menuGoToBottomRightView},
}};

/// One of the plug-in's own groups: its built-in host group, its name and its entries.
struct MenuGroupRow {
    // Passed, together with name, to the MenuGroup constructor. items views one of the static item
    // arrays above, which live as long as this table.
    BuiltinMenuGroup hostGroup;
    const char* name;
    std::span<const MenuRow> items;
};

// In the order of Plugin::menuGroups.
const std::array<MenuGroupRow, 4> kMenuGroups{{
    {BuiltinMenuGroup::DocumentUtilities, "Kynetra", kZoneItems},
    {BuiltinMenuGroup::ToolPalettes, "Kynetra", kPanelItems},
    {BuiltinMenuGroup::ArrangeTransform, "Axonometric", kAxonometricItems},
    {BuiltinMenuGroup::View, "Go to Axonometric View", kViewItems},
}};

// Notifiers and host messages ---------------------------------------------------------------

struct EventRow {
    // Passed as the event code to Notifier or to addMessageCallback.
    std::int32_t code;
    Handler handler;
    /// Position in Plugin::notifiers.
    std::size_t slot;
};

// In registration order.
const std::array<EventRow, 9> kNotifiers{{
    {210, &Plugin::documentClosed, 3},             // "AI Document Closed Notifier"
    {190, &Plugin::documentChanged, 4},            // "AI Document Changed Notifier"
    {200, &Plugin::documentAboutToClose, 5},       // "AI Document About To Close Notifier"
    {270, &Plugin::rulerUnitChanged, 6},           // "AI Document Ruler Unit Changed Notifier"
    {10, &Plugin::artSelectionChanged, 0},         // "AI Art Selection Changed Notifier"
    {130, &Plugin::beforeIsolationModeChanged, 1}, // "AI Before Isolation Mode Changed Notifier"
    {120, &Plugin::isolationModeChanged, 2},       // "AI Isolation Mode Changed Notifier"
    {600, &Plugin::toolSuspendedBySpacebar, 7},    // "AI Tool Suspended by Spacebar Notifier"
    {610, &Plugin::toolResumedBySpacebar, 8},      // "AI Tool Resumed by Spacebar Notifier"
}};

// In registration order.
const std::array<EventRow, 4> kMessages{{
    {800, &Plugin::transformAgain, 0},         // "AI Transform Again"
    {10, &Plugin::doAction, 0},                // "Action Manager", "Do Action"
    {400, &Plugin::pluginGroupUpdate, 0},      // "AI Plugin Group", "AI Update"
    {390, &Plugin::pluginGroupNotifyEdits, 0}, // "AI Plugin Group", "AI Notify Edits"
}};

constexpr std::string_view kAnnotatorName = "kynAnnotatorID";

// Axis angles on the page from which the light projection starts: the isometric projection.
constexpr double kLightBaseXAxis = 30.0;
constexpr double kLightBaseZAxis = 30.0;

} // namespace

// The order matters. Globals load first, prefs start before the first-run check reads
// newPrefsFile, and the Kyn tool is built before any other tool.
void Plugin::startup() {
    gGlobals.loadAtStartup();
    // Set to true after loading, whatever was loaded. currentDrawingScale copies this flag into
    // cadToolsValid.
    gGlobals.cadToolsSettings.valid = true;

    // Both prefs and about are pointers checked for null here; when either is null, its step is
    // skipped.
    if (prefs) {
        prefs->startup();
    }

    if (about) {
        about->addAboutMenu(kProductName);
    }

    acquireHostSuites();

    if (prefs && prefs->newPrefsFile) {
        hdi::core::alerts::message(std::string(kFirstRunNotice) + std::string(kSupportAddress));
    }

    // Tools. A toolbox position of -2 is 65534 as a 16-bit number: a new toolbox group.
    const std::int32_t toolboxPosition = readToolboxPosition();
    for (const ToolRow& row : kTools) {
        // tools is indexed by slot, not by creation order.
        hdi::core::Tool& tool = tools[row.slot];
        if (row.slot == kSlotKyn) {
            // Only the Kyn tool takes a toolbox position, cut to 16 bits. Every other tool passes
            // tools[kSlotKyn] in that place instead.
            tool = hdi::core::Tool(row.title, row.name, static_cast<std::uint16_t>(toolboxPosition),
                                   0, row.iconLight, row.iconDark, kToolIconKind, kToolOptionBits);
        } else {
            // kNewToolset gives a default Tool, so the tool starts a new toolset. Otherwise the
            // tool joins a copy of the earlier-built tool in that slot. For example, Rotate and
            // Shear join Scale, which in turn joins Extrude.
            const hdi::core::Tool toolsetOf =
                row.toolsetOf == kNewToolset ? hdi::core::Tool() : tools[row.toolsetOf];
            tool = hdi::core::Tool(row.title, row.name, tools[kSlotKyn], toolsetOf, row.iconLight,
                                   row.iconDark, kToolIconKind, kToolOptionBits);
        }
        bindTool(this, tool, row.handlers);
        // For the Line row (slot 4), the number goes to toolNumbers[1].
        toolNumbers[kNumberIndex[row.slot]] = tool.number();
        // Runs only when the preference was 0 or unreadable. The Kyn tool's new number is stored,
        // so the next readToolboxPosition returns that number instead of kNoToolboxPosition.
        if (row.slot == kSlotKyn && toolboxPosition == kNoToolboxPosition) {
            writeToolboxPosition(tool.number());
        }
        // Sets toolStrokeWeight while the Line row is handled, using gGlobals.defaultWt.
        if (row.slot == kSlotLine) {
            toolStrokeWeight = gGlobals.defaultWt;
        }
    }

    // Menus.
    for (std::size_t g = 0; g < kMenuGroups.size(); ++g) {
        const MenuGroupRow& row = kMenuGroups[g];
        // menuGroups[g] must line up with kMenuGroups[g], because every item in the group's row is
        // placed in menuGroups[g].
        menuGroups[g] = hdi::core::MenuGroup(row.hostGroup, row.name, false, false, false, false);
        for (const MenuRow& item : row.items) {
            if (item.handler == nullptr) {
                // Adds a separator inside the plug-in's own group, not inside a built-in host
                // group.
                menuItems.push_back(hdi::core::MenuItem::separatorInGroup(menuGroups[g]));
            } else if (item.handler != &Plugin::menuToggleLightingPanel ||
                       gGlobals.showLightOptions) {
                menuItems.emplace_back(menuGroups[g], item.text, bind(this, item.handler));
            }
        }
    }
    // These items go straight into built-in host groups rather than into one of the plug-in's own
    // groups.
    menuItems.emplace_back(BuiltinMenuGroup::ObjectUtilities, "Axonometric Primitive...",
                           bind(this, &Plugin::menuPrimitive));
    menuItems.emplace_back(BuiltinMenuGroup::HelpMenu, "Kynetra Documentation...",
                           bind(this, &Plugin::menuDocumentation));
    // Added after the Documentation item, in the same built-in help group.
    menuItems.push_back(hdi::core::MenuItem::separatorInBuiltinGroup(BuiltinMenuGroup::HelpMenu));

    kitPlugin->setMenuUpdateCallback(bind(this, &Plugin::updateMenus));

    hdi::core::Dispatcher* dispatcher = kitPlugin->dispatcher();
    // Each notifier is stored at its row's slot, not at its registration position. The first row
    // (code 210) lands in notifiers[3], and the row with code 10 lands in notifiers[0].
    for (const EventRow& row : kNotifiers) {
        notifiers[row.slot] = hdi::core::Notifier(row.code, bind(this, row.handler));
        dispatcher->addNotifier(notifiers[row.slot]);
    }
    // No Plugin member stores these message callbacks; they are handed only to the dispatcher.
    for (const EventRow& row : kMessages) {
        dispatcher->addMessageCallback(row.code, bind(this, row.handler));
    }
    // Transformation objects are plug-in groups of this class.
    hdi::core::registerPluginGroupClass("Kynetra Transformation Object");

    // The tools activate the annotator when they are selected.
    annotator = hdi::core::Annotator(kAnnotatorName, bind(this, &Plugin::drawAnnotations));
    // The annotator is registered in the inactive state, so it draws nothing until a tool turns it
    // on.
    annotator.deactivate();
    dispatcher->addAnnotator(annotator);

    registerArrowKeys();

    // Starting values for the remembered last-used operation parameters.
    lastMoveDistance = 18.0;
    lastScaleH = 1.0;
    lastScaleV = 1.0;
    lastRotateAngle = 0.0;
    lastExtrudeDistance = 18.0;
    primitiveType = 0;
    primitiveSize = 72.0;
    arcRadius = 0.0;
    arcExtentAngle = 90.0;
    arcStartAngle = 0.0;
    // Taken from the projection loaded by gGlobals.loadAtStartup at the top of startup.
    lastDirectionAngle = gGlobals.currentProjection.zAxisAngle;
    lastCopyFlag = false;
    lastForeshorten = false;
    lastFaceCode = FaceCode::ProjectLeft;
    lastEllipseSize = {100.0, 100.0, 0.0};
    lastRectSize = {100.0, 100.0, 0.0};

    registerActions();

    // Starts from a default PathStyle, then sets no fill and a black round-capped, round-joined
    // stroke. The stroke width is gGlobals.defaultWt, the same weight given to toolStrokeWeight.
    toolStrokeStyle = hdi::core::PathStyle{};
    toolStrokeStyle.fill.painted = false;
    toolStrokeStyle.fill.color = hdi::core::ArtColor::none();
    toolStrokeStyle.stroke.painted = true;
    toolStrokeStyle.stroke.color = hdi::core::ArtColor::black();
    toolStrokeStyle.stroke.width = gGlobals.defaultWt;
    toolStrokeStyle.stroke.dash = hdi::core::DashStyle{};
    toolStrokeStyle.stroke.cap = hdi::core::StrokeCap::Round;
    toolStrokeStyle.stroke.join = hdi::core::StrokeJoin::Round;
    toolStrokeStyle.stroke.miterLimit = 1.0;

    gGlobals.currentAxis = 1;
    editedObject.orientation = 1;
    gGlobals.selectedOperation = 1;
    // The copy is taken after orientation is set, so both objects start with orientation 1.
    editedObjectCopy = editedObject;
    isolationFlag = false;

    // No key is watched once start-up is done; the tools and panel fields watch them when needed.
    unregisterDragHotKeys();

    gGlobals.useAuxForTools = false;
    // The order matters. auxProjection is copied from currentProjection first, and
    // activeFaceProjection is then copied from auxProjection, so all three start equal.
    gGlobals.auxProjection = gGlobals.currentProjection;
    gGlobals.activeFaceProjection = gGlobals.auxProjection;
    // The light projection starts from the 30/30 base axes, then gets gGlobals.lightTilt and
    // gGlobals.lightTurn applied.
    gGlobals.lightProjection = lightProjection(projectionFromAxes(kLightBaseXAxis, kLightBaseZAxis),
                                               gGlobals.lightTilt, gGlobals.lightTurn);
}

} // namespace kyn
