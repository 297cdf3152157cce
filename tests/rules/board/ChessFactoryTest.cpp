/*
 * Follows units through the factory: created from a design row, possibly kept waiting until an
 * update spawns them, found by queries, and finally removed. Removal has two stages, because a
 * unit leaves the lists first and its model goes later, paced by the battle clock. The battle
 * phase decides whether a preloaded unit spawns at once or waits. Several tests therefore set the
 * phase or the clock before they call Update, which does the deferred work.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "DesignRows.h"
#include "rules/board/BattleTime.h"
#include "design/MonsterDataPacket.h"

namespace game {
namespace {

enum { Minion = 1, Loner = 2, Hero = 3, Odd = 4, Body = 5, Mortal = 6 };

std::vector<MonsterGameData> Monsters()
{
    // The other rows are copies of this one that differ in their id and one more field, so a
    // differing result points to that field. Its volume of 0 is there to show the lower limit of
    // 1.
    MonsterGameData minion;
    minion.id = Minion;
    minion.chartype = TARGET_TYPE::MINION;
    minion.Hp = 50;
    minion.volume = 0;
    MonsterGameData loner = minion;
    loner.id = Loner;
    loner.flag = MonsterGameData::FLAG_NO_TEAM;
    MonsterGameData hero = minion;
    hero.id = Hero;
    hero.chartype = TARGET_TYPE::HERO;
    MonsterGameData odd = minion;
    odd.id = Odd;
    // No unit class is registered under this number, so creation fails although the row exists.
    odd.logicid = 4242;
    MonsterGameData body = minion;
    body.id = Body;
    body.chartype = TARGET_TYPE::DEADBODY;
    MonsterGameData mortal = minion;
    mortal.id = Mortal;
    mortal.deadbody = Body;
    return {minion, loner, hero, odd, body, mortal};
}

class Factory : public ::testing::Test, protected testing::BoardFixture {
protected:
    testing::DesignRows<MonsterDataPacket> monsters{Monsters()};
};

// The id is taken before the row and the class are looked up: the unit gets 1, the two failures
// use up 2 and 3, and the next unit gets 4.
TEST_F(Factory, IdsStartAtOneAndAFailedCreationUsesItsIdUp)
{
    CharObject* first = factory.CreateComObject(Minion, {0, 0}, 1, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objID, 1);
    EXPECT_EQ(factory.CreateComObject(999, {1, 0}, 1, nullptr), nullptr) << "no monster row";
    EXPECT_EQ(factory.CreateComObject(Odd, {1, 0}, 1, nullptr), nullptr) << "an unregistered unit class";
    CharObject* next = factory.CreateComObject(Minion, {1, 0}, 1, nullptr);
    EXPECT_EQ(next->objID, 4);
    EXPECT_EQ(factory.CharList().size(), 2u);
    EXPECT_EQ(first->volume, 1) << "a row volume below 1 gives 1";
}

TEST_F(Factory, AComputerUnitWaitsBeforePlayAndSpawnsAtOnceDuringPlay)
{
    scene.phase = PhaseState::SetHero;
    // The object exists and can be used right away; only its spawn is put off, which the hp of 0
    // shows.
    CharObject* early = factory.PreloadComObject(Minion, {0, 0}, 1);
    EXPECT_EQ(early->hpBase(), 0) << "not spawned yet";
    EXPECT_EQ(early->kineticPower, 1) << "a new unit has moved one cell, for the overlaps it may cause";
    factory.Update();
    EXPECT_EQ(early->hpBase(), 50) << "the next update spawns it and its first frame refills it";

    scene.phase = PhaseState::Hero;
    CharObject* late = factory.PreloadComObject(Minion, {1, 0}, 2);
    EXPECT_EQ(late->hpBase(), 50);
    EXPECT_EQ(late->moveSpeed(), 0) << "spawned during play it cannot act in this turn";
    EXPECT_FALSE(late->IsActionDone()) << "its entrance wait";
}

TEST_F(Factory, AUnitWithoutTeamKeepsNoOwner)
{
    CharObject* loner = factory.CreateComObject(Loner, {0, 0}, 1, nullptr);
    // The row's flag overrides the team 1 passed to the creation, and the team query finds the
    // unit under the no-owner value.
    EXPECT_EQ(loner->ownTeamID(), CharObject::NoOwnerTeam);
    EXPECT_EQ(factory.GetObjectsByTeam(CharObject::NoOwnerTeam).size(), 1u);
}

TEST_F(Factory, RetiredObjectsLoseTheirModelsFiveSecondsApart)
{
    // The clock is shared by all tests, so it is set at the start and put back at the end.
    BattleTime::SetTime(0.0f);
    std::vector<CharObject*> units;
    for (int i = 0; i < 3; ++i) {
        units.push_back(factory.CreateComObject(Minion, {i, 0}, 1, nullptr));
    }
    // Ids are copied before the removal, so no unit pointer has to be read after the factory has
    // retired the objects.
    const std::vector<int> ids{units[0]->objID, units[1]->objID, units[2]->objID};
    for (CharObject* unit : units) {
        // Zero makes the unit due at the next update, which takes it out of the lists while its
        // model is still counted as retired.
        unit->SetRemoveTime(0);
    }
    factory.Update();
    EXPECT_TRUE(factory.CharList().empty());
    EXPECT_EQ(factory.GetObjectByID(ids[0]), nullptr);
    EXPECT_EQ(factory.RetiredCount(), 3u) << "the models stay for now";

    // Each wait counts from the previous removal and must exceed five seconds: 10.0625 - 5.0625 is
    // exactly 5 and removes nothing, 10.125 does. The times are multiples of 1/16, which a float
    // holds exactly, so rounding cannot blur the limit.
    const std::pair<float, std::size_t> steps[] = {
        {5.0f, 3},     // strictly after five seconds only
        {5.0625f, 2},  // the first model goes
        {10.0625f, 2}, // the next waits five seconds after that removal
        {10.125f, 1},
        {15.1875f, 0},
    };
    for (const auto& [time, left] : steps) {
        BattleTime::SetTime(time);
        factory.Update();
        EXPECT_EQ(factory.RetiredCount(), left) << "at " << time;
    }
    BattleTime::SetTime(0.0f);
}

TEST_F(Factory, QueriesByIdTagOwnerAndType)
{
    CharObject* hero = factory.CreateComObject(Hero, {0, 0}, 1, nullptr);
    hero->SetBattlePlayer(nullptr);
    CharObject* minion = factory.CreateComObject(Minion, {1, 0}, 2, nullptr);
    minion->chessTag = 1001;
    EXPECT_EQ(factory.GetHeroByPID(0), std::vector<CharObject*>{hero}) << "a hero without owner is player 0's";
    EXPECT_EQ(factory.GetObjectsByTag(1001), std::vector<CharObject*>{minion});
    EXPECT_EQ(factory.GetCharObjsByPos({1, 0}), std::vector<CharObject*>{minion});
    EXPECT_EQ(factory.FindNextPlayer(0, static_cast<std::uint32_t>(TARGET_TYPE::HERO)), hero);
    EXPECT_EQ(factory.FindNextEnemy(0, static_cast<std::uint32_t>(TARGET_TYPE::HERO)), nullptr);
    minion->isAIControl = true;
    EXPECT_EQ(factory.FindNextPlayer(0, static_cast<std::uint32_t>(TARGET_TYPE::MINION)), nullptr)
        << "computer-controlled units are never returned";

    // The first removal hands the unit back; the same id then finds nothing and gives null.
    EXPECT_EQ(factory.RemoveByID(minion->objID), minion);
    EXPECT_EQ(factory.RemoveByID(minion->objID), nullptr);
}

TEST_F(Factory, RemoveAllEmptiesTheBoardWaitingUnitsIncluded)
{
    // In this phase the preloaded unit is still waiting. Were its entry to survive the removal,
    // the update at the end would spawn it on the emptied board.
    scene.phase = PhaseState::SetHero;
    factory.PreloadComObject(Minion, {0, 0}, 1);
    factory.CreateComObject(Minion, {1, 0}, 1, nullptr);
    factory.RemoveAll();
    EXPECT_TRUE(factory.ObjList().empty());
    EXPECT_TRUE(factory.CharList().empty());
    factory.Update(); // nothing is left to spawn
    EXPECT_TRUE(factory.CharList().empty());
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST_F(Factory, AFallenUnitLeavesABodyThatTheNextUnitLandingThereClears)
{
    CharObject* mortal = factory.CreateComObject(Mortal, {2, 2}, 1, nullptr);
    mortal->Dead(nullptr, 0);
    // The fallen unit is still listed and its body is appended behind it, so the body is at index
    // 1.
    ASSERT_EQ(factory.CharList().size(), 2u);
    CharObject* body = factory.CharList()[1];
    EXPECT_TRUE(body->IsType(TARGET_TYPE::DEADBODY));
    EXPECT_EQ(body->chessPosition, MapVector(2, 2));
    EXPECT_EQ(body->RemoveTurn(), 4) << "it lasts four team turns";

    // Created on the cell next to the body, so that it is the move onto (2, 2) that clears it. The
    // mark is set by the move itself, without an update.
    CharObject* walker = factory.CreateComObject(Minion, {2, 1}, 2, nullptr);
    walker->SetPos({2, 2});
    EXPECT_TRUE(body->IsRemoved());
}

} // namespace
} // namespace game
