// Floating battle texts and weapon icons: one queue per footprint, pooled units.

#include "BattleScreensFixture.h"
#include "rules/board/HPHandler.h"
#include "design/EffectDataPacket.h"
#include "design/GameDef.h"
#include "design/WeaponDataPacket.h"
#include "effects/EffectObject.h"
#include "player/equip/ManagerWeapon.h"
#include "support/DesignValues.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "ui/battle/hud/HudScreenServices.h"
#include "ui/battle/hud/UIHUDManager.h"

#include <set>
#include <string>

namespace game::testing {
namespace {

class UIHUDManagerTest : public BattleScreensTest {
protected:
    // The text manager is reached through its Instance once the battlefield panel is open, so open
    // the panel before asking for it. Callers check the result for null, because Shown() uses the
    // instance without a check.
    UIHUDManager* OpenTexts()
    {
        field = Open<PanelBattlefield>(PanelBattlefield::PanelName);
        return UIHUDManager::Instance();
    }

    // The texts of the units playing now.
    std::multiset<std::string> Shown() const
    {
        // A multiset, so two units with the same text count twice. A unit without a UIHUDText,
        // such as a weapon icon, is listed by its object name.
        std::multiset<std::string> shown;
        engine::Transform& parent = UIHUDManager::Instance()->GetTransform();
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
            engine::GameObject& unit = parent.GetChild(i)->GetGameObject();
            // Pooled units stay under the manager while idle, so being active is what tells a
            // playing unit from a waiting one.
            if (!unit.ActiveSelf())
                continue;
            if (auto* text = unit.GetComponent<UIHUDText>())
                shown.insert(text->textNormal->Text());
            else
                shown.insert(unit.Name());
        }
        return shown;
    }

    PanelBattlefield* field = nullptr;
};

// Texts of one cell start about 0.4 s apart and each lasts about 1 s, so they overlap: -1 starts
// at 0, -2 at 0.4 and -3 at 0.8. The text on cell (3, 2) has its own queue and starts at once.
TEST_F(UIHUDManagerTest, TextsOfOneCellFollowEachOtherAndOtherCellsShowAtOnce)
{
    UIHUDManager* texts = OpenTexts();
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->UnitsMade(), 5) << "five text units are made in advance";
    for (const char* text : {"-1", "-2", "-3"})
        texts->AddText({2, 2}, 1, text, BattleScreenServices::Red, UITextType::Damage);
    texts->AddText({3, 2}, 1, "+4", BattleScreenServices::Green, UITextType::Normal);
    EXPECT_EQ(Shown(), (std::multiset<std::string>{"-1", "+4"}));
    Step(11); // 0.37 s
    EXPECT_EQ(Shown(), (std::multiset<std::string>{"-1", "+4"}));
    Step(2); // 0.43 s
    EXPECT_EQ(Shown(), (std::multiset<std::string>{"-1", "-2", "+4"}));
    Step(12); // 0.83 s
    EXPECT_EQ(Shown(), (std::multiset<std::string>{"-1", "-2", "-3", "+4"}));
    Step(6); // 1.03 s: the first two have ended
    EXPECT_EQ(Shown(), (std::multiset<std::string>{"-2", "-3"}));
    // The last text started by 0.83 s, so at 2.03 s all have ended. At most four played together,
    // which the five units made in advance can cover.
    Step(30);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(texts->UnitsMade(), 5) << "a burst within the pool makes no unit";
}

// Queues are kept by the centre of the unit's footprint, not by its corner cell. Both keys named
// below fit x + 16 * y: 1 + 16 = 17 and 9 + 16 = 25.
TEST_F(UIHUDManagerTest, LargeUnitsOnNeighbouringCornersKeepTheirOwnQueues)
{
    UIHUDManager* texts = OpenTexts();
    ASSERT_NE(texts, nullptr);
    // Half-cell centres (1, 1) and (9, 1): keys 17 and 25.
    texts->AddText({0, 0}, 2, "a", BattleScreenServices::Red, UITextType::Normal);
    texts->AddText({4, 0}, 2, "b", BattleScreenServices::Red, UITextType::Normal);
    EXPECT_EQ(Shown(), (std::multiset<std::string>{"a", "b"}));
    // A centre in half cells is 2 * cell + size - 1, here 2 * 1 + 2 - 1 = 3 on both axes. Half
    // cells keep the centre of an even-sized unit a whole number.
    EXPECT_EQ(UIHUDParam({1, 1}, 2, UIHUDType::Text).hashPos, (MapVector{3, 3}));
}

TEST_F(UIHUDManagerTest, PoolsGrowOnDemandAndAWeaponHoldsItsCellForSevenTenths)
{
    UIHUDManager* texts = OpenTexts();
    ASSERT_NE(texts, nullptr);
    // Six different cells, so no text waits for another and all six need a unit at the same time,
    // one more than the pool holds.
    for (int x = 0; x < 6; ++x)
        texts->AddText({x, 5}, 1, std::to_string(x), BattleScreenServices::Red, UITextType::Normal);
    EXPECT_EQ(Shown().size(), 6u);
    // Names count from 0, so the sixth unit is TextUnit_5. Text and weapon units share the count,
    // which is why the icon below is WeaponUnit_6.
    EXPECT_NE(texts->GetTransform().Find("TextUnit_5"), nullptr);
    texts->AddWeaponIcon({1, 1}, 1, 1001);
    // Queued behind the icon on the same cell. An icon holds the queue for 0.7 s, where a text
    // holds it for about 0.4 s.
    texts->AddText({1, 1}, 1, "after", BattleScreenServices::Red, UITextType::Normal);
    EXPECT_NE(texts->GetTransform().Find("WeaponUnit_6"), nullptr);
    EXPECT_EQ(Shown().count("WeaponUnit_6"), 1u);
    EXPECT_EQ(Shown().count("after"), 0u);
    Step(20); // 0.67 s
    EXPECT_EQ(Shown().count("after"), 0u);
    Step(2); // 0.73 s
    EXPECT_EQ(Shown().count("after"), 1u);
    EXPECT_EQ(Shown().count("WeaponUnit_6"), 0u) << "the icon is gone with its delay";
}

// Other code reaches the texts and the HP bars through BattleScreenServices, so both the
// battlefield and the HUD are opened before its instance is used.
TEST_F(UIHUDManagerTest, TheUnitsReachTheTextsAndTheBarsThroughTheScreenServices)
{
    OpenTexts();
    ASSERT_NE(field, nullptr);
    ASSERT_NE(OpenHud(), nullptr);
    BattleScreenServices* screens = BattleScreenServices::Instance();
    ASSERT_NE(screens, nullptr);
    screens->AddText({1, 1}, 1, "+5", BattleScreenServices::Yellow, UITextType::Normal);
    EXPECT_EQ(Shown().count("+5"), 1u);
    HPHandler* bar = screens->RequestHP();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(&bar->GetTransform().Parent()->GetGameObject(), field->_hpContainer.Get());
    // The bar must keep scale 1 under its new parent, whatever scale the container has.
    EXPECT_EQ(bar->GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_NE(screens->RequestHP(), bar) << "every unit gets a bar of its own";
    // Two, because the comparison above has already requested a second bar.
    EXPECT_EQ(field->BarsMade(), 2);
}

// The weapon and effect rows must be in place before Reload, which builds the held weapons from
// them. The table has row 7001, while the held weapon and the icon use the variant 7002.
TEST_F(UIHUDManagerTest, AUniqueWeaponPlaysTheUniqueEffectUnderTheHud)
{
    WeaponGameData unique;
    unique.id = 7001;
    unique.Price = 10;
    unique.Rarity = GameDef::WEAPON_RARITY_UNIQUE;
    DesignRows<WeaponDataPacket> weaponRows{{unique}};
    EffectGameData effect;
    effect.id = UIHUDWeapon::UniqueEffectID;
    effect.AssetName = testing_support::HeldText("asset/fx/fx_unique_weapon");
    effect.LifeTime = 1.0f;
    DesignRows<EffectDataPacket> effectRows{{effect}};
    ManagerWeapon::Instance().Reload();
    ASSERT_NE(ManagerWeapon::Instance().GetItem(7002), nullptr) << "a unique weapon is held by its variants";
    UIHUDManager* texts = OpenTexts();
    PanelBattle* hud = OpenHud();
    ASSERT_NE(texts, nullptr);
    ASSERT_NE(hud, nullptr);
    // Counts the direct children of the HUD that carry an EffectObject, whether or not they belong
    // to this weapon.
    auto played = [hud] {
        int count = 0;
        for (std::size_t i = 0; i < hud->GetTransform().ChildCount(); ++i)
            count += hud->GetTransform().GetChild(i)->GetGameObject().GetComponent<EffectObject>() != nullptr;
        return count;
    };
    texts->AddWeaponIcon({2, 2}, 1, 7002);
    Step(1);
    EXPECT_EQ(played(), 1) << "effect 90001 under the HUD";
    texts->AddWeaponIcon({3, 3}, 1, 1001);
    Step(1);
    // The effect lives for 1 s and only two frames have passed, so the one counted here is still
    // the first weapon's. A second would mean that the ordinary weapon played one too.
    EXPECT_EQ(played(), 1) << "an ordinary weapon plays none";
}

} // namespace
} // namespace game::testing
