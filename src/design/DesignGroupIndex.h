#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace game {

// Rows grouped by a key, each group in table order: the index of the tables
// whose rows are found by group rather than by id.
template <class Titem>
class DesignGroupIndex {
public:
    using Group = std::vector<const Titem*>;

    void Clear() { groups_.clear(); }
    void Add(std::int32_t key, const Titem& row) { groups_[key].push_back(&row); }

    // Replaces the groups by those of the `rows` that `take` accepts, keyed
    // by `key`. Each group is allocated once, at its final size, instead of
    // growing row by row.
    template <class Rows, class Take>
    void Build(const Rows& rows, std::int32_t Titem::*key, const Take& take) {
        groups_.clear();
        std::vector<const Titem*> sorted;
        sorted.reserve(std::size(rows));
        for (const Titem& row : rows) {
            if (take(row)) sorted.push_back(&row);
        }
        // Stable: a group keeps the rows' order.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [key](const Titem* a, const Titem* b) { return a->*key < b->*key; });
        std::size_t count = 0;
        for (std::size_t i = 0; i < sorted.size(); ++i) count += i == 0 || sorted[i]->*key != sorted[i - 1]->*key;
        groups_.reserve(count);
        for (auto first = sorted.begin(); first != sorted.end();) {
            auto last = first;
            while (last != sorted.end() && (*last)->*key == (*first)->*key) ++last;
            groups_.emplace((*first)->*key, Group(first, last));
            first = last;
        }
    }

    // The group's rows, or none when no row has the key.
    const Group* Find(std::int32_t key) const {
        auto found = groups_.find(key);
        return found == groups_.end() ? nullptr : &found->second;
    }
    // The group's rows, or an empty list when no row has the key.
    const Group& Get(std::int32_t key) const {
        static const Group empty;
        const Group* group = Find(key);
        return group ? *group : empty;
    }
    const std::unordered_map<std::int32_t, Group>& Groups() const { return groups_; }

private:
    std::unordered_map<std::int32_t, Group> groups_;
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
