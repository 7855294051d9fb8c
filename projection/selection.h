#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "projection/selection_rules.h"

#include "kit/art.h"
#include "kit/art_handle.h"
#include "kit/artboard_point.h"
#include "kit/artboard_rect.h"

#include <vector>

namespace kyn {

// The current document's selection as the projection core gathers it. Each question is put to
// the kit, the answers are described in an ArtTree and the decisions are the rules of
// projection/selection_rules.h. Without an open document every gathering answers its empty
// result and nothing is reported.

/// The kit's answers about one art object as the selection rules take them; no parent.
[[nodiscard]] ArtFacts artFactsOf(const hdi::core::Art& art);

/// The selected paths (compound-path members included) in the kit's order; with
/// includeCompoundParents, then their distinct compound-path parents, sorted by handle.
[[nodiscard]] std::vector<hdi::core::ArtHandle> collectSelectedPaths(bool includeCompoundParents);

/// The first entry of collectSelectedPaths(true), or kNoArt.
[[nodiscard]] hdi::core::ArtHandle firstSelectedPath();

/// The first direct child path of a valid group or compound path; kNoArt otherwise.
[[nodiscard]] hdi::core::ArtHandle firstChildPath(const hdi::core::Art& art);

/// The objects a whole-selection operation moves, each once (see selectedArtOf).
[[nodiscard]] std::vector<hdi::core::ArtHandle> collectSelectedArt();

/// The centre of the union of the bounds of the selected art (layers left out), whether the
/// union has an area or not (a lone horizontal line has its midpoint): (0, 0) without a
/// document, the centre of the current view when no layer holds selected art.
[[nodiscard]] hdi::core::ArtboardPoint selectionBounds();

/// The union of the bounds of the selected art, groups and layers left out; the empty
/// rectangle at (0, 0) when it has no area.
[[nodiscard]] hdi::core::ArtboardRect selectionBoundsRect();

/// Levels between the art and its layer: 1 directly in a layer, 2 inside one group; 0 for no
/// art, a layer, or no layer within reach.
[[nodiscard]] int depthBelowLayer(hdi::core::ArtHandle art);

/// True when some ancestor of the art below its layer has the kit type code.
[[nodiscard]] bool hasAncestorOfType(const hdi::core::Art& art, int type);

} // namespace kyn
