#include "shell/globals.h"
#include "shell/scale_settings.h"

#include <gtest/gtest.h>

namespace {

// The text follows the global settings; a zero factor must not divide.
TEST(ScaleSettings, DescribesTheGlobalScale) {
    const qvGlobals saved = gGlobals;
    gGlobals.scaleRatio = 4.0;
    gGlobals.scaleFactor = 0.25;
    gGlobals.scaleUnits = "mm";
    std::string text = "old";
    kyn::scaleDescription(text);
    EXPECT_EQ(text, kyn::scaleDescription(kyn::currentDrawingScale()));
    EXPECT_NE(text, "old");

    gGlobals.scaleFactor = 0.0;
    kyn::scaleDescription(text);
    EXPECT_EQ(text.find("inf"), std::string::npos);
    gGlobals = saved;
}

} // namespace
