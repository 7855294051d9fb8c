#include "kit/artboard_seg_point.h"

#include <type_traits>

namespace {

// Segment points are plain values, copied as a whole.
static_assert(std::is_trivially_copyable_v<hdi::core::ArtboardSegPoint>);
static_assert(std::is_trivially_copyable_v<hdi::core::SegPoint>);

} // namespace
