/*
 * Shows the daily-bonus page for groups whose progress the test writes straight into
 * ManagerDailyBonus, then checks the days, the VIP display and the reward taps. Group sets how far
 * a group has come and Show makes the page draw it, so a changed state is looked at after the next
 * Show. The manager's list, the VIP level and the stored last VIP level live outside the page, and
 * the fixture resets them before the page loads. A second fixture adds the development-server link
 * to look at the bytes a claim sends.
 */
#include "ShopTestWorld.h"

#include "core/ClientPrefs.h"
#include "design/GameData.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/DevServerSession.h"
#include "player/commerce/ManagerDailyBonus.h"
#include "player/profile/FunctionStateManager.h"
#include "support/LogCapture.h"
#include "panels/QxScrollView.h"
#include "ui/shop/DailyBonusHandler.h"
#include "ui/shop/PanelDailyBonus.h"

#include <gtest/gtest.h>

namespace {

using game::DailyBonusHandler;
using game::PanelDailyBonus;

class PanelDailyBonusTest : public shop_testing::ShopTestWorld {
protected:
    PanelDailyBonusTest() {
        game::ManagerDailyBonus::Instance()->DailyBounsList.clear();
        game::FunctionStateManager::Instance().VipLevel = 0;
        // With -1 no earlier level is on record, so the first showing stores the present level
        // without playing a level-up.
        game::ClientPrefs::SetLastVipLevel(-1);
        manager->LoadPanelAndActive(PanelDailyBonus::PanelName, root);
        Run(2);
        page = manager->GetPanel<PanelDailyBonus>(PanelDailyBonus::PanelName);
    }
    ~PanelDailyBonusTest() override { game::ManagerDailyBonus::Instance()->DailyBounsList.clear(); }

    // LastDay counts from 1 and NextIndex from 0: 3 and 2 leave day 3 to be taken, 3 and 3 mean it
    // is taken already. The fixture empties the list, so the lookup with true has to yield a state
    // for a group not in it yet.
    void Group(int group, int lastDay, int nextIndex) {
        auto state = game::ManagerDailyBonus::Instance()->GetDailyBouns(group, true);
        state->LastDay = lastDay;
        state->NextIndex = nextIndex;
    }
    // The page may already be open, so it is marked dirty to be drawn again from the changed
    // state.
    void Show(int group) {
        manager->SetPanelActive(PanelDailyBonus::PanelName, true, group);
        page->MarkUIDirty();
        Run(2);
    }
    std::string DayOf(int slot) const { return page->btnDailyBonus[slot]->_lbItemTitle->Text(); }
    static std::string Day(int n) {
        return game::GameData::GetUIString(game::PanelUiDefine::PANEL_DAILY_BONUS, 1, std::to_string(n));
    }
    void RunTaskToEnd(game::Task task) {
        page->GetWorker() + game::RoutinePtr(std::move(task));
        Run(3);
    }
    bool SlotShown(int slot) const { return page->btnDailyBonus[slot]->GetGameObject().ActiveSelf(); }
    // The slot itself has to be visible too, so an indicator left on in a hidden slot does not
    // count as a selected day.
    int Selected() const {
        int selected = 0;
        for (const auto& day : page->btnDailyBonus)
            selected += day->GetGameObject().ActiveSelf() && day->selectIndicator->ActiveSelf() ? 1 : 0;
        return selected;
    }

    PanelDailyBonus* page = nullptr;
};

TEST_F(PanelDailyBonusTest, APageHoldsTheFifteenDaysAroundTheDayReached) {
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->MissingParts().empty());
    struct Case {
        int lastDay, first;
    };
    // The expected first day is ((lastDay - 1) / 15) x 15 + 1 in whole numbers: day 15 still
    // belongs to the page from 1, day 16 opens the page from 16 and day 30 is its last. Day 0
    // falls on the first page.
    for (const Case c : {Case{15, 1}, Case{16, 16}, Case{30, 16}, Case{0, 1}}) {
        SCOPED_TRACE(c.lastDay);
        Group(5, c.lastDay, std::max(c.lastDay - 1, 0));
        Show(5);
        EXPECT_TRUE(page->Groupdaily->ActiveSelf());
        EXPECT_FALSE(page->GroupNewMember->ActiveSelf());
        EXPECT_EQ(DayOf(0), Day(c.first));
        EXPECT_EQ(DayOf(14), Day(c.first + 14));
        EXPECT_EQ(Selected(), c.lastDay > 0 ? 1 : 0) << "today's day is the one selected";
    }
    // A group of 20 days on its second page: five days, the other slots hidden.
    Group(6, 16, 15);
    Show(6);
    EXPECT_EQ(DayOf(0), Day(16));
    EXPECT_EQ(DayOf(4), Day(20));
    for (int slot = 0; slot < 15; ++slot) EXPECT_EQ(SlotShown(slot), slot < 5) << slot;
}

TEST_F(PanelDailyBonusTest, TheNewMemberBonusListsEveryDayInOneList) {
    ASSERT_NE(page, nullptr);
    Group(1, 4, 3);
    Show(1);
    EXPECT_TRUE(page->GroupNewMember->ActiveSelf());
    EXPECT_FALSE(page->Groupdaily->ActiveSelf());
    EXPECT_EQ(page->scvNewMemberList->ItemCount(), 7);
}

TEST_F(PanelDailyBonusTest, ATakenDayLeavesNoDayForNowMarksTomorrowAndShowsTheWayBack) {
    ASSERT_NE(page, nullptr);
    Group(5, 3, 2);
    Show(5);
    EXPECT_FALSE(page->btnBack->ActiveSelf());
    EXPECT_EQ(Selected(), 1);
    EXPECT_FALSE(page->btnDailyBonus[3]->_goBonusNext->ActiveSelf());
    // Day 3 is now taken, so slot 3, which is day 4, carries the mark for tomorrow.
    Group(5, 3, 3);
    Show(5);
    EXPECT_TRUE(page->btnBack->ActiveSelf());
    EXPECT_EQ(Selected(), 0);
    EXPECT_TRUE(page->btnDailyBonus[3]->_goBonusNext->ActiveSelf());
    EXPECT_FALSE(page->btnDailyBonus[4]->_goBonusNext->ActiveSelf());
    EXPECT_TRUE(page->btnDailyBonus[0]->_spBonusClear->ActiveSelf());
    EXPECT_EQ(page->btnDailyBonus[0]->_spBackGround->SpriteName(), "dailyBonusGray");
    EXPECT_EQ(page->btnDailyBonus[4]->_spBackGround->SpriteName(), "dailyBonusPurple");
}

TEST_F(PanelDailyBonusTest, TheVipPageNamesTheLevelsAndPlaysALevelUpOnce) {
    ASSERT_NE(page, nullptr);
    Group(5, 3, 2);
    Show(5);
    const auto text = [](int n, std::string_view arg = {}) {
        return game::GameData::GetUIString(game::PanelUiDefine::PANEL_LOGIN_BONUS, n, arg);
    };
    // Level 0 shows level 1's name with the three-day title; the first run plays no level-up.
    EXPECT_EQ(page->gpVipInfo[0].lbVIPName->Text(), game::FunctionStateManager::GetVipName(1));
    EXPECT_EQ(page->gpVipInfo[0].lbVIPTitle->Text(), text(30, "3"));
    EXPECT_EQ(page->gpVipInfo[1].lbVIPTitle->Text(), text(30, "7"));
    EXPECT_FALSE(page->fxVipLvUp->ActiveSelf());
    EXPECT_EQ(game::ClientPrefs::LastVipLevel(), 0);
    RunFor(1.2);
    EXPECT_FALSE(page->fxVipLvUp->ActiveSelf());

    // The first showing stored level 0, so 6 counts as a rise. The icon expected for it is vip_7,
    // one above the level number.
    game::FunctionStateManager::Instance().VipLevel = 6;
    Show(5);
    EXPECT_FALSE(page->gpVipInfo[1].gpSelf->ActiveSelf());
    EXPECT_EQ(page->gpVipInfo[0].lbVIPTitle->Text(), text(29));
    EXPECT_EQ(game::ClientPrefs::LastVipLevel(), 6);
    RunFor(1.1);
    EXPECT_TRUE(page->fxVipLvUp->ActiveSelf());
    EXPECT_EQ(page->spVipIcon->SpriteName(), "vip_7");
}

TEST_F(PanelDailyBonusTest, ADayTappedWhenNothingIsClaimableExplainsThatDay) {
    ASSERT_NE(page, nullptr);
    auto* popup = MakePanel(game::ShowRewardParam::PanelName, {40});
    // Day 16 is reached and index 16 comes next, so nothing is left to take. The page starts at
    // day 16, which makes slot 2 day 16 + 2 = 18.
    Group(5, 16, 16);
    Show(5);
    RunTaskToEnd(page->TakeReward(2));
    Run(2);
    ASSERT_TRUE(popup->IsActive());
    const auto* param = std::any_cast<game::ShowRewardParam>(&popup->lastValue);
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->info9S1, game::ShowRewardParam::DailyBonusMarker);
    EXPECT_EQ(param->rewardTitle, "VIP day 18");
    // A slot past the rows is refused and logged.
    manager->SetPanelActive(game::ShowRewardParam::PanelName, false);
    testing_support::LogCapture log;
    RunTaskToEnd(page->TakeReward(40));
    Run(2);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_FALSE(log.Lines(engine::LogType::Warning).empty());
}

class DailyBonusClaimTest : public PanelDailyBonusTest, public game::testing::DevServerLink {};

TEST_F(DailyBonusClaimTest, AClaimSendsTheGroupWhateverDayWasTapped) {
    ASSERT_NE(page, nullptr);
    Connect();
    Group(5, 3, 2);
    Show(5);
    // Slot 7 is day 8, while the day to be taken is day 3. The body holds just the group, 5, as a
    // little-endian 32-bit integer, so the tapped slot is not sent.
    RunTask(game::RoutinePtr(page->TakeReward(7)));
    ASSERT_EQ(Count(PanelDailyBonus::DailyBonusRequest), 1);
    EXPECT_EQ(bodies[PanelDailyBonus::DailyBonusRequest], (std::vector<std::uint8_t>{5, 0, 0, 0}));
}

} // namespace
