#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "projection/projection_record.h"
#include "projection/view_zone.h"

#include "kit/angle.h"
#include "kit/art_handle.h"
#include "kit/artboard_point.h"
#include "kit/color.h"
#include "kit/hit_data.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kyn {

/// The projection an operation works in, by the way it chooses it: the tools' one (the
/// auxiliary projection while useAuxForTools is on) or the current one.
enum class ProjectionSource { Tools, Current };

/// The tools' drag state: the points and hit records of the running gesture, 15 flag bytes
/// (six of them named; the others are cleared with them), the angles of the running drag and
/// the art a tool created last.
struct ToolDragState {
    hdi::core::ArtboardPoint dragStartPoint;
    hdi::core::ArtboardPoint dragEndPoint;
    hdi::core::ArtboardPoint downPoint;
    hdi::core::ArtboardPoint lastClickPoint;
    hdi::core::ArtboardPoint currentPoint;
    hdi::core::HitData downHit;
    hdi::core::HitData endHit;

    bool mouseDown = false;
    bool dragFlag2 = false;
    bool dragged = false;
    bool dragFlag4 = false;
    bool dragFlag5 = false;
    bool dragFlag6 = false;
    bool dragFlag7 = false;
    bool ctrlAtTrack = false;
    bool altKey = false;
    bool ctrlKey = false;
    bool shiftKey = false;
    bool dragFlag12 = false;
    bool dragFlag13 = false;
    bool dragFlag14 = false;
    bool dragFlag15 = false;

    std::array<hdi::core::Angle, 6> trackAngles{};
    hdi::core::ArtHandle lastArtHandle = hdi::core::kNoArt;
};

/// The arc tool's working geometry: directions at both ends, the end points, the centre, where
/// the label goes, the sweep in degrees, the radius and the arc made last.
struct ArcState {
    hdi::core::Angle startDirection;
    hdi::core::Angle endDirection;
    hdi::core::ArtboardPoint startPoint;
    hdi::core::ArtboardPoint endPoint;
    hdi::core::ArtboardPoint center;
    hdi::core::ArtboardPoint labelPoint;
    double sweep = 0.0;
    double radius = 0.0;
    bool clockwise = false;
    hdi::core::ArtHandle art = hdi::core::kNoArt;
};

/// The projection and scale taken from CADtools; the values below stand when nothing was
/// received.
struct CadToolsSettings {
    bool valid = false;
    std::string viewName = "Isometric";
    double viewRotation = 45.0;
    double viewTilt = 35.26439;
    std::string scaleName;
    double cadScaleFactor = 1.0;
    double scaleValue1 = 1.0;
    std::string scaleUnit1;
    std::string scaleSeparator = ":";
    double scaleValue2 = 1.0;
    std::string scaleUnit2;
    double viewAxisAngle1 = 30.0;
    double viewAxisAngle2 = -30.0;
    bool viewFlag = true;
    double viewScaler1 = 0.8165;
    double viewScaler2 = 0.8165;
    double viewScaler3 = 0.8165;
};

/// Target and message names of the CADtools exchange.
inline constexpr std::string_view cadToolsTarget = "HDI_CADTOOLS";
inline constexpr std::string_view cadToolsMsgGetVersion = "PUB_MSG_GET_VERSION";
inline constexpr std::string_view cadToolsMsgGetCurrentView = "PUB_MSG_GET_CURR_KYN_VIEW";
inline constexpr std::string_view cadToolsMsgGetCurrentScale = "PUB_MSG_GET_CURR_SCALE";
/// Width of every panel, in points.
inline constexpr double panelWidth = 240.0;

/// The product's name as the host and the user see it.
inline constexpr std::string_view kProductName = "Kynetra";

/// The host version the plug-in is built for, and where the maker offers the other builds.
inline constexpr int kTargetHostVersion = 23;
inline constexpr std::string_view kDownloadAddress =
    "https://www.brevond.example/downloads/kynetra/";
/// The maker's support page.
inline constexpr std::string_view kSupportAddress = "https://www.brevond.example/support/";

/// Host-preference section and keys of the shell.
inline constexpr std::string_view kHostPrefSection = "Qv";
inline constexpr std::string_view kLaunchedThisVersionKey = "launchedThisVersion";

/// length (artboard points) in view pixels at the current view's zoom. Without a document, or
/// with a zoom of 0 or below, the length comes back unchanged.
[[nodiscard]] double artboardToViewLength(double length);
/// length (view pixels, such as snapDist) in artboard points at the current view's zoom. Without
/// a document, or with a zoom of 0 or below, the length comes back unchanged.
[[nodiscard]] double viewToArtboardLength(double length);
/// Sets shiftKey, altKey, ctrlKey and ctrlAtTrack of gGlobals from the keys held now.
void readModifierKeys();

} // namespace kyn

/// Settings shared by the maker's plug-ins: the tools' drag state, the two snapping distances,
/// the arc tool's state and the help-text colour, which lives in the host's preferences.
class qvBaseGlobals : public kyn::ToolDragState {
public:
    qvBaseGlobals() = default;
    qvBaseGlobals(const qvBaseGlobals&) = default;
    qvBaseGlobals& operator=(const qvBaseGlobals&) = default;
    virtual ~qvBaseGlobals();

    /// Shows, once per host major version, the notice that the plug-in was built for another
    /// host version. pluginName names the plug-in in the notice and the host-preference section.
    void checkHostVersion(std::string_view pluginName);

    /// Clears the 15 flag bytes, the points (to the unset point), the hit records, the track
    /// angles and lastArtHandle.
    void resetToolDragState();
    /// The five drag points to the unset point, both hit records empty.
    void resetTrackingPoints();
    void resetTrackingAngles();

    /// Reads helpTextColor from the host preferences: an unset or opaque black colour shows
    /// opaque red, a dimmed one has opacity 0.5.
    void loadHelpColor();
    /// Keeps color as helpTextColor and writes it to the host preferences.
    void saveHelpColor(hdi::core::Color color);

    double stepDist = 0.1;
    double snapDist = 2.0;
    kyn::ArcState arcState;
    bool useHelpText = false;
    hdi::core::Color helpTextColor{0.0, 0.0, 0.0, 1.0};
};

/// The one settings object of Kynetra: the mirror of every preference and document setting,
/// the projections in use, the light settings, the view zones and common points, the scale and
/// the CADtools values. Every subsystem reads and writes its fields directly.
class qvGlobals final : public qvBaseGlobals {
public:
    qvGlobals();
    qvGlobals(const qvGlobals&) = default;
    qvGlobals& operator=(const qvGlobals&) = default;
    ~qvGlobals() override;

    /// currentProjection becomes the isometric projection (refPoint is kept).
    void resetProjections();
    /// The state right after start-up: drag state cleared, seven empty view zones, isometric
    /// current, auxiliary and light projections, unset anchor and common points, the light.
    void loadAtStartup();
    /// The projection the tools work in: the auxiliary one while useAuxForTools is on, else the
    /// current one.
    [[nodiscard]] const kyn::ProjectionRecord& toolProjection() const noexcept {
        return useAuxForTools ? auxProjection : currentProjection;
    }
    /// The projection source names now.
    [[nodiscard]] const kyn::ProjectionRecord&
    projection(kyn::ProjectionSource source) const noexcept {
        return source == kyn::ProjectionSource::Tools ? toolProjection() : currentProjection;
    }

    hdi::core::ArtboardPoint anchorPoint;
    bool joinEndFound = false;
    bool joinedPath = false;
    bool joinStartFound = false;
    double extrudeOutlineWt = 0.75;
    double extrudeDetailWt = 0.25;
    double defaultWt = 0.5;
    bool extrudeApplyWt = false;
    bool extrudeBackFaces = false;
    bool stylizeProjection = false;
    std::int32_t clickCount = 0;
    std::int32_t zoneHandle = 0;
    std::int32_t currentAxis = 0;
    std::int32_t extrudeFillMode = 0;
    std::int32_t zoneIndex = 0;
    std::int32_t infoPanelMode = 0;
    bool autoConcatLines = true;
    bool useCADtoolsKyn = false;
    bool useCADtoolsScale = false;
    bool useXhairCursor = false;
    bool showLightOptions = true;
    bool useDraggingHotKeys = true;
    bool useHelpTextPanel = false;
    bool useRefPts = false;
    bool rotateEllipses = false;
    bool copyArt = false;
    bool useClockwiseTurn = false;
    bool compactProjPanel = false;
    bool useAuxForTools = false;
    std::string scaleUnits;
    double scaleRatio = 1.0;
    double scaleFactor = 1.0;
    double arcToolValue = 0.0;
    kyn::CadToolsSettings cadToolsSettings;
    double auxOffsetX = 0.0;
    double auxOffsetY = 0.0;
    double auxOffsetZ = 0.0;
    /// The axis of the operation the Transformations editor builds: 1 X, 2 Y, 3 Z.
    std::int32_t selectedOperation = 0;
    /// The kind of operation the Transformations editor builds: 1 rotate, 2 move.
    std::int32_t xformEditMode = 1;
    kyn::ProjectionRecord currentProjection;
    kyn::ProjectionRecord auxProjection;
    kyn::ProjectionRecord activeFaceProjection;
    kyn::ProjectionRecord lightProjection;
    double shadingValue = 0.0;
    double lightTilt = 0.0;
    double lightTurn = 0.0;
    double lightIntensity = 0.0;
    double ambientIntensity = 0.0;
    double backLightIntensity = 0.0;
    /// The host gradient of the current shading ramp; 0 while there is none.
    std::uint64_t shadingGradient = 0;
    std::vector<kyn::ViewZone> viewZones;
    std::array<hdi::core::ArtboardPoint, 7> commonPoints{};
    std::array<hdi::core::ArtboardPoint, 5> refPointCopies{};
    bool useMetricStrokes = false;
    bool useVariedWidth = false;
    bool extrudeSeparateSegments = false;
    bool useDocDrawSettings = true;
    bool useDocLightSettings = true;
    double tangentValue = 0.0;
};

/// The one settings object.
extern qvGlobals gGlobals;
