/*
 * Tests the computer players that choose by scores, from the choice of an AI group to the request
 * they send. Each test loads unit rows and decision nodes, places units by hand, builds one player
 * and calls Think, then reads the FakeRequests log or the changed unit. Rows have to be loaded
 * before the units and players that read them. Where chance matters, a test runs over many seeds
 * or counts the draws made on the board's generator.
 */
#include <gtest/gtest.h>

#include <set>

#include "AIFixture.h"
#include "rules/ai/ComAI_0009.h"
#include "rules/ai/ComAI_0010.h"
#include "rules/ai/ComAI_0011.h"
#include "rules/board/WeaponCatalog.h"
#include "design/AIStateDataPacket.h"

namespace game {
namespace {

using testing::AIFixture;
using testing::DesignRows;

constexpr int MoveRule = static_cast<int>(AIRule::Move);
constexpr int AttackRule = static_cast<int>(AIRule::AttackSkill);
constexpr int EmoteRule = static_cast<int>(AIRule::UseEmote);
constexpr int Root = NodeaiGameData::FLAG_ROOT;
// Three arbitrary group ids; the group tests load no nodes for them, since only the chosen id is
// compared.
constexpr int A = 11;
constexpr int B = 12;
constexpr int C = 13;

// The AI groups a player of a row with these entries gets over many seeds.
template <class Player>
std::set<int> GroupsChosen(std::vector<int> simAI)
    {
    std::set<int> chosen;
    // The group is settled when the player is built, so one player per seed is enough. Forty seeds
    // make it very unlikely that a group which can be drawn is missed.
    for (int seed = 1; seed <= 40; ++seed) {
        AIFixture board(seed);
        board.LoadMonsters({AIFixture::Monster(AIFixture::HeroRowID, TARGET_TYPE::HERO, 0, simAI)});
        CharObject& hero = board.Fighter({2, 2}, 1, AIFixture::HeroRowID, TARGET_TYPE::HERO);
        Player ai(&hero, -1);
        chosen.insert(ai.AIID());
    }
    return chosen;
}

class ScoringAITest : public ::testing::Test, protected AIFixture {
protected:

    CharObject& Hero(MapVector pos)
    {
        LoadMonsters({Monster(HeroRowID, TARGET_TYPE::HERO, 0)});
        return Fighter(pos, 1, HeroRowID, TARGET_TYPE::HERO);
    }
};

TEST(ScoringAIGroups, TheFullPlayerNeverDrawsTheLastOfSeveralGroups)
{
    // Of several groups the last is left out, so C must not turn up; a single group is still
    // taken.
    EXPECT_EQ(GroupsChosen<ComAI_0009>({A, B, C}), (std::set<int>{A, B}));
    EXPECT_EQ(GroupsChosen<ComAI_0009>({A}), (std::set<int>{A}));
}

TEST_F(ScoringAITest, AFullPlayerWithOneGroupDrawsNothingAndTakesItsTitle)
{
    LoadMonsters({Monster(HeroRowID, TARGET_TYPE::HERO, 0, {A})});
    CharObject& hero = Fighter({2, 2}, 1, HeroRowID, TARGET_TYPE::HERO);
    // Resets the count, so that draws made while setting up the board are not charged to the
    // player.
    DrawsSinceLastLook();
    ComAI_0009 ai(&hero, -1);
    EXPECT_EQ(DrawsSinceLastLook(), 0) << "one group: nothing to draw";
    EXPECT_EQ(ai.Title(), "title0");
}

TEST(ScoringAIGroups, TheLighterPlayerMayDrawEveryGroupAndAnEmptyOneLeavesNoTree)
{
    EXPECT_EQ(GroupsChosen<ComAI_0010>({A, B, C}), (std::set<int>{A, B, C}));
    // A group id of 0 takes part in the draw like any other.
    EXPECT_EQ(GroupsChosen<ComAI_0010>({0, B}), (std::set<int>{0, B}));
}

TEST_F(ScoringAITest, AKillInReachIsStruckFromWhereTheHeroStands)
{
    CharObject& hero = Hero({2, 3});
    // Few hit points make this neighbour a kill; the second enemy is too far off to be struck from
    // here.
    Fighter({2, 4}, 2).Stats().hp = 10;
    Fighter({4, 7}, 2);
    LoadNodes({Node(MoveRule, 100, Root | NodeaiGameData::FLAG_HIGHEST), Node(6, 5), Node(AttackRule, 100, Root, 4),
               Node(205, 500, 0, 4)});
    ComAI_0009 ai(&hero, -1);
    EXPECT_TRUE(ai.Think());
    // The list holds the attack alone, so no move was requested before it.
    EXPECT_EQ(requests.calls, std::vector<std::string>{"attack " + std::to_string(hero.objID) + " 2,4"});
}

TEST_F(ScoringAITest, WithNothingToStrikeTheHeroWalksTowardTheEnemy)
{
    CharObject& hero = Hero({2, 1});
    Fighter({2, 6}, 2);
    LoadNodes({Node(MoveRule, 100, Root), Node(1, 100)});
    ComAI_0009 ai(&hero, -1);
    EXPECT_TRUE(ai.Think());
    ASSERT_FALSE(requests.lastPath.empty());
    EXPECT_EQ(requests.lastPath.front(), MapVector(2, 1));
    // Two cells along the column from (2,1) toward the enemy on (2,6); the path itself begins with
    // the hero's own cell.
    EXPECT_EQ(requests.lastPath.back(), MapVector(2, 3));
}

TEST_F(ScoringAITest, StayingWithoutAnAttackIsNoDecisionEvenWhenAnEmoteScoresLess)
{
    CharObject& hero = Hero({2, 3});
    // There is no enemy on the board, so staying wins the move choice and the lower emote is not
    // sent in its place.
    LoadNodes({Node(MoveRule, 100), Node(EmoteRule, 10, 0, 5), Node(310, 10, 0, 5)});
    ComAI_0009 ai(&hero, -1);
    EXPECT_FALSE(ai.Think());
    EXPECT_TRUE(requests.calls.empty());
}

TEST_F(ScoringAITest, AnEmoteIsShownOncePerTeamTurn)
{
    CharObject& hero = Hero({2, 3});
    // Without move points the emote is the only thing left to do.
    hero.Stats().remainMoveSpeed = 0;
    LoadNodes({Node(EmoteRule, 100, 0, 5), Node(310, 10, 0, 5)});
    ComAI_0009 ai(&hero, -1);
    // The emote value 5 in the nodes is sent as string id 4, one lower.
    const std::string chat = "chat " + std::to_string(hero.ownPlayerID()) + " 4 " + std::to_string(hero.objID);
    EXPECT_TRUE(ai.Think());
    EXPECT_FALSE(ai.Think());
    // Reset makes the emote available again; the log therefore holds two chats for three
    // questions.
    ai.Reset();
    EXPECT_TRUE(ai.Think());
    EXPECT_EQ(requests.calls, (std::vector<std::string>{chat, chat}));
}

TEST_F(ScoringAITest, TheLighterPlayerWaitsForItsMoveCooldown)
{
    LoadMonsters({Monster(HeroRowID, TARGET_TYPE::MINION, 0, {Group})});
    CharObject& unit = Fighter({2, 1}, 1, HeroRowID);
    Fighter({2, 6}, 2);
    LoadNodes({Node(MoveRule, 100, Root), Node(1, 100)});
    ComAI_0010 ai(&unit, -1);
    // A new player begins with its move on cooldown, although an enemy is there to walk toward.
    EXPECT_FALSE(ai.Think()) << "nothing to strike and no move yet";
    // Two resets are enough to free the move. Whether one would do is not checked here.
    ai.Reset();
    ai.Reset();
    EXPECT_TRUE(ai.Think());
    EXPECT_EQ(requests.lastPath.back(), MapVector(2, 3));
}

TEST(ScoringAITriggers, ATriggerIsTestedByItsChanceAndItsTreeStaysUntilADecisionDoesNothing)
{
    struct Case {
        int chance;
        bool acts;
    };
    // A chance of 100 always passes and -1 never does, so the outcome does not depend on the seed.
    for (const Case& c : {Case{100, true}, Case{-1, false}}) {
        AIFixture board;
        AIStateGameData trigger;
        trigger.id = 31;
        trigger.trigType = 1;
        trigger.trigValue1 = 0;
        trigger.trigValue2 = 100;
        trigger.trigChance = c.chance;
        // Points at the group whose nodes are loaded below; those nodes decide once the trigger
        // fires.
        trigger.actionValue = AIFixture::Group;
        // Has to stay alive through the round and to come before the player, which looks its
        // triggers up by the ids in the unit's row.
        DesignRows<AIStateDataPacket> states({trigger});
        board.LoadMonsters({AIFixture::Monster(AIFixture::HeroRowID, TARGET_TYPE::HERO, 0, {31})});
        board.LoadNodes({AIFixture::Node(EmoteRule, 100, 0, 5), AIFixture::Node(310, 10, 0, 5)});
        CharObject& hero = board.Fighter({2, 3}, 1, AIFixture::HeroRowID, TARGET_TYPE::HERO);
        hero.Stats().remainMoveSpeed = 0;
        ComAI_0011 ai(&hero, -1);
        ASSERT_EQ(ai.SimAIs().size(), 1u);
        // Drops the draws made so far, so that only those made by Think are counted.
        board.DrawsSinceLastLook();
        EXPECT_EQ(ai.Think(), c.acts) << c.chance;
        EXPECT_EQ(ai.InForce() != nullptr, c.acts) << c.chance;
        EXPECT_GE(board.DrawsSinceLastLook(), 1) << "the chance is drawn first";
        if (c.acts) {
            EXPECT_FALSE(ai.Think()) << "the emote was shown: nothing left to do";
            // The tree in force is dropped once it leads to no decision, so triggers can be tested
            // afresh.
            EXPECT_EQ(ai.InForce(), nullptr);
        }
    }
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST(ScoringAISkills, AMultiStepSkillIsRequestedWithItsFirstCellAndTheBestNextStepCell)
{
    AIFixture board;
    SkillGameData first = AIFixture::Row(201);
    first.Type = SkillGameData::FLAG_MULTISTEPS_NEW;
    // Skill 202 is the second step of 201; the hero is given only 201 in a slot.
    first.ShiftSkill = testing_support::Held({202});
    first.FireRange = GRID_TYPE::SINGLE;
    first.VAttackDamage = 10;
    SkillGameData next = AIFixture::Row(202);
    next.FireRange = GRID_TYPE::SINGLE;
    next.VAttackDamage = 10;
    SkillGameData attack = AIFixture::Row(AIFixture::AttackSkillID);
    board.LoadRows({attack, first, next});
    board.LoadMonsters({AIFixture::Monster(AIFixture::HeroRowID, TARGET_TYPE::HERO, 0)});
    board.LoadNodes({AIFixture::Node(AttackRule, 100, Root, 1), AIFixture::Node(202, 100, 0, 1)});
    CharObject& hero = board.Fighter({2, 3}, 1, AIFixture::HeroRowID, TARGET_TYPE::HERO);
    // Keeps the hero on (2,3), so the cells in reach are fixed.
    hero.Stats().remainMoveSpeed = 0;
    UnitSkills::Of(hero)->SetOwnSkill(1, 201);
    board.Fighter({2, 4}, 2);
    // With 20 hit points this target is the weaker one, so both steps should settle on (1,3)
    // rather than (2,4). The request carries one bracket per step.
    board.Fighter({1, 3}, 2).Stats().hp = 20;
    ComAI_0009 ai(&hero, -1);
    EXPECT_TRUE(ai.Think());
    // Both cells are in reach of each step; the weaker target is worth more.
    EXPECT_EQ(board.requests.calls,
              std::vector<std::string>{"skill " + std::to_string(hero.objID) + " 201 [1,3] [1,3]"});
}

} // namespace
} // namespace game

namespace game {
namespace {

// Stands in for the player data model's weapon records.
class OneWeapon : public WeaponCatalog {
public:
    explicit OneWeapon(int id)
    {
        record.id = id;
        record.OriginalID = id;
        record.Price = 100;
        // Registers itself like the other fakes, so it must be built before a player looks up
        // prices and must outlive it.
        SetInstance(this);
    }
    ~OneWeapon() override { SetInstance(nullptr); }
    // Other ids have no record: 7001, also on offer in the shop, gets null.
    const WeaponRecord* GetItem(int id) const override { return id == record.id ? &record : nullptr; }
    WeaponRecord record;
};

TEST(ScoringAIPurchases, AHeroThatCannotActBuysTheWantedWeaponFromTheShopSlotOfferingIt)
{
    constexpr int Sword = 7002;
    AIFixture board;
    OneWeapon weapons(Sword);
    board.LoadMonsters({AIFixture::Monster(AIFixture::HeroRowID, TARGET_TYPE::HERO, 0)});
    board.LoadNodes({AIFixture::Node(100, 100, Root, Sword), AIFixture::Node(101, 10, 0, Sword)});
    CharObject& hero = board.Fighter({2, 3}, 1, AIFixture::HeroRowID, TARGET_TYPE::HERO);
    // Buying is considered here because the hero can neither move nor strike.
    hero.Stats().remainMoveSpeed = 0;
    hero.hasStore = true;
    hero.storeWeapon[0].weaponID = 7001;
    // The wanted weapon lies in the third shop slot, so the purchase has to find the slot by
    // weapon id rather than take the first.
    hero.storeWeapon[2].weaponID = Sword;
    // 150 covers the price of 100 once.
    hero.SetMoney(150);
    ComAI_0009 ai(&hero, -1);
    EXPECT_TRUE(ai.Think());
    EXPECT_EQ(hero.GetEquipWeapon(Sword), 0);
    // The purchase marks the slot that offered the weapon, which shows that the right one was
    // used.
    EXPECT_TRUE(hero.storeWeapon[2].isBuy);
    EXPECT_FALSE(ai.Think()) << "bought: no longer wanted";
}

} // namespace
} // namespace game
