#pragma once

#include <vector>

namespace artgen {

// Places rectangles on shelves in a square-ish page, tallest first, with a
// gap between them (so linear filtering never bleeds one sprite into the
// next). The page grows in powers of two until everything fits.
class AtlasPacker {
public:
    struct Placement {
        int x = 0;
        int y = 0;
    };
    // Returns one placement per size (in the order given) and the page size.
    static std::vector<Placement> Pack(const std::vector<std::pair<int, int>>& sizes, int gap, int& pageWidth,
                                       int& pageHeight);
};

} // namespace artgen
