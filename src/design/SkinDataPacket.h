#pragma once

#include "design/DesignDataTable.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A hero skin and the unit row it puts on the board.
class SkinGameData : public DesignDataItem {
public:
    static constexpr std::int32_t SKIN_MAXNUM = 10;

    DesignString SkinName;
    std::int32_t Icon = 0;
    std::int32_t SelectIcon = 0;
    std::int32_t ChooseSound = 0;
    std::int32_t HeroID = 0;
    std::int32_t IndexInHero = 0;
    std::int32_t MonsterID = 0;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class SkinDataPacket : public DesignDataTable<SkinDataPacket, SkinGameData> {
public:
    static constexpr std::string_view ClassName = "SkinDataPacket";
    static constexpr std::string_view TagName = "skin";
    static constexpr bool AutoId = false;

    // A hero's skin by slot 0 to 9; a negative index is the id of a skin
    // (the hero is then not used). None for a slot above 9, an empty slot or
    // a hero without skins.
    const SkinGameData* GetHeroSkin(int heroID, int index) const;

protected:
    void OnInit() override;

private:
    std::unordered_map<std::int32_t, std::array<const SkinGameData*, SkinGameData::SKIN_MAXNUM>> heroSkin_;
};

} // namespace game
