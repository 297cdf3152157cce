// The shop's purchases: the three buy buttons under the selected item, the
// summon skill bought through its information popup, the tutorial's pack,
// and the screens that show what a purchase gave.
#include "ui/shop/PanelShop.h"

#include "core/Log.h"
#include "design/GameData.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/equip/ManagerSkill.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerReward.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneServices.h"
#include "ui/items/ShowSkillParam.h"
#include "scenes/SceneBase.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"

namespace game {
namespace {

// The two price constants say which currency coBuyItem charges; the reward constants below name
// that currency for GetRewardName and coRewardNotEnough. The numbers 7 and 8 coincide, so choose
// the constant by the parameter it feeds.
constexpr int MoneyPrice = 7;
constexpr int GoldPrice = 8;
constexpr int MoneyReward = 7;
constexpr int GoldReward = 8;
constexpr int HeroReward = 2;

// While PlayerGlobal is untouched the balance reads as 0, so a positive price counts as too
// expensive and a price of 0 still passes.
int HeldMoney() { return PlayerGlobal::IsTouched() ? PlayerGlobal::Instance()->Money() : 0; }

int HeldGold() { return ManagerPayStore::Instance().nTotalPoint(); }

// Without a panel manager the request is dropped silently.
void ShowPanel(const char* name, std::any value = {})
{
    if (PanelManager::IsTouched()) PanelManager::Instance()->SetPanelActive(name, true, std::move(value));
}

// Sums over the packs because a non-empty list can still hold no cards: packs of 5, 0 and 1 cards
// give 6, while two empty packs give 0.
std::size_t CardCount(const ManagerGashapon::Packs& packs)
{
    std::size_t cards = 0;
    for (const ManagerGashapon::Pack& pack : packs) cards += pack.size();
    return cards;
}

} // namespace

ManagerGashapon::cbGashaEvent PanelShop::GachaResultRoute(int gachaID)
{
    // A gacha flagged not to be an item pack (a hero or skin gacha, say) is
    // revealed on the reward screen, whichever way it was paid: the pack
    // opening plays weapon and rune packs only.
    const auto gacha = ManagerGashapon::Instance().GetItem(gachaID);
    // An id the manager doesn't know also falls through to the pack opening below.
    if (gacha && !gacha->IsItemPack())
        return [this](const ManagerGashapon::Packs& packs) { cbGashaBuyEventNoItemPack(packs); };
    return [this](const ManagerGashapon::Packs& packs) { cbGashaBuyEvent(packs); };
}

ManagerShop::cbShoppingEvent PanelShop::ShopBuyRoute()
{
    return [this](const std::vector<std::vector<ShopBuyData>>& packs) { cbShopBuyEvent(packs); };
}

// Shared body of the money and gold buttons: checks the balance, asks, then hands the purchase to
// the manager that owns the page's items. Each early co_return leaves before anything has been
// bought.
Task PanelShop::coBuySelected(int priceType)
{
    // The item pressed for is the one bought, even when the screen redraws
    // under the question.
    const int id = _curChoiceShopItemID;
    // Read before the first await, like the id. A page change under the question would otherwise
    // send a gacha id to the shop manager, or the reverse.
    const bool cardpack = CurrentPage() == eShopMode::Cardpack;
    const std::optional<ItemInfo> info = GetItemSingleInfo(id);
    const bool gold = priceType == GoldPrice;
    const std::string name = info ? info->name : std::string();
    const int price = info ? (gold ? info->goldPrice : info->moneyPrice) : 0;
    ISceneGlobal& global = SceneServices::Global();
    // The comparison is strict, so holding 100 against a price of 100 goes on to the question,
    // while 99 ends in the dialog for the missing currency.
    if (gold ? HeldGold() < price : HeldMoney() < price) {
        RoutinePtr notEnough = gold ? global.coGoldNotEnough() : global.coRewardNotEnough(MoneyReward);
        co_yield notEnough;
        co_return;
    }
    // The string's arguments are, in order, the currency name, the price and the item name.
    const std::string question = GetUIString(BuyQuestionString, GameData::GetRewardName(gold ? GoldReward : MoneyReward, 0),
                                             std::to_string(price), name);
    auto box = global.RequestMsgbox_YesNo(question, true);
    co_yield RoutinePtr(box);
    // A missing box counts as a refusal, as does every answer other than Yes.
    if (!box || box->ack != MsgboxAck::Yes) co_return;
    if (cardpack)
        co_yield RoutinePtr(ManagerGashapon::Instance().coBuyItem(id, priceType, GachaResultRoute(id)));
    else
        co_yield ManagerShop::Instance().coBuyItem(id, priceType, ShopBuyRoute(), false);
}

Task PanelShop::OnClickUseMoneyBuy() { co_yield RoutinePtr(coBuySelected(MoneyPrice)); }

Task PanelShop::OnClickUseGoldBuy() { co_yield RoutinePtr(coBuySelected(GoldPrice)); }

// Goes straight to the manager with MoneyPrice as the price type, with no balance check and no
// question. The result callbacks are the same as for a paid purchase.
Task PanelShop::OnClickForFree()
{
    const int id = _curChoiceShopItemID;
    if (CurrentPage() == eShopMode::Cardpack)
        co_yield RoutinePtr(ManagerGashapon::Instance().coBuyItem(id, MoneyPrice, GachaResultRoute(id)));
    else
        co_yield ManagerShop::Instance().coBuyItem(id, MoneyPrice, ShopBuyRoute(), false);
}

// The first tap on a row selects it; a tap on the row already selected opens the skill's
// information popup. The popup's buy buttons come back through cbBuySkill.
void PanelShop::OnClickSkill(engine::GameObject& row)
{
    // The pointer form of any_cast gives null when the row carries no int, so such a row is
    // ignored instead of throwing.
    const auto* parameter = std::any_cast<int>(&UIEvent(row)->parameter);
    if (!parameter) return;
    const int skillID = *parameter;
    const SingleShopItemInfo* item = ManagerShop::Instance().GetItemBySkill(skillID);
    if (!item) return;
    // The selection is kept as a shop item id, not a skill id, which is why the item is looked up
    // before comparing.
    if (item->nID != _curChoiceShopItemID) {
        SetSelectItem(item->nID);
        return;
    }
    const SingleSkill* skill = ManagerSkill::Instance().GetItem(skillID);
    if (!skill) return;
    ShowSkillParam param;
    param.title = skill->SkillName();
    param.content = GameData::Instance().GetSkillFormatDes(skillID, nullptr);
    param.ID = skillID;
    param.showType = SkillShowMode::Equip;
    // The popup reports the pressed button here; cbBuySkill takes the item from the current
    // selection, so the selection has to stay on this skill while the popup is open.
    param.callBack = [this](MsgboxAck ack) { return RoutinePtr(cbBuySkill(ack)); };
    ShowPanel(ShowSkillParam::PanelName, param);
}

// Continues from the skill popup: MoneyBuy and GoldBuy start a purchase, and other answers end it
// at once.
Task PanelShop::cbBuySkill(MsgboxAck ack)
{
    if (ack != MsgboxAck::MoneyBuy && ack != MsgboxAck::GoldBuy) co_return;
    const SingleShopItemInfo* item = ManagerShop::Instance().GetItem(_curChoiceShopItemID);
    // The id is copied out so that, once the question has been awaited, the purchase needs no
    // pointer into the managers' data. With no item both ids are 0 and the check below ends the
    // purchase.
    const int itemID = item ? item->nID : 0;
    const int skillID = item ? item->FindProductID() : 0;
    const SingleSkill* skill = ManagerSkill::Instance().GetItem(skillID);
    ISceneGlobal& global = SceneServices::Global();
    if (!item || !skill) {
        co_yield RoutinePtr(global.RequestMsgbox_Confirm(GetUIString(NoSkillString), ""));
        co_return;
    }
    const bool gold = ack == MsgboxAck::GoldBuy;
    const int price = gold ? item->nGoldPrice() : item->nMoneyPrice();
    const std::string question = GetUIString(BuyQuestionString, GameData::GetRewardName(gold ? GoldReward : MoneyReward, 0),
                                             std::to_string(price), skill->SkillName());
    // Short of the currency: the question runs on its own, not awaited.
    if (gold && HeldGold() < price) {
        if (RoutinePtr question = global.coGoldNotEnough()) GetWorker() + question;
        co_return;
    }
    if (!gold && HeldMoney() < price) {
        if (RoutinePtr box = global.coRewardNotEnough(MoneyReward)) GetWorker() + box;
        co_return;
    }
    auto box = global.RequestMsgbox_YesNo(question, true);
    co_yield RoutinePtr(box);
    if (!box || box->ack != MsgboxAck::Yes) co_return;
    // Without a callback the manager confirms the purchase; message 507 then
    // takes the skill off the page.
    co_yield ManagerShop::Instance().coBuyItem(itemID, gold ? GoldPrice : MoneyPrice, nullptr, false);
}

// Flattens the bought packs into the shop's reward pile, then opens the reward screen. The rewards
// must be added first, since the opening depends on the pile's count.
void PanelShop::cbShopBuyEvent(const std::vector<std::vector<ShopBuyData>>& list)
{
    ManagerReward& rewards = ManagerReward::Instance();
    for (const auto& pack : list)
        for (const ShopBuyData& data : pack) {
            SingleReward reward;
            reward.RewardType = data.nType;
            reward.RewardID = data.nID;
            reward.RewardCount = data.nCount;
            reward.RewardReType = data.nBackType;
            reward.RewardReID = 0;
            reward.RewardReCount = data.nBackNum;
            rewards.AddReward(ManagerReward::TOTAL_REWARD_SHOP, reward);
            // Runs for each hero entry, so a purchase with two heroes asks for two voice lines.
            if (data.nType == HeroReward) PanelBase::PlayHeroAudio(data.nID, 0);
        }
    // The count comes from the manager's pile and not from the list, so rewards already waiting
    // under this key open the screen too.
    if (rewards.GetRewardCount(ManagerReward::TOTAL_REWARD_SHOP) >= 1)
        ShowPanel(PanelRewardStatics::PanelName, PanelRewardStatics::eRewardMode::Default);
}

// Result of a weapon or rune pack: the packs go whole to the item pack sub scene and bypass
// ManagerReward. A result without cards gets a message and no scene change.
void PanelShop::cbGashaBuyEvent(const ManagerGashapon::Packs& list)
{
    if (CardCount(list) == 0) {
        SceneServices::Global().RequestMsgbox_Confirm(GetUIString(NothingWonString), "");
        return;
    }
    MarkUIDirty();
    SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_ITEMPACK), list, true);
}

// Result of a gacha that is not an item pack. Its cards become rewards in the same pile that
// cbShopBuyEvent fills, and the shop is marked for redraw even when nothing was won.
void PanelShop::cbGashaBuyEventNoItemPack(const ManagerGashapon::Packs& list)
{
    ManagerReward& rewards = ManagerReward::Instance();
    for (const auto& pack : list)
        for (const GashaBuyData& card : pack) {
            SingleReward reward;
            reward.RewardID = card.nID;
            reward.RewardCount = card.nCount;
            reward.RewardType = card.nType;
            // The return type is the same constant for every card; the amount alone comes from the
            // card.
            reward.RewardReType = GashaBuyData::REWARD_TYPE_CRAFTING;
            reward.RewardReCount = card.RewardReCount;
            rewards.AddReward(ManagerReward::TOTAL_REWARD_SHOP, reward);
        }
    MarkUIDirty();
    // Tested on this result and not on the pile, so rewards left from earlier cannot hide an empty
    // win.
    if (CardCount(list) == 0)
        SceneServices::Global().RequestMsgbox_Confirm(GetUIString(NothingWonString), "");
    else
        ShowPanel(PanelRewardStatics::PanelName);
}

// Queues a single reward under key 0 and then opens the reward screen in its UnlockSkin mode. The
// return fields keep SingleReward's defaults.
void PanelShop::GetReward(int rewardType, int rewardID, int rewardNum)
{
    SingleReward reward;
    reward.RewardType = rewardType;
    reward.RewardID = rewardID;
    reward.RewardCount = rewardNum;
    ManagerReward::Instance().AddReward(0, reward);
    ShowPanel(PanelRewardStatics::PanelName, PanelRewardStatics::eRewardMode::UnlockSkin);
}

} // namespace game
