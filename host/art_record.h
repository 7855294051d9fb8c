#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// Angles are radians where no other unit is named.

#include "host/bezier.h"
#include "host/dictionary.h"
#include "host/style.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

/// A document-wide art number. Numbers start at 1 and are never reused within a document,
/// not even across snapshot and restore; 0 is no art.
using ArtId = std::uint64_t;

/// A stable reference to art. It resolves through its document: once the art is disposed
/// (or a restore removes it) every copy of the handle tests invalid, and every operation on
/// it is a harmless no-op or an empty result.
struct ArtHandle {
    ArtId id = 0;

    [[nodiscard]] constexpr bool isNull() const noexcept { return id == 0; }
    constexpr bool operator==(const ArtHandle&) const noexcept = default;
};

/// Art kinds, with the kit's codes.
enum class ArtKind : int {
    Group = 100,
    Path = 110,
    CompoundPath = 120,
    Raster = 300,
    PluginGroup = 310,
};
[[nodiscard]] std::optional<ArtKind> artKindFromInt(int value) noexcept;

/// Placement of new or moved art relative to a "prep" art, with the kit's codes. Children
/// run from the top of the stacking order to the bottom: the first child is painted last.
enum class PaintOrder : int {
    Above = 100,          ///< directly above the prep art, in its container
    Below = 110,          ///< directly below the prep art
    InsideOnTop = 120,    ///< inside the prep container, as its first (top) child
    InsideOnBottom = 130, ///< inside the prep container, as its last (bottom) child
    AboveAll = 140,       ///< above all art: top of the top layer; the prep art is ignored
};
[[nodiscard]] std::optional<PaintOrder> paintOrderFromInt(int value) noexcept;

/// Per-point selection: 0 none, 7 the whole point (anchor and both handles).
inline constexpr std::uint8_t kSegPointSelected = 7;

/// A path's geometry and per-point selection.
struct PathData {
    std::vector<SegPoint> points;
    std::vector<std::uint8_t> selection; ///< one code per point
    bool closed = false;
    int winding = 0; ///< stored for the kit; the host does not interpret it
};

/// One art object as the document stores it: immutable once stored, replaced whole on change.
/// Links are art ids (0 = none): the first child is the top of the stacking order.
struct ArtRecord {
    // What walks of the tree read (kind, flags, links) comes first, then what projections and
    // transforms read, so that a walk touches as few cache lines per record as it can.
    ArtKind kind = ArtKind::Group;
    bool layerGroup = false;
    bool hidden = false;
    bool locked = false;
    bool selected = false;
    bool clipping = false;
    bool centerPointVisible = true;
    ArtId parent = 0;
    ArtId firstChild = 0;
    ArtId lastChild = 0;
    ArtId prev = 0;
    ArtId next = 0;
    std::size_t childCount = 0;
    std::size_t selectedChildren = 0; ///< direct children with the selected flag

    /// Paths only. Held in the record, so that reaching a path's points from its record is one
    /// step.
    std::optional<PathData> path;
    std::string name;
    Dictionary dictionary;
    std::map<std::string, std::string, std::less<>> tags;
    PathStyle style; ///< paths and compound paths; its fill comes first
};

} // namespace host
