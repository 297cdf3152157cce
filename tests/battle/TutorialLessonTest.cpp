// The lessons played from their set-up to their last step through the real
// battle queue in loop-back, with the overlay's step handshake faked and the
// player's input going through the hero's own board input.

#include "TutorialFixture.h"

#include "rules/board/RecordType.h"
#include "battle/FightPassType.h"
#include "battle/TutorialScript.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

namespace game::testing {
namespace {

using S = TutorialStep;
using ::testing::IsEmpty;

// Object ids of the two heroes on the lesson boards, as Unit() looks them up.
constexpr int PlayerHero = 1;
constexpr int EnemyHero = 2;

// AppliedPassTypes gives plain ints put together from two bytes of each logged frame, so the enum
// value is cast before the search.
bool Contains(const std::vector<int>& values, FightPassType type)
{
    return std::find(values.begin(), values.end(), static_cast<int>(type)) != values.end();
}

// What the lesson wrote as warnings and errors: a scripted skill its unit
// cannot cast, or an attack out of reach, shows here.
std::vector<std::string> Complaints(const testing_support::LogCapture& log)
{
    std::vector<std::string> lines = log.Lines(engine::LogType::Warning);
    const std::vector<std::string> errors = log.Lines(engine::LogType::Error);
    lines.insert(lines.end(), errors.begin(), errors.end());
    return lines;
}

TEST_F(LessonTest, TheFirstLessonIsPlayedFromItsBoardToItsLastStepWithoutAnEndOfBattleRequest)
{
    // An ASSERT inside Enter leaves only Enter itself. This wrapper ends the test as well, before
    // the units of a board that was not set up are looked at.
    ASSERT_NO_FATAL_FAILURE(Enter(61));
    CharObject* hero = Unit(PlayerHero);
    CharObject* enemy = Unit(EnemyHero);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(hero->OwnDataID(), 602);
    EXPECT_EQ(hero->chessPosition, (MapVector{3, 0}));
    EXPECT_EQ(enemy->OwnDataID(), 607);
    EXPECT_EQ(enemy->chessPosition, (MapVector{2, 4}));
    EXPECT_EQ(scene->CurrentPlayer(), hero);
    EXPECT_EQ(scene->CurrentEnemy, enemy);
    EXPECT_EQ(ClientPrefs::TestHeroID(), 602);

    ASSERT_TRUE(TapThrough({S::T1QuestInfo, S::T1WalkInfo}));
    ASSERT_TRUE(WaitOpen(S::T1WalkArea));
    EXPECT_TRUE(scene->HeroesToSet().empty()) << "the set-up pass came back before the first step of the hero phase";
    EXPECT_EQ(hero->equipSkill[0], 9);
    EXPECT_EQ(hero->equipSkill[1], 15);

    // A path to another cell stays drawn and unconfirmed; tapping its end
    // does not confirm it either.
    hero->ShowMoveRange(true);
    // The first click draws the path and the second taps its end. The 30 frames after them are one
    // second of the stepped clock, time for a wrongly sent move to be applied and show up in the
    // checks.
    hero->OnClick({3, 2});
    hero->OnClick({3, 2});
    RunFrames(30);
    EXPECT_EQ(hero->chessPosition, (MapVector{3, 0}));
    EXPECT_FALSE(Contains(AppliedPassTypes(), FightPassType::Move));
    EXPECT_TRUE(IsOpen(S::T1WalkArea));
    EXPECT_EQ(overlay.clears, 0);

    // Drops the unconfirmed path so that the next click starts a new one. For the awaited cell (2,
    // 2) a single click is enough: it draws the path and confirms it.
    hero->CancelMove();
    hero->ShowMoveRange(true);
    hero->OnClick({2, 2});
    // Read before another frame runs, so the step has to be reported inside OnClick itself.
    EXPECT_EQ(State().eClearStep, S::T1WalkArea) << "the confirmed move reports the walking step";
    ASSERT_TRUE(WaitOpen(S::T1NormalAtk01));
    // The open attack step alone does not prove that the walk is over. The processor must be idle
    // and the hero on its cell before the enemy is tapped, since the attack is made from there.
    ASSERT_TRUE(RunUntil([&] { return scene->chessFactory().processor().isIdle() && hero->chessPosition == MapVector{2, 2}; }));
    EXPECT_TRUE(Contains(AppliedPassTypes(), FightPassType::Move));

    // The tap on the enemy hero is accepted, reports the attack step and
    // sends the attack: the longbow reaches two cells up the column. The
    // overlay moves on to the end-turn step, which the script re-opens.
    const int enemyHp = enemy->hpBase();
    hero->OnClick({2, 4});
    EXPECT_EQ(State().eClearStep, S::T1NormalAtk01);
    ASSERT_TRUE(WaitOpen(S::T1EndTurn));
    ASSERT_TRUE(RunUntil([&] { return scene->chessFactory().processor().isIdle() && enemy->hpBase() < enemyHp; }))
        << "the attack was sent and struck the enemy hero";
    EXPECT_TRUE(Contains(AppliedPassTypes(), FightPassType::AttackNew));

    overlay.Tap();
    // Returns as soon as the sub-turn number changes, here to the computer's sub-turn 2, so the
    // hero's hit points are read before the enemy strikes.
    ASSERT_TRUE(EndOwnTurn());
    // The computer's turn: the enemy hero walks to (2, 3) and strikes back.
    const int heroHp = hero->hpBase();
    ASSERT_TRUE(RunUntil([&] { return BattleGlobal::Instance().CurSubTurnNumber() == 3; }));
    EXPECT_EQ(enemy->chessPosition, (MapVector{2, 3}));
    EXPECT_LT(hero->hpBase(), heroHp);
    EXPECT_EQ(scene->enemyHeroActionCount(), 0) << "the scripted turn ended";

    ASSERT_TRUE(WaitOpen(S::T1HealLand01));
    hero->ShowMoveRange(true);
    hero->OnClick({2, 0});
    ASSERT_TRUE(WaitOpen(S::T1HealLand02));
    ASSERT_TRUE(RunUntil([&] { return scene->chessFactory().processor().isIdle() && hero->chessPosition == MapVector{2, 0}; }))
        << hero->chessPosition.x << "," << hero->chessPosition.y;
    overlay.Tap();
    ASSERT_TRUE(EndOwnTurn());
    ASSERT_TRUE(TapThrough({S::T1Fin}));
    ASSERT_TRUE(WaitOpen(S::T1Win));

    // The overlay records a step only when it differs from the last one recorded, so a step marked
    // several times in a row appears once. The list is therefore the order in which the steps came
    // up.
    const std::vector<S> expected = {S::T1QuestInfo, S::T1WalkInfo, S::T1WalkArea, S::T1NormalAtk01, S::T1EndTurn,
                                     S::T1HealLand01, S::T1HealLand02, S::T1Fin, S::T1Win};
    EXPECT_EQ(overlay.posted, expected);
    EXPECT_EQ(overlay.shows, 1);
    // The states are sampled once after each frame, so this says that no frame ended in
    // HeroBeforeTurn.
    EXPECT_EQ(std::count(states.begin(), states.end(), PhaseState::HeroBeforeTurn), 0);
    EXPECT_FALSE(Contains(AppliedPassTypes(), FightPassType::BattleEnd));
    EXPECT_TRUE(sender.sent.empty()) << "a solo lesson loops every pass back";
    EXPECT_THAT(Complaints(log), IsEmpty());
}

TEST_F(LessonTest, ADecidedLessonEndsItsLoopWithoutABattleEndPassOrReplay)
{
    ASSERT_NO_FATAL_FAILURE(Enter(63));
    ASSERT_TRUE(TapThrough({S::T3QuestInfo}));
    // The player's hero falls: the stage's script decides the lesson.
    Unit(PlayerHero)->Dead(nullptr, 1);
    // Only the hero's death is forced; the scene has to notice it and reach the result phase in
    // its own frames.
    ASSERT_TRUE(RunUntil([&] { return scene->IsBattleOver(); }));
    EXPECT_EQ(scene->CurState(), PhaseState::GameResult);
    // One more second of the stepped clock, so that a late battle-end pass or replay would still
    // be caught by the checks below.
    RunFrames(30);
    EXPECT_FALSE(Contains(AppliedPassTypes(), FightPassType::BattleEnd));
    EXPECT_TRUE(ManagerReplay::Instance().ReplayData.empty()) << "no replay is written";
    EXPECT_TRUE(sender.sent.empty());
}

// The first step stays open for 200 frames, more than six seconds at 30 frames a second. In that
// time the phase goes from Start to Reset and no further; after the tap it runs on to Hero.
TEST_F(LessonTest, AnOpenStepHoldsThePhaseMachineAfterOneMoveForAFlagSetBeforeIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter(61));
    ASSERT_TRUE(WaitOpen(S::T1QuestInfo));
    EXPECT_EQ(scene->CurState(), PhaseState::Start);
    RunFrames(200);
    EXPECT_EQ(scene->CurState(), PhaseState::Reset) << "the start's flag moves it on once; then it waits";
    overlay.Tap();
    ASSERT_TRUE(RunUntil([&] { return scene->CurState() == PhaseState::Hero; }));
}

// The script walks the enemy hero from (2, 4), but at count 10 the test moves it to (1, 4). The
// scripted move then no longer fits the unit's cell and is left out, so the hero stays at (1, 4).
// The count must still run to its end and return to 0, or sub-turn 3 would not begin.
TEST_F(LessonTest, AScriptedMoveOfAUnitOffItsCellIsSkippedAndTheTurnCountsOnToItsEnd)
{
    ASSERT_NO_FATAL_FAILURE(Enter(61));
    ASSERT_TRUE(TapThrough({S::T1QuestInfo, S::T1WalkInfo, S::T1WalkArea, S::T1NormalAtk01}));
    ASSERT_TRUE(WaitOpen(S::T1EndTurn));
    overlay.Tap();
    ASSERT_TRUE(EndOwnTurn());
    ASSERT_TRUE(RunUntil([&] { return scene->enemyHeroActionCount() == 10; }));
    ASSERT_TRUE(scene->ApplyMove(EnemyHero, {{1, 4}}));
    ASSERT_TRUE(RunUntil([] { return BattleGlobal::Instance().CurSubTurnNumber() == 3; }));
    EXPECT_EQ(Unit(EnemyHero)->chessPosition, (MapVector{1, 4}));
    EXPECT_EQ(scene->enemyHeroActionCount(), 0);
}

// Stage 65 sets up a board but opens no step, so there is no awaited cell and the input at (2, 6)
// is refused. The turn can still be ended because EndOwnTurn sends the player's turn sync and does
// not go through the board input.
TEST_F(LessonTest, AStageWithABoardButNoStepScriptPlaysWithoutStepsAndRefusesEveryInput)
{
    ASSERT_NO_FATAL_FAILURE(Enter(65));
    EXPECT_EQ(Unit(PlayerHero)->chessPosition, (MapVector{2, 7}));
    ASSERT_TRUE(RunUntil([&] { return scene->CurState() == PhaseState::Hero && BattleGlobal::Instance().IsMyTurn(); }));
    EXPECT_TRUE(overlay.posted.empty());
    EXPECT_FALSE(scene->TutorialBattleInput({2, 6}));
    EXPECT_FALSE(State().tutorialMessageOn);
    ASSERT_TRUE(EndOwnTurn()) << "the player's turn ends on the player's own word";
}

// The computer moves first in this lesson: sub-turns 1 and 3 are its own, 2 and 4 are the
// player's. The waits on the sub-turn number below follow from that.
TEST_F(LessonTest, TheSecondLessonsMinionsAndEnemyHeroFollowTheirScriptsThroughItsSteps)
{
    ASSERT_NO_FATAL_FAILURE(Enter(62));
    EXPECT_EQ(Unit(PlayerHero)->chessPosition, (MapVector{3, 7}));
    EXPECT_EQ(Unit(EnemyHero)->chessPosition, (MapVector{2, 0}));
    ASSERT_TRUE(TapThrough({S::T2QuestInfo}));
    ASSERT_TRUE(WaitOpen(S::T2Minion));
    const TutorialUnits& units = scene->TutorialBoardUnits();
    ASSERT_NE(units.enemyA, nullptr);
    ASSERT_NE(units.MinionB, nullptr);
    EXPECT_EQ(units.enemyA->objID, 9);
    EXPECT_EQ(units.enemyB->objID, 10);
    EXPECT_EQ(units.MinionA->objID, 11);
    EXPECT_EQ(units.MinionB->objID, 12);
    // With the minion step still open, 100 frames are more than three seconds in which a minion
    // that did not wait would have left its cell.
    RunFrames(100);
    EXPECT_EQ(units.enemyA->chessPosition, (MapVector{1, 1})) << "the minions wait for the minion step";
    overlay.Tap();

    // Sub-turn 1 is the computer's: its minions walk, then its hero.
    ASSERT_TRUE(RunUntil([] { return BattleGlobal::Instance().CurSubTurnNumber() == 2; }));
    EXPECT_EQ(units.enemyA->chessPosition, (MapVector{1, 3}));
    EXPECT_EQ(units.enemyB->chessPosition, (MapVector{3, 3}));
    EXPECT_EQ(Unit(EnemyHero)->chessPosition, (MapVector{2, 2}));

    ASSERT_TRUE(WaitOpen(S::T2WalkArea01));
    EXPECT_EQ(units.MinionA->chessPosition, (MapVector{1, 4}));
    EXPECT_EQ(units.MinionB->chessPosition, (MapVector{4, 4}));
    // A refused cell leaves the step open, which is why the right cell is still accepted on the
    // next line.
    EXPECT_FALSE(scene->TutorialBattleInput({3, 5}));
    EXPECT_TRUE(scene->TutorialBattleInput({3, 4})) << "the walk step reports itself";
    ASSERT_TRUE(WaitOpen(S::T2NormalAtk00));
    EXPECT_TRUE(scene->TutorialBattleInput({3, 3}));
    ASSERT_TRUE(WaitOpen(S::T2EndTurn01));
    // The accepted attack input made the overlay move on to the end-turn step by itself; this tap
    // clears that step before the turn is ended.
    overlay.Tap();
    ASSERT_TRUE(EndOwnTurn());

    ASSERT_TRUE(RunUntil([] { return BattleGlobal::Instance().CurSubTurnNumber() == 4; }));
    EXPECT_EQ(Unit(EnemyHero)->chessPosition, (MapVector{2, 4})) << "the enemy hero leapt onto the cell of its skill";
    EXPECT_TRUE(units.MinionA->isDead()) << "its leap struck down the minion beside the cell";
    EXPECT_EQ(scene->CurrentEnemy->Record.GetRecordData(RecordType::KillMinion), 1);
    // TapThrough waits for each step before tapping it, so the list also fixes their order. A step
    // that does not open within 3000 frames fails with its own number and that of the step found
    // instead.
    ASSERT_TRUE(TapThrough({S::T2UseSkill010101, S::T2UseSkill010102, S::T2NormalAtk01, S::T2KillGet, S::T2Potion01,
                            S::T2Potion02, S::T2WalkArea03, S::T2Buy01, S::T2Buy02, S::T2Buy03, S::T2WalkArea04,
                            S::T2Fin}));
    ASSERT_TRUE(WaitOpen(S::T2Win));

    // The rest follow by number: 58 to 71 without 62 are 13 steps, 18 with the five listed here.
    // The loop depends on the order of the enum, so a step added or moved within that range
    // changes what is expected.
    std::vector<S> expected = {S::T2QuestInfo, S::T2Minion, S::T2WalkArea01, S::T2NormalAtk00, S::T2EndTurn01};
    for (int step = 58; step <= 71; ++step) {
        if (step != 62)
            expected.push_back(static_cast<S>(step));
    }
    EXPECT_EQ(overlay.posted, expected);
    EXPECT_FALSE(Contains(AppliedPassTypes(), FightPassType::BattleEnd));
    EXPECT_THAT(Complaints(log), IsEmpty()) << "the enemy hero's skill was cast";
}

// The enemy's action count is the position in its scripted turn and stands still while a step is
// open. That is what lets the test read exact rounds at the tower step and at the summoner step.
TEST_F(LessonTest, TheThirdLessonsEnemyTurnHoldsTheTowersUntilTheTowerStepAndWaitsOnTheSummonerStep)
{
    ASSERT_NO_FATAL_FAILURE(Enter(63));
    EXPECT_EQ(Unit(PlayerHero)->chessPosition, (MapVector{4, 3}));
    EXPECT_EQ(Unit(5)->chessPosition, (MapVector{1, 0})) << "unit 5 is the enemy's right tower";
    EXPECT_EQ(scene->TutorialBoardUnits().tutEnemyTowerR, Unit(5));
    ASSERT_TRUE(TapThrough({S::T3QuestInfo}));

    // Somewhere past count 30 the tower switch is on; by the time the tower step opens it has to
    // be off again, so it is read at both points.
    ASSERT_TRUE(RunUntil([&] { return scene->enemyHeroActionCount() > 30; }));
    EXPECT_TRUE(scene->isTutorialTowerControl()) << "the towers let the enemy's skill pass";
    ASSERT_TRUE(WaitOpen(S::T3TowerAtk));
    EXPECT_EQ(Unit(PlayerHero)->chessPosition, (MapVector{3, 2})) << "the enemy hero seized the hero and tossed it";
    EXPECT_EQ(scene->enemyHeroActionCount(), TutorialScript::T3TowerRAttckRound01);
    EXPECT_FALSE(scene->isTutorialTowerControl());
    RunFrames(60);
    EXPECT_EQ(scene->enemyHeroActionCount(), TutorialScript::T3TowerRAttckRound01) << "an open step stops the count";
    overlay.Tap();

    // The tap above runs no frame, so this value is taken before the tower can strike.
    const int heroHp = Unit(PlayerHero)->hpBase();
    ASSERT_TRUE(WaitOpen(S::T3UseSummonSkill0101));
    EXPECT_EQ(scene->enemyHeroActionCount(), TutorialScript::T3UseSummonSKillRound01);
    // The step can open before the tower's hit has landed, so up to 300 more frames, ten seconds,
    // are allowed. The result is not used because the next check asks the same and prints both
    // values.
    RunUntil([&] { return Unit(PlayerHero)->hpBase() < heroHp; }, 300);
    EXPECT_LT(Unit(PlayerHero)->hpBase(), heroHp) << "the right tower struck the player's hero";
    overlay.Tap();
    EXPECT_TRUE(IsOpen(S::T3UseSummonSkill0102)) << "the overlay moved on and kept the message open";
    // Only the awaited cell is taken: (1, 3) is refused and changes nothing, so (1, 4) is still
    // accepted after it.
    EXPECT_FALSE(scene->TutorialBattleInput({1, 3}));
    EXPECT_TRUE(scene->TutorialBattleInput({1, 4}));

    ASSERT_TRUE(RunUntil([] { return BattleGlobal::Instance().CurSubTurnNumber() == 2; }));
    EXPECT_EQ(Unit(EnemyHero)->chessPosition, (MapVector{2, 4}));
    ASSERT_TRUE(TapThrough({S::T3NormalAtk, S::T3UseSkill0101, S::T3UseSkill0102, S::T3UseSkill0103,
                            S::T3UseSkill0104, S::T3UseSkill0201, S::T3UseSkill0202, S::T3UseSkill0301,
                            S::T3UseSkill0302, S::T3UseSummonSkill0201, S::T3UseSummonSkill0202, S::T3Fin}));
    ASSERT_TRUE(WaitOpen(S::T3Win));

    // T3UseSummonSkill0102, T3UseSkill0202 and T3UseSummonSkill0202 are tapped above but not
    // listed. The overlay moves on to them itself in Tap, without the MarkDirty call that would
    // record them.
    const std::vector<S> expected = {S::T3QuestInfo,   S::T3TowerAtk,     S::T3UseSummonSkill0101,
                                     S::T3NormalAtk,   S::T3UseSkill0101, S::T3UseSkill0102,
                                     S::T3UseSkill0103, S::T3UseSkill0104, S::T3UseSkill0201,
                                     S::T3UseSkill0301, S::T3UseSkill0302, S::T3UseSummonSkill0201,
                                     S::T3Fin,         S::T3Win};
    EXPECT_EQ(overlay.posted, expected);
    EXPECT_THAT(Complaints(log), IsEmpty()) << "the enemy hero's skill and its chained skill were cast";
}

// The switch sits in the TutorialState singleton, which outlives the scene, so a lesson left while
// it is on could pass it to the next battle. Both ends are checked: destroying the scene clears
// it, and when it is then set by hand, a new scene must still read it as off.
TEST_F(LessonTest, TheTowerSwitchOfALessonLeftMidTurnDoesNotReachTheNextBattle)
{
    ASSERT_NO_FATAL_FAILURE(Enter(63));
    ASSERT_TRUE(TapThrough({S::T3QuestInfo}));
    ASSERT_TRUE(RunUntil([&] { return scene->enemyHeroActionCount() > 30; }));
    ASSERT_TRUE(scene->isTutorialTowerControl());
    scene.reset();
    EXPECT_FALSE(TutorialState::Instance().isTutorialTowerControl) << "leaving the lesson disarms nothing for later";

    TutorialState::Instance().isTutorialTowerControl = true;
    match.tutorial = false;
    scene = std::make_unique<SceneBattle>(sender, nullptr, SceneBattle::Options{});
    EXPECT_FALSE(scene->isTutorialTowerControl()) << "a battle starts with armed towers";
}

} // namespace
} // namespace game::testing
