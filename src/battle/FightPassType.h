#pragma once

#include <cstddef>
#include <cstdint>

namespace game {

// The pass types of a fight pass. The numbers are shared with the game
// server and with every recorded replay; 7, 9, 10 and 15 are unused and
// have no handler.
enum class FightPassType : std::uint16_t {
    HeroSet = 1,
    Switch = 2,
    AIThink = 3,
    Move = 4,
    Surrender = 5,
    Void = 6,
    SkillPos = 8,
    BuyWeapon = 11,
    AttackNew = 12,
    BattleEnd = 13,
    ThrowWeapon = 14,
    SkillNew = 16,
    PlayerState = 17,
};

// The byte layout of a fight pass in both directions.
//
// Sent (request 13):     u16 13, u16 serial, u16 turn, u16 type, payload
// Received (message 7):  u16 7, u32 sender, u16 serial, u16 turn, u16 type, payload
struct FightPassLayout {
    static constexpr int CMD_FIGHT_PASS = 13;
    static constexpr int PRT_FIGHT_PASS = 7;
    static constexpr std::size_t SentSerialOffset = 2;
    static constexpr std::size_t SentTurnOffset = 4;
    static constexpr std::size_t SentTypeOffset = 6;
    static constexpr std::size_t SentHeadSize = 8;
    static constexpr std::size_t ReceivedHeadSize = 12;
    // The received form holds the u32 sender where the sent form has no
    // field: it is the sent form's length + 4.
    static constexpr std::size_t SenderFieldSize = 4;
};

} // namespace game
