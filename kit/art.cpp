/*
 * Implements Art, ArtPluginGroup and UID as thin wrappers over raw handles that pair a document
 * entry's serial with the host's art handle. Each operation first resolves the handle against the
 * open documents. A stale or empty handle resolves to nothing, and the call answers false, empty
 * art, 0 or an empty rectangle. Host art returned by the document is wrapped again with the same
 * serial through wrap. Selection changes are reported to the host through noteSelectionChanged,
 * and plug-in group art can only be made once a plug-in group class is registered.
 */
#include "kit/art.h"

#include "kit/art_path.h"
#include "kit/dictionary_p.h"
#include "kit/host_values_p.h"

#include <optional>
#include <string>

namespace hdi::core {

namespace {

using internal::resolveArt;
using internal::ResolvedArt;

// Pairs host art with the serial of the document it was resolved in, so the result resolves
// against that same document.
Art wrap(const ResolvedArt& r, host::ArtHandle art) {
    return Art::Art_handle(internal::rawHandle(r.entry->serial, art));
}

// The host art a prep wrapper names in the document r speaks for; with no prep, the current
// layer's group. Null for a prep of another document or a stale one.
host::ArtHandle prepIn(const ResolvedArt& r, const Art& prep) {
    if (prep.isEmpty()) {
        // Gives a null handle if the current layer cannot be found.
        const auto layer = r.doc().layer(r.doc().currentLayer());
        return layer ? layer->group : host::ArtHandle{};
    }
    const auto p = resolveArt(prep.artHandle());
    // A prep from another document still resolves, but the entry comparison refuses it, so art is
    // never placed relative to art of a different document.
    return p && p->entry == r.entry ? p->art : host::ArtHandle{};
}

std::optional<host::PaintOrder> hostOrder(PaintOrder order) {
    return host::paintOrderFromInt(static_cast<int>(order));
}

} // namespace

Art Art::Art_new(ArtType type, PaintOrder order, const Art& prep) {
    const auto r = internal::currentDocumentEntry();
    const auto kind = host::artKindFromInt(static_cast<int>(type));
    const auto hostPaintOrder = hostOrder(order);
    // Refuses an unknown type code, the raster kind, an unknown paint order, and plug-in group art
    // when the host has no plug-in group class.
    if (!r || !kind || *kind == host::ArtKind::Raster || !hostPaintOrder ||
        (*kind == host::ArtKind::PluginGroup && !r->app->hasPluginGroupClass())) {
        return {};
    }
    const host::ArtHandle made = r->doc().newArt(*kind, *hostPaintOrder, prepIn(*r, prep));
    // A null host handle means the host refused, and it becomes an empty Art.
    return made.isNull() ? Art() : wrap(*r, made);
}

Art Art::Art_new(ArtType type, PaintOrder order) {
    return Art_new(type, order, Art());
}

Art Art::Art_handle(ArtHandle raw) noexcept {
    return Art(raw);
}

bool Art::valid() const {
    return resolveArt(handle).has_value();
}

ArtType Art::artType() const {
    const auto r = resolveArt(handle);
    // The host's kind value is cast straight to ArtType, so the two enums must keep the same
    // numbers.
    return r ? static_cast<ArtType>(*r->doc().kind(r->art)) : ArtType::Unknown;
}

Art Art::parent() const {
    const auto r = resolveArt(handle);
    return r ? wrap(*r, r->doc().parent(r->art)) : Art();
}

Art Art::firstChild() const {
    const auto r = resolveArt(handle);
    return r ? wrap(*r, r->doc().firstChild(r->art)) : Art();
}

Art Art::nextSibling() const {
    const auto r = resolveArt(handle);
    return r ? wrap(*r, r->doc().nextSibling(r->art)) : Art();
}

Art Art::previousSibling() const {
    const auto r = resolveArt(handle);
    return r ? wrap(*r, r->doc().previousSibling(r->art)) : Art();
}

std::size_t Art::childCount() const {
    const auto r = resolveArt(handle);
    return r ? r->doc().childCount(r->art) : 0;
}

bool Art::isLayerGroup() const {
    const auto r = resolveArt(handle);
    return r && r->doc().isLayerGroup(r->art);
}

bool Art::hidden() const {
    const auto r = resolveArt(handle);
    return r && r->doc().hidden(r->art);
}

bool Art::locked() const {
    const auto r = resolveArt(handle);
    return r && r->doc().locked(r->art);
}

bool Art::editable() const {
    const auto r = resolveArt(handle);
    return r && r->doc().editable(r->art);
}

bool Art::clipping() const {
    const auto r = resolveArt(handle);
    return r && r->doc().clipping(r->art);
}

bool Art::setCenterPointVisible(bool visible) {
    const auto r = resolveArt(handle);
    return r && r->doc().setCenterPointVisible(r->art, visible);
}

bool Art::select() {
    return setSelected(true);
}

bool Art::deselect() {
    return setSelected(false);
}

bool Art::setSelected(bool value) {
    const auto r = resolveArt(handle);
    if (!r || !r->doc().setSelected(r->art, value)) {
        return false;
    }
    // Only a change the document accepted is reported, so a refused select fires no selection
    // notice.
    r->app->noteSelectionChanged();
    return true;
}

bool Art::selected() const {
    const auto r = resolveArt(handle);
    return r && r->doc().selected(r->art);
}

bool Art::fullySelected() const {
    const auto r = resolveArt(handle);
    return r && r->doc().fullySelected(r->art);
}

bool Art::rotate(Angle angle, ArtboardPoint pin, bool transformChildren) {
    // Translating by -pin, rotating, then translating back keeps the pin fixed: turning by 90
    // degrees about (10, 10) leaves (10, 10) where it is.
    TransformMatrix m = TransformMatrix::translation(-pin.x, -pin.y);
    m.appendRotate(angle);
    m.appendTranslate(pin.x, pin.y);
    // kTransformObjects is always set so the geometry moves; children are added only on request.
    return transform(m, kTransformObjects | (transformChildren ? kTransformChildren : 0u));
}

bool Art::rotateAboutCenter(Angle angle) {
    // Checked first so stale art answers false before bounds is asked for.
    return valid() && rotate(angle, bounds().center(), true);
}

bool Art::scale(double sx, double sy, ArtboardPoint pin, bool transformChildren) {
    TransformMatrix m = TransformMatrix::translation(-pin.x, -pin.y);
    m.appendScale(sx, sy);
    m.appendTranslate(pin.x, pin.y);
    return transform(m, kTransformObjects | (transformChildren ? kTransformChildren : 0u));
}

bool Art::offsetFromTo(ArtboardPoint a, ArtboardPoint b, bool transformChildren) {
    // Example: offsetFromTo((10, 0), (4, 0)) moves the art 6 points right.
    return transform(TransformMatrix::translation(a.x - b.x, a.y - b.y),
                     kTransformObjects | (transformChildren ? kTransformChildren : 0u));
}

bool Art::transform(const TransformMatrix& m, std::uint32_t options) {
    const auto r = resolveArt(handle);
    return r && r->doc().transform(r->art, internal::toHost(m), options);
}

ArtboardRect Art::bounds() const {
    const auto r = resolveArt(handle);
    const auto b = r ? r->doc().bounds(r->art) : std::nullopt;
    return b ? internal::fromHost(*b) : ArtboardRect();
}

ArtboardRect Art::boundsWithOptions(std::int32_t /*options*/) const {
    return bounds();
}

UID Art::uniqueID() const {
    // Only valid art yields a UID holding its raw handle; stale art gets an empty UID.
    return valid() ? UID(handle) : UID();
}

bool Art::dispose() {
    const auto r = resolveArt(handle);
    if (!r) {
        return false;
    }
    // Read before disposing, since the art cannot be queried once it is gone. Only removing
    // selected art changes the selection.
    const bool wasSelected = r->doc().selected(r->art);
    if (!r->doc().dispose(r->art)) {
        return false;
    }
    if (wasSelected) {
        r->app->noteSelectionChanged();
    }
    return true;
}

Art Art::duplicate(PaintOrder order, const Art& prep) const {
    const auto r = resolveArt(handle);
    const auto o = hostOrder(order);
    if (!r || !o) {
        return {};
    }
    // Without a prep the copy is placed relative to the original itself, not the current layer.
    const host::ArtHandle p = prep.isEmpty() ? r->art : prepIn(*r, prep);
    const host::ArtHandle made = r->doc().duplicate(r->art, *o, p);
    return made.isNull() ? Art() : wrap(*r, made);
}

Art Art::duplicate(PaintOrder order) const {
    return duplicate(order, Art());
}

bool Art::reorder(PaintOrder order, const Art& prep) {
    const auto r = resolveArt(handle);
    const auto o = hostOrder(order);
    // Unlike duplicate, an empty prep here means the current layer's group, through prepIn.
    return r && o && r->doc().reorder(r->art, *o, prepIn(*r, prep));
}

ArtPath Art::path() const {
    return ArtPath(*this);
}

ArtPluginGroup Art::pluginGroup() const {
    return artType() == ArtType::PluginGroup ? ArtPluginGroup(*this) : ArtPluginGroup();
}

ai::Dictionary Art::dictionary() const {
    return detail::DictAccess::artDictionary(handle);
}

bool Art::removeTag(std::string_view key) {
    const auto r = resolveArt(handle);
    return r && r->doc().removeTag(r->art, key);
}

bool Art::expand(std::int32_t options, std::int32_t /*steps*/) {
    const auto r = resolveArt(handle);
    if (!r) {
        return false;
    }
    // Without the plug-in art bit nothing is expanded, yet the call still answers true for live
    // art.
    return (options & kExpandPluginArt) == 0 || r->doc().expandPluginArt(r->art);
}

bool ArtPluginGroup::isEmpty() const {
    // Judged live: the view turns empty once its art goes stale, since artType then answers
    // Unknown.
    return owner.artType() != ArtType::PluginGroup;
}

Art ArtPluginGroup::editArt() const {
    const auto r = resolveArt(owner.artHandle());
    return r ? wrap(*r, r->doc().pluginGroupEditArt(r->art)) : Art();
}

Art ArtPluginGroup::resultArt() const {
    const auto r = resolveArt(owner.artHandle());
    return r ? wrap(*r, r->doc().pluginGroupResultArt(r->art)) : Art();
}

bool ArtPluginGroup::markDirty() const {
    const auto r = resolveArt(owner.artHandle());
    // Marking goes through the application, keyed by the document serial and the host art.
    return r && r->app->markPluginGroupDirty(r->entry->serial, r->art);
}

bool registerPluginGroupClass(std::string_view name) {
    host::Application* app = internal::hostApp();
    return app != nullptr && app->registerPluginGroupClass(std::string(name));
}

Art pluginGroupMessageArt() {
    const host::Application* app = internal::hostApp();
    if (app == nullptr) {
        return {};
    }
    const host::MessageArt m = app->messageArt();
    // A zero serial means no message art is set, giving an empty Art.
    return m.serial == 0 ? Art() : Art::Art_handle(internal::rawHandle(m.serial, m.art));
}

bool UID::isValid() const {
    return resolveArt(value).has_value();
}

bool UID::setName(std::string_view name) const {
    const auto r = resolveArt(value);
    // A stale UID neither sets nor reads a name.
    return r && r->doc().setName(r->art, std::string(name));
}

std::string UID::name() const {
    const auto r = resolveArt(value);
    return r ? r->doc().name(r->art) : std::string();
}

Art UID::art() const {
    // The UID's value is an art handle, wrapped again only while it still resolves.
    return isValid() ? Art::Art_handle(value) : Art();
}

} // namespace hdi::core
