/*
 * Sells the store's pay items in two settings, the lobby and a running battle, with one shared
 * content object moved under the holder that fits. Activation sets the mode and marks the panel
 * dirty; the dirty pass queues a product refresh, which fills the list and settles the selection
 * that row taps change and the buy button uses. _shopMode also carries the outcome to the routine
 * behind ShowBattleShop, which polls it until it is no longer Battle. _showing numbers the
 * activations, so a purchase can tell whether the showing it began in is still the latest.
 */
#include "ui/shop/PanelShopCash.h"

#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/templates/TemplateParts.h"
#include "net/NetSenderGlobal.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/commerce/PayStorePurchase.h"
#include "player/commerce/SinglePayItemInfo.h"
#include "scenes/MsgboxAck.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/SceneServices.h"
#include "panels/MsgboxCase.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/QxScrollView.h"
#include "ui/shop/PayItemHandler.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

constexpr int GoldReward = 8;

using CashMode = PanelShopCash::eShopCashMode;

// Accepts null, so callers can pass a part's Get() without testing it first.
void Show(engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

ManagerPayStore& Store() { return ManagerPayStore::Instance(); }

// The text is taken by value so that the coroutine frame owns it; a reference to a caller's
// temporary string could dangle once the routine is suspended.
Task coConfirm(std::string text)
{
    co_yield RoutinePtr(SceneServices::Global().RequestMsgbox_Confirm(text, ""));
}

Task coShowBattleShop()
{
    PanelManager* manager = PanelManager::Instance();
    co_yield manager->LoadPanelAndActive(PanelShopCash::PanelName, nullptr, CashMode::Battle);
    engine::Ref<PanelShopCash> panel = manager->GetPanel<PanelShopCash>(PanelShopCash::PanelName);
    if (!panel) {
        Log::Warn("the battle's cash shop {0} is missing", PanelShopCash::PanelName);
        co_yield QxCoroutine::Return(false);
        co_return;
    }
    while (panel && panel->Mode() == CashMode::Battle) co_yield nullptr;
    // Close is what coMobilePurchase leaves after a settled battle purchase, so true means bought.
    // Cancel, Lobby or a panel that has gone all give false.
    co_yield QxCoroutine::Return(panel && panel->Mode() == CashMode::Close);
}

// The item's price as the screen shows it; "?" without the item.
std::string PriceText(int payItemID)
{
    const std::shared_ptr<SinglePayItemInfo> item = Store().GetItem(payItemID);
    if (!item) {
        Log::Warn("payItemData is NULL!!!");
        return "?";
    }
    return item->FormattedPrice();
}

} // namespace

const engine::TemplateParts<PanelShopCash>& PanelShopCash::Parts()
{
    constexpr auto optional = engine::PartNeed::Optional;
    // Built once, on the first call, and shared by all instances. The code below tests each part
    // for null before using it, the required ones too.
    static const auto parts = engine::TemplateParts<PanelShopCash>()
                                  .Object("btnBack", &PanelShopCash::btnBack, optional)
                                  .Object("lobbyTransform", &PanelShopCash::lobbyTransform)
                                  .Object("BattleTransform", &PanelShopCash::BattleTransform)
                                  .Object("ShopObject", &PanelShopCash::ShopObject)
                                  .Component("_lbPrice", &PanelShopCash::_lbPrice)
                                  .Object("_btnBuy", &PanelShopCash::_btnBuy)
                                  .Component("lbItemInfo", &PanelShopCash::lbItemInfo, optional)
                                  .Component("svcItemList", &PanelShopCash::svcItemList);
    return parts;
}

std::vector<std::string> PanelShopCash::MissingParts() const
{
    return Parts().Missing(*this);
}

RoutinePtr PanelShopCash::ShowBattleShop() { return coShowBattleShop(); }

void PanelShopCash::OnPanelAwake() { SetUIStringType(PanelUiDefine::PANEL_SHOP_CASH); }

void PanelShopCash::OnPanelStart() { InitEventListener(); }

// The handlers capture this, so they must not run after the panel is gone. A row's handler holds
// no item: it passes the tapped row on, and OnSelectItem reads the ID that the last refresh stored
// there. That is why one binding per pooled row is enough.
void PanelShopCash::InitEventListener()
{
    if (engine::GameObject* back = btnBack.Get())
        UIEvent(*back)->runClick = [this](engine::GameObject&) { return RoutinePtr(OnClickBack()); };
    if (engine::GameObject* buy = _btnBuy.Get())
        UIEvent(*buy)->runClick = [this](engine::GameObject&) { return RoutinePtr(OnClickPay()); };
    // Each pooled row is bound once, when the pool is built.
    if (QxScrollView* list = svcItemList.Get())
        list->Reposition([this](engine::Transform& row, int) {
            UIEvent(row.GetGameObject())->onClick = [this](engine::GameObject& tapped) { OnSelectItem(tapped); };
        });
}

void PanelShopCash::OnSetActive(bool active, const std::any& value)
{
    if (!active) return;
    // Counted on activation only, so hiding the panel alone leaves a pending purchase's number
    // valid.
    ++_showing;
    // Lobby is the fallback when the value is empty or of another type; the mode may come as the
    // enum or as a plain int.
    _shopMode = CashMode::Lobby;
    if (const auto* mode = std::any_cast<CashMode>(&value)) _shopMode = *mode;
    else if (const auto* number = std::any_cast<int>(&value)) _shopMode = static_cast<CashMode>(*number);
    // Any mode other than Lobby gets the battle layout, including the back button.
    const bool lobby = _shopMode == CashMode::Lobby;
    Show(lobbyTransform.Get(), lobby);
    Show(BattleTransform.Get(), !lobby);
    Show(btnBack.Get(), !lobby);
    engine::GameObject* holder = lobby ? lobbyTransform.Get() : BattleTransform.Get();
    if (engine::GameObject* content = ShopObject.Get(); content && holder) {
        content->GetTransform().SetParent(&holder->GetTransform(), false);
        content->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    }
    // Drops the previous showing's choice, so the refresh falls back to the first item unless a
    // listed ID equals 0.
    _selectPayItemID = 0;
    MarkUIDirty();
}

void PanelShopCash::OnPanelDisable()
{
    // Leaving without buying turns Battle into Cancel, which ends the battle routine's wait with
    // false. Close must survive, or a finished purchase would be reported as a cancelled one.
    if (_shopMode != CashMode::Close) _shopMode = CashMode::Cancel;
}

void PanelShopCash::OnPanelDirty()
{
    if (engine::UILabel* info = lbItemInfo.Get())
        info->SetText(GetUIString(Store().bFirstPayState ? FirstPaymentString : InfoString));
    // One task at a time: the refresh waits for the running one.
    if (!GetWorker().isIdle()) {
        MarkUIDirty();
        return;
    }
    GetWorker() + RoutinePtr(coUpdateBilling());
}

Task PanelShopCash::coUpdateBilling()
{
    // Hidden during the query so that no purchase starts while the list is being replaced. Nothing
    // yields after it is shown again, so selection and price are settled in the same step.
    Show(_btnBuy.Get(), false);
    co_yield PayStorePurchase::coGetProductInfo(Store());
    Show(_btnBuy.Get(), true);
    const std::vector<std::shared_ptr<SinglePayItemInfo>> items = Store().GetSellVProductList();
    const bool selectedListed = std::any_of(items.begin(), items.end(), [this](const auto& item) {
        return item->ID == _selectPayItemID;
    });
    // A selection still on sale is kept. With items 11, 12 and 13, a selected 12 stays, while 0 or
    // 99 becomes 11. An empty list leaves the selection as it was.
    if (!items.empty() && !selectedListed) _selectPayItemID = items.front()->ID;
    if (QxScrollView* list = svcItemList.Get())
        list->SetContent(int(items.size()), [this, items](engine::Transform& row, int index) {
            if (index < 0 || index >= int(items.size())) return;
            const std::shared_ptr<SinglePayItemInfo>& item = items[std::size_t(index)];
            if (auto* handler = row.GetGameObject().GetComponent<PayItemHandler>())
                handler->SetItemInfo(item, item->ID == _selectPayItemID);
            UIEvent(row.GetGameObject())->parameter = item->ID;
        });
    UpdatePayItemInfo();
}

// Collects the pooled rows that are active and already hold an item. The pointers belong to the
// rows, so use them at once and don't keep them.
std::vector<PayItemHandler*> PanelShopCash::VisibleRows() const
{
    std::vector<PayItemHandler*> rows;
    QxScrollView* list = svcItemList.Get();
    if (!list) return rows;
    for (int i = 0; i < list->GetActualTransformCount(); ++i)
        if (engine::Transform* item = list->GetActualTransform(i); item && item->GetGameObject().ActiveSelf())
            if (auto* row = item->GetGameObject().GetComponent<PayItemHandler>(); row && row->Info()) rows.push_back(row);
    return rows;
}

void PanelShopCash::OnSelectItem(engine::GameObject& row)
{
    // The pointer form of any_cast yields null unless the parameter holds exactly an int, so a row
    // not yet filled is ignored.
    const auto* id = std::any_cast<int>(&UIEvent(row)->parameter);
    if (!id) return;
    _selectPayItemID = *id;
    // Only rows on screen need repainting; the others get their highlight when the list binds
    // them.
    for (PayItemHandler* handler : VisibleRows()) handler->IsSelect(handler->nID() == _selectPayItemID);
    UpdatePayItemInfo();
}

void PanelShopCash::UpdatePayItemInfo()
{
    const std::string price = PriceText(_selectPayItemID);
    if (engine::UILabel* label = _lbPrice.Get()) label->SetText(price);
}

Task PanelShopCash::OnClickPay()
{
    ISceneGlobal& global = SceneServices::Global();
    RoutinePtr support = Store().coIsBillingSupport();
    co_yield support;
    // A check that leaves no result counts as unsupported.
    if (!QxCoroutine::GetResult<bool>(support, false)) {
        co_yield RoutinePtr(coConfirm(GetUIString(NoBillingString)));
        co_return;
    }
    // A player not signed in with the platform's account is asked to bind
    // one first; Yes has already left for the settings.
    if (QXOrvoGamePlugin::ownerProviderId != QXOrvoGamePlugin::AuthProviderORVO) {
        RoutinePtr bind = RoutinePtr(MsgboxCase::Instance().AskBindAccount());
        co_yield bind;
        // Any answer but Yes, including a closed box, goes on to the purchase.
        if (QxCoroutine::GetResult<MsgboxAck>(bind, MsgboxAck::Close) == MsgboxAck::Yes) co_return;
    }
    // Copied before the question is shown, so the item bought is the one the player was asked
    // about even if the selection changes meanwhile.
    const int payItemID = _selectPayItemID;
    const std::shared_ptr<SinglePayItemInfo> item = Store().GetItem(payItemID);
    if (!item) {
        Log::Warn("payItemData is NULL!!!");
        co_return;
    }
    auto question = global.RequestMsgbox_YesNo(
        GetUIString(BuyQuestionString, item->FormattedPrice(), GameData::GetRewardName(GoldReward, 0),
                    std::to_string(item->Totalcount)),
        true);
    co_yield RoutinePtr(question);
    if (!question || question->ack != MsgboxAck::Yes) co_return;
#ifdef TACTICS_DEVELOPMENT
    if (developmentPurchase) {
        co_yield RoutinePtr(ProcessGMAddGold(payItemID));
        co_return;
    }
#endif
    co_yield RoutinePtr(coMobilePurchase(payItemID));
}

Task PanelShopCash::coMobilePurchase(int payItemID)
{
    // Mode and showing number are read before the wait, because hiding or reopening the panel
    // changes them. If the purchase began in showing 3 and the panel was reopened as 4, the result
    // is dropped without closing the panel or opening a box.
    const bool battle = _shopMode == CashMode::Battle;
    const int showing = _showing;
    // Attribution is reported for lobby purchases only.
    const std::shared_ptr<const ManagerPayStore::PurchaseRun> run = Store().StartPurchase(
        PayStorePurchase::coBuy(Store(), payItemID, QXOrvoGamePlugin::GetAccbinderGameName(), !battle));
    while (!run->done) co_yield nullptr;
    // Failures have shown their boxes; a showing that began meanwhile is
    // not this purchase's.
    if (!run->settled || showing != _showing) co_return;
    if (battle) {
        // Must be set before HideUI, since OnPanelDisable would otherwise turn Battle into Cancel.
        _shopMode = CashMode::Close;
        HideUI();
        co_return;
    }
    // Looked up again after the wait; without the item the box shows 0.
    const std::shared_ptr<SinglePayItemInfo> item = Store().GetItem(payItemID);
    co_yield RoutinePtr(coConfirm(GetUIString(BoughtString, GameData::GetRewardName(GoldReward, 0),
                                              std::to_string(item ? item->Totalcount : 0))));
}

#ifdef TACTICS_DEVELOPMENT
Task PanelShopCash::ProcessGMAddGold(int payItemID)
{
    const std::shared_ptr<SinglePayItemInfo> item = Store().GetItem(payItemID);
    if (!item) {
        co_yield RoutinePtr(coConfirm(GetUIString(NoSuchItemString)));
        co_return;
    }
    // The total is split into a base and a bonus, neither below zero. Count 60 with Totalcount 66
    // sends "addgold 60 1" and "addgold 6", and the box reports 66.
    const int bought = std::max(item->Count, 0);
    const int bonus = std::max(item->Totalcount - item->Count, 0);
    NetSenderGlobal& sender = NetSenderGlobal::Instance();
    sender.SendStrCommand(fmt::format("addgold {0} 1", bought));
    sender.SendStrCommand(fmt::format("addgold {0}", bonus));
    co_yield RoutinePtr(coConfirm(GetUIString(BoughtString, GameData::GetRewardName(GoldReward, 0),
                                              std::to_string(bought + bonus))));
}
#endif

// Only a battle showing asks before leaving, and any answer but Yes keeps the shop open.
Task PanelShopCash::OnClickBack()
{
    if (_shopMode == CashMode::Battle) {
        auto question = SceneServices::Global().RequestMsgbox_YesNo(
            GameData::GetUIString(PanelUiDefine::COMMON, LeaveQuestionString), true);
        co_yield RoutinePtr(question);
        if (!question || question->ack != MsgboxAck::Yes) co_return;
    }
    HideUI();
}

} // namespace game
