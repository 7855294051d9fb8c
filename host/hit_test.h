#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// Angles are radians where no other unit is named.

#include "host/bezier.h"
#include "host/document.h"
#include "host/geometry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace host {

/// Hit-test request codes: every kind of hit, or path segments and anchors. The host's paths
/// are all it can hit, so both find the same things.
inline constexpr int kHitRequestAll = -1;
inline constexpr int kHitRequestSegments = 9;

/// Hit types: an anchor point, or a point on a curve between anchors.
inline constexpr int kHitTypeAnchor = 10;
inline constexpr int kHitTypeSegment = 11;

/// What a hit test found: the path, the curve (or, for an anchor, the index of the anchor),
/// the parameter on that curve, the snapped point and the curve itself. An anchor hit names
/// the curve that starts at the anchor (t = 0), or for the last anchor of an open path the
/// curve that ends there (t = 1).
struct HitResult {
    int type = kHitTypeAnchor;
    ArtHandle art;
    std::size_t segmentIndex = 0;
    double t = 0.0;
    Vec2 point;
    Cubic curve;
};

/// The hit test over one document: the nearest anchor within the tolerance, else the
/// nearest point on a curve within it, over the paths that are visible and not locked (neither
/// the path, a container above it, nor its layer). Anchors win over curve points
/// wherever both are in reach.
///
/// The tester keeps a grid of the paths' bounds, built once for a base state of the document
/// and reused while the document differs from that state in a few art records only (as it
/// does between the drag steps of a gesture, which restore the mouse-down state). Records
/// changed since the base are found by comparing the document's shared nodes, so a test costs
/// the paths near the point plus the changes, never a walk of every path.
class HitTester {
public:
    [[nodiscard]] std::optional<HitResult> hitTest(const Document& doc, Vec2 at, double tolerance);
    /// Forgets the base state (a closed document, for example).
    void reset() noexcept;

private:
    struct Entry {
        ArtId id = 0;
        Rect bounds;
    };
    void rebuild(const Document& doc);
    [[nodiscard]] std::vector<ArtId> cellCandidates(const Rect& area) const;

    std::optional<Document::Snapshot> base;
    Rect extent;
    std::size_t columns = 0;
    std::size_t rows = 0;
    double cellWidth = 1.0;
    double cellHeight = 1.0;
    std::vector<std::vector<std::uint32_t>> cells;
    std::vector<std::uint32_t> wide;
    std::vector<Entry> entries;
};

} // namespace host
