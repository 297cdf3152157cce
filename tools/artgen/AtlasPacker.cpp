/*
 * Lays the rectangles out in shelves from tallest to shortest, and starts again on a page twice as
 * wide whenever the result is more than twice as tall as it is wide.
 */
#include "artgen/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace artgen {

std::vector<AtlasPacker::Placement> AtlasPacker::Pack(const std::vector<std::pair<int, int>>& sizes, int gap,
                                                      int& pageWidth, int& pageHeight) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable: equal heights keep the manifest's order, so the output never depends on sorting details.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return sizes[a].second > sizes[b].second; });
    int widest = 1;
    for (const auto& [w, h] : sizes) widest = std::max(widest, w + 2 * gap);
    pageWidth = 64;
    while (pageWidth < widest) pageWidth *= 2;
    for (;;) {
        std::vector<Placement> placements(sizes.size());
        int x = gap, y = gap, shelf = 0;
        for (std::size_t index : order) {
            const auto [w, h] = sizes[index];
            if (x + w + gap > pageWidth) {
                x = gap;
                y += shelf + gap;
                shelf = 0;
            }
            // Stored under the caller's index and not the sorted one, so result i belongs to size
            // i.
            placements[index] = {x, y};
            x += w + gap;
            shelf = std::max(shelf, h);
        }
        const int used = y + shelf + gap;
        // From 8192 wide on the page is taken whatever its height, so the loop ends; a 64 wide
        // page passes with up to 128 rows used.
        if (used <= pageWidth * 2 || pageWidth >= 8192) {
            pageHeight = 64;
            while (pageHeight < used) pageHeight *= 2;
            return placements;
        }
        pageWidth *= 2;
    }
}

} // namespace artgen
