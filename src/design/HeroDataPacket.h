/*
 * Declares a hero's row and the table of heroes. VisitFields is the link between the two: it names
 * the column for each field, so a new field needs a line there too.
 */
#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A hero of the catalogue: ratings, equipment cases and story.
class HeroGameData : public DesignDataItem {
public:
    static constexpr std::int32_t MAX_AI_NUM = 5;
    // The array EquipCase repeats this 3 as a literal, so change both together.
    static constexpr std::int32_t MAX_EQUIP_CASE_NUM = 3;

    DesignString LocalTitle;
    std::int32_t Sort = 0;
    std::int32_t chooseSound = 0;
    std::int32_t HeroType = 0;
    DesignFixedArray<std::int32_t, 3> EquipCase;
    // Nothing here ties its length to that of EquipCase, so check the size before using an index
    // from there.
    DesignArray<std::int32_t> EquipCasePic;
    std::int32_t Health = 0;
    std::int32_t AbilityPower = 0;
    std::int32_t AttackPower = 0;
    DesignString OperationDifficulty;
    DesignString Story;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class HeroDataPacket : public DesignDataTable<HeroDataPacket, HeroGameData> {
public:
    static constexpr std::string_view ClassName = "HeroDataPacket";
    static constexpr std::string_view TagName = "hero";
    static constexpr bool AutoId = false;
};

} // namespace game
