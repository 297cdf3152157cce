/*
 * Builds, sends, reads and applies a player's turn sync. Short leaves the flags at 0 and Full sets
 * at least the lowest bit, even for a sync state of 0. The flags alone then tell WritePayload,
 * Read and ApplyTo whether the check value takes part, so the writer and the reader must branch on
 * them alike.
 */
#include "battle/SwitchPass.h"

#include "rules/board/BattlePlayer.h"
#include "battle/FightPassPayloadReader.h"
#include "core/Log.h"
#include "net/FlashBaseRequest.h"
#include "net/FlashResponseBase.h"

#include <limits>

namespace game {

SwitchPass SwitchPass::Short(int turn)
{
    SwitchPass pass;
    // The wire field has 16 bits, so a turn outside 0 to 65535 would wrap.
    pass.turn = static_cast<std::uint16_t>(turn);
    return pass;
}

SwitchPass SwitchPass::Full(int turn, std::int32_t syncState, bool inHeroBeforeSync, std::int32_t checkValue,
                            std::vector<UnitSnapshot> units)
{
    SwitchPass pass;
    pass.turn = static_cast<std::uint16_t>(turn);
    // The bits are merged into the state: a sync state of 8 gives 13 in HeroBeforeSync and 9
    // otherwise. Only the low 16 bits are kept.
    pass.flags = static_cast<std::uint16_t>(syncState | (inHeroBeforeSync ? HeroBeforeSyncFlags : FullSyncFlags));
    pass.checkValue = checkValue;
    pass.units = std::move(units);
    return pass;
}

bool SwitchPass::ApplyTo(BattlePlayer& sender) const
{
    // Done before the turn test, so a full sync updates the rope burn bit even when its turn is
    // old or repeated and the method returns false.
    if (IsFullSync()) {
        std::int32_t state = sender.syncState();
        if ((flags & BattlePlayer::SYNC_STATE_C_ROPEBURN) != 0)
            state &= ~BattlePlayer::SYNC_STATE_S_ROPEBURN;
        else
            state |= BattlePlayer::SYNC_STATE_S_ROPEBURN;
        sender.SetSyncState(state);
    }
    // With the player's sync turn at 4, a pass for turn 3 or 4 stops here and leaves the seed
    // alone, while one for turn 5 goes on.
    if (sender.syncTurn() >= turn)
        return false;
    sender.SetSyncTurn(turn);
    // A short sync moves the turn but keeps the seed stored earlier.
    if (IsFullSync())
        sender.SetSyncSeed(checkValue);
    return true;
}

void SwitchPass::WritePayload(FlashBaseRequest& request) const
{
    request.WriteUInt16(turn);
    request.WriteUInt16(flags);
    if (!IsFullSync())
        return;
    request.WriteInt32(checkValue);
    std::size_t count = units.size();
    if (count > std::numeric_limits<std::uint16_t>::max()) {
        Log::Error("a turn sync holds at most 65535 units; {0} were given, the rest are left out", count);
        // Capped before the count is written: 70000 units would wrap to 4464 in 16 bits, and the
        // count would no longer match the records behind it.
        count = std::numeric_limits<std::uint16_t>::max();
    }
    request.WriteUInt16(static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const UnitSnapshot& unit = units[i];
        request.WriteUInt16(unit.unitID);
        request.WriteUInt16(unit.hp);
        request.WriteUInt16(unit.money);
        request.WriteUInt8(unit.x);
        request.WriteUInt8(unit.y);
        request.WriteUInt8(unit.mana);
        request.WriteUInt8(unit.buffCount);
    }
}

DecodedPass<SwitchPass> SwitchPass::Read(FlashResponseBase& frame)
{
    FightPassPayloadReader reader(frame);
    SwitchPass pass;
    pass.turn = reader.U16("turn sync turn");
    pass.flags = reader.U16("turn sync flags");
    // After a failed read the flags mean nothing, so the full part is tried only while the reader
    // is still good.
    if (reader.Ok() && pass.IsFullSync()) {
        pass.checkValue = reader.I32("turn sync check value");
        const int count =
            reader.CheckedCount("turn sync units", reader.U16("turn sync units"), static_cast<int>(UnitRecordBytes));
        pass.units.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            UnitSnapshot unit;
            unit.unitID = reader.U16("turn sync unit");
            unit.hp = reader.U16("turn sync unit");
            unit.money = reader.U16("turn sync unit");
            unit.x = reader.U8("turn sync unit");
            unit.y = reader.U8("turn sync unit");
            unit.mana = reader.U8("turn sync unit");
            unit.buffCount = reader.U8("turn sync unit");
            pass.units.push_back(unit);
        }
    }
    return reader.Finish(std::move(pass));
}

} // namespace game
