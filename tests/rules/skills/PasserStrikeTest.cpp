/*
 * Checks that units standing in the scenery strike an enemy when it steps into reach, using the
 * real skill slots. InstalledSlots hooks in the slot makers, the fixture loads one strike skill
 * and three unit rows, and Make builds units from them through the factory. The tests move a
 * passer with SetPos, which sets off the strike at once, without a Tick, and then read the
 * striker's use count.
 */
#include <gtest/gtest.h>

#include <any>

#include "SkillFixture.h"
#include "rules/board/Mon_2101.h"
#include "rules/board/Mon_2111.h"
#include "rules/skills/SkillSlot.h"
#include "design/MonsterDataPacket.h"

namespace game {
namespace {

enum { TowerRow = 900, SceneryRow = 901, WalkerRow = 902, StrikeSkill = 90 };

// The makers are global, so they are reset on destruction; otherwise later tests would still build
// units with them. Being listed before SkillFixture among the bases, this is set up before it and
// torn down after it.
struct InstalledSlots {
    InstalledSlots() { UnitSkills::Install(); }
    ~InstalledSlots()
    {
        CharSkillSlots::SetMaker(nullptr);
        ChessFactory::SetSkillCreator(nullptr);
    }
};

// The logic number picks the class the factory builds: 2101 gives a Mon_2101 and 2111 a Mon_2111.
MonsterGameData UnitRow(int id, int logic, int type)
{
    MonsterGameData row;
    row.id = id;
    row.logicid = logic;
    row.chartype = type;
    row.volume = 1;
    row.Hp = 100;
    row.AttackSkill = StrikeSkill;
    return row;
}

// Units that stand in the scenery and strike units stepping past, with the
// real skills layer's normal attack.
class PasserStrikes : public ::testing::Test, private InstalledSlots, protected testing::SkillFixture {
protected:
    PasserStrikes()
    {
        LoadRows({SkillFixture::Row(StrikeSkill)});
        monsters_.emplace(std::vector<MonsterGameData>{UnitRow(TowerRow, 2101, TARGET_TYPE::TOWER),
                                                       UnitRow(SceneryRow, 2111, TARGET_TYPE::MINION),
                                                       UnitRow(WalkerRow, 0, TARGET_TYPE::MINION)});
    }

    CharObject& Make(int row, MapVector pos, int team)
    {
        CharObject* unit = factory.CreateComObject(row, pos, team, nullptr);
        EXPECT_NE(unit, nullptr);
        unit->ForceUpdateCharAbility();
        return *unit;
    }

    static int Uses(const CharObject& striker)
    {
        // The static_cast relies on InstalledSlots: with other slot makers the attack skill need
        // not be a SkillSlot.
        return static_cast<const SkillSlot*>(striker.GetAttackSkill())->usedTimes();
    }

    std::optional<testing::DesignRows<MonsterDataPacket>> monsters_;
};

TEST_F(PasserStrikes, ASceneryUnitStrikesAnEnemyThatStepsIntoReachAndNeverShowsItsRange)
{
    CharObject& striker = Make(SceneryRow, {2, 2}, 1);
    ASSERT_NE(dynamic_cast<Mon_2111*>(&striker), nullptr);
    CharObject& ally = Make(WalkerRow, {0, 0}, 1);
    CharObject& enemy = Make(WalkerRow, {5, 5}, 2);

    ally.SetPos({2, 3});
    EXPECT_EQ(Uses(striker), 0) << "an ally is no target";
    enemy.SetPos({4, 4});
    EXPECT_EQ(Uses(striker), 0) << "out of reach";
    enemy.SetPos({3, 2});
    EXPECT_EQ(Uses(striker), 1);
    EXPECT_FALSE(factory.processor().isIdle()) << "the strike is queued and the passer waits for it";
    EXPECT_TRUE(scene.shownAttackRanges.empty());
}

TEST_F(PasserStrikes, ATowerHeldByATutorialDoesNotStrikeAndOtherwiseRemembersItsTarget)
{
    CharObject& tower = Make(TowerRow, {2, 2}, 1);
    ASSERT_NE(dynamic_cast<Mon_2101*>(&tower), nullptr);
    CharObject& enemy = Make(WalkerRow, {5, 5}, 2);

    scene.tutorialTowerControl = true;
    enemy.SetPos({3, 2});
    EXPECT_EQ(Uses(tower), 0);

    scene.tutorialTowerControl = false;
    enemy.SetPos({2, 3});
    EXPECT_EQ(Uses(tower), 1);
    const std::any target = tower.GetOwnSkillParam(0);
    ASSERT_TRUE(target.has_value());
    // any_cast has to name the stored type exactly and throws on a mismatch.
    EXPECT_EQ(std::any_cast<CharObject*>(target), &enemy);
    // A single entry means that the step held back by the tutorial showed no range either.
    EXPECT_EQ(scene.shownAttackRanges, std::vector<CharObject*>{&tower});
}

} // namespace
} // namespace game
