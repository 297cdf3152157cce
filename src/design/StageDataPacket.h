/*
 * Defines the row of the stage table and the table class that holds such rows. The row is plain
 * data that `VisitFields` fills; its only logic is three tests on bits of `flag`. The table class
 * adds no lookups or indexes of its own and only supplies the constants that its base template is
 * set up with.
 */
#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A stage: rules, money and mana, map, events and rewards.
class StageGameData : public DesignDataItem {
public:
    static constexpr std::int32_t STAGE_ACTIVE_DEFAULT_LOCK = 0;
    static constexpr std::int32_t STAGE_ACTIVE_DEFAULT_OPEN = 1;
    static constexpr std::int32_t STAGE_ACTIVE_STAGE_FINISH = 2;
    static constexpr std::int32_t STAGE_ACTIVE_STAGE_BUY = 4;
    // These three are single bits of `flag` and can be combined: 192 is 64 + 128, so
    // CanPayReBorn() and CanBlockControl() are true and CanSkipGameset() is false.
    static constexpr std::int32_t FLAG_CAN_PAY_REBORN = 64;
    static constexpr std::int32_t FLAG_CONTROL_BLOCKABLE = 128;
    static constexpr std::int32_t FLAG_SKIP_GAMESET = 256;

    DesignString name;
    std::int32_t group = 0;
    DesignArray<std::int32_t> comment;
    DesignString map;
    std::int32_t event_group = 0;
    std::int32_t event_difficulty = 0;
    std::int32_t music = 0;
    std::int32_t sortid = 0;
    DesignArray<std::int32_t> needhero;
    // The size must match the number of `showboss_` columns in the table, unlike `needhero`, whose
    // length is not fixed by its type.
    DesignFixedArray<std::int32_t, 2> showboss;
    std::int32_t showboss_rank = 0;
    std::int32_t ifopen = 0;
    std::int32_t openvalue = 0;
    std::int32_t ap = 0;
    std::int32_t costType = 0;
    std::int32_t cost = 0;
    std::int32_t turn = 0;
    std::int32_t time = 0;
    std::int32_t money_f = 0;
    std::int32_t money = 0;
    std::int32_t inc_money = 0;
    std::int32_t mana = 0;
    std::int32_t inc_mana = 0;
    std::int32_t max_mana = 0;
    std::int32_t weapon = 0;
    DesignArray<std::int32_t> default_hero;
    std::int32_t r_exp = 0;
    std::int32_t r_lose_exp = 0;
    std::int32_t r_money = 0;
    std::int32_t r_lose_money = 0;
    std::int32_t r_energy = 0;
    std::int32_t r_lose_energy = 0;
    // The three `r_` arrays run in parallel, so a change of size has to be made to all of them.
    DesignFixedArray<std::int32_t, 3> r_type;
    DesignFixedArray<std::int32_t, 3> r_id;
    DesignFixedArray<std::int32_t, 3> r_num;
    std::int32_t fr_type = 0;
    std::int32_t fr_id = 0;
    std::int32_t fr_num = 0;
    std::int32_t spr_type = 0;
    std::int32_t spr_id = 0;
    std::int32_t spr_num = 0;
    std::int32_t flag = 0;

    bool CanPayReBorn() const { return (flag & FLAG_CAN_PAY_REBORN) != 0; }
    bool CanBlockControl() const { return (flag & FLAG_CONTROL_BLOCKABLE) != 0; }
    bool CanSkipGameset() const { return (flag & FLAG_SKIP_GAMESET) != 0; }

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class StageDataPacket : public DesignDataTable<StageDataPacket, StageGameData> {
public:
    static constexpr std::string_view ClassName = "StageDataPacket";
    static constexpr std::string_view TagName = "stage";
    static constexpr bool AutoId = false;
};

} // namespace game
