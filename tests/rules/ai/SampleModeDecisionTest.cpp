#include <gtest/gtest.h>

#include "SampleStageBattle.h"
#include "rules/skills/SkillFixture.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"

namespace game {
namespace {

using testing::SampleStageBattle;

// The first decisions of each sample unit row on one small board: the unit
// on team 2 at (2,5) in its first turn that may act, a hero of team 1 at
// (2,1), a soldier at (4,3) and a tower at (0,0).
class SampleModeDecisions : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SampleStageBattle::LoadSampleData(); }
    static void TearDownTestSuite() { testing::SkillFixture::UnloadSampleData(); }

    static std::vector<std::string> Decide(int dataID)
    {
        SampleStageBattle battle(9, 0, 20);
        BattleGlobal& global = BattleGlobal::Instance();
        global.OnEventNextTurn();
        global.OnEventNextTurn();
        // Team 2's own turn (sub-turn 2), where skills kept for the own turn
        // may be cast.
        global.SwitchToNextTeam();
        battle.factory.PreloadComObject(602, {2, 1}, 1);
        battle.factory.PreloadComObject(1113, {4, 3}, 1);
        battle.factory.PreloadComObject(2101, {0, 0}, 1);
        CharObject* unit = battle.factory.PreloadComObject(dataID, {2, 5}, 2);
        battle.factory.Update();
        battle.GiveSlots();
        battle.RunFrames(10);
        for (int turnStart = 0; turnStart < 2; ++turnStart) {
            for (CharObject* each : battle.factory.CharList()) each->OnTeamStartTurn(2);
        }
        battle.RunFrames(10);
        if (unit->isHero()) {
            battle.HeroPhase();
        } else {
            battle.AskUntilDone(*unit, 4);
        }
        return battle.Decisions();
    }
};

TEST_F(SampleModeDecisions, EachModeDecidesFromItsSampleRows)
{
    struct Case {
        int dataID;
        std::vector<std::string> decisions;
    };
    // Recorded; each line was checked to be what the unit should do there.
    const std::vector<Case> cases{
        // Lane walkers and chasers head for the tower or the hero, two steps.
        {1113, {"move 4 2,5 2,4 2,3", "think 4 acted", "think 4 done"}},
        {1301, {"move 4 2,5 2,4 2,3", "think 4 acted", "think 4 done"}},
        // The walker heads for the tower it may strike, the nearest cells drawn.
        {1302, {"move 4 2,5 2,4 1,4", "think 4 acted", "think 4 done"}},
        // One step a turn.
        {1303, {"move 4 2,5 2,4", "think 4 acted", "think 4 done"}},
        // Team 2 marches toward row 0.
        {1304, {"move 4 2,5 2,4 2,3", "think 4 acted", "think 4 done"}},
        // The archer shoots the soldier in its reach and stays out of harm.
        {1305, {"attack 4 4,3", "think 4 acted", "think 4 done"}},
        // The hunter closes in on the archer hero, whose longbow reaches along
        // the hunter's column.
        {1306, {"move 4 2,5 2,4 2,3", "think 4 acted", "think 4 done"}},
        // The warden steps up, sweeps, leaps beside the hero and strikes the soldier.
        {2121, {"move 4 2,5 2,4", "think 4 acted", "skill 4 3018 3,3", "think 4 acted", "skill 4 3016 1,1",
                "think 4 acted", "attack 4 4,3", "think 4 acted"}},
        // The hero walks to the other side's hero and bites it; that hero,
        // asked in the same phase outside its team's turn, has nothing left to do.
        {607, {"move 4 2,5 2,4 2,3 2,2", "think 4 acted", "attack 4 2,1", "think 4 acted", "think 4 done",
               "think 1 done"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decide(c.dataID), c.decisions)
            << c.dataID << " (mode " << GameData::Instance().GetMonsterData(c.dataID)->aimode << ")";
    }
}

} // namespace
} // namespace game
