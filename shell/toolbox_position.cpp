/*
 * Keeps the Kyn Tool's host tool number in the host app preferences, reading a stored 0 as
 * kNoToolboxPosition. Reset stores 0.
 */
#include "shell/toolbox_position.h"

#include "shell/globals.h"

#include "kit/host_app_preferences.h"

namespace kyn {

std::int32_t readToolboxPosition() {
    // kNoToolboxPosition remains the result if getInteger leaves position unchanged.
    std::int32_t position = kNoToolboxPosition;
    hdi::core::HostAppPreferences::getInteger(kHostPrefSection, kToolboxPositionKey, position);
    return position == 0 ? kNoToolboxPosition : position;
}

void writeToolboxPosition(std::int32_t toolNumber) {
    hdi::core::HostAppPreferences::setInteger(kHostPrefSection, kToolboxPositionKey, toolNumber);
}

void resetToolboxPosition() {
    writeToolboxPosition(0);
}

} // namespace kyn
