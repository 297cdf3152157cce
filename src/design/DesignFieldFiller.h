#pragma once

#include "design/DesignDataItem.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

// Fills every field of a row that is empty (0, 0.0, false, the empty string,
// an empty array of any length; a fixed-size array is never empty) with the
// value of the same field of another row of the same class. The fields are
// found once, from a prototype, so filling a row visits nothing. Texts and
// arrays are taken as views: the filled row then shares them with the
// source, so both must belong to one table (or live as long as it) and
// neither is written after.
class DesignFieldFiller {
public:
    // `prototype` gives the row class; the field named `keep` is left alone.
    DesignFieldFiller(DesignDataItem& prototype, std::string_view keep);

    // `row` and `from` are rows of the prototype's class.
    void Fill(DesignDataItem& row, const DesignDataItem& from) const;

    enum class Kind : std::uint8_t { Int, Float, Bool, Text, IntArray, FloatArray, TextArray };
    struct Field {
        std::uint32_t offset = 0;  // from the start of the row
        Kind kind = Kind::Int;
    };

private:
    std::vector<Field> fields_;
};

} // namespace game
