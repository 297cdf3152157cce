/*
 * Exercises RewardItemHandler, the card that draws a reward of any type in a big or small layout.
 * The first tests call SetInfo and read the icon, name, count and rarity it leaves, often
 * refilling one card to prove that nothing of the previous reward remains. Others cover the tap
 * that opens the explaining popup and the cloning of a card. The flip tests step the clock to
 * chosen moments of the animation, because the card changes its content, depth and scale at
 * different times; they also watch the static list of performing cards, which is shared by all
 * cards and must be empty again afterwards.
 */
#include "ShopTestWorld.h"

#include "engine/core/Transform.h"
#include "engine/ui/UICloneable.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "support/LogCapture.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "panels/EquipmentWidgets.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>

namespace {

using game::IRewardItemHandler;
using game::RewardItemHandler;
using Size = IRewardItemHandler::LayoutSize;

class RewardItemHandlerTest : public shop_testing::ShopTestWorld {
protected:
    static std::string Name(RewardItemHandler& card) { return card.m_itemName->Text(); }
    static std::string Icon(RewardItemHandler& card) { return card.m_itemSprite->SpriteName(); }
    // The two overloads let tests pass a component or a game object. Both need every parent to be
    // active and treat null as not shown.
    static bool Shown(engine::Component* part) { return part && part->GetGameObject().ActiveInHierarchy(); }
    static bool Shown(engine::GameObject* part) { return part && part->ActiveInHierarchy(); }
    static std::string Digits(int n) { return std::to_string(n); }
};

TEST_F(RewardItemHandlerTest, AmountIconsFollowTheAmountsBounds) {
    struct Case {
        int type, amount, icon;
    };
    // The pairs sit on both sides of each bound, and a bound belongs to the higher grade: 999 of
    // type 7 gives icon 101 and 1000 gives 102, 4999 still gives 102 and 5000 gives 103. Types 5
    // and 6 change at 100 and 500.
    const Case cases[] = {
        {7, 999, 101}, {7, 1000, 102}, {7, 4999, 102}, {7, 5000, 103},
        {5, 99, 201},  {5, 100, 202},  {5, 499, 202},  {5, 500, 203},
        {6, 99, 301},  {6, 100, 302},  {6, 499, 302},  {6, 500, 303},
    };
    RewardItemHandler* card = MakeCard("RewardItemSmall");
    ASSERT_NE(card, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(Digits(c.type) + " of " + Digits(c.amount));
        // The grade is checked twice, directly from the static function and then through the
        // sprite name SetInfo picks. The last branch stands for type 6, the only other type in the
        // table.
        const int graded = c.type == 7   ? RewardItemHandler::GetMoneyNumSprite(c.amount)
                           : c.type == 5 ? RewardItemHandler::GetCraftingNumSprite(c.amount)
                                         : RewardItemHandler::GetUpgradeStoneNumSprite(c.amount);
        EXPECT_EQ(graded, c.icon);
        EXPECT_TRUE(card->SetInfo(c.type, 0, c.amount, Size::Small, true));
        EXPECT_EQ(Icon(*card), "reward_amount_" + Digits(c.icon));
        EXPECT_TRUE(Shown(card->m_itemXForm.Get()));
        // The amount is written into the name, so the separate count label stays hidden.
        EXPECT_FALSE(Shown(card->m_itemCount.Get()));
    }
}

TEST_F(RewardItemHandlerTest, AmountNamesFollowTheLayoutTheCountAndTheShortSetting) {
    RewardItemHandler* small = MakeCard("RewardItemSmall");
    RewardItemHandler* big = MakeCard("RewardItemBig");
    ASSERT_TRUE(small && big);
    // The same 250 coins read "Coins x 250" on one line of a small card and take two lines on a
    // big one.
    small->SetInfo(7, 0, 250, Size::Small, true);
    EXPECT_EQ(Name(*small), "Coins x 250");
    big->SetInfo(7, 0, 250, Size::Big, true);
    EXPECT_EQ(Name(*big), "Coins\n250");
    // A count of -1 shows the reward's name alone.
    small->SetInfo(7, 0, -1, Size::Small, true);
    EXPECT_EQ(Name(*small), "Coins");
    // Short names: an amount as the bare number, any other type by its name.
    small->m_shortenName = true;
    // The setting is followed by a fresh SetInfo, since the name is composed there.
    small->SetInfo(7, 0, 250, Size::Small, true);
    EXPECT_EQ(Name(*small), "250");
    small->SetInfo(9, 0, 250, Size::Small, true);
    EXPECT_EQ(Name(*small), "Store Gems");
    EXPECT_EQ(Icon(*small), "reward_9");
}

TEST_F(RewardItemHandlerTest, APackCountsOnlyFromTwoAndAnUnknownPackIsRefused) {
    RewardItemHandler* card = MakeCard("RewardItemSmall");
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->SetInfo(15, 1, 2, Size::Small, true));
    EXPECT_TRUE(Shown(card->m_itemCount.Get()));
    // Unlike an amount, a pack's count goes to its own label: 2 shows as "x2", and the refill with
    // 1 has to hide that label again.
    EXPECT_EQ(card->m_itemCount->Text(), "x2");
    EXPECT_EQ(Name(*card), "Hero Summon");
    EXPECT_EQ(Icon(*card), "pack_1");
    ASSERT_TRUE(card->SetInfo(15, 1, 1, Size::Small, true));
    EXPECT_FALSE(Shown(card->m_itemCount.Get()));
    // The frame step has run: the frame shows, empty.
    EXPECT_FALSE(card->SetInfo(15, 999, 1, Size::Small, true));
    EXPECT_TRUE(Shown(card->m_cardSmall.Get()));
    // SetInfo returned false for the unknown pack, and the pack drawn before it must no longer be
    // visible inside the frame.
    EXPECT_FALSE(Shown(card->m_itemXForm.Get()));
}

TEST_F(RewardItemHandlerTest, ATreasureChestIsDrawnLargerThanTheOthers) {
    RewardItemHandler* card = MakeCard("RewardItemSmall");
    ASSERT_NE(card, nullptr);
    card->SetInfo(24, 5, 1, Size::Small, true);
    EXPECT_EQ(Icon(*card), "chest_treasure_closed");
    EXPECT_EQ(Name(*card), "Treasure Chest");
    EXPECT_EQ(card->m_itemSprite->GetTransform().LocalScale(), glm::vec3(1.3f));
    // The order matters: the ordinary chest comes after the enlarged one on the same card, so the
    // scale must be put back from 1.3 to 1.0.
    card->SetInfo(24, 1, 1, Size::Small, true);
    EXPECT_EQ(Icon(*card), "chest_1_closed");
    EXPECT_EQ(card->m_itemSprite->GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(RewardItemHandlerTest, HeroesWeaponsAndRunesUseTheirOwnWidgetsAndKeepTheRarity) {
    RewardItemHandler* card = MakeCard("RewardItemBig");
    ASSERT_NE(card, nullptr);
    // A weapon replaces the ordinary big frame with its own widget; the hero that follows must in
    // turn hide that widget.
    card->SetInfo(3, 9013, 1, Size::Big, true);
    EXPECT_TRUE(Shown(card->m_weaponCardBig.Get()));
    EXPECT_FALSE(Shown(card->m_cardBig.Get()));
    EXPECT_EQ(card->m_weaponCardBig->GetWeaponID(), 9013);
    EXPECT_EQ(card->Rarity(), 3);
    card->SetInfo(2, 1, 1, Size::Big, true);
    EXPECT_TRUE(Shown(card->m_heroBig.Get()));
    EXPECT_FALSE(Shown(card->m_weaponCardBig.Get()));
    EXPECT_EQ(card->m_heroBig->HeroID(), 1);
    // Rarity is expected only from the weapon here: the 3 left by 9013 must not survive into the
    // hero reward, which reports -1.
    EXPECT_EQ(card->Rarity(), -1);
    // A drop whose icon is a hero picture is drawn without its border on a small card only.
    RewardItemHandler* small = MakeCard("RewardItemSmall");
    small->SetInfo(10, 1002, 1, Size::Small, true);
    EXPECT_EQ(small->m_itemSprite->Type(), engine::SpriteType::Inner);
    EXPECT_EQ(Name(*small), "Knight's Calling");
    card->SetInfo(10, 1002, 1, Size::Big, true);
    EXPECT_EQ(card->m_itemSprite->Type(), engine::SpriteType::Simple);
}

TEST_F(RewardItemHandlerTest, MissingRecordsShowTheFrameWithNothingToTapAndAreLogged) {
    testing_support::LogCapture log;
    RewardItemHandler* card = MakeCard("RewardItemSmall");
    ASSERT_NE(card, nullptr);
    // Filled with coins first, so that the empty name and icon below show that old content was
    // removed and not just never set.
    card->SetInfo(7, 0, 100, Size::Small, true);
    for (int type : {11, 24, 10, 14}) {
        SCOPED_TRACE(type);
        card->SetInfo(type, 987654, 1, Size::Small, true);
        EXPECT_TRUE(Shown(card->m_cardSmall.Get()));
        EXPECT_EQ(Name(*card), "");
        EXPECT_EQ(Icon(*card), "");
        EXPECT_FALSE(RewardItemHandler::CheckRewardInfo(type, 987654));
    }
    // One warning for each of the four types, so SetInfo logs a missing record once and
    // CheckRewardInfo adds nothing of its own.
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 4u);
    // Type 27 passes this check even though the id has no record, so a true result does not
    // promise that a bundle's drop row exists.
    EXPECT_TRUE(RewardItemHandler::CheckRewardInfo(27, 987654));
}

TEST_F(RewardItemHandlerTest, ATapExplainsTheRewardOnceAndTheIconFormIgnoresIt) {
    auto* popup = MakePanel(game::ShowRewardParam::PanelName, {30});
    RewardItemHandler* card = MakeCard("RewardItemSmall");
    ASSERT_NE(card, nullptr);
    // A fresh card filled in the icon form keeps type 0.
    card->SetInfo(12, 60, std::string("Day_1"), Size::Small, true);
    EXPECT_EQ(Name(*card), "Day\n1");
    EXPECT_EQ(card->m_itemSprite->Type(), engine::SpriteType::Inner);
    // The tap handler is called directly. The frames that follow give an opening the time to take
    // effect, so the closed popup is a real result.
    card->OnBtnShowReward(card->m_itemSprite->GetGameObject());
    Run(2);
    EXPECT_FALSE(popup->IsActive());

    // The same card now gets a type through the counted form, and from then on a tap is answered.
    card->SetInfo(7, 0, 300, Size::Small, true);
    card->OnBtnShowReward(card->m_itemSprite->GetGameObject());
    Run(2);
    ASSERT_TRUE(popup->IsActive());
    // The pointer form of any_cast gives null when another type is stored, so a wrong payload
    // fails the assertion and does not throw.
    const auto* param = std::any_cast<game::ShowRewardParam>(&popup->lastValue);
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->rewardType, 7);
    EXPECT_EQ(param->rewardCount, 300);
    // While the popup is open a second tap does nothing.
    popup->lastValue.reset();
    // The recorded value has just been emptied, so any second activation would fill it again and
    // be noticed.
    card->OnBtnShowReward(card->m_itemSprite->GetGameObject());
    Run(2);
    EXPECT_FALSE(popup->lastValue.has_value());
}

TEST_F(RewardItemHandlerTest, AClonedCardFindsItsOwnParts) {
    RewardItemHandler* card = MakeCard("RewardItemSmall");
    ASSERT_NE(card, nullptr);
    engine::GameObject* copy = engine::UICloneable::CloneTree(card->GetGameObject(), &root->GetTransform());
    auto* cloned = copy->GetComponent<RewardItemHandler>();
    ASSERT_NE(cloned, nullptr);
    // Only the copy is filled. If its fields still pointed at the original's widgets, the sprite
    // comparison below would find the same object.
    cloned->SetInfo(7, 0, 5000, Size::Small, true);
    ASSERT_NE(cloned->m_itemSprite.Get(), nullptr);
    EXPECT_NE(cloned->m_itemSprite.Get(), card->m_itemSprite.Get());
    EXPECT_EQ(Icon(*cloned), "reward_amount_103");
}

// Adds the timed tests to the card fixture. Their moments are sums of RunFor calls, each stepping
// in frames of 0.01 s, so changing one wait shifts all later checks.
class RewardItemFlipTest : public RewardItemHandlerTest {
protected:
    int BorderDepth(RewardItemHandler& card) { return card.m_itemSprite->Depth(); }
};

TEST_F(RewardItemFlipTest, AFlipTurnsOverInItsDurationAndBouncesATenthLonger) {
    for (bool bounce : {false, true}) {
        SCOPED_TRACE(bounce);
        RewardItemHandler* card = MakeCard("RewardItemBig");
        ASSERT_NE(card, nullptr);
        // Read before the flip, which raises the depth at once and must restore exactly this value
        // at its end.
        const int depth = BorderDepth(*card);
        card->FlipCardSetInfo(7, 0, 500, false, 0.0f, bounce, true, RewardItemHandler::CardBackSprite::Weapon);
        EXPECT_TRUE(card->opening);
        EXPECT_EQ(BorderDepth(*card), depth + RewardItemHandler::FlipDepthRaise);
        EXPECT_TRUE(Shown(card->m_cardBigBackSprite.Get()));
        EXPECT_EQ(card->m_cardBigBackSprite->SpriteName(), "Card back");
        RunFor(0.32);
        // The half-turn has shown the content.
        EXPECT_FALSE(Shown(card->m_cardBigBackSprite.Get()));
        EXPECT_TRUE(Shown(card->m_itemXForm.Get()));
        EXPECT_TRUE(Shown(card->m_onShowContentFxBig.Get()));
        const float duration =
            bounce ? RewardItemHandler::BouncedFlipCardDuration : RewardItemHandler::FlipCardDuration;
        // Takes off the 0.32 s already run and stops 0.03 s before the end, where the card must
        // still be opening. The next 0.05 s ends about 0.02 s after it, so the two checks enclose
        // the duration from both sides.
        RunFor(duration - 0.32 - 0.03);
        EXPECT_TRUE(card->opening);
        RunFor(0.05);
        EXPECT_FALSE(card->opening);
        EXPECT_EQ(BorderDepth(*card), depth);
        EXPECT_EQ(card->GetTransform().LocalScale(), glm::vec3(1.0f));
        EXPECT_FALSE(RewardItemHandler::IsPeformingCard());
    }
}

TEST_F(RewardItemFlipTest, RareWeaponsShowOffAndHoldTheOtherCardsTaps) {
    struct Case {
        int weapon;
        float grow;
        const char* effect;
    };
    // Weapon 5013 has no show and ends as a plain flip. 9013 grows to 1.8 and 8001 to 2.0, each
    // with an effect of its own.
    const Case cases[] = {{5013, 0.0f, nullptr}, {9013, 1.8f, "fx_itempack_raritybg_03"}, {8001, 2.0f, "fx_itempack_raritybg_04"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        RewardItemHandler* card = MakeCard("RewardItemBig");
        ASSERT_NE(card, nullptr);
        // Placed away from the centre so that both the move to x 0 and the return to x 100 can be
        // seen.
        card->GetTransform().SetLocalPosition({100.0f, 50.0f, 0.0f});
        card->SetInfo(3, c.weapon, 1, Size::Big, false);
        card->ShowCardBack(RewardItemHandler::CardBackSprite::Weapon);
        // FlipCard takes no reward, so the card must have been filled by SetInfo beforehand.
        card->FlipCard(false, 0.0f, false, false, true);
        if (!c.effect) {
            EXPECT_FALSE(RewardItemHandler::IsPeformingCard());
            RunFor(0.42);
            EXPECT_FALSE(card->opening);
            continue;
        }
        // No frame has run yet: the card must join the performing list within the FlipCard call
        // itself, so that other cards are held from the start.
        EXPECT_TRUE(RewardItemHandler::IsPeformingCard());
        RunFor(0.75);
        // Grown at the centre, with the effect beside the card.
        EXPECT_NEAR(card->GetTransform().LocalScale().x, c.grow, 1e-3);
        EXPECT_NEAR(card->GetTransform().LocalPosition().x, 0.0f, 1e-3);
        EXPECT_NE(root->GetTransform().Find(c.effect), nullptr);
        EXPECT_TRUE(RewardItemHandler::IsPeformingCard());
        // Brings the time to 1.95 s, with the show still on; the next 0.1 s, up to 2.05 s, has to
        // finish it.
        RunFor(1.2);
        EXPECT_TRUE(card->opening);
        RunFor(0.1);
        EXPECT_FALSE(card->opening);
        EXPECT_FALSE(RewardItemHandler::IsPeformingCard());
        EXPECT_NEAR(card->GetTransform().LocalPosition().x, 100.0f, 1e-3);
        EXPECT_EQ(card->GetTransform().LocalScale(), glm::vec3(1.0f));
        // The effect lasts 1.7 s from the half-turn.
        RunFor(0.1);
        // The effect hangs under the UI root and not under the card, so it must be removed
        // separately, here by 2.15 s.
        EXPECT_EQ(root->GetTransform().Find(c.effect), nullptr);
    }
}

TEST_F(RewardItemFlipTest, ACardDestroyedInItsShowLeavesTheSharedList) {
    RewardItemHandler* card = MakeCard("RewardItemBig");
    ASSERT_NE(card, nullptr);
    card->SetInfo(3, 8001, 1, Size::Big, false);
    card->FlipCard(false, 0.0f, false, false, true);
    // Stops in the middle of the show, which the assertion below confirms; otherwise the list
    // could be empty for the wrong reason.
    RunFor(0.5);
    ASSERT_TRUE(RewardItemHandler::IsPeformingCard());
    engine::Object::Destroy(&card->GetGameObject());
    Run(1);
    EXPECT_FALSE(RewardItemHandler::IsPeformingCard());
    // Runs past the time the show would have ended. Nothing is compared: a step still working on
    // the destroyed card would reveal itself here.
    RunFor(2.0);
}

} // namespace
