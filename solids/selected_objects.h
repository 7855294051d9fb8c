#pragma once

#include "kit/art_handle.h"

#include <vector>

namespace kyn {

/// The selected transformation objects of the current document (none without one), listed in
/// out and returned. Each selected object that is editable and not hidden is marked changed, so
/// that the host regenerates it: the projection, fill or stroke settings it follows changed.
std::vector<hdi::core::ArtHandle>&
selectedTransformationObjects(std::vector<hdi::core::ArtHandle>& out);

/// Marks the selected transformation objects changed as selectedTransformationObjects does, for
/// callers that need no list.
void regenerateSelectedObjects();

} // namespace kyn
