#include "design/SkinDataPacket.h"

#include <limits>

namespace game {

void SkinGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "SkinName"}, SkinName);
    v.Visit({.name = "Icon"}, Icon);
    v.Visit({.name = "SelectIcon"}, SelectIcon);
    v.Visit({.name = "ChooseSound"}, ChooseSound);
    v.Visit({.name = "HeroID"}, HeroID);
    v.Visit({.name = "IndexInHero"}, IndexInHero);
    v.Visit({.name = "MonsterID"}, MonsterID);
}

void SkinDataPacket::OnInit() {
    heroSkin_.clear();
    BuildIdIndex();
    // Backwards, so that the first row of the table wins a slot two rows claim.
    for (auto row = DataList.rbegin(); row != DataList.rend(); ++row) {
        if (row->HeroID == 0 || row->IndexInHero < 0) continue;
        auto [slots, added] = heroSkin_.try_emplace(row->HeroID);
        if (added) slots->second.fill(nullptr);
        if (row->IndexInHero < SkinGameData::SKIN_MAXNUM) slots->second[row->IndexInHero] = &*row;
    }
}

const SkinGameData* SkinDataPacket::GetHeroSkin(int heroID, int index) const {
    if (index < 0) {
        // -index stays in range: INT_MIN has no row to find anyway.
        return index == std::numeric_limits<int>::min() ? nullptr : GetData(-index);
    }
    if (index >= SkinGameData::SKIN_MAXNUM) return nullptr;
    auto found = heroSkin_.find(heroID);
    return found == heroSkin_.end() ? nullptr : found->second[index];
}

} // namespace game
