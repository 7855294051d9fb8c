#pragma once

// The current projection's tilt as the tools read it: only tools/ includes this header.

#include "shell/globals.h"

namespace kyn {

/// The current projection's tilt in degrees; below zero the view looks up at the bottom face.
inline double currentTilt() {
    return gGlobals.currentProjection.yInclination;
}

} // namespace kyn
