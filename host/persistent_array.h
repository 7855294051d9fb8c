#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace host {

/// A sparse array from 64-bit indices to values, held in a 32-way trie of shared nodes.
/// Copying the array is O(1) and shares every node; set() copies only the shared nodes on the
/// path from the root to the index (depth log32 of the largest index) and changes the nodes
/// this array alone holds in place, so two copies never see each other's changes and a run of
/// changes after one copy pays for the copying once. An index never set reads as a
/// value-initialised T. T should be cheap to copy (a handle or a shared pointer).
template <class T>
class PersistentArray {
public:
    /// The value at index, or a value-initialised T when none was set.
    [[nodiscard]] T get(std::uint64_t index) const {
        if (!root || !fits(index)) {
            return T{};
        }
        const NodeBase* node = root.get();
        for (unsigned level = levels - 1; level > 0; --level) {
            const auto* inner = static_cast<const Inner*>(node);
            node = inner->children[(index >> (kBits * level)) & kMask].get();
            if (!node) {
                return T{};
            }
        }
        return static_cast<const Leaf*>(node)->items[index & kMask];
    }

    /// The stored slot at index, or null when no node holds it (an index in an existing leaf
    /// that was never set points at a value-initialised T). Valid until the next set().
    [[nodiscard]] const T* find(std::uint64_t index) const noexcept {
        if (!root || !fits(index)) {
            return nullptr;
        }
        const NodeBase* node = root.get();
        for (unsigned level = levels - 1; level > 0; --level) {
            node =
                static_cast<const Inner*>(node)->children[(index >> (kBits * level)) & kMask].get();
            if (!node) {
                return nullptr;
            }
        }
        return &static_cast<const Leaf*>(node)->items[index & kMask];
    }

    /// Stores value at index, copying the shared nodes on its path.
    void set(std::uint64_t index, T value) { *slotFor(index) = std::move(value); }

    /// The slot at index, made this array's own (the shared nodes on its path copied), to
    /// change in place. Valid until the array is next copied or changed.
    [[nodiscard]] T* slotFor(std::uint64_t index) {
        while (!fits(index)) {
            grow();
        }
        std::shared_ptr<const NodeBase>* slot = &root;
        for (unsigned level = levels - 1; level > 0; --level) {
            Inner* inner = ownNode<Inner>(*slot);
            slot = &inner->children[(index >> (kBits * level)) & kMask];
        }
        return &ownNode<Leaf>(*slot)->items[index & kMask];
    }

    /// Calls f(index) for every index whose value differs between this array and other
    /// (values compared with ==), in increasing index order. Subtrees the two arrays share are
    /// skipped, so the cost follows the changes between them, not the size. Stops and answers
    /// false once more than limit differences were found.
    template <class F>
    bool forEachDifference(const PersistentArray& other, std::size_t limit, F&& f) const {
        PersistentArray a = *this;
        PersistentArray b = other;
        while (a.levels < b.levels) {
            a.grow();
        }
        while (b.levels < a.levels) {
            b.grow();
        }
        std::size_t found = 0;
        return differences(a.root.get(), b.root.get(), a.levels - 1, 0, limit, found, f);
    }

private:
    static constexpr unsigned kBits = 5;
    static constexpr std::uint64_t kWidth = 1u << kBits;
    static constexpr std::uint64_t kMask = kWidth - 1;
    // 13 levels of 5 bits cover every 64-bit index.
    static constexpr unsigned kMaxLevels = 13;

    struct NodeBase {};
    struct Inner : NodeBase {
        std::array<std::shared_ptr<const NodeBase>, kWidth> children{};
    };
    struct Leaf : NodeBase {
        std::array<T, kWidth> items{};
    };

    [[nodiscard]] bool fits(std::uint64_t index) const noexcept {
        return levels >= kMaxLevels || (index >> (kBits * levels)) == 0;
    }

    // One more level on top; the old root becomes child 0, so no index moves.
    void grow() {
        auto grown = std::make_shared<Inner>();
        grown->children[0] = root;
        root = std::move(grown);
        ++levels;
    }

    template <class F>
    static bool differences(const NodeBase* x, const NodeBase* y, unsigned level,
                            std::uint64_t prefix, std::size_t limit, std::size_t& found, F& f) {
        if (x == y) {
            return true;
        }
        if (level == 0) {
            const auto* lx = static_cast<const Leaf*>(x);
            const auto* ly = static_cast<const Leaf*>(y);
            for (std::uint64_t i = 0; i < kWidth; ++i) {
                const T none{};
                const T& vx = lx ? lx->items[i] : none;
                const T& vy = ly ? ly->items[i] : none;
                if (!(vx == vy)) {
                    if (++found > limit) {
                        return false;
                    }
                    f(prefix | i);
                }
            }
            return true;
        }
        const auto* ix = static_cast<const Inner*>(x);
        const auto* iy = static_cast<const Inner*>(y);
        for (std::uint64_t i = 0; i < kWidth; ++i) {
            const NodeBase* cx = ix ? ix->children[i].get() : nullptr;
            const NodeBase* cy = iy ? iy->children[i].get() : nullptr;
            if (!differences(cx, cy, level - 1, prefix | (i << (kBits * level)), limit, found, f)) {
                return false;
            }
        }
        return true;
    }

    // The node held by slot, ready to change: made when missing, copied when another array
    // shares it, else the node itself (the one thread that changes documents holds it alone).
    template <class N>
    static N* ownNode(std::shared_ptr<const NodeBase>& slot) {
        if (!slot || slot.use_count() != 1) {
            auto made = slot ? std::make_shared<N>(*static_cast<const N*>(slot.get()))
                             : std::make_shared<N>();
            N* node = made.get();
            slot = std::move(made);
            return node;
        }
        // Every node is made non-const by make_shared above.
        return const_cast<N*>(static_cast<const N*>(slot.get()));
    }

    // Leaves sit at level 0; an empty array is one (absent) leaf level.
    std::shared_ptr<const NodeBase> root;
    unsigned levels = 1;
};

} // namespace host
