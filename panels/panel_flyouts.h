#pragma once

// The panels' flyout menus: their fixed entries, and the checks of the Transformations
// flyout's "Apply to Projection panel" apart from the alerts that report them.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace kyn {

/// One flyout entry as built: its id (what the chosen handler compares), its text ("-" for a
/// separator) and whether it starts enabled.
struct FlyoutEntrySpec {
    std::string_view id;
    std::string_view text;
    bool enabled = true;
};

/// The entries of a flyout, top to bottom, by its Plugin::FlyoutIndex; none for another index.
[[nodiscard]] std::span<const FlyoutEntrySpec> flyoutEntries(std::size_t flyout);

struct TiltTurn {
    double tilt = 0.0;
    double turn = 0.0;
};

/// The main projection a transformation object's tilt, turn and spin (degrees) give: the tilt
/// brought back by 90 when beyond 90 either way, the turn by 90 when above 90; or the message
/// that refuses it (a spin, or a tilt or turn still out of range).
[[nodiscard]] std::variant<TiltTurn, std::string> mainProjectionFromObject(double tilt, double turn,
                                                                           double spin);

} // namespace kyn
