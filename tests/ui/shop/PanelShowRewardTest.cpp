/*
 * Opens the reward popup through the panel manager with a ShowRewardParam and reads its public
 * widgets once a few frames have run. The reward's type and id decide whether the single card or
 * the row of bundle cards shows, or neither when the record is missing. Expected texts, card
 * counts and grid positions rest on the sample design data loaded by the suite set-up, so editing
 * those rows changes the results here.
 */
#include "ShopTestWorld.h"

#include "design/GameData.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "support/LogCapture.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "panels/QxEventListener.h"
#include "ui/shop/PanelShowReward.h"

#include <gtest/gtest.h>

namespace {

using game::PanelShowReward;
using game::ShowRewardParam;
using Mode = PanelShowReward::eShowRewardMode;

class PanelShowRewardTest : public shop_testing::ShopTestWorld {
protected:
    // Google Test's fatal assertions cannot be used in a constructor, so a popup that fails to
    // load stays null here and each test asserts it first.
    PanelShowRewardTest() {
        manager->LoadPanelAndActive(PanelShowReward::PanelName, root);
        Run(3);
        popup = manager->GetPanel<PanelShowReward>(PanelShowReward::PanelName);
    }

    // May be called again while the popup is open: the new param then has to replace everything
    // the previous one showed. The frames run before it returns, so callers can check the widgets
    // at once.
    void Open(int type, int id, int count = 1, std::string info = {}) {
        ShowRewardParam param;
        param.rewardType = type;
        param.rewardID = id;
        param.rewardCount = count;
        param.info9S1 = std::move(info);
        manager->SetPanelActive(PanelShowReward::PanelName, true, param);
        Run(3);
    }
    // Counts the cards' own active flags, so cards switched on under a hidden group would still
    // count; the group flags are checked separately.
    int ShownCards() const {
        int shown = 0;
        for (const auto& card : popup->reward9S1) shown += card->GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    }
    glm::vec3 GridAt() const { return popup->gridItem->GetTransform().LocalPosition(); }

    PanelShowReward* popup = nullptr;
};

TEST_F(PanelShowRewardTest, TheNineChoiceBundleShowsItsNineCardsWithTheMissionText) {
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->MissingParts().empty());
    Open(10, 1001);
    EXPECT_EQ(popup->ShowMode(), Mode::Choice9S1);
    EXPECT_EQ(ShownCards(), 9);
    EXPECT_TRUE(popup->grp9S1->ActiveSelf());
    EXPECT_FALSE(popup->grpDefault->ActiveSelf());
    EXPECT_EQ(popup->lb9S1Info->Text(), game::GameData::GetUIString(game::PanelUiDefine::PANEL_MISSION, 6));
    // Without this, an empty UI string would match an empty label and the comparison above would
    // prove nothing.
    EXPECT_FALSE(popup->lb9S1Info->Text().empty());
    EXPECT_FALSE(popup->lbRewardTitle->GetGameObject().ActiveSelf());
    EXPECT_EQ(GridAt(), glm::vec3(0.0f, 165.0f, 0.0f));
    EXPECT_EQ(popup->reward9S1[4]->RewardType(), 3);
}

TEST_F(PanelShowRewardTest, ADropBundleIsTitledByItsDropAndPlacedByItsSize) {
    ASSERT_NE(popup, nullptr);
    Open(27, 1003, 1, "pick one");
    EXPECT_EQ(popup->ShowMode(), Mode::ChoiceDrop);
    EXPECT_EQ(ShownCards(), 3);
    EXPECT_EQ(GridAt(), glm::vec3(0.0f, 60.0f, 0.0f));
    EXPECT_TRUE(popup->lbRewardTitle->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->lbRewardTitle->Text(), "Supply Crate");
    EXPECT_EQ(popup->lb9S1Info->Text(), "pick one");
    // The same popup goes from three cards at y 60 to five at y 165, so the grid must be placed
    // anew on each opening.
    Open(27, 1004);
    EXPECT_EQ(ShownCards(), 5);
    EXPECT_EQ(GridAt(), glm::vec3(0.0f, 165.0f, 0.0f));
}

TEST_F(PanelShowRewardTest, CardsPastTheTwentyPositionsOfADropRowHide) {
    ASSERT_NE(popup, nullptr);
    // A template with more bundle cards than a drop row has positions.
    while (popup->reward9S1.size() < 22) {
        // MakeCard returns its card active, so the added cards can only end up hidden if the popup
        // switches them off itself.
        game::RewardItemHandler* card = MakeCard("RewardItemSmall");
        ASSERT_NE(card, nullptr);
        popup->reward9S1.emplace_back(card);
    }
    Open(27, 1005);
    EXPECT_EQ(ShownCards(), 12);
    // The padding guarantees at least 22 cards, so indices 20 and 21 are always checked here.
    for (std::size_t i = 20; i < popup->reward9S1.size(); ++i)
        EXPECT_FALSE(popup->reward9S1[i]->GetGameObject().ActiveSelf()) << i;
}

TEST_F(PanelShowRewardTest, ASingleRewardShowsOneCardAndAHeroDropItsHero) {
    ASSERT_NE(popup, nullptr);
    // Type 10 opened the nine-card choice for id 1001; id 1003 gives the single card, so the mode
    // depends on the drop and not on the type alone.
    Open(10, 1003);
    EXPECT_EQ(popup->ShowMode(), Mode::Default);
    EXPECT_TRUE(popup->grpDefault->ActiveSelf());
    EXPECT_FALSE(popup->grp9S1->ActiveSelf());
    EXPECT_EQ(popup->rewardItem->m_itemName->Text(), "Supply Crate");
    // A drop whose icon is a hero picture shows the big card of the hero its icon names.
    Open(10, 1002);
    EXPECT_EQ(popup->rewardItem->Size(), game::IRewardItemHandler::LayoutSize::Big);
    EXPECT_EQ(popup->rewardItem->RewardType(), 2);
    ASSERT_NE(popup->rewardItem->m_heroBig.Get(), nullptr);
    EXPECT_TRUE(popup->rewardItem->m_heroBig->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->rewardItem->m_heroBig->HeroID(), 1);
}

TEST_F(PanelShowRewardTest, TheDailyBonusFormShowsItsIconAndTitleWhateverTheType) {
    ASSERT_NE(popup, nullptr);
    ShowRewardParam param;
    param.rewardType = 3;
    param.rewardID = 5001;
    param.rewardIconType = 14;
    param.rewardIconID = 7;
    param.rewardTitle = "Bag_of coins";
    // The marker takes the place of an info text. Type 3 with id 5001 is a weapon reward, yet the
    // weapon card must stay hidden while the title and icon given in the param are drawn, the
    // underscore becoming a line break.
    param.info9S1 = ShowRewardParam::DailyBonusMarker;
    manager->SetPanelActive(PanelShowReward::PanelName, true, param);
    Run(3);
    EXPECT_EQ(popup->rewardItem->m_itemName->Text(), "Bag\nof coins");
    EXPECT_EQ(popup->rewardItem->m_itemSprite->SpriteName(), "reward_7");
    EXPECT_FALSE(popup->rewardItem->m_weaponCardBig->GetGameObject().ActiveSelf());
}

TEST_F(PanelShowRewardTest, AMissingRecordShowsAnEmptyPopupThatStillCloses) {
    ASSERT_NE(popup, nullptr);
    testing_support::LogCapture log;
    Open(3, 987654);
    EXPECT_FALSE(popup->grpDefault->ActiveSelf());
    EXPECT_FALSE(popup->grp9S1->ActiveSelf());
    // A bundle without its drop row: logged, no cards.
    Open(27, 987654);
    EXPECT_EQ(ShownCards(), 0);
    // The bundle was opened last, so its warning is expected at the back of the list; the check
    // for an empty list must come before back() is called.
    const auto warnings = log.Lines(engine::LogType::Warning);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find("no drop row 987654"), std::string::npos) << warnings.back();
    popup->btnClose->GetComponent<game::QxEventListener>()->OnClick();
    Run(2);
    EXPECT_FALSE(manager->PanelIsActive(PanelShowReward::PanelName));
}

} // namespace
