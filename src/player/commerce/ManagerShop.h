#pragma once

#include "core/Routine.h"
#include "net/NetByteReader.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game {

// The design part of a shop item: the shop row, and for a variant (shown in
// place of another item) the table prices of the item it stands for.
class SingleShopItemBase {
public:
    static constexpr std::uint32_t SHOP_FLAG_NEW = 0x1;
    static constexpr std::uint32_t SHOP_FLAG_HOT = 0x2;
    static constexpr std::uint32_t SHOP_FLAG_SALEOFF = 0x4;
    static constexpr std::uint32_t SHOP_FLAG_TOP = 0x8;
    static constexpr std::uint32_t SHOP_FLAG_ACTIVITY = 0x100;
    static constexpr std::uint32_t SHOP_FLAG_CLIENT_HIDE = 0x200;
    static constexpr std::uint32_t SHOP_FLAG_SHOW_TEXT = 0x400;
    static constexpr std::uint32_t SHOP_FLAG_NO_SALE = 0x800;
    static constexpr std::uint32_t SHOP_FLAG_DAILY_SALE = 0x2000;

    // Re-reads the row; without one the item keeps what it has.
    void Reload();

    bool bIsNewItem() const { return (nFlag & SHOP_FLAG_NEW) != 0; }
    bool IsHotItem() const { return (nFlag & SHOP_FLAG_HOT) != 0; }
    bool bIsSaleOffItem() const { return (nFlag & SHOP_FLAG_SALEOFF) != 0; }
    bool IsTop() const { return (nFlag & SHOP_FLAG_TOP) != 0; }
    bool IsActivityOpen() const { return (nFlag & SHOP_FLAG_ACTIVITY) != 0; }
    bool bIsShowTextItem() const { return (nFlag & SHOP_FLAG_SHOW_TEXT) != 0; }
    bool bIsNoSale() const { return (nFlag & SHOP_FLAG_NO_SALE) != 0; }

    std::int32_t nID = 0;
    std::int32_t nGroup = 0;
    std::int32_t nSortID = 0;
    std::int32_t nIcon = 0;
    std::int32_t nShowID = 0;
    std::int32_t nProductCount = 0;
    std::string szName;
    std::string szComment;
    std::string szDescription;
    std::uint32_t nFlag = 0;
    std::int32_t nDataPrice1 = 0;
    std::int32_t nDataPrice2 = 0;
};

// A shop item with the server's current offer.
class SingleShopItemInfo : public SingleShopItemBase {
public:
    static constexpr std::int32_t SHOP_TYPE_HERO = 1;
    static constexpr std::int32_t SHOP_TYPE_SKIN = 2;
    static constexpr std::int32_t SHOP_TYPE_PACK = 3;
    static constexpr std::int32_t SHOP_TYPE_HOT = 4;
    static constexpr std::int32_t SHOP_TYPE_SKILL = 5;
    static constexpr std::int32_t SHOP_TYPE_STAGE = 6;
    static constexpr std::int32_t MAX_SHOP_NUM = 7;

    // The price in gold (price types 8, 9) or money (7) of either slot; -1 for none.
    std::int32_t nGoldPrice() const;
    std::int32_t nMoneyPrice() const;
    std::int32_t nDataGoldPrice() const;
    std::int32_t nDataMoneyPrice() const;
    // The product id of the first used price slot that names one, else 0.
    std::int32_t FindProductID() const;
    // The row's name, else the product's reward name.
    std::string szProductName() const;
    // The countdown of the activity that limits the sale; empty otherwise.
    std::string szEndTimeTimeString() const;

    bool bIsOpen = false;
    std::int32_t nProductType = 0;
    std::int32_t nPriceType1 = 0;
    std::int32_t nPrice1 = 0;
    std::int32_t nProductID1 = 0;
    std::int32_t nPriceType2 = 0;
    std::int32_t nPrice2 = 0;
    std::int32_t nProductID2 = 0;
};

// One thing a purchase granted: the product, or what was given instead.
struct ShopBuyData {
    std::int32_t nID = 0;
    std::int32_t nType = 0;
    std::int32_t nCount = 0;
    std::int32_t nBackType = 0;
    std::int32_t nBackNum = 0;
};

// The in-game shop: the shop rows merged with the server's offer, the lists
// the shop pages show, the products each page has shown the player (kept in
// the preferences, see docs/shop-viewed-format.md), and the buy request 299.
class ManagerShop {
public:
    using cbShoppingEvent = std::function<void(const std::vector<std::vector<ShopBuyData>>& packs)>;

    // The shop screen's pages.
    enum eShopMode : std::int32_t { Cardpack = 1, Skill = 2, Hero = 3, Skin = 4, Popular = 5, Cash = 6 };

    static constexpr int BUY_REQUEST = 299;
    static constexpr std::uint32_t MISSION_NOTE_LOCK_REWARD = 64;

    static ManagerShop& Instance();
    ManagerShop();

    // One item per shop row, in id order (design fields come with Reload).
    void Init();
    void Reload();
    // The catalogue and the viewed lists outlive a logout.
    void Clear() {}

    // Merges one item of the server's offer.
    void AddItem(SingleShopItemInfo info);
    // An item the server took off: re-read from its row and closed.
    void delItem(std::int32_t itemID);

    SingleShopItemInfo* GetItem(std::int32_t id);
    const std::vector<SingleShopItemInfo>& GetItems() const { return _itemList; }
    std::vector<SingleShopItemInfo*> GetListByGroup(std::int32_t group);
    // What a shop page lists: open, not owned, filtered, variants in the place
    // of what they stand for, in sort order with the top items first.
    std::vector<SingleShopItemInfo*> GetLatestItemListByGroup(std::int32_t group, const std::vector<std::string>* matchStar,
                                                              std::uint32_t heroMask);
    SingleShopItemInfo* GetItemByRewardType(std::int32_t rewardType, std::int32_t rewardID, std::int32_t itemGroup);
    SingleShopItemInfo* GetItemByHero(std::int32_t heroId);
    SingleShopItemInfo* GetItemBySkill(std::int32_t skillId);
    SingleShopItemInfo* GetItemByStageID(std::int32_t stageID);

    static std::int32_t GetShopModeByGroup(std::int32_t group);
    static std::int32_t GetGroupByShopMode(std::int32_t shopmode);

    std::int32_t GetNewItemsCountByGroup(std::int32_t itemGroup);
    std::int32_t GetAllLatestNewItemsCount();
    void SetItemsViewedInfo(std::int32_t group);
    void SaveItemsViewedInfo(std::int32_t shopmode);
    std::optional<std::vector<std::uint8_t>> GetItemsViewedInfo(std::int32_t ShopIndex) const;
    void ResetItemsViewedInfo();
    void InitNewItemsViewedList();
    const std::map<std::int32_t, std::vector<std::int32_t>>& ViewedLists() const { return _newItemsViewedList; }

    // Buys one item with the currency `priceType`; the granted packs go to
    // `cbEvent`, else a box names the item.
    RoutinePtr coBuyItem(std::int32_t id, std::int32_t priceType, cbShoppingEvent cbEvent, bool isSkinCheck);

    // How a buy returns to the shop screen at one of its pages. The lobby's
    // shop page installs it for as long as it lives (`owner` names it, so
    // that only the installer's own removal takes it away); without one a
    // buy that should return to the shop stays where it is, logged.
    using ShopPageOpener = std::function<void(eShopMode page)>;
    static void InstallShopPageOpener(const void* owner, ShopPageOpener opener);
    static void RemoveShopPageOpener(const void* owner);
    // The installed opener's answer; false when none is installed.
    static bool OpenShopPage(eShopMode page);

    // The viewed-list byte form, and its reading (none for bytes that are not one).
    static std::vector<std::uint8_t> SerializeViewed(const std::vector<std::int32_t>& ids);
    static std::optional<std::vector<std::int32_t>> DeserializeViewed(std::span<const std::uint8_t> bytes);
    // The packs of a successful buy reply after its answer code; a cut pack
    // ends the list (logged). `whole`, when given, says whether every pack
    // the count promised came.
    static std::vector<std::vector<ShopBuyData>> ReadBuyPacks(NetByteReader& reader, bool* whole = nullptr);

private:
    std::vector<SingleShopItemInfo> _itemList;
    std::map<std::int32_t, std::vector<std::int32_t>> _groupList;
    std::map<std::int32_t, std::vector<std::int32_t>> _newItemsViewedList;
};

} // namespace game
