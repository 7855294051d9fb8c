/*
 * Answers queries about the front document and acts on it through the host application. Each
 * method first asks currentDocumentEntry for the front document and answers a neutral value when
 * there is none. Host art handles are tagged with the document's serial through wrapAll or
 * internal::rawHandle, so each Art stays tied to the document it came from. matchingArt gathers
 * candidates either from the selection or from a full tree walk, then filters them by kind.
 */
#include "kit/current_document.h"

#include "kit/dictionary_p.h"
#include "kit/host_values_p.h"

namespace hdi::core {

namespace {

using internal::currentDocumentEntry;

// Reserves once, then tags each host handle with the document serial so that the Art resolves
// against that document.
std::vector<Art> wrapAll(const internal::ResolvedArt& r, const std::vector<host::ArtHandle>& list) {
    std::vector<Art> out;
    out.reserve(list.size());
    for (host::ArtHandle h : list) {
        out.push_back(Art::Art_handle(internal::rawHandle(r.entry->serial, h)));
    }
    return out;
}

// Codes read from MatchArtSpec: kind 2 means paths, and bit 1 of attributes means selected art
// only.
constexpr std::int32_t kMatchPaths = 2;
constexpr std::int32_t kMatchSelected = 1;

} // namespace

bool CurrentDocument::anyLayerHas(ArtAttribute attribute) const {
    const auto r = currentDocumentEntry();
    // Only Selected is answered; any other attribute gives false.
    return r && attribute == ArtAttribute::Selected && r->doc().hasSelection();
}

std::vector<Art> CurrentDocument::selectedArt() const {
    const auto r = currentDocumentEntry();
    return r ? wrapAll(*r, r->app->selectedArt()) : std::vector<Art>{};
}

std::vector<Art> CurrentDocument::matchingArt(const MatchArtSpec& spec) const {
    const auto r = currentDocumentEntry();
    if (!r) {
        return {};
    }
    const host::Document& doc = r->doc();
    // Every art in pre-order, or only the selected ones (a selected art's ancestors are
    // selected too, so the selection walk reaches every selected path).
    std::vector<host::ArtHandle> candidates;
    if (spec.attributes & kMatchSelected) {
        candidates = doc.selection();
    } else {
        for (std::size_t i = 0; i < doc.layerCount(); ++i) {
            // This is a depth-first walk from each layer's group, and the group itself is
            // collected. The explicit stack avoids recursion.
            std::vector<host::ArtHandle> stack{doc.layer(i)->group};
            while (!stack.empty()) {
                const host::ArtHandle h = stack.back();
                stack.pop_back();
                candidates.push_back(h);
                std::vector<host::ArtHandle> children;
                for (host::ArtHandle c = doc.firstChild(h); !c.isNull(); c = doc.nextSibling(c)) {
                    children.push_back(c);
                }
                // Children are pushed in reverse so that the first child is popped next. Example:
                // a group G with children A and B yields G, then A and its subtree, then B.
                stack.insert(stack.end(), children.rbegin(), children.rend());
            }
        }
    }
    // Kind 2 selects paths. Any other code goes through artKindFromInt, and when that gives an
    // empty optional the !wanted test keeps every candidate.
    const auto wanted = spec.kind == kMatchPaths ? std::optional<host::ArtKind>(host::ArtKind::Path)
                                                 : host::artKindFromInt(spec.kind);
    std::vector<host::ArtHandle> matched;
    for (host::ArtHandle h : candidates) {
        if (!wanted || doc.kind(h) == *wanted) {
            matched.push_back(h);
        }
    }
    return wrapAll(*r, matched);
}

Art CurrentDocument::currentLayer() const {
    const auto r = currentDocumentEntry();
    if (!r) {
        return {};
    }
    // If the document cannot resolve its current layer index, the result is an empty Art.
    const auto layer = r->doc().layer(r->doc().currentLayer());
    return layer ? Art::Art_handle(internal::rawHandle(r->entry->serial, layer->group)) : Art();
}

DocumentView CurrentDocument::currentView() const {
    const auto r = currentDocumentEntry();
    return r ? DocumentView(r->entry->serial) : DocumentView();
}

std::uint64_t CurrentDocument::handle() const {
    const auto r = currentDocumentEntry();
    return r ? r->entry->serial : 0;
}

int CurrentDocument::rulerUnits() const {
    const auto r = currentDocumentEntry();
    return r ? r->entry->rulerUnits : kRulerPoints;
}

int CurrentDocument::colorModel() const {
    const auto r = currentDocumentEntry();
    return r ? r->entry->colorModel : host::kColorModelRgb;
}

void CurrentDocument::setModified() const {
    if (const auto r = currentDocumentEntry()) {
        r->doc().setModified(true);
    }
}

void CurrentDocument::updateAllLayers() const {}

void CurrentDocument::refresh() const {}

void CurrentDocument::update() const {
    updateAllLayers();
    refresh();
}

PathStyle CurrentDocument::currentPathStyle() const {
    const auto r = currentDocumentEntry();
    return r ? internal::fromHost(r->doc().currentStyle()) : PathStyle();
}

ai::Dictionary CurrentDocument::dictionary() const {
    // Serial 0 names no document: without one in front the handle fails every operation.
    const auto r = currentDocumentEntry();
    return detail::DictAccess::documentDictionary(r ? r->entry->serial : 0);
}

bool CurrentDocument::inIsolationMode() const {
    const auto r = currentDocumentEntry();
    return r && r->app->inIsolationMode();
}

bool CurrentDocument::enterIsolationMode(const Art& art, bool /*flag*/) const {
    const auto r = currentDocumentEntry();
    const auto a = internal::resolveArt(art.artHandle());
    // The art must resolve and belong to the front document's entry; the flag argument is ignored.
    return r && a && a->entry == r->entry && r->app->enterIsolation(a->art);
}

bool CurrentDocument::exitIsolationMode() const {
    const auto r = currentDocumentEntry();
    // This check runs first, so a false result means isolation mode was off.
    if (!r || !r->app->inIsolationMode()) {
        return false;
    }
    r->app->exitIsolation();
    return true;
}

Art CurrentDocument::isolatedArt() const {
    const auto r = currentDocumentEntry();
    if (!r) {
        return {};
    }
    const host::ArtHandle art = r->app->isolatedArt();
    // A null host handle, as outside isolation mode, becomes an empty Art.
    return art.isNull() ? Art() : Art::Art_handle(internal::rawHandle(r->entry->serial, art));
}

bool setCurrentPathStyle(const PathStyle& style) {
    const auto r = currentDocumentEntry();
    if (!r) {
        return false;
    }
    // Converted to the host's style record; the result is false only when no document is in front.
    r->doc().setCurrentStyle(internal::toHost(style));
    return true;
}

} // namespace hdi::core
