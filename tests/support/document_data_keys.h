#pragma once

#include <string_view>

namespace kyn::test {

/// The keys of a complete document dictionary, as kyn::writeDocumentData leaves them with both
/// optional subsets on.
inline constexpr std::string_view kDocumentDataKeys[] = {
    "qvKynViews",
    "tilt",
    "turn",
    "xAxis",
    "zAxis",
    "xScaler",
    "yScaler",
    "zScaler",
    "auxOffsetX",
    "auxOffsetY",
    "auxOffsetZ",
    "commonKynPt x",
    "commonKynPt y",
    "commonLeftPt x",
    "commonLeftPt y",
    "commonRightPt x",
    "commonRightPt y",
    "commonTopLeftPt x",
    "commonTopLeftPt y",
    "commonTopRightPt x",
    "commonTopRightPt y",
    "commonBottomLeftPt x",
    "commonBottomLeftPt y",
    "commonBottomRightPt x",
    "commonBottomRightPt y",
    "auxPopMenuData",
    "xformPopMenuData",
    "scaleUnits",
    "scaleRatio",
    "extrudeFillMode",
    "extrudeBackFaces",
    "extrudeSeparateSegments",
    "extrudeApplyWt",
    "extrudeOutlineWt",
    "extrudeDetailWt",
    "useVariedWidth",
    "autoConcatLines",
    "lightTilt",
    "lightTurn",
    "lightIntensity",
    "ambientIntensity",
    "backLightIntensity",
};

/// The keys of one view-zone record in "qvKynViews".
inline constexpr std::string_view kViewZoneKeys[] = {
    "isEmpty",     "name",         "faceType", "zoom",   "boundsX",   "boundsY",
    "boundsWidth", "boundsHeight", "refPtX",   "refPtY", "auxRefPtX", "auxRefPtY",
};

} // namespace kyn::test
