#pragma once

#include "core/Task.h"

namespace engine {
class GameObject;
}

namespace game {

// The standard message boxes for server answer codes and the common
// shortages: each routine queues its box on the global scene's message-box
// queue and, unless said otherwise, waits for the answer and ends with the
// request (a QXTarnMsgbox result) so that a caller can read it.
class MsgboxCase {
public:
    enum AckCode : int {
        ACK_TYPE_FAIL = 1,
        ACK_TYPE_DATA_ERROR = 2,
        ACK_TYPE_NO_MONEY = 3,
        ACK_TYPE_COST_FAIL = 4,
        ACK_TYPE_REWARD_FAIL = 5,
        ACK_TYPE_INPUT_ERROR = 6,
        ACK_TYPE_TIME_ERROR = 7,
        ACK_TYPE_IS_BATTLE = 10,
        ACK_TYPE_FIGHT_TYPE_ERROR = 11,
        ACK_TYPE_FR_NOT_EXIST = 12,
        ACK_TYPE_PLAYER_LEAVE = 13,
        ACK_TYPE_MAP_NOT_EXIST = 14,
        ACK_TYPE_MATCH_DISABLE = 15,
        ACK_TYPE_MATCH_INVAILD = 16,
        ACK_TYPE_ILLEGAL_CHAR = 20,
        ACK_TYPE_HAS_NAME = 21,
        ACK_TYPE_FRIEND_ADD_SELF = 25,
        ACK_TYPE_FRIEND_NO_PLAYER = 26,
        ACK_TYPE_FRIEND_FULL = 27,
        ACK_TYPE_FRIEND_FULL_SELF = 28,
        ACK_TYPE_FRIEND_ERR_FRIEND = 29,
        ACK_TYPE_HERO_UNPURCHASED = 32,
        ACK_TYPE_FULL_OUT = 33,
        ACK_TYPE_DOUBLE_BUY = 34,
        ACK_TYPE_NO_GOLD = 35,
        ACK_TYPE_GOLD_FULL = 36,
        ACK_TYPE_STAGE_FULL = 37,
        ACK_TYPE_PVP_MONEY_FULL = 38,
        ACK_TYPE_PVP_ENERGY_FULL = 39,
        ACK_TYPE_NO_ENERGY = 42,
        ACK_TYPE_LOTTERY_LIMIT = 43,
        ACK_TYPE_WEAPON_ILLEGAL = 51,
        ACK_TYPE_RUNE_ILLEGAL = 52,
        ACK_TYPE_SKILL_ILLEGAL = 53,
        ACK_TYPE_GUILD_REDIS_ERROR = 60,
        ACK_TYPE_GUILD_CROSS_NULL = 61,
        ACK_TYPE_GUILD_NOT_EXIST = 62,
        ACK_TYPE_GUILD_MEMBER_FULL = 63,
        ACK_TYPE_GUILD_JOIN_ERROR = 64,
        ACK_TYPE_GUILD_LOADING = 65,
        ACK_TYPE_GUILD_EXIST_NAME = 66,
        ACK_TYPE_GUILD_COOLDOWN = 67,
        ACK_TYPE_GUILD_CHIEF_LEAVE = 68,
        ACK_TYPE_GUILD_CHAT_ERROR = 69,
        ACK_TYPE_GUILD_PERM_ERROR = 70,
        ACK_TYPE_QUEST_DELETE_FULL = 79,
    };

    // The sub-type of the simple command that buys an energy refill.
    static constexpr int BuyEnergyCommand = 11;
    // The price of a purchase count that has none.
    static constexpr int NoPrice = 999999999;

    static MsgboxCase& Instance();
    void Init() {}

    // The box for a server answer code; passes no result on.
    Task coShowMsgBoxAck(int code);
    Task coShowCommonString(int n);
    Task coDataError(int code);
    Task coBattleError(int code);
    Task coRewardNotEnough(int rewardType);
    // Yes leaves for the shop's cash page (no result); another answer ends with the box.
    Task coGoldNotEnough();
    Task coEnergyNotEnough();
    Task coShowFriendAck(int code);
    Task coShowGuildAck(int code);
    // Yes opens the settings; ends with the answer (a MsgboxAck).
    Task AskBindAccount();
    // The energy refill of the lobby pages' energy button; always ends by
    // aborting its node.
    Task showPopEnergy(engine::GameObject* button);

    // The GUILD_ERROR string of a guild code; 0 for a code that is none.
    static int GuildErrorString(int code);

private:
    MsgboxCase() = default;
};

} // namespace game
