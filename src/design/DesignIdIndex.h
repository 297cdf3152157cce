#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace game {

// The id index of a table: an open-addressed hash from id to row in one
// array, built in one pass at load. A node-based map would allocate once per
// row, which made indexing the bulk of loading the design data.
template <class Titem>
class DesignIdIndex {
public:
    void Clear() {
        slots_.clear();
        used_ = 0;
        shift_ = 64;
    }

    // Room for `count` rows without growing.
    void Reserve(std::size_t count) {
        Clear();
        // At most half full, so that probes stay short.
        const std::size_t capacity = std::bit_ceil(count * 2 < 8 ? std::size_t{8} : count * 2);
        slots_.assign(capacity, Slot{});
        shift_ = 64 - std::countr_zero(capacity);
    }

    // Maps `id` to `row`; a later row with the id replaces the earlier one.
    void Set(std::int32_t id, Titem* row) {
        if (slots_.empty()) Reserve(1);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = Home(id);; at = (at + 1) & mask) {
            Slot& slot = slots_[at];
            if (!slot.row || slot.id == id) {
                if (!slot.row) ++used_;
                slot = {id, row};
                break;
            }
        }
        if (used_ * 2 > slots_.size()) Grow();
    }

    // The row with the id, or none.
    Titem* Find(std::int32_t id) const {
        if (slots_.empty()) return nullptr;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = Home(id);; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (!slot.row) return nullptr;
            if (slot.id == id) return slot.row;
        }
    }

private:
    struct Slot {
        std::int32_t id = 0;
        Titem* row = nullptr;
    };

    std::size_t Home(std::int32_t id) const {
        // Fibonacci hashing: neighbouring ids land far apart.
        return static_cast<std::size_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) *
                                         0x9E3779B97F4A7C15ull) >> shift_);
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        Reserve(old.size());
        for (const Slot& slot : old) {
            if (slot.row) Set(slot.id, slot.row);
        }
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    int shift_ = 64;
};

} // namespace game
