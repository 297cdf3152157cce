/*
 * Lists the platform's pay items, runs the two server requests around a store charge, and
 * remembers a charged trade in the preferences. _itemList and the server's open bits feed
 * _sellList, so Reload and the setters of those bits end with UpdateSellList. Store prices arrive
 * through GetSellVProductIDs followed by UpdateProductInfo, and an item without one cannot be
 * bought. For a purchase, coCreatePayment makes the trade and already sends the settle request,
 * the store charge comes next, and coSettledPayment waits for that request's answer using the same
 * PaymentRequest.
 */
#include "player/commerce/ManagerPayStore.h"

#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "core/QxWaitForCondition.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "design/PayitemDataPacket.h"
#include "engine/system/BoundedJson.h"
#include "net/FlashAsyncRequest.h"
#include "net/NetManager.h"
#include "player/SortedById.h"
#include "player/platform/PlatformServices.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneServices.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace game {

namespace {

using PaymentPtr = std::shared_ptr<ManagerPayStore::PaymentRequest>;

// Decided at compile time. An Apple build in which TARGET_OS_IPHONE is not defined takes the false
// branch, and PayItemGroup then picks the Android group.
bool RunsOnIPhone()
{
#if defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
    return true;
#else
    return false;
#endif
}

// Shows a one-button box and ends when it is closed.
Task coConfirm(std::string text)
{
    // `text` is a by-value parameter so that the coroutine frame owns it; a reference could
    // outlive the caller's temporary string.
    RoutinePtr box = SceneServices::Global().RequestMsgbox_Confirm(text, {});
    co_yield box;
}

std::string PaymentError(int number, const std::string& argument = {})
{
    return GameData::GetUIString(PanelUiDefine::PAYMENT_ERROR, number, argument);
}

// Runs the purchase and records its end and result.
Task coRecordPurchase(RoutinePtr purchase, std::shared_ptr<ManagerPayStore::PurchaseRun> run)
{
    if (purchase)
        co_yield purchase;
    // The result is written before `done`, so a starter that sees `done` can read `settled` at
    // once.
    run->settled = QxCoroutine::GetResult<bool>(purchase, false);
    run->done = true;
}

Task coTrue()
{
    co_yield QxCoroutine::Return(true);
}

// Waits until the request has ended, at most `seconds` of game time.
RoutinePtr WaitFor(const std::shared_ptr<FlashAsyncRequest>& request, float seconds)
{
    // The lambda holds its own shared pointer, which keeps the request alive for the whole wait.
    // The wait does not tell an answer from a timeout, so callers test isDone() again afterwards.
    return std::make_shared<QxWaitForCondition>([request] { return request->isDone(); }, seconds);
}

} // namespace

ManagerPayStore& ManagerPayStore::Instance()
{
    static ManagerPayStore instance;
    return instance;
}

ManagerPayStore::ManagerPayStore()
{
    Init();
    SceneGlobal::LinkServiceExecutor(&worker_);
}

// The scene holds a pointer to worker_, so the link must be gone before the executor is destroyed.
ManagerPayStore::~ManagerPayStore() { SceneGlobal::UnlinkServiceExecutor(&worker_); }

std::shared_ptr<const ManagerPayStore::PurchaseRun> ManagerPayStore::StartPurchase(RoutinePtr purchase)
{
    // The routine and the starter share this record, so either may go away first without leaving
    // the other a dangling pointer.
    auto run = std::make_shared<PurchaseRun>();
    worker_ / RoutinePtr(coRecordPurchase(std::move(purchase), run));
    return run;
}

void ManagerPayStore::Init()
{
    SpCode = 0;
    _itemList.clear();
    const PayitemDataPacket* table = PayitemDataPacket::Instance();
    if (!table)
        return;
    const std::int32_t group = PayItemGroup();
    // Ascending ids leave _itemList sorted by ID, which the binary searches in GetItem and Reload
    // depend on. Ids without a row, or of another group, are skipped.
    for (int id = 1; id <= table->GetMaxID(); ++id) {
        const PayitemGameData* row = GameData::Instance().GetPayItemData(id);
        if (row && row->group == group)
            _itemList.push_back(std::make_shared<SinglePayItemInfo>(id));
    }
}

void ManagerPayStore::Reload()
{
    // A design load may add or drop items of the group; the records that stay
    // keep what the store reported of them.
    std::vector<std::shared_ptr<SinglePayItemInfo>> kept = std::move(_itemList);
    // Init sets SpCode to 0, so its value is carried across the call.
    const std::int32_t spCode = SpCode;
    Init();
    SpCode = spCode;
    for (auto& item : _itemList) {
        auto old = std::lower_bound(kept.begin(), kept.end(), item->ID,
                                    [](const auto& record, int id) { return record->ID < id; });
        // An item that stays keeps its old object, so pointers held elsewhere, such as the one in
        // a running PaymentRequest, still refer to the listed item. Its design row is then read
        // again below.
        if (old != kept.end() && (*old)->ID == item->ID)
            item = *old;
        item->Reload();
    }
    // Until this rebuild _sellList still points at the old records, including those of dropped
    // items.
    UpdateSellList();
}

std::shared_ptr<SinglePayItemInfo> ManagerPayStore::GetItem(int id) const
{
    const auto found = FindSortedById(_itemList, id, [](const auto& item) { return item->ID; });
    return found ? _itemList[*found] : nullptr;
}

std::int32_t ManagerPayStore::PayItemGroup()
{
    return RunsOnIPhone() ? PAYMENT_GROUP_ORVO_IOS : PAYMENT_GROUP_ORVO_ANDOIRD;
}

void ManagerPayStore::SetOnSellPayItem(const ServerBitArray& data)
{
    _payItemOpenStatus = data;
    UpdateSellList();
}

void ManagerPayStore::SetPayItemStatus(int payItemID, int status)
{
    _payItemOpenStatus.SetBit(payItemID, status > 0);
    UpdateSellList();
}

bool ManagerPayStore::isOpen(int payItemID) const { return _payItemOpenStatus.GetBit(payItemID); }

void ManagerPayStore::UpdateSellList()
{
    _sellList.clear();
    std::set<std::int32_t> shown;
    for (const auto& item : _itemList) {
        // Each ShowIndex is listed once, for the open item with the lowest id: if items 3 and 7
        // are both open with ShowIndex 2, item 3 is shown. The open bit is tested first, so a
        // closed item does not use up an index.
        if (_payItemOpenStatus.GetBit(item->ID) && shown.insert(item->ShowIndex).second)
            _sellList.push_back(item);
    }
    std::stable_sort(_sellList.begin(), _sellList.end(),
                     [](const auto& a, const auto& b) { return a->ShowIndex < b->ShowIndex; });
}

std::vector<std::string> ManagerPayStore::GetSellVProductIDs()
{
    std::vector<std::string> ids;
    for (const auto& item : _sellList) {
        // This makes every item on sale unavailable to GetSellVProduct until the store answers, so
        // UpdateProductInfo has to come after this call, not before it.
        item->VP_IsExist = false;
        if (!item->VProductID.empty() && std::find(ids.begin(), ids.end(), item->VProductID) == ids.end())
            ids.push_back(item->VProductID);
    }
    return ids;
}

void ManagerPayStore::UpdateProductInfo(const std::string& productID, const BillingProductInfo& info)
{
    // A price below nothing is no price the store can charge: the product
    // stays unpriced, and so not for sale.
    char* end = nullptr;
    const std::string& price = info.getPrice();
    const double amount = std::strtod(price.c_str(), &end);
    // The whole text must parse as a number: "-1.5" is refused, while an empty text or one with a
    // currency sign goes on to SetProductInfo.
    if (!price.empty() && end == price.c_str() + price.size() && amount < 0.0) {
        Log::Warn("the store reports product {0} at the price {1}: it is not offered", productID, price);
        return;
    }
    // There is no early exit, because several items may share a product id that GetSellVProductIDs
    // handed out once.
    for (const auto& item : _sellList) {
        if (item->VProductID == productID)
            item->SetProductInfo(info);
    }
}

std::vector<std::shared_ptr<SinglePayItemInfo>> ManagerPayStore::GetSellVProductList() const
{
    std::vector<std::shared_ptr<SinglePayItemInfo>> list;
    for (const auto& item : _sellList) {
        if (item->VP_IsExist)
            list.push_back(item);
    }
    return list;
}

std::shared_ptr<SinglePayItemInfo> ManagerPayStore::GetSellVProduct(int id) const
{
    for (const auto& item : _sellList) {
        // An item that is on sale but has no store price yet gives null, just like one that is not
        // on sale.
        if (item->ID == id)
            return item->VP_IsExist ? item : nullptr;
    }
    return nullptr;
}

RoutinePtr ManagerPayStore::coIsBillingSupport()
{
    return coTrue();
}

RoutinePtr ManagerPayStore::coCreatePayment(int payitemID) { return coCreatePaymentTask(payitemID); }

RoutinePtr ManagerPayStore::coSettledPayment(std::shared_ptr<PaymentRequest> req)
{
    return coSettledPaymentTask(std::move(req));
}

Task ManagerPayStore::coCreatePaymentTask(int payitemID)
{
    NetManager& net = NetManager::Instance();
    if (net.IsBlocking()) {
        Log::Warn("尚未完成");
        co_yield QxCoroutine::Return(PaymentPtr());
        co_return;
    }
    const std::shared_ptr<SinglePayItemInfo> item = GetSellVProduct(payitemID);
    // The id travels as an unsigned 16-bit value, so 65535 still fits and 65536 does not. A null
    // item fails this test too and gets the same message box.
    const bool fitsTheRequest = item && item->ID >= 0 && item->ID <= 0xFFFF;
    if (item && !fitsTheRequest)
        Log::Error("pay item {0} cannot be bought: the trade request carries 16-bit ids", item->ID);
    if (!fitsTheRequest) {
        co_yield coConfirm(GameData::GetUIString(PanelUiDefine::PANEL_SHOP_CASH, ShopCashNotOnSale));
        co_yield QxCoroutine::Return(PaymentPtr());
        co_return;
    }

    auto req = std::make_shared<PaymentRequest>();
    req->payitem = item;
    auto create = std::make_shared<FlashAsyncRequest>(CreateTradeRequest);
    create->autoResend = true;
    // The order and width of these writes are the layout of the request, so they cannot be
    // rearranged on this side alone.
    create->WriteUInt16(item->ID);
    create->WriteUInt8(curPaymentType);
    create->WriteString(item->VProductID);
    create->WriteInt32(item->PriceUSD);
    net.SendAsync(create);
    co_yield WaitFor(create, CreateTimeout);

    // The wait also ends on a timeout, and a finished request may still carry no response, so both
    // are checked before the reply is read.
    if (!create->isDone() || !create->response()) {
        net.CancelAsync(create);
        co_yield coConfirm(PaymentError(PaymentErrorNoAnswer));
        co_yield QxCoroutine::Return(PaymentPtr());
        co_return;
    }
    FlashAsyncResponse& reply = *create->response();
    const int ack = reply.ReadUInt8();
    if (ack != 0) {
        co_yield coConfirm(PaymentError(PaymentErrorCode, std::to_string(ack)));
        co_yield QxCoroutine::Return(PaymentPtr());
        co_return;
    }
    const std::optional<std::string> tradeId = ReadCreatedTrade(reply);
    if (!tradeId) {
        // No trade to buy with: the store is never asked to charge.
        Log::Error("the answer to the trade request for pay item {0} carries no trade id ({1} bytes)", item->ID,
                   reply.ToArray().size());
        co_yield coConfirm(PaymentError(PaymentErrorUnreadable));
        co_yield QxCoroutine::Return(PaymentPtr());
        co_return;
    }
    req->tradeId = *tradeId;

    // The settle request goes out before the store is asked to charge. Its answer is awaited
    // later, in coSettledPayment, which finds it through req->request.
    auto settle = std::make_shared<FlashAsyncRequest>(SettleTradeRequest);
    settle->autoResend = true;
    settle->WriteString(req->tradeId);
    net.SendAsync(settle);
    req->request = settle;
    co_yield QxCoroutine::Return(req);
}

Task ManagerPayStore::coSettledPaymentTask(std::shared_ptr<PaymentRequest> req)
{
    // An incomplete request ends with false and without a message box, before anything is kept in
    // the preferences.
    if (!req || !req->request || !req->payitem) {
        co_yield QxCoroutine::Return(false);
        co_return;
    }
    // The store has charged: from here on the trade must not be lost.
    KeepTrade({req->tradeId, req->payitem->ID});
    const std::shared_ptr<FlashAsyncRequest> settle = req->request;
    co_yield WaitFor(settle, SettleTimeout);

    if (!settle->isDone() || !settle->response()) {
        // Not a failure: the server settles the trade on its own and sends
        // the balances. Only this wait ends; nothing new goes out.
        NetManager::Instance().CancelAsync(settle);
        Log::Warn("trade {0} of pay item {1} is still settling", req->tradeId, req->payitem->ID);
        co_yield coConfirm(PaymentError(PaymentErrorStillSettling, req->tradeId));
        co_yield QxCoroutine::Return(false);
        co_return;
    }
    FlashAsyncResponse& reply = *settle->response();
    const int ack = reply.ReadUInt8();
    if (ack != 0) {
        // A code other than 0 is the server's final answer, so the trade need not be remembered
        // any longer.
        ForgetKeptTrade();
        co_yield coConfirm(PaymentError(PaymentErrorCode, std::to_string(ack)));
        co_yield QxCoroutine::Return(false);
        co_return;
    }
    const std::optional<Settlement> settled = ReadSettlement(reply, req->tradeId, req->payitem->ID);
    if (!settled) {
        // An answer that does not name this very trade settles nothing: the
        // trade stays kept, and its gems come with the server's balances.
        Log::Warn("the answer to the settlement of trade {0} of pay item {1} is not its own ({2} bytes)", req->tradeId,
                  req->payitem->ID, reply.ToArray().size());
        co_yield coConfirm(PaymentError(PaymentErrorStillSettling, req->tradeId));
        co_yield QxCoroutine::Return(false);
        co_return;
    }
    // Reached only when the answer names this trade and pay item; the timeout and mismatch exits
    // above leave the trade kept.
    ForgetKeptTrade();
    req->vp_orderId = settled->orderId;
    co_yield QxCoroutine::Return(true);
}

std::optional<std::string> ManagerPayStore::ReadCreatedTrade(FlashAsyncResponse& reply)
{
    std::string tradeId = reply.ReadString();
    // IsShort is asked after the read, since it is the read that can run past the end of the
    // reply.
    if (reply.IsShort() || tradeId.empty()) return std::nullopt;
    return tradeId;
}

std::optional<ManagerPayStore::Settlement>
ManagerPayStore::ReadSettlement(FlashAsyncResponse& reply, const std::string& tradeId, std::int32_t payItemId)
{
    Settlement settled;
    settled.tradeId = reply.ReadString();
    settled.orderId = reply.ReadString();
    settled.payItemId = reply.ReadInt32();
    // One IsShort test after the three reads covers them all. A reply with the right trade id but
    // pay item 5 instead of 6 is refused.
    if (reply.IsShort() || settled.tradeId != tradeId || settled.payItemId != payItemId) return std::nullopt;
    return settled;
}

std::string ManagerPayStore::StorePayload(const std::string& tradeId, int payItemId, const std::string& gameName)
{
    // ordered_json keeps the order of insertion; plain nlohmann::json would sort the keys and put
    // "game" first.
    nlohmann::ordered_json payload;
    payload["qx_trade_id"] = tradeId;
    payload["item"] = std::to_string(payItemId);
    payload["game"] = gameName;
    // A trade id that is not valid UTF-8 is written with replacement characters.
    return payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<ManagerPayStore::KeptTrade> ManagerPayStore::GetKeptTrade()
{
    const std::string text = ClientPrefs::GetConfigVarStr(ConfigVar::PendingPayTrade);
    if (text.empty())
        return std::nullopt;
    const nlohmann::json kept = engine::ParseBoundedJson(text);
    // `kept` is const, and operator[] on a const object requires the key to exist, so contains()
    // has to come first. Damaged text is reported but left in place.
    if (!kept.is_object() || !kept.contains("trade_id") || !kept["trade_id"].is_string() || !kept.contains("item") ||
        !kept["item"].is_number_integer()) {
        Log::Warn("the kept trade in the preferences is damaged");
        return std::nullopt;
    }
    return KeptTrade{kept["trade_id"].get<std::string>(), kept["item"].get<std::int32_t>()};
}

void ManagerPayStore::KeepTrade(const KeptTrade& trade)
{
    // There is room for one trade, so keeping another replaces it. The replace handler stops dump
    // from throwing on an id that is not valid UTF-8, but such an id is then stored altered.
    nlohmann::json kept;
    kept["trade_id"] = trade.tradeId;
    kept["item"] = trade.payItemId;
    ClientPrefs::SetConfigVarStr(ConfigVar::PendingPayTrade,
                                 kept.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void ManagerPayStore::ForgetKeptTrade() { ClientPrefs::Delete(ConfigVar::PendingPayTrade); }

} // namespace game
