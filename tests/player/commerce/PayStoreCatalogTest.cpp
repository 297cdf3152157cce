// The pay items of the platform's group, which of them are on sale, and the
// store's prices as the cash shop reads them.
#include "player/commerce/PayStoreFixture.h"

#include "player/commerce/CurrencyFormat.h"
#include "player/platform/PlatformServices.h"

#include <gtest/gtest.h>

#include <unicode/locid.h>

namespace game::testing {
namespace {

std::vector<int> IdsOf(const std::vector<std::shared_ptr<SinglePayItemInfo>>& items)
{
    std::vector<int> ids;
    for (const auto& item : items)
        ids.push_back(item->ID);
    return ids;
}

ServerBitArray Bits(std::initializer_list<int> ids)
{
    ServerBitArray bits;
    for (int id : ids)
        bits.SetBit(id, true);
    return bits;
}

class PayStoreCatalogTest : public ::testing::Test {
protected:
    PayStoreCatalogTest()
    {
        // Ids 1, 3 and 7 belong to the desktop's group; 2 sells on phones of
        // another store, 4 nowhere. 3 and 7 share a place in the list.
        UErrorCode status = U_ZERO_ERROR;
        // FormattedPrice takes no culture, so the default locale decides its symbol; without this
        // line the expected "$150" would depend on the machine.
        icu::Locale::setDefault(icu::Locale("en_US"), status);
    }
    ~PayStoreCatalogTest() override
    {
        UErrorCode status = U_ZERO_ERROR;
        // The default locale belongs to the whole process, so en_US must not stay behind for later
        // tests.
        icu::Locale::setDefault(icu::Locale(""), status);
    }

    LoadedRows<PayitemDataPacket> rows{{PayRow(1, 4, "gems.small"), PayRow(2, 1, "gems.ios", 150, 5, 200000005),
                                        PayRow(3, 2, "gems.mid"), PayRow(4, 1, "gems.none", 150, 5, 1),
                                        PayRow(7, 2, "gems.mid", 990, 30)}};
};

TEST_F(PayStoreCatalogTest, TheItemListHoldsThePlatformGroupInIdOrderAndFindsItsIdsOnly)
{
    ManagerPayStore store;
    store.Reload();
    EXPECT_EQ(ManagerPayStore::PayItemGroup(), 200000004) << "the desktop is not an iPhone";
    EXPECT_EQ(IdsOf(store.Items()), (std::vector<int>{1, 3, 7}));
    for (int id : {1, 3, 7}) {
        ASSERT_NE(store.GetItem(id), nullptr) << id;
        EXPECT_EQ(store.GetItem(id)->ID, id);
    }
    for (int id : {0, 2, 4, 8, -1})
        EXPECT_EQ(store.GetItem(id), nullptr) << id;
    // Even without a Reload the lookup of item 1 is not null; only its product id is still empty.
    EXPECT_EQ(ManagerPayStore().GetItem(1)->VProductID, "") << "a new manager has read no row yet";
    const auto item = store.GetItem(7);
    EXPECT_EQ(item->VProductID, "gems.mid");
    EXPECT_EQ(item->PriceUSD, 30);
    // PayRow sets count 300 and totalcount 330, which leaves a bonus of 330 - 300 = 30.
    EXPECT_EQ(item->BonusCount, 30);
    EXPECT_EQ(item->Name, "");
}

TEST_F(PayStoreCatalogTest, TheSellListFollowsTheBitsInShowIndexOrderKeepingTheLowerIdOfAPlace)
{
    ManagerPayStore store;
    store.Reload();
    // The bits of all five rows are set. Within the group, 3 and 7 stand at place 2 and 1 at place
    // 4; the lower id wins place 2, which gives 3, 1.
    store.SetOnSellPayItem(Bits({1, 2, 3, 4, 7}));
    EXPECT_EQ(IdsOf(store.SellList()), (std::vector<int>{3, 1})) << "2 and 4 are not in the group; 7 shares 3's place";
    EXPECT_TRUE(store.isOpen(2)) << "the bit itself is kept";

    store.SetPayItemStatus(3, 0);
    EXPECT_EQ(IdsOf(store.SellList()), (std::vector<int>{7, 1})) << "with 3 off sale, 7 takes its place";
    // A negative status takes an item off sale just as 0 does.
    store.SetPayItemStatus(1, -1);
    EXPECT_EQ(IdsOf(store.SellList()), (std::vector<int>{7}));
    store.SetPayItemStatus(1, 1);
    // Id 100 has no row, so opening it adds nothing to the list.
    store.SetPayItemStatus(100, 1);
    EXPECT_EQ(IdsOf(store.SellList()), (std::vector<int>{7, 1}));
    store.SetOnSellPayItem(ServerBitArray());
    EXPECT_TRUE(store.SellList().empty());
}

TEST_F(PayStoreCatalogTest, StorePricesReachEveryItemOfAProductAndOnlyPricedItemsCanBeBought)
{
    ManagerPayStore store;
    store.Reload();
    store.SetOnSellPayItem(Bits({1, 7}));
    store.SetPayItemStatus(3, 1);
    // On sale: 3 (place 2), 1 (place 4); 7 shares 3's place and is not listed.
    EXPECT_EQ(store.GetSellVProductIDs(), (std::vector<std::string>{"gems.mid", "gems.small"}));
    EXPECT_TRUE(store.GetSellVProductList().empty()) << "no store price yet";

    // Prices arrive by product, not by item. This one belongs to both 3 and 7, yet only 3 can be
    // bought, because being on the sell list is a second condition.
    store.UpdateProductInfo("gems.mid", BillingProductInfo("NT$150", "150", "TWD", "TW"));
    EXPECT_EQ(IdsOf(store.GetSellVProductList()), (std::vector<int>{3}));
    EXPECT_NE(store.GetSellVProduct(3), nullptr);
    EXPECT_EQ(store.GetSellVProduct(1), nullptr) << "on sale but not priced";
    EXPECT_EQ(store.GetSellVProduct(7), nullptr) << "priced product, but not on the sell list";
    EXPECT_EQ(store.GetItem(3)->FormattedPrice(), "NT$150");
    EXPECT_EQ(store.GetItem(3)->VP_PriceCurrencyCode, "TWD");

    // Called for its side effect: asking for the ids starts a new query and drops the prices
    // received so far. Code that sets prices must therefore do so after this call.
    store.GetSellVProductIDs();
    EXPECT_EQ(store.GetSellVProduct(3), nullptr) << "a new query forgets what the store said";
}

TEST_F(PayStoreCatalogTest, TwoItemsOfOneProductAreAskedForOnceAndBothTakeItsPrice)
{
    // Takes the place of the fixture's table, so it has to come before the Reload. Item 3 has an
    // empty product id and is left out of the query although its bit is set.
    LoadedRows<PayitemDataPacket> twins{{PayRow(1, 1, "gems.twin"), PayRow(2, 2, "gems.twin"), PayRow(3, 3, "")}};
    ManagerPayStore store;
    store.Reload();
    store.SetOnSellPayItem(Bits({1, 2, 3}));
    EXPECT_EQ(store.GetSellVProductIDs(), (std::vector<std::string>{"gems.twin"}));
    store.UpdateProductInfo("gems.twin", BillingProductInfo("$5", "5", "USD", "US"));
    EXPECT_EQ(IdsOf(store.GetSellVProductList()), (std::vector<int>{1, 2}));
}

TEST_F(PayStoreCatalogTest, WithoutAStorePriceThePriceIsPriceNTInTheCulturesCurrencyWithoutDecimals)
{
    ManagerPayStore store;
    store.Reload();
    EXPECT_EQ(store.GetItem(1)->FormattedPrice(), "$150");
    // The amount is priceNT as it stands: 990 is written with the locale's symbol but not
    // converted, and the row's other price, 30, plays no part.
    EXPECT_EQ(store.GetItem(7)->FormattedPrice(), "$990");
    EXPECT_EQ(CurrencyFormat::WholeAmount(150, "en_US"), "$150");
    EXPECT_EQ(CurrencyFormat::WholeAmount(1490, "en_US"), "$1,490");
    // The expected sign is the full-width yen; the half-width one is another character and would
    // not match.
    EXPECT_EQ(CurrencyFormat::WholeAmount(150, "ja_JP"), "￥150");
    EXPECT_FALSE(CurrencyFormat::WholeAmount(150, "xx_QQ").empty()) << "an unknown culture still shows a price";
}

TEST_F(PayStoreCatalogTest, AReloadAfterANewDesignLoadKeepsWhatTheStoreSaidOfTheItemsThatStay)
{
    ManagerPayStore store;
    store.Reload();
    store.SetOnSellPayItem(Bits({1, 3}));
    store.GetSellVProductIDs();
    store.UpdateProductInfo("gems.small", BillingProductInfo("$1", "1", "USD", "US"));
    {
        // The new table is dropped at the end of this block, so the reload and its checks stay
        // inside. Item 1 remains with a new place, 3 and 7 disappear, and 5 is new.
        LoadedRows<PayitemDataPacket> next{{PayRow(1, 9, "gems.small"), PayRow(5, 1, "gems.new")}};
        store.Reload();
        EXPECT_EQ(IdsOf(store.Items()), (std::vector<int>{1, 5}));
        EXPECT_EQ(store.GetItem(1)->ShowIndex, 9);
        EXPECT_EQ(store.GetItem(1)->FormattedPrice(), "$1");
        // The sale bits survive the reload. 1 and 3 are both still set, but 3 no longer has a row,
        // and 5 has a row but no bit.
        EXPECT_EQ(IdsOf(store.SellList()), (std::vector<int>{1}));
    }
}

} // namespace
} // namespace game::testing
