/*
 * Checks that the weapon and rune widgets of the reward screens have their parts bound and draw
 * something through them. One suite instantiates each listed template and inspects the widgets
 * found in it; the other fills a big and a small card through SetInfo and reads the resulting
 * sprites and labels. The first fails on a part that is not bound, the second on a part that is
 * bound but stays hidden or blank.
 */
#include "ShopTestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/WeaponCardHandler.h"
#include "ui/items/WeaponSmallHandler.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::IRewardItemHandler;
using game::RewardItemHandler;
using Size = IRewardItemHandler::LayoutSize;

// Looks at the whole parent chain, so a part that is switched on under a hidden parent counts as
// not shown. A null part gives false as well.
bool Shown(engine::Component* part) { return part && part->GetGameObject().ActiveInHierarchy(); }

// The parameter is a template path, so a failing screen is reported as a test of its own.
class RewardCardWidgetsTest : public shop_testing::ShopTestWorld,
                              public ::testing::WithParamInterface<const char*> {};

// Every weapon card, small weapon icon and rune item a reward screen holds
// draws through parts of its own: a widget without them shows an empty place.
TEST_P(RewardCardWidgetsTest, EveryWeaponAndRuneWidgetOfTheScreenHasItsParts) {
    engine::GameObject* screen = engine::TemplateLibrary::Shared().Instantiate(GetParam(), &root->GetTransform());
    ASSERT_NE(screen, nullptr);
    const auto cards = screen->GetComponentsInChildren<game::WeaponCardHandler>(true);
    const auto icons = screen->GetComponentsInChildren<game::WeaponSmallHandler>(true);
    const auto runes = screen->GetComponentsInChildren<game::RuneListHandler>(true);
    // With no widget at all the loops below would have nothing to check and the test would pass.
    // One widget of any of the three kinds is enough.
    EXPECT_FALSE(cards.empty() && icons.empty() && runes.empty());
    for (game::WeaponCardHandler* card : cards) {
        EXPECT_TRUE(card->Sprite_WeaponPic && card->Sprite_background && card->Label_name00 && card->Label_name01);
        EXPECT_EQ(card->Group_count.size(), 4u);
    }
    for (game::WeaponSmallHandler* icon : icons) EXPECT_TRUE(icon->spIcon && icon->spFrame && icon->lbName);
    for (game::RuneListHandler* rune : runes)
        EXPECT_TRUE(rune->runeSprite && rune->spRuneBack && rune->runeLabelName1 && rune->runeLabelCount);
}

INSTANTIATE_TEST_SUITE_P(Screens, RewardCardWidgetsTest,
                         ::testing::Values("gui/parts/RewardItemBig", "gui/parts/RewardItemSmall",
                                           "gui/panels/Panel_show_reward", "gui/panels/Panel_reward",
                                           "gui/panels/Panel_choice", "gui/panels/PANEL_daily_bonus"));

using RewardCardContentTest = shop_testing::ShopTestWorld;

// A weapon reward draws its picture and name on the big card and on the
// small icon; a rune reward its picture, name and count.
TEST_F(RewardCardContentTest, AWeaponOrRuneRewardDrawsItsPictureAndName) {
    RewardItemHandler* big = MakeCard("RewardItemBig");
    RewardItemHandler* small = MakeCard("RewardItemSmall");
    ASSERT_TRUE(big && small);

    big->SetInfo(3, 5001, 1, Size::Big, true);
    game::WeaponCardHandler* card = big->m_weaponCardBig.Get();
    ASSERT_TRUE(Shown(card));
    ASSERT_TRUE(card->Sprite_WeaponPic);
    EXPECT_TRUE(Shown(card->Sprite_WeaponPic.Get()));
    EXPECT_NE(card->Sprite_WeaponPic->SpriteName(), "");
    // The two labels are joined because the test does not fix which of them holds the name; it
    // fails only if both are empty.
    const std::string name = card->Label_name00->Text() + card->Label_name01->Text();
    EXPECT_NE(name, "");
    // The card stands in for the reward card's face and keeps to its size.
    EXPECT_LT(card->GetTransform().LocalScale().x, 1.0f);

    small->SetInfo(3, 5001, 1, Size::Small, true);
    game::WeaponSmallHandler* icon = small->m_weaponCardSmall.Get();
    ASSERT_TRUE(Shown(icon));
    ASSERT_TRUE(icon->spIcon);
    EXPECT_TRUE(Shown(icon->spIcon.Get()));
    EXPECT_NE(icon->spIcon->SpriteName(), "");

    // The cards that have just shown a weapon are refilled, so the rune must appear on a used card
    // too. The size passed has to match the template the card came from. A count of 3 is expected
    // as the bare text "3", without an "x" before it.
    for (RewardItemHandler* reward : {big, small}) {
        reward->SetInfo(4, 1, 3, reward == big ? Size::Big : Size::Small, true);
        game::RuneListHandler* rune = reward->m_runeList.Get();
        ASSERT_TRUE(Shown(rune));
        ASSERT_TRUE(rune->runeSprite && rune->runeLabelName1 && rune->runeLabelCount);
        EXPECT_TRUE(Shown(rune->runeSprite.Get()));
        EXPECT_NE(rune->runeSprite->SpriteName(), "");
        EXPECT_NE(rune->runeLabelName1->Text(), "");
        EXPECT_EQ(rune->runeLabelCount->Text(), "3");
    }
}

} // namespace
