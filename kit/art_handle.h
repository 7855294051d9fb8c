#pragma once

#include <cstdint>

namespace hdi::core {

/// The host's raw handle of one art object, as the plug-in stores it; kNoArt is none. A raw
/// handle names its document as well as the art, so it never resolves in another document.
using ArtHandle = std::uint64_t;
inline constexpr ArtHandle kNoArt = 0;

} // namespace hdi::core
