/*
 * Implements the shared settings object gGlobals and its helpers: zoom conversion between artboard
 * and view lengths, reading the held modifier keys, a once-only host-version notice, the
 * drag-state resets, and the help-text colour's round trip through the host preferences.
 * qvBaseGlobals holds the drag state and the help colour. qvGlobals adds the projections, view
 * zones and light, and both its constructor and loadAtStartup start from the isometric projection.
 * loadHelpColor and saveHelpColor work as a pair so that a chosen black does not read back as
 * unset.
 */
#include "shell/globals.h"

#include "projection/face_code.h"
#include "projection/numeric_entry.h"
#include "projection/unset_point.h"

#include "kit/alerts.h"
#include "kit/host_app.h"
#include "kit/host_app_preferences.h"
#include "kit/input.h"

#include <optional>
#include <string>
#include <utility>

qvGlobals gGlobals;

namespace {

using hdi::core::HostAppPreferences;

// Host-preference keys of the help-text colour, in section kyn::kHostPrefSection.
constexpr std::string_view kHelpColorR = "HelpColorR";
constexpr std::string_view kHelpColorG = "HelpColorG";
constexpr std::string_view kHelpColorB = "HelpColorB";
constexpr std::string_view kHelpColorO = "HelpColorO";
constexpr std::string_view kHelpColorDim = "HelpColorDim";

constexpr hdi::core::Color kOpaqueBlack{0.0, 0.0, 0.0, 1.0};
constexpr hdi::core::Color kOpaqueRed{1.0, 0.0, 0.0, 1.0};
// A chosen black is stored as this grey so that it does not read back as "unset".
constexpr double kStoredBlackLevel = 0.1;
constexpr double kDimmedOpacity = 0.5;

// Decimals argument of kyn::formatNumber for "as many as needed".
constexpr std::int16_t kAutoDecimals = -1;

// checkHostVersion replaces the $PluginName, $targetVer and $appVer placeholders and appends the
// download address after the final newline.
constexpr std::string_view kHostVersionNotice =
    "The $PluginName plugin was built for host application version $targetVer; you are running "
    "version $appVer. You may remove it from the plugins folder if it fails to function "
    "properly. It is recommended that you download the correct version of this plugin at:\n";

using kyn::kViewCount;

// The isometric projection: every axis inclined by asin(sqrt(1/3)) = 35.26439 degrees to the
// picture plane, foreshortened to sqrt(2/3) = 0.8165, X and Z at -30 and 30 degrees on the page.
constexpr double kIsoInclination = 35.26439;
constexpr double kIsoScaler = 0.8165;

} // namespace

namespace kyn {

// The current view's zoom; nothing with no document or a zoom that cannot scale a length.
static std::optional<double> usableZoom() {
    if (hdi::core::app->documentCount() == 0) {
        return std::nullopt;
    }
    const hdi::core::CurrentDocument* doc = hdi::core::app->currentDocument();
    if (doc == nullptr) {
        return std::nullopt;
    }
    const double zoom = doc->currentView().zoom();
    // A NaN zoom also fails this comparison, so only a positive zoom ever scales or divides a
    // length.
    return zoom > 0.0 ? std::optional<double>(zoom) : std::nullopt;
}

// Example: 10 points at zoom 2 give 20 view pixels.
double artboardToViewLength(double length) {
    const std::optional<double> zoom = usableZoom();
    return zoom ? length * *zoom : length;
}

// Example: a snapDist of 2 pixels at zoom 4 is 0.5 points.
double viewToArtboardLength(double length) {
    const std::optional<double> zoom = usableZoom();
    return zoom ? length / *zoom : length;
}

void readModifierKeys() {
    const std::uint32_t keys = hdi::core::currentModifierKeys();
    gGlobals.shiftKey = (keys & hdi::core::kShiftModifier) != 0;
    gGlobals.altKey = (keys & hdi::core::kAltModifier) != 0;
    gGlobals.ctrlKey = (keys & hdi::core::kCtrlModifier) != 0;
    gGlobals.ctrlAtTrack = gGlobals.ctrlKey;
}

} // namespace kyn

qvBaseGlobals::~qvBaseGlobals() = default;

void qvBaseGlobals::checkHostVersion(std::string_view pluginName) {
    const int appVersion = hdi::core::app->majorVersion();
    if (appVersion == kyn::kTargetHostVersion) {
        return;
    }
    const std::string target = kyn::formatNumber(kyn::kTargetHostVersion, kAutoDecimals);
    // The flag's section is built from the preference section, the plug-in name and the target
    // version, not the running one. Once the flag is set, the notice stays silent for any later
    // host version.
    const std::string section =
        std::string(kyn::kHostPrefSection) + std::string(pluginName) + "-" + target;

    std::int32_t launched = 0;
    // A missing key or a stored 0 lets the notice through.
    if (HostAppPreferences::getInteger(section, kyn::kLaunchedThisVersionKey, launched) &&
        launched != 0) {
        return;
    }
    std::string text = std::string(kHostVersionNotice) + std::string(kyn::kDownloadAddress);
    text = kyn::replaceAll(std::move(text), "$PluginName", std::string(pluginName));
    text = kyn::replaceAll(std::move(text), "$targetVer", target);
    text =
        kyn::replaceAll(std::move(text), "$appVer", kyn::formatNumber(appVersion, kAutoDecimals));
    hdi::core::alerts::message(text);
    HostAppPreferences::setInteger(section, kyn::kLaunchedThisVersionKey, 1);
}

void qvBaseGlobals::resetToolDragState() {
    // Assigning a default ToolDragState to the base subobject sets all 15 flags to false and the
    // points and hit records to their defaults. This must come first, because the calls after it
    // then set the points to the unset point and the angles to zero.
    static_cast<kyn::ToolDragState&>(*this) = kyn::ToolDragState{};
    resetTrackingPoints();
    resetTrackingAngles();
    lastArtHandle = hdi::core::kNoArt;
}

void qvBaseGlobals::resetTrackingPoints() {
    dragStartPoint = kyn::kUnsetPoint;
    dragEndPoint = kyn::kUnsetPoint;
    downPoint = kyn::kUnsetPoint;
    lastClickPoint = kyn::kUnsetPoint;
    currentPoint = kyn::kUnsetPoint;
    downHit = hdi::core::HitData{};
    endHit = hdi::core::HitData{};
}

void qvBaseGlobals::resetTrackingAngles() {
    trackAngles.fill(hdi::core::Angle::zero());
}

void qvBaseGlobals::loadHelpColor() {
    const std::string_view section = kyn::kHostPrefSection;
    hdi::core::Color color = kOpaqueBlack;
    bool dim = false;
    // The opacity key decides whether any colour was stored. Without it, the colour stays opaque
    // black with dim off, and the check below turns it red.
    if (HostAppPreferences::getReal(section, kHelpColorO, color.opacity)) {
        HostAppPreferences::getReal(section, kHelpColorR, color.r);
        HostAppPreferences::getReal(section, kHelpColorG, color.g);
        HostAppPreferences::getReal(section, kHelpColorB, color.b);
        HostAppPreferences::getBool(section, kHelpColorDim, dim);
    }
    // A stored opacity of 0 reads as fully opaque.
    if (color.opacity == 0.0) {
        color.opacity = 1.0;
    }
    // saveHelpColor never stores black, since it writes black as 0.1 grey, so exact opaque black
    // means unset.
    if (color == kOpaqueBlack) {
        color = kOpaqueRed;
    }
    // Example: a saved (0, 0, 0, 0.7) is stored as grey 0.1 with opacity 0.7 and dim on, and loads
    // back as (0.1, 0.1, 0.1, 0.5).
    if (dim) {
        color.opacity = kDimmedOpacity;
    }
    helpTextColor = color;
}

void qvBaseGlobals::saveHelpColor(hdi::core::Color color) {
    helpTextColor = color;
    hdi::core::Color stored = color;
    if (stored.r == 0.0 && stored.g == 0.0 && stored.b == 0.0) {
        stored.r = kStoredBlackLevel;
        stored.g = kStoredBlackLevel;
        stored.b = kStoredBlackLevel;
    }
    const std::string_view section = kyn::kHostPrefSection;
    HostAppPreferences::setReal(section, kHelpColorR, stored.r);
    HostAppPreferences::setReal(section, kHelpColorG, stored.g);
    HostAppPreferences::setReal(section, kHelpColorB, stored.b);
    HostAppPreferences::setReal(section, kHelpColorO, stored.opacity);
    // Dim follows from the opacity; on load it turns any opacity below 1 into 0.5.
    HostAppPreferences::setBool(section, kHelpColorDim, stored.opacity < 1.0);
}

qvGlobals::qvGlobals() {
    resetProjections();
}

qvGlobals::~qvGlobals() = default;

void qvGlobals::resetProjections() {
    // Base and current fields get the same values, and lastRotation, pageSpin and spin are zeroed,
    // so no earlier rotation survives.
    kyn::ProjectionRecord& p = currentProjection;
    p.zInclination = kIsoInclination;
    p.xInclination = kIsoInclination;
    p.yInclination = kIsoInclination;
    p.baseZDirection = 30.0;
    p.baseXDirection = -30.0;
    p.baseZAzimuth = 45.0;
    p.baseXAzimuth = 45.0;
    p.baseYAzimuth = 45.0;
    p.lastRotation = 0.0;
    p.pageSpin = 0.0;
    p.zDirection = 30.0;
    p.xDirection = -30.0;
    p.zAzimuth = 45.0;
    p.xAzimuth = 45.0;
    p.yAzimuth = 45.0;
    p.xScaler = kIsoScaler;
    p.yScaler = kIsoScaler;
    p.zScaler = kIsoScaler;
    p.xAxisAngle = hdi::core::Angle::fromDegrees(-30.0);
    p.yAxisAngle = hdi::core::Angle::fromDegrees(-90.0);
    p.zAxisAngle = hdi::core::Angle::fromDegrees(30.0);
    p.tilt = kIsoInclination;
    p.turn = 45.0;
    p.spin = 0.0;
}

void qvGlobals::loadAtStartup() {
    resetToolDragState();

    viewZones.clear();
    // Replaces any earlier zones with one empty zone per view index, each with faceType equal to
    // that index and a zoom of 1.
    for (int i = 0; i < kViewCount; ++i) {
        kyn::ViewZone zone;
        zone.isEmpty = true;
        zone.faceType = i;
        zone.zoom = 1.0;
        viewZones.push_back(zone);
    }

    resetProjections();
    // This must follow the reset, because the auxiliary and light projections are copies of the
    // fresh isometric one.
    auxProjection = currentProjection;
    lightProjection = currentProjection;

    anchorPoint = kyn::kUnsetPoint;
    commonPoints.fill(kyn::kUnsetPoint);

    lightTilt = 20.0;
    lightTurn = -30.0;
    lightIntensity = 0.9;
    ambientIntensity = 0.75;
    backLightIntensity = 0.15;
}
