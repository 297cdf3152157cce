// The hero equipment screen's purchases of the hero itself and of its skins,
// through the shop's purchase. What was bought is shown on the reward
// reveal; the hero record and the skins change when the server's hero
// message comes.

#include "ui/hero/equip/PanelHeroEquip.h"

#include "core/Log.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "player/commerce/ManagerShop.h"
#include "player/equip/ManagerHero.h"
#include "player/social/ManagerReward.h"
#include "scenes/MsgboxAck.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneServices.h"
#include "scenes/ShopScreenStatics.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "panels/PanelManager.h"

namespace game {

namespace {

// Buys the hero or the shown skin: a yes/no box first, then the shop's coBuyItem, whose callback
// leads to cbShopBuyEvent and on to the reward reveal. The shop is addressed by item ID and
// currency, so the prices here only fill the question. Each callback holds an engine reference to
// the screen and does nothing once the screen is gone.
constexpr int HeroReward = 2, SkinReward = 11, MoneyPrice = 7, GoldPrice = 8;
constexpr int SkinItemGroup = 2;
constexpr int BuyQuestion = 1, NoSkinItem = 4, ProductCaption = 13;

std::string ShopString(int id, std::string_view a = {}, std::string_view b = {}, std::string_view c = {}) {
    return GameData::GetUIString(PanelUiDefine::PANEL_SHOP, id, a, b, c);
}

} // namespace

// Works for both currencies. A hero already owned asks nothing, and Hero is tested again after the
// box because it may have been cleared during the wait.
Task PanelHeroEquip::coBuyHero(engine::GameObject& btn, bool gold) {
    if (!Hero || Hero->isBought) co_return;
    const int price = IndexOf(btn);
    const int currency = gold ? GoldPrice : MoneyPrice;
    auto box = SceneServices::Global().RequestMsgbox_YesNo(
        ShopString(BuyQuestion, GameData::GetRewardName(currency, 0), std::to_string(price), Hero->Name()), true);
    co_yield RoutinePtr(box);
    if (box && box->ack == MsgboxAck::Yes && Hero) {
        // The hero's shop item, whose prices the block shows: the item id is
        // not the hero id in every shop.
        const SingleShopItemInfo* item = ManagerShop::Instance().GetItemByHero(HeroID);
        if (!item) {
            Log::Warn("hero {0} is no longer sold", HeroID);
        } else {
            engine::Ref<PanelHeroEquip> self(this);
            auto bought = [self](const std::vector<std::vector<ShopBuyData>>& list) {
                if (PanelHeroEquip* screen = self.Get()) screen->cbShopBuyEvent(list);
            };
            co_yield ManagerShop::Instance().coBuyItem(item->nID, currency, bought, false);
        }
    }
    // Reached after a refusal as well as after a purchase, so the screen is redrawn either way.
    MarkUIDirty();
}

Task PanelHeroEquip::OnBuyHeroMoney(engine::GameObject& btn) { co_yield RoutinePtr(coBuyHero(btn, false)); }

Task PanelHeroEquip::OnBuyHeroGold(engine::GameObject& btn) { co_yield RoutinePtr(coBuyHero(btn, true)); }

Task PanelHeroEquip::OnBuySkin(engine::GameObject&) {
    // The skin is fixed at the tap; stepping to another while the box is open does not change what
    // is bought.
    SingleSkin* skin = ShownSkin();
    if (!skin) co_return;
    co_yield RoutinePtr(BuySkinMsgBox(*skin));
}

// A skin is paid in gold only. Without a matching shop item the player gets a notice and no
// question.
Task PanelHeroEquip::BuySkinMsgBox(SingleSkin& skin) {
    const SingleShopItemInfo* item = ManagerShop::Instance().GetItemByRewardType(SkinReward, skin.ID(), SkinItemGroup);
    if (!item) {
        SceneServices::Global().RequestMsgbox_Confirm(ShopString(NoSkinItem), "");
        co_return;
    }
    // The ID is copied before the wait, so nothing after the box depends on the item pointer or on
    // the skin reference still being valid.
    const int itemID = item->nID;
    const std::string product = ShopString(ProductCaption) + ":" + item->szName;
    auto box = SceneServices::Global().RequestMsgbox_YesNo(
        ShopString(BuyQuestion, GameData::GetRewardName(GoldPrice, 0), std::to_string(item->nGoldPrice()), product), false);
    co_yield RoutinePtr(box);
    if (!box || box->ack != MsgboxAck::Yes) co_return;
    engine::Ref<PanelHeroEquip> self(this);
    auto bought = [self](const std::vector<std::vector<ShopBuyData>>& list) {
        if (PanelHeroEquip* screen = self.Get()) screen->cbShopBuyEvent(list);
    };
    co_yield ManagerShop::Instance().coBuyItem(itemID, GoldPrice, bought, true);
}

// Takes the first entry of the first group that has one: for an empty group followed by one with A
// and B, that is A. Further entries are not revealed here.
void PanelHeroEquip::cbShopBuyEvent(const std::vector<std::vector<ShopBuyData>>& list) {
    const ShopBuyData* first = nullptr;
    for (const auto& group : list)
        if (!group.empty()) {
            first = &group.front();
            break;
        }
    // An empty result changes nothing, not even a redraw.
    if (!first) return;
    MarkUIDirty();
    // Other kinds of goods refresh the screen but get no reveal and leave the way back as it is.
    if (first->nType != HeroReward && first->nType != SkinReward) return;
    GetReward(first->nType, first->nID, first->nCount);
    // Bought for a hero other than the lobby's: Back goes home and makes it
    // the hero in use.
    if (PanelLobby::ChooseHeroID != HeroID) _isBackToHome = true;
}

// The reward is handed to ManagerReward before the panel opens, because the panel is passed only
// its mode and not the reward. Heroes and skins use the same UnlockSkin mode.
void PanelHeroEquip::GetReward(int RewardType, int RewardID, int RewardNum) {
    SingleReward reward;
    reward.RewardType = RewardType;
    reward.RewardID = RewardID;
    reward.RewardCount = RewardNum;
    ManagerReward::Instance().AddReward(0, reward);
    if (PanelManager* panels = PanelManager::Instance())
        panels->SetPanelActive(PanelRewardStatics::PanelName, true, PanelRewardStatics::eRewardMode::UnlockSkin);
}

} // namespace game
