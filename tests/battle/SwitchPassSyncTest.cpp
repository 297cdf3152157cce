/*
 * Applies turn sync passes to a player on sync turn 8 with check value 4321, and looks at what
 * each one changes. A pass for a later turn moves the turn and makes ApplyTo return true; a full
 * pass also stores its check value, while a short one leaves the old value. A pass for the same or
 * an earlier turn returns false and can change only the rope burn.
 */
#include "rules/board/BattlePlayer.h"
#include "battle/SwitchPass.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class SwitchPassSync : public ::testing::Test {
protected:
    SwitchPassSync()
    {
        player.SetSyncTurn(8);
        player.SetSyncSeed(4321);
        player.SetSyncState(0);
    }
    BattlePlayer player{2002, 0, "partner", 0};
};

TEST_F(SwitchPassSync, AFullSyncMovesTheTurnAndStoresTheCheckValue)
{
    EXPECT_TRUE(SwitchPass::Full(9, BattlePlayer::SYNC_STATE_C_ROPEBURN, true, 777, {}).ApplyTo(player));
    EXPECT_EQ(player.syncTurn(), 9);
    EXPECT_EQ(player.syncSeed(), 777);
}

TEST_F(SwitchPassSync, AFullSyncWhoseCheckValueIsZeroStoresTheZero)
{
    // Read as a short sync, the stale 4321 would stand and be compared
    // with the other players' fresh values.
    EXPECT_TRUE(SwitchPass::Full(9, 0, true, 0, {}).ApplyTo(player));
    EXPECT_EQ(player.syncSeed(), 0);
}

TEST_F(SwitchPassSync, AShortSyncMovesTheTurnAndKeepsTheCheckValue)
{
    EXPECT_TRUE(SwitchPass::Short(10).ApplyTo(player));
    EXPECT_EQ(player.syncTurn(), 10);
    EXPECT_EQ(player.syncSeed(), 4321);
    EXPECT_EQ(player.syncState(), 0) << "a short sync reports no rope burn";
}

TEST_F(SwitchPassSync, ATurnNotBeyondTheSyncTurnChangesOnlyTheRopeBurn)
{
    // Turn 8 equals the current one, so 777 is dropped, yet the state 0 still takes effect.
    EXPECT_FALSE(SwitchPass::Full(8, 0, true, 777, {}).ApplyTo(player));
    EXPECT_EQ(player.syncTurn(), 8);
    EXPECT_EQ(player.syncSeed(), 4321);
    EXPECT_TRUE(player.isRopeBurn()) << "no board touch reported: the server rope-burn bit is set";

    EXPECT_FALSE(SwitchPass::Full(7, BattlePlayer::SYNC_STATE_C_ROPEBURN, true, 1, {}).ApplyTo(player));
    EXPECT_FALSE(player.isRopeBurn()) << "a touch reported clears it";
}

} // namespace
} // namespace game
