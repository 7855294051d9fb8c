// Arbitrary bytes as the plug-in's preferences file, read into the settings the way start-up
// reads them: no value that is not finite may reach gGlobals, and every ranged setting lands
// in its range.

#include "shell/globals.h"
#include "shell/prefs.h"
#include "tests/fuzz/fuzz_support.h"

#include "kit/preferences.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

using kyn::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const kyn::fuzz::RunFolder folder;
    static const std::string file = folder.path() + "/Preferences";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    gGlobals = qvGlobals();
    gGlobals.loadAtStartup();
    qv::qvPrefs prefs;
    require(hdi::core::Preferences::open(file, prefs.prefs));
    prefs.readPrefs();

    const qvGlobals& g = gGlobals;
    for (const double value :
         {g.snapDist, g.stepDist, g.scaleRatio, g.scaleFactor, g.lightTilt, g.lightTurn,
          g.lightIntensity, g.ambientIntensity, g.backLightIntensity, g.extrudeOutlineWt,
          g.extrudeDetailWt, g.defaultWt}) {
        require(std::isfinite(value));
    }
    require(g.stepDist >= 0.001 && g.stepDist <= 1.0);
    require(g.snapDist >= 0.0);
    require(g.scaleRatio != 0.0);
    require(g.extrudeFillMode >= 0 && g.extrudeFillMode <= 3);
    require(g.infoPanelMode >= 0 && g.infoPanelMode <= 6);
    require(prefs.vCheckFreq >= 1 && prefs.vCheckFreq <= 180);
    require(!g.scaleUnits.empty() && !prefs.projectionMenuText.empty());
    require(!g.useClockwiseTurn);
    return 0;
}
