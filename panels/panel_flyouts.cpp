/*
 * Declares the fixed entries of the six panel flyouts, builds those flyouts and handles the
 * Projection and Transformations choices. buildFlyouts walks a binding table in flyout index
 * order, fills each menu from flyoutEntries and attaches its chosen callback and, where given, its
 * before-show callback. The chosen handlers later read the entry id from flyouts[index]. Applying
 * an edited transformation object to the document projection reads the object's stored angles and
 * passes them through mainProjectionFromObject. That function yields either the tilt and turn or
 * the refusal message shown to the user.
 */
#include "panels/panel_flyouts.h"

#include "panels/panel_state.h"
#include "projection/art_dictionary_io.h"
#include "projection/numeric_entry.h"
#include "shell/about.h"
#include "shell/globals.h"
#include "shell/plugin.h"

#include "kit/alerts.h"
#include "kit/art.h"
#include "kit/callback.h"

#include <array>
#include <span>

namespace kyn {

namespace {

using Entry = FlyoutEntrySpec;

// Separator entries have "-" as their text, and projectionFlyoutChosen matches none of their ids.
// The ids "5" to "8" select the four rotations.
constexpr std::array kProjectionEntries{
    Entry{"cube", "Create cube primitive", true},
    Entry{"cylinder", "Create cylinder primitive", true},
    Entry{"***", "-", true},
    Entry{"5", "Rotate selection to X", true},
    Entry{"6", "Rotate selection to Z", true},
    Entry{"7", "Unrotate selection from X", true},
    Entry{"8", "Unrotate selection from Z", true},
    Entry{"****", "-", true},
    Entry{"panelRegular", "Panel Normal View", true},
    Entry{"panelCompact", "Panel Compact View", true},
    Entry{"*****", "-", true},
    Entry{"loadCTKyn", "Load CADtools projection", true},
    Entry{"loadCTScale", "Load CADtools scale", true},
    Entry{"******", "-", true},
    Entry{"support", "Online Support", true},
    Entry{"docs", "Online Documentation", true},
};

constexpr std::array kTransformationsEntries{
    Entry{"apply2projection", "Apply to Projection panel", true},
};

// Separators here start disabled and share ids such as "-1".
constexpr std::array kAuxEntries{
    Entry{"apply2projection", "Apply to Projection panel", true},
    Entry{"-1", "-", false},
    Entry{"auxFlipZ", "Reverse all axes", true},
    Entry{"-1", "-", false},
    Entry{"auxRotate90z", "Rotate 90\u00b0 on Z axis", true},
    Entry{"auxRotate-90z", "Rotate -90\u00b0 on Z axis", true},
    Entry{"auxRotate180z", "Rotate 180\u00b0 on Z axis", true},
    Entry{"-2", "-", false},
    Entry{"auxRotate90y", "Rotate 90\u00b0 on Y axis", true},
    Entry{"auxRotate-90y", "Rotate -90\u00b0 on Y axis", true},
    Entry{"auxRotate180y", "Rotate 180\u00b0 on Y axis", true},
    Entry{"-3", "-", false},
    Entry{"auxRotate90x", "Rotate 90\u00b0 on X axis", true},
    Entry{"auxRotate-90x", "Rotate -90\u00b0 on X axis", true},
    Entry{"auxRotate180x", "Rotate 180\u00b0 on X axis", true},
};

constexpr std::array kInformationEntries{
    Entry{"showMeasureHistory", "Show measurement history", true},
};

// These ids are what lightingFlyoutChosen and lightingFlyoutBeforeShow compare.
// "overwriteGlobalSettings" also appears in the Draw Settings flyout, and the two are told apart
// only by which flyout's handler reads the id.
constexpr std::array kLightingEntries{
    Entry{"useLocalLightSettings", "Use document light settings", true},
    Entry{"useGlobalLightSettings", "Use default light settings", true},
    Entry{"-1", "-", false},
    Entry{"overwriteGlobalSettings", "Save current settings as default settings", true},
    Entry{"resetDefaultValues", "Reset to plugin factory defaults", true},
    Entry{"-2", "-", false},
    Entry{"lightHelp", "Light panel help", true},
};

constexpr std::array kDrawSettingsEntries{
    Entry{"useLocalDrawSettings", "Use document draw settings", true},
    Entry{"useGlobalDrawSettings", "Use default draw settings", true},
    Entry{"-1", "-", false},
    Entry{"overwriteGlobalSettings", "Save current draw settings as default settings", true},
};

// The orientations that start from the current projection and follow it when it changes.
constexpr std::int64_t kFirstFollowingOrientation = 5;
// Together with 5 this is an inclusive range, and kRightAngle is the step by which out-of-range
// angles are folded.
constexpr std::int64_t kLastFollowingOrientation = 8;
constexpr double kRightAngle = 90.0;

} // namespace

// An index with no flyout gives an empty span, so a flyout built for it would have no entries.
std::span<const FlyoutEntrySpec> flyoutEntries(std::size_t flyout) {
    switch (flyout) {
    case Plugin::kProjFlyout:
        return kProjectionEntries;
    case Plugin::kXformFlyout:
        return kTransformationsEntries;
    case Plugin::kAuxFlyout:
        return kAuxEntries;
    case Plugin::kInfoFlyout:
        return kInformationEntries;
    case Plugin::kLightFlyout:
        return kLightingEntries;
    case Plugin::kDrawFlyout:
        return kDrawSettingsEntries;
    default:
        return {};
    }
}

// Checks run in order. Any spin refuses at once; then tilt and turn are folded once by 90 and
// refused if still out of range. Tilt 120 gives 30 and −150 gives −60, but 200 gives 110 and is
// refused. Turn 150 gives 60, 200 gives 110 and is refused, and −10 is refused because turn must
// be 0 to 90.
std::variant<TiltTurn, std::string> mainProjectionFromObject(double tilt, double turn,
                                                             double spin) {
    if (spin != 0.0) {
        return std::string("Cannot apply a main projection without a vertical Y axis");
    }
    if (tilt > kRightAngle) {
        tilt -= kRightAngle;
    } else if (tilt < -kRightAngle) {
        tilt += kRightAngle;
    }
    if (tilt > kRightAngle || tilt < -kRightAngle) {
        return "Cannot apply a main projection with Tilt value " + formatNumber(tilt, 4);
    }
    if (turn > kRightAngle) {
        turn -= kRightAngle;
    }
    if (turn > kRightAngle || turn < 0.0) {
        return "Cannot apply a main projection with Turn value " + formatNumber(turn, 4);
    }
    return TiltTurn{tilt, turn};
}

// Flyouts of the Projection, Transformations, Auxiliary Projection, Information, Lighting and
// Draw Settings panels, in that order; the Extrude panel has none. Each panel keeps a copy
// that shares the menu, so the before-show callbacks set after attaching still reach it.
void Plugin::buildFlyouts() {
    using Cb = hdi::core::__Callback<Plugin>;
    // One row per flyout, in flyout index order, since the loop uses each row's position as the
    // index into both flyoutEntries and flyouts.
    struct Binding {
        PanelIndex owner;
        void (Plugin::*chosen)();
        void (Plugin::*beforeShow)();
    };
    const std::array<Binding, 6> bindings{{
        {kProjPanel, &Plugin::projectionFlyoutChosen, nullptr},
        {kXformPanel, &Plugin::transformationsFlyoutChosen, nullptr},
        {kAuxPanel, &Plugin::auxFlyoutChosen, nullptr},
        {kInfoPanel, &Plugin::informationFlyoutChosen, nullptr},
        {kLightPanel, &Plugin::lightingFlyoutChosen, &Plugin::lightingFlyoutBeforeShow},
        {kDrawPanel, &Plugin::drawSettingsFlyoutChosen, &Plugin::drawSettingsFlyoutBeforeShow},
    }};
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        hdi::core::Flyout flyout;
        for (const FlyoutEntrySpec& entry : flyoutEntries(i)) {
            flyout.append(hdi::core::PopupEntry(entry.id, entry.text, nullptr, entry.enabled));
        }
        flyout.setChosenCallback(Cb(this, bindings[i].chosen));
        panels[bindings[i].owner].setFlyout(flyout);
        // Only the Lighting and Draw Settings flyouts refresh their entries before opening.
        if (bindings[i].beforeShow != nullptr) {
            flyout.setBeforeShowCallback(Cb(this, bindings[i].beforeShow));
        }
        // The chosen handlers ask this stored copy for the chosen entry id.
        flyouts[i] = flyout;
    }
}

void Plugin::projectionFlyoutChosen() {
    const std::string chosen = flyouts[kProjFlyout].chosenEntry();
    // Each CADtools choice sets its use flag before syncing, and the flag stays set even when the
    // sync fails and the alert is shown.
    if (chosen == "loadCTKyn") {
        gGlobals.useCADtoolsKyn = true;
        if (!syncFromCADtools(true)) {
            hdi::core::alerts::message("Could not get CADtools kyn settings.");
        }
    } else if (chosen == "loadCTScale") {
        gGlobals.useCADtoolsScale = true;
        if (!syncFromCADtools(true)) {
            hdi::core::alerts::message("Could not get CADtools scale settings.");
        }
    } else if (chosen == "5") {
        rotateSelectionByXAxisAngle(true);
    } else if (chosen == "6") {
        rotateSelectionByZAxisAngle(true);
    } else if (chosen == "7") {
        rotateSelectionByXAxisAngle(false);
    } else if (chosen == "8") {
        rotateSelectionByZAxisAngle(false);
    } else if (chosen == "cube") {
        createBoxPrimitive();
    } else if (chosen == "cylinder") {
        // The primitive type is set before the cylinder is created; the cube choice leaves it as
        // it was.
        primitiveType = 3;
        createCylinderPrimitive();
    } else if (chosen == "panelCompact") {
        setProjectionPanelLayout(true);
    } else if (chosen == "panelRegular") {
        setProjectionPanelLayout(false);
    } else if (chosen == "support") {
        // The help pages open only when an about object exists.
        if (about) {
            about->showHelpPage(qv::About::kSupportPageAddress);
        }
    } else if (chosen == "docs") {
        if (about) {
            about->showHelpPage(qv::About::kDocumentationAddress);
        }
    } else {
        // Separators and any unmatched id only beep.
        hdi::core::alerts::beep();
    }
}

void Plugin::enableTransformationsFlyout() {
    // The single entry is enabled only while an edited object is set.
    enableFlyoutEntries(flyouts[kXformFlyout], editedObject.art != hdi::core::kNoArt);
}

void Plugin::transformationsFlyoutChosen() {
    // Other ids, or no edited object, end here without an alert.
    if (flyouts[kXformFlyout].chosenEntry() != "apply2projection" ||
        editedObject.art == hdi::core::kNoArt) {
        return;
    }
    // Orientations 5 to 8 ask first, because they depend on the projection about to change; any
    // answer but OK stops.
    if (editedObject.orientation >= kFirstFollowingOrientation &&
        editedObject.orientation <= kLastFollowingOrientation &&
        hdi::core::alerts::okCancel(
            "Applying this orientation to the document projection will cause this object's "
            "orientation to change because it is based in part on the document projection you "
            "are about to change. Do you wish to continue?") != hdi::core::alerts::kOk) {
        return;
    }
    const hdi::core::Art object = hdi::core::Art::Art_handle(editedObject.art);
    // A handle that no longer names valid art is ignored without a message.
    if (!object.isValid()) {
        return;
    }
    // Without a record the current projection's angles stand in.
    double tilt = gGlobals.currentProjection.tilt;
    double turn = gGlobals.currentProjection.turn;
    double spin = gGlobals.currentProjection.spin;
    double extrusion = 0.0;
    bool foreshorten = true;
    static_cast<void>(readArtDict(object, tilt, turn, spin, extrusion, foreshorten));
    // For example, a stored tilt of 120, turn 45 and spin 0 sets the projection to tilt 30, turn
    // 45. A nonzero spin shows the refusal and changes nothing.
    const auto applied = mainProjectionFromObject(tilt, turn, spin);
    if (const std::string* refusal = std::get_if<std::string>(&applied)) {
        hdi::core::alerts::message(*refusal);
        return;
    }
    const TiltTurn& angles = std::get<TiltTurn>(applied);
    setProjectionFromTiltTurn(angles.tilt, angles.turn);
}

} // namespace kyn
