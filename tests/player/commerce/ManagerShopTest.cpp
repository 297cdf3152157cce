/*
 * Checks the shop's item list from design rows and server offers up to the pages shown to the
 * player. Reload() builds the items from the rows, AddItem() merges an offer into them, and the
 * page functions then filter by open state, ownership, hero type and words before sorting. Viewed
 * marks are followed through the preferences into a second shop, and buy replies through their
 * byte format. Most tests use a shop of their own; the message test works on the process-wide one
 * and sets it up anew at its end.
 */
#include "player/commerce/ManagerShop.h"

#include "design/GameDef.h"
#include "design/ShopDataPacket.h"
#include "player/equip/EquipApply.h"
#include "player/equip/HeroFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

class ManagerShopTest : public testing::HeroTest {
protected:
    ManagerShopTest()
    {
        // Hero 1 has skins 10 and 12 in places 0 and 1, and hero 2 has skin 20 in place 0. The
        // place matters, as a skin in place 0 counts as owned without being bought.
        LoadHeroes({HeroRow(1), HeroRow(2), HeroRow(3)}, {SkinRow(10, 1, 0), SkinRow(12, 1, 1), SkinRow(20, 2, 0)});
    }
    ~ManagerShopTest() override { ShopDataPacket::ClearInstance(); }

    static ShopGameData Row(int id, int group, int sort, int flag = 0, int showID = 0)
    {
        ShopGameData row;
        row.id = id;
        row.Group = group;
        row.SortId = sort;
        row.Flag = flag;
        row.ShowID = showID;
        // A price made from the id shows which row it was read from: 50 can come from item 5
        // alone.
        row.Price1 = id * 10;
        row.Name = testing_support::HeldText("Item " + std::to_string(id));
        return row;
    }
    // A shop over the rows as given, every item open and selling product
    // `id` (or the one named) for money.
    static ManagerShop Shop(const std::vector<ShopGameData>& rows, std::map<int, int> products = {})
    {
        Install<ShopDataPacket>(rows);
        ManagerShop shop;
        // Comes before the offers so that they merge into items that already have their row's
        // name, group and sort key.
        shop.Reload();
        for (const ShopGameData& row : rows)
            shop.AddItem(Offer(row.id, products.contains(row.id) ? products[row.id] : row.id, row.Group));
        return shop;
    }
    static SingleShopItemInfo Offer(int id, int product, int group, int productType = GameDef::REWARD_TYPE_HERO)
    {
        SingleShopItemInfo info;
        info.nID = id;
        info.nGroup = group;
        info.bIsOpen = true;
        info.nProductType = productType;
        info.nPriceType1 = GameDef::REWARD_TYPE_MONEY;
        info.nPrice1 = 100;
        info.nProductID1 = product;
        return info;
    }
    static std::vector<int> Ids(const std::vector<SingleShopItemInfo*>& items)
    {
        std::vector<int> ids;
        for (const SingleShopItemInfo* item : items)
            ids.push_back(item->nID);
        return ids;
    }
};

TEST_F(ManagerShopTest, PagesListOpenUnownedItemsTopFirstInSortOrder)
{
    // Item 6 has the highest sort key, 9, but leads through its top flag. 7 and 5 follow with keys
    // 1 and 3, and 8 is closed below.
    ManagerShop shop = Shop({Row(5, 4, 3), Row(6, 4, 9, SingleShopItemBase::SHOP_FLAG_TOP), Row(7, 4, 1), Row(8, 4, 2)});
    shop.GetItem(8)->bIsOpen = false;
    EXPECT_EQ(Ids(shop.GetLatestItemListByGroup(4, nullptr, 0)), (std::vector<int>{6, 7, 5}));
    EXPECT_TRUE(shop.GetListByGroup(9).empty());
    EXPECT_TRUE(shop.GetLatestItemListByGroup(9, nullptr, 0).empty());
}

TEST_F(ManagerShopTest, OfTwoOpenVariantsTheLaterStandsInTheShownItemsPlace)
{
    // Items 7 and 8 both stand for 5, and 8 wins as the later one. It is placed by its own key, 4,
    // and so follows 6 with key 2, although 5 itself would have come first.
    ManagerShop shop = Shop({Row(5, 4, 1), Row(6, 4, 2), Row(7, 4, 3, 0, 5), Row(8, 4, 4, 0, 5), Row(9, 4, 0, 0, 44)});
    EXPECT_EQ(Ids(shop.GetLatestItemListByGroup(4, nullptr, 0)), (std::vector<int>{9, 6, 8}))
        << "8 in 5's place with its own sort key; 9 stands for a missing item, by itself";
    // Row 7 alone would give 70.
    EXPECT_EQ(shop.GetItem(7)->nDataPrice1, 50) << "a variant's table prices are those of the item it stands for";
}

TEST_F(ManagerShopTest, HeroSkinAndSkillPagesLeaveOutWhatIsOwned)
{
    // No bit is set, so no skin has been bought; skin 10 is still left out of the skin page
    // because of its place.
    ServerBitArray skins;
    ManagerHero::Instance().SetSkinBuy(skins);
    std::vector<SkillGameData> skillRows(1);
    skillRows[0].id = 4;
    Install<SkillDataPacket>(skillRows);
    ManagerSkill::Instance().Clear();
    // Items 1 and 2 sell heroes 1 and 2, items 3 and 4 sell skins 12 and 10, and item 5 sells
    // skill 4. Item and product ids differ on the last two pages, so a mix-up of the two would
    // show.
    ManagerShop shop = Shop({Row(1, 1, 1), Row(2, 1, 2), Row(3, 2, 1), Row(4, 2, 2), Row(5, 5, 1)},
                            {{1, 1}, {2, 2}, {3, 12}, {4, 10}, {5, 4}});
    // Ownership is read when a page is asked for: the shop was filled before this and still leaves
    // hero 2 out.
    ManagerHero::Instance().GetItem(2)->isBought = true;
    EXPECT_EQ(Ids(shop.GetLatestItemListByGroup(1, nullptr, 0)), (std::vector<int>{1}));
    EXPECT_EQ(shop.GetItemByHero(2), nullptr) << "an owned hero is never found";
    ASSERT_NE(shop.GetItemByHero(1), nullptr);
    EXPECT_EQ(ManagerHero::Instance().GetItem(1)->GetSellMoneyPrice(), -1) << "the shop of the test is not the process's";
    EXPECT_EQ(Ids(shop.GetLatestItemListByGroup(2, nullptr, 0)), (std::vector<int>{3})) << "skin 10 is owned (place 0)";
    EXPECT_EQ(Ids(shop.GetLatestItemListByGroup(5, nullptr, 0)), (std::vector<int>{5}));
    // Once skill 4 has arrived from the server it counts as owned, and the one item of the page
    // disappears.
    PlayerApply::Skills(std::vector<PlayerApply::SkillState>{{4, false, 1}});
    EXPECT_TRUE(shop.GetLatestItemListByGroup(5, nullptr, 0).empty());

    // The filter wants all its bits in the hero's flags. Asking for tank passes, tank with magic
    // fails although one of the two matches, and 0 asks for nothing.
    ManagerHero::Instance().GetItem(1)->TypeFlag = EnumHeroTypeFlags::eTank | EnumHeroTypeFlags::zAttack;
    EXPECT_EQ(Ids(shop.GetLatestItemListByGroup(1, nullptr, EnumHeroTypeFlags::eTank)), (std::vector<int>{1}));
    EXPECT_TRUE(shop.GetLatestItemListByGroup(1, nullptr, EnumHeroTypeFlags::eTank | EnumHeroTypeFlags::zMagic).empty());
    // The words are matched against the names of the hero's skins too, which is how Skin 10 finds
    // the item for hero 1. A null pointer switches this filter off.
    const std::vector<std::string> words{"Skin 10"};
    EXPECT_EQ(Ids(shop.GetLatestItemListByGroup(1, &words, 0)), (std::vector<int>{1}));
    const std::vector<std::string> other{"nobody"};
    EXPECT_TRUE(shop.GetLatestItemListByGroup(1, &other, 0).empty());
}

TEST_F(ManagerShopTest, ADeletedItemIsNoLongerOnSale)
{
    ManagerShop shop = Shop({Row(5, 4, 1)});
    // A changed name makes it visible that delItem() reads the row again instead of merely closing
    // the item.
    shop.GetItem(5)->szName = "changed";
    shop.delItem(5);
    EXPECT_EQ(shop.GetItem(5)->szName, "Item 5") << "re-read from its row";
    EXPECT_FALSE(shop.GetItem(5)->bIsOpen);
    EXPECT_TRUE(shop.GetLatestItemListByGroup(4, nullptr, 0).empty());
    // An unknown id is ignored and no entry is made for it.
    shop.delItem(77);
    EXPECT_EQ(shop.GetItem(77), nullptr);

    // Item 3 has no row, so AddItem() has to create it and take the group from the offer. It goes
    // last in the group's list but first in the item list, which is kept in id order.
    SingleShopItemInfo unknown = Offer(3, 3, 4);
    shop.AddItem(unknown);
    EXPECT_EQ(Ids(shop.GetListByGroup(4)), (std::vector<int>{5, 3})) << "group order is the order added";
    EXPECT_EQ(shop.GetItems().front().nID, 3) << "the item list stays in id order";
}

TEST_F(ManagerShopTest, PricesAndProductsReadTheSlotsByType)
{
    SingleShopItemInfo item;
    item.nPriceType1 = 7;
    item.nPrice1 = 300;
    item.nPriceType2 = 9;
    item.nPrice2 = 40;
    EXPECT_EQ(item.nGoldPrice(), 40);
    // A price belongs to the slot whose type matches, 7 for money and 9 for gold, and not to a
    // fixed slot. Without a match the answer is -1, as after the type is set to 0 below.
    EXPECT_EQ(item.nMoneyPrice(), 300);
    item.nPriceType2 = 0;
    EXPECT_EQ(item.nGoldPrice(), -1);
    // Type 0 means the slot is unused, so FindProductID() goes on to the second slot and returns
    // its product, first 0 and then 12. Once slot 1 has a type again, its product 3 wins.
    item.nPriceType1 = 0;
    item.nPriceType2 = 8;
    item.nProductID2 = 0;
    EXPECT_EQ(item.FindProductID(), 0);
    item.nProductID2 = 12;
    EXPECT_EQ(item.FindProductID(), 12);
    item.nPriceType1 = 7;
    item.nProductID1 = 3;
    EXPECT_EQ(item.FindProductID(), 3);
    EXPECT_EQ(ManagerShop::GetShopModeByGroup(1), 3);
    EXPECT_EQ(ManagerShop::GetShopModeByGroup(5), 2);
    // Group 7 and mode 6 have no partner and give 0.
    EXPECT_EQ(ManagerShop::GetShopModeByGroup(7), 0);
    EXPECT_EQ(ManagerShop::GetGroupByShopMode(2), 5);
    EXPECT_EQ(ManagerShop::GetGroupByShopMode(6), 0);
}

TEST_F(ManagerShopTest, ViewedListsSurviveARestartAndAResetMakesDiscountsUnviewed)
{
    constexpr int both = SingleShopItemBase::SHOP_FLAG_NEW | SingleShopItemBase::SHOP_FLAG_SALEOFF;
    // In group 4, item 5 is new, 6 is new and discounted, and 7 has no flag, which makes two to
    // count. Item 8 is new as well, but in group 6, which the total leaves out.
    std::vector<ShopGameData> rows{Row(5, 4, 1, SingleShopItemBase::SHOP_FLAG_NEW), Row(6, 4, 2, both), Row(7, 4, 3),
                                   Row(8, 6, 1, SingleShopItemBase::SHOP_FLAG_NEW)};
    {
        // Lives in a scope of its own, so that the next shop can learn the viewed items from the
        // preferences alone.
        ManagerShop shop = Shop(rows);
        EXPECT_EQ(shop.GetNewItemsCountByGroup(4), 2);
        EXPECT_EQ(shop.GetAllLatestNewItemsCount(), 2) << "stage items are never counted";
        shop.SetItemsViewedInfo(4);
        EXPECT_EQ(shop.GetNewItemsCountByGroup(4), 0);
        // SetItemsViewedInfo() marks the items in memory; without this call the next shop would
        // start with nothing viewed.
        shop.SaveItemsViewedInfo(ManagerShop::Popular);
    }
    ManagerShop restarted = Shop(rows);
    EXPECT_EQ(restarted.ViewedLists().at(ManagerShop::Popular), (std::vector<int>{5, 6}));
    EXPECT_EQ(restarted.ViewedLists().count(ManagerShop::Cardpack), 0u) << "the gacha keeps its own";
    // Takes 6 off the viewed list because of its discount, although it is also new, and leaves 5
    // on it. The count goes from 0 to 1, and a third shop reads the same list with no save in
    // between.
    restarted.ResetItemsViewedInfo();
    EXPECT_EQ(restarted.GetNewItemsCountByGroup(4), 1) << "the discounted one is new again, the new one stays viewed";
    EXPECT_EQ(ManagerShop(Shop(rows)).ViewedLists().at(ManagerShop::Popular), (std::vector<int>{5})) << "stored";
}

TEST_F(ManagerShopTest, StoredViewedBytesThatDoNotReadBackGiveAnEmptyList)
{
    // A negative id and one above 65535 show that ids keep their sign and all four bytes.
    EXPECT_EQ(ManagerShop::DeserializeViewed(ManagerShop::SerializeViewed({3, -4, 70000})), (std::vector<int>{3, -4, 70000}));
    EXPECT_EQ(ManagerShop::SerializeViewed({3}), (Bytes{1, 0, 0, 0, 3, 0, 0, 0}));
    // In turn: no bytes, a count cut short, a count of two with one id, a byte left over, and a
    // count with no ids behind it. The length has to fit the count exactly, so too much is refused
    // like too little.
    for (const Bytes& bad : {Bytes{}, Bytes{1, 0, 0}, Bytes{2, 0, 0, 0, 3, 0, 0, 0}, Bytes{1, 0, 0, 0, 3, 0, 0, 0, 9},
                             Bytes{0xFF, 0xFF, 0xFF, 0xFF}})
        EXPECT_FALSE(ManagerShop::DeserializeViewed(bad)) << bad.size();
    const Bytes bad{9, 9};
    ClientPrefs::SetNewProductsViewedInfo(ManagerShop::Skill, bad, 2);
    // Listens before the shop is made, because the constructor reads the stored lists and gives
    // the warning.
    testing_support::LogCapture log;
    ManagerShop shop;
    EXPECT_TRUE(shop.ViewedLists().at(ManagerShop::Skill).empty());
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 1u);
}

TEST_F(ManagerShopTest, BuyRepliesReadWholePacksAndDropACutOne)
{
    // After the number of packs, a pack is its item count and then eight bytes an item: type, two
    // bytes of id, two of count, the type given back and two bytes of its amount, low byte first.
    // So 2, 7, 0, 1, 0, 0, 0, 0 is type 2, id 7, count 1, nothing given back.
    const Bytes reply{2,                                   // packs
                      1, 2, 7, 0, 1, 0, 0, 0, 0,          // pack 1: hero 7, count 1
                      2, 11, 20, 0, 1, 0, 8, 50, 0,       // pack 2: skin 20 given back as 50 gold
                      3, 0};                              // cut inside its second item
    NetByteReader reader(reply.data(), 0, static_cast<int>(reply.size()));
    testing_support::LogCapture log;
    const auto packs = ManagerShop::ReadBuyPacks(reader);
    // The second pack is dropped whole, although its first item was complete, since half a pack
    // would show the player a wrong result. The pack before it is kept.
    ASSERT_EQ(packs.size(), 1u);
    ASSERT_EQ(packs[0].size(), 1u);
    EXPECT_EQ(packs[0][0].nType, 2);
    EXPECT_EQ(packs[0][0].nID, 7);
    EXPECT_EQ(packs[0][0].nCount, 1);
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), 1u);

    // The first item of the cut pack again, now whole in a pack of one, to check the fields for
    // what was given back: type 8, amount 50.
    const Bytes whole{1, 1, 11, 20, 0, 1, 0, 8, 50, 0};
    NetByteReader second(whole.data(), 0, static_cast<int>(whole.size()));
    const auto one = ManagerShop::ReadBuyPacks(second);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0][0].nBackType, 8);
    EXPECT_EQ(one[0][0].nBackNum, 50);
    const Bytes none{0};
    NetByteReader third(none.data(), 0, 1);
    EXPECT_TRUE(ManagerShop::ReadBuyPacks(third).empty());
}

TEST_F(ManagerShopTest, TheShopMessageMergesOffersAndClosesRemovals)
{
    Install<ShopDataPacket>(std::vector<ShopGameData>{Row(5, 4, 1)});
    ManagerShop& shop = ManagerShop::Instance();
    shop.Init();
    shop.Reload();
    PlayerApply::ShopOffer offer;
    offer.id = 5;
    // Differs from the design group 4 on purpose, to show which of the two is kept.
    offer.group = 9;
    // A value that is neither 0 nor 1: a test for non-zero would wrongly open the item.
    offer.open = 2;
    offer.priceType1 = 7;
    offer.price1 = 250;
    PlayerApply::ShopItems(std::vector<PlayerApply::ShopOffer>{offer});
    EXPECT_FALSE(shop.GetItem(5)->bIsOpen) << "only 1 opens";
    EXPECT_EQ(shop.GetItem(5)->nGroup, 4) << "a known item keeps its design group";
    EXPECT_EQ(shop.GetItem(5)->nMoneyPrice(), 250);
    offer.open = 1;
    PlayerApply::ShopItems(std::vector<PlayerApply::ShopOffer>{offer});
    EXPECT_TRUE(shop.GetItem(5)->bIsOpen);
    PlayerApply::ShopOffer removed;
    removed.id = 5;
    removed.removed = true;
    PlayerApply::ShopItems(std::vector<PlayerApply::ShopOffer>{removed});
    EXPECT_FALSE(shop.GetItem(5)->bIsOpen);
    // This shop outlives the test, so the table is cleared before Init() runs again.
    ShopDataPacket::ClearInstance();
    shop.Init();
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST_F(ManagerShopTest, TheProductNameFallsBackToTheRewardsAndTheEndTimeNeedsItsActivity)
{
    SingleShopItemInfo item;
    item.szName = "Pack";
    // A name of its own comes before the names of the rewards.
    EXPECT_EQ(item.szProductName(), "Pack");
    item.nFlag = 0;
    EXPECT_EQ(item.szEndTimeTimeString(), "") << "no activity flag";
    // The flag alone is not enough: an activity must also sell item 5, and there is none here, so
    // the text stays empty.
    item.nFlag = SingleShopItemBase::SHOP_FLAG_ACTIVITY;
    item.nID = 5;
    EXPECT_EQ(item.szEndTimeTimeString(), "") << "no activity sells it";
    item.szName.clear();
    // With the name empty the search moves on to the slots. Both have type 0 and are unused, so
    // there is no reward to take a name from.
    item.nPriceType1 = 0;
    item.nPriceType2 = 0;
    EXPECT_EQ(item.szProductName(), "") << "no used slot: the empty name";
}

} // namespace
} // namespace game
