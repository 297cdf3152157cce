/*
 * Checks where a buff's effect is shown, when it goes away and when it is only hidden. LoadRows
 * fills the buff table and must run before AddBuff; the effects then started are listed in order
 * by effects.Played(), whose entries can still be asked whether the effect is alive. Visibility is
 * read after ForceUpdateCharAbility, and fades after StepFrames has let time pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BoardFixture.h"
#include "DesignRows.h"
#include "FakeModelAssets.h"
#include "design/BuffDataPacket.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "effects/EffectObject.h"
#include "support/EffectRows.h"

namespace game {
namespace {

// These ids only tie the rows together: the unit is given the model row, and the buff rows name
// the effect row.
constexpr int ModelID = 7;
constexpr int EffectID = 40;

enum BuffId { ByPlace = 1, Lasting = 2, Hiding = 3, SurvivesDeath = 4, NoEffect = 5 };

BuffGameData Row(int id, int effectPos = 0, int flag = 0)
{
    BuffGameData row;
    row.id = id;
    row.BuffEffect = EffectID;
    row.EffectPos = effectPos;
    row.Flag = flag;
    return row;
}

// Members are built from top to bottom, so the board exists before the unit is taken from it, and
// the model row before the constructor body gives the unit its model.
class BuffEffects : public ::testing::Test {
protected:
    BuffEffects()
    {
        // The local player is on team 1, so a unit of team 2 is seen as an enemy. The root is
        // moved off the origin so that an effect left at the origin fails the ground cases.
        unit.SetOwnTeamID(2);
        unit.Set2DModel(ModelID);
        unit.root()->SetLocalPosition({3.0f, 0.0f, 5.0f});
    }

    // The rows of one test: the row placed by effectPos, and the fixed ones.
    void LoadRows(int effectPos)
    {
        // The old table is destroyed before the new one is built. Assigning alone would build the
        // new one first and run the old one's destructor after it.
        buffs.reset();
        buffs = std::make_unique<testing::DesignRows<BuffDataPacket>>(std::vector<BuffGameData>{
            Row(ByPlace, effectPos), Row(Lasting), Row(Hiding, 0, BuffGameData::FLAG_INVISIBLE),
            Row(SurvivesDeath, 0, BuffGameData::FLAG_NOT_CLEAR_ON_DEAD), [] {
                // Row gives each buff the effect, so the one without it has to clear the field
                // again.
                BuffGameData row = Row(NoEffect);
                row.BuffEffect = 0;
                return row;
            }()});
        ASSERT_TRUE(buffs->Loaded());
    }

    engine::Transform* Anchor(ModelObject::EffectPositionType pos) { return unit.GetEffectHP(pos); }

    engine::Engine engine;
    testing::BoardFixture board;
    testing::FakeAssets assets;
    testing::DesignRows<ModelDataPacket> models{{testing::ModelRow(ModelID)}};
    testing_support::EffectRows effects{{{EffectID, "asset/fx/test_plain", -1.0f}}};
    std::unique_ptr<testing::DesignRows<BuffDataPacket>> buffs;
    CharObject& unit = board.Unit({3, 5});
};

TEST_F(BuffEffects, TheEffectShowsAtThePlaceTheRowNames)
{
    using Pos = ModelObject::EffectPositionType;
    struct Case {
        int effectPos;
        std::vector<Pos> anchors; // empty: on the ground, unattached
        const char* why;
    };
    // The place is a set of bits: 1 head, 2 left weapon, 4 right weapon, 8 ground. Only the
    // weapons combine, 6 = 2 + 4; 9 = 8 + 1 shows on the ground alone and 5 = 4 + 1 on the head
    // alone.
    const Case cases[] = {
        {0, {Pos::Default_2D}, "the default place is the 2D model itself"},
        {1, {Pos::Head_2D}, "head"},
        {2, {Pos::LeftHand_2D}, "left weapon"},
        {6, {Pos::LeftHand_2D, Pos::RightHand_2D}, "both weapons show it twice"},
        {8, {}, "ground"},
        {9, {}, "the ground comes before the head"},
        {5, {Pos::Head_2D}, "the head comes before the weapons"},
    };
    for (const Case& c : cases) {
        // The standing buffs point at the rows they were made from: they go
        // before their rows are replaced.
        unit.RemoveAllBuff();
        LoadRows(c.effectPos);
        // Clears the list, so that the counts and index 0 below belong to the current case.
        effects.Forget();
        ASSERT_NE(unit.AddBuff(ByPlace, nullptr), nullptr) << c.why;
        if (c.anchors.empty()) {
            ASSERT_EQ(effects.Played().size(), 1u) << c.why;
            // A ground effect hangs in the common container, not under the unit, so its world
            // position is compared; an attached one is checked by its local offset of zero.
            EXPECT_EQ(effects.Played()[0]->GetTransform().Parent(), EffectObject::GetEffectContainer()) << c.why;
            EXPECT_EQ(effects.Played()[0]->GetTransform().Position(), unit.root()->Position()) << c.why;
            continue;
        }
        ASSERT_EQ(effects.Played().size(), c.anchors.size()) << c.why;
        for (std::size_t i = 0; i < c.anchors.size(); ++i) {
            ASSERT_NE(Anchor(c.anchors[i]), nullptr) << c.why;
            EXPECT_EQ(effects.Played()[i]->GetTransform().Parent(), Anchor(c.anchors[i])) << c.why;
            EXPECT_EQ(effects.Played()[i]->GetTransform().LocalPosition(), glm::vec3(0.0f)) << c.why;
        }
    }
}

TEST_F(BuffEffects, ARestackedBuffKeepsItsOneEffectAndItsEndTakesTheEffectAway)
{
    LoadRows(0);
    BuffPtr buff = unit.AddBuff(Lasting, nullptr);
    ASSERT_EQ(unit.AddBuff(Lasting, nullptr), buff);
    ASSERT_EQ(buff->stack(), 2);
    ASSERT_EQ(effects.Played().size(), 1u);
    EXPECT_TRUE(effects.Played()[0].IsAlive());

    // The effect ends together with its buff; no frame has to pass first.
    buff->BuffDie(false);
    EXPECT_FALSE(effects.Played()[0].IsAlive());
    EXPECT_EQ(unit.AddBuff(NoEffect, nullptr)->buffID(), NoEffect);
    EXPECT_EQ(effects.Played().size(), 1u) << "a row without an effect shows none";
}

TEST_F(BuffEffects, DeathTakesTheEffectsOfTheBuffsItEndsOnly)
{
    LoadRows(0);
    unit.AddBuff(Lasting, nullptr);
    unit.AddBuff(SurvivesDeath, nullptr);
    ASSERT_EQ(effects.Played().size(), 2u);
    // BuffDie(true) is the end by death, which the buff flagged to outlast death ignores. The
    // effects are listed in the order the buffs were added, so index 1 is that buff's.
    for (const BuffPtr& buff : unit.GetAllBuff()) {
        buff->BuffDie(true);
    }
    EXPECT_FALSE(effects.Played()[0].IsAlive());
    EXPECT_TRUE(effects.Played()[1].IsAlive());
}

TEST_F(BuffEffects, AUnitHiddenFromTheLocalTeamHidesItsBuffEffectsAndShowsThemWhenSeenAgain)
{
    LoadRows(0);
    unit.AddBuff(Lasting, nullptr);
    BuffPtr hiding = unit.AddBuff(Hiding, nullptr);
    unit.ForceUpdateCharAbility();
    ASSERT_TRUE(unit.IsMagicInvisible());
    // The effect objects are switched off rather than destroyed, which lets the same ones come
    // back once the hiding buff has ended.
    EXPECT_FALSE(effects.Played()[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(effects.Played()[1]->GetGameObject().ActiveSelf());
    engine.StepFrames(1, 0.05);
    EXPECT_FLOAT_EQ(unit.GetAlpha(), 0.0f) << "a hiding buff hides the model without a fade";

    hiding->BuffDie(false);
    unit.ForceUpdateCharAbility();
    EXPECT_TRUE(effects.Played()[0]->GetGameObject().ActiveSelf());
    // Coming back does fade: 12 frames of 0.05 s are 0.6 s, enough to reach full alpha.
    engine.StepFrames(12, 0.05);
    EXPECT_FLOAT_EQ(unit.GetAlpha(), 1.0f);
}

TEST_F(BuffEffects, TheLocalTeamSeesItsOwnHiddenUnitHalfTransparentWithItsEffects)
{
    LoadRows(0);
    unit.SetOwnTeamID(1);
    unit.AddBuff(Hiding, nullptr);
    unit.ForceUpdateCharAbility();
    EXPECT_TRUE(effects.Played()[0]->GetGameObject().ActiveSelf());
    engine.StepFrames(12, 0.05);
    EXPECT_FLOAT_EQ(unit.GetAlpha(), 0.5f);
}

TEST_F(BuffEffects, ADeadHeroFadesOutOnceAndALaterRebuildLeavesItHidden)
{
    LoadRows(0);
    unit.SetCharType(TARGET_TYPE::HERO);
    // This buff outlasts death, so its effect is still there and what hides it is the state of the
    // unit, not the end of the buff.
    unit.AddBuff(SurvivesDeath, nullptr);
    unit.SetIsDead(true);
    unit.ForceUpdateCharAbility();
    EXPECT_FALSE(effects.Played()[0]->GetGameObject().ActiveSelf());
    engine.StepFrames(60, 0.05);
    ASSERT_TRUE(unit.isInvisible());

    // The unit is still dead at this second rebuild. After another second of frames it has to be
    // invisible as before, with its effect still off.
    unit.ForceUpdateCharAbility();
    engine.StepFrames(20, 0.05);
    EXPECT_TRUE(unit.isInvisible());
    EXPECT_FALSE(effects.Played()[0]->GetGameObject().ActiveSelf());
}

} // namespace
} // namespace game
