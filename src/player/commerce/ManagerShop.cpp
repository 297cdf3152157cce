/*
 * Keeps the shop catalogue as one vector of items sorted by id. Design rows fill in names, flags,
 * groups and table prices, and the server's offer fills in current prices, products and the open
 * flag. Groups store ids rather than pointers, and Reload has to build them before a group can
 * list anything. Page lists, new-item counts and reward lookups share one filtered view,
 * GetLatestItemListByGroup. Viewed products are held per page in memory and reach the preferences
 * only when saved. A purchase runs as a coroutine that can end by sending the player back to the
 * shop through an installed opener.
 */
#include "player/commerce/ManagerShop.h"

#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "design/GameData.h"
#include "design/GameDef.h"
#include "design/PanelUiDefine.h"
#include "design/ShopDataPacket.h"
#include "net/FlashAsyncRequest.h"
#include "net/FlashAsyncResponse.h"
#include "net/NetManager.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerSkill.h"
#include "player/profile/MatchScenes.h"
#include "player/social/ManagerActivity.h"
#include "player/social/SingleActivity.h"
#include "player/social/SocialRequests.h"
#include "scenes/SceneServices.h"
#include "scenes/ShopScreenStatics.h"
#include "panels/MsgboxCase.h"

#include <algorithm>

namespace game {

namespace {

// Two reward types count as gold, so the gold getters below accept a price slot of either one.
bool IsGold(std::int32_t type) { return type == GameDef::REWARD_TYPE_GOLD || type == GameDef::REWARD_TYPE_STORE_GOLD; }
bool IsMoney(std::int32_t type) { return type == GameDef::REWARD_TYPE_MONEY; }

bool IsNewOrSaleOff(const SingleShopItemInfo& item) { return item.bIsNewItem() || item.bIsSaleOffItem(); }

// The shop pages that keep a viewed list here: every page but the gacha's.
constexpr std::int32_t ViewedPages[] = {ManagerShop::Skill, ManagerShop::Hero, ManagerShop::Skin, ManagerShop::Popular,
                                        ManagerShop::Cash};

constexpr std::int32_t MaxRequestId = 0xFFFF;

} // namespace

void SingleShopItemBase::Reload()
{
    const GameData& data = GameData::Instance();
    const ShopGameData* row = data.GetShopData(nID);
    if (!row)
        return;
    nGroup = row->Group;
    nSortID = row->SortId;
    nFlag = static_cast<std::uint32_t>(row->Flag);
    nIcon = row->Icon;
    szName = std::string(row->Name);
    szComment = std::string(row->Comment);
    szDescription = std::string(row->Description);
    nProductCount = row->ProductCount;
    nShowID = row->ShowID;
    nDataPrice1 = row->Price1;
    nDataPrice2 = row->Price2;
    // A variant keeps its own name, icon and sort key but takes its table prices from the row it
    // stands for: with ShowID 10, both prices come from row 10. If row 10 is absent, the variant's
    // own prices set above remain. Only one step is followed; a ShowID on row 10 itself is not
    // looked at.
    if (row->ShowID >= 1)
        if (const ShopGameData* shown = data.GetShopData(row->ShowID)) {
            nDataPrice1 = shown->Price1;
            nDataPrice2 = shown->Price2;
        }
}

// The first slot wins when both match. With slot 1 in money at 60 and slot 2 in gold at 500, this
// skips slot 1 and returns 500, while nMoneyPrice returns 60. Callers must test for -1, since 0 is
// a price like any other.
std::int32_t SingleShopItemInfo::nGoldPrice() const
{
    return IsGold(nPriceType1) ? nPrice1 : IsGold(nPriceType2) ? nPrice2 : -1;
}

std::int32_t SingleShopItemInfo::nMoneyPrice() const
{
    return IsMoney(nPriceType1) ? nPrice1 : IsMoney(nPriceType2) ? nPrice2 : -1;
}

// The slot is picked by the server's price types, but the value comes from the design table, so it
// pairs with nGoldPrice slot for slot.
std::int32_t SingleShopItemInfo::nDataGoldPrice() const
{
    return IsGold(nPriceType1) ? nDataPrice1 : IsGold(nPriceType2) ? nDataPrice2 : -1;
}

std::int32_t SingleShopItemInfo::nDataMoneyPrice() const
{
    return IsMoney(nPriceType1) ? nDataPrice1 : IsMoney(nPriceType2) ? nDataPrice2 : -1;
}

std::int32_t SingleShopItemInfo::FindProductID() const
{
    if (nPriceType1 >= 1 && nProductID1 > 0)
        return nProductID1;
    // Also reached when slot 1 has a price type but no positive product id: types 7 and 8 with
    // products 0 and 42 give 42.
    if (nPriceType2 >= 1)
        return nProductID2 > 0 ? nProductID2 : 0;
    return 0;
}

std::string SingleShopItemInfo::szProductName() const
{
    if (!szName.empty())
        return szName;
    if (nPriceType1 > 0)
        return GameData::GetRewardName(nProductType, nProductID1);
    if (nPriceType2 > 0)
        return GameData::GetRewardName(nProductType, nProductID2);
    return szName;
}

std::string SingleShopItemInfo::szEndTimeTimeString() const
{
    // Only items flagged for an activity are looked up, by their own shop id. An activity that is
    // absent, outside its time or without a positive end time gives an empty string too.
    if (!IsActivityOpen())
        return {};
    const auto activity = ManagerActivity::Instance().GetActivityImpactID(SingleActivity::THENTYPE_STORE_SALE, nID);
    if (!activity || !activity->InActivityTime || activity->EndTime() <= 0)
        return {};
    return activity->EndTimeCost.GetTimeString(1);
}

ManagerShop& ManagerShop::Instance()
{
    static ManagerShop instance;
    return instance;
}

ManagerShop::ManagerShop()
{
    Init();
    InitNewItemsViewedList();
}

// Walks ids upward from 1 and skips gaps in the table, which leaves the vector sorted by id.
// GetItem and AddItem search it by halves and depend on that order. Items hold nothing but their
// id at this point, and the group index is empty until Reload runs. Pointers handed out earlier no
// longer hold.
void ManagerShop::Init()
{
    _itemList.clear();
    _groupList.clear();
    const ShopDataPacket* table = ShopDataPacket::Instance();
    if (!table)
        return;
    const GameData& data = GameData::Instance();
    for (std::int32_t id = 1; id <= table->GetMaxID(); ++id)
        if (data.GetShopData(id)) {
            SingleShopItemInfo item;
            item.nID = id;
            _itemList.push_back(std::move(item));
        }
}

void ManagerShop::Reload()
{
    // A catalogue made before the first design load starts from the table now loaded.
    if (_itemList.empty())
        Init();
    // Rebuilt from scratch because a row's group may have changed; appending to the old lists
    // would also enter each id twice.
    _groupList.clear();
    for (SingleShopItemInfo& item : _itemList) {
        // The base class call refreshes the design fields alone, so prices, product ids and the
        // open flag from the server's offer survive.
        item.SingleShopItemBase::Reload();
        if (item.nGroup > 0)
            _groupList[item.nGroup].push_back(item.nID);
    }
}

// An item already in the catalogue is updated in place and keeps its design fields and its group
// entry. A new one is completed from its row, then inserted. Insertion can move the vector's
// elements, so SingleShopItemInfo pointers obtained before this call must not be used after it.
void ManagerShop::AddItem(SingleShopItemInfo info)
{
    if (SingleShopItemInfo* known = GetItem(info.nID)) {
        known->bIsOpen = info.bIsOpen;
        known->nProductType = info.nProductType;
        known->nProductCount = info.nProductCount;
        known->nPriceType1 = info.nPriceType1;
        known->nPrice1 = info.nPrice1;
        known->nProductID1 = info.nProductID1;
        known->nPriceType2 = info.nPriceType2;
        known->nPrice2 = info.nPrice2;
        known->nProductID2 = info.nProductID2;
        return;
    }
    info.SingleShopItemBase::Reload();
    const std::int32_t id = info.nID;
    const std::int32_t group = info.nGroup;
    // Finds the first item whose id is not below the new one, so inserting there keeps the order
    // GetItem needs: 7 put into 3, 5, 9 lands before 9.
    auto at = std::lower_bound(_itemList.begin(), _itemList.end(), id,
                               [](const SingleShopItemInfo& item, std::int32_t key) { return item.nID < key; });
    _itemList.insert(at, std::move(info));
    if (group >= 1)
        _groupList[group].push_back(id);
}

// The item stays in the catalogue and in its group, so a later AddItem with the same id finds it
// and can open it again.
void ManagerShop::delItem(std::int32_t itemID)
{
    SingleShopItemInfo* item = GetItem(itemID);
    if (!item)
        return;
    item->SingleShopItemBase::Reload();
    // A deleted item is no longer on offer: left open, the shop would still
    // list it and a buy would only meet the server's refusal.
    item->bIsOpen = false;
}

// Binary search; null for an unknown id. The pointer leads into the vector itself and lasts until
// an item is inserted or Init runs.
SingleShopItemInfo* ManagerShop::GetItem(std::int32_t id)
{
    auto it = std::lower_bound(_itemList.begin(), _itemList.end(), id,
                               [](const SingleShopItemInfo& item, std::int32_t key) { return item.nID < key; });
    return it != _itemList.end() && it->nID == id ? &*it : nullptr;
}

// Turns the stored ids into current pointers on each call, so the index stays valid when the
// vector moves its items. An unknown group gives an empty list.
std::vector<SingleShopItemInfo*> ManagerShop::GetListByGroup(std::int32_t group)
{
    std::vector<SingleShopItemInfo*> items;
    auto it = _groupList.find(group);
    if (it == _groupList.end())
        return items;
    for (std::int32_t id : it->second)
        if (SingleShopItemInfo* item = GetItem(id))
            items.push_back(item);
    return items;
}

// Works in steps: drop what is closed, owned or filtered out, put variants in place of the items
// they stand for, sort, then bring top items forward. The hero filters apply to heroes and,
// through their hero, to skins; skills are checked for ownership only, and other groups just for
// being open. A null matchStar and a zero heroMask switch their filters off.
std::vector<SingleShopItemInfo*> ManagerShop::GetLatestItemListByGroup(std::int32_t group,
                                                                       const std::vector<std::string>* matchStar,
                                                                       std::uint32_t heroMask)
{
    ManagerHero& heroes = ManagerHero::Instance();
    auto heroPasses = [&](const SingleHero* hero) {
        if (!hero)
            return false;
        // Every bit of the mask is required: mask 3 rejects a hero with flags 1 and accepts one
        // with flags 7.
        if (heroMask != 0 && (hero->TypeFlag & heroMask) != heroMask)
            return false;
        return !matchStar || hero->IsMatch(*matchStar);
    };
    std::vector<SingleShopItemInfo*> plain;
    std::vector<SingleShopItemInfo*> variants;
    for (SingleShopItemInfo* item : GetListByGroup(group)) {
        if (!item->bIsOpen)
            continue;
        const std::int32_t product = item->FindProductID();
        if (group == SingleShopItemInfo::SHOP_TYPE_HERO) {
            const SingleHero* hero = heroes.GetItem(product);
            if (!hero || hero->isBought || !heroPasses(hero))
                continue;
        } else if (group == SingleShopItemInfo::SHOP_TYPE_SKIN) {
            const SingleSkin* skin = heroes.GetSkin(product);
            if (!skin || skin->isBought() || !heroPasses(skin->Hero()))
                continue;
        } else if (group == SingleShopItemInfo::SHOP_TYPE_SKILL) {
            const SingleSkill* skill = ManagerSkill::Instance().GetItem(product);
            if (!skill || skill->State)
                continue;
        }
        if (item->nShowID < 1) {
            plain.push_back(item);
            continue;
        }
        // One variant is kept for each shown item, and the later one in group order replaces the
        // earlier.
        auto same = std::find_if(variants.begin(), variants.end(),
                                 [&](const SingleShopItemInfo* v) { return v->nShowID == item->nShowID; });
        if (same != variants.end())
            *same = item;
        else
            variants.push_back(item);
    }
    // If item 25 has nShowID 10, it takes the position of item 10. When item 10 was filtered out
    // above, 25 is listed on its own. Sorting comes afterwards because the variant brings its own
    // sort key.
    for (SingleShopItemInfo* variant : variants) {
        auto shown = std::find_if(plain.begin(), plain.end(), [&](const SingleShopItemInfo* p) { return p->nID == variant->nShowID; });
        if (shown != plain.end())
            *shown = variant;
        else
            plain.push_back(variant);
    }
    // Stable, so that equal sort keys keep the group's order.
    std::stable_sort(plain.begin(), plain.end(),
                     [](const SingleShopItemInfo* a, const SingleShopItemInfo* b) { return a->nSortID < b->nSortID; });
    // Top items are inserted behind the top items already placed, so both parts keep their sorted
    // order: A, B(top), C, D(top) becomes B, D, A, C.
    std::vector<SingleShopItemInfo*> result;
    std::size_t tops = 0;
    for (SingleShopItemInfo* item : plain) {
        if (item->IsTop())
            result.insert(result.begin() + static_cast<std::ptrdiff_t>(tops++), item);
        else
            result.push_back(item);
    }
    return result;
}

// Searches the filtered page list, not the whole catalogue. Closed or owned products therefore
// give null, as does an item whose place a variant has taken, unless the variant sells the same
// product. Either price slot may hold the reward id.
SingleShopItemInfo* ManagerShop::GetItemByRewardType(std::int32_t rewardType, std::int32_t rewardID, std::int32_t itemGroup)
{
    for (SingleShopItemInfo* item : GetLatestItemListByGroup(itemGroup, nullptr, 0))
        if (item->nProductType == rewardType && (item->nProductID1 == rewardID || item->nProductID2 == rewardID))
            return item;
    return nullptr;
}

SingleShopItemInfo* ManagerShop::GetItemByHero(std::int32_t heroId)
{
    return GetItemByRewardType(GameDef::REWARD_TYPE_HERO, heroId, SingleShopItemInfo::SHOP_TYPE_HERO);
}

SingleShopItemInfo* ManagerShop::GetItemBySkill(std::int32_t skillId)
{
    return GetItemByRewardType(GameDef::REWARD_TYPE_SKILL, skillId, SingleShopItemInfo::SHOP_TYPE_SKILL);
}

SingleShopItemInfo* ManagerShop::GetItemByStageID(std::int32_t stageID)
{
    return GetItemByRewardType(GameDef::REWARD_TYPE_STAGE, stageID, SingleShopItemInfo::SHOP_TYPE_STAGE);
}

// The array is indexed by group, with index 0 as filler. Group 1 gives page Hero and group 6, the
// stages, gives Cash; groups outside 1 to 6 give 0, which is no page.
std::int32_t ManagerShop::GetShopModeByGroup(std::int32_t group)
{
    constexpr std::int32_t pages[] = {0, Hero, Skin, Cardpack, Popular, Skill, Cash};
    return group >= 1 && group <= 6 ? pages[group] : 0;
}

// Reverses the table above for pages 1 to 5. Cash gives 0, so going from the stage group to its
// page and back does not return the group. Both arrays must change together.
std::int32_t ManagerShop::GetGroupByShopMode(std::int32_t shopmode)
{
    constexpr std::int32_t groups[] = {0, 3, 5, 1, 2, 4};
    return shopmode >= 1 && shopmode <= 5 ? groups[shopmode] : 0;
}

// Viewed marks are kept by product id, not item id, so viewing one item clears the mark of another
// that sells the same product. A group whose page has no viewed list, such as card packs, has all
// its listed new and sale items counted.
std::int32_t ManagerShop::GetNewItemsCountByGroup(std::int32_t itemGroup)
{
    const auto list = _newItemsViewedList.find(GetShopModeByGroup(itemGroup));
    std::int32_t count = 0;
    for (const SingleShopItemInfo* item : GetLatestItemListByGroup(itemGroup, nullptr, 0)) {
        if (!IsNewOrSaleOff(*item))
            continue;
        const std::int32_t product = item->FindProductID();
        if (list == _newItemsViewedList.end() || std::find(list->second.begin(), list->second.end(), product) == list->second.end())
            ++count;
    }
    return count;
}

// Sums over the groups in the index, so the count is 0 until Reload or AddItem has filled it.
// Stage items are left out.
std::int32_t ManagerShop::GetAllLatestNewItemsCount()
{
    std::vector<std::int32_t> groups;
    for (const auto& [group, ids] : _groupList)
        if (group != SingleShopItemInfo::SHOP_TYPE_STAGE)
            groups.push_back(group);
    std::int32_t count = 0;
    for (std::int32_t group : groups)
        count += GetNewItemsCountByGroup(group);
    return count;
}

// Takes a group, whereas SaveItemsViewedInfo takes a page number. The marks change in memory only
// and are lost at exit unless that page is saved afterwards.
void ManagerShop::SetItemsViewedInfo(std::int32_t group)
{
    auto list = _newItemsViewedList.find(GetShopModeByGroup(group));
    if (list == _newItemsViewedList.end())
        return;
    for (const SingleShopItemInfo* item : GetLatestItemListByGroup(group, nullptr, 0)) {
        if (!IsNewOrSaleOff(*item))
            continue;
        const std::int32_t product = item->FindProductID();
        if (std::find(list->second.begin(), list->second.end(), product) == list->second.end())
            list->second.push_back(product);
    }
}

void ManagerShop::SaveItemsViewedInfo(std::int32_t shopmode)
{
    auto list = _newItemsViewedList.find(shopmode);
    if (list == _newItemsViewedList.end())
        return;
    const std::vector<std::uint8_t> bytes = SerializeViewed(list->second);
    ClientPrefs::SetNewProductsViewedInfo(shopmode, bytes, static_cast<int>(bytes.size()));
}

std::optional<std::vector<std::uint8_t>> ManagerShop::GetItemsViewedInfo(std::int32_t ShopIndex) const
{
    return ClientPrefs::GetNewProductsViewedInfo(ShopIndex);
}

// Makes sale items count as unseen again, while products that are merely new stay viewed. Only
// items now on the page are considered, so a closed or owned sale item keeps its mark. Each page
// is written back at once.
void ManagerShop::ResetItemsViewedInfo()
{
    for (std::int32_t page : {Skill, Hero, Skin, Popular}) {
        auto list = _newItemsViewedList.find(page);
        if (list == _newItemsViewedList.end())
            continue;
        for (const SingleShopItemInfo* item : GetLatestItemListByGroup(GetGroupByShopMode(page), nullptr, 0)) {
            if (!item->bIsSaleOffItem())
                continue;
            const std::int32_t product = item->FindProductID();
            std::erase(list->second, product);
        }
        SaveItemsViewedInfo(page);
    }
}

void ManagerShop::InitNewItemsViewedList()
{
    _newItemsViewedList.clear();
    for (std::int32_t page : ViewedPages) {
        // Indexing creates the entry even when nothing is stored. The other viewed-list methods
        // use find and do nothing for a page without an entry, so this step is what makes a page
        // trackable.
        std::vector<std::int32_t>& list = _newItemsViewedList[page];
        const auto bytes = GetItemsViewedInfo(page);
        if (!bytes)
            continue;
        if (auto ids = DeserializeViewed(*bytes))
            list = std::move(*ids);
        else
            Log::Warn("the viewed products of shop page {0} do not read back: the page starts with none", page);
    }
}

// Writes a 32-bit count and then each id, lowest byte first whatever the machine's byte order. The
// list {258} becomes 1 0 0 0 2 1 0 0.
std::vector<std::uint8_t> ManagerShop::SerializeViewed(const std::vector<std::int32_t>& ids)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(4 + 4 * ids.size());
    auto put = [&](std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    };
    put(static_cast<std::uint32_t>(ids.size()));
    for (std::int32_t id : ids)
        put(static_cast<std::uint32_t>(id));
    return bytes;
}

std::optional<std::vector<std::int32_t>> ManagerShop::DeserializeViewed(std::span<const std::uint8_t> bytes)
{
    NetByteReader reader(bytes.data(), 0, static_cast<int>(bytes.size()));
    std::uint32_t count = 0;
    // The division bounds the count before it is multiplied, so a huge count can neither overflow
    // nor cause a large allocation. The length must then match exactly: a count of 2 needs 8
    // bytes, and 7 or 9 are refused. After this the reads below have enough bytes.
    if (!reader.Read(count) || count > static_cast<std::uint32_t>(reader.Left()) / 4 ||
        static_cast<int>(count) * 4 != reader.Left())
        return std::nullopt;
    std::vector<std::int32_t> ids(count);
    for (std::int32_t& id : ids)
        reader.Read(id);
    return ids;
}

// Reads a one-byte pack count, then for each pack a one-byte item count and 8 bytes per item. A
// pack count of 0 is a whole reply with no packs; a missing count byte leaves `whole` false.
std::vector<std::vector<ShopBuyData>> ManagerShop::ReadBuyPacks(NetByteReader& reader, bool* whole)
{
    std::vector<std::vector<ShopBuyData>> packs;
    if (whole != nullptr) *whole = false;
    std::uint8_t packCount = 0;
    if (!reader.Read(packCount))
        return packs;
    for (int p = 0; p < packCount; ++p) {
        std::uint8_t itemCount = 0;
        // This local flag hides the pointer parameter of the same name inside the loop; the
        // caller's value is written only before and after it.
        bool whole = reader.Read(itemCount);
        std::vector<ShopBuyData> pack;
        for (int i = 0; whole && i < itemCount; ++i) {
            std::uint8_t type = 0;
            std::uint16_t id = 0;
            std::uint16_t count = 0;
            std::uint8_t backType = 0;
            std::uint16_t backNum = 0;
            whole = reader.Read(type) && reader.Read(id) && reader.Read(count) && reader.Read(backType) && reader.Read(backNum);
            // The reply sends the type before the id, but ShopBuyData holds the id first, so the
            // order here differs from the reads.
            if (whole)
                pack.push_back({id, type, count, backType, backNum});
        }
        if (!whole) {
            Log::Warn("shop buy reply ends inside pack {0} of its {1}: the packs before it are kept", p + 1, packCount);
            break;
        }
        packs.push_back(std::move(pack));
    }
    if (whole != nullptr) *whole = packs.size() == packCount;
    return packs;
}

namespace {

// Parameters are taken by value because the coroutine outlives the call that made it; a reference
// could dangle after the first yield.
Task coBuyItemTask(std::int32_t id, std::int32_t priceType, ManagerShop::cbShoppingEvent cbEvent, bool isSkinCheck)
{
    NetManager& net = NetManager::Instance();
    if (net.IsBlocking()) {
        Log::Warn("購買尚未完成");
        co_return;
    }
    if (id < 0 || id > MaxRequestId) {
        // The request carries the id in 16 bits: a larger one would buy another item.
        Log::Error("shop item {0} cannot be bought: the buy request carries 16-bit ids", id);
        co_return;
    }
    ISceneGlobal& global = SceneServices::Global();
    global.SetMissionNoteLock(true, eMissionNoteLock::REWARD);
    auto request = std::make_shared<FlashAsyncRequest>(ManagerShop::BUY_REQUEST);
    request->WriteUInt16(static_cast<std::uint16_t>(id));
    request->WriteUInt16(1);
    request->WriteUInt8(static_cast<std::uint8_t>(priceType));
    // The request's deadline, and a reply without its code, are the shared
    // request steps'.
    const RoutinePtr ask = SocialRequests::coAsk(request, false, "購買尚未完成");
    co_yield ask;
    // Released straight after the wait and ahead of the checks below, so their early returns
    // cannot leave the note lock held.
    global.SetMissionNoteLock(false, eMissionNoteLock::REWARD);
    const SocialRequests::Answer answer = SocialRequests::AnswerOf(ask);
    if (!answer.replied) co_return;
    if (answer.ack != 0) {
        co_yield MsgboxCase::Instance().coShowMsgBoxAck(answer.ack);
        co_return;
    }
    // Dereferenced only after the checks for a missing reply and a refusal code. If the remaining
    // bytes cannot be read, the empty vector makes ReadBuyPacks report an incomplete reply, which
    // ends in the branch for unreadable ones.
    FlashAsyncResponse& reply = *answer.reply;
    const std::vector<std::uint8_t> rest = reply.ReadBytes(reply.BytesLeft()).value_or(std::vector<std::uint8_t>{});
    NetByteReader reader(rest.data(), 0, static_cast<int>(rest.size()));
    bool whole = false;
    const auto packs = ManagerShop::ReadBuyPacks(reader, &whole);
    if (!whole) {
        // A purchase the reply does not carry whole is not shown as made.
        co_yield SocialRequests::coUnreadableReply("the purchase of shop item " + std::to_string(id));
        co_return;
    }
    if (cbEvent) {
        cbEvent(packs);
    } else {
        // Looked up after the wait, since the catalogue may have changed meanwhile. An item that
        // is gone leaves the name empty.
        const SingleShopItemInfo* item = ManagerShop::Instance().GetItem(id);
        const std::string name = "[FF0000]" + (item ? item->szName : std::string()) + "[-]";
        co_yield global.RequestMsgbox_Confirm(GameData::GetUIString(PanelUiDefine::PANEL_SHOP, 3, name), "");
    }
    MatchScenes& scenes = MatchScenes::Current();
    for (std::string_view panel : {std::string_view("Panel_shop"), std::string_view("Panel_hero_equip")})
        if (scenes.PanelIsActive(panel))
            scenes.MarkPanelDirty(panel);
    // Bought in the hero view that the shop opened: back to the shop's page
    // of the item's kind.
    if (PanelShopStatics::isFromPanelShop) {
        // The flags are updated before the page opens, so the opener runs with the new values.
        // Clearing this one keeps a later purchase from jumping to the shop again.
        PanelShopStatics::isFromPanelShop = false;
        PanelHeroStatusStatics::isFromHeroStatus = true;
        PanelShopStatics::selectItemID = -1;
        ManagerShop::OpenShopPage(isSkinCheck ? ManagerShop::Skin : ManagerShop::Hero);
    }
}

// The owner is a mark to compare with and is never dereferenced here.
struct InstalledOpener {
    const void* owner = nullptr;
    ManagerShop::ShopPageOpener open;
};

InstalledOpener& Opener()
{
    static InstalledOpener opener;
    return opener;
}

} // namespace

RoutinePtr ManagerShop::coBuyItem(std::int32_t id, std::int32_t priceType, cbShoppingEvent cbEvent, bool isSkinCheck)
{
    return coBuyItemTask(id, priceType, std::move(cbEvent), isSkinCheck);
}

// Replaces whatever opener is installed, whoever owns it; there is one slot for the whole program.
void ManagerShop::InstallShopPageOpener(const void* owner, ShopPageOpener opener)
{
    Opener() = InstalledOpener{owner, std::move(opener)};
}

void ManagerShop::RemoveShopPageOpener(const void* owner)
{
    // If page A installs, then page B, A's late removal finds B as owner and leaves B's opener
    // working.
    if (Opener().owner == owner)
        Opener() = InstalledOpener{};
}

// True means that an opener was called, not that the page is showing.
bool ManagerShop::OpenShopPage(eShopMode page)
{
    const InstalledOpener& opener = Opener();
    if (!opener.open) {
        Log::Warn("no shop screen to return to for page {0}", static_cast<int>(page));
        return false;
    }
    // A copy: the opener may replace itself while it switches.
    const ShopPageOpener open = opener.open;
    open(page);
    return true;
}

} // namespace game
