#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace game {

// The rows of one group of a DesignGroupIndex, in table order: a view into
// the index, valid as long as the index.
template <class Titem>
class DesignRowGroup {
public:
    using value_type = const Titem*;
    using const_iterator = const Titem* const*;
    using iterator = const_iterator;

    constexpr DesignRowGroup() = default;
    constexpr DesignRowGroup(const Titem* const* rows, std::size_t size) : rows_(rows), size_(size) {}

    constexpr const Titem* const* begin() const { return rows_; }
    constexpr const Titem* const* end() const { return rows_ + size_; }
    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr const Titem* operator[](std::size_t i) const {
        assert(i < size_);
        return rows_[i];
    }
    constexpr const Titem* front() const { return (*this)[0]; }
    constexpr const Titem* back() const { return (*this)[size_ - 1]; }
    operator std::span<const Titem* const>() const { return {rows_, size_}; }

private:
    const Titem* const* rows_ = nullptr;
    std::size_t size_ = 0;
};

// Rows grouped by a key, each group in table order: the index of the tables
// whose rows are found by group rather than by id. All groups share one
// array of rows sorted by key, and the groups are ranges of it, so building
// the index takes two allocations whatever the number of groups.
template <class Titem>
class DesignGroupIndex {
public:
    using Group = DesignRowGroup<Titem>;
    DesignGroupIndex() = default;
    // The groups point into the index's own rows: a copy would point into
    // the original's.
    DesignGroupIndex(const DesignGroupIndex&) = delete;
    DesignGroupIndex& operator=(const DesignGroupIndex&) = delete;
    DesignGroupIndex(DesignGroupIndex&&) noexcept = default;
    DesignGroupIndex& operator=(DesignGroupIndex&&) noexcept = default;

    struct Entry {
        std::int32_t key = 0;
        Group rows;
    };

    // Replaces the groups by those of the `rows` that `take` accepts, keyed
    // by `key`.
    template <class Rows, class Take>
    void Build(const Rows& rows, std::int32_t Titem::*key, const Take& take) {
        key_ = key;
        rows_.clear();
        groups_.clear();
        rows_.reserve(std::size(rows));
        for (const Titem& row : rows) {
            if (take(row)) rows_.push_back(&row);
        }
        // The rows lie in table order in memory, so their addresses break
        // ties: a total order, and each group keeps the table's order without
        // the buffer a stable sort takes. Tables are mostly authored group by
        // group, already in that order.
        const auto inOrder = [key](const Titem* a, const Titem* b) {
            return a->*key != b->*key ? a->*key < b->*key : std::less<const Titem*>{}(a, b);
        };
        if (!std::is_sorted(rows_.begin(), rows_.end(), inOrder)) std::sort(rows_.begin(), rows_.end(), inOrder);
        std::size_t count = 0;
        for (std::size_t i = 0; i < rows_.size(); ++i) count += i == 0 || rows_[i]->*key != rows_[i - 1]->*key;
        groups_.reserve(count);
        for (std::size_t first = 0; first < rows_.size();) {
            std::size_t last = first + 1;
            while (last < rows_.size() && rows_[last]->*key == rows_[first]->*key) ++last;
            groups_.push_back({rows_[first]->*key, Group(rows_.data() + first, last - first)});
            first = last;
        }
    }
    template <class Rows>
    void Build(const Rows& rows, std::int32_t Titem::*key) {
        Build(rows, key, [](const Titem&) { return true; });
    }

    // The group's rows, or none when no row has the key.
    const Group* Find(std::int32_t key) const {
        auto found = std::lower_bound(groups_.begin(), groups_.end(), key,
                                      [](const Entry& entry, std::int32_t k) { return entry.key < k; });
        return found == groups_.end() || found->key != key ? nullptr : &found->rows;
    }
    // The group's rows, or an empty group when no row has the key.
    const Group& Get(std::int32_t key) const {
        static const Group empty;
        const Group* group = Find(key);
        return group ? *group : empty;
    }
    // Every group, by key.
    std::span<const Entry> Groups() const { return groups_; }
    // The field that keys the groups.
    std::int32_t Titem::*Key() const { return key_; }

private:
    std::int32_t Titem::*key_ = nullptr;
    std::vector<const Titem*> rows_;
    std::vector<Entry> groups_;
};

// Appends the rows of group `key` that `take` accepts to `out`; a row for
// which `include` gives a group key (instead of a negative number) is replaced,
// at its place, by that group's expansion. `path` holds the groups being
// expanded: an include that would come back to one of them, or go deeper than
// the cap, is skipped and handed to `onCut`.
template <class Titem, class Take, class Include, class OnCut>
void ExpandGroup(const DesignGroupIndex<Titem>& index, std::int32_t key, const Take& take, const Include& include,
                 const OnCut& onCut, std::vector<const Titem*>& out, std::vector<std::int32_t>& path);

// Link chains in the data (skill references, steps, includes) are followed at
// most this deep, and never into a row already on the path.
inline constexpr int kDesignLinkDepthCap = 64;

template <class Titem, class Take, class Include, class OnCut>
void ExpandGroup(const DesignGroupIndex<Titem>& index, std::int32_t key, const Take& take, const Include& include,
                 const OnCut& onCut, std::vector<const Titem*>& out, std::vector<std::int32_t>& path) {
    const auto* group = index.Find(key);
    if (!group) return;
    path.push_back(key);
    for (const Titem* row : *group) {
        if (!take(*row)) continue;
        const std::optional<std::int32_t> included = include(*row);
        if (!included) {
            out.push_back(row);
            continue;
        }
        const bool loops = std::find(path.begin(), path.end(), *included) != path.end();
        if (loops || static_cast<int>(path.size()) >= kDesignLinkDepthCap) {
            onCut(*row);
            continue;
        }
        ExpandGroup(index, *included, take, include, onCut, out, path);
    }
    path.pop_back();
}

} // namespace game
