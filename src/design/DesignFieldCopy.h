#pragma once

#include "design/DesignDataItem.h"

#include <string_view>

namespace game {

// Fills every field of `row` that is empty (0, 0.0, the empty string, an
// empty array) with the value of the same field of `from`, which must be a
// row of the same class. Fields named in `keep` are left alone. Texts and
// arrays are taken as views: `row` then shares them with `from`, so both must
// belong to one table (or live as long as it) and neither is written after.
void FillEmptyFields(DesignDataItem& row, DesignDataItem& from, std::string_view keep);

} // namespace game
