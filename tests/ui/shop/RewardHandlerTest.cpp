/*
 * Tests RewardHandler on a card assembled in code, with one child object for each part it switches
 * between. SetInfo turns the card to its front and shows the part that suits the reward type,
 * ShowCardBack hides all of them again, and ShowCardFx restarts the glow. The fixture's Content()
 * condenses the visible parts into one string, so a single comparison covers both the part that
 * should show and those that should not.
 */
#include "ShopTestWorld.h"

#include "ui/items/HeroBigHandler.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/equip/ManagerSkill.h"
#include "support/LogCapture.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/WeaponCardHandler.h"
#include "ui/items/WeaponSmallHandler.h"
#include "ui/shop/RewardHandler.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::RewardHandler;

class RewardHandlerTest : public shop_testing::ShopTestWorld {
protected:
    engine::GameObject* Child(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* made = engine::GameObject::Create(name, &parent->GetTransform());
        made->SetLayer(UILayer);
        return made;
    }
    // Hides the base class's MakeCard, which takes a template name. A string literal passed here
    // would convert to bool and still build this card.
    RewardHandler* MakeCard(bool bigWeapon = true) {
        engine::GameObject* object = Child("card", root);
        auto* card = object->AddComponent<RewardHandler>();
        card->cardBack = Child("back", object);
        card->cardFront = Child("front", object);
        engine::GameObject* glow = Child("glow", object);
        card->cardFx = glow;
        card->cardFxTween = glow->AddComponent<engine::TweenAlpha>();
        card->heroBig = Child("hero", object)->AddComponent<game::HeroBigHandler>();
        // Leaving weaponBig unset is how the tests reach the fallback: weapon 5001 then has to
        // show on weaponSmall.
        if (bigWeapon) card->weaponBig = Child("weaponBig", object)->AddComponent<game::WeaponCardHandler>();
        card->weaponSmall = Child("weaponSmall", object)->AddComponent<game::WeaponSmallHandler>();
        card->runeList = Child("rune", object)->AddComponent<game::RuneListHandler>();
        engine::GameObject* item = Child("OtherReward", object);
        card->OtherReward = item;
        card->Sprite_RewardPic = Child("Sprite_RewardPic", item)->AddComponent<engine::UISprite>();
        card->Label_name = Child("Label_name", item)->AddComponent<engine::UILabel>();
        card->Label_count = Child("Label_count", item)->AddComponent<engine::UILabel>();
        // A recognisable text that no reward would produce, so that any write to the count label
        // is noticed.
        card->Label_count->SetText("as made");
        return card;
    }
    // Which content part shows: "item", "hero", "weaponBig", "weaponSmall", "rune" or "".
    static std::string Content(const RewardHandler& card) {
        // Names are joined with "+", so two parts left on together give for example "item+hero",
        // which matches none of the expected values.
        std::string shown;
        auto note = [&shown](const char* name, const engine::GameObject* part) {
            if (part && part->ActiveSelf()) shown += shown.empty() ? name : std::string("+") + name;
        };
        note("item", card.OtherReward.Get());
        note("hero", card.heroBig ? &card.heroBig->GetGameObject() : nullptr);
        note("weaponBig", card.weaponBig ? &card.weaponBig->GetGameObject() : nullptr);
        note("weaponSmall", card.weaponSmall ? &card.weaponSmall->GetGameObject() : nullptr);
        note("rune", card.runeList ? &card.runeList->GetGameObject() : nullptr);
        return shown;
    }
};

TEST_F(RewardHandlerTest, TheBackHidesEverythingAndTheGlowPlaysFromItsStart) {
    RewardHandler* card = MakeCard();
    card->SetInfo(7, 0, 500);
    // Puts the glow part way through and stops it, so ShowCardFx has to do both things: enable the
    // tween and rewind it. No frame runs before the factor is read, which is why it can be
    // compared with zero.
    card->cardFxTween->Sample(0.6f);
    card->cardFxTween->SetEnabled(false);
    card->ShowCardFx();
    EXPECT_TRUE(card->cardFx->ActiveSelf());
    EXPECT_TRUE(card->cardFxTween->Enabled());
    EXPECT_FLOAT_EQ(card->cardFxTween->Factor(), 0.0f);
    card->ShowCardBack();
    EXPECT_TRUE(card->cardBack->ActiveSelf());
    EXPECT_FALSE(card->cardFront->ActiveSelf());
    EXPECT_FALSE(card->cardFx->ActiveSelf());
    EXPECT_EQ(Content(*card), "");
}

TEST_F(RewardHandlerTest, EachRewardShowsItsOwnPartOnTheFront) {
    // Weapon 5001 appears twice: with the big widget it expects "weaponBig", without it
    // "weaponSmall". Both expect the front to be off, unlike the other rewards.
    const struct Case {
        int type, id, count;
        bool bigWeapon;
        const char* content;
        bool front;
    } cases[] = {
        {2, 3, 5, true, "hero", true},      {11, 21, 1, true, "hero", true},
        {3, 5001, 2, true, "weaponBig", false}, {3, 5001, 2, false, "weaponSmall", false},
        {4, 1, 3, true, "rune", true},      {14, 9, 1, true, "item", true},
        {10, 1001, 1, true, "item", true},  {7, 0, 500, true, "item", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.id));
        RewardHandler* card = MakeCard(c.bigWeapon);
        // Starts from the back, so the checks below show that SetInfo itself turns the card over.
        card->ShowCardBack();
        card->SetInfo(c.type, c.id, c.count);
        EXPECT_EQ(Content(*card), c.content);
        EXPECT_FALSE(card->cardBack->ActiveSelf());
        EXPECT_EQ(card->cardFront->ActiveSelf(), c.front) << "a weapon card brings its own front";
        EXPECT_EQ(card->Label_count->Text(), "as made") << "the count label is never written";
    }
}

TEST_F(RewardHandlerTest, TheContentCarriesTheRewardsRecords) {
    RewardHandler* card = MakeCard();
    card->SetInfo(11, 21, 1);
    EXPECT_EQ(card->heroBig->HeroID(), 2) << "a skin shows on its hero";
    EXPECT_EQ(card->heroBig->SkinID(), 21);
    EXPECT_FALSE(card->heroBig->isLock());
    card->SetInfo(2, 3, 5);
    EXPECT_EQ(card->heroBig->HeroID(), 3);
    // The reward names only hero 3; skin 30 comes from the hero's side, whereas the skin reward
    // above supplied skin 21 itself.
    EXPECT_EQ(card->heroBig->SkinID(), 30);
    card->SetInfo(3, 5001, 2);
    EXPECT_EQ(card->weaponBig->GetWeaponID(), 5001);
    EXPECT_EQ(card->weaponBig->GetWeaponCount(), 2);
    card->SetInfo(4, 1, 3);
    EXPECT_EQ(card->runeList->RuneID(), 1);
    EXPECT_EQ(card->runeList->RuneCount(), 3);
    card->SetInfo(7, 0, 500);
    // The amount is part of the name text, as the count label stays untouched.
    EXPECT_EQ(card->Label_name->Text(), "Coins x 500");
    EXPECT_EQ(card->Sprite_RewardPic->SpriteName(), "reward_7");
    card->SetInfo(10, 1001, 1);
    EXPECT_EQ(card->Label_name->Text(), "Nine Treasures");
    EXPECT_EQ(card->Sprite_RewardPic->SpriteName(), "reward_10") << "the drop's own icon";
    const game::SingleSkill* skill = game::ManagerSkill::Instance().GetItem(9);
    // The expected name is read from this record, so the lookup must succeed before it is used.
    ASSERT_NE(skill, nullptr);
    card->SetInfo(14, 9, 1);
    EXPECT_EQ(card->Label_name->Text(), skill->SkillName());
    EXPECT_EQ(card->Sprite_RewardPic->SpriteName(), "skill_9");
    // A skin without its record shows nothing and is logged.
    testing_support::LogCapture log;
    // The capture begins after the valid fills, so the warning belongs to this call. The skill
    // shown just before must disappear too, which proves that old content is cleared even when the
    // new record is missing.
    card->SetInfo(11, 987654, 1);
    EXPECT_EQ(Content(*card), "");
    EXPECT_FALSE(log.Lines(engine::LogType::Warning).empty());
}

} // namespace
