/*
 * Checks the bar over a unit's head through the widgets it drives. The fixture builds the bar by
 * hand: the frame sprite sits on the same object as the handler, the two fills and the label on
 * children. The tests call the handler and read fill amounts, sprites, colours, text or anchors
 * back from those widgets.
 */
#include <gtest/gtest.h>

#include "battle/board/HPHandler.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace game {
namespace {

// A bar put together as its template does: a frame with the two fills and the label.
class OverheadBar : public ::testing::Test {
protected:
    OverheadBar()
    {
        engine::GameObject* object = engine::GameObject::Create("HP");
        bar = object->AddComponent<HPHandler>();
        bar->hpRoot = object->AddComponent<engine::UISprite>();
        // The anchor test relies on this size: half of 101 is 50 in whole numbers, and the height
        // of 14 becomes the top anchor.
        bar->hpRoot->SetDimensions(101, 14);
        bar->shieldBar = engine::GameObject::Create("shield", &object->GetTransform())->AddComponent<engine::UISprite>();
        bar->hpBar = engine::GameObject::Create("hp", &object->GetTransform())->AddComponent<engine::UISprite>();
        bar->damageLabel = engine::GameObject::Create("num", &object->GetTransform())->AddComponent<engine::UILabel>();
    }

    engine::Engine engine;
    HPHandler* bar = nullptr;
};

TEST_F(OverheadBar, TheShieldShowsAsThePartOfTheBarPastTheHitPoints)
{
    struct Case {
        int maxHP, curHP, shield;
        float hp, shieldFill;
    };
    // In these rows the shield fill is hit points plus shield, over the larger of maxHP and that
    // sum. For 100, 80, 40 the sum of 120 exceeds the maximum, so the fills are 80/120 and
    // 120/120; for 100, 30, 20 they are 30/100 and 50/100. A maxHP of 0 leaves both at 0.
    for (const Case& c : {Case{100, 50, 0, 0.5f, 0.5f}, Case{100, 80, 40, 80.0f / 120.0f, 1.0f},
                          Case{100, 60, 40, 0.6f, 1.0f}, Case{0, 10, 5, 0.0f, 0.0f}, Case{100, 30, 20, 0.3f, 0.5f}}) {
        bar->SetHP(c.maxHP, c.curHP, c.shield);
        EXPECT_FLOAT_EQ(bar->hpBar->FillAmount(), c.hp) << c.maxHP << " " << c.curHP << " " << c.shield;
        EXPECT_FLOAT_EQ(bar->shieldBar->FillAmount(), c.shieldFill) << c.maxHP << " " << c.curHP << " " << c.shield;
    }
}

TEST_F(OverheadBar, TheLookTellsTheOwnHeroAnAllyAndAnEnemyApart)
{
    bar->SetHPTeam(true, true);
    EXPECT_EQ(bar->hpBar->SpriteName(), "battle_butn_back_slide_w");
    EXPECT_EQ(bar->hpBar->GetColor(), (engine::Color{0.25f, 1.0f, 0.25f, 1.0f}));
    EXPECT_EQ(bar->damageLabel->GetColor(), (engine::Color{1.0f, 206.0f / 255.0f, 0.0f, 1.0f}));

    bar->SetHPTeam(true, false);
    EXPECT_EQ(bar->hpBar->SpriteName(), "battle_butn_back_slide");
    EXPECT_EQ(bar->hpBar->GetColor(), engine::Color::White());

    // A colour that neither look above sets, so any write by the enemy look would show.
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
    EXPECT_EQ(bar->hpRoot->leftAnchor.absolute, -50);
    EXPECT_EQ(bar->hpRoot->rightAnchor.absolute, 50);
    EXPECT_EQ(bar->hpRoot->bottomAnchor.absolute, 0);
    EXPECT_EQ(bar->hpRoot->topAnchor.absolute, 14);
    EXPECT_EQ(bar->hpRoot->leftAnchor.target.Get(), &anchor->GetTransform());
    bar->SetAnchor(&anchor->GetTransform(), 2);
    EXPECT_EQ(bar->hpRoot->leftAnchor.absolute, -50);
    // The second cell adds one full width on the right, 50 + 101 = 151, while the left edge stays.
    EXPECT_EQ(bar->hpRoot->rightAnchor.absolute, 151);
}

TEST_F(OverheadBar, TheNumberIsTheHitPointsAndMissingWidgetsAreSkipped)
{
    bar->SetHp(1234);
    EXPECT_EQ(bar->damageLabel->Text(), "1234");
    bar->SetATK(-7);
    EXPECT_EQ(bar->damageLabel->Text(), "-7");

    // shieldBar is kept, so SetHP can be seen to finish its work without hpBar: (50 + 10) / 100
    // gives 0.6.
    bar->damageLabel = nullptr;
    bar->hpBar = nullptr;
    bar->hpRoot = nullptr;
    bar->SetHp(5);
    bar->SetHPTeam(true, true);
    bar->SetAnchor(nullptr, 1);
    bar->SetHP(100, 50, 10);
    EXPECT_FLOAT_EQ(bar->shieldBar->FillAmount(), 0.6f);
}

TEST_F(OverheadBar, HidingAndDestroyingActOnTheBarsObject)
{
    bar->SetActive(false);
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
    bar->SetActive(true);
    EXPECT_TRUE(bar->GetGameObject().ActiveSelf());
    // Taken before Destroy, because bar must not be used to reach the object afterwards; the Ref
    // tests false once the object is gone.
    engine::Ref<engine::GameObject> object = &bar->GetGameObject();
    bar->Destroy();
    engine.StepFrames(1, 0.02);
    EXPECT_FALSE(object);
}

} // namespace
} // namespace game
