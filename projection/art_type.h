#pragma once

namespace kyn {

// The kit's art type codes that the plug-in's rules tell apart. Art of any other type passes
// through those rules as "other"; the codes are the kit's, so they stay plain integers.

inline constexpr int kArtTypeGroup = 100;
inline constexpr int kArtTypePath = 110;
inline constexpr int kArtTypeCompoundPath = 120;
inline constexpr int kArtTypeRaster = 300;
inline constexpr int kArtTypePluginGroup = 310;

} // namespace kyn
