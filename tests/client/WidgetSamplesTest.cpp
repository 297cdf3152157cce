#include "client/ClientApp.h"
#include "client/ShowPanelAutoStart.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RandomSource.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "support/ReferenceImage.h"
#include "support/TestSupport.h"
#include "panels/PanelManager.h"
#include "panels/UIListSamplePanel.h"
#include "panels/UIPageView.h"
#include "panels/UISamplePanel.h"
#include "player/commerce/CommerceApply.h"
#include "player/commerce/ManagerDailyBonus.h"
#include "player/commerce/ManagerGashapon.h"
#include "player/commerce/ManagerLoginBonusCard.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "player/social/ManagerReward.h"
#include "panels/IRewardItemHandler.h"

#include "ui/lobby/scene/LobbyScreens.h"
#include "ui/shop/PanelChoiceCards.h"
#include "ui/shop/PanelReward.h"
#include "ui/shop/PanelDailyBonus.h"
#include "core/ClientPrefs.h"
#include "player/profile/FunctionStateManager.h"
#include "ui/shop/PanelUnlockItem.h"
#include "ui/shop/PanelShopCash.h"
#include "rules/skills/PayRebornServices.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/commerce/ManagerShop.h"
#include "player/platform/PlatformServices.h"
#include "ui/lobby/scene/LobbySubScenes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <array>
#include <tuple>

#ifdef TACTICS_DEVELOPMENT

namespace {

// The client with a widget sample shown over the pre-login screen, as
// `client --headless --show-panel NAME` runs it, on a headless device.
struct SampleRun {
    engine::Engine engine;
    std::unique_ptr<engine::RenderDevice> device = engine::RenderDevice::Create({.headless = true});
    std::unique_ptr<engine::RenderSystem> renderer;
    std::unique_ptr<game::ClientApp> app;
    game::ShowPanelAutoStart show;

    explicit SampleRun(const std::string& name) : show(name) {
        renderer = std::make_unique<engine::RenderSystem>(*device);
        renderer->Attach(engine);
        app = std::make_unique<game::ClientApp>(engine);
        app->RegisterScenes();
        app->Boot();
        show.SetParent(app->Overlay());
    }
    ~SampleRun() {
        app.reset();
        renderer->Detach();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(1.0 / 30.0);
            show.Step();
        }
    }
};

class WidgetSamplesTest : public ::testing::TestWithParam<std::string> {};

// The frame drawn now against tests/data/ui/<name>.png (written instead with
// TACTICS_UPDATE_REFERENCES=1).
void ExpectMatchesReference(SampleRun& run, const std::string& name) {
    testing_support::ExpectMatchesReferenceImage(run.device->ReadPixels(),
                                                 testing_support::testDataDir() / "ui" / (name + ".png"), name);
}

TEST_P(WidgetSamplesTest, TheSampleAfter240FramesMatchesItsReference) {
    SampleRun run(GetParam());
    ASSERT_TRUE(run.device);
    run.Frames(240);
    ASSERT_TRUE(run.show.Shown());
    ExpectMatchesReference(run, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Samples, WidgetSamplesTest,
                         ::testing::Values("ui_sample_widgets", "ui_sample_dragdrop", "ui_sample_fx", "ui_sample_infopage",
                                           "ui_sample_lists", "ui_sample_pager"));

TEST(WidgetSamplesDragTest, AScriptedDragOfARuneOntoSlotOneReachesItsDrop) {
    SampleRun run("ui_sample_dragdrop");
    run.Frames(240);
    ASSERT_TRUE(run.show.Shown());
    auto* sample = game::PanelManager::Instance()->GetPanel<game::UISamplePanel>("ui_sample_dragdrop");
    ASSERT_NE(sample, nullptr);
    engine::UICamera* camera = engine::UICamera::Main();
    ASSERT_NE(camera, nullptr);
    // The first rune lies at (-220, -120) of the screen's centre, slot 1 at (0, 330).
    const glm::vec2 centre = camera->ScreenSize() * 0.5f;
    glm::vec2 at = centre + glm::vec2(-220.0f, -120.0f);
    camera->TouchDown(1, at);
    for (int step = 0; step < 15; ++step) {
        at += (centre + glm::vec2(0.0f, 330.0f) - (centre + glm::vec2(-220.0f, -120.0f))) / 15.0f;
        camera->TouchMove(1, at);
        run.Frames(1);
    }
    camera->TouchUp(1, at);
    EXPECT_EQ(sample->LastDropped(), 1);
    ASSERT_TRUE(sample->status);
    EXPECT_EQ(sample->status->Text(), "rune copy dropped on slot 1");
}

TEST(WidgetSamplesPagerTest, EveryPageIsDrawnAndADragTurnsThePage) {
    SampleRun run("ui_sample_pager");
    run.Frames(240);
    ASSERT_TRUE(run.show.Shown());
    auto* sample = game::PanelManager::Instance()->GetPanel<game::UIListSamplePanel>("ui_sample_pager");
    ASSERT_NE(sample, nullptr);
    ASSERT_TRUE(sample->pager);
    EXPECT_EQ(sample->ShownPage(), 1) << "the sample slides to its second page";
    sample->pager->GoNextPage(2);
    run.Frames(60);
    EXPECT_EQ(sample->ShownPage(), 2);
    ExpectMatchesReference(run, "ui_sample_pager_page3");
    sample->pager->GoPrevPage(0);
    run.Frames(60);
    EXPECT_EQ(sample->ShownPage(), 0);
    ExpectMatchesReference(run, "ui_sample_pager_page1");

    // A finger dragging 60 % of the page to the left turns to the next page.
    engine::UICamera* camera = engine::UICamera::Main();
    ASSERT_NE(camera, nullptr);
    const glm::vec2 centre = camera->ScreenSize() * 0.5f;
    glm::vec2 at = centre;
    camera->TouchDown(1, at);
    for (int step = 0; step < 12; ++step) {
        at.x -= 560.0f * 0.6f / 12.0f;
        camera->TouchMove(1, at);
        run.Frames(1);
    }
    camera->TouchUp(1, at);
    run.Frames(60);
    EXPECT_EQ(sample->ShownPage(), 1);
}


// A reward the shop granted, waiting in the store for the reveal.
void GrantShopReward(int type, int id, int count) {
    game::SingleReward reward;
    reward.RewardType = type;
    reward.RewardID = id;
    reward.RewardCount = count;
    game::ManagerReward::Instance().AddReward(game::ManagerReward::TOTAL_REWARD_SHOP, reward);
}

// The reveal loaded over the pre-login screen and hidden again, for a
// showing of its own.
void LoadRevealHidden(SampleRun& run) {
    run.Frames(240);
    ASSERT_TRUE(run.show.Shown());
    game::PanelManager::Instance()->SetPanelActive("Panel_reward", false);
    run.Frames(2);
}

// The reward screens at their design size, opened over the pre-login
// screen as the lobby opens them: the nine-reward bundle popup, the popup of
// a hero's drop, and a reveal of three rewards once its cards have landed.
TEST(RewardScreensTest, TheBundlePopupAndARevealedPageMatchTheirReferences) {
    {
        SampleRun run("Panel_show_reward");
        run.Frames(240);
        ASSERT_TRUE(run.show.Shown());
        // The bundle form, then the single form: a drop whose icon is a hero
        // picture shows that hero's big card.
        game::PanelManager* panels = game::PanelManager::Instance();
        for (const auto& [id, name] :
             {std::tuple{1001, "Panel_show_reward_bundle"}, std::tuple{1002, "Panel_show_reward_hero"}}) {
            panels->SetPanelActive(game::ShowRewardParam::PanelName, false);
            run.Frames(2);
            game::ShowRewardParam drop;
            drop.rewardType = 10;
            drop.rewardID = id;
            panels->SetPanelActive(game::ShowRewardParam::PanelName, true, drop);
            run.Frames(30);
            ExpectMatchesReference(run, name);
        }
    }
    SampleRun run("Panel_reward");
    ASSERT_NO_FATAL_FAILURE(LoadRevealHidden(run));
    game::PanelManager* panels = game::PanelManager::Instance();
    for (const auto& [type, id, count] : {std::tuple{7, 0, 2500}, std::tuple{3, 5001, 1}, std::tuple{24, 5, 1}})
        GrantShopReward(type, id, count);
    panels->SetPanelActive("Panel_reward", true);
    run.Frames(45);
    ExpectMatchesReference(run, "Panel_reward_page");
}

// The reveal's own scenes at their design size: a bought skin just after its
// lock broke and its title turned (before the question to wear it), and a
// VIP level once its name has come.
TEST(RewardScreensTest, TheSkinUnlockAndTheVipLevelScenesMatchTheirReferences) {
    SampleRun run("Panel_reward");
    ASSERT_NO_FATAL_FAILURE(LoadRevealHidden(run));
    game::PanelManager* panels = game::PanelManager::Instance();
    // The hero card's shake draws from the look source.
    engine::RandomSource::Shared().Seed(54);
    // Skin 21 is hero 2's second.
    GrantShopReward(11, 21, 1);
    panels->SetPanelActive("Panel_reward", true, game::PanelReward::eRewardMode::UnlockSkin);
    run.Frames(87); // 2.9 s
    auto* reveal = panels->GetPanel<game::PanelReward>("Panel_reward");
    ASSERT_NE(reveal, nullptr);
    ASSERT_TRUE(reveal->modeUnlockSkinGroup && reveal->modeUnlockSkinGroup->ActiveSelf());
    ExpectMatchesReference(run, "Panel_reward_unlock_skin");
    panels->SetPanelActive("Panel_reward", false);
    run.Frames(2);
    GrantShopReward(28, 2, 1);
    panels->SetPanelActive("Panel_reward", true);
    run.Frames(40);
    ASSERT_TRUE(reveal->vipGroup && reveal->vipGroup->ActiveSelf());
    ExpectMatchesReference(run, "Panel_reward_vip");
    panels->SetPanelActive("Panel_reward", false);
    game::ManagerReward::Instance().ClearRewardAll();
}

// The shop's card-pack page at its design size: the three packs of the
// catalogue, the first selected with its gold price under the list.
TEST(ShopScreensTest, TheCardPackPageMatchesItsReference) {
    game::ManagerGashapon& gacha = game::ManagerGashapon::Instance();
    gacha.Init();
    gacha.ResetGashaViewedInfo();
    for (const auto& [id, type1, price1, type2, price2] :
         {std::tuple{5, 8, 300, 0, 0}, std::tuple{1, 8, 300, 0, 0}, std::tuple{3, 8, 120, 7, 1200}}) {
        game::SingleGashaponInfo info;
        info.nID = id;
        info.nPriceType1 = type1;
        info.nPrice1 = price1;
        info.nPriceType2 = type2;
        info.nPrice2 = price2;
        info.bIsOpen = true;
        gacha.AddItem(info);
    }
    SampleRun run("Panel_shop");
    run.Frames(240);
    ASSERT_TRUE(run.show.Shown());
    game::PanelBase* panel = game::PanelManager::Instance()->GetPanel("Panel_shop");
    ASSERT_NE(panel, nullptr);
    panel->MarkUIDirty();
    run.Frames(30);
    ExpectMatchesReference(run, "Panel_shop_cardpack");
    gacha.Init();
}

// The shop's Popular page at its design size: Maren's bundle selected, its
// three reward cards beside the hero card of the skin it holds, its gold
// price under the list.
TEST(ShopScreensTest, ThePopularPageShowsTheSelectedBundleAndMatchesItsReference) {
    game::ManagerShop& shop = game::ManagerShop::Instance();
    shop.Init();
    shop.Reload();
    game::SingleShopItemInfo bundle;
    bundle.nID = 16;
    bundle.bIsOpen = true;
    bundle.nProductType = 10;
    bundle.nPriceType1 = 8;
    bundle.nPrice1 = 250;
    bundle.nProductID1 = 1018;
    shop.AddItem(bundle);
    game::SubSceneShop::shopMode = game::SubSceneShop::eShopMode::Popular;
    SampleRun run("Panel_shop");
    run.Frames(240);
    ASSERT_TRUE(run.show.Shown());
    // The cards need the catalogues of the loaded design data.
    game::ManagerWeapon::Instance().Init();
    game::ManagerHero::Instance().Init();
    game::PanelBase* panel = game::PanelManager::Instance()->GetPanel("Panel_shop");
    ASSERT_NE(panel, nullptr);
    panel->MarkUIDirty();
    run.Frames(30);
    ExpectMatchesReference(run, "Panel_shop_popular");
    game::SubSceneShop::shopMode = game::SubSceneShop::eShopMode::None;
    shop.Init();
}

// The unlock page at its design size, naming a function.
TEST(ShopScreensTest, TheUnlockPageMatchesItsReference) {
    SampleRun run("Panel_unlock_item");
    run.Frames(240);
    ASSERT_TRUE(run.show.Shown());
    auto* panel = game::PanelManager::Instance()->GetPanel<game::PanelUnlockItem>("Panel_unlock_item");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->lbUnlockFuncName);
    panel->lbUnlockFuncName->SetText("Energy Lottery");
    run.Frames(5);
    ExpectMatchesReference(run, "Panel_unlock_item");
}

// The platform's store as the cash shop's references see it: every product
// priced by its pay item's number.
class PricedStore final : public game::IPlatformBilling {
public:
    game::RoutinePtr coCheckUpdate() override { return Ended(); }
    game::RoutinePtr coQueryProducts(std::vector<std::string> ids, ProductSink sink) override {
        for (std::size_t i = 0; i < ids.size(); ++i)
            sink(ids[i], game::BillingProductInfo("$" + std::to_string(i * 5 + 1) + ".99", "0.99", "USD", "US"));
        return Ended();
    }
    game::RoutinePtr coPurchase(const std::string&, const std::string&, const std::string&) override { return Ended(); }
    int LastErrorCode() const override { return 0; }

private:
    static game::Task Ended() { co_return; }
};

// The premium shop at its design size: the shop's Cash page with the four
// packs of the catalogue, the first selected with its price under the list;
// then the same screen as the popup a paid revive opens over a battle.
TEST(ShopScreensTest, TheCashPageAndTheBattlePopupMatchTheirReferences) {
    game::PlatformServices::InstallBilling(std::make_shared<PricedStore>());
    game::SubSceneShop::shopMode = game::SubSceneShop::eShopMode::Cash;
    SampleRun run("Panel_shop");
    run.Frames(240);
    ASSERT_TRUE(run.show.Shown());
    game::ManagerPayStore& store = game::ManagerPayStore::Instance();
    store.Reload();
    game::ServerBitArray onSale;
    for (int id : {11, 12, 13, 14}) onSale.SetBit(id, true);
    store.SetOnSellPayItem(onSale);
    game::PanelManager* panels = game::PanelManager::Instance();
    panels->CoroutineWorker() + panels->LoadPanelAndActive("Panel_shop_cash", run.app->Overlay());
    run.Frames(30);
    auto* cash = panels->GetPanel<game::PanelShopCash>("Panel_shop_cash");
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->VisibleRows().size(), 4u);
    ExpectMatchesReference(run, "Panel_shop_cash");

    panels->SetPanelActive("Panel_shop", false);
    panels->SetPanelActive("Panel_shop_cash", false);
    game::PayRebornServices* revive = game::PayRebornServices::Instance();
    ASSERT_NE(revive, nullptr);
    panels->CoroutineWorker() / revive->ShowBattleShop();
    run.Frames(30);
    EXPECT_EQ(cash->Mode(), game::PanelShopCash::eShopCashMode::Battle) << "the client's revive opens the popup";
    ExpectMatchesReference(run, "Panel_shop_cash_battle");
    panels->SetPanelActive("Panel_shop_cash", false);
    game::SubSceneShop::shopMode = game::SubSceneShop::eShopMode::None;
    game::PlatformServices::InstallBilling(nullptr);
}

// The choose-one cards at their design size: the nine-reward bundle dealt
// and turned face up, the third card chosen with the confirm button under it.
TEST(RewardScreensTest, TheChoiceCardsMatchTheirReference) {
    game::PanelChoice::ChoiceID = 1001;
    SampleRun run(game::PanelChoice::PanelName);
    run.Frames(240);
    ASSERT_TRUE(run.show.Shown());
    auto* choice = game::PanelManager::Instance()->GetPanel<game::PanelChoiceCards>(game::PanelChoice::PanelName);
    ASSERT_NE(choice, nullptr);
    choice->OnClickCard(2);
    run.Frames(5);
    ExpectMatchesReference(run, "Panel_choice");
    game::PanelChoice::ChoiceID = 0;
}

// The lottery board at its design size: twelve cards of the sample's kinds,
// the gauge at 40 and the free draw offered.
TEST(RewardScreensTest, TheLotteryBoardMatchesItsReference) {
    game::ManagerLottery& lottery = game::ManagerLottery::Instance();
    lottery.ClearBonusCard();
    const std::tuple<int, int, int> cards[] = {{7, 0, 500}, {5, 0, 100}, {3, 5001, 1}, {6, 0, 20}, {7, 0, 1000}, {8, 0, 20},
                                               {4, 1, 1}, {7, 0, 5000}, {5, 0, 500}, {1, 0, 10}, {7, 0, 200}, {3, 5013, 1}};
    for (int slot = 0; slot < 12; ++slot) {
        const auto& [type, id, count] = cards[slot];
        lottery.SetBonusCard(type, id, count, 0, slot, 0);
    }
    lottery.PickCharged = 40;
    lottery.Free = 1;
    SampleRun run("Panel_lottery");
    run.Frames(240);
    ASSERT_TRUE(run.show.Shown());
    // The weapon and rune cards need the catalogues of the loaded design data.
    game::ManagerWeapon::Instance().Reload();
    game::ManagerRune::Instance().Reload();
    game::PanelBase* panel = game::PanelManager::Instance()->GetPanel("Panel_lottery");
    ASSERT_NE(panel, nullptr);
    panel->MarkUIDirty();
    run.Frames(5);
    ExpectMatchesReference(run, "Panel_lottery");
    lottery.ClearBonusCard();
}

// The login-bonus board at its design size: two cards won (one the last
// pick, highlighted), the other four dealt face up, the retry offered.
TEST(RewardScreensTest, TheLoginBonusBoardMatchesItsReference) {
    std::array<game::PlayerApply::BonusCardEntry, 6> cards{};
    const std::tuple<int, int, int, int> offered[] = {{7, 0, 500, 0}, {8, 0, 20, 4}, {5, 0, 100, -1},
                                                      {7, 0, 1500, -1}, {6, 0, 20, -1}, {1, 0, 10, -1}};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const auto& [type, id, count, state] = offered[i];
        cards[i].rewardType = type;
        cards[i].rewardID = id;
        cards[i].count = count;
        cards[i].state = state;
    }
    // The deal of the cards not won is seeded; the countdown runs on the real
    // clock, so its last digits may differ by a second within the tolerance.
    engine::RandomSource deal(7);
    game::ManagerLoginBonusCard::Instance().SetRandomSource(&deal);
    game::PlayerApply::LoginBonusBoard(2, 1, 5400, cards, 2, 2);
    SampleRun run("Panel_login_bonus");
    run.Frames(240);
    ASSERT_TRUE(run.show.Shown());
    ExpectMatchesReference(run, "Panel_login_bonus");
    game::ManagerLoginBonusCard::Instance().SetRandomSource(nullptr);
}

// The daily bonus at its design size: the VIP daily bonus on its first page
// with day 3 to take (selected), two days taken and the rest to come; then
// the new-member bonus, every day in one list, its fourth day to take.
TEST(RewardScreensTest, TheDailyBonusPageAndTheNewMemberListMatchTheirReferences) {
    SampleRun run(game::PanelDailyBonus::PanelName);
    run.Frames(240);
    ASSERT_TRUE(run.show.Shown());
    game::ManagerDailyBonus& bonus = *game::ManagerDailyBonus::Instance();
    bonus.DailyBounsList.clear();
    for (const auto& [group, lastDay, nextIndex] : {std::tuple{5, 3, 2}, std::tuple{1, 4, 3}}) {
        auto state = bonus.GetDailyBouns(group, true);
        state->LastDay = lastDay;
        state->NextIndex = nextIndex;
    }
    game::FunctionStateManager::Instance().VipLevel = 1;
    // The level was seen before: no level-up effect plays over the shot.
    game::ClientPrefs::SetLastVipLevel(1);
    game::PanelManager* panels = game::PanelManager::Instance();
    auto* page = panels->GetPanel<game::PanelDailyBonus>(game::PanelDailyBonus::PanelName);
    ASSERT_NE(page, nullptr);
    for (const auto& [group, name] : {std::tuple{5, "PANEL_daily_bonus"}, std::tuple{1, "PANEL_daily_bonus_new_member"}}) {
        SCOPED_TRACE(name);
        panels->SetPanelActive(game::PanelDailyBonus::PanelName, false);
        run.Frames(2);
        panels->SetPanelActive(game::PanelDailyBonus::PanelName, true, group);
        page->MarkUIDirty();
        run.Frames(30);
        EXPECT_EQ(page->DailyBounsGroup, group);
        ExpectMatchesReference(run, name);
    }
    bonus.DailyBounsList.clear();
    game::FunctionStateManager::Instance().VipLevel = 0;
}

} // namespace

#endif
