/*
 * Checks how two reward cards, one for the lottery and one for the login bonus, turn a type, an id
 * and an amount into icons, labels and frames. The fixture builds each card by hand and wires its
 * public fields, so no panel prefab is needed. A test then calls SetReardInfo first, because the
 * highlight, the card faces and the rune's tap all work on the reward it stored. Highlight fades
 * run on the shared tween manager and advance only when the test runs time.
 */
#include "ShopTestWorld.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "panels/EquipmentWidgets.h"
#include "panels/QxEventListener.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/ShowWeaponPram.h"
#include "ui/items/WeaponCardHandler.h"
#include "ui/items/WeaponSmallHandler.h"
#include "ui/shop/LoginBonusCardHandler.h"
#include "ui/shop/LotteryHandler.h"

#include <gtest/gtest.h>

#include <any>

namespace {

using game::LoginBonusCardHandler;
using game::LotteryHandler;

class BonusCardRowsTest : public shop_testing::ShopTestWorld {
protected:
    // Creates a named object under the parent on the UI layer. The parent is dereferenced, so it
    // must not be null.
    engine::GameObject* Child(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* made = engine::GameObject::Create(name, &parent->GetTransform());
        made->SetLayer(UILayer);
        return made;
    }
    // Wires the parts that these tests touch. The rune handler's two labels are left unset here;
    // the test that needs them adds them itself.
    LotteryHandler* MakeLotteryCard() {
        engine::GameObject* object = Child("lottery", root);
        auto* card = object->AddComponent<LotteryHandler>();
        card->_weaponHandler = Child("weapon", object)->AddComponent<game::WeaponSmallHandler>();
        card->_runeHandler = Child("rune", object)->AddComponent<game::RuneListHandler>();
        card->_spItem = Child("item", object)->AddComponent<engine::UISprite>();
        card->_lbCount = Child("count", object)->AddComponent<engine::UILabel>();
        card->_fxItem.emplace_back(Child("fx", object));
        engine::GameObject* choice = Child("choice", object);
        choice->AddComponent<engine::UISprite>();
        Child("glow", choice)->AddComponent<engine::UISprite>();
        // The highlight starts hidden, so the first SetChioce(true) has something to change.
        choice->SetActive(false);
        card->_choice = choice;
        return card;
    }
    LoginBonusCardHandler* MakeBonusCard() {
        engine::GameObject* object = Child("bonus", root);
        auto* card = object->AddComponent<LoginBonusCardHandler>();
        card->_spCard = Child("card", object)->AddComponent<engine::UISprite>();
        card->_weaponHandler = Child("weapon", object)->AddComponent<game::WeaponCardHandler>();
        card->_runeHandler = Child("rune", object)->AddComponent<game::RuneListHandler>();
        engine::GameObject* item = Child("item", object);
        card->_itemObj = item;
        card->_spItem = Child("icon", item)->AddComponent<engine::UISprite>();
        card->_lbItem = Child("label", item)->AddComponent<engine::UILabel>();
        // The two chosen frames sit under the choice object and vanish with it. The two unselect
        // marks are its siblings, so they can show while the choice is hidden.
        engine::GameObject* choice = Child("choice", object);
        card->_choice = choice;
        card->_choiceWeapon = Child("weaponFrame", choice)->AddComponent<engine::UISprite>();
        card->_choiceOther = Child("otherFrame", choice);
        card->UnSelectWeapon = Child("unselectWeapon", object);
        card->lbUnSelectWeapon = Child("mark", card->UnSelectWeapon.Get())->AddComponent<engine::UISprite>();
        card->UnSelectOther = Child("unselectOther", object);
        return card;
    }
};

TEST_F(BonusCardRowsTest, ALotteryCardCountsWeaponsAndRunesAsOneAndGradesAmounts) {
    LotteryHandler* card = MakeLotteryCard();
    // Type 3 is a weapon and type 4 a rune. Both print "1" whatever the amount, here 7 and then 3.
    card->SetReardInfo(3, 5001, 7);
    EXPECT_EQ(card->_lbCount->Text(), "1");
    EXPECT_TRUE(card->_weaponHandler->GetGameObject().ActiveSelf());
    EXPECT_FALSE(card->_spItem->GetGameObject().ActiveSelf());
    card->SetReardInfo(4, 1, 3);
    EXPECT_EQ(card->_lbCount->Text(), "1");
    EXPECT_EQ(card->_runeHandler->RuneCount(), 3) << "the rune icon gets the amount itself";
    struct Case {
        int type, amount;
        const char* icon;
    };
    // The amounts sit on both sides of each limit. Type 7 changes icon at 1000 and again at 5000,
    // type 5 goes from 202 to 203 at 500, and type 8 has no grades and uses its plain icon.
    for (const Case c : {Case{7, 999, "reward_amount_101"}, Case{7, 1000, "reward_amount_102"},
                         Case{7, 4999, "reward_amount_102"}, Case{7, 5000, "reward_amount_103"},
                         Case{5, 499, "reward_amount_202"}, Case{5, 500, "reward_amount_203"},
                         Case{8, 40, "reward_8"}}) {
        card->SetReardInfo(c.type, 0, c.amount);
        EXPECT_EQ(card->_spItem->SpriteName(), c.icon);
        EXPECT_EQ(card->_lbCount->Text(), std::to_string(c.amount));
        EXPECT_EQ(card->_spItem->Width(), 110);
    }
    // A weapon the catalogue lacks leaves the card as it was.
    card->SetReardInfo(3, 987654, 1);
    // The 40 comes from the last case of the loop. Had the unknown weapon been taken, the label
    // would read "1".
    EXPECT_EQ(card->_lbCount->Text(), "40");
}

TEST_F(BonusCardRowsTest, ALotteryRuneShowsItsPictureAloneAndATapOpensItsDetail) {
    auto* detail = MakePanel(game::ShowWeaponPram::PanelName, {30});
    LotteryHandler* card = MakeLotteryCard();
    game::RuneListHandler* rune = card->_runeHandler.Get();
    // Both labels start out active, so finding them inactive after SetReardInfo shows that the
    // card switched them off.
    rune->runeLabelName1 = Child("name", &rune->GetGameObject())->AddComponent<engine::UILabel>();
    rune->runeLabelName2 = Child("description", &rune->GetGameObject())->AddComponent<engine::UILabel>();
    card->SetReardInfo(4, 1, 3);
    EXPECT_FALSE(rune->runeLabelName1->GetGameObject().ActiveSelf());
    EXPECT_FALSE(rune->runeLabelName2->GetGameObject().ActiveSelf());
    // The card stands in no panel here, so its tap handler is called as the relay would.
    const auto& tap = game::QxEventListener::Get(*rune)->onClick;
    ASSERT_TRUE(tap) << "the rune's tap is bound";
    // The handler is called directly with the rune's own object as the argument; the frames after
    // it give the detail panel time to open.
    tap(rune->GetGameObject());
    Run(2);
    ASSERT_TRUE(detail->IsActive());
    // The pointer form of any_cast gives null for a value of another type instead of throwing, so
    // a wrong parameter ends the test cleanly at the ASSERT.
    const auto* pram = std::any_cast<game::ShowWeaponPram>(&detail->lastValue);
    ASSERT_NE(pram, nullptr);
    EXPECT_EQ(pram->ItemType, game::eShowItemType::RUNE);
    EXPECT_EQ(pram->ItemId, 1);
    // The detail gets the real amount of 3, although the card's own label counts a rune as one.
    EXPECT_EQ(pram->count, 3);
}

TEST_F(BonusCardRowsTest, HidingTheHighlightTwiceFadesOnceAndShowingCompletesTheFade) {
    LotteryHandler* card = MakeLotteryCard();
    card->SetChioce(true);
    EXPECT_TRUE(card->_choice->ActiveSelf());
    card->SetChioce(false);
    EXPECT_TRUE(card->Fading());
    // The count is taken while the first fade runs. A second hide that started its own tween would
    // raise it, and two tweens would then drive one alpha.
    const std::size_t tweens = engine::TweenManager::Default().ActiveCount();
    card->SetChioce(false);
    EXPECT_EQ(engine::TweenManager::Default().ActiveCount(), tweens) << "one fade at a time";
    RunFor(0.15);
    EXPECT_LT(card->_choice->GetComponent<engine::UISprite>()->Alpha(), 1.0f);
    // Showing in the middle of a fade must end it at once. Otherwise the old tween would go on and
    // hide a highlight that has just been chosen.
    card->SetChioce(true);
    EXPECT_FALSE(card->Fading());
    EXPECT_TRUE(card->_choice->ActiveSelf());
    EXPECT_EQ(card->_choice->GetComponent<engine::UISprite>()->Alpha(), 1.0f);
    card->SetChioce(false);
    // At 0.15 s the highlight was still partly faded; by 0.35 s the fade is over and the object
    // itself is switched off.
    RunFor(0.35);
    EXPECT_FALSE(card->_choice->ActiveSelf());
}

TEST_F(BonusCardRowsTest, ALoginBonusCardMarksChosenAndUnchosenWeaponsByRarity) {
    LoginBonusCardHandler* card = MakeBonusCard();
    card->SetReardInfo(3, 9013, 1);
    // Weapon 9013 has rarity 3, which the sprite names below depend on. The chosen frame is
    // weapon_r3, while the unselect mark of the same card is weapon_r2.
    EXPECT_EQ(card->Rarity(), 3);
    card->SetChioce(true, false);
    EXPECT_TRUE(card->_choiceWeapon->GetGameObject().ActiveSelf());
    EXPECT_EQ(card->_choiceWeapon->SpriteName(), "weapon_r3");
    card->SetChioce(false, false);
    EXPECT_FALSE(card->_choiceWeapon->GetGameObject().ActiveSelf());
    EXPECT_TRUE(card->UnSelectWeapon->ActiveSelf());
    EXPECT_EQ(card->lbUnSelectWeapon->SpriteName(), "weapon_r2");
    // With the second argument true, an unchosen card shows neither frame nor mark. With it false,
    // as just above, the mark appears.
    card->SetChioce(false, true);
    EXPECT_FALSE(card->_choice->ActiveSelf());
    EXPECT_FALSE(card->UnSelectWeapon->ActiveSelf());
    EXPECT_FALSE(card->UnSelectOther->ActiveSelf());
    // A weapon's face hides the card sprite; a rune's shows "Card back2" behind it.
    card->ShowContent();
    EXPECT_FALSE(card->_spCard->GetGameObject().ActiveSelf());
    card->SetReardInfo(4, 987654, 1);
    // The card held rarity 3 a moment ago, so the 0 shows that the old weapon's rarity is not
    // carried over to a reward that has no record.
    EXPECT_EQ(card->Rarity(), 0) << "a rune without its record";
    card->ShowContent();
    EXPECT_TRUE(card->_spCard->GetGameObject().ActiveSelf());
    EXPECT_EQ(card->_spCard->SpriteName(), "Card back2");
}

TEST_F(BonusCardRowsTest, ALoginBonusAmountReadsItsNameAndAmountOnTwoLines) {
    LoginBonusCardHandler* card = MakeBonusCard();
    card->SetReardInfo(7, 0, 500);
    // The spaces on both sides of the line break belong to the expected text. The icon is the
    // plain reward_7, where the lottery card would pick a graded one for type 7.
    EXPECT_EQ(card->_lbItem->Text(), "Coins \n x 500");
    EXPECT_EQ(card->_spItem->SpriteName(), "reward_7");
    card->ShowCardBack();
    EXPECT_EQ(card->_spCard->SpriteName(), "Card back");
    // Turning to the back hides the whole item group, icon and label together, and ShowContent
    // brings it back without another SetReardInfo.
    EXPECT_FALSE(card->_itemObj->ActiveSelf());
    card->ShowContent();
    EXPECT_TRUE(card->_itemObj->ActiveSelf());
}

} // namespace
