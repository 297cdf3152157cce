// The battle commands as the scene applies them to the board: every client
// refuses alike what a peer may not command, and applies the rest.

#include "SceneFixture.h"
#include "battle/AttackNewPass.h"
#include "battle/BattleEndPass.h"
#include "battle/MovePass.h"
#include "battle/SkillPass.h"
#include "battle/SurrenderPass.h"
#include "support/DesignValues.h"

namespace game::testing {
namespace {

using Cells = std::vector<MapVector>;

// One pass is replayed under three senders against the same unit, owned by Me. Other and 0 must
// both leave it on {2, 2} with a new warning, while Me must bring it to {2, 3} without one. The
// two expectations are tied to the same flag, so a refusal that stays silent fails as surely as a
// move that slips through.
TEST_F(SceneTest, AMoveOfAnotherPlayersUnitIsRefusedWithAWarning)
{
    CharObject& mine = Hero({2, 2}, Me, 1);
    struct Case {
        std::uint32_t sender;
        bool moves;
    };
    for (const Case& c : {Case{Other, false}, Case{0, false}, Case{Me, true}}) {
        // Position and move points are put back before each sender, so a round neither starts from
        // the cell reached in the round before nor runs short of steps.
        mine.SetPos({2, 2});
        mine.Stats().remainMoveSpeed = 3;
        // The captured log grows over the rounds, so each round compares against its own starting
        // count; searching for a text would also find a warning from an earlier sender.
        const std::size_t warningsBefore = Warnings().size();
        scene->OnMove(c.sender, MovePass{static_cast<std::uint16_t>(mine.objID), Cells{{2, 3}}});
        RunActions();
        EXPECT_EQ(mine.chessPosition == MapVector(2, 3), c.moves) << "sender " << c.sender;
        EXPECT_EQ(Warnings().size() > warningsBefore, !c.moves) << "sender " << c.sender;
    }
}

// A refused path must be refused whole. The row {2, 3}, {3, 4} shows it: its first step is legal,
// yet the unit has to end on {2, 2} and not on {2, 3}, because the check covers the full path
// before the first step is walked.
TEST_F(SceneTest, AMovePathIsCheckedAgainstTheBoardBeforeItIsWalked)
{
    CharObject& mine = Hero({2, 2}, Me, 1);
    Hero({3, 3}, Other, 2);
    struct Case {
        const char* what;
        Cells path;
        MapVector end;
    };
    // Each row starts from {2, 2} with 3 steps left. {2, 4} alone is two cells away, the four
    // single steps of the third row exceed the 3 available, and {2, 3} to {3, 4} changes both
    // coordinates at once. An empty path leaves the unit where it stands.
    const Case cases[] = {
        {"two steps in reach", {{2, 3}, {2, 4}}, {2, 4}},
        {"a path that jumps a cell", {{2, 4}}, {2, 2}},
        {"more steps than the unit has", {{1, 2}, {0, 2}, {0, 3}, {0, 4}}, {2, 2}},
        {"a step off the path's own line", {{2, 3}, {3, 4}}, {2, 2}},
        {"no step at all", {}, {2, 2}},
    };
    for (const Case& c : cases) {
        mine.SetPos({2, 2});
        mine.Stats().remainMoveSpeed = 3;
        scene->OnMove(Me, MovePass{static_cast<std::uint16_t>(mine.objID), c.path});
        RunActions();
        EXPECT_EQ(mine.chessPosition, c.end) << c.what;
    }
}

// The two refusals come before the accepted attack on purpose: once an attack is applied the unit
// counts as having attacked, and the EXPECT_FALSE checks could no longer tell a refusal from a
// success.
TEST_F(SceneTest, AnAttackIsAppliedOnlyOnACellInRange)
{
    CharObject& mine = Hero({2, 2}, Me, 1);
    CharObject& near = Hero({2, 3}, Other, 2);
    CharObject& far = Hero({2, 6}, Other, 2);
    // The target at {2, 6} is four cells from the attacker, the one at {2, 3} is adjacent. Sender
    // and unit are right here, so range is the reason for the refusal, as the warning text
    // confirms.
    scene->OnAttackNew(Me, AttackNewPass{static_cast<std::uint16_t>(mine.objID), far.chessPosition});
    RunActions();
    EXPECT_TRUE(HasLineContaining(Warnings(), "out of its range"));
    EXPECT_FALSE(mine.isActionAttacked()) << "a refused attack costs nothing";

    // Now the target is in range and the sender is wrong, which isolates the ownership check.
    scene->OnAttackNew(Other, AttackNewPass{static_cast<std::uint16_t>(mine.objID), near.chessPosition});
    RunActions();
    EXPECT_FALSE(mine.isActionAttacked()) << "not the sender's unit";

    scene->OnAttackNew(Me, AttackNewPass{static_cast<std::uint16_t>(mine.objID), near.chessPosition});
    RunActions();
    EXPECT_TRUE(mine.isActionAttacked());
}

// Ownership is satisfied here, since Me owns the unit and sends the pass; isAIControl alone has to
// be enough for a refusal. The warning text is checked as well because a unit that stays put could
// have stayed for another reason.
TEST_F(SceneTest, APassForAComputerUnitIsRefusedEvenFromItsOwner)
{
    CharObject& summon = Hero({2, 2}, Me, 1);
    summon.isAIControl = true;
    scene->OnMove(Me, MovePass{static_cast<std::uint16_t>(summon.objID), Cells{{2, 3}}});
    RunActions();
    EXPECT_EQ(summon.chessPosition, MapVector(2, 2));
    EXPECT_TRUE(HasLineContaining(Warnings(), "commands computer unit"));
}

// Supplies a skill table of two rows, the melee attack and Blast, where Blast chains to
// MeleeAttack and to an id that has no row. Blast starts as a copy of the melee row, so fields not
// overwritten in the constructor keep the melee values.
class ChainedSkillTest : public SceneTest {
protected:
    static constexpr int Blast = 901;
    static constexpr int Missing = 999;

    ChainedSkillTest()
    {
        SkillGameData blast = MeleeRow();
        blast.id = Blast;
        blast.Type = 0;
        blast.NeedMp = 10;
        blast.ShiftSkill = testing_support::Held({MeleeAttack, Missing});
        chained.emplace(std::vector<SkillGameData>{MeleeRow(), blast});
    }

    // Optional because the rows are assembled in the constructor body, after the members are
    // initialized; emplace then builds the table in place.
    std::optional<DesignRows<SkillDataPacket>> chained;
};

// The two ApplySkill calls differ only in the number of target lists: three are refused, two are
// accepted. The refusal must come before any payment, so mana, use count and the action processor
// are all checked to be untouched, and the same unit can then cast with its full 30 mana.
TEST_F(ChainedSkillTest, AChainedSkillWithoutASlotCastsNothingAndCostsNothing)
{
    CharObject& mine = Hero({2, 2}, Me, 1);
    Hero({2, 3}, Other, 2);
    mine.Stats().maxMana = 50;
    mine.SetMana(30);
    scene->SkillsOf(mine)->SetOwnSkill(1, Blast);
    const Cells target{{2, 3}};
    EXPECT_FALSE(scene->ApplySkill(mine.objID, Blast, {target, target, target}));
    EXPECT_EQ(mine.Mana(), 30);
    EXPECT_EQ(scene->SkillsOf(mine)->GetOwnSkill(1)->usedTimes(), 0);
    EXPECT_TRUE(scene->chessFactory().processor().isIdle());

    // With the slots its lists name, the skill is paid and cast.
    EXPECT_TRUE(scene->ApplySkill(mine.objID, Blast, {target, target}));
    // Blast needs 10 mana: 30 - 10 = 20. The earlier refused call took nothing, otherwise this
    // would read 10.
    EXPECT_EQ(mine.Mana(), 20);
    EXPECT_FALSE(scene->chessFactory().processor().isIdle());
}

// The same pass is delivered twice, before and after the local decision. The first delivery leaves
// the phase alone and only warns; the second ends the battle, but a peer's differing winner (2
// against the local 1) is logged as an error and does not replace the local result.
TEST_F(SceneTest, AnotherPlayersBattleEndWaitsForTheLocalDecision)
{
    scene->OnBattleEnd(Other, BattleEndPass{2, 2});
    EXPECT_NE(scene->CurState(), PhaseState::GameResult);
    EXPECT_TRUE(HasLineContaining(Warnings(), "before this client decided the battle"));

    // A local decision has two parts, the event manager's flag and the result itself; both are set
    // before the pass is repeated.
    BattleGlobal::Instance().EventManager()->SetResulted();
    scene->SetBattleResult(1);
    scene->OnBattleEnd(Other, BattleEndPass{2, 2});
    EXPECT_EQ(scene->CurState(), PhaseState::GameResult);
    EXPECT_TRUE(HasLineContaining(log.Lines(engine::LogType::Error), "NG")) << "the winners differ";
    EXPECT_EQ(scene->CurBattleResult(), 1) << "the local result stands";
}

// In contrast to a pass from another player, the local player's own pass needs no earlier local
// decision.
TEST_F(SceneTest, TheOwnBattleEndEndsTheBattle)
{
    scene->OnBattleEnd(Me, BattleEndPass{1, 1});
    EXPECT_EQ(scene->CurState(), PhaseState::GameResult);
}

// The second constructor argument is the view mode, which makes this client a watcher.
class WatcherSceneTest : public SceneTest {
protected:
    WatcherSceneTest() : SceneTest(true, true) {}
};

// The identical pass from Other is held back on a playing client until it has decided the battle;
// a watcher has to accept it at once.
TEST_F(WatcherSceneTest, AWatcherEndsOnTheRecordedBattleEnd)
{
    scene->OnBattleEnd(Other, BattleEndPass{2, 2});
    EXPECT_EQ(scene->CurState(), PhaseState::GameResult);
}

TEST_F(SceneTest, TheLastPlayerOfATeamToSurrenderLosesEveryUnitOfTheTeam)
{
    CharObject& hero = Hero({1, 1}, Other, 2);
    // Owned by player 0 but on team 2: it must fall with the team although the surrendering player
    // does not own it.
    CharObject& tower = Hero({4, 6}, 0, 2);
    CharObject& mine = Hero({2, 2}, Me, 1);
    scene->OnSurrender(Other, SurrenderPass{0, static_cast<std::uint16_t>(hero.objID), false});
    EXPECT_TRUE(hero.isDead());
    EXPECT_TRUE(tower.isDead());
    EXPECT_FALSE(mine.isDead());
    EXPECT_TRUE(BattleGlobal::Instance().GetBattlePlayer(Other, 0)->isLose());
    EXPECT_EQ(scene->CurBattleResult(), 1) << "no script rule decided it: the side still playing wins";
    EXPECT_TRUE(BattleGlobal::Instance().IsEventResulted());
}

// Without a decision, team 2's surrender would hand the win to team 1. Here the result is already
// 2, so the test fails if the surrender overwrites it, while the surrendering player's hero still
// has to die.
TEST_F(SceneTest, ASurrenderLeavesABattleTheScriptDecidedAsItWas)
{
    CharObject& hero = Hero({1, 1}, Other, 2);
    Hero({2, 2}, Me, 1);
    // The deaths decided it for the side that surrendered, as a script may.
    BattleGlobal::Instance().EventManager()->SetResulted();
    scene->SetBattleResult(2);
    scene->OnSurrender(Other, SurrenderPass{0, static_cast<std::uint16_t>(hero.objID), false});
    EXPECT_TRUE(hero.isDead());
    EXPECT_EQ(scene->CurBattleResult(), 2);
}

// The order costs one draw fewer than there are heroes: none for a single hero, two for three. A
// copy of the generator is advanced by that count and its state compared with the scene's, so one
// draw too many or too few shows.
TEST_F(SceneTest, TheComputersHeroesAreAskedInAnOrderDrawnFromTheBattleGenerator)
{
    struct Case {
        int heroes;
        int draws;
    };
    for (const Case& c : {Case{1, 0}, Case{3, 2}}) {
        for (int i = 0; i < c.heroes; ++i)
            Hero({i, 5}, 0, 2);
        QxRandom::Random expected = scene->RandNum();
        for (int i = 0; i < c.draws; ++i)
            expected.Next();
        EXPECT_FALSE(scene->LocalHeroAction()) << "no computer player decides";
        EXPECT_EQ(scene->RandNum().State(), expected.State()) << c.heroes << " heroes";
        // The units of this round are killed so that the next one counts only its own heroes, the
        // first of which is placed on {0, 5} again. The loop walks a copy of the list, so it does
        // not depend on the list staying unchanged while units die.
        for (CharObject* unit : std::vector<CharObject*>(scene->chessFactory().CharList()))
            unit->Dead(nullptr, 1);
    }
}

} // namespace
} // namespace game::testing
