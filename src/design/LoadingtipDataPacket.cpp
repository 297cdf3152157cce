/*
 * Maps the tip columns and draws a random tip that fits.
 */
#include "design/LoadingtipDataPacket.h"

#include "core/Random.h"

namespace game {

void LoadingtipGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "lv_start"}, lv_start);
    v.Visit({.name = "lv_end"}, lv_end);
    v.Visit({.name = "type"}, type);
    v.Visit({.name = "text"}, text);
}

const LoadingtipGameData* LoadingtipDataPacket::GetLoadingTip(int Type, int Lv) const {
    std::vector<const LoadingtipGameData*> candidates;
    for (const auto& row : DataList) {
        // Both ends count: a row from 5 to 10 fits levels 5 and 10 but not 11.
        if (row.lv_start <= Lv && Lv <= row.lv_end && row.ChechMatch(Type)) candidates.push_back(&row);
    }
    // Has to come before the draw, which needs at least one candidate to index.
    if (candidates.empty()) return nullptr;
    return candidates[QxRandom::Random::Randint(static_cast<std::int32_t>(candidates.size()))];
}

} // namespace game
