#pragma once

#include <cstddef>
#include <optional>

namespace game {

// The position of the record with `id` in a list kept in ascending id order,
// found by binary search; none for an empty list or a missing id. `idOf`
// reads a record's id.
template <class List, class IdOf>
std::optional<std::size_t> FindSortedById(const List& list, int id, IdOf idOf)
{
    if (list.empty())
        return std::nullopt;
    std::size_t lo = 0;
    std::size_t hi = list.size() - 1;
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (idOf(list[mid]) < id)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (idOf(list[lo]) != id)
        return std::nullopt;
    return lo;
}

} // namespace game
