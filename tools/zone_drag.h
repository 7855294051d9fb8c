#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.

#include "kit/artboard_point.h"
#include "kit/artboard_rect.h"

namespace kyn {

/// What of a zone the Zone tool drags: 1 to 9 a handle (keypad order seen from above, 1 top
/// left, 9 bottom right, 5 never), kZoneBody the whole zone, 0 nothing.
inline constexpr int kZoneBody = 10;

/// The zone's rectangle once the part named by handle is dragged by delta from where it stood
/// at the press: handles 1 to 3 move the top, 7 to 9 the bottom, 1, 4 and 7 the left, 3, 6 and 9
/// the right; kZoneBody moves all four sides. A side dragged past the opposite one swaps with
/// it, so the result is always normalised. Other handles leave start as it is, normalised.
[[nodiscard]] hdi::core::ArtboardRect draggedZoneRect(const hdi::core::ArtboardRect& start,
                                                      int handle,
                                                      hdi::core::ArtboardPoint delta) noexcept;

} // namespace kyn
