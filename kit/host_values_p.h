#pragma once

// Lengths are points. Artboard x grows right, y grows down. Positive angles turn
// counter-clockwise on screen, so direction angle a is the artboard vector (cos a, -sin a).
// hdi::core::Angle holds radians; the projection record's tilt, turn and spin are degrees.
//
// Internals of the kit: the one place where kit values become host values and back, and where
// the kit's raw art handles are resolved to a host document and art. Only kit/ includes this.

#include "host/application.h"
#include "kit/art_handle.h"
#include "kit/artboard_rect.h"
#include "kit/artboard_seg_point.h"
#include "kit/kit_p.h"
#include "kit/path_style.h"
#include "kit/transform_matrix.h"

#include <cstdint>
#include <optional>

namespace hdi::core::internal {

// Geometry: both sides use artboard points with y down, so points map one to one.
[[nodiscard]] host::Vec2 toHost(ArtboardPoint p) noexcept;
[[nodiscard]] ArtboardPoint fromHost(host::Vec2 p) noexcept;
[[nodiscard]] host::SegPoint toHost(const ArtboardSegPoint& s) noexcept;
[[nodiscard]] ArtboardSegPoint fromHost(const host::SegPoint& s) noexcept;
/// The host rectangle of the region r encloses.
[[nodiscard]] host::Rect toHost(const ArtboardRect& r) noexcept;
[[nodiscard]] ArtboardRect fromHost(const host::Rect& r) noexcept;
/// Both matrices take row vectors and share their coefficient layout.
[[nodiscard]] host::Affine toHost(const TransformMatrix& m) noexcept;
[[nodiscard]] TransformMatrix fromHost(const host::Affine& m) noexcept;

// Paint. The host knows gray, RGB, CMYK and gradients: Lab and spot colours go to the host as
// their process RGB or CMYK values, and patterns (which the host lacks) as no paint. Gradient
// angles are degrees on the host side.
[[nodiscard]] host::Color toHost(const ArtColor& c) noexcept;
[[nodiscard]] ArtColor fromHost(const host::Color& c) noexcept;
[[nodiscard]] host::PathStyle toHost(const PathStyle& s);
[[nodiscard]] PathStyle fromHost(const host::PathStyle& s);

// Raw art handles name their document as well as their art: the document's serial in the
// high bits and the art's id in the low ones, so that a handle never resolves in another
// document and tests invalid once its document is closed.
inline constexpr unsigned kArtIdBits = 40;
[[nodiscard]] ArtHandle rawHandle(std::uint32_t documentSerial, host::ArtHandle art) noexcept;

/// A raw handle resolved: the host, the open document and the art in it.
struct ResolvedArt {
    host::Application* app = nullptr;
    host::OpenDocument* entry = nullptr;
    host::ArtHandle art;

    [[nodiscard]] host::Document& doc() const noexcept { return *entry->document; }
};
/// The document and art of a raw handle; absent when the document is closed or the art is
/// gone (disposed, or removed by a restore).
[[nodiscard]] inline std::optional<ResolvedArt> resolveArt(ArtHandle raw) {
    host::Application* app = hostApp();
    if (app == nullptr || raw == kNoArt) {
        return std::nullopt;
    }
    const auto serial = static_cast<std::uint32_t>(raw >> kArtIdBits);
    const host::ArtHandle art{raw & ((ArtHandle{1} << kArtIdBits) - 1)};
    host::OpenDocument* entry = app->documentBySerial(serial);
    if (entry == nullptr || !entry->document->isValid(art)) {
        return std::nullopt;
    }
    return ResolvedArt{app, entry, art};
}
/// The document in front with its host, or absent.
[[nodiscard]] std::optional<ResolvedArt> currentDocumentEntry();

} // namespace hdi::core::internal
