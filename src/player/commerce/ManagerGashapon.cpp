/*
 * Keeps one shared list of gacha items in which design rows and the server's offers meet by id,
 * and derives the shop page, the prices and the unseen marks from it. Init makes bare items,
 * Reload fills them from the design table, and offers then change price and sale state in place,
 * so pointers handed out earlier stay current. A purchase runs as a coroutine that asks the
 * server, checks and shuffles the packs and hands them to the caller. Packs pushed by the server
 * wait in two queues until playback takes them.
 */
#include "player/commerce/ManagerGashapon.h"

#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "core/Random.h"
#include "design/GameData.h"
#include "design/GashaponDataPacket.h"
#include "design/PanelUiDefine.h"
#include "net/FlashAsyncRequest.h"
#include "net/NetManager.h"
#include "player/commerce/ManagerShop.h"
#include "player/platform/QXOrvoTunePlugin.h"
#include "player/social/ManagerActivity.h"
#include "player/social/SocialRequests.h"
#include "scenes/SceneServices.h"
#include "panels/MsgboxCase.h"

#include <algorithm>

namespace game {

namespace {

using Row = GashaponGameData;
using GashaPtr = ManagerGashapon::GashaPtr;

// The warning of a purchase refused while another request is pending, or
// left without a reply.
constexpr std::string_view NotBought = "購買尚未完成";
// The activity action that puts a gacha on sale.
constexpr std::int32_t THENTYPE_GASHA_SALE = 14;
// The request carries the id in 16 bits.
constexpr int MaxRequestId = 0xFFFF;

bool IsGold(std::int32_t type) { return type == 8 || type == 9; }
bool IsMoney(std::int32_t type) { return type == 7; }

bool IsNewOrSaleOff(const SingleGashaponInfo& item)
{
    return (item.nFlag & (Row::GASHAPON_FLAG_NEW | Row::GASHAPON_FLAG_SALEOFF)) != 0;
}

// Log text only: a pack with one item of type 3, id 12 and two of type 4, id 7 with 5 crafting
// reads "[3:12 x1, 4:7 x2 (+5 crafting)]".
std::string Describe(const ManagerGashapon::Packs& packs)
{
    std::string text;
    for (std::size_t p = 0; p < packs.size(); ++p) {
        text += p == 0 ? "[" : " [";
        for (std::size_t i = 0; i < packs[p].size(); ++i) {
            const GashaBuyData& item = packs[p][i];
            if (i != 0)
                text += ", ";
            text += std::to_string(item.nType) + ":" + std::to_string(item.nID) + " x" + std::to_string(item.nCount);
            if (item.RewardReCount != 0)
                text += " (+" + std::to_string(item.RewardReCount) + " crafting)";
        }
        text += "]";
    }
    return text;
}

// Every card of a draw is of a reward type the design data knows, at least
// one of it, with no negative crafting amount.
bool IsWholeDraw(const ManagerGashapon::Packs& packs)
{
    for (const ManagerGashapon::Pack& pack : packs)
        for (const GashaBuyData& item : pack)
            if (GameData::Instance().GetRewardTypeData(item.nType) == nullptr || item.nCount < 1 ||
                item.RewardReCount < 0)
                return false;
    return true;
}

// The bought gacha's name for the box that says it was bought.
std::string BoughtName(int id)
{
    const ManagerGashapon::GashaPtr item = ManagerGashapon::Instance().GetItem(id);
    return item ? item->szName : std::string();
}

} // namespace

void SingleGashaponInfoBase::Reload()
{
    const GashaponDataPacket* table = GashaponDataPacket::Instance();
    const Row* row = table ? table->GetData(nID) : nullptr;
    // An item known only from the server has no row and keeps the values it came with.
    if (row == nullptr)
        return;
    nGroup = row->Group;
    nSortID = row->SortId;
    nFlag = row->Flag;
    nIcon = row->Icon;
    szName = std::string(row->Name.view());
    szComment = std::string(row->Comment.view());
    szDescription = std::string(row->Description.view());
    nProductCount = row->Count;
    nShowID = row->ShowID;
    nDataPrice1 = row->Price1;
    nDataPrice2 = row->Price2;
    // A variant shows the design prices of the item it replaces: with ShowID 5 it takes row 5's
    // prices, and keeps its own if row 5 does not exist.
    if (row->ShowID >= 1) {
        if (const Row* shown = table->GetData(row->ShowID)) {
            nDataPrice1 = shown->Price1;
            nDataPrice2 = shown->Price2;
        }
    }
}

bool SingleGashaponInfoBase::bIsNewGash() const { return (nFlag & Row::GASHAPON_FLAG_NEW) != 0; }
bool SingleGashaponInfoBase::IsHotItem() const { return (nFlag & Row::GASHAPON_FLAG_HOT) != 0; }
bool SingleGashaponInfoBase::bIsSaleOffGash() const { return (nFlag & Row::GASHAPON_FLAG_SALEOFF) != 0; }
bool SingleGashaponInfoBase::IsTop() const { return (nFlag & Row::GASHAPON_FLAG_TOP) != 0; }
bool SingleGashaponInfoBase::IsActivityOpen() const { return (nFlag & Row::GASHAPON_FLAG_ACTIVITY) != 0; }
bool SingleGashaponInfoBase::bIsShowTextItem() const { return (nFlag & Row::GASHAPON_FLAG_SHOW_TEXT) != 0; }
bool SingleGashaponInfoBase::bIsNoSale() const { return (nFlag & Row::GASHAPON_FLAG_NO_SALE) != 0; }
// The flag is a negative one, so an item whose flags were never loaded counts as an item pack.
bool SingleGashaponInfoBase::IsItemPack() const { return (nFlag & Row::GASHAPON_FLAG_NO_ITEMPACK) == 0; }

// The first slot wins when both hold gold. With types 7 and 8 and prices 30 and 500, the gold
// price is 500 and the money price 30.
std::int32_t SingleGashaponInfo::nGoldPrice() const
{
    return IsGold(nPriceType1) ? nPrice1 : IsGold(nPriceType2) ? nPrice2 : -1;
}

std::int32_t SingleGashaponInfo::nMoneyPrice() const
{
    return IsMoney(nPriceType1) ? nPrice1 : IsMoney(nPriceType2) ? nPrice2 : -1;
}

// The currency types come from the server's offer and pick the slot; the design price of that same
// slot is returned. Before an offer arrives both types are 0 and the result is -1.
std::int32_t SingleGashaponInfo::nDataGoldPrice() const
{
    return IsGold(nPriceType1) ? nDataPrice1 : IsGold(nPriceType2) ? nDataPrice2 : -1;
}

std::int32_t SingleGashaponInfo::nDataMoneyPrice() const
{
    return IsMoney(nPriceType1) ? nDataPrice1 : IsMoney(nPriceType2) ? nDataPrice2 : -1;
}

std::string SingleGashaponInfo::szEndTimeTimeString() const
{
    if (!IsActivityOpen())
        return {};
    const ManagerActivity::ActivityPtr activity =
        ManagerActivity::Instance().GetActivityImpactID(THENTYPE_GASHA_SALE, nID);
    // An activity without an end time limits nothing, so it yields no text either.
    if (!activity || !activity->InActivityTime || activity->EndTime() <= 0)
        return {};
    return activity->EndTimeCost.GetTimeString(1);
}

ManagerGashapon& ManagerGashapon::Instance()
{
    static ManagerGashapon instance;
    return instance;
}

ManagerGashapon::ManagerGashapon()
{
    Init();
    InitNewGashsViewedList();
}

// Items get just their id here; names, flags and design prices stay at their defaults until
// Reload. Gaps in the id range are skipped. The list is rebuilt with new objects, so server offers
// held by the old ones are gone, and so are the packs waiting for playback.
void ManagerGashapon::Init()
{
    _itemList.clear();
    if (const GashaponDataPacket* table = GashaponDataPacket::Instance()) {
        for (int id = 1; id <= table->GetMaxID(); ++id) {
            if (table->GetData(id) == nullptr)
                continue;
            auto item = std::make_shared<SingleGashaponInfo>();
            item->nID = id;
            _itemList.push_back(item);
        }
    }
    _gashaWeaponList.clear();
    _gashaRuneList.clear();
}

void ManagerGashapon::Reload()
{
    // Made before the first design load, the list has no rows yet: rows the
    // table gained are added in id order, before the items of the server.
    if (const GashaponDataPacket* table = GashaponDataPacket::Instance()) {
        std::vector<GashaPtr> rows;
        for (int id = 1; id <= table->GetMaxID(); ++id) {
            if (table->GetData(id) == nullptr)
                continue;
            // An item already in the list is reused, so its offer survives the reload and pointers
            // held elsewhere still name the listed object.
            GashaPtr item = GetItem(id);
            if (!item) {
                item = std::make_shared<SingleGashaponInfo>();
                item->nID = id;
            }
            rows.push_back(item);
        }
        // Whatever has no row follows in its old order: a list of 3 and 900 with table rows 1, 3
        // and 5 becomes 1, 3, 5, 900.
        for (const GashaPtr& item : _itemList)
            if (std::find(rows.begin(), rows.end(), item) == rows.end())
                rows.push_back(item);
        _itemList = std::move(rows);
    }
    for (const GashaPtr& item : _itemList)
        item->Reload();
}

void ManagerGashapon::AddItem(const SingleGashaponInfo& info)
{
    // A known item takes over just the offer fields. Its design fields must stay, because the
    // caller fills in nothing but the id and the offer, and copying the whole record would blank
    // the name, flags and sort key.
    if (GashaPtr item = GetItem(info.nID)) {
        item->bIsOpen = info.bIsOpen;
        item->nProductCount = info.nProductCount;
        item->nPriceType1 = info.nPriceType1;
        item->nPrice1 = info.nPrice1;
        item->nPriceType2 = info.nPriceType2;
        item->nPrice2 = info.nPrice2;
        return;
    }
    auto item = std::make_shared<SingleGashaponInfo>(info);
    item->Reload();
    _itemList.push_back(item);
}

// The item stays in the list, so a later offer for the same id can open it again. An unknown id is
// ignored.
void ManagerGashapon::DelItem(int itemID)
{
    if (GashaPtr item = GetItem(itemID)) {
        item->Reload();
        // A withdrawn gacha is no longer on sale.
        item->bIsOpen = false;
    }
}

GashaPtr ManagerGashapon::GetItem(int nID) const
{
    for (const GashaPtr& item : _itemList)
        if (item->nID == nID)
            return item;
    return nullptr;
}

// Items 1 (sort key 10) and 2 (sort key 20) are open, and so is 50 (sort key 5, nShowID 2). Item
// 50 takes the place of 2 and sorts by its own key, giving 50, 1. If item 1 carries the top flag
// the result is 1, 50.
std::vector<GashaPtr> ManagerGashapon::GetListByGroup(int) const
{
    std::vector<GashaPtr> plain;
    std::vector<GashaPtr> variants;
    for (const GashaPtr& item : _itemList) {
        if (!item->bIsOpen)
            continue;
        if (item->nShowID < 1) {
            plain.push_back(item);
            continue;
        }
        // Of several open variants for the same item, the one latest in the list is kept.
        const auto same = std::find_if(variants.begin(), variants.end(),
                                       [&](const GashaPtr& v) { return v->nShowID == item->nShowID; });
        if (same != variants.end())
            *same = item;
        else
            variants.push_back(item);
    }
    for (const GashaPtr& variant : variants) {
        const auto shown = std::find_if(plain.begin(), plain.end(),
                                        [&](const GashaPtr& p) { return p->nID == variant->nShowID; });
        // When the item it stands for is not open, the variant is listed on its own.
        if (shown != plain.end())
            *shown = variant;
        else
            plain.push_back(variant);
    }
    // The sort must be stable so that items with equal keys keep their list order from call to
    // call.
    std::stable_sort(plain.begin(), plain.end(),
                     [](const GashaPtr& a, const GashaPtr& b) { return a->nSortID < b->nSortID; });
    std::vector<GashaPtr> result;
    std::size_t tops = 0;
    for (const GashaPtr& item : plain) {
        // `tops` counts the top items placed so far, so each goes behind the earlier ones and they
        // keep their sorted order among themselves.
        if (item->IsTop())
            result.insert(result.begin() + static_cast<std::ptrdiff_t>(tops++), item);
        else
            result.push_back(item);
    }
    return result;
}

void ManagerGashapon::InitNewGashsViewedList()
{
    _newGashsViewedList.clear();
    // Nothing stored is the normal first run and passes silently; stored bytes that cannot be
    // decoded are worth a warning.
    const auto stored = GetGashaViewedInfo(ShopPage);
    if (!stored)
        return;
    if (auto ids = ManagerShop::DeserializeViewed(*stored))
        _newGashsViewedList = std::move(*ids);
    else
        Log::Warn("the viewed gacha items do not read back: the list starts empty");
}

// Counts what the page would list now, so closed items and those replaced by a variant do not add
// to the number.
int ManagerGashapon::GetNewGashsCount() const
{
    int count = 0;
    for (const GashaPtr& item : GetListByGroup(0))
        if (IsNewOrSaleOff(*item) &&
            std::find(_newGashsViewedList.begin(), _newGashsViewedList.end(), item->nID) == _newGashsViewedList.end())
            ++count;
    return count;
}

// Changes the list in memory; SaveGashaViewedInfo has to follow for the marks to outlast the
// session. The search before adding keeps ids from appearing twice.
void ManagerGashapon::SetGashaViewedInfo(int group)
{
    for (const GashaPtr& item : GetListByGroup(group))
        if (IsNewOrSaleOff(*item) &&
            std::find(_newGashsViewedList.begin(), _newGashsViewedList.end(), item->nID) == _newGashsViewedList.end())
            _newGashsViewedList.push_back(item->nID);
}

void ManagerGashapon::SaveGashaViewedInfo(int shopmode)
{
    const std::vector<std::uint8_t> bytes = ManagerShop::SerializeViewed(_newGashsViewedList);
    ClientPrefs::SetNewProductsViewedInfo(shopmode, bytes, static_cast<int>(bytes.size()));
}

std::optional<std::vector<std::uint8_t>> ManagerGashapon::GetGashaViewedInfo(int ShopIndex)
{
    return ClientPrefs::GetNewProductsViewedInfo(ShopIndex);
}

// Forgets that discounted items were seen, so they count as unseen again, and stores the result at
// once. Marks of items that are merely new are kept, as are those of items not listed at the
// moment.
void ManagerGashapon::ResetGashaViewedInfo()
{
    for (const GashaPtr& item : GetListByGroup(0))
        if (item->bIsSaleOffGash())
            std::erase(_newGashsViewedList, item->nID);
    SaveGashaViewedInfo(ShopPage);
}

ManagerGashapon::Packs ManagerGashapon::ReadPacks(FlashAsyncResponse& reply)
{
    Packs packs;
    const int packCount = reply.ReadUInt8();
    for (int p = 0; p < packCount; ++p) {
        Pack pack;
        const int itemCount = reply.ReadUInt8();
        for (int i = 0; i < itemCount; ++i) {
            GashaBuyData item;
            item.nType = reply.ReadUInt8();
            item.nID = reply.ReadInt32();
            item.nCount = reply.ReadInt32();
            item.RewardReCount = reply.ReadInt32();
            // Tested before the item is added, so values read past the end never get into a pack.
            // A reply that announces three packs and ends inside the second returns one.
            if (reply.IsShort()) return packs;
            pack.push_back(item);
        }
        if (reply.IsShort()) return packs;
        packs.push_back(std::move(pack));
    }
    return packs;
}

std::optional<ManagerGashapon::Packs> ManagerGashapon::ReadDraw(FlashAsyncResponse& reply)
{
    Packs packs = ReadPacks(reply);
    if (reply.IsShort() || !IsWholeDraw(packs)) return std::nullopt;
    return packs;
}

// Changes the order of the packs, not of the items within one. Both picks may hit the same pack,
// which leaves the order as it is. With no packs the loop does not run and no random number is
// drawn.
void ManagerGashapon::Shuffle(Packs& packs)
{
    const auto count = static_cast<std::int32_t>(packs.size());
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t a = QxRandom::Random::Randint(count);
        const std::int32_t b = QxRandom::Random::Randint(count);
        std::swap(packs[static_cast<std::size_t>(a)], packs[static_cast<std::size_t>(b)]);
    }
}

Task ManagerGashapon::coBuyItem(int id, int priceType, cbGashaEvent cbEvent)
{
    // Without this check the cast below would wrap: 65536 would be sent as 0 and ask for a
    // different gacha.
    if (id < 0 || id > MaxRequestId) {
        Log::Error("gacha {0} cannot be bought: the purchase request carries 16-bit ids", id);
        co_return;
    }
    if (NetManager::Instance().IsBlocking()) {
        Log::Warn("{0}", NotBought);
        co_return;
    }
    SceneServices::Global().SetMissionNoteLock(true, eMissionNoteLock::REWARD);
    // Set before the request goes out, so it names the last purchase attempted, even one that is
    // refused later.
    lastBuyGashaID = id;
    auto request = std::make_shared<FlashAsyncRequest>(BuyRequest);
    request->WriteUInt16(static_cast<std::uint16_t>(id));
    request->WriteUInt16(1);
    request->WriteUInt8(priceType);
    const RoutinePtr ask = SocialRequests::coAsk(request, false, std::string(NotBought));
    co_yield ask;
    // Released directly after the wait and before the answer is examined, so that none of the
    // exits below can leave the mission notes locked.
    SceneServices::Global().SetMissionNoteLock(false, eMissionNoteLock::REWARD);
    const SocialRequests::Answer answer = SocialRequests::AnswerOf(ask);
    if (!answer.replied)
        co_return;
    // A nonzero code is a refusal by the server; its box is shown and the packs are not read.
    if (answer.ack != 0) {
        co_yield MsgboxCase::Instance().coShowMsgBoxAck(answer.ack);
        co_return;
    }
    std::optional<Packs> draw = ReadDraw(*answer.reply);
    if (!draw) {
        // Not a draw the reply can stand for: nothing is shown as bought.
        co_yield SocialRequests::coUnreadableReply("the purchase of gacha " + std::to_string(id));
        co_return;
    }
    Packs packs = std::move(*draw);
    // Shuffled before logging and before the callback, so the log shows the order the caller
    // receives.
    Shuffle(packs);
    Log::Info("gacha {0} bought: {1}", id, Describe(packs));
    if (cbEvent)
        cbEvent(packs);
    else
        SceneServices::Global().RequestMsgbox_Confirm(
            GameData::GetUIString(PanelUiDefine::PANEL_SHOP, BoughtString, "[FF0000]" + BoughtName(id) + "[-]"), {});
    // Looked up after the waits, since the list may have changed meanwhile; if the id is gone,
    // nothing is reported.
    if (const GashaPtr item = GetItem(id)) {
        // Finds the price of the currency paid with: for priceType 8 and slots 7 at 30 and 8 at
        // 500, the first slot does not match and 500 is reported.
        const std::int32_t price = item->nPriceType1 == priceType ? item->nPrice1 : item->nPrice2;
        QXOrvoTunePlugin::OnPlayerBuyGacha(id, price, priceType);
    }
}

void ManagerGashapon::AddWaitPlayGashaList(const Packs& myList)
{
    // The type is read from the first item of the first pack, so both must exist.
    if (myList.empty() || myList.front().empty())
        return;
    // This one item decides for the whole push: a push that starts with type 3 joins the weapon
    // queue even if runes follow. A type other than these two is dropped. Pushes of the same kind
    // add up in arrival order.
    const std::int32_t type = myList.front().front().nType;
    Packs* queue = type == RewardTypeWeapon ? &_gashaWeaponList : type == RewardTypeRune ? &_gashaRuneList : nullptr;
    if (queue)
        queue->insert(queue->end(), myList.begin(), myList.end());
}

// Hands over everything in one queue, not a single pack. With two weapon packs and one rune pack
// waiting, the first call returns both weapon packs, the second the rune pack, the third nothing.
ManagerGashapon::Packs ManagerGashapon::NextPlayPack()
{
    for (Packs* queue : {&_gashaWeaponList, &_gashaRuneList}) {
        if (!queue->empty() && !queue->front().empty()) {
            Packs next = std::move(*queue);
            // A moved-from vector has no guaranteed content; clearing it makes the queue truly
            // empty, which GashaWaitPlay depends on.
            queue->clear();
            return next;
        }
    }
    return {};
}

} // namespace game
