/*
 * Keeps the document's gradients and swatch groups, and each change replaces or edits a list so
 * that snapshots holding the old list keep it unchanged. Gradients sit in a vector of shared const
 * entries in rising id order and are found by binary search. editGradient copies one entry, lets a
 * callback change it, then stores the result at the same index: in the list itself when nothing
 * else shares it, otherwise in a fresh copy. A name-to-id index runs alongside: it is patched in
 * place when a gradient is created or renamed, marked stale on delete, and rebuilt at the next
 * look-up. Swatch edits go through editSwatchGroups, which wraps changeList and then calls touch.
 */
#include "host/document.h"
#include "host/document_p.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// A NaN field fails every comparison, so such a stop is refused along with any value outside
// 0..100 or 0..1.
bool validStop(const GradientStop& s) noexcept {
    return s.rampPosition >= 0.0 && s.rampPosition <= 100.0 && s.midpoint >= 0.0 &&
           s.midpoint <= 100.0 && s.opacity >= 0.0 && s.opacity <= 1.0;
}

// Gradients are listed in the order they were made, so by rising id.
auto findById(const std::vector<std::shared_ptr<const Gradient>>& list, GradientId id) {
    // Ids are ascending because newGradient appends the next id and deleteGradient keeps the
    // order. Example: with ids {1, 3, 4}, a search for 2 lands on 3, whose id differs, so end is
    // returned.
    const auto it = std::lower_bound(list.begin(), list.end(), id,
                                     [](const auto& g, GradientId key) { return g->id < key; });
    return it != list.end() && (*it)->id == id ? it : list.end();
}

} // namespace

template <class F>
bool Document::editGradient(GradientId id, F&& change) {
    // The entries are const and may be shared with snapshots, so the change is made on the copy g.
    // If the callback refuses, nothing has been touched.
    const auto& list = *current.gradients;
    const auto it = findById(list, id);
    if (it == list.end()) {
        return false;
    }
    Gradient g = **it;
    if (!change(g)) {
        return false;
    }
    // The index is taken before the list may be replaced, because it still points into the old
    // vector. The same index is valid in a copy.
    const auto at = static_cast<std::size_t>(it - list.begin());
    // A stale index is rebuilt from the list anyway, so it needs no patching here.
    if (g.name != (*it)->name && !gradientNamesStale) {
        // No two gradients share a name, so the index follows a rename where it stands.
        gradientNameCache.erase((*it)->name);
        gradientNameCache.emplace(g.name, g.id);
    }
    // A list no snapshot shares is changed where it stands (lists are made non-const).
    if (current.gradients.use_count() == 1) {
        const_cast<std::vector<std::shared_ptr<const Gradient>>&>(list)[at] =
            std::make_shared<const Gradient>(std::move(g));
    } else {
        // Copying the vector copies only the shared pointers, so every other gradient stays shared
        // with the snapshots.
        auto next = std::make_shared<std::vector<std::shared_ptr<const Gradient>>>(list);
        (*next)[at] = std::make_shared<const Gradient>(std::move(g));
        current.gradients = std::move(next);
    }
    touch();
    return true;
}

template <class F>
bool Document::editSwatchGroups(F&& change) {
    if (!changeList(current.swatchGroups, change)) {
        return false;
    }
    touch();
    return true;
}

std::size_t Document::gradientCount() const noexcept {
    return current.gradients->size();
}

// Returns a copy, in list order, which is rising id order.
std::optional<Gradient> Document::gradientAt(std::size_t index) const {
    if (index >= gradientCount()) {
        return std::nullopt;
    }
    return *(*current.gradients)[index];
}

std::optional<Gradient> Document::gradient(GradientId id) const {
    const auto& list = *current.gradients;
    const auto it = findById(list, id);
    return it != list.end() ? std::optional<Gradient>(**it) : std::nullopt;
}

// The look-up goes through gradientNames, so a stale index is rebuilt first.
std::optional<GradientId> Document::findGradient(std::string_view name) const {
    const auto& names = gradientNames();
    const auto it = names.find(std::string(name));
    return it != names.end() ? std::optional<GradientId>(it->second) : std::nullopt;
}

// The index is rebuilt lazily. Because emplace keeps the first entry for a key, the earliest
// gradient of a duplicated name wins.
const std::unordered_map<std::string, GradientId>& Document::gradientNames() const {
    if (gradientNamesStale) {
        gradientNameCache.clear();
        // The first gradient of a name is the one found, as a walk of the list finds it.
        for (const auto& g : *current.gradients) {
            gradientNameCache.emplace(g->name, g->id);
        }
        gradientNamesStale = false;
    }
    return gradientNameCache;
}

// The name is chosen before the gradient joins the list, so it cannot clash with itself. The
// default ramp runs from gray 0 to gray 1, with midpoint 50 and full opacity.
GradientId Document::newGradient(std::string_view base) {
    Gradient g;
    g.id = nextGradientId++;
    g.name = uniqueGradientName(base);
    g.stops = {GradientStop{0.0, 50.0, Color::gray(0.0), 1.0},
               GradientStop{100.0, 50.0, Color::gray(1.0), 1.0}};
    // When the index is stale, the next rebuild picks the new name up from the list.
    if (!gradientNamesStale) {
        gradientNameCache.emplace(g.name, g.id);
    }
    auto made = std::make_shared<const Gradient>(std::move(g));
    if (current.gradients.use_count() == 1) {
        const_cast<std::vector<std::shared_ptr<const Gradient>>&>(*current.gradients)
            .push_back(std::move(made));
    } else {
        auto next =
            std::make_shared<std::vector<std::shared_ptr<const Gradient>>>(*current.gradients);
        next->push_back(std::move(made));
        current.gradients = std::move(next);
    }
    touch();
    // After the post-increment this is the id given to g.
    return nextGradientId - 1;
}

bool Document::deleteGradient(GradientId id) {
    if (!gradient(id)) {
        return false;
    }
    // A new vector is always built. The remaining entries keep their order, so the binary search
    // still holds.
    auto next = std::make_shared<std::vector<std::shared_ptr<const Gradient>>>();
    for (const auto& g : *current.gradients) {
        if (g->id != id) {
            next->push_back(g);
        }
    }
    current.gradients = std::move(next);
    // Marking the index stale makes the next look-up rebuild it without the removed name.
    gradientNamesStale = true;
    touch();
    return true;
}

bool Document::setGradientName(GradientId id, std::string name) {
    // A name held by this same gradient is allowed, so renaming a gradient to its own name
    // succeeds. A name held by another gradient is refused.
    const auto holder = findGradient(name);
    if (holder && *holder != id) {
        return false;
    }
    return editGradient(id, [&](Gradient& g) {
        g.name = std::move(name);
        return true;
    });
}

std::string Document::uniqueGradientName(std::string_view base) const {
    // Each try is a look-up in the name index, so the cost follows the gradients named after
    // base, not how many the document holds.
    if (!findGradient(base)) {
        return std::string(base);
    }
    // Example: if "Fill" is taken, the tries go "Fill 2", "Fill 3", and so on until one is free.
    const std::string prefix = std::string(base) + " ";
    for (std::size_t n = 2;; ++n) {
        std::string name = prefix + std::to_string(n);
        if (!findGradient(name)) {
            return name;
        }
    }
}

bool Document::setGradientType(GradientId id, GradientType type) {
    // Casting to int and back refuses any enum value that gradientTypeFromInt does not know.
    if (!gradientTypeFromInt(static_cast<int>(type))) {
        return false;
    }
    return editGradient(id, [&](Gradient& g) {
        g.type = type;
        return true;
    });
}

bool Document::setGradientStop(GradientId id, std::size_t i, const GradientStop& stop) {
    // Because && short-circuits, an invalid stop never copies the gradient. Unlike insertion, this
    // path does not check ramp order against the neighbouring stops.
    return validStop(stop) && editGradient(id, [&](Gradient& g) {
               if (i >= g.stops.size()) {
                   return false;
               }
               g.stops[i] = stop;
               return true;
           });
}

bool Document::insertGradientStop(GradientId id, std::size_t i, const GradientStop& stop) {
    return validStop(stop) && editGradient(id, [&](Gradient& g) {
               auto& stops = g.stops;
               // The new position must lie between its neighbours. Example: with stops at 0 and
               // 100, inserting at i = 1 with position 40 passes, since 40 ≥ 0 and 40 ≤ 100, but
               // position 120 fails.
               if (i > stops.size() || (i > 0 && stop.rampPosition < stops[i - 1].rampPosition) ||
                   (i < stops.size() && stop.rampPosition > stops[i].rampPosition)) {
                   return false;
               }
               // The caller's midpoint and opacity are replaced by those of the stop before the
               // new one, or by those of the first stop when inserting at 0.
               GradientStop added = stop;
               if (!stops.empty()) {
                   const GradientStop& neighbour = i > 0 ? stops[i - 1] : stops[0];
                   added.midpoint = neighbour.midpoint;
                   added.opacity = neighbour.opacity;
               }
               stops.insert(stops.begin() + static_cast<std::ptrdiff_t>(i), added);
               return true;
           });
}

std::optional<Color> Document::gradientColorAt(GradientId id, double rampPosition) const {
    const auto g = gradient(id);
    // A non-finite ramp position never reaches colorAtRamp.
    if (!g || !std::isfinite(rampPosition)) {
        return std::nullopt;
    }
    return colorAtRamp(*g, rampPosition);
}

std::size_t Document::swatchGroupCount() const noexcept {
    return current.swatchGroups->size();
}

const SwatchGroup* Document::swatchGroup(std::size_t index) const {
    // The pointer aims into the current list. A later swatch-group change may grow that list in
    // place or replace it, so the pointer should not be held across edits.
    return index < swatchGroupCount() ? &(*current.swatchGroups)[index] : nullptr;
}

std::size_t Document::newSwatchGroup(std::string name) {
    editSwatchGroups([&](std::vector<SwatchGroup>& groups) {
        groups.push_back(SwatchGroup{std::move(name), {}});
        return true;
    });
    // The change never refuses, so the new group is always the last one.
    return swatchGroupCount() - 1;
}

bool Document::removeSwatchGroup(std::size_t index) {
    return editSwatchGroups([&](std::vector<SwatchGroup>& groups) {
        if (index >= groups.size()) {
            return false;
        }
        groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(index));
        return true;
    });
}

bool Document::setSwatchGroupName(std::size_t index, std::string name) {
    return editSwatchGroups([&](std::vector<SwatchGroup>& groups) {
        if (index >= groups.size()) {
            return false;
        }
        groups[index].name = std::move(name);
        return true;
    });
}

std::optional<std::size_t> Document::findSwatch(std::size_t group, std::string_view name) const {
    if (group >= swatchGroupCount()) {
        return std::nullopt;
    }
    const auto& swatches = (*current.swatchGroups)[group].swatches;
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        // Unnamed swatches are skipped, and the first match is returned.
        if (swatches[i].name && *swatches[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> Document::appendSwatch(std::size_t group, const Color& color,
                                                  std::optional<std::string> name) {
    // index stays empty when the group is out of range, because the change refuses.
    std::optional<std::size_t> index;
    editSwatchGroups([&](std::vector<SwatchGroup>& groups) {
        if (group >= groups.size()) {
            return false;
        }
        groups[group].swatches.push_back(Swatch{std::move(name), color});
        index = groups[group].swatches.size() - 1;
        return true;
    });
    return index;
}

bool Document::setSwatchName(std::size_t group, std::size_t index,
                             std::optional<std::string> name) {
    return editSwatchGroups([&](std::vector<SwatchGroup>& groups) {
        if (group >= groups.size() || index >= groups[group].swatches.size()) {
            return false;
        }
        groups[group].swatches[index].name = std::move(name);
        return true;
    });
}

bool Document::setSwatchColor(std::size_t group, std::size_t index, const Color& color) {
    return editSwatchGroups([&](std::vector<SwatchGroup>& groups) {
        if (group >= groups.size() || index >= groups[group].swatches.size()) {
            return false;
        }
        groups[group].swatches[index].color = color;
        return true;
    });
}

bool Document::removeSwatch(std::size_t group, std::size_t index) {
    return editSwatchGroups([&](std::vector<SwatchGroup>& groups) {
        if (group >= groups.size() || index >= groups[group].swatches.size()) {
            return false;
        }
        groups[group].swatches.erase(groups[group].swatches.begin() +
                                     static_cast<std::ptrdiff_t>(index));
        return true;
    });
}

} // namespace host
