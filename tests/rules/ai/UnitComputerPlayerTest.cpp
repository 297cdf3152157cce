/*
 * Checks the tie between a unit and its computer player. The factory picks the player class by
 * mode number, and a unit made from a monster row gets its player while it is created, so
 * LoadMonsters has to come before Fighter. After that the unit passes Think and the turn starts on
 * to the player, unless its own state rules that out.
 */
#include <gtest/gtest.h>

#include "AIFixture.h"
#include "rules/ai/ComAI_0004.h"
#include "rules/ai/ComAI_0005.h"
#include "rules/ai/ComAI_0006.h"
#include "rules/ai/ComAI_0007.h"
#include "rules/ai/ComAI_0009.h"
#include "rules/ai/ComAI_0010.h"
#include "rules/ai/ComAI_0011.h"
#include "rules/ai/ComAI_0099.h"
#include "rules/board/LogCapture.h"

namespace game {
namespace {

using testing::AIFixture;
using testing::LogCapture;

class UnitComputerPlayerTest : public ::testing::Test, protected AIFixture {};

TEST_F(UnitComputerPlayerTest, EveryModeGetsItsPlayerClass)
{
    CharObject& unit = Fighter({2, 2}, 1);
    // The pointer argument only carries the class to test for and is never dereferenced, so null
    // will do. If the factory returns no player, the cast gives null and the answer is false.
    const auto is = [&unit](int mode, auto* type) {
        std::unique_ptr<BaseAI> ai = ComAIFactory::CreateAiObj(mode, &unit, -1);
        return dynamic_cast<decltype(type)>(ai.get()) != nullptr;
    };
    EXPECT_TRUE(is(4, static_cast<ComAI_0004*>(nullptr)));
    EXPECT_TRUE(is(5, static_cast<ComAI_0005*>(nullptr)));
    EXPECT_TRUE(is(6, static_cast<ComAI_0006*>(nullptr)));
    EXPECT_TRUE(is(7, static_cast<ComAI_0007*>(nullptr)));
    EXPECT_TRUE(is(9, static_cast<ComAI_0009*>(nullptr)));
    EXPECT_TRUE(is(10, static_cast<ComAI_0010*>(nullptr)));
    EXPECT_TRUE(is(11, static_cast<ComAI_0011*>(nullptr)));
    EXPECT_TRUE(is(99, static_cast<ComAI_0099*>(nullptr)));
}

TEST_F(UnitComputerPlayerTest, AUnitOfAnAIModeGetsItsPlayerAndThinksThroughIt)
{
    LoadMonsters({Monster(HeroRowID, TARGET_TYPE::MINION, 7)});
    CharObject& unit = Fighter({2, 2}, 1, HeroRowID);
    Fighter({2, 3}, 2);
    ASSERT_NE(dynamic_cast<ComAI_0007*>(unit.AIPlayer()), nullptr);
    EXPECT_TRUE(unit.isAIControl);
    // Mode 7 has no start cooldown, so with an enemy on the next cell the unit decides without a
    // turn start.
    EXPECT_TRUE(unit.Think());
}

TEST_F(UnitComputerPlayerTest, ADeadUnitASoulAndAPlayersUnitAreNeverAsked)
{
    LoadMonsters({Monster(HeroRowID, TARGET_TYPE::MINION, 7)});
    // Gives the unit something to strike, so a false answer comes from its state and not from an
    // empty board.
    Fighter({2, 3}, 2);
    struct Case {
        const char* what;
        void (*make)(CharObject&);
    };
    const std::vector<Case> cases{
        {"dead", [](CharObject& u) { u.SetIsDead(true); }},
        {"soul", [](CharObject& u) { u.SetIsSoul(true); }},
        {"player's", [](CharObject& u) { u.isAIControl = false; }},
    };
    for (const Case& c : cases) {
        CharObject& unit = Fighter({2, 2}, 1, HeroRowID);
        c.make(unit);
        EXPECT_FALSE(unit.Think()) << c.what;
        EXPECT_NE(unit.AIPlayer(), nullptr) << c.what << ": the player object stays";
        // The next case puts a new unit on the same cell, so this one is taken out of play first.
        unit.SetIsDead(true);
    }
}

TEST_F(UnitComputerPlayerTest, EveryTeamsTurnStartResetsThePlayer)
{
    LoadMonsters({Monster(HeroRowID, TARGET_TYPE::MINION, 4)});
    CharObject& unit = Fighter({2, 2}, 1, HeroRowID);
    const auto* ai = dynamic_cast<const ComAI_0004*>(unit.AIPlayer());
    ASSERT_NE(ai, nullptr);
    // The unit is on team 1, yet the start of team 2's turn counts as well. Both calls are needed
    // to bring this player's cooldowns to 0.
    unit.OnTeamStartTurn(1);
    unit.OnTeamStartTurn(2);
    EXPECT_EQ(ai->MoveCooldown(), 0);
    EXPECT_EQ(ai->AttackCooldown(), 0);
}

TEST_F(UnitComputerPlayerTest, AModeWithoutAClassLeavesTheUnitWithoutPlayer)
{
    LoadMonsters({Monster(HeroRowID, TARGET_TYPE::MINION, 8)});
    // The error is logged while the unit is being created, so the capture must already be in
    // place.
    LogCapture log;
    CharObject& unit = Fighter({2, 2}, 1, HeroRowID);
    EXPECT_TRUE(log.HasErrorEndingWith("ComAI 8 not defined."));
    EXPECT_TRUE(unit.isAIControl);
    // The unit stays marked as computer controlled but has no player, so Think must cope with null
    // and answer false.
    EXPECT_EQ(unit.AIPlayer(), nullptr);
    EXPECT_FALSE(unit.Think());
}

} // namespace
} // namespace game
