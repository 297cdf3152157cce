/*
 * Loads the lesson boards by stage number and checks who stands where. The fixture enters a battle
 * with the two players and supplies the monster rows; loadTutorialHero then fills the scene's
 * board and hands back pointers to the heroes and towers. Object ids are compared relative to the
 * player's hero, so the tests pin the order of placement and not the absolute ids.
 */
#include "battle/TutorialSetup.h"

#include "rules/board/BattleGlobal.h"
#include "rules/board/CharObject.h"
#include "rules/board/DesignRows.h"
#include "rules/board/FakeBattleScene.h"
#include "design/MonsterDataPacket.h"
#include "design/StageDataPacket.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

// Besides the id, only the character type differs between the rows: two heroes, a tower and two
// minions, each with 100 hit points.
std::vector<MonsterGameData> LessonRows()
{
    std::vector<MonsterGameData> rows;
    const std::pair<int, std::int32_t> kinds[] = {
        {602, TARGET_TYPE::HERO},   {607, TARGET_TYPE::HERO},   {2101, TARGET_TYPE::TOWER},
        {2116, TARGET_TYPE::MINION}, {1212, TARGET_TYPE::MINION},
    };
    for (const auto& [id, type] : kinds) {
        MonsterGameData row;
        row.id = id;
        row.chartype = type;
        row.Hp = 100;
        rows.push_back(row);
    }
    return rows;
}

// A lesson's battle: the local player (id 1) in team 1 and the stage's
// computer player (id 0) in team 2.
class TutorialBoard : public ::testing::Test {
protected:
    TutorialBoard()
    {
        match.AddPlayer(TutorialSetup::LocalPlayerID, 1);
        match.AddPlayer(TutorialSetup::ComputerPlayerID, 2);
        BattleGlobal::Instance().EnterBattle(match.players, 0, &stage);
    }
    // The body runs before the members are destroyed, so the global battle is cleared while match
    // and stage still exist.
    ~TutorialBoard() override { BattleGlobal::Instance().ClearBattle(); }

    testing::FakeBattleScene scene{1};
    testing::FakeMatch match;
    StageGameData stage;
    testing::DesignRows<MonsterDataPacket> monsters{LessonRows()};
};

TEST_F(TutorialBoard, TheFirstLessonPlacesTheHeroesTowersAndBoardEndsInIdOrder)
{
    const TutorialUnits units = TutorialSetup::loadTutorialHero(61, scene.board);

    ASSERT_NE(units.tutPlayerHero, nullptr);
    ASSERT_NE(units.tutEnemyHero, nullptr);
    EXPECT_EQ(units.tutPlayerHero->OwnDataID(), 602);
    EXPECT_EQ(units.tutPlayerHero->chessPosition, (MapVector{3, 0}));
    EXPECT_EQ(units.tutPlayerHero->ownPlayerID(), TutorialSetup::LocalPlayerID);
    EXPECT_EQ(units.tutPlayerHero->ownTeamID(), 1);
    EXPECT_EQ(units.tutEnemyHero->OwnDataID(), 607);
    EXPECT_EQ(units.tutEnemyHero->chessPosition, (MapVector{2, 4}));
    EXPECT_EQ(units.tutEnemyHero->ownTeamID(), 2);
    EXPECT_EQ(units.tutPlayerHero->objID + 1, units.tutEnemyHero->objID) << "the scripts address 1 and 2";
    ASSERT_NE(units.tutEnemyTowerL, nullptr);
    ASSERT_NE(units.tutEnemyTowerR, nullptr);
    EXPECT_EQ(units.tutEnemyTowerL->chessPosition, (MapVector{4, 0}));
    EXPECT_EQ(units.tutEnemyTowerR->chessPosition, (MapVector{1, 0}));
    // Despite the field's name, this tower is on team 1, the local player's side.
    EXPECT_EQ(units.tutEnemyTowerL->ownTeamID(), 1);
    // Taking 5 from both sides puts the left tower two ids after the player's hero: with the
    // heroes at 1 and 2, the tower is 3.
    EXPECT_EQ(units.tutPlayerHero->objID + 7, units.tutEnemyTowerL->objID + 5) << "eight units in table order";
    EXPECT_EQ(scene.board.GetHeroByPID(TutorialSetup::LocalPlayerID).size(), 1u);
}

TEST_F(TutorialBoard, TheThirdLessonEquipsThePlayersHeroAndPlacesAMinionThird)
{
    const TutorialUnits units = TutorialSetup::loadTutorialHero(63, scene.board);
    ASSERT_NE(units.tutPlayerHero, nullptr);
    EXPECT_EQ(units.tutPlayerHero->chessPosition, (MapVector{4, 3}));
    EXPECT_EQ(units.tutPlayerHero->equipWeapon[0], 9013);
    EXPECT_EQ(units.tutPlayerHero->equipWeapon[1], 5013);
    ASSERT_NE(units.tutEnemyTowerL, nullptr);
    // With the hero at 1 and the minion at 3, the left tower moves to 4, against 3 in the first
    // lesson.
    EXPECT_EQ(units.tutEnemyTowerL->objID, units.tutPlayerHero->objID + 3) << "the minion takes id 3";
}

TEST_F(TutorialBoard, StagesWithoutALessonBoardPlaceNothing)
{
    // 64 lies between the lesson stages 63 and 65 and still has no board, so the lessons are not
    // one unbroken range.
    for (int stageID : {60, 64, 66, 2001}) {
        const TutorialUnits units = TutorialSetup::loadTutorialHero(stageID, scene.board);
        EXPECT_EQ(units.tutPlayerHero, nullptr) << stageID;
        EXPECT_FALSE(TutorialSetup::HasLessonBoard(stageID)) << stageID;
    }
    EXPECT_TRUE(TutorialSetup::HasLessonBoard(65));
}

} // namespace
} // namespace game
