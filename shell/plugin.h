#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "projection/projection_record.h"
#include "solids/transformation_object.h"

#include "kit/angle.h"
#include "kit/annotator.h"
#include "kit/art_handle.h"
#include "kit/artboard_point.h"
#include "kit/cursor.h"
#include "kit/menu.h"
#include "kit/notifier.h"
#include "kit/plugin.h"
#include "kit/time.h"
#include "kit/tool.h"
#include "kit/uid.h"
#include "kit/window.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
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
    // Shell: life cycle (shell/plugin.cpp)
    explicit Plugin(hdi::core::Plugin* kit);
    ~Plugin();
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;
    void preShutdown();
    void shutdown();

    // Shell: start-up registration (shell/startup.cpp)
    void startup();

    // Panels: post-start-up construction (panels/post_startup.cpp)
    void postStartup();

    // Shell members ----------------------------------------------------------------------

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
    kyn::ProjectionRecord workProjection;
    /// Face code of the last project, scale, rotate, shear or move.
    std::int32_t lastFaceCode = 0;
    bool lastCopyFlag = false;
    double lastMoveDistance = 0.0;
    double lastScaleH = 0.0;
    double lastScaleV = 0.0;
    double lastRotateAngle = 0.0;
    hdi::core::Angle lastDirectionAngle;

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
    double arcRadius = 0.0;
    double arcExtentAngle = 0.0;
    double arcStartAngle = 0.0;
    /// Width, height and depth of the last rectangle and ellipse.
    std::array<double, 3> lastRectSize{};
    std::array<double, 3> lastEllipseSize{};
    hdi::core::ArtboardPoint lastShapeCenter;
    hdi::core::Time lastClickTime;
    kyn::ProjectionRecord auxToolProjection;
    /// 0 ortho, 1 left, 2 top, 3 right, 4 auxiliary depth.
    std::int32_t measureFace = 0;
    std::string measureHistory;
    hdi::core::UID lastArtUID;
    double toolStrokeWeight = 0.0;
    std::array<std::uint32_t, 4> arrowKeyIds{};
    std::array<std::uint32_t, 7> hotKeyIds{};

    // Solids members ----------------------------------------------------------------------

    kyn::TransformationObject editedObject;
    kyn::TransformationObject editedObjectCopy;
    hdi::core::ArtHandle selectedObjectArt = hdi::core::kNoArt;
    double lastExtrudeDistance = 0.0;
    bool lastForeshorten = false;
    bool extrudeProjectFirst = false;
    std::int32_t primitiveType = 0;
    double primitiveSize = 0.0;
    bool isolationFlag = false;

    // Panels members ----------------------------------------------------------------------

    /// Projection, Draw Settings, Extrude, Transformations, Auxiliary Projection, Information,
    /// Lighting.
    std::array<hdi::core::Panel, 7> panels;
    std::array<hdi::core::ModalDialog, 12> dialogs;
    hdi::core::FloatingDialog setupDialog;
};

/// The one plug-in object; null before the creation hook and after the unload hook.
extern Plugin* gPlugin;

} // namespace kyn
