#include <algorithm>

#include "PatternSkillFixture.h"
#include "rules/skills/Skill_1331.h"
#include "rules/skills/Skill_30001.h"
#include "rules/skills/SkillLogicRegistry.h"
#include "rules/skills/UnitSkills.h"

namespace game {
namespace {

class PlacedUnits : public testing::PatternSkillFixture {
protected:
    std::vector<CharObject*> UnitsOfData(int dataID) const
    {
        std::vector<CharObject*> found;
        for (CharObject* unit : factory.CharList()) {
            if (unit->OwnDataID() == dataID && !unit->isDead()) {
                found.push_back(unit);
            }
        }
        return found;
    }

    // Lays a snare and lets it arm.
    CharObject* LaySnare(MapVector at)
    {
        const std::size_t before = UnitsOfData(SnareUnit).size();
        Use(8122, at);
        RunToIdle();
        const std::vector<CharObject*> snares = UnitsOfData(SnareUnit);
        return snares.size() > before ? snares.back() : nullptr;
    }

    static constexpr int BombUnit = 4101;
    static constexpr int SnareUnit = 4201;
    static constexpr int MarkUnit = 4301;
};

TEST_F(PlacedUnits, EveryClassIsMadeForItsLogicNumber)
{
    for (int logic : {1331, 2211, 2231, 2603, 2604, 2831, 30001}) {
        std::shared_ptr<SkillAction> made = SkillLogicRegistry::Create(logic, &caster);
        ASSERT_NE(made, nullptr) << logic;
        const SkillAction& prototype = *made;
        EXPECT_NE(typeid(prototype), typeid(SkillAction)) << logic;
    }
}

TEST_F(PlacedUnits, BombsCountAgainstTheSlotsLimitWhileTheyLive)
{
    Use(8121, {2, 3});
    RunToIdle();
    SkillSlot& slot = *skills.GetOwnSkill(1);
    auto use = slot.GetAction();
    use->SetPos({3, 2});
    caster.AddExclusiveAction(use);
    RunToIdle();
    ASSERT_EQ(UnitsOfData(BombUnit).size(), 2u);
    EXPECT_TRUE(slot.actionData()->GetAttackRange(caster.chessPosition).empty()) << "the limit is reached";

    use = slot.GetAction();
    use->SetPos({1, 2});
    caster.AddExclusiveAction(use);
    RunToIdle();
    EXPECT_EQ(UnitsOfData(BombUnit).size(), 2u) << "a use at the limit lays no bomb";

    CharObject* first = UnitsOfData(BombUnit).front();
    first->Dead(nullptr, 0);
    RunToIdle();
    ASSERT_NE(Skill_1331::Bombs(slot), nullptr);
    EXPECT_EQ(Skill_1331::Bombs(slot)->size(), 1u) << "a bomb's death takes it off the list";
    EXPECT_FALSE(slot.actionData()->GetAttackRange(caster.chessPosition).empty()) << "the base range again";
    EXPECT_EQ(UnitsOfData(BombUnit).front()->creater(), &caster);
}

TEST_F(PlacedUnits, ASnareStrikesEveryoneNearAfterASecondAndPullsAHeroIn)
{
    struct Case {
        const char* what;
        bool heroBeside;
    };
    for (const Case& c : {Case{"a hero is pulled even with a minion there", true},
                          Case{"without a hero one of the units is pulled", false}}) {
        SCOPED_TRACE(c.what);
        CharObject& minion = Unit({2, 5}, 2);
        CharObject& other = Unit({3, 4}, 2);
        if (c.heroBeside) {
            other.SetCharType(TARGET_TYPE::HERO);
        }
        DrawsSinceLastLook();
        Use(8122, {2, 4});
        std::map<const CharObject*, int> hit = StepsOfHits({&minion, &other});
        EXPECT_EQ(hit[&minion], 17) << "armed for 16 battle frames";
        EXPECT_EQ(hit[&other], 17);
        EXPECT_EQ(minion.hpBase(), 80);
        EXPECT_EQ(other.hpBase(), 80);
        EXPECT_TRUE(UnitsOfData(SnareUnit).empty()) << "a snare that fired is gone";
        const bool otherPulled = other.chessPosition == MapVector(2, 4);
        const bool minionPulled = minion.chessPosition == MapVector(2, 4);
        EXPECT_NE(otherPulled, minionPulled) << "exactly one unit is pulled onto the snare's cell";
        if (c.heroBeside) {
            EXPECT_TRUE(otherPulled);
        }
        minion.Dead(nullptr, 0);
        other.Dead(nullptr, 0);
        RunToIdle();
    }
}

TEST_F(PlacedUnits, AnArmedSnareFiresWhenAnEnemyComesNearWithTheHitOfItsLaying)
{
    CharObject* snare = LaySnare({2, 5});
    ASSERT_NE(snare, nullptr);
    CharObject& enemy = Unit({4, 5}, 2);
    caster.SetPos({2, 4});
    EXPECT_FALSE(snare->isDead()) << "the caster's own step does not set it off";
    enemy.SetPos({3, 5});
    EXPECT_EQ(enemy.hpBase(), 80) << "the use completed long ago; the snare strikes with the hit it was laid with";
    EXPECT_TRUE(snare->isDead());
    EXPECT_EQ(enemy.chessPosition, MapVector(2, 5));
}

TEST_F(PlacedUnits, OneMoveSetsOffEverySnareWithUnitsInItsArea)
{
    CharObject* first = LaySnare({1, 4});
    CharObject* second = LaySnare({3, 4});
    ASSERT_TRUE(first && second);
    // Placed without a move: nothing fires until somebody moves.
    CharObject& nearFirst = Unit({0, 4}, 2);
    CharObject& nearSecond = Unit({4, 4}, 2);
    CharObject& mover = Unit({0, 7}, 2);
    mover.SetPos({0, 6});
    EXPECT_TRUE(first->isDead() && second->isDead()) << "one move, both snares";
    EXPECT_EQ(nearFirst.hpBase(), 80);
    EXPECT_EQ(nearSecond.hpBase(), 80);
    EXPECT_EQ(nearFirst.chessPosition, MapVector(1, 4));
    EXPECT_EQ(nearSecond.chessPosition, MapVector(3, 4));
    EXPECT_EQ(mover.hpBase(), 100) << "the mover itself plays no part beyond having moved";
}

TEST_F(PlacedUnits, NoSnareFiresOnceItsCasterIsDeadOrItDiedOfAge)
{
    CharObject* snare = LaySnare({2, 5});
    ASSERT_NE(snare, nullptr);
    snare->OnTeamEndTurn(1);
    EXPECT_FALSE(snare->isDead()) << "the end of the turn it was laid in is the first";
    snare->OnTeamEndTurn(2);
    EXPECT_TRUE(snare->isDead()) << "the second team turn end, of either side";
    CharObject& enemy = Unit({2, 7}, 2);
    enemy.SetPos({2, 6});
    EXPECT_EQ(enemy.hpBase(), 100) << "a dead snare never fires";

    CharObject* another = LaySnare({0, 5});
    ASSERT_NE(another, nullptr);
    caster.Dead(nullptr, 0);
    RunToIdle();
    enemy.SetPos({0, 6});
    EXPECT_FALSE(another->isDead());
    EXPECT_EQ(enemy.hpBase(), 100) << "a dead caster's snares stay quiet";
}

TEST_F(PlacedUnits, UndertowDashesLeavesAMarkAndReturnsToIt)
{
    CharObject& enemy = Unit({3, 5}, 2);
    Use(8123, {2, 5});
    RunToIdle();
    SkillSlot& slot = *skills.GetOwnSkill(1);
    EXPECT_EQ(caster.chessPosition, MapVector(2, 5));
    EXPECT_EQ(enemy.hpBase(), 90);
    ASSERT_EQ(UnitsOfData(MarkUnit).size(), 1u);
    CharObject& mark = *UnitsOfData(MarkUnit).front();
    EXPECT_EQ(mark.chessPosition, MapVector(2, 2)) << "the mark stays on the cell left";
    EXPECT_EQ(slot.skillID(), 8124) << "the slot turns into its return";
    EXPECT_EQ(slot.cooldownTurns(), 0);

    caster.onUseSkill.Raise(2101);
    EXPECT_EQ(caster.chessPosition, MapVector(2, 5)) << "other skills do not return";
    caster.onUseSkill.Raise(8124);
    EXPECT_EQ(caster.chessPosition, MapVector(2, 2));
    EXPECT_TRUE(mark.isDead()) << "coming onto the mark ends it";
    EXPECT_EQ(slot.skillID(), 8123) << "and turns the slot back";
    EXPECT_EQ(slot.cooldownTurns(), 0);
}

TEST_F(PlacedUnits, AnUnusedMarkEndsOfAgeAndTurnsTheSlotBack)
{
    Use(8123, {2, 5});
    RunToIdle();
    SkillSlot& slot = *skills.GetOwnSkill(1);
    ASSERT_EQ(UnitsOfData(MarkUnit).size(), 1u);
    CharObject& mark = *UnitsOfData(MarkUnit).front();
    mark.OnTeamEndTurn(1);
    EXPECT_FALSE(mark.isDead());
    EXPECT_EQ(slot.skillID(), 8124);
    mark.OnTeamEndTurn(2);
    EXPECT_TRUE(mark.isDead());
    EXPECT_EQ(slot.skillID(), 8123);
    caster.onUseSkill.Raise(8124);
    EXPECT_EQ(caster.chessPosition, MapVector(2, 5)) << "a dead mark's handlers are gone";
}

TEST_F(PlacedUnits, SoulSkillsActOnlyOnTheCasterWhileItIsASoul)
{
    struct Case {
        const char* what;
        int skillID;
        bool soul;
        int hpAfter;
        bool soulAfter;
    };
    const std::vector<Case> cases{
        {"a soul revives itself and is healed", 8125, true, 40, false},
        {"a living unit is not revived", 8125, false, 60, false},
        {"a soul is treated and stays a soul", 8126, true, 30, true},
        {"a living unit is not treated", 8126, false, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A hero of the sample data, whose stats rebuild from its row.
        CharObject& hero = Unit({4, 4}, 1, 1, 601);
        hero.SetCharType(TARGET_TYPE::HERO);
        hero.ForceUpdateCharAbility();
        CharObject& friendNear = Unit({4, 5}, 1);
        friendNear.Stats().hp = 50;
        hero.Stats().hp = c.soul ? 0 : 60;
        hero.SetIsSoul(c.soul);
        hero.AddBuff(201, &hero);
        auto use = Skills(hero).SetOwnSkill(1, c.skillID)->GetAction();
        use->SetPos(hero.chessPosition);
        hero.AddExclusiveAction(use);
        RunToIdle();
        EXPECT_EQ(hero.hpBase(), c.hpAfter);
        EXPECT_EQ(hero.isSoul(), c.soulAfter);
        EXPECT_EQ(friendNear.hpBase(), 50) << "only the caster";
        if (c.skillID == 8125 && c.soul) {
            EXPECT_FALSE(hero.ContainBuff(201, 0)) << "buffs that do not survive death end";
        }
        hero.Dead(nullptr, 0);
        friendNear.Dead(nullptr, 0);
        RunToIdle();
    }
}

TEST_F(PlacedUnits, MarkedGroundKeepsItsTargetCellInTheSlot)
{
    CharObject& enemy = Unit({3, 3}, 2);
    Use(8127, {3, 3});
    RunToIdle();
    const MapVector* kept = std::any_cast<MapVector>(&skills.GetOwnSkill(1)->skillParam);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(*kept, MapVector(3, 3));
    EXPECT_EQ(enemy.hpBase(), 90);
}

TEST_F(PlacedUnits, ATowerStrikesOnlyItsChosenVictimAndThenForgetsIt)
{
    caster.SetCharType(TARGET_TYPE::TOWER);
    CharObject& chosen = Unit({3, 4}, 2);
    CharObject& beside = Unit({2, 4}, 2);
    skills.SetOwnSkill(0, 8128);
    Skill_30001::SetChosenVictim(caster, &chosen);
    Use(8128, {2, 4}, 0);
    RunToIdle();
    EXPECT_EQ(chosen.hpBase(), 80);
    EXPECT_EQ(beside.hpBase(), 100) << "other enemies in the area are spared";
    EXPECT_EQ(Skill_30001::ChosenVictim(caster), nullptr) << "the choice is gone after the attack";

    Use(8128, {2, 4}, 0);
    RunToIdle();
    EXPECT_EQ(chosen.hpBase(), 60);
    EXPECT_EQ(beside.hpBase(), 80) << "without a choice every unit the base allows";
}

} // namespace
} // namespace game
