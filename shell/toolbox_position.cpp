#include "shell/toolbox_position.h"

#include "shell/globals.h"

#include "kit/illustrator_preferences.h"

namespace kyn {

std::int32_t readToolboxPosition() {
    std::int32_t position = kNoToolboxPosition;
    hdi::core::IllustratorPreferences::getInteger(kHostPrefSection, kToolboxPositionKey, position);
    return position == 0 ? kNoToolboxPosition : position;
}

void writeToolboxPosition(std::int32_t toolNumber) {
    hdi::core::IllustratorPreferences::setInteger(kHostPrefSection, kToolboxPositionKey,
                                                  toolNumber);
}

void resetToolboxPosition() {
    writeToolboxPosition(0);
}

} // namespace kyn
