#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "panels/info_panel_mode.h"
#include "panels/tool_dialogs.h"
#include "projection/action_events.h"
#include "projection/face_code.h"
#include "projection/object_markers.h"
#include "projection/projection_record.h"
#include "solids/transformation_object.h"
#include "tools/click_rules.h"
#include "tools/drag_hot_keys.h"
#include "tools/measurement.h"
#include "tools/plane_shape.h"
#include "tools/tangent_marker.h"
#include "tools/tool_hit.h"

#include "kit/angle.h"
#include "kit/annotator.h"
#include "kit/art.h"
#include "kit/art_handle.h"
#include "kit/artboard_point.h"
#include "kit/artboard_rect.h"
#include "kit/cursor.h"
#include "kit/forward.h"
#include "kit/menu.h"
#include "kit/notifier.h"
#include "kit/path_style.h"
#include "kit/plugin.h"
#include "kit/time.h"
#include "kit/tool.h"
#include "kit/uid.h"
#include "kit/view_geometry.h"
#include "kit/widgets.h"
#include "kit/window.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {
class About;
class qvPrefs;
} // namespace qv

namespace kyn {

/// The one plug-in object. It lives from the creation hook to the unload hook, owns every kit
/// object the plug-in registers with the host, and each event handler is one of its member
/// functions. This declaration is the index: handlers by subsystem, each group naming the file
/// that defines it, then the data members grouped the same way.
class Plugin {
public:
    /// Indices into cursors, by the look of each cursor.
    enum CursorIndex : std::size_t {
        kCursorCrosshair,        // built-in 20
        kCursorArrow,            // built-in 230
        kCursorArrowAfterClick,  // built-in 230
        kCursorResizeDiagonal,   // built-in 440
        kCursorResizeAntiDiag,   // built-in 420
        kCursorResizeVertical,   // built-in 450
        kCursorResizeHorizontal, // built-in 430
        kCursorMove,             // built-in 140
        kCursorCopyMove,         // built-in 150
        kCursIso,                // images 16004, 16006, 16005
        kCursIsoHit,             // images 16008, 16010, 16009
        kCursIsoHit2,            // images 16012, 16014, 16013
        kCursorEyedropper,       // built-in 190
        kCursorClosedHand,       // built-in 210
        kCursorOpenHand,         // built-in 220
        kCursorCount
    };

    // Shell: life cycle (shell/plugin.cpp)
    explicit Plugin(hdi::core::Plugin* kit);
    ~Plugin();
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;
    void preShutdown();
    void shutdown();

    // Shell: start-up registration (shell/startup.cpp)
    void startup();

    // Shell: settings exchange with the partner plug-in (shell/cadtools_sync.cpp)
    /// Takes the partner's view (and scale) over; true when a view was taken. manual: the user
    /// asked for it, so failures are reported and the view is applied whatever the preferences.
    bool syncFromCADtools(bool manual);

    // Projection: projection record members (projection/projection_members.cpp)
    /// The projection whose X and Z axes run at the given on-page angles (degrees).
    [[nodiscard]] kyn::ProjectionRecord projectionFromAxes(double xAxisDegrees,
                                                           double zAxisDegrees);

    // Projection: projecting and flattening the selection (projection/project_selection.cpp)
    /// Projects (faces 7 to 12) or flattens (1 to 6) every selected object about reference
    /// (the selection's centre when unset), leaving an unprojected copy when copy or copyArt is
    /// on; face -1 projects onto the left plane with activeFaceProjection. Sets the undo texts,
    /// lastCopyFlag and lastFaceCode.
    void projectSelection(kyn::FaceCode face, bool copy, hdi::core::ArtboardPoint reference,
                          kyn::ProjectionRecord record);
    /// The same for selection, the document's selected art as selectedArt listed it, so that a
    /// caller changing the selection in several passes gathers it once.
    void projectSelection(const std::vector<hdi::core::Art>& selection, kyn::FaceCode face,
                          bool copy, hdi::core::ArtboardPoint reference,
                          kyn::ProjectionRecord record);

    // Projection: moving, turning, shearing and scaling the selection along the axes
    // (projection/axis_transforms.cpp). Each answers whether it ran, and when it did keeps its
    // values in the last-operation members and in its own last* settings for Transform Again.
    /// Moves the selection from dragStartPoint to dragEndPoint (kyn::moveSelectionBy).
    bool moveSelection(bool copy);
    /// Turns the selection within the plane of face about anchorPoint (the selection's centre
    /// when unset) in the projection source names, as kyn::rotateSelectionInPlane does.
    bool rotateSelection(kyn::FaceCode face, double angle, bool copy, kyn::ProjectionSource source);
    /// Shears the selection within the plane of face about anchorPoint in the tools'
    /// projection, as kyn::shearSelectionInPlane does.
    bool shearSelection(kyn::FaceCode face, double amount, double axis, bool copy);
    /// Scales the selection by (horizontal, vertical) within the plane of face (8, 9, 10 or 12)
    /// about anchorPoint (the selection's centre when unset) in the projection source names:
    /// flattened, scaled, projected back, leaving an unscaled copy when copy is set. Any other
    /// face changes nothing.
    bool scaleSelection(kyn::FaceCode face, double horizontal, double vertical, bool copy,
                        kyn::ProjectionSource source);

    // Projection: project and flatten menus (projection/project_menus.cpp)
    void menuProjectToLeft();
    void menuProjectToRight();
    void menuProjectToTopLeft();
    void menuProjectToTopRight();
    void menuProjectToBottomLeft();
    void menuProjectToBottomRight();
    void menuUnprojectFromLeft();
    void menuUnprojectFromRight();
    void menuUnprojectFromTopLeft();
    void menuUnprojectFromTopRight();
    void menuUnprojectFromBottomLeft();
    void menuUnprojectFromBottomRight();

    // Projection: view zone and view menus (projection/view_zone_menus.cpp)
    void menuDefineAxonometricZone();
    void menuDefineOrthoLeftZone();
    void menuDefineOrthoRightZone();
    void menuDefineOrthoTopLeftZone();
    void menuDefineOrthoTopRightZone();
    void menuDefineOrthoBottomLeftZone();
    void menuDefineOrthoBottomRightZone();
    void clearViewZones();
    void menuGoToAxonometricView();
    void menuGoToLeftView();
    void menuGoToRightView();
    void menuGoToTopLeftView();
    void menuGoToTopRightView();
    void menuGoToBottomLeftView();
    void menuGoToBottomRightView();
    /// Defines the zone of one view (0 to 6) from zoneRect, or around the selection.
    void defineViewZone(int viewIndex, bool fromSelection);
    void zoneAxonometricClick();
    void zoneTopLeftClick();
    void zoneTopRightClick();
    void zoneLeftClick();
    void zoneRightClick();
    void zoneBottomLeftClick();
    void zoneBottomRightClick();
    void zoneDialogCancel();
    void commonPointAxonometricClick();
    void commonPointTopLeftClick();
    void commonPointTopRightClick();
    void commonPointLeftClick();
    void commonPointRightClick();
    void commonPointBottomLeftClick();
    void commonPointBottomRightClick();
    void clearCommonPointsClick();
    void commonPointDialogCancel();

    // Projection: transformation-object axis markers (projection/object_marker_members.cpp)
    /// Rebuilds objectMarkers for the selected operation's axis from workProjection about the
    /// selected object's anchor, which becomes gGlobals.anchorPoint.
    void rebuildObjectMarkers();

    // Projection: face hit-test (projection/face_hit_test.cpp)
    /// Sets hitView to the view under the cursor; point is the cursor location of the tool
    /// event being handled, or the unset point for the tool's cursor location.
    void hitTestView(hdi::core::ArtboardPoint point);

    // Projection: recordable actions and Transform Again (projection/recordable_actions.cpp)
    void registerActions();
    /// Records the operation just done as a host action, when the host is recording and no
    /// drag is in progress; kinds without an event record nothing.
    void recordAction(kyn::ActionKind kind);
    void transformAgain();
    void doAction();

    // Projection: playback of recorded actions with their dialogs (projection/
    // action_playback_dialogs.cpp, tools/move_dialog.cpp, tools/transform_dialog_handlers.cpp).
    // Each shows the operation's dialog on the values playback left in the last-operation
    // members; the move dialog keeps its typed fields.
    void playMoveWithDialog();
    void playRotateWithDialog();
    void playShearWithDialog();
    void playScaleWithDialog();
    /// The rectangle (kind 7) or ellipse (kind 8) dialog: shown, or its OK run directly.
    void playShapeAction(kyn::ActionKind kind, bool showDialog);

    // Tools: Kyn Tool (tools/kyn_tool.cpp)
    void kynToolSelect();
    void kynToolDeselect();
    void kynToolTrack();
    void kynToolMouseDown();
    void kynToolDrag();
    void kynToolMouseUp();

    // Tools: line tool (tools/line_tool.cpp)
    void lineToolSelect();
    void lineToolDeselect();
    void lineToolTrack();
    void lineToolMouseDown();
    void lineToolDrag();
    void lineToolMouseUp();
    /// A release without a drag: toggles the stroke weight, or with Alt picks up a style.
    void lineToolClick();
    /// A release after a drag: makes the line, joined into the path it starts on or alone.
    void lineToolCommit();

    // Tools: tangent line tool (tools/tangent_tool.cpp)
    void tangentToolSelect();
    void tangentToolDeselect();
    void tangentToolTrack();
    void tangentToolMouseDown();
    void tangentToolDrag();
    void tangentToolMouseUp();
    /// A release after a drag: the line, cut and joined into the paths it touches.
    void tangentToolCommit();
    /// Both ends on the start path: the piece between them, closed by the line.
    void closeTangentOnOnePath(hdi::core::Art line, double endValue);
    /// The start path cut at the touching point and joined with the line; false when the
    /// line stays apart.
    bool joinTangentToStart(hdi::core::Art line);
    /// The end path cut at its touching point and appended to the joined path.
    void joinTangentToEnd(hdi::core::Art endArt, double endValue);

    // Tools: extrude tool (tools/extrude_tool.cpp)
    void extrudeToolSelect();
    void extrudeToolTrack();
    void extrudeToolMouseDown();
    void extrudeToolDrag();
    void extrudeToolMouseUp();
    /// The Extrude panel follows a drag step: the project-first box, the distance (unsigned;
    /// the true length with foreshortening checked, else the page length) and the angle shown.
    void showExtrudeDragInPanel(double pageDistance, hdi::core::Angle shown);

    // Tools: measure tool (tools/measure_tool.cpp)
    void measureToolSelect();
    void measureToolTrack();
    void measureToolMouseDown();
    void measureToolDrag();
    void measureToolMouseUp();

    // Tools: rectangle and box tool (tools/rect_tool.cpp)
    void rectToolSelect();
    void rectToolDeselect();
    void rectToolTrack();
    void rectToolMouseDown();
    void rectToolDrag();
    void rectToolMouseUp();

    // Tools: ellipse and cylinder tool (tools/ellipse_tool.cpp)
    void ellipseToolSelect();
    void ellipseToolTrack();
    void ellipseToolMouseDown();
    void ellipseToolDrag();
    void ellipseToolMouseUp();

    // Tools: what the rectangle and ellipse tools share (tools/plane_shape_tool.cpp)
    /// The stored width, height and depth of the kind's last shape.
    [[nodiscard]] std::array<double, 3>& lastShapeSize(kyn::ShapeKind kind);
    void shapeToolMouseDown(kyn::ShapeKind kind);
    /// One drag step, or with both press flags clear the final build of the mouse up; the
    /// shape made, or none.
    hdi::core::ArtHandle shapeToolDrag(kyn::ShapeKind kind);
    void shapeToolMouseUp(kyn::ShapeKind kind);
    /// The dialog's shape of size centred on lastClickPoint, projected, extruded when deep;
    /// false, after the warning, when the host made no art.
    bool buildShapeFromDialog(kyn::ShapeKind kind, const kyn::ShapeSize& size);

    // Tools: the solids and styling the shapes are handed to (tools/shape_solids.cpp)
    /// The art that stands for a projected shape once the draw settings styled it.
    [[nodiscard]] hdi::core::ArtHandle styleProjectedShape(const hdi::core::Art& art,
                                                           hdi::core::Angle direction);
    /// The solid of a projected shape extruded by distance along direction.
    [[nodiscard]] hdi::core::ArtHandle extrudeShape(const hdi::core::Art& art,
                                                    hdi::core::Angle direction, double distance);
    /// Records the kind's action (rectangle or ellipse) with the dialog's values.
    void recordShapeAction(kyn::ShapeKind kind);

    // Tools: the rectangle, ellipse and arc dialogs (tools/shape_dialogs.cpp)
    void rectDialogOk();
    void rectDialogPlaneIconClick();
    void rectDialogFaceRadio();
    void ellipseDialogOk();
    void ellipseDialogPlaneIconClick();
    void ellipseDialogFaceRadio();
    void arcDialogOk();
    /// Cancel of "Create Arc": no arc of the dialog stays to be named at the mouse up.
    void arcDialogCancel();
    void arcDialogPlaneIconClick();
    void arcDialogFaceRadio();
    /// The OK of a shape dialog: the fields read, then the shape built; unreadable fields are
    /// refused with a message and stay as typed.
    void shapeDialogOk(kyn::ShapeKind kind);
    /// A click on a shape dialog's plane icon or face radios: the plane, then the refresh.
    void shapeDialogPlaneIconClick(kyn::ShapeKind kind);
    void shapeDialogFaceRadio(kyn::ShapeKind kind);
    /// Shows the kind's dialog modally.
    void showShapeDialog(kyn::ShapeKind kind);
    /// The kind's dialog refreshed from the stored sizes, then shown or its OK run directly.
    void runShapeDialog(kyn::ShapeKind kind, bool show);
    /// The dialog's plane icon, radios and plane text from currentPlane; the size fields from
    /// the stored sizes unless keepFields (the ellipse dialog always rewrites them).
    void updateShapeDialogPlaneText(kyn::ShapeKind kind, bool keepFields);
    void showArcDialog();
    /// The arc dialog's plane icon, radios and plane text; the fields unless keepFields.
    void updateArcDialogPlaneText(bool keepFields);

    // Tools: arc tool (tools/arc_tool.cpp)
    void arcToolSelect();
    void arcToolDeselect();
    void arcToolTrack();
    void arcToolMouseDown();
    void arcToolDrag();
    void arcToolMouseUp();
    /// The end of an arc gesture: the arc this gesture made (arcState's art) is selected,
    /// named, styled and joined onto the path it started on.
    void finishArc();
    /// The dialog's arc from lastClickPoint, projected onto the plane; false when none was made
    /// (a zero extent or radius, a locked layer).
    bool buildArcFromDialog(double startDegrees, double extentDegrees, double radius,
                            bool clockwise);

    // Tools: scale tool (tools/scale_tool.cpp)
    void scaleToolSelect();
    void scaleToolTrack();
    void scaleToolMouseDown();
    void scaleToolDrag();
    void scaleToolMouseUp();

    // Tools: rotate tool (tools/rotate_tool.cpp)
    void rotateToolSelect();
    void rotateToolDeselect();
    void rotateToolTrack();
    void rotateToolMouseDown();
    void rotateToolDrag();
    void rotateToolMouseUp();

    // Tools: shear tool (tools/shear_tool.cpp)
    void shearToolSelect();
    void shearToolDeselect();
    void shearToolTrack();
    void shearToolMouseDown();
    void shearToolDrag();
    void shearToolMouseUp();

    // Tools: auxiliary axis tool (tools/aux_axis_tool.cpp)
    void auxAxisToolSelect();
    void auxAxisToolTrack();
    void auxAxisToolMouseDown();
    void auxAxisToolDrag();
    void auxAxisToolMouseUp();

    // Tools: zone tool (tools/zone_tool.cpp)
    void zoneToolSelect();
    void zoneToolTrack();
    void zoneToolMouseDown();
    void zoneToolDrag();
    void zoneToolMouseUp();

    // Tools: annotator drawing (tools/annotations.cpp)
    void drawAnnotations();

    // Tools: the life cycle every tool shares (tools/tool_framework.cpp)
    /// Positions in tools, by tool.
    enum ToolIndex : std::size_t {
        kKynTool,
        kScaleTool,
        kRotateTool,
        kShearTool,
        kLineTool,
        kExtrudeTool,
        kZoneTool,
        kMeasureTool,
        kAuxAxisTool,
        kRectTool,
        kEllipseTool,
        kArcTool,
        kTangentTool,
    };
    /// What selecting a tool does besides applying its cursor, activating the annotator and
    /// setting the tool number.
    enum class SelectVariant {
        /// The tool cursor; the drag flags cleared.
        ToolCursor,
        /// As ToolCursor, and clicks and anchor cleared, the plane folded onto its base code.
        ResetOnBasePlane,
        /// As ResetOnBasePlane with the rotate and shear tools' plane: 10 unless 1, 4 or 7.
        ResetOnAnchorPlane,
        /// The tool cursor; the last arc and its track angle forgotten, the drag flags kept.
        ForgetLastArc,
        /// The crosshair; clicks and the drag flags cleared.
        CrosshairClearingClicks,
        /// The crosshair; the drag flags cleared.
        Crosshair,
    };
    /// What deselecting a tool ends besides the annotator.
    enum class DeselectVariant {
        /// The tool number and the drag hot keys end, the crosshair shows; annotations stay.
        KeepAnnotations,
        /// As KeepAnnotations, and every annotation invalidated.
        ClearAnnotations,
        /// As ClearAnnotations, the drag hot keys staying registered.
        KeepHotKeys,
        /// Annotations invalidated, the arrow cursor, the last arc forgotten; the tool number
        /// and the drag hot keys stay.
        ArcEnd,
    };
    /// The host number of a tool.
    [[nodiscard]] std::uint16_t toolNumber(ToolIndex tool) const;
    /// The own tool the host has selected, or nothing.
    [[nodiscard]] std::optional<ToolIndex> selectedTool() const;
    void selectTool(ToolIndex tool, SelectVariant variant);
    void deselectTool(DeselectVariant variant);
    /// The common track steps of the plane tools: tool cursor, modifier keys, the Alt plane
    /// toggle and the plane indicator.
    void trackPlaneTool(ToolIndex tool);
    /// The common mouse down: hit test (every kind) at the cursor, downPoint, dragStartPoint,
    /// currentPoint, the press flags and the drag hot keys.
    void mouseDownCommon(ToolIndex tool);
    /// The common start of a drag step: the modifier keys; then the step counts as dragged.
    void dragCommon();
    /// The common start of a mouse up: unregisters the hot keys, hit-tests for the release point
    /// and decides click or drag by snapDist screen pixels at the view's zoom.
    [[nodiscard]] kyn::ReleaseKind mouseUpCommon(ToolIndex tool,
                                                 hdi::core::ArtboardPoint& releasePoint);
    /// A click of an anchor tool: true when it is a double click (the 0.3 s rule or the tool's
    /// Alt test); lastClickTime becomes now either way.
    [[nodiscard]] bool takeDoubleClick(ToolIndex tool);
    /// The common end of a mouse up: end cursor, tracking ended, planeToggled, flags cleared.
    void mouseUpEnd(ToolIndex tool, CursorIndex endCursor);
    /// Clears the fifteen flag bytes of the drag state.
    void clearDragFlags();
    /// The hit test at a tool's cursor with snapDist as the tolerance. Over empty canvas (or
    /// art out of reach) the record is empty, with the cursor location as its point; nothing
    /// without a document.
    [[nodiscard]] std::optional<kyn::ToolHit> toolHitTest(ToolIndex tool,
                                                          std::int32_t requestCode) const;

    // Tools: drag-time hot keys and arrow-key registration (tools/hot_keys.cpp)
    void registerDragHotKeys();
    void unregisterDragHotKeys();
    void registerArrowKeys();
    void unregisterArrowKeys();
    void auxProjectionHotKey();
    void refPointsHotKey();
    void alwaysCopyHotKey();
    void rotateEllipsesHotKey();
    void strokeWeightsHotKey();
    void helpTextHotKey();
    void autoConcatHotKey();
    /// One drag hot key: toggles its option, refreshes the panel control that shows it and
    /// stores the preferences.
    void toggleDragOption(kyn::DragHotKey key);

    // Tools: Axonometric Move dialog (tools/move_dialog.cpp)
    void menuAxonometricMove();

    // Tools: the functions the move, scale, rotate and shear dialogs are bound to; the
    // transform tools give them their work (tools/transform_dialog_handlers.cpp)
    void moveDialogOk();
    void moveDialogPlaneIconClick();
    void moveDialogFaceRadio();
    void moveDialogHorizontalChanged();
    void moveDialogVerticalChanged();
    void moveDialogDistanceChanged();
    void moveDialogAngleChanged();
    void scaleDialogOk();
    void scaleDialogPlaneIconClick();
    void rotateDialogOk();
    void rotateDialogPlaneIconClick();
    void shearDialogOk();
    void shearDialogPlaneIconClick();
    void transformDialogLeftRadio();
    void transformDialogTopRadio();
    void transformDialogRightRadio();
    /// Shows the scale dialog's plane and, unless keepValues, its factors and copy flag from
    /// lastScaleH, lastScaleV and lastCopyFlag.
    void updateScaleDialogPlaneText(bool keepValues);
    /// Sets currentPlane and shows it in the scale, rotate and shear dialogs.
    void showAnchorDialogsPlane(std::int32_t plane);
    /// Shows the rotate dialog's plane and copy flag and, unless keepValues, lastRotateAngle.
    void updateRotateDialogPlaneText(bool keepValues);
    /// Shows the shear dialog's plane and, unless keepValues, lastShearAmount,
    /// lastShearAxisAngle and lastCopyFlag.
    void updateShearDialogPlaneText(bool keepValues);
    /// Shows currentPlane in the move dialog: radio, icon, third radio's title and plane text.
    void updateMoveDialogPlaneText();
    /// The exact distance and angle behind the move dialog's Distance and Angle texts as a
    /// playback wrote them; OK takes them while the texts still read so.
    struct ExactMoveEntry {
        std::string distanceText;
        std::string angleText;
        double distance = 0.0;
        double angle = 0.0;
    };
    std::optional<ExactMoveEntry> moveDialogExact;

    // Tools: rotate and shear tools (tools/rotate_tool.cpp, tools/shear_tool.cpp)
    /// Turns the selection flat on the page about its centre by the current projection's x
    /// (or z) axis angle, or back by it; no undo text, recording or Transform Again.
    void rotateSelectionByXAxisAngle(bool forward);
    void rotateSelectionByZAxisAngle(bool forward);
    /// The mouse up of the rotate and shear tools: a drag records kind and runs the final drag
    /// step; a click moves the anchor and runs track, a double click opens the dialog after
    /// refresh(false).
    void turnToolMouseUp(ToolIndex tool, kyn::ActionKind kind, void (Plugin::*drag)(),
                         void (Plugin::*track)(), std::size_t dialog,
                         void (Plugin::*refresh)(bool));

    // Solids: extrusion menu (solids/extrude_menu.cpp)
    void menuExtrudePath();
    /// Extrudes the selection with the stored extrude settings in the tools' projection (the
    /// auxiliary one while useAuxForTools is on); reference is the pivot of the projection made
    /// first when extrudeProjectFirst is set (the unset point for the selection's centre).
    void extrudeSelection(hdi::core::ArtboardPoint reference);

    // Solids: Extrude panel (solids/extrude_panel.cpp)
    void extrudeDistanceFieldChanged();
    void extrudeDistanceFieldEdited();
    void extrudeAngleFieldChanged();
    void extrudeDirection1Click();
    void extrudeDirection2Click();
    void extrudeDirection3Click();
    void extrudeDirection4Click();
    void extrudeDirection5Click();
    void extrudeDirection6Click();
    /// Direction and face of compass icon 1 to 6 into the angle field and the settings.
    void setExtrudeDirection(int icon);
    void updateExtrudeDirectionIcons();
    void refreshExtrudePanel();
    void extrudeProjectOrthoCheckbox();
    void extrudeForeshortenCheckbox();
    void extrudePanelExtrudeClick();
    void extrudePanelMoveClick();
    /// The panel's angle and distance for "Extrude" and "Move": false, after the message of
    /// the unreadable field, or silently for a zero distance.
    bool readAngleAndDistance(std::string_view badAngle, std::string_view badDistance,
                              double& degrees, double& distance);

    // Solids: primitives (solids/primitive.cpp)
    void menuPrimitive();
    /// Shows primitiveSize in the Create Primitive Object dialog's size field, in the scale
    /// units, and gives the field the keyboard focus.
    void preparePrimitiveSizeField();
    void primitiveDialogOk();
    void primitiveDialogCancel();
    /// Builds a cube of primitiveSize on the Left plane, centred in the window.
    void createBoxPrimitive();
    /// Builds a cylinder of primitiveSize on the plane primitiveType names.
    void createCylinderPrimitive();
    void primitiveCubeRadio();
    void primitiveCylinderRightRadio();
    void primitiveCylinderTopRadio();
    void primitiveCylinderLeftRadio();
    void primitiveCubeIconClick();
    void primitiveCylinderRightIconClick();
    void primitiveCylinderTopIconClick();
    void primitiveCylinderLeftIconClick();

    // Solids: transformation-object record (solids/transformation_object_members.cpp)
    /// The record of a transformation object, or the default record; its art is the given art.
    [[nodiscard]] kyn::TransformationObject readTransformationObject(const hdi::core::Art& art);
    /// Stores the record into the object's dictionary and marks the object changed.
    bool writeTransformationObject(kyn::TransformationObject record, hdi::core::ArtHandle art);
    void setObjectAnchorOffset(hdi::core::ArtboardPoint offset);
    /// Writes the selected object's move offset; marks the object changed only when the stored
    /// offset changes and markChanged is set.
    void setObjectMoveOffset(hdi::core::ArtboardPoint offset, bool markChanged = true);
    /// The single selected transformation object, or none; becomes editedObject.art.
    hdi::core::ArtHandle countSelectedTransformationObjects();
    /// Enables or disables the Transformations panel's object controls.
    void enableObjectControls(bool enabled);

    // Solids: transformation-object events (solids/transformation_object_events.cpp)
    void beforeIsolationModeChanged();
    void isolationModeChanged();
    void pluginGroupUpdate();
    void pluginGroupNotifyEdits();

    // Solids: making, editing, expanding and releasing transformation objects
    // (solids/transformation_object_commands.cpp)
    void createTransformationObjectClick();
    /// Wraps the selected art (copies of it with copy) into a new object; false when nothing
    /// was made.
    bool createTransformationObject(bool copy);
    void editOriginalClick();
    void expandTransformationObjectClick();
    void releaseTransformationObjectClick();
    /// Turns the art-selection notifier and the annotator on again after Edit Original.
    void resumeAfterObjectEditing();
    /// Ends an Edit Original whose document went away or was switched.
    void endObjectEditing();
    /// Makes the single selected transformation object the edited one, with its record.
    void loadSelectedTransformationObject();

    // Solids: the Transformations panel's operation editor (solids/operation_editor_members.cpp)
    void operationListSelectionChanged();
    void operationAmountFieldEdited();
    void commitOperationAmount();
    void addUpdateOperationClick();
    void deleteOperationClick();
    void moveOperationUpClick();
    void moveOperationDownClick();
    void rotateModeIconClick();
    void moveModeIconClick();
    void xAxisIconClick();
    void yAxisIconClick();
    void zAxisIconClick();
    void orientationFrontRadio();
    void orientationLeftRadio();
    void orientationRightRadio();
    void orientationTopRadio();
    void orientationKynLeftRadio();
    void orientationKynRightRadio();
    void orientationKynTopLeftRadio();
    void orientationKynTopRightRadio();
    void orientationKynBottomLeftRadio();
    void orientationKynBottomRightRadio();
    /// Builds an operation from the editor's mode, axis and amount field and stores it in the
    /// selected row, or after the last operation with append (or with no row selected).
    void addOrUpdateOperation(bool append);
    /// Rebuilds the panel's list, fields and radios from editedObject.
    void refreshOperationList();
    /// Empties the panel and sets the editor back to rotate about X, orientation Front.
    void resetTransformationsPanel();
    /// Sets the Add/Update caption, the mode and axis icons and the axis markers.
    void updateOperationEditor();
    /// Enables the Kyn top radios for a tilt above 0, the bottom ones for a tilt below 0,
    /// only while the editing widgets are enabled.
    void updateOrientationButtons();
    /// Writes the amount field's entry in the mode's form: an angle, a length, or "0" when it
    /// cannot be read.
    void formatOperationAmount();
    /// Sets the editor's axis (1 X, 2 Y, 3 Z) and rewrites the selected row with it.
    void chooseOperationAxis(std::int32_t axis);
    /// The orientation radios in code order, 1 to 10.
    std::array<hdi::core::RadioButton*, 10> orientationRadios();
    /// Checks the radio of an orientation code; Front for a code outside 1 to 10.
    void checkOrientationRadio(std::int64_t orientation);
    /// Stores an orientation code (1 to 10) in the selected object.
    void chooseOrientation(std::int64_t orientation);

    // Solids: the Transformations panel's extrusion field and rotation dial
    // (solids/rotation_dial.cpp)
    void extrusionFieldEdited();
    void commitExtrusionDistance();
    void rotationDialDraw();
    void rotationDialMouseDown();
    void rotationDialMouseDrag();
    void rotationDialMouseUp();
    void rotationDialRefresh();
    void rotationDialCancelDrag();

    // Panels: post-start-up construction (panels/post_startup.cpp)
    void postStartup();
    /// Closes the first-run setup window if it is still open, opening the getting-started page,
    /// and shows the Projection panel: the window's close button and its 180-second one-shot.
    void setupDialogClose();
    /// The setup window's offer: the Projection panel takes its compact layout.
    void useSimpleProjectionPanelClick();
    /// Bound to events that need no work.
    void doNothing();

    // Panels: windows built empty, in their place in the construction order, until their
    // layouts exist (panels/window_builders.cpp)
    void buildTransformationsPanel();
    void buildLightingAndInformationPanels();
    void buildFlyouts();
    void buildSetupDialog();

    // Panels: the name prompt, Measurement History, common point, projection zone, CADtools and
    // Create Primitive Object dialogs (panels/utility_dialogs.cpp)
    void buildNamePrompt();
    void buildUtilityDialogs();
    void buildCadtoolsAndPrimitiveDialogs();
    /// Cancel of the name prompt: the field is emptied, so that the caller sees no name.
    void namePromptCancel();
    /// OK of Measurement History: the possibly edited text becomes measureHistory.
    void measureHistoryOk();
    void measureHistoryCancel();

    // Panels: Projection panel layout (panels/projection_panel_layout.cpp)
    void buildProjectionPanel();

    // Panels: Draw Settings and Extrude panel layouts (panels/draw_extrude_layouts.cpp)
    void buildDrawSettingsPanel();
    void buildExtrudePanel();

    // Panels: Draw Settings panel behaviour and its flyout (panels/draw_settings_panel.cpp)
    /// Refreshes the whole Draw Settings panel from the settings.
    void updateDrawSettingsLabel();
    void fillNoneRadio();
    void fillWhiteRadio();
    void fillObjectColorRadio();
    void fillShadedColorRadio();
    void extrudeHiddenFacesCheckbox();
    void extrudeSeparateSegmentsCheckbox();
    void applyStrokeWidthsCheckbox();
    void variedWidthsCheckbox();
    void autoConcatCheckbox();
    void outlineWidthFieldChanged();
    void detailWidthFieldChanged();
    void drawSettingsFlyoutChosen();
    void drawSettingsFlyoutBeforeShow();
    // Panels: Transformations panel layout (panels/transformations_panel_layout.cpp); its
    // caption's click (panels/arrow_keys.cpp) and presets (panels/tag_presets.cpp)
    void extrusionLabelClick();
    void transformationPresetChosen();
    void saveTransformationPresetClick();
    void deleteTransformationPresetClick();

    // Panels: Auxiliary Projection panel layout (panels/aux_projection_panel_layout.cpp) and
    // its handlers (panels/aux_projection_panel.cpp)
    void buildAuxProjectionPanel();
    void auxPreviewDraw();
    void auxEvaluateClick();
    void auxProjectClick();
    void auxFlattenClick();
    void auxDistanceFieldChanged();
    void auxDistanceFieldEdited();
    void auxExtrudeClick();
    void auxForeshortenCheckbox();
    void auxMoveClick();
    void useAuxProjectionCheckbox();
    void auxSummaryLabelDoubleClick();
    void auxPresetChosen();
    void saveAuxPresetClick();
    void deleteAuxPresetClick();

    // Panels: the tools' numeric dialogs (panels/tool_dialog_layouts.cpp)
    /// Builds the rectangle, ellipse, arc, move, scale, rotate and shear dialogs, in that
    /// order, into dialogs and their widgets into toolDialogWidgets.
    void buildNumericDialogs();

    // Panels: panel refresh and the Projection panel's layouts (panels/panel_refresh.cpp)
    /// Enables the panels' groups while a document is open and brings each panel up to date;
    /// does nothing before construction has ended or while it runs already.
    void refreshPanels();
    void setProjectionPanelLayout(bool compact);

    // Panels: menu update and panel menus (panels/panel_menus.cpp)
    void updateMenus();
    void menuShowAllPanels();
    void menuToggleProjectionPanel();
    void menuToggleDrawSettingsPanel();
    void menuToggleExtrudePanel();
    void menuToggleTransformationsPanel();
    void menuToggleAuxProjectionPanel();
    void menuToggleLightingPanel();
    void menuToggleInformationPanel();
    void menuDocumentation();

    // Panels: document notifiers (panels/document_notifiers.cpp)
    void documentClosed();
    void documentChanged();
    void documentAboutToClose();
    void rulerUnitChanged();
    void artSelectionChanged();
    void toolSuspendedBySpacebar();
    void toolResumedBySpacebar();

    // Panels: Projection panel behaviour (panels/projection_panel.cpp)
    /// Makes the projection of tilt and turn (degrees, spin 0) the current one, refreshes the
    /// Projection panel and writes the document's settings.
    void setProjectionFromTiltTurn(double tilt, double turn);
    /// The same for the on-page X and Z axis angles (degrees, positive from above).
    void setProjectionFromAxisAngles(double xAxis, double zAxis);
    /// Refreshes the Projection panel from currentProjection and the option flags.
    void updateProjectionButtonTooltips();
    void turnFieldChanged();
    void tiltFieldChanged();
    void leftAxisFieldChanged();
    void rightAxisFieldChanged();
    /// Applies the left (X) or right (Z) axis field; false when its text is no valid entry.
    bool applyXAxisEntry();
    bool applyZAxisEntry();
    void projectTopLeftButtonClick();
    void projectTopRightButtonClick();
    void projectLeftButtonClick();
    void projectRightButtonClick();
    void alwaysCopyToggleClick();
    void refPointsToggleClick();
    void rotateEllipsesToggleClick();
    void drawSettingsToggleClick();

    // Panels: Projection panel presets (panels/projection_presets.cpp)
    void projectionPresetChosen();
    void saveProjectionPresetClick();
    void deleteProjectionPresetClick();
    /// Stores the popup's presets in the preferences file.
    void saveProjectionPresets();
    /// Makes the preset of the current projection current, or shows the blank placeholder;
    /// true when one matches.
    bool findProjectionPreset();
    /// Shows the name prompt with prompt and the name proposed; the caller reads
    /// nameDialogField afterwards (empty: no name given).
    void promptForName(std::string_view prompt, std::string_view initialName);

    // Panels: the Auxiliary Projection summary and flyout (panels/aux_projection_panel.cpp)
    /// Writes the summary, redraws the preview, shows the matching auxiliary preset and the
    /// scale description.
    void refreshAuxProjectionSummary();
    void auxFlyoutChosen();

    // Panels: Transformations and Auxiliary Projection presets (panels/tag_presets.cpp)
    /// Fills both preset popups from the document's stored lists.
    void loadDocumentPresets();

    // Panels: tilt and turn dials and the preview (panels/projection_dials.cpp)
    void projectionPreviewDraw();
    void tiltDialDraw();
    void turnDialDraw();
    void tiltDialMouseDown();
    void turnDialMouseDown();
    void tiltDialMouseDrag();
    void turnDialMouseDrag();
    void tiltDialMouseUp();
    void turnDialMouseUp();
    void tiltDialRefresh();
    void turnDialRefresh();
    void tiltDialCancelDrag();
    void turnDialCancelDrag();

    // Panels: option icons of the Projection and Auxiliary Projection panels
    // (panels/panel_icons.cpp)
    void setAlwaysCopyIcon(bool on);
    void setRefPointsIcon(bool on);
    void setRotateEllipsesIcon(bool on);
    void setDrawSettingsIcon(bool on);
    void setAuxForToolsCheckBox(bool on);

    // Panels: Lighting panel (panels/lighting_panel_layout.cpp, panels/lighting_panel.cpp)
    void buildLightingPanel();
    void lightSliderChanged();
    void lightFieldChanged();
    void syncLightSliders();
    void refreshLightingPanel();
    void rebuildGradientFromFillClick();
    void saveGradientSwatchClick();
    void lightingFlyoutChosen();
    void lightingFlyoutBeforeShow();
    void showLightingHelp();

    // Panels: Information panel and measurement texts (panels/information_panel_layout.cpp,
    // panels/information_panel.cpp)
    void buildInformationPanel();
    void infoShowAutoRadio();
    void infoShowAllRadio();
    void infoShowLeftRadio();
    void infoShowRightRadio();
    void infoShowTopRadio();
    void infoShowAuxRadio();
    void infoShowOrthoRadio();
    /// Sets infoPanelMode from a radio click and shows the read-out that belongs to it.
    void infoModeRadioClicked(kyn::InfoPanelMode mode);
    /// The Top captions, the read-out of the checked radio and the scale note; with reformat
    /// the distances are written again in the document's ruler unit first.
    void updateMeasurementText(bool reformat);
    /// The ten read-out texts, by plane.
    [[nodiscard]] kyn::MeasureTexts measurementTexts() const;
    void setMeasurementTexts(const kyn::MeasureTexts& texts);
    void informationFlyoutChosen();

    // Panels: arrow keys and the captions that fill their field (panels/arrow_keys.cpp)
    void upArrowKey();
    void downArrowKey();
    void leftArrowKey();
    void rightArrowKey();
    void leftAxisLabelClick();
    void rightAxisLabelClick();
    void extrudeDistanceLabelClick();
    void extrudeAngleLabelClick();
    /// True when this caption click follows the last one on any caption within 0.3 s; the
    /// click's time becomes the last one either way.
    bool takeCaptionDoubleClick();
    /// A caption click: a single one selects target's text; a double one puts the measured
    /// text into target, as it is or, with foldAngle, as the acute angle its direction makes
    /// with the horizontal (left alone outside 0..90). The field is not committed.
    void fillFromCaption(hdi::core::TextField& target, std::string_view measured, bool foldAngle);

    // Panels: flyout menus and the Projection and Transformations flyouts' commands
    // (panels/panel_flyouts.cpp)
    void projectionFlyoutChosen();
    void transformationsFlyoutChosen();
    /// Offers the Transformations flyout's entries while one transformation object is selected.
    void enableTransformationsFlyout();

    // Shell members ----------------------------------------------------------------------

    hdi::core::Plugin* kitPlugin = nullptr;
    /// The About component and the preferences object; qv::gAbout and qv::gPrefs point at them.
    std::unique_ptr<qv::About> about;
    std::unique_ptr<qv::qvPrefs> prefs;
    std::array<hdi::core::Cursor, kCursorCount> cursors;
    std::vector<hdi::core::MenuItem> menuItems;
    /// "Kynetra" (Document Utilities), "Kynetra" (Tool Palettes), "Axonometric",
    /// "Go to Axonometric View".
    std::array<hdi::core::MenuGroup, 4> menuGroups;
    /// Art Selection Changed, Before Isolation Mode Changed, Isolation Mode Changed, Document
    /// Closed, Document Changed, Document About To Close, Document Ruler Unit Changed, Tool
    /// Suspended by Spacebar, Tool Resumed by Spacebar.
    std::array<hdi::core::Notifier, 9> notifiers;
    hdi::core::FloatingDialog cadToolsDialog;

    // Projection members ------------------------------------------------------------------

    /// View under the cursor: 0 none, 1 to 6 the orthographic views, 7 the axonometric view.
    std::int32_t hitView = 0;
    /// The working zone rectangle: left by the Zone tool, or the grown selection bounds.
    hdi::core::ArtboardRect zoneRect;
    /// The selected transformation object's projection after its last regeneration.
    kyn::ProjectionRecord workProjection;
    /// The selected transformation object's axis markers in view coordinates.
    kyn::ObjectMarkers objectMarkers;
    /// Face code of the last project, scale, rotate, shear or move.
    kyn::FaceCode lastFaceCode = kyn::FaceCode::Axonometric;
    bool lastCopyFlag = false;
    double lastMoveDistance = 0.0;
    double lastScaleH = 0.0;
    double lastScaleV = 0.0;
    double lastRotateAngle = 0.0;
    /// Amount and axis angle of the last shear, degrees.
    double lastShearAmount = 0.0;
    double lastShearAxisAngle = 0.0;
    hdi::core::Angle lastDirectionAngle;
    /// The last move, turn, shear and scale as each was made. The members above are shared:
    /// projections, face buttons, panels and the other operations write them too, so Transform
    /// Again repeats each operation from these, as it was made and recorded. The turn and scale
    /// keep where they took their projection from, not the projection itself: art drawn since
    /// a projection changed lies in the new one, so a repeat looks the projection up again as
    /// the operation did (the shear always works in the tools' projection, and a move keeps
    /// its page vector, which needs none).
    struct MoveSettings {
        hdi::core::ArtboardPoint start;
        hdi::core::ArtboardPoint end;
        bool copy = false;
    };
    struct RotationSettings {
        kyn::FaceCode face = kyn::FaceCode::Axonometric;
        double angle = 0.0;
        bool copy = false;
        kyn::ProjectionSource source = kyn::ProjectionSource::Current;
    };
    struct ShearSettings {
        kyn::FaceCode face = kyn::FaceCode::Axonometric;
        double amount = 0.0;
        double axis = 0.0;
        bool copy = false;
    };
    struct ScaleSettings {
        kyn::FaceCode face = kyn::FaceCode::Axonometric;
        double horizontal = 1.0;
        double vertical = 1.0;
        bool copy = false;
        kyn::ProjectionSource source = kyn::ProjectionSource::Current;
    };
    std::optional<MoveSettings> lastMove;
    std::optional<RotationSettings> lastRotation;
    std::optional<ShearSettings> lastShear;
    std::optional<ScaleSettings> lastScale;

    // Tools members -----------------------------------------------------------------------

    /// Kyn Tool, Scale, Rotate, Shear, Line, Extrude, Zone, Measure, Auxiliary Axis, Rectangle,
    /// Ellipse, Arc, Tangent Line.
    std::array<hdi::core::Tool, 13> tools;
    /// Host number of the selected own tool, 0 when none of them is selected.
    std::uint16_t currentToolNumber = 0;
    /// Host numbers in the order Kyn Tool, Line, Scale, Rotate, Shear, Extrude, Zone, Measure,
    /// Auxiliary Axis, Rectangle, Ellipse, Arc, Tangent Line.
    std::array<std::uint16_t, 13> toolNumbers{};
    hdi::core::Annotator annotator;
    std::int32_t currentPlane = 0;
    bool planeToggled = false;
    std::string helpText;
    std::string annotationText;
    std::int32_t planeIndicatorImage = 0;
    std::string optionLetters;
    /// View points of the tools' feedback lines, drawn and emptied by the annotator.
    std::vector<hdi::core::Point> overlayPoints;
    /// The tangent line tool's circles and squares, drawn and emptied by the annotator.
    std::vector<kyn::TangentMarker> tangentMarkers;
    double arcRadius = 0.0;
    /// The view point of the arc's centre, marked by the annotator's next draw.
    std::optional<hdi::core::Point> arcCenterMarker;
    /// The last committed arc, or the path it was joined into.
    hdi::core::UID lastArcUID;
    double arcExtentAngle = 0.0;
    double arcStartAngle = 0.0;
    /// Width, height and depth of the last rectangle and ellipse.
    std::array<double, 3> lastRectSize{};
    std::array<double, 3> lastEllipseSize{};
    hdi::core::ArtboardPoint lastShapeCenter;
    /// No click yet: so long ago that the session's first click is never a double click.
    hdi::core::Time lastClickTime{-std::numeric_limits<double>::infinity()};
    kyn::ProjectionRecord auxToolProjection;
    /// The Auxiliary Axis Tool's press hit projected art: its gesture may set the projection.
    bool auxToolPressed = false;
    /// 0 ortho, 1 left, 2 top, 3 right, 4 auxiliary depth.
    std::int32_t measureFace = 0;
    MeasureHistory measureHistory;
    hdi::core::UID lastArtUID;
    double toolStrokeWeight = 0.0;
    /// Path style of art made by the tools.
    hdi::core::PathStyle toolStrokeStyle;
    /// Key-down registrations held now, 0 where none is: Up, Down, Right, Left.
    std::array<std::uint32_t, 4> arrowKeyIds{};
    /// The same for the drag hot keys A, R, C, E, W, H, J.
    std::array<std::uint32_t, 7> hotKeyIds{};
    /// A drag hot key changed a setting during the gesture. The host takes the document back
    /// to its state at the press before the mouse up, so the document dictionary is written
    /// again when the keys are given up there.
    bool dragSettingsChanged = false;

    // Solids members ----------------------------------------------------------------------

    /// The selected transformation object's record; its art is the single selected object,
    /// none otherwise.
    kyn::TransformationObject editedObject;
    kyn::TransformationObject editedObjectCopy;
    /// The anchor, then the anchor moved by the running sum after each move, of the selected
    /// object's last regeneration.
    std::vector<hdi::core::ArtboardPoint> xformMarkerPoints;
    /// Whether the Transformations panel's object controls are enabled.
    bool objectControlsEnabled = false;
    double lastExtrudeDistance = 0.0;
    bool lastForeshorten = false;
    bool extrudeProjectFirst = false;
    /// What an extrusion was made with: face code, distance, direction and foreshortening.
    struct ExtrusionSettings {
        kyn::FaceCode faceCode = kyn::FaceCode::Axonometric;
        double distance = 0.0;
        hdi::core::Angle direction;
        bool foreshorten = false;
    };
    /// The last extrusion made, kept apart from the last-operation members that projections
    /// and moves write too, so that Transform Again repeats the extrusion as it was made.
    std::optional<ExtrusionSettings> lastExtrusion;
    std::int32_t primitiveType = 0;
    double primitiveSize = 0.0;
    /// Set while Edit Original has an object's contents open in isolation mode.
    bool isolationFlag = false;

    // Panels members ----------------------------------------------------------------------

    /// Positions in panels.
    enum PanelIndex : std::size_t {
        kProjPanel,
        kDrawPanel,
        kExtrudePanel,
        kXformPanel,
        kAuxPanel,
        kInfoPanel,
        kLightPanel,
    };
    /// Projection, Draw Settings, Extrude, Transformations, Auxiliary Projection, Information,
    /// Lighting.
    std::array<hdi::core::Panel, 7> panels;
    /// Positions in dialogs.
    enum DialogIndex : std::size_t {
        kDialogRect,
        kDialogEllipse,
        kDialogArc,
        kDialogMove,
        kDialogScale,
        kDialogRotate,
        kDialogShear,
        kDialogCommonPoint,
        kDialogZone,
        kDialogName,
        kDialogHistory,
        kDialogPrimitive,
    };
    std::array<hdi::core::ModalDialog, 12> dialogs;
    /// The widgets of the seven tool dialogs, by DialogIndex (kDialogRect to kDialogShear).
    std::array<kyn::ToolDialogWidgets, 7> toolDialogWidgets;
    hdi::core::Label nameDialogPrompt;
    hdi::core::TextField nameDialogField;
    hdi::core::TextView historyTextView;
    /// The CADtools window's progress text.
    hdi::core::Label cadtoolsProgressLabel;
    /// Cube, cylinder on the Right, Top (Right) and Left planes: primitiveType 1 to 4.
    std::array<hdi::core::RadioButton, 4> primitiveTypeRadios;
    hdi::core::RadioButtonGroup primitiveTypeRadioGroup;
    hdi::core::TextField primitiveSizeField;
    hdi::core::FloatingDialog setupDialog;
    /// Positions in flyouts.
    enum FlyoutIndex : std::size_t {
        kProjFlyout,
        kXformFlyout,
        kAuxFlyout,
        kInfoFlyout,
        kLightFlyout,
        kDrawFlyout,
    };
    std::array<hdi::core::Flyout, 6> flyouts;
    /// True once post-start-up construction has ended; refreshPanels waits for it.
    bool panelsBuilt = false;
    /// True while refreshPanels runs, so that a state callback it causes returns at once.
    bool refreshingPanels = false;
    /// The setup window's 180-second one-shot, 0 when none is pending.
    std::uint64_t setupCloseCallbackId = 0;
    hdi::core::Time lastCaptionClickTime;

    /// The Projection panel's regular size (240 x 210 after construction) and the compact
    /// group's top-left corner in the regular and compact layouts.
    hdi::core::Size projRegularSize{240.0, 220.0};
    hdi::core::Point projRegularOrigin{6.0, 85.0};
    hdi::core::Point projCompactOrigin{6.0, 6.0};
    hdi::core::WidgetGroup projRegularGroup;
    hdi::core::WidgetGroup projCompactGroup;
    hdi::core::WidgetGroup xformEditGroup;
    hdi::core::WidgetGroup extrudeGroup;
    hdi::core::WidgetGroup infoGridGroup;
    hdi::core::WidgetGroup infoTextGroup;
    hdi::core::WidgetGroup lightGroup;
    hdi::core::WidgetGroup drawGroup;
    hdi::core::CustomWidget projPreview;
    hdi::core::CustomWidget projTiltDial;
    hdi::core::CustomWidget projTurnDial;
    hdi::core::Button projTopLeftButton;
    hdi::core::Button projTopRightButton;
    hdi::core::Button projLeftButton;
    hdi::core::Button projRightButton;
    hdi::core::TextField projTurnField;
    hdi::core::TextField projTiltField;
    hdi::core::TextField projLeftAxisField;
    hdi::core::TextField projRightAxisField;
    hdi::core::Label projCompactReadout;
    hdi::core::Label projRefPointsToggle;
    hdi::core::Label projAlwaysCopyToggle;
    hdi::core::Label projRotateEllipsesToggle;
    hdi::core::Label projDrawSettingsToggle;
    hdi::core::PopupMenu projPresetPopup;
    /// The first line of the auxiliary summary, set by Evaluate.
    std::string auxStatusText;
    /// The transformation tag of the last Evaluate that found a rotation, else empty.
    std::string auxEvaluatedTag;
    bool projTiltDialDragging = false;
    bool projTurnDialDragging = false;
    /// Tilt and turn (degrees) at the mouse down on the dials.
    double projTiltDragStart = 0.0;
    double projTurnDragStart = 0.0;

    /// One light value's row: caption, slider (0 to 1) and field. Rows in the order tilt,
    /// turn, intensity, ambient, backlight.
    struct LightRow {
        hdi::core::Label label;
        hdi::core::Slider slider;
        hdi::core::TextField field;
    };
    std::array<LightRow, 5> lightRows;
    /// The five ramp stops, highlight to backlit; well 1 holds the base colour.
    std::array<hdi::core::ColorWell, 5> lightGradientWells;
    /// The colours the wells were given, so that a well the user left alone gives back its
    /// colour exactly rather than its screen RGB.
    std::array<hdi::core::ArtColor, 5> lightWellColors;
    hdi::core::Button lightRebuildButton;
    hdi::core::Button lightSaveSwatchButton;
    hdi::core::Label lightSourceLabel;

    /// The Information radios, by kyn::InfoPanelMode.
    std::array<hdi::core::RadioButton, kyn::kInfoPanelModeCount> infoModeRadios;
    hdi::core::RadioButtonGroup infoModeRadioGroup;
    /// The read-out fields, by kyn::MeasurePlane.
    std::array<hdi::core::TextField, 5> infoDistanceFields;
    std::array<hdi::core::TextField, 5> infoAngleFields;
    hdi::core::Label infoTopLabel;
    hdi::core::Label infoNoteLabel;
    hdi::core::Label infoTextLabel;
    /// Every Information widget: enabled while a document is open, and kept apart from the
    /// Projection panel's regular group so that its compact layout leaves this panel alone.
    hdi::core::WidgetGroup infoDocumentGroup;
    hdi::core::Label drawSourceLabel;
    hdi::core::RadioButtonGroup drawFillRadioGroup;
    hdi::core::RadioButton drawFillNoneRadio;
    hdi::core::RadioButton drawFillWhiteRadio;
    hdi::core::RadioButton drawFillObjectColorRadio;
    hdi::core::RadioButton drawFillShadedRadio;
    hdi::core::Checkbox drawHiddenFacesBox;
    hdi::core::Checkbox drawSeparateSegmentsBox;
    hdi::core::Checkbox drawApplyWidthsBox;
    hdi::core::TextField drawOutlineWidthField;
    hdi::core::TextField drawDetailWidthField;
    hdi::core::Checkbox drawVariedWidthsBox;
    hdi::core::Checkbox drawConcatenateBox;
    hdi::core::TextField extrudeDistanceField;
    hdi::core::Checkbox extrudeForeshortenBox;
    hdi::core::Label extrudeScaleLabel;
    std::array<hdi::core::Label, 6> extrudeCompassIcons;
    hdi::core::TextField extrudeAngleField;
    hdi::core::Checkbox extrudeProjectOrthoBox;
    hdi::core::Button extrudeMoveButton;
    hdi::core::Button extrudeExtrudeButton;
    /// The Transformations panel's widgets. All but the Create button and the four Kyn top and
    /// bottom radios are in xformEditGroup.
    hdi::core::Button xformCreateButton;
    hdi::core::Button xformEditOriginalButton;
    hdi::core::Button xformExpandButton;
    hdi::core::Button xformReleaseButton;
    hdi::core::ListView xformOpList;
    hdi::core::Label xformRotateIcon;
    hdi::core::Label xformMoveIcon;
    hdi::core::Label xformXIcon;
    hdi::core::Label xformYIcon;
    hdi::core::Label xformZIcon;
    hdi::core::TextField xformAmountField;
    hdi::core::CustomWidget xformRotationDial;
    hdi::core::Button xformAddUpdateButton;
    hdi::core::Label xformScaleLabel;
    hdi::core::TextField xformExtrusionField;
    hdi::core::RadioButton xformOrientFrontRadio;
    hdi::core::RadioButton xformOrientLeftRadio;
    hdi::core::RadioButton xformOrientRightRadio;
    hdi::core::RadioButton xformOrientTopRadio;
    hdi::core::RadioButton xformOrientKynTopLeftRadio;
    hdi::core::RadioButton xformOrientKynTopRightRadio;
    hdi::core::RadioButton xformOrientKynLeftRadio;
    hdi::core::RadioButton xformOrientKynRightRadio;
    hdi::core::RadioButton xformOrientKynBottomLeftRadio;
    hdi::core::RadioButton xformOrientKynBottomRightRadio;
    hdi::core::PopupMenu xformPresetPopup;
    /// True while the rotation dial is dragged.
    bool xformDialDragging = false;
    /// The amount field's value when the dial drag began.
    double xformDialStart = 0.0;
    /// The Information panel's measured distance and angle read-outs, which the amount field's
    /// shortcut keys copy.
    hdi::core::TextField infoOrthoDistanceField;
    hdi::core::TextField infoOrthoAngleField;

    /// The Auxiliary Projection panel's widgets, all in auxGroup.
    hdi::core::WidgetGroup auxGroup;
    hdi::core::CustomWidget auxPreview;
    hdi::core::Button auxEvaluateButton;
    hdi::core::Button auxProjectButton;
    hdi::core::Button auxFlattenButton;
    hdi::core::Label auxScaleLabel;
    hdi::core::TextField auxDistanceField;
    hdi::core::Button auxExtrudeButton;
    hdi::core::Checkbox auxForeshortenBox;
    hdi::core::Button auxMoveButton;
    hdi::core::Checkbox auxUseForToolsCheckbox;
    hdi::core::Label auxSummaryLabel;
    hdi::core::PopupMenu auxPresetPopup;
};

/// The raw host message by which a script sets the projection from tilt and turn.

/// The one plug-in object; null before the creation hook and after the unload hook.
extern Plugin* gPlugin;

} // namespace kyn
