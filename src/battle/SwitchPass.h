#pragma once

#include "battle/DecodedPass.h"
#include "battle/FightPassType.h"

#include <cstdint>
#include <vector>

namespace game {

class BattlePlayer;
class FlashBaseRequest;
class FlashResponseBase;

// Pass 2: a player's turn sync.
//
//   u16 turn; u16 flags; full sync only: i32 check value, u16 unit count,
//   per unit u16 id, u16 hit points, u16 money, u8 x, u8 y, u8 mana,
//   u8 live buff count.
//
// Flags 0 is a short sync and ends the payload. Full or short is decided by
// the flags alone: a full sync whose check value happens to be 0 is still a
// full sync and reports that 0, so the lockstep check compares it like any
// other value. The unit snapshot is for the server; clients do not use it.
struct SwitchPass {
    static constexpr FightPassType Type = FightPassType::Switch;
    // Bits a full sync adds to the sender's sync state.
    static constexpr std::uint16_t FullSyncFlags = 1;
    static constexpr std::uint16_t HeroBeforeSyncFlags = 5;
    static constexpr std::size_t UnitRecordBytes = 9;

    struct UnitSnapshot {
        std::uint16_t unitID = 0;
        std::uint16_t hp = 0;
        std::uint16_t money = 0;
        std::uint8_t x = 0;
        std::uint8_t y = 0;
        std::uint8_t mana = 0;
        std::uint8_t buffCount = 0;

        friend bool operator==(const UnitSnapshot&, const UnitSnapshot&) = default;
    };

    std::uint16_t turn = 0;
    std::uint16_t flags = 0;
    std::int32_t checkValue = 0;
    std::vector<UnitSnapshot> units;

    // The end-of-phase sync that carries no check value.
    static SwitchPass Short(int turn);
    // The sync of HeroBeforeSync (and of the tutorials): the sender's state
    // with the full-sync bits, its generator's next value and the board.
    static SwitchPass Full(int turn, std::int32_t syncState, bool inHeroBeforeSync, std::int32_t checkValue,
                           std::vector<UnitSnapshot> units);

    bool IsFullSync() const { return flags != 0; }

    // The sender's sync record after its pass. A full sync first reports
    // the rope burn: the server bit is cleared when the sender touched the
    // board (client bit in the flags) and set otherwise. Then, only when the
    // turn lies beyond the player's sync turn, the sync turn moves to it and
    // a full sync stores its check value, 0 included. True when the sync
    // turn moved: the scene then lets the computer think after a full sync
    // and ends its hero phase after a short one.
    bool ApplyTo(BattlePlayer& sender) const;

    void WritePayload(FlashBaseRequest& request) const;
    static DecodedPass<SwitchPass> Read(FlashResponseBase& frame);

    friend bool operator==(const SwitchPass&, const SwitchPass&) = default;
};

} // namespace game
