#pragma once

#include "core/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class FlashAsyncResponse;

// The design part of a gacha item.
class SingleGashaponInfoBase {
public:
    virtual ~SingleGashaponInfoBase() = default;

    // Re-reads the row of nID (and the prices of the row it is shown in
    // place of); without a row nothing changes.
    void Reload();

    bool bIsNewGash() const;
    bool IsHotItem() const;
    bool bIsSaleOffGash() const;
    bool IsTop() const;
    bool IsActivityOpen() const;
    bool bIsShowTextItem() const;
    bool bIsNoSale() const;
    // Results are shown as item packs.
    bool IsItemPack() const;

    std::int32_t nID = 0;
    std::int32_t nGroup = 0;
    std::int32_t nSortID = 0;
    std::int32_t nIcon = 0;
    std::int32_t nFlag = 0;
    // The gacha item this one is shown in place of; 0 or less: none.
    std::int32_t nShowID = 0;
    std::int32_t nProductCount = 0;
    std::int32_t nDataPrice1 = 0;
    std::int32_t nDataPrice2 = 0;
    std::string szName;
    std::string szComment;
    std::string szDescription;
};

// A gacha item with the server's offer: two price slots of currency (7
// money, 8 and 9 gold, 0 or less unused) and price.
class SingleGashaponInfo : public SingleGashaponInfoBase {
public:
    std::int32_t nPriceType1 = 0;
    std::int32_t nPrice1 = 0;
    std::int32_t nPriceType2 = 0;
    std::int32_t nPrice2 = 0;
    bool bIsOpen = false;

    // The price of the slot in gold or money, -1 without one.
    std::int32_t nGoldPrice() const;
    std::int32_t nMoneyPrice() const;
    std::int32_t nDataGoldPrice() const;
    std::int32_t nDataMoneyPrice() const;
    // The remaining time of the activity that limits the sale; empty when
    // none does.
    std::string szEndTimeTimeString() const;
};

// One item of a gacha result; a result is a list of packs.
struct GashaBuyData {
    static constexpr std::int32_t REWARD_TYPE_CRAFTING = 5;

    std::int32_t nID = 0;
    std::int32_t nType = 0;
    std::int32_t nCount = 0;
    std::int32_t RewardReType = REWARD_TYPE_CRAFTING;
    std::int32_t RewardReID = 0;
    std::int32_t RewardReCount = 0;

    bool operator==(const GashaBuyData&) const = default;
};

// The gacha: one item per row of the gacha table merged with the server's
// offer, listed in the gacha page's order; the ids the player has looked at
// (the viewed list of shop page 1); the purchase (306) with its shuffled
// result packs; and the weapon and rune packs the server pushes, waiting to
// be played back.
class ManagerGashapon {
public:
    using Pack = std::vector<GashaBuyData>;
    using Packs = std::vector<Pack>;
    using GashaPtr = std::shared_ptr<SingleGashaponInfo>;
    using cbGashaEvent = std::function<void(const Packs&)>;

    static constexpr float PURCHASE_TIMEOUT = 120.0f;
    static constexpr int BuyRequest = 306;
    // The shop page whose viewed list is the gacha's.
    static constexpr int ShopPage = 1;
    // PANEL_SHOP: the purchase is done.
    static constexpr int BoughtString = 3;
    static constexpr std::int32_t RewardTypeWeapon = 3;
    static constexpr std::int32_t RewardTypeRune = 4;

    static ManagerGashapon& Instance();
    ManagerGashapon();

    // One item per row of the table, in ascending id order.
    void Init();
    // Every item re-reads its row; rows the table gained are added.
    void Reload();
    void Clear() {}

    void AddItem(const SingleGashaponInfo& info);
    // The server withdrew the item: its row is read again and it is off sale.
    void DelItem(int itemID);
    GashaPtr GetItem(int nID) const;
    // What the gacha page lists: every open item, variants in place of what
    // they stand for, by sort key, top items first. The group is not used.
    std::vector<GashaPtr> GetListByGroup(int group) const;
    const std::vector<GashaPtr>& Items() const { return _itemList; }

    // Viewed marks of new and discounted items.
    void InitNewGashsViewedList();
    int GetNewGashsCount() const;
    void SetGashaViewedInfo(int group);
    void SaveGashaViewedInfo(int shopmode);
    static std::optional<std::vector<std::uint8_t>> GetGashaViewedInfo(int ShopIndex);
    void ResetGashaViewedInfo();
    const std::vector<std::int32_t>& ViewedList() const { return _newGashsViewedList; }

    // Buys one gacha with the currency `priceType`; the result goes to
    // `cbEvent`, or a box says it is done when there is none. A reply that
    // ends early, or a card of an unknown reward type, a count below 1 or a
    // negative crafting amount, is no purchase: its box says the reply was
    // unreadable.
    Task coBuyItem(int id, int priceType, cbGashaEvent cbEvent);

    // Packs the server pushed: the whole push goes to the queue its first
    // item's type names (weapons or runes).
    void AddWaitPlayGashaList(const Packs& myList);
    // The weapon queue if it holds packs, else the rune queue; emptied.
    Packs NextPlayPack();
    bool GashaWaitPlay() const { return !_gashaWeaponList.empty() || !_gashaRuneList.empty(); }

    // Swaps as many random pairs as there are packs, drawn from the clock
    // seeded generator of local choices (never a battle's).
    static void Shuffle(Packs& packs);
    // Reads the result packs of a reply: u8 pack count, per pack u8 item
    // count, per item u8 type, i32 id, i32 count, i32 crafting amount. It
    // stops where the reply runs short (which the reply then says), keeping
    // the whole packs before.
    static Packs ReadPacks(FlashAsyncResponse& reply);
    // The packs of a purchase's reply behind its code of 0, or none when the
    // reply ends before them or a card is of a reward type the design data
    // does not know, counts less than 1 or a negative crafting amount.
    static std::optional<Packs> ReadDraw(FlashAsyncResponse& reply);

    std::int32_t lastBuyGashaID = 0;

private:
    Packs _gashaWeaponList;
    Packs _gashaRuneList;
    std::vector<std::int32_t> _newGashsViewedList;
    std::vector<GashaPtr> _itemList;
};

} // namespace game
