/*
 * Finds icon sprites by kind and number. CheckRow rejects rows whose kind or number would not fit
 * the packed key, OnInit then indexes the rows by that key, and GetIconDefine looks one up. The
 * index has to be built before the first lookup.
 */
#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A sprite of an icon kind, keyed by kind and number.
class IconDefineGameData : public DesignDataItem {
public:
    // A kind has to stay within 0 to 255, since it takes the low byte of the key. The numbers 13
    // and 15 have no name here.
    static constexpr std::int32_t ICON_DEF_COMMON = 1;
    static constexpr std::int32_t ICON_DEF_HERO = 2;
    static constexpr std::int32_t ICON_DEF_SKILL = 3;
    static constexpr std::int32_t ICON_DEF_WEAPON = 4;
    static constexpr std::int32_t ICON_DEF_RUNE = 5;
    static constexpr std::int32_t ICON_DEF_BIG_HERO_FRAME = 6;
    static constexpr std::int32_t ICON_DEF_SMALL_HERO_FRAME = 7;
    static constexpr std::int32_t ICON_DEF_WEAPON_FRAME = 8;
    static constexpr std::int32_t ICON_DEF_RANK = 9;
    static constexpr std::int32_t ICON_DEF_VIP_RANK = 10;
    static constexpr std::int32_t ICON_DEF_HERO_FX = 11;
    static constexpr std::int32_t ICON_DEF_HERO_SKIN = 12;
    static constexpr std::int32_t ICON_DEF_REWARD = 14;
    static constexpr std::int32_t ICON_DEF_BATTLE_BUFF = 16;
    static constexpr std::int32_t ICON_DEF_WEAPON_FX = 17;
    static constexpr std::int32_t ICON_DEF_SHOP_AND_GASHA = 18;
    static constexpr std::int32_t ICON_DEF_SKILL_RANGE = 19;
    static constexpr std::int32_t ICON_DEF_MINION_BORDER = 20;
    static constexpr std::int32_t ICON_DEF_INVITE = 21;
    static constexpr std::int32_t ICON_DEF_ACTIVITY_ICON = 22;
    static constexpr std::int32_t ICON_DEF_BATTLE_RECORD = 23;
    static constexpr std::int32_t ICON_DEF_ABILITY = 24;
    static constexpr std::int32_t ICON_DEF_Wy_VIP = 25;
    static constexpr std::int32_t ICON_DEF_CHEST = 26;
    static constexpr std::int32_t ICON_DEF_EMOTE = 27;
    static constexpr std::int32_t ICON_DEF_SHOP_FX = 28;
    static constexpr std::int32_t ICON_DEF_REWARD_ICON = 29;

    std::int32_t icon = 0;
    // Stored above the low byte: kind 2 with number 5 gives 2 | (5 << 8) = 1282. The largest
    // number allowed, 8388607, with kind 255 gives 2147483647, which just fits a signed 32-bit
    // key.
    std::int32_t no = 0;
    DesignString sprite;
    DesignString atlas;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class IconDefineDataPacket : public DesignDataTable<IconDefineDataPacket, IconDefineGameData> {
public:
    static constexpr std::string_view ClassName = "IconDefineDataPacket";
    static constexpr std::string_view TagName = "icondefine";
    static constexpr bool AutoId = true;

    // The row of icon kind `type` and number `id`, or none.
    const IconDefineGameData* GetIconDefine(int type, int id) const;

protected:
    // Fills iconList_ from the last row to the first, so an earlier row replaces a later one with
    // the same key.
    void OnInit() override;
    // Bound at compile time by the decoder, which is a friend for it.
    friend DesignDataTable;
    // Returns nothing for a good row, otherwise the offending column and a message with its value
    // and range.
    static std::optional<DesignRowFault> CheckRow(const IconDefineGameData& row);

private:
    // Holds pointers to rows inside DataList, not copies, so it has to be rebuilt if those rows
    // move or are replaced.
    DesignIdIndex<const IconDefineGameData> iconList_;  // by IconKey
};

} // namespace game
