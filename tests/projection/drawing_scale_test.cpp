/*
 * Checks the text that scaleDescription builds for a DrawingScale, covering plain ratios, CADtools
 * scales and unit names. The helpers ratio and cadTools build the scales in the table, and the
 * ScopedUserSuite object lives for the whole test.
 */
#include "projection/drawing_scale.h"
#include "tests/support/host_user_suite.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace kyn {
namespace {

DrawingScale ratio(double scaleRatio, std::string units) {
    DrawingScale scale;
    scale.scaleRatio = scaleRatio;
    // The factor is kept as the reciprocal of the ratio: a ratio of 50 gives a factor of 0.02.
    scale.scaleFactor = 1.0 / scaleRatio;
    scale.scaleUnits = std::move(units);
    return scale;
}

DrawingScale cadTools(std::string name, double factor, std::string units) {
    // The CADtools helper sets ratio 1 and then overrides the factor, so the shown "(1:n)" comes
    // from the factor: 1/48 gives "1:48" and 0.5 gives "1:2".
    DrawingScale scale = ratio(1, std::move(units));
    scale.useCADtoolsScale = true;
    scale.cadToolsValid = true;
    scale.scaleName = std::move(name);
    scale.scaleFactor = factor;
    scale.scaleValue1 = 0.25;
    scale.scaleUnit1 = "in";
    scale.scaleSeparator = '=';
    scale.scaleValue2 = 1;
    scale.scaleUnit2 = "ft";
    return scale;
}

TEST(ScaleDescription, Table) {
    const test::ScopedUserSuite host;
    DrawingScale notReceived = ratio(20, "cm");
    // cadToolsValid stays false here, so the description falls back to the plain ratio even though
    // useCADtoolsScale is set.
    notReceived.useCADtoolsScale = true;

    struct Row {
        const char* name;
        DrawingScale scale;
        std::string expected;
    };
    // Units "x" append ", document ruler units" on the same line, an unknown unit such as "yd"
    // leaves the unit name empty, and a zero factor drops the "(1:n)" part.
    const std::array rows{
        Row{"ratio in ruler units", ratio(1, "x"), "Ratio 1:1, document ruler units"},
        Row{"ratio in millimetres", ratio(50, "mm"), "Ratio 1:50\nShown as millimeters"},
        Row{"feet and inches", ratio(48, "fi"), "Ratio 1:48\nShown as feet/inches"},
        Row{"unknown unit", ratio(2.5, "yd"), "Ratio 1:2.5\nShown as "},
        Row{"CADtools scale not received", notReceived, "Ratio 1:20\nShown as centimeters"},
        Row{"CADtools scale with a name", cadTools("Architectural", 1.0 / 48.0, "ft"),
            "CADscale: Architectural, 0.25in=1ft (1:48)\nShown as feet"},
        Row{"CADtools scale without a name", cadTools("", 0.5, "x"),
            "CADscale: 0.25in=1ft (1:2), document ruler units"},
        Row{"zero factor has no ratio", cadTools("", 0.0, "m"),
            "CADscale: 0.25in=1ft\nShown as meters"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(scaleDescription(row.scale), row.expected);
    }
}

} // namespace
} // namespace kyn
