/*
 * Maps the int plane codes the plug-in stores to plane groups, indicator images, dialog texts and
 * the next plane of the Alt toggle, and runs the per-track toggle latch. Each group choice goes
 * through planeGroupOf, so only planeCodeFromInt tells 10 or out-of-range values apart from the
 * top group. The two track helpers change currentPlane through its reference and leave
 * invalidation and drawing to the caller.
 */
#include "tools/plane_code.h"

namespace kyn {

std::optional<PlaneCode> planeCodeFromInt(std::int32_t code) noexcept {
    // The range check comes before the cast, so the cast only ever produces one of the ten listed
    // values.
    if (code < 1 || code > 10) {
        return std::nullopt;
    }
    return static_cast<PlaneCode>(code);
}

PlaneGroup planeGroupOf(std::int32_t code) noexcept {
    if (code >= 1 && code <= 3) {
        return PlaneGroup::Right;
    }
    if (code >= 4 && code <= 6) {
        return PlaneGroup::Left;
    }
    return PlaneGroup::Top;
}

std::int32_t planeIndicatorImageFor(std::int32_t code, double tilt) noexcept {
    const bool below = tilt < 0.0;
    switch (planeGroupOf(code)) {
    case PlaneGroup::Right:
        return below ? annoCubeBottomRight : annoCubeRight;
    case PlaneGroup::Left:
        return below ? annoCubeBottomLeft : annoCubeLeft;
    case PlaneGroup::Top:
        break;
    }
    // The top group, 10 and any out-of-range code end here: tilt -5 gives annoCubeBottom and tilt
    // 0 gives annoCubeTop, since only a strictly negative tilt picks bottom.
    return below ? annoCubeBottom : annoCubeTop;
}

std::string_view planeText(std::int32_t code, double tilt) noexcept {
    switch (planeGroupOf(code)) {
    case PlaneGroup::Right:
        return "Using right kyn plane\n";
    case PlaneGroup::Left:
        return "Using left kyn plane\n";
    case PlaneGroup::Top:
        break;
    }
    return tilt < 0.0 ? "Using bottom kyn plane\n" : "Using top kyn plane\n";
}

std::int32_t nextPlane(std::int32_t code) noexcept {
    switch (planeGroupOf(code)) {
    case PlaneGroup::Right:
        return static_cast<std::int32_t>(PlaneCode::Left);
    case PlaneGroup::Left:
        return static_cast<std::int32_t>(PlaneCode::Top);
    case PlaneGroup::Top:
        break;
    }
    // The top group and any out-of-range code wrap to 1, so toggles starting from 9 run 9, 1, 4,
    // 7.
    return static_cast<std::int32_t>(PlaneCode::Right);
}

std::int32_t basePlaneAtSelect(std::int32_t code) noexcept {
    if (code >= 4 && code <= 6) {
        return static_cast<std::int32_t>(PlaneCode::Left);
    }
    if (code >= 7 && code <= 9) {
        return static_cast<std::int32_t>(PlaneCode::Top);
    }
    // Unlike planeGroupOf, 10 and out-of-range codes fold to the right plane here, not the top
    // one.
    return static_cast<std::int32_t>(PlaneCode::Right);
}

std::int32_t anchorToolPlaneAtSelect(std::int32_t code) noexcept {
    if (code == 1 || code == 4 || code == 7) {
        return code;
    }
    return static_cast<std::int32_t>(PlaneCode::NotChosen);
}

bool trackPlaneToggle(std::int32_t& currentPlane, bool& planeToggled, bool altHeld) noexcept {
    if (altHeld) {
        planeToggled = false;
        return false;
    }
    // While the latch is closed, tracks without Alt leave the plane alone, so one Alt press and
    // release advances exactly one plane.
    if (planeToggled) {
        return false;
    }
    planeToggled = true;
    currentPlane = nextPlane(currentPlane);
    return true;
}

std::int32_t trackPlaneIndicator(std::int32_t& currentPlane, bool useAuxForTools,
                                 double tilt) noexcept {
    if (useAuxForTools) {
        currentPlane = static_cast<std::int32_t>(PlaneCode::Left);
        // A result of 0 means no indicator, and the tilt is not read.
        return 0;
    }
    return planeIndicatorImageFor(currentPlane, tilt);
}

} // namespace kyn
