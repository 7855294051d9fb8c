/*
 * Forwards each view query and change to the host view of the open document whose serial the
 * object holds, finding that document again on every call, so no pointer to it is kept between
 * calls. When no host is connected or the document is gone, reads use one shared default-made host
 * view and setters return false. Points, rectangles and matrices cross between kit and host form
 * through the internal fromHost and toHost mappings.
 */
#include "kit/document_view.h"

#include "kit/host_values_p.h"
#include "kit/kit_p.h"

namespace hdi::core {

namespace {

// Null when no host is connected or no open document has this serial. The pointer is used only
// inside the calling method.
host::View* viewOf(std::uint32_t serial) {
    host::Application* app = internal::hostApp();
    host::OpenDocument* entry = app != nullptr ? app->documentBySerial(serial) : nullptr;
    return entry != nullptr ? &entry->document->view() : nullptr;
}

// The view of a closed document or of none reads as a default view.
const host::View& readView(std::uint32_t serial) {
    // A function-local static, built on first use and shared by every read that finds no document.
    static const host::View kNoView;
    const host::View* v = viewOf(serial);
    return v != nullptr ? *v : kNoView;
}

Point toPoint(host::Vec2 v) {
    return {v.x, v.y};
}

} // namespace

ArtboardRect DocumentView::bounds() const {
    return internal::fromHost(readView(serial).bounds());
}

double DocumentView::zoom() const {
    return readView(serial).zoom();
}

// False without a document; otherwise whatever the host's setter reports.
bool DocumentView::setZoom(double pixelsPerPoint) {
    host::View* v = viewOf(serial);
    return v != nullptr && v->setZoom(pixelsPerPoint);
}

ArtboardPoint DocumentView::center() const {
    return internal::fromHost(readView(serial).center());
}

bool DocumentView::setCenter(ArtboardPoint p) {
    host::View* v = viewOf(serial);
    return v != nullptr && v->setCenter(internal::toHost(p));
}

Point DocumentView::artboardPointToViewPoint(ArtboardPoint p) const {
    return toPoint(readView(serial).artboardToView(internal::toHost(p)));
}

ArtboardPoint DocumentView::viewPointToArtboardPoint(Point p) const {
    return internal::fromHost(readView(serial).viewToArtboard({p.x, p.y}));
}

Rect DocumentView::artboardRectToViewRect(const ArtboardRect& r) const {
    const host::Rect v = readView(serial).artboardRectToView(internal::toHost(r));
    // The host rectangle keeps its four edges, while the kit rectangle is its top-left corner plus
    // a width and height.
    return {{v.left, v.top}, {v.width(), v.height()}};
}

ArtboardRect DocumentView::viewRectToArtboardRect(const Rect& r) const {
    // The host rectangle is rebuilt from the kit rectangle's top-left and bottom-right corners.
    const host::Rect v = host::Rect::fromCorners({r.left(), r.top()}, {r.right(), r.bottom()});
    return internal::fromHost(readView(serial).viewRectToArtboard(v));
}

} // namespace hdi::core
