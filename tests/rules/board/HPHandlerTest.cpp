/*
 * Tests the overhead hit point bar, first by itself and then as units on the board use it. MakeBar
 * assembles a bar from engine widgets, and the first fixture calls the bar's methods directly to
 * check fills, colours, anchors and text. The second installs MakeBar as the fake screens' maker,
 * so a unit's SetHpBar obtains its bar through RequestHP. There, changed stats reach the bar in
 * two steps: MarkHpDirty flags it and V_UpdateAfter redraws it.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/HPHandler.h"
#include "design/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace game {
namespace {

// A bar put together as its template does: a frame with the two fills and the label.
HPHandler* MakeBar()
{
    // The widgets are attached by hand, so a test can take one away by nulling its field.
    engine::GameObject* object = engine::GameObject::Create("HP");
    HPHandler* bar = object->AddComponent<HPHandler>();
    bar->hpRoot = object->AddComponent<engine::UISprite>();
    // The width of 101 and the height of 14 are the source of the anchor offsets expected further
    // down.
    bar->hpRoot->SetDimensions(101, 14);
    bar->shieldBar = engine::GameObject::Create("shield", &object->GetTransform())->AddComponent<engine::UISprite>();
    bar->hpBar = engine::GameObject::Create("hp", &object->GetTransform())->AddComponent<engine::UISprite>();
    bar->damageLabel = engine::GameObject::Create("num", &object->GetTransform())->AddComponent<engine::UILabel>();
    return bar;
}

class OverheadBar : public ::testing::Test {
protected:
    engine::Engine engine;
    // Initialised after the engine because it is declared after it; creating engine objects needs
    // the engine to exist.
    HPHandler* bar = MakeBar();
};

TEST_F(OverheadBar, TheShieldShowsAsThePartOfTheBarPastTheHitPoints)
{
    struct Case {
        int maxHP, curHP, shield;
        float hp, shieldFill;
    };
    // Both fills share one divisor, the larger of maxHP and curHP + shield, and the shield fill
    // covers hit points plus shield. For 100, 80, 40 the sum 120 exceeds 100, giving 80/120 and
    // 120/120. For 100, 30, 20 the divisor stays 100, giving 0.3 and 0.5. A maxHP of 0 empties
    // both instead of dividing.
    for (const Case& c : {Case{100, 50, 0, 0.5f, 0.5f}, Case{100, 80, 40, 80.0f / 120.0f, 1.0f},
                          Case{100, 60, 40, 0.6f, 1.0f}, Case{0, 10, 5, 0.0f, 0.0f}, Case{100, 30, 20, 0.3f, 0.5f}}) {
        bar->SetHP(c.maxHP, c.curHP, c.shield);
        EXPECT_FLOAT_EQ(bar->hpBar->FillAmount(), c.hp) << c.maxHP << " " << c.curHP << " " << c.shield;
        EXPECT_FLOAT_EQ(bar->shieldBar->FillAmount(), c.shieldFill) << c.maxHP << " " << c.curHP << " " << c.shield;
    }
}

TEST_F(OverheadBar, TheLookTellsTheOwnHeroAnAllyAndAnEnemyApart)
{
    // The first argument says whether the unit is on the own team, the second whether it is the
    // local player's.
    bar->SetHPTeam(true, true);
    EXPECT_EQ(bar->hpBar->SpriteName(), "battle_butn_back_slide_w");
    EXPECT_EQ(bar->hpBar->GetColor(), (engine::Color{0.25f, 1.0f, 0.25f, 1.0f}));
    EXPECT_EQ(bar->damageLabel->GetColor(), (engine::Color{1.0f, 206.0f / 255.0f, 0.0f, 1.0f}));

    bar->SetHPTeam(true, false);
    EXPECT_EQ(bar->hpBar->SpriteName(), "battle_butn_back_slide");
    EXPECT_EQ(bar->hpBar->GetColor(), engine::Color::White());

    // A grey that no branch of SetHPTeam sets in this test, so finding it again afterwards proves
    // the enemy case leaves the fill's colour alone.
    bar->hpBar->SetColor(engine::Color{0.5f, 0.5f, 0.5f, 1.0f});
    bar->SetHPTeam(false, true);
    EXPECT_EQ(bar->hpBar->SpriteName(), "battle_top_back_slide") << "isMe only counts on the own team";
    EXPECT_EQ(bar->hpBar->GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1.0f})) << "an enemy's fill keeps its colour";
    EXPECT_EQ(bar->damageLabel->GetColor(), (engine::Color{1.0f, 0.2f, 0.2f, 1.0f}));
}

TEST_F(OverheadBar, TheBarIsAnchoredAboveTheUnitAsWideAsItsFootprint)
{
    engine::GameObject* anchor = engine::GameObject::Create("HP_head");
    bar->SetAnchor(&anchor->GetTransform(), 1);
    // Half of 101 in whole numbers is 50, which gives -50 and 50 for one cell. For two cells the
    // left edge stays and the right one moves out by another full width: 50 + 101 = 151.
    EXPECT_EQ(bar->hpRoot->leftAnchor.absolute, -50);
    EXPECT_EQ(bar->hpRoot->rightAnchor.absolute, 50);
    EXPECT_EQ(bar->hpRoot->bottomAnchor.absolute, 0);
    EXPECT_EQ(bar->hpRoot->topAnchor.absolute, 14);
    EXPECT_EQ(bar->hpRoot->leftAnchor.target.Get(), &anchor->GetTransform());
    bar->SetAnchor(&anchor->GetTransform(), 2);
    EXPECT_EQ(bar->hpRoot->leftAnchor.absolute, -50);
    EXPECT_EQ(bar->hpRoot->rightAnchor.absolute, 151);
}

TEST_F(OverheadBar, TheNumberIsTheHitPointsAndMissingWidgetsAreSkipped)
{
    bar->SetHp(1234);
    EXPECT_EQ(bar->damageLabel->Text(), "1234");
    // SetATK writes to the same label as SetHp, so the later call wins; a negative number keeps
    // its sign.
    bar->SetATK(-7);
    EXPECT_EQ(bar->damageLabel->Text(), "-7");

    // Each setter has to check its own widget, since these three are gone while the shield bar
    // remains.
    bar->damageLabel = nullptr;
    bar->hpBar = nullptr;
    bar->hpRoot = nullptr;
    bar->SetHp(5);
    bar->SetHPTeam(true, true);
    bar->SetAnchor(nullptr, 1);
    bar->SetHP(100, 50, 10);
    // The shield bar is still filled without the hit point bar: (50 + 10) / 100 = 0.6.
    EXPECT_FLOAT_EQ(bar->shieldBar->FillAmount(), 0.6f);
}

TEST_F(OverheadBar, HidingAndDestroyingActOnTheBarsObject)
{
    bar->SetActive(false);
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
    bar->SetActive(true);
    EXPECT_TRUE(bar->GetGameObject().ActiveSelf());
    // Taken before Destroy so the test has a handle that reports the object's end; the bar pointer
    // must not be used after that.
    engine::Ref<engine::GameObject> object = &bar->GetGameObject();
    bar->Destroy();
    engine.StepFrames(1, 0.02);
    EXPECT_FALSE(object);
}


// Units on the board with the battle screen handing out bars.
class UnitBars : public ::testing::Test {
protected:
    // Every request builds a new bar, so two units do not share one and a second request for the
    // same unit would be visible as a different pointer.
    UnitBars() { screens.makeBar = [] { return MakeBar(); }; }

    engine::Engine engine;
    testing::BoardFixture board;
    testing::FakeBattleScreens screens;
};

TEST_F(UnitBars, AUnitShownOnTheBoardGetsOneBarAnchoredAboveItsModel)
{
    // The third argument is the footprint, here two cells, which leads to the right offset of 151
    // checked below.
    CharObject& ally = board.Unit({1, 1}, 1, 2);
    ally.SetHpBar();
    HPHandler* bar = ally.hpBar();
    ASSERT_NE(bar, nullptr);
    ally.SetHpBar();
    EXPECT_EQ(ally.hpBar(), bar) << "a unit keeps its one bar";
    ASSERT_NE(ally.hpAnchor(), nullptr);
    EXPECT_EQ(ally.hpAnchor()->GetTransform().Parent(), ally.root());
    EXPECT_EQ(ally.hpAnchor()->GetTransform().LocalPosition(), glm::vec3(0.0f, 0.0f, 0.5f));
    EXPECT_EQ(ally.hpAnchor()->GetTransform().LocalScale(), glm::vec3(0.0f));
    EXPECT_EQ(bar->hpRoot->rightAnchor.absolute, 151) << "two cells wide";
    EXPECT_EQ(bar->hpBar->SpriteName(), "battle_butn_back_slide") << "an ally that is not the own hero";

    CharObject& enemy = board.Unit({4, 6}, 2);
    enemy.SetHpBar();
    EXPECT_EQ(enemy.hpBar()->hpBar->SpriteName(), "battle_top_back_slide");
}

TEST_F(UnitBars, TheOwnHeroIsMarkedAsTheLocalPlayers)
{
    CharObject& hero = board.Unit({1, 1});
    // The type and the owning player are set before SetHpBar, because the bar's look is chosen
    // when it is created. The ally in the previous test has neither and gets the other sprite.
    hero.SetCharType(TARGET_TYPE::HERO);
    hero.SetBattlePlayer(BattleGlobal::Instance().MyPlayer());
    hero.SetHpBar();
    EXPECT_EQ(hero.hpBar()->hpBar->SpriteName(), "battle_butn_back_slide_w");
}

TEST_F(UnitBars, ADirtyBarIsRedrawnAfterTheFrameAndHiddenForTheDead)
{
    CharObject& unit = board.Unit({1, 1});
    unit.SetHpBar();
    unit.Stats().maxHp = 200;
    unit.Stats().hp = 100;
    unit.Stats().shield = 30;
    // Both kinds of shield are added together: 30 + 20 = 50, so the shield fill is (100 + 50) /
    // 200 = 0.75, while the hit points alone fill 100 / 200 = 0.5.
    unit.Stats().remainPShield = 20;
    unit.MarkHpDirty();
    unit.V_UpdateAfter();
    EXPECT_FALSE(unit.hpUiDirty);
    EXPECT_FLOAT_EQ(unit.hpBar()->hpBar->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(unit.hpBar()->shieldBar->FillAmount(), 0.75f);
    EXPECT_EQ(unit.hpBar()->damageLabel->Text(), "100");
    EXPECT_EQ(screens.dirtyPanels, (std::vector<std::string>{"Panel_battle_main", "Panel_battle_info"}));

    // Death by itself is not enough here; the bar is flagged again so that the next V_UpdateAfter
    // runs and hides it. The object is kept, merely inactive.
    unit.SetIsDead(true);
    unit.MarkHpDirty();
    unit.V_UpdateAfter();
    EXPECT_FALSE(unit.hpBar()->GetGameObject().ActiveSelf());
}

TEST_F(UnitBars, WithoutTheScreenOrWithHiddenHitPointsNoBarIsMade)
{
    screens.makeBar = nullptr;
    CharObject& unit = board.Unit({1, 1});
    unit.SetHpBar();
    EXPECT_EQ(unit.hpBar(), nullptr);
    // A unit without a bar must still accept the flag and clear it, without touching the missing
    // bar.
    unit.MarkHpDirty();
    unit.V_UpdateAfter();
    EXPECT_FALSE(unit.hpUiDirty);

    // The maker is back, so the missing bar below is due to FLAG_HIDE_HP and not to the screen.
    screens.makeBar = [] { return MakeBar(); };
    CharObject& hidden = board.Unit({3, 3});
    hidden.Stats().charFlag = MonsterGameData::FLAG_HIDE_HP;
    hidden.SetHpBar();
    EXPECT_EQ(hidden.hpBar(), nullptr);
}

} // namespace
} // namespace game

namespace game {
namespace {

// UnitBars is visible here because unnamed namespaces in one source file are the same namespace.
// The same unit is processed three times: not marked dead it leaves no trace, dead with type 1 it
// loses its bubble, and type 2 adds a chat line.
TEST_F(UnitBars, ADyingUnitLosesItsChatBubbleAndAKillOfTypeTwoSaysSo)
{
    CharObject& unit = board.Unit({1, 1}, 1, 1);
    unit.ProcessOnDead(nullptr, 1);
    EXPECT_TRUE(screens.chatCleans.empty()) << "nothing for a unit not marked dead";
    unit.SetIsDead(true);
    unit.ProcessOnDead(nullptr, 1);
    EXPECT_EQ(screens.chatCleans, std::vector<const CharObject*>{&unit});
    EXPECT_TRUE(screens.chatShows.empty());
    unit.ProcessOnDead(nullptr, 2);
    ASSERT_EQ(screens.chatShows.size(), 1u);
    EXPECT_EQ(screens.chatShows[0].unit, &unit);
    // The expected text is fetched by the same lookup instead of being written out, so rewording
    // the string does not break the test.
    EXPECT_EQ(screens.chatShows[0].content, GameData::GetUIString(PanelUiDefine::PANEL_BATTLE, 130));
    EXPECT_EQ(screens.chatShows[0].emote, -1);
}

} // namespace
} // namespace game
