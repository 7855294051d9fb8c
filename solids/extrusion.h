#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "projection/projection_record.h"

#include "kit/angle.h"
#include "kit/art.h"
#include "kit/art_handle.h"
#include "kit/art_path.h"
#include "kit/path_style.h"

#include <string_view>
#include <vector>

namespace kyn {

// Extrusion of flat or projected art into solids, in the working projection with the draw
// settings of gGlobals. The wireframes take their settings as arguments; the solids read
// gGlobals.activeFaceProjection, which every caller sets first. The extrusion direction a is
// the working projection's z axis direction, turned by 180 degrees when its first axis inclination
// B is negative. Everything is built in the extrusion frame, the page turned by -a about the
// artboard origin so that a points along +x, and turned back at the end. A distance d is the page
// distance along a; the sweep uses |d|, and the base and cap lie at the starting position when d
// and B have the same sign (zero counting as positive), at the far end otherwise.

inline constexpr std::string_view kExtrusionName = "Kyn Extrusion";
inline constexpr std::string_view kInversionName = "Kyn Inversion";
inline constexpr std::string_view kSurfaceName = "Kyn Surface";
inline constexpr std::string_view kSurfaceTopName = "Kyn Surface*";
inline constexpr std::string_view kSurfaceLastName = "Kyn Surface**";
inline constexpr std::string_view kPanelName = "Kyn panel";
inline constexpr std::string_view kBaseName = "Kyn base";
inline constexpr std::string_view kFarPathName = "Kyn path";
inline constexpr std::string_view kFirstConnectorName = "Kyn Connector";
inline constexpr std::string_view kConnectorName = "Kyn connector";
inline constexpr std::string_view kCapName = "Kyn cap";
inline constexpr std::string_view kCompoundExtrusionName = "Kyn Compound Extrusion";
inline constexpr std::string_view kCompoundCapName = "Kyn compound cap";
inline constexpr std::string_view kCompoundName = "Kyn Compound";
inline constexpr std::string_view kCompoundGroupExtrusionName = "Kyn Compound Group Extrusion";
inline constexpr std::string_view kAssembledCapName = "Kyn assembled compound cap";
/// The swatch group and swatch name a panel's surface gradient passes through.
inline constexpr std::string_view kPanelSwatchGroup = "Extruded gradients";
inline constexpr std::string_view kPanelGradientName = "Extruded panel gradient";

/// What a wireframe is drawn with: the working projection, the width of its lines
/// (extrudeDetailWt) and the length up to which a curve merges into its neighbours (stepDist).
struct WireframeSettings {
    ProjectionRecord working;
    double detailWidth = 0.0;
    double stepDist = 0.0;
};

/// The extrusion direction of a working projection.
[[nodiscard]] hdi::core::Angle extrusionDirection(const ProjectionRecord& working);

// --- One path ----------------------------------------------------------------------------

/// Sweeps one path by d into a solid ("Kyn Extrusion", or "Kyn Inversion" for a hole of a
/// compound path); the art's own handle when it is not a path.
hdi::core::ArtHandle extrudePath(const hdi::core::Art& art, double distance, bool inverted);

/// Prepares a path in the extrusion frame: winding 1, segments no longer than stepDist merged
/// into their neighbours (the closing segment of a closed path too), curves split where their
/// tangent turns level so that every segment faces one way, and a closed path started at its
/// lowest point. Always true.
bool prepareExtrusionPath(hdi::core::ArtPath path, double stepDist);

/// The closed panel between an open run and its copy moved by -depth along x, just below the
/// run; null for art that is not a non-empty open path.
hdi::core::ArtHandle buildExtrusionPanel(const hdi::core::Art& run, double depth);

// --- The selection, compound paths and groups --------------------------------------------

/// Extrudes every selected object by d (final) or makes its wireframe preview (not final).
/// Selected groups get the art record of the working projection with groupDistance and
/// groupForeshorten. A final extrusion restacks the solids by their left bounds in the
/// extrusion frame and selects them. Empty without a document or selection.
std::vector<hdi::core::ArtHandle> extrudeArtList(double distance, bool final, double groupDistance,
                                                 bool groupForeshorten);

/// Extrudes a compound path member by member into "Kyn Compound Extrusion", the holes
/// inverted and the compound path itself kept as the cap; null for other art.
hdi::core::ArtHandle extrudeCompoundPath(const hdi::core::Art& compound, hdi::core::Angle direction,
                                         double distance);

/// Extrudes a group or compound path whose members nest in one another; a path is extruded
/// alone. Null for null or empty art and art without members.
hdi::core::ArtHandle extrudeCompoundGroup(const hdi::core::Art& art, hdi::core::Angle direction,
                                          double distance);

/// The wireframe of one path swept by d (far outline and a line from each of its points);
/// the art's own handle when it is not a path.
hdi::core::ArtHandle extrudePathPreview(const hdi::core::Art& art, double distance,
                                        const WireframeSettings& settings);

/// The wireframe of a transformation object's art: a path's, or a group of every member's for
/// a compound path; null for other art and for paths inside compound paths.
hdi::core::ArtHandle extrudeObjectPreview(hdi::core::ArtHandle art, double distance,
                                          const WireframeSettings& settings);

} // namespace kyn
