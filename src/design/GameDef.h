/*
 * Holds compile-time numbers only: GameDef has no per-object data and no methods, so each value is
 * reached as GameDef::NAME and can be used in constant expressions such as array sizes and case
 * labels. Most families are plain numberings, where a variable holds one value at a time. The
 * CHAROBJ_FLAG family is different: its values are single bits, to be combined with | and tested
 * with &. A number that also occurs in table data has to change there and here together.
 */
#pragma once

#include <cstdint>

namespace game {

// The numeric vocabulary that the tables and the code share: stage id
// ranges, limits, unit flags, reward types and the like.
struct GameDef {
    // Stage ids and ranges.
    static constexpr std::int32_t STAGE_LOBBY_MAP = 51;
    static constexpr std::int32_t STAGE_TUTORIAL_MAP = 61;
    static constexpr std::int32_t STAGE_TEST = 2;
    static constexpr std::int32_t BATTLE_PVP_TUTORIAL_STAGEID = 80;
    static constexpr std::int32_t BATTLE_PVP_1V1_AI_STAGEID = 99;
    // From here to BATTLE_HERO_END the values rise without overlap, so a stage id can be sorted
    // into its range by comparing it with neighbouring constants. Keep them ascending when one is
    // added or moved.
    static constexpr std::int32_t BATTLE_DAILY_STAGEID = 1000;
    static constexpr std::int32_t BATTLE_WEAPON_STAGEID = 2000;
    static constexpr std::int32_t BATTLE_EVENT_STAGEID = 3000;
    // The three hero ranges start 2000 apart, at 4000, 6000 and 8000, and 10000 closes the last
    // one. Id 6500 is therefore at or above EXPERT and below HELL.
    static constexpr std::int32_t BATTLE_HERO_NORMAL_STAGEID = 4000;
    static constexpr std::int32_t BATTLE_HERO_EXPERT_STAGEID = 6000;
    static constexpr std::int32_t BATTLE_HERO_HELL_STAGEID = 8000;
    static constexpr std::int32_t BATTLE_HERO_END = 10000;
    // Practice ids have the 1000 numbers from 15000 to 15999 before the challenge range begins at
    // 16000.
    static constexpr std::int32_t BATTLE_HERO_PRACTICE_STAGEID_START = 15000;
    static constexpr std::int32_t BATTLE_HERO_CHALLENGE_STAGEID_START = 16000;
    static constexpr std::int32_t BATTLE_HERO_CHALLENGE_STAGEID_END = 17000;
    // The three AI stages lie 500 apart and start just above BATTLE_HERO_CHALLENGE_STAGEID_END, so
    // 17001 stays outside the challenge range even if a comparison counts 17000 as part of it.
    static constexpr std::int32_t BATTLE_1V1_AI_1 = 17001;
    static constexpr std::int32_t BATTLE_1V1_AI_2 = 17501;
    static constexpr std::int32_t BATTLE_1V1_AI_3 = 18001;

    // Limits.
    static constexpr std::int32_t MAX_USER_CHAR_LEVEL = 7;
    static constexpr std::int32_t MAX_MANA_NUM = 10;
    // Two below MAX_MANA_NUM; the two are separate limits, and the default has to stay at or below
    // the other.
    static constexpr std::int32_t MAX_MANA_DEFAULT = 8;
    static constexpr std::int32_t MAX_HERO_CARRY_PSKILL = 3;
    static constexpr std::int32_t MAX_HERO_SKILL_NUM = 3;
    static constexpr std::int32_t MAX_HERO_CARRY_SKILL = 9;
    static constexpr std::int32_t MAX_PVP_MONEY_PER_DAY = 900;
    // The one floating-point constant here: 600 seconds are ten minutes.
    static constexpr float MAX_LOBBY_IDLE_SECONDS = 600.0f;
    static constexpr std::int32_t MAX_ORVO_INVITE_NUM = 100;
    static constexpr std::int32_t MAX_HERO_SKIN_NUM = 10;
    static constexpr std::int32_t MAX_SUMMONER_SKILL = 30;
    static constexpr std::int32_t MAX_SUMMONER_SKILL_EQUIP_NUM = 2;
    static constexpr std::int32_t CHAT_LOG_LIMITS = 30;
    static constexpr std::int32_t CHAT_MAX_LENGTH = 170;
    static constexpr std::int32_t MAX_NUM_CLIENT_BATTLE_LOG = 10;
    static constexpr std::int32_t MAX_TIME_CLIENT_BATTLE_LOG = 604800;  // seven days, in seconds
    static constexpr std::int32_t MAX_BATTLE_EVENT_COUNTER = 20;

    // Weapons and runes.
    static constexpr std::int32_t WEAPON_NONE = 0;
    // Negative, so it differs both from WEAPON_NONE and from any positive id. A test for "not
    // WEAPON_NONE" still lets -1 through; code that wants a real weapon has to test for a value
    // above 0.
    static constexpr std::int32_t WEAPON_LOCK = -1;
    static constexpr std::int32_t WEAPON_COMMON_MAX_NUM = 2;
    static constexpr std::int32_t WEAPON_UNIQUE_MAX_NUM = 99;
    static constexpr std::int32_t MAX_HERO_WEAPON_PAGE = 5;
    // Equal to MAX_HERO_WEAPON_NUM, so a check against both bounds accepts exactly 12. Raising the
    // minimum alone would leave no valid count.
    static constexpr std::int32_t MIN_HERO_WEAPON_NUM = 12;
    static constexpr std::int32_t MAX_HERO_WEAPON_NUM = 12;
    static constexpr std::int32_t MAX_HERO_WEAPON_EQUIP_NUM = 6;
    static constexpr std::int32_t WEAPON_PREFIX_NUM = 9;
    // Weapon rarities count from 1, so an array indexed by rarity needs MAX_WEAPON_RARITY_NUM + 1
    // entries, or the index has to be rarity - 1.
    static constexpr std::int32_t WEAPON_RARITY_COMMON = 1;
    static constexpr std::int32_t WEAPON_RARITY_RARE = 2;
    static constexpr std::int32_t WEAPON_RARITY_EPIC = 3;
    static constexpr std::int32_t WEAPON_RARITY_UNIQUE = 4;
    // Both the number of rarities and the highest rarity value, so a loop over them runs from 1 up
    // to and including 4.
    static constexpr std::int32_t MAX_WEAPON_RARITY_NUM = 4;
    static constexpr std::int32_t MAX_RUNE_ATTR_NUM = 2;
    static constexpr std::int32_t MAX_HERO_RUNE_POINT = 26;
    static constexpr std::int32_t MIN_HERO_RUNE_SLOT = 505;
    static constexpr std::int32_t MAX_HERO_RUNE_SLOT = 8191;
    static constexpr std::int32_t MAX_HERO_RUNE_PAGE = 5;
    static constexpr std::int32_t MAX_HERO_RUNE_EQUIP_NUM = 13;
    static constexpr std::int32_t MAX_SAME_RUNE_EQUIP_NUM = 4;
    // Position 0 is a real position, so zero cannot double as a mark for "no position".
    static constexpr std::int32_t HERO_RUNE_EQUIP_POS = 0;
    static constexpr std::int32_t UNIQUE_RUNE_EQUIP_POS = 2;
    static constexpr std::int32_t RUNE_RARITY_COMMON = 1;
    static constexpr std::int32_t RUNE_RARITY_RARE = 2;
    static constexpr std::int32_t RUNE_RARITY_EPIC = 3;
    static constexpr std::int32_t RUNE_RARITY_UNIQUE = 4;
    static constexpr std::int32_t MAX_RUNE_RARITY_NUM = 4;
    // Has the same value as MAX_SAME_RUNE_EQUIP_NUM but is a separate constant; changing one
    // leaves the other as it was.
    static constexpr std::int32_t MAX_ONE_RUNE_NUM = 4;
    static constexpr std::int32_t MAX_ONE_UNIQUE_RUNE_NUM = 1;

    // Unit flags: bits of an unsigned 32-bit word.
    static constexpr std::uint32_t CHAROBJ_FLAG_TALK = 1u;
    static constexpr std::uint32_t CHAROBJ_FLAG_CHARMING_IMMUNE = 2u;
    // From here on the flags fill the top byte, bits 24 to 31, one bit each.
    static constexpr std::uint32_t CHAROBJ_FLAG_NEWBIE_GUIDE = 1u << 24;
    static constexpr std::uint32_t CHAROBJ_FLAG_NO_ACTION = 1u << 25;
    static constexpr std::uint32_t CHAROBJ_FLAG_REBORN = 1u << 26;
    static constexpr std::uint32_t CHAROBJ_FLAG_GHOST = 1u << 27;
    static constexpr std::uint32_t CHAROBJ_FLAG_NEWCHAR = 1u << 28;
    static constexpr std::uint32_t CHAROBJ_FLAG_INVIS = 1u << 29;
    static constexpr std::uint32_t CHAROBJ_FLAG_DELETED = 1u << 30;
    // The top bit, 2147483648, exceeds the largest signed 32-bit value, which is why the flags are
    // unsigned. Held in a signed variable, a word with this bit would turn negative, and a right
    // shift would drag the sign along.
    static constexpr std::uint32_t CHAROBJ_FLAG_GM = 1u << 31;

    // Note and player states.
    static constexpr std::int32_t SYSTEM_NOTE_TYPE_NORMAL = 0;
    static constexpr std::int32_t SYSTEM_NOTE_TYPE_WARNING = 1;
    static constexpr std::int32_t SYSTEM_NOTE_TYPE_ERROR = 2;
    // The game note numbers have gaps (6, 9, 11, 13), so they suit a switch or a map better than a
    // dense array.
    static constexpr std::int32_t GAME_NOTE_TYPE_ACH = 6;
    static constexpr std::int32_t GAME_NOTE_TYPE_ACTIVITY_2 = 9;
    static constexpr std::int32_t GAME_NOTE_TYPE_ACTIVITY_4 = 11;
    static constexpr std::int32_t GAME_NOTE_TYPE_ACTIVITY_6 = 13;
    // The lobby is 0, so a zero-initialised state reads as lobby, not as unknown.
    static constexpr std::int32_t PLAYER_STATE_LOBBY = 0;
    static constexpr std::int32_t PLAYER_STATE_PVP = 1;
    static constexpr std::int32_t PLAYER_STATE_PVE = 2;
    static constexpr std::int32_t PLAYER_STATE_REPLAY = 3;
    // Set far from the states 0 to 3, so an array with one slot per state cannot be indexed by it.
    static constexpr std::int32_t PLAYER_STATE_BUSY = 100;

    // Reward types (there is no type 25).
    static constexpr std::int32_t REWARD_TYPE_NONE = 0;
    static constexpr std::int32_t REWARD_TYPE_ENERGY = 1;
    static constexpr std::int32_t REWARD_TYPE_HERO = 2;
    static constexpr std::int32_t REWARD_TYPE_WEAPON = 3;
    static constexpr std::int32_t REWARD_TYPE_RUNE = 4;
    static constexpr std::int32_t REWARD_TYPE_CRAFTING = 5;
    static constexpr std::int32_t REWARD_TYPE_UPGRADE_STONE = 6;
    static constexpr std::int32_t REWARD_TYPE_MONEY = 7;
    static constexpr std::int32_t REWARD_TYPE_GOLD = 8;
    static constexpr std::int32_t REWARD_TYPE_STORE_GOLD = 9;
    static constexpr std::int32_t REWARD_TYPE_DROP = 10;
    static constexpr std::int32_t REWARD_TYPE_SKIN = 11;
    static constexpr std::int32_t REWARD_TYPE_EXP = 12;
    static constexpr std::int32_t REWARD_TYPE_FRIEND_MAX = 13;
    static constexpr std::int32_t REWARD_TYPE_SKILL = 14;
    static constexpr std::int32_t REWARD_TYPE_GASHA = 15;
    // The rune types follow the rune rarities at an offset of 15: rarity 1 gives 16 and rarity 3
    // gives 18. The offset fails for RUNE_RARITY_UNIQUE, since 4 + 15 is 19, which is
    // REWARD_TYPE_WEAPON_COMMON.
    static constexpr std::int32_t REWARD_TYPE_RUNE_COMMON = 16;
    static constexpr std::int32_t REWARD_TYPE_RUNE_RARE = 17;
    static constexpr std::int32_t REWARD_TYPE_RUNE_EPIC = 18;
    // The weapon types follow the weapon rarities at an offset of 18, for all four: rarity 1 gives
    // 19 and rarity 4 gives 22. UNIQUE2 at 23 has no rarity of its own.
    static constexpr std::int32_t REWARD_TYPE_WEAPON_COMMON = 19;
    static constexpr std::int32_t REWARD_TYPE_WEAPON_RARE = 20;
    static constexpr std::int32_t REWARD_TYPE_WEAPON_EPIC = 21;
    static constexpr std::int32_t REWARD_TYPE_WEAPON_UNIQUE = 22;
    static constexpr std::int32_t REWARD_TYPE_WEAPON_UNIQUE2 = 23;
    static constexpr std::int32_t REWARD_TYPE_CHEST = 24;
    static constexpr std::int32_t REWARD_TYPE_STAGE = 26;
    static constexpr std::int32_t REWARD_TYPE_DROP_CHOICE = 27;
    static constexpr std::int32_t REWARD_TYPE_VIP = 28;

    // Reward amount levels and their icons.
    static constexpr std::int32_t REWARD_LEVEL_MONEY_2 = 1000;
    static constexpr std::int32_t REWARD_LEVEL_MONEY_3 = 5000;
    static constexpr std::int32_t REWARD_LEVEL_CRAFT_2 = 100;
    static constexpr std::int32_t REWARD_LEVEL_CRAFT_3 = 500;
    static constexpr std::int32_t REWARD_LEVEL_UPSTONE_2 = 100;
    static constexpr std::int32_t REWARD_LEVEL_UPSTONE_3 = 500;
    // Icon numbers are a hundred per kind plus the level: crafting at level 2 is 200 + 2 = 202.
    // Keep that pattern if code adds the level to a base.
    static constexpr std::int32_t REWARD_ICON_MONEY_1 = 101;
    static constexpr std::int32_t REWARD_ICON_MONEY_2 = 102;
    static constexpr std::int32_t REWARD_ICON_MONEY_3 = 103;
    static constexpr std::int32_t REWARD_ICON_CRAFT_1 = 201;
    static constexpr std::int32_t REWARD_ICON_CRAFT_2 = 202;
    static constexpr std::int32_t REWARD_ICON_CRAFT_3 = 203;
    static constexpr std::int32_t REWARD_ICON_UPSTONE_1 = 301;
    static constexpr std::int32_t REWARD_ICON_UPSTONE_2 = 302;
    static constexpr std::int32_t REWARD_ICON_UPSTONE_3 = 303;

    // Activity posts.
    static constexpr std::int32_t ACTIVITY_POST_DAY = 4;
    static constexpr std::int32_t ACTIVITY_POST_EXPERT = 2;
    static constexpr std::int32_t ACTIVITY_POST_ACHIEVEMENT = 6;
    static constexpr std::int32_t ACTIVITY_POST_WEAPONHUNT = 7;
};

} // namespace game
