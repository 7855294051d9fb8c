#pragma once

#include "kit/art.h"
#include "kit/dictionary.h"
#include "kit/document_view.h"
#include "kit/path_style.h"

#include <cstdint>
#include <vector>

namespace hdi::core {

/// Art attributes a layer test asks about.
enum class ArtAttribute : std::int32_t { Selected = 1 };

/// Which art CurrentDocument::matchingArt collects. kind is 2 for paths (the members of
/// compound paths included) or an ArtType code; attributes bit 1 asks for selected art only;
/// flags are the kit's and change nothing here. (2, 1, 10) is "every selected path".
struct MatchArtSpec {
    std::int32_t kind = 0;
    std::int32_t attributes = 0;
    std::int32_t flags = 0;

    constexpr MatchArtSpec() noexcept = default;
    constexpr MatchArtSpec(std::int32_t artKind, std::int32_t attributeBits,
                           std::int32_t flagBits) noexcept
        : kind(artKind)
        , attributes(attributeBits)
        , flags(flagBits) {}
};

/// Ruler unit codes (CurrentDocument::rulerUnits).
inline constexpr int kRulerInches = 10;
inline constexpr int kRulerCentimeters = 20;
inline constexpr int kRulerMillimeters = 30;
inline constexpr int kRulerPicas = 40;
inline constexpr int kRulerPoints = 50;
inline constexpr int kRulerPixels = 60;
inline constexpr int kRulerFeet = 70;
/// The colour model code of a CMYK document; any other code is an RGB document.
inline constexpr int kColorModelCmyk = 30;

/// The document the host shows in front. The kit owns the one object and it always speaks
/// for whichever document is in front; every query answers a neutral value when none is.
class CurrentDocument {
public:
    /// Some layer holds art with the attribute (for Selected: the "has selection" test).
    [[nodiscard]] bool anyLayerHas(ArtAttribute attribute) const;
    /// Every selected art in tree pre-order (parents before children), layer groups and the
    /// members of selected containers included. The list stays walkable after members are
    /// disposed of: they test invalid.
    [[nodiscard]] std::vector<Art> selectedArt() const;
    /// The art spec matches, in tree pre-order.
    [[nodiscard]] std::vector<Art> matchingArt(const MatchArtSpec& spec) const;
    /// The current layer's group: the prep art for new art.
    [[nodiscard]] Art currentLayer() const;
    [[nodiscard]] DocumentView currentView() const;

    /// The host's handle of the document in front (stable while it is open); 0 without one.
    [[nodiscard]] std::uint64_t handle() const;

    /// Ruler unit code: 10 inches, 20 cm, 30 mm, 40 picas, 50 points, 60 pixels, 70 feet;
    /// 0 or 1000 for a host unit outside that list. 50 without a document.
    [[nodiscard]] int rulerUnits() const;
    /// 30 for a CMYK document; other codes mean RGB.
    [[nodiscard]] int colorModel() const;
    void setModified() const;
    /// Brings layers up to date after art was made; the host keeps them so at all times.
    void updateAllLayers() const;
    /// Redraws the document.
    void refresh() const;
    /// Brings the document up to date and redraws it.
    void update() const;

    /// The style new art gets.
    [[nodiscard]] PathStyle currentPathStyle() const;

    /// The document's own dictionary, saved with the document. The handle stays with this
    /// document when another comes to the front, and fails once it is closed.
    [[nodiscard]] ai::Dictionary dictionary() const;

    [[nodiscard]] bool inIsolationMode() const;
    [[nodiscard]] bool isInIsolationMode() const { return inIsolationMode(); }
    /// Puts the document into isolation mode on the art (the kit's flag is passed true); the
    /// notifiers "Before Isolation Mode Changed" and "Isolation Mode Changed" run around it.
    /// False when the host refuses (no such art, a layer, isolation mode already on).
    bool enterIsolationMode(const Art& art, bool flag = true) const;
    /// Leaves isolation mode, with the same notifiers; false when it was not on.
    bool exitIsolationMode() const;
    /// The art the host reports as isolated; empty outside isolation mode.
    [[nodiscard]] Art isolatedArt() const;
};

/// Sets the style new art of the current document gets.
bool setCurrentPathStyle(const PathStyle& style);

} // namespace hdi::core
